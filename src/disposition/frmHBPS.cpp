/*
 * Lets a nurse fill in, send and revoke the discharge order of one visit. On first showing, the
 * window reads the visit, then fills itself from the stored order or, without one, from the
 * server's clock and the visit's own texts. Sending and revoking both need a sign-in and both
 * report whether the order was still open to the change; if not, the window reads it again. A
 * one-second timer watches the status last read and closes the window once it is "Y".
 */
#include "disposition/frmHBPS.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "disposition/HBPSData.h"
#include "platform/components/PatientClass.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace disposition {

namespace {

// MM is the month and mm the minutes; with AP, hh counts twelve hours, so 15:05:00 reads 03:05:00
// PM.
const QString kPanelFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

// Shows seconds, the same precision that Joined keeps when the order is sent.
QTimeEdit* NewTimePicker(QWidget* parent, const QString& name)
{
    auto* picker = ui::New<QTimeEdit>(parent, name);
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return picker;
}

// Tab moves on to the next control instead of going into the text, and the minimum height leaves
// room for about three lines.
QPlainTextEdit* NewMemo(QWidget* parent, const QString& name)
{
    auto* memo = ui::New<QPlainTextEdit>(parent, name);
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 3 + 10);
    // What is typed here reaches billing in capitals.
    ui::KeyFilter::OnWidget(memo, ui::KeyMode::UpperCase);
    return memo;
}

// Rebuilds the time from whole seconds, because a picker filled from the server's clock may carry
// milliseconds: 14:05:09.250 becomes 14:05:09.
QDateTime Joined(const QDate& date, const QTime& time)
{
    return QDateTime(date, QTime(time.hour(), time.minute(), time.second()));
}

} // namespace

