// Several stations registering at once on one embedded database: every visit, ER, hospital and charge-slip number
// is handed out once, and every registration is whole. The stations are processes: this test binary started again
// with the child test below, which does nothing unless the environment names the shared database folder.

#include "RegisterFixture.h"

#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "platform/login/clsCurrentuser.h"
#include "registration/RegistrationState.h"
#include "registration/frmRegister.h"
#include "support/CoreSession.h"
#include "support/SuiteFixture.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kStations = 4;
constexpr int kRegistrationsEach = 5;
const char* const kFolderVariable = "ER_REGISTER_STATION_FOLDER";
const char* const kStationVariable = "ER_REGISTER_STATION_NUMBER";
const char* const kSignalVariable = "ER_REGISTER_STATION_SIGNALS"; // "<k>.ready" from each station, then "go"
const QString kLastName = QStringLiteral("CONCURRENT");
// Generous for a slow machine with the sanitizers: how long the stations may take to start, and to register.
constexpr int kStartTimeoutMs = 120000;
constexpr qint64 kRunTimeoutMs = 300000;

QString FirstName(int station, int registration)
{
    return QStringLiteral("STATION%1 PATIENT%2").arg(station).arg(registration);
}

// One station: signs in to the shared folder as its own session and registers its new patients one after another.
TEST(RegisterConcurrency, StationRegistersItsPatients)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsRegisteringAtOnceGetDistinctNumbers";
    const int station = qEnvironmentVariableIntValue(kStationVariable);

    core::ResetProgramWideValues();
    login::ProgramSettings settings;
    settings.backend = db::Backend::Embedded;
    settings.embeddedFolder = folder;
    settings.defaultDatabase = QStringLiteral("PATIENT_DATA");
    settings.cipher = testsupport::TestCipher();
    login::clsCurrentuser user(settings);
    user.setPasswordDeptCode(QStringLiteral("33"));
    ASSERT_EQ(user.SignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse")), QString());
    core::CurrentUser = &user;
    core::AppParams.LoadParameters();
    components::clsPatientSearch search;
    QString server;
    search.InitConnection(user.sqlconnection(), server);
    core::PatientSearch = &search;
    core::CodeSearch = std::make_shared<components::clsCodeSearch>(user.sqlconnection());
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);

    // Every station starts registering at the same moment.
    const QDir signalFolder(qEnvironmentVariable(kSignalVariable));
    QFile ready(signalFolder.filePath(QStringLiteral("%1.ready").arg(station)));
    ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
    ready.close();
    QElapsedTimer waiting;
    waiting.start();
    while (!signalFolder.exists(QStringLiteral("go")) && waiting.elapsed() < kStartTimeoutMs)
        QThread::msleep(5);
    ASSERT_TRUE(signalFolder.exists(QStringLiteral("go"))) << "station " << station << " got no start signal";

    for (int i = 0; i < kRegistrationsEach; ++i) {
        registration::ResetRegistrationValues();
        prompts.Clear();
        registration::frmRegister w;
        w.show();
        testsupport::FillNewPatient(w, kLastName, FirstName(station, i));
        testsupport::QueueSignIn(prompts);
        w.cmdSave_Click();
        EXPECT_EQ(prompts.LastText(), testsupport::SavedMessage(w.txtHospital[0]->text(), w.txtHospital[2]->text(),
                                                                w.txtHospital[3]->text()))
            << "station " << station << ", registration " << i;
    }

    core::PatientSearch = nullptr;
    core::CodeSearch.reset();
    core::CurrentUser = nullptr;
}

