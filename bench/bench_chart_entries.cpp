// The chart's vital-signs and nurse-notes tabs on a long history: the visit's readings through the request list and
// the visit's notes through their procedure, each beside the same read straight on SQLite, and the save of a note in
// its transaction.
//
// The generated database (1,000,000 readings and 1,000,000 notes, five of each for 200,000 visits) is made once in
// ER_BENCH_CHART_ENTRIES_DB (default /tmp/er-bench-chart-entries) and reused.

#include "BenchSupport.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/suitedb/SuiteDb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace {

// The three sizes hold the generated data and the checks together: kRows readings and kRows notes,
// kEach per visit, so visits run from 1 to kVisits. kRows must stay a multiple of kEach, or the
// last visit would hold fewer rows than the benchmarks check for.
constexpr int kRows = 1000000;
constexpr int kEach = 5;
constexpr int kVisits = kRows / kEach;

QString Folder() { return bench::Folder("ER_BENCH_CHART_ENTRIES_DB", QStringLiteral("/tmp/er-bench-chart-entries")); }

void Fill(db::Connection& c)
{
    // Integer division groups the rows: i = 0 to 4 give visit 000000001B, and the last, i =
    // 999999, gives 000200000B. Row i = 7 is visit 000000002B at 00:07 with BP 107/67, temperature
    // 37.2, pulse 67 and respiration 21. QString::arg fills the lowest-numbered marker first, so
    // %1 and %2 are taken and the printf formats, %09d among them, stay as they are.
    c.ExecuteNative(QStringLiteral(
        "INSERT INTO tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, RespRate, UserID) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "SELECT printf('%09dB', 1 + i / %2), datetime('2024-01-01', '+' || i || ' minutes'), "
        "printf('%d/%d', 100 + i % 60, 60 + i % 30), printf('%.1f', 36.5 + (i % 20) / 10.0), "
        "printf('%d', 60 + i % 50), printf('%d', 14 + i % 10), 'BENCH1' FROM n")
                        .arg(kRows - 1)
                        .arg(kEach));
    // The visit key is built as for the vital signs, so one random visit number finds five rows in
    // either table. The shift follows i % 3, not the time of the note.
    c.ExecuteNative(QStringLiteral(
        "INSERT INTO tbNurseNotes (IdNum, Transdate, Dayshift, Notes, UserID, StationID, EntryDate) "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "SELECT printf('%09dB', 1 + i / %2), datetime('2024-01-01', '+' || i || ' minutes'), "
        "CASE i % 3 WHEN 0 THEN '6AM-2PM' WHEN 1 THEN '2PM-10PM' ELSE '10PM-6AM' END, "
        "printf('Note %d: patient resting, vital signs taken, intravenous line patent, no complaints.', i), "
        "'BENCH1', 'ER', datetime('2024-01-01', '+' || i || ' minutes') FROM n")
                        .arg(kRows - 1)
                        .arg(kEach));
}

db::Connection& Conn()
{
    // Made on the first call and kept for the rest of the run, so filling and opening happen once.
    // The connection is registered because the request list is handed only a connection string,
    // not the connection itself.
    static std::unique_ptr<db::Connection> conn = [] {
        const QString folder = Folder();
        bench::detail::EnsureMade(folder, "tbNurseVitalSigns", kRows, Fill);
        auto c = suitedb::Open(folder);
        components::RegisterConnection(*c);
        return c;
    }();
    return *conn;
}

QString RandomVisit()
{
    // bounded() gives 0 to kVisits - 1, so adding 1 covers exactly the generated visits. The
    // padding to nine digits must match the printf in Fill: 42 becomes 000000042B.
    return QStringLiteral("%1B").arg(1 + int(QRandomGenerator::global()->bounded(kVisits)), 9, 10, QLatin1Char('0'));
}

