// The department and item columns of the charge entry grid: how an item is found and refused, and its price by
// department, item kind, price rule and site.

#include "ChargeGridHarness.h"

#include "charging/ChargingData.h"
#include "platform/vb/Conversion.h"

namespace {

using namespace testsupport;

// Drives the charge entry grid with typed department and item codes and checks what each entry
// leaves behind. A test sets the visit, the site flags and the setup parameters first, opens the
// grid, enters an item, then reads the row, the cursor's column and the last prompt. The
// table-driven tests repeat this and look at row 1 again, so a case has to set the flags it
// depends on. The last test leaves the grid aside and asks the data layer for a visit's company
// mark-up rate.
class ChargeGridPricing : public ChargeGridHarness {
protected:
    // Deletes the field's rows before writing the new value, so a case in a loop isn't judged by
    // what an earlier case left. Off is stored as "0", not as a missing row.
    void Setting(const QString& field, bool on)
    {
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"), {field});
        Parameter(field, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

// ---- Services and heart-station exams by rate letter

struct RateCase {
    const char* name;
    bool admission;
    bool hmoPatient;
    bool mervale;
    bool rateI;
    bool hmoRate;
    bool markUp;
    const char* dept;
    const char* code;
    const char* price;
    const char* amount;
};

// The cases also fix which rule wins. For department ER an admission costs 103, at mervale 106,
// with rate I 109, and 108 once the HMO rate applies, even with the other two flags on. Department
// HS ignores mervale (303 stays 303) but follows rate I (309).
TEST_F(ChargeGridPricing, AServiceOrHeartStationExamIsPricedAtThePatientsRateLetter)
{
    Exec("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C002', 'HEALTH PLAN', 'P')");
    const RateCase cases[] = {
        {"out-patient class A", false, false, false, false, false, false, "ER", "5940", "100", "100"},
        {"out-patient heart station", false, false, false, false, false, false, "HS", "901", "100", "100"},
        {"admission room class C", true, false, false, false, false, false, "ER", "5940", "103", "103"},
        {"admission heart station", true, false, false, false, false, false, "HS", "901", "303", "303"},
        {"mervale out-patient B", false, false, true, false, false, false, "ER", "5940", "102", "102"},
        {"mervale admission F", true, false, true, false, false, false, "ER", "5940", "106", "106"},
        {"mervale spares heart station", true, false, true, false, false, false, "HS", "901", "303", "303"},
        {"rate I", false, false, false, true, false, false, "ER", "5940", "109", "109"},
        {"rate I heart station", true, false, false, true, false, false, "HS", "901", "309", "309"},
        {"HMO over I and mervale", true, true, true, true, true, false, "ER", "5940", "108", "108"},
        {"non-HMO keeps I", true, false, true, true, true, false, "ER", "5940", "109", "109"},
        {"fixed mark-up on a service", false, false, false, false, false, true, "ER", "5940", "100", "150"},
        {"no fixed mark-up on heart station", false, false, false, false, false, true, "HS", "901", "100", "100"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.admission)
            AdmissionVisit();
        else
            OutPatientVisit();
        Exec("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ? WHERE IDNum = ?",
             {c.hmoPatient ? QStringLiteral("C002") : QString(), kAdmission});
        // Written in each case, on or off, because these globals outlive one pass of the loop.
        core::HospMervale = c.mervale;
        core::NurseERRateI = c.rateI;
        core::HospMarkUp = c.markUp;
        Setting(QStringLiteral("EnableERHMORate"), c.hmoRate);
        Open();
        Item(c.dept, c.code);
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        // With the fixed mark-up a service at 100 gets an amount of 150, while its unit price and
        // look-up price stay at 100.
        EXPECT_EQ(Cell(1, cg::Amount), c.amount);
        EXPECT_EQ(Cell(1, cg::LookupUnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Quantity), "1");
        EXPECT_EQ(Col(), cg::Quantity);
    }
}

TEST_F(ChargeGridPricing, AnItemReEnteredOnARowNeverKeepsThePreviousItemsPrice)
{
    core::HospShowAmount = true;
    AdmissionVisit(QStringLiteral("ERX")); // a room without a rate class
    core::NurseERRateI = true;
    Open();
    Item("ER", "5940");
    ASSERT_EQ(Cell(1, cg::UnitPrice), "109");
    core::NurseERRateI = false;
    entry->Entry().MoveTo(1, cg::ItemCode);
    Enter("5950");
    EXPECT_EQ(Cell(1, cg::Description), "WOUND DRESSING");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "0");
    EXPECT_EQ(Cell(1, cg::Amount), "0");
    EXPECT_FALSE(entry->CompleteRow(1)) << "the post names the row instead of charging 109";
}

// The same unpriced room, but without turning HospShowAmount on. The department is lost along with
// the item, unlike after a refused duplicate, so entry starts again at the department cell.
TEST_F(ChargeGridPricing, WithoutAmountsShownAZeroPriceEmptiesTheWholeRow)
{
    AdmissionVisit(QStringLiteral("ERX"));
    Open();
    Item("ER", "5940");
    EXPECT_EQ(prompts.LastText(), "Record(s) indicate that the amount of the item is zero(0)! \r\n"
                                  "Please contact EDP for further assistance.");
    for (int c = 0; c < cg::Count; ++c)
        EXPECT_EQ(Cell(1, c), "") << c;
    EXPECT_EQ(Col(), cg::DeptCode);
    EXPECT_EQ(Editor()->text(), "");
}

// Row 1 has to be finished with a quantity before the duplicate is tried on row 2. The cursor then
// stays on the item cell, so 5950 is taken without typing the department again.
TEST_F(ChargeGridPricing, TheSameServiceTwiceIsRefusedAndTheRowKeepsItsCells)
{
    Open();
    Item("ER", "5940");
    Enter("1");
    Item("ER", "5940");
    EXPECT_EQ(prompts.LastText(), "Can't charge the same Service.");
    EXPECT_EQ(Cell(2, cg::ItemCode), "");
    EXPECT_EQ(Col(), cg::ItemCode);
    Enter("5950");
    EXPECT_EQ(Cell(2, cg::ItemCode), "5950");
}

// The picked mark-up goes into the unit price, where the fixed one shows in the amount alone.
// Operation 1 adds a fraction: 200 + 200 x 0.1 = 220. Operation 2 adds a sum: 200 + 25 = 225. A
// value of 0 leaves the price at 200 and the text empty.
TEST_F(ChargeGridPricing, AnErServiceTakesTheMarkUpPickedAndKeepsTheLookUpPrice)
{
    Parameter("UseNewERMarkUp");
    struct {
        int operation;
        double value;
        const char* price;
        const char* text;
    } const cases[] = {{1, 0.1, "220", " 10%"}, {2, 25, "225", "25"}, {1, 0, "200", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        markUpOperation = c.operation;
        markUpValue = c.value;
        Open();
        Item("ER", "5950");
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::Amount), c.price);
        EXPECT_EQ(Cell(1, cg::MarkUpText), c.text);
        EXPECT_EQ(Cell(1, cg::LookupUnitPrice), "200");
    }
}

// ---- Doctors

TEST_F(ChargeGridPricing, ADoctorsFeeComesFromTheFeePickerAndLeavingItWithoutAPickWritesNone)
{
    fees = {800};
    Open();
    Item("MD", "1001");
    ASSERT_EQ(feeAsked.size(), 1u);
    EXPECT_EQ(feeAsked[0].value(core::keys::DoctorCode).toString(), "1001");
    EXPECT_EQ(feeAsked[0].value(core::keys::DoctorName).toString(), "SANTOS, JOSE");
    EXPECT_EQ(Cell(1, cg::Description), "SANTOS, JOSE");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "800");
    EXPECT_EQ(Cell(1, cg::Amount), "800");
    EXPECT_EQ(Cell(1, cg::InvLocationID), "");
    Enter("1");
    ASSERT_EQ(Row(), 2);

