// The returns window's set-up and entry: the header, the pick of an issued item, the quantity checked against what
// the issue may still take back on every way out of its cell, the duplicate line, the keys, clearing and closing.

#include "ReturnFixture.h"

#include "platform/ui/Window.h"
#include "support/SmallScreen.h"
#include "wardorders/frmListPosted.h"

#include <QGuiApplication>
#include <QScreen>

#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using testsupport::PressKey;
using testsupport::kReturnVisit;
namespace rg = wardorders::rg;

// Adds two readers to the inherited fixture, so a test compares the texts the user would see in
// the grid and in the header. Opening the window, entering a line, the recorded message boxes and
// the recorded issue lists all come from the base class.
class ReturnEntry : public testsupport::ReturnTest {
protected:
    // Row 0 holds the headings, so the row passed here is the same number as the line in the
    // window.
    static QString Cell(const wardorders::frmReturn& w, int row, int col) { return w.flexMSEntry->TextMatrix(row, col); }
    // A filled header label carries one leading blank, which the expected texts have to include; a
    // label that was not filled is wholly empty.
    static QString Label(const wardorders::frmReturn& w, int i) { return w.lblPatInfo[std::size_t(i)]->text(); }
};

// Covers the state before any typing, once for a known visit in medicines mode and once for an
// unknown visit in supplies mode.
TEST_F(ReturnEntry, OpensWithTheVisitsHeaderTheCountersNumberAndAnEmptyGrid)
{
    wardorders::frmReturn& w = OpenReturns();
    EXPECT_EQ(w.windowTitle(), "Post Returned Medicines");
    EXPECT_EQ(w.cmdPosted->text(), "&List of Posted Medicines");
    EXPECT_EQ(Label(w, 9), " " + kReturnVisit);
    EXPECT_EQ(Label(w, 0), " 00001001");
    EXPECT_EQ(Label(w, 1), " ER - EMERGENCY ROOM");
    // Trimmed first, since a label holding just its leading blank would otherwise pass as filled.
    EXPECT_FALSE(Label(w, 2).trimmed().isEmpty());
    // This is the next credit memo number as a proposal. The post may take a later one if another
    // station has used it by then.
    EXPECT_EQ(Label(w, 5), " " + Counter());
    EXPECT_EQ(Label(w, 6), " 0.00");
    EXPECT_EQ(w.flexMSEntry->Rows(), 31);
    EXPECT_EQ(w.flexMSEntry->Cols(), 12);
    EXPECT_EQ(Cell(w, 0, rg::QtyReturned), "Qty. Returned");
    EXPECT_EQ(Cell(w, 0, rg::Remarks), "Remarks/Reason");
    // The last four columns have width 0: they belong to the grid and can be read by the code, but
    // take no room on the screen. Changing the column order means changing this list with it.
    const int widths[] = {1120, 1035, 3175, 1120, 1370, 770, 1270, 4240, 0, 0, 0, 0};
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(w.flexMSEntry->ColWidth(c), widths[c]) << "column " << c;
    EXPECT_TRUE(w.flexMSEntry->isEnabled());
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());
    EXPECT_FALSE(w.cmdClearRow->isEnabled());
    // The window opens ready for entry, with the editor and its list button on the first line's
    // code cell. Nothing has to be clicked before an item can be picked.
    EXPECT_EQ(w.flexMSEntry->Row(), 1);
    EXPECT_EQ(w.flexMSEntry->Col(), rg::Code);
    EXPECT_TRUE(w.txtEntry->isVisible());
    EXPECT_TRUE(w.cmdEntry->isVisible());

    // Supplies mode; an unknown visit leaves the header empty and the grid disabled, without a message.
    wardorders::frmReturn& s = OpenReturns(true, QStringLiteral("999999999B"));
    EXPECT_EQ(s.windowTitle(), "Post Returned Supplies");
    EXPECT_EQ(s.cmdPosted->text(), "&List of Posted Supplies");
    EXPECT_TRUE(Label(s, 9).isEmpty());
    EXPECT_FALSE(s.flexMSEntry->isEnabled());
    EXPECT_TRUE(prompts_.Texts().isEmpty());
}

