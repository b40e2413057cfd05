/*
 * Checks how T-SQL text is refused, rewritten and run by the db layer. Some tests hand strings
 * straight to Translate, WithServerCollation or ParseProcedureName and look at the text or the
 * db::Error that comes back. The others open a testsupport::SuiteDb, create a small table in
 * STATION through its connection and judge by what a later query or an error shows. Error
 * descriptions are compared by wording, so changing a message breaks tests here. The log test also
 * replaces the process-wide Qt message handler and has to restore it before it checks the captured
 * lines.
 */
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Like.h"
#include "platform/db/Tsql.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include <iterator>

namespace {

using db::tsql::Translate;
using db::tsql::WithServerCollation;

// Turns the throw of Translate into a value: the error's description, or a null QString when the
// text translates. Qt compares null and empty strings as equal, so a db::Error without a
// description would pass for success. Other exception types are not caught and fail the test that
// called.
QString ErrorOfTranslation(const QString& tsql)
{
    try {
        Translate(tsql);
    } catch (const db::Error& e) {
        return e.Description();
    }
    return {};
}

// ---- What runs here runs on the server ------------------------------------------------------------------------

TEST(ServerSql, SqliteOnlySyntaxIsRefusedWithAClearError)
{
    // The texts hold one SQLite habit each, or two where the first is enough: the statement with
    // ifnull and substr has to name ifnull().
    struct Case {
        const char* tsql;
        const char* says; // a part of the error text
    } cases[] = {
        {"SELECT a FROM t ORDER BY a LIMIT 5", "LIMIT"},
        {"SELECT a || b FROM t", "'||'"},
        {"SELECT a FROM t WHERE a == 1", "'=='"},
        {"INSERT OR REPLACE INTO t (a) VALUES (1)", "INSERT OR"},
        {"INSERT OR IGNORE INTO t (a) VALUES (1)", "INSERT OR"},
        {"REPLACE INTO t (a) VALUES (1)", "REPLACE INTO"},
        {"INSERT INTO t (a) VALUES (1) ON CONFLICT (a) DO NOTHING", "ON CONFLICT"},
        {"SELECT date('now')", "date()"},
        {"SELECT datetime(a, '+1 day') FROM t", "datetime()"},
        {"SELECT strftime('%Y', a) FROM t", "strftime()"},
        {"SELECT julianday(a) - julianday(b) FROM t", "julianday()"},
        {"SELECT ifnull(a, 0), substr(b, 1, 2) FROM t", "ifnull()"},
        {"SELECT length(a) FROM t", "length()"},
        {"SELECT group_concat(a) FROM t", "group_concat()"},
        {"SELECT er_getdate()", "er_getdate()"},
        {"SELECT `a` FROM t", "backquotes"},
        {"SELECT a FROM t WHERE a IS b", "IS between"},
        {"SELECT a FROM t WHERE a NOTNULL", "NOTNULL"},
        {"CREATE TEMP TABLE x (a INT)", "CREATE TEMP"},
        // '+' next to a text: the server joins, SQLite would add them as numbers ('A' + 'B' gives 0)
        {"SELECT 'A' + 'B'", "'+' next to a text"},
        {"SELECT LastName + ', ' + FirstName FROM t", "'+' next to a text"},
        {"SELECT N'x' + a FROM t", "'+' next to a text"},
        {"SELECT RTRIM(a) + b FROM t", "'+' next to a text"},
        {"SELECT a + CONVERT(varchar(10), b) FROM t", "'+' next to a text"},
        {"SELECT CAST(a AS char(3)) + b FROM t", "'+' next to a text"},
    };
    for (const Case& c : cases) {
        // A statement that translates gives an empty error, and an empty text contains none of the
        // fragments, so silent acceptance fails here just as a wrong message does.
        const QString error = ErrorOfTranslation(QString::fromUtf8(c.tsql));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.tsql << " -> " << error.toStdString();
    }
}

TEST(ServerSql, TheServersOwnFormsStillTranslate)
{
    // Near neighbours of the refused forms. A '+' passes when a plain number stands beside it,
    // even in 1 + '5' or RIGHT(a, 4) + 1, while 'A' + 'B' does not. Words such as LIMIT and date()
    // are harmless inside a literal, brackets or double quotes, date may be a type after AS, LEFT
    // may start a join, and REPLACE is refused before INTO but not as a function call.
    const char* accepted[] = {
        "SELECT TOP 5 a FROM t ORDER BY a",
        "SELECT a + 1, a - b, ? + 1, CONVERT(int, a) + 2, LEN(a) + 1, RIGHT(a, 4) + 1, 1 + '5' FROM t",
        "SELECT CONCAT(LastName, ', ', FirstName) FROM t WHERE a IS NOT NULL OR b IS NULL",
        "SELECT ISNULL(a, 0), SUBSTRING(b, 1, 2), DATEADD(day, 1, GETDATE()) FROM t",
        "SELECT a FROM t WHERE a LIKE ? ESCAPE '!' AND b <> 'date(x) || LIMIT'",
        "SELECT [Limit], \"Date\" FROM t LEFT JOIN u ON u.a = t.a",
        "SELECT CAST(a AS date), CONVERT(datetime, b, 101) FROM t",
        "INSERT INTO t (a) VALUES (1)",
        "UPDATE t SET a = REPLACE(a, 'x', 'y')",
    };
    for (const char* tsql : accepted)
        EXPECT_EQ(ErrorOfTranslation(QString::fromUtf8(tsql)), QString()) << tsql;
}

TEST(ServerSql, CommentsAreDroppedNestedOnesToo)
{
    const QString sql = Translate(QStringLiteral("SELECT 1 /* outer /* inner */ still outer */ + 2 -- the end\n"
                                                 "FROM t /* a */WHERE a = ?"))
                            .sql;
    EXPECT_FALSE(sql.contains(QLatin1String("/*"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QLatin1String("outer"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QLatin1String("--"))) << sql.toStdString();
    // The comment leaves one blank in its place, next to the blank already written before it,
    // hence the two blanks. That keeps the words on both sides apart when a comment was all that
    // separated them.
    EXPECT_TRUE(sql.contains(QLatin1String("FROM t  WHERE a = ?"))) << sql.toStdString();
    // Two opening marks and one closing mark leave the depth at 1 when the text ends, which is an
    // error and not a comment running to the end.
    EXPECT_TRUE(ErrorOfTranslation(QStringLiteral("SELECT 1 /* a /* b */")).contains(QLatin1String("'*/'")));
}

TEST(ServerSql, DeepNestingIsAnErrorNotAStackOverflow)
{
    testsupport::SuiteDb suite;
    // 20000 levels would exhaust a recursive parser's stack, and 101 is refused as well. Together
    // with the 60 levels accepted below, this puts the deepest accepted nesting somewhere from 60
    // to 100.
    for (const int depth : {20000, 101}) {
        // QString(n, ch) repeats a character, so depth 2 would give SELECT ((1)).
        const QString query = QStringLiteral("SELECT ") + QString(depth, u'(') + u'1' + QString(depth, u')');
        try {
            suite.Conn().OpenRecordset(query); // as the report runtime sends its query
            ADD_FAILURE() << "no error at depth " << depth;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.Description().contains(QLatin1String("nested too deeply"))) << e.Description().toStdString();
        }
    }
    // Ordinary nesting has to keep working through the whole path, so this one is executed and its
    // value read, not merely translated.
    const QString fine = QStringLiteral("SELECT ") + QString(60, u'(') + u'7' + QString(60, u')') + QStringLiteral(" AS n");
    EXPECT_EQ(suite.Conn().OpenRecordset(fine).Value(0).toInt(), 7);
}

// ---- The DDL rewrite ------------------------------------------------------------------------------------------

TEST(ServerColumns, CollationGoesOnTextTypesOnlyNeverIntoLiteralsOrBracketedNames)
{
    // The column named [varchar] and the default 'char(5) text' both contain type words that must
    // stay untouched. Code brings its own COLLATE. That leaves Text, Note and n to receive NOCASE,
    // which is the count of 3 expected below.
    const QString ddl = WithServerCollation(
        QStringLiteral("CREATE TABLE t ([varchar] INT, Text VARCHAR(20) DEFAULT 'char(5) text', "
                       "Code CHAR(2) COLLATE BINARY, Note TEXT, n NVARCHAR(MAX), PRIMARY KEY (Code))"));
    EXPECT_TRUE(ddl.startsWith(QLatin1String("CREATE TABLE t ([varchar] INT, Text VARCHAR(20) COLLATE NOCASE ")))
        << ddl.toStdString();
    EXPECT_TRUE(ddl.contains(QLatin1String("DEFAULT 'char(5) text',"))) << ddl.toStdString();
    // The added constraint goes right behind the type, ahead of whatever the column already
    // declared. Note and n, which have no fixed width, are expected to go from the collation
    // straight to the comma.
    EXPECT_TRUE(ddl.contains(QLatin1String("Code CHAR(2) CONSTRAINT"))) << "its own collation kept: " << ddl.toStdString();
    EXPECT_EQ(ddl.count(QLatin1String("NOCASE")), 3) << ddl.toStdString();
    EXPECT_TRUE(ddl.contains(QLatin1String("Note TEXT COLLATE NOCASE,"))) << ddl.toStdString();
    EXPECT_TRUE(ddl.contains(QLatin1String("n NVARCHAR(MAX) COLLATE NOCASE,"))) << ddl.toStdString();
    // A type name inside a query is no column definition, so a statement that creates no columns
    // has to come back unchanged.
    const QString select = QStringLiteral("SELECT CONVERT(varchar(10), a) FROM t");
    EXPECT_EQ(WithServerCollation(select), select);
}

TEST(ServerColumns, TextLongerThanItsDeclaredWidthIsRefusedAsTheServerDoes)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    c.Execute("CREATE TABLE STATION..tbWidths (Code VARCHAR(5) NOT NULL, Name NVARCHAR(3), Sex CHAR(1), Note TEXT)");
    // A column added later has to get its width check too, so Extra takes part in the cases below.
    c.Execute("ALTER TABLE STATION..tbWidths ADD COLUMN Extra VARCHAR(2)");
    // These values fit exactly. ABCDE fills VARCHAR(5), and ÑÖÜ fills NVARCHAR(3) with three
    // characters that take six bytes in UTF-8, so a width must count characters and not bytes.
    // TEXT has no width and takes 5000.
    c.Execute("INSERT INTO STATION..tbWidths (Code, Name, Sex, Note, Extra) VALUES (?, ?, ?, ?, ?)",
              {"ABCDE", QString::fromUtf8("ÑÖÜ"), "F", QString(5000, u'x'), nullptr});
    // Each value is one character too long for its column: 6 for 5, 4 for 3, 2 for 1. The number
    // 123 is measured by its digits, 3 for VARCHAR(2), so binding an integer does not get round
    // the width.
    struct Case {
        const char* column;
        QVariant value;
    } cases[] = {{"Code", "ABCDEF"}, {"Name", "ABCD"}, {"Sex", "MF"}, {"Extra", 123}};
    for (const Case& k : cases) {
        const QString column = QString::fromUtf8(k.column);
        try {
            // A column name cannot be bound as a parameter, so it is put into the text; the value
            // itself is bound.
            c.Execute(QStringLiteral("UPDATE STATION..tbWidths SET %1 = ?").arg(column), {k.value});
            ADD_FAILURE() << k.column << " took a longer value";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.Description(), QStringLiteral("String or binary data would be truncated in table "
                                                      "'tbWidths', column '%1'.")
                                           .arg(column));
        }
    }
    // The refused updates must have left the row as it was inserted.
    EXPECT_EQ(c.OpenRecordset("SELECT Code FROM STATION..tbWidths").Text(0), "ABCDE");

