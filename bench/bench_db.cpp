// The database layer's own cost on a large ER: a keyed read of one visit through the layer, the same read
// straight on SQLite (the difference is what the layer adds), and a prepared procedure call.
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

constexpr int kVisits = 1000000;

QString Folder() { return bench::Folder("ER_BENCH_DB", QStringLiteral("/tmp/er-bench-1m")); }

db::Connection& Conn()
{
    static std::unique_ptr<db::Connection> conn = [] {
        const QString folder = Folder();
        bench::EnsureGenerated(folder, kVisits);
        auto c = suitedb::Open(folder);
        auto* catalog = dynamic_cast<suitedb::Catalog*>(c->Catalog());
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
        benchmark::DoNotOptimize(rs.Text(1));
    }
}
BENCHMARK(BM_KeyedReadThroughTheLayer)->Unit(benchmark::kMicrosecond);

void BM_KeyedReadStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder());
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

} // namespace

ER_BENCHMARK_MAIN()
