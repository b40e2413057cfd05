// The receivable entry grid's key frame: no entry without a patient, the department cell, the columns each row
// skips by its own department, Home and End, the prompts, the key filters, the editor's place on a long grid, F3
// and the duplicate test before a post.

#include "ReceivableGridHarness.h"

#include "platform/ui/Units.h"
#include "support/SmallScreen.h"

namespace {

using namespace testsupport;

// Drives the entry grid with key presses, typed cells and direct moves, then reads back the cells,
// the current row and column, the editor's visibility and the prompts. Item enters a department
// and a code and leaves the cursor on the quantity, while Line also completes the row and goes on
// to the next one. Settings and doctors' fees are given before the grid opens, and an answer to a
// question is queued before the Enter that raises it. Where a test writes cells directly it
// bypasses the entry steps, so it has to run the steps it needs itself.
class ReceivableGridKeys : public ReceivableGridHarness {};

TEST_F(ReceivableGridKeys, NothingIsEnteredBeforeAPatientIsChosen)
{
    visit = {};
    OpenReceivable();
    Enter("ER");
    // Asserted rather than expected, because back() below needs a prompt to exist.
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.LastText(), "Please select patient first.");
    EXPECT_EQ(prompts.Shown().back().title, "Notification");
    EXPECT_EQ(Cell(1, cg::DeptCode), "");
    EXPECT_EQ(Col(), cg::DeptCode);

    emit grid->Click();
    EXPECT_FALSE(EditorShown()) << "a click leaves no editor on the grid";

    // The visit arrives while the same grid stays open, so the patient has to be looked for at the
    // moment of entry and not once at opening.
    OutPatientVisit();
    emit grid->Click();
    EXPECT_TRUE(EditorShown());
    Enter("ER");
    EXPECT_EQ(Cell(1, cg::DeptCode), "ER");
    EXPECT_EQ(Col(), cg::ItemCode);
}

TEST_F(ReceivableGridKeys, AnUnknownDepartmentStaysTypedAndAChangedOneAsksBeforeItEmptiesTheRow)
{
    OpenReceivable();
    Item("ER", "5940");
    entry->Entry().MoveTo(1, cg::DeptCode);
    Enter("XX");
    EXPECT_EQ(prompts.LastText(), "Department code does not exist.");
    EXPECT_EQ(Cell(1, cg::DeptCode), "XX") << "the typed code stays";
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940") << "the rest of the row is untouched";
    EXPECT_EQ(Col(), cg::DeptCode);

    // ER is written straight into the cell, past the entry code, so the cell's entry steps are run
    // by hand before the next code is typed. The No answer below must bring back this ER.
    grid->setTextMatrix(1, cg::DeptCode, "ER");
    entry->Entry().EnterCellSteps();
    prompts.Answer(ui::Answer::No);
    Enter("PH");
    EXPECT_EQ(prompts.LastText(), "This will remove NEBULIZATION.\r\n\r\nAre you sure you want to continue?");
    EXPECT_EQ(Cell(1, cg::DeptCode), "ER");
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940");
    EXPECT_FALSE(EditorShown());

    // The refusal hid the editor, so the cell is entered again before PH is typed a second time.
    entry->Entry().EnterCellSteps();
    prompts.Answer(ui::Answer::Yes);
    Enter("PH");
    EXPECT_EQ(Cell(1, cg::Number), "1");
    EXPECT_EQ(Cell(1, cg::DeptCode), "PH");
    // The loop starts right after the department and runs to the last column, so prices, amounts
    // and the grid's bookkeeping columns must be blank too. A value left behind would belong to
    // the removed ER item.
    for (int c = cg::ItemCode; c < cg::Count; ++c)
        EXPECT_EQ(Cell(1, c), "") << c;
    EXPECT_EQ(Col(), cg::ItemCode);
}

