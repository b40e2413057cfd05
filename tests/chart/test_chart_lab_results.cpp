// The laboratory result tab: the list and its section colours, the viewer buttons and what they hand the viewer,
// the switch to the tabular view and back, the table's days and its incomplete notice, the graph of one exam, and
// a failed read of the list.

#include "ChartFixture.h"

#include "chart/LabResultTab.h"
#include "core/CurrentPatient.h"
#include "core/SuiteComponents.h"
#include "core/clsLaboratoryTabularFormat.h"
#include "core/frmReportViewer.h"
#include "core/modLabResults.h"
#include "core/modReports.h"
#include "platform/components/Labresultviewer.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using chart::frmFinal;
using chart::LabResultTab;
using testsupport::ChartTest;

namespace {

// The visit and patient used throughout. SetUp clears this visit's results, so the row counts in
// the tests depend on what each test adds.
constexpr const char* kVisit = "000080001";
constexpr const char* kHospNum = "00001003";

// Tests add verified results to the visit, open the chart, choose the laboratory tab and act on
// its controls. What comes out is read from the grids, from the properties last handed to the
// shared viewer, and from the printed documents and dialog names collected here.
class LabResults : public ChartTest {
protected:
    LabResults() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        // The visit starts without laboratory results; each test adds its own.
        Exec("DELETE FROM LABORATORY..tbLBResultDetail WHERE RequestNum IN "
             "(SELECT RequestNum FROM LABORATORY..tbLBResultMaster WHERE IdNum = ?)",
             {kVisit});
        // The master rows go last, because the statement above finds the detail rows through them.
        // In the other order the details would stay behind.
        Exec("DELETE FROM LABORATORY..tbLBResultMaster WHERE IdNum = ?", {kVisit});
        // A new viewer for each test, so that LastProperties and ShownLines hold nothing from an
        // earlier one. Being a new object, it also has to be connected anew.
        core::LabResultBrowser = std::make_shared<components::Labresultviewer>();
        core::ConnectLabResultViewer(*core::LabResultBrowser);
        // The sink holds this fixture's pointer, so TearDown has to remove it before the fixture
        // is gone.
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed << d.AllTexts().join('\n'); });
    }
    void TearDown() override
    {
        // Viewer windows are closed before the current report is released. Both must be gone,
        // since the graph test counts windows and expects no current report until Yes is answered.
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        core::CurrentReport.reset();
        reports::SetDefaultPrinterSink({});
        core::LabResultBrowser.reset();
        ChartTest::TearDown();
    }

    // A verified result of the visit: its request, charge slip, exam, section and result date, with one line per
    // item (name, result, normal values, high limit).
    struct Item {
        // The result is text because it may be a word such as "NO GROWTH" as well as a number.
        const char* name;
        const char* result;
        // The text and the limit below describe the same range, so a test that changes one should
        // change both. The lower limit is fixed at 1 in AddResult.
        const char* normal = "1 - 10";
        double high = 10;
    };
    // Writes one master row and a detail row per item. The given time serves as both request and
    // result date, so it also decides the day under which the table shows the result.
    void AddResult(const QString& request, const QString& slip, const QString& exam, const QString& section,
                   const QString& when, std::initializer_list<Item> items)
    {
        // Status V makes the result count as verified. A later test sets it to C, and the result
        // then disappears from the table.
        Exec("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, "
             "StationID, RequestDate, ResultDate, Status) VALUES (?, ?, ?, ?, ?, ?, 'ER', ?, ?, 'V')",
             {request, kVisit, kHospNum, slip, exam, section, when, when});
        // Raised before use, so the lines of a request are numbered from 1.
        int line = 0;
        for (const Item& item : items)
            Exec("INSERT INTO LABORATORY..tbLBResultDetail (RequestNum, LineNum, ItemName, Result, Unit, NormalValue, "
                 "LowValue, HighValue, Flag, IsPanic) VALUES (?, ?, ?, ?, '', ?, 1, ?, '', 0)",
                 {request, ++line, item.name, item.result, item.normal, item.high});
    }
    // The sort order is the same for every added section, so it says nothing about their order
    // among themselves.
    void AddSection(const QString& id, const QString& name)
    {
        Exec("INSERT INTO LABORATORY..tbLBSection (SectionID, SectionName, SortOrder) VALUES (?, ?, 9)", {id, name});
    }
    // Builds a time relative to today: Day(2, "09:00:00") is nine o'clock two days ago. Zero is
    // today, and a larger number is further back.
    static QString Day(int daysAgo, const char* time = "08:00:00")
    {
        return QDate::currentDate().addDays(-daysAgo).toString("yyyy-MM-dd ") + QString::fromLatin1(time);
    }

    // Opens the visit and lets it settle before the prompts are cleared, so that a test counts
    // just the prompts it causes itself.
    frmFinal& OpenChart()
    {
        frmFinal& w = Open(QString::fromLatin1(kHospNum), QString::fromLatin1(kVisit));
        Settle();
        prompts_.Clear();
        return w;
    }
    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value.
    static LabResultTab& Tab(frmFinal& w)
    {
        auto* tab = w.Part<LabResultTab>();
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    // Shows the laboratory tab as the user does, from another tab.
    static void Choose(frmFinal& w)
    {
        // A tab widget reports no change when its current page is chosen again, so the X-ray page
        // comes first. This also makes a second call show the laboratory page afresh.
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultXray);
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultLaboratory);
    }
    // The row is set before the signal, because the signal carries no row and the handler has to
    // ask the grid for it.
    static void Click(ui::FlexGrid* grid, int row)
    {
        grid->setRow(row);
        emit grid->Click();
    }
    // Leaves out column 0, so entry 0 of the list is grid column 1, the request number.
    static QStringList RowOf(const ui::FlexGrid* grid, int row)
    {
        QStringList cells;
        for (int col = 1; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
    // Counts the open report windows; the result viewer's own dialog is of another kind and is not
    // included.
    static int Viewers()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<core::frmReportViewer*>(w))
                ++count;
        return count;
    }
    // Presses a viewer button, closing the viewer's window when it opens.
    void View(LabResultTab& t, int index)
    {
        // Scripted before the click, because a modal dialog holds the click until it is closed.
        // The recorded name tells which window came up.
        prompts_.OnModal([this](QDialog& d) { viewerWindows << d.objectName(); });
        t.cmdLabView[std::size_t(index)]->click();
    }
    // Searches column 0 below the heading, ignoring blanks around the text but not case. It
    // returns -1 when nothing matches, so callers that read the row check it first.
    static int RowNamed(const ui::FlexGrid* grid, const QString& text)
    {
        for (int row = 1; row < grid->Rows(); ++row)
            if (grid->TextMatrix(row, 0).trimmed() == text)
                return row;
        return -1;
    }

    // One entry per printed document, its texts joined by line breaks.
    QStringList printed;
    QStringList viewerWindows;
};