TEST(RegisterConcurrency, StationsRegisteringAtOnceGetDistinctNumbers)
{
    if (!qEnvironmentVariableIsEmpty(kFolderVariable))
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('AutoRoomCharge', '1', "
                             "'1'), ('DisableDataSheet', '1', '1')"));
    c.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', "
                             "'PROVINCE' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')"));
    const qint64 firstSlip = c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip"))
                                 .Text(0)
                                 .trimmed()
                                 .toLongLong();

    // Each station writes its output to a file of its own: a pipe nobody reads while the others are waited for
    // could fill and stop a station in the middle of its transaction.
    QTemporaryDir signalFolder;
    const QDir signalDir(signalFolder.path());
    auto output = [&](int k) {
        QFile log(signalDir.filePath(QStringLiteral("%1.log").arg(k)));
        return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string();
    };
    // The stations' QProcess objects end them when the test leaves early.
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int k = 0; k < kStations; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test runner's own settings (output file, shards, repeats) are not the stations'.
        for (const QString& name : env.keys())
            if (name.startsWith(QLatin1String("GTEST_")))
                env.remove(name);
        env.insert(QString::fromLatin1(kFolderVariable), suite.Folder());
        env.insert(QString::fromLatin1(kStationVariable), QString::number(k));
        env.insert(QString::fromLatin1(kSignalVariable), signalFolder.path());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(signalDir.filePath(QStringLiteral("%1.log").arg(k)));
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=RegisterConcurrency.StationRegistersItsPatients")});
        stations.push_back(std::move(p));
    }

    // Every station signed in and waiting before any registers; a station that ended before it got there fails
    // the test at once.
    QElapsedTimer waiting;
    waiting.start();
    int ready = 0;
    while (ready < kStations && waiting.elapsed() < kStartTimeoutMs) {
        ready = 0;
        for (int k = 0; k < kStations; ++k) {
            if (signalDir.exists(QStringLiteral("%1.ready").arg(k)))
                ++ready;
            else
                ASSERT_NE(stations[std::size_t(k)]->state(), QProcess::NotRunning)
                    << "station " << k << " ended before it was ready:\n" << output(k);
        }
        if (ready < kStations)
            QThread::msleep(10);
    }
    ASSERT_EQ(ready, kStations) << "the stations were not ready in time";
    QFile go(signalDir.filePath(QStringLiteral("go")));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();

    QElapsedTimer running;
    running.start();
    for (int k = 0; k < kStations; ++k) {
        QProcess& p = *stations[std::size_t(k)];
        const int left = int(std::max<qint64>(1000, kRunTimeoutMs - running.elapsed()));
        ASSERT_TRUE(p.waitForFinished(left)) << "station " << k << " did not finish:\n" << output(k);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "station " << k << ":\n" << output(k);
        EXPECT_EQ(p.exitCode(), 0) << "station " << k << ":\n" << output(k);
    }

    const int all = kStations * kRegistrationsEach;
    const QString mine = QStringLiteral("FROM PATIENT_DATA..tbMaster m "
                                        "JOIN PATIENT_DATA..tbERMaster e ON e.HospNum = m.HospNum "
                                        "JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = e.IdNum "
                                        "JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = e.IdNum "
                                        "JOIN BILLING..tbBillOPDailyOut b ON b.IdNum = e.IdNum AND b.ItemID = '5914' "
                                        "WHERE m.LastName = ?");
    auto count = [&](const QString& what) {
        return c.OpenRecordset(QStringLiteral("SELECT ") + what + u' ' + mine, {kLastName}).Value(0).toInt();
    };
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = ?"), {kLastName})
                  .Value(0)
                  .toInt(),
              all);
    // Every registration whole (master, visit rows, fee line), once each.
    EXPECT_EQ(count(QStringLiteral("COUNT(*)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT m.FirstName)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT m.HospNum)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT e.IdNum)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT e.ERNum)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT b.RefNum)")), all);
    EXPECT_EQ(count(QStringLiteral("SUM(CASE WHEN e.IdNum LIKE '%B' AND e.ERNum <> '' AND b.RefNum LIKE 'C%T' "
                                   "THEN 1 ELSE 0 END)")),
              all);
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed(),
              QString::number(firstSlip + all));
}

} // namespace
