#include "disposition/DispositionState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace disposition {

// Each window's registration, declared here beside its place in the list (defined in the window's own file).

// Discharge notices and the clearance.

// The revoke of a discharge and the patients for admission.
core::WindowValues ShowRevokeDischarge(const core::WindowValues& values);
core::WindowValues ShowListERAdmission(const core::WindowValues& values);

// The ER patient index and the medical certificate.

void RegisterWindows()
{
    // Discharge notices and the clearance.

    // The revoke of a discharge and the patients for admission.
    core::RegisterWindow(core::windows::frmRevokeDischarge, {ShowRevokeDischarge, {}});
    core::RegisterWindow(core::windows::frmListERAdmission, {ShowListERAdmission, {}});

    // The ER patient index and the medical certificate.
}

} // namespace disposition
