// The heart station tab: the list as read (columns, the empty state, every result in a row of its own), the
// detail line, Refresh and View's state, the form-type reports with their values (table), packages, the site
// rules, errors, and the report staging of a double-click.

#include "ChartFixture.h"

#include "chart/ChartHeader.h"
#include "chart/HeartResultTab.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <set>

using chart::frmFinal;
using chart::HeartResultTab;
using testsupport::ChartTest;

namespace {

// The complete address of the chart's own patient, as its header loader read it.
QString ChartAddress(const chart::frmFinal& w) { return chart::ChartPatientAddress(w); }

// The visit that OpenChart opens and that AddResult files its rows under by default. A test passes
// another idNum to add a row the list must leave out.
constexpr const char* kVisit = "000080001";

// One report window: its report file's name and its caption.
struct Window {
    QString file, caption;
    // Compares both the file and the caption, so two windows on the same report with different
    // titles are unequal. It also lets whole vectors of windows be compared in one EXPECT_EQ.
    bool operator==(const Window&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Window. Without it a failed comparison would print raw bytes instead of the file and caption.
void PrintTo(const Window& w, std::ostream* os) { *os << w.file.toStdString() << " / " << w.caption.toStdString(); }

// Fixture for the heart station tab. A test usually adds log book rows with AddResult, opens the
// chart, shows the tab with Choose, picks a row with Click and presses View inside Opened, which
// reports the windows that appeared. Rows must be in the table before the tab is first shown,
// since the list is read then and afterwards only on Refresh.
class HeartResults : public ChartTest {
protected:
    HeartResults() : ChartTest(true) {}

    // Both tables are emptied after the base set-up, so that a test sees only the rows it inserts.
    // The exact row counts and row numbers in the tests depend on this.
    void SetUp() override
    {
        ChartTest::SetUp();
        Exec("DELETE FROM Cardio..tbHrtLogBook");
        Exec("DELETE FROM Cardio..tbHrtSearchResult");
    }
    // The report windows are separate widgets that stay open after the press that made them, so
    // they are deleted here, and the global CurrentReport is dropped with them. Otherwise the next
    // test would start with this one's windows and report.
    void TearDown() override
    {
        testsupport::DeleteEach(Viewers());
        core::CurrentReport.reset();
        ChartTest::TearDown();
    }

    // Finds the report windows among all live widgets of the application. Qt promises no order for
    // allWidgets, so callers must not take the result as the order of opening.
    static std::vector<core::frmReportViewer*> Viewers()
    {
        std::vector<core::frmReportViewer*> viewers;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* v = qobject_cast<core::frmReportViewer*>(w))
                viewers.push_back(v);
        return viewers;
    }
    // Runs `press` and returns the report windows it opened, in the order opened (at most two: the last one holds
    // the report prepared last).
    static std::vector<Window> Opened(const std::function<void()>& press)
    {
        // The windows already open are remembered, because a test may press View many times and
        // earlier windows stay open until TearDown.
        const auto before = Viewers();
        const std::set<core::frmReportViewer*> old(before.begin(), before.end());
        // Cleared first so that a report left by an earlier press cannot be mistaken for one
        // prepared by this press.
        core::CurrentReport.reset();
        press();
        // Since Viewers gives no order, the window holding CurrentReport is set aside and appended
        // at the end. For form "C", Carotid2.rpt is prepared last, so the result is Carotid.rpt,
        // Carotid2.rpt whichever widget is met first. With three windows, the two in `first` would
        // have no reliable order.
        std::vector<Window> first, last;
        for (core::frmReportViewer* v : Viewers()) {
            if (old.count(v))
                continue;
            // The directory is cut off so that expectations do not depend on where the report
            // files are installed. The test on the next line compares pointers, not contents: two
            // reports from the same file are still told apart.
            const Window w{QFileInfo(v->GetReport()->File()).fileName(), v->windowTitle()};
            (v->GetReport() == core::CurrentReport ? last : first).push_back(w);
        }
        first.insert(first.end(), last.begin(), last.end());
        return first;
    }
    // Builds the expected value for a comparison with Opened, so the pairs must be listed in
    // opening order.
    static std::vector<Window> Windows(std::initializer_list<std::pair<const char*, const char*>> list)
    {
        std::vector<Window> windows;
        for (const auto& [file, caption] : list)
            windows.push_back({QString::fromLatin1(file), QString::fromLatin1(caption)});
        return windows;
    }

    // A result of the visit: `form` Null for a package; `package` the package it belongs to.
    void AddResult(const QVariant& requestNum, const QString& exam, const QVariant& form, const QString& when,
                   const QVariant& package = {}, const QString& idNum = QString::fromLatin1(kVisit))
    {
        // The result date is derived as one hour after `when`, which is why `when` is bound twice:
        // an exam at 08:00:00 gets a result at 09:00:00. A Null request number is stored as an
        // empty string, not as NULL. The doctors are fixed, and the tests expect these exact names
        // in the list, the detail line and the reports.
        Exec("INSERT INTO Cardio..tbHrtLogBook (RequestNum, IdNum, HospNum, Examination, ResultForm, "
             "PackageRequestNum, ExamDate, ResultDate, AttendingDoctor, Cardiologist, Findings, Status) "
             "VALUES (?, ?, '00001003', ?, ?, ?, ?, DATEADD(hour, 1, ?), 'DR. RAMON CRUZ', 'DR. ISABEL NAVARRO', "
             "'Findings.', 'V')",
             {requestNum.isNull() ? QVariant(QStringLiteral("")) : requestNum, idNum, exam, form, package, when, when});
    }

    // Prompts raised while the chart loads are cleared at the end, so a later check that nothing
    // was shown speaks only of what the test itself did. The heart list is still unread at this
    // point.
    frmFinal& OpenChart()
    {
        frmFinal& w = Open(QStringLiteral("00001003"), QString::fromLatin1(kVisit));
        Settle();
        prompts_.Clear();
        return w;
    }
    // Uses EXPECT_NE because GoogleTest's ASSERT macros return without a value and so cannot stand
    // in a function that returns a reference.
    static HeartResultTab& Tab(frmFinal& w)
    {
        auto* tab = w.Part<HeartResultTab>();
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    // Goes by way of the X-ray tab because QTabWidget signals a change only when the index really
    // changes. Calling this again with the heart tab already in front therefore still counts as
    // showing it anew.
    static void Choose(frmFinal& w)
    {
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultXray);
        w.tabSSTab2->setCurrentIndex(frmFinal::ResultHeart);
    }
    // The Click signal carries no row, so the current row has to be set before it is emitted.
    // Setting the row alone already updates the detail line, as the keyboard step in the View test
    // shows.
    static void Click(ui::FlexGrid* grid, int row)
    {
        grid->setRow(row);
        emit grid->Click();
    }
    // Starts at column 1 and so leaves out the one-unit-wide column 0. With the list's nine
    // columns this gives eight cells, and cell i of the result is grid column i + 1.
    static QStringList RowOf(const ui::FlexGrid* grid, int row)
    {
        QStringList cells;
        for (int col = 1; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
    // Lists the parameters by position, which is how the tests compare them. A parameter without a
    // value becomes an empty string, so "" in an expected list matches both an unset and an empty
    // one.
    static QStringList Values(const reports::Report& report)
    {
        QStringList values;
        for (int i = 0; i < report.ParameterCount(); ++i)
            values << report.ParameterValue(i).value_or(QVariant()).toString();
        return values;
    }
};

TEST_F(HeartResults, TheListShowsEveryResultInItsColumnsAndASecondResultNeverOverwritesTheFirst)
{
    // The first result has no request number: the second must still get a row of its own.
    AddResult(QVariant(), "2D ECHOCARDIOGRAPHY", "A", "2026-12-20 08:00:00");
    AddResult("HS2", "CAROTID DUPLEX SCAN", "C", "2026-12-21 09:30:00");
    // This row belongs to a different visit and must not appear: the list is expected to have
    // three rows, the heading and the two results of kVisit.
    AddResult("HS3", "OTHER VISIT", "C", "2026-12-21 09:30:00", {}, QStringLiteral("000090001B"));
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    EXPECT_EQ(t.mshflexHeart->TextMatrix(1, 2), "") << "not read before the tab is shown";

    Choose(w);
    ui::FlexGrid* grid = t.mshflexHeart;
    EXPECT_EQ(grid->Cols(), 9);
    // The eight bars make nine columns, the last with an empty heading. That unnamed column 8
    // holds the mark that the double-click and one site rule read, so dropping the final bar would
    // remove it. A "<" aligns its column to the left.
    EXPECT_EQ(grid->FormatString(), " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       "
                                    "|<FORM |<ATTN. DOCTOR             |<CARDIOLOGIST             |");
    const int widths[] = {1, 1001, 3001, 2001, 2001, 1001, 4001, 4001};
    for (int col = 0; col < 8; ++col)
        EXPECT_EQ(grid->ColWidth(col), widths[col]) << "column " << col;
    EXPECT_EQ(grid->TextMatrix(0, 8), "");
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(RowOf(grid, 1), (QStringList{"", "2D ECHOCARDIOGRAPHY", "12/20/2026 08:00:00", "12/20/2026 09:00:00", "A",
                                           "DR. RAMON CRUZ", "DR. ISABEL NAVARRO", ""}));
    EXPECT_EQ(RowOf(grid, 2), (QStringList{"HS2", "CAROTID DUPLEX SCAN", "12/21/2026 09:30:00", "12/21/2026 10:30:00",
                                           "C", "DR. RAMON CRUZ", "DR. ISABEL NAVARRO", ""}));
    EXPECT_TRUE(grid->isEnabled());
    // A successful read clears the flag. While it is clear, showing the tab again does not read
    // the table, which the HS4 step below relies on.
    EXPECT_FALSE(core::ReloadHeartTab);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();

    // Shown again: not read again; Refresh reads it again.
    AddResult("HS4", "ECG", "I", "2026-12-22 09:30:00");
    Choose(w);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(t.cmdExitResultE[1]->text(), "Refresh");
    t.cmdExitResultE[1]->click();
    // Now the heading and three results: HS4 was already in the table at the second Choose but
    // appears only after Refresh.
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(3, 1), "HS4");
}

TEST_F(HeartResults, AVisitWithoutResultsShowsOneEmptyRowThatTakesNoClicksAndViewStaysOff)
{
    // Starts with one result and picks it, so that View is on and the detail line is filled. The
    // checks after the Refresh then prove that an empty read resets them, not merely that they
    // were never set.
    AddResult("HS1", "ECG", "I", "2026-12-20 08:00:00");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    Choose(w);
    Click(t.mshflexHeart, 1);
    ASSERT_TRUE(t.cmdExitResultE[2]->isEnabled());

    Exec("DELETE FROM Cardio..tbHrtLogBook");
    t.cmdExitResultE[1]->click();
    // An empty list still has two rows, the heading and one blank row. The row count therefore
    // cannot tell an empty list from one with a single result; the disabled grid does.
    EXPECT_EQ(t.mshflexHeart->Rows(), 2);
    EXPECT_EQ(t.mshflexHeart->TextMatrix(0, 1), "Trans. No ");
    EXPECT_EQ(RowOf(t.mshflexHeart, 1), QStringList(8, QString()));
    EXPECT_FALSE(t.mshflexHeart->isEnabled());
    EXPECT_FALSE(t.cmdExitResultE[2]->isEnabled());
    // Labels 6 to 11 hold the values of the detail line. Labels 0 to 5 are their captions and are
    // not emptied.
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(t.lblHEart[std::size_t(i)]->text(), "") << i;
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(HeartResults, ViewPrintsTheRowShownAndWaitsForAPickAfterEachRefreshAndEachView)
{
    AddResult("HS1", "ECG", "I", "2026-12-20 08:00:00");
    AddResult("HS2", "VENOUS LOWER", "L", "2026-12-21 09:30:00");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    // The captions stand in labels 0 to 5 and the matching values six places further on: "Exam
    // Date" is label 1 and its value label 7.
    const char* captions[] = {"Request No.", "Exam Date", "Result Date", "Exam Name", "Attending Doctor", "Cardiologist"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.lblHEart[std::size_t(i)]->text(), captions[i]);
    Choose(w);
    EXPECT_FALSE(t.cmdExitResultE[2]->isEnabled()) << "the load never enables View";

    Click(t.mshflexHeart, 2);
    // Picking a row fills the detail line in caption order, which is not the column order of the
    // grid: the exam name is column 2 of the list but comes fourth here, after the two dates.
    const QStringList shown{t.lblHEart[6]->text(), t.lblHEart[7]->text(), t.lblHEart[8]->text(),
                            t.lblHEart[9]->text(), t.lblHEart[10]->text(), t.lblHEart[11]->text()};
    EXPECT_EQ(shown, (QStringList{"HS2", "12/21/2026 09:30:00", "12/21/2026 10:30:00", "VENOUS LOWER", "DR. RAMON CRUZ",
                                  "DR. ISABEL NAVARRO"}));
    ASSERT_TRUE(t.cmdExitResultE[2]->isEnabled());

    // Refresh puts the current row back to row 1 and empties the line: View waits for a new pick.
    t.cmdExitResultE[1]->click();
    EXPECT_EQ(t.lblHEart[6]->text(), "");
    EXPECT_FALSE(t.cmdExitResultE[2]->isEnabled());

    // The keyboard moving to a row shows it as a click does; View prints that row and then waits again.
    t.mshflexHeart->setRow(2);
    EXPECT_EQ(t.lblHEart[6]->text(), "HS2");
    EXPECT_EQ(Opened([&] { t.cmdExitResultE[2]->click(); }), Windows({{"VenousLower.rpt", "VenousLower"}}));
    // For form "L" the request number is the only parameter handed over. Its being HS2 shows that
    // the row reached by setRow was printed, not row 1, where Refresh had put the selection.
    EXPECT_EQ(Values(*core::CurrentReport), QStringList{"HS2"});
    EXPECT_FALSE(t.cmdExitResultE[2]->isEnabled());
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(HeartResults, EachFormTypeOpensItsReportsInOrderWithTheirCaptionsAndValues)
{
    struct Case {
        QString form;
        std::vector<Window> windows;
    };
    // The position in this array ties a case to its row in the list, since the loop below takes
    // cases[row - 1]. "C" and "F" share their reports, as do "H" and "M". The entries with no
    // windows must open nothing and raise no message.
    const Case cases[] = {
        {"A", Windows({{"Exam_2DEcho_Adult.rpt", "Echocardiographic Report"}})},
        {"B", Windows({{"AbdominalAorta2.rpt", "Abdominal Aorta Examination"}})},
        {"C", Windows({{"Carotid.rpt", "Carotid Examination"}, {"Carotid2.rpt", "Carotid Examination"}})},
        {"D", Windows({{"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", "Arterial Duplex Scan"}})},
        {"E", Windows({{"ArterialUpper.rpt", "Arterial Evaluation"}, {"ArterialUpper2.rpt", "Arterial Duplex Scan"}})},
        {"F", Windows({{"Carotid.rpt", "Carotid Examination"}, {"Carotid2.rpt", "Carotid Examination"}})},
        {"G", Windows({{"RenalArtery.rpt", "Renal Artery Duplex Scan"}})},
        {"H", Windows({{"Transcranial.rpt", "Transcranial Ultrasonography"}})},
        {"I", Windows({{"ResultECG.rpt", "ECG Examination"}})},
        {"J", Windows({{"Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory"}})},
        {"K", Windows({{"VenousUpper.rpt", "Venous Upper Examination"}})},
        {"L", Windows({{"VenousLower.rpt", "VenousLower"}})},
        {"M", Windows({{"Transcranial.rpt", "Transcranial Ultrasonography"}})},
        {"N", {}},
        {"T", {}},
        {"a", {}},  // letter case counts
        {" A", {}}, // so does a blank
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        // The minute is padded to two digits, so n = 7 gives 08:07:00 and the exam times rise with
        // n. Row n of the list then has to be case n. Sorting by request number as text would not
        // do, because HS10 comes before HS2.
        AddResult(QStringLiteral("HS%1").arg(n), QStringLiteral("EXAM %1").arg(c.form), c.form,
                  QStringLiteral("2026-12-20 08:%1:00").arg(n, 2, 10, QLatin1Char('0')));
    }
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    // The ordinary reports are expected at this site code. ZELK and BALQ have rules of their own,
    // tested separately.
    core::SiteCode = QStringLiteral("YAV");
    core::HospitalAddress = QStringLiteral("12 RIZAL AVE");
    core::PatientCompleteAddress = QStringLiteral("5 MABINI ST"); // another patient's: the chart prints its own
    Choose(w);
    ASSERT_EQ(t.mshflexHeart->Rows(), int(std::size(cases)) + 1);
    for (int row = 1; row < t.mshflexHeart->Rows(); ++row) {
        const Case& c = cases[row - 1];
        const QString requestNum = QStringLiteral("HS%1").arg(row);
        Click(t.mshflexHeart, row);
        EXPECT_EQ(Opened([&] { t.cmdExitResultE[2]->click(); }), c.windows) << c.form.toStdString();
        // View goes off after a press even when the form has no report, so it has to be picked
        // again in that case too.
        EXPECT_FALSE(t.cmdExitResultE[2]->isEnabled()) << c.form.toStdString();
        EXPECT_TRUE(prompts_.Shown().empty()) << c.form.toStdString() << ": " << prompts_.LastText().toStdString();
        // With no window there is no report to check: Opened has cleared CurrentReport, and the
        // lines below dereference it.
        if (c.windows.empty())
            continue;
        // The request number alone is the usual parameter list. The echo "A" takes nine values and
        // the hemodynamic report "J" four. For a form with two windows only the second report's
        // values are compared, as that is the one CurrentReport holds.
        QStringList expected{requestNum};
        if (c.form == "A")
            expected = {"12 RIZAL AVE", requestNum, w.txtPatient->text(), ChartAddress(w), w.txtAge->text(),
                        w.txtSex->text(), w.txtRoom->text(), "DR. RAMON CRUZ", ""};
        else if (c.form == "J")
            expected = {requestNum, w.txtPatient->text(), "DR. RAMON CRUZ", "DR. ISABEL NAVARRO"};
        EXPECT_EQ(Values(*core::CurrentReport), expected) << c.form.toStdString();
        // Each report finds its result by the request number.
        EXPECT_TRUE(core::CurrentReport->Render().AllTexts().join('|').contains(
            QStringLiteral("Request No.: ") + requestNum))
            << c.form.toStdString();
    }
}

TEST_F(HeartResults, APackageOpensTheReportsOfItsExamsAndTheEchoReadsTheSameValuesFromBothCallers)
{
    AddResult("PK1", "CARDIAC PACKAGE", QVariant(), "2026-12-20 08:00:00");
    // The blanks around "A" matter: inside a package this form still opens the echo report,
    // whereas the test of the form types expects " A" picked directly in the list to open nothing.
    AddResult("EC1", "2D ECHO (PACKAGE)", " A ", "2026-12-20 08:01:00", "PK1");
    AddResult("EG1", "ECG (PACKAGE)", "I", "2026-12-20 08:02:00", "PK1");
    AddResult("RA1", "RENAL (PACKAGE)", "G", "2026-12-20 08:03:00", "PK1");
    AddResult("XX1", "UNKNOWN (PACKAGE)", "X", "2026-12-20 08:04:00", "PK1");
    AddResult("EC2", "2D ECHO", "A", "2026-12-20 09:00:00");
    AddResult("RA2", "RENAL", "G", "2026-12-20 10:00:00");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    core::SiteCode = QStringLiteral("ZELK");
    core::HospitalAddress = QStringLiteral("12 RIZAL AVE");
    core::PatientCompleteAddress = QStringLiteral("5 MABINI ST"); // another patient's: the chart prints its own
    Choose(w);
    // The heading plus PK1, EC2 and RA2. The four exams that name PK1 as their package have no
    // rows of their own, so the rows picked below are 1 for the package, 2 for the echo and 3 for
    // the renal scan.
    ASSERT_EQ(t.mshflexHeart->Rows(), 4) << "a package's exams are listed through their package";

    // The package: one report per exam in order, the unknown form skipped; the renal scan's ordinary report.
    Click(t.mshflexHeart, 1);
    std::vector<Window> opened;
    std::shared_ptr<reports::Report> packageEcho;
    // Opened is not used here because the package opens three windows, more than it can put in
    // order, and because the echo's report itself is needed afterwards for its values and texts.
    const auto before = Viewers();
    t.cmdExitResultE[2]->click();
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    QStringList files;
    for (core::frmReportViewer* v : Viewers())
        if (std::find(before.begin(), before.end(), v) == before.end()) {
            files << QFileInfo(v->GetReport()->File()).fileName();
            if (files.back() == "Exam_2DEcho_Adult.rpt")
                packageEcho = std::const_pointer_cast<reports::Report>(v->GetReport());
        }
    // Sorted because the windows are found in no particular order. Only the last place in the
    // opening order is checked, on the line after the list, by CurrentReport being the renal scan.
    files.sort();
    EXPECT_EQ(files, (QStringList{"Exam_2DEcho_Adult.rpt", "RenalArtery.rpt", "ResultECG.rpt"}));
    EXPECT_EQ(QFileInfo(core::CurrentReport->File()).fileName(), "RenalArtery.rpt") << "the exams in order";
    ASSERT_TRUE(packageEcho);
    // The package leaves the first value, the hospital address, empty and gives the cardiologist
    // as the ninth. View does the reverse, as the form-type test shows. The positions between them
    // hold the same kind of value from both callers.
    EXPECT_EQ(Values(*packageEcho), (QStringList{"", "EC1", w.txtPatient->text(), ChartAddress(w), w.txtAge->text(),
                                                 w.txtSex->text(), w.txtRoom->text(), "DR. RAMON CRUZ",
                                                 "DR. ISABEL NAVARRO"}));

    // The echo from View: the same positions hold the same values, so both print the patient alike.
    Click(t.mshflexHeart, 2);
    t.cmdExitResultE[2]->click();
    ASSERT_TRUE(core::CurrentReport);
    // The rendered texts are compared besides the parameters, so that a value handed over in the
    // wrong position shows up as a wrong line on the page.
    const QStringList viewTexts = core::CurrentReport->Render().AllTexts();
    const QStringList packageTexts = packageEcho->Render().AllTexts();
    for (const QString& line : {QStringLiteral("Name: ") + w.txtPatient->text(), QStringLiteral("Address: ") + ChartAddress(w),
                                QStringLiteral("Attending Doctor: DR. RAMON CRUZ")}) {
        EXPECT_TRUE(viewTexts.contains(line)) << line.toStdString() << viewTexts.join('|').toStdString();
        EXPECT_TRUE(packageTexts.contains(line)) << line.toStdString() << packageTexts.join('|').toStdString();
    }
    // The reader is the cardiologist given, else the log book's.
    EXPECT_TRUE(viewTexts.contains("DR. ISABEL NAVARRO")) << viewTexts.join('|').toStdString();

    // ZELK: the renal scan from View has its own report while row 1's column 8 is not "D11".
    Click(t.mshflexHeart, 3);
    EXPECT_EQ(Opened([&] { t.cmdExitResultE[2]->click(); }),
              Windows({{"RenalArtery1.rpt", "Renal Artery Duplex Scan"}}));
    // The mark is put on row 1, the package, while row 3 is the one printed: the rule reads row 1
    // whichever row is picked.
    t.mshflexHeart->setTextMatrix(1, 8, QStringLiteral("D11"));
    // The row has to be clicked again although it is still the current one. The last press turned
    // View off, and click() on a disabled button does nothing.
    Click(t.mshflexHeart, 3);
    EXPECT_EQ(Opened([&] { t.cmdExitResultE[2]->click(); }),
              Windows({{"RenalArtery.rpt", "Renal Artery Duplex Scan"}}));
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(HeartResults, AtBalqViewHandsTheRequestNumberToTheHeartViewer)
{
    // The viewer reads the log book's own form type ("D" there is the ECG); the list's form is never read, and a
    // package is never printed as one.
    AddResult(" PK1 ", "CARDIAC PACKAGE", QVariant(), "2026-12-20 08:00:00");
    // There is no WHERE clause, so this must run before EC1 is added; at this point the package is
    // the only row. It stores the request number without blanks and fills FormType, a column
    // AddResult leaves alone.
    Exec("UPDATE Cardio..tbHrtLogBook SET RequestNum = 'PK1', FormType = 'D'");
    AddResult("EC1", "2D ECHO (PACKAGE)", "A", "2026-12-20 08:01:00", "PK1");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    core::SiteCode = QStringLiteral("BALQ");
    Choose(w);
    // Blanks are put around the number in the list itself. The report is then expected to receive
    // "PK1", which shows that the cell is trimmed before it is handed on.
    t.mshflexHeart->setTextMatrix(1, 1, QStringLiteral(" PK1 "));
    Click(t.mshflexHeart, 1);
    EXPECT_EQ(Opened([&] { t.cmdExitResultE[2]->click(); }), Windows({{"ResultECG.rpt", "ELECTROCARDIOGRAM"}}));
    EXPECT_EQ(Values(*core::CurrentReport), QStringList{"PK1"});
    EXPECT_FALSE(t.cmdExitResultE[2]->isEnabled());
}

TEST_F(HeartResults, AFailedReadOrViewShowsTheErrorBoxAndKeepsTheChart)
{
    AddResult("PK1", "CARDIAC PACKAGE", QVariant(), "2026-12-20 08:00:00");
    AddResult("EC1", "2D ECHO (PACKAGE)", "A", "2026-12-20 08:01:00", "PK1");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    core::SiteCode = QStringLiteral("YAV");
    // Renaming the table makes the read fail with a real database error. Each such rename is
    // undone later in the test, as the following steps need the table back.
    Exec("ALTER TABLE Cardio..tbHrtLogBook RENAME TO tbHrtLogBookAside");
    Choose(w);
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_TRUE(prompts_.Shown()[0].text.endsWith("Please notify your IT department.")) << prompts_.LastText().toStdString();
    EXPECT_TRUE(core::ReloadHeartTab) << "the flag stays set after a failed read";
    prompts_.Clear();
    t.cmdExitResultE[1]->click();
    EXPECT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // This is the chart module's own function, not the fixture's OpenChart. It must still return
    // the same window, so the failed reads have not closed or replaced the chart.
    EXPECT_EQ(chart::OpenChart(), &w);

    Exec("ALTER TABLE Cardio..tbHrtLogBookAside RENAME TO tbHrtLogBook");
    prompts_.Clear();
    // No Refresh is needed here: the flag left set by the failed reads makes the next showing of
    // the tab read again.
    Choose(w);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    ASSERT_EQ(t.mshflexHeart->Rows(), 2);
    EXPECT_FALSE(core::ReloadHeartTab);

    // The package's exams cannot be read: the error box, no window, and View stays on to try again.
    Click(t.mshflexHeart, 1);
    Exec("ALTER TABLE Cardio..tbHrtLogBook RENAME TO tbHrtLogBookAside");
    EXPECT_TRUE(Opened([&] { t.cmdExitResultE[2]->click(); }).empty());
    EXPECT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // A successful View turns itself off, but a failed one leaves the button and the pick as they
    // were, so the user can press again without choosing the row anew.
    EXPECT_TRUE(t.cmdExitResultE[2]->isEnabled());
    Exec("ALTER TABLE Cardio..tbHrtLogBookAside RENAME TO tbHrtLogBook");
}

TEST_F(HeartResults, ADoubleClickOnTheListAsLoadedCallsNoProcedure)
{
    AddResult("EG1", "ECG", "I", "2026-12-20 08:00:00");
    AddResult("PF1", "PULMONARY FUNCTION", "N", "2026-12-20 09:00:00");
    // Both results have measurements to stage, so the silence checked below cannot come from a
    // lack of data. It has to come from column 8, which the load leaves empty.
    Exec("INSERT INTO Cardio..tbHrtSearchResult (Kind, RequestNum, rhythm) VALUES ('E', 'EG1', 'SINUS'), "
         "('R', 'PF1', NULL)");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    Choose(w);
    // With the staging's tables away, any of its three procedures would fail into the error box.
    for (const char* table : {"tbHrtSearchResult", "tbHrtECGReport", "tbHrtPulmoReport"})
        Exec(QStringLiteral("ALTER TABLE Cardio..%1 RENAME TO %1Aside").arg(table));
    for (int row = 1; row < t.mshflexHeart->Rows(); ++row) {
        Click(t.mshflexHeart, row);
        emit t.mshflexHeart->DblClick();
    }
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(t.mshflexHeart->TextMatrix(1, 8), "");
    for (const char* table : {"tbHrtSearchResult", "tbHrtECGReport", "tbHrtPulmoReport"})
        Exec(QStringLiteral("ALTER TABLE Cardio..%1Aside RENAME TO %1").arg(table));
}

TEST_F(HeartResults, ARowMarkedEcgOrPulmonaryStagesItsMeasurementsWithTheChartsValues)
{
    AddResult("EG1", "ECG", "I", "2026-12-20 08:00:00");
    AddResult("PF1", "PULMONARY FUNCTION", "N", "2026-12-20 09:00:00");
    AddResult("NONE", "NO MEASUREMENTS", "I", "2026-12-20 10:00:00");
    // One row of each kind, with some measurements NULL on purpose to see how a missing value is
    // staged. Request NONE gets no row here.
    Exec("INSERT INTO Cardio..tbHrtSearchResult (Kind, RequestNum, rhythm, atrial, ventric, interpret, ExamTime, "
         "ResidentId, bp, WT, Transtime, Height, result) VALUES "
         "('E', 'EG1', 'SINUS', NULL, 72, 'Normal ECG.', '08:30', 'R-1', '120/80', '65', NULL, NULL, NULL), "
         "('R', 'PF1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '09:15', '170', 'Normal spirometry.')");
    frmFinal& w = OpenChart();
    HeartResultTab& t = Tab(w);
    Choose(w);
    ui::FlexGrid* grid = t.mshflexHeart;
    // The marks are set by hand because the load leaves column 8 empty. The blanks around the
    // first "E" check that the mark is trimmed before it is compared.
    grid->setTextMatrix(1, 8, QStringLiteral(" E "));
    grid->setTextMatrix(2, 8, QStringLiteral("R"));
    grid->setTextMatrix(3, 8, QStringLiteral("E"));

    // The doctors are those of the detail line as it stands.
    Click(grid, 1);
    // The label is changed after the click and the grid still says DR. RAMON CRUZ, so the staged
    // name shows which of the two was read.
    t.lblHEart[10]->setText(QStringLiteral("DR. LAST CLICKED"));
    emit grid->DblClick();
    const QString s = QStringLiteral(" ");
    // Runs a query and puts all its fields into one flat list, row after row. A second staged row
    // would make the list longer and fail the comparison, so each use also checks that there is
    // exactly one row.
    const auto staged = [&](const QString& sql) {
        QStringList cells;
        db::Recordset rs = session_.Conn().OpenRecordset(sql);
        for (; !rs.IsEOF(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.Text(i);
        return cells;
    };
    // Measurements are staged with a blank added at the end: 72 becomes "72 " and a NULL becomes a
    // single blank. The values taken from the chart, the list and the detail line get no such
    // blank, so the two kinds must not be treated alike.
    EXPECT_EQ(staged("SELECT Rhythm, Atrial, Ventric, PWave, PRInter, QRS, STSeg, TWave, QTInter, Interpret, "
                     "PatientName, IdNum, Age, ResultDate, ExamTime, Room, AttendingDoctor, Cardiologist, "
                     "ResidentId, BP, WT FROM Cardio..tbHrtECGReport"),
              (QStringList{"SINUS ", s, "72 ", s, s, s, s, s, s, "Normal ECG. ", w.txtPatient->text(),
                           w.txtId->text(), w.txtAge->text(), grid->TextMatrix(1, 4), "08:30 ", w.txtRoom->text(),
                           "DR. LAST CLICKED", "DR. ISABEL NAVARRO", "R-1 ", "120/80 ", "65 "}));

    Click(grid, 2);
    emit grid->DblClick();
    // The attending doctor is DR. RAMON CRUZ again, because clicking row 2 refilled the detail
    // line and replaced the text set by hand above.
    EXPECT_EQ(staged("SELECT PatientName, Age, HospNum, Room, Sex, AttendingDoctor, TransTime, Height, ResultDate, "
                     "Result, Cardiologist, IdNum FROM Cardio..tbHrtPulmoReport"),
              (QStringList{w.txtPatient->text(), w.txtAge->text(), w.txtPno->text(), w.txtRoom->text(),
                           w.txtSex->text(), "DR. RAMON CRUZ", "09:15 ", "170 ", grid->TextMatrix(2, 4),
                           "Normal spirometry. ", "DR. ISABEL NAVARRO", w.txtId->text()}));

    // No measurements, or a lower-case letter: nothing staged, nothing said.
    Click(grid, 3);
    emit grid->DblClick();
    grid->setTextMatrix(1, 8, QStringLiteral("e"));
    Click(grid, 1);
    emit grid->DblClick();
    // The one row is the one staged for EG1 by the first double-click; neither the row without
    // measurements nor the lower-case mark has added another.
    EXPECT_EQ(staged("SELECT COUNT(*) FROM Cardio..tbHrtECGReport"), QStringList{"1"});
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

} // namespace
