#pragma once

// What the discharge order reads and writes: the order of a visit as billing holds it, the chart's visit (its kind,
// admission and billing dates and, for an admission, its final diagnosis and procedures), the send of the order and
// its revoke.

#include <QDateTime>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace disposition {

// The one text form of every date-time the discharge order hands the database.
inline const QString kDischargeOrderDateTimeFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// The first row of STATION..Nurse_CheckDcrNotice for the visit (trimmed).
struct DischargeOrder {
    QString RecordStatus; // as stored; NULL reads as one blank
    QDateTime OrderedDate;
    QDateTime BillUpTo;
    std::optional<QDateTime> OperationDate; // nothing: the order has no operation
    QString Procedures;
    QString FinalDiagnosis;
    QString MedicalFees;
    QString Remarks;
    QDateTime Noticedate;
};
std::optional<DischargeOrder> ReadDischargeOrder(db::Connection& c, const QString& idNum);

// The chart's visit: an out-patient or ER visit for a number ending in "B", else an admission.
struct ChartVisit {
    QString Kind; // "I" in-patient, "O" out-patient
    QDateTime AdmissionDate;
    QDateTime BillingDate; // null while billing has set none
    QString FinalDiagnosis; // an admission's history; empty for an out-patient visit
    QString Procedures;
};
std::optional<ChartVisit> ReadChartVisit(db::Connection& c, const QString& idNum);

// The thirteen values of STATION..Nurse_SendDcrNotice, in its order.
struct DischargeOrderSend {
    QString IdNum;
    QString UserID;
    QDateTime NoticeDate;
    QDateTime OrderedDate;
    QDateTime BillUpTo;
    QDateTime OperationDate; // sent whether or not the order has an operation
    QString MedicalDiagnosis;
    QString OperationProcedure; // empty without an operation
    QString MedicalFees;
    QString Remarks;
    QString Status; // "F"
    QString PatientName;
    QString PatientKind; // "I" or "O"
};
// Sends the order in one transaction; a failure rolls back and reaches the caller as db::Error.
// The order's status is read again under the lock as the first step: when billing took the order ("P") or it was
// revoked ("R") since the window read it, nothing is written and the result is false.
bool SendDischargeOrder(db::Connection& c, const DischargeOrderSend& row);

// BILLING..sp_Billing_RevokeHBPS: the visit (trimmed), the user who revoked, the reason.
// In a transaction whose first step reads the order again under the lock: when there is no order any more, or
// billing took it ("P") or it was revoked ("R") meanwhile, nothing is written and the result is false.
bool RevokeDischargeOrder(db::Connection& c, const QString& idNum, const QString& userId, const QString& remarks);

} // namespace disposition
