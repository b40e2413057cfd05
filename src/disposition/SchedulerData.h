#pragma once

// What the OR schedule request entry and its list of requests read and write: the operating rooms and the day
// frame of their schedule, the bookings of a day, the header's history values of a visit, its PhilHealth state,
// the request itself and the station's requests with their revoke. Every value travels as a parameter; a database
// error reaches the caller as db::Error.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
class Recordset;
} // namespace db

namespace disposition {

// The room names of SCHEDULE..sp_List_ORRooms, in its order.
QStringList ORRooms(db::Connection& c);

// The first row of SCHEDULE..tbORApplication: the day's start, its length and its increment as stored (minutes).
struct ORDayFrame {
    QDateTime StartTime;
    int DayLength = 0;
    int ScheduleIncrement = 0;
};
std::optional<ORDayFrame> ORDaySettings(db::Connection& c);

// One booking of SCHEDULE..sp_Get_ORSCHEDULE (null texts as empty texts).
struct ORBooking {
    QString RoomName;
    QDateTime StartTime;
    int Length = 0;
    QString Description;
    QString CategoryName;
};
// The bookings of a day; the procedure gets the day as "mm/dd/yyyy " (with the trailing blank).
std::vector<ORBooking> DaySchedule(db::Connection& c, const QDate& day);

// AdmDiagnosis, Height and Weight of the visit's history row (tbpatienthistory for an admission,
// tboutpatienthistory for an out-patient visit), null as empty text; nothing when the visit has no row.
struct ScheduleHistory {
    QString AdmDiagnosis;
    QString Height;
    QString Weight;
};
std::optional<ScheduleHistory> VisitHistory(db::Connection& c, const QString& idNum, bool outPatient);

// Membership and ADMType of Station..sp_Get_Patient_ADMTypeMembership for the trimmed visit number.
struct ADMTypeMembership {
    QString Membership;
    QString ADMType;
};
std::optional<ADMTypeMembership> PatientADMTypeMembership(db::Connection& c, const QString& idNum);

// Philhealth of PATIENT_DATA..tbMaster2 for the trimmed hospital number (null read as "0"); nothing without a row.
std::optional<QString> MasterPhilhealth(db::Connection& c, const QString& hospNum);

// The 27 values of SCHEDULE..sp_Save_RequestORSchedule, each sent as text, in this order.
struct ORScheduleRequest {
    QString ScheduleDateTime;  // 1, and again 3
    QString Description;       // 2
    QString IdNum;             // 4
    QString UserID;            // 5
    QString ProcedureCode;     // 6
    QString SurgeonCode;       // 7
    QString AnesthesiologistCode; // 8
    QString HospNum;           // 9
    QString StationCode;       // 10
    QString Remarks;           // 11
    QString CoSurgeon1Code;    // 15
    QString CoSurgeon2Code;    // 16
    QString CoSurgeon3Code;    // 19
    int CONClearance = 0;      // 20
    int BOClearance = 0;       // 21
    int BloodClearance = 0;    // 22
    int CPPClearance = 0;      // 23
    QString BloodClearanceText; // 24
    QString BOClearanceText;   // 25
    QString ProcedureText;     // 26
    QString TimeWord;          // 27
};
// The arguments of the save in the procedure's order (for the call and for tests that read what was sent).
QStringList SaveRequestArguments(const ORScheduleRequest& r);
// Sends the request, in a transaction of its own.
void SaveORScheduleRequest(db::Connection& c, const ORScheduleRequest& r);

// The station's requests (SCHEDULE..sp_ListORSchedule_Request with the station code).
db::Recordset StationORRequests(db::Connection& c, const QString& stationCode);

// Withdraws a request: its visit number, its code, the user who signed in and its request number (a number). In a
// transaction whose first step reads the request's status again under the lock: when the operating room confirmed
// it or another station revoked it meanwhile, nothing is written and that status ("Confirmed" or "Revoked") is
// returned; nothing when the request was revoked.
std::optional<QString> RevokeORScheduleRequest(db::Connection& c, const QString& idNum, const QString& code, const QString& userId,
                             const QString& requestNumber);

} // namespace disposition
