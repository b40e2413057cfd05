#include "registration/frmRegister.h"

namespace registration {

void frmRegister::cboClass_KeyPress(int& keyAscii) {}
void frmRegister::cboType_KeyPress(int& keyAscii) {}
void frmRegister::chkSamePatient_Click() {}
void frmRegister::cmdAddDependents_Click() {}
void frmRegister::cmdDeleteDep_Click() {}
void frmRegister::cmdChiefIDSearch_Click(int index) {}
void frmRegister::cmdIgnore_Click() {}
void frmRegister::cmdOptions_Click() {}
void frmRegister::cmdRegistered_Click() {}

} // namespace registration
