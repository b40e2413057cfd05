// The chart's laboratory tab on a large ER: the list of a visit with 500 laboratory results (two lines each, over
// ten days and five sections, 60 exams), coloured, and its tabular view laid out, as the tab's Refresh reads them.
//
// The generated database (1,000,000 ER visits, one laboratory result of two lines for every visit, and the 500
// results of the visit the chart opens) is made once in ER_BENCH_LAB_DB (default /tmp/er-bench-lab-1m) and reused.
//
// Beside it, its floor: the statements one load ran, recorded once and run again straight on SQLite against the
// same file.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "chart/ChartState.h"
#include "chart/LabResultTab.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "platform/ui/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>

#include <sqlite3.h>

namespace {

constexpr int kResults = 500;

QString Folder() { return bench::Folder("ER_BENCH_LAB_DB", QStringLiteral("/tmp/er-bench-lab-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

// One result of every generated visit and the 500 of the chart's visit, written once straight on SQLite.
void AddResults(const Visit& visit)
{
    sqlite3* db = bench::OpenStraight(Folder(), false);
    bench::Exec(db, "BEGIN");
    bench::Exec(db,
                "INSERT INTO tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, StationID, "
                "RequestDate, ResultDate, Status, PrintedBy, PrintedDate) "
                "SELECT 'G' || o.IdNum, o.IdNum, o.HospNum, 'C' || o.IdNum, 'LB001', 'HEMA', 'ER', o.AdmDate, "
                "o.AdmDate, 'V', 'NURSE1', o.AdmDate FROM tbOutPatient o");
    bench::Exec(db,
                "INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemName, Result, Unit, NormalValue, LowValue, "
                "HighValue, Flag, IsPanic) SELECT 'G' || o.IdNum, n.LineNum, n.ItemName, '131', 'g/L', '130 - 170', "
                "130, 170, '', 0 FROM tbOutPatient o, (SELECT 1 AS LineNum, 'HEMOGLOBIN' AS ItemName UNION ALL "
                "SELECT 2, 'HEMATOCRIT') n");
    sqlite3_stmt* master = bench::Prepare(
        db, "INSERT INTO tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, StationID, "
            "RequestDate, ResultDate, Status) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'ER', "
            "datetime('now', 'localtime', ?7), datetime('now', 'localtime', ?7), 'V')");
    sqlite3_stmt* detail = bench::Prepare(
        db, "INSERT INTO tbLBResultDetail (RequestNum, LineNum, ItemName, Result, Unit, NormalValue, LowValue, "
            "HighValue, Flag, IsPanic) VALUES (?1, ?2, ?3, ?4, 'mmol/L', '1 - 10', 1, 10, '', 0)");
    const char* const sections[] = {"HEMA", "CHEM", "SERO", "MICRO", "CLIN"};
    const char* const exams[] = {"LB001", "LB004", "LB010", "LB011", "LB002"};
    const QByteArray id = visit.idNum.toUtf8(), hosp = visit.hospNum.toUtf8();
    for (int i = 0; i < kResults; ++i) {
        const QByteArray number = "BLAB" + QByteArray::number(i);
        const QByteArray slip = "BCS" + QByteArray::number(i / 4);
        // Ten days back from today, 50 results a day.
        const QByteArray when = "-" + QByteArray::number((kResults - i) * 1728) + " seconds";
        sqlite3_bind_text(master, 1, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 2, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 3, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 4, slip.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 5, exams[i % 5], -1, SQLITE_STATIC);
        sqlite3_bind_text(master, 6, sections[i % 5], -1, SQLITE_STATIC);
        sqlite3_bind_text(master, 7, when.constData(), -1, SQLITE_TRANSIENT);
        bench::StepDone(master);
        for (int line = 1; line <= 2; ++line) {
            // 60 exams in all, each resulted several times over the days.
            const QByteArray item = "BENCH ITEM " + QByteArray::number((i % 30) * 2 + line);
            const QByteArray result = QByteArray::number(i % 10 + line);
            sqlite3_bind_text(detail, 1, number.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(detail, 2, line);
            sqlite3_bind_text(detail, 3, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(detail, 4, result.constData(), -1, SQLITE_TRANSIENT);
            bench::StepDone(detail);
        }
    }
    sqlite3_finalize(master);
    sqlite3_finalize(detail);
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
        const bool filled =
            !c->OpenRecordset(QStringLiteral("SELECT RequestNum FROM LABORATORY..tbLBResultMaster WHERE RequestNum = "
                                             "'BLAB0'"))
                 .IsEOF();
        c.reset();
        if (!filled) {
            std::cerr << "Adding the laboratory results to " << Folder().toStdString() << " ...\n";
            AddResults(v);
        }
        return v;
    }();
    return visit;
}

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) {}
};

// The chart of the visit, open on its laboratory tab.
chart::frmFinal* OpenChart(const Visit& v)
{
    chart::frmFinal* chart = bench::OpenChartAsTheListDoes(v, 2);
    if (!chart)
        return nullptr;
    chart->tabSSTab2->setCurrentIndex(chart::frmFinal::ResultLaboratory);
    QApplication::processEvents();
    return chart;
}

// Where the last load's time went: the loader (both grids) and the paint after it (ns).
qint64 lastLoadNs = 0, lastPaintNs = 0;

// One load as Refresh does it, with the paint that follows.
void Load(chart::frmFinal& chart)
{
    QElapsedTimer t;
    t.start();
    chart::Call(chart.procs.Get_LabResults);
    lastLoadNs = t.nsecsElapsed();
    QApplication::processEvents();
    lastPaintNs = t.nsecsElapsed() - lastLoadNs;
}

bool Check(benchmark::State& state, chart::frmFinal* chart)
{
    chart::LabResultTab* tab = chart ? chart->Part<chart::LabResultTab>() : nullptr;
    if (!tab) {
        state.SkipWithError("the chart did not open");
        return false;
    }
    const int listed = tab->mshflexLab->Rows() - 1;
    int examRows = 0;
    for (int row = 1; row < tab->mshflexLabTabular->Rows(); ++row)
        examRows += !tab->mshflexLabTabular->TextMatrix(row, 1).trimmed().isEmpty();
    // The visit's own generated result (two lines) comes with the 500.
    if (listed != kResults + 1 || examRows != 62 || !tab->cmdTabular->isEnabled()) {
        const std::string text = "the tab does not show the visit's results: " + std::to_string(listed) + " listed, " +
                                 std::to_string(examRows) + " exam rows";
        state.SkipWithError(text.c_str());
        return false;
    }
    state.counters["listed"] = listed;
    state.counters["exam_rows"] = examRows;
    state.counters["day_columns"] = tab->mshflexLabTabular->Cols() - 3;
    state.counters["load_ms"] = double(lastLoadNs) / 1e6;
    state.counters["paint_ms"] = double(lastPaintNs) / 1e6;
    return true;
}

void BM_LabTabWith500Results(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    Session session;
    chart::frmFinal* chart = OpenChart(v);
    if (!chart) {
        state.SkipWithError("the chart did not open");
        return;
    }
    const qsizetype messages = session.prompts.Texts().size();
    for (auto _ : state)
        Load(*chart);
    if (!Check(state, chart))
        return;
    if (session.prompts.Texts().size() != messages) {
        const std::string text = "a message showed: " + session.prompts.LastText().toStdString();
        state.SkipWithError(text.c_str());
    }
}
BENCHMARK(BM_LabTabWith500Results)->Unit(benchmark::kMillisecond)->Iterations(30);

// The floor: the statements one load ran, recorded, run again straight on SQLite.
void BM_LabTabWith500ResultsStraightOnSqlite(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    std::vector<bench::Statement> statements;
    {
        Session session;
        chart::frmFinal* chart = OpenChart(v);
        if (!chart) {
            state.SkipWithError("the chart did not open");
            return;
        }
        Load(*chart);
        statements = bench::Record([&] { Load(*chart); });
        if (!Check(state, chart))
            return;
    }
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_LabTabWith500ResultsStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
