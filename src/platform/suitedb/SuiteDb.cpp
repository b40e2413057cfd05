#include "platform/suitedb/SuiteDb.h"
#include "platform/suitedb/NativeProcedures.h"

#include "platform/suitedb/PasswordHash.h"
#include "platform/suitedb/Procedures.h"
#include "platform/db/Tsql.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>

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

// The step files of one folder by version: "NNN.sql" or "NNN-topic.sql"; several files of one version are
// applied in name order.
std::map<int, QStringList> Steps(const QString& dir, int maxVersion)
{
    std::map<int, QStringList> steps;
    static const QRegularExpression name(QStringLiteral(R"(^(\d+)(?:-[A-Za-z0-9_-]+)?\.sql$)"));
    for (const QString& f : QDir(dir).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const auto m = name.match(f);
        if (!m.hasMatch())
            continue;
        const int v = m.captured(1).toInt();
        if (v <= maxVersion)
            steps[v] << QDir(dir).filePath(f);
    }
    return steps;
}

// One database file opened on its own, for schema work.
class FileDb {
public:
    explicit FileDb(const QString& path)
        : name_(QStringLiteral("er-suitedb-file-%1").arg(fileConnectionCounter.fetchAndAddRelaxed(1)))
    {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
            d.setDatabaseName(path);
            if (!d.open())
                throw db::Error(d.lastError().text());
        }
        Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS er_schema_version (DatabaseName TEXT COLLATE NOCASE PRIMARY KEY, "
                            "Version INTEGER NOT NULL, Demo INTEGER NOT NULL DEFAULT 0)"));
    }
    ~FileDb()
    {
        {
            QSqlDatabase d = QSqlDatabase::database(name_, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    void Exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.exec(sql))
            throw db::Error(q.lastError().databaseText() + QStringLiteral(" [") + sql.left(120) + u']');
    }
    std::pair<int, bool> Version(const QString& database)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare(QStringLiteral("SELECT Version, Demo FROM er_schema_version WHERE DatabaseName = ?"));
        q.addBindValue(database);
        if (!q.exec())
            throw db::Error(q.lastError().databaseText());
        if (q.next())
            return {q.value(0).toInt(), q.value(1).toInt() != 0};
        return {0, false};
    }
    void SetVersion(const QString& database, int version, bool demo)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare(QStringLiteral("INSERT INTO er_schema_version (DatabaseName, Version, Demo) VALUES (?, ?, ?) "
                                 "ON CONFLICT(DatabaseName) DO UPDATE SET Version = excluded.Version, Demo = excluded.Demo"));
        q.addBindValue(database);
        q.addBindValue(version);
        q.addBindValue(demo ? 1 : 0);
        if (!q.exec())
            throw db::Error(q.lastError().databaseText());
    }
    void RunScript(const QString& text, bool ddl)
    {
        for (const QString& s : SplitScript(text))
            Exec(ddl ? db::tsql::WithServerCollation(s) : s);
    }

private:
    QString name_;
};

// Applies every pending step of the databases in one file, in one transaction per file.
QStringList UpgradeFile(const QString& path, const QList<SuiteDatabase>& databases, const Source& source,
                        std::optional<bool> markDemo)
{
    QStringList applied;
    FileDb file(path);
    file.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const SuiteDatabase& d : databases) {
            auto [version, demo] = file.Version(d.name);
            if (markDemo)
                demo = *markDemo;
            const QString schemaDir = source.root + QStringLiteral("/schema/") + d.name;
            const QString demoDir = source.root + QStringLiteral("/demo/") + d.name;
            int newest = version;
            const auto demoSteps = demo ? Steps(demoDir, source.maxVersion) : std::map<int, QStringList>{};
            for (const auto& [step, files] : Steps(schemaDir, source.maxVersion)) {
                if (step <= version)
                    continue;
                for (const QString& f : files)
                    file.RunScript(ReadText(f), true);
                if (auto it = demoSteps.find(step); it != demoSteps.end())
                    for (const QString& f : it->second)
                        file.RunScript(ReadText(f), false);
                applied << QStringLiteral("%1 %2").arg(d.name).arg(step, 3, 10, QLatin1Char('0'));
                newest = step;
            }
            if (newest != version || markDemo)
                file.SetVersion(d.name, newest, demo);
        }
        file.Exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            file.Exec(QStringLiteral("ROLLBACK"));
        } catch (const db::Error&) {
        }
        throw;
    }
    return applied;
}

