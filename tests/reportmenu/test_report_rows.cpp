// The Reports menu's entries as a nurse meets them: at each site and with the settings on or off, which entries
// show, and for every entry shown what a click does: the right's refusal, the picker and how it is set, the
// procedure run first, the report file with its parameter values and the report window.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmReportViewer.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/login/ProgramFiles.h"
#include "platform/suitedb/Procedures.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "reportmenu/ReportRows.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>

#include <functional>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the stand-in pickers leave. The single-date picker writes its day without leading zeros, so that a report
// given the date "as mm/dd/yyyy" visibly gets it re-formatted and one given the picker's text gets it unchanged.
const QString kFrom = u"03/04/2024"_s, kTo = u"03/19/2024"_s;         // FROM-TO
// Both globals get kDay, so after the single-date picker "From" and "To" stand for the same
// unpadded text, while "FromDate" stands for the padded one.
const QString kDay = u"2/5/2024"_s, kDayAsDate = u"02/05/2024"_s;     // single date
const QString kMonthFrom = u"02/01/2024"_s, kMonthTo = u"02/29/2024"_s; // month
// A year different from the other pickers' dates, so that values taken from the wrong picker
// cannot match.
const QString kYearFrom = u"01/01/2023"_s, kYearTo = u"12/31/2023"_s;   // year
// The shift picker's day differs from kDay for the same reason, and it too is written without
// leading zeros.
const QString kShiftDay = u"3/7/2024"_s, kShiftDayAsDate = u"03/07/2024"_s, kShift = u"2"_s; // date and shift

const QString kSummaryProcedure = u"PATIENT_DATA..ER_SummaryService"_s;

// ---- The expected entries, written out on their own here (not taken from the rows the program holds).
//
// shown: conditions that must all hold for the entry to show, separated by "|": "site:A,B" (at one of these
// sites), "notsite:A,B", "on:Setting" (the setting on), "off:Setting"; empty: always.
// variant: "" at every site, "ORQ" at ORQ only, "!ORQ" everywhere but ORQ.
// picker: "" none, or the picker's window name; how: its caption (frmReport, frmReportRange) or mode (frmReportDate).
// params: "From", "To", "Shift" as the picker left them; "FromDate" (the date as mm/dd/yyyy); "Today" (the server
// date); "EmpCode", "EmpName", "HospName", "HospAddr", "Station", "Amount" (the Boolean); 'X' a text; #n a number;
// "Service" the picked service's code.
struct Extra {
    // The number of the right a nurse needs, as it stands between the bars of the rights text,
    // such as 18 in "|18|21". Empty means that no refusal is tested.
    const char* right = "";
    // The whole text of the refusal box; it is compared exactly, commas included.
    const char* refusal = "";
    bool procedure = false; // PATIENT_DATA..ER_SummaryService with the picked dates
    bool service = false;   // a service is picked first
    bool groupTree = false;
    // The name handed to the engine for the subreport. Empty also has a meaning: the click must
    // then prepare no subreport at all.
    const char* subreport = "";
    // Uses the same words as params, resolved for the same picker.
    QStringList subParams = {};
    bool disabled = false;  // shown, but the menu's own design keeps it disabled
};

// Rows fill these members by position, so a new member in the middle would shift the values of the
// whole table. Extra members are named in the rows, which therefore give just what differs from
// the defaults.
struct Entry {
    // Not unique: mnuAudit and mnuSummary have two rows each, told apart by variant.
    const char* menu;
    const char* shown;
    const char* variant;
    const char* picker;
    // A text for the pickers that take a caption, a number for the single-date picker's mode, and
    // unset for the month and year pickers, which are shown without any values.
    QVariant how;
    const char* file;
    // The order counts, because the report receives its values by position.
    QStringList params;
    const char* title;
    Extra extra = {};
};

// These names are plain texts and not the program's constants, so a picker renamed in the program
// shows as a difference. Mind the names: kRange is frmReport, the FROM-TO picker.
const char* const kRange = "frmReport";
const char* const kDate = "frmReportDate";
const char* const kMonth = "frmReportMonth";
const char* const kYear = "frmReportYear";
// frmReportRange is the date-and-shift picker, in spite of its name; the range of two dates
// belongs to kRange.
const char* const kShiftPicker = "frmReportRange";

const char* const kCensusCaption = "Enter Report Date for Census Report";
const char* const kIncomeCaption = "Enter Report Date for Income Report";
// Differs from the other captions in its capitals; captions are compared exactly.
const char* const kFamilyCaption = "ENTER Report Date";
// The refusal of mnuDetailed and mnuOldIncomeDetailed has no comma after "Sorry", while that of
// mnuNewIncomeDetailed has one. The two constants must stay apart.
const char* const kNoComma = "Sorry you don't have access right to view Detailed Income Report.";
const char* const kDetailed = "Sorry, you don't have access right to view Detailed Income Report.";
const char* const kSummary = "Sorry, you don't have access right to view Summary Income Report.";

// A family of site BALQ: By Day, By Month, By Year, By Period (an empty name: no such item).
void Family(std::vector<Entry>& out, const char* day, const char* month, const char* year, const char* period,
            const char* file, const QStringList& params, const char* title, const char* dayTitle = nullptr,
            bool procedure = false)
{
    // One set of extras serves all the family's rows, so a procedure applies to every period or to
    // none.
    const Extra extra{.procedure = procedure};
    // The single-date picker is asked for mode 0, a day. An empty name leaves this row out and the
    // other three stay.
    if (*day)
        out.push_back({day, "site:BALQ", "", kDate, 0, file, params, dayTitle ? dayTitle : title, extra});
    // Month and year rows carry no caption or mode; CheckClick then expects that the picker got no
    // values.
    out.push_back({month, "site:BALQ", "", kMonth, {}, file, params, title, extra});
    out.push_back({year, "site:BALQ", "", kYear, {}, file, params, title, extra});
    out.push_back({period, "site:BALQ", "", kRange, kFamilyCaption, file, params, title, extra});
}

