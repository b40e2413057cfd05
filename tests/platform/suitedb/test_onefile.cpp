// The suite database as one file: joining the separate files of earlier versions, reporting a lost database,
// schema steps recorded by name, and the version check that does not wait for another station's write.
#include "platform/suitedb/SuiteDb.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include <sqlite3.h>

namespace {

using testsupport::SourceCopy;

// A plain SQLite handle on one file, for looking at and damaging the files as a test must.
class Raw {
public:
    // SQLite creates a missing file on opening, so a wrong path shows up as a database without
    // tables and not as an error here.
    explicit Raw(const QString& path) { EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db_), SQLITE_OK); }
    ~Raw() { sqlite3_close(db_); }
    void Exec(const QString& sql)
    {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "") << " in " << sql.toStdString();
        // The message is allocated by SQLite and must be freed by it; freeing null after a success
        // does nothing.
        sqlite3_free(error);
    }
    // Returns the first column of every row as text. The list is complete and the statement
    // finished before the caller goes on, so the caller may drop the very tables it has just
    // listed.
    QStringList Column(const QString& sql)
    {
        QStringList values;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK) << sql.toStdString();
        while (sqlite3_step(stmt) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

// Everything a file holds that a join must keep: each table's rows, the schema versions and demo marks, the
// counters of the AUTOINCREMENT tables.
std::map<QString, QStringList> Contents(const QString& path)
{
    Raw raw(path);
    std::map<QString, QStringList> contents;
    // The record of step names is left out because the separate files have none, and the join
    // makes it anew.
    for (const QString& table : raw.Column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                           "AND name <> 'er_schema_step'")) {
        const QString quoted = '"' + table + '"';
        // Each value goes through quote(), so NULL, an empty string, the number 1 and the text '1'
        // all look different. It also keeps a row with a NULL from turning wholly NULL when the
        // parts are joined: W with no note reads 'W'|NULL.
        QStringList values;
        for (const QString& column : raw.Column(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
            values << QStringLiteral("quote(\"%1\")").arg(column);
        // Sorted by the row's whole text, so the order in which a join stored the rows does not
        // matter.
        contents[table.toLower()] = raw.Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(values.join(" || '|' || "), quoted));
    }
    contents["sqlite_sequence"] = raw.Column("SELECT name || '=' || seq FROM sqlite_sequence ORDER BY name");
    contents["versions"] = raw.Column("SELECT DatabaseName || ' ' || Version || ' ' || Demo FROM er_schema_version ORDER BY 1");
    return contents;
}

// The tables each database's schema steps make.
QHash<QString, QString> OwnerOfTables(const QString& root)
{
    // Maps the table's name in small letters to its database, since SQLite ignores letter case in
    // table names.
    QHash<QString, QString> owner;
    static const QRegularExpression create(QStringLiteral(R"(CREATE\s+TABLE\s+([A-Za-z_][A-Za-z0-9_]*))"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const auto& d : suitedb::Databases()) {
        QDirIterator it(root + "/schema/" + d.name, {"*.sql"}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            // One step may create several tables, so every match in the file is taken.
            auto m = create.globalMatch(QString::fromUtf8(f.readAll()));
            while (m.hasNext())
                owner.insert(m.next().captured(1).toLower(), d.name);
        }
    }
    return owner;
}

// Turns the one file of `folder` into the separate files an earlier version kept: one per database (Password in
// STATION's), each with its tables, its rows of the version table and its counters, and no record of step names.
void SplitIntoSeparateFiles(const QString& folder, const QString& sourceRoot)
{
    const QString one = suitedb::FilePath(folder);
    const QHash<QString, QString> owner = OwnerOfTables(sourceRoot);
    for (const QString& file : suitedb::FileNames()) {
        // Several databases may share a file, and then the file keeps the tables of all of them.
        QStringList databases;
        for (const auto& d : suitedb::Databases())
            if (d.file == file)
                databases << d.name;
        const QString path = QDir(folder).filePath(file + ".db");
        // Writes a full copy of the one file, from which everything foreign is then removed.
        // VACUUM INTO refuses a target that already has content, and the temporary handle closes
        // at the end of the statement.
        Raw(one).Exec(QStringLiteral("VACUUM INTO '%1'").arg(path));
        Raw raw(path);
        // The journal mode is stored in the file, so it is still WAL when the upgrade opens it.
        raw.Exec("PRAGMA journal_mode=WAL");
        for (const QString& table : raw.Column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
            const bool bookkeeping = table.startsWith("er_schema");
            // A table that no step creates would have no owner and be dropped from every file
            // without notice, so the split stops here.
            ASSERT_TRUE(bookkeeping || owner.contains(table.toLower())) << table.toStdString();
            // In BILLING's file tbMaster goes, because PATIENT_DATA owns it; er_schema_version
            // stays, and the records of steps and objects go from every file. Dropping a table
            // also removes its row from sqlite_sequence, which leaves each file with its own
            // counters only.
            if ((!bookkeeping && !databases.contains(owner.value(table.toLower()))) || table == "er_schema_step"
                || table == "er_schema_object")
                raw.Exec(QStringLiteral("DROP TABLE \"%1\"").arg(table));
        }
        // With two databases in the file the joined text closes and reopens the quotes between the
        // names, as in 'STATION', 'Password'.
        raw.Exec(QStringLiteral("DELETE FROM er_schema_version WHERE DatabaseName NOT IN ('%1')").arg(databases.join("', '")));
        // The views (the station's exam catalogues) stay in the station's file only.
        if (!databases.contains("STATION"))
            for (const QString& view : raw.Column("SELECT name FROM sqlite_master WHERE type = 'view'"))
                raw.Exec(QStringLiteral("DROP VIEW \"%1\"").arg(view));
    }
    // Removed last, since every separate file is copied from it. While it existed, the folder
    // would hold both layouts.
    ASSERT_TRUE(QFile::remove(one));
}

// The first difference between two files' contents, readable; empty when they hold the same.
std::string Difference(const std::map<QString, QStringList>& want, const std::map<QString, QStringList>& got)
{
    // Finds keys that are missing or differ; the second loop finds those that only the other side
    // has. Long rows are cut to 300 characters.
    for (const auto& [key, rows] : want) {
        const auto it = got.find(key);
        if (it == got.end())
            return "missing " + key.toStdString();
        if (it->second != rows)
            return key.toStdString() + ": want " + rows.join(" / ").left(300).toStdString() + "; got "
                + it->second.join(" / ").left(300).toStdString();
    }
    for (const auto& [key, rows] : got)
        if (!want.count(key))
            return "extra " + key.toStdString();
    return {};
}

// Looks in the folder itself, not below it, and only at names that end in .db, so files moved to a
// subfolder or ending in .keep or .new are not counted.
QStringList DbFilesIn(const QString& folder) { return QDir(folder).entryList({"*.db"}, QDir::Files, QDir::Name); }

// A demo database with rows in several databases, an over-long value a declared check would refuse today, and an
// AUTOINCREMENT counter above its highest key; closed, so that its files can be handled.
class Separate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Written before the database is made, so the step belongs to its schema and brings
        // BILLING to version 900.
        source.Write("schema/BILLING/900-wide.sql", "CREATE TABLE tbWide (Code VARCHAR(5) PRIMARY KEY, Note VARCHAR(3) CHECK (length(Note) <= 3));\n");
        suite = std::make_unique<testsupport::SuiteDb>(true, source.Source());
        db::Connection& c = suite->Conn();
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)", {"T0000001", "SANTOS", "ANA"});
        c.ExecuteNative("PRAGMA ignore_check_constraints=ON");
        c.Execute("INSERT INTO BILLING..tbWide (Code, Note) VALUES (?, ?)", {"W", "longer than three"});
        c.ExecuteNative("PRAGMA ignore_check_constraints=OFF");
        c.Execute("INSERT INTO STATION..tbStationLogs (UserID) VALUES (?)", {"A"});
        c.Execute("INSERT INTO STATION..tbStationLogs (UserID) VALUES (?)", {"B"});
        // Deleting the newest log leaves the counter at B's number while the highest key left is
        // A's. A join that derived the counter from the rows would lose that difference.
        c.Execute("DELETE FROM STATION..tbStationLogs WHERE UserID = ?", {"B"});
        suite->AddUser("NURSE9", "pw9");
        folder = suite->Folder();
        // Closed before the file is read, split and deleted, so that no open connection holds it.
        c.Close();
        // Taken before the split; this is what each successful join is measured against.
        expected = Contents(suitedb::FilePath(folder));
        SplitIntoSeparateFiles(folder, source.Root());
    }
    // Declared before the suite and therefore destroyed after it.
    SourceCopy source;
    std::unique_ptr<testsupport::SuiteDb> suite;
    QString folder;
    std::map<QString, QStringList> expected;
};

