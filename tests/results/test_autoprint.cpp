// The verified results window on the demo suite database: the four lists, what a print hands the laboratory result
// viewer or stages and prints on the radiology report, the mark a result gets only once it printed, and the window
// staying open with the error box when a print fails.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modLabResults.h"
#include "platform/components/Labresultviewer.h"
#include "platform/db/Connection.h"
#include "platform/reports/ReportError.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "results/ResultsState.h"
#include "results/frmAutoPrint.h"
#include "support/MainWindowTest.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

using results::frmAutoPrint;

// Fixture that gives each test the demo database, a new laboratory viewer and a printer that
// records or refuses documents. Tests build the window, pick a grid row or call a print handler,
// then compare what was printed, which messages appeared, what the PrintedDate columns hold and
// what the lists show after their reload. The window reads its lists when it is built, so changes
// made before that shape the lists, and changes made after it stand for what other people do
// meanwhile.
class AutoPrint : public testsupport::MainWindowTest {
protected:
    AutoPrint() : MainWindowTest(true) {}
    void SetUp() override
    {
        MainWindowTest::SetUp();
        core::HospitalAddress = "  1 HOSPITAL ROAD  ";
        // A new viewer for each test, so that no properties from an earlier print remain. It has
        // to exist before the next line, which takes it by reference.
        core::LabResultBrowser = std::make_shared<components::Labresultviewer>();
        core::ConnectLabResultViewer(*core::LabResultBrowser);
        // Stands in for the printer. A refused document throws and is not added to printed, so the
        // size of printed counts the successful prints.
        reports::SetDefaultPrinterSink([this](const reports::Document& d) {
            if (failPrints > 0) {
                // Counted down before the throw, so with failPrints = 1 the first print fails and
                // the following ones succeed.
                --failPrints;
                throw reports::Error("The printer is offline.");
            }
            printed.push_back(d.AllTexts().join('\n'));
        });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture and must be taken out before the fixture is
        // gone.
        reports::SetDefaultPrinterSink({});
        core::LabResultBrowser.reset();
        MainWindowTest::TearDown();
    }

    // Answers the first column of the first row as text. The marker for no row keeps a missing row
    // apart from an empty or NULL value.
    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString("<none>") : rs.Text(0);
    }
    bool Printed(const QString& table, const QString& request)
    {
        return !Scalar("SELECT PrintedDate FROM " + table + " WHERE RequestNum = ?", {request}).isEmpty();
    }
    // Starts at row 1, since row 0 holds the headings; a grid without results gives an empty list.
    static QStringList Column(const ui::FlexGrid& g, int col)
    {
        QStringList texts;
        for (int r = 1; r < g.Rows(); ++r)
            texts << g.TextMatrix(r, col);
        return texts;
    }
    // Does what a user's click does: setting the row alone sends no click, and the row has to be
    // set first so that the click applies to it.
    static void Pick(ui::FlexGrid& g, int row)
    {
        g.setRow(row);
        emit g.Click();
    }
    // Everything but one section's results printed already.
    void OnlyWaiting(const QString& table)
    {
        // A name that matches none of the four tables marks them all, which is how a test empties
        // every list.
        for (const char* t : {"LABORATORY..tbLBResultMaster", "RADIOLOGY..tbXRResult", "RADIOLOGY..tbCTResult",
                              "RADIOLOGY..tbUlResult"})
            if (table != t)
                Exec(QString("UPDATE %1 SET PrintedDate = GETDATE()").arg(t));
    }
    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts_); }

    // The texts of each successful print, one line a text, in the order of printing.
    std::vector<QString> printed;
    // How many of the next prints the sink refuses.
    int failPrints = 0;
};

