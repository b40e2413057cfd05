/*
 * Dates are read from text and values, turned into serial day numbers and back, formatted, and
 * moved or compared by calendar units, with each result held against a fixed expectation. Day zero
 * is 1899-12-30: a time without a date falls on it, and serial numbers count from it. Errors are
 * compared by number: 5 for an unusable argument or an out-of-range DateAdd or DateSerial result,
 * 6 for a serial out of range, 13 for text that is no date and 94 for a missing date. Apart from
 * the zone checks in the DateAdd test, values are in local time.
 */
#include "platform/vb/DateTime.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <functional>

namespace {

// Builds a local time, midnight unless a time is given. An impossible date yields an invalid
// QDateTime, which the table of texts below takes to mean "not a date", so a typing slip there
// would change what the row tests.
QDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }

using testsupport::ErrorOf;

// The month comes first unless the text starts with a four-digit year, and both separators must be
// the same, so "03/07-2024" fails. Short years are placed in a century: 24 becomes 2024 and 30
// becomes 1930. Fractions of a second are dropped. A bare number such as "36526" is refused as
// text, although CDate accepts the same number as a numeric value.
TEST(VbDates, ReadsTheTextsTheProgramMeets)
{
    const struct {
        const char* text;
        QDateTime expected; // invalid: not a date
    } cases[] = {
        {"03/07/2024", At(2024, 3, 7)},
        {"3/7/2024", At(2024, 3, 7)},
        {" 3/7/2024 ", At(2024, 3, 7)},
        {"03-07-2024", At(2024, 3, 7)},
        {"03/07/2024 02:05:09 PM", At(2024, 3, 7, 14, 5, 9)},
        {"03/07/2024 12:05:09 am", At(2024, 3, 7, 0, 5, 9)},
        {"03/07/2024 12:00:00 PM", At(2024, 3, 7, 12, 0, 0)},
        {"03/07/2024  9:30 AM", At(2024, 3, 7, 9, 30)},
        {"03/07/2024 14:05", At(2024, 3, 7, 14, 5)},
        {"03/07/2024 9 PM", At(2024, 3, 7, 21, 0)},
        {"2024/03/07", At(2024, 3, 7)},
        {"2024-03-07", At(2024, 3, 7)},
        {"2024-03-07 14:05:09", At(2024, 3, 7, 14, 5, 9)},
        {"2024-03-07T14:05:09", At(2024, 3, 7, 14, 5, 9)},
        {"2024-03-07 14:05:09.123", At(2024, 3, 7, 14, 5, 9)},
        {"2/29/2000", At(2000, 2, 29)},
        {"01/01/1801", At(1801, 1, 1)},
        {"3/7/24", At(2024, 3, 7)},
        {"3/7/30", At(1930, 3, 7)},
        {"1/1/100", At(100, 1, 1)},
        {"02:05:09 PM", At(1899, 12, 30, 14, 5, 9)},
        {"14:05", At(1899, 12, 30, 14, 5)},
        {"02/29/1900", {}},
        {"02/30/1990", {}},
        {"13/01/2020", {}},
        {"1990-13-01", {}},
        {"  /  /    ", {}},
        {"/  /", {}},
        {"", {}},
        {"abc", {}},
        {"12", {}},
        {"36526", {}},
        {"03/07/2024 25:00", {}},
        {"03/07/2024 13:00 PM", {}},
        {"03/07/2024 10:60", {}},
        {"03/07/2024x", {}},
        {"03/07-2024", {}},
        {"1/1/99999", {}},
        {"1/1/0099", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The validity of the expected date drives both checks, so IsDate and CDate have to agree:
        // where IsDate says no, CDate must raise 13.
        EXPECT_EQ(vb::IsDate(c.text), c.expected.isValid());
        if (c.expected.isValid())
            EXPECT_EQ(vb::CDate(c.text), c.expected);
        else
            EXPECT_EQ(ErrorOf([&] { vb::CDate(c.text); }), 13);
    }
}

TEST(VbDates, CDateOfValues)
{
    EXPECT_EQ(vb::CDate(QVariant(QDate(2024, 3, 7))), At(2024, 3, 7));
    EXPECT_EQ(vb::CDate(QVariant(QTime(8, 15))), At(1899, 12, 30, 8, 15));
    // A number is read as a serial: day 36526 is 2000-01-01 and .75 of a day is 18:00.
    EXPECT_EQ(vb::CDate(QVariant(36526.75)), At(2000, 1, 1, 18, 0));
    EXPECT_EQ(vb::CDate(QVariant(QStringLiteral("2000-01-01"))), At(2000, 1, 1));
    EXPECT_EQ(ErrorOf([] { vb::CDate(QVariant()); }), 94);
    EXPECT_EQ(ErrorOf([] { vb::CDate(QVariant(1e9)); }), 6);
    EXPECT_TRUE(vb::IsDate(QVariant(At(2024, 1, 1))));
    EXPECT_FALSE(vb::IsDate(QVariant()));
    // IsDate asks about the type, not whether CDate could convert the value, so a number that
    // makes a good serial is still not a date.
    EXPECT_FALSE(vb::IsDate(QVariant(36526)));
}

// The whole part counts days and the fraction is the time of day. Before day zero the fraction
// still counts forward from midnight while its digits extend the negative number: 06:00 on
// 1899-12-29 is -1.25, not -0.75.
TEST(VbDates, SerialNumbers)
{
    const struct {
        QDateTime date;
        double serial;
    } cases[] = {
        {At(1899, 12, 30), 0},
        {At(1899, 12, 30, 6, 0), 0.25},
        {At(2000, 1, 1), 36526},
        {At(2000, 1, 1, 18, 0), 36526.75},
        {At(1899, 12, 29, 6, 0), -1.25},
        {At(100, 1, 1), -657434},
        {At(9999, 12, 31), 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        // Rows are checked in both directions. Their fractions are quarters, which a double holds
        // exactly, so the round trip loses nothing.
        EXPECT_DOUBLE_EQ(vb::DateToSerial(c.date), c.serial);
        EXPECT_EQ(vb::SerialToDate(c.serial), c.date);
    }
    // A tenth of a day is 8640 seconds, or 2 hours 24 minutes. 36526.1 has no exact binary form,
    // and that tiny error must not show in the time.
    EXPECT_EQ(vb::SerialToDate(36526.1), At(2000, 1, 1, 2, 24, 0));
    EXPECT_EQ(vb::SerialToDate(36526.999999999), At(2000, 1, 2)); // rounds to the next midnight
    // These are one day past the last and one day before the first date allowed, 9999-12-31 and
    // 100-01-01, whose serials are in the table above.
    EXPECT_EQ(ErrorOf([] { vb::SerialToDate(2958466); }), 6);
    EXPECT_EQ(ErrorOf([] { vb::SerialToDate(-657435); }), 6);
}

// These formats pad month, day and hour with zeros, unlike CStr, which writes 3/7/2024. Midnight
// is written out as 12:00:00 AM, and an invalid date gives an empty string instead of an error.
TEST(VbDates, Texts)
{
    const QDateTime d = At(2024, 3, 7, 14, 5, 9);
    EXPECT_EQ(vb::DateText(d), QStringLiteral("03/07/2024"));
    EXPECT_EQ(vb::DateTimeText(d), QStringLiteral("03/07/2024 02:05:09 PM"));
    EXPECT_EQ(vb::YmdText(d), QStringLiteral("2024/03/07"));
    EXPECT_EQ(vb::DateTimeText(At(2024, 12, 31, 0, 0, 0)), QStringLiteral("12/31/2024 12:00:00 AM"));
    EXPECT_EQ(vb::DateText(QDateTime()), QString());
}

// Months, quarters and years keep the day of the month but cut it to the end of a shorter month:
// January 31 plus one month is February 29 in 2024 and February 28 in 2023. The units y and w add
// plain days, just like d; only ww adds weeks. The letter case of the unit is ignored.
TEST(VbDates, DateAdd)
{
    const struct {
        const char* interval;
        double number;
        QDateTime from;
        QDateTime expected;
    } cases[] = {
        {"d", 1, At(2024, 2, 28), At(2024, 2, 29)},
        {"D", -1, At(2024, 3, 1, 10, 0), At(2024, 2, 29, 10, 0)},
        {"y", 2, At(2024, 12, 31), At(2025, 1, 2)},
        {"w", 3, At(2024, 1, 1), At(2024, 1, 4)},
        {"ww", 2, At(2024, 1, 1), At(2024, 1, 15)},
        {"m", 1, At(2024, 1, 31), At(2024, 2, 29)},
        {"m", 1, At(2023, 1, 31), At(2023, 2, 28)},
        {"m", 6, At(2024, 8, 31), At(2025, 2, 28)},
        {"m", -1, At(2024, 3, 31, 8, 0), At(2024, 2, 29, 8, 0)},
        {"q", 1, At(2024, 11, 30), At(2025, 2, 28)},
        {"yyyy", 1, At(2024, 2, 29), At(2025, 2, 28)},
        {"yyyy", -60, At(2024, 3, 7), At(1964, 3, 7)},
        {"h", 1, At(2024, 3, 7, 23, 30), At(2024, 3, 8, 0, 30)},
        {"h", -1, At(2024, 3, 7, 0, 30), At(2024, 3, 6, 23, 30)},
        {"n", 90, At(2024, 3, 7, 10, 0), At(2024, 3, 7, 11, 30)},
        {"s", -1, At(2024, 1, 1), At(2023, 12, 31, 23, 59, 59)},
        {"d", 1.5, At(2024, 1, 1), At(2024, 1, 3)},  // 1.5 rounds to 2
        {"d", 2.5, At(2024, 1, 1), At(2024, 1, 3)},  // 2.5 rounds to 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " " << c.number);
        EXPECT_EQ(vb::DateAdd(QString::fromLatin1(c.interval), c.number, c.from), c.expected);
    }
    EXPECT_EQ(ErrorOf([] { vb::DateAdd(QStringLiteral("x"), 1, At(2024, 1, 1)); }), 5);
    // 2024 plus 9000 is past year 9999. DateAdd reports this as 5, whereas SerialToDate reports
    // its range error as 6.
    EXPECT_EQ(ErrorOf([] { vb::DateAdd(QStringLiteral("yyyy"), 9000, At(2024, 1, 1)); }), 5);
    EXPECT_EQ(ErrorOf([] { vb::DateAdd(QStringLiteral("d"), 1, QDateTime()); }), 94);

    // The zone checks are skipped on a system that has no data for this zone.
    const QTimeZone newYork("America/New_York");
    if (newYork.isValid()) { // 02:00 to 03:00 on 03/10/2024 does not exist there
        const QDateTime beforeGap(QDate(2024, 3, 10), QTime(1, 30), newYork);
        // One real hour after 01:30 the clocks have already jumped ahead, so the result reads
        // 03:30 and must stay in the same zone.
        const QDateTime inGap = vb::DateAdd(QStringLiteral("h"), 1, beforeGap);
        ASSERT_TRUE(inGap.isValid());
        EXPECT_EQ(inGap.timeZone(), newYork);
        EXPECT_EQ(inGap.time(), QTime(3, 30));
        // Days are added on the calendar, not as 24 hours: the clock still reads 01:30 although
        // only 23 hours pass across the gap.
        EXPECT_EQ(vb::DateAdd(QStringLiteral("d"), 1, beforeGap).time(), QTime(1, 30));
    }

    const QDateTime utc(QDate(2024, 3, 7), QTime(10, 0), Qt::UTC);
    const QDateTime later = vb::DateAdd(QStringLiteral("h"), 2, utc);
    // A UTC input has to stay UTC; a result rebuilt as local time could show the same clock
    // reading and yet be another moment.
    EXPECT_EQ(later.timeSpec(), Qt::UTC);
    EXPECT_EQ(later.time(), QTime(12, 0));
}

// The result is the number of unit boundaries crossed, not the time elapsed: 10:59 to 11:01 is one
// hour, 10:00 to 10:59:59 is none. Swapped dates give a negative count. The unit ww counts the
// Sundays crossed, while w counts full spans of seven days, so March 4 to March 10 is 0 and to
// March 11 is 1.
TEST(VbDates, DateDiffCountsBoundaries)
{
    const struct {
        const char* interval;
        QDateTime a;
        QDateTime b;
        // The largest count, 21915, is 60 years of 365 days plus the 15 leap days between the two
        // dates.
        qint64 expected;
    } cases[] = {
        {"h", At(2024, 3, 7, 10, 59), At(2024, 3, 7, 11, 1), 1},
        {"h", At(2024, 3, 7, 10, 0), At(2024, 3, 7, 10, 59, 59), 0},
        {"h", At(2024, 3, 7, 8, 59), At(2024, 3, 7, 20, 0), 12},
        {"h", At(2024, 3, 7, 11, 1), At(2024, 3, 7, 10, 59), -1},
        {"H", At(2024, 3, 6, 23, 0), At(2024, 3, 7, 1, 0), 2},
        {"d", At(2024, 3, 7, 23, 59), At(2024, 3, 8, 0, 1), 1},
        {"d", At(2024, 3, 7, 0, 0), At(2024, 3, 7, 23, 59), 0},
        {"d", At(1964, 3, 7), At(2024, 3, 7), 21915},
        {"y", At(2024, 1, 1), At(2024, 12, 31), 365},
        {"m", At(2024, 1, 31), At(2024, 2, 1), 1},
        {"m", At(2024, 3, 1), At(2024, 1, 31), -2},
        {"q", At(2024, 3, 31), At(2024, 4, 1), 1},
        {"yyyy", At(2024, 12, 31), At(2025, 1, 1), 1},
        {"yyyy", At(1964, 12, 31), At(2024, 1, 1), 60},
        {"ww", At(2024, 3, 9), At(2024, 3, 10), 1},  // Saturday to Sunday
        {"ww", At(2024, 3, 10), At(2024, 3, 16), 0}, // Sunday to Saturday
        {"ww", At(2024, 3, 10), At(2024, 3, 17), 1},
        {"ww", At(2024, 3, 17), At(2024, 3, 9), -2},
        {"w", At(2024, 3, 4), At(2024, 3, 11), 1},
        {"w", At(2024, 3, 4), At(2024, 3, 10), 0},
        {"w", At(2024, 3, 11), At(2024, 3, 4), -1},
        {"n", At(2024, 3, 7, 10, 0, 59), At(2024, 3, 7, 10, 1, 0), 1},
        {"s", At(2024, 3, 7, 10, 0, 0), At(2024, 3, 7, 10, 1, 1), 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << " " << c.a.toString().toStdString() << " "
                                        << c.b.toString().toStdString());
        EXPECT_EQ(vb::DateDiff(QString::fromLatin1(c.interval), c.a, c.b), c.expected);
    }
    EXPECT_EQ(ErrorOf([] { vb::DateDiff(QStringLiteral("hh"), At(2024, 1, 1), At(2024, 1, 2)); }), 5);
}

// Days run from 1 for Sunday to 7 for Saturday unless the second argument names another first day.
// With 2, Monday becomes 1 and Sunday moves to 7.
TEST(VbDates, WeekdayAndParts)
{
    const struct {
        QDateTime date;
        int weekday;
    } cases[] = {
        {At(2024, 3, 10), 1}, // Sunday
        {At(2024, 3, 11), 2},
        {At(2024, 3, 15), 6},
        {At(2024, 3, 16, 23, 59), 7}, // Saturday
        {At(1899, 12, 30), 7},
        {At(1899, 12, 31), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(vb::Weekday(c.date), c.weekday);
    }
    EXPECT_EQ(vb::Weekday(At(2024, 3, 11), 2), 1); // Monday in a week starting on Monday
    EXPECT_EQ(vb::Weekday(At(2024, 3, 10), 2), 7);
    // The first day of the week must itself be a weekday number, and 8 is past Saturday.
    EXPECT_EQ(ErrorOf([] { vb::Weekday(At(2024, 3, 10), 8); }), 5);

    const QDateTime d = At(2024, 3, 7, 14, 5, 9);
    EXPECT_EQ(vb::Year(d), 2024);
    EXPECT_EQ(vb::Month(d), 3);
    EXPECT_EQ(vb::Day(d), 7);
    EXPECT_EQ(vb::Hour(d), 14);
    EXPECT_EQ(vb::Minute(d), 5);
    EXPECT_EQ(vb::Second(d), 9);
    // An invalid date counts as Null, so asking for one of its parts raises 94 instead of giving a
    // made-up number.
    EXPECT_EQ(ErrorOf([] { vb::Year(QDateTime()); }), 94);
}

// Months and days outside their usual range carry into the neighbouring year or month. Day 0 is
// the last day of the month before, so 2024, 3, 0 is February 29; month 0 is the previous December
// and month -11 the previous January. Years 24 and 30 get the same centuries as in text.
TEST(VbDates, DateSerialRollsOver)
{
    const struct {
        int y, m, d;
        QDateTime expected;
    } cases[] = {
        {2024, 3, 7, At(2024, 3, 7)},
        {2024, 13, 1, At(2025, 1, 1)},
        {2024, 3, 0, At(2024, 2, 29)},
        {2024, 0, 1, At(2023, 12, 1)},
        {2024, -11, 1, At(2023, 1, 1)},
        {2024, 1, 32, At(2024, 2, 1)},
        {2024, 1, -30, At(2023, 12, 1)},
        {24, 1, 1, At(2024, 1, 1)},
        {30, 1, 1, At(1930, 1, 1)},
        {1801, 1, 1, At(1801, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(vb::DateSerial(c.y, c.m, c.d), c.expected);
    }
    // Only months and days roll over; a year above 9999 or below zero raises 5.
    EXPECT_EQ(ErrorOf([] { vb::DateSerial(10000, 1, 1); }), 5);
    EXPECT_EQ(ErrorOf([] { vb::DateSerial(-1, 1, 1); }), 5);
}

} // namespace
