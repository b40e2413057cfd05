// Loading a registered visit for editing: the already-registered dialog's answers, the refusal of visits that were
// not registered at the ER, and what the window shows of the visit and its patient afterwards.

#include "RegisterFixture.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/PatientMaster.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modSettings.h"
#include "registration/RegistrationState.h"
#include "registration/frmMessage.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using registration::frmMessage;
using registration::frmRegister;

// Runs the load of a visit against the demo data. A test changes rows and settings first, then
// Edit opens the window, selects the visit, queues the dialog's answer and calls Check_OPDExist.
// The selection and the informant are globals, so they are set up and cleared around each test.
class RegisterEditTest : public testsupport::RegisterTest {
protected:
    RegisterEditTest()
    {
        ClearSelection();
        core::PatientInformant = std::make_shared<components::Informant>();
    }
    ~RegisterEditTest() override
    {
        ClearSelection();
        core::PatientInformant.reset();
    }

    // The window takes the visit to load from these globals, not from arguments, so a value left
    // by one test would choose the visit of the next.
    static void ClearSelection()
    {
        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
        core::RegOpenedFromMenu = false;
    }

    void Exec(const QString& sql, const db::Args& args = {}) { session_.Conn().Execute(sql, args); }

    // The settings are held in memory, so the changed row counts only after the reload. Call this
    // before opening the window that should follow the site.
    void SetSite(const QString& site)
    {
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?"), {site});
        core::LoadHospitalSettings();
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text. Pass only
    // fixed column names; the value itself is bound as 1 or 0.
    void SetNursing(const QString& column, bool on)
    {
        Exec(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(column), {on ? 1 : 0});
        core::LoadHospitalSettings();
    }
    // This inserts a row and does not look for an existing one, so a test names each field once.
    // The reload makes the parameter known to the program.
    void SetParameter(const QString& field)
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')"), {field});
        core::AppParams.LoadParameters();
    }
    // The date argument carries a format with the time, because the tests compare the time of
    // admission as well as its day.
    void SetAdmission(const QString& idNum, const QDateTime& when)
    {
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AdmDate = ? WHERE IdNum = ?"),
             {db::DateArg{when, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")}, idNum});
    }
    // ServerNow is a stored value, so it is refreshed before use. Expected ages and admission days
    // are built from this date, not from the local clock.
    static QDate ServerToday()
    {
        core::RefreshServerDate();
        return core::ServerNow.date();
    }

    // The next already-registered dialog is answered with its button "E", "R" or "C"; the dialog seen is counted.
    void Answer(char button)
    {
        // The handler is queued and runs when the dialog opens inside a later call. The cast is to
        // a reference, so any other dialog throws instead of being answered by mistake. A letter
        // other than E or R presses the cancel button.
        prompts_.OnModal([this, button](QDialog& d) {
            auto& message = dynamic_cast<frmMessage&>(d);
            ++dialogs_;
            (button == 'E' ? message.cmdEdit : button == 'R' ? message.cmdRevoke : message.cmdCancel)->click();
        });
    }

    // The answer is queued before Check_OPDExist, since the dialog opens and closes within that
    // call. The window is returned still alive so that the test can read its boxes.
    std::unique_ptr<frmRegister> Edit(const QString& hospNum, const QString& idNum, char button = 'E')
    {
        auto w = OpenWindow();
        core::SelectedHospNum = hospNum;
        core::SelectedIdNum = idNum;
        Answer(button);
        w->Check_OPDExist();
        return w;
    }

    // Counts over the whole test, not per window, so a test that loads one visit expects exactly
    // 1.
    int dialogs_ = 0;
};

// The stored values are mostly different from each other, so a box filled from the wrong column
// shows. Rows that the updates do not touch keep their demo values, such as the approval number
// HMO-778812.
TEST_F(RegisterEditTest, EditOfCompanyVisitFillsEveryGroup)
{
    // The parameters are set before Edit, so the window already finds them when it opens.
    SetParameter(QStringLiteral("ERShowInformant"));
    SetParameter(QStringLiteral("ERShowAddlInfo"));
    SetParameter(QStringLiteral("ShowApprovalNo"));
    // The visit is charged to another company than the patient's own: the master's account is what shows.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'C002', ReferredBy = 'CITY HOSPITAL', "
                        "LOANum = 'LOA-55', AdmType = '02', Mervale = 1, ISHouseCase = 0 WHERE IdNum = '000090002B'"));
    // Only the first two complaint codes are set. The third box must stay empty below.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET Waist = '70', ChiefComplaintID1 = '001', "
                        "ChiefComplaintID2 = '006', hasMedicoLegal = 0 WHERE IDNum = '000090002B'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET isPWD = 1, isEmergencyCase = 0, ArrivalCondition = 3 "
                        "WHERE IdNum = '000090002B'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET PWDID = 'PWD-123' WHERE HospNum = '00001002'"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERInformant (IDNum, InformantName, InformantAddress, "
                        "InformantRelation, InformantContact) VALUES ('000090002B', 'SANTOS, JUAN', '12 RIZAL ST.', "
                        "'HUSBAND', '0917-555-0101')"));
    // SeniorCitizenID is NULL so that the senior card group has to fall to its second button,
    // while the insurance name has to select the first button of the HMO group.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET CellNum = '0917-000-1111', Email = 'maria@example.com', "
                        "Household = '4', Position = 'TEACHER III', Insurance = 'MAXICARE', SeniorCitizenID = NULL, "
                        "SpouseEMPName = 'METRO TRANSIT', EmploymentLocation = '1', EmploymentType = 3 "
                        "WHERE Hospnum = '00001002'"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterDependent (SeqNum, DependentName, BirthDate) "
                        "VALUES ('00001002', 'SANTOS, ANA', '2010-05-01 00:00:00')"));

    auto w = Edit(QStringLiteral("00001002"), QStringLiteral("000090002B"));

    // A prompt that no script expected would mean the load stopped to ask or complain, and the
    // values below would then be misleading. Its text is printed to show why.
    EXPECT_TRUE(prompts_.Unscripted().empty()) << prompts_.Texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(registration::RegMessageAnswer, "E");
    // This flag and the answer are kept outside the window, so they are checked apart from the
    // boxes.
    EXPECT_TRUE(registration::RegLoadedFromMaster);
    EXPECT_EQ(core::SelectedIdNum, "000090002B");

    // Numbers and identity.
    EXPECT_EQ(w->txtHospital[0]->text(), "00001002");
    EXPECT_EQ(w->txtHospital[2]->text(), "000090002B");
    EXPECT_EQ(w->txtHospital[3]->text(), "00009002");
    EXPECT_EQ(w->txtName[0]->text(), "SANTOS");
    EXPECT_EQ(w->txtName[1]->text(), "MARIA");
    EXPECT_EQ(w->txtName[2]->text(), "CRUZ");
    EXPECT_TRUE(w->optSex[1]->isChecked());
    EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), "11/21/1978");
    // The expected age is worked out from the server's date with the shared age function, so the
    // test does not go out of date on the patient's next birthday.
    EXPECT_EQ(w->txtBirth->text(), components::AgeText(QDate(1978, 11, 21), ServerToday()));
    EXPECT_TRUE(w->optSenior[1]->isChecked());
    EXPECT_TRUE(w->optType[0]->isChecked()); // the visit is an old patient's
    // Both buttons are locked once a visit is loaded, so the stored patient type cannot be
    // switched by hand.
    EXPECT_FALSE(w->optType[0]->isEnabled());
    EXPECT_FALSE(w->optType[1]->isEnabled());
    EXPECT_EQ(w->lblNationality->text(), "FILIPINO");
    EXPECT_EQ(w->lblReligion->text(), "ROMAN CATHOLIC");
    EXPECT_EQ(w->txtTown->text(), "1100");
    EXPECT_EQ(w->lblTown->text(), "QUEZON CITY, METRO MANILA");
    EXPECT_EQ(w->txtStreet->text(), "12 RIZAL ST.");
    EXPECT_EQ(w->txtBirthPlace->text(), "QUEZON CITY");
    EXPECT_EQ(w->lblCivil->text(), "MARRIED");
    // The patient is married, so the spouse group must be open and its label marked in red.
    EXPECT_TRUE(w->fraSpouse->isEnabled());
    EXPECT_EQ(ui::ForeColor(w->lblpersonal[19]), ui::vbRed);

    // Visit: services, doctors, account, classification, vital signs.
    EXPECT_EQ(w->txtService[0]->text(), "SUR");
    EXPECT_EQ(w->lblServiceDesc[0]->text(), "SURGERY");
    EXPECT_EQ(w->txtService[1]->text(), "MED");
    EXPECT_EQ(w->lblServiceDesc[1]->text(), "INTERNAL MEDICINE");
    EXPECT_EQ(w->txtService[2]->text(), "");
    EXPECT_EQ(w->txtDoctor[0]->text(), "1002");
    // The doctor boxes are one array in which the name stands five places after its code: code
    // 1002 in box 0, the name in box 5.
    EXPECT_EQ(w->txtDoctor[5]->text(), "VILLANUEVA, CARMEN ORTIZ");
    EXPECT_EQ(w->txtDoctor[1]->text(), "");
    EXPECT_TRUE(w->optAccountType[0]->isChecked());
    EXPECT_EQ(w->txtAccount->text(), "C001");
    EXPECT_EQ(w->lblAccount->text(), "MAXICARE HEALTHCARE CORP.");
    EXPECT_TRUE(w->txtAccount->isEnabled());
    EXPECT_TRUE(w->txtBirth->isReadOnly());
    EXPECT_TRUE(w->txtHospital[0]->isReadOnly());
    EXPECT_TRUE(w->optClass[2]->isChecked());
    EXPECT_EQ(w->txtWeight->text(), "58");
    EXPECT_EQ(w->txtBP->text(), "110/70");
    EXPECT_EQ(w->txtTemperature->text(), "38.5");
    EXPECT_EQ(w->txtPulse->text(), "80");
    EXPECT_EQ(w->txtRespiratory->text(), "18");
    EXPECT_EQ(w->txtHeight->text(), "158");
    EXPECT_EQ(w->txtOxygenSat->text(), "98");
    EXPECT_EQ(w->txtWaist->text(), "70");
    EXPECT_EQ(w->txtChief->toPlainText(), "FEVER");
    EXPECT_TRUE(w->optHowADM[0]->isChecked());
    EXPECT_TRUE(w->optBrought[0]->isChecked());
    EXPECT_EQ(w->txtChiefID[0]->text(), "001");
    // The leading space is part of the label's text, so the comparison has to include it.
    EXPECT_EQ(w->lblChiefID[0]->text(), " FEVER");
    EXPECT_EQ(w->txtChiefID[1]->text(), "006");
    EXPECT_EQ(w->lblChiefID[1]->text(), " HEADACHE");
    EXPECT_EQ(w->txtChiefID[2]->text(), "");
    EXPECT_EQ(w->txtReferred->text(), "CITY HOSPITAL");
    EXPECT_EQ(w->txtLOANum->text(), "LOA-55");
    // The first box holds the stored code and the second its description, so 02 must be found in
    // the list as ELECTIVE.
    EXPECT_EQ(w->txtAdmissionType[0]->text(), "02");
    EXPECT_EQ(w->txtAdmissionType[1]->text(), "ELECTIVE");
    EXPECT_TRUE(w->chkMervale->isChecked());
    EXPECT_FALSE(w->chkHouseCase->isChecked());
    EXPECT_EQ(w->txtApprovalNo->text(), "HMO-778812");

    // Contacts, informant, other master information, dependents.
    EXPECT_EQ(w->txtEmergencyName->text(), "SANTOS, JUAN");
    EXPECT_EQ(w->txtEmergencyReltoPx->text(), "HUSBAND");
    EXPECT_EQ(w->txtSpousename->text(), "SANTOS, JUAN");
    EXPECT_EQ(w->txtEmployer->text(), "SAN ROQUE ELEMENTARY");
    EXPECT_EQ(w->txtInformantName->text(), "SANTOS, JUAN");
    EXPECT_EQ(w->txtInformantAddress->text(), "12 RIZAL ST.");
    EXPECT_EQ(w->txtInformantContact->text(), "0917-555-0101");
    EXPECT_EQ(w->txtInformantRelation->text(), "HUSBAND");
    EXPECT_FALSE(w->chkSamePatient->isChecked());
    EXPECT_EQ(w->txtMobile->text(), "0917-000-1111");
    EXPECT_EQ(w->txtEmail->text(), "maria@example.com");
    EXPECT_EQ(w->txtHousehold->text(), "4");
    EXPECT_EQ(w->txtPosition->text(), "TEACHER III");
    EXPECT_EQ(w->txtSpouseEmployer->text(), "METRO TRANSIT");
    EXPECT_EQ(w->txtHMOInsurance->text(), "MAXICARE");
    EXPECT_TRUE(w->optHMO[0]->isChecked());
    EXPECT_TRUE(w->optSCcard[1]->isChecked());
    EXPECT_TRUE(w->optPhilhealth[0]->isChecked());
    EXPECT_TRUE(w->optEmployed[0]->isChecked());
    // These two codes count from 1 while the buttons count from 0: location 1 is button 0 and
    // employment type 3 is button 2.
    EXPECT_TRUE(w->optLocation[0]->isChecked());
    EXPECT_TRUE(w->optEmployeeType[2]->isChecked());
    EXPECT_EQ(w->txtPHIC->text(), "01-234567890-2");
    EXPECT_EQ(w->txtEducAttainment->text(), "COLLEGE");
    // The first dependent stands in row 1. The stored 2010-05-01 must be shown as month, day and
    // year.
    EXPECT_EQ(w->mshflexDependents->TextMatrix(1, 1), "SANTOS, ANA");
    EXPECT_EQ(w->mshflexDependents->TextMatrix(1, 2), "05/01/2010");

    // Additional information.
    EXPECT_TRUE(w->optAddMedLegal[1]->isChecked());
    EXPECT_TRUE(w->optPWD[0]->isChecked());
    EXPECT_TRUE(w->optCase[1]->isChecked());
    EXPECT_TRUE(w->optArrivalCondition[3]->isChecked());
    EXPECT_EQ(w->txtPWDCard->text(), "PWD-123");
    EXPECT_TRUE(w->optPWDCard[0]->isChecked());
}

