// The cytology and surgical pathology request form: opened by the chart's histopathology hand-off, its control
// number drawn inside the save, its refusals, and the printed request form.

#include "ExamDialogsFixture.h"

#include "chart/frmFinal.h"
#include "core/Names.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "exams/ExamDialogsData.h"
#include "exams/frmCytology.h"
#include "platform/reports/ReportPages.h"
#include "support/SmallScreen.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"
#include "support/TestHelpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>

using exams::frmCytology;
using testsupport::ExamDialogsTest;

namespace {

// The demo admission and its patient's hospital number, used both to open the form and as the
// values expected in the saved rows, so a change to the demo data has to be followed here.
const QString Admission = QStringLiteral("000080001");
const QString AdmissionHosp = QStringLiteral("00001003");

} // namespace

// Each test opens the form, fills it and presses Save, then checks three places: the request
// table, the per-form-type counter and the report viewer that the save leaves open. The expected
// numbers start from the demo data, which already holds one cytology request and no surgical one.
// The first numbers drawn are therefore CY000002 and SP000001.
class Cytology : public ExamDialogsTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the helpers below work through the session it provides.
        ExamDialogsTest::SetUp();
        // Each printed document adds one entry, the list of its texts, so PrintLastViewer can read
        // the newest from the back.
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed.push_back(d.AllTexts()); });
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes.
        // Otherwise a later print would write into a destroyed vector.
        reports::SetDefaultPrinterSink({});
        ExamDialogsTest::TearDown();
    }

    // The form as the chart's histopathology hand-off opens it for the admission.
    frmCytology& OpenFromChart()
    {
        chart::frmFinal& chart = Open(AdmissionHosp, Admission);
        Settle();
        // The handler is called directly with the cytology door, which takes the same path as the
        // chart's own button without needing a mouse.
        chart.procs.cmdNextPatient_Click(chart::frmFinal::DoorCytology);
        frmCytology* form = nullptr;
        // The form is not handed back by the chart, so it is looked up among the top-level
        // windows. Hidden ones are passed over, since a form from an earlier round could still
        // exist.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmCytology*>(w); f && f->isVisible())
                form = f;
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // Reads the first column of the first row, so the statement has to return a row, as SELECT
    // COUNT(*) does even for an empty table.
    int Count(const QString& sql)
    {
        return session_.Conn().OpenRecordset(sql).Value(0).toInt();
    }
    // The demo's own request is included: 1 means that nothing was saved, 2 that one save went
    // through.
    int Requests() { return Count("SELECT COUNT(*) FROM LABORATORY..tbLBCytologyRequest"); }
    // Form type "0" is the cytology series and "1" the surgical one. A missing counter row gives
    // -1, which keeps it apart from a series that stands at 0.
    int LastNumber(const char* formType)
    {
        db::Recordset rs = session_.Conn().OpenRecordset(
            "SELECT LastNumber FROM LABORATORY..tbLBRequestFormCounter WHERE FormType = ?", {QString::fromLatin1(formType)});
        return rs.IsEOF() ? -1 : rs.Value(0).toInt();
    }
    // The request form the save opened, printed through the print sink.
    QStringList PrintLastViewer()
    {
        core::frmReportViewer* viewer = nullptr;
        // With several viewers open the last one in the list is taken. None at all gives an empty
        // list, which the refusal test uses as its proof that no form was opened for printing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<core::frmReportViewer*>(w))
                viewer = v;
        if (!viewer)
            return {};
        // The caption is the same for both form types, so the surgical test passes through this
        // check too.
        EXPECT_EQ(viewer->windowTitle(), "Cytology Request Form");
        EXPECT_EQ(viewer->Zoom, 125);
        EXPECT_FALSE(viewer->ShowGroupTree);
        viewer->GetReport()->PrintToDefaultPrinter();
        // The viewer is removed once printed, so a later call cannot find it again and mistake it
        // for the result of a new save.
        delete viewer;
        return printed.empty() ? QStringList() : printed.back();
    }
    // Makes every later insert into the table fail with 'request refused', through a trigger that
    // aborts the statement. The trigger stays for the rest of the test. "%2" is filled in twice,
    // as the end of the trigger's name and as the table it guards.
    void Refuse(const QString& database, const QString& table)
    {
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_%2 BEFORE INSERT ON %2 BEGIN "
                                                     "SELECT RAISE(ABORT, 'request refused'); END")
                                          .arg(session_.Conn().SchemaName(database), table));
    }

    // One entry per printed document, in print order, each holding that document's texts.
    std::vector<QStringList> printed;
};

