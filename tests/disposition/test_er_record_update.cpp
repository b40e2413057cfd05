// The ER record update: its layout by site and setting, the loading of the visit, the reactions to the choices, the
// checks in their order, the rows of a save in one transaction, and the keyboard.

#include "ERRecordFixture.h"
#include "Input.h"

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "disposition/DispositionState.h"
#include "disposition/UpdateERRecordData.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/IdentityBox.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Window.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

namespace {

using disposition::frmUpdateERRecord;
using disposition_tests::Enter;
using disposition_tests::Press;
using disposition_tests::Type;

// The tests share one seeded visit, 000095001B of patient 00005001. A test sets rows, site and
// parameters first, opens the window, drives its widgets as a nurse would, then reads messages,
// widgets and rows back. The order matters because the window reads its record once on opening, so
// a row changed afterwards would not show. The helpers below name the visit in their SQL and keep
// reading it whichever visit a window shows.
class ERRecordUpdate : public testsupport::ERRecordTest {
protected:
    void SetStatus(const char* status)
    {
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = ? WHERE IdNum = '000095001B'",
             {QString::fromLatin1(status)});
    }
    // A window whose record passes every check: sent home, admitted and discharged at the ER.
    std::unique_ptr<frmUpdateERRecord> OpenComplete()
    {
        // Opening already selects a category from the stored status, so the classification is what
        // is still missing. A test that turns on further required fields, such as the condition on
        // discharge, has to fill those itself.
        auto w = Open();
        w->optERClassGroup->setValue(0, true);
        return w;
    }
    void Save(frmUpdateERRecord& w, const QString& user = QStringLiteral("NURSE1"), std::function<void()> during = {})
    {
        // The sign-in appears while the click is still being handled, so its answer must be queued
        // before the click. An empty user stands for a cancelled sign-in. What is passed as during
        // runs while the sign-in is open, after the checks that come before it and ahead of the
        // writing.
        QueueSignIn(user, std::move(during));
        w.cmdSave->click();
    }
    QString OutPatient(const char* column)
    {
        // A column name cannot be a bound parameter, so it is put into the statement text as it
        // stands. Pass literals here, not data.
        return Scalar(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000095001B'")
                          .arg(QLatin1String(column)));
    }
    QString ERMaster(const char* column)
    {
        // As the text goes straight after SELECT, an expression works as well as a column; the
        // BALQ test passes a CONCAT of five columns to read them in one go.
        return Scalar(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000095001B'")
                          .arg(QLatin1String(column)));
    }
    QString History(const char* column)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = '000095001B'")
                          .arg(QLatin1String(column)));
    }
    void AddDeathRow(const char* type = "N")
    {
        // The row carries the hospital number and no visit number, so it belongs to the patient
        // and is found from a later visit too. Type N corresponds to optDeathType(1) and D to
        // optDeathType(0).
        Exec("INSERT INTO STATION..tbERDeathMaster (Hospnum, DeathType, DateTimeExpired, DateTimeReleased, "
             "FuneralParlor, UserID) VALUES ('00005001', ?, '2026-03-01 10:15:00', '2026-03-01 13:45:00', "
             "'ST. PETER', 'NURSE1')",
             {QString::fromLatin1(type)});
    }
};

// ---- Layout by site and setting

TEST_F(ERRecordUpdate, SiteAndSettingMatrix)
{
    // One row of the matrix: the site and the parameters switched on, then the texts and the
    // visible controls expected from them.
    struct Case {
        const char* label;
        const char* site;
        std::vector<const char*> parameters;
        QString title;
        QString categoryFrame; // empty: the frame is hidden
        QString classFrame;
        QString option0;       // optERClass(0)
        QString patient0;      // optPatient(0)
        std::vector<int> classesShown;
        bool proceduresShown;
        bool conditionShown;
    };
    const QString normal = QStringLiteral("Update Emergency Room Record ( Result Entry )");
    // The rows show how site and parameters combine. With both class parameters on, the unnamed
    // site goes from classes 0-9 to 0-13. ZQ starts from 0 and 1, and ERShowK4VZNewERClass adds
    // 11, 12 and 13 there but not 10. BALQ keeps 0-7 even with that parameter on, and is the row
    // that shows the procedure boxes.
    const Case cases[] = {
        {"elsewhere", "", {}, normal, "Patient Category", "ER Classification", "Adm. and Dcr. at ER", "Consultation",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false},
        {"referred to ACC and the new classes", "", {"ERShowReferredACC", "ERShowK4VZNewERClass"}, normal,
         "Patient Category", "ER Classification", "Adm. and Dcr. at ER", "Consultation",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false, false},
        {"condition on discharge", "", {"ERShowConditionDischarge"}, normal, "Patient Category", "ER Classification",
         "Adm. and Dcr. at ER", "Consultation", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, true},
        {"ZQ", "ZQ", {}, normal, "Disposition", "Condition on Discharge", "Improved", "Home", {0, 1}, false, false},
        {"ZQ with the new classes", "ZQ", {"ERShowK4VZNewERClass"}, normal, "Disposition", "Condition on Discharge",
         "Improved", "Home", {0, 1, 11, 12, 13}, false, false},
        {"TIPVE", "TIPVE", {}, "Update Discharge Status", "Patient Category", "ER Classification",
         "Adm. and Dcr. at ER", "Consultation", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, false},
        {"BALQ", "BALQ", {"ERShowK4VZNewERClass"}, normal, "", "ER Patient Disposition", "Discharged/Sent Home",
         "Consultation", {0, 1, 2, 3, 4, 5, 6, 7}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        core::SiteCode = QString::fromLatin1(c.site);
        // Parameters outlast a row of the loop, so the three are switched off before the row's own
        // are switched on. Otherwise the two set by the second row would still be on in the third.
        for (const char* p : {"ERShowReferredACC", "ERShowK4VZNewERClass", "ERShowConditionDischarge"})
            SetParameter(p, false);
        for (const char* p : c.parameters)
            SetParameter(p, true);
        // The site and the parameters must stand before this call, since the window is laid out
        // from them as it opens.
        auto w = Open();
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->fraPatientType->isVisible(), !c.categoryFrame.isEmpty());
        if (!c.categoryFrame.isEmpty())
            EXPECT_EQ(w->fraPatientType->title(), c.categoryFrame);
        EXPECT_EQ(w->fraERClassification->title(), c.classFrame);
        EXPECT_EQ(w->optERClass[0]->text(), c.option0);
        EXPECT_EQ(w->optPatient[0]->text(), c.patient0);
        std::vector<int> shown;
        // isVisible() is true only when the parents are shown too, so this collects the options
        // that can really be seen on the tab the window opens with, not merely those that were not
        // hidden themselves.
        for (int i = 0; i < 14; ++i)
            if (w->optERClass[i]->isVisible())
                shown.push_back(i);
        EXPECT_EQ(shown, c.classesShown);
        EXPECT_EQ(w->fraERClass->isVisible(), c.proceduresShown);
        EXPECT_EQ(w->fraCondition->isVisible(), c.conditionShown);
        // Category 5 is shown at ZQ alone. It still exists at the other sites, where a stored
        // status can select it while it is hidden.
        EXPECT_EQ(w->optPatient[5]->isVisible(), core::SiteCode == "ZQ");
        EXPECT_FALSE(w->DeathTabShown());
        EXPECT_FALSE(w->fraReason->isEnabled());
        if (c.proceduresShown) {
            // Of the 13 procedure boxes BALQ shows five, and their indexes have a gap: 3 to 6,
            // then 12. The index is what the save stores, so the boxes cannot be renumbered to
            // close the gap.
            std::vector<int> boxes;
            for (int i = 0; i < 13; ++i)
                if (w->chkERClass[i]->isVisible())
                    boxes.push_back(i);
            EXPECT_EQ(boxes, (std::vector<int>{3, 4, 5, 6, 12}));
        }
    }
}

// ---- Loading

