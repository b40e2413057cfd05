// Pictures in grid cells: kept beside the cell's text, removed by an unknown name, gone when the grid is cleared.

#include "platform/ui/CellPicture.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(CellPicture, APictureIsKeptBesideTheCellsTextUntilRemovedOrCleared)
{
    ui::FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setTextMatrix(1, 2, QStringLiteral("1"));

    ui::SetCellPicture(grid, 1, 1, QStringLiteral("Checked"));
    ui::SetCellPicture(grid, 2, 1, QStringLiteral("Crossed"));
    EXPECT_EQ(ui::CellPicture(grid, 1, 1), "Checked");
    EXPECT_EQ(ui::CellPicture(grid, 2, 1), "Crossed");
    EXPECT_EQ(grid.TextMatrix(1, 1), "") << "the text stays the cell's value";
    EXPECT_FALSE(grid.item(1, 1)->data(Qt::DecorationRole).isNull());

    ui::SetCellPicture(grid, 2, 1, QStringLiteral("Unknown"));
    EXPECT_EQ(ui::CellPicture(grid, 2, 1), "");
    EXPECT_TRUE(grid.item(2, 1)->data(Qt::DecorationRole).isNull());

    ui::SetCellPicture(grid, 9, 1, QStringLiteral("Checked")); // outside the grid: nothing
    grid.Clear();
    EXPECT_EQ(ui::CellPicture(grid, 1, 1), "");
}

} // namespace
