// Saving a 30-line pharmacy request on a large ER, from the Save button to the window closed: the checks of the
// patient and of every row, the requesting doctor, the patient's checks again under the lock as the first step of
// the save's one transaction, every row written as a pending request in it (the request file with the number the
// procedure draws, the request work row), the commit. The nurse's
// sign-in is left out of the figure: its password check is made slow on purpose, and the time the dialog was up is
// taken off.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_WARD_DB (default /tmp/er-bench-ward-1m)
// and reused; each save goes to a current ER visit.
//
// Beside it, its floor: the statements one save ran, recorded once and run again straight on SQLite against the
// same file, on a connection set up as the program's: every one of them, the writes and the transaction's begin,
// savepoints and commit too (SQLite's own measure of a statement counts whole milliseconds, too coarse for a save
// of a few). The rows a run of the floor added are taken away again after it, outside the measure.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modRequestValues.h"
#include "platform/ui/FlexGrid.h"
#include "wardorders/WardOrdersState.h"
#include "wardorders/frmPHEntry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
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

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings)
    {
        wardorders::RegisterWindows();
        // The requesting doctor as its dialog leaves it.
        core::RegisterWindow(core::windows::frmRequestingDoctor, {[](const core::WindowValues&) {
                                                                      core::RequestingDoctorCode = QStringLiteral("D001");
                                                                      core::RequestingDoctorName = QStringLiteral("DR. BENCH");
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

qint64 signInNs = 0;

void QueuePrompts(ui::ScriptedPrompts& prompts)
{
    prompts.Clear();
    prompts.OnModal([](QDialog& d) {
        QElapsedTimer t;
        t.start();
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(bench::kListUser);
        f.txtAccessCode->setText(bench::kListPassword);
        f.cmdOK->click();
        signInNs = t.nsecsElapsed();
    });
}

wardorders::WardRequestPatient Patient(const Visit& v)
{
    return {v.idNum, v.hospNum, QStringLiteral("BENCH, PATIENT"), QStringLiteral("40"), QStringLiteral("F"),
            QString(), QStringLiteral("ER")};
}

std::vector<bench::Statement> recorded;

void BM_SavePharmacyRequestOf30(benchmark::State& state)
{
    const Visit visit = EnsureDatabase();
    Session session;
    core::InOutPatient = QStringLiteral("O");
    {
        // One save recorded for the floor, before the measured ones.
        wardorders::frmPHEntry w(Patient(visit));
        FillRequest(w);
        QueuePrompts(session.prompts);
        recorded = bench::Record([&] { w.cmdMedOption[0]->click(); });
        if (!w.Saved()) {
            state.SkipWithError(("the save did not go through: " + session.prompts.LastText().toStdString()).c_str());
            return;
        }
    }
    qint64 worst = 0;
    for (auto _ : state) {
        wardorders::frmPHEntry w(Patient(visit));
        FillRequest(w);
        QueuePrompts(session.prompts);
        signInNs = 0;
        QElapsedTimer t;
        t.start();
        w.cmdMedOption[0]->click();
        const qint64 ns = t.nsecsElapsed() - signInNs;
        state.SetIterationTime(double(ns) / 1e9);
        if (!w.Saved()) {
            state.SkipWithError(("the save did not go through: " + session.prompts.LastText().toStdString()).c_str());
            return;
        }
        worst = std::max(worst, ns);
    }
    state.counters["worst_ms"] = double(worst) / 1e6;
    state.counters["lines"] = 30;
}
BENCHMARK(BM_SavePharmacyRequestOf30)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The recorded save run again, writes included, on a plain read-write connection to the same file with the program's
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

void BM_SavePharmacyRequestOf30Floor(benchmark::State& state)
{
    if (recorded.empty()) {
        state.SkipWithError("the save was not recorded (run the save's benchmark first)");
        return;
    }
    SaveReplay replay(Folder(), recorded);
    for (auto _ : state)
        state.SetIterationTime(double(replay.Run()) / 1e9);
    state.counters["statements"] = replay.Statements();
}
BENCHMARK(BM_SavePharmacyRequestOf30Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN();
