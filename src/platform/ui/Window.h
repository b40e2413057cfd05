#pragma once

// Placing and sizing windows and controls the way the station's windows are designed: in twips, centred, without
// title bar.

#include <QRect>
#include <Qt>

class QDialog;
class QLabel;
class QScrollArea;
class QWidget;

namespace ui {

// Centres a window on the screen it is on (the primary screen before it is shown).
void CenterOnScreen(QWidget* window);
// Centres a window over another one (or the screen when there is none).
void CenterOnWindow(QWidget* window, const QWidget* over);
// The area a window may take: the available geometry (without panels and docks) of the screen it is on, or the
// primary screen's.
QRect AvailableArea(const QWidget* window);
// Fits a window to the available area: one larger than the area takes the area's size and shows its controls in a
// scroll area (its own layout or its controls move into it; names, positions and the focus order stay) scrolled to
// its top, with its command buttons (the last row of its layout, or the buttons below every other control of a
// placed window) kept below the scroll area; a window partly off the area is moved onto it. Maximised and full-screen windows, pop-ups, tool windows and tips
// are left alone; Qt's own dialogs are only made smaller, not given a scroll area.
void FitToScreen(QWidget* window);
// Installs, once for the program, the rules every window follows as it opens and closes:
//  - a top-level window is fitted to the screen as it is shown (FitToScreen); a fitted window that scrolls opens at
//    its top, keeps its command buttons below the scrolled part, and keeps the focused control in view;
//  - a window that closes while it is active (a top-level window, or an MDI child in its work area) activates again
//    the window that was active when it opened (for the main window: the same child), when that one is still open;
//  - Enter on a focused push button presses it (PressFocusedButtonOnEnter).
void InstallWindowRules();
// The same installation, under the name the main window calls it by.
void FitWindowsToScreen();
// The scroll area of a window that FitToScreen gave one, else nullptr.
QScrollArea* FittedScrollArea(const QWidget* window);
// The strip of command buttons FitToScreen kept below a fitted window's scroll area, else nullptr.
QWidget* FittedButtons(const QWidget* window);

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
