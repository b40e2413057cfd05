// The quantity, unit price and amount columns of the charge entry grid: Enter in Quantity checks the quantity and
// the stock, reads an oxygen tank, prices the line (list cost, the fixed mark-up, the STAT/holiday surcharge, a
// typed mark-up); Enter in Unit Price lets a price be raised, never lowered below the one found for the item.

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargeKit_Grid.h"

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

using kit::Converted;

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
    ReturnFromBox();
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
    const bool large = vb::Val(typed) > core::QuantityCeiling();
    if (!core::ConfirmLargeQuantity(vb::Val(typed))) {
        RefuseQuantity(QString());
        return true;
    }
    if (large)
        ReturnFromBox();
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

bool ChargeEntryGrid::RefuseNoQuantity(double quantity)
{
    if (quantity > 0)
        return false;
    RefuseQuantity(QStringLiteral("Quantity should be greater than zero(0)."));
    return true;
}

bool ChargeEntryGrid::TakeQuantity(const QString& typed, double amount)
{
    if (RefuseAmount(amount))
        return false;
    SetCell(cg::Amount, CellNumber(amount));
    SetCell(cg::Quantity, typed);
    StatHoliday(false, 0);
    return true;
}

bool ChargeEntryGrid::QuantityRule()
{
    const QString typed = entry_->txtEntry()->text();
    const double q = vb::Val(typed);
    if (RefuseNoQuantity(q))
        return false;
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
    if (!TakeQuantity(typed, amount))
        return false;
    TypedMarkUp();
    return true;
}

void ChargeEntryGrid::ClearReading()
{
    for (int c = cg::PSIInitialReading; c <= cg::PSITankNo; ++c)
        SetCell(c, QString());
}

int ChargeEntryGrid::ReadOxygenTank()
{
    isPSIOxygen_ = true;
    core::PsiConsumedQty = 0;
    SetCell(cg::PSIFlag, QStringLiteral("1"));
    ClearReading();
    core::ShowWindow(core::windows::frmPSIReading,
                     {{core::keys::Code, Cell(cg::ItemCode)},
                      {core::keys::Description, Cell(cg::Description)},
                      {core::keys::Grid, QVariant::fromValue<QObject*>(Grid())},
                      {core::keys::SelectedRow, Grid()->Row()}});
    return core::PsiConsumedQty;
}

void ChargeEntryGrid::NoTankRow()
{
    isPSIOxygen_ = false;
    SetCell(cg::PSIFlag, QStringLiteral("0"));
    ClearReading();
}

bool ChargeEntryGrid::AskStatHoliday()
{
    const bool stat = kit::AskNo(QStringLiteral("Is it Stat/Holiday?"));
    ReturnFromBox();
    core::StatHolidayAnswer = stat ? QStringLiteral("Y") : QStringLiteral("N");
    return stat;
}

bool ChargeEntryGrid::OxygenQuantity()
{
    ui::FlexGrid* grid = Grid();
    const int row = grid->Row();
    const bool tank = kit::AskNo(QStringLiteral("Is this a PSI Oxygen?"));
    ReturnFromBox();
    if (tank) {
        const int consumed = ReadOxygenTank();
        TakeOutTypedMarkUp(*grid, row);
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
            ClearReading();
            amount = Converted(Cell(cg::UnitPrice)) * vb::Val(Cell(cg::Quantity));
        }
        SetCell(cg::Amount, CellNumber(amount));
        StatHoliday(true, amount);
    } else {
        NoTankRow();
        const QString typed = entry_->txtEntry()->text();
        if (RefuseQuantityRules(typed, core::QuantityKind::Oxygen))
            return false;
        TakeOutTypedMarkUp(*grid, row);
        const double q = vb::Val(typed);
        const double up = Converted(Cell(cg::UnitPrice));
        if (!TakeQuantity(typed, core::HospMarkUp ? q * vb::Val(CellNumber(up + 50)) : q * up))
            return false;
    }
    TypedMarkUp();
    return true;
}