// Follows one line from the pick to the written quantity. The pick fills the line but gives no
// amount and does not allow saving; the confirmed quantity brings both.
TEST_F(ReturnEntry, ThePickFillsTheLineFromTheChosenIssueAndMovesToTheQuantity)
{
    wardorders::frmReturn& w = OpenReturns();
    // The code cell takes its value from the list of issues, so a typed letter must not reach the
    // editor.
    PressKey(w.txtEntry, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(w.txtEntry->text().isEmpty()) << "typing in Code does nothing";
    // Without a quantity argument the helper stops after the pick, which leaves the cursor in the
    // quantity cell for the checks below.
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"));
    ASSERT_EQ(listTitles.size(), 1);
    EXPECT_EQ(listTitles[0], "List of Issued Medicines");
    // PH0001 appears under two slips. An issue is therefore known by its slip and item together,
    // and the item code alone would be ambiguous.
    EXPECT_EQ(listedIssues[0], "C9001T/PH0001,C9001T/PH0004,C9002T/PH0001") << "the visit's medicines only";
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join('|').toStdString();
    EXPECT_EQ(Cell(w, 1, rg::ChargeSlip), "C9001T");
    EXPECT_EQ(Cell(w, 1, rg::Code), "PH0001");
    EXPECT_EQ(Cell(w, 1, rg::Description), "BIOGESIC 500 MG TABLET");
    EXPECT_EQ(Cell(w, 1, rg::QtyIssued), "10");
    EXPECT_EQ(Cell(w, 1, rg::Stock), "250");
    // The unit amount drops its trailing zeros but keeps the point, so 6 reads "6." and an amount
    // with no quantity reads as a lone point. Code that reads these cells back has to cope with
    // both forms.
    EXPECT_EQ(Cell(w, 1, rg::UnitAmount), "6.");
    EXPECT_EQ(Cell(w, 1, rg::Amount), ".") << "no quantity yet";
    EXPECT_EQ(w.flexMSEntry->Col(), rg::QtyReturned);
    EXPECT_TRUE(w.UpDown->isVisible());
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());

    w.txtEntry->setText(QStringLiteral("4"));
    // Return writes the quantity, works out 4 x 6 = 24.00, renews the total in label 6, moves to
    // the next line's code and enables the save, all from this one key.
    PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Cell(w, 1, rg::QtyReturned), "4");
    EXPECT_EQ(Cell(w, 1, rg::Amount), "24.00");
    EXPECT_EQ(Label(w, 6), " 24.00");
    EXPECT_EQ(w.flexMSEntry->Row(), 2);
    EXPECT_EQ(w.flexMSEntry->Col(), rg::Code);
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());

    // Supplies list the supplies, and a line that already has a charge slip lists only that slip's items.
    wardorders::frmReturn& s = OpenReturns(true);
    // Two pieces come to 24.00, so the supply's unit amount is 12. The list offers items of the
    // supplies slip and none of the medicines listed above.
    EnterLine(s, QStringLiteral("C9003T"), QStringLiteral("CS0002"), QStringLiteral("2"));
    EXPECT_EQ(listTitles.last(), "List of Issued Supplies");
    EXPECT_EQ(listedIssues.last(), "C9003T/CS0002,C9003T/CS0003");
    EXPECT_EQ(Cell(s, 1, rg::Amount), "24.00");
}

// Empty slip and item arguments make the helper leave the list without choosing. The line must
// stay blank and the cursor must not move on, so the user can try again at once.
TEST_F(ReturnEntry, ClosingTheListWithoutAChoiceLeavesTheCodeEmptyAndTheEditorOpen)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QString(), QString());
    EXPECT_TRUE(Cell(w, 1, rg::Code).isEmpty());
    EXPECT_TRUE(Cell(w, 1, rg::ChargeSlip).isEmpty());
    EXPECT_EQ(w.flexMSEntry->Col(), rg::Code);
    EXPECT_TRUE(w.txtEntry->isVisible());
}

TEST_F(ReturnEntry, TheSameIssueCannotStandOnTwoLines)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("1"));
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"));
    EXPECT_EQ(prompts_.LastText(), "Drug code is already in line 1.");
    EXPECT_EQ(Cell(w, 2, rg::Code), "PH0001") << "the code stands in the cell";
    EXPECT_TRUE(Cell(w, 2, rg::Description).isEmpty()) << "the line is not filled";
    EXPECT_EQ(w.flexMSEntry->Col(), rg::Code);
    // The same item of another slip is another issue.
    w.flexMSEntry->setRow(3);
    EnterLine(w, QStringLiteral("C9002T"), QStringLiteral("PH0001"));
    EXPECT_EQ(Cell(w, 3, rg::QtyIssued), "4");
}

