#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db::tsql {

// The program's statements are written in a small portable subset of T-SQL (three-part names, TOP n, GETDATE(),
// ISNULL, LEN, DATEDIFF, DATEADD, DATEPART, CONVERT, CONCAT ...). The embedded back end runs them on SQLite after
// this translation; the server back end sends them unchanged.
struct Translation {
    QString sql;                 // the SQLite statement
    // One entry per '?' placeholder of `sql`, in order: empty for a positional '?' written in the source text,
    // the variable name (without '@', as written) for an '@name' variable that became a placeholder.
    QStringList parameterNames;
    // One entry per '?' placeholder of `sql`, in order: the index (from 0) of the positional '?' of the source
    // text that it stands for, or -1 for an '@name' variable. A '?' can move (the count of TOP (?) goes to the
    // LIMIT at the end of its SELECT), so the caller binds output placeholder k with the source value
    // sourceIndex[k].
    QList<int> sourceIndex;
    // The number of positional '?' placeholders of the source text.
    int sourceParameterCount = 0;
};

// Translates one statement. Throws db::Error for text outside the subset (for instance two statements in one text),
// for what only SQLite would run (LIMIT, ||, INSERT OR ..., ON CONFLICT, SQLite's own functions, '+' next to a text)
// and for parentheses nested deeper than any statement of the program needs. Comments are dropped.
Translation Translate(const QString& tsql);

// Gives, for a database name as a statement writes it (PATIENT_DATA, Patient_Data, STATION ...), the SQLite schema
// that holds its tables in the embedded database ("main": every suite database lives in the one file). The name
// comes without quotes or brackets.
using SchemaResolver = std::function<QString(const QString& database)>;

// As above, with the database part of every DB..object and DB.dbo.object name mapped through schemaFor.
Translation Translate(const QString& tsql, const SchemaResolver& schemaFor);

// Called for every DB..object and DB.dbo.object name of a statement with the database and the object as written
// (without quotes or brackets); throws db::Error for an object that database does not hold.
using ObjectCheck = std::function<void(const QString& database, const QString& object)>;
Translation Translate(const QString& tsql, const SchemaResolver& schemaFor, const ObjectCheck& check);

// The embedded database's columns behave as the suite server's: in a CREATE TABLE or ALTER TABLE ... ADD (SQLite
// text: a schema file's, or a statement after Translate), each text column compares without regard to letter case
// (COLLATE NOCASE unless it names a collation) and a text column of declared width (VARCHAR(50), CHAR(1),
// NVARCHAR(n)) refuses a longer value with the server's words, "String or binary data would be truncated in table
// 't', column 'c'.". Only the column types are touched, never literals or names. Other statements are returned as
// they are.
QString WithServerCollation(const QString& statement);

// Quotes one identifier for the layer's own generated statements: "name", with '"' doubled inside.
QString QuoteIdentifier(const QString& name);

} // namespace db::tsql
