#include "platform/suitedb/NativeArgs.h"
#include "platform/suitedb/PasswordCipher.h"
#include "platform/suitedb/PasswordHash.h"
#include "platform/suitedb/Procedures.h"
#include "platform/suitedb/SuiteDb.h"
#include "support/LocalZone.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

using testsupport::SourceCopy;

TEST(SuiteDb, UpgradeOfAnOlderDatabaseKeepsItsRows)
{
    SourceCopy source;
    source.Write("schema/PATIENT_DATA/900.sql",
                 "ALTER TABLE tbMaster ADD COLUMN Nickname VARCHAR(20);\n"
                 "CREATE TABLE tbLater (Code VARCHAR(5) PRIMARY KEY);\n");
    source.Write("demo/PATIENT_DATA/900.sql", "INSERT INTO tbLater (Code) VALUES ('X');\n");

    // A demo database as an older program made it: without step 900.
    testsupport::SuiteDb old(true, source.Source(899));
    old.Conn().Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)", {"T0000001", "SANTOS"});
    EXPECT_LT(suitedb::SchemaVersion(old.Folder(), "PATIENT_DATA"), 900);

    const QStringList applied = suitedb::Upgrade(old.Folder(), source.Source());
    EXPECT_EQ(applied, QStringList{"PATIENT_DATA 900"});
    EXPECT_EQ(suitedb::SchemaVersion(old.Folder(), "PATIENT_DATA"), 900);
    auto conn = suitedb::Open(old.Folder(), source.Source());
    db::Recordset rs = conn->OpenRecordset("SELECT LastName, Nickname FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {"T0000001"});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Text("LastName"), "SANTOS");
    EXPECT_TRUE(rs.IsNull("Nickname"));
    EXPECT_EQ(conn->OpenRecordset("SELECT Code FROM PATIENT_DATA..tbLater").Text(0), "X") << "demo rows of the new step";
    // A second upgrade has nothing left to do; users and rights survived.
    EXPECT_TRUE(suitedb::Upgrade(old.Folder(), source.Source()).isEmpty());
    EXPECT_EQ(conn->OpenRecordset("SELECT COUNT(*) FROM Password..tbPasswordMaster").Value(0).toInt(), 3);
}

TEST(SuiteDb, CreateRefusesAFolderThatHoldsADatabase)
{
    testsupport::SuiteDb suite;
    suitedb::CreateOptions options;
    options.cipher = testsupport::TestCipher();
    EXPECT_THROW(suitedb::Create(suite.Folder(), options), db::Error);
}

TEST(SuiteDb, EveryDatabaseIsReachableByItsNameInAnyCase)
{
    testsupport::SuiteDb suite;
    for (const auto& d : suitedb::Databases()) {
        EXPECT_NO_THROW(suite.Conn().OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM %1..er_schema_version").arg(d.name.toLower())))
            << d.name.toStdString();
    }
}

// The date and time a workstation sends, read as the procedures store it: the common fixed form and the looser ones
// give the same instant; a day that does not exist is no date.
TEST(WorkstationDates, FixedAndLooseFormsReadAlike)
{
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"12/28/2026 04:06:06 PM", QDateTime(QDate(2026, 12, 28), QTime(16, 6, 6))},
        {"12/28/2026 4:06:06 PM", QDateTime(QDate(2026, 12, 28), QTime(16, 6, 6))},
        {"01/05/2026 12:00:01 AM", QDateTime(QDate(2026, 1, 5), QTime(0, 0, 1))},
        {"01/05/2026 12:30:00 pm", QDateTime(QDate(2026, 1, 5), QTime(12, 30, 0))},
        {"01/05/2026 12:30:00 PM", QDateTime(QDate(2026, 1, 5), QTime(12, 30, 0))},
        {"  07/15/2025 11:59:59 AM  ", QDateTime(QDate(2025, 7, 15), QTime(11, 59, 59))},
        {"7/15/25 11:59 PM", QDateTime(QDate(2025, 7, 15), QTime(23, 59, 0))},
        {"02/30/2026 10:00:00 AM", QDateTime()},
        {"13/01/2026 10:00:00 AM", QDateTime()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suitedb::ParseWorkstationDate(QString::fromLatin1(c.text)), c.expected) << c.text;
    // As the procedures store it: with its time, or the day alone at midnight; no date is Null.
    const suitedb::NativeArgs args{QStringLiteral("03/07/2026 09:05:04 PM"), QStringLiteral("02/30/2026 10:00:00 AM")};
    EXPECT_EQ(suitedb::DateOrNull(args, 0, true).Value().toString(), "2026-03-07 21:05:04");
    EXPECT_EQ(suitedb::DateOrNull(args, 0, false).Value().toString(), "2026-03-07 00:00:00");
    EXPECT_FALSE(suitedb::DateOrNull(args, 1, true).Value().isValid());
    // A date the program sent typed arrives in the stored form, and is stored as it came; one that is no date is Null.
    const suitedb::NativeArgs stored{QStringLiteral("2026-03-07 21:05:04"), QStringLiteral(" 2026-12-31 23:59:59 "),
                                     QStringLiteral("2026-02-29 10:00:00"), QStringLiteral("2026-03-07 24:00:00")};
    EXPECT_EQ(suitedb::DateOrNull(stored, 0, true).Value().toString(), "2026-03-07 21:05:04");
    EXPECT_EQ(suitedb::DateOrNull(stored, 0, false).Value().toString(), "2026-03-07 00:00:00");
    EXPECT_EQ(suitedb::DateOrNull(stored, 1, true).Value().toString(), "2026-12-31 23:59:59");
    EXPECT_FALSE(suitedb::DateOrNull(stored, 2, true).Value().isValid());
    EXPECT_FALSE(suitedb::DateOrNull(stored, 3, true).Value().isValid());
}