TEST_F(ReturnEntry, ConfirmingAFilledLinesCodeAgainKeepsItsOwnIssue)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9002T"), QStringLiteral("PH0001"), QStringLiteral("3"));
    // Another issue is the library's last choice now.
    w.flexMSEntry->setRow(2);
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0004"), QStringLiteral("1"));
    w.flexMSEntry->setRow(1);
    w.flexMSEntry->setCol(rg::Code);
    // Return on the code cell refills the line and moves on to the quantity. The 3 entered before
    // survives, so the amount is still 3 x 6 = 18.00.
    PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    // The two lists counted are those of the two entries above. Confirming a code that is already
    // there must not open a third.
    EXPECT_EQ(listTitles.size(), 2) << "no list for the line's own issue";
    EXPECT_EQ(Cell(w, 1, rg::ChargeSlip), "C9002T");
    EXPECT_EQ(Cell(w, 1, rg::QtyIssued), "4");
    EXPECT_EQ(Cell(w, 1, rg::Amount), "18.00");
    EXPECT_EQ(w.flexMSEntry->Col(), rg::QtyReturned);
}

// Each way out of the quantity cell with a quantity above what the issue may still take back: the message, the
// cell keeps its text; the same ways with an allowed quantity write it and its amount.
TEST_F(ReturnEntry, EveryWayOutOfTheQuantityCellChecksTheQuantity)
{
    enum class Way { Enter, Down, End, Scroll, Click };
    const struct {
        Way way;
        const char* name;
        bool editorStays; // a refused key leaves the editor open on the cell
    } ways[] = {{Way::Enter, "Enter", true},
                {Way::Down, "Down", true},
                {Way::End, "End", true},
                {Way::Scroll, "scrolling", false},
                {Way::Click, "another cell", false}};
    for (const auto& c : ways) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        wardorders::frmReturn& w = OpenReturns();
        EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0004"));
        // Captures the window and the case by reference, so the same way out serves both the
        // refused and the allowed quantity.
        const auto leave = [&] {
            switch (c.way) {
            case Way::Enter: PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r")); break;
            case Way::Down: PressKey(w.txtEntry, Qt::Key_Down); break;
            case Way::End: PressKey(w.txtEntry, Qt::Key_End); break;
            // Scrolling and changing the row go through the grid and never reach the editor's key
            // handling. The check therefore has to hang on leaving the cell, not just on the keys.
            case Way::Scroll: w.flexMSEntry->verticalScrollBar()->setValue(w.flexMSEntry->verticalScrollBar()->value() + 1); break;
            case Way::Click: w.flexMSEntry->setRow(5); break;
            }
        };
        w.txtEntry->setText(QStringLiteral("6"));
        leave();
        EXPECT_EQ(prompts_.LastText(), "Quantity returned is greater than quantity issued.");
        // The cell is empty because the 6 was never written, and the amount keeps its lone point.
        // A quantity written before the check would show up here.
        EXPECT_TRUE(Cell(w, 1, rg::QtyReturned).isEmpty());
        EXPECT_EQ(Cell(w, 1, rg::Amount), ".");
        // After scrolling or going to another cell, nothing is required of the cursor or the
        // editor, so these checks apply to the three keys alone.
        if (c.editorStays) {
            EXPECT_EQ(w.flexMSEntry->Row(), 1);
            EXPECT_TRUE(w.txtEntry->isVisible());
            EXPECT_EQ(w.txtEntry->text(), "6");
        }
        // Put back on the cell, an allowed quantity goes in with its amount.
        w.flexMSEntry->setRow(2);
        w.flexMSEntry->setRow(1);
        w.flexMSEntry->setCol(rg::QtyReturned);
        w.txtEntry->setText(QStringLiteral("5"));
        leave();
        EXPECT_EQ(Cell(w, 1, rg::QtyReturned), "5");
        // 5 x 38.50 = 192.50. The total below is the same, as this is the one filled line.
        EXPECT_EQ(Cell(w, 1, rg::Amount), "192.50");
        EXPECT_EQ(w.lblPatInfo[6]->text(), " 192.50");
    }
}

