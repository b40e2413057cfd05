// The patient search of the registration window: it finds the patient in the master file, screens a patient who
// is found (unpaid balance, confinement, blocklist, absconding, a recent admission notice, an open out-patient
// visit, an existing ER registration) and fills the window from the master record, or prepares it for a new
// patient. Every refusal resets the window.

#include "registration/frmRegister.h"
#include "core/Handlers.h"

#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Connection.h"
#include "platform/vb/Format.h"
#include "registration/RegistrationState.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmMasterSearch.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace registration {

namespace {

using core::Notify;

const QString kEmptyBirthMask = QStringLiteral("  /  /    ");

components::clsPatientSearch& PatientLookup()
{
    if (!core::PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up is not available."));
    return *core::PatientSearch;
}

// "LAST, FIRST MIDDLE" of the master record, as the screening messages name the patient.
QString MessageName(const components::PatientMaster& master)
{
    return master.LastName + QStringLiteral(", ") + master.FirstName + QStringLiteral(" ") + master.MiddleName;
}

using core::Confirm;

// A refused patient: the window goes back to its start state and keeps no supervisor's release.
void Refuse(frmRegister& w)
{
    w.BlocklistSupervisorID.clear();
    w.Form_Initialize();
    if (core::PatientSearch)
        core::PatientSearch->PatientMaster.Clear();
}

void SetLocked(std::initializer_list<QLineEdit*> boxes, bool locked)
{
    for (QLineEdit* box : boxes)
        if (box)
            box->setReadOnly(locked);
}

// Steps 6 to 10 of the screening: True when the patient may go on.
bool UnpaidBalancePasses(frmRegister& w, const QString& hospNum, const QString& name)
{
    db::Recordset rs =
        core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {hospNum});
    if (rs.IsEOF())
        return true;
    const double amount = rs.Value(QStringLiteral("Amount")).toDouble();
    if (!(amount > 0))
        return true;

    RegAllowWithBalance = false;
    if (core::AppParams.AllowPrintUnpaidBalance()) {
        frmBalanceCheck balance(&w);
        balance.lblPatientname->setText(name);
        ui::ShowModal(balance);
    } else {
        RegAllowWithBalance = !core::AppParams.DontRegisterWBalance();
        Notify(QStringLiteral("Record shows that the patient has an unpaid bill of ") +
                   vb::Format(amount, QStringLiteral("########.##")),
               ui::Icon::Critical);
    }
    return RegAllowWithBalance;
}

bool IsConfined(const QString& hospNum)
{
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT TOP 1 IDNum FROM PATIENT_DATA..tbPatient WHERE HospNum = ? AND DcrDate IS NULL"),
        {hospNum});
    return !rs.IsEOF();
}

bool IsBlocklisted(const QString& hospNum)
{
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum = ? AND PatientStatus = 'B'"),
        {hospNum});
    return !rs.IsEOF();
}

// The patient's open out-patient visit: the visit to edit (SelectedIdNum) or, when the parameter AutoDischargeOPD
// is on and the visit was never registered at the ER, the visit the save discharges.
void FindOpenVisit(frmRegister& w, const QString& hospNum)
{
    db::Args args{hospNum};
    if (core::AtSite("BALQ"))
        args.push_back(QStringLiteral("1"));
    db::Recordset rs = core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Check_OPDRegistered"), args);
    if (rs.IsEOF())
        return;
    core::SelectedIdNum = rs.Text(QStringLiteral("IdNum"));
    if (core::AppParams.AutoDischargeOPD() && rs.Text(QStringLiteral("Ernum")).isEmpty()) {
        w.OPDVisitToDischarge = rs.Text(QStringLiteral("IdNum"));
        core::SelectedIdNum.clear();
    }
}

// The age in whole 365-day years from the birth date to the server's date.
int AgeInYears(const QDate& birth, const QDate& today)
{
    return int(std::floor(double(birth.daysTo(today)) / 365.0));
}

