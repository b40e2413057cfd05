#pragma once

// The ward orders: the pharmacy and supplies menu, the medicine and supply request windows, the request form
// reprint, the returns with their credit memos, the posted items, the diet change and the hemodialysis notification.

namespace wardorders {

// Registers the windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace wardorders
