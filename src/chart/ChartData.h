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

// A department a charge or assessment window offers: its code and its name.
struct Department {
    QString RevenueID;
    QString ItemName;
};
// The ER's charging departments (PATIENT_DATA..sp_ER_ChargingCodes), in the order the procedure gives them.
std::vector<Department> ChargingDepartments(db::Connection& connection);
// The departments of the clinical-department assessment (STATION..sp_Nurse_Get_Assess_ClinicalDeparment) of the
// visit (trimmed); cashIfPostCharge: the hospital setting that lets every patient be assessed in cash.
std::vector<Department> ClinicalAssessmentDepartments(db::Connection& connection, const QString& idNum,
                                                      bool cashIfPostCharge);
// The diet name of the visit (PATIENT_DATA..tbpatient2 with BUILD_FILE..tbCoDiet); empty when the visit has no row,
// no diet or an unknown one.
QString VisitDiet(db::Connection& connection, const QString& idNum);

// ---- The patient profile and its history (ChartData_Profile.cpp)

// ---- Vital signs (ChartData_Vitals.cpp)

// ---- Nurse notes (ChartData_Notes.cpp)

// ---- The clinical summary (ChartData_Summary.cpp)

// ---- Precautions, height and weight, SOP, tag for operation (ChartData_Small.cpp)

} // namespace chart::data
