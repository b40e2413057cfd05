#include "registration/RegistrationState.h"

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "registration/frmPastConsultation.h"
#include "registration/frmRegisteredERPatient.h"
#include "registration/frmRegister.h"
#include "platform/ui/Prompts.h"

#include <QPointer>

#include <memory>

namespace registration {

void ResetRegistrationValues()
{
    RegLoadedFromMaster = false;
    RegMessageAnswer.clear();
    MasterPickHospNum.clear();
    RegAllowWithBalance = false;
    RegConfirmAnswer = false;
    PastConsultationERNum.clear();
}

namespace {

// The registration window opened from the main window. Modal from the registration menu and the toolbar; modeless
// from "Edit/Revoke Registration", which loads the current list patient's visit at once.
core::WindowValues ShowRegister(const core::WindowValues& values)
{
    if (frmRegister* open = OpenRegisterWindow())
        open->close();
    if (values.value(core::keys::Check_OPDExist).toBool()) {
        auto* window = new frmRegister();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->Check_OPDExist();
        return {};
    }
    frmRegister window;
    // The revoke hides the window while its sign-in shows, which ends the modal run; when the sign-in is
    // cancelled the window shows again and is run modally again.
    do
        ui::ShowModal(window);
    while (window.isVisible());
    return {};
}

void CloseRegister()
{
    if (frmRegister* open = OpenRegisterWindow())
        open->close();
}

core::WindowValues ShowRegisteredList(const core::WindowValues&)
{
    frmRegisteredERPatient window;
    ui::ShowModal(window);
    return {};
}

// The patient's past ER consultations; the value "HospNum" names the patient (the current patient when absent).
// Hands back the visit and the ER number chosen ("IdNum", "ERNum"; empty when none).
core::WindowValues ShowPastConsultations(const core::WindowValues& values)
{
    PastConsultationERNum.clear();
    frmPastConsultation window(nullptr, values.value(core::keys::HospNum).toString());
    ui::ShowModal(window);
    return {{core::keys::IdNum, core::SelectedIdNum}, {core::keys::ERNum, PastConsultationERNum}};
}

} // namespace

void RegisterWindows()
{
    core::RegisterWindow(core::windows::frmRegister, {ShowRegister, CloseRegister});
    core::RegisterWindow(core::windows::frmRegisteredERPatient, {ShowRegisteredList, {}});
    core::RegisterWindow(core::windows::frmPastConsultation, {ShowPastConsultations, {}});
}

} // namespace registration
