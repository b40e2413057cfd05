// Stations posting charge slips while others register patients (whose ER fee draws from the same counter), all at
// once on one embedded database: no two slips, and no slip and ER fee, ever share a number, and the counter ends
// exactly past the numbers handed out. The stations are processes: this test binary started again with the child
// test below, which does nothing unless the environment names the shared database folder.

#include "../registration/RegisterFixture.cpp"
#include "ChargeStation.h"

#include "charging/ChargingState.h"
#include "charging/frmCharge.h"
#include "charging/ChargeEntryGrid.h"
#include "core/Names.h"
#include "registration/RegistrationState.h"
#include "platform/ui/FlexGrid.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kStations = 4; // even stations post charge slips, odd ones register patients
constexpr int kEach = 5;
const QString kLastName = QStringLiteral("SLIPRACE");
const QString kVisit = QStringLiteral("000090001B");

TEST(ChargeConcurrency, StationPostsOrRegisters)
{
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of SlipsAndERFeesNeverShareANumber";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();
    charging::RegisterWindows();
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());

    for (int i = 0; i < kEach; ++i) {
        prompts.Clear();
        if (station % 2 == 0) {
            testsupport::PostStationChargeSlip(prompts, station, i);
            continue;
        }
        registration::ResetRegistrationValues();
        registration::frmRegister w;
        w.show();
        testsupport::FillNewPatient(w, kLastName, QStringLiteral("STATION%1 PATIENT%2").arg(station).arg(i));
        testsupport::QueueSignIn(prompts);
        w.cmdSave_Click();
        EXPECT_EQ(prompts.LastText(), testsupport::SavedMessage(w.txtHospital[0]->text(), w.txtHospital[2]->text(),
                                                                w.txtHospital[3]->text()));
    }
    delete charging::OpenChargeWindow();
    core::UnregisterWindow(core::windows::frmCharge);
}

TEST(ChargeConcurrency, SlipsAndERFeesNeverShareANumber)
{
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('AutoRoomCharge', '1', "
                             "'1'), ('DisableDataSheet', '1', '1')"));
    c.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', "
                             "'PROVINCE' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')"));
    const qint64 first =
        c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed().toLongLong();
    const int before = c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum LIKE 'C%T'"))
                           .Value(0)
                           .toInt();

    testsupport::Stations stations(suite.Folder(), QStringLiteral("ChargeConcurrency.StationPostsOrRegisters"), kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();

    const int all = kStations * kEach;
    const QString lines = QStringLiteral(
        "FROM BILLING..tbBillOPDailyOut WHERE RefNum LIKE 'C%T' AND ((IdNum = ? AND ItemID LIKE 'S%') OR "
        "(ItemID = '5914' AND HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName = ?)))");
    const auto scalar = [&](const QString& what) {
        return c.OpenRecordset(QStringLiteral("SELECT ") + what + u' ' + lines, {kVisit, kLastName}).Value(0).toInt();
    };
    EXPECT_EQ(scalar(QStringLiteral("COUNT(*)")), all);
    EXPECT_EQ(scalar(QStringLiteral("COUNT(DISTINCT RefNum)")), all);
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum LIKE 'C%T'"))
                  .Value(0)
                  .toInt(),
              before + all);
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed(),
              QString::number(first + all));
}

} // namespace
