#include "platform/db/Connection.h"

#include "platform/db/OdbcText.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/Tsql.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>

#include <sqlite3.h>

#include <algorithm>
#include <exception>

namespace db {

namespace {

QAtomicInt connectionCounter;

QString Describe(const QSqlError& e)
{
    QString text = e.databaseText().trimmed();
    if (text.isEmpty())
        text = e.driverText().trimmed();
    if (text.isEmpty())
        text = e.text().trimmed();
    // The ODBC driver manager prefixes its messages with bracketed vendor names; the error box shows the server's words.
    static const QRegularExpression prefix(QStringLiteral(R"(^(\[[^\]]*\])+\s*)"));
    text.remove(prefix);
    return text;
}

// A value longer than its column's declared width fails the column's check, which is named after the server's
// words for it; the error box shows those words alone.
QString WithoutCheckPrefix(QString text)
{
    static const QLatin1String check("CHECK constraint failed: ");
    if (text.startsWith(check) && QStringView(text).mid(check.size()).startsWith(u"String or binary data"))
        text.remove(0, check.size());
    return text;
}

[[noreturn]] void Throw(const QSqlError& e)
{
    throw Error(DescribeBackendError(WithoutCheckPrefix(Describe(e))), e.nativeErrorCode().toInt());
}

// The statement log for support: each statement's text as the program wrote it and its time, never its values
// (they travel as bound parameters). Off unless switched on, e.g. QT_LOGGING_RULES="er.db.sql.debug=true".
Q_LOGGING_CATEGORY(StatementLog, "er.db.sql", QtWarningMsg)

// Set when the embedded database's translation refused the statement being prepared: such a text never reached
// the database, so it is not logged as a statement.
thread_local bool refusedByTranslation = false;

// Writes one statement to the log when it has run (or failed), with its time in milliseconds.
class LoggedStatement {
public:
    explicit LoggedStatement(const QString& text) : text_(StatementLog().isDebugEnabled() ? &text : nullptr)
    {
        refusedByTranslation = false;
        if (text_)
            timer_.start();
    }
    ~LoggedStatement()
    {
        if (text_ && !refusedByTranslation)
            qCDebug(StatementLog).noquote()
                << QStringLiteral("%1 ms: %2").arg(double(timer_.nsecsElapsed()) / 1e6, 0, 'f', 3).arg(*text_);
    }
    LoggedStatement(const LoggedStatement&) = delete;
    LoggedStatement& operator=(const LoggedStatement&) = delete;

private:
    const QString* text_;
    QElapsedTimer timer_;
};

sqlite3* SqliteHandle(QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

} // namespace

ProcedureName ParseProcedureName(const QString& text)
{
    // Each part goes into the server's EXEC text, so each must be a plain name ([name] is read as name).
    const auto isPlain = [](const QString& name) {
        const auto start = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'#'; };
        const auto part = [&](QChar c) { return start(c) || (c >= u'0' && c <= u'9') || c == u'$' || c == u'@'; };
        return !name.isEmpty() && start(name[0]) && std::all_of(name.begin() + 1, name.end(), part);
    };
    const auto refuse = [&text]() -> ProcedureName {
        throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(text.trimmed()));
    };
    QStringList parts = text.trimmed().split(u'.');
    if (parts.size() > 3)
        return refuse();
    for (QString& part : parts) {
        part = part.trimmed();
        if (part.size() >= 2 && part.startsWith(u'[') && part.endsWith(u']'))
            part = part.mid(1, part.size() - 2);
    }
    ProcedureName result;
    result.name = parts.last();
    if (parts.size() == 2) {
        result.owner = parts[0];
    } else if (parts.size() == 3) {
        result.database = parts[0];
        result.owner = parts[1];
        if (result.database.isEmpty())
            return refuse();
    }
    if (!isPlain(result.name))
        return refuse();
    if (!result.database.isEmpty() && !isPlain(result.database))
        return refuse();
    if (!result.owner.isEmpty() && !isPlain(result.owner))
        return refuse();
    if (parts.size() == 2 && result.owner.isEmpty())
        return refuse();
    return result;
}

QString ProcedureName::ServerText() const
{
    if (!database.isEmpty())
        return database + u'.' + owner + u'.' + name;
    if (!owner.isEmpty())
        return owner + u'.' + name;
    return name;
}

