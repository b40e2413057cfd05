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

// One reading as STATION..Nurse_UpdateVitalSigns stores it for the visit.
struct VitalSignReading {
    QString IdNum;         // the chart's visit number, as the header holds it
    QDateTime TransDate;   // the server's date and time of the reading
    QString BloodPressure; // "systolic/diastolic"
    QString Temperature;
    QString PulseRate;
    QString RespiratoryRate;
    QString UserID;        // the user who signed in for the save
};
void UpdateVitalSigns(db::Connection& connection, const VitalSignReading& reading);

// ---- Nurse notes (ChartData_Notes.cpp)

// A new note as STATION..Nurse_SaveNursingNotes stores it; the procedure draws its TransNum.
struct NurseNote {
    QString IdNum;       // the chart's visit number, as the header holds it
    QDateTime Transdate; // the date and time the nurse gave the note
    QString Notes;
    QString Dayshift;
    QString UserID;      // the author: the user who signed in for the save
    QString StationID;
};
void SaveNursingNotes(db::Connection& connection, const NurseNote& note);

// The visit's notes as the list shows them (STATION..Nurse_GetNotes): one row per note with its date and time, shift,
// author's name, author's user ID and TransNum, in the procedure's order.
std::vector<QStringList> GetNotes(db::Connection& connection, const QString& idNum);

// One stored note of STATION..tbNurseNotes by its TransNum; nothing when no note has that number.
struct StoredNote {
    QDateTime Transdate;
    QString Dayshift;
    QString Notes;
};
std::optional<StoredNote> ReadNote(db::Connection& connection, const QString& transNum);

// ---- The clinical summary (ChartData_Summary.cpp)

// ---- Precautions, height and weight, SOP, tag for operation (ChartData_Small.cpp)

} // namespace chart::data