void FillOtherMasterInfo(frmRegister& w, const components::PatientMaster& master)
{
    const QString hospNum = w.txtHospital[0]->text().trimmed();
    db::Connection& conn = core::Conn();
    db::Recordset rs = conn.OpenProcedure(QStringLiteral("Patient_data..sp_Get_Other_Master_Info"), {hospNum});
    if (rs.IsEOF())
        return;

    const std::pair<QLineEdit*, const char*> columns[] = {
        {w.txtMobile, "CellNum"},
        {w.txtEmail, "Email"},
        {w.txtHousehold, "Household"},
        {w.txtSpouseEmail, "SpouseEmail"},
        {w.txtSpouseEmployer, "SpouseEMPName"},
        {w.txtSpouseEmployerAddress, "SpouseEMPAddress"},
        {w.txtSpouseEmployerTelNo, "SpouseEMPTelNum"},
        {w.txtSpouseEmployerFax, "SpouseEMPFax"},
        {w.txtEmployerFax, "EmployerFax"},
        {w.txtEmployerEmail, "EmployerEmail"},
        {w.txtPosition, "Position"},
        {w.txtHMOInsurance, "Insurance"},
        {w.txtSCcard, "SeniorCitizenID"},
    };
    for (const auto& [box, column] : columns)
        box->setText(rs.Text(QString::fromLatin1(column)));

    w.txtEmergencyName->setText(master.Contact.ContactName);
    w.txtEmergencyAddress->setText(master.Contact.ContactAddress);
    w.txtEmergencyTelNo->setText(master.Contact.ContactTelNumber);
    w.txtEmergencyReltoPx->setText(master.Contact.ContactRelationship);

    w.grpHMO->setValue(w.txtHMOInsurance->text().trimmed().isEmpty() ? 1 : 0, true);
    w.grpSCcard->setValue(w.txtSCcard->text().isEmpty() ? 1 : 0, true);

    if (core::AppParams.ShowAddlInfo()) {
        db::Recordset pwd = conn.OpenRecordset(
            QStringLiteral("SELECT PWDID FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});
        if (!pwd.IsEOF()) {
            w.txtPWDCard->setText(pwd.Text(QStringLiteral("PWDID")));
            if (!w.txtPWDCard->text().isEmpty())
                w.grpPWDCard->setValue(0, true);
            else if (w.grpPWD->Value(0))
                w.grpPWDCard->setValue(1, true);
        }
    }

    const QString philhealth = rs.Text(QStringLiteral("Philhealth"));
    if (philhealth == QLatin1String("1"))
        w.grpPhilhealth->setValue(0, true);
    else if (philhealth == QLatin1String("0"))
        w.grpPhilhealth->setValue(1, true);

    if (w.txtEmployer->text().trimmed().isEmpty()) {
        w.grpEmployed->setValue(1, false);
        for (int i = 0; i < 3; ++i)
            w.grpEmployeeType->setValue(i, false);
        for (int i = 0; i < 2; ++i)
            w.grpLocation->setValue(i, false);
    } else {
        w.grpEmployed->setValue(0, true);
    }
    const QString location = rs.Text(QStringLiteral("EmploymentLocation")).trimmed();
    if (location == QLatin1String("1"))
        w.grpLocation->setValue(0, true);
    else if (location == QLatin1String("2"))
        w.grpLocation->setValue(1, true);
    bool numeric = false;
    const int type = rs.Text(QStringLiteral("EmploymentType")).trimmed().toInt(&numeric);
    if (numeric && type >= 1 && type <= 3)
        w.grpEmployeeType->setValue(type - 1, true);
}

void SelectPatientClass(frmRegister& w, const QString& hospNum)
{
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT PatientType FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});
    if (rs.IsEOF())
        return;
    const QString patientType = rs.Text(QStringLiteral("PatientType"));
    const int entries = std::min(w.cboClass->count(), int(w.PatientClassCodes.size()));
    for (int i = 0; i < entries; ++i) {
        if (w.PatientClassCodes[size_t(i)] == patientType) {
            w.cboClass->setCurrentIndex(i);
            return;
        }
    }
}

