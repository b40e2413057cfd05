#pragma once

// The assessments: the cash assessment of an ER patient, the walk-in (cash) assessment, the clinical
// departments' assessment with its remarks dialog, and the cash credit memo.

namespace assessments {

// Registers the windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace assessments