TEST_F(AutoPrint, ListsEverySectionsWaitingResultsWithTheirDatesRewritten)
{
    frmAutoPrint w;
    EXPECT_EQ(w.windowTitle(), "Verified Results");
    EXPECT_FALSE(w.NothingLeft());
    // The tab order is also the numbering of frmAutoPrint::Section, so 0 to 3 can be used for tabs
    // and sections alike.
    const QStringList tabs = {w.tabViewResults->tabText(0), w.tabViewResults->tabText(1), w.tabViewResults->tabText(2),
                              w.tabViewResults->tabText(3)};
    EXPECT_EQ(tabs, QStringList({"Laboratory", "Xray", "CT-Scan", "Ultrasound"}));
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(w.tabViewResults->isTabEnabled(s)) << s;
    EXPECT_EQ(w.tabViewResults->currentIndex(), 0);

    // Oldest first; printed results and other stations' results are not listed.
    EXPECT_EQ(Column(*w.grdResults, 5), QStringList({"LB00000103", "LB00000105"}));
    EXPECT_EQ(Column(*w.grdResults, 1), QStringList({"SANTOS, MARIA CRUZ", "SANTOS, JUAN REYES"}));
    EXPECT_EQ(Column(*w.grdResults, 4), QStringList({"CS00000103", "CS00000105"}));
    EXPECT_EQ(Column(*w.grdResults, 6), QStringList({"000090002B", "000090001B"}));
    // The radiology grids leave out the laboratory, so their index is one less than the section's:
    // 0 X-ray, 1 CT-Scan, 2 ultrasound.
    EXPECT_EQ(Column(*w.mshflexRadiology[0], 5), QStringList({"XR9000101", "XR9000102"}));
    EXPECT_EQ(Column(*w.mshflexRadiology[1], 5), QStringList({"CT9000101"}));
    EXPECT_EQ(Column(*w.mshflexRadiology[2], 5), QStringList({"US9000101"}));

    // Checks the form alone, for example 03/05/2024 02:07:09 PM, because the demo dates are not
    // fixed.
    const QRegularExpression date(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d [AP]M$)");
    for (int s = 0; s < 4; ++s)
        for (const QString& text : Column(*w.Grid(frmAutoPrint::Section(s)), 3))
            EXPECT_TRUE(date.match(text).hasMatch()) << text.toStdString();

    // The radiology columns a print stages from.
    const ui::FlexGrid& x = *w.mshflexRadiology[0];
    QStringList row;
    for (int c = 6; c <= 14; ++c)
        row << x.TextMatrix(1, c);
    // Column 10 is compared with itself because its number changes with the date of the run; the
    // check after this one tests it on its own.
    EXPECT_EQ(row, QStringList({"000090001B", "00001001", "ER", "MALE", x.TextMatrix(1, 10), "12 RIZAL ST. SAN ROQUE",
                                "MARRIED", "RAMON DIAZ SANTIAGO", "MERCADO, LUISA TAN"}));
    // Text that is not a number converts to 0 and fails here as well.
    EXPECT_GT(x.TextMatrix(1, 10).toInt(), 40);
    EXPECT_EQ(w.mshflexRadiology[1]->TextMatrix(1, 8), "301") << "an admission's room";
    EXPECT_EQ(w.mshflexRadiology[1]->TextMatrix(1, 13), "LUISA TAN MERCADO");

    const int widths[] = {300, 3000, 4000, 2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(x.ColWidth(c), widths[c]) << c;
    // These buttons print the picked row and stay off until a row has been clicked.
    for (QPushButton* b : {w.cmdPrint, w.cmdPrintTag, w.cmdPrintCT, w.cmdPrintUltra})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The window is not shown in this test, so isVisible would be false for everything.
    // isVisibleTo tells whether the label would appear if the window did.
    EXPECT_FALSE(w.lblXray->isVisibleTo(&w));
    EXPECT_FALSE(w.pbarXray->isVisibleTo(&w));
}

TEST_F(AutoPrint, OnlyTheSectionsWithResultsHaveTheirTabsTheFirstOneCurrent)
{
    OnlyWaiting("RADIOLOGY..tbCTResult");
    frmAutoPrint w;
    EXPECT_FALSE(w.tabViewResults->isTabEnabled(0));
    EXPECT_FALSE(w.tabViewResults->isTabEnabled(1));
    EXPECT_TRUE(w.tabViewResults->isTabEnabled(2));
    EXPECT_FALSE(w.tabViewResults->isTabEnabled(3));
    // The current tab moves to the first one that has results, here the third.
    EXPECT_EQ(w.tabViewResults->currentIndex(), 2);
}

TEST_F(AutoPrint, WithNothingToPrintTheAlertShowsTheNoticeAndNoWindow)
{
    OnlyWaiting("none");
    results::RegisterWindows();
    ASSERT_TRUE(core::IsWindowBuilt(core::windows::frmAutoPrint));
    // Goes through the window registry as the alert does, because the decision to show a notice
    // instead of the window is part of what is tested.
    core::ShowWindow(core::windows::frmAutoPrint);
    // The registry is program-wide. Both windows are taken out before the assertions, since a
    // failed ASSERT would leave the test early.
    core::UnregisterWindow(core::windows::frmAutoPrint);
    core::UnregisterWindow(core::windows::frmPanicValues);
    ASSERT_EQ(prompts_.Shown().size(), 1u) << "a message and no modal window";
    EXPECT_EQ(prompts_.Shown()[0].text, "No results are available for printing.");
    EXPECT_EQ(prompts_.Shown()[0].title, "Notification");
    EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::Information);
}

