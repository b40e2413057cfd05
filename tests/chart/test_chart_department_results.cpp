// The rehabilitation, nuclear, pulmonary and neurology result tabs: each list's columns and rows, a row's texts shown
// on a click, the lists read once per opening and again at each Refresh, the "View" buttons' states, the pulmonary
// form-type column, and a failed read that shows the error box and is tried again.

#include "ChartFixture.h"

#include "chart/DepartmentResultTabs.h"
#include "core/CurrentPatient.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include "core/ProgramState.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/reports/ReportPages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using chart::DepartmentResultTabs;
using chart::frmFinal;
using testsupport::ChartTest;

namespace {

// The Add helpers write their rows for this visit and OpenChart opens it, so whatever a test adds
// belongs to the chart it looks at.
constexpr const char* kVisit = "000080001";

// A test writes rows with the Add helpers, opens the chart, selects a tab with Choose and picks a
// row with Click. It then compares grids, labels, buttons and the current report with what was
// written.
class DepartmentResults : public ChartTest {
protected:
    DepartmentResults() : ChartTest(true) {}

    void SetUp() override
    {
        // The base set-up comes first, then the site is set to BALQ. The pulmonary View test
        // overwrites this site for each of its cases.
        ChartTest::SetUp();
        Exec("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = 'BALQ'");
    }

    void TearDown() override
    {
        // Report windows and the current report live outside the chart, so they would survive into
        // the next test. Removing them here lets a test count windows from zero.
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        core::CurrentReport.reset();
        ChartTest::TearDown();
    }
    static int Viewers()
    {
        // Report windows are top-level widgets, so they are found through the application and not
        // through the chart. Hidden ones count as well.
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<core::frmReportViewer*>(w))
                ++count;
        return count;
    }
    static QList<QVariant> Values(const reports::Report& report, int count)
    {
        // The result has count entries in every case. A parameter without a value becomes an
        // invalid QVariant at its own position, so the values after it do not shift.
        QList<QVariant> values;
        for (int i = 0; i < count; ++i)
            values << report.ParameterValue(i).value_or(QVariant());
        return values;
    }

