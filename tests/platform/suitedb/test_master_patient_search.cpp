// The registration's master search procedure by name: a typed name is a prefix of the stored name in any letter
// case, every character taken as it stands, and the procedure lists exactly the patients the plain LIKE lists, in
// the same order; its statement stays prepared from one name to the next.

#include "support/SuiteFixture.h"

#include "platform/db/Like.h"
#include "platform/db/SqliteFunctions.h"

#include <gtest/gtest.h>

#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

namespace {

const QString kProcedure = QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch");

// One database serves all the tests of the class. Rows that a test adds stay for the next one, so
// the comparisons take their expected list from a query on the same table and not from fixed
// numbers.
class MasterPatientSearchProcedure : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        suite = new testsupport::SuiteDb;
        db::Connection& c = suite->Conn();
        db::Transaction tx(c);
        // Names stored as typed at other stations (some in small letters), and names whose characters sit at the
        // edges of a prefix's range: the letters around '@', '[' and '`', the escape character, the wildcards and
        // a letter beyond ASCII.
        const char* names[][2] = {
            {"SANTOS", "JUAN"},     {"santos jr", "ana"},   {"Santos-Cruz", "JUANITA"}, {"SANTOSZ", "PEDRO"},
            {"SANTOT", "JUAN"},     {"SANTO[", "LUZ"},      {"SANTO@X", "LUZ"},         {"SANTO`", "LUZ"},
            {"SANT_OS", "JOSE"},    {"SAN%TOS", "JOSE"},    {"SANTXOS", "JOSE"},        {"D!ANGELO", "MARIA"},
            {"D'ANGELO", "MARIA"},  {"AB[C", "ROSA"},       {"ABC", "ROSA"},            {"NUÑEZ", "ELENA"},
            {"NUñEZ", "ELENA"},     {"NUNEZ", "ELENA"},     {"A@", "X"},                {"A[", "X"},
            {"Aa", "X"},            {"A`", "X"},            {"AZ", "X"},                {"A{", "X"},
            {"Z", "X"},             {"z", "Y"},             {"{", "X"},                 {"~TILDE", "X"},
            {"", "EMPTY"},          {"SANTOS", "juan carlos"},
        };
        // Numbers the patients P0001, P0002 and so on. The braces evaluate their items from left
        // to right, so the middle name's test sees the number already raised: every third patient,
        // P0003, P0006 and so on, is a DELA, and the others have a null middle name.
        int n = 0;
        for (const auto& [last, first] : names)
            c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)",
                      {QString("P%1").arg(++n, 4, 10, QChar('0')), QString::fromUtf8(last), QString::fromUtf8(first),
                       n % 3 == 0 ? QString("DELA") : QString()});
        // A null last name matches no LIKE, so this patient can be found by first name only.
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('P9999', NULL, 'NONAME')");
        tx.Commit();
    }
    static void TearDownTestSuite()
    {
        delete suite;
        suite = nullptr;
    }

    // The hospital numbers the procedure lists for the names given, in its order.
    static QStringList Searched(const QString& last, const QString& first = {}, const QString& middle = {})
    {
        // The procedure takes eight arguments by position; only the three names vary here, and the
        // rest stay empty or zero.
        db::Recordset rs =
            suite->Conn().ExecuteProcedure(kProcedure, {last, first, middle, QString(), QString(), QString(), 0, 0});
        QStringList hosp;
        for (; !rs.IsEOF(); rs.MoveNext())
            hosp << rs.Text(3);
        return hosp;
    }
    // What the plain LIKE of every name given lists, in the procedure's order.
    static QStringList Liked(const QString& last, const QString& first = {}, const QString& middle = {})
    {
        // Builds one condition for each name given, with the arguments in the same order. "SANTOS
        // " and "JUAN" become LastName LIKE ? AND FirstName LIKE ?, bound to the prefixes of the
        // trimmed names.
        QString where;
        db::Args args;
        const std::pair<const char*, QString> parts[] = {{"LastName", last}, {"FirstName", first}, {"MiddleName", middle}};
        for (const auto& [column, typed] : parts) {
            if (typed.trimmed().isEmpty())
                continue;
            where += (where.isEmpty() ? " WHERE " : " AND ") + QString(column) + " LIKE ?" + db::kLikeEscape;
            args.emplace_back(db::LikePrefix(typed.trimmed()));
        }
        // Without any name there is no condition, and the query would list the whole table; the
        // procedure is expected to list nobody.
        if (where.isEmpty())
            return {};
        // The hospital number comes last in the order, so patients with equal names have a fixed
        // place and the two lists can be compared item by item.
        db::Recordset rs = suite->Conn().OpenRecordset(
            "SELECT TOP 500 HospNum FROM PATIENT_DATA..tbMaster" + where +
                " ORDER BY LastName, FirstName, MiddleName, HospNum",
            args);
        QStringList hosp;
        for (; !rs.IsEOF(); rs.MoveNext())
            hosp << rs.Text(0);
        return hosp;
    }

    static testsupport::SuiteDb* suite;
};
testsupport::SuiteDb* MasterPatientSearchProcedure::suite = nullptr;

