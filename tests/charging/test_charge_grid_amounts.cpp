// The quantity and unit price columns of the charge entry grid: the quantity's refusals, the stock test, the price
// rules (list cost, the fixed and the company mark-up, oxygen read from a tank, STAT/holiday, the typed mark-up)
// and the unit price that may only be raised.

#include "ChargeGridHarness.h"

#include "core/modQuantityRules.h"
#include "core/modServices.h"

namespace {

using namespace testsupport;

// The tests set the program-wide core values first, then call Open() for a fresh grid, Item() to
// fill department and code, and Enter() to end the cell the editor stands on. Answers to questions
// are queued before the Enter that raises them.
class ChargeGridAmounts : public ChargeGridHarness {};

// Every refusal must leave the row as it was, which is why the loop can go on to the next text
// without opening the grid again.
TEST_F(ChargeGridAmounts, AQuantityThatIsNoPositiveWholeNumberIsRefusedAndTheEditorComesBack)
{
    Open();
    Item("ER", "5940");
    for (const char* typed : {"0", "", "AB", "-1"}) {
        SCOPED_TRACE(typed);
        Enter(QString::fromLatin1(typed));
        EXPECT_EQ(prompts.LastText(), "Quantity should be greater than zero(0).");
        EXPECT_EQ(Col(), cg::Quantity);
        EXPECT_TRUE(EditorShown());
        EXPECT_EQ(Editor()->text(), "1") << "the cell's former text";
        EXPECT_EQ(Row(), 1);
    }
    // 1.5 is greater than zero, so it passes the first test and is stopped by the whole number
    // test, which has its own message.
    Enter("1.5");
    EXPECT_EQ(prompts.LastText(), "You are only allowed to enter whole number for quantity.");
    EXPECT_EQ(Cell(1, cg::Quantity), "1");

}

// Parts of a unit only for medicines, supplies and the oxygen reading, and only with ERAllowDecimalQty on; an exam,
// a procedure, a service or a doctor's fee is charged in whole units whatever the parameter says.
TEST_F(ChargeGridAmounts, OnlyStockLinesAndOxygenTakePartsOfAUnit)
{
    // The result depends on the kind of line and on the parameter together, so each kind is tried
    // with decimals on and off.
    struct Case {
        const char* dept;
        const char* item;
        bool decimals;
        const char* message; // nullptr: 1.5 is taken
    };
    // The exam is refused either way, but with a different message: with decimals on, the reason
    // is the kind of line and no longer the setting.
    const Case cases[] = {
        {"ER", "5940", true, "Exams, procedures and services are charged in whole units. Please enter a whole "
                             "number for the quantity."},
        {"ER", "5940", false, "You are only allowed to enter whole number for quantity."},
        {"PH", "0012", true, nullptr},
        {"PH", "0012", false, "You are only allowed to enter whole number for quantity."},
        {"OX", "OX01", true, nullptr},
        {"OX", "OX01", false, "You are only allowed to enter whole number for quantity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + (c.decimals ? " decimals on" : " decimals off"));
        // The parameter row stays in the database between cases. Without this delete a "decimals
        // off" case would still find the row of the case before it, and the reload below then
        // takes over its absence.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERAllowDecimalQty'");
        if (c.decimals)
            Parameter("ERAllowDecimalQty");
        else
            core::AppParams.LoadParameters();
        // Clearing the prompts makes sure LastText belongs to this case and not to the one before.
        prompts.Clear();
        Open();
        Item(QString::fromLatin1(c.dept), QString::fromLatin1(c.item));
        prompts.Answer(ui::Answer::No); // oxygen: not read from a tank
        Enter("1.5");
        if (c.message) {
            EXPECT_EQ(prompts.LastText(), QString::fromUtf8(c.message));
            EXPECT_EQ(Cell(1, cg::Quantity), "1");
            EXPECT_EQ(Col(), cg::Quantity);
        } else {
            EXPECT_EQ(Cell(1, cg::Quantity), "1.5");
        }
    }
}

// A quantity or an amount the server's columns cannot hold is refused; a quantity over the station's ceiling is
// asked about once.
TEST_F(ChargeGridAmounts, QuantitiesAndAmountsBeyondTheColumnsAreRefusedAndLargeOnesAsked)
{
    // At this price one unit still fits the amount column and two do not, so the last step meets
    // the amount limit with a quantity that is itself harmless.
    items.Add("0050", "IMPLANT", 6000000000.0, 6000000000.0);
    Open();
    Item("ER", "5940");
    // A quantity of this size is refused outright; the question about the ceiling is only for
    // quantities the column can hold.
    Enter("1000000000000000");
    EXPECT_EQ(prompts.LastText(), core::QuantityTooLargeMessage());
    EXPECT_EQ(Cell(1, cg::Quantity), "1");

    prompts.Clear();
    prompts.Answer(ui::Answer::No);
    // Answering No puts the former quantity back and keeps the editor in the column, so the same
    // 1500 can be entered again below.
    Enter("1500");
    EXPECT_EQ(prompts.LastText(), "The quantity 1500 is more than 1000. Is this quantity right?");
    EXPECT_EQ(Cell(1, cg::Quantity), "1");
    EXPECT_EQ(Col(), cg::Quantity);
    prompts.Clear();
    prompts.Answer(ui::Answer::Yes);
    Enter("1500");
    // Exactly one prompt: once Yes is given, the rest of the row's calculation must not ask again.
    // The amount is then 1500 x 100 = 150000.
    EXPECT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(Cell(1, cg::Quantity), "1500");
    EXPECT_EQ(Cell(1, cg::Amount), "150000");

    // The station's own ceiling.
    Parameter("ERQuantityCeiling", "5000");
    prompts.Clear();
    Open();
    Item("ER", "5940");
    Enter("4000");
    EXPECT_TRUE(prompts.Texts().isEmpty());
    EXPECT_EQ(Cell(1, cg::Quantity), "4000");

    // Two implants would be 12,000,000,000.00: more than an amount column holds.
    prompts.Clear();
    Open();
    Item("PH", "0050");
    Enter("2");
    EXPECT_EQ(prompts.LastText(), core::AmountTooLargeMessage());
    // The refused quantity leaves the amount of the former one standing: 1 x 6000000000.
    EXPECT_EQ(Cell(1, cg::Amount), "6000000000");
    EXPECT_EQ(Col(), cg::Quantity);
}

TEST_F(ChargeGridAmounts, AQuantityAboveTheStockOnHandIsRefusedAndEmptied)
{
    // The stock test is tied to this program-wide switch, so it is turned on before the grid is
    // opened.
    core::StockOnHandCheck = true;
    // The last argument is the stock on hand: 3 is one too many, while 2 takes all of it and is
    // allowed, giving 2 x 10 = 20.
    items.Add("0030", "GAUZE", 10, 10, 2);
    Open();
    Item("PH", "0030");
    Enter("3");
    EXPECT_EQ(prompts.LastText(), "Stock is not enough for the quantity entered. Remaining stock is: 2");
    // Unlike the other refusals, this one does not bring back the former quantity: both the cell
    // and the editor are left empty.
    EXPECT_EQ(Cell(1, cg::Quantity), "");
    EXPECT_EQ(Col(), cg::Quantity);
    EXPECT_EQ(Editor()->text(), "");
    Enter("2");
    EXPECT_EQ(Cell(1, cg::Amount), "20");

    // Another search (another row's item, another window's) leaves a well-stocked item current: the row's quantity
    // is still held against its own item's stock.
    items.Add("0031", "COTTON", 10, 10, 500);
    Open();
    Item("PH", "0030");
    // 50 lies between the two stocks, 2 and 500. Held against the item searched last it would
    // pass; only the row's own item refuses it.
    items.SearchDrug("0031", "20", QString());
    Enter("50");
    EXPECT_EQ(prompts.LastText(), "Stock is not enough for the quantity entered. Remaining stock is: 2");
    EXPECT_EQ(Cell(1, cg::Quantity), "");
}

// The stock flag chooses the kind of row: a pharmacy item when true, an emergency room service
// when false. Both cost 100, so the amounts differ by rule alone.
struct ListCostCase {
    const char* name;
    bool stock;
    bool listCost;
    bool markUp;
    double coMarkUpRate;
    const char* amount;
};

TEST_F(ChargeGridAmounts, TheAmountFollowsTheListCostRuleOfTheRowsKind)
{
    items.Add("0040", "SYRINGE", 100, 100);
    // Two units cost 200 before any mark-up. The company rate of 10 % makes it 220 on stock, while
    // a service ignores that rate. The fixed mark-up adds 50 to each unit, 2 x 150 = 300, and
    // needs the list cost setting as well.
    const ListCostCase cases[] = {
        {"stock, no list cost", true, false, false, 10, "200"},
        {"stock with the company mark-up rate", true, true, false, 10, "220"},
        {"stock without a company rate", true, true, false, 0, "200"},
        {"service with the fixed mark-up", false, true, true, 0, "300"},
        {"service without list cost", false, false, true, 0, "200"},
        {"service, list cost only", false, true, false, 10, "200"},
    };
    for (const ListCostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All three inputs are set on every pass, because values left by the previous case would
        // otherwise decide this one.
        core::HospListCost = c.listCost;
        core::HospMarkUp = c.markUp;
        visit.CoMarkUpRate = c.coMarkUpRate;
        Open();
        if (c.stock)
            Item("PH", "0040");
        else
            Item("ER", "5940");
        Enter("2");
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(1, cg::Quantity), "2");
    }
}

// The reading is the pressure used, not the gauge value. With computation 0 it is priced per 100
// PSI, with 1 it is multiplied by the unit price like a plain quantity.
struct OxygenCase {
    const char* name;
    int reading;
    int computation;
    bool stat;
    ui::Answer statAnswer;
    bool markUp;
    const char* quantity;
    const char* amount;
    const char* flag;
};

TEST_F(ChargeGridAmounts, ATankReadOxygenRowIsPricedByItsReadingAndTheStatAnswerStartsFromThatAmount)
{
    core::HospCashStatRate = 30;
    // The unit price is 40. 150 PSI cost 150 / 100 x 40 = 60, and 50 PSI cost a full 40 and not
    // 20. As a plain quantity 150 x 40 = 6000. The STAT surcharge is 30 % of one unit price, so 60
    // + 12 = 72. Without STAT the 60 stays, even with the fixed mark-up on.
    const OxygenCase cases[] = {
        {"150 PSI", 150, 0, false, ui::Answer::No, false, "150", "60", "1"},
        {"below 100 PSI: one unit price", 50, 0, false, ui::Answer::No, false, "50", "40", "1"},
        {"no reading", 0, 0, false, ui::Answer::No, false, "1", "40", "0"},
        {"quantity times price", 150, 1, false, ui::Answer::No, false, "150", "6000", "1"},
        {"STAT adds one surcharge to the PSI amount", 150, 0, true, ui::Answer::Yes, false, "150", "72", "1"},
        {"not STAT keeps the PSI amount", 150, 0, true, ui::Answer::No, true, "150", "60", "1"},
    };
    for (const OxygenCase& c : cases) {
        SCOPED_TRACE(c.name);
        psiReading = c.reading;
        core::HospPSIOxygenComputation = qint16(c.computation);
        core::HospStat = c.stat;
        core::HospMarkUp = c.markUp;
        Open();
        Item("OX", "OX01");
        prompts.Clear();
        // The answers are used in the order of the questions: first the tank, then STAT. Clearing
        // the prompts beforehand makes the tank question the first text.
        prompts.Answer(ui::Answer::Yes);
        if (c.stat)
            prompts.Answer(c.statAnswer);
        // The typed 7 does not survive: the reading replaces it as the quantity, or 1 does when
        // there is no reading.
        Enter("7");
        ASSERT_GE(prompts.Texts().size(), 1);
        EXPECT_EQ(prompts.Texts()[0], "Is this a PSI Oxygen?");
        EXPECT_EQ(prompts.Shown()[0].defaultButton, ui::Answer::No);
        EXPECT_EQ(Cell(1, cg::Quantity), c.quantity);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(1, cg::PSIFlag), c.flag);
        // The last reading is what remains of 2000 after the use, 1850 for 150, and stays empty
        // when nothing was read.
        EXPECT_EQ(Cell(1, cg::PSILastReading), c.reading > 0 ? QString::number(2000 - c.reading) : QString());
        // This follows the Yes to the tank question, so it is true even in the case without a
        // reading, where the row's flag is "0".
        EXPECT_TRUE(entry->IsPSIOxygen());
    }
}

