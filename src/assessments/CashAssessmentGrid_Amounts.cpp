// The quantity, unit price and amount columns of the cash assessment's grid: Enter in Quantity checks the quantity
// and the stock of the row's item, reads an oxygen tank, prices the line (the hospital's mark-ups, the company
// mark-up of an ORQ admission, the STAT/holiday surcharge); Enter in Unit Price lets a price be raised, never
// lowered below the one found for the item.

#include "assessments/CashAssessmentGrid.h"
#include "charging/ChargeKit_Grid.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modQuantityRules.h"
#include "core/WindowHooks.h"
#include "core/clsParameters.h"
#include "core/modChargeValues.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modServices.h"
#include "platform/components/ComponentObjects.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace assessments {

namespace cg = charging::cg;
using charging::CellNumber;

using charging::kit::AskNo;
using charging::kit::Converted;

namespace {

// The unit price with the hospital's fixed mark-up of 50, read as the cell would show it.
double PlusFifty(const QString& unitPrice) { return vb::Val(CellNumber(Converted(unitPrice) + 50)); }

} // namespace

bool CashAssessmentGrid::PsiRow() const { return vb::Val(Cell(cg::PSIFlag).trimmed()) > 0; }

bool CashAssessmentGrid::QuantityRule()
{
    const QString typed = entry_->txtEntry()->text();
    const double q = vb::Val(typed);
    if (RefuseNoQuantity(q))
        return false;
    if (RefuseQuantityRules(typed, Check_LocationID(Cell(cg::DeptCode).trimmed()) ? core::QuantityKind::Stock
                                                                                   : core::QuantityKind::Service))
        return false;
    const bool stock = Check_LocationID(Cell(cg::DeptCode).trimmed());
    if (stock && core::StockOnHandCheck && RefuseShortStock(q))
        return false;
    const QString up = Cell(cg::UnitPrice);
    double amount = 0;
    if (!core::HospMarkUp)
        amount = q * vb::Val(up);
    else if (stock)
        // The company mark-up's per cent of an ORQ admission of type "9"; none for any other patient.
        amount = q * vb::Val(up) + (useCoMarkUp_ ? vb::Val(up) * q * vb::Val(coMarkUpRate_) / 100 : 0);
    else
        amount = q * PlusFifty(up);
    return TakeQuantity(typed, amount);
}

bool CashAssessmentGrid::OxygenQuantity()
{
    if (AskNo(QStringLiteral("Is this a PSI Oxygen?"))) {
        const int consumed = ReadOxygenTank();
        SetCell(cg::Quantity, consumed > 0 ? QString::number(consumed) : QStringLiteral("1"));
        double amount = 0;
        if (consumed <= 0) {
            // No reading: one unit price, and the row is no tank-read row (nothing goes to the oxygen log).
            SetCell(cg::PSIFlag, QStringLiteral("0"));
            ClearReading();
            amount = Converted(Cell(cg::UnitPrice)) * vb::Val(Cell(cg::Quantity));
        } else if (core::HospPSIOxygenComputation == 1) {
            amount = vb::Val(Cell(cg::Quantity)) * vb::Val(Cell(cg::UnitPrice));
        } else if (consumed >= 100) {
            amount = vb::Val(Cell(cg::UnitPrice)) * consumed / 100;
        } else {
            amount = vb::Val(Cell(cg::UnitPrice));
        }
        SetCell(cg::Amount, CellNumber(amount));
        StatHoliday(PsiRow(), amount);
    } else {
        NoTankRow();
        const QString typed = entry_->txtEntry()->text();
        if (RefuseQuantityRules(typed, core::QuantityKind::Oxygen))
            return false;
        const double q = vb::Val(typed);
        return TakeQuantity(typed, core::HospMarkUp ? q * PlusFifty(Cell(cg::UnitPrice))
                                                    : q * Converted(Cell(cg::UnitPrice)));
    }
    return true;
}

// The STAT/holiday surcharge: one unit price's worth of the rate, once per row. A tank-read oxygen row keeps the
// amount its reading gave and takes the surcharge on top; any other row is priced again from its quantity and unit
// price, without a fixed mark-up.
void CashAssessmentGrid::StatHoliday(bool psiRow, double psiAmount)
{
    if (!core::HospStat)
        return;
    const bool stat = AskStatHoliday();
    const double up = Converted(Cell(cg::UnitPrice));
    const double surcharge = stat ? vb::Val(CellNumber(up * core::HospCashStatRate / 100)) : 0;
    double amount = 0;
    if (psiRow)
        amount = psiAmount + surcharge;
    else if (stat)
        amount = vb::Val(CellNumber(up * Converted(Cell(cg::Quantity)) + surcharge));
    else
        amount = Converted(Cell(cg::Quantity)) * up;
    SetCell(cg::Amount, CellNumber(amount));
}

bool CashAssessmentGrid::UnitPriceRule()
{
    // An oxygen row's price is the reading's; a tank-read row is the row's own flag.
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || PsiRow())
        return true;
    if (PriceBelowLookup()) {
        ui::MsgBox(QStringLiteral("Unit Price should be greater >= ") + Cell(cg::LookupUnitPrice));
        RestoreLookupPrice(true);
        return false;
    }
    return TakeTypedUnitPrice(entry_->txtEntry()->text());
}

// The amount is never typed in this window (its column is always exempt); the rule stands for a grid that lets it
// be typed: the unit price follows the amount, and a zero quantity leaves the unit price as it is.
bool CashAssessmentGrid::AmountRule()
{
    if (Cell(cg::DeptCode).trimmed() == QLatin1String("OX") || PsiRow())
        return true;
    const std::optional<TypedLine> line = TypedAmount();
    if (!line)
        return false;
    if (line->unit * line->quantity > line->amount)
        return RefuseAmountBelowLine(line->quantity, line->unit);
    if (const QString refusal = core::AmountRefusal(line->amount); !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    TakeTypedAmount(line->amount, line->quantity);
    return true;
}

} // namespace assessments
