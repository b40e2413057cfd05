// The charge entry grid's key frame: the editor's place and prompt, Enter's moves and the open entry row, the
// cells a row is not ready for, Up and Down, F3, the key filters and the package guards on entering a cell.

#include "ChargeGridHarness.h"

namespace {

using namespace testsupport;

// What these tests watch is the grid's position, whether the editor is shown there, and the prompt
// text. Enter() ends the current cell, while MoveTo() jumps straight to a cell, as a click would,
// and so reaches cells that Enter would not.
class ChargeGridKeys : public ChargeGridHarness {};

TEST_F(ChargeGridKeys, EnterWalksDepartmentItemAndQuantityAndACompleteRowGetsTheNextRow)
{
    Open();
    EXPECT_EQ(prompt->text(), "Enter Department Code.");
    EXPECT_TRUE(EditorShown());
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), cg::DeptCode);

    Enter("ER");
    EXPECT_EQ(Col(), cg::ItemCode);
    EXPECT_EQ(prompt->text(), "Enter the Service Code or First letters of Service Name then Press the <Enter> Key");
    // The look-up fills the description, so the editor goes on to the quantity, which already
    // holds "1".
    Enter("5940");
    EXPECT_EQ(Cell(1, cg::Description), "NEBULIZATION");
    EXPECT_EQ(Col(), cg::Quantity) << "the description is passed over";
    EXPECT_EQ(prompt->text(), "Enter quantity to charge.");
    EXPECT_EQ(Editor()->text(), "1");

    Enter("2");
    EXPECT_EQ(Cell(1, cg::Amount), "200");
    // Three rows are the header, the finished row and the new open one. The assertion guards the
    // reads of row 2 that follow.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(Cell(2, cg::Number), "2");
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), cg::DeptCode);
    EXPECT_TRUE(EditorShown());
}

// Item 5960 has a price of 0, which leaves the row incomplete even after the quantity. The editor
// returns to the department of the same row, so no second open row can pile up below it.
TEST_F(ChargeGridKeys, AnIncompleteLastRowKeepsTheEditorOnItsOwnDepartment)
{
    core::HospShowAmount = true; // a zero price is let through
    Open();
    Item("ER", "5960");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "0");
    Enter("1");
    EXPECT_EQ(grid->Rows(), 2) << "no row after an incomplete one";
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), cg::DeptCode);
}

// Where Enter on the quantity leaves the editor, by department and settings.
struct PriceColumnCase {
    const char* dept;
    const char* code;
    bool showAmount;
    bool allowEdit;
    int colAfterQuantity; // on row 1; DeptCode means the next row's department
    int rowAfterQuantity;
};

TEST_F(ChargeGridKeys, TheUnitPriceTakesTheEditorOnlyOnADoctorsFeeRowOrWhenEveryPriceIsEditable)
{
    // The amounts must be shown in any case. Given that, a doctor's fee row stops at the price by
    // itself, and other rows only with the edit setting on.
    const PriceColumnCase cases[] = {
        {"ER", "5940", true, false, cg::DeptCode, 2},
        {"MD", "1001", true, false, cg::UnitPrice, 1},
        {"ER", "5940", true, true, cg::UnitPrice, 1},
        {"MD", "1001", false, false, cg::DeptCode, 2}, // without the amounts shown, the quantity ends every row
    };
    for (const PriceColumnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dept << " show " << c.showAmount << " edit " << c.allowEdit);
        core::HospShowAmount = c.showAmount;
        core::HospAllowEditAmount = c.allowEdit;
        // The doctor has a single fee of 800. The 900 typed later is above both this and the
        // service's 100, so the rule against lowering a price does not get in the way.
        fees = {800};
        Open();
        Item(c.dept, c.code);
        ASSERT_EQ(Col(), cg::Quantity);
        Enter("1");
        EXPECT_EQ(Col(), c.colAfterQuantity);
        EXPECT_EQ(Row(), c.rowAfterQuantity);
        if (c.colAfterQuantity == cg::UnitPrice) {
            EXPECT_EQ(prompt->text(), "Enter unit price.");
            Enter("900");
            EXPECT_EQ(Cell(1, cg::Amount), "900");
            EXPECT_EQ(Row(), 2) << "the price ends the row";
            EXPECT_EQ(Col(), cg::DeptCode);
        }
    }
}

