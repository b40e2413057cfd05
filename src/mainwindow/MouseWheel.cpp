/*
 * Tests screen points against a window and moves a grid's top row one step at a time, keeping no
 * state of its own.
 */
#include "mainwindow/MouseWheel.h"

#include "platform/ui/FlexGrid.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace mainwindow {

void InstallWheelHook(QWidget*) {}

void RemoveWheelHook(QWidget* window)
{
    if (window && window->property("PrevWndProc").isValid())
        window->setProperty("PrevWndProc", QVariant());
}

bool IsPointOverWindow(const QWidget* window, int x, int y)
{
    if (!window)
        return false;
    const QRect onScreen(window->mapToGlobal(QPoint(0, 0)), window->size());
    return onScreen.contains(x, y);
}

void ScrollGridByWheel(ui::FlexGrid& grid, int, int rotation, int, int)
{
    const int first = std::max(grid.FixedRows(), 0);
    const int last = grid.Rows() - 1;
    if (last < first)
        return;
    const int top = grid.TopRow();
    // With 10 rows and 1 fixed the limits are 1 and 9: at top row 9 a rotation of -120 gives
    // min(10, 9) = 9, so nothing is set.
    const int next = rotation > 0 ? std::max(top - 1, first) : std::min(top + 1, last);
    if (next != top)
        grid.setTopRow(next);
}

} // namespace mainwindow
