// The receivable grid's look-up and pricing: stock items by the visit's price, services by rate letter, doctors'
// fees, mark-ups, oxygen read from a tank, and the checks of quantity, unit price and amount.

#include "ReceivableGridHarness.h"
#include "../assessments/QuantityRulesCases.h"


namespace {

using namespace testsupport;

// Enters items through the grid and checks the price, amount and helper columns that the look-up
// leaves in the row, then the checks made when a quantity, price or amount is typed. The outside
// answers are prepared first: stock items and picks, doctors' fees, mark-ups and tank readings are
// set on the harness before the entry that asks for them. Tests that loop over cases reopen the
// grid on each pass, while global settings and recorded prompts carry over unless a pass sets or
// clears them.
class ReceivableGridPricing : public ReceivableGridHarness {
protected:
    void Setting(const QString& field, bool on)
    {
        // Removes the field's earlier value before storing 1 or 0, so a loop can switch the same
        // setting on and off without an old row staying behind.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {field});
        Parameter(field, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

// The flags are the conditions that compete for the rate letter. An empty price means that no rate
// was found.
struct RateCase {
    const char* name;
    bool admission;
    const char* room;
    bool hmoPatient;
    bool mervale;
    bool rateI;
    bool hmoRate;
    const char* price;
    const char* amount;
};

TEST_F(ReceivableGridPricing, AServiceIsPricedAtTheRateLetterOfThePatient)
{
    core::HospShowAmount = true;
    // Inserted once, before the loop. The cases then just link the patient to this company or
    // unlink him through AccountNum.
    Exec("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C902', 'HEALTH PLAN', 'P')");
    // The order of precedence shows in the prices: an HMO patient with the HMO rate enabled comes
    // before rate I, then mervale, then the room's class or the out-patient's class A. The sixth
    // case has all the flags on and gets 108, not 109 or 106. The HMO rate alone changes nothing
    // and leaves the room's 103.
    const RateCase cases[] = {
        {"out-patient of class A", false, "", false, false, false, false, "100", "100"},
        {"admission in a room of class C", true, "201", false, false, false, false, "103", "103"},
        {"mervale out-patient: B", false, "", false, true, false, false, "102", "102"},
        {"mervale admission: F", true, "201", false, true, false, false, "106", "106"},
        {"rate I over mervale", true, "201", false, true, true, false, "109", "109"},
        {"HMO patient over rate I", true, "201", true, true, true, true, "108", "108"},
        {"HMO rate without an HMO patient", true, "201", false, false, false, true, "103", "103"},
        {"a room without a class leaves no price", true, "ERX", false, false, false, false, "", "0"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.admission)
            AdmissionVisit(QString::fromLatin1(c.room));
        else
            OutPatientVisit();
        // Written on each pass, with a null account for the others, so the HMO link of one case
        // does not reach the next.
        Exec("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ? WHERE IDNum = ?",
             {c.hmoPatient ? QStringLiteral("C902") : QString(), kAdmission});
        core::HospMervale = c.mervale;
        core::NurseERRateI = c.rateI;
        Setting(QStringLiteral("EnableERHMORate"), c.hmoRate);
        OpenReceivable();
        Item("ER", "5940");
        // With amounts shown, a row without a price is kept and no prompt appears: room ERX gives
        // a blank price and an amount of 0.
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(1, cg::LookupUnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Quantity), "1");
        EXPECT_EQ(Col(), cg::Quantity);
        EXPECT_TRUE(prompts.Shown().empty());
    }
}

TEST_F(ReceivableGridPricing, WithoutAmountsShownARowWithoutAPriceIsEmptiedNumberAndAll)
{
    struct Case {
        const char* name;
        const char* dept;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"a free service", "ER", "5960",
         "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance."},
        {"a doctor without fees", "MD", "1002",
         "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the prompts of the previous case, so the assertion below can be met just by a
        // message of this one.
        prompts.Clear();
        OpenReceivable();
        Item(c.dept, c.code);
        ASSERT_FALSE(prompts.Shown().empty());
        EXPECT_EQ(prompts.LastText(), c.message);
        EXPECT_EQ(prompts.Shown().back().icon, ui::Icon::Critical);
        // Starts at column 0, so the row number must go too, unlike F3 or a changed department,
        // which keep it.
        for (int col = 0; col < cg::Count; ++col)
            EXPECT_EQ(Cell(1, col), "") << col;
        EXPECT_EQ(Row(), 1);
        EXPECT_EQ(Col(), cg::DeptCode);
        EXPECT_TRUE(EditorShown());
    }
}

TEST_F(ReceivableGridPricing, AStockItemIsFoundByCodeOrPickedAndPricedForTheVisit)
{
    struct Case {
        const char* name;
        bool admission;
        bool sellingPriceIn;
        const char* price;
    };
    // Item 0012 has two prices, 5 for in-patients and 6 for out-patients. An out-patient pays 6
    // unless the setting puts him on the in-patient price, and an admission pays 5 with the
    // setting off.
    const Case cases[] = {
        {"out-patient of class A", false, false, "6"},
        {"out-patient, supplies at the in-patient price", false, true, "5"},
        {"admission", true, false, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.admission)
            AdmissionVisit();
        else
            OutPatientVisit();
        core::NurseERSuppliesSellingPriceIn = c.sellingPriceIn;
        // Cleared so that the last search read below was made in this pass.
        items.searches.clear();
        OpenReceivable();
        Item("PH", "0012");
        EXPECT_TRUE(items.listedFrom.isEmpty()) << "a number is looked up as a code";
        ASSERT_FALSE(items.searches.empty());
        EXPECT_EQ(items.searches.back().location, "20");
        EXPECT_EQ(Cell(1, cg::Description), "BIOGESIC");
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Amount), c.price);
        EXPECT_EQ(Cell(1, cg::InvLocationID), "20");
        EXPECT_EQ(Col(), cg::Quantity);
    }

