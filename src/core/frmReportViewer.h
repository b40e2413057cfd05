#pragma once

#include "core/modReports.h"
#include "platform/reports/Report.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace reports {
class ReportViewer;
}

namespace core {

// The export button and its panel, alike in both report windows: "Export" near the top-left corner over the
// viewer, and below it the white panel pctMore (hidden at first) with the picture buttons imgExcel and imgRTF and
// their labels. They also carry what both windows do with them: the button shows and hides the panel, the panel
// hides when the button loses the focus, and a picture button exports the viewer's report (the window's last
// choice of file proposed again). The picture buttons take no focus, so that a click on them leaves the focus on
// cmdExport. A click on a choice's label exports as its picture button does; Escape closes the window.
class ReportExportControls : public QObject {
public:
    QPushButton* cmdExport = nullptr;
    QFrame* pctMore = nullptr;
    QToolButton* imgExcel = nullptr;
    QToolButton* imgRTF = nullptr;
    QLabel* lblExcel = nullptr;
    QLabel* lblRTF = nullptr;

    // Builds the controls over `viewer` in `window`; the panel hides when cmdExport loses the focus. The window
    // connects the buttons to its own handlers.
    void Create(QWidget* window, reports::ReportViewer* viewer);
    void Raise();
    void TogglePanel();
    void HidePanel();
    // Hides the panel, then the save dialog and the export (ExportReportWindow).
    void Export(ReportExportFormat format);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeLabelsClickable();
    static void CloseOnEscape(QWidget* window);

    QWidget* window_ = nullptr;
    reports::ReportViewer* viewer_ = nullptr;
    QString lastExportFile_;
};

// The modeless report window, a child of the main window, opened maximised. Zoom and ShowGroupTree are set before
// it is shown; its caption is the report title. It keeps the report it was handed until it closes.
class frmReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);
    ~frmReportViewer() override;

    int Zoom = 0; // percent; 0 means 125
    bool ShowGroupTree = false;

    void SetReport(std::shared_ptr<const reports::Report> report) { report_ = std::move(report); }
    std::shared_ptr<const reports::Report> GetReport() const { return report_; }

    reports::ReportViewer* CRViewer1 = nullptr;
    ReportExportControls controls;

    void Form_Load();
    void Form_Resize();
    void cmdExport_Click();
    void cmdExport_LostFocus();
    void imgExcel_Click();
    void imgRTF_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<const reports::Report> report_;
    bool loaded_ = false;
};

} // namespace core