TEST_F(AutoPrint, AListThatFailsToLoadShowsTheErrorBoxAndTheOtherListsStay)
{
    // Dropping the CT table makes all three radiology lists fail, which is why three error boxes
    // are expected and the X-ray tab is off although its own table is still there.
    session_.Conn().ExecuteNative(QString("DROP TABLE \"%1\".tbCTResult").arg(session_.Conn().SchemaName("RADIOLOGY")));
    {
        // The inner block destroys this window before the second one is built on the changed data.
        frmAutoPrint w;
        EXPECT_EQ(Messages().size(), 3u) << "one error box per radiology list";
        EXPECT_TRUE(Messages()[0].text.endsWith("Please notify your IT department."));
        EXPECT_FALSE(w.NothingLeft());
        EXPECT_TRUE(w.tabViewResults->isTabEnabled(0));
        EXPECT_FALSE(w.tabViewResults->isTabEnabled(1));
    }
    // With the laboratory's results printed nothing is left to show, but nothing claims there is nothing to print.
    prompts_.Clear();
    Exec("UPDATE LABORATORY..tbLBResultMaster SET PrintedDate = GETDATE()");
    frmAutoPrint w;
    // NothingLeft is true both when lists are empty and when they failed to load. The messages
    // tell the two apart, so a failed load must not bring the notice that no results are
    // available.
    EXPECT_TRUE(w.NothingLeft());
    EXPECT_EQ(Messages().size(), 3u);
    for (const ui::Prompt& m : Messages())
        EXPECT_NE(m.text, "No results are available for printing.");
}

TEST_F(AutoPrint, TheAlertButtonOpensTheWindowModally)
{
    results::RegisterWindows();
    int labRows = 0;
    // The handler runs while the dialog is open and reads the grid there. If the window did not
    // open, labRows would stay 0; the heading row is not counted.
    prompts_.OnModal([&](QDialog& d) {
        if (auto* w = qobject_cast<frmAutoPrint*>(&d))
            labRows = w->grdResults->Rows() - 1;
    });
    core::ShowWindow(core::windows::frmAutoPrint);
    core::UnregisterWindow(core::windows::frmAutoPrint);
    core::UnregisterWindow(core::windows::frmPanicValues);
    EXPECT_EQ(labRows, 2);
}

// What a laboratory print hands the viewer, what prints, and what is marked: by site and single or all.
TEST_F(AutoPrint, ALabResultIsMarkedOnlyWhenTheViewerPrintedIt)
{
    // One print at one site: the first two fields and the choice of a single result or all are the
    // input, the rest is what the viewer must receive, how many documents print and which requests
    // stay unmarked.
    struct Case {
        const char* site;
        bool all;
        bool autoPrint;
        int viewMode;
        int prints;
        QStringList stillListed;
    } cases[] = {
        // At YAV a single print only shows the result: it stays in the list to be printed.
        {"YAV", false, false, 0, 0, {"LB00000103", "LB00000105"}},
        {"YAV", true, true, 1, 2, {}},
        {"", false, true, 1, 1, {"LB00000105"}},
        {"BALQ", true, true, 1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + (c.all ? " all" : " tagged"));
        // Takes back the marks of the previous case so that each case starts with both results
        // waiting.
        Exec("UPDATE LABORATORY..tbLBResultMaster SET PrintedDate = NULL WHERE RequestNum IN ('LB00000103', 'LB00000105')");
        printed.clear();
        prompts_.Clear();
        core::SiteCode = c.site;
        // What an earlier caller (a panic-value print) left on the viewer.
        components::Labresultviewer::Properties earlier;
        // These values must not leak into the window's own print. A print that changed the old
        // properties instead of starting with new ones would keep the panic flag, the status and
        // the other patient's name.
        earlier.sqlconnection = &session_.Conn();
        earlier.ERPanicValuePrint = true;
        earlier.Status = "OLD";
        earlier.PatientName = "SOMEONE ELSE";
        core::LabResultBrowser->Show_Results(earlier);
        // Cleared again, so that the messages checked at the end come from the window alone.
        prompts_.Clear();

        frmAutoPrint w;
        // Padded as a server's fixed-width columns give them.
        w.grdResults->setTextMatrix(1, 4, " CS00000103 ");
        // The viewer must receive this number without its spaces, while the CS and ID numbers are
        // handed over exactly as the grid holds them.
        w.grdResults->setTextMatrix(1, 5, " LB00000103 ");
        w.grdResults->setTextMatrix(1, 6, "000090002B  ");
        if (c.all) {
            w.cmdAll_Click();
        } else {
            Pick(*w.grdResults, 1);
            ASSERT_TRUE(w.cmdPrint->isEnabled());
            w.cmdPrint_Click();
            // The selection does not outlast the print, so a second press cannot repeat it.
            EXPECT_FALSE(w.cmdPrint->isEnabled());
        }
        const auto& p = core::LabResultBrowser->LastProperties();
        EXPECT_EQ(p.AutoPrint, c.autoPrint);
        EXPECT_EQ(p.ViewMode, c.viewMode);
        EXPECT_EQ(p.sqlconnection, &session_.Conn());
        EXPECT_EQ(p.UserID, "NURSE1");
        EXPECT_FALSE(p.ERPanicValuePrint) << "nothing of the earlier caller applies";
        EXPECT_EQ(p.Status + p.PatientName, "");
        // The viewer keeps the properties of its latest call, so after a print of the whole list
        // they no longer describe the first row.
        if (!c.all) {
            EXPECT_EQ(p.RequestNum, "LB00000103");
            EXPECT_EQ(p.CSNumber, " CS00000103 ");
            EXPECT_EQ(p.IDNumber, "000090002B  ");
        }
        // Must hold before printed[0] is read below.
        ASSERT_EQ(int(printed.size()), c.prints);
        if (c.prints > 0) {
            EXPECT_TRUE(printed[0].contains("SANTOS, MARIA CRUZ") && printed[0].contains("PUS CELLS"));
        }
        // The size is tested first because the YAV single case prints nothing and has no first
        // document.
        EXPECT_FALSE(printed.size() && printed[0].contains("PANIC VALUE"));
        QStringList listed;
        for (const char* r : {"LB00000103", "LB00000105"})
            if (!Printed("LABORATORY..tbLBResultMaster", r))
                listed << r;
        EXPECT_EQ(listed, c.stillListed);
        // The window reloaded: what is left is listed, and the window stays while the radiology results wait.
        EXPECT_EQ(w.HasRows(frmAutoPrint::Laboratory), !c.stillListed.isEmpty());
        EXPECT_FALSE(w.NothingLeft());
        EXPECT_TRUE(Messages().empty()) << prompts_.LastText().toStdString();
    }
}

