// The item library (finding an item of a location, writing stock cards) and its pick list, on the demo suite
// database.

#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "support/LocalZone.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using components::StockCardArgs;
namespace sc = components::stockcard;

// Drives the item library and its pick list against a suite database and checks what they leave in
// the stock tables. SetUp connects both through the registered connection string, so the
// registration has to come before them. Issue builds the arguments of a charge, AppendStockCard
// writes the card and moves the stock, and Cards and OnHand then read both tables directly instead
// of trusting the library's own state. The pick list is worked by handlers that run while its
// dialog is open.
class ItemLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works with an
        // unconnected library.
        ASSERT_TRUE(library.InitConnect(suite.Conn().ConnectionString()));
        ASSERT_TRUE(picker.InitConnection(suite.Conn().ConnectionString()));
    }

    // An issue as the charge posting passes it: the positions it fills, the rest left to the library.
    static StockCardArgs Issue(const QString& idNum, const QString& item, const QString& slip, double quantity,
                               double amount)
    {
        // Positions not set below, CreditFlag among them, stay as StockCardArgs creates them. The
        // array is returned by value, so a test can change one position for its own case.
        StockCardArgs a;
        a[sc::HospNum] = QStringLiteral("00001001");
        a[sc::IdNum] = idNum;
        a[sc::ItemId] = item;
        a[sc::TransDate] = QStringLiteral("11/20/2024 09:30:00 PM");
        a[sc::RefNum] = slip;
        // The sign gives the direction: a positive quantity takes stock away and a negative one
        // brings it back.
        a[sc::Quantity] = quantity;
        a[sc::Arg7] = 0;
        a[sc::Amount] = amount;
        a[sc::UserID] = QStringLiteral("NURSE1");
        a[sc::Arg10] = QString();
        a[sc::Arg11] = QString();
        a[sc::LocationID] = QStringLiteral("21");
        a[sc::Arg13] = QString();
        a[sc::RoomID] = QStringLiteral("ER/OPD");
        a[sc::Arg15] = 1;
        a[sc::RevenueID] = QStringLiteral("CS");
        a[sc::RevenueID2] = QStringLiteral("CS");
        a[sc::InOutPatient] = QStringLiteral("O");
        a[sc::Arg26] = 0;
        return a;
    }

    db::Recordset Cards(const QString& idNum)
    {
        // Sorted by sequence number, so the cards come in the order they were written and a test
        // can step from the issue to its credit.
        return suite.Conn().OpenRecordset(
            QStringLiteral("SELECT ItemID, RefNum, PackageID, Quantity, Amount, TransType, TransDate, RoomID, "
                           "RevenueID, InOutPatient, LocationID FROM INVENTORY..tbInvStockcard WHERE IDNum = ? "
                           "ORDER BY SequenceNumber"),
            {idNum});
    }
    double OnHand(const QString& item)
    {
        // The location is fixed at 21, the same one Issue fills in, so the figure belongs to the
        // stock that the cards move.
        return suite.Conn()
            .OpenRecordset(QStringLiteral("SELECT OnHand FROM INVENTORY..tbInvOnHand WHERE LocationID = '21' AND "
                                          "ItemID = ?"),
                           {item})
            .Value(QStringLiteral("OnHand"))
            .toDouble();
    }

    testsupport::SuiteDb suite{true};
    components::ScopedConnectionRegistration registration{suite.Conn()};
    components::clsDrug library;
    components::clsListDrugs picker;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
};