    frmFinal& OpenChart()
    {
        // This fixture method opens a chart and returns it. The tests also call
        // chart::OpenChart(), a different function, to get the chart that is open now.
        frmFinal& w = Open(QStringLiteral("00001003"), QString::fromLatin1(kVisit));
        Settle();
        // Boxes raised while the chart opens are dropped, so a later check of prompts_ sees what
        // the test's own steps caused.
        prompts_.Clear();
        return w;
    }
    static DepartmentResultTabs& Tabs(frmFinal& w)
    {
        auto* tabs = w.Part<DepartmentResultTabs>();
        // An ASSERT needs a function that returns void, so the check for the part is an EXPECT
        // here.
        EXPECT_NE(tabs, nullptr);
        return *tabs;
    }
    // Shows a result tab as the user does, from another tab so that it is a change.
    static void Choose(frmFinal& w, frmFinal::ResultTab tab)
    {
        // The tab is made visible first, whatever the chart decided for this visit, so a test does
        // not depend on which result tabs are shown.
        w.tabSSTab2->setTabVisible(tab, true);
        // QTabWidget reports a change only when the index differs. The detour over the X-ray tab
        // makes a second Choose of the same tab count as a new selection.
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultXray);
        w.tabSSTab2->setCurrentIndex(tab);
    }
    static void Click(ui::FlexGrid* grid, int row)
    {
        // The row is set before the signal, so a handler that asks the grid for its current row
        // finds the new one. Emitting the signal directly also works on a disabled grid, so
        // whether a user could click must be checked with isEnabled().
        grid->setRow(row);
        emit grid->Click();
    }
    static QStringList RowOf(const ui::FlexGrid* grid, int row)
    {
        QStringList cells;
        // Column 0 is the narrow blank one and is left out: a grid of 8 columns gives 7 texts,
        // with the text of column 1 at index 0.
        for (int col = 1; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }

    void AddPT(const QVariant& refNum, const QString& exam, const QString& when)
    {
        // The three long texts are built from the exam name, so each box can be traced to its row:
        // "GAIT TRAINING" gives "GAIT TRAINING result", "GAIT TRAINING evaluation" and "GAIT
        // TRAINING endorsement". An empty QVariant as refNum stores NULL.
        Exec("INSERT INTO STATION..tbPTResult (IDNum, RefNum, RequestNum, ExamName, ResultDate, Result, "
             "InitialEvaluation, Endorsement) VALUES (?, ?, 'RQ1', ?, ?, ?, ?, ?)",
             {kVisit, refNum, exam, when, exam + " result", exam + " evaluation", exam + " endorsement"});
    }
    // A nuclear (table "Nuclear") or pulmonary ("Pulmo") result.
    void AddReading(const QString& table, const QVariant& transNum, const QString& exam, const QString& when,
                    const QVariant& middleName, const QString& formType = {})
    {
        // FormType is written for the pulmonary table alone. Its column name, its placeholder and
        // its argument must be added together: nuclear binds 9 values, pulmonary 10.
        const QString columns = table == "Pulmo" ? QStringLiteral(", FormType") : QString();
        const QString mark = table == "Pulmo" ? QStringLiteral(", ?") : QString();
        // The one date is stored as both the transaction and the result date, so both cells and
        // both labels later show the same text.
        db::Args args{kVisit, transNum, exam, when, when, QStringLiteral("SANTOS"), QStringLiteral("MARIA"),
                      middleName, exam + " reading"};
        if (table == "Pulmo")
            args.emplace_back(formType);
        Exec(QStringLiteral("INSERT INTO STATION..tb%1Result (IDNum, TransNum, ExamName, TransDate, ResultDate, "
                            "DrLastName, DrFirstName, DrMiddleName, Interpretation%2) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?%3)")
                 .arg(table, columns, mark),
             args);
    }
    void AddNeuro(const QVariant& code, const QString& exam, const QString& when)
    {
        // The section is fixed to EEG. The neurology View test inserts its own rows because the
        // section decides which report opens.
        Exec("INSERT INTO STATION..tbNeuroResult (IdNum, ExamCode, ExamName, RequestDate, ChargeSlip, RequestNum, "
             "Section, FileNum) VALUES (?, ?, ?, ?, 'CS1', 'NE1', 'EEG', 'F-1')",
             {kVisit, code, exam, when});
    }
    // Two results of each department, the first without its first field (reference, transaction or exam number).
    void AddTwoOfEach()
    {
        AddPT(QVariant(), "GAIT TRAINING", "2026-12-20 08:00:00");
        AddPT("PT2", "CHEST PHYSIO", "2026-12-21 09:30:00");
        for (const char* table : {"Nuclear", "Pulmo"}) {
            // The first reading lacks its number and the second its middle name, so both NULL
            // cases are covered by two rows. The form types S and A matter for the hidden
            // pulmonary column.
            AddReading(table, QVariant(), "FIRST", "2026-12-20 08:00:00", "LOPEZ", "S");
            AddReading(table, "T2", "SECOND", "2026-12-21 09:30:00", QVariant(), "A");
        }
        AddNeuro(QVariant(), "EEG", "2026-12-20 08:00:00");
        AddNeuro("NE2", "EMG-NCV", "2026-12-21 09:30:00");
    }
};

