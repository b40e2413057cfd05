#include "wardorders/WardOrdersState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace wardorders {

// ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.

// ---- The returns and the posted items: frmReturn, frmListPosted.

// ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.
// The request form reprint (frmRequestReprint) is registered here too.
core::WindowValues ShowRequestReprint(const core::WindowValues& values);
core::WindowValues ShowPostDiet(const core::WindowValues& values);
core::WindowValues ShowNotificationforHemodialysis(const core::WindowValues& values);

void RegisterWindows()
{
    // ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.

    // ---- The returns and the posted items: frmReturn, frmListPosted.

    // ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.
    core::RegisterWindow(core::windows::frmRequestReprint, {ShowRequestReprint, {}});
    core::RegisterWindow(core::windows::frmPostDiet, {ShowPostDiet, {}});
    core::RegisterWindow(core::windows::frmNotificationforHemodialysis, {ShowNotificationforHemodialysis, {}});
}

} // namespace wardorders
