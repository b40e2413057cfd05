// The cash assessment's entry grid typed as the nurse types: its layout and row cap, the department and item
// columns (how an item is found, refused and priced by department, item kind, rate letter and site) and the
// quantity, unit price and amount columns (mark-ups, oxygen readings, the STAT/holiday surcharge, the stock test).

#include "../charging/ChargeGridHarness.h"
#include "QuantityRulesCases.h"

#include "assessments/CashAssessmentGrid.h"
#include "assessments/ClinicalAssessmentGrid.h"
#include "assessments/WalkInAssessmentGrid.h"
#include "core/modServices.h"
#include "support/SmallScreen.h"

namespace {

using namespace testsupport;

// Drives the cash assessment's entry grid by keystrokes and checks cells, cursor position and
// messages. A test first sets the hospital settings, the visit and the item library, then calls
// OpenCash, which builds a new grid object over the harness's shared widgets, and then types
// through Item and Enter. Answers to questions must be queued before the keystroke that raises
// them. The hospital settings are process-wide variables, so cases that vary them set them again
// on each pass.
class CashGrid : public ChargeGridHarness {
protected:
    // Adds a service of department SN that costs 700 at every rate letter, so its price proves the
    // lookup path and not the letter, and a room 209 of class I. Prices are shown unless a test
    // turns them off.
    CashGrid()
    {
        Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, "
             "RateC, RateD, RateE, RateF, RateG, RateH, RateI) VALUES "
             "('SN', '1001', 'SPECIAL NURSE DUTY', 700, 700, 700, 700, 700, 700, 700, 700, 700)");
        Exec("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID) VALUES ('209', 'I')");
        core::HospShowAmount = true;
    }
    // Both values outlive the test object; a site or row cap left behind would change how the next
    // test's grid behaves.
    ~CashGrid() override
    {
        core::SiteCode.clear();
        core::NurseAssessmentMaxItems = 0;
    }
    // May be called repeatedly in one test: each call replaces the entry object and resets the
    // grid, while the visit, item library and database rows carry over.
    assessments::CashAssessmentGrid& OpenCash()
    {
        entry = std::make_unique<assessments::CashAssessmentGrid>(
            charging::ChargeEntryContext{grid, prompt, departments, nullptr, &visit, &items, &window});
        window.show();
        entry->Reset_EntryGrid();
        return static_cast<assessments::CashAssessmentGrid&>(*entry);
    }
    // Deletes the field's row before writing it, so a loop can switch the same setting on and off
    // without leaving two rows for it.
    void Setting(const QString& field, bool on)
    {
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {field});
        Parameter(field, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Returns the row in column order, so comparing it with fifteen empty strings proves that
    // nothing was left, the line number included.
    QStringList Cells(int row) const
    {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << Cell(row, c);
        return cells;
    }
};

TEST_F(CashGrid, TheGridHasFifteenColumnsItsOwnPromptsAndF3EmptiesTheFirstRowsNumber)
{
    OpenCash();
    EXPECT_EQ(grid->Cols(), 15);
    EXPECT_EQ(prompt->text(), "Type the Department Code.(See Department Codes for the list)");
    Enter("ER");
    EXPECT_EQ(prompt->text(), "Type the Service Code or First letters of Service Name then Press the <Enter> Key.");
    Enter("5940");
    EXPECT_EQ(Col(), cg::Quantity);
    EXPECT_EQ(prompt->text(), "Type quantity to charge.");
    int f3 = 114;
    // The key code is passed by reference, and the handler sets it to 0 to mark the key as used.
    entry->Entry().Form_KeyDown(f3, 0);
    EXPECT_EQ(f3, 0);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(Cells(1), QStringList(15, QString()));
}

// Cap 2 leaves 3 rows, the heading and two lines, and the cursor returns to the department of row
// 2 because no third line may open. Cap 0 means no limit: three lines give the heading, the lines
// and one open row, 5 in all, with the cursor on row 4.
TEST_F(CashGrid, TheGridNeverHoldsMoreRowsThanTheAssessmentCap)
{
    for (const int cap : {2, 0}) {
        SCOPED_TRACE(cap);
        core::NurseAssessmentMaxItems = qint16(cap);
        OpenCash();
        const std::pair<const char*, const char*> lines[] = {{"ER", "5940"}, {"ER", "5950"}, {"SN", "1001"}};
        for (int i = 0; i < (cap == 2 ? 2 : 3); ++i) {
            Item(QString::fromLatin1(lines[i].first), QString::fromLatin1(lines[i].second));
            Enter("1");
        }
        if (cap == 2) {
            EXPECT_EQ(grid->Rows(), 3);
            EXPECT_EQ(Row(), 2);
            EXPECT_EQ(Col(), cg::DeptCode);
        } else {
            EXPECT_EQ(grid->Rows(), 5);
            EXPECT_EQ(Row(), 4);
        }
    }
}

// One pricing case: the visit and settings to apply, the code to enter, and the unit price and
// amount expected in row 1. An empty price means that no rate was found, which goes with an amount
// of 0.
struct CashRateCase {
    const char* name;
    const char* room; // empty: the out-patient visit
    // Goes to core::NurseERRateI; it moves a class C patient's service from 103 to 109.
    bool rateI;
    // Cancels rateI for this window: with both on, the service is back at 103.
    bool excludeCash;
    bool markUp;
    const char* dept;
    const char* code;
    const char* price;
    const char* amount;
};

TEST_F(CashGrid, AServiceIsPricedAtThePatientsOwnRateLetterOnly)
{
    Exec("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C002', 'HEALTH PLAN', 'P')");
    // The last digit of the room prices shows the rate used: 103 and 303 are rate C, 109 and 309
    // are rate I. The fixed mark-up adds 50 to the amount and leaves the unit price alone, so 100
    // becomes 150; heart station stays at 100.
    const CashRateCase cases[] = {
        {"out-patient class A", "", false, false, false, "ER", "5940", "100", "100"},
        {"admission room class C", "201", false, false, false, "ER", "5940", "103", "103"},
        {"heart station room class C", "201", false, false, false, "HS", "901", "303", "303"},
        {"rate I rule for a service", "201", true, false, false, "ER", "5940", "109", "109"},
        {"rate I rule for heart station", "201", true, false, false, "HS", "901", "309", "309"},
        {"cash excluded from rate I", "201", true, true, false, "ER", "5940", "103", "103"},
        {"room class I: heart station at rate I", "209", false, false, false, "HS", "901", "309", "309"},
        {"room class I: a service has no price", "209", false, false, false, "ER", "5940", "", "0"},
        {"fixed mark-up on a service", "", false, false, true, "ER", "5940", "100", "150"},
        {"no fixed mark-up on heart station", "", false, false, true, "HS", "901", "100", "100"},
        {"SN is a service, not a doctor", "", false, false, false, "SN", "1001", "700", "700"},
    };
    for (const CashRateCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.room)
            AdmissionVisit(QString::fromLatin1(c.room));
        else
            OutPatientVisit();
        core::NurseERRateI = c.rateI;
        Setting(QStringLiteral("ERExcludeCashInRateI"), c.excludeCash);
        core::HospMarkUp = c.markUp;
        OpenCash();
        Item(QString::fromLatin1(c.dept), QString::fromLatin1(c.code));
        EXPECT_EQ(Cell(1, cg::ItemCode), c.code);
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        // The lookup price must equal the unit price straight after the item is found; later edits
        // of the unit price are held against the price that was found.
        EXPECT_EQ(Cell(1, cg::LookupUnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
    }
}

// The same room and service with prices shown keep their row at amount 0. With prices hidden the
// nurse could not see that, so the row is emptied and the cursor goes back to the department.
TEST_F(CashGrid, AnUnpricedServiceIsEmptiedWholeWhenPricesAreHidden)
{
    core::HospShowAmount = false;
    AdmissionVisit(QStringLiteral("209")); // room class I: no rate-I price for other services
    OpenCash();
    Item("ER", "5940");
    EXPECT_EQ(prompts.LastText(), "Record(s) indicate that the amount of the item is zero! \r\n"
                                  "Please contact EDP for further assistance.");
    EXPECT_EQ(Cells(1), QStringList(15, QString()));
    EXPECT_EQ(Col(), cg::DeptCode);
}

TEST_F(CashGrid, ADoctorWithoutActiveFeesIsPricedByRateOrEmptiedWithItsNumber)
{
    // With prices shown: the doctor's rate for the patient's class (A).
    OpenCash();
    // Doctor 1002 is entered twice in this test: here, with prices shown, the rate of 700 is used
    // without opening the fee picker; at the end, with prices hidden, the same code is refused.
    Item("MD", "1002");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "700");
    EXPECT_TRUE(feeAsked.empty());
    // With active fees: the fee picker's fee.
    fees.push_back(850);
    OpenCash();
    Item("MD", "1001");
    ASSERT_EQ(feeAsked.size(), 1u);
    EXPECT_EQ(Cell(1, cg::UnitPrice), "850");
    EXPECT_EQ(Cell(1, cg::LookupUnitPrice), "850");
    // Prices hidden and no active fee: the whole row goes, its number too.
    core::HospShowAmount = false;
    OpenCash();
    Item("MD", "1002");
    EXPECT_EQ(prompts.LastText(), "No Record(s) found in the Doctor's Fee table! \r\n"
                                  "Please contact EDP for further assistance.");
    EXPECT_EQ(Cells(1), QStringList(15, QString()));
}

TEST_F(CashGrid, AStockItemIsTestedInItsPathsOrderAndPricedByVisitAndSite)
{
    // The fifth value is the stock on hand, and the sixth, where given, marks the item inactive.
    items.Add("0050", "NO STOCK", 10, 12, 0);
    items.Add("0060", "OLD ITEM", 10, 12, 5, true);
    core::StockOnHandCheck = true;
    // Picked from the list: duplicate before stock; typed: stock before duplicate.
    OpenCash();
    // The item gets a stock of 5 so that row 1 can be charged, and goes back to 0 afterwards. Row
    // 2 then breaks both rules at once, and the message shows which test came first.
    items.Add("0050", "NO STOCK", 10, 12, 5);
    Item("PH", "0050");
    Enter("1");
    items.Add("0050", "NO STOCK", 10, 12, 0);
    // The choice is queued before the empty code is entered, because the empty code is what opens
    // the list.
    items.picks.push_back("0050");
    Item("PH", "");
    EXPECT_EQ(prompts.LastText(), "Can't charge the same Medicine/Supply.");
    EXPECT_TRUE(Cell(2, cg::Description).isEmpty());
    // The same item typed on the same row now reports the stock, not the duplicate.
    Enter("0050");
    EXPECT_EQ(prompts.LastText(), "NO STOCK has no stocks left. The system can't process the specified item.");
    // An inactive item is refused on both paths.
    for (const bool picked : {false, true}) {
        OpenCash();
        if (picked)
            items.picks.push_back("0060");
        Item("PH", picked ? "" : "0060");
        EXPECT_EQ(prompts.LastText(), "Record is inactive. Please check build file of items.");
        EXPECT_TRUE(Cell(1, cg::ItemCode).isEmpty());
    }
    // A pick list closed without a choice still searches, and finds nothing.
    OpenCash();
    // No pick is queued, so the list opened for BIO closes without a choice.
    Item("PH", "BIO");
    EXPECT_EQ(prompts.LastText(), "Code does not exist.");

    // The price: in-patient for an admission, out-patient for a pharmacy item at NIXOL.
    for (const char* site : {"", "NIXOL"}) {
        SCOPED_TRACE(site);
        core::SiteCode = QString::fromLatin1(site);
        AdmissionVisit();
        OpenCash();
        Item("PH", "0012");
        // The visit is an admission in both passes; the site alone moves the price from 5 to 6.
        EXPECT_EQ(Cell(1, cg::UnitPrice), *site ? "6" : "5");
    }
}

// A quantity of 3 is over the gauze's stock of 2 but well under the plaster's 50, so a test
// against the library's current item would let it through.
TEST_F(CashGrid, TheStockTestOfAQuantityReadsTheRowsOwnItem)
{
    core::StockOnHandCheck = true;
    items.Add("0070", "GAUZE", 10, 10, 2);
    items.Add("0080", "PLASTER", 10, 10, 50);
    OpenCash();
    Item("CS", "0070");
    Enter("1");
    Item("CS", "0080"); // the library's current item is now the plaster
    // Back to the gauze's quantity: its own stock of 2 refuses 3.
    grid->setRow(1);
    // Moving the cursor by hand puts the editor on a finished cell, as when the nurse goes back to
    // correct it.
    grid->setCol(cg::Quantity);
    Enter("3");
    EXPECT_EQ(prompts.LastText(), "Stock is not enough for the quantity entered. Remaining stock is: 2");
    EXPECT_TRUE(Cell(1, cg::Quantity).isEmpty());
    EXPECT_EQ(Col(), cg::Quantity);
}

// One mark-up case: site, visit and kind of item, with the amount expected for a quantity of 2.
struct MarkUpCase {
    const char* name;
    const char* site;
    const char* visit; // admission type of the visit in PATIENT_DATA..tbPatient2
    // True enters pharmacy item 0040 at 100, false enters service 5940 at 103.
    bool stock;
    const char* amount;
};

TEST_F(CashGrid, TheQuantityIsPricedWithTheMarkUpsOfTheWindowsOwnPatient)
{
    core::HospMarkUp = true;
    items.Add("0040", "SYRINGE", 100, 100);
    Exec("INSERT INTO STATION..tbCoMarkUp (Markup) VALUES (10)");
    Exec("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, AdmissiontypeID) VALUES ('000080001', '9')");
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID) VALUES ('000080002', '00001007', '201')");
    Exec("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, AdmissiontypeID) VALUES ('000080002', '1')");
    // Stock: 2 x 100 = 200, and the 10 per cent makes 220. Service: 2 x (103 + 50) = 306 at every
    // site, since the fixed mark-up depends on neither site nor admission type.
    const MarkUpCase cases[] = {
        {"ORQ type 9: stock plus the company per cent", "ORQ", "000080001", true, "220"},
        {"ORQ type 9: service plus 50 a unit", "ORQ", "000080001", false, "306"},
        {"ORQ other type: stock at its price", "ORQ", "000080002", true, "200"},
        {"elsewhere: stock at its price", "", "000080001", true, "200"},
        {"elsewhere: service plus 50 a unit", "", "000080001", false, "306"},
    };
    for (const MarkUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::SiteCode = QString::fromLatin1(c.site);
        AdmissionVisit();
        // AdmissionVisit fills in the visit first; the case's own number is then put over it,
        // before the grid is opened, so that the mark-up is looked up for that patient.
        visit.IdNum = QString::fromLatin1(c.visit);
        auto& cash = OpenCash();
        Item(c.stock ? "PH" : "ER", c.stock ? "0040" : "5940");
        Enter("2");
        EXPECT_EQ(Cell(1, cg::Amount), c.amount); // services of room class C at 103
        EXPECT_EQ(Cell(1, cg::Quantity), "2");
        // The company per cent needs both conditions, site ORQ and admission type 9; either one
        // alone leaves it off.
        EXPECT_EQ(cash.UseCoMarkUp(), QString::fromLatin1(c.site) == "ORQ" && QString::fromLatin1(c.visit) == "000080001");
    }
}

