#include "platform/ui/Window.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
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

// One of the program's own windows: not a pop-up, a tip, a splash or a tool window (the agent's character).
bool IsOrdinaryWindow(const QWidget* window)
{
    if (!window || !window->isWindow())
        return false;
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::Tool:
        return false;
    default:
        return true;
    }
}

bool IsFittable(const QWidget* window)
{
    if (!IsOrdinaryWindow(window) || window->windowType() == Qt::SubWindow)
        return false;
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

const char* const FitButtonsProperty = "ui.fitButtons";

// The strip below the scroll area that holds the command buttons of a fitted window, when it has one.
QWidget* ButtonStripOf(const QWidget* window)
{
    return window ? qobject_cast<QWidget*>(window->property(FitButtonsProperty).value<QObject*>()) : nullptr;
}

bool IsCommandButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QDialogButtonBox*>(widget);
}

// A row of command buttons: a push button or a button box, or a layout that holds only those and spacing.
bool IsButtonRow(QLayoutItem* item)
{
    if (QWidget* widget = item->widget())
        return IsCommandButton(widget);
    QLayout* layout = item->layout();
    if (!layout)
        return false;
    bool anyButton = false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* inner = layout->itemAt(i);
        if (inner->spacerItem())
            continue;
        if (!inner->widget() || !IsCommandButton(inner->widget()))
            return false;
        anyButton = true;
    }
    return anyButton;
}

// Takes the row of command buttons out of the bottom of a top-to-bottom layout (or of its last nested one).
QLayoutItem* TakeTrailingButtonRow(QLayout* layout)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (!box || box->direction() != QBoxLayout::TopToBottom)
        return nullptr;
    for (int i = box->count() - 1; i >= 0; --i) {
        QLayoutItem* item = box->itemAt(i);
        if (item->spacerItem())
            continue;
        if (IsButtonRow(item))
            return box->takeAt(i);
        return item->layout() ? TakeTrailingButtonRow(item->layout()) : nullptr;
    }
    return nullptr;
}

void CollectWidgets(QLayoutItem* item, QList<QWidget*>& widgets)
{
    if (QWidget* widget = item->widget()) {
        widgets << widget;
        return;
    }
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            CollectWidgets(layout->itemAt(i), widgets);
}

// The command buttons of a placed window that lie below every other control, moved onto a strip of their own that
// keeps their places; the strip shifts them left when the window is narrower than designed, so that the rightmost
// stays in view.
class ButtonStrip : public QWidget {
public:
    ButtonStrip(QWidget* parent, int designedWidth) : QWidget(parent), designedWidth_(designedWidth)
    {
        setObjectName(QStringLiteral("screenFitButtons"));
    }
    void Add(QWidget* button, const QPoint& at)
    {
        const bool hidden = button->isHidden();
        button->setParent(this);
        button->move(at);
        button->setVisible(!hidden);
        placed_.append({button, at});
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        int leftmost = designedWidth_;
        for (const auto& [button, at] : placed_)
            if (button)
                leftmost = std::min(leftmost, at.x());
        const int shift = std::clamp(designedWidth_ - width(), 0, std::max(0, leftmost));
        for (const auto& [button, at] : placed_)
            if (button)
                button->move(at.x() - shift, at.y());
    }

private:
    int designedWidth_;
    QList<std::pair<QPointer<QWidget>, QPoint>> placed_;
};

// The bottom band of command buttons of a placed window, on a strip of their own; nullptr when the window has no
// such band (or a band too tall to be one).
ButtonStrip* TakeBottomButtons(QWidget* window, const QSize& designed, const QList<QWidget*>& children)
{
    int othersBottom = 0;
    QList<QWidget*> buttons;
    for (QWidget* child : children) {
        if (child->isWindow() || child->isHidden())
            continue;
        if (IsCommandButton(child))
            buttons << child;
        else
            othersBottom = std::max(othersBottom, child->geometry().bottom() + 1);
    }
    int top = designed.height();
    int bottom = 0;
    QList<QWidget*> band;
    for (QWidget* button : buttons) {
        if (button->y() < othersBottom)
            continue;
        band << button;
        top = std::min(top, button->y());
        bottom = std::max(bottom, button->geometry().bottom() + 1);
    }
    if (band.isEmpty() || bottom - top > designed.height() / 3)
        return nullptr;
    const int margin = std::clamp(top - othersBottom, 0, 8);
    auto* strip = new ButtonStrip(window, designed.width());
    strip->setFixedHeight(bottom - top + 2 * margin);
    for (QWidget* button : band)
        strip->Add(button, QPoint(button->x(), button->y() - top + margin));
    return strip;
}