// A statement prepared once and run again with new values. The server's statements go through the ODBC driver
// (`query`); the embedded database's are stepped straight on SQLite (`stmt`), which reads each value once into
// the recordset, with the same value types the Qt driver gives (whole numbers as 64-bit integers, reals as
// doubles, texts, blobs as byte arrays, Null).
struct Connection::Prepared {
    tsql::Translation translation;
    QSqlQuery query;
    sqlite3_stmt* stmt = nullptr;
    std::vector<QVariant> bound; // the values bound to `stmt`, which SQLite reads in place while it runs
    std::vector<QByteArray> texts; // the bound texts in UTF-8, read in place the same way
    QStringList columns;         // the result's column names, kept between runs
    QStringList lowerNames;      // the statement's @variables in lower case (empty for a positional one)
    std::vector<std::size_t> namedAt; // where each @variable was found among the named values of the last run
    explicit Prepared(const QSqlDatabase& db) : query(db) {}
    Prepared() = default;
    ~Prepared()
    {
        if (stmt)
            sqlite3_finalize(stmt);
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    // Binds `bound` to the embedded database's statement.
    void BindAll();
    // Steps the embedded database's statement through all its rows.
    Recordset RunSqlite(int* rowsAffected);
    // Ends a run: the statement is reset (its read lock let go) and its values released.
    void Finish()
    {
        if (stmt) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            bound.clear();
            texts.clear();
        } else {
            query.finish();
        }
    }
};

namespace {

// The embedded database's last error on `handle` (read before the failed statement is reset), with its code, as
// the Qt driver reports them.
Error SqliteError(sqlite3* handle, int code)
{
    const auto* text = static_cast<const QChar*>(sqlite3_errmsg16(handle));
    QString description = text ? QString(text).trimmed() : QString();
    if (description.isEmpty())
        description = QString::fromUtf8(sqlite3_errstr(code));
    return Error(DescribeBackendError(WithoutCheckPrefix(description)), code);
}

[[noreturn]] void ThrowSqlite(sqlite3* handle, int code) { throw SqliteError(handle, code); }

// Binds one value as the Qt driver binds it: Null, a byte array as a blob, whole numbers, doubles, and anything
// else as its text. The value must stay alive (in Prepared::bound) until the statement is reset; a text is bound in
// the file's own encoding (UTF-8), kept in `texts` until then, so that SQLite does not convert it again.
int BindSqlite(sqlite3_stmt* stmt, int index, const QVariant& value, std::vector<QByteArray>& texts)
{
    if (IsNull(value))
        return sqlite3_bind_null(stmt, index);
    const auto bindText = [&](const QString& text) {
        texts.push_back(text.toUtf8());
        const QByteArray& utf8 = texts.back();
        return sqlite3_bind_text(stmt, index, utf8.constData() ? utf8.constData() : "", int(utf8.size()), SQLITE_STATIC);
    };
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(value.constData());
        return sqlite3_bind_blob(stmt, index, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::QString:
        return bindText(*static_cast<const QString*>(value.constData()));
    case QMetaType::QDateTime:
        return bindText(value.toDateTime().toString(Qt::ISODateWithMs));
    default:
        return bindText(value.toString());
    }
}

QVariant ColumnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i)));
    default: {
        // The file's own encoding, read as it stands (SQLite's conversion to UTF-16 is slower than Qt's).
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
    }
    }
}

} // namespace