TEST_F(CashGrid, AQuantityThatIsNoPositiveWholeNumberIsRefused)
{
    // Zero, an empty entry and letters all count as no quantity and share one message. The editor
    // stays on the column and offers 1 again.
    for (const char* typed : {"0", "", "ABC"}) {
        OpenCash();
        Item("ER", "5940");
        Enter(QString::fromLatin1(typed));
        EXPECT_EQ(prompts.LastText(), "Quantity should be greater than zero(0).");
        EXPECT_EQ(Col(), cg::Quantity);
        EXPECT_EQ(Editor()->text(), "1");
    }
    OpenCash();
    Item("ER", "5940");
    // 1.5 is above zero, so it gets past the first test and is stopped by the whole-number rule
    // with its own message.
    Enter("1.5");
    EXPECT_EQ(prompts.LastText(), "You are only allowed to enter whole number for quantity.");
}

// The quantity rules of the station, as every entry grid applies them.
TEST_F(CashGrid, TheQuantityRulesOfTheStation) { EXPECT_THE_QUANTITY_RULES(OpenCash(), cg::Quantity); }

// One tank reading case: the reading supplied, the way of computing, the STAT question and its
// answer, and what the row must hold afterwards.
struct CashOxygenCase {
    const char* name;
    int reading;
    // 0 charges by hundreds of PSI with a minimum of one unit price; 1 multiplies the whole
    // reading by the unit price.
    int computation;
    bool stat;
    ui::Answer statAnswer;
    const char* quantity;
    const char* amount;
    const char* flag;
};