// Earlier returns are log book rows with a negative quantity for the same visit, slip and item.
// Here 10 - 7 leaves 3, so 4 is refused and 3 is accepted.
TEST_F(ReturnEntry, TheQuantityIsCheckedAgainstTheIssueLessItsEarlierReturns)
{
    // 7 of the 10 were returned on an earlier credit memo.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, RevenueID, ItemID, ReferenceNum, Quantity, Amount, "
                        "CreditMemoNum) VALUES (?, 'PC', 'PH0001', 'C9001T', -7, 42, '40000')"),
         {kReturnVisit});
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("4"));
    EXPECT_EQ(prompts_.LastText(), "Quantity returned is greater than quantity issued.");
    // The column shows 10 although just 3 may come back, so the limit cannot be taken from this
    // cell.
    EXPECT_EQ(Cell(w, 1, rg::QtyIssued), "10") << "the issue's gross quantity is shown";
    // The editor is still open on the refused cell, so a new text and Return are enough; the line
    // needs no second pick.
    w.txtEntry->setText(QStringLiteral("3"));
    PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Cell(w, 1, rg::QtyReturned), "3");
}

// With 10 issued, none of these quantities exceeds the issue, so each outcome comes from the
// general quantity rules. 1.5 depends on the decimals setting, 0 is refused outright, and 4 passes
// the ceiling of 3 only if the user says Yes.
TEST_F(ReturnEntry, TheQuantityRulesOfStockLinesApplyToWhatIsTakenBack)
{
    const struct {
        const char* typed;
        const char* decimals;   // ERAllowDecimalQty
        const char* message;    // the last box; empty: none
        ui::Answer answer;      // to the question over the ceiling (3 here)
        const char* stored;     // the quantity cell afterwards
    } cases[] = {
        {"1.5", "0", "You are only allowed to enter whole number for quantity.", ui::Answer::No, ""},
        {"1.5", "1", "", ui::Answer::No, "1.5"},
        {"0", "0", "Quantity should be greater than zero(0).", ui::Answer::No, ""},
        {"4", "0", "The quantity 4 is more than 3. Is this quantity right?", ui::Answer::No, ""},
        {"4", "0", "The quantity 4 is more than 3. Is this quantity right?", ui::Answer::Yes, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " decimals " + c.decimals);
        // The rows are removed at the start of each round because the insert below adds the
        // ceiling again, and the setting would otherwise stand in the table several times.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field IN ('ERAllowDecimalQty', "
                            "'ERQuantityCeiling')"));
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES "
                            "('ERQuantityCeiling', '3', '1')"));
        // Set after the ceiling row is in the table and before the window opens, so that the entry
        // runs with both settings of this case.
        Parameter(QStringLiteral("ERAllowDecimalQty"), QString::fromLatin1(c.decimals));
        prompts_.Clear();
        // Needed just for the two cases that raise the question. In the others it stays unused,
        // and the expected message shows that no question came.
        prompts_.Answer(c.answer);
        wardorders::frmReturn& w = OpenReturns();
        EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QString::fromLatin1(c.typed));
        EXPECT_EQ(prompts_.LastText(), QString::fromLatin1(c.message));
        EXPECT_EQ(Cell(w, 1, rg::QtyReturned), QString::fromLatin1(c.stored));
    }
    Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field IN ('ERAllowDecimalQty', 'ERQuantityCeiling')"));
    // The settings are also held in memory in a shared object. Deleting the rows alone would leave
    // the last case's values in force for the tests that follow.
    core::AppParams.LoadParameters();
}

