#pragma once

// The charge slip's reads and writes: one function per statement or procedure, taking the connection and typed rows
// whose members carry the columns' names. The statement texts and the argument orders live in the
// ChargingData_*.cpp files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace charging::data {

// ---- The charge window: the visit, posting and printing, the posted list and revoke, the slip counter
// (ChargingData_Post.cpp).

// ---- Item entry: departments, items, prices, quantities, packages (ChargingData_Entry.cpp).

// ---- The dialogs: tank reading, pipe, doctor's fees, mark-ups, discount, CDF (ChargingData_Dialogs.cpp).

} // namespace charging::data