    // The suite's own tables carry the server's widths.
    EXPECT_THROW(c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)",
                           {"H1", QString(51, u'A')}),
                 db::Error);
    // 50 characters pass where 51 were refused, which fixes the width of LastName exactly. An
    // error here would leave the test as an exception and fail it.
    c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)", {"H1", QString(50, u'A')});
}

// A text comes back as it was bound, in every script, and finds itself when bound again; an empty text stays
// empty and Null stays Null.
TEST(ServerColumns, TextsComeBackAsTheyWereBound)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    c.Execute("CREATE TABLE STATION..tbTexts (Id INT, Note TEXT)");
    // Null and empty come first because they are easily confused. The emoji takes two QChars and
    // four UTF-8 bytes, and the text with a zero character in the middle would shrink to "a"
    // wherever a length is taken from a terminator.
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("ABC"), QString::fromUtf8("ÑÖÜ ñ é"),
                             QString::fromUtf8("日本語"), QString::fromUtf8("\xF0\x9F\x98\x80 two"),
                             QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QString(5000, u'x')};
    // The caller decides what is Null: a null QString is sent as an empty db::Arg, the empty
    // string as a text.
    for (int i = 0; i < int(std::size(texts)); ++i)
        c.Execute("INSERT INTO STATION..tbTexts (Id, Note) VALUES (?, ?)",
                  {i, texts[i].isNull() ? db::Arg() : db::Arg(texts[i])});
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const db::Recordset rs = c.OpenRecordset("SELECT Note FROM STATION..tbTexts WHERE Id = ?", {i});
        ASSERT_FALSE(rs.IsEOF()) << i;
        EXPECT_EQ(rs.IsNull(QStringLiteral("Note")), texts[i].isNull()) << i;
        // Note = NULL is not true for any row, so the search below would count 0 for the Null row.
        if (texts[i].isNull())
            continue;
        EXPECT_EQ(rs.Value(QStringLiteral("Note")).toString(), texts[i]) << i;
        EXPECT_EQ(c.OpenRecordset("SELECT COUNT(*) FROM STATION..tbTexts WHERE Note = ?", {texts[i]}).Value(0).toInt(), 1)
            << i;
    }
}