// Builds the whole table anew on each call: first the entries written out singly, then the
// families of site BALQ. The order is part of the expectation, as the test of the menu's order
// reads each sub-menu's sequence from it.
std::vector<Entry> ExpectedEntries()
{
    const QStringList dates = {"From", "To"};
    // The hospital's name and address follow the dates here; entries that want them in another
    // order spell the list out.
    const QStringList datesHosp = {"From", "To", "HospName", "HospAddr"};
    std::vector<Entry> e = {
        // Census
        {"mnu24HourCensus", "on:ER24HrCensus", "", kDate, 0, "24HrCensus.RPT", {"FromDate", "EmpCode"},
         "ER 24-Hour Census Report"},
        {"mnuAdmCensus", "site:HYT", "", "", {}, "CensusAllPatient_HYT.RPT", {"Today", "''"},
         "Census Report - All Patients "},
        {"mnuDailyAdmission", "site:TIPVE,HOLSY", "", kRange, kCensusCaption, "ER_Daily_Admission_Census.RPT",
         {"From", "To", "#1"}, "Daily Census Report"},
        {"mnuDailyConsultation", "site:TIPVE,HOLSY", "", kRange, kCensusCaption, "ER_Daily_Admission_Census.RPT",
         {"From", "To", "#2"}, "Daily Census Report"},
        {"mnuDailyWalkin", "site:HOLSY", "", kRange, kCensusCaption, "ER_Daily_WalkIn_Census.RPT",
         {"From", "To", "#3"}, "Daily Census Report"},
        {"mnuCensusStat", "site:TIPVE,HOLSY", "", kRange, kCensusCaption, "ER_Census_Stat.RPT", dates,
         "Census Report"},
        {"mnuCensusBySpecialization", "site:HOLSY", "", kRange, kCensusCaption,
         "MonthlyERCensus_BySpecialization.rpt", {"From", "To", "EmpName"}, "Monthly Census Report By Specialization",
         {.subreport = "Sub", .subParams = {"From", "To"}}},
        {"mnuInpatient", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (Inpatient)",
         "ER_Census_By_PatientType.RPT", {"From", "To", "'I'"}, "Census Report - Inpatient"},
        {"mnuOutpatient", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (Outpatient)",
         "ER_Census_By_PatientType.RPT", {"From", "To", "'O'"}, "Census Report - Outpatient"},
        {"mnuWalkin", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (Walk-in Patient)",
         "ER_Census_By_PatientType.RPT", {"From", "To", "'W'"}, "Census Report - Walk-in Patient"},
        {"mnuPrivate", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (Private Patients)",
         "ER_Census_By_PatientType.RPT", {"From", "To", "'P'"}, "Census Report - Private Patients"},
        {"mnuCompany", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (Company Patients)",
         "ER_Census_By_PatientType.RPT", {"From", "To", "'C'"}, "Census Report - Company Patients"},
        {"mnuHMO", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (HMO Patient)",
         "ER_Census_By_PatientType.RPT", {"From", "To", "'H'"}, "Census Report - HMO Patient"},
        {"mnuHMOARDetailed", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (HMO Patients) for AR",
         "MonthlyCensus.RPT", {"HospAddr", "HospName", "'D'", "'H'", "From", "To"}, "Census Report"},
        {"mnuHMOARSummary", "site:HOLSY", "", kRange, "Enter Report Date for Census Report (HMO Patients) for AR",
         "MonthlyCensus.RPT", {"HospAddr", "HospName", "'S'", "'H'", "From", "To"}, "Census Report"},
        {"mnuCensusBALQ", "site:BALQ", "", kDate, 0, "ER_GrandCensus_Report_New_Fesk.RPT", {"EmpName", "From"},
         "Daily Census Report"},
        {"mnuComparativeMonth", "site:BALQ", "", kMonth, {}, "ER Comparative Annual Report_Month.rpt", {"From"},
         "Comparative Annual Report"},
        {"mnuComparativeYear", "site:BALQ", "", kYear, {}, "ER Comparative Annual Report.rpt", {"From"},
         "Comparative Annual Report"},
        {"mnuCurrentlyConfined", "site:BALQ", "", "", {}, "ConfinedPX.RPT", {"Today", "Today", "'0'"},
         "Currently Confined Patients"},
        {"mnuConfinementDate", "site:BALQ", "", kRange, "Enter Report Date", "ConfinedPX.RPT", {"From", "To", "'1'"},
         "Confined Patients"},
        {"mnuAge", "", "", kRange, "Enter Report Date for Age Of Patient Report", "Age Of Patient.RPT", datesHosp,
         "Age Of Patient Report"},
        {"mnuERAdmType", "on:CensusPerAdmissionType", "", kDate, 1, "ERCensusPerType.RPT", {"FromDate", "EmpCode"},
         "ER Daily Census Per Service"},
        {"mnuERByHMO", "on:CensusByHMO", "", kDate, 1, "ERCensusPerHMO.RPT", {"FromDate", "EmpCode"},
         "ER Daily Census by HMO/Company."},
        {"mnuSummary", "", "!ORQ", kRange, "Enter Report Date for Summary By Service Report", "ERSummaryByService.RPT",
         {"HospName", "HospAddr", "From", "To"}, "Summary By Service Report", {.procedure = true}},
        {"mnuSummary", "", "ORQ", kDate, 1, "ERCensusPerService.RPT", {"FromDate", "EmpCode"},
         "ER Daily Census Per Service"},
        {"mnuDOHMonthly", "on:CensusDOHMonthly", "", kDate, 1, "DOHMonthlySummary.RPT", {"FromDate", "EmpCode"},
         "ER DOH Monthly Census"},
        {"mnuLogbook", "", "", kRange, "Enter Report Date for Admission LogBook", "DailyERLogbook.RPT", dates,
         "ER Admission LogBook)"},
        {"mnuIPDMonthly", "on:IPDMonthly", "", kDate, 1, "ERIPDMonthlyCensus.RPT", {"FromDate", "EmpCode", "'I'", "'M'"},
         "ER Monthly Census (IPD)"},
        {"mnuMonthly", "site:HOLSY,HYT", "", kRange, "Enter Report Date for Monthly Report", "MonthlyReport.RPT", dates,
         "Monthly Report"},

        // Income, audit and charges
        {"mnuAudit", "site:HOLSY,HYT,ORQ", "!ORQ", kRange, "Enter Report Date for Audit Report", "Audit_report.RPT",
         {"From", "To", "HospName", "HospAddr", "'ER AUDIT REPORT'"}, "Audit Report"},
        {"mnuAudit", "site:HOLSY,HYT,ORQ", "ORQ", kRange, "Enter Report Date for Audit Report", "CardioAuditReport.RPT",
         dates, "Audit Report"},
        {"mnuDetailed", "off:ShowNewFormatIncomeReport|notsite:BALQ", "", kRange, kIncomeCaption,
         "Nurse_Station_Income_Detailed.RPT", {"From", "To", "Station", "Amount"}, "Income Report (Detailed)",
         {.right = "18", .refusal = kNoComma}},
        {"mnuSummaryI", "off:ShowNewFormatIncomeReport|notsite:BALQ", "", kRange, kIncomeCaption,
         "Nurse_Station_Income_Summary.RPT", {"From", "To", "Station", "Amount"}, "Income Report (Summary)",
         {.right = "21", .refusal = kSummary}},
        {"mnuNewIncomeDetailed", "on:ShowNewFormatIncomeReport", "", kRange, kIncomeCaption, "ProcedureCountPOLV.rpt",
         {"From", "To", "Station"}, "Income Report (Detailed)", {.right = "18", .refusal = kDetailed}},
        {"mnuOldIncomeDetailed", "on:ShowNewFormatIncomeReport", "", kRange, kIncomeCaption,
         "Nurse_Station_Income_Detailed.RPT", {"From", "To", "Station", "Amount"}, "Income Report (Detailed)",
         {.right = "18", .refusal = kNoComma}},
        {"mnuNewIncomeSummary", "on:ShowNewFormatIncomeReport", "", kRange, kIncomeCaption, "IncomeReportPOLV.rpt",
         {"From", "To", "Station"}, "Income Report (Summary)", {.right = "21", .refusal = kSummary}},
        {"mnuOldIncomeSummary", "on:ShowNewFormatIncomeReport", "", kRange, kIncomeCaption,
         "Nurse_Station_Income_Summary.RPT", {"From", "To", "Station", "Amount"}, "Income Report (Summary)",
         {.right = "21", .refusal = kSummary}},
        {"mnuEquipment", "", "", kRange, kIncomeCaption, "EquipmentPostCharge.RPT", dates, "Equipment Charges (EQ)"},
        {"mnuERLOATxn", "on:ERLOATxn", "", kDate, 0, "DailyMonitorERLOATransaction.RPT", {"FromDate", "EmpCode"},
         "Daily Monitoring of ER/LOA Transactions"},

        // Summaries
        {"mnuShiftERAdm", "on:SummaryERAdmission", "", kShiftPicker, "Enter Report Date for ER Daily Transaction",
         "SummaryERAdmission.RPT", {"FromDate", "EmpCode", "'S'", "Shift"}, "Summary of ER Admission by Shift"},
        {"mnuDailyAdm", "on:SummaryERAdmission", "", kDate, 0, "SummaryERAdmission.RPT",
         {"FromDate", "EmpCode", "'D'", "''"}, "Daily Summary of ER Admission"},
        {"mnuMonthlyAdm", "on:SummaryERAdmission", "", kDate, 1, "SummaryERAdmission.RPT",
         {"FromDate", "EmpCode", "'M'", "''"}, "Monthly Summary of ER Admission"},
        {"mnuYearlyAdm", "on:SummaryERAdmission", "", kDate, 2, "SummaryERAdmission.RPT",
         {"FromDate", "EmpCode", "'Y'", "''"}, "Yearly Summary of ER Admission"},
        {"mnuEROPDDaily", "on:SummaryEROPD", "", kDate, 0, "SummaryEROPDPatients.RPT",
         {"FromDate", "EmpCode", "'O'", "'D'"}, "Daily Summary of ER OPD Patients"},
        {"mnuEROPDMonthly", "on:SummaryEROPD", "", kDate, 1, "SummaryEROPDPatients.RPT",
         {"FromDate", "EmpCode", "'O'", "'M'"}, "Monthly Summary of ER OPD Patients"},
        {"mnuEROPDYearly", "on:SummaryEROPD", "", kDate, 2, "SummaryEROPDPatients.RPT",
         {"FromDate", "EmpCode", "'O'", "'Y'"}, "Yearly Summary of ER OPD Patients"},
        {"mnuERDiagnosisDaily", "on:SummaryERDiagnosis", "", kDate, 0, "SummaryERDiagnosis.RPT",
         {"FromDate", "EmpCode", "'D'", "''"}, "Daily Summary of ER Patient's Diagnosis"},
        {"mnuERDiagnosisMonthly", "on:SummaryERDiagnosis", "", kDate, 0, "SummaryERDiagnosis.RPT",
         {"FromDate", "EmpCode", "'M'", "''"}, "Monthly Summary of ER Patient's Diagnosis"},
        {"mnuERDiagnosisYearly", "on:SummaryERDiagnosis", "", kDate, 0, "SummaryERDiagnosis.RPT",
         {"FromDate", "EmpCode", "'Y'", "''"}, "Yearly Summary of ER Patient's Diagnosis"},
        {"mnuPxDiagnosisPerService", "on:PxDiagnosisPerService", "", kDate, 1, "EROPDDiagnosisPerService.RPT",
         {"FromDate", "EmpCode", "'O'", "'M'", "Service"}, "Summary of ER OPD Patients Per Diagnosis (per service)",
         {.service = true}},
        {"mnuTop10", "", "", kRange, "Enter Report Date for Leading Causes", "ER_Top10_LeadingCauses.rpt", dates,
         "Top 10 Leading Causes of ER Cases"},
        {"mnuWaitingTime", "", "", kRange, "Enter Report Date for Patient Waiting Time", "PxWaitingTime.RPT",
         datesHosp, "ER Patient Waiting Time)"},

        // Lists
        {"mnuActiveDR", "site:ORQ", "", "", {}, "ListDoctors.RPT", {"'A'"}, "List of Active Doctors"},
        {"mnuInactiveDR", "site:ORQ", "", "", {}, "ListDoctors.RPT", {"'I'"}, "List of Inactive Doctors"},
        {"mnuProcedures", "notsite:TIPVE,MIVA", "", "", {}, "ListProcedures.RPT", {"''"},
         "List of Procedures and Supplies"},
        {"mnuProcMeds", "site:TIPVE", "", "", {}, "ListProceduresMeds.RPT", {"HospName", "HospAddr"},
         "List of Clinical Procedures and Pharmacy", {.groupTree = true}},
        {"mnuPendingAll", "", "", "", {}, "List_Of_All_PendingRequest_ByAll_Station.Rpt", {"''"},
         "List of All Pending Requests By All Station"},
        {"mnuPendingStation", "", "", "", {}, "List_Of_All_PendingRequest_ByAll_Station.Rpt", {"Station"},
         "List of All Pending Requests By Station"},
        {"mnuRepTagOR", "on:NurseTagforOR", "", "", {}, "ERForOperation.RPT", {}, "ER Discharge Report"},
        {"mnuReplenishReport", "on:ReplenishmentReport", "", kDate, 0, "ReplenishmentReport.RPT",
         {"FromDate", "EmpCode"}, "Replenishment Report (Medicines & Supplies)"},
        {"mnuTransferred", "on:ERTransferred", "", kDate, 1, "Transferred.RPT", {"FromDate", "EmpCode"},
         "Transferred Patients Census Report"},
        {"mnuMedicolegal", "on:ERMedicoLegal", "", kDate, 1, "MedicoLegalCensus.RPT", {"FromDate", "EmpCode"},
         "Medico-Legal Cases"},
        {"mnuDOA", "on:ERDOA", "", kDate, 1, "DeadonArrival.RPT", {"FromDate", "EmpCode"},
         "Dean on Arrival Census Report"},
        {"mnuDischargereport", "notsite:BALQ", "", kRange, "Enter Report Date for Daily Discharge Report",
         "ERDischargeReport.RPT", dates, "ER Discharge Report"},
        {"mnuERAdmissionRec", "on:ERAdmissionRec", "", kShiftPicker, "Enter Report Date for ER Admission Record",
         "ERAdmissionRecord.RPT", {"FromDate", "EmpCode", "'S'", "Shift"}, "ER Admission Record"},
        {"mnuConsultation", "site:KEWBAR", "", kRange, "Enter Report Date for Consultation Report",
         "Consultation Report.RPT", datesHosp, "Consultation Report", {.disabled = true}},
    };

    // Four items of one control array, so the index belongs to the menu name.
    Family(e, "mnuSubAbsconded(0)", "mnuSubAbsconded(1)", "mnuSubAbsconded(2)", "mnuSubAbsconded(3)",
           "ER Absconded.rpt", dates, "Absconded Report");
    // Same report file and values as mnuAge, reached through a period instead of a range caption
    // of its own.
    Family(e, "mnuAOPDay", "mnuAOPMonth", "mnuAOPYear", "mnuAOPPeriod", "Age Of Patient.RPT", datesHosp,
           "Age Of Patient Report");
    Family(e, "mnuBALQAuditDetailedDay", "mnuBALQAuditDetailedMonth", "mnuBALQAuditDetailedYear",
           "mnuBALQAuditDetailedPeriod", "Audit_report.RPT",
           {"From", "To", "HospName", "HospAddr", "'ER AUDIT REPORT'"}, "Audit Report");
    // Here the hospital and the heading come before the dates, the other way round from the
    // detailed audit above.
    Family(e, "mnuBALQAuditSummaryDay", "mnuBALQAuditSummaryMonth", "mnuBALQAuditSummaryYear",
           "mnuBALQAuditSummaryPeriod", "Monthly_Report.RPT",
           {"HospName", "HospAddr", "'MONTHLY ER REPORT'", "From", "To"}, "Monthly Report");
    // The By Day item has its own title, spelled differently from the other three. The spelling is
    // part of what is compared.
    Family(e, "mnuDOADay", "mnuDOAMonth", "mnuDOAYear", "mnuDOAPeriod", "DOA_Repor.rpt", dates,
           "Dead-on-Arrival Report", "Dead-on-Arrial Report");
    Family(e, "mnuSubEmployee(0)", "mnuSubEmployee(1)", "mnuSubEmployee(2)", "mnuSubEmployee(3)",
           "ER_Employees_Report.rpt", dates, "Report On Employees");
    // One title for all four items, so "Daily Census Report" is expected after a month or a year
    // as well.
    Family(e, "mnuERAdmDay", "mnuERAdmMonth", "mnuERAdmYear", "mnuERAdmPeriod", "ER_Census_Report_New.RPT", dates,
           "Daily Census Report");
    Family(e, "mnuERDischargesDay", "mnuERDischargesMonth", "mnuERDischargesYear", "mnuERDischargesPeriod",
           "ER_Discharges_Report_New.RPT", dates, "Discharges Report");
    Family(e, "mnuExpiredDay", "mnuExpiredMonth", "mnuExpiredYear", "mnuExpiredPeriod", "Expired Patient.RPT", dates,
           "Report On Expired Patient");
    Family(e, "mnuIncomeDay", "mnuIncomeMonth", "mnuIncomeYear", "mnuIncomePeriod", "Cssr ConsumptionReport.rpt",
           datesHosp, "CSSR Consumption Report");
    Family(e, "mnuPxRegDay", "mnuPxRegMonth", "mnuPxRegYear", "mnuPxRegPeriod", "ER_Registry_Report_Fesk.rpt", dates,
           "Patient Registry Report");
    // The empty first name means that this family has no By Day item; the menu test expects just
    // three captions for it.
    Family(e, "", "mnuProfServMonth", "mnuProfServYear", "mnuProfServPeriod", "ER_ProfServices_Report_Fesk.rpt",
           dates, "Report On Professional Services");
    Family(e, "mnuRegionalDay", "mnuRegionalMonth", "mnuRegionalYear", "mnuRegionalPeriod", "Consultation Report.RPT",
           datesHosp, "Consultation Report");
    // The picked dates go to the procedure and not to the report, which gets the hospital's name
    // and address alone. The nullptr keeps the usual title for By Day and is needed to reach the
    // last argument.
    Family(e, "mnuSumServiceDay", "mnuSumServiceMonth", "mnuSumServiceYear", "mnuSumServicePeriod",
           "ERSummaryByService.RPT", {"HospName", "HospAddr"}, "Summary By Service Report", nullptr, true);
    Family(e, "mnuTotalLengthDay", "mnuTotalLengthMonth", "mnuTotalLengthYear", "mnuTotalLengthPeriod",
           "Length Of Stay.RPT", datesHosp, "Total Length of Stay at ER Report");
    return e;
}