TEST_F(AutoPrint, XrayPrintAllStagesPrintsAndMarksEachResultThenReloadsEveryList)
{
    frmAutoPrint w;
    // Starting on the X-ray tab makes the later return to tab 0 visible as an effect of the
    // reload.
    w.tabViewResults->setCurrentIndex(1);
    int barMaximum = 0;
    QStringList labels;
    // The progress as each row prints (the sink runs inside the print).
    reports::SetDefaultPrinterSink([&](const reports::Document& d) {
        printed.push_back(d.AllTexts().join('\n'));
        barMaximum = w.pbarXray->maximum();
        labels << w.lblXray->text();
        EXPECT_TRUE(w.pbarXray->isVisibleTo(&w));
    });
    w.cmdXrayPrintAll_Click();

    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(barMaximum, 2);
    EXPECT_EQ(labels.value(0).left(12), "Printing :  ");
    EXPECT_TRUE(labels.value(0).endsWith("SANTOS, JUAN REYES's CHEST PA result.")) << labels.value(0).toStdString();
    EXPECT_FALSE(w.pbarXray->isVisibleTo(&w));
    EXPECT_FALSE(w.lblXray->isVisibleTo(&w));
    // The page joins data from several places: the section heading, the hospital's address, the
    // patient, the interpretation and two doctors.
    for (const char* text : {"X-RAY SECTION", "1 HOSPITAL ROAD", "SANTOS, JUAN REYES", "Both lung fields are clear",
                                "No active pulmonary disease.", "MERCADO, LUISA TAN", "DR. ANTONIO DE LEON"})
        EXPECT_TRUE(printed[0].contains(text)) << text << "\n" << printed[0].toStdString();
    EXPECT_FALSE(printed[0].contains("\\rtf")) << "the interpretation prints formatted, not as its codes";
    EXPECT_TRUE(printed[1].contains("Negative skull series."));
    EXPECT_FALSE(printed[1].contains("Both lung fields")) << "each print shows its own visit's staged row";

    EXPECT_TRUE(Printed("RADIOLOGY..tbXRResult", "XR9000101"));
    EXPECT_TRUE(Printed("RADIOLOGY..tbXRResult", "XR9000102"));
    // Print All reads all lists again. X-ray is now empty, so its tab goes off, while the
    // untouched lists still have their rows.
    EXPECT_FALSE(w.HasRows(frmAutoPrint::Xray));
    EXPECT_FALSE(w.tabViewResults->isTabEnabled(1));
    EXPECT_EQ(w.tabViewResults->currentIndex(), 0) << "the full reload makes the first section current";
    EXPECT_TRUE(w.HasRows(frmAutoPrint::Laboratory) && w.HasRows(frmAutoPrint::CTScan));

    // The staged row carries the 24 arguments.
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT * FROM RADIOLOGY..tbRadioResult WHERE UserID = 'NURSE1' AND AdmNum = '000090001B'");
    // The filter on the first visit leaves one row; the other result was staged under its own
    // visit.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("PatientName"), "SANTOS, JUAN REYES");
    EXPECT_EQ(rs.Text("HospNum"), "00001001");
    EXPECT_EQ(rs.Text("AttendingDoctor"), "RAMON DIAZ SANTIAGO");
    EXPECT_EQ(rs.Text("Examination"), "CHEST PA");
    EXPECT_EQ(rs.Text("CivilStatus"), "MARRIED");
    EXPECT_EQ(rs.Text("Sex"), "MALE");
    EXPECT_EQ(rs.Text("XrayNum"), "X-26-0101");
    EXPECT_EQ(rs.Text("FileNum"), "X-26-0101");
    EXPECT_EQ(rs.Text("RoomID"), "ER");
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d [AP]M$)").match(rs.Text("ResultDate")).hasMatch());
    // The staging table keeps the formatted codes, while the printed page checked above shows
    // plain words.
    EXPECT_TRUE(rs.Text("Interpretation").startsWith("{\\rtf1"));
    EXPECT_EQ(rs.Text("DoctorName"), "MERCADO, LUISA TAN");
    EXPECT_EQ(rs.Text("Address"), "12 RIZAL ST. SAN ROQUE");
    EXPECT_EQ(rs.Text("TelNum"), "0917-555-0101");
    EXPECT_EQ(rs.Text("ControlNum"), "C-0001");
    EXPECT_EQ(rs.Text("Radiologist2"), "DR. ANTONIO DE LEON");
    EXPECT_EQ(rs.Text("Remarks"), "PORTABLE");
    EXPECT_EQ(rs.Text("Note"), "");
    EXPECT_EQ(rs.Text("RadCode"), "1004");
    EXPECT_TRUE(Messages().empty()) << prompts_.LastText().toStdString();
}

