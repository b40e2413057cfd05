#pragma once

// Twips and Windows colour values, the units the windows of the station are laid out in.

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace ui {

// 1440 twips make an inch; at 96 dots per inch one pixel is 15 twips.
constexpr int TwipsPerInch = 1440;

int TwipsToPixels(int twips, double dotsPerInch);
int PixelsToTwips(int pixels, double dotsPerInch);

// At the logical DPI of the primary screen.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
inline int PixelsToTwips(int pixels) { return PixelsToTwipsX(pixels); }

// Windows colour values: 0x00BBGGRR, or 0x800000nn for the system colour nn.
constexpr quint32 vbBlack = 0x000000;
constexpr quint32 vbRed = 0x0000FF;
constexpr quint32 vbGreen = 0x00FF00;
constexpr quint32 vbYellow = 0x00FFFF;
constexpr quint32 vbBlue = 0xFF0000;
constexpr quint32 vbMagenta = 0xFF00FF;
constexpr quint32 vbCyan = 0xFFFF00;
constexpr quint32 vbWhite = 0xFFFFFF;

constexpr quint32 vbScrollBars = 0x80000000;
constexpr quint32 vbDesktop = 0x80000001;
constexpr quint32 vbActiveTitleBar = 0x80000002;
constexpr quint32 vbInactiveTitleBar = 0x80000003;
constexpr quint32 vbMenuBar = 0x80000004;
constexpr quint32 vbWindowBackground = 0x80000005;
constexpr quint32 vbWindowFrame = 0x80000006;
constexpr quint32 vbMenuText = 0x80000007;
constexpr quint32 vbWindowText = 0x80000008;
constexpr quint32 vbTitleBarText = 0x80000009;
constexpr quint32 vbActiveBorder = 0x8000000A;
constexpr quint32 vbInactiveBorder = 0x8000000B;
constexpr quint32 vbApplicationWorkspace = 0x8000000C;
constexpr quint32 vbHighlight = 0x8000000D;
constexpr quint32 vbHighlightText = 0x8000000E;
constexpr quint32 vbButtonFace = 0x8000000F;
constexpr quint32 vbButtonShadow = 0x80000010;
constexpr quint32 vbGrayText = 0x80000011;
constexpr quint32 vbButtonText = 0x80000012;
constexpr quint32 vbInactiveCaptionText = 0x80000013;
constexpr quint32 vb3DHighlight = 0x80000014;
constexpr quint32 vb3DDKShadow = 0x80000015;
constexpr quint32 vb3DLight = 0x80000016;
constexpr quint32 vbInfoText = 0x80000017;
constexpr quint32 vbInfoBackground = 0x80000018;

constexpr bool IsSystemColor(quint32 value) { return (value & 0xFF000000u) == 0x80000000u; }

// A plain value gives its RGB colour; a system colour gives the application palette's colour for it.
QColor FromWinColor(quint32 value);
// The plain 0x00BBGGRR value of a colour (never a system colour).
quint32 ToWinColor(const QColor& color);
// The "&H" value written with red, green and blue: RGB(197, 226, 254) = 0xFEE2C5.
constexpr quint32 RGB(int red, int green, int blue)
{
    return (quint32(blue & 0xFF) << 16) | (quint32(green & 0xFF) << 8) | quint32(red & 0xFF);
}

// Back and fore colour of a control given as Windows colour values. The value set is kept on the widget, so that
// BackColor/ForeColor give back exactly what was set (system colours included); a widget never set answers from its
// palette.
void SetBackColor(QWidget* widget, quint32 value);
void SetForeColor(QWidget* widget, quint32 value);
quint32 BackColor(const QWidget* widget);
quint32 ForeColor(const QWidget* widget);

} // namespace ui