// ---- Procedure names ------------------------------------------------------------------------------------------

TEST(ProcedureNameParts, EveryPartIsAPlainNameBeforeItGoesIntoTheExecText)
{
    // The field exec is the name put together again from its parts, without brackets or outer
    // blanks. An empty owner keeps both dots, as in STATION..sp_X, while two parts mean owner and
    // name with no database.
    struct Good {
        const char* text;
        const char* database;
        const char* owner;
        const char* name;
        const char* exec;
    } good[] = {{"STATION..sp_X", "STATION", "", "sp_X", "STATION..sp_X"},
                {"PATIENT_DATA.dbo.sp_Y", "PATIENT_DATA", "dbo", "sp_Y", "PATIENT_DATA.dbo.sp_Y"},
                {" [BILLING].[dbo].[sp_Z] ", "BILLING", "dbo", "sp_Z", "BILLING.dbo.sp_Z"},
                {"dbo.sp_W", "", "dbo", "sp_W", "dbo.sp_W"},
                {"sp_V", "", "", "sp_V", "sp_V"}};
    for (const Good& g : good) {
        const db::ProcedureName pn = db::ParseProcedureName(QString::fromUtf8(g.text));
        EXPECT_EQ(pn.database, g.database) << g.text;
        EXPECT_EQ(pn.owner, g.owner) << g.text;
        EXPECT_EQ(pn.name, g.name) << g.text;
        EXPECT_EQ(pn.ServerText(), g.exec) << g.text;
    }
    // Brackets are no way round the rule: [STATION;--] is refused although it is quoted. Also
    // refused are text behind a closing bracket, a fourth part, a leading dot and a missing
    // procedure name.
    const char* bad[] = {"PATIENT_DATA.dbo;DELETE FROM tbMaster--.sp_X",
                         "PATIENT_DATA.[dbo] x.sp_X",
                         "STATION..sp_X;DROP TABLE t",
                         "[STATION;--]..sp_X",
                         "srv.STATION.dbo.sp_X",
                         ".dbo.sp_X",
                         ".sp_X",
                         "STATION..",
                         ""};
    for (const char* text : bad)
        EXPECT_THROW(db::ParseProcedureName(QString::fromUtf8(text)), db::Error) << text;
}

