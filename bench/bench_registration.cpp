// The registration's master patient search on a large master file: a search by a last-name prefix, by last and
// first name, by a narrow prefix and by one that matches nobody, each through the patient look-up library as the
// search window runs it.
//
// Beside it, its floor: the statements one search ran, recorded once and run again straight on SQLite against the
// same file. The window's search (the procedure and the list filled from its rows) is measured beside the same
// floor.
//
// The generated database (500,000 patients) is made once in ER_BENCH_REG_DB (default /tmp/er-bench-reg-500k) and
// reused. Generated last names are a common family name and a number (SANTOS12), so "SANTOS" matches about one
// patient in sixteen.

#include "BenchSupport.h"
#include "core/modPatientLookups.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/FlexGrid.h"
#include "registration/frmMasterSearch.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace {

constexpr int kPatients = 500000;

QString Folder() { return bench::Folder("ER_BENCH_REG_DB", QStringLiteral("/tmp/er-bench-reg-500k")); }

// Made in main before the first measurement and released before the application ends.
std::unique_ptr<db::Connection> connection;
std::unique_ptr<components::clsPatientSearch> search;

void OpenDatabase()
{
    const QString folder = Folder();
    bench::EnsurePatients(folder, kPatients);
    bench::Recorder::Get().Install();
    connection = suitedb::Open(folder);
    search = std::make_unique<components::clsPatientSearch>();
    QString server;
    search->InitConnection(*connection, server);
}

struct Criteria {
    const char* last;
    const char* first;
};
const Criteria kCriteria[] = {
    {"SANTOS", ""},     // a common family name: the first 500 of about 31,000
    {"SANTOS", "JUAN"}, // last and first name
    {"SANTOS12", ""},   // a narrow prefix: a few hundred
    {"ZAMORA", ""},     // nobody
};

int Search(const Criteria& c)
{
    db::Recordset rs = search->PatientClass.ExecuteProcedure(
        QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch"),
        {QString::fromLatin1(c.last), QString::fromLatin1(c.first), QString(), QString(), QString(), QString(), 0, 0});
    return rs.RecordCount();
}

std::string Label(const Criteria& c) { return std::string(c.last) + (*c.first ? std::string("+") + c.first : std::string()); }

void BM_MasterPatientSearch(benchmark::State& state)
{
    const Criteria& c = kCriteria[state.range(0)];
    int rows = 0;
    for (auto _ : state) {
        rows = Search(c);
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(Label(c));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_MasterPatientSearch)->ArgName("criteria")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MasterPatientSearchStraightOnSqlite(benchmark::State& state)
{
    const Criteria& c = kCriteria[state.range(0)];
    Search(c);
    const std::vector<bench::Statement> statements = bench::Record([&] { Search(c); });
    bench::MeasureReplay(state, Folder(), statements);
    state.SetLabel(Label(c));
}
BENCHMARK(BM_MasterPatientSearchStraightOnSqlite)
    ->ArgName("criteria")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// The search as the window runs it: the procedure through the patient look-up, and the list filled from its rows.
void BM_MasterSearchWindow(benchmark::State& state)
{
    const Criteria& c = kCriteria[state.range(0)];
    core::PatientSearch = search.get();
    registration::frmMasterSearch w;
    w.txtName[0]->setText(QString::fromLatin1(c.last));
    w.txtName[1]->setText(QString::fromLatin1(c.first));
    w.Search();
    for (auto _ : state)
        w.Search();
    state.SetLabel(Label(c));
    state.counters["rows"] = w.MatchesFound() ? w.grdPatient->Rows() - 1 : 0;
    core::PatientSearch = nullptr;
}
BENCHMARK(BM_MasterSearchWindow)->ArgName("criteria")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    OpenDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    search.reset();
    connection.reset();
    return 0;
}