TEST_F(CashGrid, ATankReadOxygenRowKeepsItsReadingsAmountAndTheStatAnswerOnlyAddsTheSurcharge)
{
    core::HospCashStatRate = 30;
    // The unit price is 40. A reading of 150 gives 150 / 100 x 40 = 60, 50 PSI is raised to the
    // minimum of 40, and computation 1 gives 150 x 40 = 6000. STAT adds 30 per cent of one unit
    // price, 12, so 60 becomes 72. No reading leaves quantity 1, amount 40 and flag 0.
    const CashOxygenCase cases[] = {
        {"150 PSI", 150, 0, false, ui::Answer::No, "150", "60", "1"},
        {"below 100 PSI: one unit price", 50, 0, false, ui::Answer::No, "50", "40", "1"},
        {"no reading", 0, 0, false, ui::Answer::No, "1", "40", "0"},
        {"quantity times price", 150, 1, false, ui::Answer::No, "150", "6000", "1"},
        {"STAT Yes adds one surcharge", 150, 0, true, ui::Answer::Yes, "150", "72", "1"},
        {"STAT No keeps the reading's amount", 150, 0, true, ui::Answer::No, "150", "60", "1"},
    };
    for (const CashOxygenCase& c : cases) {
        SCOPED_TRACE(c.name);
        psiReading = c.reading;
        core::HospPSIOxygenComputation = qint16(c.computation);
        core::HospStat = c.stat;
        OpenCash();
        Item("OX", "OX01");
        // Clearing here makes the PSI question the first text recorded, which the check on
        // value(0) relies on.
        prompts.Clear();
        prompts.Answer(ui::Answer::Yes);
        // The STAT answer is queued only when that question will be asked, and after the Yes,
        // because the PSI question comes first.
        if (c.stat)
            prompts.Answer(c.statAnswer);
        // The typed 7 appears in no expected quantity: the reading replaces it, or 1 when there is
        // no reading.
        Enter("7");
        EXPECT_EQ(prompts.Texts().value(0), "Is this a PSI Oxygen?");
        EXPECT_EQ(Cell(1, cg::Quantity), c.quantity);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(1, cg::PSIFlag), c.flag);
    }
}

