#include "platform/db/SqliteFunctions.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

namespace {

using db::sqlitefn::RegisterServerFunctions;

// One in-memory database with the server functions; Eval runs "SELECT <expr>" and gives its value as text
// ("NULL" for Null, "error: <message>" when the statement fails).
class ServerFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        db_.reset(raw);
        RegisterServerFunctions(db_.get());
    }

    std::string Eval(const std::string& expr)
    {
        const std::string sql = "SELECT " + expr;
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
            return "error: " + std::string(sqlite3_errmsg(db_.get()));
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
        if (sqlite3_step(raw) != SQLITE_ROW)
            return "error: " + std::string(sqlite3_errmsg(db_.get()));
        switch (sqlite3_column_type(raw, 0)) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_FLOAT: {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.10g", sqlite3_column_double(raw, 0));
            return std::string("real ") + buf;
        }
        default:
            return reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        }
    }

    struct Case {
        const char* expr;
        const char* expected;
    };
    void ExpectTable(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(Eval(c.expr), c.expected) << c.expr;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
};


TEST_F(ServerFunctions, DateDiffCountsBoundariesCrossed)
{
    // 2026-01-10 is a Saturday, 2026-01-11 a Sunday.
    ExpectTable({
        {"er_datediff('hour', '2026-01-05 10:59:00', '2026-01-05 11:01:00')", "1"},
        {"er_datediff('hour', '2026-01-05 10:01:00', '2026-01-05 10:59:59')", "0"},
        {"er_datediff('hour', '2026-01-05 11:01:00', '2026-01-05 10:59:00')", "-1"},
        {"er_datediff('hh', '2026-01-05 23:30:00', '2026-01-06 00:10:00')", "1"},
        {"er_datediff('day', '2026-01-05 23:59:59', '2026-01-06 00:00:01')", "1"},
        {"er_datediff('day', '2026-01-05 00:00:00', '2026-01-05 23:59:59')", "0"},
        {"er_datediff('week', '2026-01-10', '2026-01-11')", "1"},
        {"er_datediff('week', '2026-01-11', '2026-01-17 23:59:59')", "0"},
        {"er_datediff('wk', '2026-01-03', '2026-01-18')", "3"},
        {"er_datediff('month', '2026-01-31', '2026-02-01')", "1"},
        {"er_datediff('quarter', '2025-12-31', '2026-01-01')", "1"},
        {"er_datediff('year', '2025-12-31 23:59:59', '2026-01-01')", "1"},
        {"er_datediff('minute', '2026-01-05 10:00:59', '2026-01-05 10:01:00')", "1"},
        {"er_datediff('second', '2026-01-05 10:00:00', '2026-01-05 10:01:00.999')", "60"},
        {"er_datediff('mi', '1969-12-31 23:59:30', '1970-01-01 00:00:10')", "1"},
        // the other date texts the program holds
        {"er_datediff('hour', '01/05/2026 10:59 AM', '2026-01-05T11:01:00')", "1"},
        {"er_datediff('day', '2026/01/05', '01/06/2026 12:00:00 PM')", "1"},
        {"er_datediff('day', NULL, '2026-01-05')", "NULL"},
        {"er_datediff('day', 'not a date', '2026-01-05')", "NULL"},
        {"er_datediff('day', '02/30/2026', '2026-01-05')", "NULL"},
        {"er_datediff('fortnight', '2026-01-05', '2026-01-05')",
         "error: 'fortnight' is not a recognized datediff option."}});
}

TEST_F(ServerFunctions, DatePartWithSundayFirst)
{
    ExpectTable({
        {"er_datepart('dw', '2026-01-10 08:00:00')", "7"}, // Saturday
        {"er_datepart('weekday', '2026-01-11')", "1"},     // Sunday
        {"er_datepart('dw', '2026-01-05')", "2"},          // Monday
        {"er_datepart('week', '2026-01-03')", "1"},        // Saturday: still the week of January 1st
        {"er_datepart('week', '2026-01-04')", "2"},        // the first Sunday begins week 2
        {"er_datepart('wk', '2026-12-31')", "53"},
        {"er_datepart('dayofyear', '2024-12-31')", "366"},
        {"er_datepart('quarter', '2026-04-01')", "2"},
        {"er_datepart('year', '2026-03-04 05:06:07')", "2026"},
        {"er_datepart('hour', '03/04/2026 12:06:07 AM')", "0"},
        {"er_datepart('hour', '03/04/2026 12:06:07 PM')", "12"},
        {"er_datepart('minute', '2026-03-04 05:06:07')", "6"},
        {"er_datepart('second', '2026-03-04 05:06:07')", "7"},
        {"er_datepart('day', NULL)", "NULL"}});
}

