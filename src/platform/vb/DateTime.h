#pragma once

#include "platform/vb/Errors.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// Dates as the Basic runtime sees them: a calendar date and a wall-clock time from 1 January 100 to
// 31 December 9999, with whole seconds. A QDateTime is read through its date() and time() only, and every
// QDateTime made here carries the Qt::TimeSpec of the one it came from (local time for a new one), so daylight-saving
// shifts never move a value (only a wall-clock time that the zone skips when daylight-saving time starts is moved
// forward past the gap, since a QDateTime cannot hold it). A "time only" value is a time on 12/30/1899, day 0 of the serial numbers.
// An invalid QDateTime is the runtime's Null: the functions below that take a QDateTime throw InvalidUseOfNull for
// it (DateText and the other text helpers give the empty text).
namespace vb {

// The serial number of a date: days since 12/30/1899, the time of day as the fraction, with the fraction counted
// away from zero for dates before day 0 (12/29/1899 06:00 is -1.25), as the Basic runtime stores dates.
double DateToSerial(const QDateTime& date);

// The date of a serial number (the time rounded to the nearest second).
// Throws Overflow outside 1 January 100 to 31 December 9999.
QDateTime SerialToDate(double serial);

// IsDate: true when CDate can read the text. Accepted forms (blanks around allowed, one or more blanks between
// date and time, month and day with one or two digits, AM/PM in any letter case):
// - "mm/dd/yyyy", "m/d/yyyy", "mm-dd-yyyy", and "mm/dd/yy" (two-digit years 00-29 are 2000-2029, 30-99 are
//   1930-1999);
// - "yyyy/mm/dd", "yyyy-mm-dd" (the ISO form of the database);
// - any of these followed by a time "hh:mm", "hh:mm:ss", "hh:mm:ss.fff" (fraction dropped), "h:mm AM",
//   "hh:mm:ss PM", or, in the ISO form, a "T" in place of the blank;
// - a time alone, which gives that time on 12/30/1899.
// The date must exist in the calendar (02/29/1900 and 13/01/2020 are refused: the month always comes first in the
// slash form). Month names and other workstation forms are not read.
bool IsDate(const QString& text);
// A date or time value is a date; Null is not; a text as above; anything else is not.
bool IsDate(const QVariant& value);
inline bool IsDate(const char* text) { return IsDate(QString::fromUtf8(text)); }

// The number written by `count` decimal digits of `text` from `at`, into `value`; false when one of them is not a
// digit. The fixed date forms read their parts with it.
bool ReadDigits(QStringView text, qsizetype at, qsizetype count, int& value);

// CDate: the date a text denotes (forms as for IsDate). Throws TypeMismatch when it is not one.
QDateTime CDate(const QString& text);
// CDate of a value: a date as it is (a QDate at midnight, a QTime on 12/30/1899), a number as a serial number,
// a text as above. Throws InvalidUseOfNull for Null, TypeMismatch for a text or value that is no date, Overflow for
// a serial number out of range.
QDateTime CDate(const QVariant& value);
inline QDateTime CDate(const char* text) { return CDate(QString::fromUtf8(text)); }
// The date of a text as CDate reads it, or nullopt where IsDate is false: one reading for both questions.
std::optional<QDateTime> TryCDate(const QString& text);

// The date texts the program writes most: "mm/dd/yyyy" (03/07/2024), "mm/dd/yyyy hh:mm:ss AM/PM"
// (03/07/2024 02:05:09 PM) and "yyyy/mm/dd" (2024/03/07). An invalid QDateTime gives the empty text.
QString DateText(const QDateTime& date);
QString DateTimeText(const QDateTime& date);
QString YmdText(const QDateTime& date);

// DateAdd: the date `number` intervals later (earlier when negative). The number is rounded to a whole number
// first (a half to the even neighbour). Intervals, in any letter case:
// "yyyy" years, "q" quarters, "m" months (these three clip the day to the end of a shorter month:
// 01/31/2024 + 1 month = 02/29/2024), "y", "d" and "w" days, "ww" weeks, "h" hours, "n" minutes, "s" seconds.
// Throws InvalidProcedureCall for another interval or a result outside the years 100 to 9999.
QDateTime DateAdd(const QString& interval, double number, const QDateTime& date);

// DateDiff: the number of interval boundaries between date1 and date2, negative when date2 is earlier.
// Intervals as DateAdd's: "yyyy" counts changes of year (12/31 to 01/01 is 1), "q" of quarter, "m" of month,
// "y" and "d" midnights, "w" whole weeks of 7 days (days / 7, towards zero), "ww" Sundays (week boundaries with
// the week starting on Sunday), "h" hour boundaries (10:59 to 11:01 is 1), "n" minute and "s" second boundaries.
// This is how the server's DATEDIFF counts too. Throws InvalidProcedureCall for another interval.
qint64 DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2);

// Weekday: 1 to 7, counted from firstDayOfWeek (1 = Sunday, the default, ... 7 = Saturday): with the default a
// Sunday is 1 and a Saturday 7. Throws InvalidProcedureCall for a firstDayOfWeek outside 1 to 7.
int Weekday(const QDateTime& date, int firstDayOfWeek = 1);

// DateSerial: the date of a year, month and day at midnight. A month or day outside its range rolls over into the
// neighbouring months and years (DateSerial(2024, 13, 1) = 01/01/2025, DateSerial(2024, 3, 0) = 02/29/2024); a
// year of 0 to 29 is 2000 to 2029, 30 to 99 is 1930 to 1999. Throws InvalidProcedureCall for a result outside the
// years 100 to 9999.
QDateTime DateSerial(int year, int month, int day);

// The parts of a date. Year: 100 .. 9999; Month 1 .. 12; Day 1 .. 31; Hour 0 .. 23; Minute and Second 0 .. 59.
int Year(const QDateTime& date);
int Month(const QDateTime& date);
int Day(const QDateTime& date);
int Hour(const QDateTime& date);
int Minute(const QDateTime& date);
int Second(const QDateTime& date);

} // namespace vb