TEST_F(ItemLibrary, FindsAnItemOnlyAtItsLocationWithItsPricesStockAndStatus)
{
    ASSERT_TRUE(library.SearchDrug(QStringLiteral(" CS0004 "), QStringLiteral("21")));
    EXPECT_EQ(library.Drug.DrugCode, "CS0004");
    EXPECT_EQ(library.Drug.DrugName, "FOLEY CATHETER FR16");
    EXPECT_EQ(library.Drug.Description, "");
    EXPECT_DOUBLE_EQ(library.Drug.Invent.StockOnHand, 1);
    EXPECT_DOUBLE_EQ(library.Drug.Invent.SellingPriceIn, 250);
    EXPECT_DOUBLE_EQ(library.Drug.Invent.SellingPriceOut, 275);
    EXPECT_FALSE(library.Drug.Inactive());

    struct Case {
        const char* code;
        const char* location;
        bool found;
        bool inactive;
        double onHand;
    };
    // One library object serves all cases, so a miss after a hit shows whether the earlier item
    // was cleared: PH0001 at location 21 comes right after PH0002 was found.
    const Case cases[] = {
        {"PH0005", "20", true, true, 60},   // inactive at its location
        {"CS0002", "21", true, false, 500}, // a Null status reads as active
        {"PH0002", "20", true, false, 0},
        {"PH0001", "21", false, false, 0}, // an item of another location
        {"XX9999", "20", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(library.SearchDrug(c.code, c.location, QStringLiteral("000090001B")), c.found);
        // After a miss the item reads as active with no stock, so a caller has to go by the return
        // value and not by these fields.
        EXPECT_EQ(library.Drug.Inactive(), c.inactive);
        EXPECT_DOUBLE_EQ(library.Drug.Invent.StockOnHand, c.onHand);
        if (!c.found)
            EXPECT_TRUE(library.Drug.DrugCode.isEmpty()) << "a failed search leaves no earlier item current";
    }
    // The last case was a miss, so no status may be left over from the items found before it.
    EXPECT_TRUE(library.Drug.Status.isNull() || !library.Drug.Status.isValid());
}

TEST_F(ItemLibrary, AnIssueAndItsCreditEachWriteOneStockCardAndMoveTheStock)
{
    library.AppendStockCard(Issue(QStringLiteral("000090001B"), QStringLiteral("CS0002"), QStringLiteral("CS0000123"),
                                  3, 30));
    // 500 on hand less the 3 issued.
    EXPECT_DOUBLE_EQ(OnHand(QStringLiteral("CS0002")), 497);

    StockCardArgs credit = Issue(QStringLiteral("000090001B"), QStringLiteral("CS0002"),
                                 QStringLiteral("CS0000123"), -3, -30);
    // With this flag the card is written with TransType C; the issue, which leaves the flag unset,
    // gets I.
    credit[sc::CreditFlag] = QStringLiteral("D");
    library.AppendStockCard(credit);
    EXPECT_DOUBLE_EQ(OnHand(QStringLiteral("CS0002")), 500);

    db::Recordset rs = Cards(QStringLiteral("000090001B"));
    // Fatal, because the reads below need both rows: first the issue and, after MoveNext, the
    // credit.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Text(QStringLiteral("ItemID")), "CS0002");
    EXPECT_EQ(rs.Text(QStringLiteral("RefNum")), "CS0000123");
    // In SQL a NULL is not equal to an empty string, so a search for an empty package would pass
    // over a NULL one.
    EXPECT_FALSE(rs.IsNull(QStringLiteral("PackageID")));
    EXPECT_EQ(rs.Text(QStringLiteral("PackageID")), "") << "the callers find the row by its empty package";
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("Quantity")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("Amount")).toDouble(), 30);
    EXPECT_EQ(rs.Text(QStringLiteral("TransType")), "I");
    // The slip's 09:30:00 PM is stored in 24-hour form. Only the start is compared, so fractions
    // of a second may follow.
    EXPECT_TRUE(rs.Text(QStringLiteral("TransDate")).startsWith("2024-11-20 21:30:00"));
    EXPECT_EQ(rs.Text(QStringLiteral("RoomID")), "ER/OPD");
    EXPECT_EQ(rs.Text(QStringLiteral("RevenueID")), "CS");
    EXPECT_EQ(rs.Text(QStringLiteral("InOutPatient")), "O");
    rs.MoveNext();
    EXPECT_DOUBLE_EQ(rs.Value(QStringLiteral("Quantity")).toDouble(), -3);
    EXPECT_EQ(rs.Text(QStringLiteral("TransType")), "C");
}

