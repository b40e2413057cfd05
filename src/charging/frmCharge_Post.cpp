// The charge window's post: the checks, the sign-in, the requesting doctor and the approval number, then every
// complete row written under one new charge-slip number in one transaction, then the reload and the slip.

#include "charging/frmCharge.h"

#include "charging/ChargingData.h"
#include "charging/frmCharge_Internal.h"
#include "core/ColumnWidths.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modQuantityRules.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/components/ComponentObjects.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

namespace charging {

namespace {

// The number a mark-up text starts with ("10%" gives 10); 0 for none.
double MarkUpNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.'))
        ++end;
    return vb::Val(t.left(end));
}

QString DateText(const QDateTime& when) { return vb::Format(QVariant(when), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")); }

// Re-enables the Save button however the post ends.
class SaveButtonBack {
public:
    explicit SaveButtonBack(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~SaveButtonBack() { button_->setEnabled(true); }
    SaveButtonBack(const SaveButtonBack&) = delete;
    SaveButtonBack& operator=(const SaveButtonBack&) = delete;

private:
    QPushButton* button_;
};

} // namespace

bool frmCharge::IsProcedure(const QString& itemCode)
{
    return data::IsHeartStationProcedure(core::Conn(), itemCode);
}

void frmCharge::Save_PackageItemsUnused(const QString& slipNumber)
{
    db::Connection& c = core::Conn();
    const ui::FlexGrid* p = mshflexPackageItems;
    for (int row = 1; row < p->Rows(); ++row)
        data::SavePackageItemUnused(c, {visit_.IdNum, p->TextMatrix(row, 7), p->TextMatrix(row, 1),
                                        p->TextMatrix(row, 2), p->TextMatrix(row, 4), p->TextMatrix(row, 5),
                                        p->TextMatrix(row, 6), core::ValidatedUserID, slipNumber});
}

void frmCharge::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();

    // ---- Checks before anything is written.
    if (RefuseClosedAccount(c, visit_.IdNum))
        return;
    QString descriptions;
    if (g->Rows() != 2) {
        for (int row = 1; row < g->Rows(); ++row) {
            const QString description = g->TextMatrix(row, cg::Description);
            if (!description.isEmpty() && g->TextMatrix(row, cg::Quantity).isEmpty()) {
                core::Notify(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."));
                editor->hide();
                editor->clear();
                return;
            }
            descriptions += description.trimmed();
        }
    }
    if (g->Rows() == 2 || descriptions.isEmpty()) {
        core::Notify(QStringLiteral("Can't save a blank data! Please enter charges first."), ui::Icon::Exclamation);
        g->setFocus();
        return;
    }
    // A row that holds data but is not complete would be dropped by the post: it is named and nothing is saved.
    for (int row = 1; row < g->Rows(); ++row) {
        if (grid_->QualifiedRow(row) && !grid_->CompleteRow(row)) {
            QString what = g->TextMatrix(row, cg::Description).trimmed();
            if (what.isEmpty())
                what = (g->TextMatrix(row, cg::DeptCode).trimmed() + QLatin1Char(' ') +
                        g->TextMatrix(row, cg::ItemCode).trimmed()).trimmed();
            core::Notify(QStringLiteral("Row ") + QString::number(row) + QStringLiteral(" (") + what +
                         QStringLiteral(") is not complete. Please complete or delete it before saving."));
            return;
        }
    }
    if (grid_->Check_DuplicateRows()) {
        core::Notify(QStringLiteral("Please double-check list for duplicate items."));
        return;
    }
    if (ui::Prompts().Message(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially "
                                             "the Department Code and the Item Code of the Procedure/Item.") +
                                  QStringLiteral("\n\r") +
                                  QStringLiteral("Do you want to proceed in saving these charge(s)?"),
                              ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Important Message")) !=
        ui::Answer::Yes)
        return;

    // ---- Sign-in and requesting doctor.
    if (!core::RequireUserValidation(core::UserGiveUp::ChargeSave))
        return;
    SaveButtonBack saveButton(Command1[0]);
    core::RequestingDoctorCode.clear();
    core::RequestingDoctorName.clear();
    if (!core::AtSite(u"BALQ") && core::GridHasERDepartment(*g))
        core::ShowWindow(core::windows::frmRequestingDoctor);

    // ---- The HMO approval number of an out-patient visit.
    const bool outPatient = visit_.IdNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    const bool askApproval = outPatient && core::AppParams.ShowApprovalNo();
    QString approvalNo;
    if (askApproval) {
        QString stored;
        try {
            stored = data::HMOApprovalNo(c, visit_.IdNum);
        } catch (const std::exception& e) {
            core::ShowErrorBox(e);
        }
        approvalNo = ui::Prompts().Input(QString(), QStringLiteral("Approval Number"), stored, QPoint(5000, 5000))
                         .value_or(QString());
        if (approvalNo.trimmed().isEmpty()) {
            core::Notify(QStringLiteral("Please enter 'Approval Number' and click ok for verification."));
            return;
        }
        if (!core::FitsColumn(approvalNo, u"PATIENT_DATA..tbOutPatient.HMOApprovalNum", QStringLiteral("approval number")))
            return;
    }

    // ---- The rows, in one transaction with the number, the print buffer and everything the slip writes.
    const std::vector<int> rows = grid_->CompleteRows();
    QString slip;
    try {
        core::RefreshServerDate();
        const QString now = DateText(core::ServerNow);
        const QString user = core::ValidatedUserID;
        db::Transaction transaction(c);
        // What may have changed while the questions and the sign-in were open, asked again under the lock.
        if (data::VisitAccountClosed(c, visit_.IdNum, true))
            throw ChangedMeanwhile{ClosedAccountMessage()};
        if (core::StockOnHandCheck) {
            for (int row : rows) {
                const QString location = g->TextMatrix(row, cg::InvLocationID).trimmed();
                if (location.isEmpty())
                    continue;
                const QString refusal =
                    core::StockRefusal(vb::Val(g->TextMatrix(row, cg::Quantity)),
                                       data::LockedStockOnHand(c, location, g->TextMatrix(row, cg::ItemCode)));
                if (!refusal.isEmpty())
                    throw ChangedMeanwhile{g->TextMatrix(row, cg::Description).trimmed() + QStringLiteral(": ") +
                                           refusal};
            }
        }
        bool stationRecorded = false;
        for (int row : rows) {
            const auto cell = [&](int col) { return g->TextMatrix(row, col); };
            if (!core::SlipNumberDrawn) {
                slip = core::DrawChargeSlipNumber();
                core::SlipNumberDrawn = true;
                data::ClearChargePrint(c, slip);
            }
            const QString item = cell(cg::ItemCode);
            const QString package = cell(cg::ItemPackageID).trimmed();
            const QString location = cell(cg::InvLocationID).trimmed();
            if (!location.isEmpty()) {
                if (!core::DrugInventory)
                    throw db::Error(QStringLiteral("The item library is not ready."));
                namespace sc = components::stockcard;
                const QString kind = core::GetInventoryType(location) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                          : QStringLiteral("PH");
                components::StockCardArgs args;
                args[sc::HospNum] = visit_.HospNum;
                args[sc::IdNum] = visit_.IdNum;
                args[sc::ItemId] = item;
                args[sc::TransDate] = now;
                args[sc::RefNum] = slip;
                args[sc::Quantity] = vb::Val(cell(cg::Quantity));
                args[sc::Arg7] = 0;
                args[sc::Amount] = vb::Val(cell(cg::Amount));
                args[sc::UserID] = user;
                args[sc::Arg10] = QString();
                args[sc::Arg11] = QString();
                args[sc::LocationID] = cell(cg::InvLocationID);
                args[sc::Arg13] = QString();
                args[sc::RoomID] = visit_.Room;
                args[sc::Arg15] = 1;
                args[sc::RevenueID] = kind;
                args[sc::RevenueID2] = kind;
                args[sc::InOutPatient] = visit_.PatientKind;
                args[sc::Arg26] = 0;
                core::DrugInventory->AppendStockCard(args);
                if (!stationRecorded) {
                    data::RecordStockSlipStation(c, slip, lblDeptCode->text());
                    stationRecorded = true;
                }
                if (!package.isEmpty()) {
                    if (const auto seq = data::UnpackagedStockCardRow(c, visit_.IdNum, item, slip); seq && *seq != 0)
                        data::SetStockCardPackage(c, *seq, package);
                }
            } else {
                data::ServiceCharge line;
                line.HospNum = visit_.HospNum;
                line.IdNum = visit_.IdNum;
                line.ItemID = item;
                line.Amount = cell(cg::Amount);
                line.Quantity = cell(cg::Quantity);
                line.TransDate = now;
                line.RevenueID = cell(cg::DeptCode);
                line.UserID = user;
                line.Description = cell(cg::Description);
                line.InOutPatient = visit_.PatientKind;
                line.RoomID = visit_.Room;
                line.StationID = lblDeptCode->text();
                line.DoctorCode = core::RequestingDoctorCode;
                line.RefNum = slip;
                line.ARCode = cell(cg::ARCode);
                line.DoctorName = core::RequestingDoctorName;
                line.PackageID = package;
                line.MarkUp = MarkUpNumber(cell(cg::MarkUpText));
                data::AppendCharging(c, line);
            }
            if (cell(cg::DeptCode).trimmed() == QLatin1String("OX") && vb::Val(cell(cg::PSIFlag).trimmed()) > 0)
                data::SaveOxygenMonitoring(c, {visit_.IdNum, slip, item, vb::Val(cell(cg::PSIInitialReading)),
                                               vb::Val(cell(cg::PSILastReading)), cell(cg::Quantity),
                                               cell(cg::Amount), cell(cg::PSITankNo), user, QStringLiteral("ER")});
            if (core::HospMarkUp && IsProcedure(item.trimmed()))
                data::InsertCardioMasterfile(c, {visit_.HospNum, visit_.IdNum, item, cell(cg::Amount), now,
                                                 core::RequestingDoctorCode, user, slip, cell(cg::Quantity),
                                                 outPatient ? QStringLiteral("O") : QStringLiteral("I")});
        }
        // The slip prints what was posted: its print lines are made from the rows just written, by the statement
        // the reprint runs, so that the slip and its reprint show the same lines and total.
        if (!slip.isEmpty())
            data::ReprintChargeSlip(c, slip);
        if (!slip.isEmpty() && grid_->HasPackageRow() && mshflexPackageItems->Rows() > 1 &&
            !mshflexPackageItems->TextMatrix(1, 1).trimmed().isEmpty())
            Save_PackageItemsUnused(slip);
        if (askApproval) {
            data::SetHMOApprovalNo(c, visit_.IdNum, approvalNo);
            core::WriteStationLog(visit_.IdNum, QStringLiteral("Update HMO ApprovalNum:") + approvalNo,
                                  user.trimmed(), QStringLiteral("ER"));
        }
        transaction.Commit();
    } catch (const ChangedMeanwhile& changed) {
        core::SlipNumberDrawn = false;
        core::Notify(changed.message, ui::Icon::Exclamation);
        return;
    } catch (const std::exception& e) {
        // Nothing of the post stays: the grid keeps every row as typed and the next save draws again.
        core::SlipNumberDrawn = false;
        core::ShowErrorBox(e);
        return;
    }
    slipNumber_ = slip;

    // ---- After the commit: an error here never makes the post a failed one.
    core::Guarded([&] {
        Form_Load();
        if (!editor->isHidden())
            editor->setFocus();
    });
    if (core::HospPrintChargeSlip)
        core::Guarded([&] { PrintSlip(slip); });
    core::Guarded([&] {
        Get_Charges();
        core::ShowChargeSlipCounter(
            core::MainForm ? core::MainForm->findChild<QLabel*>(QStringLiteral("lblCS(1)")) : nullptr);
    });
}

void frmCharge::PrintSlip(const QString& slip)
{
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Confirmation"),
                                      ui::Answer::No) != ui::Answer::Yes;
    const QString when = DateText(core::ServerNow);
    const QList<QVariant> parameters =
        SlipParameters(slip, when, QStringLiteral("(") + core::ValidatedUserID.trimmed() + QStringLiteral(") ") +
                                       core::ValidatedUserName,
                       core::ValidatedUserName, core::ValidatedUserName, QStringLiteral("ORIGINAL COPY"),
                       blank ? 19 : 16);
    core::PrepareReport(login::ReportsFolder() +
                            (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT") : QStringLiteral("/Charge_Slip_New.RPT")),
                        parameters);
    core::ShowReport(false, QStringLiteral("Print ChargeSlip"), false, false, 125);
}

} // namespace charging
