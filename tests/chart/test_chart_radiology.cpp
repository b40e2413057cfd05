// The X-ray, ultrasound and CT result tabs: each list's layout and rows, the detail line and formatted
// interpretation of the clicked row, when each list is read (once per opening, again at Refresh), the View buttons'
// states, and View's staging and report for the row shown, at every site and at the site with the result inquiry.

#include "ChartFixture.h"

#include "chart/ChartHeader.h"
#include "chart/RadiologyResultTabs.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/db/Recordset.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using chart::RadiologyResultTabs;
using chart::frmFinal;
using testsupport::ChartTest;

namespace {

// The helpers below write and open this visit and hospital number, but StageOthers and the
// expected staged rows spell the visit number out again, so a change here has to be made there as
// well.
constexpr const char* kVisit = "000080001";
constexpr const char* kHospNum = "00001003";
// The tests meet this text in three shapes: unchanged in the staged row, as "FINDINGS:\nClear
// lungs." in the interpretation box, and as "FINDINGS: Clear lungs." in a grid cell. The bold
// group closes before the first paragraph break, so the first paragraph is bold and the second is
// not.
constexpr const char* kRtf = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0{\b FINDINGS:}\par Clear lungs.\par})";

using Section = RadiologyResultTabs::Section;
// Indexed by Section, so the order has to follow the enum: X-ray 0, ultrasound 1, CT 2. The same
// numbers serve as tab indexes in Choose and as the multiplier of the viewer count in the View
// test.
const char* const kTables[RadiologyResultTabs::SectionCount] = {"RADIOLOGY..tbXRResult", "RADIOLOGY..tbUlResult",
                                                                "RADIOLOGY..tbCTResult"};

class RadiologyResults : public ChartTest {
protected:
    RadiologyResults() : ChartTest(true) {}

