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

// ---- The patient profile and its history (ChartData_Profile.cpp)

// ---- Vital signs (ChartData_Vitals.cpp)

// ---- Nurse notes (ChartData_Notes.cpp)

// ---- The clinical summary (ChartData_Summary.cpp)

// ---- Precautions, height and weight, SOP, tag for operation (ChartData_Small.cpp)

} // namespace chart::data
