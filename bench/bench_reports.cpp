// The report runtime on a report of 1,000 rows: the station logs of one day over the embedded database, opened,
// run and written to PDF (the target is well under a second), and the parts of that: the query and layout alone,
// and the Excel export. Beside the query and layout, its floor: the statements it ran, recorded once and run again
// straight on SQLite against the same file.

#include "BenchSupport.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "platform/suitedb/SuiteDb.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kRows = 1000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
    QString definition;

    QString Folder() const { return QDir(dir.path()).filePath(QStringLiteral("suite")); }

    Fixture()
    {
        suitedb::Create(Folder(), suitedb::CreateOptions{});
        conn = suitedb::Open(Folder());
        db::Transaction t(*conn);
        for (int i = 0; i < kRows; ++i)
            conn->Execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, "
                                         "Hostname, StationID) VALUES (?, ?, ?, ?, ?, ?)"),
                          {QStringLiteral("%1B").arg(i, 7, 10, QChar(u'0')),
                           QStringLiteral("2024-03-05 %1:%2:00").arg(i / 60 % 24, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')),
                           QStringLiteral("Registered the patient and posted the ER fee, entry %1").arg(i),
                           QStringLiteral("NURSE%1").arg(i % 7), QStringLiteral("ER-WS%1").arg(i % 3), "ER"});
        t.Commit();
        const QString source = QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath()).filePath(QStringLiteral("../Reports"));
        definition = reports::ResolveReportPath(QStringLiteral("StationLogs.rpt"),
                                                {source, QDir(QCoreApplication::applicationDirPath()).filePath("Reports")});
    }

    std::unique_ptr<reports::Report> Open() const
    {
        auto r = reports::Report::Open(definition);
        r->SetConnection(conn.get());
        r->SetText(0, QStringLiteral("ER GENERAL HOSPITAL"));
        r->SetText(1, QStringLiteral("12 Rizal Avenue"));
        r->SetParameterValues({QDate(2024, 3, 5), QDate(2024, 3, 5), QStringLiteral("NURSE1")});
        return r;
    }
};

Fixture& Data()
{
    static Fixture f;
    return f;
}

void BM_ReportToPdf(benchmark::State& state)
{
    const QString pdf = QDir(Data().dir.path()).filePath(QStringLiteral("logs.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const auto report = Data().Open();
        const reports::Document doc = report->Render();
        reports::WritePdf(doc, pdf);
        pages = doc.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

void BM_QueryAndLayout(benchmark::State& state)
{
    const auto report = Data().Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(report->Render());
}
BENCHMARK(BM_QueryAndLayout)->Unit(benchmark::kMillisecond);

void BM_QueryStraightOnSqlite(benchmark::State& state)
{
    const auto report = Data().Open();
    report->Render();
    const std::vector<bench::Statement> statements = bench::Record([&] { benchmark::DoNotOptimize(report->Render()); });
    bench::MeasureReplay(state, Data().Folder(), statements);
}
BENCHMARK(BM_QueryStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ExportExcel(benchmark::State& state)
{
    const QString file = QDir(Data().dir.path()).filePath(QStringLiteral("logs.xlsx"));
    const auto report = Data().Open();
    for (auto _ : state)
        report->ExportToExcel(file);
}
BENCHMARK(BM_ExportExcel)->Unit(benchmark::kMillisecond);

// The year reports of a large ER: 200,000 generated visits (ER_BENCH_REPORTS_DB names the folder), each report over
// the last whole year as its "By Year" menu entry runs it. For each: the query through the program's connection,
// beside its floor (the same statement straight on SQLite), and the query with the layout.
constexpr int kYearVisits = 200000;

QString YearFolder() { return bench::Folder("ER_BENCH_REPORTS_DB", QStringLiteral("/tmp/er-bench-reports-200k")); }

struct YearReport {
    const char* file;
    bool hospitalTexts; // the hospital's name and address passed as parameters after the dates
};

const YearReport kYearReports[] = {
    {"Age Of Patient.RPT", true},
    {"ER_Registry_Report_Fesk.rpt", false},
    {"ER_Census_Report_New.RPT", false},
    {"ER_Discharges_Report_New.RPT", false},
};

struct YearData {
    std::unique_ptr<db::Connection> conn;
    QDate from, to;
};

YearData& Year()
{
    static YearData y = [] {
        YearData y;
        bench::EnsureGenerated(YearFolder(), kYearVisits);
        y.conn = suitedb::Open(YearFolder());
        // The last whole year the generated visits cover.
        const QDateTime last = y.conn->OpenRecordset(QStringLiteral("SELECT MAX(AdmDate) FROM PATIENT_DATA..tbOutPatient"))
                                   .Value(0)
                                   .toDateTime();
        const int year = last.date().year() - 1;
        y.from = QDate(year, 1, 1);
        y.to = QDate(year, 12, 31);
        return y;
    }();
    return y;
}

std::unique_ptr<reports::Report> OpenYear(const YearReport& r)
{
    const QString source = QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath()).filePath(QStringLiteral("../Reports"));
    const QString file = reports::ResolveReportPath(QString::fromLatin1(r.file),
                                                    {source, QDir(QCoreApplication::applicationDirPath()).filePath("Reports")});
    if (file.isEmpty())
        bench::Fail(std::string(r.file) + " not found");
    auto report = reports::Report::Open(file);
    report->SetConnection(Year().conn.get());
    report->SetText(0, QStringLiteral("ER GENERAL HOSPITAL"));
    report->SetText(1, QStringLiteral("12 Rizal Avenue"));
    QList<QVariant> values = {Year().from, Year().to};
    if (r.hospitalTexts)
        values << QStringLiteral("ER GENERAL HOSPITAL") << QStringLiteral("12 Rizal Avenue");
    report->SetParameterValues(values);
    return report;
}

void BM_YearQuery(benchmark::State& state)
{
    const auto report = OpenYear(kYearReports[state.range(0)]);
    state.SetLabel(kYearReports[state.range(0)].file);
    std::size_t rows = 0;
    for (auto _ : state) {
        QStringList columns;
        rows = report->Rows(columns).size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_YearQuery)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_YearQueryStraightOnSqlite(benchmark::State& state)
{
    const auto report = OpenYear(kYearReports[state.range(0)]);
    state.SetLabel(kYearReports[state.range(0)].file);
    const std::vector<bench::Statement> statements = bench::Record([&] {
        QStringList columns;
        benchmark::DoNotOptimize(report->Rows(columns));
    });
    bench::MeasureReplay(state, YearFolder(), statements);
}
BENCHMARK(BM_YearQueryStraightOnSqlite)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_YearQueryAndLayout(benchmark::State& state)
{
    const auto report = OpenYear(kYearReports[state.range(0)]);
    state.SetLabel(kYearReports[state.range(0)].file);
    int pages = 0;
    for (auto _ : state)
        pages = report->Render().PageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_YearQueryAndLayout)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
