// Dates as the lists read and the statements write them: a date text of the database read into a date (the grid's
// cell text, the database layer's reading), and a date written as the text the database stores; beside each, the
// same conversion done by SQLite's own date functions on the same texts.

#include "platform/db/Value.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sqlite3.h>

#include <vector>

namespace {

// A thousand admission times over a few years, as the database returns them.
const std::vector<QString>& Texts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> out;
        const QDateTime start(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < 1000; ++i)
            out.push_back(start.addSecs(qint64(i) * 97531).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        return out;
    }();
    return texts;
}

// What the patient list shows in a date column: the text read once as a date and shown in the general date form.
void BM_GridDateCellText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const QString& text = Texts()[i++ % Texts().size()];
        const auto date = vb::TryCDate(text);
        benchmark::DoNotOptimize(date ? vb::CStr(QVariant(*date)) : text);
    }
}
BENCHMARK(BM_GridDateCellText);

void BM_DatabaseDateTextRead(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db::ParseDateText(Texts()[i++ % Texts().size()]));
}
BENCHMARK(BM_DatabaseDateTextRead);

void BM_StoredDateTextWritten(benchmark::State& state)
{
    std::vector<QDateTime> dates;
    for (const QString& t : Texts())
        dates.push_back(db::ParseDateText(t));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db::IsoDateText(dates[i++ % dates.size()]));
}
BENCHMARK(BM_StoredDateTextWritten);

// SQLite reading the same texts and writing them back in the list's form.
void BM_DateTextStraightOnSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT strftime('%m/%d/%Y %H:%M:%S', ?)", -1, &stmt, nullptr);
    std::vector<QByteArray> texts;
    for (const QString& t : Texts())
        texts.push_back(t.toUtf8());
    std::size_t i = 0;
    for (auto _ : state) {
        const QByteArray& t = texts[i++ % texts.size()];
        sqlite3_bind_text(stmt, 1, t.constData(), int(t.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_DateTextStraightOnSqlite);

} // namespace

ER_BENCHMARK_MAIN()
