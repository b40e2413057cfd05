// The walk-in assessment's entry grid, driven by keys as the nurse types: the department, item, quantity, unit
// price and amount rules, the exempt columns of the last department, the row limit, F3 and Home/End.

#include "../charging/ChargeGridHarness.h"
#include "QuantityRulesCases.h"

#include "assessments/WalkInAssessmentGrid.h"
#include "core/ProgramState.h"

#include <gtest/gtest.h>

namespace {

using testsupport::PressKey;
namespace wg = assessments::wg;

class WalkInGrid : public testsupport::ChargeGridHarness {
protected:
    WalkInGrid()
    {
        core::HospShowAmount = true;
        core::HospAllowEditAmount = false;
        core::NurseERRateI = false;
        core::NurseAssessmentMaxItems = 0;
        Exec("INSERT INTO INVENTORY..tbInvPackage (packageid, RateA, RateB) VALUES ('PK1P', 1500, 1600)");
        items.Add(QStringLiteral("PK1P"), QStringLiteral("ER PACKAGE"), 1400, 1450);
    }
    ~WalkInGrid() override
    {
        core::HospShowAmount = false;
        core::HospAllowEditAmount = false;
        core::NurseERRateI = false;
        core::NurseAssessmentMaxItems = 0;
    }
    assessments::WalkInAssessmentGrid& OpenWalkIn()
    {
        auto grid = std::make_unique<assessments::WalkInAssessmentGrid>(
            charging::ChargeEntryContext{this->grid, prompt, departments, nullptr, nullptr, &items, &window});
        walkIn = grid.get();
        entry = std::move(grid);
        window.show();
        entry->Reset_EntryGrid();
        return *walkIn;
    }
    QStringList RowCells(int row) const
    {
        QStringList cells;
        for (int c = wg::DeptCode; c <= wg::Amount; ++c)
            cells << Cell(row, c);
        return cells;
    }
    assessments::WalkInAssessmentGrid* walkIn = nullptr;
};

TEST_F(WalkInGrid, HasElevenColumnsAndPromptsInItsOwnWords)
{
    OpenWalkIn();
    EXPECT_EQ(grid->Cols(), 11);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(Cell(1, wg::Number), "1");
    EXPECT_EQ(prompt->text(), "Type the Department Code.(See Department Codes for the list)");
}

// Each kind of item priced by the walk-in rules: the out-patient selling price, a package's rate A, rate A of a
// service (rate I by setting), a doctor at nothing until the nurse types the fee.
TEST_F(WalkInGrid, ItemsArePricedByTheWalkInRules)
{
    struct Case {
        const char* dept;
        const char* code;
        bool rateI;
        QStringList row;
    } cases[] = {
        {"PH", "0012", false, {"PH", "0012", "BIOGESIC", "1", "6", "6"}},
        {"PH", "PK1P", false, {"PH", "PK1P", "ER PACKAGE", "1", "1500", "1500"}},
        {"ER", "5940", false, {"ER", "5940", "NEBULIZATION", "1", "100", ""}},
        {"ER", "5940", true, {"ER", "5940", "NEBULIZATION", "1", "109", ""}},
        {"MD", "1001", false, {"MD", "1001", "SANTOS, JOSE", "1", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + " " + c.code);
        core::NurseERRateI = c.rateI;
        prompts.Clear();
        // A code that is no number is looked for in the pick list, which hands the chosen item back.
        if (QString::fromLatin1(c.code).toInt() == 0)
            items.picks.push_back(QString::fromLatin1(c.code));
        OpenWalkIn();
        Item(c.dept, c.code);
        EXPECT_EQ(RowCells(1), c.row);
        EXPECT_EQ(Cell(1, wg::LookupUnitPrice), c.row[4]);
        EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.LastText().toStdString();
    }
}

TEST_F(WalkInGrid, ServiceGetsItsAmountAtTheQuantityAndIsThenComplete)
{
    auto& g = OpenWalkIn();
    Item("ER", "5940");
    EXPECT_FALSE(g.CompleteRow(1));
    ASSERT_EQ(Col(), wg::Quantity) << "unit price and amount are skipped for a service";
    Enter("3");
    EXPECT_EQ(Cell(1, wg::Amount), "300");
    EXPECT_TRUE(g.CompleteRow(1));
    EXPECT_EQ(grid->Rows(), 3) << "a complete row gets the next open row";
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), wg::DeptCode);
}

