// The summary by service: what ER_SummaryService prepares for a period, kept apart per connection, and the report
// that prints it for both of its callers (the hospital's two values alone, or with the period).

#include "core/ProgramState.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

namespace {

const QString kProcedure = QStringLiteral("PATIENT_DATA..ER_SummaryService");
const QString kReport = QStringLiteral("ERSummaryByService.RPT");

QString Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")); }

QStringList After(const QStringList& texts, const QString& label, int count)
{
    const qsizetype at = texts.indexOf(label);
    return at < 0 ? QStringList() : texts.mid(at + 1, count);
}

class SummaryService : public ::testing::Test {
protected:
    SummaryService()
    {
        core::HospitalName = QStringLiteral("ER GENERAL HOSPITAL");
        core::HospitalAddress = QStringLiteral("12 RIZAL AVENUE, MANILA");
        core::SiteCode = QStringLiteral("BALQ");
        // March: two medicine visits (a man sent home, a woman who absconded) and one without a service; April:
        // a surgery visit; and an out-patient visit of March that never came through the ER.
        struct Visit {
            const char* idNum;
            const char* sex;
            const char* admitted;
            const char* status;
            const char* service;
            bool er;
        };
        const Visit visits[] = {{"000092201B", "M", "2024-03-01 00:00:00", "E", "MED", true},
                                {"000092202B", "F", "2024-03-31 23:59:00", "S", "MED", true},
                                {"000092203B", "F", "2024-03-15 10:00:00", "K", "", true},
                                {"000092204B", "M", "2024-04-02 08:00:00", "A", "SUR", true},
                                {"000092205B", "M", "2024-03-20 08:00:00", "E", "MED", false}};
        db::Connection& c = session_.Conn();
        c.Execute("INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('MED', 'INTERNAL MEDICINE'), "
                  "('SUR', 'SURGERY')");
        int n = 0;
        for (const Visit& v : visits) {
            const QString hosp = QStringLiteral("000922%1").arg(++n, 2, 10, QLatin1Char('0'));
            c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, Sex) VALUES (?, 'KALAW', "
                      "'TEST', ?)",
                      {hosp, v.sex});
            c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, "
                      "OPDStatus, Service1) VALUES (?, ?, ?, ?, 'N', ?, ?, ?)",
                      {v.idNum, hosp, v.admitted, v.admitted, v.admitted, v.status, v.service});
            if (v.er)
                c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate) VALUES (?, ?, ?, ?)",
                          {v.idNum, hosp, QString(v.idNum).mid(1, 8), v.admitted});
        }
    }
    ~SummaryService() override { core::CurrentReport.reset(); }

    // The report as the program prints it, on the program's connection.
    QStringList Print(const QList<QVariant>& values)
    {
        core::PrepareReport(login::ProgramFolder() + "\\Reports\\" + kReport, values);
        return core::CurrentReport->Render().AllTexts();
    }
    // The same report read through another station's connection.
    static QStringList PrintOn(db::Connection& connection, const QList<QVariant>& values)
    {
        const auto report = reports::Report::Open(
            reports::ResolveReportPath(login::ProgramFolder() + "/Reports/" + kReport, login::ReportSearchFolders()));
        report->SetConnection(&connection);
        report->SetParameterValues(values);
        return report->Render().AllTexts();
    }

    testsupport::CoreSession session_;
};

