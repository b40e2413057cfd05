// The request windows' entry grids driven from the keyboard: the item look-up and its refusals, the dosage look-up
// (its quantity priced at once, its stock test on the row's own item), the quantity and STAT rules, the STAT
// preset, generic names, the handling-tag notice, and central supply's differences (keys, messages, an error in a
// key that keeps the rows).

#include "WardRequestFixture.h"

#include "core/clsParameters.h"

#include <QLabel>

namespace {

using testsupport::WardRequestTest;
namespace ph = wardorders::ph;
namespace cs = wardorders::cs;

class PharmacyGrid : public WardRequestTest {};

TEST_F(PharmacyGrid, CodeFillsTheRowWithItsPricePresetsAndMovesToTheDosage)
{
    auto& w = PH();
    EXPECT_EQ(w.lblMessage->text(), "Type Item Code or first four(4) letters of Item Name then press <Enter>.");
    Enter("10011");
    EXPECT_EQ(RowCells(1, ph::Stat),
              (QStringList{"10011", "BIOGESIC", "PRN", "1", "5.25", "", "", "5.25", "N"}));
    // The out-patient price; the row is complete, so the open row below it is there already.
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Cell(2, ph::Number), "2");
    EXPECT_EQ(Col(), ph::Dosage);
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join(" | ").toStdString();
}

TEST_F(PharmacyGrid, RefusedCodesLeaveOrClearTheRowWithTheirMessages)
{
    struct Case {
        const char* code;
        const char* message;
        bool rowCleared;
    };
    const Case cases[] = {
        {"99999", "Code does not exist.", false},
        {"10017", "Item is inactive. Please check build file of items.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        prompts_.Clear();
        auto& w = PH();
        Enter(QString::fromLatin1(c.code));
        EXPECT_EQ(prompts_.LastText(), QString::fromLatin1(c.message));
        EXPECT_TRUE(Cell(1, ph::Description).isEmpty());
        // A missing code keeps what was typed; a refused item empties the editor.
        EXPECT_EQ(Editor()->text(), c.rowCleared ? QString() : QString::fromLatin1(c.code));
        EXPECT_EQ(Grid()->Rows(), 2);
        (void)w;
    }
}

TEST_F(PharmacyGrid, SameMedicineTwiceIsRefusedAndAMiddleRowRemovedKeepsTheNumbers)
{
    PH();
    Type({"10011", "PRN", "1", "", "N"});
    Type({"10012", "PRN", "1", "", "N"});
    ASSERT_EQ(Grid()->Rows(), 4);
    ASSERT_EQ(Row(), 3);
    Enter("10011");
    EXPECT_EQ(prompts_.LastText(), "Can't request the same medicine! Please check previous requests.");
    EXPECT_TRUE(Cell(3, ph::Code).isEmpty());
    // Looked up again on its own row, the item is not its own duplicate.
    window_->EntryGrid().Entry().MoveTo(2, ph::Code);
    prompts_.Clear();
    Enter("10012");
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Cell(2, ph::Description), "PONSTAN");
    // A refused item on a middle row takes the row out; the numbers keep their gap.
    window_->EntryGrid().Entry().MoveTo(1, ph::Code);
    Enter("10017");
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Cell(1, ph::Code), "10012");
    EXPECT_EQ(Cell(1, ph::Number), "2");
    EXPECT_EQ(Cell(2, ph::Number), "3");
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), ph::Code);
}

TEST_F(PharmacyGrid, DosageTakesItsFrequencyAsTheQuantityAndPricesIt)
{
    PH();
    Enter("10012");
    Enter("tid");
    EXPECT_EQ(Cell(1, ph::Dosage), "TID");
    EXPECT_EQ(Cell(1, ph::Quantity), "3");
    // Saved as it stands, the row asks three doses at their price, not one dose's.
    EXPECT_EQ(Cell(1, ph::Amount), "40.5");
    EXPECT_EQ(Col(), ph::Quantity);

    Enter("ZZZ");
    EXPECT_EQ(prompts_.LastText(), "Quantity should be greater than zero(0).");
    window_->EntryGrid().Entry().MoveTo(1, ph::Dosage);
    Enter("XYZ");
    EXPECT_EQ(prompts_.LastText(), "Dosage code does not exist.");
    EXPECT_EQ(Cell(1, ph::Dosage), "TID");
    EXPECT_EQ(Editor()->text(), "XYZ");
}

