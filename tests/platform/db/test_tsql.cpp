/*
 * Checks the T-SQL to SQLite translation in two stages. The first tests compare the output of
 * Translate with exact expected text, exact error messages and the lists that describe its
 * placeholders. The fixture further down then runs translated statements on in-memory SQLite
 * databases with the server functions registered, because text that looks right may still fail to
 * prepare or give another result. Its Run helper is the reference for using a Translation: output
 * placeholders are bound through sourceIndex and parameterNames, not in the order in which the
 * source wrote them.
 */
#include "platform/db/Tsql.h"

#include "platform/db/Error.h"
#include "platform/db/SqliteFunctions.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

using db::tsql::Translate;

// An input and the output expected for it, compared character by character, so a blank too many or
// a changed letter case counts as a failure.
struct TextCase {
    const char* tsql;
    const char* sqlite;
};

// The table is grouped by kind of rewrite, and Translate is called without a schema resolver, so
// database names come out as written. Bracketed names turn into double-quoted ones: in [a]]b"c]
// the doubled bracket becomes a single one and the quote is doubled, giving "a]b""c".
TEST(TsqlTranslate, Rewrites)
{
    // Tables keep their database as the SQLite schema and lose the owner. Function calls lose
    // both, since SQLite functions belong to the connection and take no schema prefix. A TOP count
    // moves to the end of its own SELECT as LIMIT: inside a subquery that is before the closing
    // parenthesis, and before trailing comments, which shrink to blanks. Date part aliases are
    // unified, so HH gives 'hour' and N gives 'minute', and they become text literals because
    // SQLite would read a bare word as a column.
    const TextCase cases[] = {
        // database and owner
        {"SELECT * FROM PATIENT_DATA..tbPatient", "SELECT * FROM PATIENT_DATA.tbPatient"},
        {"SELECT * FROM Patient_Data.dbo.tbPatient p", "SELECT * FROM Patient_Data.tbPatient p"},
        {"select * from station.DBO.tbNurseNotes", "select * from station.tbNurseNotes"},
        {"SELECT * FROM dbo.tbX", "SELECT * FROM tbX"},
        {"SELECT PATIENT_DATA.dbo.tbPatient.HospNum FROM PATIENT_DATA.dbo.tbPatient",
         "SELECT PATIENT_DATA.tbPatient.HospNum FROM PATIENT_DATA.tbPatient"},
        {"SELECT p.HospNum, t.* FROM t", "SELECT p.HospNum, t.* FROM t"},
        {"SELECT PATIENT_DATA.dbo.fn_GetOldHospNum(?)", "SELECT fn_GetOldHospNum(?)"},
        {"SELECT STATION.DBO.fn_isNewPatient(@HospNum, 1)", "SELECT fn_isNewPatient(?, 1)"},
        {"SELECT dbo.fn_Age (BirthDate)", "SELECT fn_Age (BirthDate)"},
        {"INSERT INTO STATION..tbLog (a, b) VALUES (?, ?)", "INSERT INTO STATION.tbLog (a, b) VALUES (?, ?)"},
        {"INSERT STATION.dbo.tbLog(a) VALUES (1)", "INSERT STATION.tbLog(a) VALUES (1)"},
        {"SELECT [Order].[Date] FROM [PATIENT_DATA].[dbo].[tb X]", R"(SELECT "Order"."Date" FROM "PATIENT_DATA"."tb X")"},
        {"SELECT [a]]b\"c]", R"(SELECT "a]b""c")"},
        {R"(SELECT "x".a FROM "STATION".."t")", R"(SELECT "x".a FROM "STATION"."t")"},
        // literals
        {"SELECT N'abc', n'x', 'it''s'", "SELECT 'abc', 'x', 'it''s'"},
        // TOP
        {"SELECT TOP 5 a FROM t ORDER BY a DESC", "SELECT a FROM t ORDER BY a DESC LIMIT 5"},
        {"select distinct top (10) a from t", "select distinct a from t LIMIT 10"},
        {"SELECT TOP(1)a FROM t", "SELECT a FROM t LIMIT 1"},
        {"SELECT TOP (@n + 1) a FROM t", "SELECT a FROM t LIMIT (? + 1)"},
        {"SELECT a FROM t WHERE b IN (SELECT TOP 1 b FROM u ORDER BY c) AND d = 1",
         "SELECT a FROM t WHERE b IN (SELECT b FROM u ORDER BY c LIMIT 1) AND d = 1"},
        {"SELECT TOP 1 a, (SELECT TOP 2 b FROM u) FROM t", "SELECT a, (SELECT b FROM u LIMIT 2) FROM t LIMIT 1"},
        {"SELECT TOP 1 a FROM t -- newest\n", "SELECT a FROM t LIMIT 1  \n"},
        {"INSERT INTO t (a) SELECT TOP 1 a FROM u", "INSERT INTO t (a) SELECT a FROM u LIMIT 1"},
        // table hints
        {"SELECT * FROM t WITH (NOLOCK) WHERE a = 1", "SELECT * FROM t WHERE a = 1"},
        {"SELECT * FROM t with(nolock) JOIN u WITH (NOLOCK, ROWLOCK) ON 1", "SELECT * FROM t JOIN u ON 1"},
        {"SELECT TOP 1 * FROM t WITH (NOLOCK)", "SELECT * FROM t LIMIT 1"},
        {"SELECT TOP 1 a FROM t WITH (UPDLOCK, HOLDLOCK) WHERE b = ?", "SELECT a FROM t WHERE b = ? LIMIT 1"},
        // functions
        {"SELECT GETDATE(), getdate (), CURRENT_TIMESTAMP", "SELECT er_getdate(), er_getdate(), er_getdate()"},
        {"SELECT HOST_NAME()", "SELECT er_host_name()"},
        {"SELECT ISNULL(a, 0), isnull(b,'')", "SELECT ifnull(a, 0), ifnull(b,'')"},
        {"SELECT LEN(RTRIM(x))", "SELECT er_len(RTRIM(x))"},
        {"SELECT DATEDIFF(hour, a, GETDATE())", "SELECT er_datediff('hour', a, er_getdate())"},
        {"SELECT DATEDIFF(HH, a, b), DATEDIFF(dw, a, b)", "SELECT er_datediff('hour', a, b), er_datediff('weekday', a, b)"},
        {"SELECT DATEADD(mm, 1, d), DATEADD(N, -5, d)", "SELECT er_dateadd('month', 1, d), er_dateadd('minute', -5, d)"},
        {"SELECT datepart(dw,GETDATE())", "SELECT er_datepart('weekday',er_getdate())"},
        {"SELECT YEAR(d), Month(d), day( d )",
         "SELECT er_datepart('year', d), er_datepart('month', d), er_datepart('day', d)"},
        {"SELECT CONVERT(varchar(10), d, 101)", "SELECT er_convert('varchar(10)', d, 101)"},
        {"SELECT CONVERT(NUMERIC(10, 2), x), convert(datetime, ?)",
         "SELECT er_convert('numeric(10,2)', x), er_convert('datetime', ?)"},
        {"SELECT CAST(x AS int), CAST((a + b) AS decimal(5,1))",
         "SELECT er_convert('int', x), er_convert('decimal(5,1)', (a + b))"},
        {"SELECT CONCAT(a, ' ', b)", "SELECT er_concat(a, ' ', b)"},
        {"SELECT LEFT(x, 3), RIGHT(x, 3)", "SELECT substr(x, 1, 3), er_right(x, 3)"},
        {"SELECT SUBSTRING(x, 2, 3), CHARINDEX('a', x), CHARINDEX('a', x, 2)",
         "SELECT substr(x, 2, 3), er_charindex('a', x), er_charindex('a', x, 2)"},
        {"SELECT LTRIM(RTRIM(UPPER(a))), REPLACE(a, 'x', 'y'), ROUND(b, 2), ABS(c), COALESCE(a, b)",
         "SELECT LTRIM(RTRIM(UPPER(a))), REPLACE(a, 'x', 'y'), ROUND(b, 2), ABS(c), COALESCE(a, b)"},
        {"SELECT SCOPE_IDENTITY(), @@IDENTITY, @@identity", "SELECT last_insert_rowid(), last_insert_rowid(), last_insert_rowid()"},
        {"SELECT ISNULL(CONVERT(varchar(10), GETDATE(), 101), '')",
         "SELECT ifnull(er_convert('varchar(10)', er_getdate(), 101), '')"},
        // what is no call stays as written
        {"SELECT a FROM t LEFT JOIN u ON t.k = u.k RIGHT OUTER JOIN v ON 1", "SELECT a FROM t LEFT JOIN u ON t.k = u.k RIGHT OUTER JOIN v ON 1"},
        {"SELECT Year, t.Day FROM t", "SELECT Year, t.Day FROM t"},
        {"SELECT t.LEN(x)", "SELECT t.LEN(x)"},
        // literals and quoted names are never rewritten; comments are dropped
        {"SELECT 'DB..x', 'TOP 5', '-- no', 'GETDATE()', \"a..b\" FROM t",
         "SELECT 'DB..x', 'TOP 5', '-- no', 'GETDATE()', \"a..b\" FROM t"},
        {"SELECT a /* TOP 5 GETDATE() /* nested */ dbo.x */ FROM t -- ISNULL(x)",
         "SELECT a   FROM t  "},
        {"SELECT '?', @@IDENTITY -- ?", "SELECT '?', last_insert_rowid()  "},
        // one statement, with or without its ';'
        {"SELECT 1;", "SELECT 1"},
        {"SELECT 1 ; -- end\n", "SELECT 1 "},
        {"UPDATE t SET a = 1.5e3, b = .5 WHERE c = 5.", "UPDATE t SET a = 1.5e3, b = .5 WHERE c = 5."},
    };
    // Both texts are decoded as UTF-8, and the T-SQL is printed on failure because the cases have
    // no names.
    for (const TextCase& c : cases)
        EXPECT_EQ(Translate(QString::fromUtf8(c.tsql)).sql, QString::fromUtf8(c.sqlite)) << c.tsql;
}

