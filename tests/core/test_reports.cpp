/*
 * These tests take reports from definition to output: preparing, viewing, printing and exporting.
 * PrepareReport opens a definition, gives it the hospital header, the connection and its
 * parameters, and puts it in core::CurrentReport. PrepareSubreport then works on that report, and
 * ShowReport prints it, shows it in a modal sheet or opens a viewer. All of this passes through
 * globals in core, so the fixture resets them around each test. Rendered text, exported files and
 * scripted prompts serve as evidence.
 */
#include "platform/reports/ZipEntries.h"

#include "core/ProgramState.h"
#include "core/frmReportMedicationsheet.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/reports/ReportPages.h"
#include "platform/reports/ReportViewer.h"
#include "support/CoreSession.h"
#include "platform/ui/Prompts.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QToolButton>

namespace {

// The Reports folder of the source tree: the definitions the program ships.
QString ShippedReports()
{
    // The path is derived from this source file's location, two folders up from tests/core, so the
    // tests need the source tree in place when they run.
    return QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath()).absoluteFilePath(QStringLiteral("../../Reports"));
}

// The way callers write a report path: the program folder, "\Reports\" and the file name.
QString CallerPath(const QString& name)
{
    // The result mixes the cleaned root with backslashes and an upper-case REPORTS, while the
    // folder is Reports. Opening a report must therefore cope with both the separators and the
    // letter case.
    return QDir::cleanPath(ShippedReports() + "/..") + "\\REPORTS\\" + name;
}

class Reports : public ::testing::Test {
protected:
    // The core globals outlive a test, so each one starts without a report, without a pending
    // picture and without a main window.
    void SetUp() override
    {
        core::CurrentReport.reset();
        core::PrintTraumaPicture = false;
        core::TraumaPictureFile.clear();
        core::HospitalName = "ER GENERAL HOSPITAL";
        core::HospitalAddress = "12 Rizal Avenue";
        core::MainForm = nullptr;
        // This is the log entry later tests look for as "0000123B". Its date and user fall within
        // the default values of PrepareLogs.
        session_.Conn().Execute("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, "
                                "StationID) VALUES (?, ?, ?, ?, ?, ?)",
                                {"0000123B", "2024-03-05 08:30:00", "Registered", "NURSE1", "WS1", "ER"});
    }
    // CurrentReport is dropped while session_ still exists, because the report refers to its
    // connection. The empty sink replaces any lambda that captured a test's local variables, which
    // are gone by now.
    void TearDown() override
    {
        core::CurrentReport.reset();
        core::PrintTraumaPicture = false;
        reports::SetDefaultPrinterSink({});
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        core::MainForm = nullptr;
    }

    // The defaults cover 1 to 31 March 2024 for NURSE1, so the entry of 5 March is part of the
    // report.
    void PrepareLogs(const QList<QVariant>& values = {QDate(2024, 3, 1), QDate(2024, 3, 31), "NURSE1"})
    {
        core::PrepareReport(CallerPath("stationlogs.RPT"), values);
    }

    // All widgets are searched, not just top-level ones, because a viewer inside an MDI workspace
    // is a child widget. Callers must not rely on the order of the result.
    static std::vector<core::frmReportViewer*> Viewers()
    {
        std::vector<core::frmReportViewer*> found;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* v = qobject_cast<core::frmReportViewer*>(w))
                found.push_back(v);
        return found;
    }

    QString Temp(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    testsupport::CoreSession session_{true};
    QTemporaryDir dir_;
};

TEST_F(Reports, PrepareReportGivesTheHeaderTheConnectionAndTheParametersByPosition)
{
    // The definition has three parameters, so the fourth value is ignored without an error.
    PrepareLogs({QDate(2024, 3, 1), QDate(2024, 3, 31), "NURSE1", "an extra value"});
    ASSERT_TRUE(core::CurrentReport);
    reports::Report& r = *core::CurrentReport;
    EXPECT_EQ(r.Text(0), "ER GENERAL HOSPITAL");
    EXPECT_EQ(r.Text(1), "12 Rizal Avenue");
    EXPECT_EQ(r.GetConnection(), &session_.Conn());
    EXPECT_EQ(r.ParameterValue(2)->toString(), "NURSE1");

    // The shipped definition runs on the program's database.
    const QStringList texts = r.Render().AllTexts();
    // The expected texts also check formatting: the stored 2024-03-05 08:30:00 must print as
    // 03/05/2024 08:30 AM, and the date parameters as 03/01/2024 and 03/31/2024.
    for (const char* s : {"ER GENERAL HOSPITAL", "12 Rizal Avenue", "From 03/01/2024 to 03/31/2024", "User: NURSE1",
                          "03/05/2024 08:30 AM", "0000123B", "Registered", "Prepared by: NURSE1"})
        EXPECT_TRUE(texts.contains(s)) << s << "\n" << texts.join('|').toStdString();

    // One value for three fields: the others stay unset.
    PrepareLogs({QDate(2024, 3, 1)});
    EXPECT_TRUE(core::CurrentReport->ParameterValue(0).has_value());
    EXPECT_FALSE(core::CurrentReport->ParameterValue(1).has_value());
    EXPECT_FALSE(core::CurrentReport->ParameterValue(2).has_value());
}

