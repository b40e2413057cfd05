/*
 * Shows one report in a maximised dialog, with the export controls lying over the viewer. The
 * report and ShowGroupTree have to be set before the first showing, when Form_Load hands them to
 * the viewer. Clicks on the export buttons pass through this window's handlers to the
 * ReportExportControls member, which does the work.
 */
#include "core/frmReportMedicationsheet.h"

#include "core/modReports.h"

#include "platform/reports/ReportViewer.h"

#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace core {

frmReportMedicationsheet::frmReportMedicationsheet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmReportMedicationsheet"));
    CRViewer1 = new reports::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    controls.Create(this, CRViewer1);
    // Push buttons in a QDialog are auto-default, so without this Enter could press Export.
    controls.cmdExport->setAutoDefault(false);
    connect(controls.cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(controls.imgExcel, &QToolButton::clicked, this, [this] { imgExcel_Click(); });
    connect(controls.imgRTF, &QToolButton::clicked, this, [this] { imgRTF_Click(); });
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);
}

frmReportMedicationsheet::~frmReportMedicationsheet() = default;

void frmReportMedicationsheet::Form_Load()
{
    // The flag is not reset, so a second showing keeps the viewer as it was, and a report set
    // after the first load does not reach it.
    if (loaded_)
        return;
    loaded_ = true;
    CRViewer1->SetReport(report_);
    CRViewer1->SetDisplayGroupTree(ShowGroupTree);
    CRViewer1->SetEnableGroupTree(ShowGroupTree);
    CRViewer1->SetZoom(100);
    Form_Resize();
}

void frmReportMedicationsheet::Form_Resize()
{
    CRViewer1->setGeometry(0, 0, width(), height());
    // The viewer fills the whole window and is a sibling of the controls, so they must stay above
    // it in the stacking order to be seen and clicked.
    controls.Raise();
}

void frmReportMedicationsheet::cmdExport_Click() { controls.TogglePanel(); }

void frmReportMedicationsheet::cmdExport_LostFocus() { controls.HidePanel(); }

void frmReportMedicationsheet::imgExcel_Click() { controls.Export(ReportExportFormat::Excel); }

void frmReportMedicationsheet::imgRTF_Click() { controls.Export(ReportExportFormat::RichText); }

void frmReportMedicationsheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmReportMedicationsheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

} // namespace core