QList<SuiteDatabase> DatabasesInFile(const QString& fileName)
{
    QList<SuiteDatabase> list;
    for (const SuiteDatabase& d : Databases())
        if (d.file == fileName)
            list << d;
    return list;
}

} // namespace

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
    return QFile::exists(QDir(folder).filePath(Databases().front().file + QStringLiteral(".db")));
}

void Create(const QString& folder, const CreateOptions& options)
{
    if (Exists(folder))
        throw db::Error(QStringLiteral("A suite database already exists in %1.").arg(QDir::toNativeSeparators(folder)));
    if (!QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& file : FileNames()) {
        const QString path = QDir(folder).filePath(file + QStringLiteral(".db"));
        UpgradeFile(path, DatabasesInFile(file), options.source, options.demo);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (options.demo) {
        auto conn = Open(folder, options.source);
        const QString password = options.demoPassword.isEmpty() ? RandomPassword() : options.demoPassword;
        for (const DemoUser& u : DemoUsers())
            AddUser(*conn, u, password, options.cipher, options.passwordIterations);
    }
}

QStringList Upgrade(const QString& folder, const Source& source)
{
    if (!Exists(folder))
        throw db::Error(QStringLiteral("The suite database was not found in %1.").arg(QDir::toNativeSeparators(folder)));
    QStringList applied;
    for (const QString& file : FileNames())
        applied << UpgradeFile(QDir(folder).filePath(file + QStringLiteral(".db")), DatabasesInFile(file), source, std::nullopt);
    return applied;
}

int SchemaVersion(const QString& folder, const QString& database)
{
    for (const SuiteDatabase& d : Databases())
        if (d.name.compare(database, Qt::CaseInsensitive) == 0)
            return FileDb(QDir(folder).filePath(d.file + QStringLiteral(".db"))).Version(d.name).first;
    return 0;
}

db::ConnectionSettings EmbeddedSettings(const QString& folder)
{
    db::ConnectionSettings s;
    s.backend = db::Backend::Embedded;
    s.folder = folder;
    s.mainFile = Databases().front().file;
    s.defaultDatabase = Databases().front().name;
    for (const SuiteDatabase& d : Databases())
        if (d.name != d.file)
            s.sharedFiles.insert(d.name, d.file);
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
    // The sign-in check: the user, the password as the suite's cipher sends it, and the department. A row with
    // the user's names means the user of that department has that password.
    catalog.AddNative(QStringLiteral("STATION"), QStringLiteral("sp_Check_User_Department_Access"),
                      [](db::Connection& c, std::vector<QVariant>& args) {
                          auto arg = [&](std::size_t i) { return i < args.size() ? args[i].toString() : QString(); };
                          db::Recordset rs = c.OpenRecordset(
                              QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName, m.PasswordHash "
                                             "FROM Password..tbPasswordMaster m "
                                             "JOIN Password..tbPasswordDepartment d ON d.EmployeeID = m.EmployeeID "
                                             "WHERE m.EmployeeID = ? AND d.DeptCode = ? AND ISNULL(m.Status, 'A') = 'A'"),
                              {arg(0).trimmed(), arg(2).trimmed()});
                          static const QString dummy = HashPassword(QStringLiteral("-"));
                          const QString stored = rs.IsEOF() ? dummy : rs.Text(QStringLiteral("PasswordHash"));
                          const bool ok = VerifyPassword(arg(1), stored) && !rs.IsEOF();
                          std::vector<std::vector<QVariant>> rows;
                          if (ok)
                              rows.push_back({rs.Value(0), rs.Value(1), rs.Value(2)});
                          return db::Recordset({QStringLiteral("LastName"), QStringLiteral("FirstName"),
                                                QStringLiteral("MiddleName")},
                                               std::move(rows));
                      });
    InstallNativeStation(catalog);
    InstallNativePatients(catalog);
    InstallNativeLookups(catalog);
    InstallNativeCharging(catalog);
    InstallNativeServices(catalog);
    InstallNativePatientList(catalog);
    InstallNativeRegistration(catalog);
}

} // namespace

std::unique_ptr<db::Connection> Open(const QString& folder, const Source& source)
{
    if (!Exists(folder))
        throw db::Error(QStringLiteral("The suite database was not found in %1.").arg(QDir::toNativeSeparators(folder)));
    // Files of a newer program would be unknown here; an older database is brought up to date in place.
    Upgrade(folder, source);
    auto connection = std::make_unique<db::Connection>(EmbeddedSettings(folder));
    connection->Open();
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
    const QString hash = HashPassword(enciphered, iterations > 0 ? iterations : kDefaultPasswordIterations);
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
}

} // namespace suitedb
