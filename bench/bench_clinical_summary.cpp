// The chart's clinical summary on a long history: the confinement list of the patient with the most visits, and
// the medicines and radiology results of one confinement (40 medicines, 5 results of each section), through the
// confinement libraries, beside the same statements run straight on SQLite.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_SUMMARY_DB (default
// /tmp/er-bench-summary-1m) and reused; the confinement's rows are added to it the first time.

#include "BenchSupport.h"

#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

// Times two chart reads twice each, once through the confinement classes and once with
// hand-written SQL on a separate SQLite handle. Get() prepares the shared data and connection on
// first use, and every benchmark calls it before its timed loop, so neither generation nor the
// added rows are measured. The straight versions call it as well, because their handle opens the
// same folder and needs those rows to exist. Each benchmark reports the row count of its last
// pass, which shows whether both sides of a pair read the same amount.
constexpr int kVisits = 1000000;
const QString kVisit = QStringLiteral("BENCHSUM01");

QString Folder() { return bench::Folder("ER_BENCH_SUMMARY_DB", QStringLiteral("/tmp/er-bench-summary-1m")); }

// Member order matters: members are destroyed in reverse, so the registration goes away before the
// connection it was built on.
struct Setup {
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<components::ScopedConnectionRegistration> registration;
    QString hospNum;
};

// The patient with the most visits, with one more admission holding the results the benchmarks read.
Setup& Get()
{
    // The static local runs this block once per process, at the first call. The connection sits
    // behind a unique_ptr, so its address stays the same when s is returned, and the registration
    // made from that address still fits.
    static Setup s = [] {
        Setup s;
        bench::EnsureGenerated(Folder(), kVisits);
        s.conn = suitedb::Open(Folder());
        s.registration = std::make_unique<components::ScopedConnectionRegistration>(*s.conn);
        db::Connection& c = *s.conn;
        // The second sort key, HospNum, settles ties, so repeated runs choose the same patient.
        // The admission added below goes into tbPatient, not tbOutPatient, and so cannot change
        // this count.
        db::Recordset most = c.OpenRecordset(QStringLiteral(
            "SELECT TOP 1 HospNum FROM PATIENT_DATA..tbOutPatient GROUP BY HospNum ORDER BY COUNT(*) DESC, HospNum"));
        if (most.IsEOF())
            bench::Fail("the generated database has no visits");
        s.hospNum = most.Text(0);
        // The admission row serves as the marker that all the benchmark rows are present. That
        // holds because everything is inserted in one transaction: a run that stops halfway
        // commits nothing, and the next one starts again.
        if (c.OpenRecordset(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {kVisit})
                .IsEOF()) {
            c.BeginTrans();
            c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID) "
                                     "VALUES (?, ?, '2020-01-02 08:00:00', '2020-01-09 10:00:00', '201')"),
                      {kVisit, s.hospNum});
            c.Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, DrugName, Dosage, ItemType) "
                                     "VALUES ('BENCHDRUG', 'BENCH DRUG', '1 TABLET', 'M')"));
            for (int i = 0; i < 40; ++i)
                c.Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, Quantity, "
                                         "TransDate) VALUES (?, ?, 'BENCHDRUG', 2, '2020-01-03 08:00:00')"),
                          {s.hospNum, kVisit});
            // A table name cannot be a bound parameter, so it is put into the text, while the
            // values stay bound. RequestNum takes two letters of the table name, the index and the
            // visit: the first tbXRResult row gets XR0BENCHSUM01. Status 'V' is what the straight
            // query filters on.
            for (const char* table : {"tbXRResult", "tbUlResult", "tbCTResult"})
                for (int i = 0; i < 5; ++i)
                    c.Execute(QStringLiteral("INSERT INTO RADIOLOGY..%1 (RequestNum, IdNum, HospNum, Description, "
                                             "ResultDate, Interpretation, Status) VALUES (?, ?, ?, 'EXAM', "
                                             "'2020-01-04 08:00:00', 'NORMAL STUDY.', 'V')")
                                  .arg(QLatin1String(table)),
                              {QStringLiteral("%1%2%3").arg(QLatin1String(table).mid(2, 2)).arg(i).arg(kVisit), kVisit,
                               s.hospNum});
            c.CommitTrans();
        }
        return s;
    }();
    return s;
}

