// The station's income reports: the detailed and summary reports (four values: the period, the station and whether
// amounts show) and the procedure count and income by day (three values). Each is rendered on the demo database as
// its menu entries pass their values, and on a small fixture where the period, the station and the amount flag
// decide which lines and which figures print.

#include "core/ProgramState.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kDetailed = QStringLiteral("Nurse_Station_Income_Detailed.RPT");
const QString kSummary = QStringLiteral("Nurse_Station_Income_Summary.RPT");
const QString kProcedureCount = QStringLiteral("ProcedureCountPOLV.rpt");
const QString kIncomeByDay = QStringLiteral("IncomeReportPOLV.rpt");

class IncomeReports : public ::testing::Test {
protected:
    explicit IncomeReports(bool demo = true) : session_(demo)
    {
        core::HospitalName = "ER GENERAL HOSPITAL";
        core::HospitalAddress = "12 RIZAL AVENUE, MANILA";
    }
    ~IncomeReports() override
    {
        core::CurrentReport.reset();
        core::HospitalName.clear();
        core::HospitalAddress.clear();
    }
    static QStringList Render(const QString& file, const QList<QVariant>& values)
    {
        core::PrepareReport(login::ProgramFolder() + "\\Reports\\" + file, values);
        if (!core::CurrentReport)
            return {};
        return core::CurrentReport->Render().AllTexts();
    }
    static QString Joined(const QStringList& texts) { return texts.join(u'|'); }

    testsupport::CoreSession session_;
};

// Every file as its menu entries pass their values, on the demo database: the header shows what was asked, and the
// month's demo visits show with their slips, patients, departments and items; the out-patient department's slip of
// the last demo visit never shows on the ER's reports. Each one also prints to PDF.
TEST_F(IncomeReports, EachFileShowsItsValuesAndTheMonthsDemoCharges)
{
    const QDate today = QDate::currentDate();
    const QString from = core::ReportDateText(today.addDays(-30));
    const QString to = core::ReportDateText(today);
    const QString period = QStringLiteral("From %1 to %2").arg(from, to);
    // The doctor's fee of the first demo visit, posted ten minutes after it came twenty days ago.
    const QString feeDay = core::ReportDateText(QDateTime::currentDateTime().addDays(-20).addSecs(600).date());
    struct Case {
        QString file;
        QList<QVariant> values;
        QStringList expected;
    };
    const Case cases[] = {
        {kDetailed, {from, to, "ER", true},
         {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE, MANILA", "INCOME REPORT (DETAILED)", period,
          "Station: ER", "LB - LABORATORY", "N9600101", "UY, ROMEO LIM",
          "COMPLETE BLOOD COUNT", "BIOGESIC", "1,000.00", "Total for LABORATORY", "Grand Total"}},
        {kSummary, {from, to, "ER", true},
         {"ER GENERAL HOSPITAL", "INCOME REPORT (SUMMARY)", period, "Station: ER",
          "LABORATORY", "X-RAY", "PHARMACY", "CENTRAL SUPPLY", "Grand Total"}},
        {kProcedureCount, {from, to, "ER"},
         {"ER GENERAL HOSPITAL", "PROCEDURE AND ITEM COUNT", period, "Station: ER", "ER - EMERGENCY ROOM", "SUTURING",
          "WOUND DRESSING", "NEBULIZATION", "GAUZE PAD 4X4"}},
        {kIncomeByDay, {from, to, "ER"},
         {"ER GENERAL HOSPITAL", "INCOME REPORT BY DEPARTMENT AND DAY", period, "Station: ER", "MD - DOCTORS FEE",
          feeDay}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QStringList texts = Render(c.file, c.values);
        for (const QString& s : c.expected)
            EXPECT_TRUE(texts.contains(s)) << c.file.toStdString() << ": " << s.toStdString() << "\n"
                                           << Joined(texts).toStdString();
        EXPECT_FALSE(Joined(texts).contains("N9600402")) << c.file.toStdString();
        ASSERT_TRUE(core::CurrentReport);
        const QString pdf = dir.filePath(QFileInfo(c.file).completeBaseName() + ".pdf");
        core::CurrentReport->PrintToPdf(pdf);
        EXPECT_GT(QFileInfo(pdf).size(), 1000) << c.file.toStdString();
    }
}

// A small month of March 2024: the ER's lines on both bill files and the stock issued on its slip, lines a minute
// either side of the month, and the out-patient department's slip with its own stock line.
class IncomeReportLines : public IncomeReports {
protected:
    IncomeReportLines() : IncomeReports(false)
    {
        db::Connection& c = session_.Conn();
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) "
                  "VALUES ('00000001', 'UMALI', 'JOSE', 'RIVERA')");
        const char* bill = "INSERT INTO BILLING..%1 (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, "
                           "Amount, TransDate, UserID, StationID) VALUES ('00000001', ?, ?, ?, ?, ?, 1, ?, ?, 'NURSE1', ?)";
        struct Line {
            const char* table;
            const char* visit;
            const char* department;
            const char* item;
            const char* description;
            const char* slip;
            double amount;
            const char* when;
            const char* station;
        };
        const Line lines[] = {
            {"tbBillOPDailyOut", "000000001B", "ER", "5914", "ER FEE", "T1", 500, "2024-03-01 00:00:00", "ER"},
            {"tbBillOPDailyOut", "000000001B", "LB", "LB001", "CBC", "T1", 350, "2024-03-31 23:59:00", "ER"},
            {"tbBillDailyBill", "000000001", "ER", "5940", "NEBULIZATION", "T4", 80, "2024-03-20 10:00:00", "ER"},
            {"tbBillOPDailyOut", "000000001B", "XR", "XR001", "CHEST PA", "T2", 450, "2024-04-01 00:00:00", "ER"},
            {"tbBillOPDailyOut", "000000001B", "MD", "1001", "PROFESSIONAL FEE", "T0", 1000, "2024-02-29 23:59:00",
             "ER"},
            {"tbBillOPDailyOut", "000000001B", "US", "US001", "WHOLE ABDOMEN", "T3", 700, "2024-03-10 09:00:00",
             "OPD"},
        };
        for (const Line& l : lines)
            c.Execute(QString::fromLatin1(bill).arg(QLatin1String(l.table)),
                      {l.visit, l.department, l.item, l.description, l.slip, l.amount, l.when, l.station});
        const char* stock = "INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, "
                            "Quantity, Amount, TransType, TransDate, UserID, RevenueID) VALUES "
                            "('00000001', '000000001B', ?, ?, ?, 2, ?, 'I', '2024-03-15 08:00:00', 'NURSE1', ?)";
        c.Execute(stock, {"PH0001", "20", "T1", 24, "PH"});
        c.Execute(stock, {"CS0001", "21", "T3", 45, "CS"});
    }
};

