/*
 * Fills the code boxes from the look-up components, turns the ticked buttons into the values to
 * store, and checks and saves the visit. The look-ups write their results into the same boxes the
 * save later reads, so the widgets are the only state the two halves share. A save goes from the
 * checks to the sign-in, then to the pending-requests test, and only then copies the boxes into
 * one ERRecordSave row for SaveERRecord. The site decides which buttons carry the status, so the
 * checks and the row both take it from StatusLetter and ERClassification rather than from the
 * buttons.
 */
#include "disposition/frmUpdateERRecord.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modValidation.h"
#include "disposition/UpdateERRecordData.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <exception>

namespace disposition {

namespace {

// The discharge date is parsed from the mask's text with this pattern, month first: 03/05/2024 is
// 5 March. Text that does not fit it in full gives an invalid QDate, which is how Checks
// recognises a half-typed date.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

bool AtBALQ() { return core::AtSite(u"BALQ"); }

// Puts a date box and a time box together and drops the milliseconds, so two moments within the
// same second compare as equal.
QDateTime Joined(const QDate& date, const QTime& time)
{
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()));
}

// The focus moves on after a look-up, as a Tab typed in the box would move it.
void MoveOnFrom(QWidget* box) { ui::SendKeys(box, QStringLiteral("{TAB}")); }

// An error inside a look-up: its description after the handler's name.
void ShowLookUpError(const char* handler, const std::exception& e, ui::Icon icon, const QString& title)
{
    // Both values go into one arg call, so a %1 or %2 inside the error's own text is not taken for
    // a placeholder.
    ui::Prompts().Message(QStringLiteral(" %1  %2").arg(QLatin1String(handler), QString::fromUtf8(e.what())),
                          ui::Buttons::Ok, icon, title);
}

} // namespace

// Run this once, after the boxes and buttons are built: the pointers are null before that, and a
// second run would connect the buttons again, so that one click starts the look-up twice.
void frmUpdateERRecord::ConnectLookUps()
{
    auto onEnter = [this](QWidget* box, std::function<void()> lookUp) {
        connect(ui::KeyHook::OnWidget(box), &ui::KeyHook::KeyPress, this, [lookUp](int& keyAscii) {
            if (keyAscii != 13)
                return;
            // The key comes by reference; zeroing it before the look-up marks the Enter as used,
            // so it does not go on to act in the box as well.
            keyAscii = 0;
            lookUp();
        });
    };
    auto onButton = [this](QPushButton* button, QWidget* box, std::function<void()> lookUp) {
        connect(button, &QPushButton::clicked, this, [box, lookUp] {
            // The box takes the focus from the button first, so a look-up started by a click ends
            // as one started by Enter does, with the focus moving on from the box.
            box->setFocus();
            lookUp();
        });
    };
    // The lambdas copy the row number because they run long after the loop has ended.
    for (int i = 0; i < 5; ++i) {
        onEnter(txtDoctor[i], [this, i] { LookUpDoctor(i); });
        onButton(cmdSearch[i], txtDoctor[i], [this, i] { LookUpDoctor(i); });
        onEnter(txtService[i], [this, i] { LookUpService(i); });
        onButton(cmdService[i], txtService[i], [this, i] { LookUpService(i); });
        onEnter(txtICDCode[i], [this, i] { LookUpICD(i); });
        onButton(cmdICD[i], txtICDCode[i], [this, i] { LookUpICD(i); });
    }
    for (int i = 0; i < 3; ++i) {
        onEnter(txtChiefID[i], [this, i] { LookUpChiefComplaint(i); });
        onButton(cmdChiefIDSearch[i], txtChiefID[i], [this, i] { LookUpChiefComplaint(i); });
        // Backspace removes a complaint code whole, with its text.
        connect(ui::KeyHook::OnWidget(txtChiefID[i]), &ui::KeyHook::KeyPress, this, [this, i](int& keyAscii) {
            if (keyAscii != 8)
                return;
            keyAscii = 0;
            txtChiefID[i]->clear();
            lblChiefID[i]->clear();
        });
    }
    onEnter(txtDietID, [this] { LookUpDiet(); });
    onButton(cmdSearchDiet, txtDietID, [this] { LookUpDiet(); });
}

