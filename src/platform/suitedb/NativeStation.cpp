/*
 * Adds no procedures: the installer ignores the catalog it receives.
 */
#include "platform/suitedb/NativeProcedures.h"

namespace suitedb {

void InstallNativeStation(Catalog&) {}

} // namespace suitedb