TEST_F(ERRecordUpdate, LoadingFillsTheWindowFromTheVisitItsRecordAndThePatient)
{
    // Codes and names share one control array, the name five places after its code. Doctor2 = 1002
    // therefore goes to txtDoctor(1) and its name to txtDoctor(6); Service2 and the first
    // diagnosis follow the same pattern.
    Exec("UPDATE PATIENT_DATA..tbOutPatient SET Doctor2 = '1002', Service2 = 'SUR' WHERE IdNum = '000095001B'");
    Exec("UPDATE PATIENT_DATA..tboutpatienthistory SET Findings = 'AGE', Medications = 'ORS', BriefHistory = 'LBM', "
         "Diagnosis1 = 'A09', DiagnosisDesc1 = 'DIARRHOEA', ChiefComplaintID1 = '002' WHERE IDNum = '000095001B'");
    // Classification 7 is the referral, the one whose reaction touches the referral boxes, so it
    // is stored together with referral texts to prove that these survive the loading. The column
    // ReferredFrom is what fills txtReferredTo.
    Exec("UPDATE PATIENT_DATA..tbERMaster SET ERClassification = '7', ReasonofReferral = 'NO ICU BED', "
         "ReferredFrom = 'CITY HOSPITAL', DischargeRemarks = 'WITH RELATIVES', "
         "DateTimeTransferred = '2026-03-02 08:30:00' WHERE IdNum = '000095001B'");
    auto w = Open();
    EXPECT_EQ(w->lblHospitalNo->text(), "00005001");
    EXPECT_EQ(w->lblAdmissionNo->text(), "000095001B");
    EXPECT_EQ(w->lblERNo->text(), "00095001");
    EXPECT_EQ(w->lblPatientName[0]->text(), "SANTOS");
    EXPECT_EQ(w->lblPatientName[2]->text(), "CRUZ");
    EXPECT_TRUE(w->optSex[1]->isChecked());
    EXPECT_EQ(w->lblBirthDate[1]->text(), "20");
    EXPECT_TRUE(w->optType[0]->isChecked());
    // No discharge yet: today's server date proposed.
    EXPECT_EQ(w->mskDcrDate->Text(), core::ServerNow.date().toString("MM/dd/yyyy"));
    EXPECT_EQ(w->txtDoctor[0]->text(), "1001");
    EXPECT_EQ(w->txtDoctor[6]->text(), "REYES, ANA M");
    EXPECT_EQ(w->txtService[6]->text(), "SURGERY");
    // The description stored with the visit is shown, not the one belonging to the code: A09 is
    // looked up as DIARRHOEA AND GASTROENTERITIS when a record is saved, yet the stored DIARRHOEA
    // stays here.
    EXPECT_EQ(w->txtICDCode[5]->text(), "DIARRHOEA");
    EXPECT_EQ(w->txtFindings->toPlainText(), "AGE");
    EXPECT_EQ(w->txtBriefHistory->toPlainText(), "LBM");
    // The history row's complaints replace the visit's.
    EXPECT_EQ(w->txtChiefComplaints->toPlainText(), "FEVER FOR 3 DAYS");
    EXPECT_EQ(w->lblChiefID[0]->text(), "ABDOMINAL PAIN");
    // The classification's reaction empties the referral texts; the later loading steps fill them again.
    EXPECT_TRUE(w->optERClass[7]->isChecked());
    EXPECT_TRUE(w->fraReason->isEnabled());
    EXPECT_EQ(w->txtReasonofReferral->toPlainText(), "NO ICU BED");
    EXPECT_EQ(w->txtReferredTo->text(), "CITY HOSPITAL");
    EXPECT_EQ(w->txtRemarks->toPlainText(), "WITH RELATIVES");
    // One stored column, DateTimeTransferred, is split over two editors; the save joins them
    // again.
    EXPECT_EQ(w->dtpDateTransferred->date(), QDate(2026, 3, 2));
    EXPECT_EQ(w->dtpTimeTransferred->time(), QTime(8, 30));
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(ERRecordUpdate, StoredStatusSelectsItsChoiceWithoutAskingTheAdmissionQuestion)
{
    // The expected choices for a stored status letter, with -1 standing for no selection, or at
    // BALQ also for the classification.
    struct Case {
        const char* site;
        const char* status;
        bool noDefault;
        int patient; // -1 none
        int erClass; // at BALQ, -1 none
    };
    // S and F share category 4, and an empty status gives category 0 unless the parameter forbids
    // a default. At BALQ the letter selects a classification instead and the category stays at 0,
    // so F means category 4 elsewhere but classification 7 there. R selects category 5 even though
    // the unnamed site does not show it.
    const Case cases[] = {
        {"", "E", false, 0, -1}, {"", "D", false, 1, -1}, {"", "A", false, 2, -1}, {"", "M", false, 3, -1},
        {"", "S", false, 4, -1}, {"", "F", false, 4, -1}, {"", "R", false, 5, -1}, {"", "", false, 0, -1},
        {"", "", true, -1, -1},  {"BALQ", "X", false, 0, 5}, {"BALQ", "K", false, 0, 4}, {"BALQ", "F", false, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + "/" + c.status);
        core::SiteCode = QString::fromLatin1(c.site);
        // Set for each row, true or false, so that the one row without a default does not affect
        // the rows after it.
        SetParameter("ERNoDefaultPatientCategory", c.noDefault);
        SetStatus(c.status);
        // Cleared before the opening, so that a question asked while loading would be caught by
        // the last check of the loop. Status A is the row at risk: it selects the category that
        // asks for confirmation when it is clicked.
        prompts_.Clear();
        auto w = Open();
        std::optional<int> patient = w->optPatientGroup->Selected();
        EXPECT_EQ(patient.value_or(-1), c.patient);
        if (c.erClass >= 0)
            EXPECT_EQ(w->optERClassGroup->Selected().value_or(-1), c.erClass);
        EXPECT_TRUE(MessageTexts().isEmpty());
    }
}

TEST_F(ERRecordUpdate, DeathTabShowsTheDeathRowOrTodayForADeath)
{
    // Both conditions for the death tab are arranged here, the parameter and the status of a
    // death. Without a death row the window proposes optDeathType(0) and today's date.
    SetParameter("ERShowDeathInfo", true);
    SetStatus("D");
    {
        auto w = Open();
        ASSERT_TRUE(w->DeathTabShown());
        EXPECT_TRUE(w->optDeathType[0]->isChecked());
        EXPECT_EQ(w->dtpDateExpired->date(), core::ServerNow.date());
        EXPECT_EQ(w->dtpDateReleased->date(), core::ServerNow.date());
        EXPECT_TRUE(w->txtFuneral->text().isEmpty());
    }
    // Added only after the first window is gone, and before the second opens, because a window
    // already open would not read the row.
    AddDeathRow("N");
    auto w = Open();
    EXPECT_TRUE(w->optDeathType[1]->isChecked());
    EXPECT_EQ(w->dtpDateExpired->date(), QDate(2026, 3, 1));
    EXPECT_EQ(w->dtpTimeReleased->time(), QTime(13, 45));
    EXPECT_EQ(w->txtFuneral->text(), "ST. PETER");
    // Another choice hides the tab; without the parameter no choice shows it.
    w->optPatientGroup->setValue(0, true);
    EXPECT_FALSE(w->DeathTabShown());
    // Changed while the window is open: selecting the death category afterwards keeps the tab
    // hidden, so the parameter is consulted when the choice is made and not just at the opening.
    SetParameter("ERShowDeathInfo", false);
    w->optPatientGroup->setValue(1, true);
    EXPECT_FALSE(w->DeathTabShown());
}

TEST_F(ERRecordUpdate, RecordIsReadOnceSoActivationKeepsWhatWasTyped)
{
    // Two ways of coming back are tried: hiding and showing, which repeats the show event, and an
    // activation event. If either loaded the record again, the typed text and doctor code would be
    // overwritten from the tables.
    auto w = Open();
    w->txtFindings->setPlainText(QStringLiteral("TYPED"));
    w->txtDoctor[0]->setText(QStringLiteral("1002"));
    // The return from a look-up or the sign-in activates the window again.
    w->hide();
    w->show();
    // Sent directly to the window, so it arrives before the next line and does not depend on
    // whether the window system really activates the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(w->txtFindings->toPlainText(), "TYPED");
    EXPECT_EQ(w->txtDoctor[0]->text(), "1002");
}

// ---- The reactions to the choices

TEST_F(ERRecordUpdate, ForAdmissionAsksAndLocksTheContradictingClasses)
{
    auto w = Open();
    // The answer has to wait in the queue before the click, as the question is asked inside it. No
    // leaves no category selected at all; it does not bring back the one chosen before.
    prompts_.Answer(ui::Answer::No);
    w->optPatient[2]->click();
    EXPECT_FALSE(w->optPatientGroup->Selected().has_value());
    EXPECT_TRUE(w->optERClass[7]->isEnabled());

    // A class that contradicts an admission is chosen first, so the test can see that locking it
    // also takes its mark away. A class that stayed marked while disabled could still be saved,
    // and the nurse could not undo it.
    w->optERClass[8]->click();
    prompts_.Answer(ui::Answer::Yes);
    w->optPatient[2]->click();
    EXPECT_TRUE(w->optPatient[2]->isChecked());
    EXPECT_FALSE(w->optERClass[7]->isEnabled());
    EXPECT_FALSE(w->optERClass[8]->isEnabled());
    EXPECT_FALSE(w->optERClass[8]->isChecked());
    // Nothing was cleared between the two clicks, so the question was asked once for No and once
    // for Yes.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(Messages()[0].text.startsWith("Are you sure that this patient is for admission?"));
    EXPECT_EQ(Messages()[0].title, "Confirmation");
    // Another category gives them back.
    w->optPatient[0]->click();
    EXPECT_TRUE(w->optERClass[7]->isEnabled());
}

TEST_F(ERRecordUpdate, ReferralFramesFollowTheClassificationAndAtZQTheDisposition)
{
    auto w = Open();
    // Classification 7 opens the referral frames. Leaving it closes them and empties both boxes,
    // so that texts of a referral given up are not kept behind disabled controls.
    w->optERClass[7]->click();
    EXPECT_TRUE(w->fraReason->isEnabled());
    w->txtReasonofReferral->setPlainText(QStringLiteral("NO ICU BED"));
    w->txtReferredTo->setText(QStringLiteral("CITY HOSPITAL"));
    w->optERClass[0]->click();
    EXPECT_FALSE(w->fraReferredTo->isEnabled());
    EXPECT_TRUE(w->txtReasonofReferral->toPlainText().isEmpty());
    EXPECT_TRUE(w->txtReferredTo->text().isEmpty());

    // A second window is needed, because the first was laid out before the site changed.
    core::SiteCode = "ZQ";
    SetParameter("ERShowDeathInfo", true);
    auto zq = Open();
    // At ZQ category 1 means a transfer, while at the other sites the same index is a death. The
    // death parameter is on here to prove that the index alone does not bring up the death tab.
    zq->optPatient[1]->click(); // "Transferred"
    EXPECT_TRUE(zq->fraReason->isEnabled());
    EXPECT_EQ(zq->fraReason->title(), "Reason of Transfer");
    EXPECT_EQ(zq->fraReferredTo->title(), "Transferred To");
    EXPECT_FALSE(zq->DeathTabShown());
    zq->txtReferredTo->setText(QStringLiteral("CITY HOSPITAL"));
    zq->optPatient[0]->click(); // "Home"
    EXPECT_FALSE(zq->fraReason->isEnabled());
    EXPECT_TRUE(zq->txtReferredTo->text().isEmpty());
}

TEST_F(ERRecordUpdate, NoDischargeDateForAdmissionHidesTheDateAndBringsBackTheProposedOne)
{
    SetParameter("ERNoDcrDateForAdm", true);
    auto w = Open();
    // Remembered before the choice, since hiding the date also empties it, and choosing another
    // class has to put this same proposal back.
    const QString proposed = w->mskDcrDate->Text();
    w->optERClass[2]->click();
    EXPECT_FALSE(w->mskDcrDate->isVisible());
    EXPECT_FALSE(w->dtpDcrTime->isVisible());
    // An empty masked box does not return an empty string: the blanks and the slashes of the mask
    // remain. Comparing with an empty text would fail here.
    EXPECT_EQ(w->mskDcrDate->Text(), "  /  /    ");
    w->optERClass[0]->click();
    EXPECT_TRUE(w->mskDcrDate->isVisible());
    EXPECT_EQ(w->mskDcrDate->Text(), proposed);
}

TEST_F(ERRecordUpdate, DischargeDateCheckAcceptsTodayAndRefusesTomorrowAndBeforeAdmission)
{
    auto w = Open();
    const QDate today = core::ServerNow.date();
    struct Case {
        QDate date;
        bool accepted;
    };
    // The accepted range runs from the admission date to today. These are its upper end and the
    // first day outside it on either side; the lower bound is taken from the window, as the
    // admission date belongs to the visit.
    const Case cases[] = {{today, true}, {today.addDays(1), false}, {w->dtpAdmDate->date().addDays(-1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        prompts_.Clear();
        // Setting the text does not check it. The refused rows expect exactly one message, and
        // that one comes from the explicit check on the next line.
        w->mskDcrDate->SetText(c.date.toString("MM/dd/yyyy"));
        EXPECT_EQ(w->CheckDischargeDate(), c.accepted);
        EXPECT_EQ(MessageTexts(), c.accepted ? QStringList{} : QStringList{"Invalid discharge date."});
        // A refused date is wiped, so the box does not keep a value the check has turned down.
        EXPECT_EQ(w->mskDcrDate->Text(), c.accepted ? c.date.toString("MM/dd/yyyy") : "  /  /    ");
    }
    // Typing the last digit of a date checks it at once.
    w->mskDcrDate->setFocus();
    // Emptied and the cursor put at the start, so that eight typed digits fill the mask from the
    // month on. The mask supplies the slashes, and the eighth digit sets off the check without
    // leaving the box.
    w->mskDcrDate->SetText(QString());
    w->mskDcrDate->setCursorPosition(0);
    prompts_.Clear();
    Type(w->mskDcrDate, today.addDays(2).toString("MMddyyyy"));
    EXPECT_EQ(MessageTexts(), QStringList{"Invalid discharge date."});
}

// ---- Look-ups and keys

TEST_F(ERRecordUpdate, LookUpsFillTheNameAndMoveOnOrSayTheCodeDoesNotExist)
{
    auto w = Open();
    // The page has to be the current one first: a box on a hidden page cannot take the focus, and
    // the test then checks that the focus moves on.
    w->tabERRecord->setCurrentIndex(0);
    w->txtDoctor[1]->setFocus();
    w->txtDoctor[1]->setText(QStringLiteral("1001"));
    Enter(w->txtDoctor[1]);
    // The name lands five places after the code, here from 1 to 6.
    EXPECT_EQ(w->txtDoctor[6]->text(), "DELA CRUZ, JUAN");
    EXPECT_NE(QApplication::focusWidget(), w->txtDoctor[1]);

    // An unknown code leaves everything as it was: the typed 9999 stays for correction, and the
    // name box belonging to it, 2 + 5 = 7, is not emptied. One message in total also shows that
    // the successful look-up before it said nothing.
    w->txtDoctor[2]->setText(QStringLiteral("9999"));
    w->txtDoctor[7]->setText(QStringLiteral("KEPT"));
    Enter(w->txtDoctor[2]);
    EXPECT_EQ(MessageTexts(), QStringList{"Doctor code does not exist."});
    EXPECT_EQ(w->txtDoctor[2]->text(), "9999");
    EXPECT_EQ(w->txtDoctor[7]->text(), "KEPT");

    w->txtService[1]->setText(QStringLiteral("SUR"));
    // The button beside a code runs the same kind of look-up as Enter in the box.
    w->cmdService[1]->click();
    EXPECT_EQ(w->txtService[6]->text(), "SURGERY");

    w->tabERRecord->setCurrentIndex(1);
    w->txtChiefID[1]->setText(QStringLiteral("001"));
    Enter(w->txtChiefID[1]);
    EXPECT_EQ(w->lblChiefID[1]->text(), " FEVER");
    // One Backspace removes the whole code, not its last digit, and the name with it. With 00 left
    // in the box, the name beside it would belong to another code.
    Press(w->txtChiefID[1], Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(w->txtChiefID[1]->text().isEmpty());
    EXPECT_TRUE(w->lblChiefID[1]->text().isEmpty());

    w->txtICDCode[0]->setText(QStringLiteral("R50.9"));
    Enter(w->txtICDCode[0]);
    EXPECT_EQ(w->txtICDCode[5]->text(), "FEVER, UNSPECIFIED");

    // One diet code fills two boxes, the name and the remarks; both are later carried by the
    // notice to the admitting office.
    w->txtDietID->setText(QStringLiteral("05"));
    Enter(w->txtDietID);
    EXPECT_EQ(w->txtDietName->text(), "LOW SALT, LOW FAT DIET");
    EXPECT_EQ(w->txtDietRemarks->text(), "NO ADDED SALT");
}

TEST_F(ERRecordUpdate, ApostropheNeverReachesABox)
{
    auto w = Open();
    w->tabERRecord->setCurrentIndex(0);
    // The referral box is normally closed unless a referral is chosen. The box and its frame are
    // both enabled by hand, as a child of a disabled frame takes no keys.
    w->txtReferredTo->setEnabled(true);
    w->fraReferredTo->setEnabled(true);
    w->txtReferredTo->setFocus();
    Type(w->txtReferredTo, QStringLiteral("ST. LUKE'S"));
    EXPECT_EQ(w->txtReferredTo->text(), "ST. LUKES");
    w->tabERRecord->setCurrentIndex(1);
    // The same rule on a multi-line box, which is a different widget class from the single-line
    // one above.
    w->txtFindings->setFocus();
    Type(w->txtFindings, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(w->txtFindings->toPlainText(), "OBRIEN");
}

// ---- The checks, in order

TEST_F(ERRecordUpdate, ChecksRefuseInTheirOrderAndWriteNothing)
{
    // These two switches make the diagnosis and the complaints compulsory. Together with the two
    // parameters they let the optional checks take part in the sequence.
    core::NurseERMustDiagnosis = true;
    core::NurseERMustComplaints = true;
    SetParameter("ERShowConditionDischarge", true);
    SetParameter("ERNoDefaultPatientCategory", true);
    Exec("UPDATE PATIENT_DATA..tboutpatienthistory SET ChiefComplaints = NULL WHERE IDNum = '000095001B'");
    // Taken after the rows are arranged, so that any later difference can only come from the
    // window.
    const QStringList before = Snapshot();
    auto w = Open();
    // With no complaints in the history row, those of the visit itself could still be shown, and
    // the check for missing complaints would then not be reached.
    w->txtChiefComplaints->clear();

    struct Step {
        QString message;
        int tab;                         // -1: the tab does not change
        // Removes the cause of this refusal and nothing more, so that the next click is stopped by
        // the next check.
        std::function<void()> fix;       // what the nurse then corrects
        // Rows that name no icon expect the critical one; the first four checks name the
        // information icon.
        ui::Icon icon = ui::Icon::Critical;
    };
    const QDate today = core::ServerNow.date();
    // The table order is the order of the checks. Findings are measured without the blanks around
    // them: " AB " counts two characters and is too short, " ABC " counts three and passes.
    // Complaints are satisfied by a complaint code alone, as the text box is still empty at that
    // point.
    const std::vector<Step> steps = {
        {"Please indicate Patient Category.", 0, [&] { w->optPatientGroup->setValue(0, true); }, ui::Icon::Information},
        {"Please indicate ER Classification.", 0, [&] { w->optERClass[7]->click(); }, ui::Icon::Information},
        {"Please indicate reason of referral.", 0, [&] { w->txtReasonofReferral->setPlainText("NO ICU BED"); },
         ui::Icon::Information},
        {"Please indicate where the patient was referred to.", 0, [&] { w->txtReferredTo->setText("CITY HOSPITAL"); },
         ui::Icon::Information},
        {"Please provide discharge date.", 0,
         [&] {
             // The missing date is supplied as exactly the moment of admission, which provokes the
             // next check: a discharge at the same time as the admission is refused, not just an
             // earlier one.
             w->mskDcrDate->SetText(w->dtpAdmDate->date().toString("MM/dd/yyyy"));
             w->dtpDcrTime->setTime(w->dtpAdmTime->time());
         }},
        {"You can't discharge this patient earlier than the date and time of admission.", 0,
         [&] {
             // The last second of today is later than an admission earlier today or on a previous
             // day. If the admission is today, its time is moved to midnight so that the two can
             // never be equal, whatever the hour the test runs.
             w->mskDcrDate->SetText(today.toString("MM/dd/yyyy"));
             w->dtpDcrTime->setTime(QTime(23, 59, 59));
             if (today == w->dtpAdmDate->date())
                 w->dtpAdmTime->setTime(QTime(0, 0));
         }},
        {"Please provide diagnosis/findings for the patient.", 1, [&] { w->txtFindings->setPlainText(" AB "); }},
        {"Description of Diagnosis/findings is too short.", -1, [&] { w->txtFindings->setPlainText(" ABC "); }},
        {"Please provide chief complaints of the patient.", 1, [&] { w->txtChiefID[0]->setText("001"); }},
        {"Please provide condition on discharge.", 0, [&] { w->optConditionGroup->setValue(0, true); }},
    };
    // The opening proposes today as the discharge date, so it has to be emptied or the check for a
    // missing date would be passed unseen.
    w->mskDcrDate->SetText(QString());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message.toStdString());
        prompts_.Clear();
        const int start = s.tab == 0 ? 1 : 0; // each check starts from another tab than the one it shows
        w->tabERRecord->setCurrentIndex(start);
        // Clicked without queuing a sign-in, because these refusals come before it. A check that
        // moved behind the sign-in would show up here.
        w->cmdSave->click();
        // Stops the test at the first wrong message, since the later steps rely on each correction
        // having answered its own refusal.
        ASSERT_EQ(MessageTexts(), QStringList{s.message});
        EXPECT_EQ(Messages()[0].title, "Notification");
        EXPECT_EQ(Messages()[0].icon, s.icon);
        EXPECT_EQ(w->tabERRecord->currentIndex(), s.tab >= 0 ? s.tab : start);
        s.fix();
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Snapshot(), before);

    // Everything corrected: the sign-in comes next, and a cancelled one with No writes nothing.
    prompts_.Clear();
    // A cancelled sign-in asks whether to continue; this No is the answer to that question.
    prompts_.Answer(ui::Answer::No);
    Save(*w, QString());
    EXPECT_EQ(MessageTexts(), (QStringList{
                                           "Transaction was not saved! \nAre you sure you want to continue?"}));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ERRecordUpdate, ChecksBeforeTheCategory)
{
    struct Case {
        const char* label;
        // May change the window, the tables or the parameters. It runs on an open window that
        // would otherwise pass, so whatever it does is the single reason for the refusal.
        std::function<void(frmUpdateERRecord&)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"no patient", [](frmUpdateERRecord& w) { w.lblPatientName[0]->clear(); },
         "Can't save incomplete data. Please select patient."},
        {"unpaid assessment of this visit",
         [this](frmUpdateERRecord&) {
             // Switched on after the window has opened, so the parameter must be read when the
             // record is saved.
             SetParameter("ERCheckAssessResultEntry", true);
             Exec("INSERT INTO BILLING..tbCashAssessment (AssessNum, IdNum, HospNum, StationID, RecordStatus) "
                  "VALUES ('A1', '000095001B', '00005001', 'ER', NULL)");
         },
         "You can't discharge patient right now. There are still unpaid assessments."},
        {"same-day request for admission",
         [this](frmUpdateERRecord& w) {
             SetParameter("ERCheckSameDayForAdmission", true);
             // The request names another visit, 000090009B, but the same hospital number: requests
             // of the day are matched by patient.
             Exec("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, "
                  "requestdate) VALUES ('00005001', '000090009B', NULL, GETDATE())");
             // Choosing the admission asks for confirmation. The answer and the message it leaves
             // are cleared, so they do not mix with the refusal being tested.
             prompts_.Answer(ui::Answer::Yes);
             w.optPatient[2]->click();
             prompts_.Clear();
         },
         "Patient has current pending request for admission. Please double-check list."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto w = OpenComplete();
        c.arrange(*w);
        // Taken after the arrangement, which itself inserts rows in two of the three cases.
        const QStringList before = Snapshot();
        prompts_.Clear();
        w->cmdSave->click();
        EXPECT_EQ(MessageTexts(), QStringList{c.message});
        EXPECT_EQ(Snapshot(), before);
        // The inserted rows stay in the tables for the rest of the loop. With its parameter left
        // on, the unpaid assessment would stop the third case before the admission request is
        // looked at.
        SetParameter("ERCheckAssessResultEntry", false);
        SetParameter("ERCheckSameDayForAdmission", false);
    }
}

TEST_F(ERRecordUpdate, UnpaidAssessmentOfAnotherVisitDoesNotStopThisOne)
{
    // The counterpart of the refusal in the test above: the row is equally unpaid, but both its
    // visit and hospital numbers are different.
    SetParameter("ERCheckAssessResultEntry", true);
    // The chart shows another visit that has one: this window's visit has none.
    Exec("INSERT INTO BILLING..tbCashAssessment (AssessNum, IdNum, HospNum, StationID, RecordStatus) "
         "VALUES ('A1', '000095099B', '00005099', 'ER', NULL)");
    auto w = OpenComplete();
    Save(*w);
    EXPECT_EQ(MessageTexts(), (QStringList{"ER record successfully updated."}));
    EXPECT_EQ(Messages().back().icon, ui::Icon::Information) << "a success says so with the information icon";
}

TEST_F(ERRecordUpdate, MissingTypeOfDeathIsRefusedBeforeAnythingIsWritten)
{
    SetParameter("ERShowDeathInfo", true);
    AddDeathRow("N");
    auto w = OpenComplete();
    w->optPatient[1]->click();
    ASSERT_TRUE(w->DeathTabShown());
    // The stored row of type N had selected choice 1. Taking that mark away is the way to reach a
    // death without a type, since the window otherwise preselects one.
    w->optDeathTypeGroup->setValue(1, false);
    const QStringList before = Snapshot();
    prompts_.Clear();
    // No sign-in is queued: a missing type has to be refused before it, well ahead of the delete
    // that replaces the old death row.
    w->cmdSave->click();
    EXPECT_EQ(MessageTexts(), QStringList{"Please select type of death."});
    EXPECT_EQ(w->tabERRecord->currentIndex(), frmUpdateERRecord::kDeathTab);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ERRecordUpdate, PendingRequestsStopTheSaveAfterTheSignIn)
{
    Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, "
         "RequestNum, RECORDSTATUS, RequestDate) VALUES ('000095001B', '00005001', 'LB', 'CBC', 'CBC', 1, 'R1', NULL, "
         "GETDATE())");
    auto w = OpenComplete();
    const QStringList before = Snapshot();
    // Goes through a full sign-in, unlike the refusals before it: pending requests are looked for
    // once the nurse has signed in. The request counts as pending because its RECORDSTATUS is
    // null.
    Save(*w);
    EXPECT_EQ(MessageTexts(), (QStringList{
                                           "Records indicate that this patient has pending requests. \n"
                                           "You can`t discharge this patient."}));
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ERRecordUpdate, SameDayAdmissionRequestMadeDuringTheSignInIsRefusedAfterTheRollback)
{
    SetParameter("ERCheckSameDayForAdmission", true);
    auto w = OpenComplete();
    prompts_.Answer(ui::Answer::Yes);
    w->optPatient[2]->click();
    const QStringList before = Snapshot();
    prompts_.Clear();
    // The check before the sign-in passes; another station sends a request while the nurse signs in.
    Save(*w, QStringLiteral("NURSE1"), [this] {
        // Runs inside the sign-in, between the first check and the transaction. The save has to
        // look again by itself, or this request would go unnoticed.
        Exec("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, requestdate) "
             "VALUES ('00005001', '000090009B', NULL, GETDATE())");
    });
    EXPECT_EQ(MessageTexts(), (QStringList{
                                           "Patient has current pending request for admission. Please double-check "
                                           "list."}));
    EXPECT_FALSE(Messages()[0].refused);
    QStringList after = Snapshot();
    // The request inserted during the sign-in is meant to stay, so the rows of its table are left
    // out before comparing. Snapshot lines start with the table name, which makes the prefix
    // enough to find them.
    after.removeIf([](const QString& row) { return row.startsWith("PATIENT_DATA..tbER_Admitting_Communication"); });
    EXPECT_EQ(after, before);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ERRecordUpdate, PendingRequestAtTheCommitRollsTheWholeSaveBack)
{
    auto w = OpenComplete();
    // Calls the save directly with a hand-made row, past the checks of the window, to show that
    // the transaction makes the check on its own.
    disposition::ERRecordSave row;
    row.HospNum = "00005001";
    row.IdNum = "000095001B";
    row.Status = "E";
    row.UserID = "NURSE1";
    row.AdmissionDateTime = QDateTime::currentDateTime().addSecs(-3600);
    row.RefusePendingRequests = true;
    Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, "
         "RequestNum, RECORDSTATUS, RequestDate) VALUES ('000095001B', '00005001', 'LB', 'CBC', 'CBC', 1, 'R1', NULL, "
         "GETDATE())");
    const QStringList before = Snapshot();
    EXPECT_EQ(disposition::SaveERRecord(session_.Conn(), row), disposition::ERRecordSaveOutcome::PendingRequests);
    EXPECT_EQ(Snapshot(), before);
    // The same row with the request still pending: the flag alone decides between a rollback and a
    // save.
    row.RefusePendingRequests = false;
    EXPECT_EQ(disposition::SaveERRecord(session_.Conn(), row), disposition::ERRecordSaveOutcome::Saved);
    EXPECT_EQ(OutPatient("OPDStatus"), "E");
}

// ---- The save

TEST_F(ERRecordUpdate, SaveWritesTheWholeRecordAndTheUpdateLineThenCloses)
{
    SetParameter("ERShowConditionDischarge", true);
    auto w = Open();
    // Chosen before the referral texts are filled, as the reaction to a classification empties
    // them.
    w->optERClass[7]->click();
    w->txtReasonofReferral->setPlainText("NO ICU BED");
    w->txtReferredTo->setText("CITY HOSPITAL");
    w->dtpDateTransferred->setDate(core::ServerNow.date());
    w->dtpTimeTransferred->setTime(QTime(0, 0, 5));
    w->optConditionGroup->setValue(1, true);
    w->txtService[1]->setText("SUR");
    w->txtDoctor[1]->setText("1002");
    // Only the code is given, with no look-up run. The save finds the description itself, which is
    // why DiagnosisDesc1 is expected further down.
    w->txtICDCode[0]->setText("A09");
    w->txtFindings->setPlainText("AGE");
    w->txtMedications->setPlainText("ORS");
    w->txtChiefComplaints->setPlainText("LBM");
    w->txtChiefID[0]->setText("002");
    w->txtBriefHistory->setPlainText("SINCE YESTERDAY");
    w->txtRemarks->setPlainText("WITH RELATIVES");
    const QDate today = core::ServerNow.date();
    w->mskDcrDate->SetText(today.toString("MM/dd/yyyy"));
    // The times are spread over today so that admission, transfer and discharge follow one
    // another: 00:00:01, 00:00:05 and 23:59:00. The odd seconds also prove that seconds reach the
    // columns.
    w->dtpDcrTime->setTime(QTime(23, 59, 0));
    w->dtpAdmDate->setDate(today);
    w->dtpAdmTime->setTime(QTime(0, 0, 1));
    Save(*w);

    EXPECT_EQ(MessageTexts(), (QStringList{"ER record successfully updated."}));
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
    const QString day = today.toString("yyyy-MM-dd");
    EXPECT_EQ(OutPatient("OPDStatus"), "E");
    EXPECT_EQ(OutPatient("Service2"), "SUR");
    EXPECT_EQ(OutPatient("Doctor2"), "1002");
    EXPECT_EQ(OutPatient("DcrDate"), day + " 23:59:00");
    EXPECT_EQ(OutPatient("AdmDate"), day + " 00:00:01");
    EXPECT_EQ(ERMaster("ERClassification"), "7");
    EXPECT_EQ(ERMaster("ReasonofReferral"), "NO ICU BED");
    // The text of txtReferredTo is stored in ReferredFrom, the same column the loading reads it
    // from.
    EXPECT_EQ(ERMaster("ReferredFrom"), "CITY HOSPITAL");
    EXPECT_EQ(ERMaster("Dcrdate"), day + " 23:59:00");
    EXPECT_EQ(ERMaster("DischargeRemarks"), "WITH RELATIVES");
    EXPECT_EQ(ERMaster("DateTimeTransferred"), day + " 00:00:05");
    EXPECT_EQ(ERMaster("DischargeCondition"), "1");
    EXPECT_EQ(History("Diagnosis1"), "A09");
    EXPECT_EQ(History("DiagnosisDesc1"), "DIARRHOEA AND GASTROENTERITIS");
    EXPECT_EQ(History("Findings"), "AGE");
    EXPECT_EQ(History("ChiefComplaint"), "LBM");
    EXPECT_EQ(History("ChiefComplaintID1"), "002");
    EXPECT_EQ(History("BriefHistory"), "SINCE YESTERDAY");
    // The line in the update log carries the discharge date and time, not the moment of the save,
    // so it can be compared exactly.
    EXPECT_EQ(Scalar("SELECT CONCAT(UserID, '|', Remarks, '|', TransDate) FROM PATIENT_DATA..tbERRecordUpdate"),
              "NURSE1|ER Record Update|" + day + " 23:59:00");
    // A patient sent home sends no notice to the admitting office, even when discharged today.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication"), 0);
    EXPECT_EQ(chartClosings_, 1);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ERRecordUpdate, ForAdmissionTodaySendsTheAdmittingNoticeWithTheDiet)
{
    struct Case {
        const char* label;
        int daysBack;
        int notices;
    };
    for (const Case& c : {Case{"discharged today", 0, 1}, Case{"discharged yesterday", 1, 0}}) {
        SCOPED_TRACE(c.label);
        // The notice of the first case would otherwise be counted in the second, where none is
        // expected.
        Exec("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication");
        // Three days back, so that a discharge yesterday is still later than the admission and
        // passes that check. The discharge day is then what makes the two cases differ.
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = DATEADD(dd, -3, GETDATE()) WHERE IdNum = '000095001B'");
        prompts_.Clear();
        auto w = OpenComplete();
        prompts_.Answer(ui::Answer::Yes);
        w->optPatient[2]->click();
        w->mskDcrDate->SetText(core::ServerNow.date().addDays(-c.daysBack).toString("MM/dd/yyyy"));
        w->txtDietID->setText("05");
        // Enter runs the look-up that fills the diet name and remarks; the notice takes them from
        // the boxes.
        Enter(w->txtDietID);
        w->txtFindings->setPlainText("PNEUMONIA");
        Save(*w);
        EXPECT_EQ(MessageTexts().last(), "ER record successfully updated.");
        EXPECT_EQ(OutPatient("OPDStatus"), "A");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbER_Admitting_Communication"), c.notices);
        // CONCAT turns a null into an empty text, so the status is replaced by a dash to prove
        // that it is null. A null status is what marks the request as pending.
        if (c.notices)
            EXPECT_EQ(Scalar("SELECT CONCAT(HOSPNUM, '|', OPDIDNum, '|', ISNULL(RECORDSTATUS, '-'), '|', UserID, '|', "
                             "DietID, '|', DietName, '|', Findings, '|', DietRemarks) "
                             "FROM PATIENT_DATA..tbER_Admitting_Communication"),
                      "00005001|000095001B|-|NURSE1|05|LOW SALT, LOW FAT DIET|PNEUMONIA|NO ADDED SALT");
    }
}

TEST_F(ERRecordUpdate, DeathRowIsReplacedFromTheDeathTabAndNeverDeletedWhenItIsHidden)
{
    SetParameter("ERShowDeathInfo", true);
    AddDeathRow("N");
    {
        // A later visit of the same patient, sent home: its death tab is hidden and the row stays.
        auto w = OpenComplete();
        // The row must survive because a hidden tab says nothing about the death. Saving a visit
        // that ended at home must not delete the record the patient already has.
        ASSERT_FALSE(w->DeathTabShown());
        Save(*w);
        EXPECT_EQ(MessageTexts().last(), "ER record successfully updated.");
        EXPECT_EQ(Scalar("SELECT CONCAT(DeathType, '|', FuneralParlor) FROM STATION..tbERDeathMaster"), "N|ST. PETER");
    }
    prompts_.Clear();
    auto w = OpenComplete();
    w->optPatient[1]->click();
    ASSERT_TRUE(w->DeathTabShown());
    w->optDeathType[0]->click();
    w->txtFuneral->setText("LA PAZ");
    w->dtpDateExpired->setDate(QDate(2026, 3, 4));
    w->dtpTimeExpired->setTime(QTime(6, 7, 8));
    Save(*w);
    EXPECT_EQ(MessageTexts().last(), "ER record successfully updated.");
    // The count of 1 shows that the old row was replaced and not joined by a second one. MAX
    // merely lets the other columns stand beside the count, and with one row it returns that row's
    // values.
    EXPECT_EQ(Scalar("SELECT CONCAT(COUNT(*), '|', MAX(DeathType), '|', MAX(FuneralParlor), '|', MAX(DateTimeExpired), "
                     "'|', MAX(UserID)) FROM STATION..tbERDeathMaster WHERE Hospnum = '00005001'"),
              "1|D|LA PAZ|2026-03-04 06:07:08|NURSE1");
    EXPECT_EQ(OutPatient("OPDStatus"), "D");
}

TEST_F(ERRecordUpdate, BALQStoresTheFirstFiveProceduresAndTheDispositionLetter)
{
    core::SiteCode = "BALQ";
    auto w = Open();
    // At BALQ the category frame is hidden, and the disposition chosen here decides the status
    // letter: choice 6 is stored as M.
    w->optERClass[6]->click(); // "DAMA/HAMA"
    for (int i : {3, 4, 5, 6, 12})
        w->chkERClass[i]->setChecked(true);
    // Box 0 is not among those shown at BALQ, so it is enabled by hand. It makes a sixth mark for
    // five columns: of 0, 3, 4, 5, 6 and 12 the lowest five are stored and 12 is dropped. Box 0
    // was ticked last and is still stored first, so the index decides, not the order of ticking.
    w->chkERClass[0]->setEnabled(true);
    w->chkERClass[0]->setChecked(true);
    Save(*w);
    EXPECT_EQ(MessageTexts().last(), "ER record successfully updated.");
    EXPECT_EQ(OutPatient("OPDStatus"), "M");
    EXPECT_EQ(ERMaster("CONCAT(ERClassID1, ',', ERClassID2, ',', ERClassID3, ',', ERClassID4, ',', ERClassID5)"),
              "0,3,4,5,6");
    // The disposition went into the status letter, so the classification column stays empty.
    EXPECT_TRUE(ERMaster("ERClassification").isEmpty());
}

TEST_F(ERRecordUpdate, FaultAtEachStepLeavesTheOldRowsAndTheWindowAsTyped)
{
    SetParameter("ERShowDeathInfo", true);
    SetParameter("ERShowConditionDischarge", true);
    AddDeathRow("N");
    struct Case {
        const char* database;
        const char* table;
        const char* what;
        bool death; // a death (its tab shown) or, else, a patient for admission today: between them every step runs
    };
    // One row for each writing statement of the save. The later a statement comes, the more has
    // already been written when it fails, and the rollback has to take all of it back.
    const Case cases[] = {
        {"PATIENT_DATA", "tbOutPatient", "UPDATE", false},
        {"PATIENT_DATA", "tbERMaster", "UPDATE", false},
        {"STATION", "tbERDeathMaster", "DELETE", true},
        {"STATION", "tbERDeathMaster", "INSERT", true},
        {"PATIENT_DATA", "tboutpatienthistory", "UPDATE", false},
        {"PATIENT_DATA", "tbERRecordUpdate", "INSERT", true},
        {"PATIENT_DATA", "tbER_Admitting_Communication", "INSERT", false},
    };
    // Taken once, as each failed save must leave exactly these rows for the next round.
    const QStringList before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.what);
        // Places a trigger that makes this one statement on this one table fail with the text
        // looked for below.
        Refuse(QString::fromLatin1(c.database), QString::fromLatin1(c.table), QString::fromLatin1(c.what));
        auto w = OpenComplete();
        if (c.death) {
            w->optPatient[1]->click();
            w->optDeathType[1]->click();
        } else {
            prompts_.Answer(ui::Answer::Yes);
            w->optPatient[2]->click();
        }
        // The condition is compulsory here, so without it the save would stop at a check and never
        // reach the failing statement.
        w->optConditionGroup->setValue(0, true);
        w->txtFindings->setPlainText("TYPED");
        // Clears the admission question, so that the fault is the one message counted.
        prompts_.Clear();
        Save(*w);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].title, "Notification");
        EXPECT_TRUE(Messages()[0].text.contains("disk full"));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->txtFindings->toPlainText(), "TYPED");
        EXPECT_EQ(chartClosings_, 0);
        // Removed so that the next round fails at its own statement. Taking the name off the list
        // at the same time keeps it from being dropped twice.
        session_.Conn().ExecuteNative("DROP TRIGGER " + triggers_.takeLast());
    }
}