TEST_F(ServerFunctions, DateAdd)
{
    ExpectTable({
        {"er_dateadd('month', 1, '2026-01-31')", "2026-02-28 00:00:00"},
        {"er_dateadd('mm', 1, '2024-01-31 10:00:00')", "2024-02-29 10:00:00"},
        {"er_dateadd('month', -1, '2026-03-31')", "2026-02-28 00:00:00"},
        {"er_dateadd('year', 1, '2024-02-29')", "2025-02-28 00:00:00"},
        {"er_dateadd('quarter', 1, '2026-11-30')", "2027-02-28 00:00:00"},
        {"er_dateadd('day', -1, '2026-01-01')", "2025-12-31 00:00:00"},
        {"er_dateadd('day', 1.9, '2026-01-01')", "2026-01-02 00:00:00"},
        {"er_dateadd('day', -1.9, '2026-01-01')", "2025-12-31 00:00:00"},
        {"er_dateadd('hour', 2, '2026-01-05 23:30:00')", "2026-01-06 01:30:00"},
        {"er_dateadd('week', 1, '2026-01-05')", "2026-01-12 00:00:00"},
        {"er_dateadd('day', 1, NULL)", "NULL"},
        {"er_dateadd('day', 'x', '2026-01-05')",
         "error: Conversion failed when converting the varchar value 'x' to data type int."},
        {"er_dateadd('year', 9000, '2026-01-05')", "error: Adding a value to a 'datetime' column caused an overflow."}});
}

TEST_F(ServerFunctions, TextFunctions)
{
    ExpectTable({
        {"er_len('ab  ')", "2"},
        {"er_len('  ab')", "4"},
        {"er_len('')", "0"},
        {"er_len('ñandú ')", "5"},
        {"er_len(NULL)", "NULL"},
        {"er_concat('a', NULL, 'b', 1)", "ab1"},
        {"er_concat(NULL, NULL)", ""},
        {"er_right('abcdef', 2)", "ef"},
        {"er_right('ab', 5)", "ab"},
        {"er_right('ñandú', 2)", "dú"},
        {"er_right(NULL, 2)", "NULL"},
        {"er_right('ab', -1)", "error: Invalid length parameter passed to the right function."},
        {"er_charindex('B', 'abcb')", "2"},
        {"er_charindex('b', 'abcb', 3)", "4"},
        {"er_charindex('x', 'abc')", "0"},
        {"er_charindex('', 'abc')", "0"},
        {"er_charindex('a', NULL)", "NULL"},
        {"ifnull(NULL, 'none')", "none"}});
}

TEST_F(ServerFunctions, ConvertToText)
{
    ExpectTable({
        {"er_convert('varchar(10)', '2026-01-05 15:04:05', 101)", "01/05/2026"},
        {"er_convert('varchar', '2026-01-05 15:04:05', 120)", "2026-01-05 15:04:05"},
        {"er_convert('varchar', '2026-01-05 15:04:05.120', 121)", "2026-01-05 15:04:05.120"},
        {"er_convert('varchar', '2026-01-05 15:04:05', 103)", "05/01/2026"},
        {"er_convert('varchar', '2026-01-05 15:04:05', 112)", "20260105"},
        {"er_convert('varchar(5)', '2026-01-05 15:04:05', 108)", "15:04"},
        {"er_convert('varchar', '2026-01-05 15:04:05')", "Jan  5 2026  3:04PM"},
        {"er_convert('varchar', '2026-01-15 00:30:00', 100)", "Jan 15 2026 12:30AM"},
        {"er_convert('varchar', '2026-01-05', 101)", "01/05/2026"},
        {"er_convert('varchar', '2026-01-05')", "2026-01-05"}, // a date alone without a style stays as it is
        {"er_convert('varchar', '01/05/2026', 120)", "01/05/2026"}, // a text that is no stored date: kept
        {"er_convert('varchar', '2026-01-05 15:04:05', 999)",
         "error: 999 is not a valid style number when converting from datetime to a character string."},
        {"er_convert('varchar(3)', 'abcdef')", "abc"},
        {"er_convert('char(5)', 'ab')", "ab   "},
        {"er_convert('varchar', 42)", "42"},
        {"er_convert('varchar(max)', 'x')", "x"},
        {"er_convert('varchar(10)', NULL, 101)", "NULL"},
        {"er_convert('blob', 'x')", "error: Type blob is not a defined system type."}});
}

