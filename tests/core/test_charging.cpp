/*
 * Checks the charging look-ups and the credit memo routines against a session database: a test
 * stores a few rows, calls the functions and compares return values, globals, prompts or stored
 * lines. The fixture holds the server clock at 14:00 on 8 May 2024, answers prompts from a script
 * and resets the globals that the functions read or write. Tests that drop a table pin down how
 * errors surface: some functions show a notification and return false, the HMO rate silently
 * becomes 0, and others let db::Error reach the caller.
 */
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "support/CoreSession.h"

#include "platform/db/SqliteFunctions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using ui::Answer;

class ChargingLookups : public ::testing::Test {
protected:
    ChargingLookups() : scope_(prompts_)
    {
        // SetServerClock hands back the clock it replaces; it is kept so the destructor can
        // restore it. The fixed day decides which postings count as today.
        previousClock_ = db::sqlitefn::SetServerClock([] { return QDateTime(QDate(2024, 5, 8), QTime(14, 0)); });
    }
    // These globals and the clock outlive the fixture, so a value left behind would leak into the
    // next test.
    ~ChargingLookups() override
    {
        db::sqlitefn::SetServerClock(previousClock_);
        core::ItemLocationID.clear();
        core::ZPackageLastTransaction.clear();
        core::NurseERRateI = false;
    }

    db::Connection& C() { return session_.Conn(); }
    // Used to provoke a database error. The statement runs as native SQL, so the schema name has
    // to be looked up first.
    void Drop(const QString& database, const QString& table)
    {
        C().ExecuteNative(QStringLiteral("DROP TABLE %1.%2").arg(C().SchemaName(database), table));
    }
    // The print lines of a credit memo: "description|quantity|amount|charge slip|issued" in entry order.
    std::string MemoLines(const QString& user, const QString& idNum, const QString& ref)
    {
        // Sorting by LineID makes the result show entry order. A memo without lines gives an empty
        // string, which is how the tests recognise an erased memo.
        db::Recordset rs = C().OpenRecordset(
            "SELECT Description, Quantity, Amount, ChargeSlip, QtyIssued FROM INVENTORY..tbInvCreditMemoPrint "
            "WHERE UserID = ? AND IdNum = ? AND RefNum = ? ORDER BY LineID",
            {user, idNum, ref});
        QStringList lines;
        for (; !rs.IsEOF(); rs.MoveNext())
            lines << QStringList{rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4)}.join('|');
        return lines.join(" / ").toStdString();
    }

    // prompts_ must stand before scope_, which is built from it and has to be destroyed before it.
    testsupport::CoreSession session_;
    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scope_;
    db::sqlitefn::Clock previousClock_;
};

