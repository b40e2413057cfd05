/*
 * Loads the header of one chart: it fills the boxes, the program-wide patient values and the
 * chart's own copies of room class, rate and address, then decides which request entry points the
 * account leaves open. The timer's tick runs the load once and then opens the tab frame. A load
 * clears the old values, reads the in-patient or out-patient record, and ends in a tail shared by
 * both kinds. The two supply doors are shut at the start; their states are only recorded on the
 * way and reach the buttons when the load has run through.
 */
#include "chart/ChartHeader.h"

#include "chart/ChartData.h"
#include "core/ColumnWidths.h"
#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IdentityBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/SortedCheckList.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace chart {

namespace {

// Controls of another part that the loader fills when the chart has them (the out-patient's coded chief
// complaints): found by name, so that the loader does not depend on that part.
QWidget* Named(frmFinal& chart, const QString& name) { return chart.findChild<QWidget*>(name); }

// The first cast that fits decides how the text is set. A null control fits none of them, so a box
// that Named did not find is skipped.
void SetText(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

// Accepts null, so a caller need not know whether the chart has the button.
void SetEnabled(QWidget* control, bool enabled)
{
    if (control)
        control->setEnabled(enabled);
}

// "LAST, FIRST MIDDLE" with each part's trailing blanks removed.
QString FullName(const components::PatientMaster& p)
{
    return vb::RTrim(p.LastName) + QStringLiteral(", ") + vb::RTrim(p.FirstName) + QStringLiteral(" ") +
           vb::RTrim(p.MiddleName);
}

// "hh:mm:ss AM/PM" of a date and time.
QString TimeText(const QDateTime& when)
{
    const QString text = vb::DateTimeText(when);
    // Position 11 is just after the ten date characters and the blank: "03/05/2024 02:30:00 PM"
    // gives "02:30:00 PM".
    return text.isEmpty() ? text : text.mid(11);
}

// The nursing setting stored as text and read as a yes or no.
bool SettingOn(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    // A text that is not a number counts as off: "1" and "-1" are on, while "0", an empty text and
    // "yes" are off.
    bool number = false;
    const double value = t.toDouble(&number);
    return number && value != 0;
}

// Up to 15 significant digits without padding zeros: 1500.50 becomes "1500.5" and 1500.00 becomes
// "1500".
QString RoomRateText(double rate) { return QString::number(rate, 'g', 15); }

// The chart the nurse works in answers the keyboard as soon as it is loaded: when the focus is not in it yet, it
// goes to the first control of the tab shown (so that the chart's own keys, F5 to F11, work without a click).
void TakeTheFocus(frmFinal& chart)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == &chart || chart.isAncestorOf(focused)))
        return;
    // As a child of the work area the chart takes the focus only when it is the active child;
    // standing alone, only when its window is active. Otherwise a load that finishes in the
    // background would pull the keyboard away from the window in use.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(chart.parentWidget())) {
        if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
            return;
    } else if (!chart.isActiveWindow()) {
        return;
    }
    QWidget* page = chart.tabSSTab1->currentWidget();
    // Without a page, or with no control found on it, the tab frame itself takes the focus.
    QWidget* first = page ? ui::NextInTabOrder(page, page) : nullptr;
    (first ? first : chart.tabSSTab1)->setFocus(Qt::OtherFocusReason);
}

