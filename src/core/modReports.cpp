/*
 * Carries a report from definition file to paper, window or export through one shared slot,
 * CurrentReport. PrepareReport fills the slot, PrepareSubreport then sets up a subreport of
 * whatever it holds, and ShowReport prints or displays it, so callers need that order. A direct
 * print empties the slot, while a window leaves it filled. Errors pass to the caller, except a
 * db::Error during an export.
 */
#include "core/modReports.h"

#include "core/ProgramState.h"
#include "core/frmReportMedicationsheet.h"
#include "core/frmReportViewer.h"

#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportViewer.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Conversion.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace core {

namespace {

std::shared_ptr<reports::Report> Prepared()
{
    if (!CurrentReport)
        throw reports::Error(QStringLiteral("No report has been prepared."));
    return CurrentReport;
}

// Every table of a report and of its subreports reads through the program's one connection.
void LogOn(reports::Report& report, db::Connection& connection)
{
    report.SetConnection(&connection);
    for (const QString& name : report.SubreportNames())
        LogOn(report.Subreport(name), connection);
}

// Tries the widget itself, then a main window's central widget, then any descendant. A null result
// makes ShowReport open a separate top-level window instead of an MDI child.
QMdiArea* MdiAreaOf(QWidget* main)
{
    if (!main)
        return nullptr;
    if (auto* area = qobject_cast<QMdiArea*>(main))
        return area;
    if (auto* window = qobject_cast<QMainWindow*>(main))
        if (auto* area = qobject_cast<QMdiArea*>(window->centralWidget()))
            return area;
    return main->findChild<QMdiArea*>();
}

} // namespace

void PrepareReport(const QString& reportPath, const QList<QVariant>& parameters)
{
    const QString file = reports::ResolveReportPath(reportPath, login::ReportSearchFolders());
    if (file.isEmpty())
        throw reports::Error(QStringLiteral("The report file %1 cannot be found.").arg(reportPath));
    std::shared_ptr<reports::Report> report = reports::Report::Open(file);

    report->SetText(0, HospitalName);
    report->SetText(1, HospitalAddress);

    if (PrintTraumaPicture) {
        // The request is spent before the picture is read, so a picture that cannot be loaded
        // fails this report only and not the next one as well.
        PrintTraumaPicture = false;
        QImageReader reader(TraumaPictureFile);
        const QImage picture = reader.read();
        if (picture.isNull())
            throw reports::Error(QStringLiteral("The picture file %1 cannot be loaded: %2")
                                     .arg(TraumaPictureFile, reader.errorString()));
        const QSize size = reports::PictureSizeHiMetric(picture); // hundredths of a millimetre
        // Both sides shrink to 400/1000 of the picture's size: 10000 by 5000 is placed as 4000 by
        // 2000, and the section's height is then overwritten with 2500.
        const int width = int(vb::Round(size.width() * 400.0 / 1000));
        const int height = int(vb::Round(size.height() * 400.0 / 1000));
        report->AddPicture(reports::SectionId::PageHeader, TraumaPictureFile, picture, 500, 0, width, height);
        report->SectionAt(reports::SectionId::PageHeader).height = height + 500;
    }

    LogOn(*report, Conn());
    report->SetParameterValues(parameters);
    // Assigned last, so that an exception in any step above leaves the previously prepared report
    // in the slot.
    CurrentReport = std::move(report);
}

void PrepareSubreport(const QString& subreportName, const QList<QVariant>& parameters)
{
    // The reference outlives the temporary pointer from Prepared() because CurrentReport still
    // owns the parent report.
    reports::Report& sub = Prepared()->Subreport(subreportName);
    LogOn(sub, Conn());
    sub.SetParameterValues(parameters);
}

void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool modal, int zoom)
{
    const std::shared_ptr<reports::Report> report = Prepared();

    if (directPrint) {
        report->PrintToDefaultPrinter();
        // Not reached when printing throws; the report then stays prepared.
        CurrentReport.reset();
        return;
    }

    if (modal) {
        frmReportMedicationsheet window(MainForm.data());
        window.ShowGroupTree = showGroupTree;
        window.setWindowTitle(caption);
        window.SetReport(report);
        ui::ShowModal(window);
        return;
    }

    auto* window = new frmReportViewer();
    window->Zoom = zoom;
    window->ShowGroupTree = showGroupTree;
    window->setWindowTitle(caption);
    window->SetReport(report);
    if (QMdiArea* area = MdiAreaOf(MainForm.data())) {
        QMdiSubWindow* sub = area->addSubWindow(window);
        // Closing the subwindow deletes it together with the viewer, which it owns as its child.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(caption);
        sub->showMaximized();
    } else {
        // Without the Qt::Window flag the viewer would be embedded in the main window as a plain
        // child widget.
        window->setParent(MainForm.data(), Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->showMaximized();
    }
}

void ExportReportWindow(const reports::ReportViewer& viewer, ReportExportFormat format, QString& lastFile,
                        const QString& reportName)
{
    const bool excel = format == ReportExportFormat::Excel;
    const QString file = reports::ChooseExportFile(reportName, excel ? reports::ExportFormat::Excel
                                                                     : reports::ExportFormat::RichText,
                                                   lastFile);
    if (file.isEmpty())
        return;
    // Stored before the export runs, so even a failed export's file name is proposed next time; a
    // cancelled dialog keeps the earlier one.
    lastFile = file;
    try {
        if (excel)
            viewer.ExportExcel(file);
        else
            viewer.ExportRtf(file);
    } catch (const db::Error&) {
        // An export that fails ends without a message; the window stays as it was.
    }
}

} // namespace core
