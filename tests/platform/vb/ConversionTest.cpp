/*
 * Table-driven checks pin how the vb functions turn text and QVariant values into numbers,
 * booleans and strings by Visual Basic's rules. Most tests walk an array of rows, name the current
 * row with SCOPED_TRACE so that a failure can be traced to it, and compare one or more results.
 * Failures are compared as Basic error numbers: 5 for a bad argument, 6 for overflow, 13 for a
 * type mismatch and 94 for Null. The tests share no state, so their order does not matter.
 */
#include "platform/vb/Conversion.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariant>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using testsupport::ErrorOf;

// Val reads as much of the front of the text as forms a number and gives 0, not an error, when
// nothing does. Blanks, tabs and line feeds are skipped even between digits, so "1 2" is 12, while
// a comma ends the number. An exponent without digits is dropped: "1e+" is 1. Hex that fits 16
// bits is read as signed 16-bit and larger values as signed 32-bit, so &HFFFF is -1, &H10000 is
// 65536 and &HFFFFFFFF is -1 again.
TEST(VbVal, ReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},
        {"12abc", 12},
        {".5", 0.5},
        {"1,000", 1},
        {"1 2", 12},
        {"  \t-  1 2 . 5", -12.5},
        {"1\n2", 12},
        {"1\r2", 1},  // a carriage return is not skipped
        {"+7", 7},
        {"--5", 0},
        {"1.2.3", 1.2},
        {".", 0},
        {"abc", 0},
        {"$5", 0},
        {"1/2", 1},
        {"36.5", 36.5},
        {"1e3", 1000},
        {"1D3", 1000},
        {"2.5E-1x", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&H", 0},
        {"&HzZ", 0},
        {"&H1G", 1},
        {"1e-400", 0},
        {"10%", 10},
        {"12.", 12},
        {"Ñ5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.expected);
    }
}

// Only a magnitude that is too large is an error; 1e-400 in the table above quietly becomes 0.
// &H100000000 needs 33 bits, one more than the hex form can hold.
TEST(VbVal, OverflowBeyondADouble)
{
    EXPECT_EQ(ErrorOf([] { vb::Val(QStringLiteral("1e400")); }), 6);
    EXPECT_EQ(ErrorOf([] { vb::Val(QStringLiteral("&H100000000")); }), 6);
}

// Stricter than Val: the whole text has to be a number, so "12abc" and "1 2" are refused although
// Val reads both. Commas pass after a digit, even doubled, but not in front. Values that are not
// text are judged by type, which lets True count as numeric while a date or a Null does not.
TEST(VbIsNumeric, FollowsTheBasicRules)
{
    const struct {
        QVariant value;
        bool expected;
    } cases[] = {
        {QString(), false},
        {QStringLiteral(""), false},
        {QStringLiteral(" 12 "), true},
        {QStringLiteral("\t12\t"), true},
        {QStringLiteral("1,234.50"), true},
        {QStringLiteral("1,,2"), true},
        {QStringLiteral(",5"), false},
        {QStringLiteral("-1.5"), true},
        {QStringLiteral("+.5"), true},
        {QStringLiteral("5."), true},
        {QStringLiteral("."), false},
        {QStringLiteral("-"), false},
        {QStringLiteral("1e5"), true},
        {QStringLiteral("1E-5"), true},
        {QStringLiteral("1d2"), true},
        {QStringLiteral("1e"), false},
        {QStringLiteral("1e+"), false},
        {QStringLiteral("&H1F"), true},
        {QStringLiteral("&O17"), true},
        {QStringLiteral("&H"), false},
        {QStringLiteral("&H1G"), false},
        {QStringLiteral("12abc"), false},
        {QStringLiteral("1 2"), false},
        {QStringLiteral("$5"), false},
        {QStringLiteral("(5)"), false},
        {QStringLiteral("1.2.3"), false},
        {QStringLiteral("1e400"), false},
        {QStringLiteral("True"), false},
        {QVariant(), false},
        {QVariant(QMetaType::fromType<int>()), false}, // a typed database Null
        {QVariant(0), true},
        {QVariant(2.5), true},
        {QVariant(true), true},
        {QVariant(QDateTime(QDate(2024, 3, 7), QTime(0, 0))), false},
    };
    for (const auto& c : cases) {
        // Rows with empty text and the invalid QVariant show the same empty trace, so look at the
        // expected value too when one of them fails.
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(vb::IsNumeric(c.value), c.expected);
    }
}

