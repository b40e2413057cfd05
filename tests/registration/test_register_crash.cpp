// The registration window's save, killed or refused by a full disk at any write of the database: afterwards the
// database holds the whole registration (every row it writes, in PATIENT_DATA, STATION and BILLING) or none of it,
// and the nurse is told the save failed only when nothing was kept.
#include "RegisterFixture.h"

#include "core/ProgramState.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <climits>
#include <cstring>
#include <map>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using registration::frmRegister;

// A VFS over the default one that counts the writes and syncs of the database files and, at the k-th, ends the
// process at once or fails the write as a full disk does.
namespace fault {

enum class Mode { Count, Kill, Full };
Mode mode = Mode::Count;
bool armed = false;
int points = 0;
int at = INT_MAX;
constexpr int kKilled = 77;

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;

struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};
sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

bool Point(bool isWrite)
{
    if (!armed || (mode == Mode::Full && !isWrite))
        return false;
    if (++points != at)
        return false;
    if (mode == Mode::Kill)
        _exit(kKilled);
    return true;
}

int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Inner(f)->pMethods->xRead(Inner(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    if (Point(true))
        return SQLITE_FULL;
    return Inner(f)->pMethods->xWrite(Inner(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Inner(f)->pMethods->xTruncate(Inner(f), size); }
int Sync(sqlite3_file* f, int flags)
{
    Point(false);
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); }
int Lock(sqlite3_file* f, int l) { return Inner(f)->pMethods->xLock(Inner(f), l); }
int Unlock(sqlite3_file* f, int l) { return Inner(f)->pMethods->xUnlock(Inner(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p)
{
    return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Inner(f)->pMethods->xFetch(Inner(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Inner(f)->pMethods->xUnfetch(Inner(f), o, p); }

const sqlite3_io_methods methods = {3, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock,
                                    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                    ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<File*>(f);
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->inner, 0, std::size_t(real->szOsFile));
    const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    f->pMethods = file->inner->pMethods && file->inner->pMethods->iVersion >= 3 ? &methods : nullptr;
    return rc;
}

// Every connection opened afterwards in this process, Qt's too, goes through the shim.
void Install()
{
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "er-fault";
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = Open;
    sqlite3_vfs_register(&shim, 1);
}

} // namespace fault

// The rows of every table of a database file, by table.
std::map<QString, int> RowCounts(const QString& folder)
{
    std::map<QString, int> counts;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(suitedb::FilePath(folder).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(name).toUtf8().constData(), -1, &count, nullptr);
        sqlite3_step(count);
        counts[name] = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_finalize(tables);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    sqlite3_step(check);
    counts["integrity_ok"] = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0 ? 1 : 0;
    sqlite3_finalize(check);
    sqlite3_close(db);
    return counts;
}

// A registration set up in a child process: the demo database, NURSE1 signed in, a new patient typed in.
class Station : public testsupport::RegisterTest {
public:
    Station()
    {
        for (const char* zip : {"1100", "6000"})
            session_.Conn().Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) "
                                                   "SELECT ?, 'TOWN', 'PROVINCE' WHERE NOT EXISTS "
                                                   "(SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?)"),
                                    {QString::fromLatin1(zip), QString::fromLatin1(zip)});
        for (const char* field : {"DisableDataSheet", "AutoRoomCharge"})
            session_.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, '1', '1')"),
                                    {QString::fromLatin1(field)});
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = '1234'"));
        core::AppParams.LoadParameters();
    }
    void TestBody() override {}
    QString Folder() { return session_.Suite().Folder(); }
    // Saves with the fault armed; true when the window said the registration was saved. `ready` runs just before.
    bool Save(const std::function<void()>& ready)
    {
        auto w = OpenWindow();
        testsupport::FillNewPatient(*w, QStringLiteral("CRASHTEST"), QStringLiteral("NURSE"));
        QueueSignIn();
        ready();
        fault::armed = true;
        w->cmdSave_Click();
        fault::armed = false;
        const QString hosp = w->txtHospital[0]->text();
        return !hosp.isEmpty()
            && prompts_.LastText() == testsupport::SavedMessage(hosp, w->txtHospital[2]->text(), w->txtHospital[3]->text());
    }
};

struct Outcome {
    int code = -1; // 0 saved, 1 told it failed, kKilled, else the child went wrong
    int points = 0;
    QString folder;
    std::map<QString, int> before;
};

void WriteAll(int fd, const QByteArray& bytes)
{
    const qint32 size = qint32(bytes.size());
    [[maybe_unused]] auto a = ::write(fd, &size, sizeof size);
    [[maybe_unused]] auto b = ::write(fd, bytes.constData(), std::size_t(size));
}