// The header's boxes with their captions, in three columns of caption and box: the numbers and dates, whose
// boxes are the widest that cannot shrink, down the first column, so that the header fits a small screen at a
// large scale without cutting a box to nothing; names, doctors and the account take the room that is left.
void ArrangeHeader(frmFinal& chart)
{
    auto* grid = ui::Grid(chart.Frame3);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    const auto& label = chart.lblFinal;
    // Each logical column is two grid columns, caption then box. Column 1 with a span of 3 puts
    // the caption in grid column 2 and the box across 3 to 5, as for the patient's name.
    const auto pair = [grid](int row, int col, QWidget* caption, QWidget* box, int span = 1) {
        grid->addWidget(caption, row, col * 2);
        grid->addWidget(box, row, col * 2 + 1, 1, span);
    };
    pair(0, 0, label[0], chart.txtPno);
    pair(0, 1, label[2], chart.txtPatient, 3);
    pair(1, 0, label[1], chart.txtId);
    pair(1, 1, label[3], chart.txtAge);
    // Sex and blood type share one box cell, with the second caption between them, so this row's
    // last column is placed by hand at grid columns 4 and 5.
    grid->addWidget(label[9], 1, 4);
    grid->addLayout(ui::Cell({chart.txtSex, label[6], chart.txtBloodType}), 1, 5);
    pair(2, 0, label[10], chart.txtDateAdmitted);
    pair(2, 1, label[4], chart.txtDob);
    pair(2, 2, label[5], chart.txtStatus);
    pair(3, 0, label[11], chart.txtDateDischarged);
    pair(3, 1, label[7], chart.txtRoom);
    pair(3, 2, chart.lblPhilhealth[0], chart.lblPhilhealth[1]);
    pair(4, 0, label[8], chart.txtAccount);
    pair(4, 1, label[13], chart.txtDoctor1, 3);
    pair(5, 0, label[12], chart.txtDiagnosis);
    pair(5, 1, label[15], chart.txtDoctor2);
    // The third doctor has no caption, so the box also covers the caption's column.
    grid->addWidget(chart.txtDoctor3, 5, 4, 1, 2);
    pair(6, 0, label[16], chart.txtAdiet);
    pair(6, 1, label[14], chart.txtHt);
    pair(6, 2, label[17], chart.txtWt);
    // The odd grid columns hold the boxes; only they take spare width, and the captions keep their
    // own.
    for (int col : {1, 3, 5})
        grid->setColumnStretch(col, 1);
}

// "mm/dd/yyyy" and "mm/dd/yyyy hh:mm:ss AM".
constexpr int kDateChars = 10;
// Ten characters of date, one blank and eleven of time, "02:30:00 PM" included.
constexpr int kDateTimeChars = 22;

} // namespace

ChartHeader::ChartHeader(frmFinal& chart) : ChartPart(chart)
{
    // The chart and its other parts reach the loader through these hooks. They capture this
    // object, so they may be called only while it lives.
    chart.procs.Timer1_Timer = [this] { Timer1_Timer(); };
    chart.procs.LoadPatientHeader = [this] { LoadPatientHeader(); };

    ArrangeHeader(chart);
    // Who the patient is stays readable: every box shows its value from the start (a long name or account is cut
    // at its end), and the numbers and dates are never narrower than the longest value they can hold.
    for (QLineEdit* box : chart.Frame3->findChildren<QLineEdit*>())
        ui::ShowFromStart(box);
    // The width comes from the database column, so the box has room for the longest number that
    // column can hold.
    ui::IdentityBox(chart.txtPno, core::ColumnWidth(u"PATIENT_DATA..tbMaster.HospNum"));
    ui::IdentityBox(chart.txtId, core::ColumnWidth(u"PATIENT_DATA..tbPatient.IDNum"));
    ui::IdentityBox(chart.txtDob, kDateChars);
    ui::IdentityBox(chart.txtDateAdmitted, kDateTimeChars);
    ui::IdentityBox(chart.txtDateDischarged, kDateTimeChars);
}

void ChartHeader::Timer1_Timer()
{
    core::Guarded([this] {
        // Stopped before the load, so that the timer cannot start the load a second time.
        chart.Timer1->stop();
        LoadPatientHeader();
        // Reached only when the load returns normally; an exception from it skips this and every
        // later step of the tick.
        chart.tabSSTab1->setEnabled(true);
        chart.tabSSTab2->setCurrentIndex(frmFinal::ResultXray);
        // Comes after the tab frame is enabled, because a disabled control cannot take the focus.
        TakeTheFocus(chart);
        if (SettingOn(core::NurseShowPrecautions)) {
            chart.cmdNextPatient[frmFinal::DoorPrecautions]->setVisible(true);
            chart.tmrPrecautions->start();
            // The first check runs at once instead of waiting for the timer's first interval.
            Call(chart.procs.tmrPrecautions_Timer);
        }
    });
}

