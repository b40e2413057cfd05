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

// ---- The cash assessment: frmCashAssessment. (AssessmentsData_Cash.cpp)

// ORQ's company mark-up of the visit: the Markup of STATION..tbCoMarkUp's first row when the visit is an admission
// of type "9" (PATIENT_DATA..tbPatient2), nullopt for any other visit. A type "9" admission while the mark-up table
// has no row is a db::Error.
std::optional<QString> CashCompanyMarkUp(db::Connection& c, const QString& idNum);

// Draws the next cash assessment number, "ER" + PATIENT_DATA..tbERChargeSlip.AssessNum, raising the counter; run it
// inside the save's transaction (it is an atomic step of its own). A missing or unreadable counter row is a
// db::Error and draws nothing.
QString DrawAssessmentNumber(db::Connection& c);

// PATIENT_DATA..sp_ER_AssessmentEntry with the 12 values of a cash or walk-in line: texts as the grid holds them.
struct AssessmentLine {
    QString HospNum, IdNum, PatientName, TransDate, ItemID, Quantity, AssessNum, Amount, UserID, RevenueID,
        DoctorCode, DoctorName;
};
void SaveAssessmentLine(db::Connection& c, const AssessmentLine& line);

// PATIENT_DATA..sp_ER_PrintAssessment: the print buffer's lines of that assessment (and of no other) filled again.
void PrintAssessment(db::Connection& c, const QString& assessNum);

// PATIENT_DATA..sp_ER_AssessmentStatus: the visit's assessment lines, the status list's 11 fields in order.
db::Recordset AssessmentStatus(db::Connection& c, const QString& idNum);

// STATION..sp_Nurse_Revoke_Assessment for one line of the visit; true when the line is revoked afterwards (false when
// the cashier processed it, or it was revoked, before the call reached it).
bool RevokeAssessmentLine(db::Connection& c, const QString& idNum, const QString& lineKey, const QString& userId,
                          const QString& remarks);

// The patient an assessment was saved for, from its own lines.
struct AssessedPatient {
    QString IdNum, HospNum, PatientName;
    bool AllRevoked = false; // every line of the assessment is revoked
};
std::optional<AssessedPatient> AssessmentPatient(db::Connection& c, const QString& assessNum);

// The official receipt number the cashier gave the assessment line; empty while it is not paid.
QString AssessmentORNumber(db::Connection& c, const QString& idNum, const QString& lineKey);


// ---- The walk-in assessment and the cash credit memo: frmAssessmentEntry, frmCashCM. (AssessmentsData_<area>.cpp)

// ---- The clinical departments' assessment: frmAssessmentClinical, frmClinicalAssessmentRemarks. (AssessmentsData_<area>.cpp)

} // namespace assessments::data
