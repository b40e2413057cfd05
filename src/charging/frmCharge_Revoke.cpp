// The charge window's posted list and its revokes: a revoke never deletes, it credits the line (a stock line back
// to the stock card with a bill adjustment, a service line through the billing's credit), in one transaction after
// every check and question.

#include "charging/frmCharge.h"

#include "charging/ChargingData.h"
#include "charging/frmCharge_Internal.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TickCell.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace charging {

namespace {

constexpr quint32 kRevokeColor = 0xFF; // red, as the grid's colours are written (&HBBGGRR)

} // namespace

bool frmCharge::TickMode() const { return core::AppParams.MultiCancelChargeAssess(); }

void frmCharge::Get_Charges()
{
    ui::FlexGrid* l = mshflexList;
    const bool tick = TickMode();
    {
        // One pass: the cells and their colours are set unheard, and the list is drawn once when the fill ends.
        const ui::FlexGrid::FillHold hold(*l);
        l->setRedraw(false);
        const auto layOut = [&](int columns) {
            kit::LayOutPostedList(*l, columns);
            l->setColWidth(pl::Tick, tick ? 300 : 0);
            l->setColWidth(pl::User, 3000);
            l->setColWidth(pl::LocationID, 0);
        };
        // The list is read first, so that it is laid out once with the columns its rows take (ShowPosted); a list
        // that cannot be read is laid out empty before the error goes on, as one that has no rows.
        db::Recordset rs;
        try {
            rs = data::PostedCharges(core::Conn(), visit_.HospNum, visit_.IdNum, core::StationCode);
        } catch (...) {
            layOut(10);
            l->setRedraw(true);
            throw;
        }
        layOut(PostedColumns(rs));
        ShowPosted(rs);
        l->setRedraw(true);
        // The revoke lines in red.
        for (int row = 0; row < l->Rows(); ++row)
            if (l->TextMatrix(row, pl::Quantity).startsWith(QLatin1Char('-')))
                for (int col = 0; col < l->Cols(); ++col)
                    l->setCellForeColor(row, col, kRevokeColor);
        if (tick) {
            for (int row = 1; row < l->Rows(); ++row) {
                l->setTextMatrix(row, pl::Tick, QString(ui::kTickEmpty));
                l->setCellForeColor(row, pl::Tick, 0xFFFFFF);
            }
        }
    }
    if (tick) {
        l->setRow(1);
        l->setCol(pl::DeptCode);
    }
}

int frmCharge::PostedColumns(const db::Recordset& rs) { return rs.IsEOF() ? 10 : std::max(10, rs.FieldCount() + 1); }

void frmCharge::ShowPosted(const db::Recordset& rs)
{
    ui::FlexGrid* l = mshflexList;
    if (rs.IsEOF()) {
        l->setEnabled(false);
        txtMessage->show();
        return;
    }
    const auto& rows = rs.Rows();
    const int fields = rs.FieldCount();
    l->setCols(PostedColumns(rs));
    l->setRows(int(rows.size()) + 1);
    l->setColWidth(pl::PackageID, 0);
    kit::ListTexts texts;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int f = 0; f < fields; ++f)
            l->setTextMatrix(r + 1, f + 1, texts(f, rows[std::size_t(r)][std::size_t(f)]));
    txtMessage->hide();
    l->setEnabled(true);
}

void frmCharge::mshflexList_Click()
{
    OwnHandler([this] {
        cmdOption[0]->setEnabled(core::HospPrintChargeSlip);
        if (!TickMode()) {
            cmdOption[1]->setEnabled(true);
            cmdOption[1]->setVisible(true);
            return;
        }
        // The tick: only a click in the tick column, and never on a line that may not be revoked.
        ui::FlexGrid* l = mshflexList;
        if (l->MouseCol() != pl::Tick)
            return;
        cmdOption[1]->setEnabled(true);
        cmdOption[1]->setVisible(true);
        const int row = l->Row();
        if (row < 1 || l->TextMatrix(row, pl::ChargeSlip).trimmed().isEmpty())
            return;
        if (Check_ZeroAmount(visit_.IdNum, l->TextMatrix(row, pl::ItemCode), l->TextMatrix(row, pl::ChargeSlip),
                             l->TextMatrix(row, pl::DeptCode)))
            return;
        l->setTextMatrix(row, pl::Tick,
                         l->TextMatrix(row, pl::Tick) == QString(ui::kTickEmpty) ? QString(ui::kTickTicked)
                                                                                 : QString(ui::kTickEmpty));
    });
}

void frmCharge::mshflexList_DblClick()
{
    if (TickMode()) {
        mshflexList_Click();
        return;
    }
    OwnHandler([this] { Revoke_Charge(); });
}

