/*
 * Runs the small menu from which a ward opens the pharmacy or supplies windows for one visit. The
 * mode is fixed in the constructor and decides the captions, the values passed on and the path of
 * a request: supplies go to the chart's own callback, while pharmacy must first pass
 * PharmacyChecks. Form_Load places the buttons by the print setting, and Form_Activate is repeated
 * on showing, on activation and after a child window returns, so the returns button follows the
 * current settings. The menu closes only through the Close button, which sets closing_ before
 * done() is reached.
 */
#include "wardorders/frmPharmacyRequest.h"

#include "wardorders/WardVisit.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "core/modSettings.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace wardorders {

namespace {

namespace keys = core::keys;
namespace windows = core::windows;

const QString CrLf = QStringLiteral("\r\n");

// Gives an empty text when no chart is open or the chart offers no header reader, so messages can
// be built without a further check.
QString ChartHeader(const QString& box)
{
    const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
    return chart && chart->HeaderText ? chart->HeaderText(box) : QString();
}

} // namespace

// The comparison is exact: "PH" gives pharmacy mode, while "ph" or "CS" gives supplies mode.
frmPharmacyRequest::frmPharmacyRequest(const QString& setRevenue, const QString& idNum, const QString& hospNum,
                                       QWidget* parent)
    : QDialog(parent), pharmacy_(setRevenue == QLatin1String("PH")), idNum_(idNum), hospNum_(hospNum)
{
    setObjectName(QStringLiteral("frmPharmacyRequest"));
    setModal(true);
    ui::SetFixedSingleNoTitle(this);
    setFont(ui::NewFont(QStringLiteral("Arial"), 9.75));

    Shape1 = ui::NewShape(this, QStringLiteral("Shape1"), 0x00FF0000, QFrame::NoFrame);
    ui::SetGeometryTwips(Shape1, 0, 0, 2715, 375);
    lblPharmacy = ui::NewLabel(this, QString(), QStringLiteral("lblPharmacy"));
    lblPharmacy->setFont(ui::NewFont(QStringLiteral("Arial"), 11.25, true));
    lblPharmacy->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblPharmacy->setAlignment(Qt::AlignCenter);
    ui::SetGeometryTwips(lblPharmacy, 0, 30, 2715, 315);

    // The empty first caption keeps the array in step with the button indexes, which start at 1;
    // cmdRequest[0] stays null and must not be used.
    const char* captions[] = {"", "Request Entry", "Close", "Post Returned Medicines", "Reprint Request Forms"};
    for (int i = 1; i <= 4; ++i) {
        QPushButton* b = ui::New<QPushButton>(this, ui::Indexed("cmdRequest", i));
        b->setText(QString::fromLatin1(captions[i]));
        b->setFont(ui::NewFont(QStringLiteral("Arial"), 9));
        // In a QDialog an auto-default button can be pressed by Enter while the focus is
        // elsewhere; this turns that off.
        b->setAutoDefault(false);
        cmdRequest[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { cmdRequest_Click(i); });
    }
    // This starting state matters: Form_Activate has a case that leaves the button untouched, and
    // there it stays disabled because of this line.
    cmdRequest[3]->setEnabled(false);
    Form_Load();
}

void frmPharmacyRequest::Form_Load()
{
    // 1. The settings.
    core::Guarded([] { core::LoadHospitalSettings(); });
    // 2, 3. The mode.
    lblPharmacy->setText(pharmacy_ ? QStringLiteral("Pharmacy Menu") : QStringLiteral("Supplies Menu"));
    cmdRequest[3]->setText(pharmacy_ ? QStringLiteral("Post Returned Medicines")
                                     : QStringLiteral("Post Returned Supplies"));
    // 4. With the request form printed the reprint is offered above Close; otherwise it is not offered.
    ui::SetGeometryTwips(cmdRequest[1], 120, 480, 2475, 435);
    ui::SetGeometryTwips(cmdRequest[3], 120, 1020, 2475, 435);
    // With the reprint, Close sits at 2100 and ends at 2535 within a height of 2760. Without it,
    // Close moves up to 1590, ends at 2025, and the window shrinks to 2220.
    if (core::NursePrintPHCSRequest) {
        ui::SetGeometryTwips(cmdRequest[4], 120, 1590, 2475, 435);
        ui::SetGeometryTwips(cmdRequest[2], 120, 2100, 2475, 435);
        cmdRequest[4]->show();
        ui::SetSizeTwips(this, 2715, 2760);
    } else {
        ui::SetGeometryTwips(cmdRequest[2], 120, 1590, 2475, 435);
        ui::SetGeometryTwips(cmdRequest[4], 120, 2100, 2475, 435);
        cmdRequest[4]->hide();
        ui::SetSizeTwips(this, 2715, 2220);
    }
    // Must follow the sizing above, since it freezes whatever size the window has at this point.
    setFixedSize(size());
    // The keyboard goes down the buttons as they stand.
    if (core::NursePrintPHCSRequest) {
        // The order follows the layout just chosen, 1, 3, 4, 2 with the reprint and 1, 3, 2
        // without, so a change of button positions needs a change here too.
        setTabOrder(cmdRequest[1], cmdRequest[3]);
        setTabOrder(cmdRequest[3], cmdRequest[4]);
        setTabOrder(cmdRequest[4], cmdRequest[2]);
    } else {
        setTabOrder(cmdRequest[1], cmdRequest[3]);
        setTabOrder(cmdRequest[3], cmdRequest[2]);
    }
    ui::CenterOnScreen(this);
    Form_Activate();
}

