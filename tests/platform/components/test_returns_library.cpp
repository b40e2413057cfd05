// The members the returns use of the suite's libraries, on the demo suite database: the patient summary's visit
// header, the item library's credit-memo counter, issued quantity and credit-memo stock cards.

#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Error.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

namespace {

namespace sc = components::stockcard;

// Exercises PatientSummary and clsDrug on the demo database, comparing loaded fields and returned
// numbers with known values and reading the stock tables back after a write. SetUp hands both
// objects a connection string, which they can resolve only because the registration member has
// already registered the suite's connection. The objects and the direct SQL of the tests therefore
// work on the same connection, so a test can change a table and at once see how the library
// reacts.
class ReturnsLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // unconnected object.
        ASSERT_TRUE(summary.InitConnect(suite.Conn().ConnectionString()));
        ASSERT_TRUE(library.InitConnect(suite.Conn().ConnectionString()));
    }
    testsupport::SuiteDb suite{true};
    // Declared after suite and before the objects: members are destroyed in reverse, so the
    // connection is unregistered while it still exists.
    components::ScopedConnectionRegistration registration{suite.Conn()};
    components::PatientSummary summary;
    components::clsDrug library;
};

TEST_F(ReturnsLibrary, LoadInfoDescribesAnAdmissionAnERVisitOrNothing)
{
    // The blanks around the number must not prevent the match, and AdmissionNumber keeps the
    // trimmed form.
    ASSERT_TRUE(summary.LoadInfo(QStringLiteral(" 000080001 ")));
    EXPECT_EQ(summary.AdmissionNumber, "000080001");
    EXPECT_EQ(summary.HospitalNumber, "00001003");
    EXPECT_EQ(summary.PatientName, "REYES, JOSE LIM");
    EXPECT_EQ(summary.Doctor, "VILLANUEVA, CARMEN") << "the attending doctor";
    EXPECT_EQ(summary.RoomNumber, "201");
    EXPECT_EQ(summary.Room, "PRIVATE");
    EXPECT_EQ(summary.StationID, "2F");
    EXPECT_EQ(summary.Station, "SECOND FLOOR NURSE STATION");
    EXPECT_EQ(summary.Sex, "M");
    // An age worked out from the birth date changes as time passes, so only its presence is
    // checked.
    EXPECT_FALSE(summary.Age.isEmpty()) << "from the birth date when the visit has none";

    // The same object is loaded again without a reset, so values left from the admission would
    // show here. An ER visit reports "ER" as both room and station.
    ASSERT_TRUE(summary.LoadInfo(QStringLiteral("000090001B")));
    EXPECT_EQ(summary.HospitalNumber, "00001001");
    EXPECT_EQ(summary.Doctor, "SANTIAGO, RAMON");
    EXPECT_EQ(summary.RoomNumber, "ER");
    EXPECT_EQ(summary.StationID, "ER");

    // An unknown visit is an ordinary false, while a missing connection, checked further down, is
    // an exception.
    EXPECT_FALSE(summary.LoadInfo(QStringLiteral("999999999B")));
    EXPECT_TRUE(summary.AdmissionNumber.isEmpty());
    EXPECT_TRUE(summary.PatientName.isEmpty()) << "nothing of the previous visit stays";
    components::PatientSummary unconnected;
    EXPECT_THROW(unconnected.LoadInfo(QStringLiteral("000080001")), db::Error);
}

TEST_F(ReturnsLibrary, TheCreditMemoCounterAdvancesByOneAndTheIssuedQuantityIsTheVisitsIssues)
{
    // The starting number is read rather than assumed, so the check does not depend on the
    // counter's value in the demo data.
    const qint64 current = library.Chargeslip.CurrentCreditMemo().toLongLong();
    library.Chargeslip.UpdateCreditMemo();
    EXPECT_EQ(library.Chargeslip.CurrentCreditMemo(), QString::number(current + 1));
    // BIOGESIC 10 + 4 on two slips; none of the supply CS0001.
    EXPECT_DOUBLE_EQ(library.QuantityIssued(QStringLiteral(" 000090001B"), QStringLiteral("PH0001 ")), 14);
    // An item never issued to the visit gives zero, not an error.
    EXPECT_DOUBLE_EQ(library.QuantityIssued(QStringLiteral("000090001B"), QStringLiteral("CS0001")), 0);
    // With no counter row, reading and advancing both throw instead of starting a new count.
    suite.Conn().Execute(QStringLiteral("DELETE FROM INVENTORY..tbInvCreditMemoCounter"));
    EXPECT_THROW(library.Chargeslip.CurrentCreditMemo(), db::Error);
    EXPECT_THROW(library.Chargeslip.UpdateCreditMemo(), db::Error);
}

TEST_F(ReturnsLibrary, ACreditMemosStockCardIsACreditUnderItsNumberThatPutsTheStockBack)
{
    // Quantity and amount are given as positive numbers; AppendStockCard turns their signs for the
    // credit. The date is passed as month/day/year text and must be stored as the same moment,
    // 2024-11-20 21:30:00.
    components::StockCardArgs a;
    a[sc::HospNum] = QStringLiteral("00001001");
    a[sc::IdNum] = QStringLiteral("000090001B");
    a[sc::ItemId] = QStringLiteral("PH0004");
    a[sc::TransDate] = QStringLiteral("11/20/2024 21:30:00");
    a[sc::RefNum] = QStringLiteral("C9001T");
    a[sc::Quantity] = 2.0;
    a[sc::QuantityIssued] = 5.0;
    a[sc::Amount] = 77.0;
    a[sc::UserID] = QStringLiteral("NURSE1");
    a[sc::LocationID] = QStringLiteral("20");
    a[sc::Arg15] = 1;
    a[sc::RevenueID] = QStringLiteral("PC");
    a[sc::CreditFlag] = QStringLiteral("C");
    a[sc::Arg24] = 2;
    a[sc::CreditMemoNum] = QStringLiteral("50001");
    a[sc::Arg26] = 0;
    a[sc::EncodedBy] = QStringLiteral("NURSE1");
    library.AppendStockCard(a);
    // The filter singles out the new card, as the count of one below confirms.
    const db::Recordset rs = suite.Conn().OpenRecordset(
        QStringLiteral("SELECT Quantity, Amount, TransType, CreditMemoNum, QtyIssued, TransDate FROM INVENTORY..tbInvStockcard "
                       "WHERE CreditMemoNum IS NOT NULL"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // The returned 2 units worth 77 are stored as -2 and -77, whereas QtyIssued keeps its positive
    // 5.
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("Quantity")).toDouble(), -2);
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("Amount")).toDouble(), -77);
    EXPECT_EQ(rs.Text(QStringLiteral("TransType")), "C");
    EXPECT_EQ(rs.Text(QStringLiteral("CreditMemoNum")), "50001");
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("QtyIssued")).toDouble(), 5);
    EXPECT_TRUE(rs.Text(QStringLiteral("TransDate")).startsWith("2024-11-20 21:30:00"));
    // The 122 on hand already includes the 2 units returned, so appending the card has to update
    // the stock as well.
    EXPECT_EQ(suite.Conn()
                  .OpenRecordset(QStringLiteral("SELECT OnHand FROM INVENTORY..tbInvOnHand WHERE LocationID = '20' AND "
                                                "ItemID = 'PH0004'"))
                  .Value(0)
                  .toDouble(),
              122);
}

} // namespace