TEST_F(PharmacyGrid, StockChecksTestTheRowsOwnItemWhateverWasLookedUpSince)
{
    Nursing({{"PrintPHCSRequest", 0}, {"ERShowZeroOnHand", 1}});
    PH();
    // Row 1: the vaccine, 5 on hand. Row 2: paracetamol, 2000 on hand, looked up last.
    Type({"10015", "PRN", "1", "", "N"});
    Type({"10011", "PRN", "1", "", "N"});
    window_->EntryGrid().Entry().MoveTo(1, ph::Dosage);
    Enter("Q4"); // six doses
    EXPECT_EQ(prompts_.LastText(), "There is no enough stock left for ROTAVIRUS VACCINE. Remaining stock is 5. The "
                                   "system can't process the specified item.");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Critical);
    EXPECT_TRUE(Cell(1, ph::Dosage).isEmpty());
    EXPECT_TRUE(Cell(1, ph::Quantity).isEmpty());
    EXPECT_EQ(Col(), ph::Dosage);
    Enter("OD");
    Enter("9");
    EXPECT_EQ(prompts_.LastText(), "Stock is not enough for the quantity entered. Remaining stock is: 5");
    EXPECT_TRUE(Cell(1, ph::Quantity).isEmpty());
    EXPECT_EQ(Col(), ph::Quantity);
    Enter("5");
    EXPECT_EQ(Cell(1, ph::Amount), "7500");
}

TEST_F(PharmacyGrid, QuantityRulesTable)
{
    struct Case {
        const char* typed;
        bool decimals;
        const char* message; // empty: accepted without a question
        const char* amount;
        const char* ceiling = nullptr;             // ERQuantityCeiling, when the station sets one
        ui::Answer answer = ui::Answer::No;        // to the question over the ceiling
    };
    const Case cases[] = {
        {"0", false, "Quantity should be greater than zero(0).", "4.5"},
        {"", false, "Quantity should be greater than zero(0).", "4.5"},
        {"1.5", false, "You are only allowed to enter whole number for quantity.", "4.5"},
        {"1.5", true, "", "6.75"},
        {"12", false, "", "54"},
        // Over the ceiling the nurse is asked once: No keeps the cell as it was, Yes takes the quantity.
        {"12", false, "The quantity 12 is more than 10. Is this quantity right?", "4.5", "10", ui::Answer::No},
        {"12", false, "The quantity 12 is more than 10. Is this quantity right?", "54", "10", ui::Answer::Yes},
    };
    // An admission: the in-patient price.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.decimals ? " decimals" : ""));
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field IN ('ERAllowDecimalQty', "
                            "'ERQuantityCeiling')"));
        if (c.ceiling)
            Parameter(QStringLiteral("ERQuantityCeiling"), QString::fromLatin1(c.ceiling));
        if (c.decimals)
            Parameter(QStringLiteral("ERAllowDecimalQty"), QStringLiteral("1"));
        else
            core::AppParams.LoadParameters();
        prompts_.Clear();
        prompts_.Answer(c.answer);
        auto patient = Patient();
        patient.IdNum = QStringLiteral("000080001");
        window_ = std::make_unique<wardorders::frmPHEntry>(patient);
        window_->show();
        Type({"10011", "PRN"});
        Enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(prompts_.LastText(), QString::fromLatin1(c.message));
        EXPECT_EQ(Cell(1, ph::Amount), QString::fromLatin1(c.amount));
        const bool accepted = !*c.message || c.answer == ui::Answer::Yes;
        EXPECT_EQ(Col(), accepted ? ph::Remarks : ph::Quantity);
    }
    Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERQuantityCeiling'"));
    core::AppParams.LoadParameters();
}