// The Reports entries other subsystems serve (launchers, the trauma sheet, the ledger, the lab form reprint).
const QStringList kServedElsewhere = {"mnuAnatomical", "mnuCensusByShift", "mnuLedger", "mnuPHCSonHand",
                                      "mnuReprintLab"};

// The rows of STATION..tbNurseSetup behind the settings the entries' "Shown when" names.
const QStringList kSettings = {
    "ER24HrCensus",       "ERCensusPerAdmissionType", "ERCensusByHMO",         "ERCensusDOHMonthly",
    "ERMonthlyIPD",       "ShowNewFormatIncomeReport", "ERLOATxn",             "ERSummaryAdmission",
    "SummaryEROPD",       "SummaryERDiagnosis",        "PxDiagnosisPerService", "ReplenishmentReport",
    "ERTransferredCensus", "ERMedicoLegalCensus",      "ERDeadOnArrivalCensus", "ERAdmissionRec"};

// Tells whether an entry should show, by trying its conditions until one fails. For
// "off:ShowNewFormatIncomeReport|notsite:BALQ" at ORQ, both hold with the settings off, so it
// shows; with them on, the first fails and it does not. An entry without conditions passes the
// loop and always shows.
bool ShownUnder(const Entry& e, const QString& site, bool settingsOn)
{
    for (const QString& condition : QString::fromLatin1(e.shown).split('|', Qt::SkipEmptyParts)) {
        const QString kind = condition.section(':', 0, 0);
        // For "on" and "off" the name after the colon is for the reader and is not looked up: the
        // settings are switched together, so one flag answers for all of them.
        const QStringList values = condition.section(':', 1).split(',');
        if (kind == "site" && !values.contains(site))
            return false;
        if (kind == "notsite" && values.contains(site))
            return false;
        if (kind == "on" && !settingsOn)
            return false;
        if (kind == "off" && settingsOn)
            return false;
    }
    return true;
}

