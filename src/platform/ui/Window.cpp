#include "platform/ui/Window.h"

#include "platform/ui/Units.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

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

} // namespace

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
