#include "charging/ChargingState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace charging {

// ---- The charge window (frmCharge) and the slip counter (frmChargeSlipVerification).

// ---- Item entry: the package picker (frmListPackage).
core::WindowValues ShowListPackage(const core::WindowValues& values);

// ---- The dialogs: frmPSIReading, frmPipe, frmDoctorsFee, frmMarkupSettings, frmMarkUp, frmInputMarkUp,
// frmCdfViewing.

void RegisterWindows()
{
    // ---- The charge window (frmCharge) and the slip counter (frmChargeSlipVerification).

    // ---- Item entry: the package picker (frmListPackage).
    core::RegisterWindow(core::windows::frmListPackage, {ShowListPackage, {}});

    // ---- The dialogs.
}

} // namespace charging