void ChartHeader::LoadPatientHeader()
{
    // While this is false, EnableRequestLists only records the door states and leaves the two
    // buttons alone.
    loaded_ = false;
    // Until this load has run through, nothing can be requested from the pharmacy or central supply for a patient
    // whose account the load has not read.
    chart.EnableDoor(frmFinal::DoorPharmacy, false);
    chart.EnableDoor(frmFinal::DoorCentralSupply, false);

    // The look-up is connected on the first load and kept for later reloads of the same chart.
    if (!search_.IsInitialized()) {
        QString server;
        search_.InitConnection(core::Conn(), server);
    }

    // Emptied before anything is read, so that a visit without a membership row, or one that is
    // not found, does not keep values from an earlier load or another patient.
    roomClass_.clear();
    roomRate_.clear();
    address_.clear();
    core::PatientPhilhealth.clear();
    core::PatientMembership.clear();
    core::PatientADMType.clear();
    chart.lblPhilhealth[1]->setText(QStringLiteral(" "));

    // Only "O" takes the out-patient path; any other kind is read as an admission.
    if (chart.PatientKind() == QLatin1String("O"))
        LoadOutPatient();
    else
        LoadInPatient();
    // Runs even when the visit was not found, since both loaders then simply return. The load
    // still counts as run through in that case.
    CommonTail();

    chart.EnableDoor(frmFinal::DoorPharmacy, pharmacy_);
    chart.EnableDoor(frmFinal::DoorCentralSupply, centralSupply_);
    loaded_ = true;
}

void ChartHeader::LoadInPatient()
{
    db::Connection& c = core::Conn();
    const QString idNum = chart.txtId->text();
    const QString hospNum = chart.txtPno->text();
    // Without a valid admission the boxes keep what they showed, the chart's room class and rate
    // stay empty, and both doors are recorded as shut. EnableRequestLists, called later from the
    // tail, can still change the doors.
    if (!search_.ValidateAdmission(idNum)) {
        SetSupplyDoors(false, false);
        return;
    }
    const components::clsAdmission& a = search_.Admission;

    chart.EnableDoor(frmFinal::DoorHeightWeight, true);
    chart.tabSSTab1->setTabEnabled(frmFinal::TabRequests, true);

    chart.txtPatient->setText(FullName(a.Patient));
    chart.txtSex->setText(a.Patient.Sex);
    chart.txtStatus->setText(a.Patient.CivilStatus.Description);
    chart.txtDob->setText(a.Patient.BirthDate.isValid() ? vb::DateText(a.Patient.BirthDate.startOfDay()) : QString());

    chart.txtDiagnosis->setText(a.History.AdmittingDiagnosis);
    chart.txtAdmDiagnosis->setPlainText(a.History.AdmittingDiagnosis);
    chart.txtChiefComplaints->setPlainText(a.History.ChiefComplaint);
    chart.txtImpression->setText(a.History.AdmittingImpression);
    chart.txtHt->setText(a.History.Height);
    chart.txtWt->setText(a.History.Weight);

    chartAccountNumber_ = a.Account.AccountNumber;
    chart.txtAccount->setText(core::GetGuarantorText(idNum));

    core::PatientStation = a.Room.Station.Description;
    chart.txtAge->setText(a.Age);
    chart.txtRoom->setText(a.Room.RoomID);
    core::PatientRoomClass = a.Room.RoomClassID;
    core::PatientRoomRate = RoomRateText(a.Room.RoomRate);

    chart.txtDateAdmitted->setText(vb::DateTimeText(a.AdmissionDate));
    chart.txtTimeAdmitted->setText(TimeText(a.AdmissionDate));
    chart.txtDateDischarged->setText(a.DischargeDate.isValid() ? vb::DateTimeText(a.DischargeDate) : QString());

    chart.txtMannerOfAdmission->setText(a.HowAdmitted.Description);

    // For an in-patient the program-wide code belongs to the first attending doctor, whose name
    // goes to txtDoctor2; txtDoctor1 shows the admitting doctor. The out-patient load pairs them
    // differently.
    core::PatientDoctorCode1 = a.AttendingDoctor1.Code;
    chart.txtDrCode->setText(a.AttendingDoctor1.Code);
    chart.txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
    chart.txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
    chart.txtDoctor1->setText(a.AdmittingDoctor.CompleteName);

    // The master record is read by hospital number. When found, its account number replaces the
    // one taken from the admission; when not, the admission's number stands and the address stays
    // empty.
    if (search_.PatientMaster.LoadPatient(hospNum)) {
        address_ = search_.PatientMaster.Address.CompleteAddress();
        core::PatientCompleteAddress = address_;
        chartAccountNumber_ = search_.PatientMaster.Account.AccountNumber;
        chart.txtBloodType->setText(search_.PatientMaster.BloodType);
    }

    chart.txtAdiet->setText(data::AdmissionDiet(c, idNum.trimmed()).value_or(QString()));

    // The history row, read directly, overrides the same six boxes filled from the admission
    // above. Without a row the admission's values remain.
    if (const auto history = data::InPatientHistory(c, idNum.trimmed())) {
        chart.txtDiagnosis->setText(history->AdmDiagnosis);
        chart.txtAdmDiagnosis->setPlainText(history->AdmDiagnosis);
        chart.txtChiefComplaints->setPlainText(history->ChiefComplaint);
        chart.txtImpression->setText(history->AdmImpression);
        chart.txtHt->setText(history->Height);
        chart.txtWt->setText(history->Weight);
    }

    // Everything opens here first; EnableRequestLists, which runs in the tail, then narrows it by
    // the account.
    SetEntryPointsEnabled(true);
    chart.cmdSave->setEnabled(true);
    chart.cmdDelete->setEnabled(true);
    chart.mshflexOrders->setEnabled(true);
    SetSupplyDoors(true, true);

    // Must follow the assignment from the room and precede the copy into roomClass_: with the
    // setting on, an HMO patient is given class "H" whatever the room's own class.
    if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(idNum))
        core::PatientRoomClass = QStringLiteral("H");
    // The chart keeps its own copies, because the program-wide values can change while this chart
    // stays open.
    roomClass_ = core::PatientRoomClass;
    roomRate_ = core::PatientRoomRate;
}