    void SetUp() override
    {
        ChartTest::SetUp();
        // R1 has no middle name and R2 has one, so a joined name can be checked with and without
        // its last part: "SANTOS, MARIA " keeps the blank after the first name, "REYES, JOSE CRUZ"
        // fills it.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
             "('R1', 'SANTOS', 'MARIA', NULL), ('R2', 'REYES', 'JOSE', 'CRUZ')");
        core::HospNursePrint = true;
    }
    void TearDown() override
    {
        // Viewers() and Captions() look at the top-level windows of the whole application, so a
        // viewer left open here would falsify the next test's counts. CurrentReport is global too,
        // and one test relies on it being empty until a View succeeds.
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        core::CurrentReport.reset();
        ChartTest::TearDown();
    }

    // A released result of the visit; the print values follow the request number.
    void AddResult(Section section, const QString& requestNum, const QString& exam, const QString& when,
                   const QVariant& interpretation, const QString& doctor, const QVariant& radCode = "R1",
                   const QString& itemCode = "US002", const QVariant& xraySection = QVariant())
    {
        // The table name is put in by arg because a placeholder can stand for a value only. An
        // empty doctor is stored as NULL, while radCode and interpretation are bound as given,
        // QVariant() meaning NULL. The film and control numbers come from the trimmed request
        // number: "S2" gives "F-S2" and "C-S2". Status 'V' matters, since a result whose status is
        // changed to 'C' is no longer printed.
        Exec(QStringLiteral("INSERT INTO %1 (RequestNum, IdNum, HospNum, ItemCode, Description, ResultDate, "
                            "Interpretation, Radiologist, Status, XrayNum, ControlNum, RadCode, Radiologist2, "
                            "Radiologist3, Radiologist4, Remarks, XraySectionID, TranscribedBy, VerifiedBy) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'V', ?, ?, ?, 'DR. TWO', 'DR. THREE', NULL, 'PORTABLE', "
                            "?, 'TRANSCRIBER', 'VERIFIER')")
                 .arg(QLatin1String(kTables[section])),
             {requestNum, kVisit, kHospNum, itemCode, exam, when, interpretation,
              doctor.isEmpty() ? QVariant() : QVariant(doctor), "F-" + requestNum.trimmed(),
              "C-" + requestNum.trimmed(), radCode, xraySection});
    }

    // The messages of the opening itself are dropped, so a later check for an empty prompt list
    // speaks of the test's own steps. Results added after a list has been read stay unseen until
    // its Refresh or a new opening.
    frmFinal& OpenChart()
    {
        frmFinal& w = Open(QString::fromLatin1(kHospNum), QString::fromLatin1(kVisit));
        Settle();
        prompts_.Clear();
        return w;
    }
    static RadiologyResultTabs& Tabs(frmFinal& w)
    {
        auto* tabs = w.Part<RadiologyResultTabs>();
        EXPECT_NE(tabs, nullptr);
        return *tabs;
    }
    // Shows the results tab of the main strip (the X-ray list), then the section's tab as the user does.
    static void Choose(frmFinal& w, Section section)
    {
        // QTabWidget signals a change only when the index really changes. Passing through the
        // requests tab, and below through the laboratory page, makes the selection run even when
        // the wanted tab is already in front; without the detour a second Choose of the same
        // section would do nothing.
        w.tabSSTab1->setEnabled(true);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabRequests);
        w.tabSSTab1->setCurrentIndex(frmFinal::TabResults);
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultLaboratory);
        w.tabSSTab2->setCurrentIndex(int(section));
    }
    static void Click(ui::FlexGrid* grid, int row)
    {
        // The row goes first because the Click signal carries no row: whoever handles it has to
        // ask the grid for the current one.
        grid->setRow(row);
        emit grid->Click();
    }
    static QStringList RowOf(const ui::FlexGrid* grid, int row)
    {
        // Column 0 is left out, so a grid of 9 columns gives 8 texts. That is why an empty row is
        // compared with a list of eight empty strings.
        QStringList cells;
        for (int col = 1; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
    static QPushButton* Refresh(frmFinal& w, Section section)
    {
        // Index 0 is the Refresh button and index 2 the View button in each of the three groups,
        // cmdCTExit included in spite of its name.
        return section == RadiologyResultTabs::Xray         ? w.cmdResultX[0]
               : section == RadiologyResultTabs::Ultrasound ? w.cmdResultU[0]
                                                            : w.cmdCTExit[0];
    }
    // Reads the report's first parameters by position. One without a value becomes an empty text,
    // so it shows up as a difference in the comparison instead of stopping the read. A report must
    // be current when this is called.
    static QStringList Values(int count)
    {
        QStringList values;
        for (int i = 0; i < count; ++i)
            values << core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString();
        return values;
    }
    // Each View that succeeds opens one more window and leaves the earlier ones open, so the tests
    // compare this number before and after, or with a running total.
    static int Viewers()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<core::frmReportViewer*>(w))
                ++count;
        return count;
    }
    static QStringList Captions()
    {
        QStringList captions;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<core::frmReportViewer*>(w))
                captions << w->windowTitle();
        return captions;
    }
    // The staged rows as "user/visit/exam/interpretation/radcode".
    QStringList Staged()
    {
        // NULL columns read as empty texts, so a row staged with three columns ends in two
        // slashes: "NURSE2/000080001/OTHER USER//". Ordering by EntryID lists the rows as they
        // were inserted.
        QStringList rows;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 "SELECT UserID, AdmNum, Examination, Interpretation, RadCode FROM RADIOLOGY..tbRadioResult "
                 "ORDER BY EntryID");
             !rs.IsEOF(); rs.MoveNext())
            rows << QStringList{rs.Text("UserID"), rs.Text("AdmNum"), rs.Text("Examination"),
                                rs.Text("Interpretation"), rs.Text("RadCode")}
                        .join('/');
        return rows;
    }
    // Two staged rows that no print of NURSE1 for this visit may touch: another user's and another visit's.
    void StageOthers()
    {
        // Called before the first View, so these two rows come first in Staged() and the print
        // under test comes last.
        Exec("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, Examination) VALUES "
             "('NURSE2', '000080001', 'OTHER USER'), ('NURSE1', '000080002', 'OTHER VISIT')");
    }
};

