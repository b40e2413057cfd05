#pragma once

// The reads and writes of assessments: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the AssessmentsData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace assessments::data {

// ---- The cash assessment: frmCashAssessment. (AssessmentsData_<area>.cpp)

// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM. (AssessmentsData_<area>.cpp)

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks. (AssessmentsData_Clinical.cpp)

// STATION..sp_Nurse_Clinical_AssessmentStatus (visit, "ER"): the visit's assessment lines of the ER, oldest first.
db::Recordset ClinicalAssessmentStatus(db::Connection& c, const QString& idNum);
// The status the line has now ("Given", "REVOKED", or empty while it waits); nullopt when there is no such line.
std::optional<QString> ClinicalAssessmentLineStatus(db::Connection& c, const QString& lineKey);
// Draws the next "ER" assessment number from PATIENT_DATA..tbERChargeSlip.AssessNum as one atomic step (inside the
// caller's transaction); nullopt when the counter has no row. A change by another station between the read and the
// update is an error, never a shared number.
std::optional<QString> DrawAssessmentNumber(db::Connection& c);
// One assessed item (PATIENT_DATA..sp_ER_AssessmentEntry, the 14 values); the grid's cells as they stand.
struct ClinicalAssessmentLine {
    QString HospNum, IdNum, PatientName, TransDate, ItemID, Quantity, AssessNum, Amount, UserID, RevenueID,
        DoctorCode, DoctorName, LabRemarks, LabSpecimenID;
};
void SaveClinicalAssessmentLine(db::Connection& c, const ClinicalAssessmentLine& line);
// PATIENT_DATA..sp_ER_PrintAssessment: the print buffer's lines of that assessment, made afresh.
void FillAssessmentPrint(db::Connection& c, const QString& assessNum);
// STATION..sp_Nurse_Revoke_Assessment (visit, line key, user, reason).
// STATION..sp_Nurse_GetLabExam_Specimen: the specimens of a laboratory exam, code and description, in order.
struct LabSpecimen {
    QString Code, Description;
};
std::vector<LabSpecimen> LabExamSpecimenList(db::Connection& c, const QString& labExamId);
void RevokeClinicalAssessmentLine(db::Connection& c, const QString& idNum, const QString& lineKey,
                                  const QString& userId, const QString& remarks);

} // namespace assessments::data
