#include "exams/ExamsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace exams {

// Each group's registration, declared here beside its place in the list (defined in the group's own file).

// The request details, the requesting doctor, the unsent-requests alert and the cytology form.

// The department checklists.

// The coded request grid.

// The laboratory request-form reprints and the print confirmation.
core::WindowValues ShowReprintLabForm(const core::WindowValues& values);
core::WindowValues ShowReprintLabFormBALQ(const core::WindowValues& values);
core::WindowValues ShowPrintRequestForm(const core::WindowValues& values);

void RegisterWindows()
{
    // The request details, the requesting doctor, the unsent-requests alert and the cytology form.

    // The department checklists.

    // The coded request grid.

    // The laboratory request-form reprints and the print confirmation.
    core::RegisterWindow(core::windows::frmReprintLabForm, {ShowReprintLabForm, {}});
    core::RegisterWindow(core::windows::frmReprintLabFormBALQ, {ShowReprintLabFormBALQ, {}});
    core::RegisterWindow(core::windows::frmPrintRequestForm, {ShowPrintRequestForm, {}});
}

} // namespace exams
