#pragma once

#include "platform/db/Connection.h"
#include "platform/suitedb/PasswordCipher.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace suitedb {

// The suite's databases. All of them live in one SQLite file of the folder (kFileName), so that a save across
// databases is one commit. `file` is the separate file (base name) a database had in earlier versions, which
// kept one file per database (the small Password database in STATION's); FileNames() lists those files.
struct SuiteDatabase {
    QString name;
    QString file;
};
const std::vector<SuiteDatabase>& Databases();
QStringList FileNames();

inline constexpr const char* kFileName = "suite.db";
// The one file of a folder.
QString FilePath(const QString& folder);

// Where the schema steps, procedures and demo data are read: the compiled-in resources by default
// (":/suitedb"); tests may point at a folder of their own with the same layout:
//   schema/<DATABASE>/<NNN>[-topic].sql  steps, applied in number order; NNN is the schema version they
//                                        bring; several files of one version run in name order. Each file
//                                        applied is recorded by name, so a file added later under a version
//                                        already reached still runs
//   demo/<DATABASE>/<NNN>[-topic].sql    demo rows that go with schema step NNN (demo databases only)
//   procedures/<DATABASE>.sql     the database's stored procedures
struct Source {
    QString root = QStringLiteral(":/suitedb");
    int maxVersion = 1 << 30; // apply steps up to this version (tests build older databases with it)
};

struct DemoUser {
    QString code, lastName, firstName, middleName, initial, station;
    QString departments; // the department codes the user may sign in to, separated by commas
};
const std::vector<DemoUser>& DemoUsers();

// A fresh password for demo users: ten letters and digits that can't be mistaken for each other.
QString RandomPassword();

struct CreateOptions {
    bool demo = false;
    QString demoPassword; // the password of every demo user
    CipherSettings cipher;
    int passwordIterations = 0; // 0: the default
    Source source;
};

// Creates the folder (private to the user) and the suite database file with every database at the newest schema
// version. Throws db::Error when the folder already holds a suite database (the one file or separate files).
void Create(const QString& folder, const CreateOptions& options);

// Brings the folder's suite database up to date in place: joins the separate files of an earlier version into
// the one file (losing nothing; the separate files are then moved into a "separate-files" folder beside it), and
// applies every step file not yet applied. Returns the schema steps applied as "DATABASE step" texts
// ("PATIENT_DATA 004-registration"). A database that is missing or has lost its tables is a db::Error naming it.
QStringList Upgrade(const QString& folder, const Source& source = {});

// The schema version of one database of the folder: the highest step version applied (0 when none yet).
int SchemaVersion(const QString& folder, const QString& database);

// Whether the folder holds a suite database: the one file, or separate files still to be joined.
bool Exists(const QString& folder);

db::ConnectionSettings EmbeddedSettings(const QString& folder);

// Opens the embedded suite database (its failures in the words of PlainFileError): upgrades it when it is older than the program (see Upgrade; the check reads
// without a lock and takes the write lock only when a step is pending) and installs the stored procedures. The sign-in check compares what the suite's cipher sends with
// the stored hash, so the embedded database never needs the cipher key itself.
std::unique_ptr<db::Connection> Open(const QString& folder, const Source& source = {});

// The plain words for a failure of the folder's suite database file itself: damaged, not readable or not writable
// by this user (the folder, the file, its journal files), the disk full or faulty. The message names the file or
// folder, says what is wrong and what to do; SQLite's own text and the statement go to the statement log
// ("er.db.sql"). Any other error is returned as it is. Nothing is ever repaired, made again or deleted.
db::Error PlainFileError(const QString& folder, const db::Error& error);

// The declared width of every text column of the suite's tables with one, as the schema steps declare them (the
// embedded database refuses a longer value as the server does): "database..table.column" in lower case -> width in
// characters. Read once from the compiled-in schema steps' statements as the embedded database receives them.
const QHash<QString, int>& DeclaredWidths();
// The same table read back from the whole schema applied to a database in memory: what the tables really refuse.
// Slow (most of a second); for checking DeclaredWidths.
QHash<QString, int> AppliedDeclaredWidths();

// Adds (or replaces) a user of the suite with a password and the departments the user may sign in to.
void AddUser(db::Connection& connection, const DemoUser& user, const QString& password, const CipherSettings& cipher,
             int iterations = 0);

// Adds `visits` ER visits and a third as many patients (benchmarks). The newest kGeneratedCurrentErVisits visits
// (all of them when fewer) are the ER's current patients: most still in the ER, some discharged and waiting for
// billing, some billed, a few on cash basis or cleared; every older visit was discharged and billed. Beside them,
// kGeneratedCurrentAdmissions admissions still confined (at most one for every two patients) and a history of
// discharged admissions, one for every hundred visits. The visits of the last 30 days carry what the station's month
// holds: those that left the ER their disposition (status letter, discharge date, service and doctor), and every one a
// charge slip under the ER station with the ER fee and up to three more service or stock lines dated within the
// visit. `progress` receives the number of visits written so far.
constexpr int kGeneratedCurrentErVisits = 300;
constexpr int kGeneratedCurrentAdmissions = 150;
void Generate(db::Connection& connection, int visits, const std::function<void(int)>& progress = {});

// Adds `count` patients to the master file (benchmarks of the patient searches), numbered after the highest hospital
// number in use, in batches of one transaction each; last names are a common family name followed by a number below
// 997 (SANTOS12), first and middle names common ones. Returns the first new hospital number. `progress` receives the
// number of patients written so far.
int GeneratePatients(db::Connection& connection, int count, const std::function<void(int)>& progress = {});

} // namespace suitedb
