/*
 * Registers nothing: the installer leaves the catalog it receives unchanged.
 */
#include "platform/suitedb/NativeProcedures.h"

namespace suitedb {

void InstallNativeServices(Catalog&) {}

} // namespace suitedb