// Builds the controls and their connections only; the order itself is read by Form_Load at the
// first showing, once idNum_ can be looked up.
frmHBPS::frmHBPS(const QString& idNum, const QString& patientName, QWidget* parent)
    : QDialog(parent), idNum_(idNum), patientName_(patientName)
{
    setObjectName(QStringLiteral("frmHBPS"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    setModal(true);
    // No close box: the window closes through its own buttons or by itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A first value taken from the visit number. Form_Load replaces it with the kind from the
    // visit's row, so this one stays in use only when that row can't be read.
    kind_ = components::IsOutPatientVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I");

    auto* column = new QVBoxLayout(this);
    auto* discharge = ui::NewFrame(this, QStringLiteral("fraDischarge"), QStringLiteral("Discharge Information"));
    auto* dg = new QGridLayout(discharge);
    dtpOrder = ui::NewDatePicker(discharge, QStringLiteral("dtpOrder"));
    dtpOrderTime = NewTimePicker(discharge, QStringLiteral("dtpOrderTime"));
    dtpBillDate = ui::NewDatePicker(discharge, ui::Indexed("dtpBill", 0));
    dtpBillTime = NewTimePicker(discharge, ui::Indexed("dtpBill", 1));
    // The buddy is what makes the & shortcuts work: Alt+B on "&Bill Up To" puts the focus in
    // dtpBillDate.
    auto label = [](QWidget* parent, const QString& text, QWidget* buddy) {
        QLabel* l = ui::NewLabel(parent, text);
        l->setBuddy(buddy);
        return l;
    };
    dg->addWidget(label(discharge, QStringLiteral("&Ordered Date"), dtpOrder), 0, 0);
    dg->addWidget(dtpOrder, 0, 1);
    dg->addWidget(label(discharge, QStringLiteral("Ordered Time "), dtpOrderTime), 0, 2);
    dg->addWidget(dtpOrderTime, 0, 3);
    dg->addWidget(label(discharge, QStringLiteral("&Bill Up To"), dtpBillDate), 1, 0);
    dg->addWidget(dtpBillDate, 1, 1);
    dg->addWidget(label(discharge, QStringLiteral("Bill Time"), dtpBillTime), 1, 2);
    dg->addWidget(dtpBillTime, 1, 3);
    auto* withOperation =
        ui::NewFrame(discharge, QStringLiteral("fraWithOperation"), QStringLiteral("With Operation ?"));
    auto* wl = new QHBoxLayout(withOperation);
    optWithOperation[0] = ui::NewOption(withOperation, "optWithOperation", 0, QStringLiteral("&Yes"));
    optWithOperation[1] = ui::NewOption(withOperation, "optWithOperation", 1, QStringLiteral("N&o"));
    wl->addWidget(optWithOperation[0]);
    wl->addWidget(optWithOperation[1]);
    dg->addWidget(withOperation, 2, 0, 1, 4);
    column->addWidget(discharge);

    auto* operation = ui::NewFrame(this, QStringLiteral("fraOperation"), QStringLiteral("Operation Information"));
    auto* og = new QGridLayout(operation);
    dtpOperation = ui::NewDatePicker(operation, QStringLiteral("dtpOperation"));
    dtpOperTime = NewTimePicker(operation, QStringLiteral("dtpOperTime"));
    txtOperation = NewMemo(operation, QStringLiteral("txtOperation"));
    og->addWidget(label(operation, QStringLiteral("Operation Date"), dtpOperation), 0, 0);
    og->addWidget(dtpOperation, 0, 1);
    og->addWidget(label(operation, QStringLiteral("Operation Time"), dtpOperTime), 0, 2);
    og->addWidget(dtpOperTime, 0, 3);
    og->addWidget(label(operation, QStringLiteral("Operation Procedure "), txtOperation), 1, 0);
    og->addWidget(txtOperation, 1, 1, 1, 3);
    column->addWidget(operation);

    auto* diagnosis = ui::NewFrame(this, QStringLiteral("fraMedDiagnosis"), QStringLiteral("Medical Diagnosis"));
    auto* gl = new QVBoxLayout(diagnosis);
    txtMedDiagnosis = NewMemo(diagnosis, QStringLiteral("txtMedDiagnosis"));
    gl->addWidget(txtMedDiagnosis);
    auto* fees = ui::NewFrame(this, QStringLiteral("fraMedicalFees"), QStringLiteral("Medical Fees"));
    auto* fl = new QVBoxLayout(fees);
    lblMed = ui::NewLabel(fees, QStringLiteral("Doctor's Name                                Amount"),
                          QStringLiteral("lblMed"));
    txtMedicalFees = NewMemo(fees, QStringLiteral("txtMedicalFees"));
    fl->addWidget(lblMed);
    fl->addWidget(txtMedicalFees);
    auto* remarks = ui::NewFrame(this, QStringLiteral("fraRemarks"), QStringLiteral("Remarks"));
    auto* rl = new QVBoxLayout(remarks);
    txtRemarks = NewMemo(remarks, QStringLiteral("txtRemarks"));
    rl->addWidget(txtRemarks);
    auto* texts = new QHBoxLayout;
    texts->addWidget(diagnosis);
    texts->addWidget(fees);
    column->addLayout(texts);
    column->addWidget(remarks);

    cmdRevoke = ui::New<QPushButton>(this, QStringLiteral("cmdRevoke"));
    cmdRevoke->setText(QStringLiteral("&Revoke Discharge Order"));
    // Stays off until Check_Notice finds an order that can still be revoked.
    cmdRevoke->setEnabled(false);
    // Slot 0 of Command1 is never filled and stays null, so loops over the array must start at 1.
    Command1[1] = ui::New<QPushButton>(this, ui::Indexed("Command1", 1));
    Command1[1]->setText(QStringLiteral("&Send Final Discharge Order to Billing"));
    Command1[2] = ui::New<QPushButton>(this, ui::Indexed("Command1", 2));
    Command1[2]->setText(QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRevoke);
    buttons->addStretch(1);
    buttons->addWidget(Command1[1]);
    buttons->addWidget(Command1[2]);
    // With auto-default off, Enter in a date or time box can't press one of these buttons by
    // accident.
    for (QPushButton* b : {cmdRevoke, Command1[1], Command1[2]})
        b->setAutoDefault(false);
    column->addLayout(buttons);

    auto* status = new QHBoxLayout;
    // Even panels hold captions and odd ones the values that Form_Load and Check_Notice write,
    // which is why the odd ones get twice the stretch.
    const char* const panels[6] = {"USERID", "", "BILLING DATE", "", "NOTICE DATE", ""};
    for (int i = 0; i < 6; ++i) {
        StatusBar1[i] = ui::NewLabel(this, QString::fromLatin1(panels[i]), ui::Indexed("StatusBar1", i));
        StatusBar1[i]->setFrameShape(QFrame::Panel);
        StatusBar1[i]->setFrameShadow(QFrame::Sunken);
        status->addWidget(StatusBar1[i], i % 2 ? 2 : 1);
    }
    column->addLayout(status);

    // Created stopped; Form_Load starts it when the window has been filled.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmHBPS::Timer1_Timer);
    connect(Command1[1], &QPushButton::clicked, this, &frmHBPS::Send);
    connect(Command1[2], &QPushButton::clicked, this, &QDialog::close);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmHBPS::Revoke);
    // Uses clicked, not toggled, so only the user sets this off. Code that calls setChecked must
    // call SetOperationFields itself, as Form_Load and Check_Notice do.
    for (int i = 0; i < 2; ++i)
        connect(optWithOperation[i], &QRadioButton::clicked, this, [this, i] {
            AdmissionRange(dtpOperation, true);
            SetOperationFields(i == 0);
        });
    // The limits are worked out again at each change, so they follow the admission date and server
    // date known at that moment. Order and operation dates end at today; the bill date may lie
    // ahead.
    connect(dtpOrder, &QDateEdit::dateChanged, this, [this] { AdmissionRange(dtpOrder, true); });
    connect(dtpOperation, &QDateEdit::dateChanged, this, [this] { AdmissionRange(dtpOperation, true); });
    connect(dtpBillDate, &QDateEdit::dateChanged, this, [this] { AdmissionRange(dtpBillDate, false); });
    connect(dtpBillTime, &QTimeEdit::timeChanged, this, [this] { AdmissionRange(dtpBillDate, false); });
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
}

// The loaded_ flag keeps a later show event, such as after hiding, from reloading and overwriting
// what was typed.
void frmHBPS::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    ui::FitToScreen(this);
    ui::CenterOnScreen(this);
    Form_Load();
}

