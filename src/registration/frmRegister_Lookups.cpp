#include "registration/frmRegister.h"

namespace registration {

void frmRegister::InstallCodeLookups() {}
void frmRegister::txtChiefID_KeyPress(int index, int& keyAscii) {}

} // namespace registration
