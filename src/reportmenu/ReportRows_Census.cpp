// The census reports: the ER's patients of a day, a period, a month or a year, by patient type, admission type,
// company or HMO, service, age and shift, and the confined patients. The census by shift and the stock monitoring
// are launchers of their own (Launchers.h).

#include "reportmenu/ReportRows.h"
#include "reportmenu/ReportRows_Build.h"

namespace reportmenu {

using namespace build;

// Builds the rows in menu order with the short makers of ReportRows_Build.h. The values in braces
// are positional and must follow the order the report file expects, which differs between files.
// From passes the picker's text as it stands, while FromAsDate passes it rewritten as a full date
// and fails the click if it can't be read. Several entries open the same file and are told apart
// only by a fixed value: mnuCurrentlyConfined passes today's date twice with "0",
// mnuConfinementDate the picked period with "1".
std::vector<ReportRow> CensusRows()
{
    // Becomes the title of the picker, not of the report window; the FROM-TO rows without a
    // narrower patient group share it.
    const QString census = QStringLiteral("Enter Report Date for Census Report");
    // One file serves the six patient-type entries. The third parameter selects the type, so
    // mnuInpatient sends both dates and "I", and mnuOutpatient the same dates and "O".
    const QString byType = QStringLiteral("ER_Census_By_PatientType.RPT");
    // Shared by the detailed and the summary entry, which also use the same file and window title;
    // only their third parameter differs, "D" against "S".
    const QString hmoForAr = QStringLiteral("Enter Report Date for Census Report (HMO Patients) for AR");

    // The daily admission and consultation rows share a file as well, with the numbers 1 and 2 as
    // third parameter. These go over as integers, unlike the letters and digits wrapped in Text,
    // which go over as strings.
    std::vector<ReportRow> rows = {
        Day("mnu24HourCensus", "24HrCensus.RPT", {FromAsDate, EmployeeCode}, "ER 24-Hour Census Report"),
        Direct("mnuAdmCensus", "CensusAllPatient_HYT.RPT", {ServerDate, Text("")}, "Census Report - All Patients "),

        // Census
        FromTo("mnuDailyAdmission", census, "ER_Daily_Admission_Census.RPT", {From, To, Number(1)},
               "Daily Census Report"),
        FromTo("mnuDailyConsultation", census, "ER_Daily_Admission_Census.RPT", {From, To, Number(2)},
               "Daily Census Report"),
        FromTo("mnuDailyWalkin", census, "ER_Daily_WalkIn_Census.RPT", {From, To, Number(3)}, "Daily Census Report"),
        FromTo("mnuCensusStat", census, "ER_Census_Stat.RPT", {From, To}, "Census Report"),
        [&] {
            // The makers set no subreport, so this row is completed in a lambda that is called on
            // the spot and keeps its place in the list.
            ReportRow row = FromTo("mnuCensusBySpecialization", census, "MonthlyERCensus_BySpecialization.rpt",
                                   {From, To, EmployeeName}, "Monthly Census Report By Specialization");
            // A name that is not empty is what makes the click prepare a subreport after the main
            // report.
            row.subreport = QStringLiteral("Sub");
            // Only the two dates go to the subreport; the employee's name belongs to the main
            // list. Both lists read the same picked dates, so the two parts cover the same period.
            row.subParams = {From, To};
            return row;
        }(),
        // Census > Census by Patient Type
        FromTo("mnuInpatient", "Enter Report Date for Census Report (Inpatient)", byType, {From, To, Text("I")},
               "Census Report - Inpatient"),
        FromTo("mnuOutpatient", "Enter Report Date for Census Report (Outpatient)", byType, {From, To, Text("O")},
               "Census Report - Outpatient"),
        FromTo("mnuWalkin", "Enter Report Date for Census Report (Walk-in Patient)", byType, {From, To, Text("W")},
               "Census Report - Walk-in Patient"),
        FromTo("mnuPrivate", "Enter Report Date for Census Report (Private Patients)", byType,
               {From, To, Text("P")}, "Census Report - Private Patients"),
        FromTo("mnuCompany", "Enter Report Date for Census Report (Company Patients)", byType,
               {From, To, Text("C")}, "Census Report - Company Patients"),
        FromTo("mnuHMO", "Enter Report Date for Census Report (HMO Patient)", byType, {From, To, Text("H")},
               "Census Report - HMO Patient"),
        // The HMO patients for accounts receivable: the hospital's address before its name.
        FromTo("mnuHMOARDetailed", hmoForAr, "MonthlyCensus.RPT",
               {HospitalAddress, HospitalName, Text("D"), Text("H"), From, To}, "Census Report"),
        FromTo("mnuHMOARSummary", hmoForAr, "MonthlyCensus.RPT",
               {HospitalAddress, HospitalName, Text("S"), Text("H"), From, To}, "Census Report"),

        Day("mnuCensusBALQ", "ER_GrandCensus_Report_New_Fesk.RPT", {EmployeeName, From}, "Daily Census Report"),
        Row("mnuComparativeMonth", PickerKind::Month, "ER Comparative Annual Report_Month.rpt", {From},
            "Comparative Annual Report"),
        Row("mnuComparativeYear", PickerKind::Year, "ER Comparative Annual Report.rpt", {From},
            "Comparative Annual Report"),
        Direct("mnuCurrentlyConfined", "ConfinedPX.RPT", {ServerDate, ServerDate, Text("0")},
               "Currently Confined Patients"),
        FromTo("mnuConfinementDate", "Enter Report Date", "ConfinedPX.RPT", {From, To, Text("1")},
               "Confined Patients"),

        // ER Census
        FromTo("mnuAge", "Enter Report Date for Age Of Patient Report", "Age Of Patient.RPT",
               {From, To, HospitalName, HospitalAddress}, "Age Of Patient Report"),
        MonthOfDate("mnuERAdmType", "ERCensusPerType.RPT", {FromAsDate, EmployeeCode}, "ER Daily Census Per Service"),
        MonthOfDate("mnuERByHMO", "ERCensusPerHMO.RPT", {FromAsDate, EmployeeCode}, "ER Daily Census by HMO/Company."),
        // By Service: at ORQ the census per service of a month, elsewhere the summary the procedure prepares.
        AtSite(MonthOfDate("mnuSummary", "ERCensusPerService.RPT", {FromAsDate, EmployeeCode},
                           "ER Daily Census Per Service"),
               "ORQ"),
        [&] {
            // Leaves site empty, which makes it the general row for mnuSummary beside the ORQ row
            // above. The two differ in more than the file: ORQ picks a single month and runs no
            // procedure, this one picks a period. The hospital's name comes before its address
            // here, the reverse of the accounts receivable rows.
            ReportRow row = FromTo("mnuSummary", "Enter Report Date for Summary By Service Report",
                                   "ERSummaryByService.RPT", {HospitalName, HospitalAddress, From, To},
                                   "Summary By Service Report");
            // The procedure receives the two picked dates directly from the click, whatever the
            // order of the parameter list, where they stand third and fourth. If it fails, the
            // report is not opened.
            row.procedure = QStringLiteral("PATIENT_DATA..ER_SummaryService");
            return row;
        }(),

        MonthOfDate("mnuDOHMonthly", "DOHMonthlySummary.RPT", {FromAsDate, EmployeeCode}, "ER DOH Monthly Census"),
        FromTo("mnuLogbook", "Enter Report Date for Admission LogBook", "DailyERLogbook.RPT", {From, To},
               "ER Admission LogBook)"),
        MonthOfDate("mnuIPDMonthly", "ERIPDMonthlyCensus.RPT", {FromAsDate, EmployeeCode, Text("I"), Text("M")},
                    "ER Monthly Census (IPD)"),
        FromTo("mnuMonthly", "Enter Report Date for Monthly Report", "MonthlyReport.RPT", {From, To},
               "Monthly Report"),
    };
    return rows;
}

} // namespace reportmenu
