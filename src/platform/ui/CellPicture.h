#pragma once

// A small picture drawn in a grid cell beside its text, by name: "Checked" (a green tick), "Crossed" (a red cross),
// "Unchecked" (an empty box), "Pending" (a box with a yellow dot).
// The cell's text stays its value; the picture is kept with the cell and goes with it when the grid is cleared.

#include <QIcon>
#include <QString>

namespace ui {

class FlexGrid;

// The pictures the cells know; any other name draws nothing.
QIcon CellPictureIcon(const QString& name);

// Puts the named picture into the cell (an empty or unknown name removes it).
void SetCellPicture(FlexGrid& grid, int row, int col, const QString& name);
// The name of the cell's picture; empty when it has none.
QString CellPicture(const FlexGrid& grid, int row, int col);

} // namespace ui