// A list shows a stored date or date and time as the workstation writes one, and every other text as it stands.
TEST(ListCells, StoredDatesReadAsDatesAndOtherTextsAsTheyStand)
{
    // The texts without a date are mostly near misses: slashes for dashes, a five-digit year, a
    // day cut to one digit. "  PH-1 " also shows that blanks survive, since nothing is trimmed.
    const struct {
        const char* text;
        QDateTime date; // invalid: the text stays as it is
    } cases[] = {
        {"2024-05-08 14:00:00", QDateTime(QDate(2024, 5, 8), QTime(14, 0))},
        {"2024-05-08T14:00", QDateTime(QDate(2024, 5, 8), QTime(14, 0))},
        {"2024-05-08", QDateTime(QDate(2024, 5, 8), QTime(0, 0))},
        {"2024/05/08", {}},
        {"12345-06-07", {}},
        {"2024-05-0", {}},
        {"LB001", {}},
        {"  PH-1 ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // The expected text comes from the date overload of FieldText, so the test demands that
        // stored text and a real date read alike without fixing the format. A date alone must read
        // like that day at midnight.
        const QString expected = c.date.isValid() ? core::FieldText(c.date) : text;
        EXPECT_EQ(core::FieldText(text), expected) << c.text;
    }
}

TEST_F(ChargingLookups, CodeAndClassLookUps)
{
    // The PH row has a NULL code, so a row without a value and a missing row are both covered;
    // each must give an empty string. The same holds for the rooms and locations below.
    C().Execute("INSERT INTO STATION..tbNurseARCode (RevenueID, CodeFamily, TypeCode, ARCode) VALUES "
                "('ER', 'ERM', '1', 'AR-ER1'), ('ER', 'ERM', '2', 'AR-ER2'), ('PH', 'ERM', '1', NULL)");
    C().Execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('301', 'B'), ('302', NULL)");
    C().Execute("INSERT INTO INVENTORY..tbInvLocation (LocationID, InventoryType) VALUES ('20', 'P'), ('21', 'C'), ('22', NULL)");
    EXPECT_EQ(core::GetARCode(" ER ", "ERM ", " 1"), "AR-ER1");
    EXPECT_EQ(core::GetARCode("ER", "ERM", "2"), "AR-ER2");
    EXPECT_EQ(core::GetARCode("ER", "ERM", "3"), "");
    EXPECT_EQ(core::GetARCode("PH", "ERM", "1"), "");
    EXPECT_EQ(core::GetRoomClassification(" 301 "), "B");
    EXPECT_EQ(core::GetRoomClassification("302"), "");
    EXPECT_EQ(core::GetRoomClassification("999"), "");
    EXPECT_EQ(core::GetInventoryType(" 21"), "C");
    EXPECT_EQ(core::GetInventoryType("20"), "P");
    EXPECT_EQ(core::GetInventoryType("22"), "");
    EXPECT_EQ(core::GetInventoryType("99"), "");
}

TEST_F(ChargingLookups, PackageRateIsSignedNumberText)
{
    // A rate that is zero or more gets a leading blank where a minus sign would stand: 150 gives "
    // 150", -20 gives "-20". Zero gives " 0", but NULL gives an empty text, so callers can tell a
    // free item from one without a rate.
    C().Execute("INSERT INTO INVENTORY..tbInvPackage (PackageID, RateA, RateB, RateC, RateD, RateE) VALUES "
                "('PK01', 150, 150.5, -20, 0, NULL)");
    // The letter picks the rate column and is trimmed but case-sensitive: " B " works, while "a",
    // "F" and an empty letter give an empty text, as does an unknown package.
    struct Case {
        const char* package;
        const char* letter;
        const char* rate;
    } cases[] = {
        {"PK01", "A", " 150"}, {" PK01 ", " B ", " 150.5"}, {"PK01", "C", "-20"}, {"PK01", "D", " 0"},
        {"PK01", "E", ""},     {"PK01", "F", ""},           {"PK01", "a", ""},    {"PK01", "", ""},
        {"PK99", "A", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(core::GetPackageRate(k.package, k.letter), k.rate) << k.package << " " << k.letter;
}

TEST_F(ChargingLookups, ItemPostedTodayAsksWhetherToRepeat)
{
    // Against the fixed clock the first row was posted today and the second yesterday.
    C().Execute("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RevenueID, ItemID, RefNum, TransDate) VALUES "
                "('5001B', 'ER', '5920', 'C100T', '2024-05-08 11:05:00'), ('5001B', 'ER', '5930', 'C90T', '2024-05-07 11:05:00')");
    // Answers are used in order. Yes, repeat it, makes the first call return false; No makes the
    // second return true. The result therefore means "do not charge again", not "was posted
    // today".
    prompts_.Answer(Answer::Yes).Answer(Answer::No);
    EXPECT_FALSE(core::CheckItemPostedToday("5001B", "5920", "ER"));
    EXPECT_TRUE(core::CheckItemPostedToday(" 5001B ", " 5920", "ER "));
    ASSERT_EQ(prompts_.Shown().size(), 2u);
    EXPECT_EQ(prompts_.Shown().front().text,
              "This Item has been POSTED TODAY AT 5/8/2024 11:05:00 AM! Do you wish to REPEAT it ?");
    EXPECT_EQ(prompts_.Shown().front().title, "Message ");
    EXPECT_EQ(prompts_.Shown().front().icon, ui::Icon::Critical);
    EXPECT_EQ(prompts_.Shown().front().buttons, ui::Buttons::YesNo);

    prompts_.Clear();
    // A posting from yesterday, or the same item under another department, returns false without
    // asking.
    EXPECT_FALSE(core::CheckItemPostedToday("5001B", "5930", "ER")); // yesterday
    EXPECT_FALSE(core::CheckItemPostedToday("5001B", "5920", "PH"));
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(ChargingLookups, GridWithAnERLine)
{
    ui::FlexGrid grid;
    grid.setCols(4);
    grid.setRows(2);
    grid.setTextMatrix(0, 1, QStringLiteral("ER")); // the header does not count
    EXPECT_FALSE(core::GridHasERDepartment(grid));
    // Row 2 gets its "ER" in column 2, which must not count; only column 1 below the header is
    // searched. The match in row 3 also shows that the cell text is trimmed.
    grid.setRows(4);
    grid.setTextMatrix(1, 1, QStringLiteral("PH"));
    grid.setTextMatrix(2, 2, QStringLiteral("ER"));
    EXPECT_FALSE(core::GridHasERDepartment(grid));
    grid.setTextMatrix(3, 1, QStringLiteral(" ER "));
    EXPECT_TRUE(core::GridHasERDepartment(grid));
}

TEST_F(ChargingLookups, ChargeSlipCounterGoesIntoTheLabelGiven)
{
    C().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = ' 1234 '");
    QLabel label(QStringLiteral("57"));
    core::ShowChargeSlipCounter(&label);
    EXPECT_EQ(label.text(), "1234");
    // A null label is accepted and the call does nothing visible.
    core::ShowChargeSlipCounter(nullptr);

    // Without a counter row the label keeps its old text instead of being emptied.
    C().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
    label.setText(QStringLiteral("57"));
    core::ShowChargeSlipCounter(&label);
    EXPECT_EQ(label.text(), "57");
}

TEST_F(ChargingLookups, ReferenceNumberInUseAnywhere)
{
    // One reference goes into each of the three tables, so a hit in any one of them must be
    // enough.
    C().Execute("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum) VALUES ('1001', 'C100T')");
    C().Execute("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RefNum) VALUES ('5001B', 'C101T')");
    C().Execute("INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum, CreditMemoNum) VALUES ('5001B', 'C102T', 'CM55')");
    for (const char* ref : {"C100T", " C101T", "C102T "})
        EXPECT_TRUE(core::IsReferenceUsed(ref)) << ref;
    EXPECT_FALSE(core::IsReferenceUsed("C103T"));
    // The two checks stay apart: CM55 is stored only as a credit memo number and does not count as
    // a reference, and C102T does not count as a memo.
    EXPECT_FALSE(core::IsReferenceUsed("CM55"));

    EXPECT_TRUE(core::IsCreditMemoUsed(" CM55 "));
    EXPECT_FALSE(core::IsCreditMemoUsed("CM56"));
    EXPECT_FALSE(core::IsCreditMemoUsed("C102T"));
}

TEST_F(ChargingLookups, DoctorsRates)
{
    C().Execute("INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES "
                "('1001', 'A', 800), ('1001', 'B', 1000.5), ('1002', 'A', NULL)");
    // Only 1001 passes, with status 1 and an amount above zero. 1002 fails on its status, 1003 on
    // the zero amount, 1004 on NULL, and 1005 has no row.
    C().Execute("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Amount, Status) VALUES "
                "('1001', 800, 1), ('1002', 700, 0), ('1003', 0, 1), ('1004', NULL, 1)");
    EXPECT_EQ(core::GetDoctorRate(" 1001 ", " B"), 1000.5);
    EXPECT_EQ(core::GetDoctorRate("1001", "A"), 800);
    // A missing rate and a NULL amount both come back as 0, so the caller cannot tell them apart
    // from a rate of zero.
    EXPECT_EQ(core::GetDoctorRate("1001", "C"), 0);
    EXPECT_EQ(core::GetDoctorRate("1002", "A"), 0);
    EXPECT_TRUE(core::HasDoctorBillRates(" 1001"));
    for (const char* doctor : {"1002", "1003", "1004", "1005"})
        EXPECT_FALSE(core::HasDoctorBillRates(doctor)) << doctor;
}

TEST_F(ChargingLookups, StockLocationOfTheDepartment)
{
    C().Execute("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, LocationID) VALUES ('PH', '20'), ('CS', '21'), "
                "('ER', NULL), ('LB', '')");
    C().Execute("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH0001', 250), "
                "('20', 'PH0002', 0), ('20', 'PH0003', NULL), ('20', 'PH0004', 12.4)");
    // The marker shows that a failed look-up leaves the global alone. NULL, an empty location and
    // an unknown department all count as failures.
    core::ItemLocationID = QStringLiteral("old");
    EXPECT_FALSE(core::CheckRevenueLocationID("ER"));
    EXPECT_FALSE(core::CheckRevenueLocationID("LB"));
    EXPECT_FALSE(core::CheckRevenueLocationID("XX"));
    EXPECT_EQ(core::ItemLocationID, "old");
    // Success returns true and also stores the location in the global, which the stock look-up
    // below then takes as its argument.
    EXPECT_TRUE(core::CheckRevenueLocationID(" CS "));
    EXPECT_EQ(core::ItemLocationID, "21");
    EXPECT_TRUE(core::CheckRevenueLocationID("PH"));
    EXPECT_EQ(core::ItemLocationID, "20");
    EXPECT_TRUE(prompts_.Shown().empty());

    EXPECT_EQ(core::GetDrugOnHand(core::ItemLocationID, "PH0001"), 250);
    EXPECT_EQ(core::GetDrugOnHand("20", "PH0002"), 0);
    EXPECT_EQ(core::GetDrugOnHand("20", "PH0003"), 0);
    // The quantity comes back as a whole number: 12.4 on hand reads as 12.
    EXPECT_EQ(core::GetDrugOnHand("20", "PH0004"), 12);
    EXPECT_EQ(core::GetDrugOnHand("20", "PH9999"), 0);
    EXPECT_EQ(core::GetDrugOnHand("20", " PH0001"), 0); // passed as given

    // A database error is shown and answers False.
    Drop("BUILD_FILE", "tbCoRevenueCode");
    // CS was found a moment ago, so this false comes from the dropped table alone, and the global
    // still holds the last good location.
    EXPECT_FALSE(core::CheckRevenueLocationID("CS"));
    EXPECT_EQ(core::ItemLocationID, "20");
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown().front().title, "Notification");
}

TEST_F(ChargingLookups, CreditMemoLinesAreTypedAndCut)
{
    // The text has 120 characters and the stored one is expected to have 90: all 80 A and the
    // first 10 B. Long descriptions are cut, not refused.
    const QString longText = QString(80, u'A') + QString(40, u'B');
    // Erasing a memo that has no lines yet is not an error.
    core::EraseCreditMemo("NURSE1", "5001B", "CM10");
    // The argument order differs from EraseCreditMemo: the memo number comes second here and the
    // visit last, while erasing takes the visit second. All are texts, so a swap would still
    // compile.
    core::AppendCreditMemoLine("NURSE1", "CM10", longText, 2.5, 123.45, "C100T", 0, "5001B");
    core::AppendCreditMemoLine("NURSE1", "CM10", "GAUZE", 1, 10, "C101T", 3, "5001B");
    core::AppendCreditMemoLine("NURSE2", "CM10", "OTHER USER", 1, 10, "C101T", 0, "5001B");
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"),
              (QString(80, u'A') + QString(10, u'B')).toStdString() + "|2.5|123.45|C100T|0 / GAUZE|1|10|C101T|3");

    // Erasing empties the lines of that user, visit and memo only.
    core::EraseCreditMemo("NURSE1", "5001B", "CM10");
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), "");
    EXPECT_EQ(MemoLines("NURSE2", "5001B", "CM10"), "OTHER USER|1|10|C101T|0");

    // A value longer than its 10-character parameter is refused before anything is written.
    EXPECT_THROW(core::AppendCreditMemoLine("NURSE1", "CM10", "X", 1, 1, "C12345678901T", 0, "5001B"), db::Error);
    EXPECT_THROW(core::EraseCreditMemo("NURSE2", "5001B", "CM1234567890"), db::Error);
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), "");
    EXPECT_EQ(MemoLines("NURSE2", "5001B", "CM10"), "OTHER USER|1|10|C101T|0");
}

