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
