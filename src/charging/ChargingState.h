#pragma once

// The charge slip's windows: the charge window and the dialogs its grid opens.

namespace charging {

// Registers the charge slip's windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace charging
