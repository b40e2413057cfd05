#include "platform/suitedb/SuiteDb.h"
#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/suitedb/PasswordHash.h"
#include "platform/suitedb/Procedures.h"
#include "platform/db/Tsql.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>
#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

namespace suitedb {

namespace {

QAtomicInt fileConnectionCounter;

QString ReadText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw db::Error(QStringLiteral("Cannot read %1.").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Splits a schema or demo file into statements on ';' at the end of a line, outside literals.
QStringList SplitScript(const QString& text)
{
    QStringList out;
    QString current;
    bool inLiteral = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!inLiteral && c == u'-' && i + 1 < text.size() && text[i + 1] == u'-') {
            while (i < text.size() && text[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'\'')
            inLiteral = !inLiteral;
        if (c == u';' && !inLiteral) {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// One step file of a database: schema/<DB>/<NNN>[-topic].sql, or the demo rows demo/<DB>/<NNN>[-topic].sql that go
// with schema version NNN. A step is recorded by its key, "schema/002-charging" or "demo/002-charging".
struct StepFile {
    int version = 0;
    QString name; // the file name without ".sql"
    QString path;
    bool demo = false;
    QString Key() const { return (demo ? QStringLiteral("demo/") : QStringLiteral("schema/")) + name; }
};

std::vector<StepFile> StepFiles(const QString& dir, int maxVersion, bool demo)
{
    std::vector<StepFile> steps;
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d+)(?:-[A-Za-z0-9_-]+)?\.sql$)"));
    for (const QString& f : QDir(dir).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const auto m = pattern.match(f);
        if (!m.hasMatch())
            continue;
        const int v = m.captured(1).toInt();
        if (v <= maxVersion)
            steps.push_back({v, f.chopped(4), QDir(dir).filePath(f), demo});
    }
    return steps;
}

// The steps of one database in the order they apply: by version; within a version the schema files before the
// demo files, each in name order. Steps that two developers add under one version both apply.
std::vector<StepFile> StepsOf(const QString& database, const Source& source, bool demo)
{
    std::vector<StepFile> steps = StepFiles(source.root + QStringLiteral("/schema/") + database, source.maxVersion, false);
    if (demo) {
        const auto rows = StepFiles(source.root + QStringLiteral("/demo/") + database, source.maxVersion, true);
        steps.insert(steps.end(), rows.begin(), rows.end());
    }
    std::stable_sort(steps.begin(), steps.end(), [](const StepFile& a, const StepFile& b) {
        if (a.version != b.version)
            return a.version < b.version;
        if (a.demo != b.demo)
            return !a.demo;
        return a.name < b.name;
    });
    return steps;
}

// The tables a schema step's text creates.
QStringList TablesCreatedIn(const QString& text)
{
    static const QRegularExpression create(QStringLiteral(R"(\bCREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?\[?([A-Za-z_][A-Za-z0-9_]*))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    auto it = create.globalMatch(text);
    while (it.hasNext())
        tables << it.next().captured(1).toLower();
    return tables;
}

// The tables a schema step creates.
QStringList TablesCreatedBy(const StepFile& step) { return TablesCreatedIn(ReadText(step.path)); }

// A URI for a file that must already exist: SQLite never creates it empty.
QString ExistingFileUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw");
}

// A connection of its own to a database file, for schema work, conversion and the version check.
class FileDb {
public:
    explicit FileDb(const QString& pathOrUri)
        : name_(QStringLiteral("er-suitedb-file-%1").arg(fileConnectionCounter.fetchAndAddRelaxed(1)))
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000;QSQLITE_OPEN_URI"));
        d.setDatabaseName(pathOrUri);
        if (!d.open()) {
            const QSqlError e = d.lastError();
            d = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw db::Error(e.text(), e.nativeErrorCode().toInt());
        }
    }
    ~FileDb()
    {
        {
            QSqlDatabase d = QSqlDatabase::database(name_, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    FileDb(const FileDb&) = delete;
    FileDb& operator=(const FileDb&) = delete;

    void Exec(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q = Query(sql, values);
        q.finish();
    }
    QSqlQuery Query(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        ok = ok && q.exec();
        if (!ok)
            throw db::Error(q.lastError().databaseText() + QStringLiteral(" [") + sql.left(120) + u']',
                            q.lastError().nativeErrorCode().toInt());
        return q;
    }
    bool HasTable(const QString& schema, const QString& table)
    {
        QSqlQuery q = Query(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                                .arg(db::tsql::QuoteIdentifier(schema)),
                            {table});
        return q.next();
    }
    void RunScript(const QString& text, bool ddl)
    {
        for (const QString& s : SplitScript(text))
            Exec(ddl ? db::tsql::WithServerCollation(s) : s);
    }

private:
    QString name_;
};

// What the file records about its databases, read in a plain read (no lock).
struct State {
    bool complete = false; // the file holds the suite's bookkeeping
    bool named = false;    // steps are recorded by name
    QHash<QString, std::pair<int, bool>> versions; // lower-case database -> version, demo rows
    QSet<QString> steps;                            // "database|step key", lower case
    QSet<QString> databasesWithSteps;               // lower case
    QHash<QString, int> newestStep;                 // lower-case database -> highest version of its recorded steps
    QSet<QString> tables;                           // every table of the file, lower case
};

State ReadState(FileDb& file)
{
    State s;
    for (QSqlQuery q = file.Query(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'")); q.next();)
        s.tables.insert(q.value(0).toString().toLower());
    s.complete = s.tables.contains(QStringLiteral("er_schema_version"));
    s.named = s.tables.contains(QStringLiteral("er_schema_step"));
    if (s.complete)
        for (QSqlQuery q = file.Query(QStringLiteral("SELECT DatabaseName, Version, Demo FROM er_schema_version")); q.next();)
            s.versions.insert(q.value(0).toString().toLower(), {q.value(1).toInt(), q.value(2).toInt() != 0});
    if (s.named) {
        for (QSqlQuery q = file.Query(QStringLiteral("SELECT DatabaseName, Step, Version FROM er_schema_step")); q.next();) {
            const QString database = q.value(0).toString().toLower();
            s.steps.insert(database + u'|' + q.value(1).toString().toLower());
            s.databasesWithSteps.insert(database);
            s.newestStep[database] = std::max(s.newestStep.value(database), q.value(2).toInt());
        }
    }
    return s;
}

void EnsureBookkeeping(FileDb& file)
{
    file.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS er_schema_version (DatabaseName TEXT COLLATE NOCASE PRIMARY KEY, "
                             "Version INTEGER NOT NULL, Demo INTEGER NOT NULL DEFAULT 0)"));
    file.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS er_schema_step (DatabaseName TEXT COLLATE NOCASE NOT NULL, "
                             "Step TEXT COLLATE NOCASE NOT NULL, Version INTEGER NOT NULL, AppliedAt TEXT, "
                             "PRIMARY KEY (DatabaseName, Step))"));
    // The database that holds each table the steps made: the one file keeps the tables under their own names.
    file.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS er_schema_object (Name TEXT COLLATE NOCASE PRIMARY KEY, "
                             "DatabaseName TEXT COLLATE NOCASE NOT NULL)"));
}

struct Action {
    StepFile step;
    bool run = true; // false: already applied by a program that recorded version numbers only
};

// The steps of `database` the file has not applied. A database recorded by version number only counts every
// step up to that version as applied.
std::vector<Action> PendingOf(const State& state, const SuiteDatabase& d, const Source& source, bool demo)
{
    const QString key = d.name.toLower();
    const int version = state.versions.value(key, {0, false}).first;
    const bool byVersion = !state.databasesWithSteps.contains(key) && version > 0;
    std::vector<Action> pending;
    for (const StepFile& step : StepsOf(d.name, source, demo)) {
        if (state.steps.contains(key + u'|' + step.Key().toLower()))
            continue;
        pending.push_back({step, !(byVersion && step.version <= version)});
    }
    return pending;
}

bool DemoOf(const State& state, const SuiteDatabase& d, std::optional<bool> markDemo)
{
    return markDemo ? *markDemo : state.versions.value(d.name.toLower(), {0, false}).second;
}

bool AnythingPending(const State& state, const Source& source)
{
    if (!state.named || !state.tables.contains(QStringLiteral("er_schema_object")))
        return true;
    for (const SuiteDatabase& d : Databases())
        if (!state.versions.contains(d.name.toLower()) || !PendingOf(state, d, source, DemoOf(state, d, std::nullopt)).empty())
            return true;
    return false;
}

// A database whose steps made tables, none of which is left in the file, has lost its data: that is reported,
// never made again empty.
void CheckNameSpaces(const State& state, const Source& source, const QString& path)
{
    for (const SuiteDatabase& d : Databases()) {
        const QString key = d.name.toLower();
        const int version = state.versions.value(key, {0, false}).first;
        QStringList made;
        for (const StepFile& step : StepsOf(d.name, source, false)) {
            const bool applied = state.steps.contains(key + u'|' + step.Key().toLower())
                || (!state.databasesWithSteps.contains(key) && step.version <= version);
            if (applied)
                made << TablesCreatedBy(step);
        }
        if (made.isEmpty())
            continue;
        if (std::none_of(made.begin(), made.end(), [&](const QString& t) { return state.tables.contains(t); }))
            throw db::Error(QStringLiteral("The %1 database has lost its tables in %2. Restore the file from a backup "
                                           "or call IT; the program does not make the database again empty.")
                                .arg(d.name, Native(path)));
    }
}

// Applies every pending step of every database inside the caller's write transaction. `markDemo` sets whether
// the databases get demo rows (creation); otherwise each keeps its own mark. Returns the schema steps run as
// "DATABASE step" texts.
QStringList ApplyPendingLocked(FileDb& file, const Source& source, std::optional<bool> markDemo)
{
    EnsureBookkeeping(file);
    const State state = ReadState(file);
    QStringList applied;
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    for (const SuiteDatabase& d : Databases()) {
        const bool demo = DemoOf(state, d, markDemo);
        int version = std::max(state.versions.value(d.name.toLower(), {0, false}).first,
                               state.newestStep.value(d.name.toLower()));
        for (const Action& a : PendingOf(state, d, source, demo)) {
            if (a.run) {
                file.RunScript(ReadText(a.step.path), !a.step.demo);
                if (!a.step.demo)
                    applied << QStringLiteral("%1 %2").arg(d.name, a.step.name);
            }
            file.Exec(QStringLiteral("INSERT INTO er_schema_step (DatabaseName, Step, Version, AppliedAt) VALUES (?, ?, ?, ?)"),
                      {d.name, a.step.Key(), a.step.version, now});
            version = std::max(version, a.step.version);
        }
        file.Exec(QStringLiteral("INSERT INTO er_schema_version (DatabaseName, Version, Demo) VALUES (?, ?, ?) "
                                 "ON CONFLICT(DatabaseName) DO UPDATE SET Version = excluded.Version, Demo = excluded.Demo"),
                  {d.name, version, demo ? 1 : 0});
    }
    // Every step is applied now: each table its database's steps made belongs to that database.
    const State after = ReadState(file);
    file.Exec(QStringLiteral("DELETE FROM er_schema_object"));
    for (const SuiteDatabase& d : Databases())
        for (const StepFile& step : StepsOf(d.name, source, false))
            for (const QString& table : TablesCreatedBy(step))
                if (after.tables.contains(table))
                    file.Exec(QStringLiteral("INSERT INTO er_schema_object (Name, DatabaseName) VALUES (?, ?) "
                                             "ON CONFLICT(Name) DO NOTHING"),
                              {table, d.name});
    return applied;
}

void Rollback(FileDb& file)
{
    try {
        file.Exec(QStringLiteral("ROLLBACK"));
    } catch (const db::Error&) {
    }
}

// Brings the one file up to date. The check reads without a lock, so that signing in never waits behind another
// station's save; only when a step is pending does it take the write lock, look again and apply.
QStringList ApplyPending(const QString& path, const Source& source)
{
    FileDb file(ExistingFileUri(path));
    {
        const State state = ReadState(file);
        if (!state.complete)
            throw db::Error(QStringLiteral("The suite database file %1 is empty or damaged. Restore it from a backup or "
                                           "call IT.").arg(Native(path)));
        CheckNameSpaces(state, source, path);
        if (!AnythingPending(state, source))
            return {};
    }
    file.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        const QStringList applied = ApplyPendingLocked(file, source, std::nullopt);
        file.Exec(QStringLiteral("COMMIT"));
        return applied;
    } catch (...) {
        Rollback(file);
        throw;
    }
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void RemoveWithSidecars(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Builds the one file under a temporary name and puts it in place only when it is complete and committed, so
// that the folder never holds a half-made database under the real name.
void Build(const QString& folder, const std::function<void(FileDb&)>& fill)
{
    const QString path = FilePath(folder);
    const QString building = path + QStringLiteral(".new");
    RemoveWithSidecars(building);
    try {
        {
            FileDb file(building);
            file.Exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            file.Exec(QStringLiteral("PRAGMA synchronous=FULL"));
            fill(file);
            file.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        }
        QFile::setPermissions(building, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(path).constData()) != 0)
            throw db::Error(QStringLiteral("Cannot put the suite database in place as %1.").arg(Native(path)));
        SyncFolder(folder);
    } catch (...) {
        RemoveWithSidecars(building);
        throw;
    }
}

QString DatabasesOfFile(const QString& file)
{
    QStringList names;
    for (const SuiteDatabase& d : Databases())
        if (d.file == file)
            names << d.name;
    return names.join(QStringLiteral(" and "));
}

// The tables, rows and counters of one separate file, attached as `schema`, into the one file.
void CopySeparateFile(FileDb& out, const QString& schema, const QString& file, QHash<QString, QString>& tableFile,
                      QStringList& later)
{
    const QString from = db::tsql::QuoteIdentifier(schema);
    bool hasVersions = false;
    QSqlQuery q = out.Query(QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master WHERE sql IS NOT NULL "
                                           "ORDER BY CASE type WHEN 'table' THEN 0 ELSE 1 END, rowid").arg(from));
    std::vector<std::pair<QString, QString>> tables; // name, CREATE TABLE text
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        if (type != QLatin1String("table")) {
            later << q.value(2).toString();
            continue;
        }
        if (name.compare(QLatin1String("er_schema_version"), Qt::CaseInsensitive) == 0) {
            hasVersions = true;
            continue;
        }
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
            || name.compare(QLatin1String("er_schema_step"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("er_schema_object"), Qt::CaseInsensitive) == 0)
            continue;
        tables.emplace_back(name, q.value(2).toString());
    }
    q.finish();
    if (!hasVersions)
        throw db::Error(QStringLiteral("The %1 database file %2.db is empty or holds no suite database. Restore it from "
                                       "a backup; nothing was changed.").arg(DatabasesOfFile(file), file));
    for (const auto& [name, sql] : tables) {
        const QString key = name.toLower();
        if (tableFile.contains(key))
            throw db::Error(QStringLiteral("The table %1 is in both %2.db and %3.db; the files cannot be joined into one. "
                                           "Nothing was changed.").arg(name, tableFile.value(key), file));
        tableFile.insert(key, file);
        out.Exec(sql);
        const QString table = db::tsql::QuoteIdentifier(name);
        out.Exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(table, from));
    }
    out.Exec(QStringLiteral("INSERT INTO main.er_schema_version (DatabaseName, Version, Demo) "
                            "SELECT DatabaseName, Version, Demo FROM %1.er_schema_version").arg(from));
    // The copied rows moved the counters of the AUTOINCREMENT tables to their highest key; the file's own counters
    // (which may stand higher) replace them.
    if (out.HasTable(QStringLiteral("main"), QStringLiteral("sqlite_sequence"))) {
        for (const auto& table : tables)
            out.Exec(QStringLiteral("DELETE FROM main.sqlite_sequence WHERE name = ?"), {table.first});
        if (out.HasTable(schema, QStringLiteral("sqlite_sequence")))
            out.Exec(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT name, seq FROM %1.sqlite_sequence").arg(from));
    }
}

QStringList SeparateFilesPresent(const QString& folder)
{
    QStringList present;
    for (const QString& f : FileNames())
        if (QFileInfo::exists(QDir(folder).filePath(f + QStringLiteral(".db"))))
            present << f;
    return present;
}

// Joins a folder of separate files (one per suite database, as earlier versions kept them) into the one file.
// The separate files stay as they are, and authoritative, until the one file is complete and in place.
void Convert(const QString& folder)
{
    const QDir dir(folder);
    // Two stations converting at once: the second waits here and then finds the one file made.
    FileDb lock(ExistingFileUri(dir.filePath(FileNames().front() + QStringLiteral(".db"))));
    lock.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (QFileInfo::exists(FilePath(folder))) {
        Rollback(lock);
        return;
    }
    Build(folder, [&](FileDb& out) {
        // Values the old files held stay as they were, whatever the checks the schema declares.
        out.Exec(QStringLiteral("PRAGMA ignore_check_constraints=ON"));
        EnsureBookkeeping(out);
        QHash<QString, QString> tableFile;
        QStringList later;
        const QStringList files = FileNames();
        for (int first = 0; first < files.size(); first += 10) { // SQLite attaches at most ten files
            const QStringList batch = files.mid(first, 10);
            for (int i = 0; i < batch.size(); ++i)
                out.Exec(QStringLiteral("ATTACH DATABASE ? AS old%1").arg(i), {ExistingFileUri(dir.filePath(batch[i] + QStringLiteral(".db")))});
            out.Exec(QStringLiteral("BEGIN"));
            try {
                for (int i = 0; i < batch.size(); ++i)
                    CopySeparateFile(out, QStringLiteral("old%1").arg(i), batch[i], tableFile, later);
                out.Exec(QStringLiteral("COMMIT"));
            } catch (...) {
                Rollback(out);
                throw;
            }
            for (int i = 0; i < batch.size(); ++i)
                out.Exec(QStringLiteral("DETACH DATABASE old%1").arg(i));
        }
        out.Exec(QStringLiteral("BEGIN"));
        for (const QString& sql : later)
            out.Exec(sql);
        out.Exec(QStringLiteral("COMMIT"));
        out.Exec(QStringLiteral("PRAGMA ignore_check_constraints=OFF"));
    });
    Rollback(lock);
}

// Moves the separate files (with their journals) into a folder of their own beside the one file: kept, never
// opened again.
void PutSeparateFilesAside(const QString& folder)
{
    QDir dir(folder);
    QString aside = QStringLiteral("separate-files");
    for (int n = 2; dir.exists(aside); ++n)
        aside = QStringLiteral("separate-files-%1").arg(n);
    if (!dir.mkdir(aside))
        throw db::Error(QStringLiteral("Cannot create the folder %1.").arg(Native(dir.filePath(aside))));
    QFile::setPermissions(dir.filePath(aside), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& f : FileNames()) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const QString name = f + QStringLiteral(".db") + QLatin1String(suffix);
            if (QFileInfo::exists(dir.filePath(name)) && !dir.rename(name, aside + u'/' + name))
                throw db::Error(QStringLiteral("Cannot move %1 aside into %2.").arg(Native(dir.filePath(name)), aside));
        }
    }
    SyncFolder(folder);
}

// Makes sure the folder holds the one file: joins separate files into it first, and reports a database that is
// missing instead of making it anew.
void PrepareFolder(const QString& folder)
{
    const QStringList present = SeparateFilesPresent(folder);
    const QString path = FilePath(folder);
    if (!QFileInfo::exists(path)) {
        if (present.isEmpty())
            throw db::Error(QStringLiteral("The suite database was not found in %1.").arg(Native(folder)));
        QStringList missing;
        for (const QString& f : FileNames())
            if (!present.contains(f))
                missing << QStringLiteral("%1 (%2.db)").arg(DatabasesOfFile(f), f);
        if (!missing.isEmpty())
            throw db::Error(QStringLiteral("The suite database in %1 is incomplete: %2 %3 missing. Restore the file "
                                           "from a backup or call IT; nothing was changed.")
                                .arg(Native(folder), missing.join(QStringLiteral(", ")),
                                     missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
        Convert(folder);
    }
    if (!SeparateFilesPresent(folder).isEmpty()) {
        {
            FileDb file(ExistingFileUri(path));
            if (!ReadState(file).complete)
                throw db::Error(QStringLiteral("The suite database file %1 is empty or damaged. Restore it from a "
                                               "backup or call IT.").arg(Native(path)));
        }
        PutSeparateFilesAside(folder);
    }
}

} // namespace

namespace {

// The statement log (see the database layer): what SQLite said about the file, with the statement, for IT.
Q_LOGGING_CATEGORY(StatementLog, "er.db.sql", QtWarningMsg)

// What this user of the computer may do with a path: 0, or the errno of the refusal.
int AccessError(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0 ? 0 : errno;
}

constexpr qint64 kNearlyFull = 1 << 20; // bytes left on a disk that fails a write: it is full

} // namespace

namespace {

// Each declared width is a check named after the server's refusal (see the T-SQL translation).
const QRegularExpression& WidthCheck()
{
    static const QRegularExpression check(QStringLiteral(
        R"(String or binary data would be truncated in table '([^']*)', column '([^']*)'\."\s+CHECK\s*\(length\("[^"]*"\)\s*<=\s*(\d+)\))"));
    return check;
}

} // namespace

const QHash<QString, int>& DeclaredWidths()
{
    // Read from the schema steps' own statements as the translation gives them to the embedded database, without
    // running them: a few milliseconds, where applying the whole schema to a database costs most of a second.
    static const QHash<QString, int> widths = [] {
        QHash<QString, QString> databaseOf; // table -> database whose steps made it (the first, as the file records)
        std::vector<QString> texts;
        for (const SuiteDatabase& d : Databases()) {
            for (const StepFile& step : StepsOf(d.name, Source{}, false)) {
                const QString text = ReadText(step.path);
                for (const QString& table : TablesCreatedIn(text))
                    if (!databaseOf.contains(table))
                        databaseOf.insert(table, d.name.toLower());
                texts.push_back(text);
            }
        }
        QHash<QString, int> out;
        for (const QString& text : texts) {
            for (const QString& statement : SplitScript(text)) {
                const QString translated = db::tsql::WithServerCollation(statement);
                if (translated.size() == statement.size())
                    continue; // nothing added: no text column
                for (auto it = WidthCheck().globalMatch(translated); it.hasNext();) {
                    const auto m = it.next();
                    const QString table = m.captured(1).toLower();
                    const auto database = databaseOf.constFind(table);
                    if (database == databaseOf.constEnd())
                        continue;
                    out.insert(*database + QStringLiteral("..") + table + u'.' + m.captured(2).toLower(),
                               m.captured(3).toInt());
                }
            }
        }
        return out;
    }();
    return widths;
}

QHash<QString, int> AppliedDeclaredWidths()
{
    QHash<QString, int> out;
    FileDb memory(QStringLiteral(":memory:"));
    memory.Exec(QStringLiteral("BEGIN"));
    ApplyPendingLocked(memory, Source{}, false);
    memory.Exec(QStringLiteral("COMMIT"));
    QHash<QString, QString> databaseOf; // table -> database
    for (QSqlQuery q = memory.Query(QStringLiteral("SELECT Name, DatabaseName FROM er_schema_object")); q.next();)
        databaseOf.insert(q.value(0).toString().toLower(), q.value(1).toString().toLower());
    for (QSqlQuery q = memory.Query(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'table'")); q.next();) {
        const QString table = q.value(0).toString().toLower();
        if (!databaseOf.contains(table))
            continue;
        for (auto it = WidthCheck().globalMatch(q.value(1).toString()); it.hasNext();) {
            const auto m = it.next();
            out.insert(databaseOf.value(table) + QStringLiteral("..") + table + u'.' + m.captured(2).toLower(),
                       m.captured(3).toInt());
        }
    }
    return out;
}

db::Error PlainFileError(const QString& folder, const db::Error& error)
{
    const QString file = Native(FilePath(folder));
    const QString where = Native(QFileInfo(folder).absoluteFilePath());
    const int code = error.NativeCode() & 0xFF;
    const QString text = error.Description();
    const auto said = [&](const char* words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
    const auto plain = [&](const QString& message) {
        qCWarning(StatementLog).noquote() << QStringLiteral("The suite database in %1 failed: %2").arg(where, text);
        return db::Error(message, error.NativeCode());
    };
    if (error.Description().startsWith(QLatin1String("The suite database")) || error.Description().startsWith(QLatin1String("The disk that holds")))
        return error; // already in plain words
    const bool fromSqlite = code != 0 || said("disk image is malformed") || said("not a database") || said("unable to open")
        || said("readonly database") || said("disk I/O error") || said("disk is full");
    if (!fromSqlite)
        return error; // the program's own words already (a database lost its tables, separate files missing ...)

    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || said("disk image is malformed") || said("not a database"))
        return plain(QStringLiteral("The suite database file %1 is damaged: it cannot be read as a database. Restore it "
                                    "from a backup or call IT. The program has not changed, repaired or replaced it.")
                         .arg(file));
    // Which file or folder this user may not use: the folder, the file, its journal files.
    if (AccessError(folder, R_OK | X_OK) == EACCES || (QFileInfo::exists(folder) && AccessError(folder, X_OK) != 0))
        return plain(QStringLiteral("The suite database folder %1 cannot be read by this user of the computer. Ask IT to "
                                    "give this user read and write access to the folder and its files; nothing was "
                                    "changed.").arg(where));
    if (AccessError(FilePath(folder), R_OK) == EACCES)
        return plain(QStringLiteral("The suite database file %1 cannot be read by this user of the computer. Ask IT to "
                                    "give this user read and write access to it; nothing was changed.").arg(file));
    if (AccessError(FilePath(folder), W_OK) == EACCES
        || ((code == SQLITE_READONLY || said("readonly database")) && AccessError(folder, W_OK) == 0))
        return plain(QStringLiteral("The suite database file %1 cannot be written by this user of the computer (it is "
                                    "read-only). Ask IT to give this user write access to it; nothing was changed.")
                         .arg(file));
    for (const char* journal : {"-wal", "-shm"}) {
        const QString path = FilePath(folder) + QLatin1String(journal);
        if (QFileInfo::exists(path) && AccessError(path, R_OK | W_OK) == EACCES)
            return plain(QStringLiteral("The suite database's journal file %1 cannot be opened by this user of the "
                                        "computer. Ask IT to give this user read and write access to it. Do not delete "
                                        "it: it may hold the latest saves. Nothing was changed.")
                             .arg(Native(path)));
    }

    if (AccessError(folder, W_OK) == EACCES)
        return plain(QStringLiteral("The suite database folder %1 cannot be written by this user of the computer: the "
                                    "database keeps its journal files there. Ask IT to give this user write access to "
                                    "the folder; nothing was changed.").arg(where));
    const QStorageInfo disk(folder);
    if (code == SQLITE_FULL || said("disk is full")
        || ((code == SQLITE_IOERR || said("disk I/O error")) && disk.isValid() && disk.bytesAvailable() < kNearlyFull))
        return plain(QStringLiteral("The disk that holds the suite database %1 is full. Free space on it or call IT, "
                                    "then sign in again; nothing was changed.").arg(file));
    if (code == SQLITE_IOERR || said("disk I/O error"))
        return plain(QStringLiteral("The suite database file %1 could not be read or written: the disk reported a fault. "
                                    "Call IT to check the disk; nothing was changed.").arg(file));
    if (code == SQLITE_CANTOPEN || said("unable to open"))
        return plain(QStringLiteral("The suite database file %1 cannot be opened. Call IT to check the file and its "
                                    "folder; nothing was changed.").arg(file));
    return error; // busy, locked ...: the database layer's words
}

QString FilePath(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(kFileName)); }

QString RandomPassword()
{
    static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
    QString p;
    for (int i = 0; i < 10; ++i)
        p += alphabet[int(QRandomGenerator::system()->bounded(alphabet.size()))];
    return p;
}

const std::vector<SuiteDatabase>& Databases()
{
    static const std::vector<SuiteDatabase> list = {
        {QStringLiteral("PATIENT_DATA"), QStringLiteral("PATIENT_DATA")},
        {QStringLiteral("STATION"), QStringLiteral("STATION")},
        {QStringLiteral("Password"), QStringLiteral("STATION")},
        {QStringLiteral("BUILD_FILE"), QStringLiteral("BUILD_FILE")},
        {QStringLiteral("BILLING"), QStringLiteral("BILLING")},
        {QStringLiteral("INVENTORY"), QStringLiteral("INVENTORY")},
        {QStringLiteral("LABORATORY"), QStringLiteral("LABORATORY")},
        {QStringLiteral("RADIOLOGY"), QStringLiteral("RADIOLOGY")},
        {QStringLiteral("SCHEDULE"), QStringLiteral("SCHEDULE")},
        {QStringLiteral("HEMODIALYSIS"), QStringLiteral("HEMODIALYSIS")},
        {QStringLiteral("Cardio"), QStringLiteral("Cardio")},
        {QStringLiteral("capd"), QStringLiteral("capd")},
    };
    return list;
}

QStringList FileNames()
{
    QStringList files;
    for (const SuiteDatabase& d : Databases())
        if (!files.contains(d.file))
            files << d.file;
    return files;
}

const std::vector<DemoUser>& DemoUsers()
{
    static const std::vector<DemoUser> users = {
        {QStringLiteral("NURSE1"), QStringLiteral("DELA CRUZ"), QStringLiteral("MARIA"), QStringLiteral("SANTOS"),
         QStringLiteral("MSD"), QStringLiteral("ER"), QStringLiteral("33")},
        {QStringLiteral("SUPER1"), QStringLiteral("REYES"), QStringLiteral("JOSE"), QStringLiteral("LIM"),
         QStringLiteral("JLR"), QStringLiteral("ER"), QStringLiteral("33")},
        {QStringLiteral("OTHER1"), QStringLiteral("GARCIA"), QStringLiteral("ANA"), QString(), QStringLiteral("AG"),
         QStringLiteral("LAB"), QStringLiteral("20")},
    };
    return users;
}

bool Exists(const QString& folder)
{
    return QFileInfo::exists(FilePath(folder)) || !SeparateFilesPresent(folder).isEmpty();
}

void Create(const QString& folder, const CreateOptions& options)
{
    if (Exists(folder))
        throw db::Error(QStringLiteral("A suite database already exists in %1.").arg(Native(folder)));
    if (!QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Cannot create the folder %1.").arg(Native(folder)));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Build(folder, [&](FileDb& file) {
        file.Exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            ApplyPendingLocked(file, options.source, options.demo);
            file.Exec(QStringLiteral("COMMIT"));
        } catch (...) {
            Rollback(file);
            throw;
        }
    });
    if (options.demo) {
        auto conn = Open(folder, options.source);
        const QString password = options.demoPassword.isEmpty() ? RandomPassword() : options.demoPassword;
        for (const DemoUser& u : DemoUsers())
            AddUser(*conn, u, password, options.cipher, options.passwordIterations);
    }
}

QStringList Upgrade(const QString& folder, const Source& source)
{
    PrepareFolder(folder);
    return ApplyPending(FilePath(folder), source);
}

int SchemaVersion(const QString& folder, const QString& database)
{
    QString path = FilePath(folder);
    if (!QFileInfo::exists(path)) { // separate files not yet joined
        const auto it = std::find_if(Databases().begin(), Databases().end(), [&](const SuiteDatabase& d) {
            return d.name.compare(database, Qt::CaseInsensitive) == 0;
        });
        if (it == Databases().end())
            return 0;
        path = QDir(folder).filePath(it->file + QStringLiteral(".db"));
    }
    if (!QFileInfo::exists(path))
        return 0;
    FileDb file(ExistingFileUri(path));
    if (!ReadState(file).complete)
        return 0;
    QSqlQuery q = file.Query(QStringLiteral("SELECT Version FROM er_schema_version WHERE DatabaseName = ?"), {database});
    return q.next() ? q.value(0).toInt() : 0;
}

db::ConnectionSettings EmbeddedSettings(const QString& folder)
{
    db::ConnectionSettings s;
    s.backend = db::Backend::Embedded;
    s.folder = folder;
    s.file = QString::fromLatin1(kFileName);
    s.defaultDatabase = Databases().front().name;
    for (const SuiteDatabase& d : Databases())
        s.databases << d.name;
    return s;
}

namespace {

void InstallProcedures(Catalog& catalog, const Source& source)
{
    // procedures/<DB>.sql and procedures/<DB>-<topic>.sql hold the procedures of one database.
    const QDir dir(source.root + QStringLiteral("/procedures"));
    for (const SuiteDatabase& d : Databases()) {
        const QStringList files = dir.entryList({d.name + QStringLiteral(".sql"), d.name + QStringLiteral("-*.sql")},
                                                QDir::Files, QDir::Name);
        for (const QString& f : files)
            for (ProcedureDef& def : ParseProcedureFile(d.name, ReadText(dir.filePath(f))))
                catalog.Add(std::move(def));
    }
    InstallNativeSignIn(catalog);
    InstallNativeStation(catalog);
    InstallNativePatients(catalog);
    InstallNativeLookups(catalog);
    InstallNativeCharging(catalog);
    InstallNativeServices(catalog);
    InstallNativePatientList(catalog);
    InstallNativeRegistration(catalog);
    InstallNativeRevoke(catalog);
    InstallNativeRequestSave(catalog);
    InstallNativeWardMisc(catalog);
    InstallNativeReceivables(catalog);
}

} // namespace

std::unique_ptr<db::Connection> Open(const QString& folder, const Source& source)
{
    auto connection = std::make_unique<db::Connection>(EmbeddedSettings(folder));
    try {
        // A folder this user may not search shows as one without a database; say what it is instead.
        if (QFileInfo(folder).isDir() && AccessError(folder, R_OK | X_OK) != 0)
            throw db::Error(QStringLiteral("unable to open database file"), SQLITE_CANTOPEN);
        // Separate files of an earlier version are joined into the one file; an older file is brought up to date.
        Upgrade(folder, source);
        // Every save writes the file and the journal files beside it: a station that cannot is told at once.
        if (AccessError(FilePath(folder), W_OK) == EACCES || AccessError(folder, W_OK) == EACCES)
            throw db::Error(QStringLiteral("attempt to write a readonly database"), SQLITE_READONLY);
        connection->Open();
    } catch (const db::Error& e) {
        throw PlainFileError(folder, e);
    }
    auto catalog = std::make_shared<Catalog>(Databases().front().name);
    InstallProcedures(*catalog, source);
    connection->SetProcedureCatalog(catalog);
    return connection;
}

void AddUser(db::Connection& connection, const DemoUser& user, const QString& password, const CipherSettings& cipher,
             int iterations)
{
    if (!cipher.IsValid())
        throw db::Error(QStringLiteral("The password cipher settings are incomplete."));
    const QString enciphered = CipherPassword(QStringLiteral("E"), cipher, password.trimmed());
    const QString hash = HashPassword(enciphered, iterations);
    db::Transaction tx(connection);
    connection.Execute(QStringLiteral("DELETE FROM Password..tbPasswordMaster WHERE EmployeeID = ?"), {user.code});
    connection.Execute(QStringLiteral("DELETE FROM Password..tbPasswordDepartment WHERE EmployeeID = ?"), {user.code});
    connection.Execute(QStringLiteral("INSERT INTO Password..tbPasswordMaster (EmployeeID, LastName, FirstName, MiddleName, "
                                      "Initial, Station, Status, PasswordHash) VALUES (?, ?, ?, ?, ?, ?, 'A', ?)"),
                       {user.code, user.lastName, user.firstName, user.middleName, user.initial, user.station, hash});
    for (const QString& dept : user.departments.split(u',', Qt::SkipEmptyParts))
        connection.Execute(QStringLiteral("INSERT INTO Password..tbPasswordDepartment (EmployeeID, DeptCode) VALUES (?, ?)"),
                           {user.code, dept.trimmed()});
    tx.Commit();
}

namespace {

const char* const kGeneratedLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA",
                                           "TORRES", "TOMAS", "ANDRES", "CASTILLO", "FLORES", "VILLANUEVA", "RAMOS",
                                           "CASTRO", "RIVERA"};
const char* const kGeneratedFirstNames[] = {"JUAN", "MARIA", "JOSE", "ANA", "PEDRO", "ROSA", "LUIS", "CARMEN",
                                            "MIGUEL", "ELENA", "RAMON", "SOFIA", "CARLOS", "LUZ", "ANTONIO", "TERESA"};
const char* const kGeneratedBarangays[] = {"SAN ROQUE", "POBLACION", "MALATE", "SAN ISIDRO", "TONDO", "ZAPOTE",
                                           "UGONG", "JARO"};

// A generated date and time as the wall clock shows it. The generator counts in wall-clock time (a date held as
// UTC never asks the time zone for an offset, which costs more than the rest of a row); the database stores the
// date and time fields only.
QDateTime WallClock(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

QDateTime WallClockNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return WallClock(now.date(), now.time());
}

// The secondary indexes of the tables a generator fills, dropped while it loads and built again afterwards (also
// when the load fails). Rows keyed at random (a visit's hospital number, a patient's name) land all over an index,
// so every batch rewrote most of its pages and each batch cost more than the one before; built once from the
// loaded rows, an index is one sort. Unique indexes stay, since they are constraints.
class DeferredIndexes {
public:
    DeferredIndexes(db::Connection& connection, std::initializer_list<const char*> tables) : connection_(connection)
    {
        for (const char* table : tables) {
            db::Recordset rs = connection_.OpenRecordset(
                QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                               "AND tbl_name = ?"),
                {QString::fromLatin1(table)});
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const QString sql = rs.Text(1);
                if (!sql.trimmed().startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive))
                    indexes_.emplace_back(rs.Text(0), sql);
            }
        }
        for (const auto& index : indexes_)
            connection_.ExecuteNative(QStringLiteral("DROP INDEX %1").arg(db::tsql::QuoteIdentifier(index.first)));
    }
    ~DeferredIndexes()
    {
        try {
            Build();
        } catch (const std::exception&) {
        }
    }
    void Build()
    {
        if (indexes_.empty())
            return;
        // The sorts of the index builds may use a few threads of their own.
        connection_.ExecuteNative(QStringLiteral("PRAGMA threads = 4"));
        while (!indexes_.empty()) {
            connection_.ExecuteNative(indexes_.back().second);
            indexes_.pop_back();
        }
        connection_.ExecuteNative(QStringLiteral("PRAGMA threads = 0"));
    }