TEST_F(RegisterEditTest, PersonalAccountSeniorAndInformantIsPatient)
{
    SetParameter(QStringLiteral("ERShowInformant"));
    // The patient turns 60 on the server's current day, the first day on which the senior button
    // must be checked. One day later in birth would give 59.
    const QDate birth = ServerToday().addYears(-60);
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET BirthDate = ? WHERE HospNum = '00001001'"),
         {db::DateArg{QDateTime(birth, QTime(0, 0)), QStringLiteral("mm/dd/yyyy")}});
    // The stored name differs from the patient's on purpose. The relation text alone must decide
    // that the patient's own data are shown, so SOMEONE ELSE may not appear.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERInformant (IDNum, InformantName, InformantRelation) "
                        "VALUES ('000090001B', 'SOMEONE ELSE', 'Informant is Patient')"));

    auto w = Edit(QStringLiteral("00001001"), QStringLiteral("000090001B"));

    EXPECT_TRUE(prompts_.Unscripted().empty()) << prompts_.Texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(testsupport::Slashed(w->mskBirthDate->Text()), birth.toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(w->txtBirth->text(), "60");
    EXPECT_TRUE(w->optSenior[0]->isChecked());
    EXPECT_TRUE(w->optSex[0]->isChecked());
    EXPECT_TRUE(w->optAccountType[1]->isChecked());
    // A personal account uses the patient's hospital number as account number. The box is locked
    // and no company name is shown.
    EXPECT_EQ(w->txtAccount->text(), "00001001");
    EXPECT_FALSE(w->txtAccount->isEnabled());
    EXPECT_EQ(w->lblAccount->text(), "");
    EXPECT_TRUE(w->optClass[1]->isChecked()); // the stored classification "P" wins over the account's reaction
    // The informant is the patient: the boxes show the patient's own data, locked.
    EXPECT_TRUE(w->chkSamePatient->isChecked());
    EXPECT_EQ(w->txtInformantName->text(), "SANTOS, JUAN REYES");
    EXPECT_EQ(w->txtInformantContact->text(), "0917-555-0101");
    EXPECT_TRUE(w->txtInformantName->isReadOnly());
}

