#pragma once

// What the benchmarks share: the cipher of their generated databases, where each keeps its database between
// runs, the generation of a large ER the first time, and the plain SQLite connection to the same file that the
// floors (the same statements run straight on SQLite) use.

#include "platform/db/SqliteFunctions.h"
#include "platform/suitedb/SuiteDb.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace bench {

inline suitedb::CipherSettings Cipher()
{
    suitedb::CipherSettings c;
    c.key = QStringLiteral("BENCHMARKKEYS");
    c.start = 7;
    return c;
}

// The folder named by the environment variable, else the default.
inline QString Folder(const char* variable, const QString& fallback)
{
    const QByteArray env = qgetenv(variable);
    return env.isEmpty() ? fallback : QString::fromLocal8Bit(env);
}

// A benchmark that cannot measure what it says stops with the reason rather than print a figure of something else.
[[noreturn]] inline void Fail(const std::string& what)
{
    std::cerr << "benchmark stopped: " << what << '\n';
    std::exit(1);
}

// Profiling only what a benchmark times: with ER_BENCH_PERF_CONTROL set to "CTL,ACK", the two fifos of
// `perf record --control=fifo:CTL,ACK -D -1 ...`, the profile runs from Start to Stop, less what runs from Pause to
// Resume (each waits for perf's acknowledgement). Without the variable they do nothing.
class PerfControl {
public:
    static void Start() { Get().Switch(Get().timing_ = true); }
    static void Stop() { Get().Switch(Get().timing_ = false); }
    static void Pause()
    {
        if (Get().timing_)
            Get().Switch(false);
    }
    static void Resume()
    {
        if (Get().timing_)
            Get().Switch(true);
    }

private:
    static PerfControl& Get()
    {
        static PerfControl control;
        return control;
    }
    PerfControl()
    {
        const std::string fifos = qgetenv("ER_BENCH_PERF_CONTROL").toStdString();
        const auto comma = fifos.find(',');
        if (comma == std::string::npos)
            return;
        ctl_ = std::fopen(fifos.substr(0, comma).c_str(), "w");
        ack_ = std::fopen(fifos.substr(comma + 1).c_str(), "r");
    }
    void Switch(bool on)
    {
        if (!ctl_ || !ack_)
            return;
        std::fputs(on ? "enable\n" : "disable\n", ctl_);
        std::fflush(ctl_);
        char answer[16];
        if (!std::fgets(answer, sizeof answer, ack_))
            ack_ = nullptr;
    }
    std::FILE* ctl_ = nullptr;
    std::FILE* ack_ = nullptr;
    bool timing_ = false;
};

inline void Exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        Fail(std::string(sql).substr(0, 200) + ": " + text);
    }
}

inline sqlite3_stmt* Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK || !stmt)
        Fail(std::string(sql).substr(0, 200) + ": " + sqlite3_errmsg(db));
    return stmt;
}

// Runs a prepared statement that returns no rows (an insert) and resets it.
inline void StepDone(sqlite3_stmt* stmt)
{
    if (sqlite3_step(stmt) != SQLITE_DONE)
        Fail(std::string(sqlite3_sql(stmt)).substr(0, 200) + ": " + sqlite3_errmsg(sqlite3_db_handle(stmt)));
    sqlite3_reset(stmt);
}

// A plain SQLite connection to the folder's one file, set up as the program's own connection is (its page cache,
// memory-mapped reads and the server's functions), for the floors. The file must be there: it is never made empty.
inline sqlite3* OpenStraight(const QString& folder, bool readOnly = true)
{
    const QByteArray path = suitedb::FilePath(folder).toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        Fail("cannot open " + path.toStdString() + ": " + sqlite3_errmsg(db));
    Exec(db, "PRAGMA cache_size=-16384; PRAGMA mmap_size=1073741824; PRAGMA busy_timeout=30000");
    db::sqlitefn::RegisterServerFunctions(db);
    return db;
}