// Picks between two rows of the same menu. For "!ORQ" the mark is cut off and any site but ORQ
// matches; for "ORQ" just that site does, so one row of such a pair applies at any given site.
bool AppliesAt(const Entry& e, const QString& site)
{
    const QString variant = QString::fromLatin1(e.variant);
    if (variant.isEmpty())
        return true;
    return variant.startsWith('!') ? site != variant.mid(1) : site == variant;
}

// The Reports menu's leaves in menu order with the menus above each.
void ReportLeaves(const std::vector<mainwindow::MenuNode>& nodes, QStringList& above,
                  std::vector<std::pair<QString, QStringList>>& out)
{
    for (const mainwindow::MenuNode& n : nodes) {
        if (n.children.empty()) {
            // Copies the path as it stands now; above goes on changing while the walk continues.
            out.push_back({n.name, above});
            continue;
        }
        // Added before going down and removed after coming back, so the nodes that follow on this
        // level see the same path as this one did.
        above << n.name;
        ReportLeaves(n.children, above, out);
        above.removeLast();
    }
}

// Starts the walk below mnuReports and leaves that name out of the paths. An empty path therefore
// marks an entry standing directly in the Reports menu, which the tests rely on.
std::vector<std::pair<QString, QStringList>> ReportLeaves()
{
    std::vector<std::pair<QString, QStringList>> leaves;
    for (const mainwindow::MenuNode& top : mainwindow::MainMenuTree()) {
        if (top.name != "mnuReports")
            continue;
        QStringList above;
        ReportLeaves(top.children, above, leaves);
    }
    return leaves;
}

// Replaces the nurse's rights: the delete comes first so that the table holds a single row for
// NURSE1 however often this is called.
void SetRights(db::Connection& conn, const QString& rights)
{
    conn.Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {"NURSE1"});
    conn.Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)",
                 {"NURSE1", rights});
}

// Writes one setting to the database, replacing its former row. The program's loaded parameters do
// not change until LoadParameters runs, which ApplySettings does after the last one.
void SetParameter(db::Connection& conn, const QString& field, const QString& value)
{
    conn.Execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {field});
    conn.Execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {field, value});
}

// Puts the type before each value, so that a failure caused by the type alone can be read: "int:1"
// against "QString:1".
QString Describe(const QList<QVariant>& values)
{
    QStringList parts;
    // An invalid value has no type name, so "null" stands in for the null pointer.
    for (const QVariant& v : values)
        parts << QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName() ? v.typeName() : "null"), v.toString());
    return parts.join(u", "_s);
}

// Values equal and of the same kind (a number is not its text, False is not an empty text).
bool SameValues(const QList<QVariant>& a, const QList<QVariant>& b)
{
    // The sizes must agree before the loop, which uses a's indexes on b.
    if (a.size() != b.size())
        return false;
    // The types are compared on their own because QVariant's comparison promotes between numeric
    // types: a true Bool and the number 1 would pass as equal.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].typeId() != b[i].typeId() || a[i] != b[i])
            return false;
    return true;
}

class ReportRows : public ::testing::Test {
protected:
    struct PickerShown {
        QString name;
        core::WindowValues values;
        QString fromWhenShown, toWhenShown;
    };
    // Serves for reports and subreports alike; for a subreport, path holds its name.
    struct Prepared {
        QString path;
        QList<QVariant> values;
    };
    // The members do not stand in the order of the engine's arguments, where the title comes
    // second. The recorder puts them in this order when it fills one.
    struct Shown {
        bool groupTree, directPrint, modal;
        QString title;
        int zoom;
    };
    struct Procedure {
        QString name;
        QList<QVariant> values;
    };

    void SetUp() override
    {
        // These globals are what "HospName", "HospAddr" and "Amount" in the table are resolved
        // from, so a click and its expectation read the same values.
        core::HospitalName = "ER GENERAL HOSPITAL";
        core::HospitalAddress = "12 RIZAL AVENUE, QUEZON CITY";
        core::HospShowAmount = true;
        RegisterPickers();
        reportmenu::RegisterReportRows();
        RecordTheEngine();
        // The fixture keeps its own reference next to the program's, so that the look-up survives
        // when a main window releases the global one.
        codeSearch_ = std::make_shared<components::clsCodeSearch>(session_.Conn());
        core::CodeSearch = codeSearch_;
    }
    void TearDown() override
    {
        // The recording engine calls back into this fixture, so it has to be replaced before the
        // fixture goes away.
        reportmenu::SetReportEngine(reportmenu::DefaultReportEngine());
        core::CodeSearch.reset();
        // Takes back every handler that SetUp registered, so that the next test starts without
        // them.
        for (const reportmenu::ReportRow& row : reportmenu::AllReportRows())
            core::UnregisterWindow(row.menu);
        for (const QString& picker : {core::windows::frmReport, core::windows::frmReportDate,
                                      core::windows::frmReportMonth, core::windows::frmReportYear,
                                      core::windows::frmReportRange})
            core::UnregisterWindow(picker);
        // The last report is kept in a global; letting go of it here keeps it from reaching into
        // the next test.
        core::CurrentReport.reset();
    }

    // Stand-ins for the five pickers: each records how it was shown and leaves its scripted choice. The FROM-TO,
    // single-date and shift pickers empty the values themselves, as the real ones do; the month and year pickers
    // do not, so that a handler that forgot to empty them shows.
    void RegisterPickers()
    {
        auto standIn = [this](const QString& name, bool emptiesItself, QString from, QString to, QString shift) {
            core::RegisterWindow(name, {[=, this](const core::WindowValues& values) {
                                            // Recorded before the values are emptied; otherwise
                                            // the check that the handler emptied them itself would
                                            // always succeed.
                                            pickers_.push_back(
                                                {name, values, core::ReportDateFrom, core::ReportDateTo});
                                            if (emptiesItself)
                                                core::ResetReportPickerValues();
                                            // Read at each showing, so a test can set cancel_
                                            // after SetUp. A cancelled month or year picker leaves
                                            // the globals exactly as the handler set them.
                                            if (!cancel_) {
                                                core::ReportDateFrom = from;
                                                core::ReportDateTo = to;
                                                core::ReportShift = shift;
                                            }
                                            // Nothing is returned: the choice travels through the
                                            // globals alone.
                                            return core::WindowValues{};
                                        },
                                        {}});
        };
        // Without a shift of its own the picker writes an empty one, so no shift from an earlier
        // click is carried on.
        standIn(core::windows::frmReport, true, kFrom, kTo, {});
        standIn(core::windows::frmReportDate, true, kDay, kDay, {});
        standIn(core::windows::frmReportMonth, false, kMonthFrom, kMonthTo, {});
        standIn(core::windows::frmReportYear, false, kYearFrom, kYearTo, {});
        // TO stays empty for the date-and-shift picker, and Expected says the same for it.
        standIn(core::windows::frmReportRange, true, kShiftDay, {}, kShift);
    }