QByteArray ReadAll(int fd)
{
    qint32 size = 0;
    if (::read(fd, &size, sizeof size) != sizeof size || size < 0)
        return {};
    QByteArray bytes(size, '\0');
    qint32 got = 0;
    while (got < size) {
        const auto n = ::read(fd, bytes.data() + got, std::size_t(size - got));
        if (n <= 0)
            return {};
        got += qint32(n);
    }
    return bytes;
}

// Runs one registration in a child process. The child sends its folder and the rows before the save, then,
// unless killed, how many points the save passed.
Outcome RunStation(fault::Mode mode, int at)
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        ::alarm(120);
        int code = 3;
        try {
            fault::Install();
            auto* station = new Station; // never destroyed: the folder stays for the parent to look at
            fault::mode = mode;
            fault::at = at;
            code = station->Save([&] {
                QByteArray before = station->Folder().toUtf8();
                for (const auto& [table, n] : RowCounts(station->Folder()))
                    before += '\n' + table.toUtf8() + ' ' + QByteArray::number(n);
                WriteAll(ends[1], before);
            }) ? 0 : 1;
        } catch (...) {
            code = 3;
        }
        WriteAll(ends[1], QByteArray::number(fault::points));
        _exit(code);
    }
    ::close(ends[1]);
    Outcome o;
    const QList<QByteArray> lines = ReadAll(ends[0]).split('\n');
    o.folder = QString::fromUtf8(lines.value(0));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].split(' ');
        o.before[QString::fromUtf8(parts.value(0))] = parts.value(1).toInt();
    }
    o.points = ReadAll(ends[0]).toInt();
    ::close(ends[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// The tables whose rows a save changed.
std::map<QString, int> Changes(const Outcome& o)
{
    std::map<QString, int> changes;
    for (const auto& [table, n] : RowCounts(o.folder))
        if (o.before.count(table) == 0 || o.before.at(table) != n)
            changes[table] = n - (o.before.count(table) ? o.before.at(table) : 0);
    return changes;
}

} // namespace

namespace {

// Removes the child's temporary folder (the one that holds its "suitedb" folder).
void RemoveChildFolder(const QString& folder)
{
    if (folder.endsWith(QLatin1String("/suitedb")) && folder.startsWith(QDir::tempPath()))
        QDir(QFileInfo(folder).absolutePath()).removeRecursively();
}

std::string Describe(const std::map<QString, int>& changes)
{
    std::string text;
    for (const auto& [table, n] : changes)
        text += table.toStdString() + (n >= 0 ? " +" : " ") + std::to_string(n) + "; ";
    return text.empty() ? "nothing" : text;
}

TEST(RegisterCrash, AKilledOrFullDiskSaveKeepsTheWholeRegistrationOrNone)
{
    const Outcome counted = RunStation(fault::Mode::Count, INT_MAX);
    ASSERT_EQ(counted.code, 0) << "the registration was not saved";
    const std::map<QString, int> whole = Changes(counted);
    for (const char* table : {"tbMaster", "tbOutPatient", "tbERMaster", "tbBillOPDailyOut"})
        ASSERT_TRUE(whole.count(QString::fromLatin1(table))) << table << " not written: " << Describe(whole);
    ASSERT_GT(counted.points, 2) << "the connection's writes did not pass the shim";
    RemoveChildFolder(counted.folder);
    RecordProperty("points", counted.points);

    bool toldFailed = false;
    for (const fault::Mode mode : {fault::Mode::Kill, fault::Mode::Full}) {
        for (int k = 1; k <= counted.points; ++k) {
            const Outcome o = RunStation(mode, k);
            const std::string where = (mode == fault::Mode::Kill ? "killed at point " : "disk full at write ") + std::to_string(k);
            ASSERT_FALSE(o.folder.isEmpty()) << where;
            const std::map<QString, int> changes = Changes(o);
            EXPECT_TRUE(changes.empty() || changes == whole) << where << ": " << Describe(changes);
            if (o.code == 0)
                EXPECT_EQ(changes, whole) << where << ": told saved";
            else if (o.code == 1)
                EXPECT_TRUE(changes.empty()) << where << ": told it failed, kept " << Describe(changes);
            else
                EXPECT_EQ(o.code, fault::kKilled) << where;
            toldFailed = toldFailed || o.code == 1;
            RemoveChildFolder(o.folder);
        }
    }
    EXPECT_TRUE(toldFailed) << "no write of the save failed";
}

} // namespace