// Refusals are compared by their full message, unlike a check for a mere fragment, so rewording an
// error means changing this table.
TEST(TsqlTranslate, Refuses)
{
    struct ErrorCase {
        const char* tsql;
        const char* message;
    };
    // One trailing ';' is accepted elsewhere, but a second one counts as another statement even
    // with nothing between them, and a comment behind the ';' does not hide what follows it. TOP
    // in a UNION is refused because a LIMIT at the end would cut the combined rows and not those
    // of the first SELECT.
    const ErrorCase cases[] = {
        {"SELECT 1; SELECT 2", "Multiple statements in one command are not allowed."},
        {"DELETE FROM t; -- x\n DROP TABLE t", "Multiple statements in one command are not allowed."},
        {"SELECT 1;;", "Multiple statements in one command are not allowed."},
        {"SELECT @@ROWCOUNT", "The system variable @@ROWCOUNT is not supported by the embedded database."},
        {"SELECT 'abc", "Unclosed quotation mark after the character string 'abc'."},
        {"SELECT 1 /* open", "Missing end comment mark '*/'."},
        {"SELECT DATEDIFF(fortnight, a, b)", "'fortnight' is not a recognized datediff option."},
        {"SELECT DATEADD(day, 1)", "The dateadd function requires 3 argument(s)."},
        {"SELECT TOP 10 PERCENT a FROM t", "TOP with PERCENT or WITH TIES is not supported by the embedded database."},
        {"SELECT TOP 1 a FROM t UNION SELECT b FROM u", "TOP in a compound SELECT is not supported by the embedded database."},
    };
    for (const ErrorCase& c : cases) {
        try {
            Translate(QString::fromUtf8(c.tsql));
            // Reached only when Translate returned normally. It records the failure and lets the
            // loop go on to the next case.
            ADD_FAILURE() << "no error for " << c.tsql;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.Description(), QString::fromUtf8(c.message)) << c.tsql;
        }
    }
}

