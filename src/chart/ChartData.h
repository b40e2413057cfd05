#pragma once

// The chart's reads and writes: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the ChartData_*.cpp files,
// one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace chart::data {

// ---- The header and the request status lists (ChartData_Header.cpp)

// ---- The doors (ChartData_Doors.cpp)

// ---- The patient profile and its history (ChartData_Profile.cpp)

// ---- Vital signs (ChartData_Vitals.cpp)

// ---- Nurse notes (ChartData_Notes.cpp)

// ---- The clinical summary (ChartData_Summary.cpp)

// ---- Precautions, height and weight, SOP, tag for operation (ChartData_Small.cpp)

} // namespace chart::data
