// The medical certificate of an ER visit on the demo database: its texts, the save after a sign-in with its station
// log, the printed certificate, and the refusals that keep the texts as typed.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmReportMedicationsheet.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modReports.h"
#include "disposition/DispositionState.h"
#include "disposition/frmMedCert.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "support/MainWindowTest.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"

#include "Input.h"

#include <QLineEdit>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

using disposition::frmMedCert;

// A visit registered at the ER whose clinical record is missing.
constexpr const char* kNoRecordVisit = "000099901B";

// Drives the certificate window as a user would and then reads the database back to see what the
// save really did. A test opens the window for a visit, fills its three texts and clicks the first
// button; the sign-in and the report that follow are modal dialogs, answered by handlers queued in
// prompts_ before the click. The order of queueing must therefore match the order in which the
// dialogs open: sign-in first, report second. Stored and Logs query the tables directly, so a
// result does not depend on what the window shows. The screen-fit test at the end stands apart,
// with a session of its own.
class MedicalCertificate : public testsupport::MainWindowTest {
protected:
    MedicalCertificate() : MainWindowTest(true) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        disposition::RegisterWindows();
        // Only the ER master gets a row. With no matching row in tboutpatienthistory, the visit
        // can be opened but has no place for findings or medications.
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, "
                            "DischargeRemarks) VALUES (?, '00001009', '00009009', 'P', 'OLD REMARKS')"),
             {kNoRecordVisit});
    }
    void TearDown() override
    {
        // The window goes before the base class takes the session down; left to the fixture's
        // destructor, it would outlive that step.
        window_.reset();
        core::ResetReportValues();
        // The hooks are registered outside the fixture, so they are taken out again here, or a
        // later test would still find them.
        core::UnregisterWindow(core::windows::frmPatientIndex);
        core::UnregisterWindow(core::windows::frmMedCert);
        MainWindowTest::TearDown();
    }

    // The visit and the name are set before show(), so they are in place when the window appears.
    // A second call in the same test replaces window_ and destroys the earlier window, so a
    // reference returned before must not be used after it.
    frmMedCert& Open(const QString& idNum, const QString& name = QStringLiteral("TORRES, CARMEN, ANDRES"))
    {
        window_ = std::make_unique<frmMedCert>();
        window_->SetIdNum(idNum);
        window_->SetPName(name);
        window_->show();
        return *window_;
    }
    // Nothing happens until the next modal dialog opens, so this has to be called before the click
    // that saves. The cast is to a reference: if another dialog opens in its place, it throws
    // std::bad_cast instead of passing unnoticed.
    void QueueSignIn(bool confirm = true)
    {
        prompts_.OnModal([confirm](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            if (!confirm)
                return; // left open: closed as a cancel
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
    }
    // The printed certificate: its caption, its visit parameter and its texts.
    struct Printed {
        // Starts at zero, so a certificate that did not print can be told from one that printed
        // without texts.
        int count = 0;
        QString caption;
        QVariant visit;
        QStringList texts;
    };
    // The handler keeps a reference to printed, which must still exist when the report opens.
    // Queue it after QueueSignIn, as the sign-in takes the first handler.
    void QueueReport(Printed& printed)
    {
        prompts_.OnModal([&printed](QDialog& d) {
            auto& sheet = dynamic_cast<core::frmReportMedicationsheet&>(d);
            ++printed.count;
            printed.caption = sheet.windowTitle();
            printed.visit = sheet.GetReport()->EffectiveParameterValue(0);
            // The texts are rendered and copied while the report window is open, so the test can
            // compare them after the click has returned.
            printed.texts = sheet.GetReport()->Render().AllTexts();
        });
    }
    // Gives findings, medications and remarks in that order, from two tables. The left join starts
    // at the ER master, so a visit without a clinical record still yields a row and its remarks
    // can be read at index 2.
    QStringList Stored(const QString& idNum)
    {
        db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT h.Findings, h.Medications, e.DischargeRemarks FROM PATIENT_DATA..tbERMaster e "
                           "LEFT JOIN PATIENT_DATA..tboutpatienthistory h ON h.IDNum = e.IdNum WHERE e.IdNum = ?"),
            {idNum});
        return {rs.Text(0), rs.Text(1), rs.Text(2)};
    }
    // The visit's certificate lines of the station log.
    QStringList Logs(const QString& idNum)
    {
        // Each log line becomes one string of remarks, user and station, such as "Print Medical
        // Certificate:;;|NURSE1|ER", so one comparison covers the three columns.
        QStringList rows;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 QStringLiteral("SELECT Remarks, UserID, StationID FROM STATION..tbStationLogs "
                                "WHERE Idnum = ? AND Remarks LIKE 'Print Medical Certificate:%'"),
                 {idNum});
             !rs.IsEOF(); rs.MoveNext())
            rows << rs.Text(0) + "|" + rs.Text(1) + "|" + rs.Text(2);
        return rows;
    }
    // Sets the texts directly, without key presses, as a paste would bring them in whole. The
    // change of an apostrophe into a backquote belongs to typing, so "O'BRIEN" stays as it is
    // here.
    void Type(frmMedCert& w, const QString& findings, const QString& medications, const QString& remarks)
    {
        w.txtFindings->setPlainText(findings);
        w.txtMedications->setPlainText(medications);
        w.txtRemarks->setPlainText(remarks);
    }
    // Makes the database itself refuse the save halfway. RAISE(ABORT) undoes only the failing
    // UPDATE and reports the given text; what the same transaction wrote before stays until it is
    // rolled back, which is what the caller wants to see. SQLite takes the schema on the trigger's
    // name and not on the table, hence the two separate arguments.
    void RefuseUpdatesOf(const QString& table)
    {
        session_.Conn().ExecuteNative(
            QStringLiteral("CREATE TRIGGER \"%1\".refuse_cert BEFORE UPDATE ON %2 BEGIN SELECT RAISE(ABORT, "
                           "'certificate refused'); END")
                .arg(session_.Conn().SchemaName("PATIENT_DATA"), table));
    }

    // Owns the one certificate window a test has open at a time.
    std::unique_ptr<frmMedCert> window_;
};

