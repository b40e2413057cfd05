// The chart's heart station tab on a large ER: reading the list of a visit with 50 heart-station results (the
// procedure, the grid laid out afresh and filled), in the open chart, as the tab's first showing or its Refresh does.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_HEART_DB (default /tmp/er-bench-heart-1m)
// and reused; the visit's results are added the first time. Beside it, its floor: the statements one reading ran,
// recorded once and run again straight on SQLite against the same file.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "chart/ChartState.h"
#include "chart/HeartResultTab.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "platform/ui/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

constexpr int kResults = 50;

QString Folder() { return bench::Folder("ER_BENCH_HEART_DB", QStringLiteral("/tmp/er-bench-heart-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

// The database with its bench user and the newest current ER visit, which has the heart results.
Visit EnsureDatabase()
{
    static const Visit visit = [] {
        Visit v = bench::EnsureUserAndCurrentVisit(Folder());
        auto c = suitedb::Open(Folder());
        if (c->OpenRecordset(QStringLiteral("SELECT TOP 1 RequestNum FROM Cardio..tbHrtLogBook WHERE IdNum = ?"),
                             {v.idNum})
                .IsEOF()) {
            // Every generated visit gets one result, so that the list's lookup works on a full log book.
            std::cerr << "Adding the heart results to " << Folder().toStdString() << " ...\n";
            c->BeginTrans();
            c->Execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, IdNum, HospNum, Examination, "
                                      "ResultForm, ExamDate, ResultDate, AttendingDoctor, Cardiologist, Status) "
                                      "SELECT CONCAT('H', IdNum), IdNum, HospNum, '12-LEAD ECG', 'I', AdmDate, "
                                      "AdmDate, 'DR. RAMON CRUZ', 'DR. ISABEL NAVARRO', 'V' "
                                      "FROM PATIENT_DATA..tbOutPatient WHERE IdNum <> ?"),
                       {v.idNum});
            static const char forms[] = "ABCDEFGHIJKLM";
            for (int i = 0; i < kResults; ++i)
                c->Execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, IdNum, HospNum, Examination, "
                                          "ResultForm, ExamDate, ResultDate, AttendingDoctor, Cardiologist, Status) "
                                          "VALUES (?, ?, ?, ?, ?, DATEADD(minute, ?, '2020-01-03 08:00:00'), "
                                          "DATEADD(minute, ?, '2020-01-03 09:00:00'), 'DR. RAMON CRUZ', "
                                          "'DR. ISABEL NAVARRO', 'V')"),
                           {QStringLiteral("BHS%1").arg(i, 3, 10, QLatin1Char('0')), v.idNum, v.hospNum,
                            QStringLiteral("HEART STATION EXAM %1").arg(i), QString(QLatin1Char(forms[i % 13])),
                            i * 5, i * 5});
            c->CommitTrans();
            c->ExecuteNative(QStringLiteral("ANALYZE"));
        }
        return v;
    }();
    return visit;
}

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) {}
};

chart::frmFinal* OpenChart(const Visit& v)
{
    chart::frmFinal* chart = bench::OpenChartAsTheListDoes(v, 2);
    return chart;
}

bool Check(benchmark::State& state, chart::frmFinal* chart)
{
    auto* tab = chart ? chart->Part<chart::HeartResultTab>() : nullptr;
    const int rows = tab ? tab->mshflexHeart->Rows() - 1 : 0;
    if (rows != kResults) {
        state.SkipWithError("the heart tab does not list the visit's results");
        return false;
    }
    state.counters["rows"] = rows;
    return true;
}

void BM_HeartTabWith50Results(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    Session session;
    chart::frmFinal* chart = OpenChart(v);
    if (!chart) {
        state.SkipWithError("the chart did not open");
        return;
    }
    const qsizetype messages = session.prompts.Texts().size();
    for (auto _ : state) {
        chart::Call(chart->procs.Get_HeartResults);
        QApplication::processEvents(); // the list paints
    }
    if (session.prompts.Texts().size() != messages) {
        const std::string text = "a message showed: " + session.prompts.LastText().toStdString();
        state.SkipWithError(text.c_str());
        return;
    }
    Check(state, chart);
    delete chart::OpenChart();
}
BENCHMARK(BM_HeartTabWith50Results)->Unit(benchmark::kMillisecond)->Iterations(50);

// The floor: the statements one reading ran, recorded, run again straight on SQLite.
void BM_HeartTabWith50ResultsStraightOnSqlite(benchmark::State& state)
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
        statements = bench::Record([&] { chart::Call(chart->procs.Get_HeartResults); });
        if (!Check(state, chart))
            return;
        delete chart::OpenChart();
    }
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_HeartTabWith50ResultsStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
