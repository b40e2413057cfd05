#pragma once

// The trauma sheet's windows: the anatomical diagram and the incident details it opens.

namespace trauma {

// Registers the trauma windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace trauma
