#include "registration/frmRegister.h"

namespace registration {

void frmRegister::Check_OPDExist() {}
void frmRegister::LoadPatientForEdit() {}
void frmRegister::LoadAdditionalInfo() {}
void frmRegister::LoadOxygenSatAndWaist() {}
void frmRegister::LoadAdmDiagnosis() {}

} // namespace registration
