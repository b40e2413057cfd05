#include "disposition/DispositionState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace disposition {

// Each window's registration, declared here beside its place in the list (defined in the window's own file).

// Discharge notices and the clearance.
void RegisterDischargeNoticeWindows(); // frmDischargeNotice.cpp

// The revoke of a discharge and the patients for admission.
core::WindowValues ShowRevokeDischarge(const core::WindowValues& values);
core::WindowValues ShowListERAdmission(const core::WindowValues& values);

// The ER patient index and the medical certificate.
void ShowPatientIndex();
void ShowMedCert(const QString& idNum, const QString& pName);

// The ER record update (its opening also makes its spare window while the station is idle).
void RegisterUpdateERRecordWindow(); // frmUpdateERRecord_Opening.cpp

// The discharge order to billing.
core::WindowValues ShowHBPS(const core::WindowValues& values); // frmHBPS.cpp

// The OR schedule request entry and its list of requests.
core::WindowValues ShowScheduler(const core::WindowValues& values);            // frmScheduler_Save.cpp
void CloseScheduler();                                                         // frmScheduler_Save.cpp
core::WindowValues ShowScheduleRequestStatus(const core::WindowValues& values); // frmScheduleRequestStatus.cpp

void RegisterWindows()
{
    // Discharge notices and the clearance.
    RegisterDischargeNoticeWindows();

    // The revoke of a discharge and the patients for admission.
    core::RegisterWindow(core::windows::frmRevokeDischarge, {ShowRevokeDischarge, {}});
    core::RegisterWindow(core::windows::frmListERAdmission, {ShowListERAdmission, {}});

    // The ER patient index and the medical certificate.
    core::RegisterWindow(core::windows::frmPatientIndex, {[](const core::WindowValues&) {
                             ShowPatientIndex();
                             return core::WindowValues{};
                         },
                                                          {}});
    core::RegisterWindow(core::windows::frmMedCert, {[](const core::WindowValues& values) {
                             ShowMedCert(values.value(core::keys::IdNum).toString(),
                                         values.value(core::keys::PName).toString());
                             return core::WindowValues{};
                         },
                                                     {}});

    // The ER record update.
    RegisterUpdateERRecordWindow();

    // The discharge order to billing.
    core::RegisterWindow(core::windows::frmHBPS, {ShowHBPS, {}});

    // The OR schedule request entry and its list of requests.
    core::RegisterWindow(core::windows::frmScheduler, {ShowScheduler, CloseScheduler});
    core::RegisterWindow(core::windows::frmScheduleRequestStatus, {ShowScheduleRequestStatus, {}});
}

} // namespace disposition