TEST_F(MasterPatientSearchProcedure, ListsExactlyWhatThePlainLikeListsInTheSameOrder)
{
    struct Case {
        const char* last;
        const char* first;
        int atLeast; // rows the case must find, so that an empty answer on both sides cannot pass unseen
    };
    // The numbers are minimums. "SANTOS" finds SANTOS twice, santos jr, Santos-Cruz and SANTOSZ,
    // which makes 5; "SANTO" adds SANTOT, SANTO[, SANTO@X and SANTO`, which makes 9. "SANT%" has 0
    // because the percent sign is an ordinary character and no stored name begins that way.
    const Case cases[] = {
        {"SANTOS", "", 5},  {"santos", "", 5},   {"SaNtOs", "", 5},   {"SANTO", "", 9},  {"SANTOS ", "", 5},
        {"SANTOSZ", "", 1}, {"santosz", "", 1},  {"SANTO@", "", 1},   {"SANTO[", "", 1},  {"SANTO`", "", 1},
        {"SANT_", "", 1},   {"SAN%", "", 1},     {"SANT%", "", 0},    {"D!", "", 1},      {"D'", "", 1},
        {"AB[", "", 1},     {"NUÑ", "", 1},      {"NUñ", "", 1},      {"A@", "", 1},      {"A", "", 6},
        {"a", "", 6},       {"A`", "", 1},       {"Z", "", 2},        {"z", "", 2},       {"{", "", 1},
        {"~", "", 1},       {"@", "", 0},        {"%", "", 0},        {"_", "", 0},       {"!", "", 0},
        {"SANTOS", "JUAN", 2}, {"santos", "Juan", 2}, {"", "juan", 4}, {"", "", 0},       {"", "X", 7},
    };
    for (const Case& c : cases) {
        const QString last = QString::fromUtf8(c.last), first = QString::fromUtf8(c.first);
        SCOPED_TRACE(QString("'%1' '%2'").arg(last, first).toStdString());
        const QStringList expected = Liked(last, first);
        // Joined into one string, the lists are compared by content and order together, and a
        // failure prints both in full.
        EXPECT_EQ(Searched(last, first).join(' ').toStdString(), expected.join(' ').toStdString());
        EXPECT_GE(expected.size(), c.atLeast);
    }
    // The middle name alone and with the others.
    EXPECT_EQ(Searched("", "", "dela"), Liked("", "", "dela"));
    // Both conditions must hold: of the names that begin with A, only ABC, Aa and A{ fell on a
    // third number and have DELA.
    EXPECT_EQ(Searched("A", "", "DEL"), Liked("A", "", "DEL"));
    EXPECT_FALSE(Liked("", "", "dela").isEmpty());
}

