// Opening the patient's chart on a large ER: from the list's double-click to the chart showing its header and its
// request status lists (the window's load, the loader's tick with the header, the lists and the request entry
// points, and the paint), for a visit with 200 requests. The opening takes the spare chart the idle station made
// ready; beside it the same opening making its window, and the making of the spare itself.
//
// The generated database (1,000,000 ER visits, two requests each, and 200 requests of the current ER visit the
// chart opens: processed with and without results, pending, revoked) is made once in ER_BENCH_CHART_DB (default
// /tmp/er-bench-chart-1m) and reused.
//
// Beside it, its floors: the statements the opening ran, recorded once and run again straight on SQLite against the
// same file; and the same window made, shown and painted without its data.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "chart/ChartState.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

namespace {

constexpr int kRequests = 200;

QString Folder() { return bench::Folder("ER_BENCH_CHART_DB", QStringLiteral("/tmp/er-bench-chart-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

// Requests of every generated visit (two each) and the 200 of the chart's visit, written once straight on SQLite.
void AddRequests(const Visit& visit)
{
    sqlite3* db = bench::OpenStraight(Folder(), false);
    bench::Exec(db, "BEGIN");
    bench::Exec(db,
                "INSERT INTO TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, "
                "RequestNum, RECORDSTATUS, RequestDate, RequestBy, ProcessBy, ProcessDate) "
                "SELECT o.IdNum, o.HospNum, 'LB', 'LB001', 'COMPLETE BLOOD COUNT', 1, 'G' || o.IdNum || '1', 'X', "
                "o.AdmDate, 'NURSE1', 'MT01', o.AdmDate FROM tbOutPatient o");
    bench::Exec(db,
                "INSERT INTO TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, "
                "RequestNum, RECORDSTATUS, RequestDate, RequestBy, ProcessBy, ProcessDate, ResultBy, ResultDate) "
                "SELECT o.IdNum, o.HospNum, 'XR', 'XR001', 'CHEST PA', 1, 'G' || o.IdNum || '2', 'X', o.AdmDate, "
                "'NURSE1', 'XRAY1', o.AdmDate, 'XRAY1', o.AdmDate FROM tbOutPatient o");
    sqlite3_stmt* insert = bench::Prepare(
        db, "INSERT INTO TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, "
            "RequestNum, RECORDSTATUS, RequestDate, RequestBy, Remarks, ProcessBy, ProcessDate, ResultBy, ResultDate) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, datetime('now', 'localtime', ?8), 'NURSE1', 'ROUTINE', ?9, "
            "CASE WHEN ?9 IS NULL THEN NULL ELSE datetime('now', 'localtime') END, ?10, "
            "CASE WHEN ?10 IS NULL THEN NULL ELSE datetime('now', 'localtime') END)");
    const QByteArray id = visit.idNum.toUtf8(), hosp = visit.hospNum.toUtf8();
    for (int i = 0; i < kRequests; ++i) {
        // 100 processed (50 of them with a result), 90 pending, 10 revoked.
        const char* status = i < 100 ? "X" : i < 190 ? nullptr : "R";
        const QByteArray dept = i % 3 == 0 ? "LB" : i % 3 == 1 ? "XR" : "US";
        const QByteArray item = dept + QByteArray::number(i);
        const QByteArray description = "BENCH EXAM NUMBER " + QByteArray::number(i);
        const QByteArray number = "BENCH" + QByteArray::number(i);
        const QByteArray when = "-" + QByteArray::number(kRequests - i) + " minutes";
        sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, dept.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, item.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, description.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, number.constData(), -1, SQLITE_TRANSIENT);
        if (status)
            sqlite3_bind_text(insert, 7, status, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, 7);
        sqlite3_bind_text(insert, 8, when.constData(), -1, SQLITE_TRANSIENT);
        if (i < 100)
            sqlite3_bind_text(insert, 9, "MT01", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, 9);
        if (i < 50)
            sqlite3_bind_text(insert, 10, "MT02", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, 10);
        bench::StepDone(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    bench::Exec(db, "COMMIT");
    bench::Exec(db, "ANALYZE");
    sqlite3_close(db);
}

// The database with its bench user and the chart's visit: the newest current ER visit.
Visit EnsureDatabase()
{
    static const Visit visit = [] {
        Visit v = bench::EnsureUserAndCurrentVisit(Folder());
        auto c = suitedb::Open(Folder());
        const bool filled = !c->OpenRecordset(QStringLiteral("SELECT TOP 1 IDNUM FROM STATION..TBNURSECOMMUNICATIONFILE "
                                                             "WHERE RequestNum = 'BENCH0'"))
                                 .IsEOF();
        c.reset();
        if (!filled) {
            std::cerr << "Adding the requests to " << Folder().toStdString() << " ...\n";
            AddRequests(v);
        }
        return v;
    }();
    return visit;
}

// Signed in to the benchmark's database, with the main window's start-up done.
struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) {}
};

// Where an opening's time goes: making and loading the window, the loader's tick, the paint (ns, last opening), and
// their sums over the openings counted since the last Reset.
struct Phases {
    qint64 window = 0, tick = 0, paint = 0;
};
Phases lastPhases;
Phases sumPhases;
int summed = 0;
void ResetPhases()
{
    sumPhases = {};
    summed = 0;
}

// Opens the chart as the list's double-click does and runs its loader's tick; the chart with its lists shown.
chart::frmFinal* OpenChart(const Visit& v)
{
    QElapsedTimer phase;
    phase.start();
    core::SelectedIdNum = v.idNum;
    core::SelectedHospNum = v.hospNum;
    core::InOutPatient = QStringLiteral("O");
    core::SetAllTabReloadFlags();
    core::ShowWindow(core::windows::frmFinal,
                     {{core::keys::txtPno, v.hospNum}, {core::keys::txtId, v.idNum}, {core::keys::Tab, 1}});
    chart::frmFinal* chart = chart::OpenChart();
    if (!chart)
        return nullptr;
    lastPhases.window = phase.nsecsElapsed();
    chart->Timer1->stop();
    chart::Call(chart->procs.Timer1_Timer);
    lastPhases.tick = phase.nsecsElapsed() - lastPhases.window;
    QApplication::processEvents(); // the header and the lists paint
    lastPhases.paint = phase.nsecsElapsed() - lastPhases.window - lastPhases.tick;
    sumPhases.window += lastPhases.window;
    sumPhases.tick += lastPhases.tick;
    sumPhases.paint += lastPhases.paint;
    ++summed;
    return chart;
}

void CloseChart()
{
    delete chart::OpenChart();
    QApplication::processEvents();
}

bool Check(benchmark::State& state, chart::frmFinal* chart)
{
    if (!chart || !chart->tabSSTab1->isEnabled()) {
        state.SkipWithError("the chart did not load");
        return false;
    }
    const int pending = chart->mshflexProcessed[1]->Rows() - 1, processed = chart->mshflexProcessed[0]->Rows() - 1,
              results = chart->mshflexProcessed[2]->Rows() - 1;
    if (pending != 90 || processed != 102 || results != 51) {
        state.SkipWithError("the lists do not show the visit's requests");
        return false;
    }
    // The mean of the openings so far: one opening alone swings with whatever else the machine does.
    const double n = summed > 0 ? double(summed) : 1.0;
    state.counters["window_ms"] = double(sumPhases.window) / 1e6 / n;
    state.counters["tick_ms"] = double(sumPhases.tick) / 1e6 / n;
    state.counters["paint_ms"] = double(sumPhases.paint) / 1e6 / n;
    state.counters["pending"] = pending;
    state.counters["processed"] = processed;
    state.counters["results"] = results;
    return true;
}

// The openings one after another, each chart closed in the paused part. With `spare`, the chart is made ready
// there too, as the idle station makes it after a chart goes; without, every opening makes its window.
void OpenOneAfterAnother(benchmark::State& state, bool spare)
{
    const Visit v = EnsureDatabase();
    Session session;
    // One opening first: the program's first chart also reads the schema's declared widths once, which no later
    // opening repeats.
    OpenChart(v);
    CloseChart();
    const auto ready = [spare] {
        if (spare)
            chart::MakeSpareChart();
        else
            chart::DropSpareChart();
        // The idle station goes on with what the making left queued.
        QApplication::processEvents();
    };
    ready();
    ResetPhases();
    const qsizetype messages = session.prompts.Texts().size();
    for (auto _ : state) {
        chart::frmFinal* chart = OpenChart(v);
        state.PauseTiming();
        if (!Check(state, chart))
            return;
        if (session.prompts.Texts().size() != messages) {
            const std::string text = "a message showed: " + session.prompts.LastText().toStdString();
            state.SkipWithError(text.c_str());
            return;
        }
        CloseChart();
        ready();
        state.ResumeTiming();
    }
    chart::DropSpareChart();
}

void BM_OpenChartWith200Requests(benchmark::State& state) { OpenOneAfterAnother(state, true); }
BENCHMARK(BM_OpenChartWith200Requests)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenChartWithoutSpare(benchmark::State& state) { OpenOneAfterAnother(state, false); }
BENCHMARK(BM_OpenChartWithoutSpare)->Unit(benchmark::kMillisecond)->Iterations(30);

// Making the spare chart while the station is idle: what the nurse no longer waits for.
void BM_MakeSpareChart(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    Session session;
    OpenChart(v);
    CloseChart();
    chart::DropSpareChart();
    for (auto _ : state) {
        chart::MakeSpareChart();
        state.PauseTiming();
        if (!chart::SpareChartWindow()) {
            state.SkipWithError("no spare was made");
            return;
        }
        chart::DropSpareChart();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeSpareChart)->Unit(benchmark::kMillisecond)->Iterations(30);

// The floor: the statements one opening ran, recorded, run again straight on SQLite.
void BM_OpenChartWith200RequestsStraightOnSqlite(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    std::vector<bench::Statement> statements;
    {
        Session session;
        OpenChart(v);
        CloseChart();
        // The opening as the benchmark above times it: on the spare.
        chart::MakeSpareChart();
        chart::frmFinal* chart = nullptr;
        ResetPhases();
        statements = bench::Record([&] { chart = OpenChart(v); });
        if (!Check(state, chart))
            return;
        CloseChart();
        chart::DropSpareChart();
    }
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_OpenChartWith200RequestsStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The window's own floor: the same chart window made, shown on the same tab, painted and closed without reading
// anything, so that what an opening costs beyond making its widgets is visible.
void BM_ChartWindowWithoutItsData(benchmark::State& state)
{
    Session session;
    for (auto _ : state) {
        auto* chart = new chart::frmFinal(true);
        chart->tabSSTab1->setCurrentIndex(chart::frmFinal::TabRequestStatus);
        chart->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete chart;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChartWindowWithoutItsData)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