// Seven results with rising dates, added in the order in which the grid lists them, so grid row n
// is the nth result added.
TEST_F(LabResults, ListsEveryResultInTheLibrarysOrderEachRowColouredBySection)
{
    // The added section names each try one rule of the colour match: a variant spelling, lower
    // case, outer blanks, a double inner blank and an unknown name. HEMA and SERO are used without
    // being added here.
    AddSection("MB", "MICBIOLOGY");
    AddSection("LC", "hematology");
    AddSection("OB", " BLOOD BANK ");
    AddSection("IB", "CLINICAL  CHEMISTRY");
    AddSection("TX", "TOXICOLOGY");
    // The first result has no request number: the next must still get a row of its own.
    AddResult("", "CS1", "LB001", "MB", Day(2), {{"CULTURE", "NO GROWTH"}});
    // Same slip and exam code as the result before it, one hour later, so the two differ in
    // request number, section and time.
    AddResult("LB9002", "CS1", "LB001", "HEMA", Day(2, "09:00:00"), {{"HEMOGLOBIN", "131"}});
    AddResult("LB9003", "CS2", "LB004", "LC", Day(1), {{"PH", "7.3"}});
    AddResult("LB9004", "CS2", "LB004", "OB", Day(1, "09:00:00"), {{"BLOOD TYPE", "O"}});
    AddResult("LB9005", "CS3", "LB011", "IB", Day(0), {{"FBS", "5"}});
    AddResult("LB9006", "CS3", "LB011", "TX", Day(0, "09:00:00"), {{"ETHANOL", "0"}});
    AddResult("LB9007", "CS3", "LB011", "SERO", Day(0, "10:00:00"), {{"HBSAG", "NON-REACTIVE"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    ui::FlexGrid* g = t.mshflexLab;

    // The bars separate seven columns, the first of them a blank one for the row marker, and "<"
    // aligns a column to the left.
    EXPECT_EQ(g->FormatString(), " |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               "
                                 "|<Section Name             |<Reference");
    // The heading and seven results. The result without a request number has not been overwritten
    // by the next.
    ASSERT_EQ(g->Rows(), 8);
    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(RowOf(g, 1).mid(0, 1), QStringList{""});
    // The date cell is compared with itself here, because its text is checked on its own just
    // below.
    EXPECT_EQ(RowOf(g, 2), (QStringList{"LB9002", g->TextMatrix(2, 2), "LB001", "COMPLETE BLOOD COUNT", "HEMATOLOGY",
                                        "CS1"}));
    // Just the day is compared, which leaves the way the time is written open.
    EXPECT_TRUE(g->TextMatrix(2, 2).startsWith(QDate::currentDate().addDays(-2).toString("MM/dd/yyyy")))
        << g->TextMatrix(2, 2).toStdString();

    // A cell without a colour of its own reads as the grid's background, so this value stands for
    // "not coloured".
    const quint32 none = g->BackColor();
    const struct {
        int row;
        quint32 colour;
    } cases[] = {
        {1, ui::RGB(128, 255, 128)}, // MICBIOLOGY as MICROBIOLOGY
        {2, ui::RGB(255, 128, 128)}, // HEMATOLOGY
        {3, none},                   // lower case
        {4, ui::RGB(128, 255, 255)}, // outer blanks do not count
        {5, none},                   // inner blanks do
        {6, none},                   // a section not in the table
        {7, ui::RGB(255, 128, 0)},   // SEROLOGY
    };
    for (const auto& c : cases) {
        // The colour covers the row from column 1 on; column 0 keeps the fixed colour, which is
        // checked separately.
        for (int col = 1; col < g->Cols(); ++col)
            EXPECT_EQ(g->CellBackColor(c.row, col), c.colour) << "row " << c.row << " col " << col;
        EXPECT_EQ(g->CellBackColor(c.row, 0), g->BackColorFixed()) << "column 0 of row " << c.row;
    }
    // A filled list is not yet a pick: the viewer buttons stay off until a row is clicked, while
    // the tabular view needs no row.
    EXPECT_FALSE(t.cmdLabView[0]->isEnabled());
    EXPECT_FALSE(t.cmdLabView[1]->isEnabled());
    EXPECT_TRUE(t.cmdTabular->isEnabled());
    // A successful read clears the flag. The last test shows that a failed one leaves it set.
    EXPECT_FALSE(core::ReloadLabTab);
}

// With no results the grid keeps its heading and one blank row, hence two rows and not one.
TEST_F(LabResults, AVisitWithoutResultsLeavesOneEmptyDisabledRowAndNoButtonToPress)
{
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(t.mshflexLab->Rows(), 2);
    EXPECT_EQ(RowOf(t.mshflexLab, 1).join(""), "");
    EXPECT_FALSE(t.mshflexLab->isEnabled());
    EXPECT_FALSE(t.cmdLabView[0]->isEnabled());
    EXPECT_FALSE(t.cmdLabView[1]->isEnabled());
    EXPECT_FALSE(t.cmdTabular->isEnabled());
    // Asks whether the table would show within its page, so the answer does not depend on the
    // chart window itself being on screen.
    EXPECT_FALSE(t.mshflexLabTabular->isVisibleTo(w.ResultPage(frmFinal::ResultLaboratory)));
}

TEST_F(LabResults, TheViewerButtonsActOnTheClickedRowAndSetEveryPropertyWhateverAnEarlierCallerLeft)
{
    // The blanks around CS1 are deliberate: the remembered slip and the one handed to the viewer
    // must both come out trimmed.
    AddResult("LB9001", " CS1 ", "LB001", "HEMA", Day(1), {{"HEMOGLOBIN", "131"}});
    AddResult("LB9002", "CS2", "LB004", "CHEM", Day(1, "10:00:00"), {{"PH", "7.3"}});
    AddResult("LB9003", "CS2", "LB004", "CHEM", Day(0), {{"PO2", "80"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);

    // An earlier caller's panic-value print, status and view mode.
    components::Labresultviewer::Properties earlier;
    // Each value set here differs from what the button should hand over, so a property the button
    // failed to set would keep the old value and be caught below.
    earlier.ERPanicValuePrint = true;
    earlier.Status = "OLD";
    earlier.ViewMode = 1;
    earlier.sqlconnection = &session_.Conn();
    prompts_.OnModal([](QDialog&) {});
    // The call opens the viewer once, which leaves these properties in the shared object. The
    // empty handler just lets the dialog pass.
    core::LabResultBrowser->Show_Results(earlier);
    // The panic print is set through the library as well, since the viewer keeps it apart from the
    // properties. Both places are checked after the button.
    core::SetPanicValuePrint(true);
    prompts_.Clear();

    Click(t.mshflexLab, 1);
    ASSERT_TRUE(t.cmdLabView[0]->isEnabled());
    // The click alone remembers the slip, before any button is pressed.
    EXPECT_EQ(t.SelectedLabChargeSlip, "CS1");
    View(t, 0);
    EXPECT_TRUE(prompts_.Unscripted().empty()) << prompts_.LastText().toStdString();
    const auto& p = core::LabResultBrowser->LastProperties();
    EXPECT_EQ(p.CSNumber, "CS1");
    EXPECT_EQ(p.RequestNum, "LB9001") << "the clicked row, not the last";
    EXPECT_TRUE(p.AutoPrint);
    EXPECT_EQ(p.ViewMode, 0);
    EXPECT_EQ(p.sqlconnection, &core::Conn());
    // Hospital number and room are handed over trimmed, whereas name, age and sex go exactly as
    // the header shows them.
    EXPECT_EQ(p.HospitalNumber, w.txtPno->text().trimmed());
    EXPECT_EQ(p.IDNumber, kVisit);
    EXPECT_EQ(p.RoomNumber, w.txtRoom->text().trimmed());
    EXPECT_EQ(p.PatientName, w.txtPatient->text());
    EXPECT_EQ(p.Age, w.txtAge->text());
    EXPECT_EQ(p.Sex, w.txtSex->text());
    EXPECT_EQ(p.Status, "");
    EXPECT_EQ(p.UserID, "NURSE1");
    EXPECT_EQ(p.StationID, "ER");
    EXPECT_FALSE(p.ERPanicValuePrint);
    EXPECT_FALSE(core::LabResultBrowser->ERPanicValuePrint());
    // The first button prints and shows: one document, holding the clicked request and nothing of
    // LB9003.
    ASSERT_EQ(printed.size(), 1) << "per exam prints";
    EXPECT_TRUE(printed[0].contains("HEMOGLOBIN")) << printed[0].toStdString();
    EXPECT_FALSE(printed[0].contains("PO2")) << printed[0].toStdString();
    EXPECT_EQ(viewerWindows, QStringList{"frmLabResult"});

    // Row 2 is LB9002 of slip CS2, a slip that also covers LB9003.
    Click(t.mshflexLab, 2);
    View(t, 1);
    EXPECT_EQ(core::LabResultBrowser->LastProperties().CSNumber, "CS2");
    // Without a request number the viewer shows the whole slip, which is why two lines appear
    // below, PH and PO2.
    EXPECT_EQ(core::LabResultBrowser->LastProperties().RequestNum, "");
    EXPECT_FALSE(core::LabResultBrowser->LastProperties().AutoPrint);
    EXPECT_EQ(printed.size(), 1) << "per charge slip only shows";
    ASSERT_EQ(core::LabResultBrowser->ShownLines().size(), 2u);
    EXPECT_EQ(viewerWindows.size(), 2);
}

// Without a printer (or with one that fails) "View Result Per Exam" still shows the result in the viewer, after
// saying that it did not print; the charge slip's view, which never prints, is not touched.
TEST_F(LabResults, WithoutAPrinterTheResultPerExamIsShownInTheViewerAndSaysItDidNotPrint)
{
    AddResult("LB9001", "CS1", "LB001", "HEMA", Day(1), {{"HEMOGLOBIN", "131"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);
    // Replaces the collecting sink from SetUp with one that fails the way a missing printer does.
    reports::SetDefaultPrinterSink(
        [](const reports::Document&) { throw reports::Error("There is no default printer to print the report on."); });
    Click(t.mshflexLab, 1);
    View(t, 0);

    // The failed print does not keep the viewer from opening.
    EXPECT_EQ(viewerWindows, QStringList{"frmLabResult"}) << prompts_.Texts().join(" | ").toStdString();
    const std::vector<ui::Prompt> messages = testsupport::Messages(prompts_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("There is no default printer")) << messages[0].text.toStdString();
    // One box holds both parts, the printer's own message first and then the note that the result
    // was not printed.
    EXPECT_TRUE(messages[0].text.contains("not printed")) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, ui::Icon::Exclamation);
    ASSERT_EQ(core::LabResultBrowser->ShownLines().size(), 1u);
    EXPECT_EQ(core::LabResultBrowser->LastProperties().RequestNum, "LB9001");
}

// Follows the pick through view switches and a Refresh. A switch keeps it, a Refresh drops it, and
// the remembered slip outlasts both.
TEST_F(LabResults, AfterAReadOrAViewSwitchTheButtonsWaitForAPickOrActOnThePickStillShown)
{
    AddResult("LB9001", "CS1", "LB001", "HEMA", Day(1), {{"HEMOGLOBIN", "131"}});
    AddResult("LB9002", "CS2", "LB004", "CHEM", Day(0), {{"PH", "7.3"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);

    // No row picked: the table and back leaves the buttons off.
    t.cmdTabular->click();
    // The caption names the view the button leads to, not the one on screen.
    EXPECT_EQ(t.cmdTabular->text(), "View Complete List");
    EXPECT_TRUE(t.mshflexLabTabular->isVisibleTo(w.ResultPage(frmFinal::ResultLaboratory)));
    EXPECT_FALSE(t.mshflexLab->isVisibleTo(w.ResultPage(frmFinal::ResultLaboratory)));
    t.cmdTabular->click();
    EXPECT_EQ(t.cmdTabular->text(), "View Tabular Format");
    EXPECT_FALSE(t.cmdLabView[0]->isEnabled());
    EXPECT_FALSE(t.cmdLabView[1]->isEnabled());

    // A pick survives the switch; the table turns the buttons off meanwhile.
    Click(t.mshflexLab, 1);
    t.cmdTabular->click();
    EXPECT_FALSE(t.cmdLabView[0]->isEnabled());
    t.cmdTabular->click();
    // Asserted because a click on a disabled button does nothing, and View would then leave the
    // viewer's older properties to be checked.
    ASSERT_TRUE(t.cmdLabView[0]->isEnabled());
    View(t, 0);
    EXPECT_EQ(core::LabResultBrowser->LastProperties().RequestNum, "LB9001");

    // A Refresh forgets the pick but keeps the remembered charge slip.
    t.cmdExitResultL[1]->click();
    // Index 1 is the Refresh button. The rows have been read again, so the earlier pick no longer
    // stands for a row.
    EXPECT_FALSE(t.cmdLabView[0]->isEnabled());
    EXPECT_EQ(t.SelectedLabChargeSlip, "CS1");
    // To the table and back once more: the switch must not bring back a pick that the Refresh
    // dropped, even though the slip is still remembered.
    t.cmdTabular->click();
    t.cmdTabular->click();
    EXPECT_FALSE(t.cmdLabView[0]->isEnabled());
    EXPECT_TRUE(prompts_.Unscripted().empty()) << prompts_.LastText().toStdString();
}

TEST_F(LabResults, RefreshKeepsTheTableShownAndAnEmptyTableStillLeadsBackToTheList)
{
    AddResult("LB9001", "CS1", "LB001", "HEMA", Day(1), {{"HEMOGLOBIN", "131"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);
    t.cmdTabular->click();

    // Added while the table is on screen, so it can appear just through the Refresh below.
    AddResult("LB9002", "CS1", "LB001", "HEMA", Day(0), {{"HEMOGLOBIN", "128"}});
    t.cmdExitResultL[1]->click();
    EXPECT_TRUE(t.mshflexLabTabular->isVisibleTo(w.ResultPage(frmFinal::ResultLaboratory)));
    EXPECT_EQ(t.cmdTabular->text(), "View Complete List");
    // The hidden list is read again too: its heading and now two results.
    EXPECT_EQ(t.mshflexLab->Rows(), 3);
    const int hemoglobin = RowNamed(t.mshflexLabTabular, "HEMOGLOBIN");
    // A missing row gives -1, which must not reach TextMatrix.
    ASSERT_GT(hemoglobin, 0);
    // The days begin at column 2. Yesterday's 131 is there, and today's 128 follows in column 3.
    EXPECT_EQ(t.mshflexLabTabular->TextMatrix(hemoglobin, 3), "128");

    // The results withdrawn: the table is empty, yet the switch still brings the list back, then goes off.
    Exec("UPDATE LABORATORY..tbLBResultMaster SET Status = 'C' WHERE IdNum = ?", {kVisit});
    t.cmdExitResultL[1]->click();
    EXPECT_TRUE(t.mshflexLabTabular->TextMatrix(2, 0).isEmpty());
    // Although nothing is left to tabulate, the button stays on while the table is shown, as it is
    // the way back to the list.
    ASSERT_TRUE(t.cmdTabular->isEnabled());
    t.cmdTabular->click();
    EXPECT_TRUE(t.mshflexLab->isVisibleTo(w.ResultPage(frmFinal::ResultLaboratory)));
    // With the list on screen again and no results, the button has nothing to offer and goes off.
    EXPECT_FALSE(t.cmdTabular->isEnabled());
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

// Three results on two days: the two of today share one column although their hours and exams
// differ.
TEST_F(LabResults, TheTableHasADayForEveryResultAndSaysWhenItIsIncomplete)
{
    AddResult("LB9001", "CS1", "LB001", "HEMA", Day(3), {{"HEMOGLOBIN", "131"}});
    AddResult("LB9002", "CS1", "LB001", "HEMA", Day(0), {{"HEMOGLOBIN", "128"}});
    AddResult("LB9003", "CS2", "LB004", "CHEM", Day(0, "11:00:00"), {{"PH", "7.3"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    Choose(w);
    const ui::FlexGrid* table = t.mshflexLabTabular;
    QStringList days;
    // Day columns start at 2 and end before the last column. A width of zero marks a column that
    // is not shown, so it does not count as a day.
    for (int col = 2; col < table->Cols() - 1; ++col)
        if (table->ColWidth(col) > 0)
            days << table->TextMatrix(0, col);
    EXPECT_EQ(days, (QStringList{QDate::currentDate().addDays(-3).toString("MM/dd/yy"),
                                 QDate::currentDate().toString("MM/dd/yy")}));
    EXPECT_GT(RowNamed(table, "PH"), 0);

    // The table's read fails: the list stays, the error box shows once, the table says it is incomplete.
    Exec("ALTER TABLE LABORATORY..tbLBResultDetail RENAME TO tbLBResultDetailAside");
    // Renaming the detail table makes the table's read fail while the list, which still finds the
    // master rows, loads its heading and three results.
    t.cmdExitResultL[1]->click();
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_EQ(t.mshflexLab->Rows(), 4);
    // The notice takes the first row below the heading, where a reader sees it before any value.
    EXPECT_EQ(RowNamed(table, core::clsLaboratoryTabularFormat::IncompleteNotice), 1);
    // The list is on screen here, so unlike with the emptied table no way back is needed and the
    // button goes off.
    EXPECT_FALSE(t.cmdTabular->isEnabled());
    // The table gets its name back before the fixture is torn down.
    Exec("ALTER TABLE LABORATORY..tbLBResultDetailAside RENAME TO tbLBResultDetail");
}

TEST_F(LabResults, TheGraphOfAnExamRowOpensOnlyAfterYes)
{
    // Results of 5 and 10 against an upper limit of 10. The bars further down follow from these: 5
    // / 10 * 20 gives 10 marks, 10 / 10 * 20 gives 20.
    AddResult("LB9001", "CS1", "LB001", "HEMA", Day(1), {{"HEMOGLOBIN", "5", "1 - 10", 10}});
    AddResult("LB9002", "CS1", "LB001", "HEMA", Day(0), {{"HEMOGLOBIN", "10", "1 - 10", 10}});
    // Neither normal values nor a limit, so there is no range to draw a graph against.
    AddResult("LB9003", "CS2", "LB002", "CLIN", Day(0), {{"COLOR", "YELLOW", "", 0}});
    frmFinal& w = OpenChart();
    // Blanks around the visit number in the header field must not reach the report, whose first
    // parameter is compared with the plain number.
    w.txtId->setText(QStringLiteral(" %1 ").arg(kVisit));
    LabResultTab& t = Tab(w);
    Choose(w);
    t.cmdTabular->click();
    ui::FlexGrid* table = t.mshflexLabTabular;

    // A section heading and an exam without normal values ask nothing.
    Click(table, RowNamed(table, "HEMATOLOGY"));
    Click(table, RowNamed(table, "COLOR"));
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();

    const int hemoglobin = RowNamed(table, "HEMOGLOBIN");
    // The answer is lined up before the click, because the question is asked while the click is
    // being handled.
    prompts_.Answer(ui::Answer::No);
    Click(table, hemoglobin);
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    EXPECT_EQ(prompts_.Shown()[0].text, "View Graph?");
    EXPECT_EQ(prompts_.Shown()[0].title, "Confirmation");
    EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::None);
    // After No there is neither a report nor a window.
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_EQ(Viewers(), 0);

    prompts_.Answer(ui::Answer::Yes);
    Click(table, hemoglobin);
    // Asserted because the lines below go through the pointer.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(core::CurrentReport->ParameterValue(0).value_or(QVariant()), kVisit);
    EXPECT_EQ(core::CurrentReport->ParameterValue(1).value_or(QVariant()), "LB001");
    EXPECT_EQ(Viewers(), 1);
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    // A bar is a run of full block characters, and 20 of them stand for the upper limit.
    const QString full = QString(20, QChar(0x2588));
    EXPECT_TRUE(texts.contains(full)) << "the upper limit reads 20 marks: " << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QString(10, QChar(0x2588)))) << texts.join('|').toStdString();
    // The graph is limited to the clicked exam, so another exam's result of the same visit stays
    // out.
    EXPECT_FALSE(texts.join('|').contains("YELLOW"));
    EXPECT_EQ(prompts_.Shown().size(), 2u) << "the two questions, no error: " << prompts_.LastText().toStdString();

    // From the keyboard: Enter on the row asks the same.
    prompts_.Answer(ui::Answer::No);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the question has been asked by the next line.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(table, &enter);
    ASSERT_EQ(prompts_.Shown().size(), 3u);
    EXPECT_EQ(prompts_.Shown()[2].text, "View Graph?");
}

// The same tab is shown twice, first with the master table out of reach and then with it back.
TEST_F(LabResults, AFailedReadOfTheListShowsTheErrorBoxLeavesItEmptyAndIsTriedAgain)
{
    AddResult("LB9001", "CS1", "LB001", "HEMA", Day(1), {{"HEMOGLOBIN", "131"}});
    frmFinal& w = OpenChart();
    LabResultTab& t = Tab(w);
    // Renamed after the chart has opened, so the failure falls on the tab's own read when it is
    // chosen.
    Exec("ALTER TABLE LABORATORY..tbLBResultMaster RENAME TO tbLBResultMasterAside");
    Choose(w);
    ASSERT_GE(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_TRUE(prompts_.Shown()[0].text.endsWith("Please notify your IT department.")) << prompts_.LastText().toStdString();
    // Still set after the failure, which is what makes the next showing of the tab read again.
    EXPECT_TRUE(core::ReloadLabTab);
    EXPECT_EQ(t.mshflexLab->Rows(), 2);
    EXPECT_FALSE(t.mshflexLab->isEnabled());
    // The failed read leaves the chart open.
    EXPECT_EQ(chart::OpenChart(), &w);

    Exec("ALTER TABLE LABORATORY..tbLBResultMasterAside RENAME TO tbLBResultMaster");
    // Drops the boxes of the failed read, so that the check below speaks for the second one.
    prompts_.Clear();
    Choose(w);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    // Two rows as after the failure, but now the second is the result. The grid being enabled
    // tells the two states apart.
    EXPECT_EQ(t.mshflexLab->Rows(), 2);
    EXPECT_TRUE(t.mshflexLab->isEnabled());
    EXPECT_FALSE(core::ReloadLabTab);
}

} // namespace
