#include "suitedb/NativeProcedures.h"

namespace suitedb {

void InstallNativePatients(Catalog&) {}

} // namespace suitedb
