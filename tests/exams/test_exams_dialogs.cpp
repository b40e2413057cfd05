// The request details dialog, the requesting doctor dialog and the unsent-requests alert, opened by name as the
// pickers, the saves and the chart open them, against the demo suite database.

#include "ExamDialogsFixture.h"

#include "chart/frmFinal.h"
#include "core/Names.h"
#include "exams/frmMessageAlert.h"
#include "exams/frmRemarks.h"
#include "exams/frmRequestingDoctor.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>

using exams::frmMessageAlert;
using exams::frmRemarks;
using exams::frmRequestingDoctor;
using testsupport::ExamDialogsTest;

namespace {

// The flag test also uses this admission as the IDNum it reads back from tbPatient2, so another
// value needs a demo patient row whose transplant flag is 0, the one the dialog shows as
// Non_Transplant.
const QString Admission = QStringLiteral("000080001");
using testsupport::ExpectDistinctAltKeys;

} // namespace

// Runs the request details dialog over an open chart. The dialog hands its answers back through
// the core::Request... globals, so each test presets the globals the dialog reads, works the
// widgets inside the handler given to Show, and checks the results once Show has returned.
class RequestDetails : public ExamDialogsTest {
protected:
    void SetUp() override
    {
        ExamDialogsTest::SetUp();
        ChartOpenFor(Admission);
        // This is the text the dialog puts into the remarks when STAT is chosen. The STAT cases
        // below compare against it, and the Routine ones expect empty remarks.
        core::NurseAutoRemarks = QStringLiteral("STAT PLS");
    }
    // Shows the dialog by name for the department (and laboratory exam); `handler` works it while it is open.
    void Show(const QString& dept, const QString& exam, const std::function<void(frmRemarks&)>& handler)
    {
        // The handler has to be queued before ShowWindow, because the dialog is modal and is
        // worked while that call is still running. The cast to a reference throws if some other
        // dialog opens, so a wrong window can't pass unnoticed.
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<frmRemarks&>(d)); });
        core::ShowWindow(core::windows::frmRemarks, {{core::keys::DeptID, dept}, {core::keys::ExamID, exam}});
    }
    // Index 1 of the option group is STAT and index 0 is Routine. Both can be false at once, as
    // for LB003, so neither helper is the negation of the other.
    static bool Stat(const frmRemarks& w) { return w.Option1->Value(1); }
    static bool Routine(const frmRemarks& w) { return w.Option1->Value(0); }
};

// Continue stores the specimen's code, not the description on the label: LB001 shows WHOLE BLOOD
// and stores BL. An exam without a specimen stores "0", whether it is a laboratory exam (LB003) or
// belongs to another department.
TEST_F(RequestDetails, SpecimenOfALaboratoryExamFromItsListAndNoneOrZeroOtherwise)
{
    struct Case {
        const char* dept;
        const char* exam;
        const char* description;
        const char* specimen;
        bool usable;
    } cases[] = {
        {"LB", "LB001", "WHOLE BLOOD", "BL", true}, // one specimen: taken at once
        {"LB", "LB003", "None", "0", true},         // none
        {"XR", "", "", "0", false},                 // not a laboratory exam: the row shows, disabled
        {"AU", "", "", "0", false},
    };
    for (const Case& c : cases) {
        // The stale value shows that Continue writes the specimen in each case, the "0" ones
        // included, rather than leaving the previous request's answer in place.
        core::RequestSpecimen = QStringLiteral("stale");
        Show(c.dept, c.exam, [&](frmRemarks& w) {
            EXPECT_EQ(w.lblSpecimen[1]->text(), c.description) << c.exam;
            EXPECT_EQ(w.cmdSpecimen->isEnabled(), c.usable) << c.dept;
            EXPECT_FALSE(w.Picture1->isVisible());
            w.Command1->click();
        });
        EXPECT_TRUE(LastModalAccepted()) << c.dept << c.exam;
        EXPECT_EQ(core::RequestSpecimen, c.specimen) << c.dept << c.exam;
        EXPECT_FALSE(core::RequestCancelled);
    }
    // The prompts are not cleared inside the loop, so this covers all the showings together: none
    // of these exams makes the user answer a message.
    EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
}