TEST_F(ChargingLookups, RebuildingACreditMemoIsAllOrNothing)
{
    // Each line gives description, quantity, amount, charge slip and issued quantity, the same
    // order in which MemoLines prints them.
    core::RebuildCreditMemo("NURSE1", "5001B", "CM10", {{"SYRINGE", 2, 20, "C100T", 0}, {"GAUZE", 1, 5, "C101T", 0}});
    const std::string old = "SYRINGE|2|20|C100T|0 / GAUZE|1|5|C101T|0";
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), old);

    // The second line fails: the old lines stay whole.
    EXPECT_THROW(core::RebuildCreditMemo("NURSE1", "5001B", "CM10",
                                         {{"IV SET", 1, 50, "C102T", 0}, {"BAD", 1, 1, "C12345678901T", 0}}),
                 db::Error);
    // The IV SET line was valid on its own, so its absence shows that both the erasing and the
    // first insert were undone.
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), old);
    // The failed rebuild must also close the transaction it opened, or later work would join it
    // unnoticed.
    EXPECT_FALSE(C().InTransaction());

    core::RebuildCreditMemo("NURSE1", "5001B", "CM10", {{"IV SET", 1, 50, "C102T", 0}});
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), "IV SET|1|50|C102T|0");

    // Inside the caller's transaction a failed rebuild undoes only itself; the caller still decides.
    {
        db::Transaction tx(C());
        C().Execute("INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum, CreditMemoNum) VALUES ('5001B', 'C102T', 'CM10')");
        // The rebuild fails while the caller's transaction is open. The old line must be back, and
        // the transaction must remain usable for the next rebuild and the commit.
        EXPECT_THROW(core::RebuildCreditMemo("NURSE1", "5001B", "CM10", {{"BAD", 1, 1, "C12345678901T", 0}}), db::Error);
        EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), "IV SET|1|50|C102T|0");
        core::RebuildCreditMemo("NURSE1", "5001B", "CM10", {{"GAUZE", 3, 15, "C102T", 0}});
        // The commit keeps the stock card row written before the failure together with the second
        // rebuild; both are checked after the block.
        tx.Commit();
    }
    EXPECT_TRUE(core::IsCreditMemoUsed("CM10"));
    EXPECT_EQ(MemoLines("NURSE1", "5001B", "CM10"), "GAUZE|3|15|C102T|0");
}