// The window filled from the master record of the patient found.
void FillFromMaster(frmRegister& w, components::PatientMaster& master)
{
    master.Refresh();
    RegLoadedFromMaster = true;

    w.txtName[0]->setText(master.LastName);
    w.txtName[1]->setText(master.FirstName);
    w.txtName[2]->setText(master.MiddleName);
    w.grpSex->setValue(master.Sex == QLatin1String("M") ? 0 : 1, true);

    w.mskBirthDate->SetText(master.BirthDate.isNull() ? kEmptyBirthMask
                                                      : master.BirthDate.toString(QStringLiteral("MM/dd/yyyy")));
    if (!w.mskBirthDate->IsEmptyMask()) {
        core::RefreshServerDate();
        const int age = AgeInYears(master.BirthDate, core::ServerNow.date());
        w.txtBirth->setText(QString::number(age));
        w.grpSenior->setValue(age > 59 ? 0 : 1, true);
    }

    w.optType[0]->setEnabled(false);
    w.optType[1]->setEnabled(false);
    w.txtHospital[0]->setText(master.HospitalNumber);
    w.txtHospital[2]->setText(core::SelectedIdNum);

    w.txtNationality->setText(master.Nationality.Code);
    w.lblNationality->setText(master.Nationality.Description);
    w.txtBarangay->setText(master.Address.Barangay);
    w.txtStreet->setText(master.Address.HouseStreet);
    w.txtTown->setText(master.Address.ZipCode);
    w.lblTown->setText(master.Address.Town + QStringLiteral(", ") + master.Address.Province);
    w.txtBirthPlace->setText(master.BirthPlace);
    w.txtCivil->setText(master.CivilStatus.Code);
    w.lblCivil->setText(master.CivilStatus.Description);

    w.grpType->setValue(w.IsNewPatient() ? 1 : 0, true);
    w.ShowMSSInformation();

    if (core::AppParams.CarryParentsInfo()) {
        w.txtFather->setText(master.Father.FatherName);
        w.txtFatherAddress->setText(master.Father.FatherAddress);
        w.txtFatherTelNo->setText(master.Father.FatherTelNumber);
        w.txtMother->setText(master.Mother.MotherName);
        w.txtMotherAddress->setText(master.Mother.MotherAddress);
        w.txtMotherTelNo->setText(master.Mother.MotherTelNumber);
    }

    if (core::AtSite("ZQ"))
        SelectPatientClass(w, core::SelectedHospNum.trimmed());

    w.fraSpouse->setEnabled(w.lblCivil->text().toUpper() == QLatin1String("MARRIED"));

    w.txtTelNo->setText(master.telnumber);
    w.txtReligion->setText(master.religion.Code);
    w.lblReligion->setText(master.religion.Description);
    w.txtSpousename->setText(master.Spouse.SpouseName);
    w.txtSpouseAddress->setText(master.Spouse.SpouseAddress);
    w.txtSpouseTelNo->setText(master.Spouse.SpouseTelNumber);
    w.txtOccupation->setText(master.Occupation);
    w.txtEmployer->setText(master.Employer.EmployerName);
    w.txtEmployerAddress->setText(master.Employer.EmployerAddress);
    w.txtEmployerTelNo->setText(master.Employer.EmployerTelNumber);

    FillOtherMasterInfo(w, master);

    w.LoadDependents();
    w.LoadPHICNumber();
    w.LoadEducationalAttainment();

    // A visit loaded for editing keeps the hospital plan, classification, LOA and approval numbers the edit load
    // read from it: choosing "Personal" again here would replace them with those of a new walk-in visit.
    // The name boxes of a patient on file are locked: the nurse goes on from the birthplace, whatever the account.
    const auto focusBirthPlace = [&w] {
        if (w.txtBirthPlace->isEnabled())
            w.txtBirthPlace->setFocus();
    };
    if (RegMessageAnswer == QLatin1String("E")) {
        focusBirthPlace();
        return;
    }
    // The account: personal when it is empty or the patient's own hospital number, otherwise a company's.
    const QString account = master.Account.AccountNumber;
    if (account.trimmed().isEmpty() || account == w.txtHospital[0]->text()) {
        w.grpAccountType->setValue(1, true);
        w.txtAccount->setText(account.trimmed().isEmpty() ? w.txtHospital[0]->text() : account.trimmed());
        w.lblAccount->clear();
        w.txtAccount->setEnabled(false);
        w.lblAccount->setEnabled(false);
        focusBirthPlace();
        return;
    }
    w.txtAccount->setEnabled(true);
    w.lblAccount->setEnabled(true);
    w.optSex[0]->setEnabled(true);
    w.optSex[1]->setEnabled(true);
    w.txtBirth->setReadOnly(false);
    SetLocked({w.txtName[0], w.txtName[1], w.txtName[2], w.txtHospital[0], w.txtHospital[2], w.txtHospital[3]}, true);
    focusBirthPlace();
}

} // namespace