TEST_F(RequestDetails, SeveralSpecimensMustBeChosenFromTheListBeforeContinue)
{
    Show("LB", "LB011", [&](frmRemarks& w) {
        // With more than one specimen nothing is preselected. The label stays empty until a row of
        // the list is taken.
        EXPECT_EQ(w.lblSpecimen[1]->text(), "");
        ASSERT_TRUE(w.Picture1->isVisible()) << "the list opens at once";
        // Row 0 of the grid is the heading, so the specimens start at row 1, and their
        // descriptions stand in column 2.
        EXPECT_EQ(w.mshflexSpecimen->TextMatrix(0, 2), "List of Specimens");
        EXPECT_EQ(w.mshflexSpecimen->TextMatrix(1, 2), "PLASMA");
        EXPECT_EQ(w.mshflexSpecimen->TextMatrix(2, 2), "SERUM");

        // Hiding the list without a choice is the way to reach Continue with no specimen. The
        // dialog must refuse, stay open and bring the list back.
        w.Picture1->setVisible(false);
        w.Command1->click();
        EXPECT_EQ(prompts_.LastText(), "Please select specimen.");
        EXPECT_TRUE(w.Picture1->isVisible()) << "the list comes back";
        EXPECT_TRUE(w.isVisible());

        // Down and Enter in the list choose the second specimen.
        w.mshflexSpecimen->setRow(2);
        Enter(w.mshflexSpecimen);
        EXPECT_FALSE(w.Picture1->isVisible());
        EXPECT_EQ(w.lblSpecimen[1]->text(), "SERUM");
        w.Command1->click();
    });
    EXPECT_TRUE(LastModalAccepted());
    EXPECT_EQ(core::RequestSpecimen, "SE");
}

// The preset depends on the exam, the site, the clinical STAT flag and the kind of patient
// together. With the clinical flag on, XR at FYLOR opens on Routine and sends "N" for patient kind
// "I", but opens on STAT with the automatic remarks and sends "Y" for "O".
TEST_F(RequestDetails, StatPresetsAndTheirRemarks)
{
    Parameter(QStringLiteral("ERDisableSunday5PMStatLB"), QStringLiteral("1"));
    struct Case {
        const char* dept;
        const char* exam;
        const char* site;
        bool clinicalStat;
        const char* patientKind;
        bool stat;
        bool routine;
        const char* remarks;
        const char* requestStat;
    } cases[] = {
        {"LB", "LB001", "", false, "I", true, false, "STAT PLS", "Y"},   // the exam's own STAT
        {"LB", "LB002", "", false, "I", false, true, "", "N"},           // the exam's own routine
        {"LB", "LB003", "", false, "I", false, false, "", "N"},          // neither: no option shows, sent as "N"
        {"LB", "LB001", "BALQ", false, "I", false, true, "", "N"},       // BALQ always opens on Routine
        {"XR", "", "", true, "I", true, false, "STAT PLS", "Y"},         // the clinical STAT preset
        {"XR", "", "FYLOR", true, "I", false, true, "", "N"},            // not for FYLOR's in-patients
        {"XR", "", "FYLOR", true, "O", true, false, "STAT PLS", "Y"},    // but for its out-patients
    };
    for (const Case& c : cases) {
        // The site, the clinical flag and the patient kind are set before the dialog is shown,
        // since the handler checks the preset as the dialog opened, before anything is clicked.
        core::SiteCode = c.site;
        core::NurseClinicalDFSTAT = c.clinicalStat;
        core::InOutPatient = c.patientKind;
        core::RequestStat = QStringLiteral("stale");
        Show(c.dept, c.exam, [&](frmRemarks& w) {
            EXPECT_EQ(Stat(w), c.stat) << c.exam << c.site;
            EXPECT_EQ(Routine(w), c.routine) << c.exam << c.site;
            EXPECT_EQ(w.txtRemarks->toPlainText(), c.remarks) << c.exam << c.site;
            // The transplant box belongs to the BALQ site alone among these cases, so its
            // visibility is checked for the other sites too.
            EXPECT_EQ(w.cboTransplant->isVisible(), QString(c.site) == "BALQ");
            w.Command1->click();
        });
        EXPECT_EQ(core::RequestStat, c.requestStat) << c.exam << c.site;
        EXPECT_EQ(core::RequestRemarks, c.remarks);
    }
}