private:
    db::Connection& connection_;
    std::vector<std::pair<QString, QString>> indexes_; // name, statement
};

// Rows of one table written by the generators several to a statement: a statement's own cost, paid once for many
// rows, is most of a small row's. `head` is "INSERT INTO table (columns) VALUES ", `row` one row's values with its
// placeholders, "(?, ?, 'N')".
class BulkInsert {
public:
    BulkInsert(db::Connection& connection, QString head, QString row)
        : connection_(connection), head_(std::move(head)), row_(std::move(row))
    {
    }
    void Add(std::initializer_list<db::Arg> values)
    {
        args_.insert(args_.end(), values.begin(), values.end());
        if (++rows_ == kRows)
            Flush();
    }
    // Writes what is waiting; call before the transaction commits.
    void Flush()
    {
        if (rows_ == 0)
            return;
        QString& sql = rows_ == kRows ? full_ : partial_;
        if (rows_ != kRows || sql.isEmpty()) {
            QStringList rows;
            for (int i = 0; i < rows_; ++i)
                rows << row_;
            sql = head_ + rows.join(QStringLiteral(", "));
        }
        connection_.Execute(sql, args_);
        args_.clear();
        rows_ = 0;
    }

private:
    static constexpr int kRows = 50;
    db::Connection& connection_;
    QString head_, row_, full_, partial_;
    db::Args args_;
    int rows_ = 0;
};