TEST_F(RegisterEditTest, SiteZQReadsVisitMemberAndProgrammeData)
{
    // The same visit as in the company test is loaded, but the site name makes the window read and
    // show further columns.
    SetSite(QStringLiteral("ZQ"));
    const QDateTime admitted(ServerToday(), QTime(0, 10));
    SetAdmission(QStringLiteral("000090002B"), admitted);
    // The three programme flags are not all alike, so a box that is always checked or never
    // checked would be noticed.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'C002', ActionSlipNum = 'AS-9', IsChemo = 1, "
                        "isREPAT = 1, IsHemodialysis = 0, ExpirationDate = NULL, AdmType = '04' WHERE IdNum = '000090002B'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET NOI = 'FALL', TOI = '10:30', POI = 'HOME', "
                        "DOI = '01/02/2024', hasMedicoLegal = 2, ArrivalCondition = 1, VerbalStimuli = 1, "
                        "PainfulStimuli = 0 WHERE IDNum = '000090002B'"));
    // One date is stored and the other is NULL, which covers both outcomes: 01/05/2024 in the
    // first box and an empty mask in the second.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET CurrentVessel = 'MV SUNRISE', EmbarkedDate = '2024-01-05 00:00:00', "
                        "DisEmbarkedDate = NULL, PatientType = '03' WHERE HospNum = '00001002'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET BedNumber = 'B-7', SeaFarer = 'SF-100' WHERE IdNum = '000090002B'"));

    auto w = Edit(QStringLiteral("00001002"), QStringLiteral("000090002B"));

    EXPECT_TRUE(prompts_.Unscripted().empty()) << prompts_.Texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w->txtTrauma[0]->text(), "FALL");
    EXPECT_EQ(w->txtTrauma[3]->text(), "01/02/2024");
    // Here the stored 2 means no, unlike the additional information group of the company test,
    // where 0 selects no.
    EXPECT_TRUE(w->optMedicoLegalNo->isChecked());
    // At this site the condition comes from the history row and counts from 1, so the stored 1
    // checks button 0.
    EXPECT_TRUE(w->optCondition[0]->isChecked());
    EXPECT_TRUE(w->chkResponse[0]->isChecked());
    EXPECT_FALSE(w->chkResponse[1]->isChecked());
    EXPECT_EQ(w->txtVesselName->text(), "MV SUNRISE");
    EXPECT_EQ(w->dtpEmbarkment->Text(), "01/05/2024");
    EXPECT_TRUE(w->dtpdisEmbarkment->IsEmptyMask());
    // The lists show descriptions, so the stored codes are matched first: patient type 03 and
    // admission type 04 give the two texts below.
    EXPECT_EQ(w->cboClass->currentText(), "PERSON WITH DISABILITY");
    EXPECT_EQ(w->cboType->currentText(), "REFERRAL");
    EXPECT_EQ(w->txtBedNumber->text(), "B-7");
    EXPECT_EQ(w->txtSeafarer->text(), "SF-100");
    EXPECT_EQ(w->txtActionSlipNo->text(), "AS-9");
    EXPECT_TRUE(w->chkChemo->isChecked());
    EXPECT_TRUE(w->chkRepat->isChecked());
    EXPECT_FALSE(w->chkHemo->isChecked());
    // No expiration stored: the admission date, which is also the earliest the box accepts.
    EXPECT_EQ(w->dtpExpiration->date(), admitted.date());
    EXPECT_EQ(w->dtpExpiration->minimumDate(), admitted.date());
    // The visit's own account stays at this site.
    EXPECT_TRUE(w->optAccountType[0]->isChecked());
    EXPECT_EQ(w->txtAccount->text(), "C002");
    EXPECT_EQ(w->lblAccount->text(), "INTELLICARE");
}

