// The station's detailed income report over a month of a large ER: 1,000,000 generated visits (300 a day) whose last
// month holds well over 10,000 charge lines of the ER station. The report is opened, run and written to PDF as the
// Reports menu prints it (the target is under 2 s), and beside its query and layout alone, the floor: the statements
// it ran, recorded once and run again straight on SQLite against the same file.
//
// The generated database is made once in ER_BENCH_INCOME_DB (default /tmp/er-bench-income-1m) and reused.

#include "BenchSupport.h"
#include "core/modReportPickerValues.h"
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

constexpr int kVisits = 1000000;
constexpr int kLeastLines = 10000;

QString Folder() { return bench::Folder("ER_BENCH_INCOME_DB", QStringLiteral("/tmp/er-bench-income-1m")); }

struct Setup {
    std::unique_ptr<db::Connection> conn;
    QString definition;
    QString from, to; // the month as the period picker leaves it
    int lines = 0;    // the station's charge lines of the month
    QTemporaryDir dir;
};

Setup& Get()
{
    static Setup s = [] {
        Setup s;
        bench::EnsureGenerated(Folder(), kVisits);
        s.conn = suitedb::Open(Folder());
        const QDate today = QDate::currentDate();
        s.from = core::ReportDateText(today.addDays(-30));
        s.to = core::ReportDateText(today);
        const db::Args period = {db::DateArg{QDateTime(today.addDays(-30), QTime(0, 0)), QStringLiteral("mm/dd/yyyy")},
                                 db::DateArg{QDateTime(today.addDays(1), QTime(0, 0)), QStringLiteral("mm/dd/yyyy")}};
        s.lines = s.conn->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE StationID = 'ER' "
                                                       "AND TransDate >= ? AND TransDate < ?"),
                                        period)
                      .Value(0)
                      .toInt() +
                  s.conn->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE TransDate >= ? "
                                                       "AND TransDate < ?"),
                                        period)
                      .Value(0)
                      .toInt();
        if (s.lines < kLeastLines)
            bench::Fail(Folder().toStdString() + " holds " + std::to_string(s.lines) +
                        " charge lines in the last month (a database generated before the month's charges): remove it "
                        "to make it again");
        const QString source = QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath()).filePath(QStringLiteral("../Reports"));
        s.definition = reports::ResolveReportPath(QStringLiteral("Nurse_Station_Income_Detailed.RPT"),
                                                  {source, QDir(QCoreApplication::applicationDirPath()).filePath("Reports")});
        if (s.definition.isEmpty())
            bench::Fail("Nurse_Station_Income_Detailed.RPT not found");
        return s;
    }();
    return s;
}

std::unique_ptr<reports::Report> Open(bool showAmounts = true)
{
    Setup& s = Get();
    auto r = reports::Report::Open(s.definition);
    r->SetConnection(s.conn.get());
    r->SetText(0, QStringLiteral("ER GENERAL HOSPITAL"));
    r->SetText(1, QStringLiteral("12 Rizal Avenue"));
    r->SetParameterValues({s.from, s.to, QStringLiteral("ER"), showAmounts});
    return r;
}

void BM_DetailedIncomeToPdf(benchmark::State& state)
{
    const QString pdf = QDir(Get().dir.path()).filePath(QStringLiteral("income.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const auto report = Open();
        const reports::Document doc = report->Render();
        reports::WritePdf(doc, pdf);
        pages = doc.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["lines"] = Get().lines;
}
BENCHMARK(BM_DetailedIncomeToPdf)->Unit(benchmark::kMillisecond);

void BM_DetailedIncomeQueryAndLayout(benchmark::State& state)
{
    const auto report = Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(report->Render());
}
BENCHMARK(BM_DetailedIncomeQueryAndLayout)->Unit(benchmark::kMillisecond);

void BM_DetailedIncomeQueryStraightOnSqlite(benchmark::State& state)
{
    const auto report = Open();
    report->Render();
    const std::vector<bench::Statement> statements = bench::Record([&] { benchmark::DoNotOptimize(report->Render()); });
    bench::MeasureReplay(state, Folder(), statements);
}
BENCHMARK(BM_DetailedIncomeQueryStraightOnSqlite)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

ER_WIDGETS_BENCHMARK_MAIN()
