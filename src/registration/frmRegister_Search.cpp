#include "registration/frmRegister.h"

namespace registration {

void frmRegister::cmdSearch_Click() {}
void frmRegister::LoadPHICNumber() {}
void frmRegister::LoadEducationalAttainment() {}

} // namespace registration