TEST_F(MedicalCertificate, OpensWithTheVisitsTextsAndTurnsATypedApostropheIntoABackquote)
{
    frmMedCert& w = Open("000090004B");
    EXPECT_EQ(w.windowTitle(), "Medical Certificate - TORRES, CARMEN, ANDRES (000090004B)");
    EXPECT_EQ(w.txtFindings->toPlainText(), "TENDER RLQ, NO REBOUND. CBC WITHIN NORMAL LIMITS.");
    EXPECT_EQ(w.txtMedications->toPlainText(), "PARACETAMOL 500MG TAB EVERY 4 HOURS AS NEEDED FOR PAIN");
    EXPECT_EQ(w.txtRemarks->toPlainText(), "SENT HOME IMPROVED. FOLLOW UP AT THE OPD AFTER 3 DAYS.");

    // These go through simulated key presses, unlike the fixture's own Type. The box is cleared
    // first because it already holds the visit's stored text, which would otherwise stay in the
    // result.
    for (QTextEdit* box : {w.txtFindings, w.txtMedications, w.txtRemarks}) {
        box->clear();
        disposition_tests::Type(box, "O'BRIEN");
        EXPECT_EQ(box->toPlainText(), "O`BRIEN") << box->objectName().toStdString();
    }

    // A visit without a clinical record opens with its remarks only.
    frmMedCert& other = Open(kNoRecordVisit, "TOMAS, MIGUEL, CASTILLO");
    EXPECT_EQ(other.txtFindings->toPlainText(), "");
    EXPECT_EQ(other.txtRemarks->toPlainText(), "OLD REMARKS");
    // Opening such a visit raises no message; the refusal comes when the user tries to save.
    EXPECT_TRUE(prompts_.Shown().empty());
}

