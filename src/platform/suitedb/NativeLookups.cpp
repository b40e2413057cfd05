#include "suitedb/NativeProcedures.h"

namespace suitedb {

void InstallNativeLookups(Catalog&) {}

} // namespace suitedb