TEST_F(SummaryService, TwoConnectionsPreparingAtOnceEachPrintOnlyTheirOwnPeriod)
{
    const std::unique_ptr<db::Connection> other = session_.Suite().OpenAnother();
    session_.Conn().ExecuteProcedure(kProcedure, {"03/01/2024", "03/31/2024"});
    other->ExecuteProcedure(kProcedure, {" 04/01/2024 ", "04/30/2024"});
    // The first station prepares its period again while the other's summary waits to be printed.
    session_.Conn().ExecuteProcedure(kProcedure, {"03/01/2024", "03/31/2024"});

    const QList<QVariant> hospital = {core::HospitalName, core::HospitalAddress};
    const QStringList march = Print(hospital);
    EXPECT_TRUE(march.contains("From 03/01/2024 to 03/31/2024")) << Joined(march).toStdString();
    // Male, female, sent home, admitted, referred, DAMA, absconded, died, others, total.
    EXPECT_EQ(After(march, "INTERNAL MEDICINE", 10), (QStringList{"1", "1", "1", "0", "0", "0", "1", "0", "0", "2"}))
        << Joined(march).toStdString();
    EXPECT_EQ(After(march, "NO SERVICE GIVEN", 10), (QStringList{"0", "1", "0", "0", "0", "0", "0", "0", "1", "1"}))
        << Joined(march).toStdString();
    EXPECT_FALSE(march.contains("SURGERY")) << Joined(march).toStdString();

    const QStringList april = PrintOn(*other, hospital);
    EXPECT_TRUE(april.contains("From 04/01/2024 to 04/30/2024")) << Joined(april).toStdString();
    EXPECT_EQ(After(april, "SURGERY", 10), (QStringList{"1", "0", "0", "1", "0", "0", "0", "0", "0", "1"}))
        << Joined(april).toStdString();
    EXPECT_FALSE(april.contains("INTERNAL MEDICINE")) << Joined(april).toStdString();

    // Each connection keeps exactly one summary.
    db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT COUNT(*) AS Rows, COUNT(DISTINCT SessionID) AS Sessions FROM PATIENT_DATA..tbERSummaryService");
    EXPECT_EQ(rs.Value("Rows").toInt(), 3);
    EXPECT_EQ(rs.Value("Sessions").toInt(), 2);
}

TEST_F(SummaryService, TheCensusMenuPrintsTheSummaryOfThePeriodItPasses)
{
    session_.Conn().ExecuteProcedure(kProcedure, {"04/01/2024", "04/30/2024"});
    const QStringList april =
        Print({core::HospitalName, core::HospitalAddress, QStringLiteral("04/01/2024"), QStringLiteral("04/30/2024")});
    EXPECT_TRUE(april.contains("From 04/01/2024 to 04/30/2024")) << Joined(april).toStdString();
    EXPECT_TRUE(april.contains("SURGERY")) << Joined(april).toStdString();
    // A summary prepared for another period is not printed as if it were the one asked for.
    const QStringList march =
        Print({core::HospitalName, core::HospitalAddress, QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024")});
    EXPECT_FALSE(march.contains("SURGERY")) << Joined(march).toStdString();
    EXPECT_FALSE(march.contains("From 04/01/2024 to 04/30/2024")) << Joined(march).toStdString();
}

TEST_F(SummaryService, APeriodWithoutVisitsStillShowsItsPeriodAndAFailedCallKeepsTheLastSummary)
{
    session_.Conn().ExecuteProcedure(kProcedure, {"05/01/2024", "05/31/2024"});
    const QStringList may = Print({core::HospitalName, core::HospitalAddress});
    EXPECT_TRUE(may.contains("From 05/01/2024 to 05/31/2024")) << Joined(may).toStdString();
    EXPECT_TRUE(may.contains("NO ER VISITS IN THIS PERIOD")) << Joined(may).toStdString();

    session_.Conn().ExecuteProcedure(kProcedure, {"04/01/2024", "04/30/2024"});
    EXPECT_THROW(session_.Conn().ExecuteProcedure(kProcedure, {"04/31/2024", "05/31/2024"}), db::Error);
    const QStringList kept = Print({core::HospitalName, core::HospitalAddress});
    EXPECT_TRUE(kept.contains("From 04/01/2024 to 04/30/2024")) << Joined(kept).toStdString();
    EXPECT_TRUE(kept.contains("SURGERY")) << Joined(kept).toStdString();
}

} // namespace