// ---- Typed text in LIKE ---------------------------------------------------------------------------------------

TEST(LikePrefix, WildcardsTypedByTheUserMatchThemselves)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    c.Execute("CREATE TABLE STATION..tbNames (Name VARCHAR(20))");
    // The names come in pairs that differ where a wildcard would match: unescaped, 50% would also
    // find 50 PESOS and A_ would also find AXB.
    for (const char* name : {"50% OFF", "50 PESOS", "A_B", "AXB", "[X]", "X", "WOW!", "WOWS"})
        c.Execute("INSERT INTO STATION..tbNames (Name) VALUES (?)", {name});
    // Typing "a" finds both names in capitals, so matching ignores case. A_B comes before AXB
    // because NOCASE compares in lower case, where '_' (0x5F) precedes 'x' (0x78); by plain bytes
    // 'X' (0x58) would come first.
    struct Case {
        const char* typed;
        QStringList found;
    } cases[] = {{"50%", {"50% OFF"}}, {"A_", {"A_B"}}, {"[", {"[X]"}}, {"WOW!", {"WOW!"}}, {"a", {"A_B", "AXB"}}};
    for (const Case& k : cases) {
        // SQLite's LIKE has no escape character unless the statement names one, so kLikeEscape has
        // to accompany any pattern built by LikePrefix.
        db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Name FROM STATION..tbNames WHERE Name LIKE ?") +
                                               QLatin1String(db::kLikeEscape) + QStringLiteral(" ORDER BY Name"),
                                           {db::LikePrefix(QString::fromUtf8(k.typed))});
        QStringList found;
        for (; !rs.IsEOF(); rs.MoveNext())
            found << rs.Text(0);
        EXPECT_EQ(found, k.found) << k.typed;
    }
}