// A time the local clock skips or passes twice is stored as the workstation typed it, in either form.
TEST(WorkstationDates, TimesAroundTheClockChangesAreStoredAsTyped)
{
    const testsupport::ScopedLocalZone zone("America/New_York");
    const suitedb::NativeArgs args{QStringLiteral("03/08/2026 02:30:00 AM"), QStringLiteral("2026-03-08 02:30:00"),
                                   QStringLiteral("11/01/2026 01:30:00 AM"), QStringLiteral("3/8/26 2:30 AM")};
    EXPECT_EQ(suitedb::DateOrNull(args, 0, true).Value().toString(), "2026-03-08 02:30:00");
    EXPECT_EQ(suitedb::DateOrNull(args, 0, false).Value().toString(), "2026-03-08 00:00:00");
    EXPECT_EQ(suitedb::DateOrNull(args, 1, true).Value().toString(), "2026-03-08 02:30:00");
    EXPECT_EQ(suitedb::DateOrNull(args, 2, true).Value().toString(), "2026-11-01 01:30:00");
    EXPECT_EQ(suitedb::DateOrNull(args, 3, true).Value().toString(), "2026-03-08 02:30:00");
}

// A number argument reads as the text's number, whatever form it takes; what is no number takes the fallback.
TEST(ProcedureArguments, NumbersReadAsTheirText)
{
    const struct {
        QVariant value;
        double expected;
    } cases[] = {
        {QStringLiteral("3"), 3},
        {QStringLiteral(" 42 "), 42},
        {QStringLiteral("-7"), -7},
        {QStringLiteral("007"), 7},
        {QStringLiteral("999999999999999"), 999999999999999.0},
        {QStringLiteral("12345678901234567"), 12345678901234567.0},
        {QStringLiteral("12.50"), 12.5},
        {QStringLiteral("-0.1"), -0.1},
        {QStringLiteral("1e3"), 1000},
        {QStringLiteral("-"), -1},
        {QStringLiteral(""), -1},
        {QStringLiteral("12a"), -1},
        {QStringLiteral("1 2"), -1},
        {QStringLiteral("٣"), -1}, // a digit of another script is no number here
        {QVariant(5), 5},
        {QVariant(2.25), 2.25},
        {QVariant(), -1},
    };
    for (const auto& c : cases) {
        const suitedb::NativeArgs args{c.value};
        EXPECT_EQ(suitedb::Number(args, 0, -1), c.expected) << c.value.toString().toStdString();
        const bool number = c.expected != -1; // no case reads as -1 itself
        EXPECT_EQ(suitedb::Flag(args, 0), number && c.expected != 0 ? 1 : 0) << c.value.toString().toStdString();
    }
}

class Procedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.Write("schema/STATION/901.sql",
                     "CREATE TABLE tbCounter (Name VARCHAR(10) PRIMARY KEY, Counter INTEGER);\n"
                     "INSERT INTO tbCounter VALUES ('ID', 41);\n"
                     "CREATE TABLE tbNotes (Code VARCHAR(10) PRIMARY KEY, Note VARCHAR(50));\n");
        source.Write("procedures/STATION.sql",
                     "-- test procedures\n"
                     "CREATE PROCEDURE sp_NextNumber @Name, @Number OUTPUT\n"
                     "AS\n"
                     "UPDATE tbCounter SET Counter = Counter + 1 WHERE Name = @Name;\n"
                     "SELECT @Number = CONCAT('N', Counter) FROM STATION..tbCounter WHERE Name = @name;\n"
                     "GO\n"
                     "CREATE PROCEDURE sp_AddTwoNotes @Code, @Note\n"
                     "AS\n"
                     "INSERT INTO STATION..tbNotes (Code, Note) VALUES (@Code, @Note);\n"
                     "INSERT INTO STATION..tbNotes (Code, Note) VALUES (CONCAT(@Code, '-2'), @Note);\n"
                     "SELECT Code, Note FROM STATION..tbNotes WHERE Note = @Note ORDER BY Code;\n"
                     "GO\n");
        suite = std::make_unique<testsupport::SuiteDb>(false, source.Source());
    }
    int Notes() { return suite->Conn().OpenRecordset("SELECT COUNT(*) FROM STATION..tbNotes").Value(0).toInt(); }
    SourceCopy source;
    std::unique_ptr<testsupport::SuiteDb> suite;
};

TEST_F(Procedures, CommandReturnsOutputParameters)
{
    db::Command cmd(suite->Conn(), "STATION..sp_NextNumber");
    cmd.Append("@Name", db::Command::Type::VarChar, db::Command::Direction::Input, 10, "ID");
    cmd.Append("@Number", db::Command::Type::VarChar, db::Command::Direction::Output, 10);
    cmd.Execute();
    EXPECT_EQ(cmd.Parameter("@Number").toString(), "N42");
    cmd.Execute();
    EXPECT_EQ(cmd.Parameter("@number").toString(), "N43");
}

TEST_F(Procedures, ResultOfTheLastSelectAndNamesInAnyCase)
{
    db::Recordset rs = suite->Conn().ExecuteProcedure("station..SP_ADDTWONOTES", {"A", "hello"});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Text("Code"), "A");
    rs.MoveNext();
    EXPECT_EQ(rs.Text("Code"), "A-2");
}

// A procedure added after calls by name is the one the next call finds: the default database's comes before one of
// the same name in another database, however often the name was called before.
TEST_F(Procedures, AProcedureAddedAfterCallsIsFoundByTheNextCall)
{
    auto* catalog = dynamic_cast<suitedb::Catalog*>(suite->Conn().Catalog());
    ASSERT_NE(catalog, nullptr);
    for (const char* code : {"A", "B"})
        EXPECT_EQ(suite->Conn().ExecuteProcedure("sp_AddTwoNotes", {code, code}).RecordCount(), 2);
    for (auto& def : suitedb::ParseProcedureFile(suitedb::Databases().front().name,
                                                 "CREATE PROCEDURE sp_AddTwoNotes @Code, @Note\nAS\n"
                                                 "SELECT CONCAT('home ', @Code) AS Code;\nGO\n"))
        catalog->Add(std::move(def));
    EXPECT_EQ(suite->Conn().ExecuteProcedure("sp_AddTwoNotes", {"C", "c"}).Text("Code"), "home C");
    EXPECT_EQ(suite->Conn().ExecuteProcedure("STATION..sp_AddTwoNotes", {"D", "d"}).RecordCount(), 2);
}

