#pragma once

// The report entries of the Reports menu as data: one row per entry (menu name, where it shows, the right it
// tests and its refusal text, the picker, the procedure run first, the report file, the parameters, the window
// title, the subreport, the site variant), and the one handler that runs a row.

namespace reportmenu {

// Registers every row's handler with core/WindowHooks.h under its menu name.
void RegisterReportRows();

} // namespace reportmenu
