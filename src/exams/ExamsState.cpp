#include "exams/ExamsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace exams {

// Each group's registration, declared here beside its place in the list (defined in the group's own file).

// The request details, the requesting doctor, the unsent-requests alert and the cytology form.
core::WindowValues ShowRemarks(const core::WindowValues& values);
core::WindowValues ShowRequestingDoctor(const core::WindowValues& values);
core::WindowValues ShowMessageAlert(const core::WindowValues& values);
core::WindowValues ShowCytology(const core::WindowValues& values);
void CloseCytology();

// The department checklists.

// The coded request grid.

// The laboratory request-form reprints and the print confirmation.

void RegisterWindows()
{
    // The request details, the requesting doctor, the unsent-requests alert and the cytology form.
    core::RegisterWindow(core::windows::frmRemarks, {ShowRemarks, {}});
    core::RegisterWindow(core::windows::frmRequestingDoctor, {ShowRequestingDoctor, {}});
    core::RegisterWindow(core::windows::frmMessageAlert, {ShowMessageAlert, {}});
    core::RegisterWindow(core::windows::frmCytology, {ShowCytology, CloseCytology});

    // The department checklists.

    // The coded request grid.

    // The laboratory request-form reprints and the print confirmation.
}

} // namespace exams
