// The result lists of a visit with many results: 500 laboratory results and 50 radiology results (20 X-ray, 15
// ultrasound, 15 CT, rich-text interpretations), through the result library, beside the same statements run
// straight on SQLite; and the reading of the 50 interpretations into text documents.
//
// The generated database (1,000,000 ER visits) is made once in ER_BENCH_RESULTS_DB (default
// /tmp/er-bench-results-1m) and reused; the visit's results are added to it the first time.

#include "BenchSupport.h"

#include "platform/components/ComponentObjects.h"
#include "platform/db/Connection.h"
#include "platform/ui/RtfReader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include <sqlite3.h>

namespace {

constexpr int kVisits = 1000000;
// Key of the one visit whose results are seeded and read back. The seeding check, the inserts and
// both result queries use it, so changing it makes a reused database be seeded again under the new
// key.
const QString kVisit = QStringLiteral("BENCHRES01");

QString Folder() { return bench::Folder("ER_BENCH_RESULTS_DB", QStringLiteral("/tmp/er-bench-results-1m")); }

// Only %1 varies, so the texts differ by their exam number alone. The seeding stores this text and
// the reading benchmark builds it directly, so both work on the same kind of markup.
QString Interpretation(int i)
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red0\\green0\\blue128;}"
                          "\\pard\\qc\\b\\fs28 EXAMINATION %1\\b0\\fs20\\par\\pard\\cf1\\i Findings:\\i0\\cf0  "
                          "The heart is not enlarged. The lungs are clear. No pleural effusion.\\par "
                          "\\ul Impression:\\ulnone  normal study.\\par}")
        .arg(i);
}

db::Connection& Get()
{
    // The lambda runs on the first call only; later calls return the same connection, which stays
    // open until the program ends.
    static std::unique_ptr<db::Connection> conn = [] {
        bench::EnsureGenerated(Folder(), kVisits);
        auto c = suitedb::Open(Folder());
        // Only the laboratory table is checked. Its rows stand for the radiology rows too, because
        // all of them are committed together below.
        if (c->OpenRecordset(QStringLiteral("SELECT RequestNum FROM LABORATORY..tbLBResultMaster WHERE IdNum = ?"),
                             {kVisit})
                .IsEOF()) {
            // One transaction makes the seeding all or nothing. Without it, an interrupted run
            // could leave laboratory rows behind, and the next run would skip the missing
            // radiology results.
            c->BeginTrans();
            // Ten results share each RefNum and each result falls seven minutes after the one
            // before. For i = 37 the row is BRL00037 under BCS3, exam LB001 in HEMA, dated 259
            // minutes after 08:00, which is 12:19.
            for (int i = 0; i < 500; ++i)
                c->Execute(QStringLiteral("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, "
                                          "LabExamID, SectionID, ResultDate, Status) VALUES (?, ?, 'BENCH', ?, ?, ?, "
                                          "DATEADD(minute, ?, '2020-01-03 08:00:00'), 'V')"),
                           {QStringLiteral("BRL%1").arg(i, 5, 10, QLatin1Char('0')), kVisit,
                            QStringLiteral("BCS%1").arg(i / 10), i % 2 ? QStringLiteral("LB001") : QStringLiteral("LB010"),
                            i % 2 ? QStringLiteral("HEMA") : QStringLiteral("CHEM"), i * 7});
            const struct {
                const char* table;
                int count;
            } sections[] = {{"tbXRResult", 20}, {"tbUlResult", 15}, {"tbCTResult", 15}};
            for (const auto& section : sections)
                for (int i = 0; i < section.count; ++i) {
                    // Characters 2 and 3 of the table name keep the numbers apart between tables:
                    // tbXRResult gives BRXR0, tbUlResult gives BRUl0.
                    const QString num = QStringLiteral("BR%1%2").arg(QLatin1String(section.table).mid(2, 2)).arg(i);
                    // The table name is put into the text because SQL cannot bind an identifier;
                    // the values are bound.
                    c->Execute(QStringLiteral("INSERT INTO RADIOLOGY..%1 (RequestNum, IdNum, HospNum, Description, "
                                              "ResultDate, Interpretation, Radiologist, Status) VALUES (?, ?, 'BENCH', "
                                              "'EXAM', DATEADD(hour, ?, '2020-01-03 08:00:00'), ?, '1004', 'V')")
                                   .arg(QLatin1String(section.table)),
                               {num, kVisit, i, Interpretation(i)});
                    // Gives each request a date one hour before the earliest result; the straight
                    // query looks it up by RequestNum.
                    c->Execute(QStringLiteral("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, RequestNum, "
                                              "RequestDate) VALUES (?, ?, '2020-01-03 07:00:00')"),
                               {kVisit, num});
                }
            c->CommitTrans();
        }
        return c;
    }();
    return *conn;
}