// The refusals of the department, item and quantity rules: the message, and the row as it was.
TEST_F(WalkInGrid, RefusalsShowTheirMessageAndLeaveTheRow)
{
    struct Case {
        QStringList keys; // typed and confirmed with Enter, in order
        QString message;
    } cases[] = {
        {{"XX"}, "Department code does not exist."},
        {{"PH", "9999"}, "Code does not exist."},
        {{"PH", "0012", "0"}, "Quantity should be greater than zero(0)."},
        {{"PH", "0012", "."}, "Quantity should be greater than zero(0)."},
        {{"PH", "0012", "1.5"}, "You are only allowed to enter whole number for quantity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(' ').toStdString());
        prompts.Clear();
        OpenWalkIn();
        for (const QString& k : c.keys)
            Enter(k);
        EXPECT_EQ(prompts.LastText(), c.message);
        if (c.keys.size() == 3)
            EXPECT_EQ(Cell(1, wg::Quantity), "1") << "the refused quantity is not taken";
        else
            EXPECT_TRUE(Cell(1, wg::ItemCode).isEmpty());
    }
}

// The quantity rules of the station, as every entry grid applies them.
TEST_F(WalkInGrid, TheQuantityRulesOfTheStation) { EXPECT_THE_QUANTITY_RULES(OpenWalkIn(), wg::Quantity); }

TEST_F(WalkInGrid, SameStockItemTwiceIsRefusedAndItsDescriptionEmptied)
{
    OpenWalkIn();
    Item("PH", "0012");
    Enter("1");
    Item("PH", "0012");
    EXPECT_EQ(prompts.LastText(), "Can't charge the same Medicine/Supply.");
    EXPECT_TRUE(Cell(2, wg::ItemCode).isEmpty());
    EXPECT_TRUE(Cell(2, wg::Description).isEmpty());
}

// With amounts shown and HospAllowEditAmount off only a doctor's unit price can be typed; the amount follows it.
TEST_F(WalkInGrid, DoctorsFeeIsTypedAsItsUnitPrice)
{
    OpenWalkIn();
    Item("MD", "1001");
    ASSERT_EQ(Col(), wg::Quantity);
    PressKey(Editor(), Qt::Key_End);
    ASSERT_EQ(Col(), wg::UnitPrice) << "the doctor's unit price is open, its amount skipped";
    Enter("750");
    EXPECT_EQ(Cell(1, wg::UnitPrice), "750");
    EXPECT_EQ(Cell(1, wg::Amount), "750");
    EXPECT_EQ(Row(), 2) << "nothing editable right of the fee: the row is finished";
}

// A doctor's fee is a number above zero: an empty, zero or non-numeric fee is refused and the row stays unpriced;
// a fee the amount column cannot hold is refused too.
TEST_F(WalkInGrid, DoctorsFeeMustBeANumberAboveZero)
{
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Please enter the doctor's fee of SANTOS, JOSE: its unit price must be greater than zero(0)."},
        {"0", "Please enter the doctor's fee of SANTOS, JOSE: its unit price must be greater than zero(0)."},
        {"ABC", "The unit price must be a number, for example 350.00."},
        {"7.5.0", "The unit price must be a number, for example 350.00."},
        {"99999999999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.Clear();
        OpenWalkIn();
        Item("MD", "1001");
        PressKey(Editor(), Qt::Key_End);
        ASSERT_EQ(Col(), wg::UnitPrice);
        Enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(prompts.LastText(), c.message ? QString::fromLatin1(c.message) : core::AmountTooLargeMessage());
        EXPECT_EQ(Cell(1, wg::UnitPrice), "0");
        EXPECT_EQ(Cell(1, wg::Amount), "0");
        EXPECT_EQ(walkIn->UnpricedDoctorRow(), 1);
        EXPECT_EQ(Row(), 1) << "the row is not finished";
    }
    // The fee cell takes digits only as the nurse types.
    prompts.Clear();
    OpenWalkIn();
    Item("MD", "1001");
    PressKey(Editor(), Qt::Key_End);
    Editor()->clear();
    PressKey(Editor(), Qt::Key_X, QStringLiteral("X"));
    EXPECT_TRUE(Editor()->text().isEmpty());
}

// With HospAllowEditAmount on, the amount of every row can be raised but never lowered below quantity x price.
TEST_F(WalkInGrid, EditableAmountCanBeRaisedNotLowered)
{
    core::HospAllowEditAmount = true;
    OpenWalkIn();
    Item("PH", "0012");
    Enter("2");
    ASSERT_EQ(Col(), wg::Amount) << "the unit price is skipped";
    prompts.Answer(ui::Answer::Ok);
    Enter("5");
    EXPECT_EQ(prompts.LastText(), "Total Amount should be greater than or equal to QTY * Unit Price.");
    EXPECT_EQ(Cell(1, wg::Amount), "12");
    Enter("20");
    EXPECT_EQ(Cell(1, wg::Amount), "20");
    EXPECT_EQ(Row(), 2);
}

TEST_F(WalkInGrid, TypedUnitPriceBelowTheItemsPriceIsPutBack)
{
    core::HospAllowEditAmount = false;
    OpenWalkIn();
    Item("MD", "1001");
    // A doctor's looked-up price is 0, so any fee goes; a higher looked-up price is the least the row takes.
    grid->setTextMatrix(1, wg::LookupUnitPrice, "500");
    PressKey(Editor(), Qt::Key_End);
    Enter("300");
    EXPECT_EQ(prompts.LastText(), "Unit Price should be greater or equal to 500");
    EXPECT_EQ(Cell(1, wg::UnitPrice), "500");
    EXPECT_EQ(Cell(1, wg::Amount), "500");
}

// The unit price a doctor's row opens belongs to that row: another department's row keeps its own skipped columns.
TEST_F(WalkInGrid, ExemptColumnsBelongToTheirRow)
{
    OpenWalkIn();
    Item("MD", "1001");
    Enter("1");
    ASSERT_EQ(Row(), 2);
    Item("ER", "5940");
    ASSERT_EQ(Col(), wg::Quantity);
    PressKey(Editor(), Qt::Key_End);
    EXPECT_EQ(Col(), wg::Quantity) << "a service row's unit price stays closed below a doctor's row";
    PressKey(Editor(), Qt::Key_Up);
    ASSERT_EQ(Row(), 1);
    PressKey(Editor(), Qt::Key_End);
    EXPECT_EQ(Col(), wg::UnitPrice) << "the doctor's row keeps its fee open";
}

TEST_F(WalkInGrid, RowLimitStopsTheGridGrowing)
{
    core::NurseAssessmentMaxItems = 3;
    OpenWalkIn();
    items.picks.push_back("PK1P");
    for (const char* code : {"0012", "PK1P"}) {
        Item("PH", code);
        Enter("1");
    }
    Item("ER", "5940");
    Enter("1");
    EXPECT_EQ(grid->Rows(), 4) << "three data rows, no fourth";
    Item("ER", "5950");
    EXPECT_EQ(grid->Rows(), 4);
}

TEST_F(WalkInGrid, F3OnTheFirstRowEmptiesItNumberIncludedAndKeepsTheOthers)
{
    OpenWalkIn();
    Item("PH", "0012");
    Enter("1");
    Item("ER", "5940");
    Enter("1");
    Item("ER", "5950");
    Enter("1");
    ASSERT_EQ(grid->Rows(), 5);
    grid->setRow(1);
    PressKey(Editor(), Qt::Key_F3);
    EXPECT_EQ(RowCells(1), QStringList({"", "", "", "", "", ""}));
    EXPECT_TRUE(Cell(1, wg::Number).isEmpty());
    EXPECT_EQ(Cell(2, wg::ItemCode), "5940");
    EXPECT_EQ(Cell(3, wg::ItemCode), "5950");
}

TEST_F(WalkInGrid, HomeAndEndPassOverTheDescription)
{
    OpenWalkIn();
    Item("PH", "0012");
    ASSERT_EQ(Col(), wg::Quantity);
    PressKey(Editor(), Qt::Key_Home);
    EXPECT_EQ(Col(), wg::ItemCode);
    PressKey(Editor(), Qt::Key_End);
    EXPECT_EQ(Col(), wg::Quantity);
}

TEST_F(WalkInGrid, ApostrophePassesUnchangedAndLettersBecomeCapitals)
{
    OpenWalkIn();
    int key = '\'';
    walkIn->Entry().txtEntry_KeyPress(key);
    EXPECT_EQ(key, '\'');
    int window = '\'';
    walkIn->Entry().Form_KeyPress(window);
    EXPECT_EQ(window, '\'');
    int letter = 'a';
    walkIn->Entry().txtEntry_KeyPress(letter);
    EXPECT_EQ(letter, 'A');
}

} // namespace
