#include "platform/components/ComponentObjects.h"

#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace components {

db::Recordset clsRequest::GetRequests(const QString& connectionString, const QString& idNum,
                                      const QString& mode) const
{
    db::Connection* connection = FindConnection(connectionString);
    if (!connection)
        throw db::Error(QStringLiteral("The request list has no connection to read through."));
    const QString m = mode.trimmed();
    if (m == QLatin1String("4"))
        return VitalSignReadings(*connection, idNum);
    if (m == QLatin1String("1") || m == QLatin1String("2") || m == QLatin1String("3"))
        return RequestList(*connection, idNum, m.toInt());
    return db::Recordset{};
}

db::Recordset RequestList(db::Connection&, const QString&, int)
{
    return db::Recordset{};
}

} // namespace components