// Three parts on one window: the character filter with the up and down buttons, the Home and End
// moves, and the cases at the edges of the grid. The keys go to the editor as long as it is
// visible.
TEST_F(ReturnEntry, KeysMoveBetweenTheEditableColumnsAndFilterWhatIsTyped)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0004"));
    ASSERT_EQ(w.flexMSEntry->Col(), rg::QtyReturned);
    // The x is dropped, then 1, point, 5, 9 and 9 make five characters, so the last 9 no longer
    // fits.
    for (const char* typed : {"1", "x", ".", "5", "9", "9", "9"})
        PressKey(w.txtEntry, 0, QString::fromLatin1(typed));
    EXPECT_EQ(w.txtEntry->text(), "1.599") << "digits and the point only, at most 5 characters";
    EXPECT_EQ(w.txtEntry->maxLength(), 5);
    w.txtEntry->setText(QStringLiteral("2.5"));
    // The two buttons differ on a fraction: up takes 2.5 to the whole number 3, down takes off one
    // and keeps the fraction, giving 1.5. From 0.4 a step down would fall below zero, so the text
    // stays.
    w.UpDown->cmdUp->click();
    EXPECT_EQ(w.txtEntry->text(), "3");
    w.txtEntry->setText(QStringLiteral("2.5"));
    w.UpDown->cmdDown->click();
    EXPECT_EQ(w.txtEntry->text(), "1.5");
    w.txtEntry->setText(QStringLiteral("0.4"));
    w.UpDown->cmdDown->click();
    EXPECT_EQ(w.txtEntry->text(), "0.4");
    // Emptied so that the moves below do not carry 0.4 out of the quantity cell and run into the
    // quantity check.
    w.txtEntry->setText(QString());

    // Home goes back one editable column and stops at the code. End goes from the code to the
    // quantity, but from there straight to the next line's code, so it passes over the remark.
    const struct {
        int fromCol;
        int key;
        int row, col;
    } moves[] = {{rg::QtyReturned, Qt::Key_Home, 1, rg::Code}, {rg::Code, Qt::Key_Home, 1, rg::Code},
                 {rg::Code, Qt::Key_End, 1, rg::QtyReturned},  {rg::QtyReturned, Qt::Key_End, 2, rg::Code},
                 {rg::Remarks, Qt::Key_Home, 1, rg::QtyReturned}, {rg::Remarks, Qt::Key_End, 2, rg::Code}};
    for (const auto& m : moves) {
        w.flexMSEntry->setRow(1);
        w.flexMSEntry->setCol(m.fromCol);
        PressKey(w.txtEntry, m.key);
        EXPECT_EQ(w.flexMSEntry->Row(), m.row) << m.fromCol << " key " << m.key;
        EXPECT_EQ(w.flexMSEntry->Col(), m.col) << m.fromCol << " key " << m.key;
        EXPECT_TRUE(w.txtEntry->isVisible());
    }
    // Up on line 1 leaves the editor hidden until the next key on the grid.
    w.flexMSEntry->setRow(1);
    w.flexMSEntry->setCol(rg::Code);
    PressKey(w.txtEntry, Qt::Key_Up);
    EXPECT_EQ(w.flexMSEntry->Row(), 1);
    EXPECT_FALSE(w.txtEntry->isVisible());
    // Sent to the grid, because the hidden editor cannot take it. The letter itself is ignored in
    // the code column; what counts is that the editor comes back.
    PressKey(w.flexMSEntry, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(w.txtEntry->isVisible());
    // Page down moves by what the grid shows; the remark is upper-cased and has no limit.
    PressKey(w.txtEntry, Qt::Key_PageDown);
    // How many rows the grid shows depends on its size, so the test asks only for a move down and
    // not for a certain row.
    EXPECT_GT(w.flexMSEntry->Row(), 1);
    w.flexMSEntry->setCol(rg::Remarks);
    // Seven letters are two more than the quantity allows, so the editor's limit of 5 has to be
    // lifted when it moves to the remark.
    for (QChar c : QStringLiteral("expired"))
        PressKey(w.txtEntry, 0, QString(c));
    EXPECT_EQ(w.txtEntry->text(), "EXPIRED");
    // A remark confirmed on line 30 stays on line 30.
    w.flexMSEntry->setRow(30);
    w.flexMSEntry->setCol(rg::Remarks);
    w.txtEntry->setText(QStringLiteral("DAMAGED"));
    PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Cell(w, 30, rg::Remarks), "DAMAGED");
    EXPECT_EQ(w.flexMSEntry->Row(), 30);
    EXPECT_EQ(w.flexMSEntry->Col(), rg::Code);
}