// The two showings belong together: the first leaves known answers in the globals, and the second
// changes the widgets and cancels, so that anything written by Esc would show against them.
TEST_F(RequestDetails, KeyboardPickEnterConfirmsEscCancelsAndKeepsTheEarlierAnswers)
{
    Show("XR", "", [&](frmRemarks& w) {
        // Down on the options picks STAT (its remarks come with it); typed text is upper-cased, without apostrophes.
        w.Option1Buttons[0]->setFocus();
        // The arrow key moves from Routine (button 0) to STAT (button 1) and must act like a
        // click, bringing the automatic remarks with it.
        Key(w.Option1Buttons[0], Qt::Key_Down);
        EXPECT_TRUE(Stat(w));
        EXPECT_EQ(w.txtRemarks->toPlainText(), "STAT PLS");
        w.txtReason->setFocus();
        Type(w.txtReason, "pt's fall");
        EXPECT_EQ(w.txtReason->toPlainText(), "PTS FALL");
        EXPECT_TRUE(w.chkPortable->isVisible()) << "X-ray offers the portable machine";
        w.chkPortable->setChecked(true);
        // Enter on an option confirms.
        Enter(w.Option1Buttons[1]);
    });
    EXPECT_TRUE(LastModalAccepted());
    EXPECT_EQ(core::RequestStat, "Y");
    EXPECT_EQ(core::RequestReason, "PTS FALL");
    EXPECT_TRUE(core::RequestPortable);

    // The option and the reason are both set to something other than the stored "Y" and PTS FALL.
    // Without that difference an unwanted write on Esc could not be told from no write.
    Show("US", "", [&](frmRemarks& w) {
        w.Option1->setValue(0, true);
        w.txtReason->setPlainText("OTHER");
        Escape(w.txtReason);
    });
    EXPECT_FALSE(LastModalAccepted());
    EXPECT_TRUE(core::RequestCancelled);
    EXPECT_EQ(core::RequestStat, "Y") << "Esc writes nothing";
    EXPECT_EQ(core::RequestReason, "PTS FALL");
    // The portable flag is the exception to the kept answers. It is reset when the dialog becomes
    // active, not on Continue, so a cancelled dialog still loses the earlier tick.
    EXPECT_FALSE(core::RequestPortable) << "cleared when the dialog became active";
}

TEST_F(RequestDetails, ReasonOfARadiologyRequestIsRequiredUnderTheSettingOnly)
{
    core::HospRequireRadioReason = true;
    for (const char* dept : {"XR", "US", "CT", "MI", "MR"}) {
        // Texts() is compared as a whole list further down, so the prompts of the previous
        // department have to go first.
        prompts_.Clear();
        Show(dept, "", [&](frmRemarks& w) {
            // The first Continue is refused and leaves the dialog open, so the same handler can
            // fill in the reason and confirm with a second click.
            w.Command1->click();
            EXPECT_EQ(Texts(), QStringList{"Please enter reason of procedure."}) << dept;
            EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Critical);
            EXPECT_TRUE(w.isVisible());
            w.txtReason->setPlainText(QStringLiteral("FALL"));
            w.Command1->click();
        });
        EXPECT_TRUE(LastModalAccepted()) << dept;
    }
    for (const char* dept : {"LB", "AU", "PT"}) {
        prompts_.Clear();
        // LB needs an exam whose specimen is taken at once. One with several, such as LB011, would
        // raise the specimen prompt and break the check for no messages. The QLatin1String makes
        // this a comparison of text and not of pointers.
        Show(dept, dept == QLatin1String("LB") ? "LB001" : "", [](frmRemarks& w) { w.Command1->click(); });
        EXPECT_TRUE(LastModalAccepted()) << dept;
        EXPECT_TRUE(Texts().isEmpty()) << dept;
    }
}