    // The picker closed without a pick: not the last doctor's 800.
    core::HospShowAmount = true;
    // Entering the same doctor again would expose a leftover fee. HospShowAmount lets the row stay
    // with 0, so that CompleteRow() is what refuses it.
    Item("MD", "1001");
    EXPECT_EQ(Cell(2, cg::UnitPrice), "0");
    EXPECT_FALSE(entry->CompleteRow(2));
}

// Class A has a rate of 700. Class C has none, and HospShowAmount decides the rest: on, the row
// stays at 0; off, it is refused. That refusal keeps the row's number, whereas a service priced at
// zero loses that cell too.
TEST_F(ChargeGridPricing, ADoctorWithoutAFeeListTakesTheRateOfTheClassOrIsRefused)
{
    core::HospShowAmount = true;
    Open();
    Item("MD", "1002");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "700") << "out-patient class A";
    EXPECT_TRUE(feeAsked.empty());

    AdmissionVisit(); // class C: no rate on file, 0 let through
    Open();
    Item("MD", "1002");
    EXPECT_EQ(Cell(1, cg::UnitPrice), "0");
    EXPECT_EQ(Cell(1, cg::ItemCode), "1002");

    core::HospShowAmount = false;
    Open();
    Item("MD", "1002");
    EXPECT_EQ(prompts.LastText(), "No Record(s) found in the Doctor's Fee table! \r\n"
                                  "Please contact EDP for further assistance.");
    EXPECT_EQ(Cell(1, cg::Number), "1");
    EXPECT_EQ(Cell(1, cg::DeptCode), "");
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    EXPECT_EQ(Col(), cg::DeptCode);
}

// ---- Stock items

struct StockCase {
    const char* name;
    bool admission;
    bool sellingPriceIn;
    bool healthPlanVisit; // the out-patient's class is then not "A"
    bool companyPrice;
    const char* medicareType;
    bool ownAccount;
    const char* code;
    const char* price;
};

