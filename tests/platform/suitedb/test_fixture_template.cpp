// The test fixtures' suite databases are copies of a template made once per build: a copy holds what a database
// made from the schema steps (and demo rows) holds, whether it is the copy that made the template or a later one,
// and each copy is a database of its own.
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>
#include <string>

namespace {

// Every table, view, index and trigger of the file with its text, and the number of rows of every table but the
// record of when each step was applied.
std::map<std::string, std::string> Contents(const QString& folder)
{
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    const QByteArray path = suitedb::FilePath(folder).toUtf8();
    EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path.constData();
    sqlite3_stmt* objects = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, name, IFNULL(sql, '') FROM sqlite_master ORDER BY name", -1, &objects, nullptr);
    std::vector<std::string> tables;
    while (sqlite3_step(objects) == SQLITE_ROW) {
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(objects, 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(objects, 1));
        out[type + " " + name] = reinterpret_cast<const char*>(sqlite3_column_text(objects, 2));
        if (type == "table")
            tables.push_back(name);
    }
    sqlite3_finalize(objects);
    for (const std::string& table : tables) {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM \"" + table + "\"").c_str(), -1, &count, nullptr);
        if (sqlite3_step(count) == SQLITE_ROW)
            out["rows " + table] = std::to_string(sqlite3_column_int64(count, 0));
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return out;
}

std::map<std::string, std::string> Made(bool demo)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("made"));
    suitedb::CreateOptions options;
    options.demo = demo;
    options.demoPassword = QStringLiteral("demo");
    options.cipher = testsupport::TestCipher();
    options.passwordIterations = 10;
    suitedb::Create(folder, options);
    return Contents(folder);
}

TEST(FixtureTemplate, EveryCopyHoldsWhatTheStepsMakeAndIsADatabaseOfItsOwn)
{
    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "empty");
        const auto expected = Made(demo);
        testsupport::SuiteDb first(demo);
        testsupport::SuiteDb second(demo);
        EXPECT_EQ(Contents(first.Folder()), expected);
        EXPECT_EQ(Contents(second.Folder()), expected);
        EXPECT_EQ(first.Conn().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip")), 1);
        EXPECT_EQ(second.Conn().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargeSlip")).Value(0).toInt(), 1)
            << "a copy's change reaches no other copy";
        testsupport::SuiteDb third(demo);
        EXPECT_EQ(third.Conn().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargeSlip")).Value(0).toInt(), 1)
            << "nor the template";
    }
}

} // namespace
