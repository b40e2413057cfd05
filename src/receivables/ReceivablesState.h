#pragma once

// The receivable (late-charge) update: the window, its patient search, its entry grid, the posting and the
// posted charges.

namespace receivables {

// Registers the windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace receivables