// Ticking AM pick-up forces Routine, disables the STAT button and replaces the remarks. Unticking
// returns to the exam's own default, which is STAT for LB001, and not simply to Routine.
TEST_F(RequestDetails, AMPickUpTurnsToRoutineAndBackToTheLaboratoryDefault)
{
    Show("LB", "LB001", [&](frmRemarks& w) {
        EXPECT_TRUE(Stat(w));
        w.chkAMPickUp->click();
        EXPECT_TRUE(Routine(w));
        EXPECT_FALSE(w.Option1Buttons[1]->isEnabled());
        EXPECT_EQ(w.txtRemarks->toPlainText(), "In AM PICK UP");
        // This global is already set by the click, while the dialog is still open. The STAT answer
        // and the remarks are checked only after Continue.
        EXPECT_TRUE(core::RequestAMPickUp);
        w.chkAMPickUp->click();
        EXPECT_TRUE(w.Option1Buttons[1]->isEnabled());
        EXPECT_TRUE(Stat(w)) << "the exam's STAT default again";
        EXPECT_TRUE(w.chkToInclude->isVisible());
        // Ticked a third time so that the dialog is confirmed with AM pick-up on: the exam's STAT
        // default must then go out as "N" with the pick-up remarks.
        w.chkAMPickUp->click();
        w.Command1->click();
    });
    EXPECT_TRUE(core::RequestAMPickUp);
    EXPECT_EQ(core::RequestStat, "N");
    EXPECT_EQ(core::RequestRemarks, "In AM PICK UP");
}

// The flags belong to the patient's visit and not to the single request, so Continue writes them
// to the database as well as to the globals. The test checks both places.
TEST_F(RequestDetails, ContinueStoresTheTransplantAndDialysisFlagsForTheChartsVisit)
{
    core::SiteCode = QStringLiteral("BALQ");
    Show("LB", "LB001", [&](frmRemarks& w) {
        EXPECT_EQ(w.cboTransplant->currentText(), "Non_Transplant") << "the patient's flag as its text";
        w.cboDialysis->setCurrentText(QStringLiteral("Pre-Dialysis"));
        EXPECT_TRUE(w.chkToInclude->isVisible());
        w.chkToInclude->click();
        EXPECT_FALSE(w.chkAMPickUp->isVisible());
        w.Command1->click();
    });
    EXPECT_TRUE(LastModalAccepted());
    EXPECT_EQ(core::PatientTransplantFlag, "0") << "Non_Transplant is no choice: the flag stays";
    EXPECT_EQ(core::PatientDialysisFlag, "1");
    EXPECT_EQ(core::DialysisText, "Pre-Dialysis") << "reloaded";
    EXPECT_TRUE(core::RequestIncludePrevSample);
    // The row is read back from the table because the globals alone would not show that the update
    // reached the database.
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT transplantID, dialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?", {Admission});
    EXPECT_EQ(rs.Text(0), "0");
    EXPECT_EQ(rs.Text(1), "1");
}

// The flags are stored before the dialog may close. When that fails the error text is shown, the
// dialog stays open, and Esc then leaves it as a cancelled request.
TEST_F(RequestDetails, FailedStoreOfTheFlagsKeepsTheDialogOpenAndAddsNothing)
{
    // The trigger makes every update of tbPatient2 fail with a known text. In SQLite a trigger
    // lives in the same database as its table, so the schema qualifies the trigger's name and the
    // table is named without it.
    session_.Conn().ExecuteNative(
        QStringLiteral("CREATE TRIGGER \"%1\".refuse_flags BEFORE UPDATE ON tbPatient2 BEGIN "
                       "SELECT RAISE(ABORT, 'flags refused'); END")
            .arg(session_.Conn().SchemaName("PATIENT_DATA")));
    Show("XR", "", [&](frmRemarks& w) {
        w.cboDialysis->setCurrentText(QStringLiteral("Post-Dialysis"));
        w.Command1->click();
        EXPECT_TRUE(w.isVisible());
        ASSERT_FALSE(Texts().isEmpty());
        EXPECT_TRUE(prompts_.LastText().contains("flags refused"));
        Escape(w.Command1);
    });
    EXPECT_TRUE(core::RequestCancelled) << "the picker drops the exam";
}

