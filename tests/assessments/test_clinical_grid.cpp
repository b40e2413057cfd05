// The clinical departments' assessment grid by key sequences: the roads by which an item is found and priced
// (department, item kind, rate letter, site), the quantity and unit-price rules (mark-up, STAT, oxygen), and the
// row rules (completeness, duplicates, the row cap).

#include "ClinicalGridHarness.h"
#include "QuantityRulesCases.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modServices.h"

namespace {

using namespace testsupport;

class ClinicalGrid : public ClinicalGridHarness {
protected:
    void SetUp() override
    {
        // These are program-wide values that outlive a test, so they are put back here before the
        // next one. A test that changes another such value, for example the current patient's room
        // class, has to restore it itself.
        core::HospMarkUp = false;
        core::HospStat = false;
        core::HospAllowEditAmount = false;
        core::NurseERRateI = false;
        core::NurseAssessmentMaxItems = 0;
        core::StockOnHandCheck = false;
        core::SiteCode.clear();
        core::StatHolidayAnswer.clear();
    }
    void Setting(const QString& field, const QString& value)
    {
        // The old row goes first, so a field has one row however often a test sets it. The road
        // cases write the same field on each pass of their loop.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {field});
        Parameter(field, value);
    }
};

// ---- The roads of the item cell

struct RoadCase {
    const char* name;
    bool admission;
    // The site code, or "" for a hospital without rules of its own. GADEN and NIXOL change which
    // price is taken.
    const char* site;
    const char* clinAssessRate; // ERClinAssessRate
    bool rateI;
    bool markUp;
    const char* dept;
    const char* code;
    const char* portable; // "Y": the portable-machine question is answered Yes
    const char* description;
    const char* price;
    const char* amount;
    // Whether the item step opens the remarks dialog. In the cases below the doctor and the stock
    // items do without it.
    bool remarksDialog;
};

TEST_F(ClinicalGrid, EachDepartmentFindsAndPricesItsItemAtTheWindowsRateLetter)
{
    // The demo prices show which rate letter was read: the base for A, 2 more for B, 3 for C, 5
    // for E and 9 for I. Service 5940 at 103 was thus priced at C, and exam L01 at 202 at B. The
    // portable machine adds 100 to the price itself (X01 goes from 200 to 300), while the flat
    // mark-up goes into the amount and leaves the price alone: 5950 stays at 200 with an amount of
    // 250.
    const RoadCase cases[] = {
        {"service, out-patient rate A", false, "", "", false, false, "ER", "5940", "", "NEBULIZATION", "100", "100", true},
        {"service, admission at the room's class C", true, "", "", false, false, "ER", "5940", "", "NEBULIZATION", "103", "103", true},
        {"own rate letter for every patient", false, "", "E", false, false, "ER", "5940", "", "NEBULIZATION", "105", "105", true},
        {"a letter outside A to H leaves the price", false, "", "Z", false, false, "ER", "5940", "", "NEBULIZATION", "", "0", true},
        {"rate I over the letter", true, "", "C", true, false, "ER", "5940", "", "NEBULIZATION", "109", "109", true},
        {"flat 50 on a service line", false, "", "", false, true, "ER", "5950", "", "WOUND DRESSING", "200", "250", true},
        {"laboratory exam", false, "", "", false, false, "LB", "L01", "", "CBC", "200", "200", true},
        {"GADEN in-patient laboratory takes B", true, "GADEN", "", false, false, "LB", "L01", "", "CBC", "202", "202", true},
        {"GADEN B also after rate I", true, "GADEN", "", true, false, "LB", "L01", "", "CBC", "202", "202", true},
        {"GADEN out-patient keeps A", false, "GADEN", "", false, false, "XR", "X01", "", "CHEST PA", "200", "200", true},
        {"X-ray portable machine", false, "", "", false, false, "XR", "X01", "Y", "CHEST PA", "300", "300", true},
        {"ultrasound portable machine: 100", false, "", "", false, false, "US", "U01", "Y", "WHOLE ABDOMEN", "300", "300", true},
        {"CT scan", false, "", "C", false, false, "CT", "C01", "", "CRANIAL CT", "203", "203", true},
        {"rehabilitation", false, "", "", false, false, "PT", "P01", "", "TENS", "200", "200", true},
        {"doctor: price typed later", false, "", "", false, false, "MD", "1001", "", "SANTOS, JOSE", "0", "", false},
        {"stock item: supply price out for a class-A out-patient", false, "", "", false, true, "PH", "0012", "", "BIOGESIC", "6", "6", false},
        {"stock item: price in for an admission", true, "", "", false, false, "PH", "0012", "", "BIOGESIC", "5", "5", false},
        {"NIXOL pharmacy: price out for an admission", true, "NIXOL", "", false, false, "PH", "0012", "", "BIOGESIC", "6", "6", false},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The visit, the site and the settings are all in place before the window opens, so a case
        // sees its own values whether they are read at opening or at the item.
        c.admission ? AdmissionVisit() : OutPatientVisit();
        core::SiteCode = QString::fromLatin1(c.site);
        Setting(QStringLiteral("ERClinAssessRate"), QString::fromLatin1(c.clinAssessRate));
        core::NurseERRateI = c.rateI;
        core::HospMarkUp = c.markUp;
        remarksAsked.clear();
        OpenClinical();
        // The question comes up inside the item step, so its answer has to be waiting before Item
        // is called.
        if (QString::fromLatin1(c.portable) == "Y")
            prompts.Answer(ui::Answer::Yes);
        Item(c.dept, c.code);
        EXPECT_EQ(Cell(1, cg::ItemCode), c.code) << prompts.Texts().join(" | ").toStdString();
        EXPECT_EQ(Cell(1, cg::Description), c.description);
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(remarksAsked.size(), c.remarksDialog ? 1u : 0u);
        EXPECT_EQ(Col(), cg::Quantity) << "the quantity follows the item";
    }
}

// A package is priced at the window's own visit's room class: an admission whose room has no class gets no price
// from the patient the list shows meanwhile.
TEST_F(ClinicalGrid, APackageIsNeverPricedAtTheListsCurrentPatientsClass)
{
    // Four different prices make the source visible: 1500 and 1600 are the package's class A and B
    // rates, 1400 and 1450 the item's own prices in the library.
    Exec("INSERT INTO INVENTORY..tbInvPackage (packageid, RateA, RateB) VALUES ('PK1P', 1500, 1600)");
    items.Add(QStringLiteral("PK1P"), QStringLiteral("ER PACKAGE"), 1400, 1450);
    AdmissionVisit();
    // The visit has no class while the current patient of the list has B. A price of 1600 would
    // mean that the other patient's class was used.
    visit.RoomClass.clear();
    core::PatientRoomClass = QStringLiteral("B");
    OpenClinical();
    items.picks.push_back("PK1P"); // a code that is no number is chosen from the pick list
    Item("PH", "PK1P");
    EXPECT_EQ(Cell(1, cg::Description), "ER PACKAGE") << prompts.Texts().join(" | ").toStdString();
    EXPECT_NE(Cell(1, cg::UnitPrice), "1600");
    // The counterpart: once the visit has class A, the same package gets 1500, so the rate does
    // come from the package's row by the visit's class.
    visit.RoomClass = QStringLiteral("A");
    OpenClinical();
    items.picks.push_back("PK1P");
    Item("PH", "PK1P");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "1500");
    // SetUp does not reset this value, and a class left here would reach the tests that follow.
    core::PatientRoomClass.clear();
}

