// The sign-in on a large ER: from Enter in the sign-in window's password box to the patient list shown, beside
// the same statements run straight on SQLite and the one password derivation made straight with libcrypto.
//
// The generated database (1,000,000 ER visits) is the one the main window's benchmark makes, kept in
// ER_BENCH_LIST_DB (default /tmp/er-bench-list-1m) and reused. Its benchmark user is signed in once before the
// runs, so that a hash of an older cost is already brought up to the program's cost.
//
// The start-up's own waits (the one-second timer and the splash) are left out: the scripted prompts close the
// splash at once and the timer's step is called directly.
//
// "sqlite_ms" adds up, for every statement the sign-in and the start-up ran: its time run again on a plain SQLite
// connection to the same file when it only reads, or SQLite's own measure of it when it writes (it is not run
// twice). "pbkdf2_ms" is one derivation at the program's cost; "straight_ms" is the sum of the two. Of ours,
// "signin_ms" is the part until the sign-in window closes (opening the database, the check, the user's names) and
// "open_ms" the part that opening the embedded database takes (its version check and its procedure catalog).

#include "ListDatabase.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/suitedb/PasswordHash.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <vector>

namespace {

using bench::ListFolder;
using bench::ListSettings;

// The statements the sign-in and the start-up ran, run again on a plain SQLite connection to the same file (reads
// only), each prepared and run once as the program did.
struct Straight {
    double ms = 0;
    int statements = 0, rerun = 0;
};
Straight RunStraight(const std::vector<bench::Statement>& statements)
{
    bench::Replay replay(ListFolder(), statements);
    Straight result;
    result.ms = double(replay.PrepareNs() + replay.Run()) / 1e6;
    result.statements = replay.Statements();
    result.rerun = replay.Rerun();
    return result;
}

double Pbkdf2Ms()
{
    unsigned char salt[16] = {1, 2, 3}, out[32];
    const QByteArray password = bench::kListPassword.toUtf8();
    QElapsedTimer t;
    t.start();
    PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), salt, sizeof salt, suitedb::PasswordIterations(),
                      EVP_sha256(), sizeof out, out);
    return double(t.nsecsElapsed()) / 1e6;
}

// The log-in library for the benchmark's database, and the sign-in typed and sent with Enter by the script.
struct Session {
    QTemporaryDir data;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::ScopedComponent user{QStringLiteral("Orvanta_User.clsCurrentuser"), [] {
                                         return std::any(std::make_shared<login::clsCurrentuser>(ListSettings()));
                                     }};
    QElapsedTimer sinceEnter;
    qint64 signInNs = 0; // from Enter to the sign-in window closed

    Session()
    {
        login::SetDataFolder(data.path());
        prompts.SetDefaultAnswer(ui::Answer::Ok);
        prompts.OnModal([this](QDialog& d) {
            auto& dialog = static_cast<login::SignInDialog&>(d);
            dialog.txtUserID->setText(bench::kListUser);
            dialog.txtPassword->setText(bench::kListPassword);
            bench::Recorder::Get().Start();
            sinceEnter.start();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(dialog.txtPassword, &enter);
            signInNs = sinceEnter.nsecsElapsed();
        });
        prompts.OnModal([](QDialog& d) { d.accept(); }); // the splash
    }
    ~Session() { login::SetDataFolder({}); }
};

void BM_SignInFromEnterToPatientList(benchmark::State& state)
{
    bench::EnsureListDatabase();
    bench::Recorder::Get().Install();
    {
        // Once before the runs: a stored hash of a lower cost is stored again at the program's cost.
        auto c = suitedb::Open(ListFolder());
        login::CheckUserDepartmentAccess(*c, bench::Cipher(), bench::kListUser, bench::kListPassword, QStringLiteral("33"));
    }
    int rows = 0;
    double signInMs = 0;
    std::vector<bench::Statement> last;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        auto main = std::make_unique<mainwindow::mdiERMenu>();
        state.ResumeTiming();
        if (!main->Form_Load()) {
            const std::string shown = session->prompts.Texts().join(QStringLiteral(" | ")).toStdString();
            state.SkipWithError(("start-up failed: " + shown).c_str());
            return;
        }
        main->show();
        main->Timer1_Timer();
        QApplication::processEvents();
        const qint64 ns = session->sinceEnter.nsecsElapsed();
        last = bench::Recorder::Get().Stop();
        rows = main->PatientList() ? main->PatientList()->mshflexList->Rows() - 1 : 0;
        state.SetIterationTime(double(ns) / 1e9);
        signInMs += double(session->signInNs) / 1e6;
        state.PauseTiming();
        main.reset();
        session.reset();
        state.ResumeTiming();
    }
    // Of the time measured: opening the embedded database (its version check and procedure catalog) alone.
    QElapsedTimer open;
    open.start();
    suitedb::Open(ListFolder()).reset();
    const double openMs = double(open.nsecsElapsed()) / 1e6;
    const Straight straight = RunStraight(last);
    const double pbkdf2 = Pbkdf2Ms();
    state.counters["rows"] = rows;
    state.counters["open_ms"] = openMs;
    state.counters["signin_ms"] = signInMs / double(state.iterations());
    state.counters["statements"] = straight.statements;
    state.counters["rerun"] = straight.rerun;
    state.counters["sqlite_ms"] = straight.ms;
    state.counters["pbkdf2_ms"] = pbkdf2;
    state.counters["straight_ms"] = straight.ms + pbkdf2;
}
BENCHMARK(BM_SignInFromEnterToPatientList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
