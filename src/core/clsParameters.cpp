#include "core/clsParameters.h"

namespace core {

void clsParameters::LoadParameters() {}

} // namespace core
