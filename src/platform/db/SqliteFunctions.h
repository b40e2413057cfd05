#pragma once

#include <QDateTime>

#include <functional>

struct sqlite3;

namespace db::sqlitefn {

// Registers, on one SQLite connection, the server functions that translated statements call
// (er_getdate, er_host_name, er_len, er_datediff, er_dateadd, er_datepart, er_convert, er_concat, ...), and
// er_spid, the connection's own number that @@SPID reads: distinct for every connection opened, also for two
// connections to the same file.
void RegisterServerFunctions(sqlite3* handle);

// The clock GETDATE() reads: the workstation clock, unless a test fixed it. Returns the previous clock.
using Clock = std::function<QDateTime()>;
Clock SetServerClock(Clock clock);
QDateTime ServerClockNow();

// The workstation name that HOST_NAME() returns.
QString HostName();

} // namespace db::sqlitefn
