// The ER patient list searched by last name on a long history: the list procedure for prefixes of every size, beside
// the same statements run straight on SQLite. The generated names are a family name and a number below 997, so the
// prefixes below match about 64, 700, 7,000, 62,000 and 187,000 of the 1,000,000 patients. Two floors: the
// procedure's statements written for SQLite by hand, and the statements the procedure ran, recorded.
//
// The generated database (3,000,000 ER visits) is made once in ER_BENCH_LIST3M_DB (default /tmp/er-bench-list-3m)
// and reused.

#include "BenchSupport.h"
#include "platform/suitedb/SuiteDb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

constexpr int kVisits = 3000000;

QString Folder() { return bench::Folder("ER_BENCH_LIST3M_DB", QStringLiteral("/tmp/er-bench-list-3m")); }

const char* const kPrefixes[] = {"SANTOS123", "SANTOS12", "SANTOS1", "SANTOS", "C"};

db::Connection& Conn()
{
    static std::unique_ptr<db::Connection> conn = [] {
        bench::EnsureGenerated(Folder(), kVisits);
        return suitedb::Open(Folder());
    }();
    return *conn;
}

void BM_PatientListByLastName(benchmark::State& state)
{
    db::Connection& c = Conn();
    const QString prefix = QString::fromLatin1(kPrefixes[state.range(0)]);
    int rows = 0;
    for (auto _ : state) {
        db::Recordset rs = c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"O", prefix, "", ""});
        rows = rs.RecordCount();
    }
    state.SetLabel(prefix.toStdString());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PatientListByLastName)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The procedure's statements for the same prefix, written for SQLite and run on its own connection: the count of
// the name's patients, the plan's 500 visit numbers, and the list's columns of those visits.
void BM_PatientListByLastNameStraightOnSqlite(benchmark::State& state)
{
    Conn(); // makes the database when missing
    sqlite3* db = bench::OpenStraight(Folder());
    const QByteArray prefix = QByteArray(kPrefixes[state.range(0)]);
    const QByteArray to = prefix + QString::fromUcs4(U"\U0010FFFF").toUtf8();
    auto run = [&](const QByteArray& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            return 0;
        }
        sqlite3_bind_text(stmt, 1, prefix.constData(), int(prefix.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, to.constData(), int(to.size()), SQLITE_STATIC);
        int rows = 0, first = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (rows++ == 0)
                first = sqlite3_column_int(stmt, 0);
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
        }
        sqlite3_finalize(stmt);
        return rows == 1 ? first : rows;
    };
    int rows = 0;
    for (auto _ : state) {
        const int patients = run("SELECT COUNT(*) FROM (SELECT LastName FROM tbMaster WHERE LastName >= ?1 AND "
                                 "LastName < ?2 LIMIT 30001)");
        const QByteArray keys =
            patients <= 3000
                ? "SELECT o.IdNum FROM tbMaster m JOIN tbOutPatient o ON o.HospNum = m.HospNum JOIN tbERMaster e ON "
                  "e.IdNum = o.IdNum WHERE m.LastName >= ?1 AND m.LastName < ?2 ORDER BY o.AdmDate DESC, o.IdNum DESC LIMIT 500"
            : patients <= 30000
                ? "SELECT o.IdNum FROM tbOutPatient o JOIN tbERMaster e ON e.IdNum = o.IdNum WHERE +o.HospNum IN "
                  "(SELECT n.HospNum FROM tbMaster n WHERE n.LastName >= ?1 AND n.LastName < ?2) "
                  "ORDER BY o.AdmDate DESC, o.IdNum DESC LIMIT 500"
                : "SELECT o.IdNum FROM tbOutPatient o JOIN tbERMaster e ON e.IdNum = o.IdNum JOIN tbMaster m ON "
                  "m.HospNum = o.HospNum WHERE +m.LastName >= ?1 AND +m.LastName < ?2 "
                  "ORDER BY o.AdmDate DESC, o.IdNum DESC LIMIT 500";
        rows = run("SELECT o.HospNum, o.IdNum, rtrim(ifnull(m.LastName, '') || ', ' || ifnull(m.FirstName, '') || ' ' || "
                   "ifnull(m.MiddleName, '')), o.AdmDate, o.DcrDate, o.BillingDate, "
                   "CASE WHEN p2.OkeyER = 0 THEN 1 ELSE 0 END, "
                   "CASE WHEN p2.OkeyER = 0 THEN rtrim(ifnull(p2.CashBasisRemarks, '')) || '.' ELSE '' END, "
                   "julianday(ifnull(o.DcrDate, datetime('now'))) - julianday(o.AdmDate), "
                   "CASE WHEN EXISTS (SELECT 1 FROM tbNurseDepartmentClearance c WHERE c.IDNum = o.IdNum AND "
                   "c.ClearDate IS NOT NULL) THEN 'YES' ELSE 'NO' END, ifnull(o.UserID, e.UserID) "
                   "FROM tbOutPatient o JOIN tbERMaster e ON e.IdNum = o.IdNum "
                   "LEFT JOIN tbMaster m ON m.HospNum = o.HospNum LEFT JOIN tbPatient2 p2 ON p2.IDNum = o.IdNum "
                   "WHERE o.IdNum IN (" + keys + ") ORDER BY o.AdmDate DESC, o.IdNum DESC");
    }
    sqlite3_close(db);
    state.SetLabel(prefix.toStdString());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PatientListByLastNameStraightOnSqlite)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The statements the procedure ran for the prefix, exactly as the database layer gave them to SQLite (recorded once),
// run again straight on SQLite.
void BM_PatientListByLastNameRecordedOnSqlite(benchmark::State& state)
{
    db::Connection& c = Conn();
    const QString prefix = QString::fromLatin1(kPrefixes[state.range(0)]);
    auto list = [&] { c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"O", prefix, "", ""}).RecordCount(); };
    list();
    bench::MeasureReplay(state, Folder(), bench::Record(list));
    state.SetLabel(prefix.toStdString());
}
BENCHMARK(BM_PatientListByLastNameRecordedOnSqlite)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::Recorder::Get().Install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
