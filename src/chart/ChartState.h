#pragma once

// The chart as the other subsystems reach it: the window "frmFinal" that the patient list opens with the patient's
// hospital and visit numbers and the tab to show, and the open chart for the windows that read its header and basket.

namespace chart {

class frmFinal;

// Registers "frmFinal" with the main window. Called once when the program starts.
void RegisterWindows();

// The open chart, or nullptr when none is open.
frmFinal* OpenChart();

// The spare chart: one chart window made, styled and laid out ahead while the station is idle (after the main
// window's start-up and after each chart goes), for the patient kind the list shows then. The next opening of that
// kind in the same sign-in takes it instead of making a window; any other opening drops it. It is made only while
// someone is signed in and no chart is open, holds no visit, and is never the open chart. It goes with the
// sign-in and when the program ends.
void MakeSpareChart();         // now, unless there is one or none can be made now
void MakeSpareChartWhenIdle(); // once the station has been idle a moment
void DropSpareChart();         // the spare, and the one that was coming
frmFinal* SpareChartWindow();  // for tests and benchmarks: the spare, or nullptr

} // namespace chart