TEST_F(Cytology, OpensFromTheChartWithTheVisitsPatient)
{
    frmCytology& w = OpenFromChart();
    EXPECT_EQ(w.txtIDNum->text(), Admission);
    EXPECT_EQ(w.txthospNum->text(), AdmissionHosp);
    EXPECT_FALSE(w.txtName->text().isEmpty());
    EXPECT_EQ(w.txtRoom->text(), "201");
    EXPECT_EQ(w.txtdrID->text(), "1002");
    EXPECT_EQ(w.txtdrName->text(), "VILLANUEVA, CARMEN");
    EXPECT_EQ(w.cboPatientType->currentText(), "Confined Patients");
    // The patient type comes from the visit and is shown but locked; the form type below stays
    // open to choice.
    EXPECT_FALSE(w.cboPatientType->isEnabled());
    EXPECT_EQ(w.cboFormType->currentText(), "Cytology Examination Request");
    EXPECT_TRUE(w.fraCytology->isVisible());
    EXPECT_FALSE(w.fraSurgical->isVisible());
    EXPECT_TRUE(w.txtControlNum->isReadOnly());
    // Checked once per form type, because switching the type swaps the visible frame and with it
    // the set of Alt keys that could clash.
    testsupport::ExpectDistinctAltKeys(w);
    w.cboFormType->setCurrentIndex(1);
    testsupport::ExpectDistinctAltKeys(w);
    w.cboFormType->setCurrentIndex(0);
    // Enter on the form type moves on.
    w.cboFormType->setFocus();
    Enter(w.cboFormType);
    // The window is asked for its own focus widget, which does not depend on the window being the
    // active one on the desktop.
    EXPECT_EQ(w.focusWidget(), w.txtIDNum);
}

// Follows one save from the form to the table and on to the printed page, then saves again to show
// that the number is drawn per save and not per window.
TEST_F(Cytology, SaveDrawsTheNextNumberSavesBackquotedTextsAndPrintsThatNumber)
{
    frmCytology& w = OpenFromChart();
    // The global selection now names a different patient than the open form. The row and the
    // printed form must both keep 00001003, which the checks below confirm from both sides.
    core::SelectedHospNum = QStringLiteral("00001001"); // another patient chosen in the list meanwhile
    // The apostrophe is the point of this text: it is stored and printed as a backquote, so
    // PATIENT'S becomes PATIENT`S.
    w.txtSpecimen->setText(QStringLiteral("PATIENT'S PLEURAL FLUID"));
    w.txtImpression->setPlainText(QStringLiteral("R/O MALIGNANCY"));
    w.cmdSave->click();
    EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
    // The counter stood at 1, so the draw gives 2, shown with the CY prefix and padded to six
    // digits.
    EXPECT_EQ(w.txtControlNum->text(), "CY000002") << "after the demo's first";
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT IdNum, HospNum, RoomID, Specimen, ClinicalImpression FROM LABORATORY..tbLBCytologyRequest "
        "WHERE ControlNum = 'CY000002'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Text(0), Admission);
    EXPECT_EQ(rs.Text(1), AdmissionHosp);
    EXPECT_EQ(rs.Text(2), "201");
    EXPECT_EQ(rs.Text(3), "PATIENT`S PLEURAL FLUID");
    EXPECT_EQ(rs.Text(4), "R/O MALIGNANCY");
    const QString texts = PrintLastViewer().join('\n');
    EXPECT_TRUE(texts.contains("Control #: CY000002")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("Hosp. #: 00001003")) << "the hospital number the save used";
    EXPECT_FALSE(texts.contains("00001001"));
    EXPECT_TRUE(texts.contains("PATIENT`S PLEURAL FLUID"));

    // The window stays open with its texts; a second save is a second request under a new number.
    w.cmdSave->click();
    EXPECT_EQ(w.txtControlNum->text(), "CY000003");
    // The demo's request plus the two saved here.
    EXPECT_EQ(Requests(), 3);
}

