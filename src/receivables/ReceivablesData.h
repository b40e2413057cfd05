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

// ---- The receivable window, the posting and the posted charges: frmRecievable. (ReceivablesData_Post.cpp)
// The posting's stock, service, oxygen, heart-station and print-buffer rows and the posted list, its verify and its
// reversals are the charge window's (charging::data); what the receivable window reads and writes besides is here.

// The departments the ER may charge (PATIENT_DATA..sp_ER_ChargingCodes), in the order given: RevenueID, ItemName.
struct ChargingDepartment {
    QString RevenueID;
    QString ItemName;
};
std::vector<ChargingDepartment> ChargingDepartments(db::Connection& c);
// The diet of the admission (BUILD_FILE..tbCoDiet by the admission's PATIENT_DATA..tbpatient2 row): nullopt when
// the admission has no such row, an empty text when it has no diet.
std::optional<QString> AdmissionDiet(db::Connection& c, const QString& idNum);
// The visit's membership and admission type (STATION..sp_Get_Patient_ADMTypeMembership); nullopt without a row.
struct MembershipAndType {
    QString Membership;
    QString ADMType;
};
std::optional<MembershipAndType> VisitMembership(db::Connection& c, const QString& idNum);
// The visit's late-charges flag cleared: PATIENT_DATA..tboutpatient for an out-patient visit ("...B"),
// PATIENT_DATA..tbPatient for an admission.
void ClearLateCharges(db::Connection& c, const QString& idNum);
// Inside a save's transaction: holds the rows of one posted line (its bill lines and stock-card rows on that slip)
// against every other station's credit until the transaction ends, so that what is read of the line next stays
// true until the write.
void LockPostedLine(db::Connection& c, const QString& idNum, const QString& itemId, const QString& refNum);
// Inside a save's transaction: holds the visit's invoice rows (BILLING..tbARInvoice), so that billing cannot
// invoice the account between the invoiced test that follows and the commit.
void LockInvoice(db::Connection& c, const QString& idNum);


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