TEST_F(IncomeReportLines, ThePeriodTheStationAndTheAmountFlagDecideWhatPrints)
{
    struct Case {
        const char* what;
        QString file;
        QList<QVariant> values;
        QStringList shown;
        QStringList hidden;
    };
    const QString from = "03/01/2024", to = "03/31/2024";
    const Case cases[] = {
        {"the ER's lines of the month, both bill files and the stock of its slip", kDetailed,
         {from, to, "ER", true},
         {"T1", "T4", "UMALI, JOSE RIVERA", "500.00", "350.00", "80.00", "24.00", "954.00", "Lines 4"},
         {"T0", "T2", "T3", "1,000.00", "450.00", "700.00", "45.00"}},
        {"the other station's lines, its stock with them", kDetailed, {from, to, "OPD", true},
         {"T3", "700.00", "45.00", "745.00", "Lines 2"},
         {"T1", "T4", "500.00"}},
        {"no amounts and no money totals, the lines still counted", kDetailed, {from, to, "ER", false},
         {"T1", "T4", "Lines 4", "Station: ER"},
         {"500.00", "954.00", "0.00", "24.00"}},
        {"the summary's departments, counts and totals", kSummary, {from, to, "ER", true},
         {"ER", "LB", "PH", "580.00", "350.00", "24.00", "954.00", "Charges 4"},
         {"XR", "MD", "US", "CS", "1,000.00"}},
        {"the summary without amounts", kSummary, {from, to, "ER", false},
         {"ER", "LB", "PH", "2", "Charges 4"},
         {"580.00", "954.00", "0.00"}},
        {"the count of each item", kProcedureCount, {from, to, "ER"},
         {"5914", "5940", "LB001", "PH0001", "CBC"},
         {"XR001", "1001", "US001", "CS0001"}},
        {"the income of each day", kIncomeByDay, {from, to, "ER"},
         {"03/01/2024", "03/15/2024", "03/20/2024", "03/31/2024", "954.00"},
         {"02/29/2024", "04/01/2024", "03/10/2024"}},
    };
    for (const Case& c : cases) {
        const QStringList texts = Render(c.file, c.values);
        for (const QString& s : c.shown)
            EXPECT_TRUE(texts.contains(s)) << c.what << ": " << s.toStdString() << "\n" << Joined(texts).toStdString();
        for (const QString& s : c.hidden)
            EXPECT_FALSE(texts.contains(s)) << c.what << ": " << s.toStdString() << "\n" << Joined(texts).toStdString();
    }
}

} // namespace