TEST_F(RegisterEditTest, StoredCodesOutsideTheirListsSelectNothing)
{
    SetSite(QStringLiteral("ZQ"));
    // Each of these values lies outside the codes its group knows. The load must leave the whole
    // group unchecked and not fall back to a first or last button.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET HowAdm = 'E', BroughtBy = '7', ArrivalCondition = 3, "
                        "hasMedicoLegal = 5 WHERE IDNum = '000090001B'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET PatientType = '09' WHERE HospNum = '00001001'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AdmType = '09' WHERE IdNum = '000090001B'"));
    // Edit is not used here, because the two lists must be given a choice after the window opens
    // and before the visit is loaded.
    auto w = OpenWindow();
    // The lists are moved off their first entry, so that being left alone can be told apart from
    // being reset to the first one.
    w->cboClass->setCurrentIndex(1);
    w->cboType->setCurrentIndex(2);
    const QString classBefore = w->cboClass->currentText();
    const QString typeBefore = w->cboType->currentText();
    core::SelectedHospNum = QStringLiteral("00001001");
    core::SelectedIdNum = QStringLiteral("000090001B");
    Answer('E');
    w->Check_OPDExist();

    // The groups hold different kinds of button arrays. Copying them into vectors of the common
    // base class lets one loop check them all, with the name telling which group failed.
    const std::pair<const char*, std::vector<QAbstractButton*>> groups[] = {
        {"how admitted", {w->optHowADM.begin(), w->optHowADM.end()}},
        {"brought by", {w->optBrought.begin(), w->optBrought.end()}},
        {"condition", {w->optCondition.begin(), w->optCondition.end()}},
        {"medico-legal", {w->optMedicoLegalYes, w->optMedicoLegalNo}},
    };
    for (const auto& [name, buttons] : groups)
        for (QAbstractButton* b : buttons)
            EXPECT_FALSE(b->isChecked()) << name << " " << b->objectName().toStdString();
    // An unknown code, here 09 in both columns, must leave the earlier choice of a list standing.
    EXPECT_EQ(w->cboClass->currentText(), classBefore);
    EXPECT_EQ(w->cboType->currentText(), typeBefore);
}