// Both results are stored before the chart opens, since a list is read at its first showing. The
// same two rows go into all three tables, so one set of expectations serves the three grids.
TEST_F(RadiologyResults, EachListShowsEveryResultInItsColumnsEvenWhenTheFirstHasNoNumber)
{
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s) {
        const auto section = Section(s);
        // The first result has a blank transaction number: the second must not be written over it.
        AddResult(section, QStringLiteral(" "), "FIRST", "2026-12-20 08:00:00", "plain first", "R2");
        AddResult(section, QStringLiteral("Q%1").arg(s), "SECOND", "2026-12-21 09:30:00", kRtf, "R1");
    }
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s) {
        const auto section = Section(s);
        Choose(w, section);
        const ui::FlexGrid* grid = t.Grid(section);
        // Two results and the heading row make three rows. Had the second result been written over
        // the first one with its blank number, there would be two.
        ASSERT_EQ(grid->Rows(), 3) << s;
        ASSERT_EQ(grid->Cols(), 9) << s;
        // The headings are compared with their trailing blanks, so trimming one of them in the
        // layout fails here.
        EXPECT_EQ(RowOf(grid, 0), (QStringList{"Trans. No ", "Exam. Name               ", "Trans. Date        ",
                                               "Result Date       ", "DR. Lastname ", "DR. Firstname ",
                                               "DR. Middlename ", "Interpretation"}));
        EXPECT_EQ(grid->ColWidth(0), 1);
        EXPECT_EQ(grid->ColWidth(2), 3001);
        // The blank number stays a single blank and is not turned into an empty text. The
        // transaction date is empty because AddResult fills in the result date alone.
        EXPECT_EQ(RowOf(grid, 1), (QStringList{" ", "FIRST", "", "12/20/2026 08:00:00 AM", "REYES", "JOSE", "CRUZ",
                                               "plain first"}))
            << s;
        // The grid shows the interpretation's text; the box shows it formatted.
        EXPECT_EQ(RowOf(grid, 2), (QStringList{QStringLiteral("Q%1").arg(s), "SECOND", "",
                                               "12/21/2026 09:30:00 AM", "SANTOS", "MARIA", "",
                                               "FINDINGS: Clear lungs."}))
            << s;
    }
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

