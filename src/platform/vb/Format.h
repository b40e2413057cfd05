#pragma once

#include "platform/vb/Errors.h"

#include <QString>
#include <QVariant>

namespace vb {

// Format: the Basic Format function, with the conventions of an en-US workstation fixed (never the machine's own
// regional settings): "." decimal sign, "," thousands separator, "$" currency sign, "/" date separator, ":" time
// separator, English month and day names.
//
// The value:
// - Null (or an invalid QDateTime) gives the empty text (or the fourth section of a numeric pattern, when given).
// - A text that IsNumeric reads is formatted as that number; otherwise a text that IsDate reads is formatted as
//   that date; any other text is returned unchanged.
// - A Boolean is the number -1 or 0 (except for the Yes/No, True/False and On/Off formats).
// - A date given to a numeric pattern is its serial number; a number given to a date pattern is read as a serial
//   number.
// - An empty pattern gives the value's general text: CStr for a number or text ("1.5"), "General Date" for a date.
//
// Named formats (any letter case):
//   "General Number" CStr of the number, no grouping      "Currency"    "$#,##0.00;($#,##0.00)"
//   "Fixed"          "0.00"                               "Standard"    "#,##0.00"
//   "Percent"        "0.00%"                              "Yes/No", "True/False", "On/Off": 0 gives the second
//                                                                        word, any other number the first
//   "General Date"   "m/d/yyyy h:mm:ss AM/PM"; only the date when the time is midnight, only the time
//                    ("h:mm:ss AM/PM") for a time alone (on 12/30/1899)
//   "Long Date"      "dddd, mmmm dd, yyyy"                "Medium Date" "dd-mmm-yy"
//   "Short Date"     "m/d/yyyy"                           "Long Time"   "h:mm:ss AM/PM"
//   "Medium Time"    "hh:mm AM/PM"                        "Short Time"  "hh:mm"
//
// The first placeholder of a pattern (outside quoted text) decides its kind: a date or time token (d, m, y, h, n,
// s, w, q in any letter case, AM/PM, A/P) makes a date pattern, "0" or "#" a numeric one. In a date pattern "0" and
// "#" are literal ("h:00:00 AM/PM"); in a numeric pattern letters are literal ("0.00;(0.00);Nothing"). A pattern
// without placeholders is numeric, except for a date value.
//
// Numeric patterns: up to four sections separated by ";": positive; negative; zero; Null. With one section a
// negative number is written with a leading "-"; the negative section writes the number without its sign (so
// "(#,##0.00)" writes (5.00) for -5); an empty or missing section falls back to the first. The number is first
// rounded to the section's count of decimals, half away from zero, on the decimal the double is shown as (15
// significant digits): Format(2.5, "0") = "3", Format(2.675, "0.00") = "2.68". A number that rounds to zero is
// zero: it takes the zero section when there is one and is written without a sign, never as "-0.00".
//   "0"  a digit, or 0 where the number has none          "#"  a digit, or nothing where the number has none
//   "."  the decimal point, always written ("####.##": 0 -> ".", 12 -> "12.", 12.5 -> "12.5", 0.5 -> ".5")
//   ","  between digit placeholders: thousands separators ("#,##0.00": 1234.5 -> "1,234.50")
//   "%"  the number times 100, and a "%"
//   Digits beyond the integer placeholders are all written. Decimal "#" drop trailing zeros, "0" keep them.
//   Any other character, a "quoted text" and a \backslash-escaped character are written as they are.
//
// Date patterns (letters in any letter case):
//   d dd      day, without / with a leading zero        ddd dddd   Sun / Sunday
//   ddddd     the Short Date                            dddddd     the Long Date
//   m mm      month, without / with a leading zero; minutes instead when the date token before it is an hour (h, hh)
//             or the one after it is seconds (s, ss): "hh:mm" and "mm:ss" are minutes, "mm/dd/yyyy" a month
//   mmm mmmm  Jan / January                             y          day of the year
//   yy yyyy   two-digit / four-digit year               q          quarter
//   w ww      weekday (1 = Sunday) / week of the year
//   h hh      hour, 0-23, or 1-12 when the pattern has AM/PM or A/P
//   n nn      minutes                                   s ss       seconds
//   AM/PM am/pm A/P a/p   the half of the day, in the letter case written in the pattern
//   ":" "/" and every other character are literal ("h:00:00 AM/PM" -> "9:00:00 AM").
//
// Throws Overflow for a number given to a date pattern outside the serial range of dates.
QString Format(const QVariant& value, const QString& pattern = QString());

} // namespace vb