// Item 0012 costs 5 in, 6 out and 4.5 at the company price. Here the out price is reached only by
// an out-patient of class A with sellingPriceIn off. Item 0013 has no company price on file and
// falls back to its in price of 8.
TEST_F(ChargeGridPricing, AStockItemIsPricedInOrOutOrAtTheCompanyPrice)
{
    Exec("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C002', 'HEALTH PLAN', 'P')");
    Exec("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('0012', '20', 4.5)");
    items.Add("0013", "MEFENAMIC", 8, 9);
    const StockCase cases[] = {
        {"out-patient class A", false, false, false, false, "", true, "0012", "6"},
        {"out-patient at the in-patient price", false, true, false, false, "", true, "0012", "5"},
        {"out-patient of another class", false, false, true, false, "", false, "0012", "5"},
        {"admission", true, false, false, false, "", true, "0012", "5"},
        {"no health insurance, own account", true, false, false, true, "NN", true, "0012", "5"},
        {"empty health insurance type", true, false, false, true, "", true, "0012", "4.5"},
        {"no company price on file", true, false, false, true, "", true, "0013", "8"},
        {"out-patient of a company", false, false, true, true, "", false, "0012", "4.5"},
    };
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.admission)
            AdmissionVisit();
        else
            OutPatientVisit();
        core::NurseERSuppliesSellingPriceIn = c.sellingPriceIn;
        core::HospCompanyPrice = c.companyPrice;
        // Neither update has a WHERE, so the whole table changes whichever visit is open, and both
        // run in each case to replace the values of the one before.
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = ?", {QString::fromLatin1(c.healthPlanVisit ? "C002" : "00001001")});
        Exec("UPDATE PATIENT_DATA..tbPatient SET MedicareType = ?, AccountNum = ?",
             {QString::fromLatin1(c.medicareType), QString::fromLatin1(c.ownAccount ? "00001003" : "C002")});
        Open();
        Item("PH", c.code);
        EXPECT_EQ(Cell(1, cg::UnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::LookupUnitPrice), c.price);
        EXPECT_EQ(Cell(1, cg::InvLocationID), "20");
        EXPECT_EQ(Col(), cg::Quantity);
    }
}

// Codes in digits are looked up directly, while a typed name goes to the pick list. After a
// refusal the cursor stays on the item cell, so the entries that follow need no department.
TEST_F(ChargeGridPricing, ATypedStockCodeIsSearchedAndNamesOpenThePickList)
{
    core::HospMarkUp = true; // no fixed mark-up on stock
    Parameter("InventoryRoomClassRate");
    items.Add("0077", "OLD SYRUP", 10, 10, 5, true);
    Open();
    Enter("PH");
    Enter("0077");
    EXPECT_EQ(prompts.LastText(), "Record is inactive. Please check build file of items.");
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    Enter("0099");
    EXPECT_EQ(prompts.LastText(), "Code does not exist.");
    ASSERT_FALSE(items.searches.empty());
    EXPECT_EQ(items.searches.back().location, "20");
    EXPECT_EQ(items.searches.back().idNum, kOutPatient);

    // A name opens the pick list; closed without a choice: the editor is emptied, the row untouched.
    Enter("BIO");
    EXPECT_EQ(items.listedFrom.back(), "BIO");
    EXPECT_EQ(Editor()->text(), "");
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    // A picked item is not tested for being inactive.
    items.picks = {"0077"};
    Enter("OLD");
    EXPECT_EQ(Cell(1, cg::ItemCode), "0077");
    EXPECT_EQ(Cell(1, cg::Description), "OLD SYRUP");
    EXPECT_EQ(Cell(1, cg::Amount), "10");
}

TEST_F(ChargeGridPricing, AStockItemWithoutStockOrAlreadyOnTheSlipIsRefused)
{
    core::StockOnHandCheck = true;
    items.Add("0020", "EMPTY BOX", 10, 10, 0);
    Open();
    Item("PH", "0020");
    EXPECT_EQ(prompts.LastText(), "EMPTY BOX has no stocks left. The system can't process the specified item.");
    EXPECT_EQ(Cell(1, cg::ItemCode), "");
    Enter("0012");
    Enter("1");
    ASSERT_EQ(Row(), 2);
    Item("PH", "0012");
    EXPECT_EQ(prompts.LastText(), "Can't charge the same medicine or supply.");
    EXPECT_EQ(Cell(2, cg::ItemCode), "");
}

// ---- The company mark-up rate of the visit (site ORQ)

TEST_F(ChargeGridPricing, OnlyACompanyAdmissionCarriesTheCompanyMarkUpRate)
{
    Exec("INSERT INTO STATION..tbCoMarkUp (Markup) VALUES (10)");
    Exec("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, AdmissiontypeID) VALUES ('000080001', '9'), ('000080002', '1')");
    db::Connection& c = session.Conn();
    // Compared as a number, so the rate's text form doesn't matter. The empty results below are
    // compared as text, because Val() would make them look like a rate of 0.
    EXPECT_EQ(vb::Val(charging::data::VisitCoMarkUpRate(c, kAdmission)), 10);
    EXPECT_EQ(charging::data::VisitCoMarkUpRate(c, QStringLiteral("000080002")), "");
    EXPECT_EQ(charging::data::VisitCoMarkUpRate(c, kOutPatient), "");
}

} // namespace