// Runs one table of expectations over the four tabs, so a new column or width in a grid has to be
// entered here too.
TEST_F(DepartmentResults, EachTabListsEveryResultInItsColumnsEvenWhenTheFirstHasNoNumber)
{
    AddTwoOfEach();
    frmFinal& w = OpenChart();
    DepartmentResultTabs& t = Tabs(w);
    struct Case {
        frmFinal::ResultTab tab;
        ui::FlexGrid* grid;
        int cols;
        QString format;
        std::vector<int> widths;
        QStringList first, second;
    };
    // The string names nine columns, the blank first one included. The pulmonary grid uses the
    // same string but has a tenth column, which gets its text and width apart from it.
    const QString nuclearFormat = " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       "
                                  "|<DR. Lastname |<DR. Firstname |<DR. Middlename |<Interpretation";
    // The pulmonary rows end in an empty text for the form type although the rows hold S and A,
    // because the result print is not switched on in this test.
    const Case cases[] = {
        {frmFinal::ResultRehabilitation, t.mshflexPT, 8,
         " |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT ",
         {1, 1001, 1001, 2501, 1201, 2001, 2001, 2001},
         {"", "RQ1", "GAIT TRAINING", "12/20/2026 08:00:00", "GAIT TRAINING result", "GAIT TRAINING evaluation",
          "GAIT TRAINING endorsement"},
         {"PT2", "RQ1", "CHEST PHYSIO", "12/21/2026 09:30:00", "CHEST PHYSIO result", "CHEST PHYSIO evaluation",
          "CHEST PHYSIO endorsement"}},
        {frmFinal::ResultNuclear, t.mshflexNuclear, 9, nuclearFormat, {1, 1001, 3001, 2001, 2001, 1501, 1501, 1501, 1501},
         {"", "FIRST", "12/20/2026 08:00:00", "12/20/2026 08:00:00", "SANTOS", "MARIA", "LOPEZ", "FIRST reading"},
         {"T2", "SECOND", "12/21/2026 09:30:00", "12/21/2026 09:30:00", "SANTOS", "MARIA", "", "SECOND reading"}},
        {frmFinal::ResultPulmonary, w.mshflexPulmo, 10, nuclearFormat,
         {1, 1001, 3001, 2001, 2001, 1501, 1501, 1501, 1501, 0},
         {"", "FIRST", "12/20/2026 08:00:00", "12/20/2026 08:00:00", "SANTOS", "MARIA", "LOPEZ", "FIRST reading", ""},
         {"T2", "SECOND", "12/21/2026 09:30:00", "12/21/2026 09:30:00", "SANTOS", "MARIA", "", "SECOND reading", ""}},
        {frmFinal::ResultNeurology, t.mshflexNeuro, 8,
         " |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section"
         "|<File Number",
         {1, 1001, 3001, 2001, 1001, 1001, 1001, 1001},
         {"", "EEG", "12/20/2026 08:00:00", "CS1", "NE1", "EEG", "F-1"},
         {"NE2", "EMG-NCV", "12/21/2026 09:30:00", "CS1", "NE1", "EEG", "F-1"}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.grid, nullptr) << c.tab;
        // The chart is already open and the rows exist, so an empty cell shows that opening the
        // chart does not fill the list.
        EXPECT_EQ(c.grid->TextMatrix(1, 3), "") << c.tab << ": not read before the tab is shown";
        Choose(w, c.tab);
        EXPECT_EQ(c.grid->Cols(), c.cols) << c.tab;
        EXPECT_EQ(c.grid->FormatString(), c.format) << c.tab;
        for (int col = 0; col < c.cols; ++col)
            EXPECT_EQ(c.grid->ColWidth(col), c.widths[std::size_t(col)]) << c.tab << " column " << col;
        // Three rows are the header and two results. The first result's number is NULL, so code
        // that took an empty first cell for a free row would write the second result over it. The
        // ASSERT stops before row 2 is read from a shorter grid.
        ASSERT_EQ(c.grid->Rows(), 3) << c.tab << ": the second result must not overwrite the first";
        EXPECT_EQ(RowOf(c.grid, 1), c.first) << c.tab;
        EXPECT_EQ(RowOf(c.grid, 2), c.second) << c.tab;
        EXPECT_TRUE(c.grid->isEnabled()) << c.tab;
    }
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    // Each successful read lowers its own flag. All four must be down after the loop, otherwise
    // the next selection would read again.
    EXPECT_FALSE(core::ReloadPTTab || core::ReloadNuclearTab || core::ReloadPulmoTab || core::ReloadNeuroTab);
}