Connection::Connection(const ConnectionSettings& settings)
    : settings_(settings), name_(QStringLiteral("er-connection-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

Connection::~Connection() { Close(); }

void Connection::Tune(const QString& schema)
{
    // Reads of a large ER's history: a bigger page cache and memory-mapped reads (both grow only as used).
    ExecuteNative(QStringLiteral("PRAGMA %1.cache_size=-16384").arg(tsql::QuoteIdentifier(schema)));
    ExecuteNative(QStringLiteral("PRAGMA %1.mmap_size=1073741824").arg(tsql::QuoteIdentifier(schema)));
}

void Connection::Open()
{
    if (IsOpen())
        return;
    if (settings_.backend == Backend::Embedded) {
        const QDir dir(settings_.folder);
        const QString path = dir.absoluteFilePath(settings_.file);
        if (settings_.folder.isEmpty() || settings_.file.isEmpty() || !QFileInfo(path).isFile())
            throw Error(QStringLiteral("The suite database was not found in %1.").arg(QDir::toNativeSeparators(settings_.folder)));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(settings_.busyTimeoutMs));
        db_.setDatabaseName(path);
        if (!db_.open())
            Throw(db_.lastError());
        sqlite3* handle = SqliteHandle(db_);
        if (!handle)
            throw Error(QStringLiteral("The SQLite driver gave no handle."));
        handle_ = handle;
        sqlitefn::RegisterServerFunctions(handle);
        // Every suite database lives in the one file, so that a save across databases is one commit.
        ExecuteNative(QStringLiteral("PRAGMA main.journal_mode=WAL"));
        ExecuteNative(QStringLiteral("PRAGMA main.synchronous=NORMAL"));
        // The savepoint around each procedure of a save keeps its statement journal in memory; past 64 KiB SQLite
        // would write it to a temporary file (hundreds of pages a save), which only a rollback to the savepoint reads.
        ExecuteNative(QStringLiteral("PRAGMA temp_store=MEMORY"));
        Tune(QStringLiteral("main"));
        for (const QString& database : settings_.databases)
            schemaOf_.insert(database.toLower(), QStringLiteral("main"));
        // Which database holds each table the schema steps made, as the file records it.
        QSqlQuery owners(db_);
        if (owners.exec(QStringLiteral("SELECT Name, DatabaseName FROM er_schema_object")))
            while (owners.next())
                ownerOf_.insert(owners.value(0).toString().toLower(), owners.value(1).toString().toLower());
        owners.finish();
        ExecuteNative(QStringLiteral("PRAGMA busy_timeout=%1").arg(settings_.busyTimeoutMs));
    } else {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db_.setDatabaseName(settings_.odbcConnection);
        if (!settings_.odbcUser.isEmpty())
            db_.setUserName(settings_.odbcUser);
        if (!settings_.odbcPassword.isEmpty())
            db_.setPassword(settings_.odbcPassword);
        if (!db_.open()) {
            const QSqlError e = db_.lastError();
            db_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            Throw(e);
        }
    }
}

bool Connection::IsOpen() const { return db_.isValid() && db_.isOpen(); }

void Connection::Close()
{
    cache_.clear();
    controls_.clear();
    handle_ = nullptr;
    procedureNames_.clear();
    schemaOf_.clear();
    ownerOf_.clear();
    if (db_.isValid()) {
        if (inTransaction_) {
            try {
                RollbackTrans();
            } catch (const Error&) {
            }
        }
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
}

QString Connection::ConnectionString() const
{
    if (settings_.backend == Backend::Embedded)
        return QStringLiteral("Provider=ER.Embedded;Data Source=%1").arg(QDir::toNativeSeparators(settings_.folder));
    // Whatever the ODBC text holds, a password never leaves the connection.
    return OdbcTextWithoutPassword(settings_.odbcConnection);
}

QString Connection::ServerName() const
{
    if (settings_.backend == Backend::Embedded)
        return QSysInfo::machineHostName();
    return OdbcServerName(settings_.odbcConnection);
}

// The suite databases are name spaces of the one file, and their tables keep their own names in it: the
// suite's table names are unique across its databases (a schema step that made a second table of one name fails
// on "table already exists"). So DB..tbX and DB.dbo.tbX become main.tbX, an unqualified tbX finds the same table,
// a table's bare name qualifies its columns (tbMaster.HospNum), and views, indexes and triggers name tables as
// the schema steps wrote them. A database the suite does not know keeps its name, and SQLite reports the table
// as missing.
QString Connection::SchemaFor(const QString& database) const
{
    return schemaOf_.value(database.toLower(), database);
}

// DB..tbX names a table of database DB only: a table the file records under another suite database is refused as
// the server refuses it. Tables made at run time, and databases the suite does not know, are left to SQLite.
void Connection::CheckObject(const QString& database, const QString& object) const
{
    const auto owner = ownerOf_.constFind(object.toLower());
    if (owner == ownerOf_.constEnd() || !schemaOf_.contains(database.toLower()) || *owner == database.toLower())
        return;
    throw Error(QStringLiteral("Invalid object name '%1..%2'.").arg(database, object));
}

void Connection::SetCommandTimeout(int seconds) { commandTimeout_ = seconds; }

QVariant Connection::Bindable(const Arg& arg) const
{
    const QVariant& v = arg.Value();
    if (IsNull(v))
        return QVariant(QMetaType::fromType<QString>());
    if (arg.IsDate()) {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            throw Error(QStringLiteral("Invalid date argument."));
        return settings_.backend == Backend::Embedded ? IsoDateText(dt, arg.DateFormat())
                                                      : FormatDateText(dt, arg.DateFormat());
    }
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return settings_.backend == Backend::Embedded ? QVariant(IsoDateText(v.toDateTime())) : v;
    case QMetaType::QDate:
        return settings_.backend == Backend::Embedded ? QVariant(v.toDate().toString(Qt::ISODate)) : v;
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

Connection::Prepared& Connection::Prepare(const QString& tsql)
{
    auto it = cache_.find(tsql);
    if (it != cache_.end())
        return **it;
    if (!IsOpen())
        throw Error(QStringLiteral("The connection is closed."));
    auto p = settings_.backend == Backend::Embedded ? std::make_shared<Prepared>() : std::make_shared<Prepared>(db_);
    if (settings_.backend == Backend::Embedded) {
        try {
            p->translation = tsql::Translate(
                tsql, [this](const QString& database) { return SchemaFor(database); },
                [this](const QString& database, const QString& object) { CheckObject(database, object); });
        } catch (const Error&) {
            refusedByTranslation = true;
            throw;
        }
        // The DDL rewrite adds SQLite's own text (collations, width checks): after the translation, which refuses it.
        p->translation.sql = tsql::WithServerCollation(p->translation.sql);
    } else {
        p->translation.sql = tsql; // the server speaks T-SQL itself
    }
    for (const QString& name : p->translation.parameterNames)
        p->lowerNames << name.toLower();
    if (settings_.backend == Backend::Embedded) {
        sqlite3* handle = SqliteHandle(db_);
        if (!handle)
            throw Error(QStringLiteral("The SQLite driver gave no handle."));
        const QString& sql = p->translation.sql;
        const int rc = sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(QChar)),
                                            SQLITE_PREPARE_PERSISTENT, &p->stmt, nullptr);
        if (rc != SQLITE_OK) {
            if (p->stmt)
                sqlite3_finalize(p->stmt);
            p->stmt = nullptr;
            ThrowSqlite(handle, rc);
        }
        if (!p->stmt)
            throw Error(QStringLiteral("Unable to execute statement"));
    } else {
        p->query.setForwardOnly(true);
        if (!p->query.prepare(p->translation.sql))
            Throw(p->query.lastError());
    }
    if (cache_.size() > 2000)
        cache_.clear();
    cache_.insert(tsql, p);
    return *p;
}

namespace {

Recordset ReadAll(QSqlQuery& q, QStringList* cachedColumns = nullptr)
{
    QStringList columns;
    std::vector<std::vector<QVariant>> rows;
    if (q.isSelect()) {
        const QSqlRecord rec = q.record();
        const int n = rec.count();
        if (cachedColumns && cachedColumns->size() == n && n > 0 && cachedColumns->front() == rec.fieldName(0)) {
            columns = *cachedColumns;
        } else {
            columns.reserve(n);
            for (int i = 0; i < n; ++i)
                columns << rec.fieldName(i);
            if (cachedColumns)
                *cachedColumns = columns;
        }
        while (q.next()) {
            std::vector<QVariant> row;
            row.reserve(n);
            for (int i = 0; i < n; ++i) {
                QVariant v = q.value(i);
                row.push_back(v.isNull() ? QVariant() : std::move(v));
            }
            rows.push_back(std::move(row));
        }
        if (q.lastError().isValid())
            Throw(q.lastError());
    }
    return Recordset(std::move(columns), std::move(rows));
}

} // namespace

void Connection::EnsureTransactionAlive()
{
    if (!inTransaction_ || settings_.backend != Backend::Embedded)
        return;
    sqlite3* handle = handle_ ? handle_ : SqliteHandle(db_);
    if (handle && sqlite3_get_autocommit(handle) != 0)
        throw TransactionLost(QStringLiteral("The transaction was ended by the database after an earlier error; "
                                             "nothing of it was kept."));
}

Recordset Connection::Prepared::RunSqlite(int* rowsAffected)
{
    const int n = sqlite3_column_count(stmt);
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row;
        row.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            row.push_back(ColumnValue(stmt, i));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const Error e = SqliteError(sqlite3_db_handle(stmt), rc);
        Finish();
        throw e;
    }
    if (rowsAffected)
        *rowsAffected = n > 0 ? 0 : sqlite3_changes(sqlite3_db_handle(stmt));
    if (columns.size() != n) {
        // Column names as the Qt driver gives them: without the double quotes of a quoted name.
        QStringList names;
        names.reserve(n);
        for (int i = 0; i < n; ++i)
            names << QString(static_cast<const QChar*>(sqlite3_column_name16(stmt, i))).remove(u'"');
        columns = std::move(names);
    }
    Finish();
    return Recordset(n > 0 ? columns : QStringList(), std::move(rows));
}

