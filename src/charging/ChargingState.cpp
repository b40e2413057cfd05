#include "charging/ChargingState.h"

#include "charging/frmCharge.h"
#include "charging/frmChargeSlipVerification.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace charging {

// ---- The charge window (frmCharge) and the slip counter (frmChargeSlipVerification).

// ---- Item entry: the package picker (frmListPackage).
core::WindowValues ShowListPackage(const core::WindowValues& values);

// ---- The dialogs: frmPSIReading, frmPipe, frmDoctorsFee, frmMarkupSettings, frmMarkUp, frmInputMarkUp,
// frmCdfViewing.
core::WindowValues ShowPSIReading(const core::WindowValues& values);
core::WindowValues ShowPipe(const core::WindowValues& values);
core::WindowValues ShowDoctorsFee(const core::WindowValues& values);
core::WindowValues ShowMarkupSettings(const core::WindowValues& values);
core::WindowValues ShowMarkUp(const core::WindowValues& values);
core::WindowValues ShowInputMarkUp(const core::WindowValues& values);
core::WindowValues ShowCdfViewing(const core::WindowValues& values);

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
    core::RegisterWindow(core::windows::frmListPackage, {ShowListPackage, {}});

    // ---- The dialogs.
    core::RegisterWindow(core::windows::frmPSIReading, {ShowPSIReading, {}});
    core::RegisterWindow(core::windows::frmPipe, {ShowPipe, {}});
    core::RegisterWindow(core::windows::frmDoctorsFee, {ShowDoctorsFee, {}});
    core::RegisterWindow(core::windows::frmMarkupSettings, {ShowMarkupSettings, {}});
    core::RegisterWindow(core::windows::frmMarkUp, {ShowMarkUp, {}});
    core::RegisterWindow(core::windows::frmInputMarkUp, {ShowInputMarkUp, {}});
    core::RegisterWindow(core::windows::frmCdfViewing, {ShowCdfViewing, {}});
}

} // namespace charging