TEST_F(RegisterEditTest, AdmissionPickersFollowTheAdmissionDay)
{
    struct Case {
        int daysAgo;
        bool allowEditTime;
        bool enabled;
    };
    // Today's visit leaves the pickers as the set-up made them: editable only with the nursing setting.
    for (const Case c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, false}, Case{1, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.daysAgo << " days ago, edit time " << c.allowEditTime);
        // The setting is stored and reloaded before Edit, because the window reads it while it is
        // being set up.
        SetNursing(QStringLiteral("ERAllowEditAdmTime"), c.allowEditTime);
        const QDate today = ServerToday();
        // Today's visit is placed at 00:30:15 and yesterday's at 23:30:15. The odd seconds show
        // that the full time is loaded and not just hours and minutes.
        const QDateTime admitted(today.addDays(-c.daysAgo), QTime(c.daysAgo ? 23 : 0, 30, 15));
        SetAdmission(QStringLiteral("000090001B"), admitted);

        auto w = Edit(QStringLiteral("00001001"), QStringLiteral("000090001B"));

        QDateTimeEdit* date = w->dtpDateRegister[0];
        EXPECT_EQ(date->date(), admitted.date());
        EXPECT_EQ(w->dtpDateRegister[1]->time(), admitted.time());
        EXPECT_EQ(date->maximumDate(), today);
        // A date box moves a date below its minimum up to that minimum. For an earlier visit the
        // limit must therefore drop to 1990, or yesterday's admission would be shown as today's.
        EXPECT_EQ(date->minimumDate(), c.daysAgo ? QDate(1990, 1, 1) : today);
        EXPECT_EQ(date->isEnabled(), c.enabled);
        EXPECT_EQ(w->dtpDateRegister[1]->isEnabled(), c.enabled);
    }
}