TEST_F(Reports, AFailedPrepareLeavesTheCurrentReportAsItWas)
{
    PrepareLogs();
    // The comparison is between pointers, so it proves that the very same report is still current,
    // not merely an equal one.
    const auto before = core::CurrentReport;
    EXPECT_THROW(core::PrepareReport(CallerPath("NoSuchReport.rpt"), {}), db::Error);
    EXPECT_EQ(core::CurrentReport, before);
    // The file opens this time, but the text cannot become the date the first parameter needs.
    // CurrentReport must therefore be replaced only after the values have been accepted.
    EXPECT_THROW(PrepareLogs({"not a date"}), db::Error);
    EXPECT_EQ(core::CurrentReport, before);
    core::CurrentReport.reset();
    EXPECT_THROW(core::ShowReport(false, "x", false, false, 125), db::Error) << "not before any report";
}

TEST_F(Reports, PrepareSubreportSetsUpTheNamedSubreport)
{
    EXPECT_THROW(core::PrepareSubreport("NCVDataReport", {}), db::Error); // nothing prepared yet
    core::PrepareReport(CallerPath("EMG-NCVReport.Rpt"), {"F-001"});
    core::PrepareSubreport("NCVDataReport", {"F-001", "00012345"});
    // Surplus values are ignored for subreports as well.
    core::PrepareSubreport("emgdatareport", {"F-001", "00012345", "extra"});
    reports::Report& ncv = core::CurrentReport->Subreport("NCVDataReport");
    EXPECT_EQ(ncv.ParameterValue(1)->toString(), "00012345");
    EXPECT_EQ(ncv.GetConnection(), &session_.Conn());
    EXPECT_EQ(ncv.Text(0), QString()) << "subreports get no hospital header";
    try {
        // This report has no subreport named "Sub"; the error has to carry the requested name so
        // the caller can tell which one failed.
        core::PrepareSubreport("Sub", {});
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.Description().contains("Sub"));
    }
}

TEST_F(Reports, TheTraumaPictureIsPlacedOnceFromThePrivateFile)
{
    QTemporaryFile picture(QDir::temp().filePath("trauma-XXXXXX.png"));
    ASSERT_TRUE(picture.open());
    // At 10,000 dots per metre, 1000 x 500 pixels measure 100 x 50 mm, which is 10,000 x 5,000 in
    // the report's units. The expected 4000 x 2000 is that size scaled by 0.4, with the
    // proportions kept.
    QImage image(1000, 500, QImage::Format_RGB32); // 10,000 x 5,000 hundredths of a millimetre
    image.fill(Qt::white);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    ASSERT_TRUE(image.save(&picture, "PNG"));
    // Without the flush the image could still sit in this object's buffer when the report reads
    // the file by name.
    picture.flush();

    core::PrintTraumaPicture = true;
    core::TraumaPictureFile = picture.fileName();
    PrepareLogs();
    // Preparing a report uses up the request. TraumaPictureFile still names the file afterwards,
    // yet the second PrepareLogs must place no picture.
    EXPECT_FALSE(core::PrintTraumaPicture);
    const reports::Section& second = core::CurrentReport->SectionAt(reports::SectionId::PageHeader);
    ASSERT_EQ(second.pictures.size(), 1u);
    const reports::PictureItem& p = second.pictures[0];
    EXPECT_EQ(QRect(p.left, p.top, p.width, p.height), QRect(500, 0, 4000, 2000));
    EXPECT_EQ(second.height, 2500);

    PrepareLogs();
    EXPECT_TRUE(core::CurrentReport->SectionAt(reports::SectionId::PageHeader).pictures.empty());

    // A picture that cannot be read is the caller's error; the request is used up all the same.
    core::PrintTraumaPicture = true;
    // Nothing creates this file. The flag must be cleared even though the prepare throws, or the
    // next report would fail on the same picture.
    core::TraumaPictureFile = Temp("gone.jpg");
    EXPECT_THROW(PrepareLogs(), db::Error);
    EXPECT_FALSE(core::PrintTraumaPicture);
}