// Entering a filled cell loads its value into the editor. The next typed character replaces that
// value unless F2 was pressed first, in which case it is added at the end.
TEST_F(ReturnEntry, TheFirstKeyTypedReplacesACellsValueAndF2EditsItInPlace)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("4"));
    ASSERT_EQ(Cell(w, 1, rg::QtyReturned), "4");
    w.flexMSEntry->setRow(1);
    w.flexMSEntry->setCol(rg::QtyReturned);
    ASSERT_EQ(w.txtEntry->text(), "4");
    // Sent as a key, since setting the text directly would bypass the replacing that is tested
    // here. With 4 in the cell the result is 2, and the amount follows as 2 x 6 = 12.00.
    PressKey(w.txtEntry, Qt::Key_2, QStringLiteral("2"));
    PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Cell(w, 1, rg::QtyReturned), "2") << "not 42";
    EXPECT_EQ(Cell(w, 1, rg::Amount), "12.00");

    w.flexMSEntry->setRow(1);
    w.flexMSEntry->setCol(rg::Remarks);
    w.txtEntry->setText(QStringLiteral("DAMAGED"));
    PressKey(w.txtEntry, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Cell(w, 1, rg::Remarks), "DAMAGED");
    // The first round presses F2 and gets the stored remark with an X added; the second leaves F2
    // out and gets the X alone. Neither confirms, so DAMAGED remains the stored value for both.
    for (const bool inPlace : {true, false}) {
        w.flexMSEntry->setRow(1);
        w.flexMSEntry->setCol(rg::QtyReturned); // away, then into the remark again: the typing is dropped
        w.flexMSEntry->setCol(rg::Remarks);
        if (inPlace)
            PressKey(w.txtEntry, Qt::Key_F2);
        PressKey(w.txtEntry, Qt::Key_X, QStringLiteral("x"));
        EXPECT_EQ(w.txtEntry->text(), inPlace ? "DAMAGEDX" : "X");
    }
}

// The lines come to 2 x 6 + 1 x 38.50 = 50.50, and clearing the first leaves 38.50. The second
// line then counts as the unsaved entry when the window is closed.
TEST_F(ReturnEntry, ClearRowBlanksTheLineInPlaceAndClosingWithCompleteLinesAsksTwice)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("2"));
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0004"), QStringLiteral("1"));
    EXPECT_EQ(w.lblPatInfo[6]->text(), " 50.50");
    // The row the cursor is on decides which line is cleared and whether the button is enabled.
    w.flexMSEntry->setRow(1);
    EXPECT_TRUE(w.cmdClearRow->isEnabled());
    prompts_.Answer(ui::Answer::Yes);
    w.cmdClearRow->click();
    EXPECT_EQ(prompts_.LastText(), "Are you sure to delete the item?");
    // Goes through all columns, including those of width 0. A slip or stock value left behind
    // would not be visible but could be taken up by a later entry.
    for (int c = 0; c < rg::Count; ++c)
        EXPECT_TRUE(Cell(w, 1, c).isEmpty());
    EXPECT_EQ(Cell(w, 2, rg::Code), "PH0004") << "the lines below stay in place";
    EXPECT_EQ(w.lblPatInfo[6]->text(), " 38.50");
    EXPECT_EQ(w.mshflexReturnDrugs->Rows(), 2);
    EXPECT_EQ(w.mshflexReturnDrugs->TextMatrix(1, rg::Code), "PH0004");
    // A blank line asks nothing.
    prompts_.Clear();
    // Calls the handler directly, since a click on a disabled button does nothing and would not
    // show that the handler itself leaves a blank line alone.
    w.cmdClearRow_Click();
    EXPECT_TRUE(prompts_.Texts().isEmpty());

    // Close: leave the window, then the unsaved entry; No to the second keeps the window.
    prompts_.Answer(ui::Answer::Yes).Answer(ui::Answer::No);
    w.cmdClose->click();
    EXPECT_EQ(prompts_.Texts(), QStringList({"Are you sure to leave this window?",
                                             "You have unsaved entry.  Do you wish to exit?"}));
    EXPECT_TRUE(w.isVisible());
    // The close box asks only the second.
    prompts_.Clear();
    prompts_.Answer(ui::Answer::Yes);
    // Closing the window itself bypasses the button's handler, and with it the first question. The
    // warning about unsaved lines therefore has to sit in the closing, where both ways pass.
    w.close();
    EXPECT_EQ(prompts_.Texts(), QStringList({"You have unsaved entry.  Do you wish to exit?"}));
    EXPECT_FALSE(w.isVisible());
}

