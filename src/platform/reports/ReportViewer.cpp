/*
 * Shows one page of a report at a time and keeps the toolbar, the group tree and the page in step.
 * Refresh evaluates the report, cuts it into pages and calls Rebuild, which shows either the pages
 * or the error. Moving to another page or changing the zoom works on the stored document and does
 * not run the report again. The page view keeps a pointer to the viewer's document member, so new
 * pages are assigned into that member in place. Printing uses the stored pages, the exports the
 * stored content.
 */
#include "platform/reports/ReportViewer.h"

#include "platform/reports/ReportExport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPaintEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace reports {

// One page at the viewer's zoom.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("pageView")); }

    // Keeps the pointer without owning the document, which must outlive its use here. Without a
    // document or pages the sheet takes letter size.
    void Show(const Document* document, int page, int zoom)
    {
        document_ = document;
        page_ = page;
        zoom_ = zoom;
        const QSize twips = document_ && document_->PageCount() ? document_->pageSize : QSize(12240, 15840);
        // On a screen of 96 dots per inch at 150%, Dpi() is 144 and the scale 0.1, so a letter
        // page measures 1224 x 1584 pixels.
        const double scale = Dpi() / 1440.0;
        setFixedSize(int(twips.width() * scale), int(twips.height() * scale));
        // Asked for explicitly, because turning to another page of the same size does not resize
        // the widget and so would not repaint it.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(160, 160, 160));
        // A drawn rectangle's outline reaches one pixel past its width and height, so it is shrunk
        // to keep the right and bottom edges visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (document_)
            PaintPage(p, *document_, page_, Dpi());
    }

private:
    double Dpi() const { return logicalDpiX() * zoom_ / 100.0; }

    const Document* document_ = nullptr;
    int page_ = 0;
    int zoom_ = 100;
};