// QDialog would reject on Esc, so the key is swallowed before the base class sees it.
void frmHBPS::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Goes by core::ServerNow, not the workstation's clock, so it is only as fresh as the last
// RefreshServerDate.
QDate frmHBPS::Today() const { return core::ServerNow.date(); }

// Limits a picker to the stay: with admission on the 3rd and today the 10th, it takes the 3rd to
// the 10th, or any later day when untilToday is false. Without a valid admission date the lower
// limit falls back to 1900.
void frmHBPS::AdmissionRange(QDateEdit* picker, bool untilToday)
{
    const QDate earliest = admissionDate_.isValid() ? admissionDate_ : QDate(1900, 1, 1);
    // A narrower range can move the picker's date and fire dateChanged, which would call this
    // method again from within itself.
    picker->blockSignals(true);
    picker->setMinimumDate(earliest);
    // The larger of the two dates is used because an admission later than the server's date would
    // put the maximum below the minimum, and Qt would then lower the minimum to fit.
    picker->setMaximumDate(untilToday ? std::max(earliest, Today()) : QDate(7999, 12, 31));
    picker->blockSignals(false);
}

// Disabling keeps the text in the box, so switching to No and back to Yes loses nothing; Send
// leaves the procedure out while No is chosen.
void frmHBPS::SetOperationFields(bool enabled)
{
    dtpOperation->setEnabled(enabled);
    dtpOperTime->setEnabled(enabled);
    txtOperation->setEnabled(enabled);
}

