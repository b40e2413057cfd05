// The chart's radiology result tabs on a large ER: for a visit with 50 results in each of the X-ray, ultrasound and
// CT lists (rich-text interpretations), the tab's load (the list read through the result library and laid out in
// its grid) and the click on its first row (the detail line and the interpretation read and shown formatted).
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_RADIOLOGY_DB (default
// /tmp/er-bench-radiology-1m) and reused; the visit's results are added to it the first time.
//
// Beside each, its floor: the statements one load and click ran, recorded once and run again straight on SQLite
// against the same file.

#include "BenchSupport.h"
#include "ChartSession.h"
#include "ListDatabase.h"

#include "chart/RadiologyResultTabs.h"
#include "chart/frmFinal.h"
#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/modPatientLookups.h"
#include "core/WindowHooks.h"
#include "platform/ui/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kPerSection = 50;

QString Folder() { return bench::Folder("ER_BENCH_RADIOLOGY_DB", QStringLiteral("/tmp/er-bench-radiology-1m")); }

login::ProgramSettings Settings() { return bench::SettingsAt(Folder()); }

QString Interpretation(int i)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red0\\green0\\blue128;}"
                          "\\pard\\qc\\b\\fs28 EXAMINATION %1\\b0\\fs20\\par\\pard\\cf1\\i Findings:\\i0\\cf0  "
                          "The heart is not enlarged. The lungs are clear. No pleural effusion. The bony thorax is "
                          "intact.\\par \\ul Impression:\\ulnone  normal study.\\par}")
        .arg(i);
}

using bench::Visit;

// The database with its bench user and the chart's visit (the newest current ER visit) with its 150 results.
Visit EnsureDatabase()
{
    static const Visit visit = [] {
        Visit v = bench::EnsureUserAndCurrentVisit(Folder());
        auto c = suitedb::Open(Folder());
        if (c->OpenRecordset(QStringLiteral("SELECT RequestNum FROM RADIOLOGY..tbXRResult WHERE IdNum = ?"), {v.idNum})
                .IsEOF()) {
            std::cerr << "Adding the radiology results to " << Folder().toStdString() << " ...\n";
            c->BeginTrans();
            if (c->OpenRecordset(QStringLiteral("SELECT DoctorID FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = 'BR01'"))
                    .IsEOF())
                c->Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, "
                                          "MiddleName) VALUES ('BR01', 'DE LEON', 'ANTONIO', 'CRUZ')"));
            if (c->OpenRecordset(QStringLiteral("SELECT UltraExamID FROM BUILD_FILE..tbcoUltraExam "
                                                "WHERE UltraExamID = 'BUS01'"))
                    .IsEOF())
                c->Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbcoUltraExam (UltraExamID, UltraExam, SectionID) "
                                          "VALUES ('BUS01', 'WHOLE ABDOMEN', 'US')"));
            for (const char* table : {"tbXRResult", "tbUlResult", "tbCTResult"})
                for (int i = 0; i < kPerSection; ++i) {
                    const QString num = QStringLiteral("BRT%1%2").arg(QLatin1String(table).mid(2, 2)).arg(i, 3, 10,
                                                                                                      QLatin1Char('0'));
                    c->Execute(QStringLiteral("INSERT INTO RADIOLOGY..%1 (RequestNum, IdNum, HospNum, ItemCode, "
                                              "Description, ResultDate, Interpretation, Radiologist, Status) VALUES "
                                              "(?, ?, ?, 'BUS01', 'EXAMINATION', DATEADD(minute, ?, GETDATE()), ?, "
                                              "'BR01', 'V')")
                                   .arg(QLatin1String(table)),
                               {num, v.idNum, v.hospNum, i - 600, Interpretation(i)});
                    c->Execute(QStringLiteral("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, "
                                              "RequestNum, RequestDate) VALUES (?, ?, ?, DATEADD(minute, ?, GETDATE()))"),
                               {v.idNum, v.hospNum, num, i - 700});
                }
            c->CommitTrans();
        }
        return v;
    }();
    return visit;
}

struct Session : bench::ChartSession {
    Session() : ChartSession(Settings) {}
};

// The chart of the visit, loaded as the patient list opens it, on its results tab.
chart::RadiologyResultTabs* OpenChart(const Visit& v)
{
    chart::frmFinal* chart = bench::OpenChartAsTheListDoes(v, 0);
    if (!chart)
        return nullptr;
    return chart->Part<chart::RadiologyResultTabs>();
}

// One tab's load as its Refresh runs it, then the click on its first row, painted.
void LoadAndClick(chart::RadiologyResultTabs& tabs, chart::RadiologyResultTabs::Section section)
{
    switch (section) {
    case chart::RadiologyResultTabs::Xray:
        tabs.Get_XrayResults();
        break;
    case chart::RadiologyResultTabs::Ultrasound:
        tabs.Get_UltrasoundResults();
        break;
    default:
        tabs.Get_CTResults();
        break;
    }
    ui::FlexGrid* grid = tabs.Grid(section);
    grid->setRow(1);
    tabs.ShowResult(section);
    QApplication::processEvents();
}

bool Check(benchmark::State& state, chart::RadiologyResultTabs* tabs, chart::RadiologyResultTabs::Section section)
{
    if (!tabs) {
        state.SkipWithError("the chart did not load");
        return false;
    }
    const int rows = tabs->Grid(section)->Rows() - 1;
    if (rows != kPerSection || tabs->Interpretation(section)->toPlainText().isEmpty()) {
        state.SkipWithError("the tab does not show the visit's results");
        return false;
    }
    state.counters["rows"] = rows;
    return true;
}

const char* const kNames[] = {"xray", "ultrasound", "ct"};

void BM_RadiologyTabWith50Results(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    const auto section = chart::RadiologyResultTabs::Section(state.range(0));
    state.SetLabel(kNames[state.range(0)]);
    Session session;
    chart::RadiologyResultTabs* tabs = OpenChart(v);
    if (!tabs) {
        state.SkipWithError("the chart did not load");
        return;
    }
    const qsizetype messages = session.prompts.Texts().size();
    for (auto _ : state)
        LoadAndClick(*tabs, section);
    if (!Check(state, tabs, section))
        return;
    if (session.prompts.Texts().size() != messages)
        state.SkipWithError(("a message showed: " + session.prompts.LastText().toStdString()).c_str());
}
BENCHMARK(BM_RadiologyTabWith50Results)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(30);

// The floor: the statements one load and click ran, recorded, run again straight on SQLite.
void BM_RadiologyTabWith50ResultsStraightOnSqlite(benchmark::State& state)
{
    const Visit v = EnsureDatabase();
    const auto section = chart::RadiologyResultTabs::Section(state.range(0));
    state.SetLabel(kNames[state.range(0)]);
    std::vector<bench::Statement> statements;
    {
        Session session;
        chart::RadiologyResultTabs* tabs = OpenChart(v);
        if (!tabs) {
            state.SkipWithError("the chart did not load");
            return;
        }
        LoadAndClick(*tabs, section);
        statements = bench::Record([&] { LoadAndClick(*tabs, section); });
        if (!Check(state, tabs, section))
            return;
        delete chart::OpenChart();
    }
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_RadiologyTabWith50ResultsStraightOnSqlite)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