// The texts go in as they stand (a pasted apostrophe too), the station log copies them, the certificate prints for
// the visit in the modal report window and the window closes after it.
TEST_F(MedicalCertificate, SaveStoresTheTextsLogsThemAndPrintsTheCertificateOfTheVisit)
{
    struct Case {
        const char* findings;
        const char* medications;
        const char* remarks;
        const char* log;
    } cases[] = {
        {"O'BRIEN SIGN NEGATIVE", "IBUPROFEN 400MG", "REST FOR 3 DAYS",
         "Print Medical Certificate:O'BRIEN SIGN NEGATIVE;IBUPROFEN 400MG;REST FOR 3 DAYS|NURSE1|ER"},
        {"", "", "", "Print Medical Certificate:;;|NURSE1|ER"},
    };
    for (const Case& c : cases) {
        // Both cases save the same visit, and the first one's log line is still there in the
        // second round. The count before the save, 0 and then 1, lets mid() leave just the new
        // line.
        const int logsBefore = int(Logs("000090004B").size());
        frmMedCert& w = Open("000090004B");
        Type(w, c.findings, c.medications, c.remarks);
        QueueSignIn();
        Printed printed;
        QueueReport(printed);
        // The click returns after the sign-in, the save and the report have run, so the checks
        // below need no waiting.
        w.cmdMedOption[0]->click();

        // The second case proves that emptied boxes overwrite the texts stored by the first, and
        // that blank texts are no reason to refuse the save.
        EXPECT_EQ(Stored("000090004B"), (QStringList{c.findings, c.medications, c.remarks})) << c.log;
        EXPECT_EQ(Logs("000090004B").mid(logsBefore), QStringList{c.log});
        EXPECT_EQ(printed.count, 1);
        EXPECT_EQ(printed.caption, "Medical Certificate");
        EXPECT_EQ(printed.visit.toString(), "000090004B");
        EXPECT_TRUE(printed.texts.contains("MEDICAL CERTIFICATE"));
        // An empty string is not looked for, as a blank text need not appear among those the
        // report renders.
        if (*c.findings) {
            EXPECT_TRUE(printed.texts.contains(c.findings)) << printed.texts.join('|').toStdString();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(testsupport::Messages(prompts_).empty());
    }
}

// The typed texts must survive a cancel, so that the user can click again without entering them
// anew.
TEST_F(MedicalCertificate, ACancelledSignInSavesNothingAndKeepsTheWindow)
{
    frmMedCert& w = Open("000090004B");
    Type(w, "NEW", "NEW", "NEW");
    QueueSignIn(false);
    w.cmdMedOption[0]->click();
    EXPECT_EQ(Stored("000090004B").at(0), "TENDER RLQ, NO REBOUND. CBC WITHIN NORMAL LIMITS.");
    EXPECT_TRUE(Logs("000090004B").isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtFindings->toPlainText(), "NEW");
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
}

// A visit without a clinical record is refused with a message, before the sign-in, and again when its record is
// gone by the time the save runs: its remarks are not stored, nothing is logged and nothing prints.
TEST_F(MedicalCertificate, AVisitWithoutAClinicalRecordIsRefusedNotSavedInNameOnly)
{
    frmMedCert& w = Open(kNoRecordVisit, "TOMAS, MIGUEL, CASTILLO");
    Type(w, "FINDINGS", "MEDS", "NEW REMARKS");
    // No sign-in is queued, because the missing record must stop the save before one is asked for.
    w.cmdMedOption[0]->click();
    auto shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, frmMedCert::NoClinicalRecordMessage);
    EXPECT_EQ(prompts_.Shown().size(), 1u); // no sign-in, no report
    EXPECT_EQ(Stored(kNoRecordVisit).at(2), "OLD REMARKS");
    EXPECT_TRUE(w.isVisible());

    // Forgets the first refusal, so that the count of one below speaks of the second alone.
    prompts_.Clear();
    frmMedCert& v = Open("000090001B", "SANTOS, JUAN, REYES");
    Type(v, "FINDINGS", "MEDS", "NEW REMARKS");
    // The record is deleted while the sign-in is open. The check made before the sign-in has
    // passed by then, so only a second one, made by the save itself, can catch it.
    prompts_.OnModal([this](QDialog& d) {
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = '000090001B'"));
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        f.cmdOK->click();
    });
    v.cmdMedOption[0]->click();
    shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, frmMedCert::NoClinicalRecordMessage);
    // The remarks live in the ER master, whose row still exists, so an update there could succeed
    // alone. An empty text shows that "NEW REMARKS" did not get in.
    EXPECT_EQ(Stored("000090001B").at(2), "");
    EXPECT_TRUE(Logs("000090001B").isEmpty());
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_TRUE(v.isVisible());
}