    // The pick is prepared before letters are typed. PARA opens the list where the digits of 0012
    // did not, and the cell ends up with the picked code instead of the typed letters.
    items.picks = {QStringLiteral("0012")};
    OpenReceivable();
    Item("CS", "PARA");
    EXPECT_EQ(items.listedFrom, QStringList{"PARA"});
    EXPECT_EQ(Cell(1, cg::ItemCode), "0012");
}

TEST_F(ReceivableGridPricing, AnInactiveOrExhaustedItemIsRefusedAlsoWhenPicked)
{
    // The numbers are the in-patient price, the out-patient price and the stock, and the last
    // argument marks the item inactive. With 100 in stock, 0020 can be refused for its inactivity
    // alone.
    items.Add(QStringLiteral("0020"), QStringLiteral("OLD SYRUP"), 5, 6, 100, true);
    items.Add(QStringLiteral("0021"), QStringLiteral("GAUZE"), 5, 6, 0);
    core::StockOnHandCheck = true;
    items.picks = {QStringLiteral("0020")};
    OpenReceivable();
    Item("PH", "SYRUP");
    EXPECT_EQ(prompts.LastText(), "Record is inactive. Please check build file of items.");
    EXPECT_EQ(prompts.Shown().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    EXPECT_EQ(Col(), cg::ItemCode);

    // The refusal left the cursor on the item code, so the next code is typed into the same cell.
    // Being digits, it is looked up directly and not through the list.
    Enter("0021");
    EXPECT_EQ(prompts.LastText(), "GAUZE has no stocks left. The system can't process the specified item.");
    EXPECT_EQ(Cell(1, cg::ItemCode), "");

    Enter("0099");
    EXPECT_EQ(prompts.LastText(), "Code does not exist.");
}

TEST_F(ReceivableGridPricing, TheStockCheckOfAQuantityReadsTheRowsOwnItem)
{
    items.Add(QStringLiteral("0013"), QStringLiteral("AMOXICILLIN"), 5, 6, 5);
    core::StockOnHandCheck = true;
    OpenReceivable();
    Line("PH", "0013");
    Line("PH", "0012"); // the item looked up last has 100 in stock
    entry->Entry().MoveTo(1, cg::Quantity);
    // Ten is more than the 5 left of 0013 but less than the 100 of 0012, so a check against the
    // item looked up last would let it pass.
    Enter("10");
    EXPECT_EQ(prompts.LastText(), "Stock is not enough for the quantity entered. Remaining stock is: 5");
    // A quantity beyond the stock blanks the cell and keeps the editor open for another try,
    // whereas a zero or a fraction keeps the old quantity and hides the editor.
    EXPECT_EQ(Cell(1, cg::Quantity), "");
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), cg::Quantity);
    EXPECT_TRUE(EditorShown());
    Enter("4");
    EXPECT_EQ(Cell(1, cg::Quantity), "4");
    // 4 at the out-patient price of 6.
    EXPECT_EQ(Cell(1, cg::Amount), "24");
}