Recordset Connection::RunPrepared(Prepared& p, int* rowsAffected)
{
    EnsureTransactionAlive();
    if (p.stmt)
        return p.RunSqlite(rowsAffected);
    if (!p.query.exec()) {
        const QSqlError e = p.query.lastError();
        p.query.finish();
        Throw(e);
    }
    if (rowsAffected)
        *rowsAffected = p.query.isSelect() ? 0 : p.query.numRowsAffected();
    Recordset rs;
    try {
        rs = ReadAll(p.query, &p.columns);
    } catch (...) {
        p.query.finish();
        throw;
    }
    p.query.finish();
    return rs;
}

void Connection::Prepared::BindAll()
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != int(bound.size())) {
        bound.clear();
        throw Error(QStringLiteral("Parameter count mismatch"));
    }
    texts.clear();
    texts.reserve(bound.size()); // no reallocation while bound: each text's bytes stay where SQLite was told
    for (int i = 0; i < expected; ++i) {
        const int rc = BindSqlite(stmt, i + 1, bound[std::size_t(i)], texts);
        if (rc != SQLITE_OK) {
            const Error e = SqliteError(sqlite3_db_handle(stmt), rc);
            Finish();
            throw e;
        }
    }
}

Recordset Connection::Run(const QString& tsql, const Args& args, int* rowsAffected)
{
    const LoggedStatement logged(tsql);
    Prepared& p = Prepare(tsql);
    const auto& names = p.translation.parameterNames;
    const int placeholders = int(names.size());
    if (settings_.backend == Backend::Embedded) {
        int positional = 0;
        for (const auto& n : names)
            positional += n.isEmpty() ? 1 : 0;
        if (positional != placeholders)
            throw Error(QStringLiteral("A statement of the program holds a variable without a value."));
        if (int(args.size()) != positional)
            throw Error(QStringLiteral("The statement expects %1 value(s) but %2 were given.").arg(positional).arg(args.size()));
        const auto& source = p.translation.sourceIndex;
        p.bound.clear();
        p.bound.reserve(std::size_t(placeholders));
        for (int i = 0; i < placeholders; ++i) {
            const int from = i < source.size() && source[i] >= 0 ? source[i] : i;
            p.bound.push_back(Bindable(args[std::size_t(from)]));
        }
        p.BindAll();
    } else {
        // The server counts its own placeholders; a mismatch comes back as the driver's error.
        for (std::size_t i = 0; i < args.size(); ++i)
            p.query.bindValue(int(i), Bindable(args[i]));
    }
    return RunPrepared(p, rowsAffected);
}