TEST_F(Separate, UpgradeJoinsTheSeparateFilesIntoOneLosingNothing)
{
    ASSERT_EQ(DbFilesIn(folder).size(), suitedb::FileNames().size());
    EXPECT_EQ(suitedb::SchemaVersion(folder, "BILLING"), 900) << "read from the separate file before the join";

    EXPECT_TRUE(suitedb::Upgrade(folder, source.Source()).isEmpty()) << "every step counted as applied, none run again";
    EXPECT_EQ(DbFilesIn(folder), QStringList{QString::fromLatin1(suitedb::kFileName)}) << "the separate files moved aside";
    // The old files are kept in a subfolder, all of them, and not deleted.
    EXPECT_EQ(QDir(folder + "/separate-files").entryList({"*.db"}, QDir::Files).size(), suitedb::FileNames().size());
    EXPECT_EQ(Difference(expected, Contents(suitedb::FilePath(folder))), "");
    EXPECT_EQ(suitedb::SchemaVersion(folder, "BILLING"), 900);

    auto conn = suitedb::Open(folder, source.Source());
    EXPECT_EQ(conn->OpenRecordset("SELECT Note FROM BILLING..tbWide").Text(0), "longer than three");
    EXPECT_EQ(conn->OpenRecordset("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {"T0000001"}).Text(0), "SANTOS");
    conn->Execute("INSERT INTO STATION..tbStationLogs (UserID) VALUES (?)", {"C"});
    // SQLite writes each key it gives to an AUTOINCREMENT table into sqlite_sequence, so the
    // newest log's number and the counter must agree.
    EXPECT_EQ(conn->OpenRecordset("SELECT LogID FROM STATION..tbStationLogs WHERE UserID = ?", {"C"}).Value(0).toInt(),
              conn->OpenRecordset("SELECT seq FROM sqlite_sequence WHERE name = 'tbStationLogs'").Value(0).toInt())
        << "the counter went on from where the separate file had it";
    // If A has 1 and B had 2, C must get 3. With the counter lost it would get 2, which is not
    // greater than A's number plus one.
    EXPECT_GT(conn->OpenRecordset("SELECT LogID FROM STATION..tbStationLogs WHERE UserID = ?", {"C"}).Value(0).toInt(),
              conn->OpenRecordset("SELECT LogID FROM STATION..tbStationLogs WHERE UserID = ?", {"A"}).Value(0).toInt() + 1);

    // A step another developer added under a version already reached still runs.
    source.Write("schema/BILLING/900-later.sql", "CREATE TABLE tbLater (Code VARCHAR(5));\n");
    // BILLING is already at 900, so a comparison of version numbers alone would pass this step
    // over.
    EXPECT_EQ(suitedb::Upgrade(folder, source.Source()), QStringList{"BILLING 900-later"});
    EXPECT_TRUE(suitedb::Upgrade(folder, source.Source()).isEmpty());
}

TEST_F(Separate, AnInterruptedOrFailedJoinLeavesTheSeparateFilesInCharge)
{
    // A join killed half-way left its unfinished file; it is made again from the separate files.
    {
        // The length is given because the text contains a zero byte, at which a plain string write
        // would stop: 16 bytes of header and 13 of text make 29.
        QFile stale(suitedb::FilePath(folder) + ".new");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("SQLite format 3\0 half written", 29);
    }
    // A damaged separate file stops the join, and nothing changes.
    const QString billing = QDir(folder).filePath("BILLING.db");
    ASSERT_TRUE(QFile::rename(billing, billing + ".keep"));
    // Opening for writing creates an empty file, and the temporary object closes it at once.
    QFile(billing).open(QIODevice::WriteOnly);
    try {
        suitedb::Upgrade(folder, source.Source());
        ADD_FAILURE() << "an empty BILLING.db was joined";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.Description().contains("BILLING")) << e.Description().toStdString();
    }
    EXPECT_FALSE(QFile::exists(suitedb::FilePath(folder)));
    // The empty BILLING.db counts and the .keep copy does not, so the number is unchanged although
    // the real file is set aside.
    EXPECT_EQ(DbFilesIn(folder).size(), suitedb::FileNames().size());

    ASSERT_TRUE(QFile::remove(billing));
    ASSERT_TRUE(QFile::rename(billing + ".keep", billing));
    // With the good file back, opening the database performs the join by itself, without a call to
    // Upgrade.
    auto conn = suitedb::Open(folder, source.Source());
    EXPECT_EQ(Difference(expected, Contents(suitedb::FilePath(folder))), "");
    EXPECT_FALSE(QFile::exists(suitedb::FilePath(folder) + ".new"));
}

TEST_F(Separate, AMissingSeparateFileIsReportedAndNothingIsMade)
{
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath("PATIENT_DATA.db")));
    // Upgrade goes first, then Open on the same folder; the second must fail in the same way,
    // which shows that the first left nothing behind that could pass for a database.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                suitedb::Upgrade(folder, source.Source());
            else
                suitedb::Open(folder, source.Source());
            ADD_FAILURE() << "opened without PATIENT_DATA";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.Description().contains("PATIENT_DATA")) << e.Description().toStdString();
        }
    }
    EXPECT_EQ(DbFilesIn(folder).size(), suitedb::FileNames().size() - 1) << "neither made empty nor joined";
}

