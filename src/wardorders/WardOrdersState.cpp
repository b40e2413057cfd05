#include "wardorders/WardOrdersState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

#include <QVariantMap>

namespace wardorders {

// ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.
core::WindowValues ShowPharmacyRequest(const core::WindowValues& values);
core::WindowValues ShowPHEntry(const core::WindowValues& values);
core::WindowValues ShowCSREntry(const core::WindowValues& values);

// ---- The returns and the posted items: frmReturn, frmListPosted.

// ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.

void RegisterWindows()
{
    // ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.
    core::RegisterWindow(core::windows::frmPharmacyRequest, {ShowPharmacyRequest, {}});
    core::RegisterWindow(core::windows::frmPHEntry, {ShowPHEntry, {}});
    core::RegisterWindow(core::windows::frmCSREntry, {ShowCSREntry, {}});

    // ---- The returns and the posted items: frmReturn, frmListPosted.

    // ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.
}

} // namespace wardorders