void ChartHeader::LoadOutPatient()
{
    db::Connection& c = core::Conn();
    const QString idNum = chart.txtId->text();
    const QString hospNum = chart.txtPno->text();
    components::clsOutPatient& v = search_.PatientClass.clsOutPatient;
    // When the visit does not open, the program-wide room values are left as they were, but the
    // chart's own room class is already empty.
    if (!v.OpenOutPatient(idNum, hospNum)) {
        SetSupplyDoors(false, false);
        return;
    }

    // "A" is the starting class, and either rule below can replace it with "H". The copy into
    // roomClass_ comes after both.
    core::PatientRoomClass = QStringLiteral("A");
    if (core::AtSite(u"NIXOL") && core::IsOPDRateTypeH(idNum))
        core::PatientRoomClass = QStringLiteral("H");
    if (core::AppParams.EnableERHMORate() && core::IsHMOPatient(idNum))
        core::PatientRoomClass = QStringLiteral("H");
    roomClass_ = core::PatientRoomClass;

    core::PatientAdmissionDate = vb::DateTimeText(v.AdmissionDate);
    core::PatientDischargeDate = v.DischargeDate.isValid() ? vb::DateTimeText(v.DischargeDate) : QString();

    core::PatientRoomID = QStringLiteral("OPD");
    core::PatientRoomRate.clear();
    // Cleared first, so that a visit without a history row does not show the measurements of an
    // earlier load.
    chart.txtHt->clear();
    chart.txtWt->clear();
    chart.EnableDoor(frmFinal::DoorHeightWeight, true);

    // Read once and used twice: for the diagnosis and measurements here, and for the chief
    // complaints further down.
    const std::optional<data::HeaderHistoryRow> history = data::OutPatientHistory(c, idNum.trimmed());
    if (history) {
        chart.txtDiagnosis->setText(history->AdmDiagnosis);
        chart.txtAdmDiagnosis->setPlainText(history->AdmDiagnosis);
        chart.txtImpression->setText(history->AdmImpression);
        chart.txtHt->setText(history->Height);
        chart.txtWt->setText(history->Weight);
    }

    if (v.Patient.LoadPatient(hospNum)) {
        address_ = v.Patient.Address.CompleteAddress();
        chart.txtPatient->setText(FullName(v.Patient));
        chart.txtSex->setText(v.Patient.Sex);
        chart.txtStatus->setText(v.Patient.CivilStatus.Description);
        chart.txtDob->setText(vb::DateText(v.Patient.BirthDate.startOfDay()));
        chart.txtAge->setText(v.Patient.Age);
        chart.txtRoom->setText(QStringLiteral("ER/OPD"));
        core::PatientStation = QStringLiteral("ER/OP Department");
        // For an out-patient the code and txtDoctor1 both come from the visit's first doctor, and
        // the second and third fill the boxes of the same number.
        core::PatientDoctorCode1 = v.Doctor1.Code;
        chart.txtDoctor2->setText(v.Doctor2.CompleteName);
        chart.txtDoctor3->setText(v.Doctor3.CompleteName);
        chart.txtDoctor1->setText(v.Doctor1.CompleteName);
        chartAccountNumber_ = v.Account.AccountNumber;
        // An account number equal to the hospital number means the patient is the payer: hospital
        // number 1001 with account 1001 shows "PERSONAL", any other account shows its company.
        chart.txtAccount->setText(hospNum == v.Account.AccountNumber ? QStringLiteral("PERSONAL") : v.Account.Company);
    }

    // The visit's own complaint goes in first; the history row, when there is one, replaces it
    // below.
    SetText(Named(chart, QStringLiteral("txtChief")), v.OPDHistory.ChiefComplaint);
    chart.txtMannerOfAdmission->setText(v.OPDHistory.HowAdmitted.Description);

    if (history) {
        SetText(Named(chart, QStringLiteral("txtChief")), history->ChiefComplaints);
        const QString codes[3] = {history->ChiefComplaintID1, history->ChiefComplaintID2, history->ChiefComplaintID3};
        for (int i = 0; i < 3; ++i) {
            // The three codes go to the controls named "txtChiefID(0)" to "txtChiefID(2)", and the
            // complaint text looked up for each goes to the label of the same index.
            SetText(Named(chart, QStringLiteral("txtChiefID(%1)").arg(i)), codes[i]);
            SetText(Named(chart, QStringLiteral("lblChiefID(%1)").arg(i)), core::GetChiefComplaint(codes[i]));
        }
    }

    chart.txtDateAdmitted->setText(vb::DateTimeText(v.AdmissionDate));
    chart.txtDateDischarged->setText(v.DischargeDate.isValid() ? vb::DateText(v.DischargeDate) : QString());
    // The pharmacy and central-supply doors keep the state the last load gave them until EnableRequestLists
    // decides them again.
}