// A visit of the out-patient department: not in the ER registrations.
class RegisterEditOtherDepartmentTest : public RegisterEditTest {
protected:
    // Only the out-patient row is added, with no row in tbERMaster, and that is what makes this
    // visit foreign to the ER. The patient is already in the demo data.
    RegisterEditOtherDepartmentTest()
    {
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, OPDType, AccountNum, "
                            "OPDStatus, HospPlan, Doctor1, Service1) VALUES ('000095001B', '00001011', ?, 'O', "
                            "'00001011', 'E', 'P', '1003', 'MED')"),
             {db::DateArg{QDateTime::currentDateTime(), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")}});
    }
};

TEST_F(RegisterEditOtherDepartmentTest, RefusedWhenOnlyERRegistrationsMayBeEdited)
{
    const QString refusal =
        QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module.");
    struct Case {
        bool fromMenu;
        const char* site;
        int messages;
    };
    // The refusal depends on this setting. The next test loads the same visit without it.
    SetNursing(QStringLiteral("DisableERRegistrationIfOPD"), true);
    // The number of messages depends on site and origin: at BALQ one when opened from the menu and
    // two otherwise, and one at a blank site.
    for (const Case c : {Case{true, "BALQ", 1}, Case{false, "BALQ", 2}, Case{false, "", 1}}) {
        SCOPED_TRACE(testing::Message() << "menu " << c.fromMenu << " site " << c.site);
        SetSite(QLatin1String(c.site));
        // Each case gets its own prompts in place of the fixture's, so the message count starts at
        // zero. No dialog answer is queued, since the refusal must come before the dialog.
        ui::ScriptedPrompts prompts;
        ui::ScopedPrompts scope(prompts);
        auto w = OpenWindow();
        core::RegOpenedFromMenu = c.fromMenu;
        core::SelectedHospNum = QStringLiteral("00001011");
        core::SelectedIdNum = QStringLiteral("000095001B");

        w->Check_OPDExist();

        // This check stops the test on a wrong count, because reading the first entry of an empty
        // list below would be invalid.
        ASSERT_EQ(prompts.Texts().size(), c.messages);
        EXPECT_EQ(prompts.Texts().first(), refusal);
        EXPECT_EQ(prompts.Shown().front().title, "Notification");
        // The refusal must also clear the menu flag, or the next load would still count as opened
        // from the menu.
        EXPECT_FALSE(core::RegOpenedFromMenu);
        EXPECT_TRUE(w->isVisible());
        // Boxes 0, 2 and 3 are the hospital, visit and ER numbers. They must be empty and locked,
        // so nothing of the refused visit stays behind.
        for (int i : {0, 2, 3}) {
            EXPECT_EQ(w->txtHospital[std::size_t(i)]->text(), "");
            EXPECT_TRUE(w->txtHospital[std::size_t(i)]->isReadOnly());
        }
        EXPECT_EQ(w->txtName[0]->text(), "");
    }
}

// The visit has no ER row, so its ER number stays empty. The rest of the visit and the patient's
// name must load all the same.
TEST_F(RegisterEditOtherDepartmentTest, EditableWithoutERNumberWhenTheSettingIsOff)
{
    auto w = Edit(QStringLiteral("00001011"), QStringLiteral("000095001B"));

    EXPECT_EQ(dialogs_, 1);
    EXPECT_EQ(w->txtHospital[2]->text(), "000095001B");
    EXPECT_EQ(w->txtHospital[3]->text(), "");
    EXPECT_EQ(w->txtName[0]->text(), "CASTILLO");
    EXPECT_EQ(w->txtService[0]->text(), "MED");
}

TEST_F(RegisterEditTest, NothingToOpenAsksNothing)
{
    struct Case {
        const char* hospNum;
        const char* idNum;
    };
    // No visit picked; a visit the look-up does not have.
    for (const Case c : {Case{"00001001", ""}, Case{"00001001", "000099999B"}}) {
        SCOPED_TRACE(c.idNum);
        // Edit still queues an answer, but it is never used. The checks below therefore count the
        // dialogs that were really shown.
        auto w = Edit(QLatin1String(c.hospNum), QLatin1String(c.idNum));
        EXPECT_EQ(ModalsShown(), 0);
        EXPECT_TRUE(prompts_.Texts().isEmpty());
        EXPECT_EQ(w->txtName[0]->text(), "");
        EXPECT_EQ(w->txtHospital[2]->text(), "");
    }
}

TEST_F(RegisterEditTest, ExitResetsTheWindowAndClosesItWhenOpenedFromTheMenu)
{
    // Both ways of opening run the same steps. The window must be cleared in either case and
    // differ only in whether it stays open.
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        auto w = OpenWindow();
        // Typed text gives the reset something to clear. Without it the empty name box below would
        // prove nothing.
        w->txtName[0]->setText(QStringLiteral("TYPED"));
        core::RegOpenedFromMenu = fromMenu;
        core::SelectedHospNum = QStringLiteral("00001001");
        core::SelectedIdNum = QStringLiteral("000090001B");
        Answer('C');

        w->Check_OPDExist();

        EXPECT_EQ(registration::RegMessageAnswer, "C");
        EXPECT_FALSE(core::RegOpenedFromMenu);
        EXPECT_EQ(w->isVisible(), !fromMenu);
        EXPECT_EQ(w->txtName[0]->text(), "");
        EXPECT_EQ(w->txtHospital[2]->text(), "");
        EXPECT_EQ(w->txtHospital[3]->text(), "");
        // The reset clears the boxes but keeps the selected visit, so code that follows may still
        // read it.
        EXPECT_EQ(core::SelectedIdNum, "000090001B");
    }
}

