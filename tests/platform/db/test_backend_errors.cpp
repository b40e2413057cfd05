#include "platform/db/Connection.h"
#include "platform/suitedb/SuiteDb.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// What the error box shows for the embedded database's own texts: the plain words, which database, and what to do.
TEST(BackendErrors, SqliteTextsBecomePlainWordsWithWhatToDo)
{
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"database is locked", "try again"},
        {"file is not a database", "damaged"},
        {"database disk image is malformed", "damaged"},
        {"disk I/O error", "call IT"},
        {"database or disk is full", "full"},
        {"unable to open database file", "call IT"},
    };
    for (const Case& c : cases) {
        const QString d = db::DescribeBackendError(QString::fromLatin1(c.text));
        EXPECT_TRUE(d.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << c.text << " -> " << d.toStdString();
        EXPECT_TRUE(d.contains("station's database")) << "names the database: " << d.toStdString();
        EXPECT_TRUE(d.endsWith(QStringLiteral("(%1)").arg(QLatin1String(c.text)))) << "keeps the original for IT";
    }
    EXPECT_EQ(db::DescribeBackendError("Invalid column name 'X'."), "Invalid column name 'X'.") << "other texts unchanged";
}

TEST(BackendErrors, ADamagedDatabaseFileSaysSoWhenOpened)
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("suite.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    db::ConnectionSettings s;
    s.backend = db::Backend::Embedded;
    s.folder = dir.path();
    s.file = "suite.db";
    db::Connection c(s);
    try {
        c.Open();
        c.OpenRecordset("SELECT 1");
        FAIL() << "a damaged file opened";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.Description().contains("damaged")) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains("call IT")) << e.Description().toStdString();
    }
}

TEST(BackendErrors, ADatabaseLockedByAnotherStationSaysTryAgain)
{
    testsupport::SuiteDb suite(false);
    db::ConnectionSettings s = suitedb::EmbeddedSettings(suite.Folder());
    s.busyTimeoutMs = 50;
    auto other = std::make_unique<db::Connection>(s);
    other->Open();
    suite.Conn().BeginTrans();
    suite.Conn().Execute("CREATE TABLE STATION..tbLockHolder (Code VARCHAR(10))");
    try {
        other->BeginTrans();
        FAIL() << "two write transactions at once";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.Description().contains("try again", Qt::CaseInsensitive)) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains("database is locked")) << e.Description().toStdString();
    }
    suite.Conn().RollbackTrans();
}

} // namespace