namespace {

// The print button's picture: the desktop theme's printer, or a small printer drawn here where the theme has none.
QIcon PrintIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!themed.isNull())
        return themed;
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The shapes are laid out on a grid of 16 units. At 24 pixels a unit is 1.5 pixels, and
        // the pen widens with it.
        const double u = size / 16.0;
        p.setPen(QPen(QColor(60, 60, 60), u));
        // The sheet going in at the top, the printer's body, the sheet coming out at the front.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4 * u, 1.5 * u, 8 * u, 5 * u));
        p.setBrush(QColor(120, 130, 145));
        p.drawRoundedRect(QRectF(1.5 * u, 6 * u, 13 * u, 6 * u), 1.5 * u, 1.5 * u);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4 * u, 10 * u, 8 * u, 4.5 * u));
        p.setPen(QPen(QColor(40, 170, 60), u));
        p.drawPoint(QPointF(12.5 * u, 8 * u));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("viewerToolbar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    tree_ = ui::NewPictureButton(bar, QStringLiteral("groupTreeButton"), QStyle::SP_FileDialogListView,
                                 tr("Group tree"), 0, true);
    tree_->setCheckable(true);
    print_ = ui::NewPictureButton(bar, QStringLiteral("printButton"), QStyle::SP_DialogSaveButton,
                                  tr("Print"), 0, true);
    // Replaces the stock style picture the button was created with.
    print_->setIcon(PrintIcon());
    first_ = ui::NewPictureButton(bar, QStringLiteral("firstPageButton"), QStyle::SP_MediaSkipBackward,
                                  tr("First page"), 0, true);
    previous_ = ui::NewPictureButton(bar, QStringLiteral("previousPageButton"), QStyle::SP_MediaSeekBackward,
                                     tr("Previous page"), 0, true);
    next_ = ui::NewPictureButton(bar, QStringLiteral("nextPageButton"), QStyle::SP_MediaSeekForward,
                                 tr("Next page"), 0, true);
    last_ = ui::NewPictureButton(bar, QStringLiteral("lastPageButton"), QStyle::SP_MediaSkipForward,
                                 tr("Last page"), 0, true);
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    // The number is stored beside its label, and the zoom code looks items up by that number and
    // not by the text.
    for (int z : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    barLayout->addSpacing(90); // room for the window's own buttons over the viewer's top-left corner
    for (QWidget* w : std::initializer_list<QWidget*>{tree_, print_, first_, previous_, pageLabel_, next_, last_, zoomBox_})
        barLayout->addWidget(w);
    barLayout->addStretch();
    layout->addWidget(bar);

    splitter_ = new QSplitter(this);
    groupTree_ = new QTreeWidget(splitter_);
    groupTree_->setObjectName(QStringLiteral("groupTree"));
    groupTree_->setHeaderHidden(true);
    groupTree_->hide();
    scroll_ = new QScrollArea(splitter_);
    scroll_->setObjectName(QStringLiteral("pageArea"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PageView(scroll_);
    scroll_->setWidget(view_);
    splitter_->addWidget(groupTree_);
    splitter_->addWidget(scroll_);
    splitter_->setStretchFactor(1, 1);
    layout->addWidget(splitter_, 1);

    errorLabel_ = new QLabel(this);
    errorLabel_->setObjectName(QStringLiteral("errorText"));
    errorLabel_->setWordWrap(true);
    errorLabel_->setAlignment(Qt::AlignCenter);
    // The label and the splitter share the space under the toolbar, and Rebuild shows just one of
    // them.
    errorLabel_->hide();
    layout->addWidget(errorLabel_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { ShowFirstPage(); });
    connect(previous_, &QToolButton::clicked, this, [this] { ShowPreviousPage(); });
    connect(next_, &QToolButton::clicked, this, [this] { ShowNextPage(); });
    connect(last_, &QToolButton::clicked, this, [this] { ShowLastPage(); });
    connect(print_, &QToolButton::clicked, this, [this] { PrintReport(); });
    connect(tree_, &QToolButton::toggled, this, [this](bool on) { SetDisplayGroupTree(on); });
    // The activated signal comes only from a user's choice, so UpdateControls can set the current
    // item without calling SetZoom again.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { SetZoom(zoomBox_->itemData(i).toInt()); });
    connect(groupTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { GroupClicked(item); });
    // Must come after all the widgets exist, since both calls reach into the page view or the
    // controls.
    SetZoom(100);
    UpdateControls();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetReport(std::shared_ptr<const Report> report)
{
    report_ = std::move(report);
    Refresh();
}

// Clears the old result before evaluating, so a failed run leaves no earlier pages on show. A null
// report simply empties the viewer. The page goes back to the first without a pageChanged signal.
void ReportViewer::Refresh()
{
    content_.reset();
    document_ = Document();
    error_.clear();
    page_ = 0;
    if (report_) {
        try {
            content_ = report_->Evaluate();
            document_ = Paginate(*content_);
        } catch (const db::Error& e) {
            // Evaluation may have succeeded before cutting the pages failed. Dropping the content
            // keeps HasPages and the exports in line with the empty document.
            content_.reset();
            error_ = e.Description();
        }
    }
    Rebuild();
}

void ReportViewer::Rebuild()
{
    groupTree_->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const GroupMark& g : document_.groups) {
        // `parents` holds the last item of each level above this mark. For levels 0, 1, 1 the
        // second level 1 cuts the list back to one entry and hangs under the same parent as the
        // first. A level 2 straight after a level 0 finds a null entry as its parent and becomes a
        // top item.
        parents.resize(std::size_t(g.level));
        QTreeWidgetItem* item = parents.empty() || !parents.back() ? new QTreeWidgetItem(groupTree_)
                                                                   : new QTreeWidgetItem(parents.back());
        item->setText(0, g.text);
        item->setData(0, Qt::UserRole, g.page);
        parents.push_back(item);
    }
    groupTree_->expandAll();
    errorLabel_->setText(error_);
    errorLabel_->setVisible(!error_.isEmpty());
    splitter_->setVisible(error_.isEmpty());
    view_->Show(&document_, page_, zoom_);
    UpdateControls();
}

void ReportViewer::UpdateControls()
{
    const int n = PageCount();
    pageLabel_->setText(n ? tr("%1 of %2").arg(page_ + 1).arg(n) : QString());
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    // Written as a sum so that it is also false for an empty document, where page_ is 0 and n is
    // 0.
    next_->setEnabled(page_ + 1 < n);
    last_->setEnabled(page_ + 1 < n);
    print_->setEnabled(n > 0);
    tree_->setEnabled(treeEnabled_);
    // When the change came from the button itself the state is already the same, so no second
    // toggled signal follows and the calls do not go round in a circle.
    tree_->setChecked(showTree_);
    groupTree_->setVisible(showTree_);
    groupTree_->setEnabled(treeEnabled_);
    const int zi = zoomBox_->findData(zoom_);
    if (zi >= 0)
        zoomBox_->setCurrentIndex(zi);
    else
        zoomBox_->setEditText(QStringLiteral("%1%").arg(zoom_));
}

void ReportViewer::SetZoom(int percent)
{
    zoom_ = std::clamp(percent, 25, 400);
    // A zoom missing from the list is inserted in ascending order, so that UpdateControls can
    // select it: 110 goes to index 4, between 100 and 125. It stays in the list afterwards.
    if (zoomBox_->findData(zoom_) < 0) {
        int at = 0;
        while (at < zoomBox_->count() && zoomBox_->itemData(at).toInt() < zoom_)
            ++at;
        zoomBox_->insertItem(at, QStringLiteral("%1%").arg(zoom_), zoom_);
    }
    view_->Show(&document_, page_, zoom_);
    UpdateControls();
}

void ReportViewer::SetDisplayGroupTree(bool shown)
{
    showTree_ = shown;
    UpdateControls();
}

void ReportViewer::SetEnableGroupTree(bool enabled)
{
    treeEnabled_ = enabled;
    UpdateControls();
}

void ReportViewer::ShowPage(int number)
{
    const int n = PageCount();
    if (n == 0)
        return;
    // Clamping lets the navigation calls pass numbers beyond either end. Previous on page 1 asks
    // for 0, gets index 0 again and returns without a signal.
    const int index = std::clamp(number, 1, n) - 1;
    if (index == page_)
        return;
    page_ = index;
    view_->Show(&document_, page_, zoom_);
    UpdateControls();
    emit pageChanged(page_ + 1);
}

void ReportViewer::GroupClicked(QTreeWidgetItem* item)
{
    // The item stores its page counted from 0, while ShowPage counts from 1.
    if (item)
        ShowPage(item->data(0, Qt::UserRole).toInt() + 1);
}

void ReportViewer::PrintReport()
{
    if (PageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the report's own paper and orientation.
    printer.setPageLayout(PageLayoutOf(document_));
    QPrintDialog dialog(&printer, this);
    // Bounds the range that can be chosen; PrintDocument then reads the chosen range from the same
    // printer object.
    dialog.setMinMax(1, PageCount());
    if (ui::ShowModal(dialog) != QDialog::Accepted)
        return;
    try {
        PrintDocument(document_, printer);
    } catch (const db::Error& e) {
        ui::MsgBox(e.Description(), ui::Buttons::Ok, ui::Icon::Critical, windowTitle());
    }
}

void ReportViewer::ExportExcel(const QString& file) const
{
    // The content is absent before a report is set and after a failed run; in the second case the
    // run's own error text is passed on.
    if (!content_)
        throw Error(error_.isEmpty() ? QStringLiteral("The report has no pages to export.") : error_);
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // function of the namespace.
    reports::ExportExcel(*content_, file);
}

void ReportViewer::ExportRtf(const QString& file) const
{
    if (!content_)
        throw Error(error_.isEmpty() ? QStringLiteral("The report has no pages to export.") : error_);
    // Takes the bands and not the cut pages, so page breaks, page numbers and zoom do not enter
    // the export.
    reports::ExportRtf(*content_, file);
}

} // namespace reports
