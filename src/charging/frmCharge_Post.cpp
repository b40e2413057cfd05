// The charge window's post: the kit's save with the window's steps plugged in (the closed account, the HMO approval
// number, the charge rows, the print lines and the unused package items), then the reload and the slip.

#include "charging/frmCharge.h"

#include "charging/ChargeKit_Post.h"
#include "charging/ChargingData.h"
#include "charging/frmCharge_Internal.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

namespace charging {

bool frmCharge::IsProcedure(const QString& itemCode)
{
    // The name is wider than the test: only what the heart-station lookup recognises counts as a
    // procedure.
    return data::IsHeartStationProcedure(core::Conn(), itemCode);
}

void frmCharge::Save_PackageItemsUnused(const QString& slipNumber)
{
    db::Connection& c = core::Conn();
    const ui::FlexGrid* p = mshflexPackageItems;
    // Row 0 is the heading, so a grid with one row writes nothing. Every other row is written as
    // it stands, with no comparison against the slip here.
    for (int row = 1; row < p->Rows(); ++row)
        data::SavePackageItemUnused(c, {visit_.IdNum, p->TextMatrix(row, 7), p->TextMatrix(row, 1),
                                        p->TextMatrix(row, 2), p->TextMatrix(row, 4), p->TextMatrix(row, 5),
                                        p->TextMatrix(row, 6), core::ValidatedUserID, slipNumber});
}

// Fills in the steps and hands them to the kit, which calls them back. The lambdas hold this
// method's locals by reference, so none of them may be kept or run after Save returns.
void frmCharge::Save()
{
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();
    // The HMO approval number of an out-patient visit.
    const bool askApproval = visit_.PatientKind == QLatin1String("O") && core::AppParams.ShowApprovalNo();
    // Typed in beforeWrite and stored in afterRows, so it has to outlive both lambdas.
    QString approvalNo;

    kit::PostSteps steps;
    steps.window = kit::ChargeWindow::Charge;
    steps.grid = grid_.get();
    steps.editor = editor;
    steps.saveButton = Command1[0];
    steps.firstChecks = [&] { return !RefuseClosedAccount(c, visit_.IdNum); };
    // False stops the post. The question is asked here, before anything is written, so that no
    // transaction stays open while the user types.
    steps.beforeWrite = [&] {
        if (!askApproval)
            return true;
        QString stored;
        // A failed read is shown but does not stop the post: the prompt then opens empty and the
        // number can still be typed.
        try {
            stored = data::HMOApprovalNo(c, visit_.IdNum);
        } catch (const std::exception& e) {
            core::ShowErrorBox(e);
        }
        // Cancel gives no value, which becomes an empty text and is refused below just like a
        // blank entry.
        approvalNo = ui::Prompts().Input(QString(), QStringLiteral("Approval Number"), stored, QPoint(5000, 5000))
                         .value_or(QString());
        if (approvalNo.trimmed().isEmpty()) {
            core::Notify(QStringLiteral("Please enter 'Approval Number' and click ok for verification."));
            return false;
        }
        return core::FitsColumn(approvalNo, u"PATIENT_DATA..tbOutPatient.HMOApprovalNum",
                                QStringLiteral("approval number"));
    };
    // The account may have been closed while the approval question was open, so it is read again
    // inside the transaction. The true argument takes the update lock on the visit's row, which
    // makes other posts and revokes of this visit wait.
    steps.askAgain = [&](db::Connection& c) {
        if (data::VisitAccountClosed(c, visit_.IdNum, true))
            throw ChangedMeanwhile{ClosedAccountMessage()};
    };
    // Print lines held under the drawn number are cleared before the rows are written, so the slip
    // shows only this post's lines.
    steps.drawNumber = [](db::Connection& c) {
        const QString slip = core::DrawChargeSlipNumber();
        data::ClearChargePrint(c, slip);
        return slip;
    };
    steps.writeRow = [&](db::Connection& c, kit::Posting& posting, int row) {
        kit::PostChargeRow(c, kit::ChargeWindow::Charge, *mshflexEntry, row, visit_, lblDeptCode->text(), posting);
    };
    steps.afterRows = [&](db::Connection& c, const kit::Posting& posting) {
        const QString& slip = posting.number;
        // The slip prints what was posted: its print lines are made from the rows just written, by the statement
        // the reprint runs, so that the slip and its reprint show the same lines and total.
        if (!slip.isEmpty())
            data::ReprintChargeSlip(c, slip);
        // The row count is tested first because cell (1, 1) exists only below the heading. A blank
        // code there means that the grid holds no package items.
        if (!slip.isEmpty() && grid_->HasPackageRow() && mshflexPackageItems->Rows() > 1 &&
            !mshflexPackageItems->TextMatrix(1, 1).trimmed().isEmpty())
            Save_PackageItemsUnused(slip);
        // Stored along with the charges, so a post that fails leaves the visit's earlier approval
        // number in place.
        if (askApproval) {
            data::SetHMOApprovalNo(c, visit_.IdNum, approvalNo);
            core::WriteStationLog(visit_.IdNum, QStringLiteral("Update HMO ApprovalNum:") + approvalNo,
                                  posting.user.trimmed(), QStringLiteral("ER"));
        }
    };
    // Set only after the commit, so a failed post leaves LastSlipNumber on the previous slip.
    steps.committed = [&](const kit::Posting& posting) { slipNumber_ = posting.number; };
    // The charges are already committed when these run, so an error while reloading or printing
    // cannot undo them.
    steps.afterCommit = {[&](const kit::Posting&) {
                             Form_Load();
                             if (!editor->isHidden())
                                 editor->setFocus();
                         },
                         [&](const kit::Posting& posting) {
                             if (core::HospPrintChargeSlip)
                                 PrintSlip(posting.number);
                         },
                         [&](const kit::Posting&) {
                             Get_Charges();
                             kit::ShowSlipCounter();
                         }};
    kit::Post(c, steps);
}

void frmCharge::PrintSlip(const QString& slip)
{
    // The setting forces blank paper without asking. Otherwise only Yes picks the pre-printed
    // form, and any other answer means blank paper.
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Confirmation"),
                                      ui::Answer::No) != ui::Answer::Yes;
    // The same flag picks the parameter count and the report file, and the two must stay paired:
    // 19 with the blank form, 16 with the pre-printed one. The user's name is passed twice because
    // whoever posts a new slip is also its signer.
    const QList<QVariant> parameters =
        SlipParameters(slip, kit::DateText(core::ServerNow), kit::PostedByNow(), core::ValidatedUserName,
                       core::ValidatedUserName, QStringLiteral("ORIGINAL COPY"), blank ? 19 : 16);
    core::PrepareReport(login::ReportsFolder() +
                            (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT") : QStringLiteral("/Charge_Slip_New.RPT")),
                        parameters);
    core::ShowReport(false, QStringLiteral("Print ChargeSlip"), false, false, 125);
}

} // namespace charging