Recordset Connection::RunStatement(const QString& tsql, const std::vector<QVariant>& positional,
                                   const NamedValues& named, int* rowsAffected)
{
    const LoggedStatement logged(tsql);
    Prepared& p = Prepare(tsql);
    const auto& names = p.translation.parameterNames;
    const auto& source = p.translation.sourceIndex;
    p.bound.clear();
    p.bound.reserve(std::size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        QVariant v;
        if (names[i].isEmpty()) {
            const int from = i < source.size() && source[i] >= 0 ? source[i] : i;
            if (from >= int(positional.size()))
                throw Error(QStringLiteral("Too few values for the statement."));
            v = positional[std::size_t(from)];
        } else {
            // A procedure's body passes its variables in the same order at every call: where the name was found
            // last time is looked at first.
            const QString& name = p.lowerNames[i];
            if (p.namedAt.size() != std::size_t(names.size()))
                p.namedAt.assign(std::size_t(names.size()), 0);
            std::size_t& at = p.namedAt[std::size_t(i)];
            if (at >= named.size() || named[at].first != name) {
                const auto it = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == name; });
                if (it == named.end())
                    throw Error(QStringLiteral("Must declare the scalar variable \"@%1\".").arg(names[i]));
                at = std::size_t(it - named.begin());
            }
            v = named[at].second;
        }
        if (p.stmt)
            p.bound.push_back(Bindable(Arg(v)));
        else
            p.query.bindValue(i, Bindable(Arg(v)));
    }
    if (p.stmt)
        p.BindAll();
    return RunPrepared(p, rowsAffected);
}

