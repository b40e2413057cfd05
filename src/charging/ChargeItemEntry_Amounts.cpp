// The quantity, unit price and amount columns of the charge entry grid: Enter in Quantity checks the quantity and
// the stock, reads an oxygen tank, prices the line (list cost, the fixed mark-up, the STAT/holiday surcharge, a
// typed mark-up); Enter in Unit Price lets a price be raised, never lowered below the one found for the item.

#include "charging/ChargeEntryGrid.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modQuantityRules.h"
#include "core/modServices.h"
#include "platform/components/ComponentObjects.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace charging {

namespace {

// A cell's number read strictly: a cell that holds no number is an error the key's handler shows.
double Converted(const QString& text) { return vb::CDbl(QVariant(text)); }

bool AskNo(const QString& question)
{
    return ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"),
                      ui::Answer::No) == ui::Answer::Yes;
}

} // namespace

// The entry is refused: the editor comes back over the quantity cell with the cell's text.
void ChargeEntryGrid::RefuseQuantity(const QString& message)
{
    if (!message.isEmpty())
        core::Notify(message);
    QLineEdit* editor = entry_->txtEntry();
    editor->clear();
    editor->hide();
    if (Grid()->Col() != cg::Quantity)
        entry_->MoveTo(Grid()->Row(), cg::Quantity);
    else
        entry_->EnterCellSteps();
}

// The typed mark-up the row carries is taken out of its unit price before the row is priced again, so that a
// mark-up is in the price once whatever number of times the quantity is entered.
static void TakeOutTypedMarkUp(ui::FlexGrid& grid, int row)
{
    const double added = vb::Val(grid.TextMatrix(row, cg::TypedMarkUp));
    if (added != 0)
        grid.setTextMatrix(row, cg::UnitPrice, CellNumber(Converted(grid.TextMatrix(row, cg::UnitPrice)) - added));
    grid.setTextMatrix(row, cg::TypedMarkUp, QString());
}

double ChargeEntryGrid::RowStockOnHand()
{
    const QString code = Cell(cg::ItemCode).trimmed();
    const QString location = Cell(cg::InvLocationID).trimmed();
    const bool found = core::AppParams.InventoryRoomClassRate() ? Items().SearchDrug(code, location, IdNum())
                                                                : Items().SearchDrug(code, location, QString());
    return found ? Items().Drug().Invent.StockOnHand : 0;
}

bool ChargeEntryGrid::RefuseShortStock(double quantity)
{
    const QString refusal = core::StockRefusal(quantity, RowStockOnHand());
    if (refusal.isEmpty())
        return false;
    core::Notify(refusal);
    SetCell(cg::Quantity, QString());
    RefuseQuantity(QString());
    return true;
}

bool ChargeEntryGrid::RefuseQuantityRules(const QString& typed, core::QuantityKind kind)
{
    if (const QString refusal = core::QuantityRefusal(typed, kind); !refusal.isEmpty()) {
        RefuseQuantity(refusal);
        return true;
    }
    if (!core::ConfirmLargeQuantity(vb::Val(typed))) {
        RefuseQuantity(QString());
        return true;
    }
    return false;
}

bool ChargeEntryGrid::RefuseAmount(double amount)
{
    const QString refusal = core::AmountRefusal(amount);
    if (refusal.isEmpty())
        return false;
    RefuseQuantity(refusal);
    return true;
}

bool ChargeEntryGrid::QuantityRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX"))
        return OxygenQuantity();
    const QString typed = entry_->txtEntry()->text();
    const double q = vb::Val(typed);
    if (q <= 0) {
        RefuseQuantity(QStringLiteral("Quantity should be greater than zero(0)."));
        return false;
    }
    const bool stock = Check_LocationID(Cell(cg::DeptCode).trimmed());
    if (RefuseQuantityRules(typed, stock ? core::QuantityKind::Stock : core::QuantityKind::Service))
        return false;
    // The row's own item: another row's (or another window's) search may have made a different item current.
    if (stock && core::StockOnHandCheck && RefuseShortStock(q))
        return false;
    TakeOutTypedMarkUp(*Grid(), Grid()->Row());
    const QString up = Cell(cg::UnitPrice);
    double amount = 0;
    if (!core::HospListCost)
        amount = q * Converted(up);
    else if (stock)
        amount = q * vb::Val(up) + vb::Val(up) * q * (context_.visit ? context_.visit->CoMarkUpRate : 0) / 100;
    else if (core::HospMarkUp)
        amount = q * vb::Val(CellNumber(Converted(up) + 50));
    else
        amount = vb::Val(up) * q;
    if (RefuseAmount(amount))
        return false;
    SetCell(cg::Amount, CellNumber(amount));
    SetCell(cg::Quantity, typed);
    StatHoliday(false, 0);
    TypedMarkUp();
    return true;
}

