#pragma once

// Shared pieces of the runtime's implementation; not for use outside this folder.

#include <QString>
#include <QVariant>

#include <optional>
#include <string>

namespace vb::detail {

// What a QVariant holds, as the runtime sees it.
enum class Kind { Null, Boolean, Integer, Double, Single, Text, Date, Other };
Kind KindOf(const QVariant& value);

// Strict reading of a whole text as a number (the IsNumeric / CDbl grammar). Empty when it is no number;
// *overflow is set when it is a number beyond the range of a double (or a hex value beyond 32 bits).
std::optional<double> ParseNumericText(const QString& text, bool* overflow = nullptr);

// A number as decimal digits rounded half away from zero to `decimals` decimals, taken from its 15-significant-digit
// decimal form. intDigits has no leading zeros and is empty for a number below 1; fracDigits has exactly
// `decimals` digits. negative is the sign of the number (also when it rounds to zero).
struct Decimal {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    bool IsZero() const;
};
Decimal ToDecimal(double number, int decimals);

// Reads a plain C-locale decimal text ("-12.5", "1e5").
double ParseDouble(const std::string& text);

// The general text of a double with up to `significant` digits (CStr's form).
QString GeneralNumberText(double number, int significant = 15);

} // namespace vb::detail
