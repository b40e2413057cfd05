#pragma once

// The chart's reads and writes: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the ChartData_*.cpp files,
// one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace chart::data {

// ---- The header and the request status lists (ChartData_Header.cpp)

// The admission's diet (tbPatient2 with BUILD_FILE..tbCoDiet): its name, "" for a NULL; nullopt without a row.
std::optional<QString> AdmissionDiet(db::Connection& c, const QString& idNum);

// A visit's history row (PATIENT_DATA..tbpatienthistory for an admission, tboutpatienthistory for an out-patient
// visit, where the chief complaints and their codes are read too). NULL columns read as "".
struct HeaderHistoryRow {
    QString AdmDiagnosis;
    QString ChiefComplaint; // the admission's
    QString AdmImpression;
    QString Height;
    QString Weight;
    QString ChiefComplaints; // the out-patient visit's text and codes
    QString ChiefComplaintID1;
    QString ChiefComplaintID2;
    QString ChiefComplaintID3;
};
std::optional<HeaderHistoryRow> InPatientHistory(db::Connection& c, const QString& idNum);
std::optional<HeaderHistoryRow> OutPatientHistory(db::Connection& c, const QString& idNum);

// STATION..sp_Get_Patient_ADMTypeMembership of the trimmed visit number: the first row's values; nullopt without one.
struct MembershipRow {
    QString Membership;
    QString ADMType;
};
std::optional<MembershipRow> PatientMembership(db::Connection& c, const QString& idNum);

// The patient's PhilHealth flag of PATIENT_DATA..tbMaster2 ("0" for a NULL); nullopt without a row.
std::optional<QString> PhilhealthFlag(db::Connection& c, const QString& hospNum);

// STATION..sp_Nurse_Clinical_AssessmentStatus: the assessment lines of the visit, as the procedure gives them.
db::Recordset AssessmentStatus(db::Connection& c, const QString& idNum);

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

// One confinement of the patient as the confinement library lists it (its fields, as texts; Null as "").
struct ConfinementRow {
    QString AdmisionNo;
    QString AdmisionDateTime;
    QString DischargedDateTime;
    QString Room;
};
// The patient's confinements up to that admission date (all of them for a null date), newest first.
std::vector<ConfinementRow> GetConfinementPeriod(db::Connection& connection, const QString& hospNum,
                                                 const QDateTime& admissionDate);

// A medicine given during a confinement. Transdate Null: a line the summary leaves out.
struct ConfinementMedicine {
    QVariant Transdate;
    QString DrugName;
    QString Dosage;
    QString Quantity;
};
// A radiology result of a confinement.
struct ConfinementExam {
    QString Examination;
    QString ExamDate;
    QString Interpretation;
};
enum class ExamSection { Xray, Ultrasound, CTScan };
// What the confinement results library gives for the visit number (handed over as it is).
std::vector<ConfinementMedicine> GetConfinementMedicines(db::Connection& connection, const QString& idNum);
std::vector<ConfinementExam> GetConfinementExams(db::Connection& connection, const QString& idNum,
                                                 ExamSection section);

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
