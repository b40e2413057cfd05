#pragma once

// What the revoke of a discharge and the list of ER patients for admission read and write: the discharged visit
// looked up, the rows of the list, the status of a visit's request for admission, and the two revokes, each with
// its line of the visit's update history in the same transaction.

#include <QDateTime>
#include <QString>

#include <optional>

namespace db {
class Connection;
class Recordset;
} // namespace db

namespace disposition {

// The remarks of the update-history lines the revokes write.
inline const QString kRevokeDischargeRemark = QStringLiteral("Revoke Discharge");
inline const QString kRevokeForAdmissionRemark = QStringLiteral("Revoke for admission");

// A row of PATIENT_DATA..tbERMaster with that visit number (trimmed) and a discharge date (Dcrdate not NULL)
// exists. Locked, inside a transaction the row read stays locked until its end (the revoke's check again).
bool IsDischargedERVisit(db::Connection& c, const QString& idNum, bool locked = false);

// The rows of PATIENT_DATA..sp_ER_Get_List_Patient_ForAdmission (twelve columns: hospital number second, visit
// number third, status text last).
db::Recordset PatientsForAdmission(db::Connection& c);

// The RECORDSTATUS of the visit's request for admission (PATIENT_DATA..tbER_Admitting_Communication, OPDIDNum =
// the visit number), NULL read as the empty text; nothing when the visit has no request. With several requests,
// the pending one when there is one, else the newest.
std::optional<QString> AdmissionRequestStatus(db::Connection& c, const QString& idNum, bool locked = false);

// One revoke: who, what, and the time of its update-history line (the server's time read just before).
struct RevokeRow {
    QString HospNum;  // trimmed
    QString IDNum;    // trimmed
    QString UserID;   // the supervisor (discharge) or the user who signed in (admission request)
    QString Remarks;  // kRevokeDischargeRemark or kRevokeForAdmissionRemark
    QDateTime TransDate;
};

// Brings a discharged ER visit back to the ER (sp_ER_RevokeDischarge with two arguments) and writes its
// update-history line (sp_ER_UpdateProfile), in one transaction: a failure of either leaves nothing written and
// reaches the caller as db::Error. The first step inside the transaction looks at the visit again under the lock:
// when another station revoked the discharge since the window looked it up, nothing is written and the result is
// false.
bool RevokeDischarge(db::Connection& c, const RevokeRow& row);

// Withdraws the visit's pending request for admission (sp_ER_RevokeDischarge with three arguments, the user third;
// the procedure refuses a request that is not pending) and writes its update-history line, in one transaction, as
// RevokeDischarge does. The request's status is read again under the lock first: when it is no longer pending
// (admitted or withdrawn by another station meanwhile) nothing is written and that status is returned; nothing
// when the request was withdrawn.
std::optional<QString> RevokeAdmissionRequest(db::Connection& c, const RevokeRow& row);

} // namespace disposition