// The card keeps the slip's date as typed, also at a time the local clock skips in spring.
TEST_F(ItemLibrary, AStockCardKeepsTheSlipsTimeInTheSpringsSkippedHour)
{
    // Holds the zone for the whole test, so both the writing and the reading of the card happen
    // under it.
    const testsupport::ScopedLocalZone zone("America/New_York");
    StockCardArgs issue = Issue(QStringLiteral("000090001B"), QStringLiteral("CS0002"), QStringLiteral("CS7"), 1, 10);
    // On this night New York clocks go from 02:00 straight to 03:00, so 02:30 does not exist
    // there. A conversion through local time would move it, for example to 03:30.
    issue[sc::TransDate] = QStringLiteral("03/09/2025 02:30:00 AM");
    library.AppendStockCard(issue);
    db::Recordset rs = Cards(QStringLiteral("000090001B"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // The first 19 characters are the date and the time down to the second.
    EXPECT_EQ(rs.Text(QStringLiteral("TransDate")).left(19), "2025-03-09 02:30:00");
}

TEST_F(ItemLibrary, AStockCardGoesWithTheCallersTransactionAndAFailedOneLeavesNothing)
{
    db::Connection& c = suite.Conn();
    // The visit's cards before (the demo visit has posted charges of its own).
    const int before = Cards(QStringLiteral("000090002B")).RecordCount();
    c.BeginTrans();
    // The card joins the transaction already open here. Had the library committed on its own, the
    // rollback could not take the card back.
    library.AppendStockCard(Issue(QStringLiteral("000090002B"), QStringLiteral("CS0003"), QStringLiteral("CS1"), 2, 30));
    c.RollbackTrans();
    EXPECT_EQ(Cards(QStringLiteral("000090002B")).RecordCount(), before);
    // The stock returns with the card: 300, not the 298 left after issuing 2.
    EXPECT_DOUBLE_EQ(OnHand(QStringLiteral("CS0003")), 300);

    // The stock cannot move: the card is not kept either.
    c.ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_onhand BEFORE UPDATE ON tbInvOnHand BEGIN "
                                   "SELECT RAISE(ABORT, 'stock refused'); END")
                        .arg(c.SchemaName(QStringLiteral("INVENTORY"))));
    // The trigger aborts the stock update, and the library passes that on as an exception.
    EXPECT_THROW(library.AppendStockCard(Issue(QStringLiteral("000090002B"), QStringLiteral("CS0003"),
                                               QStringLiteral("CS2"), 2, 30)),
                 db::Error);
    // The caller opened no transaction this time, so nothing may be left open after the failure,
    // or later work would fall into it.
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(Cards(QStringLiteral("000090002B")).RecordCount(), before);

    StockCardArgs noVisit = Issue(QString(), QStringLiteral("CS0003"), QStringLiteral("CS3"), 1, 15);
    EXPECT_THROW(library.AppendStockCard(noVisit), db::Error);

    components::clsDrug unconnected;
    // Without InitConnect a search throws instead of returning false, which would look like an
    // unknown item.
    EXPECT_THROW(unconnected.SearchDrug(QStringLiteral("CS0003"), QStringLiteral("21")), db::Error);
}

TEST_F(ItemLibrary, ThePickListOffersTheActiveItemsOfTheLocationFromTheEditorsText)
{
    QLineEdit editor;
    editor.setText(QStringLiteral("ph"));
    QStringList listed;
    // This only sets the handler. It runs inside ShowList below, so the locals it captures are
    // still alive.
    prompts.OnModal([&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>("txtSearch");
        auto* grid = dialog.findChild<ui::FlexGrid*>("grdItems");
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_TRUE(box && grid);
        EXPECT_EQ(box->text(), "ph");
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            listed << grid->TextMatrix(r, 0);
        // Changing the text and pressing Return picks from the new text: "ventolin" gives PH0002,
        // though the list was opened on "ph".
        box->setText(QStringLiteral("ventolin"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the event can live on the stack.
        QApplication::sendEvent(box, &enter);
    });
    EXPECT_EQ(picker.ShowList(&editor, false, QStringLiteral("20")), "PH0002");
    // PH0004 stands before PH0003 because the names set the order, not the codes.
    EXPECT_EQ(listed, (QStringList{"PH0001", "PH0004", "PH0003", "PH0002"})) << "by name, the inactive item left out";

    prompts.OnModal([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(picker.ShowList(&editor, false, QStringLiteral("21")), "") << "Escape picks nothing";
}

} // namespace
