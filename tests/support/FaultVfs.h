#pragma once

// A VFS over SQLite's default one, for crash tests: it counts the writes and syncs of every database file while
// armed and, at the k-th, ends the process at once (_exit(kKilled)) or fails the write as a full disk does
// (SQLITE_FULL). Qt's SQLite driver uses the system SQLite, so the program's connections opened after Install()
// go through it. Meant for a child process made by fork().
namespace testsupport::faultvfs {

enum class Mode {
    Count, // count only
    Kill,  // end the process at point k (a write or a sync)
    Full,  // fail write k as a full disk does
};
constexpr int kKilled = 77;

// Makes the shim the default VFS of this process.
void Install();
// Counts from 0 again and acts at point k.
void Arm(Mode mode, int k);
void Disarm();
// The points passed since Arm.
int Points();

} // namespace testsupport::faultvfs
