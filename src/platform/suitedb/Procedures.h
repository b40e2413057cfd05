#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace suitedb {

// One statement of a body, classified when the file is read so that a call only runs it.
struct ProcedureStatement {
    enum class Kind {
        Run,       // any other statement; a SELECT's rows become the result
        SetVar,    // SET @v = expr: no row makes the variable Null
        SelectVar, // SELECT @v = expr ...: no row leaves the variable as it was
    };
    Kind kind = Kind::Run;
    QString variable; // lower case, without '@' (SetVar, SelectVar)
    QString text;     // what runs: the statement, or "SELECT expr ..." for an assignment
};

// A stored procedure of the embedded suite database, read from a procedure file:
//
//   CREATE PROCEDURE sp_Name @First, @Second OUTPUT
//   AS
//   UPDATE ... WHERE Code = @First;
//   SELECT @Second = Counter FROM ...;
//   SELECT ... ;
//   GO
//
// The body is statements of the program's T-SQL subset separated by ';'. "SET @v = expr" and
// "SELECT @v = expr FROM ..." assign a variable (the first row's value; no row leaves it unchanged); every
// other SELECT's rows become the procedure's result (the last one wins). A procedure that writes runs in its
// own transaction, or inside a savepoint of the caller's, so that it never leaves half its work behind.
struct ProcedureDef {
    QString database;
    QString name;
    QStringList parameters; // without '@'
    QStringList variables;  // the parameters in lower case, as the body's variables are looked up
    std::vector<bool> outputs;
    QStringList statements;
    std::vector<ProcedureStatement> steps; // the statements, classified
    bool writes = false;
};

// Parses one procedure file of `database`. Throws db::Error with the line of a malformed procedure.
std::vector<ProcedureDef> ParseProcedureFile(const QString& database, const QString& text);

// A procedure written in C++ where SQL can't express it (the sign-in check hashes).
using NativeProcedure = std::function<db::Recordset(db::Connection&, std::vector<QVariant>& args)>;

class Catalog : public db::ProcedureCatalog {
public:
    explicit Catalog(QString defaultDatabase);
    void Add(ProcedureDef def);
    void AddNative(const QString& database, const QString& name, NativeProcedure fn, bool writes = false);
    bool Has(const QString& database, const QString& name) const;

    db::Recordset Call(db::Connection& connection, const QString& database, const QString& procedure,
                       std::vector<QVariant>& args, const std::vector<bool>& outputs) override;

private:
    struct Entry {
        ProcedureDef def;
        NativeProcedure native;
    };
    const Entry* Find(const QString& database, const QString& name) const;
    const Entry* Look(const QString& database, const QString& name) const;
    db::Recordset RunBody(db::Connection& connection, const ProcedureDef& def, std::vector<QVariant>& args);

    QString defaultDatabase_;
    QHash<QString, Entry> entries_;   // "database.name" lower case
    QHash<QString, QString> byName_;  // "name" lower case -> first key, for calls without a database
    // The entries found for the names as callers write them (emptied whenever an entry is added).
    mutable QHash<QString, const Entry*> found_;
};

} // namespace suitedb
