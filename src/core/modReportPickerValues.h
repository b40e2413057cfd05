#pragma once

// Program-wide values of the report pickers: the period (and nursing shift) the user chose for a report. The
// pickers write them; the report handlers (the Reports menu, the chart's station report list) read them after the
// picker has closed. Both dates empty after a picker means the user cancelled.
//
// Every date text the pickers leave, and every date text a report handler hands a report, has one fixed form,
// "mm/dd/yyyy", whatever the workstation's locale; a date-time keeps its time ("mm/dd/yyyy hh:mm:ss AM/PM").

#include <QDate>
#include <QDateTime>
#include <QString>

namespace core {

inline QString ReportDateFrom; // the chosen day, or the first day of the chosen month or year
inline QString ReportDateTo;   // the chosen day, or the last day of the chosen month or year; empty after a shift
inline QString ReportShift;    // the date-and-shift picker's shift: "1", "2" or "3"

// The one date form of report texts.
inline QString ReportDateText(const QDate& date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

inline QString ReportDateTimeText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

// Puts the values above back to their program-start values (empty).
inline void ResetReportPickerValues()
{
    ReportDateFrom.clear();
    ReportDateTo.clear();
    ReportShift.clear();
}

} // namespace core