// ---- The statement log ----------------------------------------------------------------------------------------

QStringList* capturedLog = nullptr;
// A Qt message handler is a plain function without state of its own, so the target list and the
// former handler have to live outside it.
QtMessageHandler handlerBefore = nullptr;

// Copies messages of the er.db.sql category while a list is set and passes all messages on, so
// other output is not lost. handlerBefore is still null until qInstallMessageHandler has returned,
// hence its check.
void CaptureLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (capturedLog && context.category && qstrcmp(context.category, "er.db.sql") == 0)
        capturedLog->append(message);
    if (handlerBefore)
        handlerBefore(type, context, message);
}

TEST(StatementLog, WritesEachStatementsTextAndTimeButNeverItsValues)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    c.Execute("CREATE TABLE STATION..tbLogged (Code VARCHAR(20))");
    QStringList log;
    // The table was created before this point, so its statement is not in the list and the three
    // calls below account for all lines expected.
    capturedLog = &log;
    QLoggingCategory::setFilterRules(QStringLiteral("er.db.sql.debug=true"));
    handlerBefore = qInstallMessageHandler(CaptureLog);
    c.Execute("INSERT INTO STATION..tbLogged (Code) VALUES (?)", {"SECRET-VALUE-1"});
    c.OpenRecordset("SELECT Code FROM STATION..tbLogged WHERE Code = ?", {"SECRET-VALUE-2"});
    // A statement that fails must be logged as well, and its value must stay out of the log just
    // the same.
    EXPECT_THROW(c.Execute("UPDATE STATION..tbLogged SET Code = ? WHERE Nothing = 1", {"SECRET-VALUE-3"}), db::Error);
    // Restoring comes before the checks because ASSERT_EQ leaves the function at once, and
    // capturedLog would then point to a list that no longer exists.
    qInstallMessageHandler(handlerBefore);
    capturedLog = nullptr;
    // setFilterRules replaces the rules set by an earlier call, so an empty text takes back the
    // debug rule set above. With ER_SQL_LOG_DIR set, that rule stays on.
    if (!qEnvironmentVariableIsSet("ER_SQL_LOG_DIR"))
        QLoggingCategory::setFilterRules(QString());

    // The lines are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log[0].endsWith(QLatin1String(" ms: INSERT INTO STATION..tbLogged (Code) VALUES (?)"))) << log[0].toStdString();
    EXPECT_TRUE(log[1].endsWith(QLatin1String(" ms: SELECT Code FROM STATION..tbLogged WHERE Code = ?")));
    EXPECT_TRUE(log[2].contains(QLatin1String("WHERE Nothing = 1")));
    for (const QString& line : log) {
        bool ok = false;
        // Takes the text before the first blank: a line starting "0.42 ms: INSERT" gives 0.42,
        // which must read as a number.
        line.section(u' ', 0, 0).toDouble(&ok);
        EXPECT_TRUE(ok) << "starts with its time: " << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("SECRET"))) << line.toStdString();
    }
}

} // namespace