TEST_F(ReceivableGridPricing, ADoctorsFeeComesFromHisFeeListOrHisRateForTheClass)
{
    core::HospShowAmount = true;
    fees = {800};
    OpenReceivable();
    Item("MD", "1001");
    // Asserted because the first request is indexed right below.
    ASSERT_EQ(feeAsked.size(), 1u);
    EXPECT_EQ(feeAsked[0].value(core::keys::DoctorCode).toString(), "1001");
    EXPECT_EQ(feeAsked[0].value(core::keys::DoctorName).toString(), "SANTOS, JOSE");
    EXPECT_EQ(Cell(1, cg::Description), "SANTOS, JOSE");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "800");
    EXPECT_EQ(Cell(1, cg::Amount), "800");
    EXPECT_EQ(Cell(1, cg::ARCode), "") << "a doctor's fee takes no AR code";

    OpenReceivable();
    Item("MD", "1002");
    // The count stays at 1 although the harness still offers a fee of 800, so doctor 1002 is
    // priced without asking for a fee.
    EXPECT_EQ(feeAsked.size(), 1u) << "no fee list: the rate of the out-patient's class";
    EXPECT_EQ(Cell(1, cg::UnitPrice), "700");
    EXPECT_EQ(Cell(1, cg::LookupUnitPrice), "700");

    // The fee may be raised, never lowered.
    PressKey(Editor(), Qt::Key_End);
    ASSERT_EQ(Col(), cg::UnitPrice);
    // The floor is the rate that was looked up. 600 is below 700, so both the cell and the editor
    // go back to 700, while 900 is accepted and carried into the amount for the quantity of 1.
    Enter("600");
    EXPECT_EQ(prompts.LastText(), "Unit Price should be greater or equal to 700");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "700");
    EXPECT_EQ(Editor()->text(), "700");
    Enter("900");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "900");
    EXPECT_EQ(Cell(1, cg::Amount), "900");
}

TEST_F(ReceivableGridPricing, AnErServiceTakesTheMarkUpPickedOverItsLookUpPrice)
{
    Parameter("UseNewERMarkUp");
    struct Case {
        int operation;
        double value;
        const char* price;
        const char* text;
    };
    // Operation 1 adds a fraction of the price, 100 + 100 * 0.2 = 120, and operation 2 adds a flat
    // sum, 100 + 50 = 150. An operation of 3 or a value of 0 leaves the price at 100 and writes no
    // mark-up text.
    const Case cases[] = {{1, 0.2, "120", " 20%"}, {2, 50, "150", "50"}, {3, 5, "100", ""}, {1, 0, "100", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operation << " " << c.value);
        // The mark-up is asked for while the item is entered, so both values must be in place
        // before Item.
        markUpOperation = c.operation;
        markUpValue = c.value;
        OpenReceivable();
        Item("ER", "5940");
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Amount), c.price);
        EXPECT_EQ(Cell(1, cg::MarkUpText), c.text);
        // The look-up price keeps the 100 from before the mark-up, so the base can still be told
        // from the charged price.
        EXPECT_EQ(Cell(1, cg::LookupUnitPrice), "100");
    }
}

struct OxygenCase {
    const char* name;
    int reading;      // consumed; 0: the reading dialog left without saving
    int computation;  // HospPSIOxygenComputation
    const char* quantity;
    const char* amount;
    const char* flag;
};

TEST_F(ReceivableGridPricing, OxygenReadFromATankIsChargedByTheConsumedReading)
{
    // The unit price is 10. Per hundred, 150 gives 1.5 * 10 = 15, while 50 would give half a unit
    // and is charged as one, 10. Per unit, 150 gives 1500. A quantity taken from the reading
    // carries a leading space.
    const OxygenCase cases[] = {
        {"150 consumed: per hundred", 150, 0, " 150", "15", "1"},
        {"50 consumed: one unit", 50, 0, " 50", "10", "1"},
        {"per unit computation", 150, 1, " 150", "1500", "1"},
        {"no reading saved", 0, 0, "1", "10", "0"},
    };
    for (const OxygenCase& c : cases) {
        SCOPED_TRACE(c.name);
        psiReading = c.reading;
        core::HospPSIOxygenComputation = c.computation;
        prompts.Clear();
        OpenReceivable();
        Item("OX", "OX02");
        prompts.Answer(ui::Answer::Yes);
        // The typed 7 does not survive a Yes: the reading replaces it, and without a saved reading
        // the row stands at 1 with the flag 0.
        Enter("7");
        ASSERT_FALSE(prompts.Shown().empty());
        EXPECT_EQ(prompts.LastText(), "Is this a PSI Oxygen?");
        EXPECT_EQ(prompts.Shown().back().defaultButton, ui::Answer::No);
        EXPECT_EQ(Cell(1, cg::Quantity), c.quantity);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(1, cg::PSIFlag), c.flag);
        EXPECT_EQ(recv->IsPSIRow(1), QString::fromLatin1(c.flag) == "1");
    }

    // A reading of 150 is waiting, but after No it must not be used: the typed 3 stands, 3 * 10 =
    // 30, and the reading column stays blank.
    psiReading = 150;
    OpenReceivable();
    Item("OX", "OX02");
    prompts.Answer(ui::Answer::No);
    Enter("3");
    EXPECT_EQ(Cell(1, cg::Quantity), "3");
    EXPECT_EQ(Cell(1, cg::Amount), "30");
    EXPECT_EQ(Cell(1, cg::PSIFlag), "0");
    EXPECT_EQ(Cell(1, cg::PSIInitialReading), "");
}

