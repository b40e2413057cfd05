// The ER record update on 1,000,000 ER visits: opening the window on one visit as the station opens it (the spare
// window made while the station was idle, shown and loaded with its visit, ER record, clinical history, patient and
// complaint texts; beside it the same opening without a visit, so that the load's own share is the difference, the
// opening without a spare, and what making the spare costs the idle station) and saving it (the pending-request check and the whole record in
// one transaction: the visit's procedure, the ER-record fields, the death row, the history row, the update line and
// the request for admission), each beside the same statements run straight on SQLite.
//
// The generated database is made once in ER_BENCH_ERRECORD_DB (default /tmp/er-bench-erupdate-1m) and reused; every
// visit gets its clinical-history row the first time.

#include "BenchSupport.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "disposition/UpdateERRecordData.h"
#include "disposition/frmUpdateERRecord.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include <sqlite3.h>

#include <iostream>
#include <memory>

namespace {

constexpr int kVisits = 1000000;

QString Folder() { return bench::Folder("ER_BENCH_ERRECORD_DB", QStringLiteral("/tmp/er-bench-erupdate-1m")); }

struct Setup {
    std::unique_ptr<login::clsCurrentuser> user;
    components::clsPatientSearch search;
    ui::ScriptedPrompts prompts;
    std::unique_ptr<ui::ScopedPrompts> scope;
    QString hospNum;
    QString idNum;
};

Setup& Get()
{
    static Setup* s = [] {
        bench::EnsureGenerated(Folder(), kVisits);
        {
            sqlite3* db = bench::OpenStraight(Folder(), false);
            sqlite3_stmt* have = bench::Prepare(db, "SELECT COUNT(*) FROM tboutpatienthistory");
            const qint64 rows = sqlite3_step(have) == SQLITE_ROW ? sqlite3_column_int64(have, 0) : 0;
            sqlite3_finalize(have);
            if (rows < kVisits) {
                std::cerr << "Adding the clinical history of every visit to " << Folder().toStdString() << " ...\n";
                bench::Exec(db, "BEGIN");
                bench::Exec(db, "INSERT INTO tboutpatienthistory (IDNum, HospNum, ChiefComplaint, ChiefComplaints, "
                                "Findings, ChiefComplaintID1) SELECT o.IdNum, o.HospNum, 'FEVER', 'FEVER FOR 3 DAYS', "
                                "'VIRAL SYNDROME', '001' FROM tbOutPatient o WHERE NOT EXISTS (SELECT 1 FROM "
                                "tboutpatienthistory h WHERE h.IDNum = o.IdNum)");
                bench::Exec(db, "COMMIT");
                bench::Exec(db, "ANALYZE");
            }
            sqlite3_close(db);
        }
        auto* s = new Setup;
        s->scope = std::make_unique<ui::ScopedPrompts>(s->prompts);
        s->prompts.SetDefaultAnswer(ui::Answer::Ok);
        s->user = std::make_unique<login::clsCurrentuser>();
        s->user->AdoptConnection(suitedb::Open(Folder()));
        core::CurrentUser = s->user.get();
        QString server;
        s->search.InitConnection(core::Conn(), server);
        core::PatientSearch = &s->search;
        const db::Recordset rs = core::Conn().OpenRecordset(QStringLiteral(
            "SELECT TOP 1 IdNum, HospNum FROM PATIENT_DATA..tbOutPatient WHERE DcrDate IS NULL ORDER BY AdmDate DESC"));
        if (rs.IsEOF())
            bench::Fail("the generated database has no current ER visit");
        s->idNum = rs.Text(QStringLiteral("IdNum"));
        s->hospNum = rs.Text(QStringLiteral("HospNum"));
        core::SelectedHospNum = s->hospNum;
        core::SelectedIdNum = s->idNum;
        return s;
    }();
    return *s;
}

// Showing a window until it is laid out: the layout requests its first showing posts are handled, as the event loop
// handles them before the first paint.
void Show(disposition::frmUpdateERRecord& w)
{
    w.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// One opening as the station runs it: the spare window made while the station was idle (not timed) is taken and
// shown on the visit, which reads its record once.
std::unique_ptr<disposition::frmUpdateERRecord> Open(benchmark::State* state = nullptr)
{
    if (state)
        state->PauseTiming();
    disposition::MakeSpareUpdateERRecord();
    if (state)
        state->ResumeTiming();
    auto w = disposition::NewUpdateERRecord();
    Show(*w);
    return w;
}

// An opening without a spare (the first of the session, before the station was idle): the window made and shown.
std::unique_ptr<disposition::frmUpdateERRecord> OpenNew()
{
    auto w = std::make_unique<disposition::frmUpdateERRecord>();
    Show(*w);
    return w;
}

void Check(benchmark::State& state, const disposition::frmUpdateERRecord& w, const Setup& s)
{
    if (w.lblAdmissionNo->text() != s.idNum || w.lblPatientName[0]->text().isEmpty())
        state.SkipWithError("the window did not load the visit");
    if (!s.prompts.Texts().isEmpty())
        state.SkipWithError(("a message showed: " + s.prompts.LastText().toStdString()).c_str());
}

// Openings on the visit, `open` making and showing each window.
template <class Opening>
void MeasureOpenings(benchmark::State& state, Opening open)
{
    Setup& s = Get();
    OpenNew(); // the first window makes the style's caches
    for (auto _ : state) {
        auto w = open();
        state.PauseTiming();
        Check(state, *w, s);
        w.reset();
        state.ResumeTiming();
    }
}

void BM_LoadERRecord(benchmark::State& state) { MeasureOpenings(state, [&state] { return Open(&state); }); }
BENCHMARK(BM_LoadERRecord)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_LoadERRecordWithoutSpare(benchmark::State& state) { MeasureOpenings(state, [] { return OpenNew(); }); }
BENCHMARK(BM_LoadERRecordWithoutSpare)->Unit(benchmark::kMillisecond)->Iterations(30);

// What the station spends while idle on the next spare.
void BM_MakeSpareERRecordWindow(benchmark::State& state)
{
    Get();
    OpenNew();
    for (auto _ : state) {
        disposition::MakeSpareUpdateERRecord();
        state.PauseTiming();
        disposition::DropSpareUpdateERRecord();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeSpareERRecordWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same opening with no visit chosen, so that it reads nothing: what the window itself costs. The load's own
// share is BM_LoadERRecord less this.
void BM_ERRecordWindowWithoutVisit(benchmark::State& state)
{
    Get();
    OpenNew();
    const QString idNum = core::SelectedIdNum;
    core::SelectedIdNum.clear();
    for (auto _ : state) {
        auto w = Open(&state);
        state.PauseTiming();
        if (!w->lblAdmissionNo->text().isEmpty())
            state.SkipWithError("the window read a visit");
        w.reset();
        state.ResumeTiming();
    }
    core::SelectedIdNum = idNum;
}
BENCHMARK(BM_ERRecordWindowWithoutVisit)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_LoadERRecordStraightOnSqlite(benchmark::State& state)
{
    Setup& s = Get();
    OpenNew();
    std::unique_ptr<disposition::frmUpdateERRecord> w;
    const std::vector<bench::Statement> statements = bench::Record([&] { w = Open(); });
    Check(state, *w, s);
    w.reset();
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_LoadERRecordStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// What one save writes: a death, so that every step of the save runs, with the request for admission sent too.
disposition::ERRecordSave Row(const Setup& s)
{
    disposition::ERRecordSave row;
    row.HospNum = s.hospNum;
    row.IdNum = s.idNum;
    row.Status = QStringLiteral("D");
    row.Service[0] = QStringLiteral("MED");
    row.Doctor[0] = QStringLiteral("1001");
    row.ICDCode[0] = QStringLiteral("A09");
    row.Findings = QStringLiteral("DEAD ON ARRIVAL");
    row.ChiefComplaints = QStringLiteral("UNRESPONSIVE");
    row.AdmissionDateTime = QDateTime::currentDateTime().addSecs(-7200);
    row.DischargeDateTime = QDateTime::currentDateTime().addSecs(-60);
    row.ERClassification = QStringLiteral("2");
    row.UserID = QStringLiteral("NURSE1");
    row.DischargeRemarks = QStringLiteral("RELEASED TO THE FAMILY");
    row.Death = disposition::DeathRecord{QStringLiteral("D"), row.DischargeDateTime.value(),
                                         row.DischargeDateTime.value(), QStringLiteral("ST. PETER")};
    row.ChiefComplaintID = {QStringLiteral("001"), {}, {}};
    row.BriefHistory = QStringLiteral("FOUND UNRESPONSIVE AT HOME");
    row.DischargeCondition = 2;
    row.SendAdmittingNotice = true;
    row.RefusePendingRequests = true;
    return row;
}

// One save as the window runs it after the sign-in.
void Save(const Setup& s, const disposition::ERRecordSave& row)
{
    if (disposition::HasPendingRequests(core::Conn(), s.idNum))
        bench::Fail("the visit has pending requests");
    if (disposition::SaveERRecord(core::Conn(), row) != disposition::ERRecordSaveOutcome::Saved)
        bench::Fail("the save was refused");
}

void BM_SaveERRecord(benchmark::State& state)
{
    Setup& s = Get();
    const disposition::ERRecordSave row = Row(s);
    Save(s, row);
    for (auto _ : state)
        Save(s, row);
}
BENCHMARK(BM_SaveERRecord)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SaveERRecordStraightOnSqlite(benchmark::State& state)
{
    Setup& s = Get();
    const disposition::ERRecordSave row = Row(s);
    Save(s, row);
    const std::vector<bench::Statement> statements = bench::Record([&] { Save(s, row); });
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_SaveERRecordStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