void frmRegister::cmdSearch_Click()
{
    try {
        // A patient on the window is cleared only when the nurse agrees.
        if (!txtHospital[0]->text().trimmed().isEmpty()) {
            if (!Confirm(QStringLiteral("Searching new patient will clear the information of the current patient."
                                        "\n\nDo you want to proceed?"),
                         ui::Icon::Question))
                return;
            cmdIgnore_Click();
            txtName[0]->setFocus();
            RegSearchPending = true;
        }

        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
        RegMessageAnswer.clear();
        OPDVisitToDischarge.clear();
        core::SupervisorID.clear();
        BlocklistSupervisorID.clear();
        EnablePatientEntry(true);

        components::clsPatientSearch& search = PatientLookup();
        components::PatientMaster& master = search.PatientMaster;
        bool found = false;
        if (core::NurseUseMasterSearchPx) {
            MasterPickHospNum.clear();
            {
                frmMasterSearch masterSearch(this);
                masterSearch.txtName[0]->setText(txtName[0]->text());
                ui::ShowModal(masterSearch);
            }
            const QString picked = MasterPickHospNum.trimmed();
            if (!picked.isEmpty()) {
                core::SelectedHospNum = picked;
                if (!master.LoadPatient(picked)) {
                    Notify(QStringLiteral("Invalid patient record."));
                    return;
                }
                found = true;
            }
        } else {
            found = search.ValidatePatient(txtName[0]->text(), txtName[1]->text(), txtName[2]->text());
            core::SelectedHospNum = master.HospitalNumber;
        }

        if (!found) {
            // A new patient: the nurse types the data into an empty record. The shared record may still hold the
            // patient of an earlier search (the master search leaves it as it was when nothing is picked); the
            // save writes every member, so nothing of that patient may stay.
            master.Clear();
            RegSearchPending = false;
            grpType->setValue(1, true);
            optType[0]->setEnabled(false);
            optType[1]->setEnabled(false);
            SetLocked({txtHospital[0], txtHospital[2], txtHospital[3]}, true);
            // The last name is typed: the nurse goes on with the first name.
            MoveOnFrom(txtName[0]);
            return;
        }

        SetLocked({txtName[0], txtName[1], txtName[2]}, !core::NurseEREnableEditOldPxName);
        RegSearchPending = false;

        const QString hospNum = core::SelectedHospNum.trimmed();
        const QString name = MessageName(master);

        if (!UnpaidBalancePasses(*this, hospNum, name)) {
            Refuse(*this);
            return;
        }

        if (IsConfined(hospNum)) {
            Notify(QStringLiteral("Record shows that patient ") + name + QStringLiteral(" is currently confined."));
            Refuse(*this);
            return;
        }

        if (IsBlocklisted(hospNum)) {
            if (!Confirm(QStringLiteral("Record shows that patient ") + name +
                             QStringLiteral(" is tagged as blocklisted! Do you still want to register the patient?"),
                         ui::Icon::Critical)) {
                Refuse(*this);
                return;
            }
            core::frmSupervisorAccessCode supervisor(this);
            ui::ShowModal(supervisor);
            if (core::SupervisorID.isEmpty()) {
                Refuse(*this);
                return;
            }
            BlocklistSupervisorID = core::SupervisorID;
        }

        if (core::AppParams.ERNotifyAbsconded() && IsAbsconded(hospNum)) {
            if (!Confirm(QStringLiteral("Patient was tagged as Absconded from his/her last visit to the hospital. "
                                        "Would you like to continue registration?"),
                         ui::Icon::Question)) {
                Refuse(*this);
                return;
            }
        }

        if (HasRecentAdmissionNotice(core::SelectedHospNum)) {
            Notify(QStringLiteral("Record shows that patient ") + name +
                   QStringLiteral(" was tagged for admission within the past 12 hours.") +
                   QStringLiteral("\n\nPlease double-check at the admitting department."));
            Refuse(*this);
            return;
        }

        FindOpenVisit(*this, hospNum);

        Check_OPDExist();
        if (RegMessageAnswer == QLatin1String("C")) {
            core::SelectedHospNum.clear();
            core::SelectedIdNum.clear();
            Refuse(*this);
            return;
        }
        if (RegMessageAnswer == QLatin1String("R"))
            return; // the revoke has closed the window (or shown it again when the sign-in was cancelled)

        FillFromMaster(*this, master);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void frmRegister::LoadPHICNumber()
{
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT PHICNum FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"),
            {core::SelectedHospNum.trimmed()});
        if (!rs.IsEOF())
            txtPHIC->setText(rs.Text(QStringLiteral("PHICNum")));
    } catch (const std::exception&) {
        // The box stays as it is.
    }
}

void frmRegister::LoadEducationalAttainment()
{
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT Educational FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
            {core::SelectedHospNum.trimmed()});
        if (!rs.IsEOF())
            txtEducAttainment->setText(rs.Text(QStringLiteral("Educational")));
    } catch (const std::exception&) {
        // The box stays as it is.
    }
}

} // namespace registration