// ---- Opening, keyboard and screen

TEST_F(ERRecordUpdate, MainWindowOpensTheRegisteredWindowOnTheSelectedVisit)
{
    disposition::RegisterWindows();
    ASSERT_TRUE(core::IsWindowBuilt(core::windows::frmUpdateERRecord));
    QString shown;
    // ShowWindow does not return while the modal window is open, so the handler is set first. It
    // reads what is shown and then clicks Exit; without that click the test would hang. The values
    // are copied out because the window may be gone afterwards.
    prompts_.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<frmUpdateERRecord&>(d);
        shown = w.lblAdmissionNo->text() + "|" + w.lblPatientName[0]->text();
        w.cmdExit->click();
    });
    core::ShowWindow(core::windows::frmUpdateERRecord);
    EXPECT_EQ(shown, "000095001B|SANTOS");
    // Registrations last beyond one test, so the names are taken out again for the tests that
    // follow.
    core::UnregisterWindow(core::windows::frmUpdateERRecord);
    core::UnregisterWindow(core::windows::frmPatientIndex);
    core::UnregisterWindow(core::windows::frmMedCert);
    core::UnregisterWindow(core::windows::frmRevokeDischarge);
    core::UnregisterWindow(core::windows::frmListERAdmission);
}

// Each opening takes the spare window made while the station was idle: the second opening shows only the second
// visit, never the first visit's record nor what was typed into the first window.
TEST_F(ERRecordUpdate, TwoOpeningsInARowNeverShowTheFirstVisitsData)
{
    // The second patient gets a master row and a visit, and no ER record or history row here. Its
    // boxes should therefore be blank, and anything left over from the first visit would be seen.
    Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES "
         "('00005002', 'REYES', 'PEDRO', 'LIM', 'M', DATEADD(dd, -3650, GETDATE()))");
    Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, OPDStatus) VALUES "
         "('000095002B', '00005002', DATEADD(hh, -1, GETDATE()), NULL, 'N', NULL)");
    // Fills the first visit in the boxes that are empty for the second, so that a value carried
    // over cannot be mistaken for a blank.
    Exec("UPDATE PATIENT_DATA..tbERMaster SET DischargeRemarks = 'FIRST REMARKS', ReferredFrom = 'FIRST HOSPITAL' "
         "WHERE IdNum = '000095001B'");
    Exec("UPDATE PATIENT_DATA..tboutpatienthistory SET BriefHistory = 'FIRST HISTORY', ChiefComplaintID1 = '001' "
         "WHERE IDNum = '000095001B'");
    Exec("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'M', Doctor2 = '1002' WHERE IdNum = '000095001B'");
    disposition::RegisterWindows();
    // Made directly instead of waiting for the station to be idle, so the first opening is certain
    // to use a spare.
    disposition::MakeSpareUpdateERRecord();
    ASSERT_TRUE(disposition::HasSpareUpdateERRecord());

    QStringList first;
    QStringList second;
    // Both openings are read through the same list, so the two expectations line up place by
    // place. Options become a word or an empty text: status M of the first visit gives DAMA, type
    // N of the second gives NEW.
    const auto read = [](frmUpdateERRecord& w) {
        return QStringList{w.lblHospitalNo->text(), w.lblAdmissionNo->text(), w.lblERNo->text(),
                           w.lblPatientName[0]->text(), w.txtDoctor[0]->text(), w.txtDoctor[1]->text(),
                           w.txtBriefHistory->toPlainText(), w.txtChiefComplaints->toPlainText(),
                           w.txtChiefID[0]->text(), w.txtRemarks->toPlainText(), w.txtReferredTo->text(),
                           w.txtFindings->toPlainText(), w.optPatient[3]->isChecked() ? "DAMA" : "",
                           w.optType[1]->isChecked() ? "NEW" : "", w.optSex[0]->isChecked() ? "MALE" : ""};
    };
    prompts_.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<frmUpdateERRecord&>(d);
        first = read(w);
        // The spare was made ready off the screen; it opens on it, with the focus in it.
        EXPECT_FALSE(w.testAttribute(Qt::WA_DontShowOnScreen));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(w.isAncestorOf(QApplication::focusWidget()));
        w.txtFindings->setPlainText(QStringLiteral("TYPED IN THE FIRST WINDOW"));
        w.cmdExit->click();
    });
    core::ShowWindow(core::windows::frmUpdateERRecord);
    EXPECT_FALSE(disposition::HasSpareUpdateERRecord()) << "the opening took the spare";
    EXPECT_EQ(first, (QStringList{"00005001", "000095001B", "00095001", "SANTOS", "1001", "1002", "FIRST HISTORY",
                                  "FEVER FOR 3 DAYS", "001", "FIRST REMARKS", "FIRST HOSPITAL", "", "DAMA", "", ""}));

    // The next spare is made once the station is idle.
    for (int waited = 0; waited < 5000 && !disposition::HasSpareUpdateERRecord(); waited += 10)
        QTest::qWait(10);
    ASSERT_TRUE(disposition::HasSpareUpdateERRecord());

    // Changed after the second spare is ready, so the spare cannot have been filled for this visit
    // in advance; the record must be read when the window is shown.
    core::SelectedHospNum = QStringLiteral("00005002");
    core::SelectedIdNum = QStringLiteral("000095002B");
    prompts_.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<frmUpdateERRecord&>(d);
        second = read(w);
        w.cmdExit->click();
    });
    core::ShowWindow(core::windows::frmUpdateERRecord);
    EXPECT_EQ(second, (QStringList{"00005002", "000095002B", "", "REYES", "", "", "", "", "", "", "", "", "", "NEW",
                                   "MALE"}));
    // The second opening may have been followed by yet another spare, which must not pass to the
    // next test.
    disposition::DropSpareUpdateERRecord();
    for (const QString& name : {core::windows::frmUpdateERRecord, core::windows::frmPatientIndex,
                                core::windows::frmMedCert, core::windows::frmRevokeDischarge,
                                core::windows::frmListERAdmission})
        core::UnregisterWindow(name);
}

