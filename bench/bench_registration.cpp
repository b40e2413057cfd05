// The registration's master patient search on a large master file: a search by a last-name prefix, by last and
// first name, by a narrow prefix and by one that matches nobody, each through the patient look-up library as the
// search window runs it.
//
// Beside it, its floor: the statements one search ran, recorded once and run again straight on SQLite against the
// same file, each with its own text and its values bound again at every run as the program binds them (a value
// written into the text would let SQLite plan for that one value once, which is not the work the program asks
// for). The floor's benchmark runs our search between its runs and prints both and their ratio, so that the
// machine's load weighs on the two alike. The window's search (the procedure and the list filled from its rows)
// is measured beside the same floor.
//
// The generated database (500,000 patients) is made once in ER_BENCH_REG_DB (default /tmp/er-bench-reg-500k) and
// reused. Generated last names are a common family name and a number (SANTOS12), so "SANTOS" matches about one
// patient in sixteen.

#include "BenchSupport.h"
#include "core/modPatientLookups.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/FlexGrid.h"
#include "registration/frmMasterSearch.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kPatients = 500000;

QString Folder() { return bench::Folder("ER_BENCH_REG_DB", QStringLiteral("/tmp/er-bench-reg-500k")); }

// Made in main before the first measurement and released before the application ends.
std::unique_ptr<db::Connection> connection;
std::unique_ptr<components::clsPatientSearch> search;

// A statement as the program ran it: its text with its parameters, and the values bound to them.
struct BoundStatement {
    struct Value {
        int type = SQLITE_NULL;
        QByteArray bytes; // text (UTF-8) or blob
        sqlite3_int64 whole = 0;
        double real = 0;
    };
    QByteArray sql;
    std::vector<Value> values; // by parameter number - 1
    bool readOnly = false;
};

// Reads back the values that sqlite3_expanded_sql wrote in place of the parameters of `sql` ("?" and "?NNN"):
// NULL, a whole or real number, a quoted text ('' for a quote) or x'..' for a blob. False when the two texts do
// not line up.
bool ValuesOf(const QByteArray& sql, const QByteArray& expanded, std::vector<BoundStatement::Value>& values)
{
    qsizetype i = 0, j = 0;
    int next = 1;
    auto at = [&](qsizetype k) { return k < expanded.size() ? expanded[k] : '\0'; };
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') { // a literal or a quoted name, copied as it stands
            const char close = c == '[' ? ']' : c;
            qsizetype k = i + 1;
            while (k < sql.size() && !(sql[k] == close && !(close != ']' && k + 1 < sql.size() && sql[k + 1] == close)))
                k += sql[k] == close ? 2 : 1;
            const qsizetype n = std::min(k + 1, sql.size()) - i;
            if (expanded.mid(j, n) != sql.mid(i, n))
                return false;
            i += n, j += n;
            continue;
        }
        if (c != '?') {
            if (at(j) != c)
                return false;
            ++i, ++j;
            continue;
        }
        int number = 0;
        qsizetype k = i + 1;
        for (; k < sql.size() && std::isdigit(static_cast<unsigned char>(sql[k])); ++k)
            number = number * 10 + (sql[k] - '0');
        if (k == i + 1)
            number = next;
        next = number + 1;
        i = k;
        BoundStatement::Value v;
        if (expanded.mid(j, 4) == "NULL") {
            j += 4;
        } else if (at(j) == '\'') {
            v.type = SQLITE_TEXT;
            for (++j; j < expanded.size(); ++j) {
                if (expanded[j] == '\'') {
                    if (at(j + 1) != '\'')
                        break;
                    ++j;
                }
                v.bytes += expanded[j];
            }
            ++j;
        } else if ((at(j) == 'x' || at(j) == 'X') && at(j + 1) == '\'') {
            const qsizetype end = expanded.indexOf('\'', j + 2);
            if (end < 0)
                return false;
            v.type = SQLITE_BLOB;
            v.bytes = QByteArray::fromHex(expanded.mid(j + 2, end - j - 2));
            j = end + 1;
        } else {
            const qsizetype start = j;
            while (j < expanded.size() && std::strchr("0123456789+-.eE", expanded[j]) && expanded[j] != '\0')
                ++j;
            const QByteArray text = expanded.mid(start, j - start);
            if (text.isEmpty())
                return false;
            bool ok = false;
            if (text.contains('.') || text.contains('e') || text.contains('E'))
                v.type = SQLITE_FLOAT, v.real = text.toDouble(&ok);
            else
                v.type = SQLITE_INTEGER, v.whole = text.toLongLong(&ok);
            if (!ok)
                return false;
        }
        if (values.size() < std::size_t(number))
            values.resize(std::size_t(number));
        values[std::size_t(number) - 1] = std::move(v);
    }
    return j == expanded.size();
}