bool frmCharge::Check_ZeroAmount(const QString& idNum, const QString& itemCode, const QString& slip,
                                 const QString& dept)
{
    try {
        const std::optional<double> left = data::RemainingAmount(core::Conn(), idNum, itemCode, slip, dept);
        if (!left || *left > 0)
            return false;
        // A doctor's fee posted at no amount may still be revoked where the hospital allows it; one already revoked
        // never again.
        if (dept.trimmed() == QLatin1String("MD") && core::HospAllowZeroMD) {
            bool revoked = false;
            const ui::FlexGrid* l = mshflexList;
            for (int row = 1; row < l->Rows() && !revoked; ++row)
                revoked = l->TextMatrix(row, pl::Quantity).startsWith(QLatin1Char('-')) &&
                          l->TextMatrix(row, pl::ItemCode).trimmed() == itemCode.trimmed() &&
                          l->TextMatrix(row, pl::ChargeSlip).trimmed() == slip.trimmed() &&
                          l->TextMatrix(row, pl::DeptCode).trimmed() == dept.trimmed();
            if (!revoked)
                return false;
        }
        core::Notify(QStringLiteral("Can't revoke this charge. The Total Amount is already zero(0)."),
                     ui::Icon::Critical);
        return true;
    } catch (const std::exception& e) {
        // A line whose total cannot be read is not revoked.
        core::ShowErrorBox(e);
        return true;
    }
}

void frmCharge::CreditStockLine(int row, const QString& arCode)
{
    Q_UNUSED(arCode);
    kit::CreditStockLine(core::Conn(), kit::ChargeWindow::Charge, *mshflexList, row, visit_);
}

void frmCharge::CreditServiceLine(int row, const QString& arCode, const QString& dateFormat)
{
    kit::CreditServiceLine(core::Conn(), kit::ChargeWindow::Charge, *mshflexList, row, visit_, arCode, dateFormat);
}

// The first step inside a revoke's transaction: the account still open and the line not revoked meanwhile (by
// another station while this one asked its questions). The account's read takes the update lock on the visit's row,
// which every post and revoke of the visit takes first: a second station revoking the same line waits there and then
// reads what is left after the first one's credit. A doctor's fee posted at no amount, which the hospital lets be
// revoked, is judged by the list as read.
void frmCharge::RecheckRevoke(int row)
{
    const ui::FlexGrid* l = mshflexList;
    const auto cell = [&](int col) { return l->TextMatrix(row, col); };
    db::Connection& c = core::Conn();
    if (data::VisitAccountClosed(c, visit_.IdNum, true))
        throw ChangedMeanwhile{ClosedAccountMessage()};
    const std::optional<double> left =
        data::RemainingAmount(c, visit_.IdNum, cell(pl::ItemCode), cell(pl::ChargeSlip), cell(pl::DeptCode));
    const bool zeroFee = cell(pl::DeptCode).trimmed() == QLatin1String("MD") && core::HospAllowZeroMD &&
                         vb::Val(cell(pl::Amount)) <= 0;
    if (left && *left <= 0 && !zeroFee)
        throw ChangedMeanwhile{QStringLiteral("Can't revoke ") + cell(pl::Description) +
                               QStringLiteral(". The total amount is already zero(0).")};
}