// Making the window reads nothing of the site or the settings: a spare made before they change opens laid out as
// they stand when it is shown, with the default category they give.
TEST_F(ERRecordUpdate, SpareMadeBeforeTheSiteChangesOpensLaidOutForTheSiteAsItStandsThen)
{
    // Made while the site and the parameters still have their starting values; the changes come on
    // the next lines, before the window is shown.
    disposition::MakeSpareUpdateERRecord();
    core::SiteCode = QStringLiteral("ZQ");
    SetParameter("ERShowK4VZNewERClass", true);
    SetParameter("ERNoDefaultPatientCategory", true);
    auto w = disposition::NewUpdateERRecord();
    EXPECT_FALSE(disposition::HasSpareUpdateERRecord());
    // Showing is the step that lays the window out and loads the visit. A value read earlier, in
    // the constructor, would leave the titles and choices of the former site here.
    w->show();
    EXPECT_EQ(w->fraPatientType->title(), "Disposition");
    EXPECT_EQ(w->optPatient[0]->text(), "Home");
    EXPECT_TRUE(w->optPatient[5]->isVisible());
    EXPECT_FALSE(w->optERClass[2]->isVisible());
    EXPECT_TRUE(w->optERClass[11]->isVisible());
    EXPECT_FALSE(w->optPatientGroup->Selected().has_value());
    EXPECT_EQ(w->lblAdmissionNo->text(), "000095001B");
    // Without a spare, the opening makes a new window.
    EXPECT_NE(disposition::NewUpdateERRecord(), nullptr);
}