TEST_F(ClinicalGrid, TheRemarksDialogGetsTheRowsItemAndItsAnswersGoIntoTheLaboratoryColumns)
{
    OpenClinical();
    // The harness hands these two values back in place of the dialog, so they are set before the
    // item step that asks for them.
    specimen = QStringLiteral("S2");
    remarks = QStringLiteral("FASTING");
    Item("LB", "L01");
    ASSERT_EQ(remarksAsked.size(), 1u);
    EXPECT_EQ(remarksAsked[0].value(core::keys::ExamID).toString(), "L01");
    EXPECT_EQ(remarksAsked[0].value(core::keys::DeptID).toString(), "LB");
    EXPECT_EQ(Cell(1, assessments::ca::LabSpecimenID), "S2");
    EXPECT_EQ(Cell(1, assessments::ca::LabRemarks), "FASTING");
}

TEST_F(ClinicalGrid, RefusalsOfTheItemCell)
{
    // The same exam twice in a department is refused; the same doctor twice is taken.
    OpenClinical();
    Item("LB", "L01");
    Enter("1");
    Item("LB", "L01");
    EXPECT_EQ(prompts.LastText(), "Can't charge the same exam.");
    EXPECT_TRUE(Cell(2, cg::Description).isEmpty());

    OpenClinical();
    Item("MD", "1001");
    Enter("1");
    Enter("500");
    // Prompts of the first doctor's row are dropped, so the empty list checked below speaks for
    // the second row alone.
    prompts.Clear();
    Item("MD", "1001");
    EXPECT_EQ(Cell(2, cg::Description), "SANTOS, JOSE");
    EXPECT_TRUE(prompts.Texts().isEmpty());

    // A zero price with amounts hidden empties the row; a doctor's row is emptied at once.
    core::HospShowAmount = false;
    // A doctor's item arrives with price 0, to be typed later. With amounts hidden that zero
    // counts as a missing price, so the row is emptied before a price can be entered.
    OpenClinical();
    Item("MD", "1002");
    EXPECT_EQ(prompts.LastText(), "Records indicate that the amount of the item is zero(0)! \r\n"
                                  "Please contact EDP for further assistance.");
    EXPECT_TRUE(Cell(1, cg::DeptCode).isEmpty());
    EXPECT_EQ(Col(), cg::DeptCode);

    // A stock item without stock, with the check on.
    core::HospShowAmount = true;
    core::StockOnHandCheck = true;
    // The last number is the stock on hand. With 0 the item is found and named in the message, yet
    // the row is left empty.
    items.Add(QStringLiteral("0099"), QStringLiteral("AMOXICILLIN"), 5, 6, 0);
    OpenClinical();
    Item("PH", "0099");
    EXPECT_EQ(prompts.LastText(), "AMOXICILLIN has no stocks left. The system can't process the specified item.");
    EXPECT_TRUE(Cell(1, cg::ItemCode).isEmpty());
}