void frmCharge::Revoke_Charge()
{
    ui::FlexGrid* l = mshflexList;
    const int row = l->Row();
    if (row < 1 || row >= l->Rows() || l->TextMatrix(row, pl::ChargeSlip).trimmed().isEmpty())
        return;
    const auto cell = [&](int col) { return l->TextMatrix(row, col); };
    db::Connection& c = core::Conn();
    if (RefuseClosedAccount(c, visit_.IdNum))
        return;
    const bool package = !cell(pl::PackageID).trimmed().isEmpty();
    if (core::AppParams.NoPackageItemExclude() && package) {
        core::Notify(QStringLiteral("Sorry, you are not allowed to revoke package items."));
        return;
    }
    if (core::AtSite(u"NIXOL") && vb::Val(cell(pl::Amount)) == 0 && package) {
        core::Notify(QStringLiteral("Sorry, this package is already revoked."));
        return;
    }
    cmdOption[0]->setEnabled(false);
    cmdOption[1]->setEnabled(true);
    const QString description = cell(pl::Description);
    const std::optional<double> left =
        data::RemainingAmount(c, visit_.IdNum, cell(pl::ItemCode), cell(pl::ChargeSlip), cell(pl::DeptCode));
    if (left && *left <= 0) {
        core::Notify(QStringLiteral("Can't revoke ") + description + QStringLiteral(". The total amount is already zero(0)."),
                     ui::Icon::Critical);
        return;
    }
    if (!core::Confirm(QStringLiteral("Are you sure you want to revoke ") + description + QStringLiteral("?")))
        return;
    if (!core::RequireUserValidation(core::SignInFor::Cancellation))
        return;
    if (!core::HasUserRight(QStringLiteral("22"), core::ValidatedUserID)) {
        core::Notify(QStringLiteral("Sorry, you don't have access right to revoke charges."));
        return;
    }
    if (core::AtSite(u"NIXOL") && !core::HasUserRight(QStringLiteral("38"))) {
        core::Notify(QStringLiteral("Sorry, you are not allowed to revoke packages."));
        return;
    }
    if (!core::RequireSupervisorForCancel(core::SupervisorGiveUp::ChargeRevokeOne))
        return;
    core::RefreshServerDate();
    const QString arCode = core::GetARCode(cell(pl::DeptCode), QStringLiteral("ERM"), QStringLiteral("2"));
    try {
        db::Transaction transaction(c);
        RecheckRevoke(row);
        if (!cell(pl::LocationID).trimmed().isEmpty())
            CreditStockLine(row, arCode);
        else
            CreditServiceLine(row, arCode, QStringLiteral("MM/DD/YYYY hh:mm:ss AM/PM"));
        transaction.Commit();
    } catch (const ChangedMeanwhile& changed) {
        core::Notify(changed.message, ui::Icon::Critical);
    }
    Get_Charges();
}

void frmCharge::Revoke_TickedCharges()
{
    ui::FlexGrid* l = mshflexList;
    std::vector<int> ticked;
    for (int row = 1; row < l->Rows(); ++row)
        if (l->TextMatrix(row, pl::Tick) == QString(ui::kTickTicked))
            ticked.push_back(row);
    if (ticked.empty()) {
        core::Notify(QStringLiteral("Please select items to revoke."));
        return;
    }
    db::Connection& c = core::Conn();
    if (RefuseClosedAccount(c, visit_.IdNum))
        return;
    cmdOption[0]->setEnabled(false);
    if (!core::RequireUserValidation(core::UserGiveUp::ChargeRevokeSelected))
        return;
    if (!core::HasUserRight(QStringLiteral("22"), core::ValidatedUserID)) {
        core::Notify(QStringLiteral("Sorry, you don't have access right to revoke charges."));
        return;
    }
    // Every ticked line is checked before anything is written: a package line where packages may not be revoked
    // stops the revoke; a line whose total is already zero is left out (its message shown).
    std::vector<int> lines;
    bool packageChecked = false;
    for (int row : ticked) {
        const auto cell = [&](int col) { return l->TextMatrix(row, col); };
        const bool package = !cell(pl::PackageID).trimmed().isEmpty();
        if (package && core::AppParams.NoPackageItemExclude()) {
            core::Notify(QStringLiteral("Sorry, you are not allowed to revoke package items."));
            return;
        }
        if (package && core::AtSite(u"NIXOL")) {
            if (vb::Val(cell(pl::Amount)) == 0) {
                core::Notify(QStringLiteral("Sorry, this package is already revoked."));
                return;
            }
            if (!packageChecked) {
                packageChecked = true;
                if (!core::HasUserRight(QStringLiteral("38"))) {
                    core::Notify(QStringLiteral("Sorry, you are not allowed to revoke packages."));
                    return;
                }
            }
        }
        if (Check_ZeroAmount(visit_.IdNum, cell(pl::ItemCode), cell(pl::ChargeSlip), cell(pl::DeptCode)))
            continue;
        lines.push_back(row);
    }
    if (lines.empty())
        return;
    if (!core::RequireSupervisorForCancel(core::SupervisorGiveUp::ChargeRevokeSelected))
        return;
    core::RefreshServerDate();
    std::vector<QString> arCodes;
    for (int row : lines)
        arCodes.push_back(core::GetARCode(l->TextMatrix(row, pl::DeptCode), QStringLiteral("ERM"), QStringLiteral("2")));
    try {
        db::Transaction transaction(c);
        for (int row : lines)
            RecheckRevoke(row);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int row = lines[i];
            if (!l->TextMatrix(row, pl::LocationID).trimmed().isEmpty())
                CreditStockLine(row, arCodes[i]);
            else
                CreditServiceLine(row, arCodes[i], QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
        }
        transaction.Commit();
    } catch (const ChangedMeanwhile& changed) {
        core::Notify(changed.message, ui::Icon::Critical);
    }
    Get_Charges();
}

} // namespace charging
