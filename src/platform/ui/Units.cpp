#include "platform/ui/Units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

double ScreenDpiX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

const char* const BackColorProperty = "winBackColor";
const char* const ForeColorProperty = "winForeColor";

} // namespace

int TwipsToPixels(int twips, double dotsPerInch)
{
    return int(std::lround(double(twips) * dotsPerInch / TwipsPerInch));
}

int PixelsToTwips(int pixels, double dotsPerInch)
{
    if (dotsPerInch <= 0)
        return 0;
    return int(std::lround(double(pixels) * TwipsPerInch / dotsPerInch));
}

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpiY()); }
int PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, ScreenDpiX()); }
int PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, ScreenDpiY()); }

QColor FromWinColor(quint32 value)
{
    if (!IsSystemColor(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));

    const QPalette palette = QGuiApplication::palette();
    switch (value & 0xFF) {
    case 0x00: return palette.color(QPalette::Button);          // scroll bars
    case 0x01: return palette.color(QPalette::Dark);            // desktop
    case 0x02: return palette.color(QPalette::Highlight);       // active title bar
    case 0x03: return palette.color(QPalette::Mid);             // inactive title bar
    case 0x04: return palette.color(QPalette::Window);          // menu bar
    case 0x05: return palette.color(QPalette::Base);            // window background
    case 0x06: return palette.color(QPalette::Shadow);          // window frame
    case 0x07: return palette.color(QPalette::WindowText);      // menu text
    case 0x08: return palette.color(QPalette::Text);            // window text
    case 0x09: return palette.color(QPalette::HighlightedText); // title bar text
    case 0x0A:
    case 0x0B: return palette.color(QPalette::Button);          // active and inactive border
    case 0x0C: return palette.color(QPalette::Dark);            // application workspace
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x0F: return palette.color(QPalette::Button);          // button face
    case 0x10: return palette.color(QPalette::Dark);            // button shadow
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x13: return palette.color(QPalette::Disabled, QPalette::WindowText); // inactive caption text
    case 0x14: return palette.color(QPalette::Light);           // 3D highlight
    case 0x15: return palette.color(QPalette::Shadow);          // 3D dark shadow
    case 0x16: return palette.color(QPalette::Midlight);        // 3D light
    case 0x17: return palette.color(QPalette::ToolTipText);     // info text
    case 0x18: return palette.color(QPalette::ToolTipBase);     // info background
    default: return palette.color(QPalette::Window);
    }
}

quint32 ToWinColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

void SetBackColor(QWidget* widget, quint32 value)
{
    if (!widget)
        return;
    widget->setProperty(BackColorProperty, QVariant::fromValue(value));
    QPalette palette = widget->palette();
    const QColor color = FromWinColor(value);
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetForeColor(QWidget* widget, quint32 value)
{
    if (!widget)
        return;
    widget->setProperty(ForeColorProperty, QVariant::fromValue(value));
    QPalette palette = widget->palette();
    const QColor color = FromWinColor(value);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

quint32 BackColor(const QWidget* widget)
{
    if (!widget)
        return 0;
    const QVariant stored = widget->property(BackColorProperty);
    if (stored.isValid())
        return stored.value<quint32>();
    return ToWinColor(widget->palette().color(widget->backgroundRole()));
}

quint32 ForeColor(const QWidget* widget)
{
    if (!widget)
        return 0;
    const QVariant stored = widget->property(ForeColorProperty);
    if (stored.isValid())
        return stored.value<quint32>();
    return ToWinColor(widget->palette().color(widget->foregroundRole()));
}

} // namespace ui