bool ChargeEntryGrid::OxygenQuantity()
{
    ui::FlexGrid* grid = Grid();
    const int row = grid->Row();
    auto clearReading = [&] {
        for (int c = cg::PSIInitialReading; c <= cg::PSITankNo; ++c)
            SetCell(c, QString());
    };
    if (AskNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        isPSIOxygen_ = true;
        core::PsiConsumedQty = 0;
        SetCell(cg::PSIFlag, QStringLiteral("1"));
        clearReading();
        core::ShowWindow(core::windows::frmPSIReading,
                         {{core::keys::Code, Cell(cg::ItemCode)},
                          {core::keys::Description, Cell(cg::Description)},
                          {core::keys::Grid, QVariant::fromValue<QObject*>(grid)},
                          {core::keys::SelectedRow, row}});
        TakeOutTypedMarkUp(*grid, row);
        const int consumed = core::PsiConsumedQty;
        SetCell(cg::Quantity, consumed > 0 ? QString::number(consumed) : QStringLiteral("1"));
        double amount = 0;
        if (core::HospPSIOxygenComputation == 1) {
            amount = vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice));
        } else if (consumed >= 100) {
            amount = vb::Val(Cell(cg::UnitPrice)) * consumed / 100;
        } else if (consumed >= 1) {
            amount = vb::Val(Cell(cg::UnitPrice));
        } else {
            SetCell(cg::PSIFlag, QStringLiteral("0"));
            clearReading();
            amount = Converted(Cell(cg::UnitPrice)) * vb::Val(Cell(cg::Quantity));
        }
        SetCell(cg::Amount, CellNumber(amount));
        StatHoliday(true, amount);
    } else {
        isPSIOxygen_ = false;
        SetCell(cg::PSIFlag, QStringLiteral("0"));
        clearReading();
        const QString typed = entry_->txtEntry()->text();
        if (RefuseQuantityRules(typed, core::QuantityKind::Oxygen))
            return false;
        TakeOutTypedMarkUp(*grid, row);
        const double q = vb::Val(typed);
        const double up = Converted(Cell(cg::UnitPrice));
        const double amount = core::HospMarkUp ? q * vb::Val(CellNumber(up + 50)) : q * up;
        if (RefuseAmount(amount))
            return false;
        SetCell(cg::Amount, CellNumber(amount));
        SetCell(cg::Quantity, typed);
        StatHoliday(false, 0);
    }
    TypedMarkUp();
    return true;
}

// The STAT/holiday surcharge: one unit price's worth of the rate, once per row. A tank-read oxygen row starts from
// the amount its reading gave; any other row is priced again from quantity and unit price.
void ChargeEntryGrid::StatHoliday(bool psiRow, double psiAmount)
{
    if (!core::HospStat)
        return;
    const bool stat = AskNo(QStringLiteral("Is it Stat/Holiday?"));
    core::StatHolidayAnswer = stat ? QStringLiteral("Y") : QStringLiteral("N");
    const double up = Converted(Cell(cg::UnitPrice));
    const double surcharge = vb::Val(CellNumber(up * core::HospCashStatRate / 100));
    double amount = 0;
    if (psiRow)
        amount = psiAmount + (stat ? surcharge : 0);
    else if (stat)
        amount = up * Converted(Cell(cg::Quantity)) + surcharge;
    else if (core::HospMarkUp)
        amount = vb::Val(Cell(cg::Quantity)) * vb::Val(CellNumber(up + 50));
    else
        amount = Converted(Cell(cg::Quantity)) * up;
    SetCell(cg::Amount, CellNumber(amount));
}

// The typed mark-up: added once to the unit price and once to the amount; the row remembers it.
void ChargeEntryGrid::TypedMarkUp()
{
    if (!core::AppParams.ERInputMarkUpPostCharge())
        return;
    core::InputMarkUpAmount = 0;
    core::ShowWindow(core::windows::frmInputMarkUp);
    const double added = core::InputMarkUpAmount;
    if (added == 0)
        return;
    SetCell(cg::UnitPrice, CellNumber(Converted(Cell(cg::UnitPrice)) + added));
    SetCell(cg::Amount, CellNumber(Converted(Cell(cg::Amount)) + added));
    SetCell(cg::TypedMarkUp, CellNumber(added));
}

bool ChargeEntryGrid::UnitPriceRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX"))
        return true;
    QLineEdit* editor = entry_->txtEntry();
    const QString lookup = Cell(cg::LookupUnitPrice);
    if (Converted(lookup) > vb::Val(editor->text())) {
        ui::MsgBox(QStringLiteral("Unit Price should be greater >= ") + lookup);
        SetCell(cg::UnitPrice, lookup);
        editor->setText(lookup);
        return false;
    }
    const double amount = vb::Val(Cell(cg::Quantity)) * vb::Val(editor->text());
    if (const QString refusal = core::AmountRefusal(amount); !refusal.isEmpty()) {
        core::Notify(refusal);
        editor->setText(Cell(cg::UnitPrice));
        return false;
    }
    SetCell(cg::UnitPrice, editor->text());
    SetCell(cg::Amount, CellNumber(amount));
    SetCell(cg::TypedMarkUp, QString()); // the typed price replaces any mark-up
    return true;
}

// The amount, where a window makes it editable (never in the charge window): the unit price follows it.
bool ChargeEntryGrid::AmountRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || isPSIOxygen_)
        return true;
    QLineEdit* editor = entry_->txtEntry();
    const double typed = vb::Val(editor->text());
    if (typed <= 0) {
        core::Notify(QStringLiteral("Amount should be greater than zero(0)."));
        return false;
    }
    const double quantity = vb::Val(Cell(cg::Quantity));
    const double unit = vb::Val(Cell(cg::UnitPrice));
    const double t = vb::RoundHalfAwayFromZero(typed, 2);
    const double lower = unit == 0 ? t : vb::RoundHalfAwayFromZero(quantity * unit, 2);
    if (t > 0 && t >= lower) {
        SetCell(cg::Amount, CellNumber(typed));
        if (quantity > 0) // a zero quantity leaves the unit price as it is
            SetCell(cg::UnitPrice, CellNumber(typed / quantity));
        return true;
    }
    core::Notify(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
    const QString amount = CellNumber(quantity * unit);
    editor->setText(amount);
    SetCell(cg::Amount, amount);
    return false;
}

} // namespace charging