TEST_F(AutoPrint, AStagingReplacesOnlyThePrintingUsersRowsOfThatVisit)
{
    const char* insert = "INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, Examination) VALUES (?, ?, ?)";
    // Two old rows of the same user and visit, so that the test shows all of them being replaced
    // and not just one.
    Exec(insert, {"NURSE1", "000080002", "OLD CT"});
    Exec(insert, {"NURSE1", "000080002", "OLDER CT"});
    // This row and the next each differ in one part of the key, the user or the visit, and both
    // must survive.
    Exec(insert, {"OTHER1", "000080002", "OTHER USER'S CT"});
    Exec(insert, {"NURSE1", "000090001B", "OTHER VISIT"});
    frmAutoPrint w;
    Pick(*w.mshflexRadiology[1], 1);
    ASSERT_TRUE(w.cmdPrintCT->isEnabled());
    w.cmdPrintCT_Click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].contains("CT-SCAN SECTION") && printed[0].contains("No acute intracranial process."));
    // Lists what is staged for one user and visit in the order of entry, so left-over rows would
    // show as extra items.
    auto examsOf = [&](const QString& user, const QString& visit) {
        QStringList exams;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 "SELECT Examination FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ? ORDER BY EntryID",
                 {user, visit});
             !rs.IsEOF(); rs.MoveNext())
            exams << rs.Text(0);
        return exams;
    };
    // Both old rows are gone and the new one stands alone.
    EXPECT_EQ(examsOf("NURSE1", "000080002"), QStringList({"CRANIAL CT SCAN, PLAIN"}));
    EXPECT_EQ(examsOf("OTHER1", "000080002"), QStringList({"OTHER USER'S CT"}));
    EXPECT_EQ(examsOf("NURSE1", "000090001B"), QStringList({"OTHER VISIT"}));
    EXPECT_TRUE(Printed("RADIOLOGY..tbCTResult", "CT9000101"));
    // The tagged print reloads its own list only: the tab goes, the window stays, no message.
    EXPECT_FALSE(w.cmdPrintCT->isEnabled());
    EXPECT_FALSE(w.tabViewResults->isTabEnabled(2));
    EXPECT_FALSE(w.NothingLeft());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AutoPrint, ARefusedStagingKeepsTheUsersOldRowsAndMarksNothing)
{
    Exec("INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, Examination) VALUES ('NURSE1', '000090002B', 'OLD')");
    // The trigger lets the delete of the old row pass and refuses the insert after it.
    // RAISE(ABORT) undoes just the failing insert, so the old row comes back only if delete and
    // insert share a transaction that is rolled back.
    session_.Conn().ExecuteNative(QString("CREATE TRIGGER \"%1\".refuse_staging BEFORE INSERT ON tbRadioResult BEGIN "
                                          "SELECT RAISE(ABORT, 'staging refused'); END")
                                      .arg(session_.Conn().SchemaName("RADIOLOGY")));
    frmAutoPrint w;
    w.tabViewResults->setCurrentIndex(3);
    Pick(*w.mshflexRadiology[2], 1);
    w.cmdPrintUltra_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.contains("staging refused")) << Messages()[0].text.toStdString();
    EXPECT_TRUE(Messages()[0].text.endsWith("Please notify your IT department."));
    // The report reads the staged row, so a failed staging must stop the print and the mark as
    // well.
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(Scalar("SELECT Examination FROM RADIOLOGY..tbRadioResult WHERE UserID = 'NURSE1' AND AdmNum = '000090002B'"),
              "OLD")
        << "the delete went back with the refused staging";
    EXPECT_FALSE(Printed("RADIOLOGY..tbUlResult", "US9000101"));
    EXPECT_TRUE(w.HasRows(frmAutoPrint::Ultrasound));
    EXPECT_EQ(Column(*w.mshflexRadiology[2], 5), QStringList({"US9000101"}));
}

