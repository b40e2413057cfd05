#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace {

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        suite = std::make_unique<testsupport::SuiteDb>();
        conn().Execute("CREATE TABLE STATION..tbScratch (Code VARCHAR(10) PRIMARY KEY, Amount REAL, Note VARCHAR(50), Picture VARBINARY(8000))");
        conn().Execute("CREATE TABLE PATIENT_DATA..tbCounter (Name VARCHAR(10) PRIMARY KEY, Counter INTEGER)");
        conn().Execute("INSERT INTO PATIENT_DATA..tbCounter (Name, Counter) VALUES (?, ?)", {"ER", 0});
    }
    db::Connection& conn() { return suite->Conn(); }
    int Count(const QString& table)
    {
        return conn().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(table)).Value(0).toInt();
    }
    std::unique_ptr<testsupport::SuiteDb> suite;
};

TEST_F(ConnectionTest, ReadsByNameAnyCaseAndKeepsNullApartFromEmpty)
{
    conn().Execute("INSERT INTO station..TBSCRATCH (Code, Amount, Note) VALUES (?, ?, ?)", {"A", 1.5, ""});
    conn().Execute("INSERT INTO Station.dbo.tbScratch (Code, Amount, Note) VALUES (?, ?, ?)", {"B", 2.0, nullptr});
    db::Recordset rs = conn().OpenRecordset("SELECT Code, Amount, Note FROM STATION..tbScratch ORDER BY Code");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Text("code"), "A");
    EXPECT_FALSE(rs.IsNull("NOTE"));
    EXPECT_EQ(rs.Text("Note"), "");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsNull("Note"));
    EXPECT_DOUBLE_EQ(rs.Value(1).toDouble(), 2.0);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.Value("Code"), db::Error);
    rs.MoveFirst();
    EXPECT_THROW(rs.Value("NoSuchField"), db::Error);
    EXPECT_FALSE(rs.TryValue("NoSuchField").has_value());
}

TEST_F(ConnectionTest, TextComparisonIgnoresLetterCase)
{
    conn().Execute("INSERT INTO STATION..tbScratch (Code, Note) VALUES (?, ?)", {"A", "Final"});
    EXPECT_EQ(conn().OpenRecordset("SELECT Code FROM STATION..tbScratch WHERE Note = ?", {"FINAL"}).RecordCount(), 1);
}

TEST_F(ConnectionTest, ValuesNeverBecomeStatementText)
{
    const QString hostile = "x'); DELETE FROM STATION..tbScratch; --";
    conn().Execute("INSERT INTO STATION..tbScratch (Code, Note) VALUES (?, ?)", {"A", hostile});
    EXPECT_EQ(conn().OpenRecordset("SELECT Note FROM STATION..tbScratch WHERE Code = ?", {"A"}).Text("Note"), hostile);
    EXPECT_THROW(conn().Execute("DELETE FROM STATION..tbScratch; DELETE FROM PATIENT_DATA..tbCounter"), db::Error);
    EXPECT_THROW(conn().OpenRecordset("SELECT Code FROM STATION..tbScratch WHERE Code = ?"), db::Error)
        << "a placeholder without its value";
    EXPECT_THROW(conn().OpenRecordset("SELECT Code FROM STATION..tbScratch", {"A"}), db::Error) << "a value without a placeholder";
    EXPECT_EQ(Count("STATION..tbScratch"), 1);
}

TEST_F(ConnectionTest, ErrorCarriesTheDatabaseDescription)
{
    try {
        conn().OpenRecordset("SELECT NoSuchColumn FROM STATION..tbScratch");
        FAIL() << "expected an error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.Description().contains("NoSuchColumn")) << e.Description().toStdString();
    }
}

TEST_F(ConnectionTest, ATransactionTheDatabaseEndedRunsNoFurtherStatement)
{
    // A trigger that ends the whole transaction, as some errors do in SQLite.
    conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_x BEFORE INSERT ON tbScratch WHEN NEW.Code = 'X' "
                                        "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END")
                             .arg(conn().SchemaName(QStringLiteral("STATION"))));
    conn().BeginTrans();
    conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"A"});
    EXPECT_THROW(conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"X"}), db::Error);
    // The caller went on as if only that statement had failed: nothing more may run, or be kept, on its own.
    EXPECT_THROW(conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"B"}), db::Error);
    EXPECT_THROW(conn().Execute("UPDATE PATIENT_DATA..tbCounter SET Counter = 5"), db::Error);
    EXPECT_THROW(conn().CommitTrans(), db::Error);
    conn().RollbackTrans();
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Count("STATION..tbScratch"), 0);
    EXPECT_EQ(conn().OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbCounter").Value(0).toInt(), 0);
    // The connection works again after the rollback.
    conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"C"});
    EXPECT_EQ(Count("STATION..tbScratch"), 1);
}

