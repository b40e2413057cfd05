// The receivable update's patient search on a large history: a last-name search of the ER out-patients that lists
// 500 discharged visits, each coloured (not billed, so that every row asks whether billing put it on cash basis;
// three in ten are), from the search to the list drawn again. The generated names are a family name and a number below
// 997; "SANTOS1" matches about 2,300 of the 333,000 patients and 7,000 of the 1,000,000 visits.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_RECV_DB (default /tmp/er-bench-recv-1m)
// and reused; the visits of the name are then made unbilled, three in ten on cash basis.
//
// Beside it, its floor: the statements one search ran, recorded once and run again straight on SQLite against the
// same file.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "core/ProgramState.h"
#include "platform/ui/FlexGrid.h"
#include "receivables/ReceivablesState.h"
#include "receivables/frmSearchRecievable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QString Folder() { return bench::Folder("ER_BENCH_RECV_DB", QStringLiteral("/tmp/er-bench-recv-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

const QString kName = QStringLiteral("SANTOS1");

void EnsureDatabase()
{
    static const bool made = [] {
        bench::EnsureUserAndCurrentVisit(Folder());
        auto c = suitedb::Open(Folder());
        const QString to = kName + QString::fromUcs4(U"\U0010FFFF");
        db::Transaction tx(*c);
        c->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL WHERE DcrDate IS NOT NULL "
                                  "AND HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName >= ? AND LastName < ?)"),
                   {kName, to});
        c->Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyER, CashBasisRemarks) "
                                  "SELECT o.IdNum, 0, 'UNPAID BALANCE.' FROM PATIENT_DATA..tbOutPatient o "
                                  "JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum "
                                  "WHERE m.LastName >= ? AND m.LastName < ? AND o.DcrDate IS NOT NULL "
                                  "AND (o.IdNum LIKE '%1B' OR o.IdNum LIKE '%4B' OR o.IdNum LIKE '%7B') "
                                  "AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 p WHERE p.IDNum = o.IdNum)"),
                   {kName, to});
        tx.Commit();
        return true;
    }();
    (void)made;
}

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings)
    {
        window = std::make_unique<receivables::frmSearchRecievable>();
        window->show();
        window->optPatientType[1]->click();
        window->txtSearch[0]->setText(kName);
    }
    ~Session() { window.reset(); }
    // One search; the rows listed, or a failure when the list is not what the figure says.
    int Search()
    {
        window->Search();
        const ui::FlexGrid& grid = *window->mshflexList;
        const int rows = grid.Rows() - 1;
        if (rows != 500 || grid.TextMatrix(500, 1).isEmpty())
            bench::Fail("the search did not list 500 visits");
        return rows;
    }
    std::unique_ptr<receivables::frmSearchRecievable> window;
};

Session& TheSession()
{
    static Session* session = [] {
        EnsureDatabase();
        return new Session;
    }();
    return *session;
}

void BM_ReceivableSearchByLastName(benchmark::State& state)
{
    Session& s = TheSession();
    int rows = 0, red = 0;
    for (auto _ : state)
        rows = s.Search();
    for (int r = 1; r <= rows; ++r)
        red += s.window->mshflexList->CellForeColor(r, 1) == 0x0000FF ? 1 : 0;
    state.counters["rows"] = rows;
    state.counters["cash_basis"] = red;
}
BENCHMARK(BM_ReceivableSearchByLastName)->Unit(benchmark::kMillisecond);

// The search's procedure alone, without the grid and its colours.
void BM_ReceivableSearchProcedure(benchmark::State& state)
{
    TheSession();
    int rows = 0;
    for (auto _ : state)
        rows = core::Conn().OpenProcedure("PATIENT_DATA..sp_Get_Recievable_ERPatient", {"O", kName, "", ""}).RecordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ReceivableSearchProcedure)->Unit(benchmark::kMillisecond);

// The statements one search ran (the list and its 500 cash-basis look-ups), recorded once and run again straight
// on SQLite.
void BM_ReceivableSearchByLastNameRecordedOnSqlite(benchmark::State& state)
{
    Session& s = TheSession();
    s.Search();
    bench::MeasureReplay(state, Folder(), bench::Record([&] { s.Search(); }));
}
BENCHMARK(BM_ReceivableSearchByLastNameRecordedOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