TEST_F(MasterPatientSearchProcedure, TheSearchStatementIsNotPreparedAgainForEachName)
{
    // A first name goes with every last name, so the five calls ask for the same combination of
    // columns and differ in the bound values alone.
    for (const char* name : {"SANTOS", "ABC", "ZAMORA", "NUÑ", "SANTOS"})
        Searched(QString::fromUtf8(name), "J");
    // The driver's handle is a QVariant that holds the sqlite3 pointer itself, so its data is read
    // as a pointer to that pointer. The connection still owns the handle; it must not be closed
    // here.
    const QVariant handle = suite->Conn().Handle().driver()->handle();
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    int searches = 0;
    // Walks every statement still prepared on the connection, including those kept for later use.
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) {
        const QString sql = QString::fromUtf8(sqlite3_sql(s));
        if (!sql.contains("HouseStreet") || !sql.contains("LastName LIKE") || !sql.contains("FirstName LIKE"))
            continue; // not the search by last and first name
        ++searches;
        // SQLite raises this counter when it prepares a statement again by itself, as it may when
        // a bound value could change the query plan. The last argument, 0, reads the counter
        // without resetting it.
        EXPECT_EQ(sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0), 0) << sql.toStdString();
    }
    // Five searches must leave one statement; a second would mean that the text changed with the
    // name.
    EXPECT_EQ(searches, 1);
}

TEST_F(MasterPatientSearchProcedure, ListsTheBirthDateTheAgeOnTheServersTodayAndTheAddress)
{
    db::Connection& c = suite->Conn();
    struct Case {
        const char* hosp;
        QVariant birth;
        QVariant house, barangay;
        const char* shownBirth;
        const char* age;
        const char* address;
    };
    // The ages are counted on 9 March 2025. B01 turns 50 that day, B02 is still 49 until the next,
    // B04 is born that day and is 0, and B05 is born a day later and has no age. B07's 30 February
    // is no date, so both birth date and age stay blank. In the address, blank parts are dropped
    // together with their comma and the others are trimmed.
    const Case cases[] = {
        {"B01", "1975-03-09", "2 RIZAL ST.", "ZAPOTE", "03/09/1975", "50", "2 RIZAL ST., ZAPOTE"},
        {"B02", "1975-03-10 00:00:00", " 2 RIZAL ST. ", QVariant(), "03/10/1975", "49", "2 RIZAL ST."},
        {"B03", "1975-03-09 10:30:00", QVariant(), " JARO ", "03/09/1975", "50", "JARO"},
        {"B04", "2025-03-09", "", "", "03/09/2025", "0", ""},
        {"B05", "2025-03-10", "  ", "MALATE", "03/10/2025", "", "MALATE"},
        {"B06", QVariant(), "X", "Y", "", "", "X, Y"},
        {"B07", "1975-02-30", QVariant(), QVariant(), "", "", ""},
    };
    {
        db::Transaction tx(c);
        for (const Case& k : cases)
            c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, BirthDate, HouseStreet, Barangay) "
                      "VALUES (?, 'BIRTHDAY', 'X', ?, ?, ?)",
                      {QString(k.hosp), k.birth, k.house, k.barangay});
        tx.Commit();
    }
    // One minute before midnight, the day must still count as the 9th.
    const db::sqlitefn::Clock before =
        db::sqlitefn::SetServerClock([] { return QDateTime(QDate(2025, 3, 9), QTime(23, 59)); });
    db::Recordset rs = c.ExecuteProcedure(kProcedure, {"BIRTHDAY", "", "", "", "", "", 0, 0});
    // Put back before the checks, because a failed ASSERT leaves the test at once and would keep
    // the fixed clock for the tests after it.
    db::sqlitefn::SetServerClock(before);
    ASSERT_EQ(rs.RecordCount(), int(std::size(cases)));
    // All these patients share one name, so the order falls to the hospital number and the rows
    // come in the order of the cases.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hosp);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.Text(3), k.hosp);
        EXPECT_EQ(rs.Text(4), k.shownBirth);
        EXPECT_EQ(rs.Text(5), k.age);
        EXPECT_EQ(rs.Text(6), k.address);
        rs.MoveNext();
    }
}

} // namespace