void BM_ConfinementList(benchmark::State& state)
{
    Setup& s = Get();
    const components::clsConfinement confinement;
    int rows = 0;
    for (auto _ : state)
        rows = confinement.GetConfinementPeriod(s.conn->ConnectionString(), s.hospNum, QDateTime()).RecordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ConfinementList)->Unit(benchmark::kMillisecond);

void BM_ConfinementListStraightOnSqlite(benchmark::State& state)
{
    const QByteArray hosp = Get().hospNum.toUtf8();
    sqlite3* db = bench::OpenStraight(Folder());
    // ?1 appears in both halves of the union, so one bind serves both. The sort names columns by
    // position: newest admission first, then the highest visit number.
    sqlite3_stmt* stmt = bench::Prepare(
        db, "SELECT p.IDNum, p.AdmDate, p.DcrDate, p.RoomID FROM tbPatient p WHERE p.HospNum = ?1 "
            "UNION ALL SELECT o.IdNum, o.AdmDate, o.DcrDate, 'ER/OPD' FROM tbOutPatient o "
            "WHERE o.HospNum = ?1 ORDER BY 2 DESC, 1 DESC");
    int rows = 0;
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which is valid because hosp
        // outlives the loop.
        sqlite3_bind_text(stmt, 1, hosp.constData(), int(hosp.size()), SQLITE_STATIC);
        rows = 0;
        // Every value of every row is read, as the program reads them.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
        }
        // A statement that has been stepped must be reset before it can be bound again; without
        // this the bind of the next pass would be refused.
        sqlite3_reset(stmt);
    }
    state.counters["rows"] = rows;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_ConfinementListStraightOnSqlite)->Unit(benchmark::kMillisecond);

void BM_ConfinementResults(benchmark::State& state)
{
    Setup& s = Get();
    const components::clsConfinementResults results;
    int rows = 0;
    for (auto _ : state) {
        // Cleared on each pass, so the counter shows one full read of the four kinds and does not
        // grow with the number of iterations.
        rows = 0;
        for (const char* kind : {"1", "2", "3", components::clsConfinementResults::CTScanKind})
            rows += results.GetConfinementResults(s.conn->ConnectionString(), kVisit, QString::fromLatin1(kind))
                        .RecordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ConfinementResults)->Unit(benchmark::kMillisecond);

void BM_ConfinementResultsStraightOnSqlite(benchmark::State& state)
{
    Get();
    const QByteArray visit = kVisit.toUtf8();
    sqlite3* db = bench::OpenStraight(Folder());
    std::vector<sqlite3_stmt*> stmts = {
        bench::Prepare(db, "SELECT s.TransDate, m.DrugName, m.Dosage, s.Quantity FROM tbInvStockcard s "
                           "JOIN tbInvMaster m ON m.ItemID = s.ItemID WHERE s.IDNum = ?1 AND "
                           "m.ItemType = 'M' AND s.CreditMemoNum IS NULL ORDER BY s.TransDate, s.SequenceNumber")};
    // Together with the medicines statement this makes four statements. For the added visit they
    // should return 40 medicines and 3 x 5 results, 55 rows in a pass.
    for (const char* table : {"tbXRResult", "tbUlResult", "tbCTResult"})
        stmts.push_back(bench::Prepare(db, (std::string("SELECT Description, ResultDate, Interpretation FROM ") + table +
                                            " WHERE IdNum = ?1 AND Status = 'V' ORDER BY ResultDate, RequestNum")
                                               .c_str()));
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (sqlite3_stmt* stmt : stmts) {
            sqlite3_bind_text(stmt, 1, visit.constData(), int(visit.size()), SQLITE_STATIC);
            // Every value of every row is read, as the program reads them.
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                ++rows;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
            }
            sqlite3_reset(stmt);
        }
    }
    state.counters["rows"] = rows;
    // Statements are finalized before the handle is closed, since sqlite3_close refuses to close a
    // connection that still has prepared statements.
    for (sqlite3_stmt* stmt : stmts)
        sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_ConfinementResultsStraightOnSqlite)->Unit(benchmark::kMillisecond);

} // namespace

// The Qt application object is created before any benchmark runs and lives until they have
// finished. Initialize takes the benchmark library's own options out of argv.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
