#pragma once

// The verified results waiting to be printed at the station, the department's result a radiology print stages, and
// the mark a printed result gets. Radiology types: 1 X-ray, 2 CT, 3 ultrasound.

#include "platform/db/Recordset.h"

#include <QString>

namespace db {
class Connection;
}

namespace results {

// STATION..sp_Nurse_Get_LabAutoPrint: patient's name, exam, date and time, charge-slip number, request number,
// visit number, in that column order.
db::Recordset LabAutoPrintList(db::Connection& connection, const QString& stationCode);

// STATION..sp_Nurse_Get_RadiologyAutoPrint: patient's name, exam, date and time, (film number), request number,
// visit number, hospital number, room, sex, age, address, civil status, attending doctor, doctor's name.
db::Recordset RadiologyAutoPrintList(db::Connection& connection, const QString& stationCode, int radiologyType);

// STATION..sp_Nurse_Get_RadiologyResults: the department's result of the request (XrayNum, Interpretation, TelNum,
// ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4); no record when there is none.
db::Recordset RadiologyResult(db::Connection& connection, const QString& requestNum, int radiologyType);

// One result as RADIOLOGY..SPRADIO_ResultPrint stages it, its 24 arguments in order.
struct RadiologyPrintRow {
    QString PatientName;
    QString HospNum;
    QString AttendingDoctor;
    QString Examination;
    QString CivilStatus;
    QString Age;
    QString Sex;
    QString AdmNum;
    QString XrayNum;
    QString RoomID;
    QString ResultDate; // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString Interpretation;
    QString DoctorName;
    QString Address;
    QString TelNum;
    QString FileNum;
    QString ControlNum;
    QString UserID;
    QString Radiologist2;
    QString Remarks;
    QString Note;
    QString RadCode;
    QString Radiologist3;
    QString Radiologist4;
};

// Replaces the user's staged rows of the row's visit (RADIOLOGY..tbRadioResult, UserID and AdmNum) by the row, in
// one transaction: either both the delete and the staging happen or neither.
void StageRadiologyResult(db::Connection& connection, const RadiologyPrintRow& row);

// STATION..sp_Comm_UpdateMasterFile: marks the request's result printed ("LB", "XR", "CT" or "US").
void MarkResultPrinted(db::Connection& connection, const QString& requestNum, const QString& departmentCode);

// Clears a verified result the department holds no result for, so that it leaves the lists and the alert: marks it
// as a print would and records in the station log, in the same transaction, who cleared it and when (the server's
// time), with the remarks ClearedRemarks. Either both happen or neither.
void ClearUnprintableResult(db::Connection& connection, const QString& requestNum, const QString& departmentCode,
                            const QString& idNum, const QString& userId, const QString& stationCode);
// "CLEARED RESULT WITHOUT DEPARTMENT RESULT: " followed by the department code, a blank and the request number.
QString ClearedRemarks(const QString& requestNum, const QString& departmentCode);

} // namespace results
