#pragma once

// What the save benchmarks (a charge slip, a cash assessment) share: the sign-in left out of a save, the median and
// mean of a run, the floor taken save by save, and the connection settings of ours and the floor side by side.
// Header only.
//
// The floor of a save is the statements that save ran: its reads run again straight on SQLite, its writes, its
// transaction's begin and its commit at their recorded time in that save. A commit costs what the WAL file
// asks of it at that moment (now and then a checkpoint), so one save's commit is no floor for twenty: the floor
// records a save beside every measured one (recording costs time, so the recorded saves are not the measured ones),
// runs it again at once, while the machine goes at the pace it measured ours at, and gives the median and the mean
// over all of them, as ours does.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "core/frmTransaction_UserValidation.h"
#include "platform/ui/Prompts.h"

#include <QLineEdit>
#include <QPushButton>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace bench {

// The prompts of a save: the question before the sign-in answered Yes, the benchmark's user signed in. The sign-in is
// left out of the save's figure and of its recording, from the answer to the question before it to the end of the
// sign-in dialog (built, shown, answered, gone): its password check is made slow on purpose, and the dialog is the
// nurse's typing, not the save's work. Its time is kept apart (SignInNs) so that it can be shown.
class SaveSignIn : public ui::ScriptedPrompts {
public:
    SaveSignIn() { SetDefaultAnswer(ui::Answer::Ok); }
    // Queues the answers of one save: the question before the sign-in, unless the save asks none (then the caller
    // marks where the sign-in starts with SignInStarts).
    void Queue(bool question = true)
    {
        Clear(); // what the start-up left queued
        if (question)
            Answer(ui::Answer::Yes);
        OnModal([](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(kListUser);
            f.txtAccessCode->setText(kListPassword);
            f.cmdOK->click();
        });
        armed_ = question;
        startedHere_ = false;
        signInNs_ = 0;
    }
    // The sign-in of a save that asks no question first starts here.
    void SignInStarts()
    {
        PerfControl::Pause();
        clock_.start();
        Recorder::Get().Pause();
        armed_ = true;
        startedHere_ = true;
    }
    qint64 SignInNs() const { return signInNs_; }

    ui::Answer Message(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                       std::optional<ui::Answer> defaultButton = std::nullopt) override
    {
        const ui::Answer answer = ScriptedPrompts::Message(text, buttons, icon, title, defaultButton);
        if (armed_ && !startedHere_) { // the last message before the sign-in starts it
            PerfControl::Pause();
            clock_.start();
            Recorder::Get().Pause();
        }
        return answer;
    }
    int ShowModal(QDialog& dialog) override
    {
        if (armed_ && dynamic_cast<core::frmTransaction_UserValidation*>(&dialog))
            QObject::connect(&dialog, &QObject::destroyed, [this] {
                signInNs_ = clock_.nsecsElapsed();
                armed_ = false;
                Recorder::Get().Resume();
                PerfControl::Resume();
            });
        return ScriptedPrompts::ShowModal(dialog);
    }

private:
    bool armed_ = false;
    bool startedHere_ = false; // started by SignInStarts, not by a question
    QElapsedTimer clock_;
    qint64 signInNs_ = 0;
};

// A save's click (its prompts queued) timed without the sign-in (ns) or recorded (statements).
template <class Click>
void ClickSave(SaveSignIn& prompts, Click click, qint64* ns, std::vector<Statement>* statements)
{
    QElapsedTimer t;
    if (!statements)
        PerfControl::Start();
    t.start();
    if (statements)
        *statements = Record(click);
    else
        click();
    if (ns)
        *ns = t.nsecsElapsed() - prompts.SignInNs();
    PerfControl::Stop();
}

// One save from the window's Save button (Command1(0)): the window opened on the visit and its grid filled first,
// then the click timed without the sign-in (ns) or recorded (statements). False, after the reason, when the save did
// not go through: no new number, or the grid not emptied.
template <class Window, class Prepare, class Number>
bool SaveOnce(benchmark::State& state, SaveSignIn& prompts, Window& w, Prepare prepare, Number number, qint64* ns,
              std::vector<Statement>* statements)
{
    const QString before = number();
    prepare();
    prompts.Queue();
    ClickSave(prompts, [&] { w.Command1[0]->click(); }, ns, statements);
    if (number().isEmpty() || number() == before || w.mshflexEntry->Rows() != 2) {
        state.SkipWithError(("the save did not go through: " + prompts.LastText().toStdString()).c_str());
        return false;
    }
    return true;
}

// The visits of the temporary table bench_visit (IdNum, HospNum) of the straight connection, which is closed; at least
// `count` of them, or the benchmark stops.
inline std::vector<Visit> BenchVisits(sqlite3* db, int count)
{
    std::vector<Visit> visits;
    sqlite3_stmt* stmt = Prepare(db, "SELECT IdNum, HospNum FROM bench_visit");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        visits.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))),
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (int(visits.size()) < count)
        Fail("the generated database has too few current ER visits");
    return visits;
}