    // Replaces the four calls through which a handler prints: preparing a report and its
    // subreport, running a procedure and showing the window. Each one just notes its arguments, so
    // no report file is opened and no procedure runs.
    void RecordTheEngine()
    {
        reportmenu::ReportEngine engine;
        engine.prepare = [this](const QString& path, const QList<QVariant>& values) {
            prepared_.push_back({path, values});
        };
        engine.prepareSubreport = [this](const QString& name, const QList<QVariant>& values) {
            subreports_.push_back({name, values});
        };
        // Takes the title second but stores it fourth. The three flags are all bool, so an
        // exchange among them would still compile.
        engine.show = [this](bool groupTree, const QString& title, bool directPrint, bool modal, int zoom) {
            shown_.push_back({groupTree, directPrint, modal, title, zoom});
        };
        // Unwraps the database arguments into plain values, so that they can be compared like
        // report values.
        engine.runProcedure = [this](const QString& name, const db::Args& args) {
            Procedure p{name, {}};
            for (const db::Arg& a : args)
                p.values << a.Value();
            procedures_.push_back(p);
        };
        reportmenu::SetReportEngine(engine);
    }

    // Forgets what earlier clicks did; with `prompts` also the prompts shown and answers not taken.
    void ClearRecords(bool prompts = true)
    {
        pickers_.clear();
        prepared_.clear();
        subreports_.clear();
        shown_.clear();
        procedures_.clear();
        // Clearing the prompts also drops answers queued for dialogs still to come. Click
        // therefore passes false, as a test may have queued its service pick just before.
        if (prompts)
            prompts_.Clear();
    }

    // Switches all the settings together, which is why ShownUnder needs a single flag.
    void ApplySettings(bool on)
    {
        for (const QString& setting : kSettings)
            SetParameter(session_.Conn(), setting, on ? "1" : "0");
        // The program works from the loaded copy, so it is loaded again after the last row has
        // been written.
        core::AppParams.LoadParameters();
        // This switch is a variable of its own and not one of the rows above; the table's
        // "on:NurseTagforOR" depends on it.
        core::NurseTagforOR = on;
    }

    // Answers the service pick list by the service's code (empty: Cancel).
    void PickService(const QString& code)
    {
        // The code is copied into the callback, which runs later, when the pick list opens.
        prompts_.OnModal([code](QDialog& dialog) {
            // A cast to a reference throws if some other dialog opens instead, so the answer
            // cannot go to the wrong window unnoticed.
            auto& list = dynamic_cast<components::frmCodeList&>(dialog);
            // Returns at once after Cancel, so that OK is not clicked as well.
            if (code.isEmpty()) {
                list.cmdCancel->click();
                return;
            }
            // Grid row 0 is skipped as the heading, while SetCurrent counts the services from 0: a
            // code found in grid row 3 selects position 2.
            for (int r = 1; r < list.grdList->Rows(); ++r)
                if (list.grdList->TextMatrix(r, 1) == code)
                    list.SetCurrent(r - 1);
            list.cmdOK->click();
        });
    }

    // The value a parameter of the expected table stands for, after a click through the picker.
    QVariant Expected(const QString& token, const QString& picker) const
    {
        // Turns one word of the table into the value the report should get. The result's type
        // matters as much as its content, because SameValues compares both.
        const bool shift = picker == kShiftPicker;
        const bool day = picker == kDate;
        // Looked up with at(), which throws for an entry without a picker; such an entry must not
        // use "From" or "To".
        const std::map<QString, QString> from = {{kRange, kFrom}, {kDate, kDay}, {kMonth, kMonthFrom},
                                                 {kYear, kYearFrom}, {kShiftPicker, kShiftDay}};
        const std::map<QString, QString> to = {{kRange, kTo}, {kDate, kDay}, {kMonth, kMonthTo}, {kYear, kYearTo},
                                               {kShiftPicker, QString()}};
        if (token == "From")
            return from.at(picker);
        if (token == "To")
            return to.at(picker);
        if (token == "Shift")
            return kShift;
        // After a picker that does not give a single day the word makes no sense; the text
        // returned then matches no date and the comparison fails.
        if (token == "FromDate")
            return shift ? kShiftDayAsDate : day ? kDayAsDate : QString("not a single date");
        // Resolved after the click, so it follows the server date as the handler read it again and
        // not the old one set before the click.
        if (token == "Today")
            return core::ReportDateText(core::ServerNow.date());
        if (token == "EmpCode")
            return core::CurrentUser->EmployeeCode();
        if (token == "EmpName")
            return core::CurrentUser->EmployeeName();
        if (token == "HospName")
            return core::HospitalName;
        if (token == "HospAddr")
            return core::HospitalAddress;
        if (token == "Station")
            return u"ER"_s;
        // Stays a Boolean; its text or the number 1 would not be accepted in its place.
        if (token == "Amount")
            return QVariant(core::HospShowAmount);
        // The code CheckClick picks in the service list; the two have to be changed together.
        if (token == "Service")
            return u"SUR"_s;
        // Takes off the two quotes: "'I'" has three characters and gives I, while "''" gives an
        // empty text.
        if (token.startsWith('\''))
            return token.mid(1, token.size() - 2);
        // "#2" gives the number 2, which does not equal the text 2.
        if (token.startsWith('#'))
            return QVariant(token.mid(1).toInt());
        // Reached by a word none of the cases knows, such as a slip in the table. The failure
        // names the word instead of leaving an odd difference in the values.
        ADD_FAILURE() << "unknown parameter " << token.toStdString();
        return {};
    }

    QList<QVariant> ExpectedList(const QStringList& tokens, const QString& picker) const
    {
        QList<QVariant> values;
        for (const QString& t : tokens)
            values << Expected(t, picker);
        return values;
    }