TEST(VbConversions, CDblCIntCLng)
{
    // The date row converts through its serial number: noon on 2000-01-01 is day 36526 plus half a
    // day, which CDbl returns and CInt cannot hold.
    const struct {
        QVariant value;
        double dbl; // expected CDbl, when error is 0
        int cint;   // expected CInt, when intError is 0
        // A value of -1 skips the CDbl checks. The NaN row needs this because NaN never compares
        // equal, not even to itself.
        int dblError;
        int intError;
    } cases[] = {
        {QStringLiteral("1,234.50"), 1234.5, 1234, 0, 0},
        {QStringLiteral("  7  "), 7, 7, 0, 0},
        {QStringLiteral("2.5"), 2.5, 2, 0, 0},
        {QVariant(2.5), 2.5, 2, 0, 0},
        {QVariant(3.5), 3.5, 4, 0, 0},
        {QVariant(-2.5), -2.5, -2, 0, 0},
        {QVariant(-3.5), -3.5, -4, 0, 0},
        {QVariant(150.5), 150.5, 150, 0, 0},
        {QVariant(151.5), 151.5, 152, 0, 0},
        {QVariant(2.5000001), 2.5000001, 3, 0, 0},
        {QVariant(true), -1, -1, 0, 0},
        {QVariant(false), 0, 0, 0, 0},
        {QStringLiteral("&HFFFF"), -1, -1, 0, 0},
        {QVariant(32767.4), 32767.4, 32767, 0, 0},
        {QVariant(32767.5), 32767.5, 0, 0, 6},
        {QVariant(-32768.5), -32768.5, -32768, 0, 0},
        {QVariant(40000), 40000, 0, 0, 6},
        {QVariant(std::nan("")), 0, 0, -1, 6},
        {QStringLiteral("abc"), 0, 0, 13, 13},
        {QStringLiteral(""), 0, 0, 13, 13},
        {QStringLiteral("1e400"), 0, 0, 6, 6},
        {QVariant(), 0, 0, 94, 94},
        {QVariant(QMetaType::fromType<QString>()), 0, 0, 94, 94},
        {QVariant(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 36526.5, 0, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        if (c.dblError >= 0) {
            // The error number is checked first, with 0 meaning that nothing was thrown. EXPECT_EQ
            // does not stop the test, so if a row meant to succeed throws, the value check below
            // throws again and ends the table there.
            EXPECT_EQ(ErrorOf([&] { vb::CDbl(c.value); }), c.dblError);
            if (c.dblError == 0) {
                EXPECT_DOUBLE_EQ(vb::CDbl(c.value), c.dbl);
            }
        }
        EXPECT_EQ(ErrorOf([&] { vb::CInt(c.value); }), c.intError);
        if (c.intError == 0) {
            EXPECT_EQ(vb::CInt(c.value), c.cint);
        }
    }
    // Same half-to-even rule in 32 bits: 40000.5 goes down to 40000 and 40001.5 goes up to 40002.
    EXPECT_EQ(vb::CLng(QVariant(40000.5)), 40000);
    EXPECT_EQ(vb::CLng(QVariant(40001.5)), 40002);
    EXPECT_EQ(vb::CLng(QStringLiteral("-2147483648")), std::numeric_limits<qint32>::min());
    // The half lies between the odd maximum and the even 2147483648, so rounding leaves the 32-bit
    // range.
    EXPECT_EQ(ErrorOf([] { vb::CLng(QVariant(2147483647.5)); }), 6);
    EXPECT_EQ(vb::CLng(QVariant(qint64(2147483647))), 2147483647);
}

TEST(VbConversions, ErrorsCarryTheirDescriptions)
{
    // Returns the text of the thrown error, or an empty string when the call returns normally, so
    // a missing error shows up as a mismatch. The errors have to derive from std::runtime_error to
    // be caught here.
    auto message = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    };
    EXPECT_EQ(message([] { vb::CDbl(QStringLiteral("x")); }), "Type mismatch");
    EXPECT_EQ(message([] { vb::CDbl(QVariant()); }), "Invalid use of Null");
    EXPECT_EQ(message([] { vb::CStr(QVariant()); }), "Invalid use of Null");
    EXPECT_EQ(message([] { vb::CInt(QVariant(99999)); }), "Overflow");
    EXPECT_THROW(vb::CDbl(QStringLiteral("x")), vb::TypeMismatch);
}

// Text is accepted as True or False in any letter case with blanks around it, or as a number where
// nonzero is true. Other text, the empty string included, raises 13.
TEST(VbConversions, CBool)
{
    const struct {
        QVariant value;
        int expected; // 1 True, 0 False, otherwise the error number
    } cases[] = {
        {QStringLiteral("True"), 1},   {QStringLiteral("false"), 0}, {QStringLiteral(" TRUE "), 1},
        {QStringLiteral("1"), 1},      {QStringLiteral("0"), 0},     {QStringLiteral("-1"), 1},
        {QStringLiteral("0.0"), 0},    {QVariant(2), 1},             {QVariant(0), 0},
        {QVariant(true), 1},           {QStringLiteral("yes"), 13},  {QStringLiteral(""), 13},
        {QVariant(), 94},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        int got = -1;
        try {
            got = vb::CBool(c.value) ? 1 : 0;
        } catch (const vb::Error& e) {
            // Storing the error number in the same variable is unambiguous, because the expected
            // errors 13 and 94 cannot be mistaken for 0 or 1.
            got = e.Number;
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(VbConversions, CStrAndStr)
{
    const struct {
        QVariant value;
        const char* expected;
    } cases[] = {
        {QVariant(1.5), "1.5"},
        {QVariant(0.5), "0.5"},
        {QVariant(-2.0), "-2"},
        {QVariant(100.0 / 3.0), "33.3333333333333"},
        {QVariant(0.1 + 0.2), "0.3"},
        {QVariant(1234.5), "1234.5"},
        {QVariant(123456789012345.0), "123456789012345"},
        {QVariant(1e15), "1E+15"},
        {QVariant(0.0001), "0.0001"},
        {QVariant(0.00001), "1E-05"},
        {QVariant(1.5e-7), "1.5E-07"},
        {QVariant(-0.0), "0"},
        {QVariant(0.1f), "0.1"},
        {QVariant(42), "42"},
        {QVariant(qint64(-9000000000)), "-9000000000"},
        {QVariant(true), "True"},
        {QVariant(false), "False"},
        {QStringLiteral(" as is "), " as is "},
        {QVariant(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9))), "3/7/2024 2:05:09 PM"},
        {QVariant(QDate(2024, 3, 7)), "3/7/2024"},
        {QVariant(QTime(0, 0)), "12:00:00 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(vb::CStr(c.value), QString::fromUtf8(c.expected));
    }
    // Str keeps a leading place for the sign, so zero and positive numbers start with a blank.
    EXPECT_EQ(vb::Str(12), QStringLiteral(" 12"));
    EXPECT_EQ(vb::Str(0), QStringLiteral(" 0"));
    EXPECT_EQ(vb::Str(-1.5), QStringLiteral("-1.5"));
}

// Half-even rounding looks at the exact double, half-away rounding at the decimal digits a reader
// sees. 2.675 is stored just below the half, so the first gives 2.67 and the second 2.68. 0.125 is
// exact in binary and therefore a true tie, which gives 0.12 and 0.13.
TEST(VbRound, HalfEvenOnTheStoredValueAndHalfAwayOnTheShownValue)
{
    const struct {
        double number;
        int digits;
        double even;
        double away;
    } cases[] = {
        {2.5, 0, 2, 3},
        {3.5, 0, 4, 4},
        {-2.5, 0, -2, -3},
        {0.5, 0, 0, 1},
        {1.5, 0, 2, 2},
        {2.4, 0, 2, 2},
        {0.125, 2, 0.12, 0.13},
        {0.375, 2, 0.38, 0.38},
        {2.675, 2, 2.67, 2.68},  // stored as 2.67499999...
        {1.005, 2, 1, 1.01},     // stored as 1.00499999...
        {0.285, 2, 0.28, 0.29},
        {-1.005, 2, -1, -1.01},
        {1234.5678, 2, 1234.57, 1234.57},
        {12.344999, 2, 12.34, 12.34},
        {99.995, 2, 100, 100},   // stored as 99.995000000000005
        {0.0004, 2, 0, 0},
        {123.456, 0, 123, 123},
        {1e20, 2, 1e20, 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " to " << c.digits);
        EXPECT_DOUBLE_EQ(vb::Round(c.number, c.digits), c.even);
        EXPECT_DOUBLE_EQ(vb::RoundHalfEven(c.number, c.digits), c.even);
        EXPECT_DOUBLE_EQ(vb::RoundHalfAwayFromZero(c.number, c.digits), c.away);
    }
    // Negative zero equals 0 in a comparison, so only the sign bit can show that the minus is
    // gone.
    EXPECT_FALSE(std::signbit(vb::Round(-0.4)));
    EXPECT_TRUE(std::isnan(vb::Round(std::nan(""))));
    EXPECT_EQ(ErrorOf([] { vb::Round(1.5, -1); }), 5);
    EXPECT_EQ(ErrorOf([] { vb::RoundHalfAwayFromZero(1.5, -1); }), 5);
    // Int goes down to the next lower whole number while Fix cuts toward zero, so they part only
    // on negative fractions.
    EXPECT_DOUBLE_EQ(vb::Int(-2.5), -3);
    EXPECT_DOUBLE_EQ(vb::Fix(-2.5), -2);
    EXPECT_DOUBLE_EQ(vb::Int(2.5), 2);
}

} // namespace