// Where End and Enter take the editor from the quantity, by settings and the row's department.
struct SkipCase {
    const char* name;
    bool showAmount;
    bool allowEdit;
    const char* dept;
    const char* code;
    int colAfterEnd;      // on row 1
    int colAfterEnter;    // DeptCode: the next row's department
    int rowAfterEnter;
};

TEST_F(ReceivableGridKeys, EndAndEnterFromTheQuantityFollowTheSettingsAndTheRowsDepartment)
{
    // Editing the amount counts only while amounts are shown: with both settings on, End and Enter
    // go from the quantity to the amount of row 1, but with amounts hidden the same ER row keeps
    // End on the quantity and Enter opens row 2. A doctor's price likewise opens to End in the
    // third case and not in the fourth.
    const SkipCase cases[] = {
        {"amount editable", true, true, "ER", "5940", cg::Amount, cg::Amount, 1},
        {"service, prices fixed", true, false, "ER", "5940", cg::Quantity, cg::DeptCode, 2},
        {"doctor's fee: End reaches the price, Enter ends the row", true, false, "MD", "1001", cg::UnitPrice,
         cg::DeptCode, 2},
        {"amounts hidden, doctor", false, false, "MD", "1001", cg::Quantity, cg::DeptCode, 2},
        {"amounts hidden, editable amount", false, true, "ER", "5940", cg::Quantity, cg::DeptCode, 2},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::HospShowAmount = c.showAmount;
        core::HospAllowEditAmount = c.allowEdit;
        // Needed before the doctor's code is entered: with amounts hidden, a doctor's row that
        // finds no price is emptied and the cursor returns to the department, so the quantity
        // would not be reached.
        fees = {800};
        OpenReceivable();
        Item(c.dept, c.code);
        ASSERT_EQ(Col(), cg::Quantity);
        PressKey(Editor(), Qt::Key_End);
        EXPECT_EQ(Col(), c.colAfterEnd);
        EXPECT_TRUE(EditorShown());
        // End may have left the quantity, so the cursor is put back to make Enter start from the
        // same cell in each case.
        entry->Entry().MoveTo(1, cg::Quantity);
        Enter("1");
        EXPECT_EQ(Col(), c.colAfterEnter);
        EXPECT_EQ(Row(), c.rowAfterEnter);
    }
}

TEST_F(ReceivableGridKeys, ADoctorsFeeRowOpensItsOwnPriceOnlyWhateverTheOtherRowsAre)
{
    core::HospShowAmount = true;
    fees = {800};
    OpenReceivable();
    Line("MD", "1001");
    ASSERT_EQ(Row(), 2);
    Item("ER", "5940");
    // Row 1 is a doctor's and its price is open, row 2 is a service. Whether the price can be
    // entered must be worked out from the current row, not kept from the row visited before.
    PressKey(Editor(), Qt::Key_End);
    EXPECT_EQ(Col(), cg::Quantity) << "the service's price stays closed after a doctor's row";

    PressKey(Editor(), Qt::Key_Up);
    ASSERT_EQ(Row(), 1);
    PressKey(Editor(), Qt::Key_End);
    EXPECT_EQ(Col(), cg::UnitPrice) << "the doctor's row keeps its open price after another department";
    EXPECT_TRUE(EditorShown());

    // Down starts from the open price of the doctor's row and lands on a row whose price is
    // closed. The row changes all the same, but the editor must go, or a fixed price could be
    // typed over.
    PressKey(Editor(), Qt::Key_Down);
    EXPECT_EQ(Row(), 2);
    EXPECT_FALSE(EditorShown()) << "no editor over the service's price";
}

TEST_F(ReceivableGridKeys, HomeWalksBackOverTheDescriptionAndStopsAtTheDepartment)
{
    OpenReceivable();
    Item("ER", "5940");
    PressKey(Editor(), Qt::Key_Home);
    EXPECT_EQ(Col(), cg::ItemCode);
    PressKey(Editor(), Qt::Key_Home);
    EXPECT_EQ(Col(), cg::DeptCode);
    PressKey(Editor(), Qt::Key_Home);
    EXPECT_EQ(Col(), cg::DeptCode);
    EXPECT_TRUE(EditorShown());
}