TEST_F(Reports, DirectPrintPrintsOnceOpensNoWindowAndReleasesTheReport)
{
    int printed = 0;
    // The sink stands in for the printer and receives the rendered document, so the test can count
    // the prints and read their text.
    reports::SetDefaultPrinterSink([&](const reports::Document& d) {
        ++printed;
        EXPECT_TRUE(d.AllTexts().contains("0000123B"));
    });
    PrepareLogs();
    core::ShowReport(false, "Station Logs", true, true, 125); // direct print wins over modal
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_TRUE(Viewers().empty());

    // A failure in the sink must reach the caller as a db::Error with the description unchanged,
    // and no viewer may be left behind.
    reports::SetDefaultPrinterSink([](const reports::Document&) { throw reports::Error("The printer is offline."); });
    PrepareLogs();
    try {
        core::ShowReport(false, "Station Logs", true, false, 125);
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.Description(), "The printer is offline.");
    }
    EXPECT_TRUE(Viewers().empty());
}

TEST_F(Reports, ModelessViewersOpenInTheMainWindowsWorkspaceAtTheirZoom)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.show();
    core::MainForm = &main;

    PrepareLogs();
    // A zoom of 0 selects the default, checked as 125 below, while the 100 of the second call is
    // used as given.
    core::ShowReport(false, "Station Logs", false, false, 0);
    core::ShowReport(true, "Station Logs again", false, false, 100);
    ASSERT_EQ(area->subWindowList().size(), 2);
    QMdiSubWindow* first = area->subWindowList()[0];
    EXPECT_TRUE(area->subWindowList()[1]->isMaximized()); // the active one; the workspace keeps one maximised
    auto* viewer = qobject_cast<core::frmReportViewer*>(first->widget());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), "Station Logs");
    EXPECT_EQ(viewer->Zoom, 125);
    EXPECT_EQ(viewer->CRViewer1->Zoom(), 125);
    EXPECT_FALSE(viewer->CRViewer1->DisplayGroupTree());
    EXPECT_TRUE(viewer->CRViewer1->GetDocument().AllTexts().contains("0000123B"));
    auto* second = qobject_cast<core::frmReportViewer*>(area->subWindowList()[1]->widget());
    EXPECT_EQ(second->CRViewer1->Zoom(), 100);
    EXPECT_TRUE(second->CRViewer1->DisplayGroupTree());
    // There was one PrepareLogs for two ShowReport calls, so both viewers hold the same report
    // object.
    EXPECT_EQ(second->GetReport(), viewer->GetReport());
    area->closeAllSubWindows();
    // Closed viewers are deleted through a posted event. No event loop runs here, so the deletion
    // must be delivered by hand before checking that they are gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Viewers().empty());
    // main is a local variable, so the global must let go of it before the test returns.
    core::MainForm = nullptr;
}

TEST_F(Reports, WithoutAWorkspaceTheViewerIsAWindowOwnedByTheMainWindow)
{
    // A plain QWidget has no QMdiArea, so the viewer must open as a window of its own with main as
    // its parent.
    QWidget main;
    core::MainForm = &main;
    PrepareLogs();
    core::ShowReport(false, "Station Logs", false, false, 125);
    const auto viewers = Viewers();
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_TRUE(viewers[0]->isWindow());
    EXPECT_EQ(viewers[0]->parentWidget(), &main);
    EXPECT_TRUE(viewers[0]->isVisible());
    viewers[0]->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Viewers().empty());
    core::MainForm = nullptr;
}