TEST_F(ClinicalGrid, PharmacyAndCentralSupplyWithoutALocationUseTheItemLibrary)
{
    // Without a location the two departments cannot be read as stock, so the item comes from the
    // library instead. The search still names location 21, and the price taken is 16, the second
    // of the item's two prices.
    Exec("UPDATE BUILD_FILE..tbCoRevenueCode SET LocationID = NULL WHERE RevenueID IN ('PH', 'CS')");
    items.Add(QStringLiteral("S100"), QStringLiteral("SYRINGE"), 15, 16);
    items.Add(QStringLiteral("S200"), QStringLiteral("OLD GAUZE"), 15, 16, 100, true);
    OpenClinical();
    items.picks.push_back(QStringLiteral("S100"));
    Item("CS", "SYR");
    EXPECT_EQ(items.searches.back().location, "21");
    EXPECT_EQ(Cell(1, cg::Description), "SYRINGE");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "16");
    EXPECT_TRUE(Cell(1, cg::InvLocationID).isEmpty()) << "not a stock line";
    EXPECT_EQ(remarksAsked.size(), 1u);
    // Completes row 1, so the inactive item is tried on a row of its own.
    Enter("1");
    Item("PH", "S200");
    EXPECT_EQ(prompts.LastText(), "Record is inactive. Please check build file of items.");
}

// ---- Quantity and unit price

struct AmountCase {
    const char* name;
    bool markUp;
    bool stat;
    // A percentage: 30 turns a line of 200 into 260.
    double statRate;
    const char* answer; // the STAT question's answer, "" when not asked
    const char* dept;
    const char* code;
    const char* quantity;
    const char* price; // typed on the unit-price cell (doctors), "" for none
    const char* lastStat; // StatHolidayAnswer before the row
    const char* amount;
};

TEST_F(ClinicalGrid, QuantityAndUnitPriceGiveTheAmount)
{
    // Both prices are 20, so the result does not depend on which of them the visit takes.
    items.Add(QStringLiteral("0020"), QStringLiteral("GAUZE"), 20, 20);
    // The sums behind the amounts: 3 x 20 plus 3 x 50 mark-up is 210; with STAT answered No the
    // mark-up is left out although it is on, giving 60; 2 x 100 plus 30 % is 260. A doctor's row
    // asks no STAT question and goes by the last answer instead: 2 x 500 is 1000 after N, and 1100
    // after Y at 10 %.
    const AmountCase cases[] = {
        {"mark-up 50 a unit", true, false, 0, "", "PH", "0020", "3", "", "", "210"},
        {"STAT No adds no mark-up", true, true, 30, "N", "PH", "0020", "3", "", "", "60"},
        {"STAT Yes on the whole line", false, true, 30, "Y", "ER", "5940", "2", "", "", "260"},
        {"doctor at the last answer N", false, false, 0, "", "MD", "1002", "2", "500", "N", "1000"},
        {"doctor at the last answer Y", false, false, 10, "", "MD", "1002", "2", "500", "Y", "1100"},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::HospMarkUp = c.markUp;
        core::HospStat = c.stat;
        core::HospCashStatRate = c.statRate;
        core::StatHolidayAnswer = QString::fromLatin1(c.lastStat);
        OpenClinical();
        Item(c.dept, c.code);
        // An empty text means that no question is expected, so no answer is queued that a later
        // prompt could pick up by mistake.
        if (*c.answer)
            prompts.Answer(QString::fromLatin1(c.answer) == "Y" ? ui::Answer::Yes : ui::Answer::No);
        Enter(c.quantity);
        if (*c.price) {
            ASSERT_EQ(Col(), cg::UnitPrice);
            Enter(c.price);
            EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        }
        EXPECT_EQ(Cell(1, cg::Quantity), c.quantity);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(2, cg::Number), "2") << "the complete row got the next one";
    }
}

