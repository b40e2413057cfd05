// Posting a 50-line charge slip on a large ER: 40 service lines (laboratory, X-ray, doctors' fees) and 10 supply
// lines, from the Save button to the window ready again: the checks, the number drawn from the shared counter, every
// line written in the post's one transaction (the account and the stock checked again under the lock, charges, the
// station of the slip's stock lines, the print lines made from the rows written), the commit, the window's reload
// and the posted list read again. The nurse's sign-in is left out of the figure: its password check is made slow on
// purpose, and the time the dialog was up is taken off.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_CHARGE_DB (default
// /tmp/er-bench-charge-1m) and reused; each post goes to one of the newest current ER visits, from which what earlier
// runs posted is taken away first, so that every run posts to visits in the same state.
//
// Beside it, its floor (SaveFloor.h): beside every measured post one more is recorded, its statements run again at once
// straight on SQLite against the same file (reads stepped again, writes and the commit at their time in
// that save). Both print their median and mean; the floor prints the ratio of the medians and the connection settings.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"
#include "SaveFloor.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingState.h"
#include "charging/frmCharge.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "platform/ui/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace {

QString Folder() { return bench::Folder("ER_BENCH_CHARGE_DB", QStringLiteral("/tmp/er-bench-charge-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

// The newest current ER visits that are not billed, with every slip the benchmark posted to them in earlier runs
// taken away again (its charges, stock-card issues, the slip's station and print lines).
std::vector<Visit> VisitsToPostTo(int count)
{
    sqlite3* db = bench::OpenStraight(Folder(), false);
    const std::string user = bench::kListUser.toStdString();
    bench::Exec(db, "BEGIN IMMEDIATE");
    bench::Exec(db, ("CREATE TEMP TABLE bench_visit AS SELECT IdNum, HospNum FROM tbOutPatient WHERE DcrDate IS NULL "
                     "AND BillingDate IS NULL ORDER BY AdmDate DESC LIMIT " + std::to_string(count)).c_str());
    bench::Exec(db, ("CREATE TEMP TABLE bench_slip AS SELECT RefNum FROM tbBillOPDailyOut WHERE IdNum IN (SELECT IdNum "
                     "FROM bench_visit) AND UserID = '" + user + "' AND RefNum LIKE 'C%T' UNION SELECT RefNum FROM "
                     "tbInvStockcard WHERE IDNum IN (SELECT IdNum FROM bench_visit) AND UserID = '" + user +
                     "' AND RefNum LIKE 'C%T'").c_str());
    for (const char* sql : {"DELETE FROM tbBillOPDailyOut WHERE RefNum IN (SELECT RefNum FROM bench_slip)",
                            "DELETE FROM tbInvStockcard WHERE RefNum IN (SELECT RefNum FROM bench_slip)",
                            "DELETE FROM tbInvStockcardStation WHERE RefNum IN (SELECT RefNum FROM bench_slip)",
                            "DELETE FROM tbERChargePrint WHERE SlipNumber IN (SELECT RefNum FROM bench_slip)"})
        bench::Exec(db, sql);
    bench::Exec(db, "COMMIT");
    return bench::BenchVisits(db, count);
}

Visit EnsureDatabase()
{
    static const Visit visit = [] {
        return bench::EnsureUserAndCurrentVisit(Folder());
    }();
    return visit;
}

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) { charging::RegisterWindows(); }
    ~Session()
    {
        delete charging::OpenChargeWindow();
        core::UnregisterWindow(core::windows::frmCharge);
    }
};

charging::frmCharge* OpenWindow(const Visit& v)
{
    QVariantList departments;
    for (const char* d : {"LB", "XR", "MD", "CS"})
        departments.append(QStringList{QString::fromLatin1(d), QString::fromLatin1(d)});
    core::ShowWindow(core::windows::frmCharge, {{QStringLiteral("txtId"), v.idNum},
                                                {QStringLiteral("txtPno"), v.hospNum},
                                                {QStringLiteral("txtPatient"), QStringLiteral("BENCH, PATIENT")},
                                                {QStringLiteral("txtRoom"), QStringLiteral("ER")},
                                                {core::keys::Departments, departments},
                                                {core::keys::lblDeptCode, QStringLiteral("ER")}});
    return charging::OpenChargeWindow();
}

int slipNo = 0;

// The 50 lines of a slip, each item new to the visit's slip.
void FillSlip(charging::frmCharge& w)
{
    namespace cg = charging::cg;
    ui::FlexGrid* g = w.mshflexEntry;
    g->setRows(52);
    ++slipNo;
    for (int row = 1; row <= 50; ++row) {
        const bool supply = row > 40;
        const char* dept = supply ? "CS" : row % 3 == 0 ? "MD" : row % 3 == 1 ? "LB" : "XR";
        const QString item = QStringLiteral("B%1-%2").arg(slipNo).arg(row);
        const std::pair<int, QString> cells[] = {
            {cg::Number, QString::number(row)},
            {cg::DeptCode, QString::fromLatin1(dept)},
            {cg::ItemCode, item},
            {cg::Description, QStringLiteral("BENCH ITEM ") + item},
            {cg::Quantity, QStringLiteral("1")},
            {cg::UnitPrice, QString::number(100 + row)},
            {cg::Amount, QString::number(100 + row)},
            {cg::InvLocationID, supply ? QStringLiteral("21") : QString()},
        };
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
    }
    g->setTextMatrix(51, cg::Number, QStringLiteral("51"));
}

bench::SaveFloor floor;
bench::Spread ours;
std::string settings;

// One post of the lines of FillSlip to the visit (bench::SaveOnce).
bool Post(benchmark::State& state, bench::SaveSignIn& prompts, charging::frmCharge& w, const Visit& v, qint64* ns,
          std::vector<bench::Statement>* statements = nullptr)
{
    return bench::SaveOnce(
        state, prompts, w,
        [&] {
            OpenWindow(v);
            FillSlip(w);
        },
        [&] { return w.LastSlipNumber(); }, ns, statements);
}

void BM_PostChargeSlipOf50(benchmark::State& state)
{
    EnsureDatabase();
    // A post to warm up, then a measured and a recorded one an iteration.
    const std::vector<Visit> visits = VisitsToPostTo(2 * int(state.max_iterations) + 1);
    Session session;
    bench::SaveSignIn prompts;
    const ui::ScopedPrompts scope(prompts);
    charging::frmCharge* w = OpenWindow(visits[0]);
    if (!w) {
        state.SkipWithError("the charge window did not open");
        return;
    }
    settings = bench::SameSettings(core::Conn().Handle(), Folder());
    if (!Post(state, prompts, *w, visits[0], nullptr))
        return;
    std::vector<double> ms, signIn;
    std::size_t next = 1;
    for (auto _ : state) {
        qint64 ns = 0;
        if (!Post(state, prompts, *w, visits[next++], &ns))
            return;
        state.SetIterationTime(double(ns) / 1e9);
        ms.push_back(double(ns) / 1e6);
        signIn.push_back(double(prompts.SignInNs()) / 1e6);
        std::vector<bench::Statement> statements;
        if (!Post(state, prompts, *w, visits[next++], nullptr, &statements))
            return;
        floor.Add(Folder(), statements);
    }
    ours = bench::SpreadOf(ms);
    bench::ShowSpread(state, ours);
    state.counters["signin_left_out_ms"] = bench::SpreadOf(signIn).median;
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["lines"] = 50;
}
BENCHMARK(BM_PostChargeSlipOf50)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_PostChargeSlipOf50Floor(benchmark::State& state) { floor.Measure(state, ours, settings); }
BENCHMARK(BM_PostChargeSlipOf50Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN();