Recordset Connection::OpenRecordset(const QString& sql, const Args& args) { return Run(sql, args, nullptr); }

Recordset Connection::OpenTable(const QString& table)
{
    return Run(QStringLiteral("SELECT * FROM %1").arg(table), {}, nullptr);
}

Recordset Connection::OpenUpdatable(const QString& table, const QString& where, const Args& args)
{
    QString sql = QStringLiteral("SELECT * FROM %1").arg(table);
    if (!where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    Recordset rs = Run(sql, args, nullptr);
    rs.table_ = std::make_shared<Recordset::TableBinding>();
    rs.table_->connection = this;
    rs.table_->table = table;
    rs.table_->originals = rs.rows_;
    return rs;
}

int Connection::Execute(const QString& sql, const Args& args)
{
    int affected = 0;
    Run(sql, args, &affected);
    return affected;
}

Recordset Connection::OpenProcedure(const QString& procedure, const Args& args) { return ExecuteProcedure(procedure, args); }

Recordset Connection::ExecuteProcedure(const QString& procedure, const Args& args)
{
    std::vector<QVariant> values;
    std::vector<QString> formats;
    values.reserve(args.size());
    for (const Arg& a : args) {
        values.push_back(a.Value());
        formats.push_back(a.IsDate() ? a.DateFormat() : QString());
    }
    return CallProcedure(procedure, values, std::vector<bool>(values.size(), false), formats);
}

Recordset Connection::CallProcedure(const QString& procedure, std::vector<QVariant>& args, const std::vector<bool>& outputs,
                                    const std::vector<QString>& dateFormats)
{
    if (!IsOpen())
        throw Error(QStringLiteral("The connection is closed."));
    auto known = procedureNames_.constFind(procedure);
    if (known == procedureNames_.constEnd()) {
        if (procedureNames_.size() > 2000)
            procedureNames_.clear();
        known = procedureNames_.insert(procedure, ParseProcedureName(procedure));
    }
    const ProcedureName pn = *known;
    auto argAt = [&](std::size_t i) {
        if (i < dateFormats.size() && !dateFormats[i].isEmpty())
            return Arg(DateArg{args[i].toDateTime(), dateFormats[i]});
        return Arg(args[i]);
    };
    if (settings_.backend == Backend::Embedded) {
        if (!catalog_)
            throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
        std::vector<QVariant> bound;
        bound.reserve(args.size());
        for (std::size_t i = 0; i < args.size(); ++i)
            bound.push_back(IsNull(args[i]) ? QVariant() : Bindable(argAt(i)));
        Recordset rs = catalog_->Call(*this, pn.database, pn.name, bound, outputs);
        for (std::size_t i = 0; i < args.size() && i < bound.size(); ++i)
            if (i < outputs.size() && outputs[i])
                args[i] = bound[i];
        return rs;
    }
    // The server: EXEC name ?, ? OUTPUT, ... with every value bound.
    QString sql = QStringLiteral("EXEC ") + pn.ServerText();
    for (std::size_t i = 0; i < args.size(); ++i) {
        sql += i == 0 ? QStringLiteral(" ?") : QStringLiteral(", ?");
        if (i < outputs.size() && outputs[i])
            sql += QStringLiteral(" OUTPUT");
    }
    const LoggedStatement logged(sql);
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        Throw(q.lastError());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool out = i < outputs.size() && outputs[i];
        QVariant v = Bindable(argAt(i));
        if (out && IsNull(args[i]))
            v = QVariant(QString(10, u' '));
        q.bindValue(int(i), v, out ? QSql::InOut : QSql::In);
    }
    if (!q.exec())
        Throw(q.lastError());
    Recordset rs = ReadAll(q);
    while (rs.FieldCount() == 0 && q.nextResult())
        rs = ReadAll(q);
    for (std::size_t i = 0; i < args.size(); ++i)
        if (i < outputs.size() && outputs[i])
            args[i] = q.boundValue(int(i));
    q.finish();
    return rs;
}

namespace {

// A transaction's begin, commit and savepoints: a save runs them once a line, so they stay prepared.
bool IsTransactionControl(const QString& sql)
{
    for (const char* word : {"BEGIN", "COMMIT", "SAVEPOINT ", "RELEASE SAVEPOINT ", "ROLLBACK TO SAVEPOINT "})
        if (sql.startsWith(QLatin1String(word)))
            return true;
    return false;
}

} // namespace

