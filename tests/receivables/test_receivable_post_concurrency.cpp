// Stations posting late charges in the receivable window while others post charge slips and others register
// patients (whose ER fee draws from the same counter), all at once on one embedded database: no two of them ever
// share a slip number, and the counter ends exactly past the numbers handed out. The stations are processes: this
// test binary started again with the child test below, which does nothing unless the environment names the shared
// database folder.

#include "../registration/RegisterFixture.cpp"
#include "../charging/ChargeStation.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingState.h"
#include "charging/frmCharge.h"
#include "core/Names.h"
#include "core/modReceivableValues.h"
#include "platform/ui/FlexGrid.h"
#include "receivables/ReceivablesState.h"
#include "receivables/frmRecievable.h"
#include "registration/RegistrationState.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

namespace {

namespace cg = charging::cg;

// The parent test seeds a database, starts several copies of this binary as stations and, once
// they have ended, counts what they left in the billing tables. Each station does one kind of
// work, kEach times over. The kinds are told apart afterwards by their marks: late charges by an
// item code starting with R, charge slips by one starting with S, registrations by item 5914 under
// a shared last name. The count works only while each posting leaves exactly one billing line, so
// that lines and slip numbers can be compared one to one.
constexpr int kStations = 6; // by station number modulo 3: late charges, charge slips, registrations
constexpr int kEach = 4;
// The parent finds the registered patients by this name, since their hospital numbers are not
// known beforehand. A patient who already had the name and such a fee line would upset the count.
const QString kLastName = QStringLiteral("LATERACE");
const QString kAdmission = QStringLiteral("000070011"); // a discharged admission of the demo
const QString kVisit = QStringLiteral("000090001B");

// Posts one late charge of a single line; the item code carries station and round, so round 2 of
// station 3 types R3-2. A failed ASSERT leaves only this helper: the station goes on with its next
// round and the failure still counts.
void PostLateCharge(ui::ScriptedPrompts& prompts, int station, int slip)
{
    core::ShowWindow(core::windows::frmRecievable);
    receivables::frmRecievable* w = receivables::OpenReceivableWindow();
    ASSERT_NE(w, nullptr);
    // Only the first round has to pick the patient. A posting resets the grid but keeps the
    // admission, so later rounds find txtId filled.
    if (w->txtId->text().isEmpty())
        w->Command1[3]->click();
    ASSERT_EQ(w->txtId->text(), kAdmission);
    testsupport::TypeStationLine(w->mshflexEntry, QStringLiteral("R%1-%2").arg(station).arg(slip));
    // The verification and the sign-in come up inside the click below, so their answers must be
    // queued first and in this order.
    prompts.Answer(ui::Answer::Yes);
    testsupport::QueueSignIn(prompts);
    const QString before = w->LastSlipNumber();
    w->Command1[0]->click();
    EXPECT_NE(w->LastSlipNumber(), before) << prompts.Texts().join(" | ").toStdString();
}

TEST(ReceivableConcurrency, StationPostsChargesOrRegisters)
{
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of LateChargesSlipsAndERFeesNeverShareANumber";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();
    charging::RegisterWindows();
    // This registers the real search window as well, so the scripted one below has to come after
    // it to take its place.
    receivables::RegisterWindows();
    // The receivable search picks the discharged admission.
    core::RegisterWindow(core::windows::frmSearchRecievable, {[](const core::WindowValues&) {
                                                                  core::RecvHospNum = QStringLiteral("00001004");
                                                                  core::RecvIdNum = kAdmission;
                                                                  core::RecvGuarantor = QStringLiteral("PERSONAL");
                                                                  return core::WindowValues{};
                                                              },
                                                              [] {}});
    // Everything slow is done before this point, so that the stations' postings overlap instead of
    // their start-up.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());

    for (int i = 0; i < kEach; ++i) {
        prompts.Clear();
        switch (station % 3) {
        case 0:
            PostLateCharge(prompts, station, i);
            break;
        case 1:
            testsupport::PostStationChargeSlip(prompts, station, i);
            break;
        default: {
            registration::ResetRegistrationValues();
            // A new form for each round, gone at the end of the block; the values reset just
            // before it keep the previous patient out of it.
            registration::frmRegister w;
            w.show();
            testsupport::FillNewPatient(w, kLastName, QStringLiteral("STATION%1 PATIENT%2").arg(station).arg(i));
            testsupport::QueueSignIn(prompts);
            w.cmdSave_Click();
            EXPECT_EQ(prompts.LastText(), testsupport::SavedMessage(w.txtHospital[0]->text(), w.txtHospital[2]->text(),
                                                                    w.txtHospital[3]->text()));
            break;
        }
        }
    }
    // The windows go before the session, which is destroyed when the test returns. A station that
    // never opened one of them deletes a null pointer, which does nothing.
    delete receivables::OpenReceivableWindow();
    delete charging::OpenChargeWindow();
    core::UnregisterWindow(core::windows::frmRecievable);
    core::UnregisterWindow(core::windows::frmSearchRecievable);
    core::UnregisterWindow(core::windows::frmCharge);
    core::ResetReceivableValues();
}

TEST(ReceivableConcurrency, LateChargesSlipsAndERFeesNeverShareANumber)
{
    // Inside a station this test must not run, or it would start stations of its own.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('AutoRoomCharge', '1', "
                             "'1'), ('DisableDataSheet', '1', '1')"));
    c.Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) SELECT '1100', 'TOWN', "
                             "'PROVINCE' WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = '1100')"));
    // The counter holds the next number to hand out, so a start of 100 should end at 124 after 24
    // postings, with 100 to 123 used.
    const qint64 first =
        c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed().toLongLong();
    // Counts slip lines of every patient, so that a stray line outside the three marks below shows
    // up too.
    const auto allSlipLines = [&] {
        return c.OpenRecordset(QStringLiteral("SELECT (SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum LIKE "
                                              "'C%T') + (SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RefNum LIKE "
                                              "'C%T')"))
            .Value(0)
            .toInt();
    };
    const int before = allSlipLines();

    testsupport::Stations stations(suite.Folder(), QStringLiteral("ReceivableConcurrency.StationPostsChargesOrRegisters"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();

    const int all = kStations * kEach;
    // UNION ALL keeps equal slip numbers from the two tables apart; a plain UNION would merge them
    // and hide the very clash looked for. The three placeholders take the admission, the visit and
    // the last name, in that order.
    const QString lines = QStringLiteral(
        "FROM (SELECT RefNum FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND ItemID LIKE 'R%' "
        "UNION ALL SELECT RefNum FROM BILLING..tbBillOPDailyOut WHERE RefNum LIKE 'C%T' AND ((IdNum = ? AND ItemID LIKE "
        "'S%') OR (ItemID = '5914' AND HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName = ?)))) x");
    const auto scalar = [&](const QString& what) {
        return c.OpenRecordset(QStringLiteral("SELECT ") + what + u' ' + lines, {kAdmission, kVisit, kLastName})
            .Value(0)
            .toInt();
    };
    EXPECT_EQ(scalar(QStringLiteral("COUNT(*)")), all);
    // Two postings sharing a number would still give 24 lines but only 23 distinct numbers.
    EXPECT_EQ(scalar(QStringLiteral("COUNT(DISTINCT RefNum)")), all);
    EXPECT_EQ(allSlipLines(), before + all);
    EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")).Text(0).trimmed(),
              QString::number(first + all));
}

} // namespace
