// The receivable window's posted list, the reprint of a listed line's slip and the cancel of one posted line. A
// cancel never deletes: a stock line is credited back to the stock card with a bill adjustment, a service line
// through the station's charge update, in one transaction after every check, question and sign-in. Its patient
// kind comes from the window's visit number and its room from the visit.

#include "receivables/frmRecievable.h"
#include "receivables/ReceivablesData.h"

#include "charging/ChargeKit_Post.h"
#include "charging/ChargingData.h"
#include "charging/frmCharge.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "core/modServices.h"
#include "core/modValidation.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace receivables {

namespace {

namespace pl = charging::pl;

} // namespace

void frmRecievable::Get_Charges()
{
    ui::FlexGrid* l = mshflexList;
    l->setRedraw(false);
    charging::kit::LayOutPostedList(*l, 8);
    l->setColWidth(pl::Tick, 1);
    try {
        const db::Recordset rs =
            charging::data::PostedCharges(core::Conn(), txtPno->text(), txtId->text(), core::StationCode);
        if (rs.IsEOF()) {
            l->setEnabled(false);
            txtMessage->show();
        } else {
            const auto& rows = rs.Rows();
            const int fields = rs.FieldCount();
            l->setRows(int(rows.size()) + 1);
            l->setCols(fields + 1);
            for (int col = pl::User; col < l->Cols(); ++col)
                l->setColWidth(col, col == pl::User ? 2000 : 0);
            for (int r = 0; r < int(rows.size()); ++r)
                for (int f = 0; f < fields; ++f)
                    l->setTextMatrix(r + 1, f + 1, core::FieldText(rows[std::size_t(r)][std::size_t(f)]));
            txtMessage->hide();
            l->setEnabled(true);
        }
    } catch (...) {
        l->setRedraw(true);
        throw;
    }
    l->setRedraw(true);
}

void frmRecievable::mshflexList_Click()
{
    cmdOption[0]->setEnabled(core::HospPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
}

void frmRecievable::mshflexList_DblClick()
{
    core::Guarded([this] { CancelCharge(); });
}

void frmRecievable::cmdOption_Click(int index)
{
    core::Guarded([&] {
        if (index == 0)
            Reprint();
        else
            CancelCharge();
    });
}

void frmRecievable::Reprint()
{
    if (!core::HospPrintChargeSlip)
        return;
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (row < 1 || row >= l->Rows())
        return;
    const QString slip = l->TextMatrix(row, pl::ChargeSlip).trimmed();
    if (slip.isEmpty())
        return;
    db::Connection& c = core::Conn();
    db::AtomicStep(c, [&] { charging::data::ReprintChargeSlip(c, slip); });
    bool blank = core::NurseHideERPreprinted;
    if (!blank)
        blank = ui::Prompts().Message(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                      ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Confirmation"),
                                      ui::Answer::No) != ui::Answer::Yes;
    const QString when = charging::kit::ListedDateText(l->TextMatrix(row, pl::TransDate));
    const QString postedBy = l->TextMatrix(row, pl::User).trimmed();
    const QList<QVariant> p = charging::kit::SlipParameters(
        charging::kit::SlipPatientOf(*this), slip, when, core::CurrentUser ? core::CurrentUser->EmployeeName() : QString(),
        postedBy, postedBy, QStringLiteral("REPRINTED COPY"),
        blank ? charging::kit::SlipTail::BlankForm : charging::kit::SlipTail::None);
    core::PrepareReport(login::ReportsFolder() + (blank ? QStringLiteral("/Charge_Slip_BlankForm.RPT")
                                                        : QStringLiteral("/Charge_Slip_New.RPT")),
                        p);
    core::ShowReport(false, QStringLiteral("Reprint ChargeSlip"), false, false, 125);
}

void frmRecievable::CancelCharge()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (!l->isEnabled() || row < 1 || row >= l->Rows() || l->TextMatrix(row, pl::ChargeSlip).trimmed().isEmpty())
        return;
    const auto cell = [&](int col) { return col < l->Cols() ? l->TextMatrix(row, col) : QString(); };
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    db::Connection& c = core::Conn();
    const QString alreadyZero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero.");
    const auto nothingLeft = [&] {
        const std::optional<double> left = charging::data::RemainingAmount(c, txtId->text(), cell(pl::ItemCode),
                                                                           cell(pl::ChargeSlip), cell(pl::DeptCode));
        return left && *left <= 0;
    };
    if (nothingLeft()) {
        core::Notify(alreadyZero, ui::Icon::Critical);
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure you want to cancel this Charge?"), ui::Icon::Question, QString()))
        return;
    if (!core::RequireUserValidation(core::UserGiveUp::RecievableRevoke))
        return;
    if (!core::CheckUserRight(core::rights::RevokeReceivableCharge, core::ValidatedUserID)) {
        core::Notify(QStringLiteral("Sorry you don't have access right to revoke charge."));
        return;
    }
    if (!core::RequireSupervisorForCancel(core::SupervisorGiveUp::RecievableRevoke))
        return;
    core::RefreshServerDate();

    // The credit goes to the window's own visit (its kind and room): never the search window's option or the
    // look-up's admission.
    const QString idNum = visit_.IdNum;
    const QString location = cell(pl::LocationID).trimmed();
    const QString arCode =
        location.isEmpty() ? core::GetARCode(cell(pl::DeptCode), QStringLiteral("ERM"), QStringLiteral("2")) : QString();
    bool creditedMeanwhile = false;
    {
        db::Transaction transaction(c);
        // Another station may have credited the line while the questions and the sign-ins were open: the amount
        // left is read again with the line's rows held, and a line with nothing left is not credited twice.
        receivables::data::LockPostedLine(c, idNum, cell(pl::ItemCode), cell(pl::ChargeSlip));
        if (nothingLeft()) {
            creditedMeanwhile = true;
            transaction.Rollback();
        } else if (!location.isEmpty()) {
            charging::kit::CreditStockLine(c, charging::kit::ChargeWindow::Receivable, *l, row, visit_);
        } else {
            charging::kit::CreditServiceLine(c, charging::kit::ChargeWindow::Receivable, *l, row, visit_, arCode,
                                             QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM"));
        }
        if (!creditedMeanwhile)
            transaction.Commit();
    }
    if (creditedMeanwhile)
        core::Notify(alreadyZero, ui::Icon::Critical);
    Get_Charges();
}

} // namespace receivables