TEST_F(Cytology, SurgicalFormSavesItsNineTextsUnderItsOwnSeries)
{
    frmCytology& w = OpenFromChart();
    w.cboFormType->setCurrentIndex(1);
    EXPECT_TRUE(w.fraSurgical->isVisible());
    EXPECT_FALSE(w.fraCytology->isVisible());
    // The seven multi-line boxes; with the tissue and operation type boxes set below they make up
    // the nine texts.
    QPlainTextEdit* const areas[] = {w.txtClincalDiag, w.txtPreOperartion, w.txtOperationFindings, w.txtPrexrDate,
                                     w.txtPastDieseases, w.txtMestrualHistory, w.txtQuestions};
    w.txtTissue->setText("BREAST'S MASS");
    w.txtOperationType->setText("EXCISION");
    for (QPlainTextEdit* a : areas)
        a->setPlainText(a->objectName() + "'");
    w.cmdSave->click();
    EXPECT_EQ(w.txtControlNum->text(), "SP000001");
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT RequestStatus, IdNum, HospNum, TissueSource, OperationType, OperationFindings, PreviousOperations, "
        "PreviousRadiation, MenstrualHistory, ClinicalData, ClinicalDiagnosis, Questions "
        "FROM LABORATORY..tbLBSurgicalRequest WHERE ControlNum = 'SP000001'");
    ASSERT_FALSE(rs.IsEOF());
    // The order follows the SELECT, not the form: txtPastDieseases, for instance, is expected in
    // ClinicalData and txtPrexrDate in PreviousRadiation.
    EXPECT_EQ((QStringList{rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4), rs.Text(5), rs.Text(6),
                           rs.Text(7), rs.Text(8), rs.Text(9), rs.Text(10), rs.Text(11)}),
              (QStringList{"0", Admission, AdmissionHosp, "BREAST`S MASS", "EXCISION", "txtOperationFindings`",
                           "txtPreOperartion`", "txtPrexrDate`", "txtMestrualHistory`", "txtPastDieseases`",
                           "txtClincalDiag`", "txtQuestions`"}));
    // Each form type counts on its own, so SP000001 is drawn while the cytology counter keeps the
    // demo's 1.
    EXPECT_EQ(LastNumber("0"), 1) << "the cytology series is untouched";
    const QString texts = PrintLastViewer().join('\n');
    EXPECT_TRUE(texts.contains("SURGICAL PATHOLOGY CONSULTATION REQUEST"));
    EXPECT_TRUE(texts.contains("Control #: SP000001"));
}

TEST_F(Cytology, InEditModeTheTypedControlNumberGivesWayToTheDrawnOne)
{
    // The handler is queued before the window is shown, because a modal ShowWindow does not return
    // until the dialog has closed.
    prompts_.OnModal([&](QDialog& d) {
        // A cast to a reference throws if another dialog comes up, so the handler cannot go on
        // with the wrong window.
        auto& w = dynamic_cast<frmCytology&>(d);
        EXPECT_FALSE(w.Frame1->isEnabled());
        EXPECT_FALSE(w.txtControlNum->isReadOnly());
        EXPECT_EQ(w.txthospNum->text(), AdmissionHosp);
        w.txtControlNum->setText("TYPED");
        w.cmdSave->click();
        EXPECT_EQ(w.txtControlNum->text(), "CY000002");
    });
    core::ShowWindow(core::windows::frmCytology,
                     {{core::keys::IdNum, Admission}, {core::keys::Modal, true}, {core::keys::EditMode, true}});
    // The typed number must not reach the table at all; the one new row is the one with the drawn
    // number.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LABORATORY..tbLBCytologyRequest WHERE ControlNum = 'TYPED'"), 0);
    EXPECT_EQ(Requests(), 2);
}

TEST_F(Cytology, RefusedSavesLeaveNoRequestAndNoNumberUsed)
{
    // One way for a save to fail: how to bring it about on an open form, and the text that the
    // message must contain.
    struct Case {
        const char* what;
        std::function<void(frmCytology&)> arrange;
        const char* message; // contained in the one message shown
    } cases[] = { // in this order: each leaves its fault in place
        {"no visit", [](frmCytology& w) { w.txtIDNum->setText("000089999"); },
         "Please enter the admission number of a patient's visit."},
        {"a refused save", [this](frmCytology&) { Refuse("LABORATORY", "tbLBCytologyRequest"); },
         "request refused"},
        {"no control number",
         [this](frmCytology&) { Exec("DELETE FROM LABORATORY..tbLBRequestFormCounter WHERE FormType = '0'"); },
         "No control number could be drawn. The request was not saved."},
    };
    // The trigger of the second case is still there in the third, yet the third message is about
    // the control number. That shows the number is drawn before the request is inserted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmCytology& w = OpenFromChart();
        w.txtSpecimen->setText("URINE");
        // Earlier messages are dropped, so the count of one below belongs to this save alone.
        prompts_.Clear();
        c.arrange(w);
        w.cmdSave->click();
        ASSERT_EQ(Texts().size(), 1);
        EXPECT_TRUE(prompts_.LastText().contains(c.message)) << prompts_.LastText().toStdString();
        EXPECT_EQ(Requests(), 1) << "only the demo's";
        // The number box stays empty while the typed specimen remains, so the user can correct the
        // cause and press Save again.
        EXPECT_EQ(w.txtControlNum->text(), "");
        EXPECT_EQ(w.txtSpecimen->text(), "URINE");
        EXPECT_TRUE(PrintLastViewer().isEmpty()) << "nothing printed";
        EXPECT_TRUE(w.cmdSave->isEnabled());
        // The last case deletes the counter row, which LastNumber reports as -1; there is then no
        // value to compare.
        if (LastNumber("0") != -1)
            EXPECT_EQ(LastNumber("0"), 1) << "the number drawn went back with the refused save";
        // The chart is closed so that the next round opens a new one, with a new form that does
        // not carry the changed admission number.
        delete chart::OpenChart();
    }
}