TEST_F(Reports, TheModalWindowShowsTheReportAt100PercentAndExports)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    const QString file = Temp("sheet.rtf");
    bool seen = false;
    // The answer is queued first, because the export runs inside the modal dialog and asks for its
    // file name there.
    prompts.AnswerFile(file);
    // The callback runs while ShowReport is showing the dialog. A failed ASSERT leaves just the
    // lambda, and a callback that is not called would fail nothing, so seen is checked afterwards.
    prompts.OnModal([&](QDialog& dialog) {
        auto* sheet = qobject_cast<core::frmReportMedicationsheet*>(&dialog);
        ASSERT_TRUE(sheet);
        seen = true;
        EXPECT_EQ(sheet->windowTitle(), "ER DATA SHEET");
        // ShowReport is passed 125 below, but the modal sheet ignores it and shows 100 percent.
        EXPECT_EQ(sheet->CRViewer1->Zoom(), 100);
        EXPECT_TRUE(sheet->CRViewer1->DisplayGroupTree());
        EXPECT_FALSE(sheet->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(sheet->windowFlags() & Qt::WindowMaximizeButtonHint);
        sheet->imgRTF_Click();
    });
    PrepareLogs();
    core::ShowReport(true, "ER DATA SHEET", false, true, 125);
    EXPECT_TRUE(seen);
    ASSERT_TRUE(QFile::exists(file));
    QStringList filters;
    for (const ui::Prompt& p : prompts.Shown())
        if (p.kind == ui::Prompt::Kind::SaveFile)
            filters << p.text;
    EXPECT_EQ(filters, QStringList{"Rich Text Format (*.rtf)"});
    EXPECT_TRUE(Viewers().empty());
}

TEST_F(Reports, TheExportPanelTogglesAndHidesWhenTheButtonLosesTheFocus)
{
    PrepareLogs();
    core::frmReportViewer window;
    window.SetReport(core::CurrentReport);
    window.show();
    QFrame* panel = window.controls.pctMore;
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window.controls.cmdExport->text(), "Export");
    window.controls.cmdExport->click();
    EXPECT_TRUE(panel->isVisible());
    window.controls.cmdExport->click();
    EXPECT_FALSE(panel->isVisible());
    window.controls.cmdExport->click();
    QFocusEvent out(QEvent::FocusOut);
    // The focus event is sent straight to the button, so the result does not depend on whether the
    // test window really holds the focus.
    QApplication::sendEvent(window.controls.cmdExport, &out);
    EXPECT_FALSE(panel->isVisible());
    // If the icon took the focus, pressing it would take the focus from cmdExport and hide the
    // panel before the click was complete.
    EXPECT_EQ(window.controls.imgExcel->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.controls.lblExcel->text(), "Export Report to Microsoft Excel Document");
    EXPECT_EQ(window.controls.lblRTF->text(), "Export Report to Rich Text Format");
}

