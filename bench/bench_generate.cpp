// Generation of a large ER (the benchmarks' databases, er-suitedb generate): the program's generator, beside the same
// rows written straight on SQLite with prepared statements, both into a fresh suite database and both building the
// loaded tables' secondary indexes after the load. Argument: the number of visits (a third as many patients).

#include "BenchSupport.h"
#include "platform/suitedb/SuiteDb.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <vector>

namespace {

// Times one bulk load per iteration into a newly created, empty suite, so no run meets rows left
// by an earlier one. Both benchmarks get their folder from the same helper, with the same cipher,
// and create and open it while the timer is paused. One then hands the connection to the
// generator; the other drops indexes, inserts patients and then visits in batches, and rebuilds
// the indexes. The temporary directory owns the files, so it has to outlive the connection using
// them.
QString FreshSuite(QTemporaryDir& dir)
{
    const QString folder = dir.filePath(QStringLiteral("suite"));
    suitedb::CreateOptions o;
    o.cipher = bench::Cipher();
    suitedb::Create(folder, o);
    return folder;
}

void BM_Generate(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString folder = FreshSuite(dir);
        auto c = suitedb::Open(folder);
        state.ResumeTiming();
        suitedb::Generate(*c, int(state.range(0)));
    }
}
// One iteration per size, since each is a complete load that needs its own new suite.
BENCHMARK(BM_Generate)->Arg(100000)->Arg(1000000)->Unit(benchmark::kSecond)->Iterations(1);

using bench::Exec;

void BM_GenerateStraightOnSqlite(benchmark::State& state)
{
    const int visits = int(state.range(0));
    // Integer division: 100000 visits give 33333 patients.
    const int patients = visits / 3;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString folder = FreshSuite(dir);
        sqlite3* db = bench::OpenStraight(folder, false);
        // In WAL mode, NORMAL syncs at checkpoints instead of at each commit, which keeps the
        // batch commits below cheap.
        Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        // The secondary indexes of the loaded tables, dropped for the load and built after it.
        std::vector<std::pair<QByteArray, QByteArray>> indexes;
        // Indexes that SQLite makes itself for PRIMARY KEY and UNIQUE constraints have NULL sql
        // and cannot be dropped. Those declared with CREATE UNIQUE also stay, so uniqueness is
        // still checked during the load.
        sqlite3_stmt* q = bench::Prepare(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                                             "NULL AND sql NOT LIKE 'CREATE UNIQUE%' AND tbl_name IN ('tbMaster', "
                                             "'tbOutPatient', 'tbERMaster')");
        // The column pointers last only until the next step, so name and SQL are copied. The list
        // is completed and the query finalized before any DROP INDEX, which a still running SELECT
        // would block.
        while (sqlite3_step(q) == SQLITE_ROW)
            indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
        sqlite3_finalize(q);
        state.ResumeTiming();
        for (const auto& index : indexes)
            Exec(db, ("DROP INDEX " + index.first).constData());
        sqlite3_stmt* master = bench::Prepare(
            db, "INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, "
                "Barangay, AccountNum, DateCreated) VALUES (?, ?, 'ANA', 'CRUZ', 'F', ?, '1 RIZAL ST.', 'MALATE', ?, ?)");
        sqlite3_stmt* visit = bench::Prepare(
            db, "INSERT INTO tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, BillingDate, OPDType, UserID) "
                "VALUES (?, ?, ?, ?, ?, 'N', 'NURSE1')");
        sqlite3_stmt* er = bench::Prepare(
            db, "INSERT INTO tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate, Dcrdate, UserID) "
                "VALUES (?, ?, ?, 'W', ?, ?, 'NURSE1')");
        // SQLITE_TRANSIENT makes SQLite copy the bytes; several callers pass temporaries that are
        // gone before the statement is stepped.
        auto text = [](sqlite3_stmt* s, int i, const QByteArray& v) {
            sqlite3_bind_text(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        };
        const QDateTime start(QDate(2016, 1, 1), QTime(0, 0), Qt::UTC);
        Exec(db, "BEGIN");
        for (int n = 1; n <= patients; ++n) {
            const QByteArray hosp = QByteArray::number(n).rightJustified(8, '0');
            text(master, 1, hosp);
            text(master, 2, "SANTOS" + QByteArray::number(n % 997));
            text(master, 3, "1980-05-17");
            text(master, 4, hosp);
            text(master, 5, "1998-05-17 08:00:00");
            bench::StepDone(master);
            // A new transaction opens at once, so one is always there for the next rows. With
            // 33333 patients, the last 13333 are committed together with the first 20000 visits.
            if (n % 20000 == 0)
                Exec(db, "COMMIT; BEGIN");
        }
        for (int v = 1; v <= visits; ++v) {
            const QByteArray id = QByteArray::number(v).rightJustified(9, '0') + 'B';
            const QByteArray hosp = QByteArray::number(1 + (v * 7919) % patients).rightJustified(8, '0');
            // Visits come five minutes apart, 288 a day: visit 1 is at 2016-01-01 00:05:00 and
            // leaves at 03:05:00. UTC has no daylight-saving jumps to disturb the spacing.
            const QDateTime when = start.addSecs(qint64(v) * 300);
            const QByteArray adm = when.toString("yyyy-MM-dd HH:mm:ss").toUtf8();
            const QByteArray dcr = when.addSecs(3 * 3600).toString("yyyy-MM-dd HH:mm:ss").toUtf8();
            text(visit, 1, id);
            text(visit, 2, hosp);
            text(visit, 3, adm);
            text(visit, 4, dcr);
            text(visit, 5, dcr);
            bench::StepDone(visit);
            text(er, 1, id);
            text(er, 2, hosp);
            text(er, 3, "ER" + QByteArray::number(v).rightJustified(9, '0'));
            text(er, 4, adm);
            text(er, 5, dcr);
            bench::StepDone(er);
            if (v % 20000 == 0)
                Exec(db, "COMMIT; BEGIN");
        }
        // Ends the transaction left open by the last batch, which is empty when visits is a
        // multiple of 20000.
        Exec(db, "COMMIT");
        sqlite3_finalize(master);
        sqlite3_finalize(visit);
        sqlite3_finalize(er);
        // Lets SQLite use up to four helper threads for the sorting in the index builds that
        // follow.
        Exec(db, "PRAGMA threads = 4");
        for (const auto& index : indexes)
            Exec(db, index.second.constData());
        sqlite3_close(db);
    }
}
BENCHMARK(BM_GenerateStraightOnSqlite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

ER_BENCHMARK_MAIN()