TEST(TsqlTranslate, PlaceholdersFollowTheOutputText)
{
    // The TOP count moves to the end; each output '?' says which source value it takes.
    const db::tsql::Translation t = Translate("SELECT TOP (?) a FROM t WHERE b = ? AND c = @Code AND d = ?");
    // The source order is count, b, @Code, d. Moving the count to LIMIT makes the output order b,
    // @Code, d, count.
    EXPECT_EQ(t.sql, "SELECT a FROM t WHERE b = ? AND c = ? AND d = ? LIMIT ?");
    // The '?' marks are numbered from 0 as written: count 0, b 1, d 2. Read in output order that
    // gives 1, then -1 for the variable, then 2 and 0.
    EXPECT_EQ(t.sourceIndex, (QList<int>{1, -1, 2, 0}));
    // Runs parallel to sourceIndex: a name stands where the index is -1, and an empty text where
    // the value is positional.
    EXPECT_EQ(t.parameterNames, (QStringList{"", "Code", "", ""}));
    // Variables are not counted, so there are four output placeholders but three positional values
    // for a caller to supply.
    EXPECT_EQ(t.sourceParameterCount, 3);

    // With variables alone the names still follow the output, b before n, although @n was written
    // first.
    const db::tsql::Translation named = Translate("SELECT TOP (@n) a FROM t WHERE b = @b");
    EXPECT_EQ(named.parameterNames, (QStringList{"b", "n"}));
    EXPECT_EQ(named.sourceIndex, (QList<int>{-1, -1}));
}

