#pragma once

#include "core/frmReportViewer.h"

#include <QDialog>

#include <memory>

namespace core {

// The modal report window: a window of its own with a fixed border and no minimise or maximise button, opened
// maximised, showing its report at 100 percent.
class frmReportMedicationsheet : public QDialog {
    Q_OBJECT
public:
    explicit frmReportMedicationsheet(QWidget* parent = nullptr);
    ~frmReportMedicationsheet() override;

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