    // One click of a shown entry with the rights given; checks everything the click did.
    void CheckClick(QAction* action, const Entry& e, const QString& site, bool holdsRight)
    {
        // Goes into the messages below, because one test makes this check for many entries, sites
        // and settings.
        const std::string where = std::string(e.menu) + " at " + site.toStdString() +
                                  (holdsRight ? "" : " without the right");
        // Without the right the nurse still has a rights text, with other numbers in it, so the
        // refusal is not just that of an empty record.
        SetRights(session_.Conn(), holdsRight ? "|18|21" : "|1|2");
        ClearRecords();
        // Dates a handler has to empty before it opens the month or year picker, since those leave
        // them alone on a cancel.
        core::ReportDateFrom = "09/09/1999"; // left by an earlier report
        core::ReportDateTo = "09/10/1999";
        // A day long past, so that a "Today" report proves it read the server date at the click
        // and did not use the value already loaded.
        core::ServerNow = QDateTime(QDate(2001, 1, 1), QTime(8, 0));
        // Queued after ClearRecords, which would have dropped it, and before the click that opens
        // the list.
        if (e.extra.service && holdsRight)
            PickService("SUR");
        // Runs the handler before returning. A disabled action would do nothing here, which is why
        // the caller checks that first.
        action->trigger();

        // For entries with a right this is the refused case, and the checks end with it: one box
        // and no picker or report.
        if (*e.extra.right && !holdsRight) {
            const std::vector<ui::Prompt> boxes = testsupport::Messages(prompts_);
            // An ASSERT, because the next line takes the first box. It leaves just this method;
            // the test goes on to its next entry.
            ASSERT_EQ(boxes.size(), 1u) << where;
            const ui::Prompt& box = boxes.front();
            EXPECT_EQ(box.text, QString::fromUtf8(e.extra.refusal)) << where;
            EXPECT_EQ(box.title, "Notification") << where;
            EXPECT_EQ(box.icon, ui::Icon::Information) << where;
            EXPECT_TRUE(pickers_.empty()) << where << ": the refusal comes before the picker";
            EXPECT_TRUE(prepared_.empty() && shown_.empty()) << where;
            return;
        }
        EXPECT_TRUE(testsupport::Messages(prompts_).empty())
            << where << ": " << prompts_.Texts().join(" | ").toStdString();

        const QString picker = QString::fromLatin1(e.picker);
        if (picker.isEmpty()) {
            EXPECT_TRUE(pickers_.empty()) << where;
        } else {
            ASSERT_EQ(pickers_.size(), 1u) << where;
            const PickerShown& p = pickers_.front();
            EXPECT_EQ(p.name, picker) << where;
            // The whole set of values is compared, so a further value passed to the picker would
            // fail as well as a wrong caption.
            if (picker == kRange || picker == kShiftPicker) {
                EXPECT_EQ(p.values, (core::WindowValues{{core::keys::Caption, e.how}})) << where;
            } else if (picker == kDate) {
                // The mode must be passed even when it is 0, because the real picker would
                // otherwise keep the mode of the last caller.
                EXPECT_EQ(p.values, (core::WindowValues{{core::keys::SetMode, e.how}})) << where;
            } else {
                EXPECT_TRUE(p.values.isEmpty()) << where;
            }
            // Checked for these two alone: the other pickers empty the dates themselves, so their
            // handlers need not do it.
            if (picker == kMonth || picker == kYear) {
                EXPECT_TRUE(p.fromWhenShown.isEmpty() && p.toWhenShown.isEmpty())
                    << where << ": both dates are emptied before the picker";
            }
        }

        if (e.extra.procedure) {
            ASSERT_EQ(procedures_.size(), 1u) << where;
            EXPECT_EQ(procedures_.front().name, kSummaryProcedure) << where;
            // The procedure gets the picker's texts unchanged. For a By Day item both are
            // 2/5/2024, without leading zeros.
            EXPECT_EQ(procedures_.front().values, (QList<QVariant>{Expected("From", picker), Expected("To", picker)}))
                << where;
        } else {
            EXPECT_TRUE(procedures_.empty()) << where;
        }

        ASSERT_EQ(prepared_.size(), 1u) << where;
        // Compared with the backslashes as the handler writes them, whatever platform the test
        // runs on.
        EXPECT_EQ(prepared_.front().path, login::ProgramFolder() + "\\Reports\\" + QString::fromUtf8(e.file)) << where;
        const QList<QVariant> expected = ExpectedList(e.params, picker);
        EXPECT_TRUE(SameValues(prepared_.front().values, expected))
            << where << "\n  got:      " << Describe(prepared_.front().values).toStdString()
            << "\n  expected: " << Describe(expected).toStdString();
        // Together with the year 2001 set before the click, this shows that the date was read
        // again. Comparing the values alone would not, as "Today" is itself resolved from
        // ServerNow.
        if (e.params.contains("Today")) {
            EXPECT_NE(core::ServerNow.date(), QDate(2001, 1, 1)) << where << ": the server date is read at the click";
        }

        if (*e.extra.subreport) {
            ASSERT_EQ(subreports_.size(), 1u) << where;
            EXPECT_EQ(subreports_.front().path, QString::fromLatin1(e.extra.subreport)) << where;
            EXPECT_TRUE(SameValues(subreports_.front().values, ExpectedList(e.extra.subParams, picker))) << where;
        } else {
            // A subreport nobody asked for is an error too, not just a wrong one.
            EXPECT_TRUE(subreports_.empty()) << where;
        }

        ASSERT_EQ(shown_.size(), 1u) << where;
        const Shown& s = shown_.front();
        EXPECT_EQ(s.title, QString::fromUtf8(e.title)) << where;
        EXPECT_EQ(s.groupTree, e.extra.groupTree) << where;
        // Every entry opens for viewing: not sent straight to the printer, not modal, and at the
        // same zoom.
        EXPECT_FALSE(s.directPrint) << where;
        EXPECT_FALSE(s.modal) << where;
        EXPECT_EQ(s.zoom, 125) << where;
    }

    // Runs the handler registered under the menu name, as the menu's click does.
    void Click(const QString& menu)
    {
        // Unlike CheckClick it keeps the prompts, so messages add up over several clicks in a test
        // and queued answers stay.
        ClearRecords(false);
        core::ShowWindow(menu);
    }

    // Comes first among the members, so that it is destroyed last, after the look-up that works on
    // its connection.
    testsupport::CoreSession session_{true};
    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scope_{prompts_};
    // The fixture's share in the look-up, used to put the global one back after a main window has
    // released it.
    std::shared_ptr<components::clsCodeSearch> codeSearch_;
    bool cancel_ = false;
    std::vector<PickerShown> pickers_;
    std::vector<Prepared> prepared_;
    std::vector<Prepared> subreports_;
    std::vector<Shown> shown_;
    std::vector<Procedure> procedures_;
};

TEST_F(ReportRows, EveryReportsEntryAtEverySiteShowsWhereItShouldAndPrintsItsReport)
{
    const std::vector<Entry> expected = ExpectedEntries();
    const auto leaves = ReportLeaves();
    // ZELK and PLAIN appear in no row of the table; they stand for a site without entries of its
    // own, where just the general conditions decide.
    for (const QString site : {"BALQ", "ORQ", "HOLSY", "TIPVE", "HYT", "KEWBAR", "ZELK", "MIVA", "PLAIN"}) {
        for (const bool settingsOn : {false, true}) {
            // Site and settings are in place before the window is built and the switches run, so
            // that both work from this round's values.
            core::SiteCode = site;
            ApplySettings(settingsOn);
            mainwindow::mdiERMenu main;
            core::CodeSearch = codeSearch_; // an earlier main window released the program's look-up
            // The start-up's menu switches, in their order.
            auto& menus = const_cast<mainwindow::MenuItems&>(main.Menus());
            mainwindow::ApplySwitchesGroupA(menus, {});
            mainwindow::ApplySwitchesGroupB(menus, {});
            mainwindow::ApplySwitchesGroupC(menus);

            for (const auto& [leaf, above] : leaves) {
                if (kServedElsewhere.contains(leaf))
                    continue;
                // At most one row fits, because the two variants of a menu exclude each other.
                const Entry* entry = nullptr;
                for (const Entry& e : expected)
                    if (leaf == e.menu && AppliesAt(e, site))
                        entry = &e;
                // A new Reports entry fails here until it gets a row in the table or, if another
                // subsystem serves it, a place in kServedElsewhere.
                if (!entry) {
                    ADD_FAILURE() << leaf.toStdString() << " is a Reports entry nobody expects";
                    continue;
                }
                QAction* action = main.Menu(leaf);
                // An entry can be marked visible and still be out of reach because a menu above it
                // is hidden, so the whole path has to be visible.
                bool visible = action->isVisible();
                for (const QString& parent : above)
                    visible = visible && main.Menu(parent)->isVisible();
                const bool wanted = ShownUnder(*entry, site, settingsOn);
                EXPECT_EQ(visible, wanted) << leaf.toStdString() << " at " << site.toStdString()
                                           << (settingsOn ? " with the settings on" : " with the settings off");
                // Goes on to the click just when entry and expectation agree on showing. A
                // disagreement has already been reported, and a hidden entry cannot be clicked by
                // the user.
                if (!visible || !wanted)
                    continue;
                if (entry->extra.disabled) {
                    EXPECT_FALSE(action->isEnabled()) << leaf.toStdString() << " at " << site.toStdString();
                    continue;
                }
                // Triggering a disabled action does nothing and would cause a row of misleading
                // failures further on; this stops the test first.
                ASSERT_TRUE(action->isEnabled()) << leaf.toStdString() << " at " << site.toStdString();
                CheckClick(action, *entry, site, true);
                // Entries that need a right are clicked a second time without it. CheckClick
                // writes the rights itself, so the second call does not depend on the first.
                if (*entry->extra.right)
                    CheckClick(action, *entry, site, false);
            }
        }
    }
    // Every expected entry is a menu of the tree.
    QStringList names;
    for (const auto& leaf : leaves)
        names << leaf.first;
    // The loop above goes from the menu to the table and would never notice a row whose menu does
    // not exist; this goes the other way.
    for (const Entry& e : expected)
        EXPECT_TRUE(names.contains(e.menu)) << e.menu;
}

