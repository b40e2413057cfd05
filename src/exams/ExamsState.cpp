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
// Checklists.cpp: a checklist shown modally and unloaded, by its window name, and its exam list registered.
core::WindowValues ShowChecklist(const QString& window, const core::WindowValues& values);
void UnloadChecklist(const QString& window);
void RegisterChecklistList(const QString& window);

// The coded request grid.
core::WindowValues ShowRequest(const core::WindowValues& values);

// The laboratory request-form reprints and the print confirmation.
core::WindowValues ShowReprintLabForm(const core::WindowValues& values);
core::WindowValues ShowReprintLabFormBALQ(const core::WindowValues& values);
core::WindowValues ShowPrintRequestForm(const core::WindowValues& values);

void RegisterWindows()
{
    // The request details, the requesting doctor, the unsent-requests alert and the cytology form.
    core::RegisterWindow(core::windows::frmRemarks, {ShowRemarks, {}});
    core::RegisterWindow(core::windows::frmRequestingDoctor, {ShowRequestingDoctor, {}});
    core::RegisterWindow(core::windows::frmMessageAlert, {ShowMessageAlert, {}});
    core::RegisterWindow(core::windows::frmCytology, {ShowCytology, CloseCytology});

    // The department checklists.
    for (const QString& window : {core::windows::frmPTFile, core::windows::frmCTfile, core::windows::frmRTfile,
                                  core::windows::frmAudio, core::windows::frmHeart, core::windows::frmNuclear,
                                  core::windows::frmNeuRoExams}) {
        core::RegisterWindow(window, {[window](const core::WindowValues& values) { return ShowChecklist(window, values); },
                                      [window] { UnloadChecklist(window); }});
        RegisterChecklistList(window);
    }

    // The coded request grid.
    core::RegisterWindow(core::windows::frmRequest, {ShowRequest, {}});

    // The laboratory request-form reprints and the print confirmation.
    core::RegisterWindow(core::windows::frmReprintLabForm, {ShowReprintLabForm, {}});
    core::RegisterWindow(core::windows::frmReprintLabFormBALQ, {ShowReprintLabFormBALQ, {}});
    core::RegisterWindow(core::windows::frmPrintRequestForm, {ShowPrintRequestForm, {}});
}

} // namespace exams