TEST_F(DepartmentResults, ARowClickShowsItsTextsAndEnablesItsView)
{
    AddTwoOfEach();
    frmFinal& w = OpenChart();
    DepartmentResultTabs& t = Tabs(w);
    // Before any row is picked there is nothing to print, so both View buttons start disabled.
    EXPECT_FALSE(t.cmdPulmoView->isEnabled());
    EXPECT_FALSE(t.cmdNeuro[1]->isEnabled());

    // Rehabilitation: the three boxes, all replaced by the next row's.
    Choose(w, frmFinal::ResultRehabilitation);
    Click(t.mshflexPT, 1);
    EXPECT_EQ(t.txtPT[0]->toPlainText(), "GAIT TRAINING result");
    EXPECT_EQ(t.txtPT[1]->toPlainText(), "GAIT TRAINING evaluation");
    EXPECT_EQ(t.txtPT[2]->toPlainText(), "GAIT TRAINING endorsement");
    // The second click follows without clearing anything, so the boxes must be overwritten and not
    // appended to.
    Click(t.mshflexPT, 2);
    EXPECT_EQ(t.txtPT[0]->toPlainText(), "CHEST PHYSIO result");
    EXPECT_EQ(t.txtPT[1]->toPlainText(), "CHEST PHYSIO evaluation");
    EXPECT_EQ(t.txtPT[2]->toPlainText(), "CHEST PHYSIO endorsement");

    // Nuclear and pulmonary: the detail line and the interpretation; a doctor without a middle name ends in the
    // blank after the first name. Only the pulmonary click enables its View.
    struct Case {
        frmFinal::ResultTab tab;
        ui::FlexGrid* grid;
        // This is a reference to the tabs' own label array. Labels 0 to 4 are captions and 5 to 9
        // the values.
        const std::array<QLabel*, 10>& info;
        QPlainTextEdit* interpretation;
        std::array<const char*, 5> captions; // labels 0 to 4
    };
    // The captions stand in a different order on the two tabs, while the value labels 5 to 9 are
    // filled alike: number, two dates, exam name, doctor.
    const Case cases[] = {
        {frmFinal::ResultNuclear, t.mshflexNuclear, t.lblNuclearInfo, t.txtNucInterp,
         {"Trans. No.", "Exam Name", "Trans. Date", "Attending Dr.", "Result Date"}},
        {frmFinal::ResultPulmonary, w.mshflexPulmo, t.lblPulmoInfo, t.txtPulmoInterpretation,
         {"Trans. No.", "Trans. Date", "Result Date", "Exam Name", "Doctor"}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.info[std::size_t(i)]->text(), c.captions[std::size_t(i)]) << c.tab << " caption " << i;
        Choose(w, c.tab);
        // Row 2 is clicked before row 1 on purpose: the empty number of row 1 must then replace
        // "T2", which shows that a NULL clears the label and does not leave the old text.
        Click(c.grid, 2);
        EXPECT_EQ(c.info[5]->text(), "T2") << c.tab;
        EXPECT_EQ(c.info[6]->text(), "12/21/2026 09:30:00") << c.tab;
        EXPECT_EQ(c.info[7]->text(), "12/21/2026 09:30:00") << c.tab;
        EXPECT_EQ(c.info[8]->text(), "SECOND") << c.tab;
        // The name is the last name, " , ", the first name, a blank and the middle name. With a
        // NULL middle name that gives "SANTOS , MARIA " with the blank kept, and with LOPEZ it
        // gives "SANTOS , MARIA LOPEZ".
        EXPECT_EQ(c.info[9]->text(), "SANTOS , MARIA ") << c.tab;
        EXPECT_EQ(c.interpretation->toPlainText(), "SECOND reading") << c.tab;
        Click(c.grid, 1);
        EXPECT_EQ(c.info[5]->text(), "") << c.tab;
        EXPECT_EQ(c.info[9]->text(), "SANTOS , MARIA LOPEZ") << c.tab;
        EXPECT_EQ(c.interpretation->toPlainText(), "FIRST reading") << c.tab;
    }
    EXPECT_TRUE(t.cmdPulmoView->isEnabled());

    Choose(w, frmFinal::ResultNeurology);
    EXPECT_FALSE(t.cmdNeuro[1]->isEnabled()) << "the load never enables View";
    // A click is what enables the neurology View, here on the second row, which has an exam
    // number.
    Click(t.mshflexNeuro, 2);
    EXPECT_TRUE(t.cmdNeuro[1]->isEnabled());
}

