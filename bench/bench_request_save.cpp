// Saving the chart's order basket on a large ER: 20 requests (8 laboratory, 4 X-ray, 4 ultrasound, 2 CT, 2 heart
// station) sent in the save's one transaction with every department's direct charging on: the log-book calls that
// draw the request numbers, the laboratory work rows, the five direct chargings posting to the bill, the commit,
// and the basket emptied. The laboratory request form is not part of the figure (its procedure does nothing here).
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_SAVE_DB (default /tmp/er-bench-save-1m)
// and reused; each run adds its saves' requests to the newest current ER visit.
//
// Beside it, its floor: the statements one save ran, recorded once and run again straight on SQLite against the
// same file (reads stepped again, writes with SQLite's own measure of them).

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "chart/ChartState.h"
#include "chart/RequestSave.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modRequestValues.h"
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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString Folder() { return bench::Folder("ER_BENCH_SAVE_DB", QStringLiteral("/tmp/er-bench-save-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

Visit EnsureDatabase()
{
    static const Visit visit = [] {
        return bench::EnsureUserAndCurrentVisit(Folder());
    }();
    return visit;
}

// Signed in to the benchmark's database, with the main window's start-up done.
struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) {}
};

chart::frmFinal* OpenChart(const Visit& v)
{
    chart::frmFinal* chart = bench::OpenChartAsTheListDoes(v, 0);
    if (!chart)
        return nullptr;
    chart->procs.BuildLabRequestForm = [] {}; // the form and its print are not measured
    return chart;
}

// The 20 rows of the basket.
void FillBasket(chart::frmFinal& chart)
{
    struct Dept {
        const char* code;
        int rows;
    };
    const Dept depts[] = {{"LB", 8}, {"XR", 4}, {"US", 4}, {"CT", 2}, {"HS", 2}};
    for (const Dept& d : depts) {
        for (int i = 0; i < d.rows; ++i) {
            core::basket::Row r{};
            const QString dept = QString::fromLatin1(d.code);
            r[core::basket::Dept] = dept;
            r[core::basket::Code] = dept + QString::number(100 + i);
            r[core::basket::Description] = QStringLiteral("BENCH EXAM %1 %2").arg(dept).arg(i);
            r[core::basket::Qty] = QStringLiteral("1");
            r[core::basket::Amount] = QStringLiteral(" %1").arg(150 + 10 * i);
            r[core::basket::Section] = dept == QLatin1String("LB") ? QStringLiteral("HEM") : QString();
            r[core::basket::Stat] = i % 2 ? QStringLiteral("Y") : QStringLiteral("N");
            r[core::basket::Remarks] = QStringLiteral("ROUTINE");
            r[core::basket::Specimen] = dept == QLatin1String("LB") ? QStringLiteral("BLD") : QString();
            r[core::basket::AMPickUp] = QStringLiteral("0");
            core::basket::Add(*chart.mshflexOrders, r);
        }
    }
}

void Prepare()
{
    core::HospLBDirectCharging = core::HospXRDirectCharging = core::HospUSDirectCharging = true;
    core::HospCTDirectCharging = core::HospHSDirectCharging = true;
    core::ValidatedUserID = bench::kListUser;
    core::RequestingDoctorCode = QStringLiteral("1001");
    core::RequestingDoctorName = QStringLiteral("DR. BENCH");
    core::SupervisorID.clear();
}

// One save of a full basket; false (with the reason) when it did not save all 20 rows.
bool SaveOnce(benchmark::State& state, chart::frmFinal& chart, chart::RequestSave& save, ui::ScriptedPrompts& prompts,
              qint64& ns)
{
    state.PauseTiming();
    FillBasket(chart);
    Prepare();
    const qsizetype messages = prompts.Texts().size();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    const bool saved = save.SaveRequests();
    ns = t.nsecsElapsed();
    state.PauseTiming();
    const bool ok = saved && core::basket::IsEmpty(*chart.mshflexOrders) && prompts.Texts().size() == messages;
    if (!ok)
        state.SkipWithError(("the save did not go through: " + prompts.LastText().toStdString()).c_str());
    state.ResumeTiming();
    return ok;
}

std::vector<bench::Statement> recorded;

void BM_SaveBasketOf20WithDirectCharging(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    Session session;
    chart::frmFinal* chart = OpenChart(v);
    if (!chart || !chart->tabSSTab1->isEnabled()) {
        state.SkipWithError("the chart did not load");
        return;
    }
    chart::RequestSave* save = chart->Part<chart::RequestSave>();
    if (!save) {
        state.SkipWithError("the chart has no request save");
        return;
    }
    // One save recorded for the floor, before the measured ones.
    {
        FillBasket(*chart);
        Prepare();
        recorded = bench::Record([&] { save->SaveRequests(); });
    }
    qint64 worst = 0;
    for (auto _ : state) {
        qint64 ns = 0;
        if (!SaveOnce(state, *chart, *save, session.prompts, ns))
            return;
        worst = std::max(worst, ns);
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
    state.counters["rows"] = 20;
}
BENCHMARK(BM_SaveBasketOf20WithDirectCharging)->Unit(benchmark::kMillisecond)->Iterations(30);

// The floor: the statements of one save straight on SQLite.
void BM_SaveBasketOf20Floor(benchmark::State& state)
{
    if (recorded.empty()) {
        state.SkipWithError("the save was not recorded (run the save's benchmark first)");
        return;
    }
    bench::MeasureReplay(state, Folder(), recorded);
}
BENCHMARK(BM_SaveBasketOf20Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN();
