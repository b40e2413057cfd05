#pragma once

// The mouse-wheel set-up of the patient list and the chart. The lists get no wheel handling of the program's
// own: the widgets scroll with the wheel as they always do, and the set-up installs nothing.

class QWidget;

namespace ui {
class FlexGrid;
}

namespace mainwindow {

// Installs nothing.
void InstallWheelHook(QWidget* window);
// Takes away what a hook left on the window (its "PrevWndProc" property).
void RemoveWheelHook(QWidget* window);
// True when the screen point (pixels) lies inside the window's rectangle on the screen.
bool IsPointOverWindow(const QWidget* window, int x, int y);
// Scrolls the grid by one row: a positive rotation moves its top row up (never above the first row below the fixed
// rows), any other down (never past the last row).
void ScrollGridByWheel(ui::FlexGrid& grid, int mouseKeys, int rotation, int x, int y);

} // namespace mainwindow