TEST_F(AutoPrint, AFailedRadiologyPrintShowsTheErrorBoxLeavesTheResultListedAndPrintAllGoesOn)
{
    // The first X-ray print fails and the second succeeds, which shows that one failure does not
    // end the run.
    failPrints = 1;
    frmAutoPrint w;
    w.cmdXrayPrintAll_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "The printer is offline.\n\nPlease notify your IT department.");
    EXPECT_EQ(Messages()[0].title, "Notification");
    ASSERT_EQ(printed.size(), 1u) << "the next row printed";
    EXPECT_FALSE(Printed("RADIOLOGY..tbXRResult", "XR9000101"));
    EXPECT_TRUE(Printed("RADIOLOGY..tbXRResult", "XR9000102"));
    // After the reload the failed result is the one still listed.
    EXPECT_EQ(Column(*w.mshflexRadiology[0], 5), QStringList({"XR9000101"}));
    EXPECT_FALSE(w.NothingLeft());

    // A second Print All starts its progress again, over the rows left.
    w.cmdXrayPrintAll_Click();
    // The maximum is set anew for each run: 1 for the row left, not the 2 of the first run.
    EXPECT_EQ(w.pbarXray->maximum(), 1);
    EXPECT_TRUE(Printed("RADIOLOGY..tbXRResult", "XR9000101"));
}

TEST_F(AutoPrint, AtYavTheViewersPrintButtonPrintsTheTaggedLabResultAndClearsIt)
{
    core::SiteCode = "YAV";
    frmAutoPrint w;
    // The nurse reads the result in the viewer and prints it there; the second one is only read.
    int viewers = 0;
    // Sets what happens in the viewer the next time it opens, so it has to be called before the
    // print button. The choice to print is captured by value because the handler runs after this
    // lambda has returned.
    const auto viewAndPrint = [&](bool print) {
        prompts_.OnModal([&, print](QDialog& d) {
            ++viewers;
            auto* button = d.findChild<QPushButton*>("cmdPrint");
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isEnabled());
            if (print)
                button->click();
            // Closes the viewer so that the window's print handler can return and reload its list.
            d.accept();
        });
    };
    viewAndPrint(true);
    Pick(*w.grdResults, 1);
    w.cmdPrint_Click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(Printed("LABORATORY..tbLBResultMaster", "LB00000103"));
    // The first result has left the list, so the next Pick of row 1 takes LB00000105.
    EXPECT_EQ(Column(*w.grdResults, 5), QStringList{"LB00000105"});

    viewAndPrint(false);
    Pick(*w.grdResults, 1);
    w.cmdPrint_Click();
    EXPECT_EQ(viewers, 2);
    // Opening the viewer does not print: the count stays at the one document from before.
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_FALSE(Printed("LABORATORY..tbLBResultMaster", "LB00000105")) << "only read: it stays to be printed";

    // A print that fails in the viewer says so there and marks nothing.
    failPrints = 1;
    viewAndPrint(true);
    Pick(*w.grdResults, 1);
    w.cmdPrint_Click();
    EXPECT_FALSE(Printed("LABORATORY..tbLBResultMaster", "LB00000105"));
    ASSERT_FALSE(Messages().empty());
    EXPECT_TRUE(Messages().back().text.startsWith("The printer is offline.")) << Messages().back().text.toStdString();
}