// The cells of a row become ready from left to right: department, then item, then the rest.
// MoveTo() may select a later cell, but the editor stays hidden there until the ones before it are
// filled.
TEST_F(ChargeGridKeys, ACellRightOfAMissingDepartmentOrItemShowsNoEditor)
{
    Open();
    entry->Entry().MoveTo(1, cg::Quantity);
    EXPECT_FALSE(EditorShown());
    entry->Entry().MoveTo(1, cg::DeptCode);
    Enter("ER");
    EXPECT_EQ(Col(), cg::ItemCode);
    EXPECT_TRUE(EditorShown());
    entry->Entry().MoveTo(1, cg::Quantity);
    EXPECT_FALSE(EditorShown()) << "no item yet";
}

// The grid must keep at least one entry row, so F3 on the only row clears it and leaves its
// number, while any other row is taken out.
TEST_F(ChargeGridKeys, F3EmptiesTheOnlyRowAndRemovesAnyOtherKeepingTheNumbers)
{
    Open();
    Enter("ER");
    PressKey(Editor(), Qt::Key_F3);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(Cell(1, cg::Number), "1");
    EXPECT_EQ(Cell(1, cg::DeptCode), "");
    EXPECT_EQ(Cell(1, cg::Description), "");

    Item("ER", "5940");
    Enter("1");
    Item("ER", "5950");
    Enter("1");
    // Four rows: the header, two finished rows and the open one.
    ASSERT_EQ(grid->Rows(), 4);
    entry->Entry().MoveTo(2, cg::DeptCode);
    PressKey(Editor(), Qt::Key_F3);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(Cell(1, cg::Number), "1");
    // The open row moves up into the place of the removed one but keeps its number 3; the rows are
    // not renumbered.
    EXPECT_EQ(Cell(2, cg::Number), "3");
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940");
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), cg::DeptCode);
}

TEST_F(ChargeGridKeys, F3KeepsAPackageRowWhenPackageItemsMayNotBeExcluded)
{
    Parameter("NoPackageItemExclude");
    Open();
    // The row is written straight into the grid. The package id is what marks it as a package row;
    // department and code alone would make it an ordinary charge.
    grid->setTextMatrix(1, cg::DeptCode, "ER");
    grid->setTextMatrix(1, cg::ItemCode, "5940");
    grid->setTextMatrix(1, cg::ItemPackageID, "ERP01");
    PressKey(Editor(), Qt::Key_F3);
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940");
    EXPECT_EQ(prompts.LastText(), "Sorry, you are not allowed to exclude package items.\r\n\r\n"
                                  "If you want to clear the grid, please use Ignore All button.");
}

// Up stays in the same column, so it is allowed only if the cell above may take the editor. The
// unit price of a service row may not while prices are not editable.
TEST_F(ChargeGridKeys, UpFromADoctorsUnitPriceIntoAnotherRowIsRefused)
{
    core::HospShowAmount = true;
    fees = {800};
    Open();
    Item("ER", "5940");
    Enter("1");
    Item("MD", "1001");
    Enter("1");
    ASSERT_EQ(Row(), 2);
    // The doctor's row stops at its price while the service row above went straight on, which sets
    // up the two kinds of row needed here.
    ASSERT_EQ(Col(), cg::UnitPrice);
    PressKey(Editor(), Qt::Key_Up);
    EXPECT_EQ(Row(), 2) << "row 1 is no doctor's row";

    // The same key now works without reopening the grid, so the setting is read at the time of the
    // key press.
    core::HospAllowEditAmount = true;
    PressKey(Editor(), Qt::Key_Up);
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), cg::UnitPrice);
    PressKey(Editor(), Qt::Key_Down);
    EXPECT_EQ(Row(), 2);
    PressKey(Editor(), Qt::Key_Down);
    EXPECT_EQ(Row(), 2) << "the open row below has no department: only its department cell takes the editor";
}

