#pragma once

// The result windows the main window opens from its alerts: the panic values and the verified results to print.

namespace results {

// Registers the result windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace results