// Both clicks are waiting in the event queue before the first is handled, as with a quick double
// press. Two calls of click() would not show this, since the second would start only after the
// first had returned.
TEST_F(Cytology, ADoublePressSavesOnceAndALaterPressAgain)
{
    frmCytology& w = OpenFromChart();
    const QPointF centre(w.cmdSave->width() / 2.0, w.cmdSave->height() / 2.0);
    for (int i = 0; i < 2; ++i) {
        // The event queue takes ownership of the posted event and deletes it, hence the plain new.
        QCoreApplication::postEvent(w.cmdSave, new QMouseEvent(QEvent::MouseButtonPress, centre, centre,
                                                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(w.cmdSave, new QMouseEvent(QEvent::MouseButtonRelease, centre, centre,
                                                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Requests(), 2) << "the demo's and one";
    EXPECT_EQ(w.txtControlNum->text(), "CY000002");
    // The guard covers the clicks already waiting, not the window for good: a later press is a new
    // request with the next number.
    w.cmdSave->click();
    EXPECT_EQ(Requests(), 3);
    EXPECT_EQ(w.txtControlNum->text(), "CY000003");
}

// Works on the number drawing alone, without the form. The two connections take turns on one
// series, then one draw is left uncommitted.
TEST_F(Cytology, TwoStationsDrawDistinctNumbersAndARolledBackDrawIsNotKept)
{
    std::unique_ptr<db::Connection> other = session_.Suite().OpenAnother();
    QStringList numbers;
    for (db::Connection* c : {&session_.Conn(), other.get(), &session_.Conn()}) {
        db::Transaction t(*c);
        // A draw that gives nothing becomes an empty text, so it shows up as a mismatch in the
        // list below.
        numbers << exams::data::GenerateControlNumber(*c, "1").value_or(QString());
        t.Commit();
    }
    EXPECT_EQ(numbers, (QStringList{"SP000001", "SP000002", "SP000003"}));
    {
        // This transaction ends without a Commit, so SP000004 is seen inside it but the counter is
        // back at 3 afterwards.
        db::Transaction t(*other);
        EXPECT_EQ(exams::data::GenerateControlNumber(*other, "1").value_or(QString()), "SP000004");
    }
    EXPECT_EQ(LastNumber("1"), 3);
    // A form type without a series gives no number, instead of starting a new one.
    EXPECT_EQ(exams::data::GenerateControlNumber(session_.Conn(), "9"), std::nullopt);
}

namespace {

// On a 1366 x 768 screen at 150 % the request form, a child of the main window's work area, fits the screen and its
// buttons can be reached.
TEST(CytologyScreenFit, TheFormFitsA1366By768ScreenAt150PercentWithItsButtonsInReach)
{
    if (testsupport::RanOnSmallScreen("CytologyScreenFit.*"))
        return;
    // This test has no fixture, so it builds the session, the prompts and the main window itself.
    // They are destroyed in the reverse order, the window before the session it works with.
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    core::MainForm = &main;
    exams::RegisterWindows();
    core::ShowWindow(core::windows::frmCytology, {{core::keys::IdNum, Admission}});
    QApplication::processEvents();
    frmCytology* w = main.findChild<frmCytology*>();
    ASSERT_TRUE(w);
    // The available area leaves out what the desktop keeps for itself, such as a task bar.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Both form types are measured, because each shows a different frame and so may need a
    // different height.
    for (int form : {0, 1}) {
        w->cboFormType->setCurrentIndex(form);
        QApplication::processEvents();
        // The position is turned into screen coordinates, since the form is a child and its own
        // geometry is relative to its parent.
        const QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in " << area.width() << "x" << area.height() << " main " << main.geometry().x() << "," << main.geometry().y() << " " << main.width() << "x" << main.height();
        // Focus is put on the button before measuring, so that a view that follows the focus has
        // had its chance to bring it in sight.
        w->cmdSave->setFocus();
        QApplication::processEvents();
        const QRect save(w->cmdSave->mapToGlobal(QPoint(0, 0)), w->cmdSave->size());
        EXPECT_TRUE(area.contains(save)) << "Save and Print in view";
    }
    core::CloseWindow(core::windows::frmCytology);

    // The request details dialog, the largest of the small ones, at a site that shows all of its rows.
    core::SiteCode = QStringLiteral("BALQ");
    // Proves that the handler ran; if the dialog never came up, the size check inside it would be
    // skipped without a failure.
    bool shown = false;
    prompts.OnModal([&](QDialog& d) {
        QApplication::processEvents();
        const QRect dialog(d.mapToGlobal(QPoint(0, 0)), d.size());
        EXPECT_TRUE(area.contains(dialog)) << dialog.width() << "x" << dialog.height();
        shown = true;
    });
    core::ShowWindow(core::windows::frmRemarks, {{core::keys::DeptID, QStringLiteral("LB")},
                                                 {core::keys::ExamID, QStringLiteral("LB011")}});
    EXPECT_TRUE(shown);
    // The site code, the window registrations and MainForm are shared by the whole program, so
    // they are put back here for whatever runs next in this process. MainForm points at a local
    // window that is about to go.
    core::SiteCode.clear();
    for (const QString& name : {core::windows::frmCytology, core::windows::frmRemarks,
                                core::windows::frmRequestingDoctor, core::windows::frmMessageAlert})
        core::UnregisterWindow(name);
    core::MainForm = nullptr;
}

} // namespace

namespace {

// Three stations with four requests each give 12 saves, which with the demo's request makes the 13
// rows the parent test expects.
constexpr int kStations = 3;
constexpr int kRequestsEach = 4;

// One station: the request form of the demo admission, saved again and again.
TEST(CytologyConcurrency, StationSavesItsRequests)
{
    // Without a station folder this process was not started as a station, so the test has nothing
    // to do and skips itself.
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsSavingAtOnceGetDistinctControlNumbers";
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    frmCytology w(Admission, false, QStringLiteral("NURSE ONE"));
    w.show();
    ASSERT_EQ(w.txthospNum->text(), AdmissionHosp);
    // The form is already open and filled from the visit at this point, so after the signal the
    // stations go straight to saving and their draws overlap.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());
    for (int i = 0; i < kRequestsEach; ++i) {
        // The text is different for each station and request, for example "STATION 2 REQUEST 0",
        // which lets the parent test count the saves that really arrived.
        w.txtSpecimen->setText(QStringLiteral("STATION %1 REQUEST %2").arg(testsupport::StationNumber()).arg(i));
        w.cmdSave->click();
        // Waiting for another station's save must not reach the user as a message.
        EXPECT_TRUE(session.Prompts().Texts().isEmpty()) << session.Prompts().LastText().toStdString();
    }
    // Each save left a report viewer open; they are closed while the session still exists.
    testsupport::DeleteWindowsNamed({QStringLiteral("frmReportViewer")});
}

// Starts the station test above in several processes on one database folder and counts the rows
// once all are done.
TEST(CytologyConcurrency, StationsSavingAtOnceGetDistinctControlNumbers)
{
    // A process that is itself a station must not start further stations.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    // The user is added before the stations start, since each of them checks that it is signed in.
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    testsupport::Stations stations(suite.Folder(), QStringLiteral("CytologyConcurrency.StationSavesItsRequests"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();
    db::Connection& c = suite.Conn();
    const auto scalar = [&](const char* sql) { return c.OpenRecordset(QString::fromLatin1(sql)).Value(0).toInt(); };
    const int all = kStations * kRequestsEach + 1; // and the demo's
    // Four counts must agree on 13: the rows, the distinct numbers, the distinct specimens and the
    // counter. Together they rule out a lost save, a number given twice, a request stored twice
    // and a number skipped.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LABORATORY..tbLBCytologyRequest"), all);
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT ControlNum) FROM LABORATORY..tbLBCytologyRequest"), all);
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT Specimen) FROM LABORATORY..tbLBCytologyRequest"), all);
    EXPECT_EQ(scalar("SELECT LastNumber FROM LABORATORY..tbLBRequestFormCounter WHERE FormType = '0'"), all);
}

} // namespace