// The highest hospital number in use that is all digits (0 when none).
int HighestHospitalNumber(db::Connection& connection)
{
    db::Recordset last = connection.OpenRecordset(
        QStringLiteral("SELECT ISNULL(MAX(CAST(HospNum AS INTEGER)), 0) AS n FROM PATIENT_DATA..tbMaster"));
    return last.Value(0).toInt();
}

} // namespace

int GeneratePatients(db::Connection& connection, int count, const std::function<void(int)>& progress)
{
    auto* rng = QRandomGenerator::global();
    const int batch = 20000;
    const int first = HighestHospitalNumber(connection);
    DeferredIndexes deferred(connection, {"tbMaster"});
    const QString insert = QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
        "Barangay, AccountNum, DateCreated) VALUES ");
    BulkInsert masters(connection, insert, QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int done = 0; done < count;) {
        db::Transaction tx(connection);
        for (int i = 0; i < batch && done < count; ++i, ++done) {
            const int n = first + done + 1;
            const QString hosp = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
            const QDate birth(1940 + int(rng->bounded(80)), 1 + int(rng->bounded(12)), 1 + int(rng->bounded(28)));
            masters.Add({hosp, QString::fromLatin1(kGeneratedLastNames[rng->bounded(16)]) + QString::number(n % 997),
                                QString::fromLatin1(kGeneratedFirstNames[rng->bounded(16)]),
                                QString::fromLatin1(kGeneratedLastNames[rng->bounded(16)]), rng->bounded(2) ? "M" : "F",
                                db::DateArg{WallClock(birth, QTime(0, 0)), QStringLiteral("mm/dd/yyyy")},
                                QStringLiteral("%1 RIZAL ST.").arg(1 + n % 300),
                                QString::fromLatin1(kGeneratedBarangays[rng->bounded(8)]), hosp,
                                db::DateArg{WallClock(birth.addYears(18), QTime(8, 0)), QStringLiteral("mm/dd/yyyy hh:mm:ss")}});
        }
        masters.Flush();
        // New patients registered later draw their numbers after the generated ones.
        connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMasterCounter SET LastHospNum = ? "
                                          "WHERE CounterID = 1 AND LastHospNum < ?"),
                           {first + done, first + done});
        tx.Commit();
        if (progress)
            progress(done);
    }
    deferred.Build();
    return first + 1;
}

