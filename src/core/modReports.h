#pragma once

// The report engine of the station: every printed output is a report definition in the Reports folder, opened by
// PrepareReport with its parameter values, its subreports set up by PrepareSubreport, then printed or shown in a
// report window by ShowReport. The procedures trap nothing: a failure is a reports::Error (a db::Error) that the
// caller's handler shows with ShowErrorBox.

#include "platform/reports/Report.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace reports {
class ReportViewer;
}

namespace core {

// The report PrepareReport opened last; PrepareSubreport and ShowReport act on it. A report window keeps its own
// reference, so a later PrepareReport does not change what an open window shows.
inline std::shared_ptr<reports::Report> CurrentReport;

// The trauma sheet's one-shot request: when True, the next PrepareReport places the picture TraumaPictureFile in
// the report's second section and sets the flag back to False. The trauma sheet writes its diagram to a private
// temporary file (QTemporaryFile, kept open until the report has been shown) and hands its path over here.
inline bool PrintTraumaPicture = false;
inline QString TraumaPictureFile;

// Puts the values above back to their program-start values (no report, no picture).
inline void ResetReportValues()
{
    CurrentReport.reset();
    PrintTraumaPicture = false;
    TraumaPictureFile.clear();
}

// Opens the report file (the program folder + "\Reports\" + name, as callers write it; any letter case, either
// slash) as CurrentReport: the hospital name and address into its first two report-level texts, the trauma
// picture when asked for, its tables on the program's connection, and the parameter fields from `parameters` by
// position (extra values ignored, fields beyond the list left unset). After a failure CurrentReport is unchanged.
void PrepareReport(const QString& reportPath, const QList<QVariant>& parameters);

// Sets up the named subreport of CurrentReport the same way (no hospital header, no picture).
void PrepareSubreport(const QString& subreportName, const QList<QVariant>& parameters);

// Direct print: CurrentReport to the default printer without a dialog, then released. Otherwise a new modal
// frmReportMedicationsheet (the zoom is not used), or a new modeless frmReportViewer, a child of the main window,
// at `zoom` percent (0: 125). Every call opens a further window.
void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool modal, int zoom);

// The export of both report windows: the save dialog with the format's filter (a previous choice of the window
// proposed), then the report as the window shows it. A cancelled dialog writes nothing; a failed export ends
// silently and the window stays as it was. `lastFile` keeps the window's last choice.
enum class ReportExportFormat { Excel, RichText };
// The save dialog (titled with the report's name, in the user's documents folder at first), then the export.
void ExportReportWindow(const reports::ReportViewer& viewer, ReportExportFormat format, QString& lastFile,
                        const QString& reportName = {});

} // namespace core
