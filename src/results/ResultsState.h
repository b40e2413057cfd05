#pragma once

// The result windows the main window opens from its alerts: the panic values and the laboratory result viewer.

namespace results {

// Registers the result windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace results