// Every statement SQLite runs in this process while recording, with its own text and its bound values.
class BoundRecorder {
public:
    static BoundRecorder& Get()
    {
        static BoundRecorder r;
        return r;
    }
    // Before the connections to record are opened.
    void Install()
    {
        std::call_once(installed_, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&BoundRecorder::OnOpen)); });
    }
    template <typename F>
    std::vector<BoundStatement> Record(F&& run)
    {
        {
            std::lock_guard lock(mutex_);
            statements_.clear();
            recording_ = true;
        }
        run();
        std::lock_guard lock(mutex_);
        recording_ = false;
        return std::move(statements_);
    }

private:
    static int OnOpen(sqlite3* db, const char**, const struct sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &BoundRecorder::OnProfile, nullptr);
        return SQLITE_OK;
    }
    static int OnProfile(unsigned, void*, void* p, void*)
    {
        BoundRecorder& r = Get();
        std::lock_guard lock(r.mutex_);
        if (!r.recording_)
            return 0;
        auto* stmt = static_cast<sqlite3_stmt*>(p);
        BoundStatement s;
        s.sql = sqlite3_sql(stmt);
        s.readOnly = sqlite3_stmt_readonly(stmt) != 0;
        char* expanded = sqlite3_expanded_sql(stmt);
        const bool read = expanded && ValuesOf(s.sql, expanded, s.values);
        sqlite3_free(expanded);
        if (!read)
            bench::Fail("cannot read the values of " + s.sql.left(200).toStdString());
        r.statements_.push_back(std::move(s));
        return 0;
    }

    std::once_flag installed_;
    std::mutex mutex_;
    std::vector<BoundStatement> statements_;
    bool recording_ = false;
};

// Recorded reads run again straight on a plain connection to the same file: each prepared once, its values bound
// again at every run, stepped through all its rows with its columns read as text.
class BoundReplay {
public:
    BoundReplay(const QString& folder, const std::vector<BoundStatement>& statements) : db_(bench::OpenStraight(folder))
    {
        for (const BoundStatement& s : statements) {
            if (!s.readOnly)
                bench::Fail("the search wrote: " + s.sql.left(200).toStdString());
            runs_.push_back({bench::Prepare(db_, s.sql.constData()), &s});
        }
    }
    ~BoundReplay()
    {
        for (const Run& r : runs_)
            sqlite3_finalize(r.stmt);
        sqlite3_close(db_);
    }
    BoundReplay(const BoundReplay&) = delete;
    BoundReplay& operator=(const BoundReplay&) = delete;