TEST_F(RegisterEditTest, DatabaseErrorStopsTheLoadAndKeepsWhatWasLoaded)
{
    // The informant step is switched on so that the load reaches the table removed below.
    SetParameter(QStringLiteral("ERShowInformant"));
    db::Connection& conn = session_.Conn();
    // The statement goes to the database as written, so the table needs the schema name the
    // connection really uses. Dropping it makes the load fail halfway, after the patient and the
    // services.
    conn.ExecuteNative(QStringLiteral("DROP TABLE %1.tbERInformant").arg(conn.SchemaName(QStringLiteral("PATIENT_DATA"))));

    auto w = Edit(QStringLiteral("00001001"), QStringLiteral("000090001B"));

    // The failure must be reported once. A second message would mean that later steps went on
    // after the error.
    ASSERT_EQ(prompts_.Texts().size(), 1);
    EXPECT_TRUE(prompts_.LastText().endsWith(QStringLiteral("Please notify your IT department.")));
    EXPECT_TRUE(w->isVisible());
    // The name and the service are filled before the informant is read, and they must stay in the
    // open window after the error.
    EXPECT_EQ(w->txtName[0]->text(), "SANTOS");
    EXPECT_EQ(w->txtService[0]->text(), "MED");
    EXPECT_EQ(w->txtPHIC->text(), ""); // the steps after the informant did not run
}

} // namespace