TEST(TsqlTranslate, DatabaseNamesMapToTheirSchema)
{
    // Looks the name up without regard to case and returns unknown names as they were given. One
    // target contains a blank, which shows whether the result is quoted when it needs to be.
    const db::tsql::SchemaResolver schemaFor = [](const QString& database) {
        const QString key = database.toLower();
        return key == "station" ? QString("main") : key == "capd" ? QString("shared files") : database;
    };
    // Station becomes main, and a bracketed name stays quoted even when the resolver leaves it
    // alone. In station.col the first part is a table or alias, not a database, so it must not be
    // mapped; a database is recognised with an owner part behind it, which may be empty as in
    // capd..t.
    const TextCase cases[] = {
        {"SELECT * FROM Station..tbX JOIN [PATIENT_DATA].dbo.tbY ON 1 WHERE PATIENT_DATA.dbo.fn_X(a) = STATION.DBO.fn_Y()",
         R"(SELECT * FROM main.tbX JOIN "PATIENT_DATA".tbY ON 1 WHERE fn_X(a) = fn_Y())"},
        {"SELECT capd..t.a, [capd].[dbo].[t] FROM capd..t", R"(SELECT "shared files".t.a, "shared files"."t" FROM "shared files".t)"},
        {"SELECT station.col, dbo.t2.x FROM t", "SELECT station.col, t2.x FROM t"}, // no database part here
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Translate(QString::fromUtf8(c.tsql), schemaFor).sql, QString::fromUtf8(c.sqlite)) << c.tsql;
}