    // Runs the statements once; the time in ns.
    qint64 RunOnce()
    {
        QElapsedTimer t;
        t.start();
        for (const Run& r : runs_) {
            for (std::size_t i = 0; i < r.statement->values.size(); ++i) {
                const BoundStatement::Value& v = r.statement->values[i];
                const int n = int(i) + 1;
                switch (v.type) {
                case SQLITE_TEXT:
                    sqlite3_bind_text(r.stmt, n, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
                    break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(r.stmt, n, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
                    break;
                case SQLITE_INTEGER:
                    sqlite3_bind_int64(r.stmt, n, v.whole);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_bind_double(r.stmt, n, v.real);
                    break;
                default:
                    sqlite3_bind_null(r.stmt, n);
                }
            }
            while (sqlite3_step(r.stmt) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(r.stmt); ++i)
                    sink_ += sqlite3_column_bytes(r.stmt, i) + (sqlite3_column_text(r.stmt, i) != nullptr);
            sqlite3_reset(r.stmt);
            sqlite3_clear_bindings(r.stmt);
        }
        return t.nsecsElapsed();
    }
    int Statements() const { return int(runs_.size()); }

private:
    struct Run {
        sqlite3_stmt* stmt;
        const BoundStatement* statement;
    };
    sqlite3* db_;
    std::vector<Run> runs_;
    qint64 sink_ = 0;
};

void OpenDatabase()
{
    const QString folder = Folder();
    bench::EnsurePatients(folder, kPatients);
    BoundRecorder::Get().Install();
    connection = suitedb::Open(folder);
    search = std::make_unique<components::clsPatientSearch>();
    QString server;
    search->InitConnection(*connection, server);
}

struct Criteria {
    const char* last;
    const char* first;
};
const Criteria kCriteria[] = {
    {"SANTOS", ""},     // a common family name: the first 500 of about 31,000
    {"SANTOS", "JUAN"}, // last and first name
    {"SANTOS12", ""},   // a narrow prefix: a few hundred
    {"ZAMORA", ""},     // nobody
};

int Search(const Criteria& c)
{
    db::Recordset rs = search->PatientClass.ExecuteProcedure(
        QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch"),
        {QString::fromLatin1(c.last), QString::fromLatin1(c.first), QString(), QString(), QString(), QString(), 0, 0});
    return rs.RecordCount();
}

std::string Label(const Criteria& c) { return std::string(c.last) + (*c.first ? std::string("+") + c.first : std::string()); }

constexpr int kIterations = 100;

void BM_MasterPatientSearch(benchmark::State& state)
{
    const Criteria& c = kCriteria[state.range(0)];
    int rows = 0;
    for (auto _ : state) {
        rows = Search(c);
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(Label(c));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_MasterPatientSearch)
    ->ArgName("criteria")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kIterations);

// The floor, each run of it followed by one of our search: the floor's time is the benchmark's; "ours_ms" is the
// mean of ours measured between, and "ratio" ours over the floor.
void BM_MasterPatientSearchStraightOnSqlite(benchmark::State& state)
{
    const Criteria& c = kCriteria[state.range(0)];
    Search(c);
    const std::vector<BoundStatement> statements = BoundRecorder::Get().Record([&] { Search(c); });
    if (statements.empty()) {
        state.SkipWithError("no statement was recorded to run again");
        return;
    }
    BoundReplay replay(Folder(), statements);
    replay.RunOnce();
    qint64 floorNs = 0, oursNs = 0;
    int runs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        const qint64 ns = replay.RunOnce();
        state.SetIterationTime(double(ns) / 1e9);
        floorNs += ns;
        t.start();
        benchmark::DoNotOptimize(Search(c));
        oursNs += t.nsecsElapsed();
        ++runs;
    }
    state.SetLabel(Label(c));
    state.counters["statements"] = replay.Statements();
    state.counters["ours_ms"] = runs ? double(oursNs) / runs / 1e6 : 0;
    state.counters["ratio"] = floorNs ? double(oursNs) / double(floorNs) : 0;
}
BENCHMARK(BM_MasterPatientSearchStraightOnSqlite)
    ->ArgName("criteria")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kIterations);

// The search as the window runs it: the procedure through the patient look-up, and the list filled from its rows.
void BM_MasterSearchWindow(benchmark::State& state)
{
    const Criteria& c = kCriteria[state.range(0)];
    core::PatientSearch = search.get();
    registration::frmMasterSearch w;
    w.txtName[0]->setText(QString::fromLatin1(c.last));
    w.txtName[1]->setText(QString::fromLatin1(c.first));
    w.Search();
    for (auto _ : state)
        w.Search();
    state.SetLabel(Label(c));
    state.counters["rows"] = w.MatchesFound() ? w.grdPatient->Rows() - 1 : 0;
    core::PatientSearch = nullptr;
}
BENCHMARK(BM_MasterSearchWindow)->ArgName("criteria")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    OpenDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    search.reset();
    connection.reset();
    return 0;
}