namespace {

// The days before now whose generated visits carry their dispositions and charges (see Generate).
constexpr int kGeneratedMonthDays = 30;

struct GeneratedCharge {
    const char* department;
    const char* item;
    const char* description; // service lines; a stock line's name is the item master's
    double price;
    const char* location; // stock lines: the issuing location; nullptr for a service line
};

// What the ER charges beside its fee: its own procedures, the exams and doctors' fees it posts, and the pharmacy's
// and the central supply's items.
const GeneratedCharge kGeneratedCharges[] = {
    {"ER", "5920", "SUTURING", 800, nullptr},          {"ER", "5940", "NEBULIZATION", 300, nullptr},
    {"ER", "5950", "WOUND DRESSING", 250, nullptr},    {"LB", "LB001", "COMPLETE BLOOD COUNT", 350, nullptr},
    {"XR", "XR001", "CHEST PA", 450, nullptr},         {"MD", "1001", "PROFESSIONAL FEE", 1000, nullptr},
    {"PH", "PH0001", nullptr, 6, "20"},                {"PH", "PH0002", nullptr, 50, "20"},
    {"PH", "PH0003", nullptr, 105, "20"},              {"CS", "CS0001", nullptr, 45, "21"},
    {"CS", "CS0002", nullptr, 12, "21"},               {"CS", "CS0003", nullptr, 8, "21"},
};

// A visit's disposition as the ER record update writes its status letter: sent home, for admission, DAMA/HAMA,
// referred, absconded, dead on arrival; most patients go home.
QString GeneratedStatus(int r)
{
    return QString::fromLatin1(r < 70 ? "E" : r < 82 ? "A" : r < 88 ? "M" : r < 93 ? "R" : r < 97 ? "S" : "D");
}

QDateTime StoredWallClock(const QVariant& v)
{
    QDateTime d = v.toDateTime();
    if (!d.isValid())
        d = db::ParseDateText(v.toString());
    return d.isValid() ? WallClock(d.date(), d.time()) : QDateTime();
}

// The last month of the generated ER visits numbered first..last: the visits that have left the ER get their
// disposition (status letter, service and doctor, the discharge date an hour or a few after the arrival, the chief
// complaint; a death its details), and every visit of the month gets a charge slip with the ER fee and up to three
// more lines (services on the out-patients' bill file under the ER station, stock on the stock card), each dated
// within the visit, and one visit in eight a later slip of medicines and supplies only, each slip with stock lines
// recorded under the ER station. One transaction; the tables' secondary indexes are built once afterwards.
void GenerateRecentMonth(db::Connection& connection, int firstVisit, int lastVisit)
{
    auto* rng = QRandomGenerator::global();
    const QDateTime now = WallClockNow();
    const QString stamp = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
    auto dateArg = [&](const QDateTime& d) { return db::Arg(db::DateArg{d, stamp}); };
    struct Visit {
        QString idnum, hosp, user;
        QDateTime admitted, discharged, billed;
    };
    std::vector<Visit> visits;
    {
        db::Recordset rs = connection.OpenRecordset(
            QStringLiteral("SELECT IdNum, HospNum, AdmDate, DcrDate, BillingDate, UserID FROM PATIENT_DATA..tbOutPatient "
                           "WHERE AdmDate >= ? AND IdNum >= ? AND IdNum <= ? ORDER BY IdNum"),
            {dateArg(now.addDays(-kGeneratedMonthDays)), QStringLiteral("%1B").arg(firstVisit, 9, 10, QLatin1Char('0')),
             QStringLiteral("%1B").arg(lastVisit, 9, 10, QLatin1Char('0'))});
        for (; !rs.IsEOF(); rs.MoveNext())
            visits.push_back({rs.Text(0), rs.Text(1), rs.Text(5), StoredWallClock(rs.Value(2)),
                              db::IsNull(rs.Value(3)) ? QDateTime() : StoredWallClock(rs.Value(3)),
                              db::IsNull(rs.Value(4)) ? QDateTime() : StoredWallClock(rs.Value(4))});
    }
    if (visits.empty())
        return;
    DeferredIndexes deferred(connection, {"tbBillOPDailyOut", "tbInvStockcard", "tboutpatienthistory"});
    static const char* services[] = {"MED", "SUR", "PED", "OB", "ORT"};
    static const char* doctors[] = {"1001", "1002", "1003"};
    static const char* complaints[] = {"FEVER", "ABDOMINAL PAIN", "CHEST PAIN", "DIFFICULTY OF BREATHING",
                                       "LACERATED WOUND", "VOMITING", "HEADACHE", "DIZZINESS"};
    BulkInsert bills(connection,
                     QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, "
                                    "RefNum, Quantity, Amount, TransDate, UserID, StationID, RoomID) VALUES "),
                     QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ER', 'ER/OPD')"));
    BulkInsert stock(connection,
                     QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, "
                                    "Quantity, Amount, TransType, TransDate, UserID, RoomID, RevenueID, InOutPatient) VALUES "),
                     QStringLiteral("(?, ?, ?, ?, ?, ?, ?, 'I', ?, ?, 'ER/OPD', ?, 'O')"));
    // The station of a slip's stock lines, as the charge window's post records it.
    BulkInsert stations(connection,
                        QStringLiteral("INSERT INTO INVENTORY..tbInvStockcardStation (RefNum, StationID, TransDate) VALUES "),
                        QStringLiteral("(?, 'ER', ?)"));
    BulkInsert histories(connection,
                         QStringLiteral("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, ChiefComplaint, "
                                        "ChiefComplaints) VALUES "),
                         QStringLiteral("(?, ?, ?, ?)"));
    db::Transaction tx(connection);
    for (const Visit& v : visits) {
        const bool left = v.discharged.isValid();
        QDateTime end = now;
        if (left) {
            // A visit billed on leaving left before its billing.
            const qint64 room = v.billed.isValid() ? v.admitted.secsTo(v.billed) - 600 : v.admitted.secsTo(v.discharged);
            end = std::min(now, v.admitted.addSecs(std::clamp<qint64>(1800 + qint64(rng->bounded(4 * 3600)), 60,
                                                                      std::max<qint64>(60, room))));
            const QString status = GeneratedStatus(int(rng->bounded(100)));
            connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = ?, DcrDate = ?, "
                                              "Service1 = ?, Doctor1 = ? WHERE IdNum = ?"),
                               {status, dateArg(end), QString::fromLatin1(services[rng->bounded(5)]),
                                QString::fromLatin1(doctors[rng->bounded(3)]), v.idnum});
            connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET Dcrdate = ? WHERE IdNum = ?"),
                               {dateArg(end), v.idnum});
            if (status == QLatin1String("D"))
                connection.Execute(QStringLiteral("INSERT INTO STATION..tbERDeathMaster (Hospnum, DeathType, "
                                                  "DateTimeExpired, DateTimeReleased, UserID) VALUES (?, 'D', ?, ?, ?)"),
                                   {v.hosp, dateArg(v.admitted), dateArg(end), v.user});
        }
        const QString complaint = QString::fromLatin1(complaints[rng->bounded(8)]);
        histories.Add({v.idnum, v.hosp, complaint, complaint});
        // The slip takes the visit's digits: "G" and nine digits, apart from the numbers the charge window draws.
        const QString slip = QStringLiteral("G%1").arg(v.idnum.left(9));
        const qint64 stay = std::max<qint64>(1, v.admitted.secsTo(end));
        bills.Add({v.hosp, v.idnum, QStringLiteral("ER"), QStringLiteral("5914"), QStringLiteral("ER FEE"), slip, 1, 500,
                   dateArg(v.admitted.addSecs(std::min<qint64>(600, stay / 2))), v.user});
        // Most visits need nothing beyond the fee, or one thing; a few need three.
        const int r = int(rng->bounded(100));
        bool slipHasStock = false;
        for (int n = r < 55 ? 0 : r < 85 ? 1 : r < 95 ? 2 : 3; n > 0; --n) {
            const GeneratedCharge& c = kGeneratedCharges[rng->bounded(int(std::size(kGeneratedCharges)))];
            const int quantity = c.location ? 1 + int(rng->bounded(4)) : 1;
            const db::Arg when = dateArg(v.admitted.addSecs(qint64(rng->bounded(double(stay)))));
            if (c.location) {
                stock.Add({v.hosp, v.idnum, QString::fromLatin1(c.item), QString::fromLatin1(c.location), slip, quantity,
                           c.price * quantity, when, v.user, QString::fromLatin1(c.department)});
                if (!slipHasStock)
                    stations.Add({slip, when});
                slipHasStock = true;
            } else {
                bills.Add({v.hosp, v.idnum, QString::fromLatin1(c.department), QString::fromLatin1(c.item),
                           QString::fromLatin1(c.description), slip, quantity, c.price * quantity, when, v.user});
            }
        }
        // One visit in eight gets a later slip of medicines and supplies only ("H" and the visit's digits).
        if (rng->bounded(8) == 0) {
            const QString medicines = QStringLiteral("H%1").arg(v.idnum.left(9));
            const db::Arg when = dateArg(v.admitted.addSecs(qint64(rng->bounded(double(stay)))));
            static const int stockCharges[] = {6, 7, 8, 9, 10, 11};
            for (int n = 1 + int(rng->bounded(2)); n > 0; --n) {
                const GeneratedCharge& c = kGeneratedCharges[stockCharges[rng->bounded(int(std::size(stockCharges)))]];
                const int quantity = 1 + int(rng->bounded(4));
                stock.Add({v.hosp, v.idnum, QString::fromLatin1(c.item), QString::fromLatin1(c.location), medicines,
                           quantity, c.price * quantity, when, v.user, QString::fromLatin1(c.department)});
            }
            stations.Add({medicines, when});
        }
    }
    bills.Flush();
    stock.Flush();
    stations.Flush();
    histories.Flush();
    tx.Commit();
    deferred.Build();
}

} // namespace

