#pragma once

// The database reads and writes of the request-details dialog and the cytology and surgical pathology request
// form: the statement texts and their argument order live here; the windows fill the structs and call.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace exams::data {

// The specimens of a laboratory exam (STATION..sp_Nurse_GetLabExam_Specimen), in the order the procedure gives.
struct Specimen {
    QString Code;
    QString Description;
};
std::vector<Specimen> LabExamSpecimens(db::Connection& c, const QString& labExamId);

// The patient of a visit (an out-patient visit or an admission), as the cytology form shows it.
struct VisitPatient {
    QString IdNum;
    QString HospNum;
    QString Name;    // "LAST, FIRST MIDDLE"
    QString Age;
    QString Sex;     // "MALE", "FEMALE" or empty
    QString Ward;    // the station of the admission's room
    QString RoomID;  // empty for an out-patient visit
    QString DoctorID;
    QString DoctorName; // "LAST, FIRST"
    QString Company;
};
// nullopt when no visit has that number (trimmed).
std::optional<VisitPatient> ReadVisitPatient(db::Connection& c, const QString& idNum);

// Draws the next control number of a form's series: "0" cytology, "1" surgical pathology
// (LABORATORY..Lab_RequestForm_GenerateControlNumber). nullopt when the procedure gives no row. Run it inside the
// transaction of the save that uses the number.
std::optional<QString> GenerateControlNumber(db::Connection& c, const QString& formType);

struct CytologyRequest {
    QString IdNum;
    QString HospNum;
    QString ControlNum;
    QString RoomID;
    QString Specimen;
    QString ClinicalHistory;
    QString XRayFindings;
    QString ClinicalImpression;
    QString Remarks;
};
void SaveCytologyRequest(db::Connection& c, const CytologyRequest& r);

struct SurgicalRequest {
    QString IdNum;
    QString HospNum;
    QString ControlNum;
    QString RoomID;
    QString TissueSource;
    QString OperationType;
    QString OperationFindings;
    QString PreviousOperations;
    QString PreviousRadiation;
    QString MenstrualHistory;
    QString ClinicalData;
    QString ClinicalDiagnosis;
    QString Questions;
};
void SaveSurgicalRequest(db::Connection& c, const SurgicalRequest& r);

} // namespace exams::data