TEST_F(ServerFunctions, ConvertToDateAndNumbers)
{
    ExpectTable({
        {"er_convert('datetime', '01/05/2026')", "2026-01-05 00:00:00"},
        {"er_convert('datetime', '01/05/2026 03:04:05 PM')", "2026-01-05 15:04:05"},
        {"er_convert('datetime', '05/01/2026', 103)", "2026-01-05 00:00:00"},
        {"er_convert('datetime', 'Jan  5 2026  3:04PM')", "2026-01-05 15:04:00"},
        {"er_convert('datetime', '20260105')", "2026-01-05 00:00:00"},
        {"er_convert('date', '2026-01-05 15:04:05')", "2026-01-05"},
        {"er_convert('smalldatetime', '2026-01-05 15:04:30')", "2026-01-05 15:05:00"},
        {"er_convert('smalldatetime', '2026-01-05 15:04:29')", "2026-01-05 15:04:00"},
        {"er_convert('datetime', '13/45/2026')",
         "error: Conversion failed when converting date and/or time from character string."},
        {"er_convert('int', ' 42 ')", "42"},
        {"er_convert('int', 3.9)", "3"},
        {"er_convert('int', -3.9)", "-3"},
        {"er_convert('int', '')", "0"},
        {"er_convert('int', '4.5')",
         "error: Conversion failed when converting the varchar value '4.5' to data type int."},
        {"er_convert('int', 'abc')",
         "error: Conversion failed when converting the varchar value 'abc' to data type int."},
        {"er_convert('smallint', 40000)", "error: Arithmetic overflow error converting expression to data type smallint."},
        {"er_convert('float', '2.5')", "real 2.5"},
        {"er_convert('numeric(10,2)', 2.675)", "real 2.68"},
        {"er_convert('numeric(10,2)', -2.675)", "real -2.68"},
        {"er_convert('numeric(10,2)', '2.674')", "real 2.67"},
        {"er_convert('decimal(10,0)', 2.5)", "3"},
        {"er_convert('money', '12.34567')", "real 12.3457"},
        {"er_convert('numeric(3,1)', 100)",
         "error: Arithmetic overflow error converting expression to data type numeric."},
        {"er_convert('numeric(10,2)', 'x')", "error: Error converting data type varchar to numeric."}});
}

TEST_F(ServerFunctions, GetDateReadsTheServerClock)
{
    const QDateTime fixed(QDate(2026, 1, 10), QTime(15, 4, 5, 678));
    db::sqlitefn::Clock previous = db::sqlitefn::SetServerClock([fixed] { return fixed; });
    EXPECT_EQ(Eval("er_getdate()"), "2026-01-10 15:04:05");
    EXPECT_EQ(Eval("er_datepart('dw', er_getdate())"), "7");
    EXPECT_EQ(db::sqlitefn::ServerClockNow(), fixed);

    // The clock handed back is the one that was in place, and it still works.
    const db::sqlitefn::Clock mine = db::sqlitefn::SetServerClock(previous);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine(), fixed);
    EXPECT_LE(qAbs(db::sqlitefn::ServerClockNow().secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(ServerFunctions, HostName)
{
    EXPECT_EQ(QString::fromStdString(Eval("er_host_name()")), db::sqlitefn::HostName());
    EXPECT_FALSE(db::sqlitefn::HostName().isEmpty());
}

} // namespace