TEST_F(ConnectionTest, TransactionRolledBackByErrorAndByLeavingScope)
{
    try {
        db::Transaction tx(conn());
        conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"A"});
        conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"A"}); // duplicate key
        tx.Commit();
        FAIL() << "expected the duplicate to fail";
    } catch (const db::Error&) {
    }
    EXPECT_FALSE(conn().InTransaction());
    EXPECT_EQ(Count("STATION..tbScratch"), 0);

    {
        db::Transaction tx(conn());
        conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"B"});
        conn().Execute("UPDATE PATIENT_DATA..tbCounter SET Counter = 99");
    } // no Commit
    EXPECT_EQ(Count("STATION..tbScratch"), 0);
    EXPECT_EQ(conn().OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbCounter").Value(0).toInt(), 0);

    {
        db::Transaction tx(conn());
        conn().Execute("INSERT INTO STATION..tbScratch (Code) VALUES (?)", {"C"});
        tx.Commit();
    }
    EXPECT_EQ(Count("STATION..tbScratch"), 1);
    // One level only.
    conn().BeginTrans();
    EXPECT_THROW(conn().BeginTrans(), db::Error);
    conn().RollbackTrans();
}

TEST_F(ConnectionTest, OptimisticUpdateFailsAfterAnotherStationChangedTheRow)
{
    auto other = suite->OpenAnother();
    db::Recordset mine = conn().OpenUpdatable("PATIENT_DATA..tbCounter", "Name = ?", {"ER"});
    db::Recordset theirs = other->OpenUpdatable("PATIENT_DATA..tbCounter", "Name = ?", {"ER"});
    theirs.SetValue("Counter", theirs.Value("Counter").toInt() + 1);
    theirs.Update();
    mine.SetValue("Counter", mine.Value("Counter").toInt() + 1);
    EXPECT_THROW(mine.Update(), db::Error);
    EXPECT_EQ(conn().OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbCounter").Value(0).toInt(), 1);
    // Read again, the update goes through.
    mine = conn().OpenUpdatable("PATIENT_DATA..tbCounter", "Name = ?", {"ER"});
    mine.SetValue("Counter", mine.Value("Counter").toInt() + 1);
    mine.Update();
    EXPECT_EQ(conn().OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbCounter").Value(0).toInt(), 2);
}

TEST_F(ConnectionTest, UpdatableRecordsetAddsRowsWithPictures)
{
    QByteArray picture(5000, '\0');
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7);
    db::Recordset rs = conn().OpenUpdatable("STATION..tbScratch", "Code = ?", {"P"});
    EXPECT_TRUE(rs.IsEOF());
    rs.AddNew();
    rs.SetValue("Code", "P");
    rs.SetValue("Picture", picture);
    rs.Update();
    db::Recordset back = conn().OpenUpdatable("STATION..tbScratch", "Code = ?", {"P"});
    EXPECT_EQ(back.Value("Picture").toByteArray(), picture);
    back.SetValue("Note", "drawn");
    back.Update(); // pictures are not compared, the row is found
    EXPECT_EQ(conn().OpenRecordset("SELECT Note FROM STATION..tbScratch").Text("Note"), "drawn");
}

// Two stations drawing numbers from one counter row at the same moment never get the same number.
TEST_F(ConnectionTest, TwoConnectionsDrawingACounterNeverShareANumber)
{
    const QString folder = suite->Folder();
    constexpr int perStation = 150;
    std::vector<int> drawn[2];
    std::atomic<int> failures{0};
    auto station = [&](int which) {
        try {
            auto c = suitedb::Open(folder);
            for (int i = 0; i < perStation; ++i) {
                db::Transaction tx(*c);
                c->Execute("UPDATE PATIENT_DATA..tbCounter SET Counter = Counter + 1 WHERE Name = ?", {"ER"});
                drawn[which].push_back(c->OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbCounter WHERE Name = ?", {"ER"})
                                           .Value(0)
                                           .toInt());
                tx.Commit();
            }
        } catch (const db::Error& e) {
            ADD_FAILURE() << e.Description().toStdString();
            ++failures;
        }
    };
    std::thread a(station, 0), b(station, 1);
    a.join();
    b.join();
    ASSERT_EQ(failures, 0);
    QSet<int> all;
    for (auto& list : drawn)
        for (int n : list)
            all.insert(n);
    EXPECT_EQ(all.size(), 2 * perStation);
    EXPECT_EQ(conn().OpenRecordset("SELECT Counter FROM PATIENT_DATA..tbCounter").Value(0).toInt(), 2 * perStation);
}

// A station's work rows are keyed by its connection's @@SPID: two connections to the same file never share one,
// and a connection keeps its own for as long as it is open.
TEST_F(ConnectionTest, EachConnectionReadsItsOwnSpid)
{
    auto other = suitedb::Open(suite->Folder());
    const QVariant mine = conn().OpenRecordset("SELECT @@SPID AS Spid").Value(0);
    const QVariant theirs = other->OpenRecordset("SELECT @@spid").Value(0);
    ASSERT_FALSE(db::IsNull(mine));
    EXPECT_GT(mine.toLongLong(), 0);
    EXPECT_NE(mine.toLongLong(), theirs.toLongLong());
    EXPECT_EQ(conn().OpenRecordset("SELECT @@SPID").Value(0).toLongLong(), mine.toLongLong());
    conn().Execute("INSERT INTO STATION..tbScratch (Code, Amount) VALUES (?, @@SPID)", {"S"});
    EXPECT_EQ(other->OpenRecordset("SELECT COUNT(*) FROM STATION..tbScratch WHERE Amount = @@SPID").Value(0).toInt(), 0);
    EXPECT_EQ(conn().OpenRecordset("SELECT COUNT(*) FROM STATION..tbScratch WHERE Amount = @@SPID").Value(0).toInt(), 1);
}

TEST_F(ConnectionTest, TypedDateArgumentIsStoredAsIsoText)
{
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    conn().Execute("INSERT INTO STATION..tbStationLogs (Idnum, Transdate) VALUES (?, ?)",
                   {"1B", db::DateArg{when, "mm/dd/yyyy hh:mm:ss AM/PM"}});
    conn().Execute("INSERT INTO STATION..tbStationLogs (Idnum, Transdate) VALUES (?, ?)", {"2B", db::DateArg{when, "mm/dd/yyyy"}});
    db::Recordset rs = conn().OpenRecordset("SELECT Transdate FROM STATION..tbStationLogs ORDER BY Idnum");
    EXPECT_EQ(rs.Text(0), "2026-03-07 14:05:09");
    rs.MoveNext();
    EXPECT_EQ(rs.Text(0), "2026-03-07");
    // And it compares as a date.
    auto count = [&](const char* condition, const db::DateArg& d) {
        return conn().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE %1").arg(condition), {d})
            .Value(0)
            .toInt();
    };
    EXPECT_EQ(count("Transdate < ?", {QDateTime(QDate(2026, 3, 8), QTime(0, 0)), "mm/dd/yyyy"}), 2);
    EXPECT_EQ(count("Transdate >= ?", {QDateTime(QDate(2026, 3, 7), QTime(14, 0)), "mm/dd/yyyy hh:mm:ss AM/PM"}), 1);
    EXPECT_EQ(count("DATEDIFF(day, Transdate, ?) = 1", {QDateTime(QDate(2026, 3, 8), QTime(0, 1)), "mm/dd/yyyy hh:mm:ss AM/PM"}), 2);
}

TEST(DateText, FormatsTheCallsFormats)
{
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(db::FormatDateText(when, "mm/dd/yyyy"), "03/07/2026");
    EXPECT_EQ(db::FormatDateText(when, "mm/dd/yyyy hh:mm:ss AM/PM"), "03/07/2026 02:05:09 PM");
    EXPECT_EQ(db::FormatDateText(QDateTime(QDate(2026, 3, 7), QTime(0, 30)), "mm/dd/yyyy hh:mm:ss AM/PM"), "03/07/2026 12:30:00 AM");
    EXPECT_EQ(db::FormatDateText(when, "yyyy/mm/dd"), "2026/03/07");
    EXPECT_EQ(db::ParseDateText("2026-03-07 14:05:09"), when);
    EXPECT_EQ(db::ParseDateText("03/07/2026 02:05:09 PM"), when);
    EXPECT_FALSE(db::ParseDateText("13/45/2026").isValid());
}

TEST(ProcedureNames, ParseEveryWayTheProgramWritesThem)
{
    struct Case {
        const char* text;
        const char* database;
        const char* name;
    } cases[] = {{"STATION..sp_X", "STATION", "sp_X"},
                 {"PATIENT_DATA.dbo.sp_Y", "PATIENT_DATA", "sp_Y"},
                 {"dbo.sp_Z", "", "sp_Z"},
                 {"sp_W", "", "sp_W"}};
    for (const Case& c : cases) {
        const auto pn = db::ParseProcedureName(c.text);
        EXPECT_EQ(pn.database, c.database) << c.text;
        EXPECT_EQ(pn.name, c.name) << c.text;
    }
}

} // namespace
