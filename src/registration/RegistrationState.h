#pragma once

// The values the registration window and its dialogs hand to each other. The caller empties or sets them before a
// modal window and reads them right after it closes.

#include "core/ProgramValues.h"

#include <QString>

namespace registration {

// The registration window holds a patient found in the master file (cleared when the window opens and by its
// reset; set by the search and the edit load).
inline bool RegLoadedFromMaster = false;
// The answer of the already-registered dialog: "E" edit, "R" revoke, "C" exit; empty when none was given.
inline QString RegMessageAnswer;
// The hospital number taken in the master patient search; empty when none.
inline QString MasterPickHospNum;
// Registration may go on despite an unpaid balance.
inline bool RegAllowWithBalance = false;
// "Continue" was chosen in the registration confirmation.
inline bool RegConfirmAnswer = false;
// The ER number of the past consultation chosen; empty when none.
inline QString PastConsultationERNum;

// Empties every value above (tests, and the program's start); core::ResetProgramWideValues calls it too.
void ResetRegistrationValues();
inline const bool RegistrationValuesReset = core::AddProgramWideReset(&ResetRegistrationValues);

// Registers the registration windows with the main window ("frmRegister", "frmRegisteredERPatient",
// "frmPastConsultation"). Called once when the program starts.
void RegisterWindows();

} // namespace registration