TEST_F(ERRecordUpdate, KeyboardReachesTheRecordAndTheAltKeys)
{
    auto w = Open();
    // The tabs and the buttons carry access keys.
    EXPECT_EQ(w->cmdSave->text(), "&Save");
    EXPECT_EQ(w->cmdExit->text(), "&Exit");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w->tabERRecord->tabText(i).contains('&'));
    // Tab from the first code box of the services walks the boxes of the tab in order.
    w->tabERRecord->setCurrentIndex(0);
    w->txtService[0]->setFocus();
    QWidget* at = w->txtService[0];
    QStringList path;
    // The focus chain is a ring, so the walk needs its own end: the Save button or 40 steps,
    // whichever comes first.
    for (int step = 0; step < 40 && at && at != w->cmdSave; ++step) {
        path << at->objectName();
        at = at->nextInFocusChain();
        // Passes over what the Tab key would skip: hidden or disabled widgets and those that do
        // not accept focus by Tab.
        while (at && (!at->isVisible() || !at->isEnabled() || !(at->focusPolicy() & Qt::TabFocus)))
            at = at->nextInFocusChain();
    }
    EXPECT_TRUE(path.indexOf("txtService(0)") < path.indexOf("txtService(1)"));
    EXPECT_TRUE(path.indexOf("txtService(4)") < path.indexOf("txtDoctor(0)"));
    // Places 5 and up of the array hold the names found for the codes and are not for typing.
    EXPECT_FALSE(path.contains("txtService(5)")) << "the name boxes are passed by";
    EXPECT_TRUE(path.contains("optPatient(0)") || path.contains("optERClass(0)"));
}

