// The embedded database's own procedures are written in the server's T-SQL: every statement of every procedure
// file passes the translation, which refuses what only SQLite would run, whether or not a test calls it.

#include "platform/db/Error.h"
#include "platform/db/Tsql.h"
#include "platform/suitedb/Procedures.h"
#include "platform/suitedb/SuiteDb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

TEST(ProcedureFiles, EveryStatementIsServerSql)
{
    const QDir dir(suitedb::Source().root + QStringLiteral("/procedures"));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    int statements = 0;
    for (const QString& file : files) {
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString database = file.section(u'.', 0, 0).section(u'-', 0, 0);
        for (const suitedb::ProcedureDef& def : suitedb::ParseProcedureFile(database, QString::fromUtf8(f.readAll()))) {
            for (const QString& statement : def.statements) {
                ++statements;
                try {
                    db::tsql::Translate(statement);
                } catch (const db::Error& e) {
                    ADD_FAILURE() << file.toStdString() << " " << def.name.toStdString() << ": "
                                  << e.Description().toStdString() << "\n" << statement.toStdString();
                }
            }
        }
    }
    EXPECT_GT(statements, 0);
}

} // namespace
