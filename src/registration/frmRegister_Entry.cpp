#include "registration/frmRegister.h"

namespace registration {

void frmRegister::InstallFieldEntry() {}
bool frmRegister::IsValidBirthDate() { return false; }

} // namespace registration