TEST_F(RequestDetails, PhysiatristFromTheLookUpAndLeavingTheBoxChecksTheKeptDoctor)
{
    Show("PT", "", [&](frmRemarks& w) {
        // Leaving the box before any physiatrist was found: the look-up finds none, the focus stays.
        QApplication::setActiveWindow(&w);
        // Focus changes reach the widgets only in the active window, so the dialog is activated
        // and the events processed before the focus is moved. Otherwise leaving the box would not
        // run its check.
        w.activateWindow();
        QApplication::processEvents();
        w.txtPhysiatrist->setFocus();
        w.Command1->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(prompts_.LastText(), "Doctor code does not exist.");
        EXPECT_EQ(w.focusWidget(), w.txtPhysiatrist);

        // The look-up button's pick list gives the physiatrist; leaving the box then passes.
        prompts_.Clear();
        // The look-up button opens a second modal dialog on top of this one, so its handler must
        // be queued before the click. It takes the first row and confirms.
        prompts_.OnModal([](QDialog& list) {
            auto& codes = dynamic_cast<components::frmCodeList&>(list);
            codes.SetCurrent(0);
            codes.cmdOK_Click();
        });
        w.cmdPhysiatrist->click();
        EXPECT_FALSE(w.PhysiatristCode().isEmpty());
        EXPECT_TRUE(w.txtPhysiatrist->text().contains(", "));
        // Called directly instead of moving the focus again: with a physiatrist kept from the pick
        // list the check must pass and show no message.
        EXPECT_TRUE(w.txtPhysiatrist_Validate());
        EXPECT_TRUE(Texts().isEmpty());
        w.Command1->click();
    });
    EXPECT_TRUE(LastModalAccepted());
    EXPECT_EQ(core::RequestSpecimen, "0");
}

// The two showings cover different layouts. The laboratory one has the specimen frame, and PT
// swaps it for the physiatrist's, so the Alt keys have to be distinct in each.
TEST_F(RequestDetails, AltKeysAreDistinct)
{
    core::SiteCode = QStringLiteral("BALQ");
    Show("LB", "LB001", [](frmRemarks& w) { ExpectDistinctAltKeys(w); });
    Show("PT", "", [](frmRemarks& w) {
        EXPECT_TRUE(w.fraPT->isVisible());
        EXPECT_FALSE(w.fraSpecimen->isVisible());
        ExpectDistinctAltKeys(w);
    });
}

// ---- Requesting doctor

class RequestingDoctor : public ExamDialogsTest {
protected:
    void Show(const std::function<void(frmRequestingDoctor&)>& handler)
    {
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<frmRequestingDoctor&>(d)); });
        core::ShowWindow(core::windows::frmRequestingDoctor);
    }
    // The box array runs opposite to the reading order: index 1 is the code and index 0 the name.
    static QLineEdit* Code(frmRequestingDoctor& w) { return w.txtRequestingDoctor[1]; }
    static QLineEdit* Name(frmRequestingDoctor& w) { return w.txtRequestingDoctor[0]; }
};