TEST_F(ChargeGridKeys, ADepartmentOutsideTheListIsRefusedAndAChangedOneAsksBeforeItEmptiesTheRow)
{
    Open();
    // A code outside the list is not stored, and the editor stays for another try.
    Enter("XX");
    EXPECT_EQ(prompts.LastText(), "Department code does not exist. Please refer to the list of department codes.");
    EXPECT_EQ(Cell(1, cg::DeptCode), "");
    EXPECT_EQ(Col(), cg::DeptCode);

    Item("ER", "5940");
    entry->Entry().MoveTo(1, cg::DeptCode);
    // No keeps the old department along with the item, so the row never holds a department that
    // does not fit its item.
    prompts.Answer(ui::Answer::No);
    Enter("PH");
    EXPECT_EQ(prompts.LastText(), "This will remove NEBULIZATION.\r\n\r\nAre you sure you want to continue?");
    EXPECT_EQ(Cell(1, cg::DeptCode), "ER");
    EXPECT_EQ(Cell(1, cg::ItemCode), "5940");
    EXPECT_FALSE(EditorShown());

    // After the No the editor is hidden. Entering the cell again brings it back, and without this
    // the next Enter would have no editor to work on.
    entry->Entry().EnterCellSteps();
    prompts.Answer(ui::Answer::Yes);
    Enter("PH");
    EXPECT_EQ(Cell(1, cg::Number), "1");
    EXPECT_EQ(Cell(1, cg::DeptCode), "PH");
    // From the item code to the last column everything is emptied, because price, quantity and the
    // rest belonged to the old department's item. The row number and the new department remain.
    for (int c = cg::ItemCode; c < cg::Count; ++c)
        EXPECT_EQ(Cell(1, c), "") << c;
    EXPECT_EQ(Col(), cg::ItemCode);
}

TEST_F(ChargeGridKeys, TypedKeysAreCapitalsNoApostropheAndDigitsOnlyInTheNumbers)
{
    Open();
    Editor()->clear();
    // The keys are sent one at a time because setText would pass by the filter. The text sent is
    // lower case, so the capitals come from the grid itself.
    for (QChar c : QStringLiteral("e'r"))
        PressKey(Editor(), int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(Editor()->text(), "ER");
    Enter(Editor()->text());
    Enter("5940");
    ASSERT_EQ(Col(), cg::Quantity);
    Editor()->clear();
    // The letter is dropped but the dot is kept: whether parts of a unit are allowed is decided
    // when the quantity is entered, not while it is typed.
    for (QChar c : QStringLiteral("2a.5"))
        PressKey(Editor(), int(c.toUpper().unicode()), QString(c));
    EXPECT_EQ(Editor()->text(), "2.5");
}

// The first row decides: once it carries a package id, a new row does not open for typing even in
// its department cell, where the editor would normally appear.
TEST_F(ChargeGridKeys, ASlipStartingWithAPackageTakesNoTypedCharge)
{
    Parameter("DontMixPackages");
    Open();
    grid->setTextMatrix(1, cg::DeptCode, "ER");
    grid->setTextMatrix(1, cg::ItemCode, "5940");
    grid->setTextMatrix(1, cg::Description, "NEBULIZATION");
    grid->setTextMatrix(1, cg::ItemPackageID, "ERP02");
    // The open row is added by hand, since row 1 was written directly and no Enter has created the
    // next one.
    grid->setRows(3);
    entry->Entry().MoveTo(2, cg::DeptCode);
    EXPECT_FALSE(EditorShown());
}

} // namespace

namespace {

using namespace testsupport;

// Errors are raised here by taking away something a column rule depends on, to see what is left of
// the row and the editor.
class ChargeGridErrors : public ChargeGridHarness {};

TEST_F(ChargeGridErrors, AnErrorInAColumnRuleShowsTheErrorBoxAndLeavesTheRowAsItWas)
{
    Open();
    Enter("ER");
    // This comes after the department is accepted, so that only the item look-up fails and the row
    // has a value that must survive.
    core::CodeSearch.reset(); // the look-up is gone: its call fails
    Enter("5940");
    EXPECT_TRUE(prompts.LastText().contains("The code look-up has not been created.")) << prompts.LastText().toStdString();
    EXPECT_EQ(Cell(1, cg::DeptCode), "ER");
    // The code reaches the cell only after a successful look-up, so a failure leaves it empty
    // while the editor keeps the typed text for another try.
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    EXPECT_EQ(Col(), cg::ItemCode);
    EXPECT_EQ(Editor()->text(), "5940") << "what was typed stays";
    // The busy mark has to be cleared on the error path too, not only when the column rule ends
    // normally.
    EXPECT_FALSE(entry->Entry().Busy());
}

} // namespace