TEST_F(ClinicalGrid, QuantityRefusals)
{
    struct Case {
        const char* dept;
        const char* code;
        const char* quantity;
        const char* message;
    } cases[] = {
        {"LB", "L01", "2", "Quantity should be > 0 and <= 1."},
        {"ER", "5940", "0", "Quantity should be greater than zero(0)."},
        {"ER", "5940", "1.5", "You are only allowed to enter whole number for quantity."},
        {"ER", "5940", "1/2", "You are only allowed to enter whole number for quantity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        prompts.Clear();
        OpenClinical();
        Item(c.dept, c.code);
        Enter(c.quantity);
        EXPECT_EQ(prompts.LastText(), c.message);
        // The 1 was put there by the item step. A refused quantity does not replace it, and the
        // cursor stays on the row with the editor closed.
        EXPECT_EQ(Cell(1, cg::Quantity), "1") << "the cell keeps its value";
        EXPECT_EQ(Row(), 1);
        EXPECT_FALSE(EditorShown());
    }
    // An exam with an open quantity takes its maximum.
    OpenClinical();
    // L05 accepts 5 where L01 stops at 1, and the amount is 5 x 200 = 1000.
    Item("LB", "L05");
    Enter("5");
    EXPECT_EQ(Cell(1, cg::Amount), "1000");
}

// The quantity rules of the station, as every entry grid applies them.
TEST_F(ClinicalGrid, TheQuantityRulesOfTheStation) { EXPECT_THE_QUANTITY_RULES(OpenClinical(), cg::Quantity); }

TEST_F(ClinicalGrid, TheStockTestReadsTheRowsOwnItemNotTheLastOneLookedUp)
{
    core::StockOnHandCheck = true;
    // The two stocks lie on either side of the quantity typed later: 4 is more than the 3 of this
    // item but well under the 100 of the next. A test against the last item looked up would let it
    // pass.
    items.Add(QStringLiteral("0030"), QStringLiteral("CEFUROXIME"), 10, 10, 3);
    items.Add(QStringLiteral("0040"), QStringLiteral("PARACETAMOL"), 2, 2, 100);
    OpenClinical();
    Item("PH", "0030");
    Enter("2");
    Item("PH", "0040"); // the library's current item now has 100 in stock
    Enter("1");
    // Goes back to the first row by hand. The row and column are set first, and EnterCellSteps
    // then opens that cell for entry as arriving there would.
    grid->setRow(1);
    grid->setCol(cg::Quantity);
    entry->Entry().EnterCellSteps();
    Enter("4");
    EXPECT_EQ(prompts.LastText(), "Stock is not enough for the quantity entered. Remaining stock is: 3");
    // Unlike the refusals of a wrong number, a shortage of stock empties the quantity, and the
    // cursor waits there for a new one.
    EXPECT_TRUE(Cell(1, cg::Quantity).isEmpty());
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Col(), cg::Quantity);
}