void StepAll(sqlite3_stmt* stmt, const QByteArray& id)
{
    sqlite3_bind_text(stmt, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
    // Every value of every row is read, as the program reads them.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
    // A statement must be reset before it can be bound again, and the benchmarks reuse one
    // prepared statement for every iteration.
    sqlite3_reset(stmt);
}

void BM_VitalSignsThroughTheRequestList(benchmark::State& state)
{
    db::Connection& c = Conn();
    const components::clsRequest requests;
    for (auto _ : state) {
        db::Recordset rs = requests.GetRequests(c.ConnectionString(), RandomVisit(), QStringLiteral("4"));
        // A lookup that finds too few or too many rows stops the benchmark instead of passing as a
        // fast read.
        if (rs.RecordCount() != kEach)
            bench::Fail("the visit's readings are missing");
    }
}
BENCHMARK(BM_VitalSignsThroughTheRequestList)->Unit(benchmark::kMicrosecond);

void BM_VitalSignsStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder());
    // The left join keeps a reading whose user has no row in tbPasswordMaster and shows the bare
    // UserID instead of a name. VitalSignID settles the order of readings with the same time.
    sqlite3_stmt* stmt = bench::Prepare(
        db, "SELECT v.TransDate, v.BP, v.Temperature, v.RespRate, v.PulseRate, "
            "CASE WHEN u.EmployeeID IS NULL THEN v.UserID ELSE u.LastName || ', ' || u.FirstName END "
            "FROM tbNurseVitalSigns v LEFT JOIN tbPasswordMaster u ON u.EmployeeID = v.UserID "
            "WHERE v.IDNum = ? ORDER BY v.TransDate, v.VitalSignID");
    for (auto _ : state)
        StepAll(stmt, RandomVisit().toUtf8());
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_VitalSignsStraightOnSqlite)->Unit(benchmark::kMicrosecond);

void BM_NotesThroughTheProcedure(benchmark::State& state)
{
    db::Connection& c = Conn();
    for (auto _ : state) {
        db::Recordset notes = c.OpenProcedure(QStringLiteral("STATION..Nurse_GetNotes"), {RandomVisit()});
        if (notes.RecordCount() != kEach)
            bench::Fail("the visit's notes are missing");
    }
}
BENCHMARK(BM_NotesThroughTheProcedure)->Unit(benchmark::kMicrosecond);

void BM_NotesStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder());
    // Newest first, with TransNum deciding between equal times. The note's text is not among the
    // columns read.
    sqlite3_stmt* stmt = bench::Prepare(
        db, "SELECT strftime('%m/%d/%Y %H:%M:%S', n.Transdate), n.Dayshift, "
            "CASE WHEN u.EmployeeID IS NULL THEN n.UserID ELSE u.LastName || ', ' || u.FirstName END, "
            "n.UserID, n.TransNum FROM tbNurseNotes n LEFT JOIN tbPasswordMaster u ON u.EmployeeID = n.UserID "
            "WHERE n.IdNum = ? ORDER BY n.Transdate DESC, n.TransNum DESC");
    for (auto _ : state)
        StepAll(stmt, RandomVisit().toUtf8());
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_NotesStraightOnSqlite)->Unit(benchmark::kMicrosecond);

// One note saved as the tab saves it: its own transaction around the procedure, the number drawn inside.
void BM_SaveANoteInItsTransaction(benchmark::State& state)
{
    db::Connection& c = Conn();
    const db::DateArg at{QDateTime(QDate(2025, 3, 5), QTime(8, 0, 0)), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")};
    for (auto _ : state) {
        // One transaction an iteration, so the time includes the commit of every single note.
        db::Transaction transaction(c);
        c.ExecuteProcedure(QStringLiteral("STATION..Nurse_SaveNursingNotes"),
                           {RandomVisit(), at, QStringLiteral("Benchmark note"), QStringLiteral("6AM-2PM"),
                            QStringLiteral("BENCH1"), QStringLiteral("ER")});
        transaction.Commit();
    }
    // Runs after the timed loop and puts the table back to five notes a visit, the count
    // BM_NotesThroughTheProcedure insists on. Generated notes begin with "Note" and a number, so
    // the exact text matches none of them.
    c.Execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes WHERE Notes = 'Benchmark note'"));
}
BENCHMARK(BM_SaveANoteInItsTransaction)->Unit(benchmark::kMicrosecond);

} // namespace

ER_BENCHMARK_MAIN()