// The visit must be read before Check_Notice, which sets the date limits from admissionDate_.
void frmHBPS::Form_Load()
{
    StatusBar1[3]->clear();
    StatusBar1[5]->clear();
    SetOperationFields(false);
    noticeStatus_.clear();
    // The chart's visit: its kind is the visit number's, its dates and history its own row's.
    std::optional<ChartVisit> visit;
    // If either call throws, visit stays empty; the window still opens, with the kind from the
    // constructor and no admission limit.
    core::Guarded([&] {
        core::RefreshServerDate();
        visit = ReadChartVisit(core::Conn(), idNum_);
    });
    if (visit) {
        kind_ = visit->Kind;
        admissionDate_ = visit->AdmissionDate.date();
        billingDate_ = visit->BillingDate;
    }
    // The billing date comes from the visit, not the order, and is shown only when an order was
    // read.
    if (Check_Notice()) {
        if (billingDate_.isValid())
            StatusBar1[3]->setText(billingDate_.toString(kPanelFormat));
    } else {
        optWithOperation[1]->setChecked(true);
        SetOperationFields(false);
        core::Guarded([] { core::RefreshServerDate(); });
        const QDate today = Today();
        // A new order starts at today with today as the earliest date. Signals are blocked because
        // dateChanged would call AdmissionRange and put the minimum back to the admission date.
        for (QDateEdit* picker : {dtpOrder, dtpBillDate, dtpOperation}) {
            picker->blockSignals(true);
            picker->setMinimumDate(today);
            picker->setDate(today);
            picker->blockSignals(false);
        }
        // With the minimum also at today, the operation date can't move yet. Clicking Yes enables
        // it and opens the range back to the admission date.
        dtpOperation->setMaximumDate(today);
        for (QTimeEdit* picker : {dtpOrderTime, dtpBillTime, dtpOperTime}) {
            picker->blockSignals(true);
            picker->setTime(core::ServerNow.time());
            picker->blockSignals(false);
        }
        // Only a visit of kind "I" whose row was read gets its diagnosis and procedures proposed;
        // otherwise both boxes start blank.
        if (kind_ == QLatin1String("I") && visit) {
            txtMedDiagnosis->setPlainText(visit->FinalDiagnosis);
            txtOperation->setPlainText(visit->Procedures);
        } else {
            txtMedDiagnosis->clear();
            txtOperation->clear();
        }
    }
    // CurrentUser may be null, in which case the panel is left empty.
    StatusBar1[1]->setText(core::CurrentUser ? core::CurrentUser->EmployeeCode() : QString());
    // Started last, so no tick arrives while the window is still being filled.
    Timer1->start();
}

// Returns false both when there is no order and when reading fails, after a message in the second
// case. Without an order it returns before touching any control, so Send stays on and Revoke off
// in a new window.
bool frmHBPS::Check_Notice()
{
    try {
        const std::optional<DischargeOrder> order = ReadDischargeOrder(core::Conn(), idNum_);
        if (!order)
            return false;
        const QString status = order->RecordStatus.trimmed();
        // "P" and "R" turn off both sending and revoking. Any other status, blank included, leaves
        // both on: "F " trims to "F", so the order may be sent again or revoked.
        const bool send = status != QLatin1String("P") && status != QLatin1String("R");
        Command1[1]->setEnabled(send);
        cmdRevoke->setEnabled(send);
        // The ranges come before the dates because a picker forces a date into its range. When
        // this runs again after a new order was started, the minimum may still be today and would
        // push an earlier stored date forward.
        AdmissionRange(dtpOrder, true);
        AdmissionRange(dtpBillDate, false);
        AdmissionRange(dtpOperation, true);
        dtpBillDate->blockSignals(true);
        dtpBillDate->setDate(order->BillUpTo.date());
        dtpBillDate->blockSignals(false);
        // Blocked because timeChanged of this picker is tied to AdmissionRange; the other two time
        // pickers have no such connection and are set directly.
        dtpBillTime->blockSignals(true);
        dtpBillTime->setTime(order->BillUpTo.time());
        dtpBillTime->blockSignals(false);
        // An order without an operation date counts as "No" operation, and its procedures are then
        // not put in the box.
        if (!order->OperationDate) {
            optWithOperation[1]->setChecked(true);
            SetOperationFields(false);
        } else {
            SetOperationFields(true);
            optWithOperation[0]->setChecked(true);
            dtpOperation->blockSignals(true);
            dtpOperation->setDate(order->OperationDate->date());
            dtpOperation->blockSignals(false);
            dtpOperTime->setTime(order->OperationDate->time());
            txtOperation->setPlainText(order->Procedures);
        }
        dtpOrder->blockSignals(true);
        dtpOrder->setDate(order->OrderedDate.date());
        dtpOrder->blockSignals(false);
        dtpOrderTime->setTime(order->OrderedDate.time());
        txtMedicalFees->setPlainText(order->MedicalFees);
        txtRemarks->setPlainText(order->Remarks);
        txtMedDiagnosis->setPlainText(order->FinalDiagnosis);
        // The notice date is shown for "P" and "F" only, so a revoked order shows none.
        if (status == QLatin1String("P") || status == QLatin1String("F"))
            StatusBar1[5]->setText(order->Noticedate.toString(kPanelFormat));
        else
            StatusBar1[5]->clear();
        noticeStatus_ = order->RecordStatus;
        return true;
    } catch (const std::exception& e) {
        // Controls already set before the failure keep their new values.
        core::Notify(QString::fromUtf8(e.what()));
        return false;
    }
}