TEST_F(PharmacyGrid, StatCellTakesYOrNAndAnInvalidEntryIsResetToItsPreset)
{
    PH();
    Type({"10011", "PRN", "1", "REMARK"});
    ASSERT_EQ(Col(), ph::Stat);
    EXPECT_EQ(window_->lblMessage->text(),
              "Type Y if the medicine is STAT and N if it is Routine and then press <Enter>.");
    Enter("X");
    EXPECT_EQ(prompts_.LastText(), "Invalid entry! Please enter <Y> STAT and <N> Non STAT.");
    EXPECT_EQ(Cell(1, ph::Stat), "N");
    EXPECT_EQ(Col(), ph::Stat);
    Enter("y");
    EXPECT_EQ(Cell(1, ph::Stat), "Y");
    EXPECT_EQ(Cell(1, ph::Remarks), "REMARK");
    EXPECT_EQ(Row(), 2);
    EXPECT_EQ(Col(), ph::Code);
}

TEST_F(PharmacyGrid, StatPresetGivesYAndTheAutoRemarksAndEndsTheRowAtRemarks)
{
    struct Case {
        const char* site;
        const char* kind;
        bool preset;
    };
    const Case cases[] = {{"", "O", true}, {"FYLOR", "O", true}, {"FYLOR", "I", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + "/" + c.kind);
        Hospital({{"clientname", QString::fromLatin1(c.site)}, {"IsShowAmount", 1}});
        Nursing({{"ERClinicalDFSTAT", 1}, {"ERAutoRemarks", "STAT DOSE"}});
        core::InOutPatient = QString::fromLatin1(c.kind);
        PH();
        Type({"10011", "PRN", "1"});
        EXPECT_EQ(Cell(1, ph::Stat), c.preset ? "Y" : "N");
        EXPECT_EQ(Cell(1, ph::Remarks), c.preset ? "STAT DOSE" : "");
        Enter("");
        // Preset: Remarks ends the row; otherwise the STAT cell comes next.
        EXPECT_EQ(Col(), c.preset ? ph::Code : ph::Stat);
        EXPECT_EQ(Row(), c.preset ? 2 : 1);
    }
}

TEST_F(PharmacyGrid, GenericNameRowHasNoPriceAndNeedsDosageAndQuantity)
{
    Hospital({{"clientname", ""}, {"IsShowAmount", 1}, {"Bygeneric", 1}});
    auto generic = std::make_shared<components::clsListGeneric>();
    ASSERT_TRUE(generic->InitConnection(session_.Conn().ConnectionString()));
    core::DrugPicker = generic;
    // The pick list opened on what was typed: the generic name is chosen.
    QString listedFrom;
    prompts_.OnModal([&](QDialog& d) {
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        listedFrom = search->text();
        auto* list = d.findChild<ui::FlexGrid*>(QStringLiteral("grdItems"));
        ASSERT_EQ(list->TextMatrix(1, 0), "G0004");
        list->setRow(1);
        testsupport::SendKey(search, Qt::Key_Return, QStringLiteral("\r"));
    });
    PH();
    Enter("CARBO");
    EXPECT_EQ(listedFrom, "CARBO");
    EXPECT_EQ(RowCells(1, ph::Stat),
              (QStringList{"G0004", "CARBOCISTEINE(MUCOLYTIC)", "", "", "0", "", "1", "0", "N"}));
    EXPECT_FALSE(window_->EntryGrid().CompleteRow(window_->EntryGrid().Entry(), 1));
    Type({"BID"});
    EXPECT_EQ(Cell(1, ph::Quantity), "2");
    EXPECT_EQ(Cell(1, ph::Amount), "0");
    EXPECT_EQ(Grid()->Rows(), 3);
}