TEST(OneFile, ADatabaseThatLostItsTablesOrAnEmptyFileIsReported)
{
    struct Case {
        const char* what;
        std::function<void(const QString& path)> damage;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"BILLING's tables dropped",
         [](const QString& path) {
             Raw raw(path);
             for (const char* t : {"tbBillDailyBill", "tbBillOPDailyOut", "tbCashAssessment", "tbARInvoice", "tbBillAccountBalance",
                                   "tbBillAdjustInfo", "tbParsCDFTransaction", "tbParsCDFUtilized", "tbAssessmentNum",
                                   "tbCashCMAdvise"})
                 raw.Exec(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(t)));
         },
         "BILLING"},
        {"the file emptied", [](const QString& path) { QFile(path).resize(0); }, "empty"},
    };
    // Each damage gets a database of its own, closed first so that the file can be changed from
    // outside.
    for (const Case& c : cases) {
        testsupport::SuiteDb suite;
        suite.Conn().Close();
        c.damage(suitedb::FilePath(suite.Folder()));
        try {
            suitedb::Open(suite.Folder());
            ADD_FAILURE() << c.what;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.Description().contains(c.named)) << c.what << ": " << e.Description().toStdString();
        }
    }
}

TEST(OneFile, StepsAreRecordedByNameSoThatNoneIsSkipped)
{
    SourceCopy source;
    source.Write("schema/STATION/900-a.sql", "CREATE TABLE tbA (Code VARCHAR(5));\n");
    testsupport::SuiteDb suite(false, source.Source());
    // Two developers' steps arrive together: one under the version reached, one under an earlier version.
    source.Write("schema/STATION/900-b.sql", "CREATE TABLE tbB (Code VARCHAR(5));\n");
    source.Write("schema/STATION/899-c.sql", "CREATE TABLE tbC (Code VARCHAR(5));\n");
    // The steps run in the order of their numbers, 899 before 900, whatever order they were added
    // in.
    EXPECT_EQ(suitedb::Upgrade(suite.Folder(), source.Source()), (QStringList{"STATION 899-c", "STATION 900-b"}));
    // The late 899 step must not lower the version.
    EXPECT_EQ(suitedb::SchemaVersion(suite.Folder(), "STATION"), 900);

    // A file that recorded version numbers only: its steps up to each version count as applied.
    suite.Conn().ExecuteNative("DROP TABLE er_schema_step");
    EXPECT_TRUE(suitedb::Upgrade(suite.Folder(), source.Source()).isEmpty());
    // Two, for 900-a and 900-b: the upgrade wrote their names down again without running them, as
    // a second CREATE TABLE would have failed.
    EXPECT_EQ(suite.Conn().OpenRecordset("SELECT COUNT(*) FROM er_schema_step WHERE DatabaseName = 'STATION' AND Step LIKE 'schema/900-%'")
                  .Value(0).toInt(), 2);
}