// Compares only the status that Check_Notice last stored and reads nothing from the database
// itself.
void frmHBPS::Timer1_Timer()
{
    if (noticeStatus_ != QLatin1String("Y"))
        return;
    // Stopped before the message, because a message box runs its own event loop and further ticks
    // would each open another one.
    Timer1->stop();
    core::Notify(QStringLiteral("The patient`s Processing Sheet has been forwarded to Billing."));
    close();
}

// Collects the form into one row, has the user sign in, then writes it. A sign-in that is refused
// or given up ends here with nothing written and the entries still in place.
void frmHBPS::Send()
{
    DischargeOrderSend row;
    row.IdNum = idNum_;
    row.OrderedDate = Joined(dtpOrder->date(), dtpOrderTime->time());
    row.BillUpTo = Joined(dtpBillDate->date(), dtpBillTime->time());
    row.OperationDate = Joined(dtpOperation->date(), dtpOperTime->time());
    if (!core::RequireUserValidation())
        return;
    // The order carries the user who just signed in, not the CurrentUser shown in the status bar.
    row.UserID = core::ValidatedUserID;
    row.MedicalDiagnosis = txtMedDiagnosis->toPlainText();
    // Goes by the option button, not the text, since the box may still hold procedures proposed
    // from the visit.
    row.OperationProcedure = optWithOperation[0]->isChecked() ? txtOperation->toPlainText() : QStringLiteral("");
    row.MedicalFees = txtMedicalFees->toPlainText();
    row.Remarks = txtRemarks->toPlainText();
    // Check_Notice leaves an order with this status open, so it can be sent again or revoked until
    // the status changes.
    row.Status = QStringLiteral("F");
    row.PatientName = patientName_.trimmed();
    row.PatientKind = kind_;
    bool sent = false;
    try {
        // Read again just before the write, so the notice carries the server's time of sending and
        // not the time the window was opened.
        core::RefreshServerDate();
        row.NoticeDate = core::ServerNow;
        sent = SendDischargeOrder(core::Conn(), row);
    } catch (const std::exception& e) {
        core::Notify(QStringLiteral("Error While Saving Discharged Notice  ") + QString::fromUtf8(e.what()),
                     ui::Icon::Critical, QStringLiteral("Warning"));
        // After an error the window stays open with its entries, so the nurse can try again.
        return;
    }
    if (!sent) {
        OrderChangedMeanwhile();
        return;
    }
    close();
}

// Billing took the order or another station revoked it while the dialogs were open: nothing was written; the window
// shows the order as it stands now.
void frmHBPS::OrderChangedMeanwhile()
{
    core::Notify(QStringLiteral("The discharge order was changed by billing or another station meanwhile. Nothing was "
                                "saved; the window now shows the order as it stands."),
                 ui::Icon::Exclamation);
    // Reading again also resets the buttons: if the order is now "P" or "R", both Send and Revoke
    // go off. What was typed is replaced by the stored values.
    Check_Notice();
}

// Asks first, then needs a sign-in of the cancellation kind, whose remarks are stored with the
// revocation.
void frmHBPS::Revoke()
{
    if (!core::Confirm(QStringLiteral("Are you sure you want to revoke the Discharge Order?")))
        return;
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;
    // Two outcomes are kept apart: Guarded returning false means the call threw, while revoked
    // staying false means it ran but the order was no longer open to revoking.
    bool revoked = false;
    if (!core::Guarded(
            [&] { revoked = RevokeDischargeOrder(core::Conn(), idNum_, core::ValidatedUserID, core::ValidationRemarks); }))
        return;
    if (!revoked) {
        OrderChangedMeanwhile();
        return;
    }
    core::Notify(QStringLiteral("Discharge order was successfully revoked."), ui::Icon::Information);
    close();
}

} // namespace disposition

namespace disposition {

// The chart shows the window modally with its visit number and patient name (its header boxes txtId and
// txtPatient); it reads nothing back.
core::WindowValues ShowHBPS(const core::WindowValues& values)
{
    // Trimmed before the test, so a number made only of blanks is refused as well.
    const QString idNum = values.value(core::keys::txtId).toString().trimmed();
    if (idNum.isEmpty()) {
        // The order is only ever sent for the visit of the chart that asked for it.
        core::Notify(QStringLiteral("No visit was given for the discharge order."));
        return {};
    }
    // The name goes in as the chart gave it; Send trims it when it builds the row.
    frmHBPS window(idNum, values.value(core::keys::txtPatient).toString());
    ui::ShowModal(window);
    return {};
}

} // namespace disposition
