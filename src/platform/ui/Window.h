#pragma once

// Placing and sizing windows and controls the way the station's windows are designed: in twips, centred, without
// title bar.

#include <Qt>

class QDialog;
class QLabel;
class QWidget;

namespace ui {

// Centres a window on the screen it is on (the primary screen before it is shown).
void CenterOnScreen(QWidget* window);
// Centres a window over another one (or the screen when there is none).
void CenterOnWindow(QWidget* window, const QWidget* over);
// A fixed-size dialog with a thin border and no title bar or control box.
void SetFixedSingleNoTitle(QDialog* dialog);
// A fixed-size dialog with a title bar and a close button only (no minimise or maximise button).
void SetFixedDialog(QDialog* dialog);

// Sizes and places in twips. For a window the size is the outer size, title bar and borders included, as the old
// windows were measured, once the window has a frame; before that it is the client size.
void SetHeightTwips(QWidget* widget, int twips);
void SetWidthTwips(QWidget* widget, int twips);
void SetSizeTwips(QWidget* widget, int width, int height);
void MoveTwips(QWidget* widget, int left, int top);
void SetGeometryTwips(QWidget* widget, int left, int top, int width, int height);

// The dark-blue heading band of the station's dialogs: white bold text, a fifth larger than the window's.
void MakeHeaderBand(QLabel* label, Qt::Alignment alignment = Qt::AlignCenter);
int LeftTwips(const QWidget* widget);
int TopTwips(const QWidget* widget);
int WidthTwips(const QWidget* widget);
int HeightTwips(const QWidget* widget);

} // namespace ui
