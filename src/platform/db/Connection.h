#pragma once

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;

namespace db {

enum class Backend {
    Embedded, // the embedded suite database: one SQLite file that holds every suite database
    Odbc,     // a suite server reached over ODBC (SQL Server through FreeTDS)
};

struct ConnectionSettings {
    Backend backend = Backend::Embedded;
    QString folder;            // Embedded: the folder of the database file
    QString odbcConnection;    // Odbc: a DSN name or a full ODBC connection string ("DRIVER=...;SERVER=...")
    QString odbcUser;          // Odbc: the server user (kept only inside the connection)
    QString odbcPassword;      // Odbc: never logged, never shown, never handed on
    QString defaultDatabase;   // the database unqualified names resolve to first
    int busyTimeoutMs = 10000; // Embedded: how long a write waits for another station's write
    // Embedded: the SQLite file of the folder that holds the suite databases, and the names of those databases
    // (any letter case in statements). No other file of the folder is ever opened or attached.
    QString file;
    QStringList databases;
};

// The database itself ended the caller's transaction (SQLite does so after some errors) while a step ran: nothing of
// the transaction is kept, and whatever the caller would do with the step's own error, its work cannot go on.
class TransactionLost : public Error {
public:
    using Error::Error;
};

class Connection;

// The embedded database's stored procedures. The connection hands every procedure call to it; it runs the
// procedure's statements on the same connection, inside the caller's transaction.
class ProcedureCatalog {
public:
    virtual ~ProcedureCatalog() = default;
    // Runs `database.procedure` with positional arguments. Output arguments are written back into `args`
    // (`outputs[i]` true marks an output). Returns the procedure's last result (an empty recordset when none).
    virtual Recordset Call(Connection& connection, const QString& database, const QString& procedure,
                           std::vector<QVariant>& args, const std::vector<bool>& outputs) = 0;
};

// A procedure name as the program writes it: "STATION..sp_X", "PATIENT_DATA.dbo.sp_X", "dbo.sp_X" or "sp_X".
// Every part is a plain name (brackets removed); ParseProcedureName throws db::Error for any other text.
struct ProcedureName {
    QString database; // empty: the connection's default database
    QString owner;    // empty: the default owner ("STATION..sp_X", "sp_X")
    QString name;
    // The name as the server's EXEC text writes it, built from the checked parts alone.
    QString ServerText() const;
};
ProcedureName ParseProcedureName(const QString& text);

// The program's one connection. Every value travels as a bound parameter: statement texts hold '?'
// placeholders, never values. Errors are db::Error with the description the error box shows.
class Connection {
public:
    explicit Connection(const ConnectionSettings& settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(); // throws db::Error
    bool IsOpen() const;
    void Close();

    Backend GetBackend() const { return settings_.backend; }
    // What the program may hand to its components: the kind of back end and where it is, no password.
    QString ConnectionString() const;
    QString ServerName() const;
    QString DatabaseName() const { return settings_.defaultDatabase; }

    int CommandTimeout() const { return commandTimeout_; }
    void SetCommandTimeout(int seconds);
    bool ClientSideCursors() const { return true; } // recordsets are always read whole

    // Reads. A query (with '?' placeholders), a procedure with positional arguments, or a table or view.
    Recordset OpenRecordset(const QString& sql, const Args& args = {});
    Recordset OpenProcedure(const QString& procedure, const Args& args = {});
    Recordset OpenTable(const QString& table);
    // A table's rows opened for change in place (counters, pictures), optionally filtered by a WHERE condition
    // with '?' placeholders, e.g. OpenUpdatable("PATIENT_DATA..tbERChargeSlip", "StationID = ?", {"ER"}).
    Recordset OpenUpdatable(const QString& table, const QString& where = {}, const Args& args = {});

    // Writes. Execute returns the number of rows changed.
    int Execute(const QString& sql, const Args& args = {});
    Recordset ExecuteProcedure(const QString& procedure, const Args& args = {});
    // A procedure with output parameters (Command objects use this).
    Recordset CallProcedure(const QString& procedure, std::vector<QVariant>& args, const std::vector<bool>& outputs,
                            const std::vector<QString>& dateFormats = {});

    // One-level transactions.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return inTransaction_; }

    // A procedure's variables by their lower-case names (a procedure has a few dozen at most, so a list is quicker
    // to make and to search than a hash).
    using NamedValues = std::vector<std::pair<QString, QVariant>>;
    // For the embedded database's own procedures: runs one statement of the T-SQL subset with named and
    // positional values (named values resolve the statement's @variables, any letter case).
    Recordset RunStatement(const QString& tsql, const std::vector<QVariant>& positional, const NamedValues& named,
                           int* rowsAffected = nullptr);
    void SetProcedureCatalog(std::shared_ptr<ProcedureCatalog> catalog) { catalog_ = std::move(catalog); }
    ProcedureCatalog* Catalog() const { return catalog_.get(); }
    // Runs a statement straight on the back end, untranslated (the embedded database's schema and pragmas).
    void ExecuteNative(const QString& sql);
    // A savepoint inside the current transaction, for procedures that must undo their own half-done work.
    void Savepoint(const QString& name);
    void ReleaseSavepoint(const QString& name);
    void RollbackToSavepoint(const QString& name);

    QSqlDatabase& Handle() { return db_; }

private:
    struct Prepared;
    Prepared& Prepare(const QString& tsql);
    Recordset Run(const QString& tsql, const Args& args, int* rowsAffected);
    Recordset RunPrepared(Prepared& prepared, int* rowsAffected);
    // Inside a transaction of the embedded database: throws when SQLite has already ended the transaction on its
    // own after an earlier error, so that no later statement of it runs (and is kept) outside any transaction.
    void EnsureTransactionAlive();
    QVariant Bindable(const Arg& arg) const;
    void Tune(const QString& schema);

    ConnectionSettings settings_;
    QString name_;
    QSqlDatabase db_;
    int commandTimeout_ = 30;
    bool inTransaction_ = false;
    std::shared_ptr<ProcedureCatalog> catalog_;
    QHash<QString, std::shared_ptr<Prepared>> cache_;
    QHash<QString, std::shared_ptr<Prepared>> controls_; // begin, commit and the savepoints, by their text
    sqlite3* handle_ = nullptr;                          // the embedded database's own handle while it is open
    QHash<QString, ProcedureName> procedureNames_; // procedure names as written, parsed once
    QHash<QString, QString> schemaOf_; // lower-case database name -> SQLite schema name
    QHash<QString, QString> ownerOf_;  // lower-case table name -> lower-case name of the database that holds it
    void CheckObject(const QString& database, const QString& object) const;
    QString SchemaFor(const QString& database) const;
public:
    // The SQLite schema under which a suite database is reachable on this connection.
    QString SchemaName(const QString& database) const { return SchemaFor(database); }
};

// Rolls the connection's transaction back when it leaves scope without Commit().
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();
    void Rollback();

private:
    Connection& connection_;
    bool open_ = true;
};

// Runs `step` as one unit of work. Inside the connection's open transaction it runs under a savepoint: a failure
// undoes only the step's own writes, the error reaches the caller, and the transaction goes on with what came
// before. With no transaction open the step runs in a transaction of its own, committed when it succeeds. A
// transaction that the database has already ended, before, during or after the step, is TransactionLost.
void AtomicStep(Connection& connection, const std::function<void()>& step);

// A stored-procedure command with typed input and output parameters, appended in the procedure's order.
class Command {
public:
    enum class Type { VarChar, Integer, Double, Currency, Date, Binary };
    enum class Direction { Input, Output, InputOutput };

    Command(Connection& connection, QString procedure);
    Command& Append(const QString& name, Type type, Direction direction, int size = 0, const QVariant& value = {},
                    const QString& dateFormat = {});
    Recordset Execute();
    QVariant Parameter(const QString& name) const; // an output's value after Execute

private:
    struct Param {
        QString name;
        Type type;
        Direction direction;
        int size;
        QVariant value;
        QString dateFormat;
    };
    Connection& connection_;
    QString procedure_;
    std::vector<Param> params_;
};

} // namespace db
