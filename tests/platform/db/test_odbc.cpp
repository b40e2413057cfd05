// The server back end's plumbing, exercised through the SQLite ODBC driver: the statements go to the driver
// unchanged, as they go to the suite's server.
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

class OdbcBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::ConnectionSettings s;
        s.backend = db::Backend::Odbc;
        s.odbcConnection = QStringLiteral("DRIVER={SQLite3};Database=%1;PWD=not-shown").arg(QDir(dir.path()).filePath("odbc.db"));
        conn = std::make_unique<db::Connection>(s);
        conn->Open();
        conn->Execute("CREATE TABLE tbLog (Code VARCHAR(10) PRIMARY KEY, Remarks VARCHAR(50), Transdate VARCHAR(30))");
    }
    int Rows() { return conn->OpenRecordset("SELECT COUNT(*) FROM tbLog").Value(0).toInt(); }
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
};

TEST_F(OdbcBackend, BoundParametersRoundTrip)
{
    const QString hostile = "O'Brien'); DELETE FROM tbLog; --";
    conn->Execute("INSERT INTO tbLog (Code, Remarks) VALUES (?, ?)", {"A", hostile});
    conn->Execute("INSERT INTO tbLog (Code, Remarks) VALUES (?, ?)", {"B", nullptr});
    db::Recordset rs = conn->OpenRecordset("SELECT Code, Remarks FROM tbLog WHERE Code = ?", {"A"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("remarks"), hostile);
    EXPECT_TRUE(conn->OpenRecordset("SELECT Remarks FROM tbLog WHERE Code = ?", {"B"}).IsNull("Remarks"));
    EXPECT_EQ(Rows(), 2);
}

TEST_F(OdbcBackend, TransactionRolledBack)
{
    {
        db::Transaction tx(*conn);
        conn->Execute("INSERT INTO tbLog (Code) VALUES (?)", {"A"});
        EXPECT_THROW(conn->Execute("INSERT INTO tbLog (Code) VALUES (?)", {"A"}), db::Error);
    }
    EXPECT_EQ(Rows(), 0);
    db::Transaction tx(*conn);
    conn->Execute("INSERT INTO tbLog (Code) VALUES (?)", {"B"});
    tx.Commit();
    EXPECT_EQ(Rows(), 1);
}

TEST_F(OdbcBackend, ErrorCarriesTheDriversDescription)
{
    try {
        conn->OpenRecordset("SELECT NoSuchColumn FROM tbLog");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.Description().contains("NoSuchColumn", Qt::CaseInsensitive)) << e.Description().toStdString();
    }
}

TEST_F(OdbcBackend, TypedDateTravelsAsTheCallsText)
{
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    conn->Execute("INSERT INTO tbLog (Code, Transdate) VALUES (?, ?)", {"A", db::DateArg{when, "mm/dd/yyyy hh:mm:ss AM/PM"}});
    conn->Execute("INSERT INTO tbLog (Code, Transdate) VALUES (?, ?)", {"B", db::DateArg{when, "yyyy/mm/dd"}});
    db::Recordset rs = conn->OpenRecordset("SELECT Transdate FROM tbLog ORDER BY Code");
    EXPECT_EQ(rs.Text(0), "03/07/2026 02:05:09 PM");
    rs.MoveNext();
    EXPECT_EQ(rs.Text(0), "2026/03/07");
}

TEST_F(OdbcBackend, ConnectionStringHandedOnHasNoPassword)
{
    EXPECT_FALSE(conn->ConnectionString().contains("not-shown"));
    EXPECT_TRUE(conn->ConnectionString().contains("SQLite3"));
}

TEST(OdbcBackendOpen, AnUnknownDriverIsAnError)
{
    db::ConnectionSettings s;
    s.backend = db::Backend::Odbc;
    s.odbcConnection = "DRIVER={No Such Driver};Database=x";
    db::Connection c(s);
    EXPECT_THROW(c.Open(), db::Error);
}

} // namespace
