#include "exams/ExamsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace exams {

// Each group's registration, declared here beside its place in the list (defined in the group's own file).

// The request details, the requesting doctor, the unsent-requests alert and the cytology form.

// The department checklists.

// The coded request grid.
core::WindowValues ShowRequest(const core::WindowValues& values);

// The laboratory request-form reprints and the print confirmation.

void RegisterWindows()
{
    // The request details, the requesting doctor, the unsent-requests alert and the cytology form.

    // The department checklists.

    // The coded request grid.
    core::RegisterWindow(core::windows::frmRequest, {ShowRequest, {}});

    // The laboratory request-form reprints and the print confirmation.
}

} // namespace exams