TEST_F(MedicalCertificate, AFailedSaveRollsBackEveryTextAndKeepsTheWindowAsTyped)
{
    // The remarks are in tbERMaster, the findings and medications in tboutpatienthistory. Refusing
    // one table shows that both are saved together or not at all.
    RefuseUpdatesOf("tbERMaster");
    frmMedCert& w = Open("000090004B");
    Type(w, "NEW FINDINGS", "NEW MEDS", "NEW REMARKS");
    QueueSignIn();
    w.cmdMedOption[0]->click();
    const auto shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    // The trigger's own words must reach the user, which also proves that the save failed for the
    // reason set up here.
    EXPECT_TRUE(shown[0].text.contains("certificate refused")) << shown[0].text.toStdString();
    EXPECT_EQ(Stored("000090004B"),
              (QStringList{"TENDER RLQ, NO REBOUND. CBC WITHIN NORMAL LIMITS.",
                           "PARACETAMOL 500MG TAB EVERY 4 HOURS AS NEEDED FOR PAIN",
                           "SENT HOME IMPROVED. FOLLOW UP AT THE OPD AFTER 3 DAYS."}));
    EXPECT_TRUE(Logs("000090004B").isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtRemarks->toPlainText(), "NEW REMARKS");
}

// The inquiry menu's entry passes the list's visit and name; the certificate keeps to the visit it was given.
TEST_F(MedicalCertificate, TheWindowHookOpensTheCertificateOfTheVisitPassed)
{
    QString title, findings;
    prompts_.OnModal([&](QDialog& d) {
        auto& f = dynamic_cast<frmMedCert&>(d);
        title = f.windowTitle();
        findings = f.txtFindings->toPlainText();
    });
    // The name passed has no comma before ANDRES, unlike the one Open uses by default, so the
    // title shows that the caller's name is taken as given. The call returns once the modal window
    // has closed, with title and findings filled.
    core::ShowWindow(core::windows::frmMedCert,
                     {{core::keys::IdNum, "000090004B"}, {core::keys::PName, "TORRES, CARMEN ANDRES"}});
    EXPECT_EQ(title, "Medical Certificate - TORRES, CARMEN ANDRES (000090004B)");
    EXPECT_EQ(findings, "TENDER RLQ, NO REBOUND. CBC WITHIN NORMAL LIMITS.");
}

// When RanOnSmallScreen returns true, nothing is left to do here; otherwise the body measures the
// window on the present screen. The pattern handed over must match the name of this suite.
TEST(MedicalCertificateScreenFit, TheCertificateFitsA1366By768ScreenAt150PercentWithItsBoxesAndButtonsShown)
{
    if (testsupport::RanOnSmallScreen("MedicalCertificateScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmMedCert window;
    window.SetIdNum("000090004B");
    window.show();
    // Lets the pending layout and show events run, or the sizes below could be those from before
    // the window was laid out.
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    for (QWidget* control : std::initializer_list<QWidget*>{window.txtFindings, window.txtMedications,
                                                            window.txtRemarks, window.cmdMedOption[0],
                                                            window.cmdMedOption[1]}) {
        // A control's own position is relative to its parent, such as a group box, so its corner
        // is mapped to the window before the two rectangles are compared.
        const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(shown)) << control->objectName().toStdString();
        // A box can lie inside the window and still be squashed too flat to use; this catches that
        // case.
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
    }
}

} // namespace
