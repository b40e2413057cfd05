#include "registration/RegistrationState.h"

#include "core/WindowHooks.h"
#include "registration/frmRegisteredERPatient.h"
#include "registration/frmRegister.h"
#include "ui/Prompts.h"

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
    if (values.value(QStringLiteral("Check_OPDExist")).toBool()) {
        auto* window = new frmRegister();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->Check_OPDExist();
        return {};
    }
    frmRegister window;
    ui::ShowModal(window);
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

} // namespace

void RegisterWindows()
{
    core::RegisterWindow(QStringLiteral("frmRegister"), {ShowRegister, CloseRegister});
    core::RegisterWindow(QStringLiteral("frmRegisteredERPatient"), {ShowRegisteredList, {}});
}

} // namespace registration
