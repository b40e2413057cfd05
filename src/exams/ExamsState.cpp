#include "exams/ExamsState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace exams {

// Each group's registration, declared here beside its place in the list (defined in the group's own file).

// The request details, the requesting doctor, the unsent-requests alert and the cytology form.

// The department checklists.
// Checklists.cpp: a checklist shown modally and unloaded, by its window name, and its exam list registered.
core::WindowValues ShowChecklist(const QString& window, const core::WindowValues& values);
void UnloadChecklist(const QString& window);
void RegisterChecklistList(const QString& window);

// The coded request grid.

// The laboratory request-form reprints and the print confirmation.

void RegisterWindows()
{
    // The request details, the requesting doctor, the unsent-requests alert and the cytology form.

    // The department checklists.
    for (const QString& window : {core::windows::frmPTFile, core::windows::frmCTfile, core::windows::frmRTfile,
                                  core::windows::frmAudio, core::windows::frmHeart, core::windows::frmNuclear,
                                  core::windows::frmNeuRoExams}) {
        core::RegisterWindow(window, {[window](const core::WindowValues& values) { return ShowChecklist(window, values); },
                                      [window] { UnloadChecklist(window); }});
        RegisterChecklistList(window);
    }

    // The coded request grid.

    // The laboratory request-form reprints and the print confirmation.
}

} // namespace exams