void BM_GetResults(benchmark::State& state)
{
    db::Connection& c = Get();
    const components::clsResults results;
    // The kind is passed as text, made before the loop so the conversion is not timed.
    const QString kind = QString::number(state.range(0));
    int rows = 0;
    for (auto _ : state)
        rows = results.GetResults(c, kVisit, kind).RecordCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_GetResults)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_GetResultsStraightOnSqlite(benchmark::State& state)
{
    // Called for its effect: the database must be generated and seeded before the plain connection
    // opens it.
    Get();
    const char* tables[] = {"tbXRResult", "tbUlResult", "tbCTResult"};
    // Kinds 1 to 3 pick tables[0] to tables[2]; 4 takes the laboratory branch, so the array is
    // never indexed past its end.
    const std::string sql =
        state.range(0) == 4
            ? std::string("SELECT m.RequestNum, m.ResultDate, m.LabExamID, e.LabExam, s.SectionName, m.RefNum "
                          "FROM tbLBResultMaster m LEFT JOIN tbCoLabExam e ON e.LabExamID = m.LabExamID "
                          "LEFT JOIN tbLBSection s ON s.SectionID = COALESCE(m.SectionID, e.LabSectionID) "
                          "WHERE m.IdNum = ?1 AND m.Status = 'V' ORDER BY m.ResultDate, m.RequestNum")
            : std::string("SELECT r.RequestNum, r.Description, (SELECT MIN(c.RequestDate) FROM "
                          "TBNURSECOMMUNICATIONFILE c WHERE c.RequestNum = r.RequestNum), r.ResultDate, d.LastName, "
                          "d.FirstName, d.MiddleName, r.Interpretation FROM ") +
                  tables[state.range(0) - 1] +
                  " r LEFT JOIN tbCoDoctor d ON d.DoctorID = r.Radiologist WHERE r.IdNum = ?1 AND r.Status = 'V' "
                  "ORDER BY r.ResultDate, r.RequestNum";
    // Must outlive the loop, since SQLITE_STATIC tells SQLite to keep the pointer and not copy the
    // bytes.
    const QByteArray visit = kVisit.toUtf8();
    sqlite3* db = bench::OpenStraight(Folder());
    sqlite3_stmt* stmt = bench::Prepare(db, sql.c_str());
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(stmt, 1, visit.constData(), int(visit.size()), SQLITE_STATIC);
        rows = 0;
        // Rows are stepped and counted but no column is read, so copying values out is not part of
        // this figure.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
        // A statement must be reset before it can be bound again in the next pass.
        sqlite3_reset(stmt);
    }
    state.counters["rows"] = rows;
    // Finalized first, because sqlite3_close refuses to close a connection that still has open
    // statements.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_GetResultsStraightOnSqlite)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Every interpretation of the visit read into a text document (a tab reads only the one clicked).
void BM_ReadFiftyInterpretations(benchmark::State& state)
{
    std::vector<QString> texts;
    for (int i = 0; i < 50; ++i)
        texts.push_back(Interpretation(i));
    // One iteration reads all fifty texts, each into a new document whose construction and
    // destruction are timed too.
    for (auto _ : state)
        for (const QString& t : texts) {
            QTextDocument d;
            ui::RtfToDocument(t, d);
            benchmark::DoNotOptimize(d.characterCount());
        }
}
BENCHMARK(BM_ReadFiftyInterpretations)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is made, as Qt picks its platform plugin there; no display is
    // then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
