#include "platform/ui/Window.h"

#include "platform/ui/Units.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Extra pixels the window manager's frame adds around the client area (0 before the window has a frame).
QSize FrameExtra(const QWidget* widget)
{
    if (!widget->isWindow())
        return QSize(0, 0);
    const QRect frame = widget->frameGeometry();
    const QRect client = widget->geometry();
    return {qMax(0, frame.width() - client.width()), qMax(0, frame.height() - client.height())};
}

QRect ScreenArea(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CenterIn(QWidget* window, const QRect& area)
{
    const QSize extra = FrameExtra(window);
    const QSize outer = window->size() + extra;
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void Resize(QWidget* widget, const QSize& size);

const char* const FitScrollProperty = "ui.fitScrollArea";

QScrollArea* ScrollAreaOf(const QWidget* window)
{
    return window ? qobject_cast<QScrollArea*>(window->property(FitScrollProperty).value<QObject*>()) : nullptr;
}

// The frame the window manager will put around a window, while the window has none yet: a title bar and borders
// as the style draws them.
QSize ExpectedFrame(const QWidget* window)
{
    const QSize known = FrameExtra(window);
    if (!known.isEmpty() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {2 * border, title + 2 * border};
}

// Qt's own dialogs (message boxes, file dialogs ...) keep their inner structure.
bool IsQtClass(const QWidget* window)
{
    for (const char* name : {"QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog", "QFontDialog",
                             "QProgressDialog", "QErrorMessage", "QWizard", "QAbstractPrintDialog",
                             "QPageSetupDialog", "QPrintPreviewDialog"})
        if (window->inherits(name))
            return true;
    return false;
}

bool IsFittable(const QWidget* window)
{
    if (!window || !window->isWindow())
        return false;
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::Tool:
    case Qt::SubWindow:
        return false;
    default:
        break;
    }
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// Puts the window's controls into a scroll area that fills it: its layout when it has one, else its child widgets
// at their places on a surface of the window's own size. The widgets stay in the same window, so their focus
// order does not change.
QScrollArea* WrapInScrollArea(QWidget* window)
{
    if (QScrollArea* existing = ScrollAreaOf(window))
        return existing;
    const QSize designed = window->size();
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The focus order as the window set it; moving the widgets would give them the order they were made in.
    std::vector<QPointer<QWidget>> focusOrder;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && !w->focusProxy() && w->focusPolicy() != Qt::NoFocus)
            focusOrder.emplace_back(w);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("screenFitScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("screenFitContent"));
    if (QLayout* layout = window->layout()) {
        content->setLayout(layout); // takes the layout and the widgets it manages
        scroll->setWidgetResizable(true);
    } else {
        content->setFixedSize(designed);
    }
    for (QWidget* child : children) {
        if (child->isWindow() || child->parentWidget() != window)
            continue;
        const bool hidden = child->isHidden();
        const QRect geometry = child->geometry();
        child->setParent(content);
        child->setGeometry(geometry);
        child->setVisible(!hidden);
    }
    scroll->setWidget(content);
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        if (focusOrder[i - 1] && focusOrder[i])
            QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(scroll);
    scroll->show();
    window->setProperty(FitScrollProperty, QVariant::fromValue<QObject*>(scroll));
    return scroll;
}

// Gives a window the size it asked for, bounded by the available area; a fixed window stays fixed.
void ApplyBoundedSize(QWidget* window, const QSize& wanted, const QSize& limit)
{
    const QSize size = wanted.boundedTo(limit).expandedTo(QSize(1, 1));
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(size);
    } else {
        window->setMinimumSize(window->minimumSize().boundedTo(size));
        window->resize(size);
    }
}

void MoveOntoArea(QWidget* window, const QRect& area, const QSize& frame)
{
    const QSize outer = window->size() + frame;
    const int x = std::clamp(window->x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(window->y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != window->pos())
        window->move(x, y);
}

// Fits each top-level window as it is shown, and keeps the focused control of a fitted window in view.
class ScreenFitFilter : public QObject {
public:
    explicit ScreenFitFilter(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
            if (!now)
                return;
            if (QScrollArea* scroll = ScrollAreaOf(now->window()); scroll && scroll->widget()
                && scroll->widget()->isAncestorOf(now))
                scroll->ensureWidgetVisible(now);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                FitToScreen(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QRect AvailableArea(const QWidget* window) { return ScreenArea(window); }

QScrollArea* FittedScrollArea(const QWidget* window) { return ScrollAreaOf(window); }

void FitToScreen(QWidget* window)
{
    if (!IsFittable(window))
        return;
    const QRect area = ScreenArea(window);
    const QSize frame = ExpectedFrame(window);
    const QSize limit = area.size() - frame;
    QSize wanted = window->size();
    if (QScrollArea* scroll = ScrollAreaOf(window); scroll && !scroll->widgetResizable())
        wanted = scroll->widget()->size();
    if (window->layout() && !ScrollAreaOf(window))
        wanted = wanted.expandedTo(window->minimumSize());
    const bool tooLarge = wanted.width() > limit.width() || wanted.height() > limit.height();
    if (tooLarge && !qobject_cast<QMainWindow*>(window) && !IsQtClass(window))
        WrapInScrollArea(window);
    if (tooLarge || ScrollAreaOf(window))
        ApplyBoundedSize(window, wanted, limit);
    MoveOntoArea(window, area, frame);
}

void FitWindowsToScreen()
{
    static QPointer<ScreenFitFilter> filter;
    if (filter || !qApp)
        return;
    filter = new ScreenFitFilter(qApp);
    qApp->installEventFilter(filter);
}

void CenterOnScreen(QWidget* window)
{
    if (!window)
        return;
    CenterIn(window, ScreenArea(window));
}

void CenterOnWindow(QWidget* window, const QWidget* over)
{
    if (!window)
        return;
    if (!over) {
        CenterOnScreen(window);
        return;
    }
    const QRect frame = over->isWindow() ? over->frameGeometry() : QRect(over->mapToGlobal(QPoint(0, 0)), over->size());
    CenterIn(window, frame);
}

void SetFixedSingleNoTitle(QDialog* dialog)
{
    if (!dialog)
        return;
    const bool visible = dialog->isVisible();
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    dialog->setFixedSize(dialog->size());
    if (visible)
        dialog->show();
}

void SetFixedDialog(QDialog* dialog)
{
    if (!dialog)
        return;
    const bool visible = dialog->isVisible();
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(dialog->size());
    if (visible)
        dialog->show();
}

void SetSizeTwips(QWidget* widget, int width, int height)
{
    if (!widget)
        return;
    const QSize extra = FrameExtra(widget);
    Resize(widget, QSize(qMax(0, TwipsToPixelsX(width) - extra.width()), qMax(0, TwipsToPixelsY(height) - extra.height())));
}

namespace {

void Resize(QWidget* widget, const QSize& size)
{
    // A window fitted to the screen: the size is its surface's; the window stays within the screen.
    if (QScrollArea* scroll = ScrollAreaOf(widget)) {
        if (!scroll->widgetResizable())
            scroll->widget()->setFixedSize(size);
        ApplyBoundedSize(widget, size, ScreenArea(widget).size() - ExpectedFrame(widget));
        return;
    }
    if (widget->minimumSize() == widget->maximumSize())
        widget->setFixedSize(size);
    else
        widget->resize(size);
}

} // namespace

void SetHeightTwips(QWidget* widget, int twips)
{
    if (!widget)
        return;
    Resize(widget, QSize(widget->width(), qMax(0, TwipsToPixelsY(twips) - FrameExtra(widget).height())));
}

void SetWidthTwips(QWidget* widget, int twips)
{
    if (!widget)
        return;
    Resize(widget, QSize(qMax(0, TwipsToPixelsX(twips) - FrameExtra(widget).width()), widget->height()));
}

void MoveTwips(QWidget* widget, int left, int top)
{
    if (!widget)
        return;
    widget->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void SetGeometryTwips(QWidget* widget, int left, int top, int width, int height)
{
    MoveTwips(widget, left, top);
    SetSizeTwips(widget, width, height);
}

int LeftTwips(const QWidget* widget) { return widget ? PixelsToTwipsX(widget->x()) : 0; }
int TopTwips(const QWidget* widget) { return widget ? PixelsToTwipsY(widget->y()) : 0; }

int WidthTwips(const QWidget* widget)
{
    return widget ? PixelsToTwipsX(widget->width() + FrameExtra(widget).width()) : 0;
}

int HeightTwips(const QWidget* widget)
{
    return widget ? PixelsToTwipsY(widget->height() + FrameExtra(widget).height()) : 0;
}

void MakeHeaderBand(QLabel* label, Qt::Alignment alignment)
{
    label->setAutoFillBackground(true);
    SetBackColor(label, RGB(0, 0, 128));
    SetForeColor(label, vbWhite);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setAlignment(alignment);
}

} // namespace ui