TEST_F(ReceivableGridPricing, ATankReadingFixesTheAmountOfItsOwnRowOnly)
{
    core::HospShowAmount = true;
    core::HospAllowEditAmount = true;
    psiReading = 150;
    OpenReceivable();
    Item("OX", "OX02");
    prompts.Answer(ui::Answer::Yes);
    Enter("1");
    ASSERT_EQ(Col(), cg::Amount);
    // The row was priced from the reading, 15, so the 99 is dropped, yet Enter still completes the
    // row and opens row 2.
    Enter("99");
    EXPECT_EQ(Cell(1, cg::Amount), "15") << "the reading's amount stays";
    ASSERT_EQ(Row(), 2);

    Item("ER", "5940");
    Enter("1");
    ASSERT_EQ(Col(), cg::Amount);
    // Whether the amount is fixed depends on the row's own reading. Row 2 has none, so 120 passes
    // the floor of 1 * 100 and becomes its amount and price.
    Enter("120");
    EXPECT_EQ(Cell(2, cg::Amount), "120") << "another row's amount stays editable";
    EXPECT_EQ(Cell(2, cg::UnitPrice), "120");
}

TEST_F(ReceivableGridPricing, ARefusedQuantityHidesTheEditorAndKeepsTheCell)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Quantity should be greater than zero(0)."},
        {"2.5", "You are only allowed to enter whole number for quantity."},
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed);
        OpenReceivable();
        Item("ER", "5940");
        Enter(QString::fromLatin1(typed));
        EXPECT_EQ(prompts.LastText(), message);
        // Item had already put a quantity of 1 and an amount of 100 in the row, and the refused
        // entry must leave both as they were.
        EXPECT_EQ(Cell(1, cg::Quantity), "1");
        EXPECT_EQ(Cell(1, cg::Amount), "100");
        EXPECT_EQ(Col(), cg::Quantity);
        EXPECT_FALSE(EditorShown());
    }
}

// The quantity rules of the station, as every entry grid applies them.
TEST_F(ReceivableGridPricing, TheQuantityRulesOfTheStation) { EXPECT_THE_QUANTITY_RULES(OpenReceivable(), cg::Quantity); }

TEST_F(ReceivableGridPricing, ATypedAmountIsNeverBelowQuantityTimesPriceAndSetsThePrice)
{
    core::HospShowAmount = true;
    core::HospAllowEditAmount = true;
    OpenReceivable();
    Item("ER", "5940");
    Enter("1");
    ASSERT_EQ(Col(), cg::Amount);
    // Zero is also below quantity times price, but it gets its own message, so that test has to
    // come first.
    Enter("0");
    EXPECT_EQ(prompts.LastText(), "Amount should be greater than zero(0).");
    // The floor is 1 * 100, so 90 is refused and 100 returns to the cell and the editor, with the
    // cursor still on the amount.
    Enter("90");
    EXPECT_EQ(prompts.LastText(), "Total Amount should be greater than or equal to QTY * Unit Price.");
    EXPECT_EQ(Cell(1, cg::Amount), "100");
    EXPECT_EQ(Editor()->text(), "100");
    EXPECT_EQ(Col(), cg::Amount);
    // An amount above the floor is accepted and the unit price follows it, 120 for a quantity of
    // 1, so the two columns still agree when the row is left.
    Enter("120");
    EXPECT_EQ(Cell(1, cg::Amount), "120");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "120");
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), cg::DeptCode);
}

} // namespace