// A line needs a unit amount as well as a code and a quantity. Without one its amount reads ".00",
// and posting it would return the item for nothing.
TEST_F(ReturnEntry, ALineWithoutAUnitAmountIsNotCompleteAndIsNotPosted)
{
    // The slip's issue row has no amount charged.
    Exec(QStringLiteral("UPDATE STATION..tbNurseLogBook SET Amount = NULL WHERE ReferenceNum = 'C9002T'"));
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9002T"), QStringLiteral("PH0001"), QStringLiteral("2"));
    EXPECT_EQ(Cell(w, 1, rg::Amount), ".00");
    EXPECT_FALSE(wardorders::CompleteRow(*w.flexMSEntry, 1));
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());
    // Called directly to show that gathering applies the same rule as the save button.
    wardorders::Fill_ReturnDrugs(*w.flexMSEntry, *w.mshflexReturnDrugs);
    // With no complete line the gathering grid still has a heading and one blank row. Two rows can
    // therefore mean one line or none, and the first cell of row 1 tells them apart.
    EXPECT_EQ(w.mshflexReturnDrugs->Rows(), 2);
    EXPECT_TRUE(w.mshflexReturnDrugs->TextMatrix(1, 0).isEmpty());
}

// Opens the window through the shared call by name, as a menu does, and follows the visit and the
// mode on to the list of posted items.
TEST_F(ReturnEntry, TheMenuOpensTheWindowByNameAndItsListButtonOpensThePostedItems)
{
    StandIn(core::windows::frmListPosted);
    // The checks sit in a callback that runs while the window is open. If the window never opened
    // they would be skipped in silence, so the flag is checked afterwards.
    bool opened = false;
    prompts_.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<wardorders::frmReturn&>(d);
        opened = true;
        EXPECT_EQ(w.windowTitle(), "Post Returned Supplies");
        EXPECT_EQ(w.lblPatInfo[9]->text(), " " + kReturnVisit);
        w.cmdPosted->click();
        w.cmdClose->click();
    });
    // Queued before the call, because the window is closed from within it. Nothing was entered, so
    // leaving is the one question to answer.
    prompts_.Answer(ui::Answer::Yes);
    // The visit is passed with two trailing blanks. The header and the list must both get it
    // trimmed, or comparing it with the plain number would fail.
    core::ShowWindow(core::windows::frmReturn, {{core::keys::isCSRMode, true},
                                                {core::keys::PatientID, kReturnVisit + "  "},
                                                {core::keys::ReturnOrAdjustment, 1}});
    EXPECT_TRUE(opened);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].second.value(core::keys::isCSRMode).toBool(), true);
    EXPECT_EQ(shown[0].second.value(core::keys::IdNum).toString(), kReturnVisit);
}

// Both windows fit the small screen at 150 %, their controls on screen and usable.
TEST_F(ReturnEntry, TheWindowsFitASmallScreen)
{
    // When this returns true the measuring below is skipped. The name has to match this test's
    // suite and name, so renaming the test means changing the text too.
    if (testsupport::RanOnSmallScreen("ReturnEntry.TheWindowsFitASmallScreen"))
        return;
    wardorders::frmReturn& w = OpenReturns();
    wardorders::frmListPosted list;
    // The visit is set before the load is called by hand, as no shared opening call does it here.
    list.IdNum = kReturnVisit;
    list.Form_Load();
    list.show();
    // Sizes and positions are not final until the pending show and layout events have run, so
    // measuring earlier could read provisional ones.
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* top : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&list)}) {
        EXPECT_LE(top->width(), area.width()) << top->objectName().toStdString();
        EXPECT_LE(top->height(), area.height()) << top->objectName().toStdString();
    }
    QWidget* controls[] = {w.flexMSEntry, w.cmdClearRow, w.cmdPosted, w.cmdPrintSave, w.cmdClose, w.lblPatInfo[2],
                           list.flexMSHList, list.cmdPrint, list.cmdClose, list.lblTotal};
    for (QWidget* control : controls) {
        // The lower bounds catch a control that is still on the window but squeezed until it can
        // no longer be read or clicked.
        EXPECT_GE(control->width(), 30) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 12) << control->objectName().toStdString();
        QWidget* top = control->window();
        // The control's rectangle is brought into the coordinates of its window, as its own
        // position is relative to its parent. The whole of it must lie inside; a control cut off
        // at an edge fails.
        EXPECT_TRUE(top->rect().contains(QRect(control->mapTo(top, QPoint(0, 0)), control->size())))
            << control->objectName().toStdString();
    }
}

} // namespace