TEST_F(CashGrid, OxygenNotReadFromATankAndTheStatAnswerPriceTheRowFromQuantityAndUnitPrice)
{
    // Oxygen without a tank: the typed quantity at the unit price, plus 50 a unit with the hospital's mark-up.
    for (const bool markUp : {false, true}) {
        core::HospMarkUp = markUp;
        OpenCash();
        Item("OX", "OX01");
        prompts.Answer(ui::Answer::No);
        Enter("3");
        // 3 x 40 = 120, and with the mark-up 3 x 50 more, 270.
        EXPECT_EQ(Cell(1, cg::Amount), markUp ? "270" : "120");
        EXPECT_EQ(Cell(1, cg::PSIFlag), "0");
    }
    // STAT: Yes adds one unit price's worth of the rate once; No adds no fixed mark-up.
    core::HospStat = true;
    core::HospCashStatRate = 30;
    // 3 x 100 = 300. Yes adds 30 per cent of one unit price, 30, and not 30 for each unit, so the
    // result is 330. Answering No with the mark-up on still gives 300, without the 150 it would
    // otherwise add.
    struct {
        ui::Answer answer;
        bool markUp;
        const char* amount;
    } const cases[] = {{ui::Answer::Yes, false, "330"}, {ui::Answer::No, true, "300"}, {ui::Answer::No, false, "300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        core::HospMarkUp = c.markUp;
        OpenCash();
        Item("ER", "5940");
        prompts.Answer(c.answer);
        Enter("3");
        EXPECT_EQ(prompts.LastText(), "Is it Stat/Holiday?");
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
    }
}

// The reading belongs to row 1. If it were held for the whole grid, the doctor's row below would
// be treated as tank oxygen and its unit price could not be changed.
TEST_F(CashGrid, ATankReadingOnOneRowLeavesAnotherRowsUnitPriceEditable)
{
    psiReading = 150;
    fees.push_back(800);
    OpenCash();
    Item("OX", "OX01");
    prompts.Answer(ui::Answer::Yes);
    Enter("1");
    ASSERT_EQ(Row(), 2);
    Item("MD", "1001");
    ASSERT_EQ(Col(), cg::Quantity);
    Enter("1");
    // After the quantity, the doctor's row moves on to the unit price, which is where the fee may
    // be raised.
    ASSERT_EQ(Col(), cg::UnitPrice);
    Enter("900");
    EXPECT_EQ(Cell(2, cg::UnitPrice), "900");
    EXPECT_EQ(Cell(2, cg::Amount), "900");
    // Below the fee found: the fee comes back and the editor stays.
    grid->setRow(2);
    grid->setCol(cg::UnitPrice);
    // The lower limit is the fee found, 800, and not the 900 now in the cell, so 500 brings back
    // 800.
    Enter("500");
    EXPECT_EQ(prompts.LastText(), "Unit Price should be greater >= 800");
    EXPECT_EQ(Cell(2, cg::UnitPrice), "800");
    EXPECT_EQ(Editor()->text(), "800");
    EXPECT_EQ(Col(), cg::UnitPrice);
    // The oxygen item entered again on its row takes nothing of the reading with it.
    grid->setRow(1);
    grid->setCol(cg::ItemCode);
    // Entering the code again starts the row's item afresh, so the flag and reading must go;
    // otherwise the next quantity would begin with an old reading.
    Enter("OX01");
    EXPECT_TRUE(Cell(1, cg::PSIFlag).isEmpty());
    EXPECT_TRUE(Cell(1, cg::PSILastReading).isEmpty());
}

TEST_F(CashGrid, ADepartmentIsCheckedAndItsChangeOnADescribedRowAsksFirst)
{
    OpenCash();
    Enter("XX");
    EXPECT_EQ(prompts.LastText(), "Department code does not exist! Please refer to the list of department codes.");
    EXPECT_TRUE(Cell(1, cg::DeptCode).isEmpty());
    Item("PH", "0012");
    // The row now has a description, so changing its department would drop an item, and the
    // question comes first. The Yes must be waiting before CS is entered.
    grid->setCol(cg::DeptCode);
    prompts.Answer(ui::Answer::Yes);
    Enter("CS");
    EXPECT_EQ(prompts.LastText(), "This will remove BIOGESIC.\r\n\r\nAre you sure you want to continue?");
    // Unlike F3 on the first row, a change of department keeps the line number and clears the item
    // and its price.
    EXPECT_EQ(Cell(1, cg::Number), "1");
    EXPECT_EQ(Cell(1, cg::DeptCode), "CS");
    EXPECT_TRUE(Cell(1, cg::Description).isEmpty());
    EXPECT_TRUE(Cell(1, cg::UnitPrice).isEmpty());
}

TEST_F(CashGrid, OnASmallScreenEveryAssessmentGridScrollsItsCurrentRowIntoView)
{
    // The string is this test's own suite and name, so it must change with them. A true result
    // means the check has been done elsewhere and this run has nothing to add.
    if (RanOnSmallScreen("CashGrid.OnASmallScreenEveryAssessmentGridScrollsItsCurrentRowIntoView"))
        return;
    const charging::ChargeEntryContext context{grid, prompt, departments, nullptr, &visit, &items, &window};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind == 0 ? "cash" : kind == 1 ? "clinical" : "walk-in");
        // The previous grid object is destroyed before the next is built, because all three kinds
        // work on the same grid widget.
        entry.reset();
        if (kind == 0)
            entry = std::make_unique<assessments::CashAssessmentGrid>(context);
        else if (kind == 1)
            entry = std::make_unique<assessments::ClinicalAssessmentGrid>(context);
        else
            entry = std::make_unique<assessments::WalkInAssessmentGrid>(context);
        window.show();
        entry->Reset_EntryGrid();
        ExpectEveryCurrentRowInViewWithItsEditor();
    }
}