TEST_F(Reports, ExcelExportWritesAWorkbookAndACancelledDialogWritesNothing)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    PrepareLogs();
    core::frmReportViewer window;
    window.SetReport(core::CurrentReport);
    window.show();

    // The chosen name ends in .xls, but a workbook in the .xlsx format is written, so the file is
    // expected as logs.xlsx.
    prompts.AnswerFile(Temp("logs.xls"));
    window.controls.cmdExport->click();
    window.controls.imgExcel->click();
    EXPECT_FALSE(window.controls.pctMore->isVisible());
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].text, "Microsoft Excel Workbook (*.xlsx)");
    const QString written = Temp("logs.xlsx");
    ASSERT_TRUE(QFile::exists(written));
    // An .xlsx file is a zip archive whose cell texts are normally kept in xl/sharedStrings.xml,
    // so the patient number is looked for there.
    const auto entries = testzip::ReadZip(written);
    EXPECT_TRUE(QString::fromUtf8(entries.value("xl/sharedStrings.xml")).contains("0000123B"));
    // The first export has to be deleted, or the later checks could not tell that the cancelled
    // dialogs wrote nothing.
    QFile::remove(written);

    // Cancelled, though the window proposes the earlier choice: nothing is written.
    window.imgExcel_Click();
    ASSERT_EQ(prompts.Shown().size(), 2u);
    // The proposed name is the earlier choice with its corrected extension, logs.xlsx rather than
    // the logs.xls that was answered.
    EXPECT_EQ(prompts.Shown()[1].defaultText, Temp("logs.xlsx"));
    EXPECT_FALSE(QFile::exists(written));
    window.imgRTF_Click();
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());

    // A file that cannot be written ends the export without a message.
    prompts.AnswerFile(Temp("no/such/folder/x.rtf"));
    window.imgRTF_Click();
    EXPECT_EQ(prompts.Texts().size(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Reports, EachViewerExportsItsOwnReport)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    QWidget main;
    core::MainForm = &main;
    // The hospital name is copied into a report when it is prepared, so changing it between two
    // prepares gives two reports that can be told apart in the exported text.
    core::HospitalName = "FIRST HOSPITAL";
    PrepareLogs();
    core::ShowReport(false, "First", false, false, 125);
    core::HospitalName = "SECOND HOSPITAL";
    PrepareLogs();
    core::ShowReport(false, "Second", false, false, 125);
    auto viewers = Viewers();
    ASSERT_EQ(viewers.size(), 2u);
    // The order of Viewers() is not fixed, so the two windows are told apart by title.
    core::frmReportViewer* first = viewers[0]->windowTitle() == "First" ? viewers[0] : viewers[1];
    core::frmReportViewer* second = first == viewers[0] ? viewers[1] : viewers[0];
    first->close();
    // The first viewer must really be destroyed before the export, to show that the second does
    // not depend on it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // CurrentReport now points to an unrelated report. An export that used the global instead of
    // the viewer's own report would lose the hospital name and the patient number checked below.
    core::PrepareReport(CallerPath("EMG-NCVReport.Rpt"), {"F-1"}); // the engine moves on meanwhile

    prompts.AnswerFile(Temp("second.rtf"));
    second->imgRTF_Click();
    QFile f(Temp("second.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.contains("SECOND HOSPITAL"));
    EXPECT_FALSE(rtf.contains("FIRST HOSPITAL"));
    EXPECT_TRUE(rtf.contains("0000123B"));
    core::MainForm = nullptr;
}

TEST_F(Reports, EveryShippedDefinitionOpens)
{
    const QStringList files = QDir(ShippedReports()).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        // Catching inside the loop records a failure for one definition and goes on, so a single
        // run names each one that does not open.
        try {
            const auto r = reports::Report::Open(QDir(ShippedReports()).filePath(f));
            EXPECT_FALSE(r->Title().isEmpty()) << f.toStdString();
        } catch (const reports::Error& e) {
            ADD_FAILURE() << f.toStdString() << ": " << e.Description().toStdString();
        }
    }
    // The statement of account and the census run on the program's database.
    session_.Conn().Execute("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RevenueID, Description, RefNum, Amount, "
                            "TransDate, ItemID) VALUES (?, ?, ?, ?, ?, ?, ?)",
                            {"0000123B", "LB", "CBC", "LB-0001", 350.0, "2024-03-05 09:00:00", "CBC"});
    session_.Conn().Execute("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RevenueID, Description, RefNum, Amount, "
                            "TransDate, ItemID) VALUES (?, ?, ?, ?, ?, ?, ?)",
                            {"0000123B", "MD", "Professional fee", "MD-0001", 1500.0, "2024-03-05 09:30:00", "NOSUCHDR"});
    // The main report must be prepared before its subreports, since PrepareSubreport looks in
    // CurrentReport. Each subreport then gets its own patient number.
    core::PrepareReport(CallerPath("StatementOfAccountPatientsLedgerByDepartment.RPT"),
                        {"0000123B", "12 Rizal Avenue", "DELA CRUZ, JUAN"});
    EXPECT_EQ(core::CurrentReport->SubreportNames(), (QStringList{"HospitalBill", "MedicalFee"}));
    core::PrepareSubreport("HospitalBill", {"0000123B"});
    core::PrepareSubreport("MedicalFee", {"0000123B"});
    const QStringList soa = core::CurrentReport->Render().AllTexts();
    // The amounts must print with two decimals and a thousands separator: 350.0 as 350.00 and
    // 1500.0 as 1,500.00.
    for (const char* s : {"Patient: DELA CRUZ, JUAN", "HOSPITAL BILL", "CBC", "Total Hospital Bill", "350.00",
                          "MEDICAL FEES", "Professional fee", "1,500.00"})
        EXPECT_TRUE(soa.contains(s)) << s << "\n" << soa.join('|').toStdString();

    core::PrepareReport(CallerPath("MonthlyERCensus_BySpecialization.rpt"),
                        {QDate(2024, 3, 1), QDate(2024, 3, 31), "NURSE ONE"});
    // The subreport takes the two dates but not the user name, which belongs to the main report
    // and appears in its "Prepared by" line.
    core::PrepareSubreport("Sub", {QDate(2024, 3, 1), QDate(2024, 3, 31)});
    EXPECT_TRUE(core::CurrentReport->Render().AllTexts().contains("Prepared by: NURSE ONE"));
}

} // namespace