// Puts the window's controls into a scroll area that fills it: its layout when it has one, else its child widgets
// at their places on a surface of the window's own size. The widgets stay in the same window, so their focus
// order does not change. The command buttons at the window's bottom (the last row of its layout, or the buttons
// below every other control of a placed window) stay outside the scroll area, below it, always in view.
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
    QLayoutItem* buttonRow = nullptr;
    ButtonStrip* strip = nullptr;
    QList<QWidget*> kept; // the command buttons that stay in the window
    if (QLayout* layout = window->layout()) {
        buttonRow = TakeTrailingButtonRow(layout);
        if (buttonRow)
            CollectWidgets(buttonRow, kept);
        content->setLayout(layout); // takes the layout and the widgets it manages
        scroll->setWidgetResizable(true);
    } else {
        strip = TakeBottomButtons(window, designed, children);
        content->setFixedSize(designed.width(), designed.height() - (strip ? strip->height() : 0));
    }
    for (QWidget* child : children) {
        if (child->isWindow() || child->parentWidget() != window || kept.contains(child))
            continue;
        const bool hidden = child->isHidden();
        const QRect geometry = child->geometry();
        child->setParent(content);
        child->setGeometry(geometry);
        child->setVisible(!hidden);
    }
    QWidget* buttons = strip;
    if (buttonRow) {
        auto* row = new QWidget(window);
        row->setObjectName(QStringLiteral("screenFitButtons"));
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(6, 2, 6, 6);
        for (QWidget* button : kept) {
            const bool hidden = button->isHidden();
            button->setParent(row);
            button->setVisible(!hidden);
        }
        if (QLayout* inner = buttonRow->layout())
            rowLayout->addLayout(inner);
        else
            rowLayout->addItem(buttonRow);
        buttons = row;
    }
    scroll->setWidget(content);
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        if (focusOrder[i - 1] && focusOrder[i])
            QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(scroll, 1);
    if (buttons) {
        fill->addWidget(buttons);
        buttons->show();
        window->setProperty(FitButtonsProperty, QVariant::fromValue<QObject*>(buttons));
    }
    scroll->show();
    window->setProperty(FitScrollProperty, QVariant::fromValue<QObject*>(scroll));
    return scroll;
}

void ScrollToTop(QScrollArea* scroll)
{
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->minimum());
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->minimum());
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

const char* const OpenerProperty = "ui.opener";
const char* const OpenerSubWindowProperty = "ui.openerSubWindow";

QMdiArea* MdiAreaOf(const QWidget* window)
{
    if (const auto* main = qobject_cast<const QMainWindow*>(window))
        return qobject_cast<QMdiArea*>(main->centralWidget());
    return nullptr;
}

// The sub-window a widget is the form of (the widget itself when it is one), else nullptr.
QMdiSubWindow* SubWindowOf(QWidget* widget)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget))
        return sub;
    return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
}

// The windows a window remembers (its opener, the work area's last active child) are held as guarded pointers: one
// that closed and was deleted meanwhile reads as none.
QVariant GuardedPointer(QObject* object) { return QVariant::fromValue(QPointer<QObject>(object)); }

template <class T>
QPointer<T> PropertyPointer(const QObject* object, const char* name)
{
    return QPointer<T>(qobject_cast<T*>(object->property(name).value<QPointer<QObject>>().data()));
}

const char* const LastActiveProperty = "ui.lastActiveSubWindow";

// An MDI child that becomes active for the first time (it opens) remembers the child that was active before it.
void WatchWorkArea(QMdiArea* area)
{
    if (area->property(LastActiveProperty).isValid())
        return;
    area->setProperty(LastActiveProperty, GuardedPointer(area->activeSubWindow()));
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow* now) {
        if (!now)
            return; // the main window lost the activation; its child stays the same
        const QPointer<QMdiSubWindow> last = PropertyPointer<QMdiSubWindow>(area, LastActiveProperty);
        if (!now->property(OpenerProperty).isValid())
            now->setProperty(OpenerProperty, GuardedPointer(last != now ? last.data() : nullptr));
        area->setProperty(LastActiveProperty, GuardedPointer(now));
    });
}

