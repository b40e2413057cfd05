// Loading a registered visit and its patient into the registration window for editing. Check_OPDExist opens the
// visit named by SelectedHospNum and SelectedIdNum, asks whether to edit, revoke or leave it, and for an edit fills
// the window from the visit, the patient master and the related tables; the save then updates that same visit.
//
// Every read binds its keys. A read that finds no row leaves its controls as they are. Option buttons and check
// boxes are set through their groups, so that their click reactions run as a user's click would.

#include "registration/frmRegister.h"
#include "core/Handlers.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "registration/RegistrationState.h"
#include "registration/frmMessage.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/vb/Conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

namespace registration {

namespace {

using core::AtSite;

// Turns one stored visit into a filled registration window, with Check_OPDExist directing the work
// and the small helpers each writing one group of controls. The first reads use the globally
// selected numbers, while later ones take the visit and hospital numbers back from the window's
// own boxes, so those boxes must be filled first. Order also settles conflicts: patient master
// values are written over visit values, and the stored classification is applied again after that.
// The small loaders for oxygen saturation, diagnosis and additional information catch their own
// errors, so a failure there does not stop the remaining steps; an error elsewhere ends the fill
// and leaves what was already written.
const QString kNotRegisteredAtER =
    QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module.");
const QString kAskDepartmentToDischarge = QStringLiteral(
    "If patient was registered at OPD, Hemodialysis or other department, please ask the department to discharge the patient.");


// Returns a reference to the shared look-up object and throws when it has not been created, so
// callers can use the result without testing for null.
components::clsPatientSearch& PatientLookup()
{
    if (!core::PatientSearch)
        throw db::Error(QStringLiteral("The patient look-up library is not ready."));
    return *core::PatientSearch;
}

// Selects the option of that index, or clears the whole group when the stored value names none of its options.
void SelectOption(ui::OptionGroup* group, int index)
{
    if (index >= 0) {
        group->setValue(index, true);
        return;
    }
    // Clearing walks the group's own bounds, so it works whatever index the group starts at and
    // leaves no option from a previously shown patient selected.
    for (int i = group->LBound(); i <= group->UBound(); ++i)
        group->setValue(i, false);
}

// The index whose code equals the value; -1 when none does.
int IndexOfCode(const QString& value, std::initializer_list<const char*> codes)
{
    // Positions count from 0 in the order the codes are listed, and the match is exact: with A, B,
    // C, D the value "C" gives 2, while "c" or an empty text gives -1. The order in each caller
    // must therefore follow the order of the option buttons.
    int index = 0;
    for (const char* code : codes) {
        if (value == QLatin1String(code))
            return index;
        ++index;
    }
    return -1;
}

// A whole number stored in a column; nullopt for a Null or a text that is no number.
std::optional<long long> WholeNumber(const db::Recordset& rs, const QString& column)
{
    bool ok = false;
    const double value = rs.Text(column).trimmed().toDouble(&ok);
    // The round trip through a whole number rejects fractions: "2.0" gives 2, but "1.5" becomes 1,
    // differs from the original and gives nullopt. An empty text already fails the conversion
    // above.
    if (!ok || value != static_cast<double>(static_cast<long long>(value)))
        return std::nullopt;
    return static_cast<long long>(value);
}

// Like IndexOfCode, but compares by number, so that "1" and "1.0" both match 1. The result is the
// place in the list, not the number itself: with {1, 2} a stored 2 gives 1. Null, text and
// unlisted numbers give -1, which SelectOption turns into a cleared group.
int IndexOfNumber(const db::Recordset& rs, const QString& column, std::initializer_list<long long> numbers)
{
    const std::optional<long long> value = WholeNumber(rs, column);
    if (!value)
        return -1;
    int index = 0;
    for (long long number : numbers) {
        if (*value == number)
            return index;
        ++index;
    }
    return -1;
}

// A flag column: ticked when not zero (Null read as 0).
bool IsSet(const db::Recordset& rs, const QString& column)
{
    // Null is tested before the text is converted. A stored 1 or -1 both count as set, because
    // only zero means off.
    const QVariant& value = rs.Value(column);
    return !db::IsNull(value) && vb::Val(value.toString()) != 0;
}

void Tick(QCheckBox* box, bool on) { box->setChecked(on); }

// An invalid date becomes an empty text, so a caller can write the result into a box without
// checking it first.
QString DateText(const QDateTime& value) { return value.isValid() ? value.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

// The first list position whose stored code equals the value; -1 when no listed item has it.
template <std::size_t N>
int ListPositionOfCode(const std::array<QString, N>& codes, const QComboBox* list, const QString& value)
{
    // The search stops at the shorter of the list and the code array. Array slots beyond the items
    // on display are not compared, so the position returned is one that the list really has.
    const int count = std::min<int>(list->count(), int(N));
    for (int i = 0; i < count; ++i)
        if (codes[std::size_t(i)] == value)
            return i;
    return -1;
}

// The registration classification stored for the visit: "W" walk-in/cash, "P" private, anything else company.
void SelectClassification(frmRegister& w, const QString& classification)
{
    if (classification == QLatin1String("W"))
        w.grpClass->setValue(0, true);
    else if (classification == QLatin1String("P"))
        w.grpClass->setValue(1, true);
    else
        w.grpClass->setValue(2, true);
}

// The ER registration of the visit: its ER number and classification; false when the visit has none.
bool ReadERRegistration(frmRegister& w, bool withPayClass)
{
    // Both numbers must match, so an ER row that shares only one of them with the selected visit
    // is not taken for it.
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT Ernum, PatientClassification FROM PATIENT_DATA..tbERMaster "
                       "WHERE HospNum = ? AND IdNum = ?"),
        {core::SelectedHospNum, core::SelectedIdNum});
    // The exit comes before any control is touched, so a visit without an ER row keeps the
    // classification selected so far.
    if (rs.IsEOF())
        return false;
    w.txtHospital[3]->setText(rs.Text(QStringLiteral("Ernum")));
    const QString classification = rs.Text(QStringLiteral("PatientClassification"));
    SelectClassification(w, classification);
    // BALQ has two more options. A stored "S" first falls to the company option in
    // SelectClassification and then selects option 3; a stored "P" selects option 1 and then
    // option 4. This is done on the first read only, as the second call from Check_OPDExist passes
    // false.
    if (withPayClass && AtSite("BALQ")) {
        w.grpClass->setValue(4, classification == QLatin1String("P"));
        w.grpClass->setValue(3, classification == QLatin1String("S"));
    }
    return true;
}

// Locks the boxes holding the hospital number (0), the visit number (2) and the ER number (3).
// Later reads take their keys from two of these, so typing in them could point a read at another
// record.
void LockNumberBoxes(frmRegister& w)
{
    for (int i : {0, 2, 3})
        w.txtHospital[std::size_t(i)]->setReadOnly(true);
}

// The admission date and time pickers: a visit of today may keep today only; a visit of an earlier day is shown
// but not editable, unless the nursing setting allows editing the admission time.
void SetAdmissionPickers(frmRegister& w, const QDateTime& admission)
{
    QDateTimeEdit* date = w.dtpDateRegister[0];
    QDateTimeEdit* time = w.dtpDateRegister[1];
    const QDate today = core::ServerNow.date();
    if (admission.date() == today) {
        // The date range is narrowed before the date is set, because a Qt date editor pulls a
        // value outside its range to the nearest limit.
        date->setMinimumDate(today);
        date->setMaximumDate(today);
    } else {
        // Although the pickers are disabled, the range still has to be widened. With a minimum
        // left at today, an admission of yesterday would be displayed as today.
        date->setEnabled(false);
        time->setEnabled(false);
        date->setMinimumDate(QDate(1990, 1, 1));
        date->setMaximumDate(today);
    }
    // Comes after both branches so that it overrides the disabling above. It lifts only the lock,
    // not the range: a visit of today still accepts no date but today.
    if (core::NurseERAllowEditAdmTime) {
        date->setEnabled(true);
        time->setEnabled(true);
    }
    date->setDate(admission.date());
    time->setTime(admission.time());
}

void FillVisit(frmRegister& w, const components::clsOutPatient& visit)
{
    // The five services are separate members of the visit, so they are gathered in an array whose
    // order matches the boxes: Service1 goes to box 0, Service5 to box 4.
    const components::CodeRecord* services[] = {&visit.Service1, &visit.Service2, &visit.Service3, &visit.Service4,
                                                &visit.Service5};
    for (std::size_t i = 0; i < 5; ++i)
        w.txtService[i]->setText(services[i]->Code);
    for (std::size_t i = 0; i < 5; ++i)
        w.lblServiceDesc[i]->setText(services[i]->Description);
    const components::DoctorRecord* doctors[] = {&visit.Doctor1, &visit.Doctor2, &visit.Doctor3, &visit.Doctor4,
                                                 &visit.Doctor5};
    // Codes and names share one array of ten boxes, codes in 0 to 4 and names in 5 to 9. Doctor2,
    // for example, has its code in box 1 and its name in box 6.
    for (std::size_t i = 0; i < 5; ++i) {
        w.txtDoctor[i]->setText(doctors[i]->Code);
        w.txtDoctor[i + 5]->setText(doctors[i]->CompleteName);
    }
    // Plan "P" selects option 1 and "C" option 0; another or an empty plan clears the group.
    // Outside site ZQ, LoadPatientForEdit later replaces this choice and the account below with
    // those of the patient master.
    SelectOption(w.grpAccountType, visit.HospPlan == QLatin1String("P")   ? 1
                                   : visit.HospPlan == QLatin1String("C") ? 0
                                                                          : -1);
    w.txtAccount->setText(visit.Account.AccountNumber);
    w.lblAccount->setText(visit.Account.Company);
    w.txtWeight->setText(visit.OPDHistory.Weight);
    w.txtBP->setText(visit.OPDHistory.BloodPressure);
    w.txtTemperature->setText(visit.OPDHistory.Temperature);
    w.txtChief->setPlainText(visit.OPDHistory.ChiefComplaint);
    w.txtPulse->setText(visit.OPDHistory.pulserate);
}

void ReadArrival(frmRegister& w, const components::clsOutPatient& visit)
{
    // Reads the arrival details that FillVisit does not take from the visit object. A stored
    // HowAdm of "B" selects option 1, and a code outside A to D clears the group.
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT Height, RespiratoryRate, HowAdm FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
        {core::SelectedIdNum});
    if (!rs.IsEOF()) {
        w.txtRespiratory->setText(rs.Text(QStringLiteral("RespiratoryRate")));
        w.txtHeight->setText(rs.Text(QStringLiteral("Height")));
        SelectOption(w.grpHowADM, IndexOfCode(rs.Text(QStringLiteral("HowAdm")), {"A", "B", "C", "D"}));
    }
    // The code comes from the visit object already opened, not from the row above, so this group
    // is set even when the history row is missing. Code "3" selects option 2.
    SelectOption(w.grpBrought, IndexOfCode(visit.OPDHistory.BroughtBy.Code, {"1", "2", "3", "4", "5", "6"}));
}