TEST_F(ReceivableGridKeys, ThePromptFollowsTheColumnAlsoWhereTheRowIsNotReady)
{
    core::HospShowAmount = true;
    core::HospAllowEditAmount = true;
    OpenReceivable();
    EXPECT_EQ(prompt->text(), "Type the Charging Code..(See Department Codes for the list)");
    // The row is still blank, so the quantity shows its prompt but gets no editor. The two are
    // decided separately.
    entry->Entry().MoveTo(1, cg::Quantity);
    EXPECT_EQ(prompt->text(), "Type how many quantity to charge...");
    EXPECT_FALSE(EditorShown());
    entry->Entry().MoveTo(1, cg::DeptCode);
    Enter("ER");
    EXPECT_EQ(prompt->text(), "Type the Service Code or First letters of Service Name then Press the <Enter> Key");
    Enter("5940");
    EXPECT_EQ(prompt->text(), "Type how many quantity to charge...");
    Enter("1");
    EXPECT_EQ(prompt->text(), "Type the total amount to charge.");
    entry->Entry().MoveTo(1, cg::UnitPrice);
    EXPECT_EQ(prompt->text(), "Type the total amount to charge.") << "the unit price has no prompt of its own";
}

TEST_F(ReceivableGridKeys, QuantityAndAmountTakeNumbersAndEveryOtherColumnCapitals)
{
    core::HospShowAmount = true;
    fees = {800};
    OpenReceivable();
    Editor()->clear();
    // The key code is upper case but the text sent is the character as typed, so the capitals come
    // from the grid's own filter. Of m'd the quote is dropped and MD remains.
    for (QChar c : QStringLiteral("m'd"))
        PressKey(Editor(), int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(Editor()->text(), "MD");
    // The filtered text itself is entered as the department, which opens the doctor's row the next
    // steps need.
    Enter(Editor()->text());
    Enter("1001");
    ASSERT_EQ(Col(), cg::Quantity);
    Editor()->clear();
    // The letter is dropped and the decimal point passes. A fraction is refused later, when the
    // quantity is entered, not while it is typed.
    for (QChar c : QStringLiteral("2a."))
        PressKey(Editor(), int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(Editor()->text(), "2.");
    PressKey(Editor(), Qt::Key_End);
    ASSERT_EQ(Col(), cg::UnitPrice);
    Editor()->clear();
    for (QChar c : QStringLiteral("9a"))
        PressKey(Editor(), int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(Editor()->text(), "9A") << "the unit price is not a numeric column here";

    // Editing the amount is switched on and the grid reopened, so that End on a service row now
    // reaches the amount, the other numeric column.
    core::HospAllowEditAmount = true;
    OpenReceivable();
    Item("ER", "5940");
    PressKey(Editor(), Qt::Key_End);
    ASSERT_EQ(Col(), cg::Amount);
    Editor()->clear();
    for (QChar c : QStringLiteral("1x5"))
        PressKey(Editor(), int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(Editor()->text(), "15");
}

TEST_F(ReceivableGridKeys, TheEditorSitsOnTheCurrentRowAlsoOnALongGrid)
{
    window.resize(1200, 900);
    OpenReceivable();
    // The grid opens with its header and one row. Ten rows are filled directly, and AddRow appends
    // a blank one after each, which gives the 12 rows asserted below.
    for (int r = 1; r <= 10; ++r) {
        grid->setTextMatrix(r, cg::DeptCode, "ER");
        grid->setTextMatrix(r, cg::ItemCode, QString::number(5000 + r));
        grid->setTextMatrix(r, cg::Description, "SERVICE");
        grid->setTextMatrix(r, cg::Quantity, "1");
        grid->setTextMatrix(r, cg::UnitPrice, "10");
        grid->setTextMatrix(r, cg::Amount, "10");
        entry->AddRow(r);
    }
    ASSERT_EQ(grid->Rows(), 12);
    // A row near the top, the last filled row and the blank row after it.
    for (int row : {3, 10, 11}) {
        SCOPED_TRACE(row);
        entry->Entry().MoveTo(row, cg::DeptCode);
        ASSERT_TRUE(EditorShown());
        const QRect cell = grid->CellRect(row, cg::DeptCode);
        // The editor's position is relative to its parent, so the cell's corner is converted from
        // grid coordinates first. mapTo requires that parent to be an ancestor of the grid.
        const QPoint at = grid->mapTo(Editor()->parentWidget(), cell.topLeft());
        EXPECT_EQ(Editor()->y(), at.y() + ui::TwipsToPixelsY(25));
        EXPECT_EQ(Editor()->x(), at.x() + ui::TwipsToPixelsX(25));
        // Leaves the department column, so the next pass has to place the editor there anew.
        entry->Entry().MoveTo(row, cg::ItemCode);
    }
}

TEST_F(ReceivableGridKeys, OnASmallScreenTheCurrentRowIsScrolledIntoViewWithTheEditorOnItsCell)
{
    // The string repeats this test's suite and name, so renaming the test means changing it here
    // as well. When the call returns true, the body ends before a grid is opened.
    if (RanOnSmallScreen("ReceivableGridKeys.OnASmallScreenTheCurrentRowIsScrolledIntoViewWithTheEditorOnItsCell"))
        return;
    OpenReceivable();
    ExpectEveryCurrentRowInViewWithItsEditor();
}

TEST_F(ReceivableGridKeys, F3EmptiesTheOnlyRowKeepingItsNumberWhateverPackageItCarries)
{
    Parameter("NoPackageItemExclude");
    OpenReceivable();
    Item("ER", "5940");
    // The package is written directly into the row. F3 must still empty it without a question or a
    // refusal.
    grid->setTextMatrix(1, cg::ItemPackageID, "ERP01");
    PressKey(Editor(), Qt::Key_F3);
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_EQ(grid->Rows(), 3) << "the row the complete line opened stays";
    EXPECT_EQ(Cell(1, cg::Number), "1");
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    EXPECT_EQ(Row(), 2) << "the editor goes to the last row";
    EXPECT_EQ(Col(), cg::DeptCode);
}

struct DuplicateCase {
    const char* name;
    QStringList row1; // department, code, description
    QStringList row2;
    bool duplicate;
};

TEST_F(ReceivableGridKeys, TheDuplicateTestFindsARowsKeyAnywhereInTheOthers)
{
    const DuplicateCase cases[] = {
        {"same item", {"ER", "5940", "NEBULIZATION"}, {"ER", "5940", "NEBULIZATION"}, true},
        {"one key inside a longer one", {"ER", "5940", "NEB"}, {"ER", "5940", "NEBX"}, true},
        {"different items", {"ER", "5940", "NEBULIZATION"}, {"ER", "5950", "WOUND DRESSING"}, false},
        {"blank rows", {"", "", ""}, {"", "", ""}, false},
    };
    for (const DuplicateCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenReceivable();
        // The grid opens with a header and one row, so room is made for row 2 and a blank row 3
        // before the cells are written.
        grid->setRows(4);
        for (int i = 0; i < 3; ++i) {
            // Counting up from DeptCode relies on department, code and description being
            // neighbouring columns in that order, the same order as the lists in the cases.
            grid->setTextMatrix(1, cg::DeptCode + i, c.row1[i]);
            grid->setTextMatrix(2, cg::DeptCode + i, c.row2[i]);
        }
        // Containment is enough for a duplicate: with the same department and code, NEB is found
        // inside NEBX. Blank rows are equal to one another but must not count, since a grid
        // normally ends in one.
        EXPECT_EQ(recv->Check_DuplicateRows(), c.duplicate);
    }
}

} // namespace
