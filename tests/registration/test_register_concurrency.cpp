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
#include "support/Stations.h"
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

// Four stations with five patients each give the total of 20 that the parent test expects in its
// counts. Parent and stations run the same binary, so both sides use the same values.
constexpr int kStations = 4;
constexpr int kRegistrationsEach = 5;
// The parent finds the stations' rows by this last name alone, so no other patient in the shared
// database may carry it.
const QString kLastName = QStringLiteral("CONCURRENT");

// Station and registration number together make the name unique: station 2, registration 0 is
// "STATION2 PATIENT0". The distinct count of first names in the parent test relies on this.
QString FirstName(int station, int registration)
{
    return QStringLiteral("STATION%1 PATIENT%2").arg(station).arg(registration);
}

// One station: signs in to the shared folder as its own session and registers its new patients one after another.
TEST(RegisterConcurrency, StationRegistersItsPatients)
{
    const QString folder = testsupport::StationFolder();
    // In an ordinary run of the binary no folder is named, so this test skips itself and works
    // only in a process the parent started.
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsRegisteringAtOnceGetDistinctNumbers";
    const int station = testsupport::StationNumber();
    // Signing in comes before the wait for the start signal, so its duration does not spread the
    // stations' first saves apart.
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();

    // Every station starts registering at the same moment.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());

    for (int i = 0; i < kRegistrationsEach; ++i) {
        // The registration values live outside the window and would carry over to the next
        // patient. The prompts are cleared as well, so that the last text read below belongs to
        // this save.
        registration::ResetRegistrationValues();
        prompts.Clear();
        registration::frmRegister w;
        w.show();
        testsupport::FillNewPatient(w, kLastName, FirstName(station, i));
        // The sign-in answer has to be queued before the click, because the save runs to its end
        // inside cmdSave_Click.
        testsupport::QueueSignIn(prompts);
        w.cmdSave_Click();
        // The expected message is built from the numbers the window now shows, so a save that
        // ended with any other message fails here.
        EXPECT_EQ(prompts.LastText(), testsupport::SavedMessage(w.txtHospital[0]->text(), w.txtHospital[2]->text(),
                                                                w.txtHospital[3]->text()))
            << "station " << station << ", registration " << i;
    }
}

TEST(RegisterConcurrency, StationsRegisteringAtOnceGetDistinctNumbers)
{
    // A process that was given a station folder must not start stations of its own.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('AutoRoomCharge', '1', "
                             "'1'), ('DisableDataSheet', '1', '1')"));
    // The row is added only when the zip code is absent, so the town is not entered twice.
    c.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', "
                             "'PROVINCE' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')"));
    // Read before the stations start, as the base for the last check: from 1234, 20 registrations
    // must lead to 1254.
    const qint64 firstSlip = c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip"))
                                 .Text(0)
                                 .trimmed()
                                 .toLongLong();

    testsupport::Stations stations(suite.Folder(), QStringLiteral("RegisterConcurrency.StationRegistersItsPatients"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    // The counts below are valid only once the stations have finished writing.
    stations.WaitForAll();

    const int all = kStations * kRegistrationsEach;
    // These are inner joins, so a registration that lacks one of the five rows drops out of the
    // count, and one with a doubled row counts twice. Only whole registrations give exactly 20.
    const QString mine = QStringLiteral("FROM PATIENT_DATA..tbMaster m "
                                        "JOIN PATIENT_DATA..tbERMaster e ON e.HospNum = m.HospNum "
                                        "JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = e.IdNum "
                                        "JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = e.IdNum "
                                        "JOIN BILLING..tbBillOPDailyOut b ON b.IdNum = e.IdNum AND b.ItemID = '5914' "
                                        "WHERE m.LastName = ?");
    auto count = [&](const QString& what) {
        return c.OpenRecordset(QStringLiteral("SELECT ") + what + u' ' + mine, {kLastName}).Value(0).toInt();
    };
    // The master table is also counted alone, because a master row without visit rows would be
    // invisible in the joined count.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = ?"), {kLastName})
                  .Value(0)
                  .toInt(),
              all);
    // Every registration whole (master, visit rows, fee line), once each.
    EXPECT_EQ(count(QStringLiteral("COUNT(*)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT m.FirstName)")), all);
    // Each distinct count finds a number handed out twice: if two of the 20 registrations shared
    // one, it would be 19.
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT m.HospNum)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT e.IdNum)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT e.ERNum)")), all);
    EXPECT_EQ(count(QStringLiteral("COUNT(DISTINCT b.RefNum)")), all);
    // A row adds 1 only if all three numbers have their expected form. An empty or NULL ER number
    // adds 0 and leaves the sum below the total.
    EXPECT_EQ(count(QStringLiteral("SUM(CASE WHEN e.IdNum LIKE '%B' AND e.ERNum <> '' AND b.RefNum LIKE 'C%T' "
                                   "THEN 1 ELSE 0 END)")),
              all);
    // The counter must have moved by exactly one for each registration, which shows both a lost
    // update and a skipped slip number.
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed(),
              QString::number(firstSlip + all));
}

} // namespace
