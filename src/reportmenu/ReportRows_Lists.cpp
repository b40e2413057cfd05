// The ER's summaries (admissions, out-patients, diagnoses, out-patient diagnoses per service, the ten leading causes,
// waiting time) and its lists (doctors, procedures and supplies, pending requests, patients tagged for operation,
// replenishment, transferred patients, medico-legal cases, dead on arrival, discharges, the admission record,
// consultations). The patient list's discharge notice status is the main window's own entry.

#include "reportmenu/ReportRows.h"
#include "reportmenu/ReportRows_Build.h"

namespace reportmenu {

using namespace build;

std::vector<ReportRow> SummaryAndListRows()
{
    // Four items print this file. The third parameter is the period letter: "S" shift, "D" day,
    // "M" month, "Y" year. The fourth is the shift for "S" and an empty text for the other three,
    // so the list has four entries in each case.
    const QString admission = QStringLiteral("SummaryERAdmission.RPT");
    // Here the period letter comes fourth, after a fixed "O": the monthly item passes "O", "M"
    // where the monthly admission summary passes "M" and an empty text. Copying a row from one
    // group to the other needs the two places swapped over.
    const QString opd = QStringLiteral("SummaryEROPDPatients.RPT");
    // The three diagnosis items hand over the same date and employee code, so the letter in third
    // place is the one parameter that tells a daily, monthly or yearly summary apart.
    const QString diagnosis = QStringLiteral("SummaryERDiagnosis.RPT");

    // Each menu name occurs once in this list, unlike mnuAudit in IncomeRows, which has a row for
    // one site ahead of the general one. A row that needs a field its helper takes no argument for
    // is built by a lambda called on the spot, so that the list still receives a finished row.
    std::vector<ReportRow> rows = {
        // Summary of ER Admission
        DateAndShift("mnuShiftERAdm", "Enter Report Date for ER Daily Transaction", admission,
                     {FromAsDate, EmployeeCode, Text("S"), Shift}, "Summary of ER Admission by Shift"),
        Day("mnuDailyAdm", admission, {FromAsDate, EmployeeCode, Text("D"), Text("")}, "Daily Summary of ER Admission"),
        MonthOfDate("mnuMonthlyAdm", admission, {FromAsDate, EmployeeCode, Text("M"), Text("")},
                    "Monthly Summary of ER Admission"),
        YearOfDate("mnuYearlyAdm", admission, {FromAsDate, EmployeeCode, Text("Y"), Text("")},
                   "Yearly Summary of ER Admission"),
        // Summary of ER OPD Patients
        Day("mnuEROPDDaily", opd, {FromAsDate, EmployeeCode, Text("O"), Text("D")}, "Daily Summary of ER OPD Patients"),
        MonthOfDate("mnuEROPDMonthly", opd, {FromAsDate, EmployeeCode, Text("O"), Text("M")},
                    "Monthly Summary of ER OPD Patients"),
        YearOfDate("mnuEROPDYearly", opd, {FromAsDate, EmployeeCode, Text("O"), Text("Y")},
                   "Yearly Summary of ER OPD Patients"),
        // Summary of ER Patient's Diagnosis: every period asks a whole day.
        Day("mnuERDiagnosisDaily", diagnosis, {FromAsDate, EmployeeCode, Text("D"), Text("")},
            "Daily Summary of ER Patient's Diagnosis"),
        Day("mnuERDiagnosisMonthly", diagnosis, {FromAsDate, EmployeeCode, Text("M"), Text("")},
            "Monthly Summary of ER Patient's Diagnosis"),
        Day("mnuERDiagnosisYearly", diagnosis, {FromAsDate, EmployeeCode, Text("Y"), Text("")},
            "Yearly Summary of ER Patient's Diagnosis"),
        // The out-patients' diagnoses of one service, picked before the month.
        [] {
            // The first four parameters match those of mnuEROPDMonthly; the service code is added
            // as the fifth.
            ReportRow row = MonthOfDate("mnuPxDiagnosisPerService", "EROPDDiagnosisPerService.RPT",
                                        {FromAsDate, EmployeeCode, Text("O"), Text("M"), ServiceCode},
                                        "Summary of ER OPD Patients Per Diagnosis (per service)");
            // Goes together with ServiceCode above: this is the one row in the list that asks for
            // a service and the one that passes it.
            row.servicePick = true;
            return row;
        }(),
        FromTo("mnuTop10", "Enter Report Date for Leading Causes", "ER_Top10_LeadingCauses.rpt", {From, To},
               "Top 10 Leading Causes of ER Cases"),
        FromTo("mnuWaitingTime", "Enter Report Date for Patient Waiting Time", "PxWaitingTime.RPT",
               {From, To, HospitalName, HospitalAddress}, "ER Patient Waiting Time)"),

        // Lists
        Direct("mnuActiveDR", "ListDoctors.RPT", {Text("A")}, "List of Active Doctors"),
        Direct("mnuInactiveDR", "ListDoctors.RPT", {Text("I")}, "List of Inactive Doctors"),
        Direct("mnuProcedures", "ListProcedures.RPT", {Text("")}, "List of Procedures and Supplies"),
        [] {
            ReportRow row = Direct("mnuProcMeds", "ListProceduresMeds.RPT", {HospitalName, HospitalAddress},
                                   "List of Clinical Procedures and Pharmacy");
            // Set on the finished row, as Direct is given only the menu, file, parameters and
            // title. No other row in this list sets it.
            row.groupTree = true;
            return row;
        }(),
        Direct("mnuPendingAll", "List_Of_All_PendingRequest_ByAll_Station.Rpt", {Text("")},
               "List of All Pending Requests By All Station"),
        Direct("mnuPendingStation", "List_Of_All_PendingRequest_ByAll_Station.Rpt", {StationCode},
               "List of All Pending Requests By Station"),
        Direct("mnuRepTagOR", "ERForOperation.RPT", {}, "ER Discharge Report"),
        Day("mnuReplenishReport", "ReplenishmentReport.RPT", {FromAsDate, EmployeeCode},
            "Replenishment Report (Medicines & Supplies)"),
        MonthOfDate("mnuTransferred", "Transferred.RPT", {FromAsDate, EmployeeCode}, "Transferred Patients Census Report"),
        MonthOfDate("mnuMedicolegal", "MedicoLegalCensus.RPT", {FromAsDate, EmployeeCode}, "Medico-Legal Cases"),
        MonthOfDate("mnuDOA", "DeadonArrival.RPT", {FromAsDate, EmployeeCode}, "Dean on Arrival Census Report"),
        FromTo("mnuDischargereport", "Enter Report Date for Daily Discharge Report", "ERDischargeReport.RPT",
               {From, To}, "ER Discharge Report"),
        DateAndShift("mnuERAdmissionRec", "Enter Report Date for ER Admission Record", "ERAdmissionRecord.RPT",
                     {FromAsDate, EmployeeCode, Text("S"), Shift}, "ER Admission Record"),
        FromTo("mnuConsultation", "Enter Report Date for Consultation Report", "Consultation Report.RPT",
               {From, To, HospitalName, HospitalAddress}, "Consultation Report"),
    };
    // The table is built anew on each call and returned by value, so a caller may change its own
    // list without touching another's.
    return rows;
}

} // namespace reportmenu
