#pragma once

#include "platform/vb/Errors.h"

#include <QString>
#include <QVariant>

namespace vb {

// Null is an invalid QVariant or a null one (a database Null of any column type). The empty text is a valid,
// non-null QVariant holding "" and is not Null.
bool IsNull(const QVariant& value);

// Val: the number written at the start of a text.
// - Blanks (32), tabs (9) and line feeds (10) are ignored wherever they are: Val(" 1 2") = 12.
// - Reads an optional sign, digits, one decimal point and an exponent (E or D, with an optional sign), and stops
//   at the first character that cannot continue the number: Val("12abc") = 12, Val("1,000") = 1,
//   Val("1.2.3") = 1.2, Val("1e") = 1, Val("1/2") = 1.
// - "&H" and "&O" start a hexadecimal or octal integer; a value that fits in 16 bits is read as a 16-bit signed
//   integer and one that fits in 32 bits as a 32-bit signed one: Val("&HFF") = 255, Val("&HFFFF") = -1.
// - Nothing readable gives 0: Val("") = 0, Val(".") = 0, Val("$5") = 0, Val("abc") = 0.
// Throws Overflow for a number beyond the range of a double (Val("1e400")) or a hex/octal value beyond 32 bits.
double Val(const QString& text);

// True when the value can be converted to a number:
// - Null: false. A Boolean or a number: true. A date: false.
// - A text: optional blanks or tabs around, an optional sign, digits with thousands separators (",") anywhere in
//   the integer part after its first digit, an optional decimal point and decimals, an optional exponent
//   (E or D, optional sign, at least one digit); or "&H"/"&O" and hex or octal digits.
//   IsNumeric("") = false, IsNumeric(" 12 ") = true, IsNumeric("1,234.50") = true, IsNumeric("1e") = false,
//   IsNumeric(".") = false, IsNumeric("&H1F") = true, IsNumeric("12abc") = false.
//   A currency sign, parentheses and a trailing sign are not accepted.
bool IsNumeric(const QVariant& value);

// CDbl: the value as a double.
// - A number as it is; a Boolean True -1, False 0; a date its serial number (days since 12/30/1899, the time as
//   the fraction; see DateToSerial).
// - A text as IsNumeric reads it ("1,234.50" = 1234.5, " 7 " = 7, "&HFFFF" = -1).
// Throws InvalidUseOfNull for Null, TypeMismatch for a text that is no number (the empty text included),
// Overflow for a text beyond the range of a double.
double CDbl(const QVariant& value);

// CInt: the value as a 16-bit Integer (returned in an int): converted as CDbl does, then rounded to the nearest
// whole number with a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2, 150.5 -> 150).
// Throws Overflow outside -32768 .. 32767 after rounding, and what CDbl throws.
int CInt(const QVariant& value);

// CLng: as CInt, for a 32-bit Long (-2147483648 .. 2147483647).
qint32 CLng(const QVariant& value);

// CBool: a number or numeric text is True when it is not zero; a text "True" or "False" in any letter case
// (blanks around allowed) gives that value; a Boolean as it is.
// Throws InvalidUseOfNull for Null and TypeMismatch for anything else (the empty text included).
bool CBool(const QVariant& value);

// CStr: the value as text.
// - A text as it is. A Boolean "True" / "False". A whole number in decimal digits.
// - A double with up to 15 significant digits, no trailing zeros, no leading blank, "." as decimal sign and no
//   grouping: 1.5 -> "1.5", 0.5 -> "0.5", 100/3 -> "33.3333333333333", -2 -> "-2". Scientific form, as
//   "1E+15" or "1.5E-07", when the exponent is 15 or more or below -4 (0.0001 -> "0.0001", 0.00001 -> "1E-05").
//   A single-precision float the same way with 7 significant digits.
// - A date as its "General Date" text (see Format).
// Throws InvalidUseOfNull for Null.
QString CStr(const QVariant& value);

// Str: the text of a number as CStr writes it, with a leading blank for a number that is not negative:
// Str(12) = " 12", Str(-1.5) = "-1.5".
QString Str(double number);

// Round: VB's Round, banker's rounding: the number is rounded to `digits` decimals, a half going to the even
// neighbour (Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2, Round(0.125, 2) = 0.12). The rounding looks at the
// value exactly as the double stores it, so a decimal that a double cannot hold exactly goes the way its stored
// value lies: 2.675 is stored as 2.67499999..., so Round(2.675, 2) = 2.67, and Round(1.005, 2) = 1.
// Throws InvalidProcedureCall for negative digits. NaN and infinities are returned as they are.
double Round(double number, int digits = 0);

// The same as Round: half to even, on the stored value.
double RoundHalfEven(double number, int digits = 0);

// Rounding half away from zero, as the database server rounds money and as Format rounds: the double is taken as
// the decimal it is shown as (15 significant digits), so 2.675 -> 2.68, 1.005 -> 1.01, 2.5 -> 3, -2.5 -> -3.
// Throws InvalidProcedureCall for negative digits.
double RoundHalfAwayFromZero(double number, int digits = 0);

// Int: the largest whole number not above the number (Int(-2.5) = -3). Fix: the whole part, towards zero
// (Fix(-2.5) = -2).
double Int(double number);
double Fix(double number);

} // namespace vb