void ChartHeader::CommonTail()
{
    db::Connection& c = core::Conn();
    const QString idNum = chart.txtId->text();

    // Without a membership row the three values stay empty, as the load cleared them.
    if (const auto membership = data::PatientMembership(c, idNum)) {
        core::PatientMembership = membership->Membership;
        core::PatientADMType = membership->ADMType;
        core::PatientPhilhealth = core::PatientMembership;
    }

    // An in-patient's label shows the membership text itself, or " NON-PHIC" when it is blank.
    if (chart.PatientKind() == QLatin1String("I")) {
        const QString text = vb::Trim(core::PatientPhilhealth);
        chart.lblPhilhealth[1]->setText(text.isEmpty() ? QStringLiteral(" NON-PHIC") : QStringLiteral(" ") + text);
    } else {
        // An out-patient's label is a yes or no. A flag of "0" or blank gives " NON-PHIC" and "1"
        // gives " WITH-PHIC". When no flag is found, the membership text read above is judged
        // instead, so any text but "0" counts as a yes.
        if (const auto flag = data::PhilhealthFlag(c, chart.txtPno->text()))
            core::PatientPhilhealth = *flag;
        // No PhilHealth data at all is no membership either.
        const QString flag = vb::Trim(core::PatientPhilhealth);
        chart.lblPhilhealth[1]->setText(flag.isEmpty() || flag == QLatin1String("0") ? QStringLiteral(" NON-PHIC")
                                                                                    : QStringLiteral(" WITH-PHIC"));
    }

    {
        chart.pctMeter->setVisible(true);
        chart.lblMeter->setEnabled(true);
        chart.lblMeter->setVisible(true);
        // The destructor hides the meter when the block ends, also when the status lists' refresh
        // throws, so the meter never stays on the screen after it.
        struct HideMeter {
            QWidget* meter;
            ~HideMeter() { meter->setVisible(false); }
        } hide{chart.pctMeter};
        Call(chart.procs.Get_CanPenProc);
    }

    QString caption = chart.windowTitle();
    core::LoadPatientOtherInfo(idNum, caption);
    chart.setWindowTitle(caption);

    EnableRequestLists();

    // Needed here because EnableRequestLists returns at once under this setting and would leave
    // the assessment door as it was.
    if (core::NurseDisableERCash)
        chart.EnableDoor(frmFinal::DoorClinicalAssessment, false);
}

QString ChartRoomClass(const frmFinal& chart)
{
    const ChartHeader* header = chart.Part<ChartHeader>();
    return header ? header->RoomClass() : QString();
}

QString ChartPatientAddress(const frmFinal& chart)
{
    const ChartHeader* header = chart.Part<ChartHeader>();
    return header ? header->PatientAddress() : QString();
}