TEST_F(ReportRows, TheReportsMenuStandsInItsOrderAndEachSubmenuInItsTablesOrder)
{
    // All the entries in their order, whether shown or hidden at a site, which is why some
    // captions appear twice, such as "Audit Report" for mnuAudit and mnuBALQAuditReport.
    const std::vector<std::pair<QString, QString>> top = {
        {"mnu24HourCensus", "24-Hour Census"},
        {"mnuAbsconded", "Absconded Report"},
        {"mnuAgeOfPatient", "Age of Patient Report"},
        {"mnuAudit", "Audit Report"},
        {"mnuBALQAuditReport", "Audit Report"},
        {"mnuAdmCensus", "Admission Census"},
        {"mnuAnatomical", "Anatomical/Trauma Sheet"},
        {"mnuDaily", "Census"},
        {"mnuCensusBALQ", "Census Report"},
        {"mnuComparativeStats", "Comparative Statistical Report"},
        {"mnuConfinedER", "Confined Patients"},
        {"mnuConsultation", "Consultation Report"},
        {"mnuERLOATxn", "Daily Monitoring of ER/LOA Transactions"},
        {"mnuDOA", "Dead on Arrival"},
        {"mnuDOABALQ", "Dead-On-Arrival Report"},
        {"mnuEmployees", "Employees Who Sought Consultation At ER"},
        {"mnuEquipment", "Equipment Charges (EQ)"},
        {"mnuBALQERAdmission", "ER Admissions"},
        {"mnuERAdmissionRec", "ER Admission Record"},
        {"mnuERCensusGroup", "ER Census"},
        {"mnuCensusByShift", "ER Census Report (by shift)"},
        {"mnuBALQDischarges", "ER Discharges"},
        {"mnuDischargereport", "ER Discharge Report"},
        {"mnuDOHMonthly", "ER DOH Monthly Census"},
        {"mnuLogbook", "ER Logbook"},
        {"mnuIPDMonthly", "ER Monthly Census (IPD)"},
        {"mnuExpired", "Expired Patient Report"},
        {"mnuIncomeBALQ", "Income Report"},
        {"mnuDetailed", "Income Report (Detailed)"},
        {"mnuSummaryI", "Income Report (Summary)"},
        {"mnuDetailedPOLV", "Income Report (Detailed)"},
        {"mnuSummaryPOLV", "Income Report (Summary)"},
        {"mnuDoctors", "List of Doctors"},
        {"mnuProcMeds", "List of Clinical Procedures and Pharmacy"},
        {"mnuProcedures", "List of Procedures and Supplies"},
        {"mnuMedicolegal", "Medico-Legal Cases"},
        {"mnuMonthly", "Monthly Report"},
        {"mnuWaitingTime", "Patient Waiting Time"},
        {"mnuLedger", "Patient's Ledger"},
        {"mnuPatientRegistry", "Patient's Registry Report"},
        {"mnuRepTagOR", "Patients tagged for operation"},
        {"mnuPendingAll", "Pending Requests (All Stations)"},
        {"mnuPendingStation", "Pending Requests (Current Station)"},
        {"mnuProfService", "Professional Services Report"},
        {"mnuRegional", "Regional Consultation Report"},
        {"mnuReplenishReport", "Replenishment Report (Medicines & Supplies)"},
        {"mnuReprintLab", "Reprint Laboratory Request Form"},
        {"mnuPHCSonHand", "Stocks Monitoring"},
        {"mnuSumService", "Summary by Service Report"},
        {"mnuSummaryERAdmission", "Summary of ER Admission"},
        {"mnuEROPDPx", "Summary of ER OPD Patients"},
        {"mnuSummaryERDiagnosis", "Summary of ER Patient's Diagnosis"},
        {"mnuPxDiagnosisPerService", "Summary of ER OPD Patient's Diagnosis (per Service)"},
        {"mnuTop10", "Top 10 Leading Causes of ER Cases"},
        {"mnuBALQTotalStay", "Total Length of Stay Report"},
        {"mnuTransferred", "Transferred Patients"},
    };
    mainwindow::mdiERMenu main;
    std::vector<std::pair<QString, QString>> shownOrder;
    for (QAction* a : main.Menus().SubMenu("mnuReports")->actions())
        shownOrder.push_back({a->objectName(), a->text()});
    EXPECT_EQ(shownOrder, top);

    // Within each sub-menu the entries stand as the tables list them (the expected table keeps that order); a
    // family reads By Day, By Month, By Year, By Period.
    std::map<QString, QStringList> tableOrder;
    // Naming the key is enough to create an empty list. A sub-menu for which the table has no
    // entry is thus compared too, and fails if it holds any.
    for (const auto& [leaf, above] : ReportLeaves())
        if (!above.isEmpty())
            tableOrder[above.last()]; // every sub-menu
    // Menus with two variants, such as mnuAudit, stand twice in the table but once in the menu;
    // the first row sets their place.
    QStringList seen;
    for (const Entry& e : ExpectedEntries()) {
        if (seen.contains(e.menu))
            continue;
        seen << e.menu;
        for (const auto& [leaf, above] : ReportLeaves())
            if (leaf == e.menu && !above.isEmpty())
                tableOrder[above.last()] << leaf;
    }
    for (const auto& [submenu, leaves] : tableOrder) {
        QStringList inMenu;
        // A sub-menu inside this one is no entry of its own and is left out; its leaves are listed
        // under its own name.
        for (QAction* a : main.Menus().SubMenu(submenu)->actions())
            if (!a->menu())
                inMenu << a->objectName();
        EXPECT_EQ(inMenu, leaves) << submenu.toStdString();
    }
    // The sub-menus filled by the fifteen Family calls, in the same order as those calls.
    const QStringList families = {"mnuAbsconded",       "mnuAgeOfPatient",    "mnuBALQAuditDetailed",
                                  "mnuBALQAuditSummary", "mnuDOABALQ",         "mnuEmployees",
                                  "mnuBALQERAdmission",  "mnuBALQDischarges",  "mnuExpired",
                                  "mnuIncomeBALQ",       "mnuPatientRegistry", "mnuProfService",
                                  "mnuRegional",         "mnuSumService",      "mnuBALQTotalStay"};
    for (const QString& family : families) {
        QStringList captions;
        for (QAction* a : main.Menus().SubMenu(family)->actions())
            captions << a->text();
        // The one family without a By Day item, matching the empty name given for it in the table.
        const QStringList items = family == "mnuProfService"
                                      ? QStringList{"By Month", "By Year", "By Period"}
                                      : QStringList{"By Day", "By Month", "By Year", "By Period"};
        EXPECT_EQ(captions, items) << family.toStdString();
    }
}

TEST_F(ReportRows, ACancelledPickerOpensNothingAndRunsNoProcedure)
{
    cancel_ = true;
    // At BALQ mnuSummary takes its variant with a FROM-TO picker and a procedure, so a cancel is
    // tested there as well.
    core::SiteCode = "BALQ";
    // Between them these entries use all five pickers. mnuSummary and the two mnuSumService items
    // also have a procedure, for which the next check matters most: it must not run without dates.
    for (const QString menu : {"mnuLogbook", "mnu24HourCensus", "mnuComparativeMonth", "mnuComparativeYear",
                               "mnuShiftERAdm", "mnuSummary", "mnuSumServiceMonth", "mnuSumServiceDay"}) {
        Click(menu);
        // Exactly one picker, which proves that the handler got as far as asking; otherwise the
        // empty records would prove nothing.
        EXPECT_EQ(pickers_.size(), 1u) << menu.toStdString();
        EXPECT_TRUE(procedures_.empty()) << menu.toStdString();
        EXPECT_TRUE(prepared_.empty() && shown_.empty()) << menu.toStdString();
        EXPECT_TRUE(prompts_.Shown().empty()) << menu.toStdString();
    }
}