TEST_F(ClinicalGrid, APsiOxygenRowIsPricedPerHundredPsiAndKeepsItsFlagToItself)
{
    // At a rate of 10 per hundred PSI, 250 consumed costs 25. A reading under one hundred is
    // charged as a full hundred, so 40 costs 10 and not 4. STAT at 10 % turns 25 into 27.5.
    struct Case {
        int consumed;
        bool stat;
        const char* quantity;
        const char* amount;
    } cases[] = {{250, false, "250", "25"}, {40, false, "40", "10"}, {250, true, "250", "27.5"}};
    Exec("UPDATE BUILD_FILE..tbCoOtherRevenue SET RateA = 10 WHERE OtherRevenueID = 'OX01'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        core::HospStat = c.stat;
        core::HospCashStatRate = 10;
        psiReading = c.consumed;
        OpenClinical();
        Item("OX", "OX01");
        // Answers are used in the order they are queued: the PSI question comes first, the STAT
        // question second.
        prompts.Answer(ui::Answer::Yes); // PSI
        if (c.stat)
            prompts.Answer(ui::Answer::Yes);
        // The typed 1 does not stay. After the PSI answer the consumption read from the tank
        // becomes the quantity.
        Enter("1");
        EXPECT_EQ(Cell(1, cg::PSIFlag), "1");
        EXPECT_EQ(Cell(1, cg::Quantity), c.quantity);
        EXPECT_EQ(Cell(1, cg::Amount), c.amount) << prompts.Texts().join(" | ").toStdString();
    }
    // A doctor's row after the tank row takes its typed price.
    core::HospStat = false;
    core::StatHolidayAnswer = QStringLiteral("N");
    // Checks the starting point: the grid still holds the oxygen state of the tank row. Otherwise
    // the doctor's row below would prove nothing about that state leaking into other rows.
    ASSERT_TRUE(static_cast<assessments::ClinicalAssessmentGrid&>(*entry).IsPSIOxygen());
    Item("MD", "1002");
    Enter("2");
    Enter("500");
    EXPECT_EQ(Cell(2, cg::UnitPrice), "500");
    EXPECT_EQ(Cell(2, cg::Amount), "1000");
}

// ---- Rows

TEST_F(ClinicalGrid, RowCapCompletenessAndDuplicates)
{
    core::NurseAssessmentMaxItems = 3;
    assessments::ClinicalAssessmentGrid& g = OpenClinical();
    for (const char* code : {"5940", "5950", "L01"}) {
        // The department follows from the code's first letter: L01 belongs to the laboratory, the
        // numeric codes to the emergency room.
        Item(QString::fromLatin1(code)[0] == 'L' ? "LB" : "ER", code);
        Enter("1");
    }
    // The heading row counts too, so a cap of 3 gives 4 rows, and completing the third data row
    // adds no further one.
    EXPECT_EQ(grid->Rows(), 4) << "three data rows at most";
    EXPECT_TRUE(g.CompleteRow(3));
    // "0" counts as present.
    grid->setTextMatrix(3, cg::UnitPrice, "0");
    grid->setTextMatrix(3, cg::Amount, "0");
    EXPECT_TRUE(g.CompleteRow(3));
    grid->setTextMatrix(3, cg::Amount, QString());
    EXPECT_FALSE(g.CompleteRow(3));
    EXPECT_EQ(g.FirstIncompleteRow(), 3);

    // Whole keys; a blanked row beside the empty last row is no duplicate.
    EXPECT_FALSE(g.Check_DuplicateRows());
    // Row 1 is blanked and a blank row 4 is added, which gives two rows with the same empty key.
    // They must not count as duplicates.
    for (int c = 0; c < grid->Cols(); ++c)
        grid->setTextMatrix(1, c, QString());
    grid->setRows(5);
    EXPECT_FALSE(g.Check_DuplicateRows());
    // Item 5950 already stands in row 2, so filling row 4 with it makes a real duplicate.
    grid->setTextMatrix(4, cg::DeptCode, "ER");
    grid->setTextMatrix(4, cg::ItemCode, "5950");
    grid->setTextMatrix(4, cg::Description, "WOUND DRESSING");
    EXPECT_TRUE(g.Check_DuplicateRows());
}

TEST_F(ClinicalGrid, F3AndIgnoreClearTheRows)
{
    assessments::ClinicalAssessmentGrid& g = OpenClinical();
    for (const char* code : {"5940", "5950", "5960"}) {
        Item("ER", code);
        // The 1 is typed only when the item step has moved on to the quantity. In another cell it
        // would be taken as something else.
        if (Col() == cg::Quantity)
            Enter("1");
    }
    const int rows = grid->Rows();
    // F3 clears the row the grid stands on, so the row is chosen before the key is sent. The row
    // is blanked in place and the row count does not change.
    grid->setRow(1);
    PressKey(Editor(), Qt::Key_F3);
    EXPECT_EQ(grid->Rows(), rows);
    EXPECT_TRUE(Cell(1, cg::Number).isEmpty()) << "row 1 loses its number too";
    EXPECT_TRUE(Cell(1, cg::ItemCode).isEmpty());

    g.IgnoreAll();
    // The heading and one blank row without a number remain. Numbering starts again at 1, so
    // completing the first new row brings up row 2.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_TRUE(Cell(1, cg::Number).isEmpty());
    EXPECT_EQ(g.Entry().NextRowNo, 1);
    Item("ER", "5940");
    Enter("1");
    EXPECT_EQ(Cell(2, cg::Number), "2");
}

} // namespace
