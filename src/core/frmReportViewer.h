#pragma once

#include "reports/Report.h"

#include <QDialog>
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
// their labels. The picture buttons take no focus, so that a click on them leaves the focus on cmdExport.
struct ReportExportControls {
    QPushButton* cmdExport = nullptr;
    QFrame* pctMore = nullptr;
    QToolButton* imgExcel = nullptr;
    QToolButton* imgRTF = nullptr;
    QLabel* lblExcel = nullptr;
    QLabel* lblRTF = nullptr;

    void Create(QWidget* window);
    void Raise();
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<const reports::Report> report_;
    QString lastExportFile_;
    bool loaded_ = false;
};

} // namespace core
