/*
 * Drives the grid's wheel scrolling and the wheel hook's helpers by direct calls, without real
 * wheel events. One test reads TopRow after each turn; the other follows the PrevWndProc property
 * through set-up and removal, then tries screen points against a window's rectangle.
 */
#include "mainwindow/MouseWheel.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(MouseWheel, ScrollingMovesTheTopRowByOneWithinTheDataRows)
{
    ui::FlexGrid grid;
    grid.setRows(40);
    grid.setCols(2);
    grid.resize(200, 120);
    grid.show();
    // The top row starts at 1, so two turns down give 3 and one back up gives 2.
    ASSERT_EQ(grid.TopRow(), 1);
    mainwindow::ScrollGridByWheel(grid, 0, 120, 0, 0); // up at the top: stays
    EXPECT_EQ(grid.TopRow(), 1);
    mainwindow::ScrollGridByWheel(grid, 0, -120, 0, 0);
    mainwindow::ScrollGridByWheel(grid, 0, -120, 0, 0);
    EXPECT_EQ(grid.TopRow(), 3);
    mainwindow::ScrollGridByWheel(grid, 0, 120, 0, 0);
    EXPECT_EQ(grid.TopRow(), 2);
}

TEST(MouseWheel, HookSetUpLeavesNothingAndRemovalClearsTheSavedProcedure)
{
    QWidget window;
    mainwindow::InstallWheelHook(&window);
    EXPECT_FALSE(window.property("PrevWndProc").isValid());
    // Set by hand, so that the removal has something to clear.
    window.setProperty("PrevWndProc", 42);
    mainwindow::RemoveWheelHook(&window);
    EXPECT_FALSE(window.property("PrevWndProc").isValid());
    window.setGeometry(10, 20, 100, 50);
    window.show();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(mainwindow::IsPointOverWindow(&window, origin.x() + 5, origin.y() + 5));
    EXPECT_FALSE(mainwindow::IsPointOverWindow(&window, origin.x() + 150, origin.y() + 5));
    EXPECT_FALSE(mainwindow::IsPointOverWindow(nullptr, 0, 0));
}

} // namespace
