// Saving a 30-line pharmacy request on a large ER, from the Save button to the window closed: the checks of the
// patient and of every row, the requesting doctor, the patient's checks again under the lock as the first step of
// the save's one transaction, every row written as a pending request in it (the request file with the number the
// procedure draws, the request work row), the commit. The nurse's sign-in is left out of the figure as in the other
// save benchmarks (SaveFloor.h): from the requesting doctor's answer, after which the sign-in opens, to the end of
// the sign-in dialog; its password check is made slow on purpose, and the dialog is the nurse's typing.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_WARD_DB (default /tmp/er-bench-ward-1m)
// and reused; each save goes to a current ER visit.
//
// Beside it, two floors. The first is the one of the other saves (SaveFloor.h): beside every measured save one more
// is recorded, and its reads run again straight on SQLite, its writes, savepoints and commit counted at their time
// in that save. The second runs every statement of one recorded save again, the writes too, on a connection set up
// as the program's, 20 times in a row (the rows a run added are taken away after it, outside the measure): SQLite
// in a loop of its own, its pages and the processor's caches kept warm by the run before, and its inserts going to
// the pages the deletion before freed.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"
#include "SaveFloor.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modRequestValues.h"
#include "platform/ui/FlexGrid.h"
#include "wardorders/WardOrdersState.h"
#include "wardorders/frmPHEntry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace {

QString Folder() { return bench::Folder("ER_BENCH_WARD_DB", QStringLiteral("/tmp/er-bench-ward-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

Visit EnsureDatabase()
{
    static const Visit visit = [] { return bench::EnsureUserAndCurrentVisit(Folder()); }();
    return visit;
}

// The sign-in prompts of the running benchmark: the requesting doctor's answer is where its sign-in starts.
bench::SaveSignIn* signIn = nullptr;

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings)
    {
        wardorders::RegisterWindows();
        // The requesting doctor as its dialog leaves it.
        core::RegisterWindow(core::windows::frmRequestingDoctor, {[](const core::WindowValues&) {
                                                                      core::RequestingDoctorCode = QStringLiteral("D001");
                                                                      core::RequestingDoctorName = QStringLiteral("DR. BENCH");
                                                                      if (signIn)
                                                                          signIn->SignInStarts();
                                                                      return core::WindowValues{};
                                                                  },
                                                                  {}});
    }
    ~Session()
    {
        for (const QString& name : {core::windows::frmPharmacyRequest, core::windows::frmPHEntry,
                                    core::windows::frmCSREntry, core::windows::frmRequestingDoctor})
            core::UnregisterWindow(name);
    }
};

int requestNo = 0;

// The 30 rows of a request, as the look-ups leave them, and the open row below them.
void FillRequest(wardorders::frmPHEntry& w)
{
    namespace ph = wardorders::ph;
    ui::FlexGrid* g = w.mshflexEntry;
    g->setRows(32);
    ++requestNo;
    for (int row = 1; row <= 30; ++row) {
        const QString item = QStringLiteral("W%1-%2").arg(requestNo).arg(row);
        const QString price = QString::number(10 + row);
        const std::pair<int, QString> cells[] = {
            {ph::Number, QString::number(row)},
            {ph::Code, item},
            {ph::Description, QStringLiteral("BENCH MEDICINE ") + item},
            {ph::Dosage, QStringLiteral("TID")},
            {ph::Quantity, QStringLiteral("3")},
            {ph::Amount, QString::number(3 * (10 + row))},
            {ph::UnitPrice, price},
            {ph::Stat, row % 5 == 0 ? QStringLiteral("Y") : QStringLiteral("N")},
        };
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
    }
    g->setTextMatrix(31, ph::Number, QStringLiteral("31"));
}

wardorders::WardRequestPatient Patient(const Visit& v)
{
    return {v.idNum, v.hospNum, QStringLiteral("BENCH, PATIENT"), QStringLiteral("40"), QStringLiteral("F"),
            QString(), QStringLiteral("ER")};
}

// One save of a filled request to the visit: the window made and filled first, then the Save click timed without
// the sign-in (ns) or recorded (statements). False, after the reason, when the save did not go through.
bool SaveOnce(benchmark::State& state, bench::SaveSignIn& prompts, const Visit& visit, qint64* ns,
              std::vector<bench::Statement>* statements)
{
    wardorders::frmPHEntry w(Patient(visit));
    FillRequest(w);
    prompts.Queue(false);
    bench::ClickSave(prompts, [&] { w.cmdMedOption[0]->click(); }, ns, statements);
    if (!w.Saved()) {
        state.SkipWithError(("the save did not go through: " + prompts.LastText().toStdString()).c_str());
        return false;
    }
    return true;
}

bench::SaveFloor floor;
bench::Spread ours;
std::string settings;
std::vector<bench::Statement> firstRecorded; // the save before the measured ones, for the floor run in a loop

void BM_SavePharmacyRequestOf30(benchmark::State& state)
{
    const Visit visit = EnsureDatabase();
    Session session;
    bench::SaveSignIn prompts;
    const ui::ScopedPrompts scope(prompts);
    signIn = &prompts;
    core::InOutPatient = QStringLiteral("O");
    settings = bench::SameSettings(core::Conn().Handle(), Folder());
    // A save to warm up, recorded; then a measured and a recorded one an iteration.
    if (!SaveOnce(state, prompts, visit, nullptr, &firstRecorded))
        return;
    std::vector<double> ms, signInMs;
    for (auto _ : state) {
        qint64 ns = 0;
        if (!SaveOnce(state, prompts, visit, &ns, nullptr))
            return;
        state.SetIterationTime(double(ns) / 1e9);
        ms.push_back(double(ns) / 1e6);
        signInMs.push_back(double(prompts.SignInNs()) / 1e6);
        std::vector<bench::Statement> statements;
        if (!SaveOnce(state, prompts, visit, nullptr, &statements))
            return;
        floor.Add(Folder(), statements);
    }
    signIn = nullptr;
    ours = bench::SpreadOf(ms);
    bench::ShowSpread(state, ours);
    state.counters["signin_left_out_ms"] = bench::SpreadOf(signInMs).median;
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["lines"] = 30;
}
BENCHMARK(BM_SavePharmacyRequestOf30)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SavePharmacyRequestOf30Floor(benchmark::State& state) { floor.Measure(state, ours, settings); }
BENCHMARK(BM_SavePharmacyRequestOf30Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// A recorded save run again, writes included, on a plain read-write connection to the same file with the program's
// connection settings.
class SaveReplay {
public:
    SaveReplay(const QString& folder, const std::vector<bench::Statement>& statements)
        : file_(bench::OpenStraight(folder, false)), db_(file_.get())
    {
        // The program's settings; the log is written back only when the floor is done (below), so that no measured
        // run pays for the cleaning up after another.
        bench::Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0");
        static const QRegularExpression insert(QStringLiteral(R"(^\s*INSERT\s+INTO\s+([A-Za-z0-9_."\[\]]+))"),
                                               QRegularExpression::CaseInsensitiveOption);
        QSet<QString> tables;
        for (const bench::Statement& s : statements) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db_, s.sql.constData(), int(s.sql.size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
                // A statement of the recording connection's own temporary tables: its time as SQLite measured it.
                sqlite3_finalize(stmt);
                fixedNs_ += s.ns;
                continue;
            }
            prepared_.emplace_back(stmt);
            if (const auto m = insert.match(QString::fromUtf8(s.sql)); m.hasMatch())
                tables.insert(m.captured(1));
        }
        for (const QString& t : tables)
            added_.push_back({t.toStdString(), 0});
        statements_ = int(statements.size());
    }
    // One run of the save's statements, in ns.
    qint64 Run()
    {
        for (auto& [table, last] : added_)
            last = MaxRowid(table);
        QElapsedTimer t;
        t.start();
        for (const auto& prepared : prepared_) {
            sqlite3_stmt* stmt = prepared.get();
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    sink_ += sqlite3_column_bytes(stmt, i) + (sqlite3_column_text(stmt, i) != nullptr);
            if (rc != SQLITE_DONE)
                bench::Fail(std::string(sqlite3_sql(stmt)).substr(0, 200) + ": " + sqlite3_errmsg(db_));
            sqlite3_reset(stmt);
        }
        const qint64 ns = t.nsecsElapsed() + fixedNs_;
        // Outside the measure: the file as it was.
        bench::Exec(db_, "BEGIN IMMEDIATE");
        for (const auto& [table, last] : added_)
            bench::Exec(db_, ("DELETE FROM " + table + " WHERE rowid > " + std::to_string(last)).c_str());
        bench::Exec(db_, "COMMIT");
        return ns;
    }
    ~SaveReplay() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); }
    int Statements() const { return statements_; }