// Site ZQ: trauma and condition on arrival, vessel, bed and seafarer, programme flags, expiration and type.
void ReadZQVisit(frmRegister& w)
{
    db::Connection& conn = core::Conn();

    // The four reads of this function are independent: a missing row in one table leaves its own
    // controls alone and the others are still filled.
    db::Recordset history = conn.OpenRecordset(
        QStringLiteral("SELECT NOI, TOI, POI, DOI, hasMedicoLegal, ArrivalCondition, VerbalStimuli, PainfulStimuli "
                       "FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
        {core::SelectedIdNum});
    if (!history.IsEOF()) {
        const char* trauma[] = {"NOI", "TOI", "POI", "DOI"};
        for (std::size_t i = 0; i < 4; ++i)
            w.txtTrauma[i]->setText(history.Text(QLatin1String(trauma[i])));
        // Here the column is read as 1 or 2, giving option 0 or 1. LoadAdditionalInfo reads the
        // same column for another group as 1 or 0, so a change to the stored values affects both
        // places.
        SelectOption(w.grpMedicoLegal, IndexOfNumber(history, QStringLiteral("hasMedicoLegal"), {1, 2}));
        SelectOption(w.grpCondition, IndexOfNumber(history, QStringLiteral("ArrivalCondition"), {1, 2}));
        Tick(w.chkResponse[0], IsSet(history, QStringLiteral("VerbalStimuli")));
        Tick(w.chkResponse[1], IsSet(history, QStringLiteral("PainfulStimuli")));
    }

    db::Recordset master = conn.OpenRecordset(
        QStringLiteral("SELECT CurrentVessel, EmbarkedDate, DisEmbarkedDate, ISNULL(PatientType, '') AS PatientType "
                       "FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {core::SelectedHospNum});
    if (!master.IsEOF()) {
        w.txtVesselName->setText(master.Text(QStringLiteral("CurrentVessel")));
        // An empty column shows the blank mask instead of an empty text, while a filled one is
        // parsed and rewritten as month, day and year, so that the masked box receives the layout
        // it displays.
        const auto maskedDate = [&](const QString& column) {
            const QString text = master.Text(column);
            return text.isEmpty() ? QStringLiteral("__/__/____") : DateText(db::ParseDateText(text));
        };
        w.dtpEmbarkment->SetText(maskedDate(QStringLiteral("EmbarkedDate")));
        w.dtpdisEmbarkment->SetText(maskedDate(QStringLiteral("DisEmbarkedDate")));
        const int position =
            ListPositionOfCode(w.PatientClassCodes, w.cboClass, master.Text(QStringLiteral("PatientType")));
        // Unlike the option groups, which are cleared on an unknown code, the list keeps its
        // current item when the stored type is not among its codes.
        if (position >= 0)
            w.cboClass->setCurrentIndex(position);
    }

    db::Recordset er = conn.OpenRecordset(
        QStringLiteral("SELECT BedNumber, SeaFarer FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"),
        {core::SelectedIdNum});
    if (!er.IsEOF()) {
        w.txtBedNumber->setText(er.Text(QStringLiteral("BedNumber")));
        w.txtSeafarer->setText(er.Text(QStringLiteral("SeaFarer")));
    }

    db::Recordset visit = conn.OpenRecordset(
        QStringLiteral("SELECT ActionSlipNum, IsHemodialysis, IsChemo, isOMP, DOTS, isDiabet, isCPClearance, isRehab, "
                       "IsRadiotherapy, isHomeCare, isPEME, isREPAT, ISNULL(ExpirationDate, AdmDate) AS ExpirationDate, "
                       "ISNULL(AdmType, '') AS admtype FROM PATIENT_DATA..tbOutpatient WHERE IdNum = ?"),
        {core::SelectedIdNum});
    if (!visit.IsEOF()) {
        w.txtActionSlipNo->setText(visit.Text(QStringLiteral("ActionSlipNum")));
        // Pairs each flag column with its check box so that one loop handles them all. A new flag
        // needs its column in the query above as well as an entry here.
        const std::pair<const char*, QCheckBox*> flags[] = {
            {"IsHemodialysis", w.chkHemo},
            {"IsChemo", w.chkChemo},
            {"isOMP", w.chkOMP},
            {"DOTS", w.chkDOTS},
            {"isDiabet", w.chkDiabet},
            {"isCPClearance", w.chkCPClearance},
            {"isRehab", w.chkRehab},
            {"IsRadiotherapy", w.chkRTherapy},
            {"isHomeCare", w.chkHomeCare},
            {"isPEME", w.chkPEME},
            {"isREPAT", w.chkRepat},
        };
        for (const auto& [column, box] : flags)
            Tick(box, IsSet(visit, QLatin1String(column)));
        // A visit without an expiration date arrives here with its admission date, supplied by the
        // ISNULL in the query. Check_OPDExist has already set the picker's minimum to the
        // admission date, so an earlier stored date would be raised to it.
        const QDateTime expiration = db::ParseDateText(visit.Text(QStringLiteral("ExpirationDate")));
        if (expiration.isValid())
            w.dtpExpiration->setDate(expiration.date());
        const int position =
            ListPositionOfCode(w.AdmissionTypeIDs, w.cboType, visit.Text(QStringLiteral("admtype")));
        if (position >= 0)
            w.cboType->setCurrentIndex(position);
    }
}

// Every site: referral, Mervale and house-case marks, LOA number and admission type; the HMO approval number.
void ReadVisitAccount(frmRegister& w)
{
    db::Connection& conn = core::Conn();
    // The left join keeps the visit row when its admission type is empty or not in the type table.
    // The description is then blank, and the referral, LOA number and marks are still loaded.
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT o.ReferredBy, ISNULL(o.Mervale, 0) AS Mervale, ISNULL(o.ISHouseCase, 0) AS ISHouseCase, "
                       "ISNULL(o.LOANum, '') AS LOANum, ISNULL(o.AdmType, '') AS AdmType, "
                       "ISNULL(a.AdmissionType, '') AS AdmissionTYpe "
                       "FROM PATIENT_DATA..tbOutpatient o "
                       "LEFT JOIN BUILD_FILE..tbCoAdmissionType a ON o.AdmType = a.AdmissionTypeID "
                       "WHERE o.HospNum = ? AND o.IdNum = ?"),
        {core::SelectedHospNum, core::SelectedIdNum});
    if (!rs.IsEOF()) {
        Tick(w.chkMervale, IsSet(rs, QStringLiteral("Mervale")));
        w.txtLOANum->setText(rs.Text(QStringLiteral("LOANum")));
        Tick(w.chkHouseCase, IsSet(rs, QStringLiteral("ISHouseCase")));
        w.txtAdmissionType[0]->setText(rs.Text(QStringLiteral("AdmType")));
        w.txtAdmissionType[1]->setText(rs.Text(QStringLiteral("AdmissionTYpe")));
        w.txtReferred->setText(rs.Text(QStringLiteral("ReferredBy")));
    }
    // The approval number is queried separately, and only when the setting shows it, so the main
    // read does not depend on that column.
    if (core::AppParams.ShowApprovalNo()) {
        db::Recordset approval = conn.OpenRecordset(
            QStringLiteral("SELECT HMOApprovalNum FROM PATIENT_DATA..tbOutpatient WHERE HospNum = ? AND IdNum = ?"),
            {core::SelectedHospNum, core::SelectedIdNum});
        if (!approval.IsEOF())
            w.txtApprovalNo->setText(approval.Text(QStringLiteral("HMOApprovalNum")));
    }
}

// The stored chief-complaint codes, each confirmed as if Enter had been pressed in its box.
void ReloadChiefComplaints(frmRegister& w)
{
    // Boxes and descriptions are emptied before the read, so a visit with no history row shows no
    // complaints left over from the previous one.
    for (std::size_t i = 0; i < 3; ++i) {
        w.txtChiefID[i]->clear();
        w.lblChiefID[i]->clear();
    }
    db::Recordset rs = core::Conn().OpenRecordset(
        QStringLiteral("SELECT ChiefComplaintID1, ChiefComplaintID2, ChiefComplaintID3 "
                       "FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
        {w.txtHospital[2]->text().trimmed()});
    if (rs.IsEOF())
        return;
    for (std::size_t i = 0; i < 3; ++i)
        w.txtChiefID[i]->setText(rs.Text(QStringLiteral("ChiefComplaintID%1").arg(i + 1)));
    // Runs as a second pass, after all three codes are in place, so that the key handler meets the
    // complete set when it confirms the first one. Empty boxes are skipped, as there is nothing to
    // confirm.
    for (int i = 0; i < 3; ++i) {
        if (w.txtChiefID[std::size_t(i)]->text().trimmed().isEmpty())
            continue;
        // The handler takes the key by reference and may change it, so each box gets a fresh Enter
        // code (13).
        int key = 13;
        w.txtChiefID_KeyPress(i, key);
    }
}

// A disabled control cannot take the focus, so the state is tested first and the focus otherwise
// stays where it was.
void FocusBirthPlace(frmRegister& w)
{
    if (w.txtBirthPlace->isEnabled())
        w.txtBirthPlace->setFocus();
}

// The registration is not the ER's and the nursing setting keeps other departments' visits out of it.
void RefuseNonERVisit(frmRegister& w)
{
    // A visit opened from the menu is refused outright and the menu mark is used up. Otherwise the
    // message appears only when the ER check also finds no registration, while the reset below
    // happens in either case.
    if (core::RegOpenedFromMenu) {
        core::Notify(kNotRegisteredAtER);
        core::RegOpenedFromMenu = false;
    } else if (!core::IsERRegistered(core::SelectedIdNum, core::SelectedHospNum)) {
        core::Notify(kNotRegisteredAtER);
        if (AtSite("BALQ"))
            core::Notify(kAskDepartmentToDischarge);
    }
    LockNumberBoxes(w);
    w.txtName[0]->setFocus();
    w.Form_Initialize();
}

} // namespace

// Runs only when both numbers are selected; with either one empty it merely moves the focus. The
// choice to revoke or leave returns from inside the block, so the final focus step is reached
// after an edit, a refusal or a visit that could not be opened.
void frmRegister::Check_OPDExist()
{
    try {
        if (!core::SelectedIdNum.isEmpty() && !core::SelectedHospNum.isEmpty()) {
            // This read does two jobs: its result decides whether the visit may be opened here,
            // and it already writes the ER number and classification, before the user has answered
            // the dialog.
            const bool registeredAtER = ReadERRegistration(*this, true);
            if (!registeredAtER && core::NurseDisableERRegistrationIfOPD) {
                RefuseNonERVisit(*this);
            } else {
                components::clsPatientSearch& search = PatientLookup();
                // A reference into the shared look-up object, not a copy. OpenOutPatient fills it,
                // and the steps below read the visit from it.
                components::clsOutPatient& visit = search.PatientClass.clsOutPatient;
                if (visit.OpenOutPatient(core::SelectedIdNum, core::SelectedHospNum)) {
                    // The dialog answers only through its buttons; closed without one, the visit is left alone.
                    RegMessageAnswer.clear();
                    {
                        frmMessage message(this);
                        ui::ShowModal(message);
                    }
                    // The window is hidden before revoking and the function returns at once, so no
                    // control is filled for a visit being revoked.
                    if (RegMessageAnswer == QLatin1String("R")) {
                        hide();
                        RevokeRegistration();
                        return;
                    }
                    // Every answer other than "E" or "R", including the empty one set before the
                    // dialog, is stored as "C". The menu mark is read to decide whether to close
                    // the window and cleared only afterwards.
                    if (RegMessageAnswer != QLatin1String("E")) {
                        RegMessageAnswer = QStringLiteral("C");
                        Form_Initialize();
                        if (core::RegOpenedFromMenu)
                            close();
                        core::RegOpenedFromMenu = false;
                        return;
                    }

                    // The visit.
                    EnablePatientEntry(true);
                    // Must come before the loaders below: oxygen saturation, informant, additional
                    // information, chief complaints and diagnosis all look up their rows by the
                    // text of this box.
                    txtHospital[2]->setText(visit.IDNumber);
                    // SetAdmissionPickers compares the admission date with the server's date, so
                    // that date is refreshed first. A stale one, after midnight for instance,
                    // would treat yesterday's visit as today's.
                    core::RefreshServerDate();
                    // The limit is set before ReadZQVisit writes the stored expiration, so that it
                    // applies to that value too.
                    if (AtSite("ZQ"))
                        dtpExpiration->setMinimumDate(visit.AdmissionDate.date());
                    SetAdmissionPickers(*this, visit.AdmissionDate);
                    FillVisit(*this, visit);
                    ReadArrival(*this, visit);
                    LoadOxygenSatAndWaist();
                    if (AtSite("ZQ"))
                        ReadZQVisit(*this);
                    ReadVisitAccount(*this);

                    // The patient.
                    LoadPatientForEdit();

                    // The stored classification wins over what the account-type reactions selected.
                    ReadERRegistration(*this, false);
                    // Follows the patient data because confirming a code runs the window's key
                    // handler, which then finds the patient and visit boxes already filled.
                    ReloadChiefComplaints(*this);
                    // Tests whether the frame was explicitly hidden, not whether it is on screen,
                    // so the diagnosis is also loaded while the window itself is not yet shown.
                    if (!frAdmDiagnosis->isHidden())
                        LoadAdmDiagnosis();
                }
            }
        }
        FocusBirthPlace(*this);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

// Copies the patient master into the window, then adds the visit's informant and the details kept
// outside the master object. Expects the visit number to be in its box already, and fills the
// hospital number box itself before anything reads it.
void frmRegister::LoadPatientForEdit()
{
    components::clsPatientSearch& search = PatientLookup();
    // When the patient cannot be validated the whole step is skipped, and the window keeps what
    // the visit supplied.
    if (!search.ValidatePatient(core::SelectedHospNum))
        return;
    components::PatientMaster& master = search.PatientMaster;
    master.Refresh();
    RegLoadedFromMaster = true;

    // Identity and address.
    txtName[0]->setText(master.LastName);
    txtName[1]->setText(master.FirstName);
    txtName[2]->setText(master.MiddleName);
    // Only "M" selects option 0; every other value, an empty one included, selects option 1.
    grpSex->setValue(master.Sex == QLatin1String("M") ? 0 : 1, true);
    // A missing birth date is shown as blanks between the slashes, which keeps the layout of the
    // masked box.
    mskBirthDate->SetText(master.BirthDate.isValid() ? master.BirthDate.toString(QStringLiteral("MM/dd/yyyy"))
                                                     : QStringLiteral("  /  /    "));
    txtBirth->setText(master.Age);
    // The limit is 60: an age of 60 selects option 0 and 59 selects option 1. The age is read back
    // from the box just filled, and an empty one counts as 0.
    grpSenior->setValue(vb::Val(txtBirth->text()) > 59 ? 0 : 1, true);
    optType[0]->setEnabled(false);
    optType[1]->setEnabled(false);
    // This box is the key for the account comparison and for the master reads further down, so it
    // is filled before them.
    txtHospital[0]->setText(master.HospitalNumber);
    txtNationality->setText(master.Nationality.Code);
    lblNationality->setText(master.Nationality.Description);
    txtReligion->setText(master.religion.Code);
    lblReligion->setText(master.religion.Description);
    txtBarangay->setText(master.Address.Barangay);
    txtStreet->setText(master.Address.HouseStreet);
    txtTown->setText(master.Address.ZipCode);
    lblTown->setText(master.Address.Town + QStringLiteral(", ") + master.Address.Province);
    txtBirthPlace->setText(master.BirthPlace);
    txtCivil->setText(master.CivilStatus.Code);
    lblCivil->setText(master.CivilStatus.Description);
    grpType->setValue(IsNewPatient() ? 1 : 0, true);
    ShowMSSInformation();
    // The spouse frame follows the description of the civil status, compared in capitals, while
    // the label colour below follows its code. Both rely on the two civil status controls having
    // been filled above.
    fraSpouse->setEnabled(lblCivil->text().toUpper() == QLatin1String("MARRIED"));
    const quint32 spouseMark = txtCivil->text() == QLatin1String("2") ? ui::vbRed : ui::vbBlack;
    // Entries of this label array can be null, hence the test before colouring.
    for (std::size_t i : {19u, 20u})
        if (lblpersonal[i])
            ui::SetForeColor(lblpersonal[i], spouseMark);

    // The master's account replaces the visit's, except at site ZQ, which keeps the visit's.
    if (!AtSite("ZQ")) {
        // An account number equal to the patient's own hospital number means a personal account:
        // option 1 is selected, the company name is emptied and both controls are disabled. Any
        // other number takes the company branch. The option is set before the text, so its click
        // reaction has finished when the account is written.
        if (master.Account.AccountNumber == txtHospital[0]->text()) {
            grpAccountType->setValue(1, true);
            txtAccount->setText(master.Account.AccountNumber);
            lblAccount->clear();
            txtAccount->setEnabled(false);
            lblAccount->setEnabled(false);
        } else {
            // Enabled again explicitly, because a patient with a personal account loaded earlier
            // would have left both controls disabled.
            txtAccount->setEnabled(true);
            lblAccount->setEnabled(true);
            grpAccountType->setValue(0, true);
            txtAccount->setText(master.Account.AccountNumber);
            lblAccount->setText(master.Account.Company);
            txtBirth->setReadOnly(true);
            for (std::size_t i : {0u, 2u, 3u})
                txtHospital[i]->setReadOnly(true);
            if (txtBirthPlace->isEnabled())
                txtBirthPlace->setFocus();
        }
    }

    // Contacts and relatives.
    txtTelNo->setText(master.telnumber);
    txtOccupation->setText(master.Occupation);
    txtEmergencyName->setText(master.Contact.ContactName);
    txtEmergencyAddress->setText(master.Contact.ContactAddress);
    txtEmergencyTelNo->setText(master.Contact.ContactTelNumber);
    txtEmergencyReltoPx->setText(master.Contact.ContactRelationship);
    txtSpousename->setText(master.Spouse.SpouseName);
    txtSpouseAddress->setText(master.Spouse.SpouseAddress);
    txtSpouseTelNo->setText(master.Spouse.SpouseTelNumber);
    txtFather->setText(master.Father.FatherName);
    txtFatherAddress->setText(master.Father.FatherAddress);
    txtFatherTelNo->setText(master.Father.FatherTelNumber);
    txtMother->setText(master.Mother.MotherName);
    txtMotherAddress->setText(master.Mother.MotherAddress);
    txtMotherTelNo->setText(master.Mother.MotherTelNumber);
    txtEmployer->setText(master.Employer.EmployerName);
    txtEmployerAddress->setText(master.Employer.EmployerAddress);
    txtEmployerTelNo->setText(master.Employer.EmployerTelNumber);

    // The informant of the visit, when the window shows the informant.
    if (!fraInformant->isHidden()) {
        // When no shared informant object exists, a local one does the loading. It lives only to
        // the end of this block, which is enough because its texts are copied into the boxes at
        // once.
        components::Informant fallback;
        components::Informant& informant = core::PatientInformant ? *core::PatientInformant : fallback;
        informant.loadinformant(txtHospital[2]->text(), core::Conn());
        txtInformantName->setText(informant.InformantName);
        txtInformantAddress->setText(informant.InformantAddress);
        txtInformantContact->setText(informant.InformantTelNumber);
        txtInformantRelation->setText(informant.InformantRelationship);
        // The stored relation text is what marks the patient as the informant. A box that is
        // already ticked is left alone, so the reaction does not run a second time.
        if (txtInformantRelation->text() == QLatin1String("Informant is Patient") && !chkSamePatient->isChecked()) {
            // Ticked as by a click: its reaction fills the boxes from the patient's own data and locks them.
            {
                // Signals are blocked only while the box is ticked. The reaction is then called
                // directly after the blocker is gone, so it runs exactly once and its own changes
                // still raise their signals.
                const QSignalBlocker quiet(chkSamePatient);
                chkSamePatient->setChecked(true);
            }
            chkSamePatient_Click();
        }
    }

    // The master's other information.
    db::Recordset other = core::Conn().OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_Other_Master_Info"),
                                                     {txtHospital[0]->text().trimmed()});
    // Everything down to the employment groups depends on this row, including the call to
    // LoadAdditionalInfo; the three loaders at the end run regardless.
    if (!other.IsEOF()) {
        const std::pair<const char*, QLineEdit*> boxes[] = {
            {"CellNum", txtMobile},
            {"Email", txtEmail},
            {"Household", txtHousehold},
            {"SpouseEmail", txtSpouseEmail},
            {"SpouseEMPName", txtSpouseEmployer},
            {"SpouseEMPAddress", txtSpouseEmployerAddress},
            {"SpouseEMPTelNum", txtSpouseEmployerTelNo},
            {"SpouseEMPFax", txtSpouseEmployerFax},
            {"EmployerFax", txtEmployerFax},
            {"EmployerEmail", txtEmployerEmail},
            {"Position", txtPosition},
            {"Insurance", txtHMOInsurance},
            {"SeniorCitizenID", txtSCcard},
        };
        for (const auto& [column, box] : boxes)
            box->setText(other.Text(QLatin1String(column)));
        // In both card groups option 0 means that a number is on file and option 1 that there is
        // none, judged from the boxes just filled by the loop.
        grpHMO->setValue(txtHMOInsurance->text().trimmed().isEmpty() ? 1 : 0, true);
        grpSCcard->setValue(txtSCcard->text().isEmpty() ? 1 : 0, true);
        if (core::AppParams.ShowAddlInfo())
            LoadAdditionalInfo();
        SelectOption(grpPhilhealth, IndexOfCode(other.Text(QStringLiteral("Philhealth")), {"1", "0"}));
        // Employment is judged by the employer name taken from the master earlier, not by a column
        // of this row.
        if (!txtEmployer->text().trimmed().isEmpty()) {
            grpEmployed->setValue(0, true);
        } else {
            grpEmployed->setValue(1, false);
            SelectOption(grpEmployeeType, -1);
            SelectOption(grpLocation, -1);
        }
        // Stored location and employment type are applied last, so they have the final word in
        // both branches above. A location of "2" selects option 1, a type of 3 selects option 2,
        // and an unlisted value clears its group.
        SelectOption(grpLocation, IndexOfCode(other.Text(QStringLiteral("EmploymentLocation")).trimmed(), {"1", "2"}));
        SelectOption(grpEmployeeType, IndexOfNumber(other, QStringLiteral("EmploymentType"), {1, 2, 3}));
    }

    LoadDependents();
    LoadPHICNumber();
    LoadEducationalAttainment();
}

// Called from LoadPatientForEdit when the setting shows the additional information. By then the
// visit and hospital number boxes, its two keys, are filled.
void frmRegister::LoadAdditionalInfo()
{
    try {
        db::Connection& conn = core::Conn();
        const QString idNum = txtHospital[2]->text().trimmed();

        db::Recordset history = conn.OpenRecordset(
            QStringLiteral("SELECT hasMedicoLegal FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
        // Yes and no are stored as "1" and "0" but shown as options 0 and 1, so the position is
        // looked up and the stored number is not used directly. Null clears the group.
        if (!history.IsEOF())
            SelectOption(grpAddMedLegal, IndexOfCode(history.Text(QStringLiteral("hasMedicoLegal")), {"1", "0"}));

        db::Recordset er = conn.OpenRecordset(
            QStringLiteral("SELECT isPWD, ArrivalCondition, isEmergencyCase FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"),
            {idNum});
        if (!er.IsEOF()) {
            SelectOption(grpPWD, IndexOfCode(er.Text(QStringLiteral("isPWD")), {"1", "0"}));
            SelectOption(grpCase, IndexOfCode(er.Text(QStringLiteral("isEmergencyCase")), {"1", "0"}));
            // Here the stored number and the option index are the same, 0 to 5. The list still
            // serves as a range check, so 6 or Null clears the group.
            SelectOption(grpArrivalCondition,
                         IndexOfNumber(er, QStringLiteral("ArrivalCondition"), {0, 1, 2, 3, 4, 5}));
        }

        db::Recordset master = conn.OpenRecordset(
            QStringLiteral("SELECT PWDID FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
            {txtHospital[0]->text().trimmed()});
        if (!master.IsEOF()) {
            // A card number selects option 0. Without one, option 1 is selected only if the PWD
            // group, set from the ER row above, says yes; otherwise the card group is left as it
            // is. That is why the ER read has to come first.
            txtPWDCard->setText(master.Text(QStringLiteral("PWDID")));
            if (!txtPWDCard->text().isEmpty())
                grpPWDCard->setValue(0, true);
            else if (grpPWD->Value(0))
                grpPWDCard->setValue(1, true);
        }
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

// Catches its own errors, so when these two columns cannot be read a message is shown and
// Check_OPDExist goes on with the rest of the visit.
void frmRegister::LoadOxygenSatAndWaist()
{
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT OxygenSaturation, Waist FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
            {txtHospital[2]->text().trimmed()});
        if (!rs.IsEOF()) {
            txtOxygenSat->setText(rs.Text(QStringLiteral("OxygenSaturation")));
            txtWaist->setText(rs.Text(QStringLiteral("Waist")));
        }
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

// Takes the visit number from its box and, like the oxygen loader, reports a failure without
// passing it on. A visit without a history row leaves the diagnosis text unchanged.
void frmRegister::LoadAdmDiagnosis()
{
    try {
        db::Recordset rs = core::Conn().OpenRecordset(
            QStringLiteral("SELECT AdmDiagnosis FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
            {txtHospital[2]->text().trimmed()});
        if (!rs.IsEOF())
            txtAdmDiagnosis->setPlainText(rs.Text(QStringLiteral("AdmDiagnosis")));
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

} // namespace registration
