#include "registration/frmRegister.h"

namespace registration {

void frmRegister::RevokeRegistration() {}

} // namespace registration