// An exam and a service of the same department take different paths: the exam is refused with the
// code left in the editor, so that it can be corrected in place.
TEST_F(CashGrid, ALaboratoryCodeIsRefusedWithAMessageThatSaysWhereItIsRequested)
{
    Exec("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, RateA) VALUES ('101', 'HEMO', 150)");
    departments->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("LB"), QStringLiteral("LABORATORY")}));
    OpenCash();
    Item("LB", "101");
    EXPECT_EQ(prompts.LastText(), "The cash assessment charges no exams of department LB. Request the exam from the "
                                  "patient's chart.");
    EXPECT_EQ(Col(), cg::ItemCode) << "the code step keeps the editor";
    EXPECT_EQ(Editor()->text(), "101") << "and what was typed";
    EXPECT_EQ(Cell(1, cg::DeptCode), "LB");
    EXPECT_EQ(Cell(1, cg::Description), "");

    // A service of the same department is charged as any other.
    Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, "
         "RateC, RateD, RateE, RateF, RateG, RateH, RateI) VALUES "
         "('LB', 'LB90', 'SPECIMEN HANDLING', 80, 80, 80, 80, 80, 80, 80, 80, 80)");
    // Counted before the second code, so that any new message, whatever its text, makes the
    // comparison fail.
    const int messages = int(prompts.Shown().size());
    // The cursor is still on the item code with LB in the row, so the new code is entered
    // directly, without the department.
    Enter("LB90");
    EXPECT_EQ(int(prompts.Shown().size()), messages);
    EXPECT_EQ(Cell(1, cg::Description), "SPECIMEN HANDLING");
}

} // namespace
