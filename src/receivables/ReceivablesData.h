#pragma once

// The reads and writes of receivables: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the ReceivablesData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace receivables::data {

// ---- The receivable window, the posting and the posted charges: frmRecievable. (ReceivablesData_<area>.cpp)

// ---- The entry grid and the patient search: frmSearchRecievable. (ReceivablesData_<area>.cpp)

// One patient found by the receivable search, its columns as text (a date in the general date form; null: empty).
struct ReceivablePatientRow {
    QString HospitalNum;    // "Hospital #"
    QString AdmissionNum;   // "Admission #"
    QString PatientName;    // "Patient Name"
    QString AdmissionDate;  // "Admission Date"
    QString DischargedDate; // "Discharged Date"
    QString BillingDate;    // "Billing Date"
};
// PATIENT_DATA..sp_Get_Recievable_ERPatient: kind "A" admissions, "O" ER visits; the three texts as typed.
std::vector<ReceivablePatientRow> ReceivablePatients(db::Connection& c, const QString& kind, const QString& lastName,
                                                     const QString& hospNum, const QString& idNum);
// Station..sp_Nurse_Check_Patient_If_CashBasis: billing put the visit on cash basis.
bool IsCashBasis(db::Connection& c, const QString& idNum, const QString& inOutPatient);

} // namespace receivables::data