TEST_F(PharmacyGrid, TaggedMedicineShowsItsNoticeAfterTheLookUp)
{
    struct Case {
        const char* code;
        const char* notice; // empty: no notice
    };
    const Case cases[] = {{"10013", "ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED."},
                          {"10014", "ITEM IS TAGGED AS HIGH ALERT."},
                          {"10015", "ITEM IS TAGGED AS REFRIGERATED."},
                          {"10011", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        shown.clear();
        PH();
        Enter(QString::fromLatin1(c.code));
        if (*c.notice) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].first, core::windows::frmMessageAlert);
            EXPECT_EQ(shown[0].second.value(core::keys::Message).toString(), QString::fromLatin1(c.notice));
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
    }
}

TEST_F(PharmacyGrid, OnlyTheCodeIsEditedBeforeTheRowHasAnItemAndUpDownReenter)
{
    PH();
    window_->EntryGrid().Entry().MoveTo(1, ph::Quantity);
    EXPECT_TRUE(Editor()->isHidden());
    window_->EntryGrid().Entry().MoveTo(1, ph::Code);
    Editor()->setText("100");
    Key(Qt::Key_Up); // row 1: the cell is entered again, what was typed goes
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(Editor()->text(), "");
    Enter("10011");
    Key(Qt::Key_Down);
    EXPECT_EQ(Row(), 2);
    Key(Qt::Key_Down); // the last row
    EXPECT_EQ(Row(), 2);
}

class SupplyGrid : public WardRequestTest {};

TEST_F(SupplyGrid, CodeFillsTheRowWithoutADosageAndTheKeysOfTheRow)
{
    auto& w = CS();
    EXPECT_EQ(w.lblMessage->text(), "Type Item Code or first four letters of Item Name then Press <Enter>.");
    Enter("20011");
    EXPECT_EQ(RowCells(1, cs::Stat), (QStringList{"20011", "IV CANNULA G22", "", "1", "70", "", "70", "N"}));
    EXPECT_EQ(Col(), cs::Quantity);
    // End goes to Remarks and no further; Home back to the quantity, never left of the code.
    Key(Qt::Key_End);
    EXPECT_EQ(Col(), cs::Remarks);
    Key(Qt::Key_End);
    EXPECT_EQ(Col(), cs::Remarks);
    Key(Qt::Key_Home);
    EXPECT_EQ(Col(), cs::Quantity);
    // Left and Right drop what was typed and show the cell again.
    Editor()->setText("7");
    Key(Qt::Key_Left);
    EXPECT_EQ(Editor()->text(), "1");
    Key(Qt::Key_Home);
    Key(Qt::Key_Home);
    EXPECT_EQ(Col(), cs::Code);
}

TEST_F(SupplyGrid, RefusalsOfCentralSupplyKeepTheirOwnWording)
{
    CS();
    Enter("99999");
    EXPECT_EQ(prompts_.LastText(), "Code does not exist.");
    // What was typed stays in the empty Code cell.
    EXPECT_EQ(Cell(1, cs::Code), "99999");
    Enter("20014");
    EXPECT_EQ(prompts_.LastText(), "Record is inactive. Please check build of items.");
    EXPECT_TRUE(Cell(1, cs::Code).isEmpty());
    Type({"20011", "2", "", "N"});
    Enter("20011");
    EXPECT_EQ(prompts_.LastText(), "Can't request the same supply.");
    window_->EntryGrid().Entry().MoveTo(1, cs::Stat);
    Enter("Q");
    EXPECT_EQ(prompts_.LastText(), "Invalid entry! Please Enter <Y> STAT and <N> Non STAT.");
}

TEST_F(SupplyGrid, AnErrorInAKeyShowsTheErrorBoxAndKeepsTheRows)
{
    auto& w = CS();
    Type({"20011", "2", "", "N"});
    core::DrugInventory.reset(); // the item library is gone
    Enter("20012");
    ASSERT_FALSE(prompts_.Texts().isEmpty());
    EXPECT_TRUE(prompts_.LastText().startsWith("Error While Selecting Supply.  ")) << prompts_.LastText().toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(RowCells(1, cs::Amount), (QStringList{"20011", "IV CANNULA G22", "", "2", "140"}));
}

} // namespace
