/*
 * Tests the search that turns typed text into the code and description of an admission type or a
 * vessel, and the picker it opens when the admission type is empty or several vessels fit. The
 * fixture refills both lookup tables with a few known rows. Since the picker is modal, a test
 * registers its answer with PickRow or OnModal before it starts the search, then reads Code() and
 * Description(), which keep the last successful result. The last test drives the picker directly,
 * without the searcher.
 */
#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "registration/clsSearcher.h"
#include "registration/frmSearcher.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

using registration::clsSearcher;
using registration::frmSearcher;

using testsupport::Press;

// Reading starts after the fixed rows, so a grid with nothing but headings gives an empty list;
// blank cells are kept.
QStringList Column(const ui::FlexGrid& grid, int col)
{
    QStringList texts;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

class SearcherTest : public testsupport::RegisterTest
{
protected:
    SearcherTest()
    {
        db::Connection& c = session_.Conn();
        c.Execute("DELETE FROM BUILD_FILE..tbCoAdmissionType");
        // "E" is both a code and the beginning of "EL", and SortOrder puts EMERGENCY before
        // ELECTIVE, against the alphabet, so a sort by name would be noticed.
        c.Execute("INSERT INTO BUILD_FILE..tbCoAdmissionType (AdmissiontypeID, AdmissionType, Status, SortOrder) "
                  "VALUES ('E', 'EMERGENCY', '1', 1), ('EL', 'ELECTIVE', '1', 2), ('T', 'TRANSFER', '1', 3)");
        c.Execute("DELETE FROM BUILD_FILE..tbCoVessel");
        // SEA_STAR and SEAXSTAR, like 100% PURE and 100 PURE, would both fit the typed text if "_"
        // or "%" acted as a LIKE wildcard. The codes are inserted out of order, so an unsorted
        // list would be noticed.
        c.Execute("INSERT INTO BUILD_FILE..tbCoVessel (vesselcode, vesselname) VALUES ('V03', 'SEA_STAR'), "
                  "('V01', 'SEAXSTAR'), ('V02', '100% PURE'), ('V04', '100 PURE'), ('V05', 'CAPT''N JACK'), "
                  "('V07', 'OCEAN TWO'), ('V06', 'OCEAN ONE')");
    }

    // Answers the next picker: checks it and takes the data row given (1 the first), or cancels with 0.
    void PickRow(int row, std::function<void(frmSearcher&)> check = {})
    {
        // Captured by value, because the handler runs after PickRow has returned.
        prompts_.OnModal([row, check](QDialog& d) {
            auto& picker = dynamic_cast<frmSearcher&>(d);
            if (check)
                check(picker);
            if (row == 0) {
                picker.cmdCancel->click();
                return;
            }
            // Set after check has run, so the given row wins: a check may leave row 3 current and
            // PickRow(2) still takes row 2.
            picker.grdDispWindow->setRow(row);
            picker.cmdSelect->click();
        });
    }

    clsSearcher searcher_;
};

TEST_F(SearcherTest, OneMatchDecidesWithoutThePicker)
{
    struct Case {
        const char* typed;
        bool vessel;
        const char* code;
        const char* description;
    } cases[] = {
        {"T", false, "T", "TRANSFER"},
        {"E", false, "E", "EMERGENCY"}, // an exact code wins over the codes it begins
        {"OCEAN T", true, "V07", "OCEAN TWO"},
        {"SEA_", true, "V03", "SEA_STAR"},  // "_" is no wildcard
        {"100%", true, "V02", "100% PURE"}, // nor is "%"
        {"CAPT'N", true, "V05", "CAPT'N JACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString typed = QString::fromUtf8(c.typed);
        const bool found = c.vessel ? searcher_.SearchVessel(typed) : searcher_.SearchAdmissionType(typed);
        EXPECT_TRUE(found);
        EXPECT_EQ(searcher_.Code(), c.code);
        EXPECT_EQ(searcher_.Description(), c.description);
        // The searches take the text in a variable; finding it unchanged shows that they do not
        // write the code back into it.
        EXPECT_EQ(typed, c.typed);
    }
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(SearcherTest, NoMatchSaysInvalidCodeAndKeepsTheLastSuccess)
{
    QString code = "T";
    ASSERT_TRUE(searcher_.SearchAdmissionType(code));
    for (bool vessel : {false, true}) {
        QString typed = "ZZ";
        EXPECT_FALSE(vessel ? searcher_.SearchVessel(typed) : searcher_.SearchAdmissionType(typed));
        ASSERT_FALSE(prompts_.Shown().empty());
        const ui::Prompt& p = prompts_.Shown().back();
        EXPECT_EQ(p.text, "Invalid code.");
        EXPECT_EQ(p.icon, ui::Icon::Critical);
        EXPECT_EQ(p.title, "Notification");
    }
    EXPECT_EQ(searcher_.Code(), "T");
    EXPECT_EQ(searcher_.Description(), "TRANSFER");
}

TEST_F(SearcherTest, EmptyAdmissionTypeListsEveryTypeInThePicker)
{
    PickRow(2, [](frmSearcher& f) {
        EXPECT_EQ(f.windowTitle(), "Admission Types");
        EXPECT_EQ(f.lblSTitle->text(), "Admission Types");
        EXPECT_EQ(Column(*f.grdDispWindow, 1), QStringList({"EMERGENCY", "ELECTIVE", "TRANSFER"}));
        EXPECT_EQ(Column(*f.grdDispWindow, 2), QStringList({"E", "EL", "T"}));
        EXPECT_TRUE(f.grdDispWindow->CellFontBold(0, 1));
        EXPECT_EQ(f.grdDispWindow->Row(), 1);
        EXPECT_EQ(f.txtSearchStr->text(), "EMERGENCY");
        f.grdDispWindow->setRow(3);
        EXPECT_EQ(f.txtSearchStr->text(), "TRANSFER"); // the text box follows the current row
        EXPECT_TRUE(f.cmdSelect->isEnabled());
    });
    QString code;
    EXPECT_TRUE(searcher_.SearchAdmissionType(code));
    EXPECT_EQ(searcher_.Code(), "EL");
    EXPECT_EQ(searcher_.Description(), "ELECTIVE");
}

TEST_F(SearcherTest, SeveralVesselsOpenTheListOfAllVesselsByCode)
{
    // "OCEAN" begins two names, V06 and V07, yet the picker lists all seven vessels; row 4 is V04,
    // which does not fit the text at all.
    PickRow(4, [](frmSearcher& f) {
        EXPECT_EQ(f.windowTitle(), "Vessels");
        EXPECT_EQ(Column(*f.grdDispWindow, 2), QStringList({"V01", "V02", "V03", "V04", "V05", "V06", "V07"}));
    });
    QString typed = "OCEAN";
    EXPECT_TRUE(searcher_.SearchVessel(typed));
    EXPECT_EQ(searcher_.Code(), "V04");
    EXPECT_EQ(searcher_.Description(), "100 PURE");
}

TEST_F(SearcherTest, ClosingThePickerWithoutAChoiceGivesFalseNotTheEarlierRow)
{
    PickRow(1);
    // One empty variable serves the three searches. If a success wrote "E" into it, the later
    // calls would find an exact code and not open the picker.
    QString code;
    ASSERT_TRUE(searcher_.SearchAdmissionType(code));
    ASSERT_EQ(searcher_.Code(), "E");

    PickRow(0, [](frmSearcher& f) { f.grdDispWindow->setRow(3); });
    EXPECT_FALSE(searcher_.SearchAdmissionType(code));
    prompts_.OnModal([](QDialog& d) { d.close(); }); // the title bar's close button
    EXPECT_FALSE(searcher_.SearchAdmissionType(code));
    EXPECT_EQ(searcher_.Code(), "E");
    EXPECT_EQ(searcher_.Description(), "EMERGENCY");
}

TEST_F(SearcherTest, EnterInTheTextBoxTakesTheTopVisibleRow)
{
    prompts_.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<frmSearcher&>(d);
        // Row 3 is current, but row 1 is the one taken, since Enter in the text box goes by the
        // top visible row.
        f.grdDispWindow->setRow(3);
        Press(f.txtSearchStr, Qt::Key_A, "a");
        EXPECT_TRUE(f.txtSearchStr->text().endsWith('A')); // typing only turns letters into capitals
        Press(f.txtSearchStr, Qt::Key_Return, "\r");
    });
    QString code;
    EXPECT_TRUE(searcher_.SearchAdmissionType(code));
    EXPECT_EQ(searcher_.Code(), "E");
}

TEST_F(SearcherTest, ADatabaseErrorShowsTheErrorBoxAndGivesFalse)
{
    QString code = "T";
    ASSERT_TRUE(searcher_.SearchAdmissionType(code));
    session_.Conn().ExecuteNative("DROP TABLE " + session_.Conn().SchemaName("BUILD_FILE") + ".tbCoVessel");
    QString typed = "OCEAN";
    EXPECT_FALSE(searcher_.SearchVessel(typed));
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_TRUE(prompts_.LastText().contains("tbCoVessel", Qt::CaseInsensitive)) << prompts_.LastText().toStdString();
    EXPECT_EQ(searcher_.Code(), "T");
}

TEST_F(SearcherTest, PickerBindsTheTypedTextAndStaysOpenWithoutRows)
{
    frmSearcher picker;
    picker.setSearchCaption("Vessels");
    // "##" marks where the criterion goes: "CAPT'N" makes the pattern "CAPT'N%", which fits V05
    // alone. The first selected field lands in grid column 1, the second in column 2.
    picker.setQuery("SELECT vesselname, vesselcode FROM BUILD_FILE..tbCoVessel WHERE vesselname LIKE '##%' "
                    "ORDER BY vesselcode");
    picker.setCriteria("CAPT'N");
    picker.Form_Load();
    EXPECT_EQ(Column(*picker.grdDispWindow, 2), QStringList({"V05"}));

    // The quote and the statement after it are part of the search text. It fits no vessel, and the
    // count of 7 below shows that nothing was deleted.
    picker.setCriteria("NOTHING'); DELETE FROM BUILD_FILE..tbCoVessel; --");
    picker.Form_Load();
    picker.show();
    EXPECT_EQ(picker.grdDispWindow->Rows(), 1);
    EXPECT_FALSE(picker.cmdSelect->isEnabled());
    // Without a row to take, neither key closes the picker; Cancel still does.
    Press(picker.txtSearchStr, Qt::Key_Return, "\r");
    Press(picker.grdDispWindow, Qt::Key_Escape);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_FALSE(picker.Valid());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BUILD_FILE..tbCoVessel"), 7);
    picker.cmdCancel->click();
    EXPECT_FALSE(picker.isVisible());
}

} // namespace
