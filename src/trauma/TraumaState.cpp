#include "trauma/TraumaState.h"

namespace trauma {

// The anatomical diagram registers here once it is built; the incident details open from it.
void RegisterWindows() {}

} // namespace trauma