namespace detail {

inline qint64 RowsOf(const QString& folder, const char* table)
{
    sqlite3* db = OpenStraight(folder);
    sqlite3_stmt* stmt = Prepare(db, (std::string("SELECT COUNT(*) FROM ") + table).c_str());
    const qint64 rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

inline std::vector<std::string> IndexesOf(const QString& folder)
{
    sqlite3* db = OpenStraight(folder);
    sqlite3_stmt* stmt = Prepare(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    std::vector<std::string> names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return names;
}

// The indexes a fresh suite database has that the folder's lacks (a generation stopped before it built them again).
inline std::vector<std::string> MissingIndexes(const QString& folder)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("suite"));
    suitedb::Create(fresh, suitedb::CreateOptions{});
    const std::vector<std::string> have = IndexesOf(folder);
    std::vector<std::string> missing;
    for (const std::string& name : IndexesOf(fresh))
        if (std::find(have.begin(), have.end(), name) == have.end())
            missing.push_back(name);
    return missing;
}

// Removes the folder's suite database (the one file, its sidecars and the separate files of an earlier version).
inline void RemoveSuiteDatabase(const QString& folder)
{
    QDir dir(folder);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        dir.remove(QString::fromLatin1(suitedb::kFileName) + QLatin1String(suffix));
    for (const QString& f : suitedb::FileNames())
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            dir.remove(f + QStringLiteral(".db") + QLatin1String(suffix));
    for (const QString& aside : dir.entryList({QStringLiteral("separate-files*")}, QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(dir.filePath(aside)).removeRecursively();
}

// Makes sure the folder holds a complete generated suite database whose `table` has `rows` rows: one of an earlier
// layout (a file per database) is joined into the one file and brought up to date; one of another size, or whose
// generation stopped half-way, is made again with `fill`. True when it was made now.
inline bool EnsureMade(const QString& folder, const char* table, qint64 rows, const std::function<void(db::Connection&)>& fill)
{
    if (suitedb::Exists(folder)) {
        if (!QFileInfo::exists(suitedb::FilePath(folder)))
            std::cerr << "Joining the separate files in " << folder.toStdString() << " into one ...\n";
        suitedb::Upgrade(folder);
        const qint64 have = RowsOf(folder, table);
        const std::vector<std::string> missing = MissingIndexes(folder);
        if (have == rows && missing.empty())
            return false;
        std::cerr << folder.toStdString()
                  << (have != rows ? " holds " + std::to_string(have) + " rows of " + table + ", not " + std::to_string(rows)
                                   : " lacks the index " + missing.front())
                  << "; making it again.\n";
        RemoveSuiteDatabase(folder);
    }
    std::cerr << "Generating " << rows << " rows of " << table << " in " << folder.toStdString() << " ...\n";
    suitedb::CreateOptions o;
    o.cipher = Cipher();
    suitedb::Create(folder, o);
    auto c = suitedb::Open(folder);
    fill(*c);
    return true;
}

} // namespace detail

// Makes sure the folder's suite database holds `visits` generated ER visits (see detail::EnsureMade). True when it
// was made now.
inline bool EnsureGenerated(const QString& folder, int visits)
{
    return detail::EnsureMade(folder, "tbERMaster", visits, [&](db::Connection& c) { suitedb::Generate(c, visits); });
}

// The same for `patients` generated patients of the master file and nothing else.
inline bool EnsurePatients(const QString& folder, int patients)
{
    return detail::EnsureMade(folder, "tbMaster", patients,
                              [&](db::Connection& c) { suitedb::GeneratePatients(c, patients); });
}

// Every statement SQLite runs in this process while recording: its text with its values, whether it only reads,
// and its time inside SQLite, from its first step to its reset, on a fine clock (SQLite's own measure of a
// statement counts whole milliseconds: a write of 50 us shows as 0 or 1 ms). Install() before the connections to
// record are opened.
struct Statement {
    QByteArray sql;
    bool readOnly = false;
    qint64 ns = 0;
};

class Recorder {
public:
    static Recorder& Get()
    {
        static Recorder r;
        return r;
    }
    void Install()
    {
        std::call_once(installed_, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Recorder::OnOpen)); });
    }
    void Start()
    {
        std::lock_guard lock(mutex_);
        statements_.clear();
        started_.clear();
        recording_ = true;
        paused_ = false;
    }
    // Leaves out what runs between the two, keeping what was recorded (nothing when not recording).
    void Pause()
    {
        std::lock_guard lock(mutex_);
        paused_ = recording_;
        recording_ = false;
    }
    void Resume()
    {
        std::lock_guard lock(mutex_);
        recording_ = recording_ || paused_;
        paused_ = false;
    }
    std::vector<Statement> Stop()
    {
        std::lock_guard lock(mutex_);
        recording_ = false;
        started_.clear();
        return std::move(statements_);
    }