TEST_F(ReportRows, TheServicePickComesFirstAndAnAbandonedPickEndsTheEntry)
{
    // The empty code stands for Cancel. Click leaves this answer in the queue, where a full
    // clearing would drop it.
    PickService({});
    Click("mnuPxDiagnosisPerService");
    EXPECT_TRUE(pickers_.empty()) << "no date picker after an abandoned service pick";
    EXPECT_TRUE(prepared_.empty());

    // A service without a code ends the entry too.
    session_.Conn().Execute("INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('', 'UNCODED')");
    // Finds the service by its name in column 2, because its code is empty and PickService would
    // take an empty code for Cancel.
    prompts_.OnModal([](QDialog& dialog) {
        auto& list = dynamic_cast<components::frmCodeList&>(dialog);
        for (int r = 1; r < list.grdList->Rows(); ++r)
            if (list.grdList->TextMatrix(r, 2) == "UNCODED")
                list.SetCurrent(r - 1);
        list.cmdOK->click();
    });
    // OK was clicked here, so it is the empty code and not a cancel that must stop the entry
    // before its date picker.
    Click("mnuPxDiagnosisPerService");
    EXPECT_TRUE(pickers_.empty());
    EXPECT_TRUE(prepared_.empty());

    PickService("PED");
    Click("mnuPxDiagnosisPerService");
    ASSERT_EQ(prepared_.size(), 1u);
    // Index 4 is the fifth value, after the date, the employee's code, 'O' and 'M'. value() gives
    // an invalid value if the list is shorter, so the test fails without reading past the end.
    EXPECT_EQ(prepared_.front().values.value(4), "PED");
}

TEST_F(ReportRows, TheIncomeReportsPassFalseWhenAmountsAreHidden)
{
    core::HospShowAmount = false;
    // Both rights at once, as the detailed entries need 18 and the summaries 21.
    SetRights(session_.Conn(), "|18|21");
    // The entries are run by name, so all four can be tried together although the settings never
    // show the old and new forms side by side.
    for (const QString menu : {"mnuDetailed", "mnuSummaryI", "mnuOldIncomeDetailed", "mnuOldIncomeSummary"}) {
        Click(menu);
        ASSERT_EQ(prepared_.size(), 1u) << menu.toStdString();
        // Makes sure that the fourth value exists, as at() must not be used beyond the end.
        ASSERT_EQ(prepared_.front().values.size(), 4) << menu.toStdString();
        const QVariant amount = prepared_.front().values.at(3);
        // The type is checked on its own, because an empty text or a 0 would also turn into false
        // in the next check.
        EXPECT_EQ(amount.typeId(), QMetaType::Bool) << menu.toStdString();
        EXPECT_FALSE(amount.toBool()) << menu.toStdString();
    }
}

TEST_F(ReportRows, ByDaySetsTheDayModeEvenAfterAMonthReport)
{
    core::SiteCode = "BALQ";
    // Leaves the real picker's situation behind: its last mode was 1, the month.
    Click("mnuERAdmType"); // the single-date picker in month mode
    Click("mnuDOADay");
    ASSERT_EQ(pickers_.size(), 1u);
    // The 0 must be passed outright, as the picker would otherwise stay on the month. value()
    // alone would give an invalid value for a key that is not there, and that does not equal 0.
    EXPECT_EQ(pickers_.front().values.value(core::keys::SetMode), 0);
    ASSERT_EQ(prepared_.size(), 1u);
    // A single day serves as both ends of the period, in the picker's own spelling.
    EXPECT_EQ(prepared_.front().values, (QList<QVariant>{kDay, kDay}));
    EXPECT_EQ(shown_.front().title, "Dead-on-Arrial Report");
}

// The handlers on the real report engine and the real procedure call.
class ReportRowsEngine : public ReportRows {
protected:
    void SetUp() override
    {
        ReportRows::SetUp();
        reportmenu::SetReportEngine(reportmenu::DefaultReportEngine());
        // Belongs to main_, which deletes it; the pointer is kept just to look at the report
        // windows.
        area_ = new QMdiArea(&main_);
        main_.setCentralWidget(area_);
        main_.show();
        // The report windows open inside the program's main form, so one with an MDI area has to
        // be there before the first click.
        core::MainForm = &main_;
    }
    void TearDown() override
    {
        area_->closeAllSubWindows();
        // A closed report window may be deleted later through a posted event. Handling those
        // events here finishes the deletion while the session and the main window still exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::MainForm = nullptr;
        // Comes last, in reverse of SetUp, after the windows that use the program's globals are
        // gone.
        ReportRows::TearDown();
    }
    // The titles come from the report forms inside the frames, since a frame's own title could
    // differ.
    QStringList WindowTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow* w : area_->subWindowList())
            titles << w->widget()->windowTitle();
        return titles;
    }

    QMainWindow main_;
    QMdiArea* area_ = nullptr;
};

TEST_F(ReportRowsEngine, TwoClicksOpenTwoReportWindows)
{
    core::SiteCode = "HOLSY";
    // This entry has a subreport, so the real engine has to prepare that as well. The second click
    // must open a window of its own and not use the first again.
    Click("mnuCensusBySpecialization");
    Click("mnuCensusBySpecialization");
    QApplication::processEvents();
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(WindowTitles(), (QStringList{"Monthly Census Report By Specialization",
                                           "Monthly Census Report By Specialization"}));
}

TEST_F(ReportRowsEngine, AMissingReportFileShowsTheErrorBoxAndOpensNoWindow)
{
    // A row built by hand and passed straight to RunReportRow, so no entry has to be registered or
    // taken back for it.
    reportmenu::ReportRow row;
    row.menu = "mnuTest";
    row.picker = reportmenu::PickerKind::FromTo;
    row.caption = "Enter Report Date";
    row.file = "No Such Report.RPT";
    // Each parameter is a source followed by a text and a number; for the picked dates the last
    // two stay empty.
    row.params = {{reportmenu::ParamSource::DateFrom, {}, 0}, {reportmenu::ParamSource::DateTo, {}, 0}};
    row.title = "Nothing";
    reportmenu::RunReportRow(row);
    QApplication::processEvents();
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // Just the closing sentence is compared, as the part before it depends on the error.
    EXPECT_TRUE(prompts_.LastText().endsWith("Please notify your IT department.")) << prompts_.LastText().toStdString();
    EXPECT_TRUE(area_->subWindowList().isEmpty());
}

TEST_F(ReportRowsEngine, TheProcedureRunsWithThePickedDatesOutsideATransactionAndItsFailureOpensNoReport)
{
    // Gives access to the procedures of the test database, so that one of them can be written as a
    // function in this test.
    auto* catalog = dynamic_cast<suitedb::Catalog*>(session_.Conn().Catalog());
    ASSERT_TRUE(catalog);
    std::vector<QVariant> received;
    // Starts as true so that the later check for false cannot succeed unless the procedure was
    // really called.
    bool inTransaction = true;
    bool fail = false;
    // The function works on this test's local variables by reference, so it may be called just
    // while the test is running.
    catalog->AddNative("PATIENT_DATA", "ER_TestPrepare", [&](db::Connection& conn, std::vector<QVariant>& args) {
        received = args;
        inTransaction = conn.InTransaction();
        // Read at each call, which lets one registered procedure serve both the good run and the
        // failing one.
        if (fail)
            throw db::Error("The summary could not be prepared.");
        // The handler needs no rows from it; an empty result is enough.
        return db::Recordset();
    });
    reportmenu::ReportRow row;
    row.picker = reportmenu::PickerKind::FromTo;
    row.caption = "Enter Report Date";
    row.procedure = "PATIENT_DATA..ER_TestPrepare";
    row.file = "MonthlyERCensus_BySpecialization.rpt";
    row.params = {{reportmenu::ParamSource::DateFrom, {}, 0}, {reportmenu::ParamSource::DateTo, {}, 0}};
    row.title = "Prepared";

    reportmenu::RunReportRow(row);
    QApplication::processEvents();
    // Proves three things at once: the procedure ran, it got the two dates as the picker left
    // them, and FROM came first.
    EXPECT_EQ(received, (std::vector<QVariant>{kFrom, kTo}));
    EXPECT_FALSE(inTransaction);
    EXPECT_EQ(WindowTitles(), QStringList{"Prepared"});

    // The same row runs a second time while the window of the first run is still open.
    fail = true;
    reportmenu::RunReportRow(row);
    QApplication::processEvents();
    // Prompts are not cleared between the runs, so a single message also shows that the first run
    // had none.
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    EXPECT_TRUE(prompts_.LastText().startsWith("The summary could not be prepared.")) << prompts_.LastText().toStdString();
    // The list still holds just the first window: a failing procedure has to stop the handler
    // before it opens the report.
    EXPECT_EQ(WindowTitles(), QStringList{"Prepared"}) << "no further window";
}

} // namespace
