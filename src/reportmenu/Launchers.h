#pragma once

// The two report launchers with choices of their own: frmCensusbyShift (the ER census of a day by shift) and
// frmStockMonitoring (the stock on hand of the ER's medicines or supplies).

namespace reportmenu {

// Registers frmCensusbyShift (also under the menu name mnuCensusByShift) and frmStockMonitoring.
void RegisterLaunchers();

} // namespace reportmenu
