#pragma once

// The chart as the other subsystems reach it: the window "frmFinal" that the patient list opens with the patient's
// hospital and visit numbers and the tab to show, and the open chart for the windows that read its header and basket.

namespace chart {

class frmFinal;

// Registers "frmFinal" with the main window. Called once when the program starts.
void RegisterWindows();

// The open chart, or nullptr when none is open.
frmFinal* OpenChart();

} // namespace chart