// A top-level window that opens remembers the window that was active then (and, when that is the main window, its
// active child).
void RememberOpener(QWidget* widget)
{
    if (!IsOrdinaryWindow(widget))
        return;
    QWidget* active = QApplication::activeWindow();
    if (!IsOrdinaryWindow(active) || active == widget) {
        widget->setProperty(OpenerProperty, QVariant());
        return;
    }
    widget->setProperty(OpenerProperty, GuardedPointer(active));
    const QMdiArea* area = MdiAreaOf(active);
    widget->setProperty(OpenerSubWindowProperty, GuardedPointer(area ? area->activeSubWindow() : nullptr));
}

// A window that closes while it is active gives the activation back to its opener, once the closing is done and
// when the opener is still open. A closing that the window refuses changes nothing.
void ReturnToOpener(QWidget* widget)
{
    if (QMdiSubWindow* sub = SubWindowOf(widget)) {
        QMdiArea* area = sub->mdiArea();
        const QPointer<QMdiSubWindow> opener = PropertyPointer<QMdiSubWindow>(sub, OpenerProperty);
        if (!area || !opener || area->activeSubWindow() != sub)
            return;
        const QPointer<QMdiSubWindow> closing(sub);
        QTimer::singleShot(0, area, [area, opener, closing] {
            if ((closing && closing->isVisible()) || !opener || opener->mdiArea() != area || opener->isHidden()
                || QApplication::activeModalWidget())
                return;
            area->setActiveSubWindow(opener);
        });
        return;
    }
    if (!IsOrdinaryWindow(widget))
        return;
    const QPointer<QWidget> opener = PropertyPointer<QWidget>(widget, OpenerProperty);
    const QPointer<QMdiSubWindow> openerSub = PropertyPointer<QMdiSubWindow>(widget, OpenerSubWindowProperty);
    // The nurse went on in a third window meanwhile: that one stays active.
    QWidget* active = QApplication::activeWindow();
    if (!opener || (active && active != widget && active != opener))
        return;
    const QPointer<QWidget> closing(widget);
    QTimer::singleShot(0, opener, [opener, openerSub, closing] {
        if ((closing && closing->isVisible()) || !opener || !opener->isVisible())
            return;
        // A window opened since (the next question of the same action) keeps the activation.
        QWidget* now = QApplication::activeWindow();
        QWidget* modal = QApplication::activeModalWidget();
        if ((now && now != opener && now != closing) || (modal && modal != opener))
            return;
        opener->activateWindow();
        if (QMdiArea* area = MdiAreaOf(opener); area && openerSub && openerSub->mdiArea() == area
                                                 && !openerSub->isHidden())
            area->setActiveSubWindow(openerSub);
    });
}

// The rules every window follows as it opens and closes: it fits the screen (and a fitted one keeps the focused
// control in view), and it returns the activation to the window that opened it.
class WindowRules : public QObject {
public:
    explicit WindowRules(QObject* parent) : QObject(parent)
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
        if (!watched->isWidgetType() || event->spontaneous())
            return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            if (auto* area = qobject_cast<QMdiArea*>(widget))
                WatchWorkArea(area);
            break;
        case QEvent::Show:
            // A window shown off the screen (made ready ahead of its opening) is opened by nobody.
            if (widget->isWindow() && !widget->testAttribute(Qt::WA_DontShowOnScreen)) {
                RememberOpener(widget);
                FitToScreen(widget);
            }
            break;
        case QEvent::Close:
            if (widget->isWindow() || SubWindowOf(widget))
                ReturnToOpener(widget);
            break;
        case QEvent::Hide:
            // A modal dialog ends by hiding, without a close event.
            if (widget->isWindow() && !widget->testAttribute(Qt::WA_DontShowOnScreen))
                ReturnToOpener(widget);
            break;
        default:
            break;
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
    // A window that scrolls opens at its top: the patient and the first fields in view.
    if (QScrollArea* scroll = ScrollAreaOf(window))
        ScrollToTop(scroll);
    MoveOntoArea(window, area, frame);
}

void InstallWindowRules()
{
    static QPointer<WindowRules> rules;
    if (rules || !qApp)
        return;
    rules = new WindowRules(qApp);
    qApp->installEventFilter(rules);
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* area = qobject_cast<QMdiArea*>(widget))
            WatchWorkArea(area);
    PressFocusedButtonOnEnter();
}

void FitWindowsToScreen() { InstallWindowRules(); }

QWidget* FittedButtons(const QWidget* window) { return ButtonStripOf(window); }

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
        if (!scroll->widgetResizable()) {
            const QWidget* strip = ButtonStripOf(widget);
            scroll->widget()->setFixedSize(size.width(), size.height() - (strip ? strip->height() : 0));
        }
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
