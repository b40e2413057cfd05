// The main window on a large ER: reading and showing the ER patient list, and the start-up from a confirmed
// sign-in to the shown patient list.
//
// The generated database (1,000,000 ER visits, 300 of them current ER patients) is made once in
// ER_BENCH_LIST_DB (default /tmp/er-bench-list-1m) and reused.
//
// Beside each, its floor: the statements it ran, recorded once and run again straight on SQLite against the same
// file ("sqlite_ms" of the start-up: each prepared and run once, as the start-up does; the sign-in's own statements
// left out of both).
//
// The start-up waits by design: its one-shot timer fires one second after the load and the splash shows for one
// second. Both waits are left out here (the scripted prompts close the splash at once and the timer's step is
// called directly); what is measured is the program's own work.

#include "ListDatabase.h"
#include "platform/components/clsPatientSearch.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>


namespace {

using bench::ListFolder;
using bench::ListSettings;

// The log-in library for the benchmark's database, and the sign-in answered by the script. The time the
// password check takes is recorded, so that the start-up can be measured from the confirmed sign-in on.
struct Session {
    QTemporaryDir data;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::ScopedComponent user{QStringLiteral("Orvanta_User.clsCurrentuser"), [] {
                                         return std::any(std::make_shared<login::clsCurrentuser>(ListSettings()));
                                     }};
    qint64 signInNs = 0;

    Session()
    {
        login::SetDataFolder(data.path());
        prompts.SetDefaultAnswer(ui::Answer::Ok);
    }
    ~Session() { login::SetDataFolder({}); }
    void ScriptSignIn()
    {
        prompts.OnModal([this](QDialog& d) {
            auto& dialog = static_cast<login::SignInDialog&>(d);
            dialog.txtUserID->setText(bench::kListUser);
            dialog.txtPassword->setText(bench::kListPassword);
            QElapsedTimer t;
            t.start();
            bench::Recorder::Get().Pause(); // what the sign-in runs is left out of the floor as of ours
            dialog.cmdOK->click();
            bench::Recorder::Get().Resume();
            signInNs = t.nsecsElapsed();
        });
    }
};

// Argument 1: the out-patient list (300 current ER patients); 0: the in-patient list (150 confined).
void BM_PatientList(benchmark::State& state)
{
    bench::EnsureListDatabase();
    Session session;
    session.ScriptSignIn();
    mainwindow::mdiERMenu main;
    if (!main.Form_Load()) {
        state.SkipWithError("start-up failed");
        return;
    }
    mainwindow::frmSearch& list = main.ShowPatientList();
    list.optPatientType[state.range(0) == 1 ? 1 : 0]->setChecked(true);
    int rows = 0;
    for (auto _ : state) {
        list.cmdSearch_Click();
        QApplication::processEvents(); // the grid paints what it shows
        rows = list.mshflexList->Rows() - 1;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PatientList)->ArgName("outpatients")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

// The database part of the list alone: its procedure called through the database layer, as the list calls it.
void BM_PatientListProcedure(benchmark::State& state)
{
    bench::EnsureListDatabase();
    auto c = suitedb::Open(ListFolder());
    const QString kind = state.range(0) == 1 ? QStringLiteral("O") : QStringLiteral("A");
    int rows = 0;
    for (auto _ : state)
        rows = c->OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_ER_PatientList_New"), {kind, "", "", ""}).RecordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PatientListProcedure)->ArgName("outpatients")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_PatientListStraightOnSqlite(benchmark::State& state)
{
    bench::EnsureListDatabase();
    std::vector<bench::Statement> statements;
    {
        Session session;
        session.ScriptSignIn();
        mainwindow::mdiERMenu main;
        if (!main.Form_Load()) {
            state.SkipWithError("start-up failed");
            return;
        }
        mainwindow::frmSearch& list = main.ShowPatientList();
        list.optPatientType[state.range(0) == 1 ? 1 : 0]->setChecked(true);
        list.cmdSearch_Click();
        statements = bench::Record([&] { list.cmdSearch_Click(); });
    }
    bench::MeasureReplay(state, ListFolder(), statements);
}
BENCHMARK(BM_PatientListStraightOnSqlite)
    ->ArgName("outpatients")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

void BM_StartupFromSignInToPatientList(benchmark::State& state)
{
    bench::EnsureListDatabase();
    int rows = 0;
    std::vector<bench::Statement> last;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->ScriptSignIn();
        session->prompts.OnModal([](QDialog& d) { d.accept(); }); // the splash
        state.ResumeTiming();
        QElapsedTimer total;
        total.start();
        bench::Recorder::Get().Start();
        auto main = std::make_unique<mainwindow::mdiERMenu>();
        if (!main->Form_Load()) {
            state.SkipWithError("start-up failed");
            return;
        }
        main->show();
        main->Timer1_Timer();
        QApplication::processEvents();
        const qint64 ns = total.nsecsElapsed();
        last = bench::Recorder::Get().Stop();
        rows = main->PatientList() ? main->PatientList()->mshflexList->Rows() - 1 : 0;
        state.SetIterationTime(double(ns - session->signInNs) / 1e9);
        state.PauseTiming();
        main.reset();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    // The floor: the start-up's statements after the sign-in, each prepared and run once.
    bench::Replay replay(ListFolder(), last);
    state.counters["sqlite_ms"] = double(replay.PrepareNs() + replay.Run()) / 1e6;
    state.counters["statements"] = replay.Statements();
}
BENCHMARK(BM_StartupFromSignInToPatientList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