// The middle row is clicked first, then the one with the blank number, then the unlisted one, so
// each click has to replace the values that a different row left in the labels and the box.
TEST_F(RadiologyResults, ARowClickShowsItsDetailAndFormattedInterpretationAndEnablesView)
{
    AddResult(RadiologyResultTabs::Ultrasound, " ", "PELVIC", "2026-12-20 08:00:00", kRtf, "R2");
    AddResult(RadiologyResultTabs::Ultrasound, "U2", "WHOLE ABDOMEN", "2026-12-21 09:30:00", kRtf, "R1");
    // An ultrasound whose exam is not in the ultrasound catalogue shows no interpretation.
    AddResult(RadiologyResultTabs::Ultrasound, "U3", "UNLISTED", "2026-12-22 09:30:00", kRtf, "R1", "R1", "NOPE");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    Choose(w, RadiologyResultTabs::Ultrasound);
    ui::FlexGrid* grid = t.mshflexUltra;
    // The list has been read by now, but no row has been picked, and View depends on the pick.
    EXPECT_FALSE(w.cmdResultU[2]->isEnabled());

    Click(grid, 2);
    // One label array serves all three tabs. The ultrasound tab has its values at 12 to 17, with
    // the number at 17, the result date at 15, the exam at 14 and the doctor at 12; 5 and 18 are
    // captions.
    const auto label = [&t](int i) { return t.lblXrayInfo[std::size_t(i)]->text(); };
    EXPECT_EQ(label(17), "U2");
    EXPECT_EQ(label(16), "");
    EXPECT_EQ(label(15), "12/21/2026 09:30:00 AM");
    EXPECT_EQ(label(14), "WHOLE ABDOMEN");
    EXPECT_EQ(label(13), "") << "the films are never shown";
    EXPECT_EQ(label(12), "SANTOS , MARIA ") << "no middle name: the blank after the first name stays";
    EXPECT_EQ(label(18), "Sonologist");
    EXPECT_EQ(label(5), "Radiologist");
    EXPECT_EQ(t.txtUltraInterp->toPlainText(), "FINDINGS:\nClear lungs.");
    // charFormat describes the character before the cursor, so the cursor stands two characters
    // into the paragraph and not at its start. Position 2 lies inside "FINDINGS:", and the second
    // cursor is moved the same distance into "Clear lungs.".
    QTextCursor bold(t.txtUltraInterp->document());
    bold.setPosition(2);
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
    QTextCursor plain(t.txtUltraInterp->document()->findBlockByNumber(1));
    plain.setPosition(plain.position() + 2);
    EXPECT_NE(plain.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(w.cmdResultU[2]->isEnabled());

    // A row with a blank number in a list of several is a result too.
    Click(grid, 1);
    EXPECT_EQ(label(14), "PELVIC");
    EXPECT_EQ(label(12), "REYES , JOSE CRUZ");
    EXPECT_TRUE(w.cmdResultU[2]->isEnabled());

    Click(grid, 3);
    EXPECT_EQ(label(14), "UNLISTED");
    // The box still held the text of the row clicked before, so being empty now means that the
    // click cleared it.
    EXPECT_TRUE(t.txtUltraInterp->toPlainText().isEmpty());
    EXPECT_TRUE(w.cmdResultU[2]->isEnabled()) << "View prints a result without an interpretation all the same";
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(RadiologyResults, AListWithoutResultsShowsOneEmptyRowWhoseClickLeavesViewOff)
{
    // The visit has an X-ray result and no CT result, so the CT list is empty for a visit that
    // does have results elsewhere.
    AddResult(RadiologyResultTabs::Xray, "X1", "CHEST PA", "2026-12-21 09:30:00", kRtf, "R1");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    Choose(w, RadiologyResultTabs::CT);
    // The grid keeps one blank row under its heading when nothing was found. That row can be
    // clicked like a result, and the click must not switch View on.
    EXPECT_EQ(t.mshflexCT->Rows(), 2);
    EXPECT_EQ(RowOf(t.mshflexCT, 1), QStringList(8, QString()));
    Click(t.mshflexCT, 1);
    EXPECT_FALSE(w.cmdCTExit[2]->isEnabled());
    EXPECT_EQ(t.lblXrayInfo[29]->text(), "");
    EXPECT_TRUE(t.txtCTInterp->toPlainText().isEmpty());

    // A list of one result whose number is blank is not an empty list.
    AddResult(RadiologyResultTabs::CT, " ", "CRANIAL", "2026-12-21 09:30:00", kRtf, "R1");
    // This list also has two rows, and its number cell is blank again. Neither the row count nor
    // the trimmed number can therefore tell one unnumbered result from no result, yet View must
    // come on here.
    Refresh(w, RadiologyResultTabs::CT)->click();
    Click(t.mshflexCT, 1);
    EXPECT_EQ(t.lblXrayInfo[26]->text(), "CRANIAL");
    EXPECT_TRUE(w.cmdCTExit[2]->isEnabled());
}

TEST_F(RadiologyResults, ListsAreReadOncePerOpeningAndAgainAtRefreshWhichEmptiesWhatItsTabEmpties)
{
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s)
        AddResult(Section(s), QStringLiteral("A%1").arg(s), "FIRST", "2026-12-20 08:00:00", kRtf, "R1");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    // Every list is read and its first row picked, so labels and boxes are filled before the
    // Refresh buttons are tried. Otherwise a label that was never filled would pass for one that
    // had been emptied.
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s) {
        Choose(w, Section(s));
        Click(t.Grid(Section(s)), 1);
    }
    // These rows reach the tables after the lists were read. A grid that still has 2 rows was not
    // read again, and one with 3 rows was.
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s)
        AddResult(Section(s), QStringLiteral("B%1").arg(s), "LATER", "2026-12-21 08:00:00", kRtf, "R1");

    // Showing the tabs again, the X-ray tab's own click included, reads nothing.
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s) {
        Choose(w, Section(s));
        EXPECT_EQ(t.Grid(Section(s))->Rows(), 2) << s;
    }
    EXPECT_EQ(t.lblXrayInfo[17]->text(), "A1");

    // The ultrasound Refresh reads its list, empties its own box and leaves every label.
    Refresh(w, RadiologyResultTabs::Ultrasound)->click();
    EXPECT_EQ(t.mshflexUltra->Rows(), 3);
    EXPECT_TRUE(t.txtUltraInterp->toPlainText().isEmpty());
    EXPECT_EQ(t.lblXrayInfo[17]->text(), "A1");
    EXPECT_EQ(t.lblXrayInfo[29]->text(), "A2");
    EXPECT_FALSE(w.cmdResultU[2]->isEnabled()) << "View waits for a pick after a read";
    // The reload flag is down after a Refresh, so the next showing of the tab does not read the
    // list a second time.
    EXPECT_TRUE(core::ReloadUltrasoundTab == false);

    // The X-ray Refresh empties the detail values of all three tabs but leaves the other lists and boxes.
    Refresh(w, RadiologyResultTabs::Xray)->click();
    EXPECT_EQ(t.mshflexXray->Rows(), 3);
    // The indexes cover the values of the three tabs. Captions such as 5 and 18 are left out
    // because they keep their text, and 13 because no click fills it.
    for (int i : {6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 24, 26, 27, 28, 29})
        EXPECT_EQ(t.lblXrayInfo[std::size_t(i)]->text(), "") << i;
    // The CT list still shows 2 rows although its table holds two results: the X-ray Refresh read
    // its own list alone, and clearing the CT labels did not touch the CT pick.
    EXPECT_EQ(t.mshflexCT->Rows(), 2);
    EXPECT_FALSE(t.txtCTInterp->toPlainText().isEmpty());
    EXPECT_TRUE(w.cmdCTExit[2]->isEnabled()) << "the CT row shown is still the one its View prints";

    // A new opening reads every list again.
    core::SetAllTabReloadFlags();
    Choose(w, RadiologyResultTabs::CT);
    EXPECT_EQ(t.mshflexCT->Rows(), 3);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(RadiologyResults, AFailedReadShowsTheErrorBoxAndIsTriedAgainOnTheNextSelection)
{
    AddResult(RadiologyResultTabs::CT, "C1", "CRANIAL", "2026-12-21 09:30:00", kRtf, "R1");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    // Moving the table aside makes the query itself fail, which is different from finding no rows.
    // It happens after the chart has opened and before the CT tab is first shown, so the first
    // read is the one that fails.
    Exec("ALTER TABLE RADIOLOGY..tbCTResult RENAME TO tbCTResultAside");
    Choose(w, RadiologyResultTabs::CT);
    EXPECT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // The flag comes down only after a read that worked. Because it is still up, selecting the tab
    // again is enough to repeat the read.
    EXPECT_TRUE(core::ReloadCTTab);
    prompts_.Clear();
    // Refresh takes the same failure with one message, and the chart stays open behind it.
    Refresh(w, RadiologyResultTabs::CT)->click();
    EXPECT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_EQ(chart::OpenChart(), &w);

    Exec("ALTER TABLE RADIOLOGY..tbCTResultAside RENAME TO tbCTResult");
    prompts_.Clear();
    // No Refresh is pressed here. The row appears because the two failed reads left the reload
    // flag up.
    Choose(w, RadiologyResultTabs::CT);
    EXPECT_EQ(t.mshflexCT->Rows(), 2);
    EXPECT_EQ(t.mshflexCT->TextMatrix(1, 1), "C1");
    EXPECT_FALSE(core::ReloadCTTab);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(RadiologyResults, ViewStagesTheResultShownForTheUserAndVisitAndOpensTheSectionsReport)
{
    struct Case {
        Section section;
        const char* heading;
        const char* caption;
        // Tells whether View is still enabled after a print. At this site the X-ray and CT buttons
        // go off until a row is picked again, and the ultrasound button stays on.
        bool viewStaysOn;
    };
    // The cases have to stand in section order, because the viewer count expected below adds up
    // over the loop.
    const Case cases[] = {{RadiologyResultTabs::Xray, "X-RAY SECTION", "Xray Result", false},
                          {RadiologyResultTabs::Ultrasound, "ULTRASOUND SECTION", "ULTRASOUND Result", true},
                          {RadiologyResultTabs::CT, "C.T. SCAN SECTION", "CTSCAN Result", false}};
    for (const Case& c : cases) {
        AddResult(c.section, QStringLiteral("P%1").arg(int(c.section)), "FIRST", "2026-12-20 08:00:00", kRtf, "R1");
        // A result without an interpretation, and without a radiologist's code, stages both as empty texts.
        AddResult(c.section, QStringLiteral("S%1").arg(int(c.section)), "SECOND", "2026-12-21 08:00:00", QVariant(),
                  "", QVariant());
    }
    StageOthers();
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    // The blanks around the address show that it reaches the report trimmed.
    core::HospitalAddress = QStringLiteral("  12 RIZAL AVENUE  ");
    // Another patient picked in the patient list since: the print carries the chart's hospital number and address.
    core::SelectedHospNum = QStringLiteral("00009999");
    core::PatientAddress = QStringLiteral("9 OTHER PATIENT ST.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Choose(w, c.section);
        Click(t.Grid(c.section), 1);
        t.ViewButton(c.section)->click();
        ASSERT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
        // The new pick also switches View on again, which the first print turned off for X-ray and
        // CT. Without it the second click on the button would do nothing.
        Click(t.Grid(c.section), 2);
        t.ViewButton(c.section)->click();
        ASSERT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();

        // The second print replaced the first: NURSE1's one row of the visit, the others' rows untouched.
        EXPECT_EQ(Staged(), (QStringList{"NURSE2/000080001/OTHER USER//", "NURSE1/000080002/OTHER VISIT//",
                                         "NURSE1/000080001/SECOND//"}));
        ASSERT_TRUE(core::CurrentReport);
        EXPECT_TRUE(core::CurrentReport->File().endsWith("RadioResult.Rpt", Qt::CaseInsensitive));
        // The order is fixed by the report: section heading, hospital number, hospital address,
        // user, visit. The hospital number is the chart's 00001003 and not the 00009999 selected
        // above.
        EXPECT_EQ(Values(5), (QStringList{c.heading, kHospNum, "12 RIZAL AVENUE", "NURSE1", kVisit}));
        // Two prints per section add up: 2 viewers after X-ray, 4 after ultrasound and 6 after CT.
        EXPECT_EQ(Viewers(), 2 * (int(c.section) + 1));
        EXPECT_TRUE(Captions().contains(c.caption)) << Captions().join(", ").toStdString();
        EXPECT_EQ(t.ViewButton(c.section)->isEnabled(), c.viewStaysOn);
    }
    // The staged row carries the 24 values: the header's, the grid row's and the result's.
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT * FROM RADIOLOGY..tbRadioResult WHERE UserID = 'NURSE1' AND AdmNum = '000080001'");
    // One row of the user and visit is left after the loop, that of the last print: the CT result
    // S2, hence "F-S2" and "C-S2" below.
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Text("PatientName"), w.txtPatient->text());
    EXPECT_EQ(rs.Text("HospNum"), kHospNum);
    EXPECT_EQ(rs.Text("Address"), chart::ChartPatientAddress(w));
    // Without this check the comparison above would also hold if both addresses were empty.
    EXPECT_FALSE(rs.Text("Address").isEmpty());
    EXPECT_EQ(rs.Text("XrayNum"), "F-S2");
    EXPECT_EQ(rs.Text("FileNum"), "F-S2");
    EXPECT_EQ(rs.Text("ControlNum"), "C-S2");
    // The name is built as last name, comma and blank, first name, blank, middle name. With three
    // empty parts a comma and two blanks remain.
    EXPECT_EQ(rs.Text("DoctorName"), ",  ") << "a result without a reading doctor";
    EXPECT_EQ(rs.Text("Radiologist2"), "DR. TWO");
    EXPECT_EQ(rs.Text("Radiologist3"), "DR. THREE");
    EXPECT_EQ(rs.Text("Remarks"), "PORTABLE");
    EXPECT_TRUE(rs.IsNull("Radiologist4") || rs.Text("Radiologist4").isEmpty());
}

