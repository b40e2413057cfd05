#pragma once

// The reads and writes of receivables: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the ReceivablesData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace receivables::data {

// ---- The receivable window, the posting and the posted charges: frmRecievable. (ReceivablesData_<area>.cpp)

// ---- The entry grid and the patient search: frmSearchRecievable. (ReceivablesData_<area>.cpp)

} // namespace receivables::data