TEST_F(RequestingDoctor, ThePatientsKnownDoctorOpensFilledAndOKTakesIt)
{
    // The dialog looks up the patient's doctor while it opens, so the code has to be set before
    // Show. The old requesting code beside it proves that loading empties the previous answer.
    core::PatientDoctorCode1 = QStringLiteral("1002");
    core::RequestingDoctorCode = QStringLiteral("OLD");
    Show([&](frmRequestingDoctor& w) {
        EXPECT_EQ(Name(w)->text(), "VILLANUEVA, CARMEN");
        EXPECT_TRUE(core::RequestingDoctorCode.isEmpty()) << "emptied at load";
        ExpectDistinctAltKeys(w);
        w.cmdOption->click();
    });
    EXPECT_TRUE(LastModalAccepted());
    EXPECT_EQ(core::RequestingDoctorCode, "1002");
    EXPECT_EQ(core::RequestingDoctorName, "VILLANUEVA, CARMEN");
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(RequestingDoctor, OKRefusesEmptyBoxesAndACodeTheLookUpDidNotFind)
{
    core::PatientDoctorCode1 = QStringLiteral("9999");
    Show([&](frmRequestingDoctor& w) {
        // Code 9999 fails the look-up during opening, so the message is already there when the
        // handler starts, and both boxes are left for OK to refuse.
        EXPECT_EQ(Texts(), QStringList{"Doctor code does not exist."}) << "checked while it opens";
        w.cmdOption->click();
        EXPECT_EQ(prompts_.LastText(), "Please enter REQUESTING DOCTOR.");

        // A found doctor, then another code typed over it: the name left there does not go with that code.
        Code(w)->clear();
        Code(w)->setFocus();
        Type(Code(w), "1001");
        Enter(Code(w));
        EXPECT_EQ(Name(w)->text(), "SANTIAGO, RAMON");
        Code(w)->selectAll();
        // No Enter follows this code, so the name of 1001 still stands beside 8888. OK has to
        // check the code again instead of trusting that the name box is filled.
        Type(Code(w), "8888");
        w.cmdOption->click();
        EXPECT_EQ(prompts_.LastText(), "Doctor code does not exist.");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(core::RequestingDoctorCode.isEmpty());

        // Esc does not close it.
        Escape(Code(w));
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(w.result(), QDialog::Accepted);
    });
    EXPECT_FALSE(LastModalAccepted());
    EXPECT_TRUE(core::RequestingDoctorCode.isEmpty());
    EXPECT_TRUE(core::RequestingDoctorName.isEmpty());
}

// Code "0" stands for a doctor outside the look-up. Enter on it asks for a name and enables the
// name box, and the typed name is stored in upper case together with the code "0".
TEST_F(RequestingDoctor, CodeZeroTakesATypedName)
{
    Show([&](frmRequestingDoctor& w) {
        EXPECT_EQ(Code(w)->text(), "");
        Code(w)->setFocus();
        Type(Code(w), "0");
        Enter(Code(w));
        EXPECT_EQ(prompts_.LastText(), "Please enter the name of the requesting Doctor.");
        EXPECT_TRUE(Name(w)->isEnabled());
        Name(w)->setFocus();
        Type(Name(w), "dela cruz, pedro");
        Enter(Name(w));
        w.cmdOption->click();
    });
    EXPECT_TRUE(LastModalAccepted());
    EXPECT_EQ(core::RequestingDoctorCode, "0");
    EXPECT_EQ(core::RequestingDoctorName, "DELA CRUZ, PEDRO");
}

// From the keyboard alone Enter confirms: the patient's doctor found as the dialog opens at the first Enter, a typed
// code after the Enter that finds it, a typed name under code "0" after the Enter that leaves the name.
TEST_F(RequestingDoctor, EnterConfirmsFromTheKeyboard)
{
    // The keys go to whichever widget has the focus, not to a named box, so the cases also prove
    // that the dialog moves the focus to the right place by itself.
    const auto enter = [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); };
    const auto type = [](QDialog& d, const QString& text) { QTest::keyClicks(d.focusWidget(), text); };
    const struct {
        const char* prefilled;
        std::function<void(frmRequestingDoctor&)> keys;
        const char* code;
        const char* name;
    } cases[] = {
        {"1002", [&](frmRequestingDoctor& w) { enter(w); }, "1002", "VILLANUEVA, CARMEN"},
        {"",
         [&](frmRequestingDoctor& w) {
             type(w, "1001");
             enter(w);
             EXPECT_TRUE(w.isVisible()) << "the Enter that finds the doctor shows the name first";
             enter(w);
         },
         "1001", "SANTIAGO, RAMON"},
        {"",
         [&](frmRequestingDoctor& w) {
             type(w, "0");
             enter(w);
             EXPECT_EQ(w.focusWidget(), Name(w));
             type(w, "dela cruz, pedro");
             enter(w);
             enter(w);
         },
         "0", "DELA CRUZ, PEDRO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        core::PatientDoctorCode1 = QString::fromLatin1(c.prefilled);
        Show([&](frmRequestingDoctor& w) {
            QApplication::setActiveWindow(&w);
            // A prefilled doctor that was found puts the focus on OK, so one Enter is enough.
            // Without one it starts in the code box: 1001 then takes two Enters, and code "0" with
            // a typed name takes three.
            EXPECT_EQ(w.focusWidget(), *c.prefilled ? static_cast<QWidget*>(w.cmdOption) : Code(w));
            c.keys(w);
        });
        EXPECT_TRUE(LastModalAccepted());
        EXPECT_EQ(core::RequestingDoctorCode, c.code);
        EXPECT_EQ(core::RequestingDoctorName, c.name);
    }
}

// ---- Unsent-requests alert

class MessageAlert : public ExamDialogsTest {
protected:
    // Shows the alert and returns its answer. The answer travels twice, in the returned window
    // values and in core::SendPendingRequests, and each call checks that the two agree.
    bool Answer(const std::function<void(frmMessageAlert&)>& handler, const core::WindowValues& values = {})
    {
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<frmMessageAlert&>(d)); });
        const core::WindowValues answer = core::ShowWindow(core::windows::frmMessageAlert, values);
        EXPECT_EQ(answer.value(core::keys::SendPendingRequests).toBool(), core::SendPendingRequests);
        return answer.value(core::keys::SendPendingRequests).toBool();
    }
};

