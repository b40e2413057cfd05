#include "charging/ChargingState.h"

#include "charging/frmCharge.h"
#include "charging/frmChargeSlipVerification.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace charging {

// ---- The charge window (frmCharge) and the slip counter (frmChargeSlipVerification).

// ---- Item entry: the package picker (frmListPackage).

// ---- The dialogs: frmPSIReading, frmPipe, frmDoctorsFee, frmMarkupSettings, frmMarkUp, frmInputMarkUp,
// frmCdfViewing.

void RegisterWindows()
{
    // ---- The charge window (frmCharge) and the slip counter (frmChargeSlipVerification).
    core::RegisterWindow(core::windows::frmCharge, {ShowChargeWindow, CloseChargeWindow});
    // The counter's menu entry: the sign-in and right "26", then the dialog.
    core::RegisterWindow(core::windows::frmChargeSlipVerification, {[](const core::WindowValues&) {
                                                                        ShowChargeSlipSetting();
                                                                        return core::WindowValues{};
                                                                    },
                                                                    {}});

    // ---- Item entry: the package picker (frmListPackage).

    // ---- The dialogs.
}

} // namespace charging