// Answering No treats oxygen like any counted item: 2 x 40 = 80, or 2 x (40 + 50) = 180 with the
// fixed mark-up. A row not read from a tank does take that mark-up.
TEST_F(ChargeGridAmounts, OxygenNotReadFromATankIsTheTypedQuantityAtTheUnitPrice)
{
    for (const bool markUp : {false, true}) {
        core::HospMarkUp = markUp;
        Open();
        Item("OX", "OX01");
        prompts.Answer(ui::Answer::No);
        Enter("2");
        EXPECT_EQ(Cell(1, cg::Amount), markUp ? "180" : "80");
        EXPECT_EQ(Cell(1, cg::Quantity), "2");
        EXPECT_EQ(Cell(1, cg::PSIFlag), "0");
        EXPECT_FALSE(entry->IsPSIOxygen());
    }
}

// The surcharge does not grow with the quantity: 3 x 100 plus 30 % of a single 100 is 330, not
// 390. After No the fixed mark-up applies if it is on, 3 x 150 = 450.
TEST_F(ChargeGridAmounts, TheStatSurchargeIsOneUnitPricesWorthOncePerRow)
{
    core::HospStat = true;
    core::HospCashStatRate = 30;
    struct {
        ui::Answer answer;
        bool markUp;
        const char* amount;
        const char* recorded;
    } const cases[] = {{ui::Answer::Yes, false, "330", "Y"}, {ui::Answer::No, true, "450", "N"},
                       {ui::Answer::No, false, "300", "N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        core::HospMarkUp = c.markUp;
        Open();
        Item("ER", "5940");
        prompts.Answer(c.answer);
        Enter("3");
        EXPECT_EQ(prompts.LastText(), "Is it Stat/Holiday?");
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        // The answer is also kept program-wide, as "Y" or "N", and must be replaced on each row.
        EXPECT_EQ(core::StatHolidayAnswer, c.recorded);
    }
}

// The typed mark-up is added to the unit price but counts once in the amount: 2 x 100 + 10 = 210,
// not 2 x 110 = 220.
TEST_F(ChargeGridAmounts, ATypedMarkUpIsInTheRowOnceHoweverOftenTheQuantityIsEntered)
{
    Parameter("ERInputMarkUpPostCharge");
    typedMarkUp = 10;
    Open();
    Item("ER", "5940");
    Enter("2");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "110");
    EXPECT_EQ(Cell(1, cg::Amount), "210");

    entry->Entry().MoveTo(1, cg::Quantity);
    Enter("2");
    // The mark-up is asked for again on every entry of the quantity, so the row has to drop the
    // old one first or the price would climb to 120.
    EXPECT_EQ(markUpAsked, 2);
    EXPECT_EQ(Cell(1, cg::UnitPrice), "110") << "the mark-up replaces the one added before";
    EXPECT_EQ(Cell(1, cg::Amount), "210");

    // A mark-up of 0 takes the earlier one off again: the price is back to 100 and the amount is 3
    // x 100.
    typedMarkUp = 0;
    entry->Entry().MoveTo(1, cg::Quantity);
    Enter("3");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "100");
    EXPECT_EQ(Cell(1, cg::Amount), "300");

    // The item entered again starts from its own price.
    typedMarkUp = 5;
    entry->Entry().MoveTo(1, cg::Quantity);
    Enter("1");
    // The row still carries the mark-up of 5 when its item changes. The new item must show its
    // plain 200, and gets the 5 only when its own quantity is entered.
    entry->Entry().MoveTo(1, cg::ItemCode);
    Enter("5950");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "200");
    Enter("1");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "205");
    EXPECT_EQ(Cell(1, cg::Amount), "205");
}

TEST_F(ChargeGridAmounts, AUnitPriceBelowTheLookUpPriceComesBackAsTheLookUpPrice)
{
    // A service row lets the editor into the unit price only when both settings are on; with
    // either off, Enter on the quantity would end the row.
    core::HospShowAmount = true;
    core::HospAllowEditAmount = true;
    Open();
    Item("ER", "5940");
    Enter("2");
    // An assertion that stops the test, since the prices typed next would otherwise go into
    // another cell.
    ASSERT_EQ(Col(), cg::UnitPrice);
    Enter("50");
    EXPECT_EQ(prompts.LastText(), "Unit Price should be greater >= 100");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "100");
    // The cell and the editor both go back to 100, so pressing Enter again does not send the
    // refused 50 a second time.
    EXPECT_EQ(Editor()->text(), "100");
    EXPECT_EQ(Col(), cg::UnitPrice);
    // A higher price is taken, the amount follows as 2 x 150 = 300, and the row is finished.
    Enter("150");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "150");
    EXPECT_EQ(Cell(1, cg::Amount), "300");
    EXPECT_EQ(Row(), 2);
}

} // namespace
