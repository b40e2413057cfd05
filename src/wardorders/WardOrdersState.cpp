#include "wardorders/WardOrdersState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace wardorders {

// ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.

// ---- The returns and the posted items: frmReturn, frmListPosted.

// ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.

void RegisterWindows()
{
    // ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint.

    // ---- The returns and the posted items: frmReturn, frmListPosted.

    // ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis.
}

} // namespace wardorders
