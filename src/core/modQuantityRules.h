#pragma once

// The rules every entry grid applies to a typed quantity and to the amount it prices: which lines may be charged
// in parts of a unit, the most the server's quantity and money columns hold, and the ceiling above which the nurse
// is asked once whether the quantity is meant. The charge family's grids, the request grids and the ward orders
// call these, so that one line is refused alike in every window.

#include <QString>

namespace core {

// What a line charges, for the whole-unit rule.
enum class QuantityKind {
    Stock,   // a medicine or a supply (a stock department's item)
    Oxygen,  // the oxygen reading
    Service, // an exam, a procedure, a service, a doctor's fee: whole units only
};

// The most a quantity column holds (NUMERIC(10, 2)) and the most an amount column holds (NUMERIC(12, 2)).
inline constexpr double kMaxQuantity = 99999999.99;
inline constexpr double kMaxAmount = 9999999999.99;

// The messages of the rules, as the boxes show them.
QString WholeNumberMessage();      // "You are only allowed to enter whole number for quantity."
QString WholeUnitsMessage();       // a part of an exam, procedure or service
QString QuantityTooLargeMessage(); // over kMaxQuantity
QString AmountTooLargeMessage();   // over kMaxAmount

// The typed text is a quantity in whole units: every character a digit (the empty text too).
bool IsWholeUnits(const QString& typed);

// Why a typed quantity of this kind is refused, or the empty text when it is allowed. A stock line and the oxygen
// reading take parts of a unit only with ERAllowDecimalQty on; a service never does. The quantity is taken as its
// leading number (a zero or negative quantity is the caller's own rule and not judged here); one over kMaxQuantity
// is refused.
QString QuantityRefusal(const QString& typed, QuantityKind kind);

// Why an amount is refused (over kMaxAmount, or no finite number), or the empty text.
QString AmountRefusal(double amount);

// The quantity over which the nurse is asked whether it is meant: the parameter ERQuantityCeiling (1,000 unless
// the station sets another).
double QuantityCeiling();

// For a quantity over the ceiling, asks once "The quantity <q> is more than <ceiling>. Is this quantity right?"
// (Yes/No, No first); true when the quantity is at most the ceiling or the nurse answers Yes.
bool ConfirmLargeQuantity(double quantity);

// "Stock is not enough for the quantity entered. Remaining stock is: <on hand>" when the quantity is more than the
// stock on hand of the line's own item, otherwise the empty text.
QString StockRefusal(double quantity, double onHand);

} // namespace core
