// What the README's tour of the demo database relies on.

#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "platform/db/Recordset.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

namespace {

// Both tests pass true to the session and insert nothing themselves, so they depend on the rows
// and parameters that such a session starts with.
TEST(DemoTour, TheDemoERIsToldOfAnAbscondedPatientAndChargesTheERFee)
{
    testsupport::CoreSession session(true);
    core::AppParams.LoadParameters();
    EXPECT_TRUE(core::AppParams.ERNotifyAbsconded());
    EXPECT_TRUE(core::AppParams.AutoRoomCharge());
    // VALDEZ of the tour absconded on an earlier visit; the fee has a price.
    const QString valdez = session.Conn()
                               .OpenRecordset("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName = 'VALDEZ'")
                               .Text(0);
    // Stops the test here, because the procedure call below needs a real hospital number to mean
    // anything.
    ASSERT_FALSE(valdez.isEmpty());
    EXPECT_FALSE(session.Conn().OpenProcedure("Station..CheckIfAbsconded", {valdez}).IsEOF());
    EXPECT_GT(session.Conn()
                  .OpenRecordset("SELECT RateA FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = '5914'")
                  .Value(0)
                  .toDouble(),
              0);
}

TEST(DemoTour, TheClosedMonthOfVisitsStaysOffThePatientList)
{
    testsupport::CoreSession session(true);
    db::Recordset list = session.Conn().OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New",
                                                      {QStringLiteral("O"), QString(), QString(), QString()});
    QStringList closed;
    // Counts each listed row so that the check on closed visits cannot pass merely because the
    // list came back empty.
    int shown = 0;
    for (; !list.IsEOF(); list.MoveNext(), ++shown) {
        const QString idNum = list.Text("IdNum").trimmed();
        // Text comparison serves as a range check because the IDs are zero-padded to one width:
        // 000095001B falls between the bounds, 000099001B sorts after them.
        if (idNum >= QLatin1String("000091001B") && idNum <= QLatin1String("000098003B"))
            closed << idNum;
    }
    EXPECT_GT(shown, 0) << "the open demo visits are listed";
    EXPECT_TRUE(closed.isEmpty()) << closed.join(' ').toStdString();
}

} // namespace
