// A registration's save writes PATIENT_DATA, STATION and BILLING in one transaction. Killed at any write of it, or
// refused by a full disk at any write, the database afterwards holds the whole registration or none of it, and
// the program reports a failed save only when nothing was kept.
#include "platform/suitedb/SuiteDb.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstring>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A VFS over the default one that counts the writes (and syncs) of the database files and, at the k-th, ends the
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

// True when this point is where the fault happens (after a kill it never returns).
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
    // The default VFS has all of the methods above; without them the file is not ours to wrap.
    f->pMethods = file->inner->pMethods && file->inner->pMethods->iVersion >= 3 ? &methods : nullptr;
    return rc;
}

// Makes the shim the default VFS of this process: every connection opened afterwards, Qt's too, goes through it.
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

constexpr int kSaved = 0;
constexpr int kFailed = 1;

// The registration's writes, as the save makes them: the patient, the visit and its ER record, the visit number
// drawn, the station's log, and the ER fee.
void Register(db::Connection& c)
{
    db::Transaction tx(c);
    c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES (?, ?, ?, ?)",
              {"C0000001", "CRASH", "TEST", "1980-01-02"});
    c.Execute("UPDATE PATIENT_DATA..tbERNumberCounter SET LastNumber = LastNumber + 1 WHERE CounterName = 'IDNUM'");
    c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES (?, ?, GETDATE())", {"C1B", "C0000001"});
    c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate) VALUES (?, ?, ?, GETDATE())",
              {"C1B", "C0000001", "ERC1"});
    c.Execute("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID) VALUES (?, GETDATE(), ?, ?)",
              {"C1B", "REGISTERED", "NURSE1"});
    c.Execute("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, Description, Amount, TransDate) "
              "VALUES (?, ?, ?, ?, ?, GETDATE())",
              {"C0000001", "C1B", "ER", "EMERGENCY ROOM FEE", 500.0});
    tx.Commit();
}

// In a child process: opens the database, registers with the fault armed, and reports how it went (and, counting,
// how many points the save passed) through `report`.
[[noreturn]] void Child(const QString& folder, fault::Mode mode, int at, int report)
{
    fault::Install();
    int code = kFailed;
    try {
        auto c = suitedb::Open(folder);
        fault::mode = mode;
        fault::at = at;
        fault::armed = true;
        try {
            Register(*c);
            code = kSaved;
        } catch (const db::Error&) {
            code = kFailed;
        }
        fault::armed = false;
    } catch (...) {
        code = 3;
    }
    const int points = fault::points;
    [[maybe_unused]] const auto written = ::write(report, &points, sizeof points);
    _exit(code);
}

struct Outcome {
    int code = -1;
    int points = 0;
};

Outcome RunChild(const QString& folder, fault::Mode mode, int at)
{
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        Child(folder, mode, at, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    Outcome o;
    if (::read(pipeEnds[0], &o.points, sizeof o.points) != sizeof o.points)
        o.points = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// How much of the registration the folder holds: each of its six rows and the visit number drawn.
int PartsKept(db::Connection& c)
{
    const char* checks[] = {
        "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = 'C0000001'",
        "SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = 'C1B'",
        "SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = 'C1B'",
        "SELECT COUNT(*) FROM PATIENT_DATA..tbERNumberCounter WHERE CounterName = 'IDNUM' AND LastNumber = 1",
        "SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = 'C1B'",
        "SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = 'C1B'",
    };
    int kept = 0;
    for (const char* sql : checks)
        kept += c.OpenRecordset(sql).Value(0).toInt();
    return kept;
}

class CommitCrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        suite_ = std::make_unique<testsupport::SuiteDb>();
        suite_->Conn().Close();
    }
    // A fresh copy of the database, in a folder of its own.
    QString Copy()
    {
        copies_.push_back(std::make_unique<QTemporaryDir>());
        const QString folder = copies_.back()->path();
        EXPECT_TRUE(QFile::copy(suitedb::FilePath(suite_->Folder()), suitedb::FilePath(folder)));
        return folder;
    }
    // After the process's end: the file is sound and holds all of the registration or none of it.
    void Check(const QString& folder, const Outcome& o, const std::string& where)
    {
        auto c = suitedb::Open(folder);
        EXPECT_EQ(c->OpenRecordset("SELECT * FROM pragma_integrity_check").Text(0), "ok") << where;
        const int kept = PartsKept(*c);
        EXPECT_TRUE(kept == 0 || kept == 6) << where << ": " << kept << " of 6 parts kept";
        if (o.code == kSaved)
            EXPECT_EQ(kept, 6) << where << ": reported saved";
        else if (o.code == kFailed)
            EXPECT_EQ(kept, 0) << where << ": reported failed";
        else
            EXPECT_EQ(o.code, fault::kKilled) << where;
    }
    std::unique_ptr<testsupport::SuiteDb> suite_;
    std::vector<std::unique_ptr<QTemporaryDir>> copies_;
};

TEST_F(CommitCrash, AKilledOrFullDiskSaveKeepsAllOfTheRegistrationOrNone)
{
    const Outcome counted = RunChild(Copy(), fault::Mode::Count, INT_MAX);
    ASSERT_EQ(counted.code, kSaved);
    ASSERT_GT(counted.points, 2) << "the connection's writes did not pass the shim";
    RecordProperty("points", counted.points);
    for (int k = 1; k <= counted.points; ++k) {
        const QString folder = Copy();
        Check(folder, RunChild(folder, fault::Mode::Kill, k), "killed at point " + std::to_string(k));
        copies_.clear();
    }
    bool anyFailed = false;
    for (int k = 1; k <= counted.points; ++k) {
        const QString folder = Copy();
        const Outcome o = RunChild(folder, fault::Mode::Full, k);
        anyFailed = anyFailed || o.code == kFailed;
        Check(folder, o, "disk full at write " + std::to_string(k));
        copies_.clear();
    }
    EXPECT_TRUE(anyFailed) << "no write of the save failed";
}

} // namespace