// A box asked in the middle of a key leaves the grid's window inactive until the window system gives it back: the
// window takes the focus again at once, so that the grid's next step (the editor on the next cell, or the grid)
// has it and what the nurse types next lands there.
void ChargeEntryGrid::ReturnFromBox()
{
    QWidget* window = Grid()->window();
    if (!window->isVisible())
        return;
    window->activateWindow();
    QLineEdit* editor = entry_->txtEntry();
    if (!editor->isHidden())
        editor->setFocus();
    else
        Grid()->setFocus();
}

// The STAT/holiday surcharge: one unit price's worth of the rate, once per row. A tank-read oxygen row starts from
// the amount its reading gave; any other row is priced again from quantity and unit price.
void ChargeEntryGrid::StatHoliday(bool psiRow, double psiAmount)
{
    if (!core::HospStat)
        return;
    const bool stat = AskStatHoliday();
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
    if (PriceBelowLookup()) {
        ui::MsgBox(QStringLiteral("Unit Price should be greater >= ") + Cell(cg::LookupUnitPrice));
        RestoreLookupPrice(false);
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

bool ChargeEntryGrid::TakeTypedUnitPrice(const QString& typed)
{
    if (const QString refusal = core::AmountRefusal(vb::Val(Cell(cg::Quantity)) * vb::Val(typed)); !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    SetCell(cg::UnitPrice, typed);
    SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    return true;
}

std::optional<ChargeEntryGrid::TypedLine> ChargeEntryGrid::TypedAmount()
{
    const double typed = vb::Val(entry_->txtEntry()->text());
    if (typed > 0)
        return TypedLine{typed, vb::Val(Cell(cg::Quantity)), vb::Val(Cell(cg::UnitPrice))};
    core::Notify(QStringLiteral("Amount should be greater than zero(0)."));
    return std::nullopt;
}

bool ChargeEntryGrid::PriceBelowLookup() const
{
    return Converted(Cell(cg::LookupUnitPrice)) > vb::Val(entry_->txtEntry()->text());
}

void ChargeEntryGrid::RestoreLookupPrice(bool amount)
{
    const QString lookup = Cell(cg::LookupUnitPrice);
    SetCell(cg::UnitPrice, lookup);
    if (amount)
        SetCell(cg::Amount, CellNumber(vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice))));
    entry_->txtEntry()->setText(lookup);
}

bool ChargeEntryGrid::RefuseAmountBelowLine(double quantity, double unit)
{
    core::Notify(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
    const QString amount = CellNumber(quantity * unit);
    entry_->txtEntry()->setText(amount);
    SetCell(cg::Amount, amount);
    return false;
}

void ChargeEntryGrid::TakeTypedAmount(double amount, double quantity)
{
    SetCell(cg::Amount, CellNumber(amount));
    if (quantity > 0) // a row without a quantity keeps its unit price
        SetCell(cg::UnitPrice, CellNumber(amount / quantity));
}

bool ChargeEntryGrid::TakeAmountNotBelowLine(const TypedLine& line)
{
    const double amount = vb::RoundHalfAwayFromZero(line.amount, 2);
    const double lower = line.unit == 0 ? amount : vb::RoundHalfAwayFromZero(line.quantity * line.unit, 2);
    if (!(amount > 0 && amount >= lower))
        return RefuseAmountBelowLine(line.quantity, line.unit);
    TakeTypedAmount(line.amount, line.quantity);
    return true;
}

// The amount, where a window makes it editable (never in the charge window): the unit price follows it.
bool ChargeEntryGrid::AmountRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || isPSIOxygen_)
        return true;
    const std::optional<TypedLine> line = TypedAmount();
    if (!line)
        return false;
    return TakeAmountNotBelowLine(*line);
}

} // namespace charging
