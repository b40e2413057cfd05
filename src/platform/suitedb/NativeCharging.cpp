#include "platform/suitedb/NativeProcedures.h"

namespace suitedb {

void InstallNativeCharging(Catalog&) {}

} // namespace suitedb
