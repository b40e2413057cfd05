// The report families of site BALQ: each prints one report file for a day, a calendar month, a calendar year or a
// period. The item alone chooses the picker: By Day the single-date picker set to a day every time (it keeps the
// mode of its last caller), By Month the month picker, By Year the year picker, By Period the FROM-TO picker under
// its own caption.

#include "reportmenu/ReportRows.h"
#include "reportmenu/ReportRows_Build.h"

namespace reportmenu {

using namespace build;

namespace {

struct Family {
    // The item menus By Day, By Month, By Year, By Period; an empty name: the family has no such item.
    QString day, month, year, period;
    QString file;
    std::vector<ReportParam> params;
    QString title;
    QString dayTitle; // empty: the title
    QString procedure;
};

void AddFamily(std::vector<ReportRow>& rows, const Family& f)
{
    auto item = [&](const QString& menu, PickerKind picker, const QString& title) {
        if (menu.isEmpty())
            return;
        ReportRow row;
        row.menu = menu;
        row.picker = picker;
        row.file = f.file;
        row.params = f.params;
        row.title = title;
        row.procedure = f.procedure;
        if (picker == PickerKind::SingleDate)
            row.mode = 0;
        if (picker == PickerKind::FromTo)
            row.caption = QStringLiteral("ENTER Report Date");
        rows.push_back(row);
    };
    item(f.day, PickerKind::SingleDate, f.dayTitle.isEmpty() ? f.title : f.dayTitle);
    item(f.month, PickerKind::Month, f.title);
    item(f.year, PickerKind::Year, f.title);
    item(f.period, PickerKind::FromTo, f.title);
}

// The four elements of a menu array.
Family ArrayFamily(const QString& array)
{
    Family f;
    f.day = array + QStringLiteral("(0)");
    f.month = array + QStringLiteral("(1)");
    f.year = array + QStringLiteral("(2)");
    f.period = array + QStringLiteral("(3)");
    return f;
}

Family NamedFamily(const QString& day, const QString& month, const QString& year, const QString& period)
{
    Family f;
    f.day = day;
    f.month = month;
    f.year = year;
    f.period = period;
    return f;
}

} // namespace

std::vector<ReportRow> PeriodRows()
{
    const std::vector<ReportParam> dates = {From, To};
    const std::vector<ReportParam> datesAndHospital = {From, To, HospitalName, HospitalAddress};

    std::vector<ReportRow> rows;
    auto add = [&](Family f, const QString& file, std::vector<ReportParam> params, const QString& title) {
        f.file = file;
        f.params = std::move(params);
        f.title = title;
        AddFamily(rows, f);
    };

    add(ArrayFamily("mnuSubAbsconded"), "ER Absconded.rpt", dates, "Absconded Report");
    add(NamedFamily("mnuAOPDay", "mnuAOPMonth", "mnuAOPYear", "mnuAOPPeriod"), "Age Of Patient.RPT",
        datesAndHospital, "Age Of Patient Report");
    add(NamedFamily("mnuBALQAuditDetailedDay", "mnuBALQAuditDetailedMonth", "mnuBALQAuditDetailedYear",
                    "mnuBALQAuditDetailedPeriod"),
        "Audit_report.RPT", {From, To, HospitalName, HospitalAddress, Text("ER AUDIT REPORT")}, "Audit Report");
    add(NamedFamily("mnuBALQAuditSummaryDay", "mnuBALQAuditSummaryMonth", "mnuBALQAuditSummaryYear",
                    "mnuBALQAuditSummaryPeriod"),
        "Monthly_Report.RPT", {HospitalName, HospitalAddress, Text("MONTHLY ER REPORT"), From, To}, "Monthly Report");
    {
        Family doa = NamedFamily("mnuDOADay", "mnuDOAMonth", "mnuDOAYear", "mnuDOAPeriod");
        doa.dayTitle = QStringLiteral("Dead-on-Arrial Report");
        add(doa, "DOA_Repor.rpt", dates, "Dead-on-Arrival Report");
    }
    add(ArrayFamily("mnuSubEmployee"), "ER_Employees_Report.rpt", dates, "Report On Employees");
    add(NamedFamily("mnuERAdmDay", "mnuERAdmMonth", "mnuERAdmYear", "mnuERAdmPeriod"), "ER_Census_Report_New.RPT",
        dates, "Daily Census Report");
    add(NamedFamily("mnuERDischargesDay", "mnuERDischargesMonth", "mnuERDischargesYear", "mnuERDischargesPeriod"),
        "ER_Discharges_Report_New.RPT", dates, "Discharges Report");
    add(NamedFamily("mnuExpiredDay", "mnuExpiredMonth", "mnuExpiredYear", "mnuExpiredPeriod"), "Expired Patient.RPT",
        dates, "Report On Expired Patient");
    add(NamedFamily("mnuIncomeDay", "mnuIncomeMonth", "mnuIncomeYear", "mnuIncomePeriod"),
        "Cssr ConsumptionReport.rpt", datesAndHospital, "CSSR Consumption Report");
    add(NamedFamily("mnuPxRegDay", "mnuPxRegMonth", "mnuPxRegYear", "mnuPxRegPeriod"), "ER_Registry_Report_Fesk.rpt",
        dates, "Patient Registry Report");
    // The professional services have no By Day item.
    add(NamedFamily({}, "mnuProfServMonth", "mnuProfServYear", "mnuProfServPeriod"),
        "ER_ProfServices_Report_Fesk.rpt", dates, "Report On Professional Services");
    add(NamedFamily("mnuRegionalDay", "mnuRegionalMonth", "mnuRegionalYear", "mnuRegionalPeriod"),
        "Consultation Report.RPT", datesAndHospital, "Consultation Report");
    {
        // The summary by service prints what the procedure prepared for the dates; the report takes no dates.
        Family service = NamedFamily("mnuSumServiceDay", "mnuSumServiceMonth", "mnuSumServiceYear",
                                     "mnuSumServicePeriod");
        service.procedure = QStringLiteral("PATIENT_DATA..ER_SummaryService");
        add(service, "ERSummaryByService.RPT", {HospitalName, HospitalAddress}, "Summary By Service Report");
    }
    add(NamedFamily("mnuTotalLengthDay", "mnuTotalLengthMonth", "mnuTotalLengthYear", "mnuTotalLengthPeriod"),
        "Length Of Stay.RPT", datesAndHospital, "Total Length of Stay at ER Report");
    return rows;
}

} // namespace reportmenu
