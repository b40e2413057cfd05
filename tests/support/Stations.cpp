/*
 * Runs both sides of a test with several processes on one database. The parent starts copies of
 * its own program with the folder, a number and a signal directory in their environment. Each
 * child opens a StationSession and calls ReadyAndWaitForGo, which leaves a "<k>.ready" file and
 * polls for "go". StartTogether creates "go" once all the ready files are there, and WaitForAll
 * then collects the exit codes. Files are the only signals between the processes.
 */
#include "support/Stations.h"

#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/SuiteComponents.h"
#include "core/modPatientLookups.h"
#include "platform/components/clsCodeSearch.h"
#include "support/SuiteFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

namespace {

const char* const kFolderVariable = "ER_STATION_FOLDER";
const char* const kNumberVariable = "ER_STATION_NUMBER";
const char* const kSignalVariable = "ER_STATION_SIGNALS"; // "<k>.ready" from each station, then "go" from the parent

} // namespace

// Starts nothing yet. The signal directory is declared before the processes, so on destruction the
// processes are ended first and the directory is removed after them.
Stations::Stations(const QString& folder, const QString& childTest, int count)
    : folder_(folder), childTest_(childTest), count_(count)
{
}

// The stations' QProcess objects end them when the test leaves early.
Stations::~Stations() = default;

// Gives an empty string when the log cannot be opened, so it can be used in any failure message.
std::string Stations::Output(int k) const
{
    QFile log(QDir(signals_.path()).filePath(QStringLiteral("%1.log").arg(k)));
    return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string();
}

bool Stations::StartTogether()
{
    const QDir signalDir(signals_.path());
    for (int k = 0; k < count_; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test runner's own settings (output file, shards, repeats) are not the stations'.
        for (const QString& name : env.keys())
            if (name.startsWith(QLatin1String("GTEST_")))
                env.remove(name);
        env.insert(QString::fromLatin1(kFolderVariable), folder_);
        env.insert(QString::fromLatin1(kNumberVariable), QString::number(k));
        env.insert(QString::fromLatin1(kSignalVariable), signals_.path());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // Each station writes its output to a file of its own: a pipe nobody reads while the others are waited for
        // could fill and stop a station in the middle of its transaction.
        p->setStandardOutputFile(signalDir.filePath(QStringLiteral("%1.log").arg(k)));
        // The child is this same program limited to one test; the environment set above is what
        // makes that test act as a station.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childTest_});
        processes_.push_back(std::move(p));
    }

    // Every station signed in and waiting before any starts; a station that ended before it got there fails the test
    // at once.
    QElapsedTimer waiting;
    waiting.start();
    int ready = 0;
    while (ready < count_ && waiting.elapsed() < kStationStartTimeoutMs) {
        // Counted afresh on each pass. Without the reset, a station ready in two passes would
        // count twice and could stand in for one that is not ready.
        ready = 0;
        for (int k = 0; k < count_; ++k) {
            if (signalDir.exists(QStringLiteral("%1.ready").arg(k))) {
                ++ready;
            } else if (processes_[std::size_t(k)]->state() == QProcess::NotRunning) {
                ADD_FAILURE() << "station " << k << " ended before it was ready:\n" << Output(k);
                return false;
            }
        }
        if (ready < count_)
            QThread::msleep(10);
    }
    if (ready < count_) {
        ADD_FAILURE() << "the stations were not ready in time";
        return false;
    }
    // The file stays empty: that it exists is the whole signal.
    QFile go(signalDir.filePath(QStringLiteral("go")));
    if (!go.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write the go-ahead";
        return false;
    }
    return true;
}

void Stations::WaitForAll()
{
    QElapsedTimer running;
    running.start();
    // Also bounded by the processes actually created, so calling this without a start does
    // nothing.
    for (int k = 0; k < count_ && k < int(processes_.size()); ++k) {
        QProcess& p = *processes_[std::size_t(k)];
        // All stations share one time budget, but each gets at least a second. After 250000 ms the
        // next may take 50000 ms; after 299800 ms it still gets 1000 instead of 200.
        const int left = int(std::max<qint64>(1000, kStationRunTimeoutMs - running.elapsed()));
        if (!p.waitForFinished(left)) {
            ADD_FAILURE() << "station " << k << " did not finish:\n" << Output(k);
            continue;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "station " << k << ":\n" << Output(k);
        EXPECT_EQ(p.exitCode(), 0) << "station " << k << ":\n" << Output(k);
    }
}

QString StationFolder() { return qEnvironmentVariable(kFolderVariable); }

// Gives 0 when the variable is not set, the same as for the first station, so StationFolder is
// what tells whether this process is a station.
int StationNumber() { return qEnvironmentVariableIntValue(kNumberVariable); }

bool ReadyAndWaitForGo()
{
    const QDir signalDir(qEnvironmentVariable(kSignalVariable));
    QFile ready(signalDir.filePath(QStringLiteral("%1.ready").arg(StationNumber())));
    if (!ready.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "station " << StationNumber() << " cannot say it is ready";
        return false;
    }
    ready.close();
    QElapsedTimer waiting;
    waiting.start();
    // The short sleep keeps the stations' starts close together without a busy loop.
    while (!signalDir.exists(QStringLiteral("go")) && waiting.elapsed() < kStationStartTimeoutMs)
        QThread::msleep(2);
    // Looks for the file again instead of at the clock, so a signal that came just as the time ran
    // out still counts.
    if (!signalDir.exists(QStringLiteral("go"))) {
        ADD_FAILURE() << "station " << StationNumber() << " got no start signal";
        return false;
    }
    return true;
}

StationSession::StationSession(const QString& folder)
{
    core::ResetProgramWideValues();
    login::ProgramSettings settings;
    settings.backend = db::Backend::Embedded;
    settings.embeddedFolder = folder;
    settings.defaultDatabase = QStringLiteral("PATIENT_DATA");
    settings.cipher = TestCipher();
    user_ = std::make_unique<login::clsCurrentuser>(settings);
    user_->setPasswordDeptCode(QStringLiteral("33"));
    const QString refusal = user_->SignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    EXPECT_EQ(refusal, QString()) << "station " << StationNumber() << " could not sign in";
    signedIn_ = refusal.isEmpty();
    // A refused sign-in leaves the look-ups and the current user unset, so the caller must check
    // SignedIn before using the session.
    if (!signedIn_)
        return;
    // Set before the parameters are loaded, because LoadParameters is given no connection.
    core::CurrentUser = user_.get();
    core::AppParams.LoadParameters();
    QString server;
    search_.InitConnection(user_->sqlconnection(), server);
    core::PatientSearch = &search_;
    core::CodeSearch = std::make_shared<components::clsCodeSearch>(user_->sqlconnection());
    scope_.emplace(prompts_);
}

StationSession::~StationSession()
{
    // The scripted prompts are uninstalled and the program-wide pointers cleared while the members
    // they refer to still exist. After a refused sign-in the scope is empty and the reset does
    // nothing.
    scope_.reset();
    core::PatientSearch = nullptr;
    core::CodeSearch.reset();
    core::CurrentUser = nullptr;
}

} // namespace testsupport
