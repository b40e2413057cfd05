#include "platform/suitedb/SuiteDb.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

QStringList Indexes(db::Connection& c)
{
    QStringList out;
    for (db::Recordset rs = c.OpenRecordset("SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name");
         !rs.IsEOF(); rs.MoveNext())
        out << rs.Text(0) + " " + rs.Text(1);
    return out;
}

// The generators load their tables without the secondary indexes and build them afterwards: every index the schema
// defines is there again, as defined, and the rows are as a registration would leave them.
TEST(Generate, LeavesEveryIndexAsTheSchemaDefinesItAndTheVisitsInTimeOrder)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    const QStringList before = Indexes(c);
    ASSERT_GT(before.size(), 10);

    suitedb::Generate(c, 1000);
    EXPECT_EQ(Indexes(c), before);
    const int first = suitedb::GeneratePatients(c, 120);
    EXPECT_EQ(Indexes(c), before);
    EXPECT_EQ(first, 334) << "after the 333 patients of the visits";

    EXPECT_EQ(c.OpenRecordset("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbERMaster e "
                              "ON e.IdNum = o.IdNum AND e.HospNum = o.HospNum").Value(0).toInt(), 1000);
    EXPECT_EQ(c.OpenRecordset("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster").Value(0).toInt(), 333 + 120);
    // Stored as the embedded database stores every date, newest visit last.
    const QRegularExpression iso(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$)");
    QString previous;
    for (db::Recordset rs = c.OpenRecordset("SELECT AdmDate, DcrDate FROM PATIENT_DATA..tbOutPatient ORDER BY IdNum");
         !rs.IsEOF(); rs.MoveNext()) {
        ASSERT_TRUE(iso.match(rs.Text(0)).hasMatch()) << rs.Text(0).toStdString();
        ASSERT_GE(rs.Text(0), previous);
        previous = rs.Text(0);
    }
    db::Recordset birth = c.OpenRecordset("SELECT BirthDate FROM PATIENT_DATA..tbMaster WHERE HospNum = '00000001'");
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d{2}-\d{2}$)").match(birth.Text(0)).hasMatch()) << birth.Text(0).toStdString();
    EXPECT_EQ(c.OpenRecordset("SELECT LastNumber FROM PATIENT_DATA..tbERNumberCounter WHERE CounterName = 'IDNUM'")
                  .Value(0).toInt(), 1000);
}

} // namespace

namespace {

// The last month of a generated database holds what the station's month holds: the visits that left the ER carry
// their disposition, and every visit of the month its charges under the ER station, dated within the visit; older
// visits get no charges.
TEST(Generate, GivesTheLastMonthsVisitsTheirDispositionsAndChargesWithinTheVisit)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    suitedb::Generate(c, 12000);
    // A day's margin on either side of the month: the clock moves on between the generation and the checks.
    const QString month = "o.AdmDate >= DATEADD(day, -29, GETDATE())";
    const QString older = "o.AdmDate < DATEADD(day, -31, GETDATE())";
    auto count = [&](const QString& sql) { return c.OpenRecordset(sql).Value(0).toInt(); };

    const int visits = count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o WHERE " + month);
    ASSERT_GT(visits, 50);
    // Every visit of the month has its fee, on a slip of its own; older visits have nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o JOIN BILLING..tbBillOPDailyOut b "
                    "ON b.IdNum = o.IdNum AND b.ItemID = '5914' WHERE " + month),
              visits);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT IdNum FROM BILLING..tbBillOPDailyOut GROUP BY IdNum "
                    "HAVING COUNT(DISTINCT RefNum) <> 1) x"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut b JOIN PATIENT_DATA..tbOutPatient o "
                    "ON o.IdNum = b.IdNum WHERE " + older),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ISNULL(StationID, '') <> 'ER'"), 0);
    // No line outside its visit: after the arrival, and before the discharge of a visit that left.
    for (const char* table : {"BILLING..tbBillOPDailyOut", "INVENTORY..tbInvStockcard"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 b JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = b.IdNum "
                                       "WHERE b.TransDate < o.AdmDate OR b.TransDate > ISNULL(o.DcrDate, GETDATE())")
                            .arg(table)),
                  0)
            << table;
    // The visits of the month that left have their status letter, the discharge date in both records and the chief
    // complaint; a visit still in the ER has no status letter.
    const int left = count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o WHERE o.DcrDate IS NOT NULL AND " + month);
    ASSERT_GT(left, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbERMaster e "
                    "ON e.IdNum = o.IdNum AND e.Dcrdate = o.DcrDate JOIN PATIENT_DATA..tboutpatienthistory h "
                    "ON h.IDNum = o.IdNum WHERE o.OPDStatus IN ('E', 'A', 'M', 'R', 'S', 'D') AND o.DcrDate > o.AdmDate "
                    "AND o.Service1 IS NOT NULL AND " + month),
              left);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o WHERE o.DcrDate IS NULL "
                    "AND o.OPDStatus IS NOT NULL"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbERDeathMaster"),
              count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o WHERE o.OPDStatus = 'D'"));
}

} // namespace