// Has three outcomes: returns not allowed disables the button; allowed in pharmacy mode, or at a
// site other than BALQ, enables it; allowed in supplies mode at BALQ changes nothing.
void frmPharmacyRequest::Form_Activate()
{
    if (!core::HospAllowPostReturnMedicinesInER)
        cmdRequest[3]->setEnabled(false);
    else if (pharmacy_ || !core::AtSite("BALQ"))
        cmdRequest[3]->setEnabled(true);
}

void frmPharmacyRequest::changeEvent(QEvent* event)
{
    // ActivationChange is sent on losing activation as well as on gaining it, so isActiveWindow()
    // picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(event);
}

void frmPharmacyRequest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
    cmdRequest[1]->setFocus();
}

// QDialog's reject() and accept() both end here, so ignoring the call while closing_ is false
// keeps the dialog open whatever asked it to close.
void frmPharmacyRequest::done(int result)
{
    // Esc does not leave the menu: Close does.
    if (!closing_)
        return;
    QDialog::done(result);
}

void frmPharmacyRequest::cmdRequest_Click(int index)
{
    switch (index) {
    case 1:
        core::Guarded([this] { RequestEntry(); });
        break;
    case 2:
        // The flag has to be set before reject(), or done() would swallow the call. The case then
        // returns instead of breaking, so a closed menu is not refreshed as if it were active
        // again.
        closing_ = true;
        reject();
        return;
    case 3:
        core::Guarded([this] {
            // Where the window is not built the click does nothing. The returns window takes the
            // mode inverted: pharmacy mode sends isCSRMode as false.
            if (core::IsWindowBuilt(windows::frmReturn))
                core::ShowWindow(windows::frmReturn, {{keys::isCSRMode, !pharmacy_},
                                                      {keys::PatientID, idNum_},
                                                      {keys::ReturnOrAdjustment, 1}});
        });
        break;
    case 4:
        core::Guarded([this] {
            if (core::IsWindowBuilt(windows::frmRequestReprint))
                core::ShowWindow(windows::frmRequestReprint,
                                 {{keys::RevenueID, pharmacy_ ? QStringLiteral("PH") : QStringLiteral("CS")}});
        });
        break;
    default:
        return;
    }
    // The window opened from the menu has closed: the menu is active again.
    Form_Activate();
}

// Supplies mode runs no checks of its own and does nothing if the chart offers no CSR callback. In
// pharmacy mode the entry window opens only after every check has passed, and an exception from a
// check leaves before ShowWindow is reached.
void frmPharmacyRequest::RequestEntry()
{
    if (!pharmacy_) {
        // The chart's gate: its checks, the central-supply window, its request lists.
        const core::ChartRequestEntry* chart = core::OpenChartRequestEntry();
        if (chart && chart->CSR)
            chart->CSR();
        return;
    }
    if (!PharmacyChecks())
        return;
    core::ShowWindow(windows::frmPHEntry, {{keys::IdNum, idNum_}, {keys::HospNum, hospNum_}});
}

// The checks run in order and the first refusal ends them, so the user sees one reason. They are
// repeated at each click on Request Entry, as the patient's state may change while the menu is
// open.
bool frmPharmacyRequest::PharmacyChecks()
{
    // 1. The account of the menu's own visit.
    if (VisitAccountClosed(idNum_, hospNum_))
        return false;
    // 2. The pharmacy's clearance.
    if (core::IsDepartmentCleared(idNum_, QStringLiteral("PH"))) {
        core::Notify(QStringLiteral("Patient is already cleared by (Pharmacy Department). ") +
                     QStringLiteral("If you have requests to make, notify the Billing staff") +
                     QStringLiteral(" immediately for further instructions."));
        return false;
    }
    // 3. The discharge order.
    if (core::NurseNoRequestingAfterFinalNotice && core::HasDischargeNotice(idNum_)) {
        // The discharge notice is looked up only when the hospital setting forbids requests after
        // it, because the setting is tested first.
        core::Notify(QStringLiteral("Final discharge order was already sent for ") + ChartHeader(keys::txtPatient) +
                         QStringLiteral(".") + CrLf + CrLf +
                         QStringLiteral("You have to revoke the discharge order to send additional requests."),
                     ui::Icon::Critical);
        return false;
    }
    // 4. An admission on cash basis for its pharmacy charges; an out-patient visit passes. STAT requests may still
    // go with a supervisor's approval, which the request window's save asks for.
    if (IsOnCashBasis(core::Conn(), idNum_, QStringLiteral("PH"), false)) {
        // The one check that asks instead of refusing outright: only Yes lets the user go on to
        // the entry window.
        return ui::MsgBox(CashBasisMessage(QStringLiteral("PH")) + CrLf + CrLf +
                              QStringLiteral("Only STAT requests can be sent, with a supervisor's approval. Do you "
                                             "want to enter STAT requests?"),
                          ui::Buttons::YesNo, ui::Icon::Exclamation, QStringLiteral("Notification"), ui::Answer::No) ==
               ui::Answer::Yes;
    }
    return true;
}

} // namespace wardorders