void Connection::ExecuteNative(const QString& sql)
{
    EnsureTransactionAlive();
    if (!IsTransactionControl(sql) || !IsOpen()) {
        QSqlQuery q(db_);
        if (!q.exec(sql))
            Throw(q.lastError());
        q.finish();
        return;
    }
    // Kept apart from the program's statements: a save runs them once a line, and only they are run here.
    auto it = controls_.find(sql);
    if (it == controls_.end()) {
        const bool embedded = settings_.backend == Backend::Embedded;
        auto p = embedded ? std::make_shared<Prepared>() : std::make_shared<Prepared>(db_);
        p->translation.sql = sql;
        if (embedded) {
            sqlite3* handle = handle_ ? handle_ : SqliteHandle(db_);
            if (!handle)
                throw Error(QStringLiteral("The SQLite driver gave no handle."));
            const int rc = sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(QChar)),
                                                SQLITE_PREPARE_PERSISTENT, &p->stmt, nullptr);
            if (rc != SQLITE_OK || !p->stmt)
                ThrowSqlite(handle, rc);
        } else if (!p->query.prepare(sql)) {
            Throw(p->query.lastError());
        }
        if (controls_.size() > 200) // a few names are used over and over; a caller naming each anew stays bounded
            controls_.clear();
        it = controls_.insert(sql, p);
    }
    if (sqlite3_stmt* stmt = (*it)->stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            const Error e = SqliteError(sqlite3_db_handle(stmt), rc);
            sqlite3_reset(stmt);
            throw e;
        }
        sqlite3_reset(stmt);
        return;
    }
    QSqlQuery& q = (*it)->query;
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        q.finish();
        Throw(e);
    }
    q.finish();
}

void Connection::BeginTrans()
{
    if (!IsOpen())
        throw Error(QStringLiteral("The connection is closed."));
    if (inTransaction_)
        throw Error(QStringLiteral("A transaction is already open on this connection."));
    if (settings_.backend == Backend::Embedded) {
        // Take the write lock at once, so that two stations drawing a counter wait for each other instead of
        // failing halfway.
        ExecuteNative(QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!db_.transaction()) {
        Throw(db_.lastError());
    }
    inTransaction_ = true;
}

void Connection::CommitTrans()
{
    if (!inTransaction_)
        throw Error(QStringLiteral("No transaction is open on this connection."));
    if (settings_.backend == Backend::Embedded)
        ExecuteNative(QStringLiteral("COMMIT"));
    else if (!db_.commit())
        Throw(db_.lastError());
    inTransaction_ = false;
}

void Connection::RollbackTrans()
{
    if (!inTransaction_)
        throw Error(QStringLiteral("No transaction is open on this connection."));
    inTransaction_ = false;
    if (settings_.backend == Backend::Embedded) {
        for (auto& p : cache_)
            p->Finish();
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("ROLLBACK"))) {
            // SQLite may already have rolled back on its own (an I/O or constraint error in some modes).
            if (!q.lastError().databaseText().contains(QLatin1String("no transaction"), Qt::CaseInsensitive))
                Throw(q.lastError());
        }
    } else if (!db_.rollback()) {
        Throw(db_.lastError());
    }
}

void Connection::Savepoint(const QString& name)
{
    if (settings_.backend == Backend::Embedded)
        ExecuteNative(QStringLiteral("SAVEPOINT ") + tsql::QuoteIdentifier(name));
    else
        ExecuteNative(QStringLiteral("SAVE TRANSACTION ") + tsql::QuoteIdentifier(name));
}

void Connection::ReleaseSavepoint(const QString& name)
{
    if (settings_.backend == Backend::Embedded)
        ExecuteNative(QStringLiteral("RELEASE SAVEPOINT ") + tsql::QuoteIdentifier(name));
}

void Connection::RollbackToSavepoint(const QString& name)
{
    if (settings_.backend == Backend::Embedded) {
        for (auto& p : cache_)
            p->Finish();
        ExecuteNative(QStringLiteral("ROLLBACK TO SAVEPOINT ") + tsql::QuoteIdentifier(name));
        ExecuteNative(QStringLiteral("RELEASE SAVEPOINT ") + tsql::QuoteIdentifier(name));
    } else {
        ExecuteNative(QStringLiteral("ROLLBACK TRANSACTION ") + tsql::QuoteIdentifier(name));
    }
}

