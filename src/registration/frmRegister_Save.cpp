// The save of the registration window: the checks and the sign-in, then one transaction that writes the patient
// master, draws the visit and ER numbers, creates or updates the ER visit and its supplementary records and posts
// the automatic ER fee; after the commit the numbers, the data sheet, the refreshed patient list.

#include "registration/frmRegister.h"

#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "registration/RegistrationState.h"
#include "registration/frmRegConfirm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace registration {

namespace {

const QString kFeeItem = QStringLiteral("5914");
const QString kFeeSection = QStringLiteral("ER");

// A box's text as a value for the database: an empty box is the empty text, never a missing value.
QString Text(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
QString Text(const QLineEdit* box) { return Text(box->text()); }

QString Flag(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

bool Checked(const QRadioButton* option) { return option && option->isChecked(); }

// The code of the first chosen option, in array order; the empty text when no option is chosen.
template <std::size_t N>
QString FirstChosen(const std::array<QRadioButton*, N>& options, const std::array<const char*, N>& codes)
{
    for (std::size_t i = 0; i < N; ++i)
        if (Checked(options[i]))
            return QString::fromLatin1(codes[i]);
    return QStringLiteral("");
}

// The messages of the save's steps, in the order the steps gave them. No box is shown while the save's transaction
// is open (the nurse reading it would hold the database's write lock, and every other station's save would wait
// for it and fail): the save shows them once its transaction has been committed or rolled back.
std::vector<std::function<void()>>* collectedMessages = nullptr;

void ShowAfterTheTransaction(std::function<void()> show)
{
    if (collectedMessages)
        collectedMessages->push_back(std::move(show));
    else
        show();
}

class CollectedMessages {
public:
    CollectedMessages() : previous_(collectedMessages) { collectedMessages = &messages_; }
    ~CollectedMessages() { collectedMessages = previous_; }
    CollectedMessages(const CollectedMessages&) = delete;
    CollectedMessages& operator=(const CollectedMessages&) = delete;

    // Shows what was collected; later messages are shown at once.
    void Show()
    {
        collectedMessages = previous_;
        std::vector<std::function<void()>> messages = std::move(messages_);
        messages_.clear();
        for (const auto& show : messages)
            show();
    }

private:
    std::vector<std::function<void()>> messages_;
    std::vector<std::function<void()>>* previous_;
};

const QString kSameNameMessage =
    QStringLiteral("Sorry, a record was found with the same patient name and birth date.") + QStringLiteral("\n\n") +
    QStringLiteral("Please use existing hospital number of the patient.") + u'\n' +
    QStringLiteral("Click Ignore Entries button then Search Patient to find the patient's records.");

QString ShortDateText(const QDate& date)
{
    return vb::Format(QVariant(QDateTime(date, QTime(0, 0))), QStringLiteral("Short Date")).trimmed();
}

QString LongTimeText(const QTime& time)
{
    return vb::Format(QVariant(QDateTime(QDate(1899, 12, 30), time)), QStringLiteral("Long Time")).trimmed();
}

// The values of one procedure call as the local log writes them.
QString CallText(const QString& procedure, const db::Args& args)
{
    QStringList values;
    for (const db::Arg& a : args) {
        const QVariant& v = a.Value();
        if (db::IsNull(v))
            values << QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QString)
            values << u'\'' + v.toString() + u'\'';
        else
            values << v.toString();
    }
    return procedure + u' ' + values.join(QStringLiteral(", "));
}

// What the hospital-information boxes and the patient master held before the transaction, put back after a failed
// save: a number the rollback gave back must not stay on screen, and a new patient stays new.
struct NumbersBefore {
    QString hospNum;
    QString idNum;
    QString erNum;
    QString account;
    QString masterHospNum;
};

} // namespace

void frmRegister::ChargeSlipCounterRead() {}

void frmRegister::cmdSave_Click()
{
    std::optional<NumbersBefore> before;
    db::Connection* conn = nullptr;
    CollectedMessages messages;
    try {
        // ---- Checks before the transaction: nothing is written here.
        if (!txtHospital[2]->text().isEmpty() && core::NurseDisableERRegistrationIfOPD &&
            !core::IsERRegistered(core::SelectedIdNum, core::SelectedHospNum)) {
            core::Notify(QStringLiteral("Can't edit patient's information. The patient was not registered using the ER "
                                        "module."));
            return;
        }
        // Told before the sign-in; the save's transaction asks again, as another station may have registered the
        // same patient since.
        if (txtHospital[0]->text().trimmed().isEmpty() && PatientNameBirthExists()) {
            core::Notify(kSameNameMessage);
            return;
        }
        if (!ValidateRegistration())
            return;
        if (core::AppParams.AddlRegConfirm() && txtHospital[2]->text().trimmed().isEmpty()) {
            RegConfirmAnswer = false;
            frmRegConfirm confirm(this);
            confirm.lblName->setText(txtName[0]->text() + QStringLiteral(", ") + txtName[1]->text() + u' ' +
                                     txtName[2]->text());
            ui::ShowModal(confirm);
            if (!RegConfirmAnswer)
                return;
        }
        core::ReplaceApostrophes(this);
        if (txtTemperature->text().trimmed() == QStringLiteral("."))
            txtTemperature->clear();
        if (!core::ShowUserValidation(core::SignInFor::Confirmation, this))
            return;

        // ---- The transaction.
        components::clsPatientSearch* search = core::PatientSearch;
        if (!search)
            throw db::Error(QStringLiteral("The patient look-up is not available."));
        components::PatientMaster& master = search->PatientMaster;
        before = NumbersBefore{txtHospital[0]->text(), txtHospital[2]->text(), txtHospital[3]->text(),
                               txtAccount->text(), master.HospitalNumber};
        conn = &core::Conn();
        // A write transaction from its start: the checks below see what every other station has committed, and no
        // other station writes until this save ends.
        db::Transaction transaction(*conn);
        if (txtHospital[0]->text().trimmed().isEmpty() && PatientNameBirthExists()) {
            transaction.Rollback();
            before.reset();
            core::Notify(kSameNameMessage);
            return;
        }

        if (core::AppParams.AutoDischargeOPD() && !OPDVisitToDischarge.isEmpty())
            DischargeOpenOPDVisit(OPDVisitToDischarge, core::ValidatedUserID);

        // The patient master, through the patient look-up, written once with its final values: a new patient's
        // hospital number is drawn first, as a personal account is the patient's own hospital number.
        master.HospitalNumber = txtHospital[0]->text().trimmed();
        if (master.HospitalNumber.isEmpty())
            master.DrawNewHospitalNumber();
        if (!optAccountType[0]->isChecked())
            txtAccount->setText(master.HospitalNumber);
        master.LastName = txtName[0]->text().trimmed();
        master.FirstName = txtName[1]->text().trimmed();
        master.MiddleName = txtName[2]->text().trimmed();
        if (optSex[0]->isChecked())
            master.Sex = QStringLiteral("M");
        else if (optSex[1]->isChecked())
            master.Sex = QStringLiteral("F");
        master.BirthPlace = txtBirthPlace->text();
        master.SetBirthDateText(BirthDateText());
        master.Age = txtBirth->text();
        master.Nationality.Code = txtNationality->text();
        master.Address.Barangay = txtBarangay->text();
        master.Address.HouseStreet = txtStreet->text();
        master.Address.ZipCode = txtTown->text();
        master.CivilStatus.Code = txtCivil->text();
        master.Account.AccountNumber = txtAccount->text();
        master.telnumber = txtTelNo->text();
        master.Occupation = txtOccupation->text();
        master.Contact.ContactName = txtEmergencyName->text();
        master.Contact.ContactAddress = txtEmergencyAddress->text();
        master.Contact.ContactTelNumber = txtEmergencyTelNo->text();
        master.Contact.ContactRelationship = txtEmergencyReltoPx->text();
        master.Spouse.SpouseName = txtSpousename->text();
        master.Spouse.SpouseAddress = txtSpouseAddress->text();
        master.Spouse.SpouseTelNumber = txtSpouseTelNo->text();
        master.Father.FatherName = txtFather->text();
        master.Father.FatherAddress = txtFatherAddress->text();
        master.Father.FatherTelNumber = txtFatherTelNo->text();
        master.Mother.MotherName = txtMother->text();
        master.Mother.MotherAddress = txtMotherAddress->text();
        master.Mother.MotherTelNumber = txtMotherTelNo->text();
        master.Employer.EmployerName = txtEmployer->text();
        master.Employer.EmployerAddress = txtEmployerAddress->text();
        master.Employer.EmployerTelNumber = txtEmployerTelNo->text();
        master.Update();
        txtHospital[0]->setText(master.HospitalNumber);

        // The visit's numbers: kept when the boxes hold them (an edit), drawn otherwise. An ER number is kept only
        // with the visit it belongs to: a new visit always draws its own, whatever an earlier visit left in the box,
        // so that two visits never share one ER number.
        const bool newVisit = txtHospital[2]->text().isEmpty();
        if (newVisit)
            txtHospital[2]->setText(GetNewIdNum() + u'B');
        if (newVisit || txtHospital[3]->text().isEmpty())
            txtHospital[3]->setText(GetNewERNum());
        const QString hospNum = txtHospital[0]->text();
        const QString idNum = txtHospital[2]->text();
        const QString erNum = txtHospital[3]->text();
        core::WriteToLog(QStringLiteral("\n\n") + vb::Format(QVariant(core::ServerNow)) + u'\n' +
                         QStringLiteral("Hospital No: ") + hospNum + u'\n' + QStringLiteral("ID No: ") + idNum +
                         u'\n' + QStringLiteral("ER No: ") + erNum);

        // The ER visit.
        const bool balq = core::AtSite("BALQ");
        QString erClass;
        if (balq) {
            erClass = Checked(optClass[3]) ? QStringLiteral("S") : Checked(optClass[4]) ? QStringLiteral("P")
                                                                                         : QStringLiteral("");
        } else {
            erClass = Checked(optClass[0]) ? QStringLiteral("W") : Checked(optClass[1]) ? QStringLiteral("P")
                                                                                         : QStringLiteral("C");
        }
        // A new visit is registered when it is saved, unless the nurse set another date or time in the pickers;
        // a visit loaded for editing keeps the time the pickers were given from it.
        if (newVisit &&
            QDateTime(dtpDateRegister[0]->date(), dtpDateRegister[1]->time()) == RegistrationTimeShown) {
            core::RefreshServerDate();
            ShowRegistrationTime(core::ServerNow);
        }
        const QString registered = ShortDateText(dtpDateRegister[0]->date()) + u' ' +
                                   LongTimeText(dtpDateRegister[1]->time());
        const db::Args visit = {
            hospNum,
            idNum,
            erNum,
            registered,
            Text(txtAccount),
            QStringLiteral("E"),
            optType[0]->isChecked() ? QStringLiteral("O") : QStringLiteral("N"),
            optAccountType[0]->isChecked() ? QStringLiteral("C") : QStringLiteral("P"),
            Text(txtService[0]),
            Text(txtService[1]),
            Text(txtService[2]),
            Text(txtService[3]),
            Text(txtService[4]),
            Text(txtBP->text().trimmed()),
            Text(txtTemperature->text().trimmed()),
            Text(txtWeight),
            Text(txtChief->toPlainText()),
            FirstChosen(optHowADM, {"A", "B", "C", "D"}),
            FirstChosen(optBrought, {"1", "2", "3", "4", "5", "6"}),
            erClass,
            Text(core::ValidatedUserID),
            Text(txtDoctor[0]),
            Text(txtDoctor[1]),
            Text(txtDoctor[2]),
            Text(txtDoctor[3]),
            Text(txtDoctor[4]),
            Text(txtChiefID[0]->text().trimmed()),
            Text(txtChiefID[1]->text().trimmed()),
            Text(txtChiefID[2]->text().trimmed()),
            Text(txtPulse->text().trimmed()),
            Text(txtRespiratory->text().trimmed()),
            Text(txtAdmissionType[0]->text().trimmed()),
            chkMervale->isChecked() ? 1 : 0,
            chkHouseCase->isChecked() ? 1 : 0,
            Text(txtLOANum->text().trimmed()),
            Text(txtHeight->text().trimmed()),
            Text(txtReferred->text().trimmed()),
        };
        const QString updateMaster = QStringLiteral("PATIENT_DATA..sp_ER_UpdateMaster");
        conn->ExecuteProcedure(updateMaster, visit);
        core::WriteToLog(QStringLiteral("Qry: ") + CallText(updateMaster, visit));

        // The patient's other master data.
        const int employmentType = Checked(optEmployeeType[0])   ? 1
                                   : Checked(optEmployeeType[1]) ? 2
                                   : Checked(optEmployeeType[2]) ? 3
                                                                 : 0;
        conn->ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_Update_Other_Master_Info"),
                               {hospNum, Text(txtMobile), Text(txtEmail), Text(txtPosition), employmentType,
                                FirstChosen(optLocation, {"1", "2"}), Text(txtEmployerFax), Text(txtEmployerEmail),
                                Text(txtSpouseEmployer), Text(txtSpouseEmployerAddress),
                                Text(txtSpouseEmployerTelNo), Text(txtSpouseEmployerFax), Text(txtSpouseEmail),
                                FirstChosen(optPhilhealth, {"1", "0"}), Text(txtHMOInsurance),
                                Text(txtHousehold)});

        if (!fraInformant->isHidden())
            conn->ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_Med_InsertUpdateInformant"),
                                   {idNum, Text(txtInformantName), Text(txtInformantAddress),
                                    Text(txtInformantRelation), Text(txtInformantContact)});
        if (core::AppParams.ShowApprovalNo())
            conn->Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatient SET HMOApprovalNum = ? WHERE IdNum = ?"),
                          {Text(txtApprovalNo), idNum});
        if (core::AtSite("ZQ"))
            SaveAdditionalInfo(hospNum, idNum);

        // The dependents as the grid lists them.
        conn->Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?"),
                      {hospNum.trimmed()});
        for (int row = 1; row < mshflexDependents->Rows(); ++row) {
            const QString name = mshflexDependents->TextMatrix(row, 1);
            if (name.trimmed().isEmpty())
                continue;
            conn->ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Save_Master_Dependents"),
                                   {hospNum, name, Text(mshflexDependents->TextMatrix(row, 2))});
        }

        SaveMasterExtras();
        SaveVisitExtras();
        if (core::AppParams.ShowAddlInfo())
            SaveAddlInfoExtras();
        if (core::AppParams.AutoRoomCharge() && RegMessageAnswer != QStringLiteral("E"))
            ChargeERFee();

        // The supervisor who let this blocklisted patient in.
        if (!BlocklistSupervisorID.trimmed().isEmpty())
            conn->ExecuteProcedure(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
                                   {idNum, QStringLiteral(""), QStringLiteral(""), BlocklistSupervisorID.trimmed(),
                                    QStringLiteral(""),
                                    QStringLiteral("Registration of Patient(Blocklisted) with Supervisor Permission"),
                                    0, 0});

        WriteRegistrationLog(idNum);

        transaction.Commit();
        before.reset();
    } catch (const std::exception& e) {
        // Nothing of the save stays: the transaction was rolled back as it left scope, and the window keeps what
        // was typed, with the numbers it held before.
        const QString description = core::ErrorDescription(e);
        if (before) {
            txtHospital[0]->setText(before->hospNum);
            txtHospital[2]->setText(before->idNum);
            txtHospital[3]->setText(before->erNum);
            txtAccount->setText(before->account);
            if (core::PatientSearch)
                core::PatientSearch->PatientMaster.HospitalNumber = before->masterHospNum;
        }
        core::WriteToLogSafely(description);
        messages.Show();
        ui::MsgBox(QStringLiteral("Saving new ER patient. ") + description, ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Warning"));
        return;
    }

    // ---- After the commit the registration is final.
    messages.Show();
    const QString idNum = txtHospital[2]->text();
    ui::MsgBox(QStringLiteral("Hospital Number : ") + txtHospital[0]->text() + QString(24, u' ') + u'\n' +
                   QStringLiteral("Admission Number : ") + idNum + u'\n' + QStringLiteral("ER Number : ") +
                   txtHospital[3]->text(),
               ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Saved Successfully"));
    if (!core::AppParams.DisableDataSheet()) {
        try {
            core::PrepareReport(login::ReportsFolder() + QStringLiteral("/DataSheet.RPT"), {idNum.trimmed()});
            core::ShowReport(false, QStringLiteral("ER DATA SHEET"), false, true, 125);
        } catch (const std::exception& e) {
            core::ShowErrorBox(e);
        }
    }
    try {
        core::CloseChartAndRefreshList();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
    close();
}

void frmRegister::WriteRegistrationLog(const QString& idNum)
{
    const bool edit = RegMessageAnswer == QStringLiteral("E");
    const QString remarks = edit ? QStringLiteral("EDIT PATIENT PROFILE: ER REGISTRATION")
                                 : QStringLiteral("REGISTRATION: NEW ER PATIENT");
    core::WriteStationLog(idNum, remarks, core::ValidatedUserID, QStringLiteral("ER"));
}

void frmRegister::SaveAdditionalInfo(const QString& hospNum, const QString& idNum)
{
    try {
        db::Connection& c = core::Conn();
        const QString medicoLegal = optMedicoLegalYes->isChecked()  ? QStringLiteral("1")
                                    : optMedicoLegalNo->isChecked() ? QStringLiteral("2")
                                                                    : QStringLiteral("0");
        const QString condition = Checked(optCondition[0])   ? QStringLiteral("1")
                                  : Checked(optCondition[1]) ? QStringLiteral("2")
                                                             : QStringLiteral("0");
        auto code = [](const std::array<QString, 21>& codes, int index) {
            return index >= 0 && index < int(codes.size()) ? Text(codes[std::size_t(index)]) : QStringLiteral("");
        };
        const db::Args args = {
            Text(hospNum),
            Text(idNum),
            Text(txtTrauma[0]),
            Text(txtTrauma[1]),
            Text(txtTrauma[2]),
            Text(txtTrauma[3]),
            medicoLegal,
            Text(dtpdisEmbarkment->Text()),
            Text(dtpEmbarkment->Text()),
            Text(txtVesselName),
            condition,
            Flag(chkResponse[0]),
            Flag(chkResponse[1]),
            Text(txtBedNumber),
            Text(txtSeafarer),
            Text(txtActionSlipNo),
            Flag(chkHemo),
            Flag(chkChemo),
            Flag(chkOMP),
            Flag(chkDOTS),
            Flag(chkDiabet),
            Flag(chkCPClearance),
            Flag(chkRehab),
            Flag(chkRTherapy),
            Flag(chkHomeCare),
            ShortDateText(dtpExpiration->date()),
            code(PatientClassCodes, cboClass->currentIndex()),
            code(AdmissionTypeIDs, cboType->currentIndex()),
            Flag(chkPEME),
            Flag(chkRepat),
        };
        db::AtomicStep(c, [&] { c.ExecuteProcedure(QStringLiteral("Patient_Data..SaveAdditionalInformation"), args); });
    } catch (const db::TransactionLost&) {
        throw;
    } catch (const std::exception& e) {
        ShowAfterTheTransaction([description = core::ErrorDescription(e)] { core::ShowErrorBox(description); });
    }
}

void frmRegister::ChargeERFee()
{
    try {
        db::Connection& c = core::Conn();

        // The charge-slip number from the counter row every station shares (the charge window draws from it too).
        // Without a counter row no number is drawn and the fee is not posted.
        const QString slip = core::DrawChargeSlipNumber([this] { ChargeSlipCounterRead(); });

        core::RefreshServerDate();
        const double rate = GetOtherRevenueRate(kFeeItem, kFeeSection);
        const db::Args line = {
            Text(txtHospital[0]),
            Text(txtHospital[2]),
            kFeeItem,
            vb::CStr(QVariant(rate)),
            QStringLiteral("1"),
            vb::Format(QVariant(core::ServerNow), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")),
            kFeeSection,
            QStringLiteral("X"),
            Text(core::ValidatedUserID),
            QStringLiteral("EMERGENCY ROOM FEE"),
            QStringLiteral("O"),
            QStringLiteral("D"),
            QStringLiteral("ER/OPD"),
            QStringLiteral("ER"),
            QStringLiteral(" "),
            Text(slip.trimmed()),
            QStringLiteral(""),
        };
        db::AtomicStep(c, [&] { c.ExecuteProcedure(QStringLiteral("STATION..Nurse_AppendCharging"), line); });
    } catch (const db::TransactionLost&) {
        throw;
    } catch (const std::exception& e) {
        ShowAfterTheTransaction([description = core::ErrorDescription(e)] {
            core::ShowErrorBox(description);
            core::Notify(QStringLiteral("There was a problem charging Emergency Room Fee. Please double-check list of "
                                        "charges."), ui::Icon::Critical);
        });
    }
}

namespace {

// A new number from one of the server's number procedures: its one output parameter, character type, size 10.
QString NewNumber(const QString& procedure, const QString& parameter)
{
    db::Command command(core::Conn(), procedure);
    command.Append(parameter, db::Command::Type::VarChar, db::Command::Direction::Output, 10, QStringLiteral(""));
    command.Execute();
    const QVariant value = command.Parameter(parameter);
    if (db::IsNull(value) || value.toString().trimmed().isEmpty())
        throw db::Error(procedure + QStringLiteral(" gave no number."));
    return value.toString();
}

} // namespace

QString frmRegister::GetNewIdNum()
{
    return NewNumber(QStringLiteral("PATIENT_DATA..ER_NewIDNum"), QStringLiteral("@ERIDNum"));
}

QString frmRegister::GetNewERNum()
{
    return NewNumber(QStringLiteral("PATIENT_DATA..ER_NewERNum"), QStringLiteral("@ERNum"));
}

void frmRegister::SaveMasterExtras()
{
    try {
        db::Connection& c = core::Conn();
        const QString hospNum = Text(txtHospital[0]);
        db::AtomicStep(c, [&] {
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET PHICNum = ? WHERE Hospnum = ?"),
                      {Text(txtPHIC), hospNum});
        });
        db::AtomicStep(c, [&] {
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Educational = ? WHERE HospNum = ?"),
                      {Text(txtEducAttainment), hospNum});
        });
        db::AtomicStep(c, [&] {
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET ReligionID = ? WHERE Hospnum = ?"),
                      {Text(txtReligion), hospNum});
        });
        // The senior citizen's card number that the window shows and asks for is kept with the patient.
        db::AtomicStep(c, [&] {
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster2 SET SeniorCitizenID = ? WHERE Hospnum = ?"),
                      {Text(txtSCcard), hospNum});
        });
    } catch (const db::TransactionLost&) {
        throw;
    } catch (const std::exception&) {
        // The extras are not essential to the registration: the save goes on without them.
    }
}

