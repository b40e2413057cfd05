#include "registration/frmRegister.h"

namespace registration {

bool frmRegister::ValidateRegistration() { return false; }
bool frmRegister::CheckRequiredVitalSigns() { return false; }
bool frmRegister::CivilStatusExists() { return false; }
bool frmRegister::NationalityExists() { return false; }
bool frmRegister::ReligionExists() { return false; }
bool frmRegister::ZipCodeExists() { return false; }
bool frmRegister::PatientNameBirthExists() { return false; }
bool frmRegister::HasRecentAdmissionNotice(const QString& hospNum) { return false; }
bool frmRegister::IsAbsconded(const QString& hospNum) { return false; }

} // namespace registration