TEST_F(DepartmentResults, AListIsReadOncePerOpeningAndAgainAtEachRefreshWhichEmptiesTheDetail)
{
    frmFinal& w = OpenChart();
    DepartmentResultTabs& t = Tabs(w);
    // The rows are added after the chart is open, and the first selection still lists them. The
    // read therefore belongs to the selection, not to the opening.
    AddTwoOfEach();
    struct Case {
        frmFinal::ResultTab tab;
        ui::FlexGrid* grid;
        QPushButton* refresh; // none: the tab has no Refresh
        // Adds a third result behind the chart's back. It runs after the first read, so the grid
        // and the table differ until something reads again.
        std::function<void()> addOne;
    };
    const Case cases[] = {
        {frmFinal::ResultRehabilitation, t.mshflexPT, nullptr, [&] { AddPT("PT3", "THIRD", "2026-12-22 10:00:00"); }},
        {frmFinal::ResultNuclear, t.mshflexNuclear, t.cmdNuclear[0],
         [&] { AddReading("Nuclear", "T3", "THIRD", "2026-12-22 10:00:00", "X"); }},
        {frmFinal::ResultPulmonary, w.mshflexPulmo, t.cmdPulmo[0],
         [&] { AddReading("Pulmo", "T3", "THIRD", "2026-12-22 10:00:00", "X"); }},
        {frmFinal::ResultNeurology, t.mshflexNeuro, t.cmdNeuro[0],
         [&] { AddNeuro("NE3", "THIRD", "2026-12-22 10:00:00"); }},
    };
    for (const Case& c : cases) {
        Choose(w, c.tab);
        EXPECT_EQ(c.grid->Rows(), 3) << c.tab;
        c.addOne();
        Choose(w, c.tab);
        // The table now holds three results but the grid still shows the header and two, because
        // the reload flag is down after the first read.
        EXPECT_EQ(c.grid->Rows(), 3) << c.tab << ": shown again without a read";
        // The rehabilitation tab ends here: without a Refresh button, its third result stays
        // unlisted in this chart.
        if (!c.refresh)
            continue;
        EXPECT_EQ(c.refresh->text(), "Refresh");
        // Fills the detail and enables the pulmonary and neurology View, so the checks after the
        // loop have something that Refresh must undo.
        Click(c.grid, 1);
        c.refresh->click();
        // The header and three results. Refresh reads although the reload flag is down, which a
        // new selection of the tab did not do.
        EXPECT_EQ(c.grid->Rows(), 4) << c.tab;
        EXPECT_EQ(c.grid->TextMatrix(3, 2), "THIRD") << c.tab;
    }
    // Refresh emptied what the click had shown.
    EXPECT_EQ(t.lblNuclearInfo[8]->text(), "");
    EXPECT_EQ(t.txtNucInterp->toPlainText(), "");
    EXPECT_EQ(t.lblPulmoInfo[9]->text(), "");
    EXPECT_EQ(t.txtPulmoInterpretation->toPlainText(), "");
    // ... and left the reload flags alone.
    EXPECT_FALSE(core::ReloadNuclearTab || core::ReloadPulmoTab || core::ReloadNeuroTab);
    // View prints the result shown: after a Refresh it waits for a pick.
    EXPECT_FALSE(t.cmdPulmoView->isEnabled());
    EXPECT_FALSE(t.cmdNeuro[1]->isEnabled());
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

// The neurology list goes from one result to none and back to one, to see what each read does to
// the grid and its View. The nuclear list is empty from its first read.
TEST_F(DepartmentResults, AVisitWithoutResultsShowsOneEmptyRowThatCannotBeClickedAndNeurologyViewGoesOff)
{
    AddNeuro("NE1", "EEG", "2026-12-20 08:00:00");
    frmFinal& w = OpenChart();
    DepartmentResultTabs& t = Tabs(w);
    Choose(w, frmFinal::ResultNeurology);
    Click(t.mshflexNeuro, 1);
    // View has to be on at this point, or the check after the empty read would pass without
    // proving anything.
    ASSERT_TRUE(t.cmdNeuro[1]->isEnabled());

    Exec("DELETE FROM STATION..tbNeuroResult");
    t.cmdNeuro[0]->click();
    // An empty list keeps two rows, the header and one blank row. Rows() alone therefore cannot
    // tell an empty list from one with a single result; the enabled state can.
    EXPECT_EQ(t.mshflexNeuro->Rows(), 2);
    EXPECT_FALSE(t.mshflexNeuro->isEnabled());
    EXPECT_FALSE(t.cmdNeuro[1]->isEnabled()) << "no record: View goes off although a row had enabled it";

    AddNeuro("NE2", "EMG", "2026-12-21 08:00:00");
    t.cmdNeuro[0]->click();
    // A read that finds records enables the grid again, but the earlier pick is gone, so View
    // waits for a new click.
    EXPECT_TRUE(t.mshflexNeuro->isEnabled());
    EXPECT_FALSE(t.cmdNeuro[1]->isEnabled()) << "stays off until a row is clicked";

    Choose(w, frmFinal::ResultNuclear);
    EXPECT_EQ(t.mshflexNuclear->Rows(), 2);
    // Nine columns less column 0 make eight empty texts.
    EXPECT_EQ(RowOf(t.mshflexNuclear, 1), QStringList(8, QString()));
    // The header survives an empty read. The "<" of the format string sets the alignment and is
    // not part of the text, while the blank after "No" stays.
    EXPECT_EQ(t.mshflexNuclear->TextMatrix(0, 1), "Trans. No ");
    EXPECT_FALSE(t.mshflexNuclear->isEnabled());
    EXPECT_EQ(t.lblNuclearInfo[5]->text(), "");
    EXPECT_EQ(t.txtNucInterp->toPlainText(), "");
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(DepartmentResults, ThePulmonaryFormTypeIsListedHiddenOnlyWhileTheResultPrintIsOn)
{
    AddTwoOfEach();
    // Off comes first because the parameter is written in the second pass and nothing in this test
    // takes it away again.
    for (bool on : {false, true}) {
        if (on)
            Parameter(QStringLiteral("EnablePulmoResultPrint"), QStringLiteral("1"));
        // Confirms that the parameter has reached the loaded settings before the chart opens.
        // Otherwise a wrong cell could come from the setting and not from the list.
        ASSERT_EQ(core::AppParams.EnablePulmoResultPrint(), on);
        frmFinal& w = OpenChart();
        Choose(w, frmFinal::ResultPulmonary);
        EXPECT_EQ(w.mshflexPulmo->TextMatrix(1, 9), on ? "S" : "") << on;
        EXPECT_EQ(w.mshflexPulmo->TextMatrix(2, 9), on ? "A" : "") << on;
        // The column has no width in either state. Switching the print on changes the text the
        // cell holds, not what the user sees.
        EXPECT_EQ(w.mshflexPulmo->ColWidth(9), 0);
        EXPECT_TRUE(w.mshflexPulmo->isColumnHidden(9));
        // The chart of this pass is removed so that the next one opens and reads its list with the
        // changed parameter. The reference w must not be used after this.
        delete chart::OpenChart();
        Settle();
    }
}

TEST_F(DepartmentResults, AFailedReadShowsTheErrorBoxKeepsTheChartAndIsTriedAgainOnTheNextSelection)
{
    AddTwoOfEach();
    frmFinal& w = OpenChart();
    DepartmentResultTabs& t = Tabs(w);
    // Renaming the table makes the read fail while its rows are kept, so the same two results can
    // be listed once the name is put back.
    Exec("ALTER TABLE STATION..tbNuclearResult RENAME TO tbNuclearResultAside");
    Choose(w, frmFinal::ResultNuclear);
    // One failed read must give exactly one box. The ASSERT also protects the next line, which
    // takes the first shown prompt.
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_TRUE(prompts_.Shown()[0].text.endsWith("Please notify your IT department.")) << prompts_.LastText().toStdString();
    EXPECT_TRUE(core::ReloadNuclearTab) << "the flag stays set after a failed read";
    // The same window must still be the open chart: a failed list does not close it or replace it.
    EXPECT_EQ(chart::OpenChart(), &w);

    // Refresh fails the same way and the chart stays.
    prompts_.Clear();
    // The table is still missing, so this takes the failing path a second time, now from the
    // button and not from a tab selection.
    t.cmdNuclear[0]->click();
    EXPECT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_EQ(chart::OpenChart(), &w);

    Exec("ALTER TABLE STATION..tbNuclearResultAside RENAME TO tbNuclearResult");
    prompts_.Clear();
    // No Refresh is needed after the failure. The flag was left set, so selecting the tab reads
    // again, lists the header and two results, and lowers the flag.
    Choose(w, frmFinal::ResultNuclear);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(t.mshflexNuclear->Rows(), 3);
    EXPECT_FALSE(core::ReloadNuclearTab);
}

TEST_F(DepartmentResults, PulmonaryViewOpensTheReportOfTheSiteAndTheFormTypeForTheRowShown)
{
    // The number has a leading blank to show where it is trimmed: the BALQ report receives "T1",
    // the other site's report the cell as it stands, " T1". The form types "A", "a" and " A" test
    // how exactly the letter is compared.
    AddReading("Pulmo", " T1", "FIRST", "2026-12-20 08:00:00", "LOPEZ", "A");
    AddReading("Pulmo", "T2", "SECOND", "2026-12-21 09:30:00", "LOPEZ", "a");
    AddReading("Pulmo", "T3", "THIRD", "2026-12-22 09:30:00", "LOPEZ", " A");
    struct Case {
        const char* site;
        bool resultPrint;
        int row;
        const char* title; // none: nothing opens
        bool viewStaysOn;
    };
    // With the result print on, YAV opens a report only for exactly "A", so rows 2 and 3 open
    // nothing. With it off the form type does not matter, another title opens, and View goes off
    // afterwards. BALQ opens the same report in both states.
    const Case cases[] = {
        {"BALQ", true, 2, "Pulmo Result", true},  // any form type at BALQ
        {"BALQ", false, 1, "Pulmo Result", true},
        {"YAV", true, 1, "ABG RESULT", true},
        {"YAV", true, 2, nullptr, true},          // a lower-case a
        {"YAV", true, 3, nullptr, true},          // a blank before the A
        {"YAV", false, 2, "Pulmonary Result", false},
    };
    core::HospitalAddress = QStringLiteral(" 12 RIZAL AVE ");
    for (const Case& c : cases) {
        Exec("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?", {QString::fromLatin1(c.site)});
        // Parameters outlast a case, so the row is deleted and the settings are loaded again
        // before a case may switch the print on. Without this, "off" after an "on" case would
        // still be on.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = 'EnablePulmoResultPrint'");
        core::AppParams.LoadParameters();
        if (c.resultPrint)
            Parameter(QStringLiteral("EnablePulmoResultPrint"), QStringLiteral("1"));
        frmFinal& w = OpenChart();
        // Set once more after the chart has opened, so the report gets this text whatever the
        // opening did to it. The outer blanks show the difference below: BALQ passes the address
        // unchanged, the other site passes it trimmed.
        core::HospitalAddress = QStringLiteral(" 12 RIZAL AVE ");
        DepartmentResultTabs& t = Tabs(w);
        Choose(w, frmFinal::ResultPulmonary);
        Click(w.mshflexPulmo, c.row);
        ASSERT_TRUE(t.cmdPulmoView->isEnabled());
        // Cleared so that a report found after the click comes from this click, and an empty
        // pointer means that nothing opened.
        core::CurrentReport.reset();
        // The windows of earlier cases are still open, because only the chart is deleted at the
        // end of a case. The count is therefore compared with its value before the click.
        const int before = Viewers();
        t.cmdPulmoView->click();
        // This holds for the refused form types too: View then opens nothing and shows no box
        // either.
        EXPECT_TRUE(prompts_.Shown().empty()) << c.site << c.row << ": " << prompts_.LastText().toStdString();
        if (!c.title) {
            EXPECT_FALSE(core::CurrentReport) << c.site << c.row;
            EXPECT_EQ(Viewers(), before);
        } else {
            ASSERT_TRUE(core::CurrentReport) << c.site << c.row;
            EXPECT_EQ(core::CurrentReport->Title(), c.title);
            EXPECT_EQ(Viewers(), before + 1);
            const QString transNum = w.mshflexPulmo->TextMatrix(c.row, 1);
            // The two sites' reports take different parameters: eleven for BALQ, mostly texts read
            // from the chart's own boxes, and three for the other site. The order counts, since
            // Values reads them by index.
            if (QString::fromLatin1(c.site) == "BALQ")
                EXPECT_EQ(Values(*core::CurrentReport, 11),
                          (QList<QVariant>{"", " 12 RIZAL AVE ", "", w.txtPatient->text(), w.txtAge->text(),
                                           w.txtSex->text(), w.txtPno->text(), w.txtRoom->text(),
                                           w.txtDoctor2->text(), transNum.trimmed(),
                                           core::CurrentUser ? core::CurrentUser->EmployeeName() : QString()}));
            else
                EXPECT_EQ(Values(*core::CurrentReport, 3),
                          (QList<QVariant>{transNum, w.txtPno->text().trimmed(), "12 RIZAL AVE"}));
            // Rendering shows that the report found the clicked result and not just any. Row 1 is
            // FIRST; the other rows that open a report are all row 2, SECOND.
            EXPECT_TRUE(core::CurrentReport->Render().AllTexts().contains(
                w.mshflexPulmo->TextMatrix(c.row, 2) == "FIRST" ? "Exam: FIRST" : "Exam: SECOND"))
                << c.site << c.row;
        }
        // After the click View stays on in every case but the last one, where the YAV report
        // without the result print switches it off.
        EXPECT_EQ(t.cmdPulmoView->isEnabled(), c.viewStaysOn) << c.site << c.row;
        // The next case changes the site and the parameter, so it needs a chart opened under the
        // new values.
        delete chart::OpenChart();
        Settle();
    }
}

TEST_F(DepartmentResults, NeurologyViewOpensTheEegReportForSectionAAndTheEmgNcvReportWithItsDataOtherwise)
{
    // Section ' A ' counts as A once trimmed, while a lower-case 'a' does not and leads to the
    // EMG-NCV report. The file number ' F-1 ' has blanks to show that it reaches the report
    // trimmed.
    Exec("INSERT INTO STATION..tbNeuroResult (IdNum, HospNum, ExamCode, ExamName, Section, FileNum, Impression, "
         "Neurologist) VALUES (?, '00001003', 'NE1', 'EEG', ' A ', ' F-1 ', 'Normal EEG.', 'DR. GARCIA'), "
         "(?, '00001003', 'NE2', 'EMG-NCV', 'a', 'F-2', 'Carpal tunnel.', 'DR. GARCIA')",
         {kVisit, kVisit});
    // This row belongs to the second result through file number F-2 and the hospital number, the
    // two values the subreports receive.
    Exec("INSERT INTO STATION..tbNeuroNCVData (FileNum, HospNum, Nerve, Side, Latency, Amplitude, Velocity) "
         "VALUES ('F-2', '00001003', 'MEDIAN (MOTOR)', 'R', 5.8, 6.2, 49.0)");
    frmFinal& w = OpenChart();
    DepartmentResultTabs& t = Tabs(w);
    Choose(w, frmFinal::ResultNeurology);
    const QString hospNum = w.txtPno->text().trimmed();

    Click(t.mshflexNeuro, 1);
    t.cmdNeuro[1]->click();
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    ASSERT_TRUE(core::CurrentReport);
    // The EEG report has no subreports, which tells it apart from the EMG-NCV report before
    // anything is rendered.
    EXPECT_TRUE(core::CurrentReport->SubreportNames().isEmpty());
    EXPECT_EQ(Values(*core::CurrentReport, 1), QList<QVariant>{"F-1"});
    EXPECT_TRUE(core::CurrentReport->Render().AllTexts().contains("ELECTROENCEPHALOGRAM (EEG) REPORT"));

    Click(t.mshflexNeuro, 2);
    t.cmdNeuro[1]->click();
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(Values(*core::CurrentReport, 1), QList<QVariant>{"F-2"});
    // The main report takes the file number as its first parameter. Each subreport needs its own
    // copy of it, followed by the hospital number.
    for (const char* sub : {"NCVDataReport", "EMGDataReport"})
        EXPECT_EQ(Values(core::CurrentReport->Subreport(QString::fromLatin1(sub)), 2),
                  (QList<QVariant>{"F-2", hospNum}))
            << sub;
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_TRUE(texts.contains("EMG - NCV REPORT")) << texts.join('|').toStdString();
    // The nerve name stands in the NCV data row alone, so finding it in the rendered text shows
    // that the subreport read its data.
    EXPECT_TRUE(texts.contains("MEDIAN (MOTOR)")) << texts.join('|').toStdString();
    // A plain count works here because this test opens both windows itself and TearDown removes
    // those of earlier tests.
    EXPECT_EQ(Viewers(), 2) << "each View opens one more window";
    // Unlike the pulmonary View at YAV without the result print, the neurology View stays on after
    // printing.
    EXPECT_TRUE(t.cmdNeuro[1]->isEnabled());
}

} // namespace
