/*
 * Adds a case-insensitive collation to the text types in CREATE TABLE and ALTER TABLE statements,
 * and returns other statements unchanged.
 */
#include "platform/db/Tsql.h"

#include <QRegularExpression>

namespace db::tsql {

QString WithServerCollation(const QString& statement)
{
    static const QRegularExpression ddl(QStringLiteral(R"(^\s*(CREATE\s+(TEMP\s+|TEMPORARY\s+)?TABLE|ALTER\s+TABLE))"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!ddl.match(statement).hasMatch())
        return statement;
    static const QRegularExpression type(
        QStringLiteral(R"(\b(N?VARCHAR|N?CHAR|N?TEXT)\b(\s*\(\s*(?:\d+|MAX)\s*\))?(?!\s*COLLATE))"),
        QRegularExpression::CaseInsensitiveOption);
    QString s = statement;
    // NVARCHAR(50) becomes NVARCHAR(50) COLLATE NOCASE: the type and its length are kept, and the
    // collation follows them.
    s.replace(type, QStringLiteral("\\1\\2 COLLATE NOCASE"));
    return s;
}

} // namespace db::tsql
