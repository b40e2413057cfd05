/*
 * Checks a typed quantity, a computed amount and the stock on hand against fixed limits and the
 * program's settings. The refusal functions show nothing themselves: they return the text to
 * display, and an empty text means the value passed. The large-quantity check instead asks the
 * user and returns the answer.
 */
#include "core/modQuantityRules.h"

#include "core/ProgramState.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// A limit as the message writes it: grouped thousands and two decimals.
QString Money(double value) { return QLocale(QLocale::English).toString(value, 'f', 2); }

// A number as the cells show it: no grouping, no trailing zeros.
QString Plain(double value) { return vb::CStr(QVariant(value)); }

} // namespace

QString WholeNumberMessage() { return QStringLiteral("You are only allowed to enter whole number for quantity."); }

QString WholeUnitsMessage()
{
    return QStringLiteral("Exams, procedures and services are charged in whole units. Please enter a whole number "
                          "for the quantity.");
}

QString QuantityTooLargeMessage()
{
    return QStringLiteral("The quantity is more than the system can hold (at most ") + Money(kMaxQuantity) +
           QStringLiteral("). Please enter a smaller quantity.");
}

QString AmountTooLargeMessage()
{
    return QStringLiteral("The amount is more than the system can hold (at most ") + Money(kMaxAmount) +
           QStringLiteral("). Please check the quantity and the unit price.");
}

bool IsWholeUnits(const QString& typed)
{
    // Empty text passes, since no character fails the test; a sign, blank, point or comma does
    // not.
    return std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString QuantityRefusal(const QString& typed, QuantityKind kind)
{
    if (!IsWholeUnits(typed)) {
        // A service typed as "2.5" is refused under either setting, which only picks the wording;
        // for another kind "2.5" goes on to the limit check when decimals are allowed.
        if (kind == QuantityKind::Service)
            return AppParams.ERAllowDecimalQty() ? WholeUnitsMessage() : WholeNumberMessage();
        if (!AppParams.ERAllowDecimalQty())
            return WholeNumberMessage();
    }
    if (vb::Val(typed) > kMaxQuantity)
        return QuantityTooLargeMessage();
    return {};
}

QString AmountRefusal(double amount)
{
    // NaN compares false with every limit, so it needs the finite test; the absolute value holds
    // negative amounts to the same bound.
    if (!std::isfinite(amount) || std::abs(amount) > kMaxAmount)
        return AmountTooLargeMessage();
    return {};
}

double QuantityCeiling() { return AppParams.QuantityCeiling(); }

bool ConfirmLargeQuantity(double quantity)
{
    const double ceiling = QuantityCeiling();
    if (quantity <= ceiling)
        return true;
    // No is the preselected answer, so a hasty Enter does not accept the quantity.
    return ui::MsgBox(QStringLiteral("The quantity ") + Plain(quantity) + QStringLiteral(" is more than ") +
                          Plain(ceiling) + QStringLiteral(". Is this quantity right?"),
                      ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"), ui::Answer::No) ==
           ui::Answer::Yes;
}

QString StockRefusal(double quantity, double onHand)
{
    // Taking exactly what remains is allowed: 5 of 5 passes, 6 of 5 is refused.
    if (quantity <= onHand)
        return {};
    return QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + Plain(onHand);
}

} // namespace core
