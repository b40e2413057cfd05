/*
 * Runs the panic value procedure without parameters and hands back its records unchanged.
 */
#include "results/PanicValuesData.h"

#include "platform/db/Connection.h"

namespace results {

db::Recordset PanicValueResults(db::Connection& connection)
{
    return connection.OpenProcedure(QStringLiteral("STATION..GetLBAbnormalResult"));
}

} // namespace results