TEST_F(ChargingLookups, HMORateOfAnItem)
{
    // 1001 and 5001B are health-plan patients, 1002 and 5002B are not.
    C().Execute("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('HMO1', 'MAXICARE', 'P'), "
                "('CO1', 'ACME', 'C')");
    C().Execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum) VALUES ('1001', 'H1', 'HMO1'), "
                "('1002', 'H2', 'CO1'), ('1003', 'H3', 'HMO1')");
    C().Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AccountNum) VALUES ('5001B', 'H1', 'HMO1'), "
                "('5002B', 'H2', NULL)");
    C().Execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('301', 'B'), ('302', '')");
    C().Execute("INSERT INTO STATION..tbNurseHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES "
                "('ER', '5920', 'A', 700), ('ER', '5920', 'I', 750), ('ER', '5920', 'B', 900)");
    // The out-patient 5001B gets class A, 700, or class I, 750, when the flag is set; the room's
    // class B is not used. The in-patient 1001 takes the class of the room, so 301 gives 900,
    // while a blank class or an unknown room gives 0.
    struct Case {
        const char* idNum;
        const char* room;
        bool rateI;
        double rate;
    } cases[] = {
        {"5001B", "301", false, 700}, {"5001B", "301", true, 750}, {"1001", "301", false, 900},
        {"1001", "302", false, 0},    {"1001", "999", true, 0},    {"1002", "301", false, 0},
        {"5002B", "301", true, 0},    {"1003", "301", false, 900},
    };
    for (const Case& k : cases) {
        // GetHMORate reads this flag from a global, not from an argument, so it must be set before
        // the call.
        core::NurseERRateI = k.rateI;
        EXPECT_EQ(core::GetHMORate(k.idNum, k.room, "ER", "5920"), k.rate) << k.idNum << " " << k.room << " " << k.rateI;
    }
    EXPECT_EQ(core::GetHMORate("1001", "301", "ER", "9999"), 0);
    EXPECT_TRUE(prompts_.Shown().empty());

    // Any error of the look-up itself gives 0 without a message.
    Drop("STATION", "tbNurseHMORate");
    // The same call returned 900 in the loop above, so the 0 comes from the missing table. A
    // caller cannot tell this from an item without a rate.
    EXPECT_EQ(core::GetHMORate("1001", "301", "ER", "5920"), 0);
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(ChargingLookups, PeritonealDialysisZPackage)
{
    // H2 has a row but no last transaction: the check still answers true, with an empty text. The
    // return value alone says whether the package exists.
    C().Execute("INSERT INTO capd..tbcapdZFirstPackage (HospNum, IdNum, LastPDTransaction) VALUES "
                "('H1', '1001', '05/01/2024 PD SOLUTION x3'), ('H2', NULL, NULL)");
    C().Execute("INSERT INTO capd..tbcapdware_Invent (ItemID, TransType) VALUES ('PH0100', 'ZPACKAGE AND CASERATE'), "
                "('PH0200', 'REGULAR')");
    EXPECT_TRUE(core::CheckZFirstPackage("H1"));
    EXPECT_EQ(core::ZPackageLastTransaction, "05/01/2024 PD SOLUTION x3");
    EXPECT_TRUE(core::CheckZFirstPackage("H2"));
    EXPECT_EQ(core::ZPackageLastTransaction, "");
    // The marker shows that a patient without a package clears the global, unlike
    // CheckRevenueLocationID, which keeps the old value on failure.
    core::ZPackageLastTransaction = QStringLiteral("stale");
    EXPECT_FALSE(core::CheckZFirstPackage("H3"));
    EXPECT_EQ(core::ZPackageLastTransaction, "");

    // Being listed is not enough: PH0200 has a row, but its type is REGULAR. PH0300 has no row at
    // all.
    EXPECT_TRUE(core::IsZPackageItem("PH0100"));
    EXPECT_FALSE(core::IsZPackageItem("PH0200"));
    EXPECT_FALSE(core::IsZPackageItem("PH0300"));
    EXPECT_TRUE(prompts_.Shown().empty());

    Drop("capd", "tbcapdZFirstPackage");
    Drop("capd", "tbcapdware_Invent");
    core::ZPackageLastTransaction = QStringLiteral("stale");
    EXPECT_FALSE(core::CheckZFirstPackage("H1"));
    EXPECT_EQ(core::ZPackageLastTransaction, "");
    EXPECT_FALSE(core::IsZPackageItem("PH0100"));
    // One message for each failed call. Both calls answer false, just as they do for a patient or
    // item that is not found, so only the message tells an error apart.
    ASSERT_EQ(prompts_.Shown().size(), 2u);
    EXPECT_EQ(prompts_.Shown()[0].title, "Notification");
    EXPECT_EQ(prompts_.Shown()[1].title, "Notification");
}

