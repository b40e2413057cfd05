#include "disposition/DispositionState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace disposition {

// Each window's registration, declared here beside its place in the list (defined in the window's own file).

// Discharge notices and the clearance.
void RegisterDischargeNoticeWindows(); // frmDischargeNotice.cpp

// The revoke of a discharge and the patients for admission.

// The ER patient index and the medical certificate.

void RegisterWindows()
{
    // Discharge notices and the clearance.
    RegisterDischargeNoticeWindows();

    // The revoke of a discharge and the patients for admission.

    // The ER patient index and the medical certificate.
}

} // namespace disposition
