// Revoking the ER registration of the visit named by SelectedHospNum and SelectedIdNum, after the checks of the
// already-registered dialog passed: a user signs in and confirms, then one transaction cancels the registration on
// the server and logs it in the station log.

#include "registration/frmRegister.h"

#include "core/CurrentPatient.h"
#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modGlobals.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"

#include <exception>

namespace registration {

void frmRegister::RevokeRegistration()
{
    {
        core::frmTransaction_UserValidation signIn;
        ui::ShowModal(signIn);
    }
    if (core::ValidatedUserID.isEmpty()) {
        ui::MsgBox(QStringLiteral("Invalid user information."), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Warning"));
        // Nothing was revoked: the registration window comes back as it was.
        show();
        return;
    }

    const ui::Answer answer =
        ui::MsgBox(QStringLiteral("Registration for this patient will be revoked! \nAre you sure you want to proceed?"),
                   ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"));
    if (answer == ui::Answer::Yes) {
        try {
            db::Connection& conn = core::Conn();
            db::Transaction transaction(conn);
            conn.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_RevokePatient"),
                                  {core::SelectedHospNum, core::SelectedIdNum});
            core::WriteStationLog(core::SelectedIdNum, QStringLiteral("REVOKED REGISTRATION"), core::ValidatedUserID,
                                  QStringLiteral("ER"));
            transaction.Commit();
        } catch (const std::exception& e) {
            // Rolled back by the transaction guard: nothing was revoked. The server's refusal is shown in the
            // revoke's own box (OK only, no icon), not the common error box; then the window closes, so that nothing
            // of the visit that was to be revoked stays in its boxes for the next patient.
            const auto* dbError = dynamic_cast<const db::Error*>(&e);
            ui::MsgBox(QStringLiteral("Error While Revoking Patient's Records.") +
                           QString::number(dbError ? dbError->NativeCode() : 0) + QStringLiteral(" : ") +
                           core::ErrorDescription(e),
                       ui::Buttons::Ok, ui::Icon::None, QString());
            close();
            return;
        }
        core::Notify(QStringLiteral("Patient's registration successfully revoked."));
        core::CloseChartAndRefreshList();
    }
    close();
}

} // namespace registration