TEST_F(ChargingLookups, DatabaseErrorsReachTheCaller)
{
    Drop("INVENTORY", "tbInvPackage");
    // Only the in-patient bill table is dropped here, yet CheckItemPostedToday must throw for the
    // out-patient visit 5001B too, so it depends on both bill tables.
    Drop("BILLING", "tbBillDailyBill");
    Drop("INVENTORY", "tbInvCreditMemoPrint");
    EXPECT_THROW(core::GetPackageRate("PK01", "A"), db::Error);
    EXPECT_THROW(core::IsReferenceUsed("C100T"), db::Error);
    EXPECT_THROW(core::CheckItemPostedToday("5001B", "5920", "ER"), db::Error);
    EXPECT_THROW(core::EraseCreditMemo("NURSE1", "5001B", "CM10"), db::Error);
    EXPECT_THROW(core::AppendCreditMemoLine("NURSE1", "CM10", "X", 1, 1, "C1T", 0, "5001B"), db::Error);
    // These functions show nothing themselves, so a caller has to catch db::Error to tell the
    // user.
    EXPECT_TRUE(prompts_.Shown().empty());
}

} // namespace

namespace {

// The demo database's catalogues and stores work with the look-ups.
TEST(ChargingDemoData, CataloguesAndStoresAreUsable)
{
    // This test inserts no rows; everything it expects must come with the session opened with
    // true.
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    EXPECT_EQ(core::GetPackageRate("PK01", "A"), " 1500");
    // Must run before the next two checks, because it sets the location they pass on.
    EXPECT_TRUE(core::CheckRevenueLocationID("PH"));
    EXPECT_EQ(core::GetInventoryType(core::ItemLocationID), "P");
    EXPECT_EQ(core::GetDrugOnHand(core::ItemLocationID, "PH0001"), 250);
    EXPECT_EQ(core::GetARCode("ER", "ERM", "1"), "AR-ER1");
    EXPECT_TRUE(core::HasDoctorBillRates("1001"));
    EXPECT_TRUE(core::IsZPackageItem("PH0100"));
    QLabel label;
    core::ShowChargeSlipCounter(&label);
    // The label starts empty, so any text proves that a counter row exists; its value is left
    // open.
    EXPECT_FALSE(label.text().isEmpty());
    EXPECT_TRUE(prompts.Shown().empty());
    // There is no fixture here to reset the global, so the test clears it by hand.
    core::ItemLocationID.clear();
}

} // namespace
