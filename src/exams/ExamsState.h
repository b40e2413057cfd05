#pragma once

// The exam pickers and request forms: the request-details and requesting-doctor dialogs, the unsent-requests
// alert, the cytology request form, the department checklists, the coded request grid and the laboratory
// request-form reprints. The chart and the ward-order, charge and assessment windows open them by name.

namespace exams {

// Registers the windows of the exam pickers. Called once when the program starts.
void RegisterWindows();

} // namespace exams