private:
    qint64 MaxRowid(const std::string& table)
    {
        sqlite3_stmt* stmt = bench::Prepare(db_, ("SELECT IFNULL(MAX(rowid), 0) FROM " + table).c_str());
        const qint64 last = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
        sqlite3_finalize(stmt);
        return last;
    }

    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3, Close> file_; // closed after its statements are finalized
    sqlite3* db_;
    std::vector<std::unique_ptr<sqlite3_stmt, Finalize>> prepared_;
    std::vector<std::pair<std::string, qint64>> added_; // the tables the save adds rows to, their last row before a run
    qint64 fixedNs_ = 0;
    int statements_ = 0;
    qint64 sink_ = 0;
};

void BM_SavePharmacyRequestOf30FloorRunInALoop(benchmark::State& state)
{
    if (firstRecorded.empty()) {
        state.SkipWithError("the save was not recorded (run the save's benchmark first)");
        return;
    }
    SaveReplay replay(Folder(), firstRecorded);
    std::vector<double> ms;
    for (auto _ : state) {
        const qint64 ns = replay.Run();
        state.SetIterationTime(double(ns) / 1e9);
        ms.push_back(double(ns) / 1e6);
    }
    const bench::Spread loop = bench::SpreadOf(ms);
    bench::ShowSpread(state, loop);
    state.counters["statements"] = replay.Statements();
    if (loop.median > 0)
        state.counters["ratio_of_medians"] = ours.median / loop.median;
}
BENCHMARK(BM_SavePharmacyRequestOf30FloorRunInALoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN();
