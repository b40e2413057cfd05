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

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
