#pragma once

// The disposition and discharge windows as the main window and the patient list open them: the discharge notices and
// the clearance, the revoke of a discharge, the patients for admission, the ER patient index and the medical
// certificate.

namespace disposition {

// Registers the disposition windows with the main window. Called once when the program starts.
void RegisterWindows();

} // namespace disposition