TEST(ERRecordUpdateScreenFit, WindowFitsASmallScreen)
{
    // When this returns true the test has already been carried out on a small screen, and this run
    // has nothing left to do. Otherwise the lines below run on the small screen itself.
    if (testsupport::RanOnSmallScreen("ERRecordUpdateScreenFit.*"))
        return;
    // This test has no fixture, so it makes the session itself. It is declared before the window
    // and so outlives it.
    testsupport::CoreSession session(true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmUpdateERRecord window;
    window.show();
    QApplication::processEvents();
    // The frame geometry includes the title bar and borders; the plain geometry could fit while
    // the title bar was off the screen.
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_TRUE(window.cmdSave->isVisible());
}

} // namespace

namespace {

using testsupport::InView;

TEST_F(ERRecordUpdate, OnASmallScreenItOpensAtItsTopWithThePatientAndSaveInView)
{
    if (testsupport::RanOnSmallScreen("ERRecordUpdate.OnASmallScreenItOpensAtItsTopWithThePatientAndSaveInView"))
        return;
    // Names far longer than their boxes, for the patient and for doctor 1001 of this visit, so
    // that width and scrolling are put to the test.
    Exec("UPDATE PATIENT_DATA..tbMaster SET LastName = 'DELA CRUZ-MAGSAYSAY SANTIAGO', "
         "FirstName = 'MARIA ESPERANZA CONCEPCION' WHERE HospNum = '00005001'");
    Exec("UPDATE BUILD_FILE..tbCoDoctor SET LastName = 'VILLANUEVA-BUENAVENTURA', FirstName = 'JUAN CARLOS "
         "MIGUEL' WHERE DoctorID = '1001'");
    // Has to be on before the window opens, as the fitting is what may put the contents into a
    // scroll area.
    ui::FitWindowsToScreen();
    auto w = Open();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();

    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
    if (QScrollArea* scroll = ui::FittedScrollArea(w.get()))
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << "opens at its top";
    for (QWidget* shown : std::initializer_list<QWidget*>{w->lblHospitalNo, w->lblAdmissionNo, w->lblPatientName[0],
                                                          w->cmdSave, w->cmdExit}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_TRUE(InView(*shown));
    }
    // The numbers read whole; a long name reads from its start.
    for (QLineEdit* number : {w->lblHospitalNo, w->lblAdmissionNo, w->lblERNo, w->lblBirthDate[0]}) {
        SCOPED_TRACE(number->objectName().toStdString());
        // Measured against the width its own text needs, so a number cut off by a narrow layout is
        // noticed.
        EXPECT_GE(number->width(), ui::IdentityWidth(number, int(number->text().size())));
    }
    EXPECT_EQ(w->lblPatientName[0]->text(), "DELA CRUZ-MAGSAYSAY SANTIAGO");
    // A line edit scrolls to keep its cursor in view. Setting a long text leaves the cursor at the
    // end and would show the tail of the name, so it has to be put back to 0.
    for (QLineEdit* text : {w->lblPatientName[0], w->lblPatientName[1], w->txtDoctor[5]}) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_EQ(text->cursorPosition(), 0);
    }
    // The last field of a tab scrolled into view leaves Save in view.
    w->tabERRecord->setCurrentIndex(1);
    // Taking the focus is what makes the scroll area bring the box into view; the events are then
    // processed so that the scrolling is done before measuring.
    w->txtMedications->setFocus();
    QApplication::processEvents();
    QScrollArea* scroll = ui::FittedScrollArea(w.get());
    ASSERT_TRUE(scroll) << "the window is taller than the small screen";
    // The viewport and the box have different parents, so both rectangles are turned into screen
    // coordinates before they are compared. Touching the viewport is enough for the box, while
    // Save must be in view.
    const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    EXPECT_TRUE(viewport.intersects(QRect(w->txtMedications->mapToGlobal(QPoint(0, 0)), w->txtMedications->size())));
    EXPECT_TRUE(InView(*w->cmdSave));
}

} // namespace
