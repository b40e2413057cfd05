/*
 * Provides the export button and panel used by the report windows, and the modeless window that
 * shows a report. The window builds its viewer first and then calls Create, which lays the
 * controls over it, installs the event filter and sets up Escape. Button clicks go to the window's
 * handlers and from there back into the controls, where Export takes the report from the viewer.
 * The first showing runs Form_Load, which passes the report, group tree setting and zoom to the
 * viewer, so these must be set beforehand.
 */
#include "core/frmReportViewer.h"

#include "core/modReports.h"

#include "platform/reports/ReportViewer.h"
#include "platform/ui/Controls.h"

#include <QDialog>
#include <QEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QShortcut>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

namespace core {

void ReportExportControls::Create(QWidget* window, reports::ReportViewer* viewer)
{
    viewer_ = viewer;
    cmdExport = new QPushButton(QStringLiteral("Export"), window);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setGeometry(4, 2, 80, 24);

    pctMore = new QFrame(window);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    // A child widget paints no background of its own by default; without this the white set below
    // would not show and the report would be seen through the panel.
    pctMore->setAutoFillBackground(true);
    QPalette pal = pctMore->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pctMore->setPalette(pal);
    pctMore->setFrameShape(QFrame::Box);
    pctMore->setGeometry(4, 28, 330, 84);

    auto picture = [&](const char* name, QStyle::StandardPixmap icon, int top) {
        auto* b = ui::NewPictureButton(pctMore, QString::fromLatin1(name), icon, {}, 28, true);
        // If a picture button took the focus on the press, cmdExport would lose it and the panel
        // would hide before the release completed the click.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(6, top, 34, 34);
        return b;
    };
    imgExcel = picture("imgExcel", QStyle::SP_FileDialogDetailedView, 4);
    imgRTF = picture("imgRTF", QStyle::SP_FileIcon, 44);
    lblExcel = new QLabel(QStringLiteral("Export Report to Microsoft Excel Document"), pctMore);
    lblExcel->setObjectName(QStringLiteral("lblExcel"));
    lblExcel->setGeometry(46, 4, 280, 34);
    lblRTF = new QLabel(QStringLiteral("Export Report to Rich Text Format"), pctMore);
    lblRTF->setObjectName(QStringLiteral("lblRTF"));
    lblRTF->setGeometry(46, 44, 280, 34);
    pctMore->hide();
    Raise();
    cmdExport->installEventFilter(this);
    window_ = window;
    MakeLabelsClickable();
    CloseOnEscape(window);
}

void ReportExportControls::MakeLabelsClickable()
{
    // A click on a choice's text exports as a click on its picture does.
    for (QLabel* label : {lblExcel, lblRTF}) {
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so eventFilter watches for the mouse release instead.
        label->installEventFilter(this);
    }
}

void ReportExportControls::CloseOnEscape(QWidget* window)
{
    // A dialog closes on Escape by itself; the modeless window (a child window of the main window or a window of
    // its own) closes the same way.
    if (qobject_cast<QDialog*>(window))
        return;
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // The shortcut works while the focus is in this window or one of its children, so Escape
    // pressed in another child window of the same main window does not close this one.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] {
        // Inside an MDI area the widget's parent is the frame around it, and the frame is what has
        // to close; a window of its own has no such parent and closes itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            sub->close();
        else
            window->close();
    });
}

void ReportExportControls::Raise()
{
    cmdExport->raise();
    pctMore->raise();
}

void ReportExportControls::TogglePanel() { pctMore->setVisible(!pctMore->isVisible()); }

void ReportExportControls::HidePanel() { pctMore->hide(); }

// Create must have run first, since the viewer is used here. The proposed name is the window's
// caption, or the report's title when the caption is blank: a caption of two spaces over a report
// titled "Census" gives "Census".
void ReportExportControls::Export(ReportExportFormat format)
{
    HidePanel();
    QString name = window_ ? window_->windowTitle() : QString();
    if (name.trimmed().isEmpty() && viewer_->GetReport())
        name = viewer_->GetReport()->Title();
    ExportReportWindow(*viewer_, format, lastExportFile_, name);
}

bool ReportExportControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdExport && event->type() == QEvent::FocusOut)
        HidePanel();
    if ((watched == lblExcel || watched == lblRTF) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        (watched == lblExcel ? imgExcel : imgRTF)->click();
    // The base filter returns false, so the watched widget still gets the event; cmdExport needs
    // its FocusOut to redraw itself.
    return QObject::eventFilter(watched, event);
}

frmReportViewer::frmReportViewer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReportViewer"));
    CRViewer1 = new reports::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    controls.Create(this, CRViewer1);
    connect(controls.cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(controls.imgExcel, &QToolButton::clicked, this, [this] { imgExcel_Click(); });
    connect(controls.imgRTF, &QToolButton::clicked, this, [this] { imgRTF_Click(); });
    resize(900, 700);
}

frmReportViewer::~frmReportViewer() = default; // Unload: the window's report is released with it

void frmReportViewer::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // The default is written back, so Zoom holds the percentage in use after the load: 0 becomes
    // 125, while 80 stays 80.
    if (Zoom == 0)
        Zoom = 125;
    CRViewer1->SetReport(report_);
    CRViewer1->SetDisplayGroupTree(ShowGroupTree);
    CRViewer1->SetEnableGroupTree(ShowGroupTree);
    CRViewer1->SetZoom(Zoom);
    Form_Resize();
}

void frmReportViewer::Form_Resize()
{
    CRViewer1->setGeometry(0, 0, width(), height());
    controls.Raise();
}

void frmReportViewer::cmdExport_Click() { controls.TogglePanel(); }

void frmReportViewer::cmdExport_LostFocus() { controls.HidePanel(); }

void frmReportViewer::imgExcel_Click() { controls.Export(ReportExportFormat::Excel); }

void frmReportViewer::imgRTF_Click() { controls.Export(ReportExportFormat::RichText); }

void frmReportViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Load();
}

void frmReportViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

} // namespace core
