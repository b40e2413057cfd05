// The station's income, the audit report, the equipment charges and the daily ER/LOA transaction monitoring. The
// income entries test the viewing right first; the refusal texts differ between entries and are kept as they are.

#include "core/modRights.h"
#include "reportmenu/ReportRows.h"
#include "reportmenu/ReportRows_Build.h"

namespace reportmenu {

using namespace build;

std::vector<ReportRow> IncomeRows()
{
    const QString income = QStringLiteral("Enter Report Date for Income Report");
    const QString audit = QStringLiteral("Enter Report Date for Audit Report");
    const QString detailedRight = core::rights::DetailedIncomeReport.code.toString();
    const QString detailedRefusal = core::rights::DetailedIncomeReport.refusal.toString();
    const QString detailedRefusalNoComma = core::rights::DetailedIncomeReportNoComma.refusal.toString();
    const QString summaryRight = core::rights::SummaryIncomeReport.code.toString();
    const QString summaryRefusal = core::rights::SummaryIncomeReport.refusal.toString();

    const QString detailedFile = QStringLiteral("Nurse_Station_Income_Detailed.RPT");
    const QString summaryFile = QStringLiteral("Nurse_Station_Income_Summary.RPT");
    const QString detailedTitle = QStringLiteral("Income Report (Detailed)");
    const QString summaryTitle = QStringLiteral("Income Report (Summary)");

    return {
        // The audit report: the cardiology audit at ORQ, the station's audit elsewhere.
        AtSite(FromTo("mnuAudit", audit, "CardioAuditReport.RPT", {From, To}, "Audit Report"), "ORQ"),
        FromTo("mnuAudit", audit, "Audit_report.RPT", {From, To, HospitalName, HospitalAddress, Text("ER AUDIT REPORT")},
               "Audit Report"),

        WithRight(FromTo("mnuDetailed", income, detailedFile, {From, To, StationCode, ShowAmount}, detailedTitle),
                  detailedRight, detailedRefusalNoComma),
        WithRight(FromTo("mnuSummaryI", income, summaryFile, {From, To, StationCode, ShowAmount}, summaryTitle),
                  summaryRight, summaryRefusal),
        WithRight(FromTo("mnuNewIncomeDetailed", income, "ProcedureCountPOLV.rpt", {From, To, StationCode},
                         detailedTitle),
                  detailedRight, detailedRefusal),
        WithRight(FromTo("mnuOldIncomeDetailed", income, detailedFile, {From, To, StationCode, ShowAmount},
                         detailedTitle),
                  detailedRight, detailedRefusalNoComma),
        WithRight(FromTo("mnuNewIncomeSummary", income, "IncomeReportPOLV.rpt", {From, To, StationCode}, summaryTitle),
                  summaryRight, summaryRefusal),
        WithRight(FromTo("mnuOldIncomeSummary", income, summaryFile, {From, To, StationCode, ShowAmount},
                         summaryTitle),
                  summaryRight, summaryRefusal),

        // The equipment charges ask their period under the income reports' caption.
        FromTo("mnuEquipment", income, "EquipmentPostCharge.RPT", {From, To}, "Equipment Charges (EQ)"),
        Day("mnuERLOATxn", "DailyMonitorERLOATransaction.RPT", {FromAsDate, EmployeeCode},
            "Daily Monitoring of ER/LOA Transactions"),
    };
}

} // namespace reportmenu