TEST(TsqlTranslate, QuoteIdentifier)
{
    // Quotes are added even to a plain name, whereas Translate leaves such a name bare. A quote
    // inside the name is doubled, so a"b cannot end the identifier early.
    EXPECT_EQ(db::tsql::QuoteIdentifier("tbPatient"), "\"tbPatient\"");
    EXPECT_EQ(db::tsql::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

// ---------------------------------------------------------------------------------------------------------------
// Translated statements run on SQLite with the server functions: T-SQL in, SQLite out, and the result it gives.
// ---------------------------------------------------------------------------------------------------------------

class TsqlOnSqlite : public ::testing::Test {
protected:
    // Builds a small server for each test: one in-memory connection, the server functions, a fixed
    // clock and two attached databases. The functions have to be registered before a statement
    // calls them, as SQLite resolves their names when it prepares.
    void SetUp() override
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        // From here db_ owns the handle and closes it, also when a later step of the setup fails.
        db_.reset(raw);
        db::sqlitefn::RegisterServerFunctions(raw);
        // A function of the suite's database, registered by name as the embedded database does.
        sqlite3_create_function_v2(
            raw, "fn_GetOldHospNum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context* ctx, int, sqlite3_value** argv) {
                const std::string text = "OLD-" + std::string(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
                // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the string
                // is destroyed when the function returns.
                sqlite3_result_text(ctx, text.c_str(), -1, SQLITE_TRANSIENT);
            },
            nullptr, nullptr, nullptr);
        // The clock is fixed at Saturday, 10 January 2026, 15:04:05, so results built on GETDATE()
        // can be written down as constants. The former clock is kept for TearDown.
        previousClock_ = db::sqlitefn::SetServerClock([] { return QDateTime(QDate(2026, 1, 10), QTime(15, 4, 5)); });
        // The schemas carry the T-SQL database names because Run translates without a resolver.
        // Each ATTACH of ':memory:' opens a separate database.
        Exec("ATTACH ':memory:' AS PATIENT_DATA");
        Exec("ATTACH ':memory:' AS STATION");
        Exec("CREATE TABLE PATIENT_DATA.tbPatient (HospNum TEXT, LastName TEXT, BirthDate TEXT, Balance REAL)");
        // The rows are chosen for the cases: two trailing blanks in 'SANTOS  ' for LEN and RTRIM,
        // a Null balance for ISNULL, and birth dates whose order differs from that of the numbers.
        Exec("INSERT INTO PATIENT_DATA.tbPatient VALUES ('001', 'DELA CRUZ', '1980-02-29 00:00:00', 10.5),"
             " ('002', 'SANTOS  ', '1975-06-01 00:00:00', 0), ('003', 'REYES', '1990-12-31 00:00:00', NULL)");
        // An INTEGER PRIMARY KEY is SQLite's rowid, so last_insert_rowid() returns this ID after
        // an insert.
        Exec("CREATE TABLE STATION.tbLog (ID INTEGER PRIMARY KEY, Station TEXT, LoggedAt TEXT)");
    }
    // The clock is shared beyond this fixture, so the fixed time would otherwise leak into tests
    // that run later in the same process.
    void TearDown() override { db::sqlitefn::SetServerClock(previousClock_); }

    // A failed ASSERT leaves only this helper, so the lines after a call still run. When that
    // happens in SetUp, gtest does not start the test body.
    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // Translates, binds (positional values by their source position, variables by name) and runs; gives the rows
    // as "a|b,c|d" ("NULL" for Null), or "error: ..." .
    std::string Run(const QString& tsql, const QVariantList& positional, const std::map<QString, QVariant>& named)
    {
        // A refusal by Translate leaves Run as a db::Error; the "error: " texts are for what
        // SQLite reports.
        const db::tsql::Translation t = Translate(tsql);
        sqlite3_stmt* raw = nullptr;
        const QByteArray sql = t.sql.toUtf8();
        if (sqlite3_prepare_v2(db_.get(), sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
            return "error: " + std::string(sqlite3_errmsg(db_.get()));
        // Finalizes the statement on each way out. sqlite3_close refuses to close a connection
        // that still has open statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
        // The translation must describe exactly the placeholders SQLite finds in the text, or the
        // loop below would bind the wrong ones.
        EXPECT_EQ(sqlite3_bind_parameter_count(raw), t.sourceIndex.size());
        for (int k = 0; k < t.sourceIndex.size(); ++k) {
            // The index k is the output position, and SQLite counts parameters from 1. For TOP (?)
            // with the values 2 and "001", sourceIndex is 1, 0: the comparison gets "001" first
            // and LIMIT gets 2. A variable missing from the map makes at() throw.
            const QVariant v = t.sourceIndex[k] >= 0 ? positional.value(t.sourceIndex[k]) : named.at(t.parameterNames[k]);
            // Integers are bound as integers and other values as text, which keeps the zeros of
            // "001". The text is copied by SQLite because the UTF-8 buffer is a temporary that
            // ends with the call.
            if (v.typeId() == QMetaType::Int)
                sqlite3_bind_int64(raw, k + 1, v.toLongLong());
            else
                sqlite3_bind_text(raw, k + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        std::string rows;
        int rc;
        // Errors raised by a function while it runs, such as a failed date conversion, show up
        // here and not at prepare, so the last code is kept and examined after the loop. An INSERT
        // gives no rows and ends with an empty text.
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            if (!rows.empty())
                rows += ',';
            for (int c = 0; c < sqlite3_column_count(raw); ++c) {
                if (c > 0)
                    rows += '|';
                // SQLite turns numbers into text for this call and returns a null pointer for
                // Null, which must not be appended to a string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                rows += text ? text : "NULL";
            }
        }
        if (rc != SQLITE_DONE)
            return "error: " + std::string(sqlite3_errmsg(db_.get()));
        return rows;
    }

    // Starts empty and is filled by SetUp. The fixture is destroyed after TearDown, when the
    // statements of Run are already finalized.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
    db::sqlitefn::Clock previousClock_;
};

TEST_F(TsqlOnSqlite, TranslationTable)
{
    // Values for '?' stand in source order and variables under their names without the '@'; result
    // has the form that Run returns.
    struct RunCase {
        const char* tsql;
        QVariantList positional;
        std::map<QString, QVariant> named;
        std::string result;
    };
    // Asked from the same source as HOST_NAME(), so the expected log row holds on whichever
    // machine runs the test.
    const QString host = db::sqlitefn::HostName();
    // The cases share one database and run in order: the INSERT must precede the two that read its
    // identity and its row. DATEDIFF counts boundaries crossed, so 10:59 to 11:01 is 1 hour, and
    // 1980 to 2026 is 46 years although the birthday is still to come. Dates are stored as
    // year-first text, so '01/01/1985' has to be converted before comparing: 1980 and 1975 then
    // sort below it, and 1990 does not.
    const RunCase cases[] = {
        {"SELECT LastName FROM patient_data..TBPATIENT WHERE HospNum = ?", {"001"}, {}, "DELA CRUZ"},
        {"SELECT COUNT(*) FROM Patient_Data.DBO.tbPatient", {}, {}, "3"},
        {"SELECT PATIENT_DATA.dbo.fn_GetOldHospNum(HospNum) FROM [PATIENT_DATA]..[tbPatient] WHERE HospNum = '001'",
         {}, {}, "OLD-001"},
        {"SELECT TOP 2 HospNum FROM PATIENT_DATA..tbPatient ORDER BY HospNum DESC", {}, {}, "003,002"},
        {"SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE HospNum IN "
         "(SELECT TOP 1 HospNum FROM PATIENT_DATA.dbo.tbPatient ORDER BY BirthDate)",
         {}, {}, "002"},
        // the count of TOP (?) keeps its own value although its '?' moved behind the others
        {"SELECT TOP (?) HospNum FROM PATIENT_DATA..tbPatient WHERE HospNum > ? ORDER BY HospNum", {2, "001"}, {},
         "002,003"},
        {"SELECT HospNum FROM PATIENT_DATA..tbPatient WITH (NOLOCK) WHERE LastName = @Name AND HospNum <> ?", {"009"},
         {{"Name", "REYES"}}, "003"},
        {"SELECT ISNULL(Balance, 0) FROM PATIENT_DATA..tbPatient WHERE HospNum = '003'", {}, {}, "0"},
        {"SELECT LEN(LastName), LEN(NULL) FROM PATIENT_DATA..tbPatient WHERE HospNum = '002'", {}, {}, "6|NULL"},
        {"SELECT CONCAT(RTRIM(LastName), ', ', Balance, NULL) FROM PATIENT_DATA..tbPatient WHERE HospNum = '001'", {}, {},
         "DELA CRUZ, 10.5"},
        {"SELECT DATEDIFF(hour, '2026-01-05 10:59:00', '2026-01-05 11:01:00'), DATEDIFF(yy, BirthDate, GETDATE()) "
         "FROM PATIENT_DATA..tbPatient WHERE HospNum = '001'",
         {}, {}, "1|46"},
        {"SELECT DATEPART(dw, GETDATE()), YEAR(GETDATE()), MONTH(CURRENT_TIMESTAMP), DAY(DATEADD(day, 1, GETDATE()))",
         {}, {}, "7|2026|1|11"},
        {"SELECT CONVERT(varchar(10), GETDATE(), 101), CONVERT(varchar, GETDATE(), 120)", {}, {},
         "01/10/2026|2026-01-10 15:04:05"},
        {"SELECT CONVERT(datetime, ?), CAST('42' AS int) + 1", {"02/29/2024"}, {}, "2024-02-29 00:00:00|43"},
        {"SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE BirthDate < CONVERT(datetime, '01/01/1985')"
         " ORDER BY HospNum",
         {}, {}, "001,002"},
        {"SELECT LEFT('abcdef', 2), RIGHT('abcdef', 2), SUBSTRING('abcdef', 2, 3), CHARINDEX('C', 'abcdef')", {}, {},
         "ab|ef|bcd|3"},
        {"SELECT 'DB..x', 'TOP 5', '--', N'ñ' -- TOP 5", {}, {}, "DB..x|TOP 5|--|ñ"},
        {"INSERT INTO STATION..tbLog (Station, LoggedAt) VALUES (HOST_NAME(), GETDATE());", {}, {}, ""},
        {"SELECT SCOPE_IDENTITY(), @@IDENTITY", {}, {}, "1|1"},
        {"SELECT ID, Station, LoggedAt FROM STATION.dbo.tbLog", {}, {},
         QStringLiteral("1|%1|2026-01-10 15:04:05").arg(host).toStdString()},
        {"SELECT CONVERT(datetime, 'garbage')", {}, {},
         "error: Conversion failed when converting date and/or time from character string."},
    };
    // A mismatch does not stop the loop, so one failing INSERT may show up again in the cases that
    // depend on it.
    for (const RunCase& c : cases)
        EXPECT_EQ(Run(QString::fromUtf8(c.tsql), c.positional, c.named), c.result) << c.tsql;
}

} // namespace