TEST_F(AutoPrint, ARadiologyResultWithoutADepartmentResultIsClearedOnlyBySomeoneWhoSignsIn)
{
    // Counts the log rows that name this result and user and carry a time. A count always answers
    // one row, so no log gives "0" and not the no-row marker.
    const auto logRows = [&] {
        return Scalar("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = "
                      "'CLEARED RESULT WITHOUT DEPARTMENT RESULT: CT CT9000101' AND UserID = 'NURSE1' "
                      "AND Transdate IS NOT NULL");
    };
    // What the user answers and whether they sign in, with the outcome: the result is cleared only
    // when both happen.
    struct Case {
        const char* name;
        ui::Answer answer;
        bool signIn;
        bool cleared;
    };
    // The clearing case must come last, because the loop restores the status but not the
    // PrintedDate, and a cleared result would not be listed again.
    const Case cases[] = {
        {"kept", ui::Answer::No, false, false},
        {"sign-in cancelled", ui::Answer::Yes, false, false},
        {"cleared", ui::Answer::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        // Makes the result verified again, since the previous round left it at C and the window
        // would not list it.
        Exec("UPDATE RADIOLOGY..tbCTResult SET Status = 'V' WHERE RequestNum = 'CT9000101'");
        frmAutoPrint w;
        ASSERT_TRUE(w.HasRows(frmAutoPrint::CTScan));
        // Listed, but the department holds no result for it by the time it is printed.
        Exec("UPDATE RADIOLOGY..tbCTResult SET Status = 'C' WHERE RequestNum = 'CT9000101'");
        // The answer and the sign-in handler have to be in place before the print, which asks at
        // once and waits.
        prompts_.Answer(c.answer);
        prompts_.OnModal([&](QDialog& d) {
            auto* user = d.findChild<QLineEdit*>("txtUserID");
            auto* code = d.findChild<QLineEdit*>("txtAccessCode");
            auto* ok = d.findChild<QPushButton*>("cmdOK");
            // Cancels when the case wants no sign-in, and also when the dialog lacks one of the
            // fields, so that the test cannot hang on an open dialog.
            if (!c.signIn || !user || !code || !ok) {
                d.reject();
                return;
            }
            user->setText("NURSE1");
            code->setText("nurse");
            ok->click();
        });
        Pick(*w.mshflexRadiology[1], 1);
        w.cmdPrintCT_Click();
        ASSERT_FALSE(Messages().empty());
        EXPECT_TRUE(Messages()[0].text.contains("MENDOZA, LUIS TORRES's CRANIAL CT SCAN, PLAIN"));
        // The first message is a question, not an error box, since clearing needs the user's
        // consent.
        EXPECT_EQ(Messages()[0].buttons, ui::Buttons::YesNo);
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(Printed("RADIOLOGY..tbCTResult", "CT9000101"), c.cleared);
        EXPECT_EQ(logRows(), c.cleared ? "1" : "0");
    }
}

TEST_F(AutoPrint, AClearThatCannotBeLoggedLeavesTheResultListed)
{
    frmAutoPrint w;
    Exec("UPDATE RADIOLOGY..tbCTResult SET Status = 'C' WHERE RequestNum = 'CT9000101'");
    // Refuses the log row, to show that clearing a result and logging it succeed or fail together.
    session_.Conn().ExecuteNative(
        QString("CREATE TRIGGER %1.refuse_log BEFORE INSERT ON tbStationLogs BEGIN SELECT RAISE(ABORT, 'log full'); END")
            .arg(session_.Conn().SchemaName("STATION")));
    prompts_.Clear();
    // Agrees and signs in, so the refused log row is the one thing left that can stop the
    // clearing.
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal([](QDialog& d) {
        d.findChild<QLineEdit*>("txtUserID")->setText("NURSE1");
        d.findChild<QLineEdit*>("txtAccessCode")->setText("nurse");
        d.findChild<QPushButton*>("cmdOK")->click();
    });
    Pick(*w.mshflexRadiology[1], 1);
    w.cmdPrintCT_Click();
    session_.Conn().ExecuteNative(QString("DROP TRIGGER %1.refuse_log").arg(session_.Conn().SchemaName("STATION")));
    EXPECT_TRUE(prompts_.LastText().contains("log full")) << prompts_.LastText().toStdString();
    EXPECT_FALSE(Printed("RADIOLOGY..tbCTResult", "CT9000101")) << "the mark went back with the log row";
}

TEST_F(AutoPrint, AFailedLabPrintShowsTheErrorBoxAndMarksNothing)
{
    failPrints = 1;
    frmAutoPrint w;
    // Picks the second result, so the check also shows that a failed print leaves the order and
    // the other row alone.
    Pick(*w.grdResults, 2);
    w.cmdPrint_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.startsWith("The printer is offline."));
    EXPECT_FALSE(Printed("LABORATORY..tbLBResultMaster", "LB00000105"));
    EXPECT_EQ(Column(*w.grdResults, 5), QStringList({"LB00000103", "LB00000105"}));
    EXPECT_FALSE(w.NothingLeft());
}

TEST_F(AutoPrint, ARadiologyResultGoneFromTheDepartmentPrintsNothingAndIsNotMarked)
{
    frmAutoPrint w;
    // Withdrawn by the department after the list was read.
    Exec("UPDATE RADIOLOGY..tbCTResult SET Status = 'C' WHERE RequestNum = 'CT9000101'");
    Pick(*w.mshflexRadiology[1], 1);
    w.cmdPrintCT_Click();
    EXPECT_TRUE(printed.empty());
    EXPECT_FALSE(Printed("RADIOLOGY..tbCTResult", "CT9000101"));
    // No row may be staged, because there is no department result to build it from.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RADIOLOGY..tbRadioResult"), "0");
    // No answer is scripted for this question, and the result still ends up unmarked.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.contains("MENDOZA, LUIS TORRES's CRANIAL CT SCAN, PLAIN"))
        << Messages()[0].text.toStdString();
    EXPECT_FALSE(w.cmdPrintCT->isEnabled());
}

