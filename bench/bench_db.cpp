// The database layer's own cost on a large ER: a keyed read of one visit through the layer, the same read
// straight on SQLite (the difference is what the layer adds), a prepared procedure call, and one row of a request
// save through the request procedure beside its statements straight on SQLite.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_DB (default /tmp/er-bench-1m) and reused.

#include "BenchSupport.h"
#include "platform/suitedb/Procedures.h"
#include "platform/suitedb/SuiteDb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

#include <sqlite3.h>


namespace {

// Sets calls through the database layer against hand-prepared statements that do matching work on
// the same file. Conn() makes the database if needed, opens one connection for the whole process
// and adds the two small procedures that the call benchmarks use. The straight benchmarks call it
// only for that preparation and then work on a handle of their own. The read benchmarks pick a
// random visit on each iteration, while the two request benchmarks write inside a transaction that
// they roll back, so their rows are not kept.
constexpr int kVisits = 1000000;

QString Folder() { return bench::Folder("ER_BENCH_DB", QStringLiteral("/tmp/er-bench-1m")); }

db::Connection& Conn()
{
    static std::unique_ptr<db::Connection> conn = [] {
        const QString folder = Folder();
        bench::EnsureGenerated(folder, kVisits);
        auto c = suitedb::Open(folder);
        auto* catalog = dynamic_cast<suitedb::Catalog*>(c->Catalog());
        // Parses two procedures out of one text, with GO ending each, and moves them into the
        // catalog. This has to happen before the connection is handed out, because the benchmarks
        // call them by name. The second procedure looks up the patient first and then uses that
        // value to filter its result.
        for (auto& def : suitedb::ParseProcedureFile(
                 "PATIENT_DATA", "CREATE PROCEDURE sp_Bench_GetVisit @IdNum\nAS\n"
                                 "SELECT e.IdNum, e.HospNum, e.ERNum, o.AdmDate FROM PATIENT_DATA..tbERMaster e "
                                 "JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = e.IdNum WHERE e.IdNum = @IdNum;\nGO\n"
                                 "CREATE PROCEDURE sp_Bench_VisitOfPatient @IdNum, @HospNum OUTPUT\nAS\n"
                                 "SET @HospNum = NULL;\n"
                                 "SELECT @HospNum = HospNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = @IdNum;\n"
                                 "SELECT o.IdNum, o.AdmDate FROM PATIENT_DATA..tbOutPatient o WHERE o.IdNum = @IdNum "
                                 "AND o.HospNum = @HospNum;\nGO\n"))
            catalog->Add(std::move(def));
        return c;
    }();
    return *conn;
}

// bounded() excludes its upper limit, so adding 1 gives numbers from 1 to kVisits. The number is
// padded to nine digits and followed by B: a draw of 41 becomes 000000042B. Callers run this
// inside the timed loop on both sides of a pair, so its cost does not favour either.
QString RandomVisit()
{
    return QStringLiteral("%1B").arg(1 + int(QRandomGenerator::global()->bounded(kVisits)), 9, 10, QLatin1Char('0'));
}

void BM_KeyedReadThroughTheLayer(benchmark::State& state)
{
    db::Connection& c = Conn();
    for (auto _ : state) {
        db::Recordset rs = c.OpenRecordset("SELECT IdNum, HospNum, ERNum, ERDate FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?",
                                           {RandomVisit()});
        // Columns count from 0, so this reads HospNum, the same column the straight version reads.
        benchmark::DoNotOptimize(rs.Text(1));
    }
}
BENCHMARK(BM_KeyedReadThroughTheLayer)->Unit(benchmark::kMicrosecond);

void BM_KeyedReadStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder());
    // Prepared once outside the loop, so the timed part is only bind, step and reset, with no SQL
    // parsing.
    sqlite3_stmt* stmt = bench::Prepare(db, "SELECT IdNum, HospNum, ERNum, ERDate FROM tbERMaster WHERE IdNum = ?");
    for (auto _ : state) {
        const QByteArray id = RandomVisit().toUtf8();
        sqlite3_bind_text(stmt, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_KeyedReadStraightOnSqlite)->Unit(benchmark::kMicrosecond);

void BM_PreparedProcedureCall(benchmark::State& state)
{
    db::Connection& c = Conn();
    for (auto _ : state) {
        db::Recordset rs = c.OpenProcedure("PATIENT_DATA..sp_Bench_GetVisit", {RandomVisit()});
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_PreparedProcedureCall)->Unit(benchmark::kMicrosecond);

// A procedure of two assignments and a result, as most of the program's procedures are.
void BM_ProcedureWithAssignments(benchmark::State& state)
{
    db::Connection& c = Conn();
    for (auto _ : state) {
        // The empty second argument fills the place of the output parameter @HospNum, which the
        // procedure sets itself before using it.
        db::Recordset rs = c.OpenProcedure("PATIENT_DATA..sp_Bench_VisitOfPatient", {RandomVisit(), db::Arg()});
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_ProcedureWithAssignments)->Unit(benchmark::kMicrosecond);

// The same three statements prepared once and run straight on SQLite.
void BM_ProcedureStatementsStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder());
    // Stands in for the procedure's SET @HospNum = NULL, so that the straight side also runs three
    // statements.
    sqlite3_stmt* set = bench::Prepare(db, "SELECT NULL");
    sqlite3_stmt* assign = bench::Prepare(db, "SELECT HospNum FROM tbERMaster WHERE IdNum = ?");
    sqlite3_stmt* result =
        bench::Prepare(db, "SELECT o.IdNum, o.AdmDate FROM tbOutPatient o WHERE o.IdNum = ? AND o.HospNum = ?");
    for (auto _ : state) {
        const QByteArray id = RandomVisit().toUtf8();
        sqlite3_step(set);
        sqlite3_reset(set);
        sqlite3_bind_text(assign, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        QByteArray hosp;
        // The text is copied into hosp before the reset, because the pointer SQLite returns is no
        // longer valid once the statement is reset.
        if (sqlite3_step(assign) == SQLITE_ROW)
            hosp = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(assign, 0)));
        sqlite3_reset(assign);
        sqlite3_bind_text(result, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(result, 2, hosp.constData(), int(hosp.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(result) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_text(result, 1));
        sqlite3_reset(result);
    }
    sqlite3_finalize(set);
    sqlite3_finalize(assign);
    sqlite3_finalize(result);
    sqlite3_close(db);
}
BENCHMARK(BM_ProcedureStatementsStraightOnSqlite)->Unit(benchmark::kMicrosecond);

// One requested item through the request procedure, as the pharmacy request sends it row by row inside its save's
// transaction (rolled back every 30 rows, outside the measure).
db::Args RequestArgs(int row)
{
    // The row number makes each item distinct and also varies the amount, 3 * (10 + row): row 5
    // gives item DB5 and amount 45, with quantity 3. The straight version computes the same item
    // and amount, so a change here must be made there too. The arguments are passed by position,
    // so their order matters.
    const QString item = QStringLiteral("DB%1").arg(row);
    return {QStringLiteral("H000000001"), QStringLiteral("000000001B"), QStringLiteral("O"), item,
            QString::number(3 * (10 + row)), QStringLiteral("3"), QStringLiteral("TID"), QStringLiteral(" "),
            db::DateArg{QDateTime(QDate(2026, 12, 28), QTime(9, 30, 0)), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")},
            QStringLiteral("PH"), QStringLiteral("D001"), QStringLiteral(" "), QStringLiteral("BENCH"), QString(),
            QStringLiteral("BENCH MEDICINE ") + item, QStringLiteral("ER"), QStringLiteral("N"), QStringLiteral("N"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0, QStringLiteral("DR. BENCH")};
}

void BM_RequestRowThroughTheLayer(benchmark::State& state)
{
    db::Connection& c = Conn();
    int row = 0;
    // Opened before the loop so that every row is written inside a transaction, as in a real save.
    c.BeginTrans();
    for (auto _ : state) {
        db::Recordset rs = c.ExecuteProcedure(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), RequestArgs(row));
        benchmark::DoNotOptimize(rs.Text(0));
        // row keeps counting across rollbacks, so item names do not repeat within a run. Rolling
        // back every 30 rows keeps the open transaction small, and the pause keeps that work out
        // of the result.
        if (++row % 30 == 0) {
            state.PauseTiming();
            c.RollbackTrans();
            c.BeginTrans();
            state.ResumeTiming();
        }
    }
    // Discards the rows since the last rollback, so the next run of this benchmark starts from the
    // same data.
    c.RollbackTrans();
}
BENCHMARK(BM_RequestRowThroughTheLayer)->Unit(benchmark::kMicrosecond);

// The statements of one such row prepared once and run straight on SQLite: the procedure's savepoint, the counter,
// the request and its work row.
void BM_RequestRowStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder(), false);
    // synchronous and temp_store belong to a connection and are not stored in the file, so this
    // handle has to set them for itself.
    bench::Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY");
    sqlite3_stmt* savepoint = bench::Prepare(db, "SAVEPOINT p");
    sqlite3_stmt* release = bench::Prepare(db, "RELEASE SAVEPOINT p");
    // The counter is raised first and read afterwards by the next statement, so the number read is
    // the one just drawn. Both run inside the write transaction, so no other connection can draw
    // in between.
    sqlite3_stmt* draw =
        bench::Prepare(db, "UPDATE tbNurseRequestCounter SET LastNumber = LastNumber + 1 WHERE CounterName = ?");
    sqlite3_stmt* number = bench::Prepare(db, "SELECT LastNumber FROM tbNurseRequestCounter WHERE CounterName = ?");
    sqlite3_stmt* request = bench::Prepare(
        db, "INSERT INTO tbNurseCommunicationFile (IDNUM, HospNum, PatientKind, RevenueID, DepartmentID, ItemID, "
            "Description, Quantity, Amount, Dosage, SectionID, RequestNum, RECORDSTATUS, toinclude, RequestDate, "
            "RequestBy, UserID, DoctorID, DoctorName, StationID, Remarks, Stat, Specimen, TransplantFlag, DialysisFlag, "
            "AMPickUp, Portable, Reason, SessionID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, 1)");
    sqlite3_stmt* work = bench::Prepare(db, "INSERT INTO tbNurse_DepartmentCharging (UserID, SessionID, IDNum, RevenueID, "
                                            "ItemID, RequestNum, Quantity, Amount) VALUES (?, 1, ?, ?, ?, ?, ?, ?)");
    // SQLITE_TRANSIENT is required here: many callers pass a temporary QByteArray, such as the
    // joined description, which is gone before the statement is stepped. SQLite therefore has to
    // take its own copy.
    const auto text = [](sqlite3_stmt* stmt, int i, const QByteArray& t) {
        sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    };
    // Steps until no row is left and then resets, which leaves the statement ready for the next
    // bind. Statements that return no rows simply skip the loop body.
    const auto step = [](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
        sqlite3_reset(stmt);
    };
    int row = 0;
    // IMMEDIATE takes the write lock at once instead of at the first update, so the first timed
    // row does not include getting it.
    bench::Exec(db, "BEGIN IMMEDIATE");
    for (auto _ : state) {
        const QByteArray item = QStringLiteral("DB%1").arg(row).toUtf8();
        step(savepoint);
        text(draw, 1, "REQUESTNUM");
        step(draw);
        text(number, 1, "REQUESTNUM");
        qint64 n = 0;
        if (sqlite3_step(number) == SQLITE_ROW)
            n = sqlite3_column_int64(number, 0);
        sqlite3_reset(number);
        // The remainder keeps the number within eight digits and the padding fills it up to eight:
        // 42 gives PH00000042, and 100000007 wraps to PH00000007.
        const QByteArray requestNum = "PH" + QByteArray::number(n % 100000000).rightJustified(8, '0');
        const double amount = 3 * (10 + row);
        // i follows the placeholders, not the columns. RECORDSTATUS is a literal NULL in the
        // statement, so from there on the placeholder number is one less than the column position:
        // toinclude is column 14 but parameter 13. The binds must stay in the order of the column
        // list.
        int i = 1;
        for (const char* t : {"000000001B", "H000000001", "O", "PH", "PH"})
            text(request, i++, t);
        text(request, i++, item);
        text(request, i++, "BENCH MEDICINE " + item);
        sqlite3_bind_double(request, i++, 3);
        sqlite3_bind_double(request, i++, amount);
        text(request, i++, "TID");
        sqlite3_bind_null(request, i++);
        text(request, i++, requestNum);
        sqlite3_bind_int(request, i++, 0);
        text(request, i++, "2026-12-28 09:30:00");
        text(request, i++, "BENCH");
        text(request, i++, "BENCH");
        text(request, i++, "D001");
        text(request, i++, "DR. BENCH");
        text(request, i++, "ER");
        text(request, i++, "");
        text(request, i++, "N");
        for (int k = 0; k < 3; ++k)
            sqlite3_bind_null(request, i++);
        sqlite3_bind_int(request, i++, 0);
        sqlite3_bind_int(request, i++, 0);
        sqlite3_bind_null(request, i++);
        step(request);
        // The work row's statement has its own numbering, so the count starts again at 1.
        // SessionID is a literal there and takes no bind.
        i = 1;
        for (const char* t : {"BENCH", "000000001B", "PH"})
            text(work, i++, t);
        text(work, i++, item);
        text(work, i++, requestNum);
        sqlite3_bind_double(work, i++, 3);
        sqlite3_bind_double(work, i++, amount);
        step(work);
        // Releasing the savepoint merges the row into the outer transaction without committing it,
        // so the rollback below still removes it.
        step(release);
        if (++row % 30 == 0) {
            state.PauseTiming();
            // The rollback also restores the request counter, so each batch of 30 draws the same
            // numbers again. A new transaction must start at once, or the next savepoint would
            // open one of its own and its release would commit the row.
            bench::Exec(db, "ROLLBACK; BEGIN IMMEDIATE");
            state.ResumeTiming();
        }
    }
    bench::Exec(db, "ROLLBACK");
    // All six statements are finalized before the close, which would otherwise be refused.
    for (sqlite3_stmt* stmt : {savepoint, release, draw, number, request, work})
        sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_RequestRowStraightOnSqlite)->Unit(benchmark::kMicrosecond);

} // namespace

ER_BENCHMARK_MAIN()
