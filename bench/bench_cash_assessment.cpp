// Saving a 30-line cash assessment on a large ER: 20 service lines (ER procedures, laboratory, X-ray) and 10
// pharmacy lines, from the Save button to the window ready again: the checks, the number drawn from the shared
// counter, every line written in the save's one transaction (lines, print buffer), the commit, the window's reset
// and the visit's status list read again. The nurse's sign-in is left out of the figure: its password check is
// made slow on purpose, and the time the dialog was up is taken off.
//
// The generated database (1,000,000 ER visits, each with one assessment line the cashier has processed) is made once
// in ER_BENCH_CASH_DB (default /tmp/er-bench-cash-1m) and reused; each save goes to one of the newest current ER
// visits, from which what earlier runs saved is taken away first, so that every run saves to visits in the same state.
//
// Beside it, its floor (SaveFloor.h): beside every measured save one more is recorded, its statements run again at once
// straight on SQLite against the same file (reads stepped again, writes and the commit at their time in
// that save). Both print their median and mean; the floor prints the ratio of the medians and the connection settings.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"
#include "SaveFloor.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmCashAssessment.h"
#include "charging/ChargeEntryGrid.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "platform/ui/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace {

QString Folder() { return bench::Folder("ER_BENCH_CASH_DB", QStringLiteral("/tmp/er-bench-cash-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

using bench::Visit;

constexpr int kLines = 30;

// The generated database with one processed assessment line per visit, so that the line key, the counter and the
// status list work on a table of a large ER's size.
void EnsureDatabase()
{
    static const bool made = [] {
        bench::EnsureUserAndCurrentVisit(Folder());
        auto c = suitedb::Open(Folder());
        const int lines = c->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment")).Value(0).toInt();
        if (lines < bench::kListVisits) {
            c->ExecuteNative(QStringLiteral(
                "INSERT INTO \"%1\".tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, TransDate, "
                "RevenueID, ItemID, Quantity, Amount, StationID, UserID, RecordStatus, ORNumber) "
                "SELECT o.rowid + 1000, 'H' || o.rowid, o.IdNum, o.HospNum, 'BENCH, PATIENT', o.AdmDate, 'LB', 'LB001', "
                "1, 350, 'ER', 'NURSE1', 'P', 'OR' || o.rowid FROM \"%2\".tbOutPatient o")
                                 .arg(c->SchemaName(QStringLiteral("BILLING")),
                                      c->SchemaName(QStringLiteral("PATIENT_DATA"))));
        }
        return true;
    }();
    (void)made;
}

// The newest current ER visits, with every assessment the benchmark saved to them in earlier runs taken away again
// (its lines and print lines): each keeps its one generated line.
std::vector<Visit> VisitsToSaveTo(int count)
{
    sqlite3* db = bench::OpenStraight(Folder(), false);
    const std::string user = bench::kListUser.toStdString();
    bench::Exec(db, "BEGIN IMMEDIATE");
    bench::Exec(db, ("CREATE TEMP TABLE bench_visit AS SELECT IdNum, HospNum FROM tbOutPatient WHERE DcrDate IS NULL "
                     "ORDER BY AdmDate DESC LIMIT " + std::to_string(count)).c_str());
    bench::Exec(db, ("CREATE TEMP TABLE bench_assessment AS SELECT DISTINCT AssessNum FROM tbCashAssessment WHERE IdNum "
                     "IN (SELECT IdNum FROM bench_visit) AND UserID = '" + user + "'").c_str());
    bench::Exec(db, ("DELETE FROM tbCashAssessment WHERE IdNum IN (SELECT IdNum FROM bench_visit) AND UserID = '" + user +
                     "'").c_str());
    bench::Exec(db, "DELETE FROM tbERAssessPrint WHERE AssessNum IN (SELECT AssessNum FROM bench_assessment)");
    bench::Exec(db, "COMMIT");
    return bench::BenchVisits(db, count);
}

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) { assessments::RegisterWindows(); }
    ~Session()
    {
        delete assessments::OpenCashAssessment();
        core::UnregisterWindow(core::windows::frmCashAssessment);
    }
};

assessments::frmCashAssessment* OpenWindow(const Visit& v)
{
    QVariantList departments;
    for (const char* d : {"LB", "XR", "ER", "PH"})
        departments.append(QStringList{QString::fromLatin1(d), QString::fromLatin1(d)});
    core::WindowValues values{{QStringLiteral("txtId"), v.idNum},
                              {QStringLiteral("txtPno"), v.hospNum},
                              {QStringLiteral("txtPatient"), QStringLiteral("BENCH, PATIENT")},
                              {QStringLiteral("txtRoom"), QStringLiteral("ER")},
                              {core::keys::Departments, departments},
                              {core::keys::lblDeptCode, QStringLiteral("ER")},
                              {core::keys::ClearUnsavedRows, true}};
    core::ShowWindow(core::windows::frmCashAssessment, values);
    return assessments::OpenCashAssessment();
}

int saveNo = 0;

// The 30 lines of an assessment, each item new to the visit.
void FillAssessment(assessments::frmCashAssessment& w)
{
    namespace cg = charging::cg;
    ui::FlexGrid* g = w.mshflexEntry;
    g->setRows(kLines + 2);
    ++saveNo;
    for (int row = 1; row <= kLines; ++row) {
        const bool supply = row > 20;
        const char* dept = supply ? "PH" : row % 3 == 0 ? "ER" : row % 3 == 1 ? "LB" : "XR";
        const QString item = QStringLiteral("B%1-%2").arg(saveNo).arg(row);
        const std::pair<int, QString> cells[] = {
            {cg::Number, QString::number(row)},
            {cg::DeptCode, QString::fromLatin1(dept)},
            {cg::ItemCode, item},
            {cg::Description, QStringLiteral("BENCH ITEM ") + item},
            {cg::Quantity, QStringLiteral("1")},
            {cg::UnitPrice, QString::number(100 + row)},
            {cg::Amount, QString::number(100 + row)},
            {cg::InvLocationID, supply ? QStringLiteral("20") : QString()},
        };
        for (const auto& [col, text] : cells)
            g->setTextMatrix(row, col, text);
    }
    g->setTextMatrix(kLines + 1, cg::Number, QString::number(kLines + 1));
}

bench::SaveFloor floor;
bench::Spread ours;
std::string settings;

// One save of the lines of FillAssessment to the visit (bench::SaveOnce).
bool Save(benchmark::State& state, bench::SaveSignIn& prompts, assessments::frmCashAssessment& w, const Visit& v, qint64* ns,
          std::vector<bench::Statement>* statements = nullptr)
{
    return bench::SaveOnce(
        state, prompts, w,
        [&] {
            OpenWindow(v);
            FillAssessment(w);
        },
        [&] { return w.LastAssessmentNumber(); }, ns, statements);
}

void BM_SaveCashAssessmentOf30(benchmark::State& state)
{
    EnsureDatabase();
    // A save to warm up, then a measured and a recorded one an iteration.
    const std::vector<Visit> visits = VisitsToSaveTo(2 * int(state.max_iterations) + 1);
    Session session;
    bench::SaveSignIn prompts;
    const ui::ScopedPrompts scope(prompts);
    // The requesting doctor of an assessment with an ER line: answered at once, as the nurse picks one.
    core::RegisterWindow(core::windows::frmRequestingDoctor,
                         {[](const core::WindowValues&) { return core::WindowValues{}; }, {}});
    assessments::frmCashAssessment* w = OpenWindow(visits[0]);
    if (!w) {
        state.SkipWithError("the cash assessment window did not open");
        return;
    }
    settings = bench::SameSettings(core::Conn().Handle(), Folder());
    if (!Save(state, prompts, *w, visits[0], nullptr))
        return;
    std::vector<double> ms, signIn;
    std::size_t next = 1;
    for (auto _ : state) {
        qint64 ns = 0;
        if (!Save(state, prompts, *w, visits[next++], &ns))
            return;
        state.SetIterationTime(double(ns) / 1e9);
        ms.push_back(double(ns) / 1e6);
        signIn.push_back(double(prompts.SignInNs()) / 1e6);
        std::vector<bench::Statement> statements;
        if (!Save(state, prompts, *w, visits[next++], nullptr, &statements))
            return;
        floor.Add(Folder(), statements);
    }
    core::UnregisterWindow(core::windows::frmRequestingDoctor);
    ours = bench::SpreadOf(ms);
    bench::ShowSpread(state, ours);
    state.counters["signin_left_out_ms"] = bench::SpreadOf(signIn).median;
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_SaveCashAssessmentOf30)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SaveCashAssessmentOf30Floor(benchmark::State& state) { floor.Measure(state, ours, settings); }
BENCHMARK(BM_SaveCashAssessmentOf30Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN();