TEST_F(RadiologyResults, ViewPrintsTheDoctorsNameAsGivenAndTheReportShowsTheStagedResult)
{
    AddResult(RadiologyResultTabs::Xray, "X1", "CHEST PA", "2026-12-20 08:00:00", kRtf, "R1");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    Choose(w, RadiologyResultTabs::Xray);
    Click(t.mshflexXray, 1);
    w.cmdResultX[2]->click();
    ASSERT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    // No condition is needed because this test stages one result and no rows of others.
    db::Recordset rs = session_.Conn().OpenRecordset("SELECT DoctorName, Interpretation FROM RADIOLOGY..tbRadioResult");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Text("DoctorName"), "SANTOS, MARIA ");
    // At this site the formatted text is staged as stored, codes included. The inquiry site below
    // stages the plain text instead.
    EXPECT_EQ(rs.Text("Interpretation"), kRtf);
    // The texts of the rendered pages are joined and searched, so the test depends on what is
    // printed and not on where it stands.
    const QString text = core::CurrentReport->Render().AllTexts().join('\n');
    EXPECT_TRUE(text.contains("CHEST PA")) << text.toStdString();
    EXPECT_TRUE(text.contains("Clear lungs.")) << text.toStdString();
    EXPECT_TRUE(text.contains("INTERPRETATION")) << text.toStdString();
    EXPECT_TRUE(text.contains("Radiologist")) << text.toStdString();
}