void Generate(db::Connection& connection, int visits, const std::function<void(int)>& progress)
{
    auto* rng = QRandomGenerator::global();
    const int patients = std::max(1, visits / 3);
    const QDateTime start = WallClock(QDate::currentDate().addYears(-10), QTime(0, 0));
    const qint64 span = start.secsTo(WallClockNow());
    const int batch = 20000;
    DeferredIndexes deferred(connection, {"tbMaster", "tbOutPatient", "tbERMaster", "tbPatient", "tbPatient2"});
    // New numbers follow the highest in use, so generated rows never meet the demo rows.
    const int firstPatient = GeneratePatients(connection, patients) - 1;
    db::Recordset lastVisit = connection.OpenRecordset(QStringLiteral(
        "SELECT ISNULL(MAX(CAST(REPLACE(IdNum, 'B', '') AS INTEGER)), 0) AS n FROM PATIENT_DATA..tbOutPatient"));
    const int firstVisit = lastVisit.Value(0).toInt();
    const QDateTime now = WallClockNow();
    const QString stamp = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
    auto dateArg = [&](const QDateTime& d) { return db::Arg(db::DateArg{d, stamp}); };
    static const char* users[] = {"NURSE1", "SUPER1", "NURSE2", "NURSE3"};
    // The newest visits are the ER's current patients; every older one was discharged and billed.
    const int currentVisits = std::min(visits, kGeneratedCurrentErVisits);
    BulkInsert outPatients(connection,
                           QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, "
                                          "BillingDate, OPDType, UserID) VALUES "),
                           QStringLiteral("(?, ?, ?, ?, ?, 'N', ?)"));
    BulkInsert erMasters(connection,
                         QStringLiteral("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, "
                                        "ERDate, Dcrdate, UserID) VALUES "),
                         QStringLiteral("(?, ?, ?, 'W', ?, ?, ?)"));
    for (int done = 0; done < visits;) {
        db::Transaction tx(connection);
        for (int i = 0; i < batch && done < visits; ++i, ++done) {
            const int v = firstVisit + done + 1;
            const QString idnum = QStringLiteral("%1B").arg(v, 9, 10, QLatin1Char('0'));
            const QString hosp = QStringLiteral("%1").arg(firstPatient + 1 + int(rng->bounded(patients)), 8, 10, QLatin1Char('0'));
            // Visits in time order, about 300 a day over the years.
            const QDateTime when = start.addSecs(qint64(double(span) * (double(done) + rng->generateDouble()) / double(visits)));
            const QString user = QString::fromLatin1(users[rng->bounded(4)]);
            db::Arg discharged = dateArg(when.addSecs(3 * 3600));
            db::Arg billed = dateArg(when.addSecs(4 * 3600));
            const bool current = done >= visits - currentVisits;
            int state = 0; // current visits: 0 in the ER, 1 discharged and waiting for billing, 2 billed, still in the ER
            if (current) {
                const int r = int(rng->bounded(100));
                state = r < 80 ? 0 : r < 92 ? 1 : 2;
                const qint64 stay = std::max<qint64>(60, when.secsTo(now));
                discharged = state == 1 ? dateArg(when.addSecs(stay / 2)) : db::Arg();
                billed = state == 2 ? dateArg(when.addSecs(stay / 2)) : db::Arg();
            }
            outPatients.Add({idnum, hosp, dateArg(when), discharged, billed, user});
            erMasters.Add({idnum, hosp, QStringLiteral("ER%1").arg(v, 9, 10, QLatin1Char('0')), dateArg(when), discharged, user});
            if (!current)
                continue;
            // Some current patients are on cash basis, some discharged ones cleared by the departments.
            if (rng->bounded(100) < 6)
                connection.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyER, CashBasisRemarks) VALUES (?, 0, ?)"),
                                   {idnum, QStringLiteral("UNPAID BALANCE. CHARGES IN CASH ONLY.")});
            if (state == 1 && rng->bounded(2) == 0)
                connection.Execute(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate, ClearedBy) "
                                                  "VALUES (?, 'ER', ?, ?)"),
                                   {idnum, discharged, user});
        }
        outPatients.Flush();
        erMasters.Flush();
        // Registrations made later draw their visit numbers after the generated ones.
        connection.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERNumberCounter SET LastNumber = ? "
                                          "WHERE CounterName = 'IDNUM' AND LastNumber < ?"),
                           {firstVisit + done, firstVisit + done});
        tx.Commit();
        if (progress)
            progress(done);
    }

    // Admissions: the in-patients still confined, and a history of discharged and billed ones.
    db::Recordset lastAdmission = connection.OpenRecordset(
        QStringLiteral("SELECT ISNULL(MAX(CAST(IDNum AS INTEGER)), 0) AS n FROM PATIENT_DATA..tbPatient"));
    const int firstAdmission = lastAdmission.Value(0).toInt();
    const int confined = std::min(kGeneratedCurrentAdmissions, std::max(1, patients / 2));
    const int pastAdmissions = visits / 100;
    db::Transaction tx(connection);
    for (int i = 0; i < confined + pastAdmissions; ++i) {
        const QString idnum = QStringLiteral("%1").arg(firstAdmission + i + 1, 9, 10, QLatin1Char('0'));
        const bool current = i < confined;
        // Each confined patient once; the history picks patients at random.
        const int patient = current ? int(qint64(i) * patients / confined) : int(rng->bounded(patients));
        const QString hosp = QStringLiteral("%1").arg(firstPatient + 1 + patient, 8, 10, QLatin1Char('0'));
        const QDateTime admitted = current ? now.addSecs(-qint64(rng->bounded(14 * 24 * 3600)))
                                           : start.addSecs(qint64(double(span - 30 * 24 * 3600) * rng->generateDouble()));
        const QDateTime discharged = admitted.addDays(1 + int(rng->bounded(10)));
        const QString user = QString::fromLatin1(users[rng->bounded(4)]);
        connection.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, BillingDate, RoomID, UserID) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           {idnum, hosp, hosp, dateArg(admitted), current ? db::Arg() : dateArg(discharged),
                            current ? db::Arg() : dateArg(discharged.addDays(1)),
                            QString::number(200 + int(rng->bounded(300))), user});
        if (current)
            connection.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, PatientClass, OkeyER, CashBasisRemarks) VALUES (?, 'P', ?, ?)"),
                               {idnum, i % 25 == 24 ? 0 : 1,
                                i % 25 == 24 ? db::Arg(QStringLiteral("FOR CASH BASIS PER BILLING.")) : db::Arg()});
    }
    tx.Commit();
    deferred.Build();
    GenerateRecentMonth(connection, firstVisit + 1, firstVisit + visits);
}

} // namespace suitedb
