#include "core/frmReportMedicationsheet.h"

#include "core/modReports.h"

#include "reports/ReportViewer.h"

#include <QEvent>
#include <QFrame>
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
    controls.Create(this);
    controls.Raise();
    controls.cmdExport->setAutoDefault(false);
    controls.cmdExport->installEventFilter(this);
    connect(controls.cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(controls.imgExcel, &QToolButton::clicked, this, [this] { imgExcel_Click(); });
    connect(controls.imgRTF, &QToolButton::clicked, this, [this] { imgRTF_Click(); });
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);
}

frmReportMedicationsheet::~frmReportMedicationsheet() = default;

void frmReportMedicationsheet::Form_Load()
{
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
    controls.Raise();
}

void frmReportMedicationsheet::cmdExport_Click() { controls.pctMore->setVisible(!controls.pctMore->isVisible()); }

void frmReportMedicationsheet::cmdExport_LostFocus() { controls.pctMore->hide(); }

void frmReportMedicationsheet::imgExcel_Click()
{
    controls.pctMore->hide();
    ExportReportWindow(*CRViewer1, ReportExportFormat::Excel, lastExportFile_);
}

void frmReportMedicationsheet::imgRTF_Click()
{
    controls.pctMore->hide();
    ExportReportWindow(*CRViewer1, ReportExportFormat::RichText, lastExportFile_);
}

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

bool frmReportMedicationsheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == controls.cmdExport && event->type() == QEvent::FocusOut)
        cmdExport_LostFocus();
    return QDialog::eventFilter(watched, event);
}

} // namespace core