// A successful print comes first, because a failure has something to lose only when a row is
// already staged.
TEST_F(RadiologyResults, AFailedStagingKeepsTheRowsStagedBeforeAndViewOnAndOpensNoReport)
{
    AddResult(RadiologyResultTabs::Xray, "X1", "CHEST PA", "2026-12-20 08:00:00", kRtf, "R1");
    AddResult(RadiologyResultTabs::Xray, "X2", "SKULL", "2026-12-21 08:00:00", kRtf, "R1");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    Choose(w, RadiologyResultTabs::Xray);
    Click(t.mshflexXray, 1);
    w.cmdResultX[2]->click();
    ASSERT_EQ(Staged(), QStringList{QStringLiteral("NURSE1/000080001/CHEST PA/%1/R1").arg(kRtf)});
    const int viewers = Viewers();

    // The trigger makes the insert fail inside the database while reading and deleting go on
    // working. The database name stands before the trigger's name, and the table after ON is named
    // without it, as SQLite requires.
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_stage BEFORE INSERT ON tbRadioResult "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END")
                                      .arg(session_.Conn().SchemaName("RADIOLOGY")));
    Click(t.mshflexXray, 2);
    w.cmdResultX[2]->click();
    EXPECT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // A print replaces the user's row of the visit. CHEST PA still being there after SKULL was
    // refused shows that the replacement takes effect as a whole or not at all.
    EXPECT_EQ(Staged(), QStringList{QStringLiteral("NURSE1/000080001/CHEST PA/%1/R1").arg(kRtf)});
    EXPECT_EQ(Viewers(), viewers);
    // A successful X-ray print would have turned the button off, so the user can try again without
    // picking the row anew.
    EXPECT_TRUE(w.cmdResultX[2]->isEnabled());
    EXPECT_EQ(chart::OpenChart(), &w);
}