private:
    static int OnOpen(sqlite3* db, const char**, const struct sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &Recorder::OnTrace, nullptr);
        return SQLITE_OK;
    }
    static int OnTrace(unsigned kind, void*, void* p, void*)
    {
        Recorder& r = Get();
        std::lock_guard lock(r.mutex_);
        if (!r.recording_)
            return 0;
        auto* stmt = static_cast<sqlite3_stmt*>(p);
        if (kind == SQLITE_TRACE_STMT) {
            // A statement's start (a trigger's program starting inside it is no new start).
            r.started_.emplace(stmt, r.clock_.nsecsElapsed());
            return 0;
        }
        const auto start = r.started_.find(stmt);
        if (start == r.started_.end())
            return 0; // started before the recording
        Statement s;
        s.ns = r.clock_.nsecsElapsed() - start->second;
        r.started_.erase(start);
        if (char* sql = sqlite3_expanded_sql(stmt)) {
            s.sql = sql;
            sqlite3_free(sql);
        }
        s.readOnly = sqlite3_stmt_readonly(stmt) != 0;
        r.statements_.push_back(std::move(s));
        return 0;
    }

    Recorder() { clock_.start(); }

    std::once_flag installed_;
    std::mutex mutex_;
    std::vector<Statement> statements_;
    std::unordered_map<sqlite3_stmt*, qint64> started_;
    QElapsedTimer clock_;
    bool recording_ = false, paused_ = false;
};

// Recorded statements run again straight on a plain connection to the same file, each prepared once: a read is
// stepped through all its rows and its columns read as text; a write, a pragma, a transaction's begin or end, or a
// statement of the recording connection's own temporary tables is not run again and counts with its recorded
// time.
class Replay {
public:
    Replay(const QString& folder, const std::vector<Statement>& statements) : db_(OpenStraight(folder))
    {
        QElapsedTimer t;
        t.start();
        for (const Statement& s : statements) {
            sqlite3_stmt* stmt = nullptr;
            if (s.readOnly && !Control(s.sql)
                && sqlite3_prepare_v2(db_, s.sql.constData(), int(s.sql.size()), &stmt, nullptr) == SQLITE_OK && stmt)
                prepared_.push_back(stmt);
            else
                fixedNs_ += s.ns;
        }
        prepareNs_ = t.nsecsElapsed();
        statements_ = int(statements.size());
    }
    ~Replay()
    {
        for (sqlite3_stmt* stmt : prepared_)
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Runs the statements once; returns the time in ns, the recorded time of those not run again included.
    qint64 Run()
    {
        QElapsedTimer t;
        t.start();
        for (sqlite3_stmt* stmt : prepared_) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    sink_ += sqlite3_column_bytes(stmt, i) + (sqlite3_column_text(stmt, i) != nullptr);
            sqlite3_reset(stmt);
        }
        return t.nsecsElapsed() + fixedNs_;
    }
    // The time preparing the statements took.
    qint64 PrepareNs() const { return prepareNs_; }
    int Statements() const { return statements_; }
    int Rerun() const { return int(prepared_.size()); }
    qint64 FixedNs() const { return fixedNs_; }

private:
    static bool Control(const QByteArray& sql)
    {
        const QByteArray head = sql.trimmed().left(10).toUpper();
        for (const char* word : {"PRAGMA", "ATTACH", "DETACH", "BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
            if (head.startsWith(word))
                return true;
        return false;
    }

    sqlite3* db_;
    std::vector<sqlite3_stmt*> prepared_;
    qint64 fixedNs_ = 0, prepareNs_ = 0;
    int statements_ = 0;
    qint64 sink_ = 0;
};

// The statements `run` makes SQLite run (the Recorder installed before its connections opened).
template <typename F>
std::vector<Statement> Record(F&& run)
{
    Recorder::Get().Start();
    run();
    return Recorder::Get().Stop();
}

// A floor's measured loop: the recorded statements replayed once an iteration (the benchmark uses manual time).
inline void MeasureReplay(benchmark::State& state, const QString& folder, const std::vector<Statement>& statements)
{
    Replay replay(folder, statements);
    if (replay.Rerun() == 0) {
        state.SkipWithError("no statement was recorded to run again");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(double(replay.Run()) / 1e9);
    state.counters["statements"] = replay.Statements();
    state.counters["rerun"] = replay.Rerun();
}

} // namespace bench

// The main function of a benchmark program that needs Qt's core application (dates, settings, the database).
// The main of a benchmark that makes windows: offscreen unless a platform is named, and every statement the program
// sends recorded for the floor.
#define ER_WIDGETS_BENCHMARK_MAIN()                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        bench::Recorder::Get().Install();                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }

#define ER_BENCHMARK_MAIN()                                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