TEST_F(AutoPrint, TheLastResultsPrintClosesTheWindowOnlyAfterAFullReload)
{
    // The last ultrasound result by "Print Tagged": its tab goes, the window stays, no message.
    OnlyWaiting("RADIOLOGY..tbUlResult");
    {
        frmAutoPrint w;
        Pick(*w.mshflexRadiology[2], 1);
        w.cmdPrintUltra_Click();
        EXPECT_TRUE(Printed("RADIOLOGY..tbUlResult", "US9000101"));
        EXPECT_FALSE(w.tabViewResults->isTabEnabled(3));
        // No list has a row any more, yet the window stays: a tagged radiology print reloads its
        // own list alone and does not decide about closing.
        EXPECT_FALSE(w.NothingLeft());
        EXPECT_TRUE(Messages().empty());
    }
    // The last laboratory result: the full reload finds nothing, shows the notice and closes the window.
    Exec("UPDATE LABORATORY..tbLBResultMaster SET PrintedDate = NULL WHERE RequestNum = 'LB00000105'");
    frmAutoPrint w;
    ASSERT_EQ(w.grdResults->Rows(), 2);
    // The window must be visible first, or the later check that it is not would prove nothing.
    w.show();
    Pick(*w.grdResults, 1);
    w.cmdPrint_Click();
    EXPECT_TRUE(w.NothingLeft());
    EXPECT_FALSE(w.isVisible());
    // Exactly one message, so the notice comes once and without an error box.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "No results are available for printing.");
}

TEST_F(AutoPrint, PrintAllOfAnEmptyListPrintsNothingAndReloads)
{
    frmAutoPrint w;
    // The table changes after the window has read it: the listed result is marked elsewhere and a
    // new one arrives that the grid does not know.
    Exec("UPDATE RADIOLOGY..tbUlResult SET PrintedDate = GETDATE()");
    Exec("INSERT INTO RADIOLOGY..tbUlResult (RequestNum, IdNum, HospNum, Description, Status, StationID, VerifiedDate) "
         "VALUES ('US9000199', '000090001B', '00001001', 'WHOLE ABDOMEN', 'V', 'ER', GETDATE())");
    w.mshflexRadiology[2]->Clear();
    // Leaves the heading and one blank row, which Print All must not take for a result.
    w.mshflexRadiology[2]->setRows(2);
    w.cmdPrintAllUltra_Click();
    EXPECT_TRUE(printed.empty());
    EXPECT_FALSE(Printed("RADIOLOGY..tbUlResult", "US9000199"));
    // The new result was not printed, and it appears because the reload takes place even when
    // nothing was printed.
    EXPECT_EQ(Column(*w.mshflexRadiology[2], 5), QStringList({"US9000199"})) << "all lists reloaded";
}

TEST(AutoPrintScreenFit, TheWindowAndItsButtonsFitTheSmallScreen)
{
    // When the helper answers true the checks are skipped in this process.
    if (testsupport::RanOnSmallScreen("AutoPrintScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    // Puts the scripted prompts in place before the window is built, since loading its lists can
    // already show a message.
    ui::ScopedPrompts scope(prompts);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmAutoPrint w;
    w.show();
    // Lets Qt carry out the show and the layout; sizes read before that are not final.
    QApplication::processEvents();
    // The frame includes the title bar and borders, so the whole window has to fit and not just
    // its content.
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    for (int s = 0; s < 4; ++s) {
        // Each page is made current before it is measured, because a hidden page may not have its
        // final layout yet.
        w.tabViewResults->setCurrentIndex(s);
        QApplication::processEvents();
        const QWidget* grid = w.Grid(frmAutoPrint::Section(s));
        EXPECT_GE(grid->height(), 60) << s;
        for (QPushButton* b : w.tabViewResults->currentWidget()->findChildren<QPushButton*>()) {
            // A button's position is relative to its parent, so it is converted to the window's
            // coordinates before being compared with the window's area.
            const QRect shown(b->mapTo(&w, QPoint(0, 0)), b->size());
            EXPECT_TRUE(w.rect().contains(shown)) << b->objectName().toStdString();
            // Below its minimum hint a button would cut its text, so fitting inside the window is
            // not enough.
            EXPECT_GE(b->height(), b->minimumSizeHint().height()) << b->objectName().toStdString();
            EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->objectName().toStdString();
        }
    }
}

} // namespace