TEST_F(Procedures, AFailingProcedureLeavesNothingHalfDone)
{
    suite->Conn().Execute("INSERT INTO STATION..tbNotes (Code, Note) VALUES (?, ?)", {"B-2", "taken"});
    // Alone: its own transaction.
    EXPECT_THROW(suite->Conn().ExecuteProcedure("STATION..sp_AddTwoNotes", {"B", "x"}), db::Error);
    EXPECT_EQ(Notes(), 1);
    // Inside the caller's transaction: its savepoint, and the caller's earlier work stays until the caller decides.
    db::Transaction tx(suite->Conn());
    suite->Conn().Execute("INSERT INTO STATION..tbNotes (Code, Note) VALUES (?, ?)", {"C", "mine"});
    EXPECT_THROW(suite->Conn().ExecuteProcedure("STATION..sp_AddTwoNotes", {"B", "x"}), db::Error);
    EXPECT_EQ(Notes(), 2);
    tx.Rollback();
    EXPECT_EQ(Notes(), 1);
}

TEST_F(Procedures, UnknownProcedureAndTooManyArguments)
{
    EXPECT_THROW(suite->Conn().ExecuteProcedure("STATION..sp_NoSuch"), db::Error);
    EXPECT_THROW(suite->Conn().ExecuteProcedure("STATION..sp_AddTwoNotes", {"A", "b", "c"}), db::Error);
    EXPECT_THROW(suite->Conn().ExecuteProcedure("STATION..sp_X; DROP TABLE tbNotes"), db::Error);
}

TEST(ProcedureFile, MalformedFilesNameTheirLine)
{
    EXPECT_THROW(suitedb::ParseProcedureFile("STATION", "SELECT 1;\n"), db::Error);
    EXPECT_THROW(suitedb::ParseProcedureFile("STATION", "CREATE PROCEDURE sp_A @A\nSELECT 1;\n"), db::Error);
    const auto defs = suitedb::ParseProcedureFile(
        "STATION", "CREATE PROCEDURE sp_A @A varchar(10), @B int = 0,\n  @C OUTPUT\nAS\nSELECT 'a;b' AS x; -- c;\nGO\n");
    ASSERT_EQ(defs.size(), 1u);
    EXPECT_EQ(defs[0].parameters, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(defs[0].outputs, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(defs[0].statements.size(), 1);
    EXPECT_FALSE(defs[0].writes);
}

TEST(PasswordCipher, EnciphersAsTheSuiteDoes)
{
    suitedb::CipherSettings c;
    c.key = "ABCDEFGHIJKLM";
    c.start = 0x10;
    c.modulus = 256;
    // Empty: the start value alone.
    EXPECT_EQ(suitedb::CipherPassword("E", c, ""), "10");
    // 'a' (97): (97 + 16) % 256 = 113 = 0x71; XOR 'A' (65) = 0x30.
    EXPECT_EQ(suitedb::CipherPassword("E", c, "a"), "1030");
    // A value below 16 is written with a blank: 'A' + 0 ... choose start 0, char 'A' (65) XOR key 'A' = 0.
    c.start = 0;
    EXPECT_EQ(suitedb::CipherPassword("E", c, "A"), "00 0");
    // The 14th character uses the key's first character again.
    const QString fourteen = suitedb::CipherPassword("E", c, "AAAAAAAAAAAAAA");
    EXPECT_EQ(fourteen.size(), 2 + 28);
    // A modulus below 256 folds the sum back.
    c.modulus = 100;
    c.start = 90;
    // 'A' (65) + 90 = 155 % 100 = 55; XOR 65 = 118 = 0x76.
    EXPECT_EQ(suitedb::CipherPassword("E", c, "A"), "5A76");
    EXPECT_EQ(suitedb::AnsiCode(QChar(0x20AC)), 0x80);
    EXPECT_EQ(suitedb::AnsiCode(QChar(0x00D1)), 0xD1);
}

TEST(PasswordHash, SaltedAndVerified)
{
    const QString a = suitedb::HashPassword("secret", 10);
    const QString b = suitedb::HashPassword("secret", 10);
    EXPECT_NE(a, b) << "salted";
    EXPECT_FALSE(a.contains("secret"));
    EXPECT_TRUE(suitedb::VerifyPassword("secret", a));
    EXPECT_FALSE(suitedb::VerifyPassword("Secret", a));
    EXPECT_FALSE(suitedb::VerifyPassword("secret", "garbage"));
}

} // namespace