// ---- Transaction -------------------------------------------------------------------------------------------

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.BeginTrans(); }

Transaction::~Transaction()
{
    if (open_) {
        try {
            connection_.RollbackTrans();
        } catch (const Error&) {
        }
    }
}

void Transaction::Commit()
{
    if (!open_)
        throw Error(QStringLiteral("No transaction is open on this connection."));
    connection_.CommitTrans();
    open_ = false;
}

void Transaction::Rollback()
{
    if (!open_)
        return;
    open_ = false;
    connection_.RollbackTrans();
}

// ---- AtomicStep --------------------------------------------------------------------------------------------

void AtomicStep(Connection& connection, const std::function<void()>& step)
{
    if (!connection.InTransaction()) {
        Transaction own(connection);
        step();
        own.Commit();
        return;
    }
    // Nested steps each get a savepoint of their own, named by its depth: a savepoint's name needs to differ only
    // from those still open, and the same few names keep their statements prepared.
    thread_local int depth = 0;
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } const nested;
    thread_local std::vector<QString> names;
    while (int(names.size()) < depth)
        names.push_back(QStringLiteral("atomic_step_%1").arg(names.size() + 1));
    const QString name = names[std::size_t(depth - 1)]; // a copy: a nested step may add names
    connection.Savepoint(name);
    try {
        step();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            connection.RollbackToSavepoint(name);
        } catch (...) {
            // The savepoint went with the transaction: the step's failure ended the whole transaction.
            QString description;
            try {
                std::rethrow_exception(failure);
            } catch (const Error& e) {
                description = e.Description();
            } catch (const std::exception& e) {
                description = QString::fromUtf8(e.what());
            } catch (...) {
            }
            throw TransactionLost(description);
        }
        throw;
    }
    try {
        connection.ReleaseSavepoint(name);
    } catch (const TransactionLost&) {
        throw;
    } catch (const Error& e) {
        // The step trapped an error that ended the transaction: its savepoint is gone.
        throw TransactionLost(QStringLiteral("The database ended the transaction. ") + e.Description());
    }
}

// ---- Command -----------------------------------------------------------------------------------------------

Command::Command(Connection& connection, QString procedure) : connection_(connection), procedure_(std::move(procedure)) {}

Command& Command::Append(const QString& name, Type type, Direction direction, int size, const QVariant& value,
                         const QString& dateFormat)
{
    params_.push_back({name, type, direction, size, value, dateFormat});
    return *this;
}

Recordset Command::Execute()
{
    std::vector<QVariant> values;
    std::vector<bool> outputs;
    std::vector<QString> formats;
    for (const Param& p : params_) {
        QVariant v = p.value;
        if (!IsNull(v) && p.direction != Direction::Output) {
            bool ok = true;
            switch (p.type) {
            case Type::VarChar: {
                QString s = v.toString();
                if (p.size > 0 && s.size() > p.size)
                    throw Error(QStringLiteral("String or binary data would be truncated (parameter %1).").arg(p.name));
                v = s;
                break;
            }
            case Type::Integer:
                v = v.toString().trimmed().toInt(&ok);
                break;
            case Type::Double:
            case Type::Currency:
                v = v.toString().trimmed().toDouble(&ok);
                break;
            case Type::Date:
                ok = v.toDateTime().isValid();
                break;
            case Type::Binary:
                v = v.toByteArray();
                break;
            }
            if (!ok)
                throw Error(QStringLiteral("Application uses a value of the wrong type for the current operation (parameter %1).")
                                .arg(p.name));
        }
        if (p.direction == Direction::Output)
            v = QVariant();
        values.push_back(v);
        outputs.push_back(p.direction != Direction::Input);
        formats.push_back(p.type == Type::Date ? (p.dateFormat.isEmpty() ? QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM") : p.dateFormat)
                                               : QString());
    }
    Recordset rs = connection_.CallProcedure(procedure_, values, outputs, formats);
    for (std::size_t i = 0; i < params_.size(); ++i) {
        if (outputs[i]) {
            QVariant v = values[i];
            if (params_[i].type == Type::VarChar && !IsNull(v) && params_[i].size > 0)
                v = v.toString().left(params_[i].size);
            params_[i].value = v;
        }
    }
    return rs;
}

QVariant Command::Parameter(const QString& name) const
{
    for (const Param& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.value;
    throw Error(QStringLiteral("The command has no parameter named %1.").arg(name));
}

} // namespace db
