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

// The visit's precautions text from its clinical history (the out-patient visit's for a visit number ending in "B",
// the admission's otherwise); empty for NULL or when the visit has no history row. Errors reach the caller.
QString ReadPrecautions(db::Connection& c, const QString& idNum);
// Stores the precautions text, as given, in the same history row. False when the visit has no history row (nothing
// stored).
bool UpdatePrecautions(db::Connection& c, const QString& idNum, const QString& text);

// STATION..sp_Nurse_Save_Patient_HTWT: the visit number as the chart's header holds it, the height and the weight
// as typed.
void SavePatientHeightWeight(db::Connection& c, const QString& idNum, const QString& height, const QString& weight);
// STATION..sp_Save_Station_Logs: one row of the station log.
void SaveStationLog(db::Connection& c, const QString& idNum, const QString& remarks, const QString& userId,
                    const QString& stationId);

// A standard operating procedure as station..sp_LoadSOP gives it; NULL reads as empty.
struct SopRow {
    QString SOPTitle;
    QString SOPCode;
    QString QPNumber;
    QString SOPDescription;
    QString Department;
};
// station..sp_LoadSOP with the search text as shown in the search box.
std::vector<SopRow> LoadSOP(db::Connection& c, const QString& search);

// The visit's tag for operation (PATIENT_DATA..TBERFOROR): every row of the visit goes, then the new row, stamped
// with the server's time. The caller holds the transaction.
void DeleteORTag(db::Connection& c, const QString& idNum);
void InsertORTag(db::Connection& c, const QString& idNum, const QString& remarks, const QString& userId);

} // namespace chart::data