// The median and the mean of a run's iterations, in ms.
struct Spread {
    double median = 0;
    double mean = 0;
};

inline Spread SpreadOf(std::vector<double> ms)
{
    Spread s;
    if (ms.empty())
        return s;
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    s.median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    s.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(n);
    return s;
}

inline void ShowSpread(benchmark::State& state, const Spread& s)
{
    state.counters["median_ms"] = s.median;
    state.counters["mean_ms"] = s.mean;
}

// The settings that decide what a statement costs: journal mode, synchronous, page cache and memory-mapped size.
inline std::string SettingsOf(sqlite3* db)
{
    std::string text;
    for (const char* pragma : {"journal_mode", "synchronous", "cache_size", "mmap_size"}) {
        sqlite3_stmt* stmt = Prepare(db, (std::string("PRAGMA main.") + pragma).c_str());
        const std::string value = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)
                                      ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                      : "?";
        sqlite3_finalize(stmt);
        if (!text.empty())
            text += ' ';
        text.append(pragma).append("=").append(value);
    }
    return text;
}

// The SQLite handle under a Qt connection of the embedded database.
inline sqlite3* HandleOf(QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        Fail("the program's connection is not the embedded database");
    return *static_cast<sqlite3* const*>(v.constData());
}

// Fails unless ours and the floor read with the same settings. The floor runs no write again: its writes and its
// commit count at ours' measure of them, made under ours' journal and synchronous settings.
inline std::string SameSettings(QSqlDatabase& ours, const QString& folder)
{
    const std::string mine = SettingsOf(HandleOf(ours));
    sqlite3* straight = OpenStraight(folder);
    const std::string floor = SettingsOf(straight);
    sqlite3_close(straight);
    const auto reads = [](const std::string& s) { // all but synchronous, which only writes heed
        std::string r = s;
        const auto at = r.find(" synchronous=");
        return at == std::string::npos ? r : r.erase(at, r.find(' ', at + 1) - at);
    };
    if (reads(mine) != reads(floor))
        Fail("ours reads with " + mine + ", the floor with " + floor);
    return mine;
}

class SaveFloor {
public:
    // The statements of one save, recorded while it ran, run again at once straight on SQLite: its reads three times
    // (the median counts), its writes, begin and commit at their recorded time. Run beside the measured saves, so
    // that the machine's pace at the time weighs on ours and the floor alike.
    void Add(const QString& folder, const std::vector<Statement>& statements)
    {
        // ER_BENCH_SHOW_STATEMENTS=1: the first recorded save's statements with SQLite's measure of each.
        if (runs_.empty() && qEnvironmentVariableIntValue("ER_BENCH_SHOW_STATEMENTS") > 0)
            for (const Statement& s : statements)
                std::cerr << s.ns / 1000 << " us " << (s.readOnly ? "read  " : "write ") << s.sql.left(400).constData()
                          << '\n';
        Replay replay(folder, statements);
        qint64 runs[3];
        for (qint64& run : runs)
            run = replay.Run();
        std::sort(std::begin(runs), std::end(runs));
        runs_.push_back({double(runs[1]) / 1e6, double(replay.FixedNs()) / 1e6});
        statements_ = replay.Statements();
        rerun_ = replay.Rerun();
    }
    bool Empty() const { return runs_.empty(); }

    // The floor's figures, a recorded save an iteration; `ours` is the measured saves' spread, for the ratio of the
    // medians.
    void Measure(benchmark::State& state, const Spread& ours, const std::string& settings) const
    {
        if (runs_.empty()) {
            state.SkipWithError("no save was recorded (run the save's benchmark first)");
            return;
        }
        std::vector<double> ms, fixed;
        std::size_t next = 0;
        for (auto _ : state) {
            const Run& run = runs_[next++ % runs_.size()];
            state.SetIterationTime(run.ms / 1e3);
            ms.push_back(run.ms);
            fixed.push_back(run.fixedMs);
        }
        const Spread floor = SpreadOf(ms);
        ShowSpread(state, floor);
        state.counters["not_rerun_median_ms"] = SpreadOf(fixed).median; // writes, begin, commit, savepoints
        state.counters["statements"] = statements_;
        state.counters["rerun"] = rerun_;
        if (floor.median > 0)
            state.counters["ratio_of_medians"] = ours.median / floor.median;
        state.SetLabel(settings);
    }

private:
    struct Run {
        double ms = 0;      // the median of the three runs
        double fixedMs = 0; // of which not run again
    };
    std::vector<Run> runs_;
    int statements_ = 0;
    int rerun_ = 0;
};

} // namespace bench
