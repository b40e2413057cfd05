// A slip of medicines and supplies only has no bill line to name its station: the post records the station of its
// stock lines, and the station's income reports (and the chart's station-list reports that run them) count it.

#include "ChargeWindowFixture.h"

#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "platform/suitedb/SuiteDb.h"
#include "support/SuiteFixture.h"

#include <QDate>
#include <QFile>

namespace {

using charging::frmCharge;
using testsupport::kVisit;

const char* const kReports[] = {"Nurse_Station_Income_Detailed.RPT", "Nurse_Station_Income_Summary.RPT",
                                "IncomeReportPOLV.rpt", "ProcedureCountPOLV.rpt"};

class ChargeIncome : public testsupport::ChargeWindowTest {
protected:
    ~ChargeIncome() override { core::CurrentReport.reset(); }
    // The report over the last month for the ER station, amounts shown, as its menu entry passes its values.
    static QStringList Render(const char* file)
    {
        const QDate today = QDate::currentDate();
        QList<QVariant> values{core::ReportDateText(today.addDays(-30)), core::ReportDateText(today), "ER"};
        if (QString::fromLatin1(file).startsWith(QLatin1String("Nurse_")))
            values << true;
        core::PrepareReport(login::ProgramFolder() + "\\Reports\\" + QString::fromLatin1(file), values);
        return core::CurrentReport ? core::CurrentReport->Render().AllTexts() : QStringList{};
    }
};

// The demo's slips Q9200102, Q9200202 and Q9200602 hold medicines and supplies only: each report counts them.
TEST_F(ChargeIncome, TheDemosMedicineOnlySlipsAreCountedByEveryIncomeReport)
{
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcardStation WHERE StationID = 'ER' AND "
                                   "RefNum IN ('Q9200102', 'Q9200202', 'Q9200602')")),
              3);
    const QStringList detailed = Render(kReports[0]);
    for (const char* slip : {"Q9200102", "Q9200202", "Q9200602"})
        EXPECT_TRUE(detailed.contains(QString::fromLatin1(slip))) << slip;
    for (const char* file : kReports) {
        SCOPED_TRACE(file);
        const QStringList with = Render(file);
        ASSERT_FALSE(with.isEmpty());
        // Without their station the slips drop out of the report: the lines and figures change.
        Exec(QStringLiteral("DELETE FROM INVENTORY..tbInvStockcardStation WHERE RefNum LIKE 'Q92%'"));
        EXPECT_NE(Render(file), with);
        Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcardStation (RefNum, StationID) VALUES "
                            "('Q9200102', 'ER'), ('Q9200202', 'ER'), ('Q9200602', 'ER')"));
        EXPECT_EQ(Render(file), with);
    }
    // Another station's report never counts them.
    core::PrepareReport(login::ProgramFolder() + "\\Reports\\Nurse_Station_Income_Detailed.RPT",
                        {core::ReportDateText(QDate::currentDate().addDays(-30)),
                         core::ReportDateText(QDate::currentDate()), "OPD", true});
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_FALSE(core::CurrentReport->Render().AllTexts().contains("Q9200102"));
}

// A slip the charge window posts with a supply only records the ER station with its stock line, in the post's
// transaction, and shows on the detailed report.
TEST_F(ChargeIncome, APostedSupplyOnlySlipRecordsItsStationAndIsReported)
{
    frmCharge& w = OpenWindow();
    Line(w, 1, {"CS", "CS0001", "GAUZE PAD 4X4", "2", "45", "90", "21"});
    Post(w);
    const QString slip = w.LastSlipNumber();
    ASSERT_FALSE(slip.isEmpty()) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT StationID FROM INVENTORY..tbInvStockcardStation WHERE RefNum = ?"), {slip}),
              "ER");
    EXPECT_TRUE(Render(kReports[0]).contains(slip));

    // A post refused after the stock line leaves no station behind.
    Refuse(QStringLiteral("STATION"), QStringLiteral("tbNurseOxygenMonitoring"), QStringLiteral("INSERT"));
    prompts_.Clear();
    Line(w, 1, {"CS", "CS0001", "GAUZE PAD 4X4", "1", "45", "45", "21"});
    Line(w, 2, {"OX", "OX01", "OXYGEN", "150", "0.4", "60", "", "", "1", "1500", "1350", "7"});
    const int before = Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcardStation"));
    Post(w);
    DropTriggers();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcardStation")), before);
}

// The generated month holds slips of medicines and supplies only, each with its station, so that the benchmarks and
// the tests of a large ER see them.
TEST(ChargeIncomeGenerated, TheGeneratedMonthHoldsMedicineOnlySlipsWithTheirStation)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    suitedb::Generate(c, 6000);
    const auto count = [&](const QString& sql) { return c.OpenRecordset(sql).Value(0).toInt(); };
    const QString stockOnly = QStringLiteral(
        "FROM (SELECT DISTINCT RefNum FROM INVENTORY..tbInvStockcard) s WHERE NOT EXISTS (SELECT 1 FROM "
        "BILLING..tbBillOPDailyOut b WHERE b.RefNum = s.RefNum)");
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) ") + stockOnly), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) ") + stockOnly +
                    QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockcardStation t WHERE "
                                   "t.RefNum = s.RefNum AND t.StationID = 'ER')")),
              0);
    // Every generated slip with stock lines has its station.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT RefNum FROM INVENTORY..tbInvStockcard) s "
                                   "WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockcardStation t WHERE "
                                   "t.RefNum = s.RefNum)")),
              0);
}

} // namespace

namespace {

// A database made before the slips' stations were recorded gets the table on its upgrade, and its earlier ER slips
// (numbers "C...T" of the ER's own counter) count as the ER station's; other references are left alone.
TEST(ChargeIncomeUpgrade, AnEarlierDatabaseGetsTheStationsOfItsERSlips)
{
    testsupport::SourceCopy source;
    const QString step = source.Root() + QStringLiteral("/schema/INVENTORY/012-slipstation.sql");
    QFile file(step);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    ASSERT_TRUE(QFile::remove(step));

    testsupport::SuiteDb old(false, source.Source());
    old.Conn().Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemID, LocationID, RefNum, Quantity, "
                                      "Amount, TransType, TransDate) VALUES ('000090001B', 'CS0001', '21', 'C42T', 1, 45, "
                                      "'I', GETDATE()), ('000090001B', 'CS0001', '21', 'W123', 1, 45, 'I', GETDATE())"));
    source.Write(QStringLiteral("schema/INVENTORY/012-slipstation.sql"), text);
    EXPECT_TRUE(suitedb::Upgrade(old.Folder(), source.Source()).contains(QStringLiteral("INVENTORY 012-slipstation")));
    auto c = suitedb::Open(old.Folder(), source.Source());
    const db::Recordset rs = c->OpenRecordset(QStringLiteral("SELECT RefNum, StationID FROM INVENTORY..tbInvStockcardStation"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(0), "C42T");
    EXPECT_EQ(rs.Text(1), "ER");
}

} // namespace
