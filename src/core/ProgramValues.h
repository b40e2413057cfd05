#pragma once

// Putting every program-wide value back to its program-start value. Each header that declares program-wide values
// has its reset function next to them; ResetProgramWideValues calls those of core and every reset a subsystem has
// added (a subsystem's state header adds its own, so that any file using those values brings their reset along).
// The component objects (core/SuiteComponents.h), the signed-in user, the main window and the patient look-up are
// objects their owners create and release; they are not reset here.

namespace core {

void ResetProgramWideValues();

// Adds a subsystem's reset to ResetProgramWideValues (once per function, however often it is added). Returns true,
// so that a header can add its reset from the initialiser of an inline variable.
bool AddProgramWideReset(void (*reset)());

} // namespace core