TEST_F(RadiologyResults, ViewAfterARefreshWaitsForAPickAndAResultGoneSinceStagesNothing)
{
    AddResult(RadiologyResultTabs::Ultrasound, "U1", "PELVIC", "2026-12-20 08:00:00", kRtf, "R1");
    AddResult(RadiologyResultTabs::Ultrasound, "U2", "ABDOMEN", "2026-12-21 08:00:00", kRtf, "R1");
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    Choose(w, RadiologyResultTabs::Ultrasound);
    Click(t.mshflexUltra, 2);
    // Row 2 was picked before the Refresh, so this shows that a read drops the pick together with
    // the button's state.
    Refresh(w, RadiologyResultTabs::Ultrasound)->click();
    EXPECT_FALSE(w.cmdResultU[2]->isEnabled());
    // Even when asked, View has no row shown to print.
    t.cmdResultU_Click(2);
    EXPECT_TRUE(Staged().isEmpty());

    Click(t.mshflexUltra, 2);
    // The result changes after its row was clicked, and the grid still shows it. View therefore
    // has to look the result up again when pressed and not rely on the row.
    Exec("UPDATE RADIOLOGY..tbUlResult SET Status = 'C' WHERE RequestNum = 'U2'");
    w.cmdResultU[2]->click();
    EXPECT_TRUE(Staged().isEmpty());
    EXPECT_FALSE(core::CurrentReport);
    // The row is still picked, so the button stays on, and the vanished result is passed over
    // without a message.
    EXPECT_TRUE(w.cmdResultU[2]->isEnabled());
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(RadiologyResults, InquirySiteStagesThePlainInterpretationReplacingTheUsersRowsAndHeadsBySection)
{
    // This client name turns on the result inquiry. It is written before the chart opens.
    Exec("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = 'BALQ'");
    struct Case {
        Section section;
        // Stored with the result as its X-ray section. The first three cases differ in this value
        // alone: "Q" gives the mammography heading, while "q" and NULL give the radiology one, so
        // letter case counts. Ultrasound and CT keep their own headings even with "Q".
        QVariant xraySection;
        const char* heading;
        const char* title;
        const char* interpretationHeading;
    };
    const Case cases[] = {
        {RadiologyResultTabs::Xray, "Q", "MAMMOGRAPHY SECTION", "Radiologist", "MAMMOGRAPHY REPORT"},
        {RadiologyResultTabs::Xray, "q", "RADIOLOGY SECTION", "Radiologist", "INTERPRETATION"},
        {RadiologyResultTabs::Xray, QVariant(), "RADIOLOGY SECTION", "Radiologist", "INTERPRETATION"},
        {RadiologyResultTabs::Ultrasound, "Q", "ULTRASOUND SECTION", "Ultrasonologist", "INTERPRETATION"},
        {RadiologyResultTabs::CT, "Q", "CT-SCAN SECTION", "Radiologist", "INTERPRETATION"},
    };
    int n = 0;
    // The results are numbered I0 to I4 in case order. The three X-ray results share one list, and
    // the other two are alone in theirs.
    for (const Case& c : cases)
        AddResult(c.section, QStringLiteral("I%1").arg(n++), "EXAM", "2026-12-20 08:00:00", kRtf, "R2", "R2",
                  "US002", c.xraySection);
    StageOthers();
    frmFinal& w = OpenChart();
    RadiologyResultTabs& t = Tabs(w);
    core::HospitalName = QStringLiteral("ER GENERAL HOSPITAL");
    core::HospitalAddress = QStringLiteral("12 RIZAL AVENUE");
    int xrayRow = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading + std::string(" ") + c.xraySection.toString().toStdString());
        Choose(w, c.section);
        // The X-ray cases come first and take rows 1, 2 and 3 of their list in turn. The
        // ultrasound and CT results are each in row 1.
        Click(t.Grid(c.section), c.section == RadiologyResultTabs::Xray ? ++xrayRow : 1);
        t.ViewButton(c.section)->click();
        ASSERT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
        // Ten parameters are passed here against the five compared at the other sites. The ninth
        // is expected to be empty, and the title and interpretation heading around it depend on
        // the section.
        EXPECT_EQ(Values(10), (QStringList{c.heading, "ER GENERAL HOSPITAL", "12 RIZAL AVENUE", "NURSE1", "File No.",
                                           "TRANSCRIBER", "VERIFIER", c.title, "", c.interpretationHeading}));
        EXPECT_TRUE(t.ViewButton(c.section)->isEnabled()) << "no View is turned off at this site";
        // The user's rows of the visit hold this result only, its interpretation as the box shows it.
        EXPECT_EQ(Staged(), (QStringList{"NURSE2/000080001/OTHER USER//", "NURSE1/000080002/OTHER VISIT//",
                                         "NURSE1/000080001/EXAM/FINDINGS:\nClear lungs./"}));
        // The report prints the result just staged, not the user's row of the other visit.
        const QString text = core::CurrentReport->Render().AllTexts().join('\n');
        EXPECT_TRUE(text.contains("Clear lungs.")) << text.toStdString();
        EXPECT_FALSE(text.contains("OTHER VISIT")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.interpretationHeading)) << text.toStdString();
    }
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT FileNum, DoctorName, Radiologist2, Remarks FROM RADIOLOGY..tbRadioResult WHERE UserID = 'NURSE1' "
        "AND AdmNum = '000080001'");
    ASSERT_FALSE(rs.IsEOF());
    // The last case printed was the CT result I4, and its film number serves as the file number.
    EXPECT_EQ(rs.Text("FileNum"), "F-I4");
    EXPECT_EQ(rs.Text("DoctorName"), "REYES, JOSE CRUZ");
    EXPECT_EQ(rs.Text("Remarks"), "PORTABLE");
}

// Relies on the seeded data alone and adds no result, so a change to the demo's radiology rows
// shows up here.
TEST_F(RadiologyResults, TheDemoVisitHasFormattedResultsOnAllThreeTabs)
{
    frmFinal& w = Open(QStringLiteral("00001002"), QStringLiteral("000090002B"), 0, false);
    Settle();
    prompts_.Clear();
    RadiologyResultTabs& t = Tabs(w);
    for (int s = 0; s < RadiologyResultTabs::SectionCount; ++s) {
        const auto section = Section(s);
        Choose(w, section);
        // An empty list has two rows as well, so this only makes row 1 clickable. It is the filled
        // box and the enabled View below that prove a real result.
        ASSERT_GE(t.Grid(section)->Rows(), 2) << s;
        Click(t.Grid(section), 1);
        EXPECT_FALSE(t.Interpretation(section)->toPlainText().isEmpty()) << s;
        EXPECT_TRUE(t.ViewButton(section)->isEnabled()) << s;
    }
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

} // namespace
