// The receivable window's posting: the checks (the account's invoiced test again, then the rows), the
// confirmation and the sign-in, then in one transaction the invoiced test and the stock asked again under the
// lock, every complete row written under one new charge-slip number with the stock card or the station charges,
// the late-charges flag, the oxygen and heart-station rows, and the slip's print lines made from what was posted;
// after the commit the reset, the slip, the posted list and the counter.

#include "receivables/frmRecievable.h"

#include "charging/ChargingData.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modQuantityRules.h"
#include "core/modReceivableValues.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/components/ComponentObjects.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "receivables/ReceivableEntryGrid.h"
#include "receivables/ReceivablesData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace receivables {

namespace {

namespace cg = charging::cg;

QString DateText(const QDateTime& when) { return vb::Format(QVariant(when), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")); }

QString InvoicedAccountMessage()
{
    return QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! ") +
           QStringLiteral("\r\n") + QStringLiteral(" Please contact Accounts Receivable Section.");
}

// A check that guards the posting gave another answer inside the transaction than before the sign-in (the account
// invoiced, the stock taken meanwhile by another station): thrown inside the transaction, so that everything rolls
// back, and shown with the check's own message once the transaction is gone.
struct ChangedMeanwhile {
    QString message;
};

} // namespace

bool frmRecievable::IsProcedure(const QString& itemCode)
{
    return charging::data::IsHeartStationProcedure(core::Conn(), itemCode);
}

bool frmRecievable::Check_DuplicateRows() const
{
    const ui::FlexGrid* g = mshflexEntry;
    QStringList keys;
    for (int row = 1; row < g->Rows(); ++row)
        keys << g->TextMatrix(row, cg::DeptCode).trimmed() + g->TextMatrix(row, cg::ItemCode).trimmed() +
                    g->TextMatrix(row, cg::Description).trimmed();
    const QString joined = keys.join(QString());
    for (const QString& key : keys) {
        if (key.isEmpty())
            continue;
        QString rest = joined;
        rest.remove(key, Qt::CaseSensitive);
        if (key.size() + rest.size() < joined.size())
            return true;
    }
    return false;
}

void frmRecievable::Save()
{
    ui::FlexGrid* g = mshflexEntry;
    QLineEdit* editor = grid_->Entry().txtEntry();
    db::Connection& c = core::Conn();

    // ---- Checks before anything is written.
    if (txtId->text().trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please select patient first."));
        return;
    }
    // Billing may have invoiced the account since the patient was picked.
    if (!core::IsReceivableUpdateAllowed(txtId->text())) {
        core::Notify(InvoicedAccountMessage());
        return;
    }
    const QString blank = QStringLiteral("Can't save a blank data! Please enter charges first.");
    if (g->TextMatrix(1, cg::DeptCode).trimmed().isEmpty() && g->Rows() <= 2) {
        core::Notify(blank, ui::Icon::Exclamation);
        g->setFocus();
        return;
    }
    QString descriptions;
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
    if (descriptions.isEmpty()) {
        core::Notify(blank, ui::Icon::Exclamation);
        g->setFocus();
        return;
    }
    // A row that holds data but is not complete would be dropped by the posting: it is named and nothing is saved.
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
    if (Check_DuplicateRows()) {
        core::Notify(QStringLiteral("Please double-check list for duplicate items."));
        return;
    }
    if (ui::Prompts().Message(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially "
                                             "the Department Code and the Item Code of the Procedure/Item.") +
                                  QStringLiteral("\n\r") +
                                  QStringLiteral("Do you want to proceed in saving this charge(s)?"),
                              ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Important Message")) !=
        ui::Answer::Yes)
        return;
    if (!core::RequireUserValidation(core::UserGiveUp::RecievableSave))
        return;

    // ---- The rows, in one transaction with the number and the print buffer.
    const std::vector<int> rows = grid_->CompleteRows();
    const QString hospNum = txtPno->text();
    const QString idNum = txtId->text();
    const QString room = txtRoom->text();
    const QString kind = visit_.PatientKind;
    QString slip;
    try {
        core::RefreshServerDate();
        const QString now = DateText(core::ServerNow);
        const QString user = core::ValidatedUserID;
        db::Transaction transaction(c);
        // What may have changed while the questions and the sign-in were open, asked again under the lock.
        receivables::data::LockInvoice(c, idNum);
        if (!core::IsReceivableUpdateAllowed(idNum))
            throw ChangedMeanwhile{InvoicedAccountMessage()};
        if (core::StockOnHandCheck) {
            for (int row : rows) {
                const QString location = g->TextMatrix(row, cg::InvLocationID).trimmed();
                if (location.isEmpty())
                    continue;
                const QString refusal = core::StockRefusal(
                    vb::Val(g->TextMatrix(row, cg::Quantity)),
                    charging::data::LockedStockOnHand(c, location, g->TextMatrix(row, cg::ItemCode)));
                if (!refusal.isEmpty())
                    throw ChangedMeanwhile{g->TextMatrix(row, cg::Description).trimmed() + QStringLiteral(": ") +
                                           refusal};
            }
        }
        for (int row : rows) {
            const auto cell = [&](int col) { return g->TextMatrix(row, col); };
            if (!core::SlipNumberDrawn) {
                slip = core::DrawChargeSlipNumber();
                core::SlipNumberDrawn = true;
                charging::data::ClearChargePrint(c, slip);
            }
            const QString item = cell(cg::ItemCode);
            const QString location = cell(cg::InvLocationID).trimmed();
            if (!location.isEmpty()) {
                if (!core::DrugInventory)
                    throw db::Error(QStringLiteral("The item library is not ready."));
                namespace sc = components::stockcard;
                const QString store = core::GetInventoryType(location) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                           : QStringLiteral("PH");
                components::StockCardArgs args;
                args[sc::HospNum] = hospNum;
                args[sc::IdNum] = idNum;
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
                args[sc::RoomID] = room;
                args[sc::Arg15] = 1;
                args[sc::RevenueID] = store;
                args[sc::RevenueID2] = store;
                args[sc::InOutPatient] = kind;
                args[sc::Arg26] = 0;
                core::DrugInventory->AppendStockCard(args);
                // The slip's stock lines are the ER's: its income reports count a slip of stock lines only by this.
                charging::data::RecordStockSlipStation(c, slip, QStringLiteral("ER"));
            } else {
                charging::data::ServiceCharge line;
                line.HospNum = hospNum;
                line.IdNum = idNum;
                line.ItemID = item;
                line.Amount = cell(cg::Amount);
                line.Quantity = cell(cg::Quantity);
                line.TransDate = now;
                line.RevenueID = cell(cg::DeptCode);
                line.UserID = user;
                line.Description = cell(cg::Description);
                line.InOutPatient = kind;
                line.RoomID = room;
                line.StationID = QStringLiteral("ER");
                line.DoctorCode = QStringLiteral(" ");
                line.RefNum = slip;
                line.ARCode = cell(cg::ARCode);
                line.DoctorName = QString();
                line.PackageID = cell(cg::ItemPackageID);
                line.MarkUp = vb::Val(cell(cg::MarkUpText).trimmed());
                charging::data::AppendCharging(c, line);
            }
            data::ClearLateCharges(c, idNum);
            if (cell(cg::DeptCode).trimmed() == QLatin1String("OX") && vb::Val(cell(cg::PSIFlag).trimmed()) > 0)
                charging::data::SaveOxygenMonitoring(
                    c, {idNum.trimmed(), slip, item.trimmed(), vb::Val(cell(cg::PSIInitialReading).trimmed()),
                        vb::Val(cell(cg::PSILastReading).trimmed()), cell(cg::Quantity).trimmed(),
                        cell(cg::Amount).trimmed(), cell(cg::PSITankNo).trimmed(), user, QStringLiteral("ER")});
            if (core::HospMarkUp && IsProcedure(item))
                charging::data::InsertCardioMasterfile(c, {hospNum, idNum, item, cell(cg::Amount), now, QString(), user,
                                                           slip.trimmed(), cell(cg::Quantity), kind});
        }
        // The slip prints what was posted: its print lines are made from the rows just written, by the statement
        // the reprint runs, so that the slip and its reprint show the same lines and total.
        if (!slip.isEmpty())
            charging::data::ReprintChargeSlip(c, slip);
        transaction.Commit();
    } catch (const ChangedMeanwhile& changed) {
        core::SlipNumberDrawn = false;
        core::Notify(changed.message, ui::Icon::Exclamation);
        return;
    } catch (const std::exception& e) {
        // Nothing of the posting stays: the grid keeps every row as typed and the next save draws again.
        core::SlipNumberDrawn = false;
        core::ShowErrorBox(e);
        return;
    }
    slipNumber_ = slip;

    // ---- After the commit: an error here never makes the posting a failed one.
    core::Guarded([&] {
        Form_Load(true);
        if (editor->isVisible())
            editor->setFocus();
    });
    // A posting that drew no number printed nothing: there is no slip to show.
    if (core::HospPrintChargeSlip && !slip.isEmpty())
        core::Guarded([&] { PrintSlip(slip); });
    core::Guarded([&] {
        Get_Charges();
        core::ShowChargeSlipCounter(
            core::MainForm ? core::MainForm->findChild<QLabel*>(QStringLiteral("lblCS(1)")) : nullptr);
    });
}

void frmRecievable::PrintSlip(const QString& slip)
{
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Notification"),
                                      ui::Answer::No) != ui::Answer::Yes;
    const QString when = DateText(core::ServerNow);
    QList<QVariant> p = {slip,
                         txtPatient->text(),
                         txtPno->text(),
                         txtAge->text().trimmed() + QStringLiteral(" / ") + txtSex->text().trimmed(),
                         visit_.Membership,
                         visit_.Guarantor,
                         txtRoom->text(),
                         txtId->text(),
                         when,
                         when,
                         txtDoctor2->text(),
                         visit_.AdmissionType,
                         core::ValidatedUserName,
                         QStringLiteral("(") + core::ValidatedUserID.trimmed() + QStringLiteral(") ") +
                             core::ValidatedUserName,
                         core::ValidatedUserName,
                         QStringLiteral("ORIGINAL COPY")};
    if (blank)
        p << QString() << core::GetPatientClassText(txtId->text()) << core::GetOldHospitalNumber(txtPno->text());
    core::PrepareReport(login::ReportsFolder() + (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT")
                                                        : QStringLiteral("/Charge_Slip_New.RPT")),
                        p);
    core::ShowReport(false, QStringLiteral("Print ChargeSlip"), false, false, 125);
}

} // namespace receivables
