// The receivable window's posting: the kit's save with the window's steps plugged in (the patient and the
// account's invoiced test before the rows and again under the lock, the charge rows with the late-charges flag, the
// slip's print lines made from what was posted); after the commit the reset, the slip, the posted list and the
// counter.

#include "receivables/frmRecievable.h"

#include "charging/ChargeKit_Post.h"
#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReceivableValues.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "receivables/ReceivableEntryGrid.h"
#include "receivables/ReceivablesData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace receivables {

namespace {

namespace kit = charging::kit;

QString InvoicedAccountMessage()
{
    return QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! ") +
           QStringLiteral("\r\n") + QStringLiteral(" Please contact Accounts Receivable Section.");
}

} // namespace

bool frmRecievable::IsProcedure(const QString& itemCode)
{
    return charging::data::IsHeartStationProcedure(core::Conn(), itemCode);
}

bool frmRecievable::Check_DuplicateRows() const { return grid_->Check_DuplicateRows(); }

void frmRecievable::Save()
{
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();

    kit::PostSteps steps;
    steps.window = kit::ChargeWindow::Receivable;
    steps.grid = grid_.get();
    steps.editor = editor;
    steps.firstChecks = [&] {
        if (txtId->text().trimmed().isEmpty()) {
            core::Notify(QStringLiteral("Please select patient first."));
            return false;
        }
        // Billing may have invoiced the account since the patient was picked.
        if (!core::IsReceivableUpdateAllowed(visit_.IdNum)) {
            core::Notify(InvoicedAccountMessage());
            return false;
        }
        return true;
    };
    steps.askAgain = [&](db::Connection& c) {
        receivables::data::LockInvoice(c, visit_.IdNum);
        if (!core::IsReceivableUpdateAllowed(visit_.IdNum))
            throw kit::ChangedMeanwhile{InvoicedAccountMessage()};
    };
    steps.drawNumber = [](db::Connection& c) {
        const QString slip = core::DrawChargeSlipNumber();
        charging::data::ClearChargePrint(c, slip);
        return slip;
    };
    steps.writeRow = [&](db::Connection& c, kit::Posting& posting, int row) {
        kit::PostChargeRow(c, kit::ChargeWindow::Receivable, *mshflexEntry, row, visit_, QStringLiteral("ER"), posting);
        data::ClearLateCharges(c, visit_.IdNum);
    };
    steps.afterRows = [](db::Connection& c, const kit::Posting& posting) {
        // The slip prints what was posted: its print lines are made from the rows just written, by the statement
        // the reprint runs, so that the slip and its reprint show the same lines and total.
        if (!posting.number.isEmpty())
            charging::data::ReprintChargeSlip(c, posting.number);
    };
    steps.committed = [&](const kit::Posting& posting) { slipNumber_ = posting.number; };
    steps.afterCommit = {[&](const kit::Posting&) {
                             Form_Load(true);
                             if (editor->isVisible())
                                 editor->setFocus();
                         },
                         // A posting that drew no number printed nothing: there is no slip to show.
                         [&](const kit::Posting& posting) {
                             if (core::HospPrintChargeSlip && !posting.number.isEmpty())
                                 PrintSlip(posting.number);
                         },
                         [&](const kit::Posting&) {
                             Get_Charges();
                             kit::ShowSlipCounter();
                         }};
    kit::Post(c, steps);
}

void frmRecievable::PrintSlip(const QString& slip)
{
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Notification"),
                                      ui::Answer::No) != ui::Answer::Yes;
    const QString when = kit::DateText(core::ServerNow);
    core::PrepareReport(login::ReportsFolder() + (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT")
                                                        : QStringLiteral("/Charge_Slip_New.RPT")),
                        kit::SlipParameters(kit::SlipPatientOf(*this), slip, when, core::ValidatedUserName,
                                            kit::PostedByNow(), core::ValidatedUserName, QStringLiteral("ORIGINAL COPY"),
                                            blank ? kit::SlipTail::BlankForm : kit::SlipTail::None));
    core::ShowReport(false, QStringLiteral("Print ChargeSlip"), false, false, 125);
}

} // namespace receivables
