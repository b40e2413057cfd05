#pragma once

// The reads and writes of wardorders: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the WardOrdersData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace wardorders::data {

// ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint. (WardOrdersData_<area>.cpp)

// ---- The returns and the posted items: frmReturn, frmListPosted. (WardOrdersData_<area>.cpp)

// ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis. (WardOrdersData_<area>.cpp)

} // namespace wardorders::data