TEST(OneFile, ATableIsReachedThroughItsOwnDatabaseOnly)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    EXPECT_NO_THROW(c.OpenRecordset("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"));
    // The longer form with dbo works too, and the database's name is accepted in any letter case.
    EXPECT_NO_THROW(c.OpenRecordset("SELECT tbMaster.HospNum FROM Patient_Data.dbo.tbMaster WHERE tbMaster.HospNum = ?", {"X"}));
    EXPECT_NO_THROW(c.OpenRecordset("SELECT COUNT(*) FROM Password..tbPasswordMaster"));
    // All tables are in one file, where SQLite would find them under any prefix, so the refusal
    // must come from checking the prefix against the table's owner. tbPasswordMaster is refused
    // under STATION although the two once shared a file.
    for (const char* sql : {"SELECT COUNT(*) FROM STATION..tbMaster", "SELECT COUNT(*) FROM STATION..tbPasswordMaster",
                            "UPDATE BILLING.dbo.tbERMaster SET ERNum = ERNum"}) {
        try {
            c.OpenRecordset(sql);
            ADD_FAILURE() << sql;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.Description().startsWith("Invalid object name")) << e.Description().toStdString();
        }
    }
}

TEST(OneFile, SigningInDoesNotWaitBehindAnotherStationsWrite)
{
    testsupport::SuiteDb suite;
    auto other = suite.OpenAnother();
    // The open transaction with its insert holds SQLite's write lock, of which a file has only
    // one, until the rollback at the end. An opening that also needed to write would have to wait
    // for it.
    other->BeginTrans();
    other->Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)", {"T0000002", "REYES"});
    QElapsedTimer t;
    t.start();
    EXPECT_NO_THROW(suitedb::Open(suite.Folder()));
    EXPECT_LT(t.elapsed(), 3000) << "the version check waited for the other station's lock";
    other->RollbackTrans();
}

} // namespace
