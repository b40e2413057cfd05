#pragma once

// The station report list of the request status tab (mshflexReports): a double-click runs the report of the current
// row. Column 1 holds the row's report code "0" to "9" (stored as text; blanks around it do not count); what a code
// prints is fixed by the table in StationReportFor(), with its variants for the sites BALQ and ZELK. Some codes first
// test an income right, ask a FROM-TO period or prepare their rows with a procedure; then the report opens in a
// report window of its own.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace core {
struct UserRightTest;
}

namespace chart {

class frmFinal;

// The procedure that prepares a report's rows before it opens.
enum class StationReportPrepare { None, CensusByStation, DischargeList };

// What one report code does at the site the program runs for.
struct StationReport {
    QString code;
    const core::UserRightTest* right = nullptr; // tested on the signed-in user; nullptr: none
    bool askPeriod = false;                     // the FROM-TO picker frmReport, modal
    QString pickerCaption;                      // the picker's caption; empty: the picker's own
    StationReportPrepare prepare = StationReportPrepare::None;
    QString file;  // under the program folder's Reports folder
    QString title; // the report window's title
    bool groupTree = false;
    // The report's parameter values, in order, built once the period is chosen and the rows are prepared.
    std::function<QList<QVariant>(const frmFinal&)> parameters;
};

// The report of a code at the current site (core::SiteCode); nothing for a code other than "0" to "9" (compared as
// text, after trimming: " 3 " is code "3"; "03" and "10" are none).
std::optional<StationReport> StationReportFor(const QString& code);

class StationReportList {
public:
    explicit StationReportList(frmFinal& chart) : chart(chart) {}

    // The grid's double-click: the report of the current row's code. Errors show the error box.
    void mshflexReports_DblClick();
    // Runs the report of a code (trimmed here): the right, the picker, the preparing procedure, then the report
    // window. A database or report error reaches the caller; no window opens then.
    void RunReport(const QString& code);

private:
    frmFinal& chart;
};

} // namespace chart