// The order of the calls matters: the close box and Esc each follow a Yes, so an answer left over
// from the showing before would come back as true and fail the test.
TEST_F(MessageAlert, YesSendsNoTheCloseBoxAndEscDoNot)
{
    EXPECT_TRUE(Answer([](frmMessageAlert& w) {
        EXPECT_EQ(w.windowTitle(), "IMPORTANT MESSAGE");
        EXPECT_TRUE(w.lblMessage->text().contains("The requests entered were not yet sent to the departments!"));
        ExpectDistinctAltKeys(w);
        w.cmdOption[0]->click();
    }));
    // After a Yes, the close box answers No rather than the earlier answer.
    EXPECT_FALSE(Answer([](frmMessageAlert& w) { w.close(); }));
    EXPECT_TRUE(Answer([](frmMessageAlert& w) { Enter(w.cmdOption[0]); }));
    EXPECT_FALSE(Answer([](frmMessageAlert& w) { Escape(w.cmdOption[0]); }));
    EXPECT_FALSE(Answer([](frmMessageAlert& w) { w.cmdOption[1]->click(); }));
}

TEST_F(MessageAlert, ThePharmacyNoticeHasOneOKButton)
{
    // A Message value turns the alert into a plain notice. The Yes button is hidden, and the No
    // button becomes OK and is moved, so confirming the notice still answers false and sends
    // nothing.
    EXPECT_FALSE(Answer(
        [](frmMessageAlert& w) {
            EXPECT_FALSE(w.cmdOption[0]->isVisibleTo(&w));
            EXPECT_EQ(w.cmdOption[1]->text(), "&OK");
            // Positions are compared in twips, 1440 to the inch, so 3420 is 2.375 inches from the
            // left.
            EXPECT_EQ(ui::LeftTwips(w.cmdOption[1]), 3420);
            EXPECT_EQ(ui::TopTwips(w.lblMessage), 540);
            EXPECT_EQ(ui::TopTwips(w.Image1), 60);
            EXPECT_EQ(w.lblMessage->text(), "ITEM IS TAGGED AS REFRIGERATED.");
            EXPECT_TRUE(w.lblMessage->alignment() & Qt::AlignHCenter);
            w.cmdOption[1]->click();
        },
        {{core::keys::Message, QStringLiteral("ITEM IS TAGGED AS REFRIGERATED.")}}));
    // The next showing is the alert again.
    Answer([](frmMessageAlert& w) {
        // Shown without a Message, the dialog must have both buttons and the "&NO" caption back.
        // The changes made for the notice may not carry over.
        EXPECT_TRUE(w.cmdOption[0]->isVisibleTo(&w));
        EXPECT_EQ(w.cmdOption[1]->text(), "&NO");
    });
}

TEST_F(MessageAlert, TheChartsExitSavesOnYesOnlyAndAsksToExitEitherWay)
{
    // The chart starts on the vital signs tab so that the last check, which expects the requests
    // tab, shows a real change of tab.
    chart::frmFinal& chart = Open(QStringLiteral("00001003"), Admission, chart::frmFinal::TabVitalSigns);
    Settle();
    core::basket::Row row{};
    row[core::basket::Dept] = QStringLiteral("LB");
    row[core::basket::Code] = QStringLiteral("LB001");
    // One unsent row in the order basket is what makes the exit raise the alert.
    core::basket::Add(*chart.mshflexOrders, row);
    int saves = 0;
    // The chart's save procedure is replaced by a counter, so the test sees whether a save was
    // asked for without storing the order.
    chart.procs.cmdSave_Click = [&] { ++saves; };

    prompts_.OnModal([](QDialog& d) { d.findChild<QPushButton*>("cmdOption(1)")->click(); });
    // Answers the exit question that follows the alert. No keeps the chart open, which lets the
    // same chart go through the next two rounds.
    prompts_.Answer(ui::Answer::No);
    chart.cmdExit_Click();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Texts(), QStringList{"Do you want to exit?"});

    prompts_.OnModal([](QDialog& d) { d.close(); });
    prompts_.Answer(ui::Answer::No);
    chart.cmdExit_Click();
    EXPECT_EQ(saves, 0) << "the close box is No";

    // Button 0 is Yes. The count goes from 0 to 1 here, so only this round has asked for a save.
    prompts_.OnModal([](QDialog& d) { d.findChild<QPushButton*>("cmdOption(0)")->click(); });
    prompts_.Answer(ui::Answer::No);
    chart.cmdExit_Click();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), int(chart::frmFinal::TabRequests));
}
