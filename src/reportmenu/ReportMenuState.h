#pragma once

// The Reports menu of the main window: the date, month, year and shift pickers, one report handler per menu entry
// (each a row of data: right, picker, procedure run first, report file, parameters, window title), and the
// census-by-shift and stock-monitoring launchers.

namespace reportmenu {

// Registers the pickers, the launchers and every report entry under its menu name. Called once when the program
// starts.
void RegisterWindows();

} // namespace reportmenu