void frmRegister::SaveVisitExtras()
{
    try {
        db::Connection& c = core::Conn();
        const QString idNum = Text(txtHospital[2]);
        db::AtomicStep(c, [&] {
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET OxygenSaturation = ?, Waist = ? "
                                     "WHERE IDNum = ?"),
                      {Text(txtOxygenSat), Text(txtWaist), idNum});
        });
        if (!frAdmDiagnosis->isHidden()) {
            db::AtomicStep(c, [&] {
                c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET AdmDiagnosis = ? WHERE IDNum = ?"),
                          {Text(txtAdmDiagnosis->toPlainText()), idNum});
            });
        }
    } catch (const db::TransactionLost&) {
        throw;
    } catch (const std::exception& e) {
        ShowAfterTheTransaction([description = core::ErrorDescription(e)] { core::ShowErrorBox(description); });
    }
}

void frmRegister::SaveAddlInfoExtras()
{
    try {
        db::Connection& c = core::Conn();
        const QString hospNum = Text(txtHospital[0]);
        const QString idNum = Text(txtHospital[2]);
        auto flag = [](const std::array<QRadioButton*, 2>& pair) -> std::optional<int> {
            if (Checked(pair[0]))
                return 1;
            if (Checked(pair[1]))
                return 0;
            return std::nullopt;
        };
        db::AtomicStep(c, [&] {
            c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET PWDID = ? WHERE HospNum = ?"),
                      {Text(txtPWDCard), hospNum});
        });
        if (const auto pwd = flag(optPWD))
            db::AtomicStep(c, [&] {
                c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET isPWD = ? WHERE IDNum = ?"), {*pwd, idNum});
            });
        if (const auto medicoLegal = flag(optAddMedLegal))
            db::AtomicStep(c, [&] {
                c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET hasMedicoLegal = ? WHERE IDNum = ?"),
                          {*medicoLegal, idNum});
            });
        if (const auto emergency = flag(optCase))
            db::AtomicStep(c, [&] {
                c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET isEmergencyCase = ? WHERE IDNum = ?"),
                          {*emergency, idNum});
            });
        for (int i = 0; i < int(optArrivalCondition.size()); ++i) {
            if (Checked(optArrivalCondition[std::size_t(i)])) {
                db::AtomicStep(c, [&] {
                    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET ArrivalCondition = ? WHERE IDNum = ?"),
                              {i, idNum});
                });
                break;
            }
        }
    } catch (const db::TransactionLost&) {
        throw;
    } catch (const std::exception& e) {
        ShowAfterTheTransaction([description = core::ErrorDescription(e)] { core::ShowErrorBox(description); });
    }
}

double frmRegister::GetOtherRevenueRate(const QString& item, const QString& section)
{
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT RateA FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND OtherRevenueID = ?"),
            {section, item});
        if (rs.IsEOF() || rs.IsNull(QStringLiteral("RateA")))
            return 0;
        return rs.Value(QStringLiteral("RateA")).toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

void frmRegister::DischargeOpenOPDVisit(const QString& idNum, const QString& userId)
{
    try {
        db::Connection& c = core::Conn();
        // The log row is written in the same step: the station log ignores its own errors, and one that ended the
        // transaction is found when the step ends.
        db::AtomicStep(c, [&] {
            c.ExecuteProcedure(QStringLiteral("Patient_Data..AutoDischargeOPDUponERRegistration"), {Text(idNum)});
            core::WriteStationLog(idNum, QStringLiteral("Auto discharge OPD upon ER Registration"), userId,
                                  QStringLiteral("ER"));
        });
    } catch (const db::TransactionLost&) {
        throw;
    } catch (const std::exception&) {
        // A visit that cannot be discharged does not stop the registration; it gets no station-log row.
    }
}

} // namespace registration
