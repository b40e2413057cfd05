// Posting a 50-line charge slip on a large ER: 40 service lines (laboratory, X-ray, doctors' fees) and 10 supply
// lines, from the Save button to the window ready again: the checks, the number drawn from the shared counter, every
// line written in the post's one transaction (the account and the stock checked again under the lock, charges, the
// station of the slip's stock lines, the print lines made from the rows written), the commit, the window's reload
// and the posted list read again. The nurse's sign-in is left out of the figure: its password check is made slow on
// purpose, and the time the dialog was up is taken off.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_CHARGE_DB (default
// /tmp/er-bench-charge-1m) and reused; each post goes to a current ER visit without charge slips yet.
//
// Beside it, its floor: the statements one post ran, recorded once and run again straight on SQLite against the same
// file (reads stepped again, writes with SQLite's own measure of them).

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingState.h"
#include "charging/frmCharge.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "platform/ui/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Folder() { return bench::Folder("ER_BENCH_CHARGE_DB", QStringLiteral("/tmp/er-bench-charge-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

// Current ER visits that no charge slip has been posted to yet, newest first.
std::vector<Visit> FreshVisits(int count)
{
    auto c = suitedb::Open(Folder());
    const db::Recordset rs = c->OpenRecordset(
        QStringLiteral("SELECT TOP %1 o.IdNum, o.HospNum FROM PATIENT_DATA..tbOutPatient o WHERE o.DcrDate IS NULL AND o.BillingDate IS NULL AND "
                       "NOT EXISTS (SELECT 1 FROM BILLING..tbBillOPDailyOut b WHERE b.IdNum = o.IdNum AND b.RefNum LIKE "
                       "'C%T') ORDER BY o.AdmDate DESC")
            .arg(count));
    std::vector<Visit> visits;
    for (const auto& row : rs.Rows())
        visits.push_back({row[1].toString(), row[0].toString()});
    if (int(visits.size()) < count)
        bench::Fail("the generated database has too few current ER visits without charges");
    return visits;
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

// The time the last sign-in dialog was up.
qint64 signInNs = 0;

void QueuePrompts(ui::ScriptedPrompts& prompts)
{
    prompts.Clear(); // what the start-up left queued
    prompts.Answer(ui::Answer::Yes);
    prompts.OnModal([](QDialog& d) {
        QElapsedTimer t;
        t.start();
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(bench::kListUser);
        f.txtAccessCode->setText(bench::kListPassword);
        f.cmdOK->click();
        signInNs = t.nsecsElapsed();
    });
}

std::vector<bench::Statement> recorded;

void BM_PostChargeSlipOf50(benchmark::State& state)
{
    EnsureDatabase();
    const std::vector<Visit> visits = FreshVisits(int(state.max_iterations) + 1);
    Session session;
    charging::frmCharge* w = OpenWindow(visits[0]);
    if (!w) {
        state.SkipWithError("the charge window did not open");
        return;
    }
    // One post recorded for the floor, before the measured ones.
    FillSlip(*w);
    QueuePrompts(session.prompts);
    recorded = bench::Record([&] { w->Command1[0]->click(); });
    if (w->LastSlipNumber().isEmpty()) {
        state.SkipWithError(("the post did not go through: " + session.prompts.LastText().toStdString()).c_str());
        return;
    }
    qint64 worst = 0;
    std::size_t next = 1;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QString before = w->LastSlipNumber();
        OpenWindow(visits[next++]);
        FillSlip(*w);
        QueuePrompts(session.prompts);
        signInNs = 0;
        t.restart();
        w->Command1[0]->click();
        const qint64 ns = t.nsecsElapsed() - signInNs;
        state.SetIterationTime(double(ns) / 1e9);
        if (w->LastSlipNumber() == before || w->mshflexEntry->Rows() != 2) {
            state.SkipWithError(("the post did not go through: " + session.prompts.LastText().toStdString()).c_str());
            return;
        }
        worst = std::max(worst, ns);
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
    state.counters["lines"] = 50;
}
BENCHMARK(BM_PostChargeSlipOf50)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_PostChargeSlipOf50Floor(benchmark::State& state)
{
    if (recorded.empty()) {
        state.SkipWithError("the post was not recorded (run the post's benchmark first)");
        return;
    }
    bench::MeasureReplay(state, Folder(), recorded);
}
BENCHMARK(BM_PostChargeSlipOf50Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN();
