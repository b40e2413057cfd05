#pragma once

// The laboratory panic values the ER has not acknowledged yet, as the main window's panic alert polls them.

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

namespace results {

// STATION..GetLBAbnormalResult: hospital number, visit number, last, first and middle name, reference
// (charge-slip) number, exam, panic limit, result, unit, result date, request number, in that column order.
db::Recordset PanicValueResults(db::Connection& connection);

} // namespace results
