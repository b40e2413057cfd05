#pragma once

// The report entries of the Reports menu as data: one row per entry (menu name, the right it tests and its refusal
// text, the picker with its caption or mode, the procedure run first, the report file, the parameters, the window
// title, the subreport, the site variant), and the one handler that runs a row.
//
// A click runs a row through these steps, all under the common error trap (any error shows the error box and no
// report window opens):
//   the right first (refusal: information box "Notification", nothing else happens);
//   the service pick of the code look-up, when the row asks for a service (abandoned or empty code: end);
//   the picker, shown modally (the month and year pickers after both dates are emptied; the FROM-TO and
//   date-and-shift pickers with the row's caption; the single-date picker with the row's mode); a picker that left
//   no date (date and shift: no date and no shift) ends the click without a message;
//   the procedure run first, with the two dates, on the program's connection outside any transaction;
//   the parameter list, PrepareReport (program folder + "\Reports\" + file), the subreport's list, ShowReport.

#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace reportmenu {

enum class PickerKind {
    None,
    FromTo,       // frmReport with the row's caption
    SingleDate,   // frmReportDate with the row's mode (0 day, 1 month, 2 year)
    Month,        // frmReportMonth
    Year,         // frmReportYear
    DateAndShift, // frmReportRange with the row's caption
};

// Where one report parameter's value comes from.
enum class ParamSource {
    DateFrom,        // core::ReportDateFrom as the picker left it
    DateTo,          // core::ReportDateTo as the picker left it
    Shift,           // core::ReportShift
    DateFromAsDate,  // core::ReportDateFrom read as a date and written "MM/dd/yyyy"
    ServerDate,      // today's server date "MM/dd/yyyy" (the server date is read again at the click)
    EmployeeCode,    // the signed-in user's code
    EmployeeName,    // the signed-in user's name
    HospitalName,
    HospitalAddress,
    StationCode,
    HospShowAmount,  // a Boolean
    Text,            // the parameter's text
    Number,          // the parameter's number
    ServiceCode,     // the code of the service picked first
};

struct ReportParam {
    ParamSource source = ParamSource::Text;
    QString text;
    int number = 0;
};

struct ReportRow {
    QString menu;    // the menu name the row answers ("mnuSubAbsconded(0)" for an element of a menu array)
    QString site;    // a site variant: the row serves its menu at this site only; empty: at every other site
    QString right;   // the user right tested first; empty: none
    QString refusal; // the text shown without the right
    bool servicePick = false; // a service is picked through the code look-up before the picker
    PickerKind picker = PickerKind::None;
    QString caption; // FROM-TO and date-and-shift pickers
    int mode = 0;    // single-date picker
    QString procedure; // run with ReportDateFrom, ReportDateTo after the picker; empty: none
    QString file;      // in the Reports folder, spelt exactly
    std::vector<ReportParam> params;
    QString title;
    QString subreport; // filled with subParams after the report is prepared; empty: none
    std::vector<ReportParam> subParams;
    bool groupTree = false;
    int zoom = 125;
    bool modal = false;
};

// Every row, grouped by the part of the menu it belongs to.
std::vector<ReportRow> CensusRows();
std::vector<ReportRow> PeriodRows();
std::vector<ReportRow> IncomeRows();
std::vector<ReportRow> SummaryAndListRows();
const std::vector<ReportRow>& AllReportRows();

// The report engine and the procedure call as the handler reaches them. The defaults are core::PrepareReport,
// core::PrepareSubreport, core::ShowReport and the program connection's ExecuteProcedure; tests put their own in
// place to see the calls.
struct ReportEngine {
    std::function<void(const QString& reportPath, const QList<QVariant>& parameters)> prepare;
    std::function<void(const QString& subreportName, const QList<QVariant>& parameters)> prepareSubreport;
    std::function<void(bool groupTree, const QString& title, bool directPrint, bool modal, int zoom)> show;
    std::function<void(const QString& procedure, const db::Args& args)> runProcedure;
};
ReportEngine DefaultReportEngine();
// Replaces the engine the handlers use; returns the one it replaced.
ReportEngine SetReportEngine(ReportEngine engine);

// Runs one row as its menu's click: the steps above.
void RunReportRow(const ReportRow& row);

// The parameter list of a row as the click hands it to the report (the pickers' values as they are now).
QList<QVariant> ParameterValues(const std::vector<ReportParam>& params, const QString& serviceCode = {});

// Registers every row's handler with core/WindowHooks.h under its menu name; a menu with site variants chooses
// its row by core::AtSite at the click.
void RegisterReportRows();

} // namespace reportmenu