// The rules apply in order: the setting that switches them off, then the account's cash basis, and
// last the setting that reopens the entry points whatever the account says.
void ChartHeader::EnableRequestLists()
{
    if (core::NurseDisableERCash)
        return;
    const QString idNum = chart.txtId->text().trimmed();
    // With this setting the assessment door opens without the account being read, and the
    // catalogues and supply doors keep their states.
    if (core::HospCashIfPostCharge) {
        chart.EnableDoor(frmFinal::DoorClinicalAssessment, true);
    } else {
        bool cashBasis = false;
        if (chart.PatientKind() == QLatin1String("I")) {
            // Only the admission this chart loaded is judged; without one nothing opens.
            components::clsAdmission& a = search_.Admission;
            // The visit number is compared before Refresh, so a look-up that holds another
            // admission is neither re-read nor used. The catalogues and doors then keep their
            // states and the assessment door is shut.
            if (a.IDNumber.trimmed() == idNum && a.Refresh()) {
                SetCatalogues(a.OkeyLab, a.OkeyXray, a.OkeyUltra);
                SetSupplyDoors(a.OkeyPH, a.OkeyCS);
                // One closed department is enough for cash basis. If only OkeyCT is false, the
                // three catalogues and both supply doors stay open, yet the assessment door opens
                // too.
                cashBasis = !a.OkeyLab || !a.OkeyXray || !a.OkeyUltra || !a.OkeyPH || !a.OkeyCS || !a.OkeyCT ||
                            !a.OkeyPT || !a.OkeyHS || !a.OkeyRTS || !a.OkeyNU;
            }
        } else {
            // Likewise only the visit this chart loaded.
            components::clsOutPatient& v = search_.PatientClass.clsOutPatient;
            if (v.IDNumber.trimmed() == idNum && v.Refresh()) {
                // An out-patient is judged as a whole, not by department: class "A" shuts all
                // three catalogues and both doors and opens the assessment door; any other class
                // does the reverse.
                cashBasis = core::GetOPDClassification(idNum) == QLatin1String("A");
                SetCatalogues(!cashBasis, !cashBasis, !cashBasis);
                SetSupplyDoors(!cashBasis, !cashBasis);
            }
        }
        chart.EnableDoor(frmFinal::DoorClinicalAssessment, cashBasis);
        // Runs for both kinds of patient and does not depend on whether the refresh above
        // succeeded.
        chart.lstListOthers->setEnabled(core::GetOPDClassification(idNum) != QLatin1String("A"));
    }
    // Must stay last, because it overrides what the cash basis closed. The assessment door keeps
    // the state it was given above.
    if (core::HospPostChargesIfCashBasis) {
        SetEntryPointsEnabled(true);
        SetSupplyDoors(true, true);
    }
    // Called on its own (not from a load), the doors show the rule at once; a load shows them at its end.
    if (loaded_) {
        chart.EnableDoor(frmFinal::DoorPharmacy, pharmacy_);
        chart.EnableDoor(frmFinal::DoorCentralSupply, centralSupply_);
    }
}

// Records the states without touching the buttons, so that a load that fails midway leaves both
// doors shut.
void ChartHeader::SetSupplyDoors(bool pharmacy, bool centralSupply)
{
    pharmacy_ = pharmacy;
    centralSupply_ = centralSupply;
}

// Each "more" button follows its own list, so a closed catalogue cannot be opened through it.
void ChartHeader::SetCatalogues(bool laboratory, bool xray, bool ultrasound)
{
    chart.lstListLaboratory->setEnabled(laboratory);
    SetEnabled(chart.cmdLabMore, laboratory);
    chart.lstListXray->setEnabled(xray);
    SetEnabled(chart.cmdXrayMore, xray);
    chart.lstListUltra->setEnabled(ultrasound);
    SetEnabled(chart.cmdUltraMore, ultrasound);
}

// Covers the three catalogues and the other requests; the supply doors are set separately through
// SetSupplyDoors.
void ChartHeader::SetEntryPointsEnabled(bool enabled)
{
    SetCatalogues(enabled, enabled, enabled);
    chart.lstListOthers->setEnabled(enabled);
}

// ChartParts lists this maker first, so the header part is made before the others; the caller owns
// the part it returns.
std::unique_ptr<ChartPart> MakeChartHeader(frmFinal& chart) { return std::make_unique<ChartHeader>(chart); }

} // namespace chart
