/*
 * Puts a thin layer between SQLite and its default VFS. Open places the real file object behind a
 * small wrapper, and the wrapper's methods forward each call to it. Write and Sync first pass
 * through Point, which counts them and decides whether the chosen fault happens now. Mode, counter
 * and target are plain process-wide variables that Arm sets together.
 */
#include "support/FaultVfs.h"

#include <climits>
#include <cstring>

#include <sqlite3.h>
#include <unistd.h>

namespace testsupport::faultvfs {

namespace {

Mode mode = Mode::Count;
bool armed = false;
int points = 0;
int at = INT_MAX;

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;

// SQLite sees only base, which must stay the first member so that its pointer can be cast back to
// File.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};
sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

// Counts a call and answers true at the chosen one only. With k = 3 and the calls write, sync,
// write, write, Kill ends the process at the second write, while Full skips the sync and fails the
// third write.
bool Point(bool isWrite)
{
    if (!armed || (mode == Mode::Full && !isWrite))
        return false;
    if (++points != at)
        return false;
    // _exit runs no destructors or exit handlers, so no connection gets to close or roll back, and
    // the write or sync at this point is not carried out.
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
    // Zeroed so that pMethods reads as null if the real open fails before setting it.
    std::memset(file->inner, 0, std::size_t(real->szOsFile));
    const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // The default VFS has all of the methods above; without them the file is not ours to wrap.
    f->pMethods = file->inner->pMethods && file->inner->pMethods->iVersion >= 3 ? &methods : nullptr;
    return rc;
}

} // namespace

void Install()
{
    // Must be looked up before the shim is registered. Install is for one call per process: a
    // second would find the shim as the default and make it forward to itself.
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "er-fault";
    // SQLite allocates this many bytes per file, so it has to cover the wrapper and the real file
    // object behind it.
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = Open;
    sqlite3_vfs_register(&shim, 1);
}


void Arm(Mode m, int k)
{
    mode = m;
    at = k;
    points = 0;
    armed = true;
}

void Disarm() { armed = false; }

int Points() { return points; }

} // namespace testsupport::faultvfs