// Searches by whatever the box holds and, when something is found, replaces it with the code from
// the result and fills in the name. A missing component is thrown as an error so that it is shown
// in the same way as a failed search.
void frmUpdateERRecord::LookUpDoctor(int index)
{
    try {
        if (!core::CodeSearch)
            throw db::Error(QStringLiteral("The code look-up is not available."));
        // A search that finds nothing returns before the boxes are written, and the focus stays
        // put so that the code can be corrected.
        if (!core::CodeSearch->SearchListing(txtDoctor[index]->text(), components::clsCodeSearch::DoctorKind)) {
            core::Notify(QStringLiteral("Doctor code does not exist."));
            return;
        }
        const auto& doctor = core::CodeSearch->DoctorRecord();
        txtDoctor[index]->setText(doctor.ResultCode);
        // The name belongs five places after its code: for index 2 the code is in txtDoctor[2] and
        // the name, such as "Cruz, Ana", in txtDoctor[7].
        txtDoctor[index + 5]->setText(doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
        MoveOnFrom(txtDoctor[index]);
    } catch (const std::exception& e) {
        ShowLookUpError("txtDoctor_KeyPress", e, ui::Icon::None, QString());
    }
}

void frmUpdateERRecord::LookUpService(int index)
{
    try {
        if (!core::CodeSearch)
            throw db::Error(QStringLiteral("The code look-up is not available."));
        if (!core::CodeSearch->SearchListing(txtService[index]->text(), components::clsCodeSearch::ServiceKind)) {
            core::Notify(QStringLiteral("Service code does not exist."));
            return;
        }
        const auto& service = core::CodeSearch->ServiceRecord();
        txtService[index]->setText(service.ResultCode);
        txtService[index + 5]->setText(service.Service);
        MoveOnFrom(txtService[index]);
    } catch (const std::exception& e) {
        ShowLookUpError("txtService_KeyPress", e, ui::Icon::None, QString());
    }
}

void frmUpdateERRecord::LookUpChiefComplaint(int index)
{
    try {
        if (!core::CodeSearch)
            throw db::Error(QStringLiteral("The code look-up is not available."));
        // The section is set before each search because it is a setting of the shared component,
        // not an argument of SearchListing.
        core::CodeSearch->setOtherSectionID(QStringLiteral("AA"));
        if (!core::CodeSearch->SearchListing(txtChiefID[index]->text().trimmed(),
                                             components::clsCodeSearch::OtherRevenueKind)) {
            core::Notify(QStringLiteral("Chief complaint code does not exist."));
            return;
        }
        const auto& item = core::CodeSearch->OtherRevenueRecord();
        txtChiefID[index]->setText(item.ResultCode);
        lblChiefID[index]->setText(QStringLiteral(" ") + item.OtherRevenue);
        MoveOnFrom(txtChiefID[index]);
    } catch (const std::exception& e) {
        ShowLookUpError("txtChiefID_KeyPress", e, ui::Icon::Critical, QStringLiteral("Warning"));
    }
}

// Guarded keeps an error from leaving this method, so the focus moves on after a failure too,
// unlike in the doctor, service and complaint look-ups.
void frmUpdateERRecord::LookUpICD(int index)
{
    core::Guarded([&] {
        if (!core::IcdSearch)
            throw db::Error(QStringLiteral("The ICD-10 search is not available."));
        if (core::IcdSearch->ValidateICDCode(txtICDCode[index]->text())) {
            txtICDCode[index]->setText(core::IcdSearch->ICDCode());
            txtICDCode[index + 5]->setText(core::IcdSearch->ICDDescription());
        }
    });
    // Found or not, the focus moves on.
    MoveOnFrom(txtICDCode[index]);
}

// The remark is read by the code in the box after the search, so it follows the code just found,
// or the typed one when nothing was found. Without a remark the remarks box keeps its text. The
// focus is not moved on.
void frmUpdateERRecord::LookUpDiet()
{
    core::Guarded([&] {
        if (!core::CodeSearch)
            throw db::Error(QStringLiteral("The code look-up is not available."));
        if (core::CodeSearch->SearchListing(txtDietID->text(), components::clsCodeSearch::DietKind)) {
            txtDietName->setText(core::CodeSearch->DietRecord().Diet);
            txtDietID->setText(core::CodeSearch->DietRecord().ResultCode);
        }
        if (const std::optional<QString> remark = DietRemark(core::Conn(), txtDietID->text()))
            txtDietRemarks->setText(*remark);
    });
}

// Gives an empty string when no button is ticked, which Checks refuses. The letters follow the
// button order, so reordering the buttons changes what is stored. The two sets differ: button 3 is
// "M" in the patient group but "S" in the BALQ set.
QString frmUpdateERRecord::StatusLetter() const
{
    if (!AtBALQ()) {
        const char* const letters[6] = {"E", "D", "A", "M", "S", "R"};
        for (int i = 0; i < 6; ++i)
            if (optPatient[i]->isChecked())
                return QString::fromLatin1(letters[i]);
        return {};
    }
    // At BALQ the status comes from the first eight ER class buttons; a tick on 8 to 13 gives no
    // letter.
    const char* const letters[8] = {"E", "D", "A", "S", "K", "X", "M", "F"};
    for (int i = 0; i < 8; ++i)
        if (optERClass[i]->isChecked())
            return QString::fromLatin1(letters[i]);
    return {};
}

QString frmUpdateERRecord::ERClassification() const
{
    if (AtBALQ())
        return {};
    // Buttons 0 to 9 count at once, 10 only with ShowReferredACC and 11 to 13 only with
    // ShowK4VZNewERClass. With that last setting off, a tick on 12 gives an empty result, and the
    // save is refused as if nothing were chosen.
    int last = 9;
    if (core::AppParams.ShowReferredACC())
        last = 10;
    for (int i = 0; i <= 13; ++i) {
        if (!optERClass[i]->isChecked())
            continue;
        const bool counts = i <= last || (i >= 11 && core::AppParams.ShowK4VZNewERClass());
        return counts ? QString::number(i) : QString();
    }
    return {};
}

// Packs the numbers of the ticked boxes to the front: ticks on 2, 5 and 12 give "2", "5", "12" and
// two empty strings. There are five places for thirteen boxes, so ticks after the fifth are left
// out.
std::array<QString, 5> frmUpdateERRecord::ERProcedures() const
{
    std::array<QString, 5> ticked;
    int next = 0;
    for (int i = 0; i < 13 && next < 5; ++i)
        if (chkERClass[i]->isChecked())
            ticked[next++] = QString::number(i);
    return ticked;
}

// Its result is false in every case, so a check can show its message and fail in one return
// statement. The tab is brought forward before the focus is set, so that the box is on the visible
// page. A tab of -1 leaves the current tab, and critical changes only the icon.
bool frmUpdateERRecord::Refuse(const QString& text, int tab, QWidget* focus, bool critical)
{
    core::Notify(text, critical ? ui::Icon::Critical : ui::Icon::Information);
    if (tab >= 0)
        tabERRecord->setCurrentIndex(tab);
    if (focus)
        focus->setFocus();
    return false;
}

// Equal times count as not later: for an admission at 14:30:00, a discharge at 14:30:00 the same
// day gives true and 14:30:01 gives false. The date must already be known to be valid, so Checks
// calls this last among its date checks.
bool frmUpdateERRecord::NotLaterThanAdmission() const
{
    const QDate date = QDate::fromString(mskDcrDate->Text(), kDateFormat);
    return Joined(date, dtpDcrTime->time()) <= Joined(dtpAdmDate->date(), dtpAdmTime->time());
}

// The first rule that fails ends the checks, so their order decides which message the user sees.
// Nothing is written here, but a refusal can change the tab and the focus.
bool frmUpdateERRecord::Checks(const QString& status, const QString& erClass)
{
    const core::clsParameters& p = core::AppParams;
    if (p.ChkUnpaidAssessResultEntry() &&
        core::HasUnpaidAssessments(lblAdmissionNo->text(), core::StationCode.isEmpty() ? QStringLiteral("ER")
                                                                                       : core::StationCode))
        return Refuse(QStringLiteral("You can't discharge patient right now. There are still unpaid assessments."));
    // A query that fails leaves pending false and the checks go on; the row carries the same rule,
    // so SaveERRecord is asked to apply it again.
    if (p.CheckSameDayForAdmission() && status == QLatin1String("A")) {
        bool pending = false;
        core::Guarded([&] { pending = HasSameDayAdmissionRequest(core::Conn(), lblHospitalNo->text()); });
        if (pending)
            return Refuse(
                QStringLiteral("Patient has current pending request for admission. Please double-check list."));
    }
    if (status.isEmpty())
        return Refuse(QStringLiteral("Please indicate Patient Category."), 0);
    if (!AtBALQ() && erClass.isEmpty())
        return Refuse(QStringLiteral("Please indicate ER Classification."), 0);
    // Class 7, or status F at BALQ, is a referral and needs both a reason and a destination.
    if (erClass == QLatin1String("7") || (AtBALQ() && status == QLatin1String("F"))) {
        if (txtReasonofReferral->toPlainText().trimmed().isEmpty())
            return Refuse(QStringLiteral("Please indicate reason of referral."), 0, txtReasonofReferral);
        if (txtReferredTo->text().trimmed().isEmpty())
            return Refuse(QStringLiteral("Please indicate where the patient was referred to."), 0, txtReferredTo);
    }
    if (!(p.ERNoDcrDateForAdm() && optERClass[2]->isChecked())) {
        // A mask without digits trims down to its slashes. For status A the message is left to
        // CheckDischargeDate, and the save stops whatever that returns.
        if (mskDcrDate->Text().trimmed() == QLatin1String("/  /") && status == QLatin1String("A")) {
            CheckDischargeDate();
            return false;
        }
        if (mskDcrDate->IsEmptyMask())
            return Refuse(QStringLiteral("Please provide discharge date."), 0, nullptr, true);
        // A date the box cannot hold as one (a half-typed or impossible date) is refused as the box itself does.
        if (!QDate::fromString(mskDcrDate->Text(), kDateFormat).isValid()) {
            tabERRecord->setCurrentIndex(0);
            CheckDischargeDate();
            return false;
        }
        if (NotLaterThanAdmission())
            return Refuse(
                QStringLiteral("You can't discharge this patient earlier than the date and time of admission."), 0,
                nullptr, true);
    }
    // Class 10 is excused from the required findings and complaints, but only while
    // ShowReferredACC is on.
    const bool referredToACC = p.ShowReferredACC() && erClass == QLatin1String("10");
    const QString findings = txtFindings->toPlainText().trimmed();
    if (core::NurseERMustDiagnosis && !referredToACC) {
        if (findings.isEmpty())
            return Refuse(QStringLiteral("Please provide diagnosis/findings for the patient."), 1, txtFindings, true);
        // The length is taken after trimming: "UTI" passes, "GI" does not.
        if (findings.size() < 3)
            return Refuse(QStringLiteral("Description of Diagnosis/findings is too short."), -1, nullptr, true);
    } else if (!core::NurseERMustDiagnosis && p.RequireAdmDiagIfForAdm() && findings.isEmpty()) {
        return Refuse(QStringLiteral("Please provide diagnosis/findings for the patient."), 1, txtFindings, true);
    }
    if (core::NurseERMustComplaints && !referredToACC) {
        // The free text or any one of the three codes is enough.
        bool none = txtChiefComplaints->toPlainText().trimmed().isEmpty();
        for (QLineEdit* code : txtChiefID)
            none = none && code->text().trimmed().isEmpty();
        if (none)
            return Refuse(QStringLiteral("Please provide chief complaints of the patient."), 1, txtChiefComplaints,
                          true);
    }
    if (p.ShowConditionDischarge() && !optConditionGroup->Selected())
        return Refuse(QStringLiteral("Please provide condition on discharge."), 0, nullptr, true);
    // A death tab without its type is refused here, before anything is written.
    if (DeathTabShown() && !optDeathType[0]->isChecked() && !optDeathType[1]->isChecked())
        return Refuse(QStringLiteral("Please select type of death."), kDeathTab);
    return true;
}

void frmUpdateERRecord::cmdSave_Click()
{
    if (lblPatientName[0]->text().isEmpty()) {
        core::Notify(QStringLiteral("Can't save incomplete data. Please select patient."));
        return;
    }
    // Taken once and used for both the checks and the row, so what is stored is what was checked.
    const QString status = StatusLetter();
    const QString erClass = ERClassification();
    if (!Checks(status, erClass))
        return;
    // The sign-in comes before the row is filled, because the row takes its user from
    // core::ValidatedUserID.
    if (!core::RequireUserValidation(core::UserGiveUp::UpdateERRecordSave))
        return;

    // With ERNoDcrDateForAdm on, pending requests do not stop the save, neither here nor through
    // the row's own flag.
    const bool refusePending = !core::AppParams.ERNoDcrDateForAdm();
    if (refusePending) {
        // The requests component is used when both it and the current user exist, otherwise a
        // direct query. A result with at least one record means pending. Here a failure ends the
        // save, unlike the same-day test in Checks.
        bool pending = false;
        if (!core::Guarded([&] {
                const QString idNum = lblAdmissionNo->text().trimmed();
                if (core::NurseRequests && core::CurrentUser)
                    pending = !core::NurseRequests->GetRequests(core::CurrentUser->ConnectionString(), idNum,
                                                                QStringLiteral("2"))
                                   .IsEOF();
                else
                    pending = HasPendingRequests(core::Conn(), idNum);
            }))
            return;
        if (pending) {
            core::Notify(QStringLiteral("Records indicate that this patient has pending requests. \n"
                                        "You can`t discharge this patient."),
                         ui::Icon::Critical);
            return;
        }
    }

    ERRecordSave row;
    row.HospNum = lblHospitalNo->text();
    row.IdNum = lblAdmissionNo->text();
    row.Status = status;
    // Only the codes are stored; the names five places further on are for display.
    for (int i = 0; i < 5; ++i) {
        row.Service[i] = txtService[i]->text();
        row.Doctor[i] = txtDoctor[i]->text();
        row.ICDCode[i] = txtICDCode[i]->text();
    }
    row.Findings = txtFindings->toPlainText();
    row.Medications = txtMedications->toPlainText();
    row.ChiefComplaints = txtChiefComplaints->toPlainText();
    row.AdmissionDateTime = Joined(dtpAdmDate->date(), dtpAdmTime->time());
    if (!mskDcrDate->IsEmptyMask())
        row.DischargeDateTime = Joined(QDate::fromString(mskDcrDate->Text(), kDateFormat), dtpDcrTime->time());
    row.ERClassification = erClass;
    row.ReasonofReferral = txtReasonofReferral->toPlainText();
    row.ReferredTo = txtReferredTo->text();
    row.UserID = core::ValidatedUserID;
    row.DischargeRemarks = txtRemarks->toPlainText();
    // ERClassification is empty at BALQ, and the ticked procedures are stored instead.
    if (AtBALQ())
        row.ERClassID = ERProcedures();
    // The death row belongs to the patient: only a save that shows the death tab writes it; another visit's save
    // leaves it as it is.
    if (DeathTabShown()) {
        DeathRecord death;
        // Checks has made sure that one of the two types is chosen, so not natural death means
        // dead on arrival.
        death.DeathType = optDeathType[1]->isChecked() ? QStringLiteral("N") : QStringLiteral("D");
        death.DateTimeExpired = Joined(dtpDateExpired->date(), dtpTimeExpired->time());
        death.DateTimeReleased = Joined(dtpDateReleased->date(), dtpTimeReleased->time());
        death.FuneralParlor = txtFuneral->text();
        row.Death = death;
    }
    // Button 7 is class 7, and at BALQ status F, so the transfer time is stored for the same
    // choice that needs a referral.
    if (optERClass[7]->isChecked())
        row.DateTimeTransferred = Joined(dtpDateTransferred->date(), dtpTimeTransferred->time());
    for (int i = 0; i < 3; ++i)
        row.ChiefComplaintID[i] = txtChiefID[i]->text();
    row.BriefHistory = txtBriefHistory->toPlainText();
    if (core::AppParams.ShowConditionDischarge())
        if (const std::optional<int> condition = optConditionGroup->Selected())
            row.DischargeCondition = *condition;
    row.DietID = txtDietID->text();
    row.DietName = txtDietName->text();
    row.DietRemarks = txtDietRemarks->text();
    // Both rules travel with the row because requests can arrive while the user signs in; the
    // outcome tells which one refused the save.
    row.RefuseSameDayAdmissionRequest = core::AppParams.CheckSameDayForAdmission() && status == QLatin1String("A");
    row.RefusePendingRequests = refusePending;

    ERRecordSaveOutcome outcome = ERRecordSaveOutcome::Saved;
    if (!core::Guarded([&] {
            // The server time is refreshed first because the notice depends on today's date:
            // status A with a discharge dated today sends it, one dated yesterday does not, unless
            // ERNoDcrDateForAdm is on.
            core::RefreshServerDate();
            row.SendAdmittingNotice =
                status == QLatin1String("A") &&
                (core::AppParams.ERNoDcrDateForAdm() ||
                 (row.DischargeDateTime && row.DischargeDateTime->date() == core::ServerNow.date()));
            outcome = SaveERRecord(core::Conn(), row);
        }))
        return;
    // The transaction is over: its refusals are told now.
    if (outcome == ERRecordSaveOutcome::SameDayAdmissionRequest) {
        core::Notify(QStringLiteral("Patient has current pending request for admission. Please double-check list."));
        return;
    }
    if (outcome == ERRecordSaveOutcome::PendingRequests) {
        core::Notify(QStringLiteral("Records indicate that this patient has pending requests. \n"
                                    "You can`t discharge this patient."),
                     ui::Icon::Critical);
        return;
    }
    core::Notify(QStringLiteral("ER record successfully updated."), ui::Icon::Information);
    // The record is already saved, so an error while refreshing the list is held here and the
    // window still closes. The refusals above return earlier and leave the window open with its
    // input.
    core::Guarded([] { core::CloseChartAndRefreshList(); });
    close();
}

} // namespace disposition
