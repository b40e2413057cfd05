#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"

namespace components {

db::Recordset VitalSignReadings(db::Connection&, const QString&)
{
    return db::Recordset{};
}

} // namespace components
