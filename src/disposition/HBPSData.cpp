/*
 * Reads a visit's discharge order and chart data, and sends or revokes the order. The two reads
 * take no lock, so what a window shows may be out of date by the time the user acts. Both writes
 * therefore open a transaction, read the newest order's status again under a lock, and call their
 * procedure only if that status still allows it. Returning before the commit leaves nothing
 * written.
 */
#include "disposition/HBPSData.h"

#include "platform/components/PatientClass.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

namespace disposition {

namespace {

// Takes a column that arrives either as a date-time value or as date text. Null gives a default
// QDateTime, which is null and invalid.
QDateTime DateOf(const db::Recordset& rs, const QString& column)
{
    const QVariant v = rs.Value(column);
    if (db::IsNull(v))
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    return db::ParseDateText(v.toString());
}

db::Arg DateTimeArg(const QDateTime& value) { return db::DateArg{value, kDischargeOrderDateTimeFormat}; }

} // namespace

std::optional<DischargeOrder> ReadDischargeOrder(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    DischargeOrder o;
    o.RecordStatus = rs.IsNull(QStringLiteral("RecordStatus")) ? QStringLiteral(" ")
                                                                 : rs.Text(QStringLiteral("RecordStatus"));
    o.OrderedDate = DateOf(rs, QStringLiteral("OrderedDate"));
    o.BillUpTo = DateOf(rs, QStringLiteral("BillUpTo"));
    // Left unset on Null, so callers test the optional to learn whether the order has an
    // operation.
    if (!rs.IsNull(QStringLiteral("OperationDate")))
        o.OperationDate = DateOf(rs, QStringLiteral("OperationDate"));
    o.Procedures = rs.Text(QStringLiteral("Procedures"));
    o.FinalDiagnosis = rs.Text(QStringLiteral("FinalDiagnosis"));
    o.MedicalFees = rs.Text(QStringLiteral("MedicalFees"));
    o.Remarks = rs.Text(QStringLiteral("Remarks"));
    o.Noticedate = DateOf(rs, QStringLiteral("Noticedate"));
    return o;
}

std::optional<ChartVisit> ReadChartVisit(db::Connection& c, const QString& idNum)
{
    const QString id = idNum.trimmed();
    ChartVisit v;
    // The visit number alone decides which table is read, so a number such as "1234B" is looked up
    // only among the out-patients. This branch selects no history, which leaves FinalDiagnosis and
    // Procedures empty.
    if (components::IsOutPatientVisit(id)) {
        const db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT TOP 1 AdmDate, BillingDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {id});
        if (rs.IsEOF())
            return std::nullopt;
        v.Kind = QStringLiteral("O");
        v.AdmissionDate = DateOf(rs, QStringLiteral("AdmDate"));
        v.BillingDate = DateOf(rs, QStringLiteral("BillingDate"));
        return v;
    }
    // The LEFT JOIN keeps an admission that has no history row yet. With an inner join such a
    // visit would come back as not found.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 p.AdmDate, p.BillingDate, h.FinalDiagnosis, h.Procedures "
                       "FROM PATIENT_DATA..tbPatient p LEFT JOIN PATIENT_DATA..tbpatientHistory h ON h.IDNum = p.IDNum "
                       "WHERE p.IDNum = ?"),
        {id});
    if (rs.IsEOF())
        return std::nullopt;
    v.Kind = QStringLiteral("I");
    v.AdmissionDate = DateOf(rs, QStringLiteral("AdmDate"));
    v.BillingDate = DateOf(rs, QStringLiteral("BillingDate"));
    v.FinalDiagnosis = rs.Text(QStringLiteral("FinalDiagnosis"));
    v.Procedures = rs.Text(QStringLiteral("Procedures"));
    return v;
}

namespace {

// The status of the visit's newest order under the lock; nothing when the visit has no order.
std::optional<QString> LockedOrderStatus(db::Connection& c, const QString& idNum)
{
    // UPDLOCK stops a second station from taking the same lock, and HOLDLOCK keeps it until the
    // transaction ends. Call this only inside an open transaction, or the lock is gone before the
    // write. Blanks are trimmed and Null becomes empty, so the status compares exactly.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 LTRIM(RTRIM(ISNULL(RECORDSTATUS, ''))) AS RecordStatus "
                       "FROM STATION..TBNURSEDISCHARGENOTICE WITH (UPDLOCK, HOLDLOCK) WHERE IDNUM = ? "
                       "ORDER BY Noticedate DESC"),
        {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

// A visit without an order gives false, the same as an open order. A caller that needs an order
// must test for its absence itself.
bool TakenOrRevoked(const std::optional<QString>& status)
{
    return status && (*status == QLatin1String("P") || *status == QLatin1String("R"));
}

} // namespace

bool SendDischargeOrder(db::Connection& c, const DischargeOrderSend& row)
{
    db::Transaction transaction(c);
    // A visit with no order, or with status "" or "F", goes on to the send; "P" or "R" ends here
    // with false.
    if (TakenOrRevoked(LockedOrderStatus(c, row.IdNum)))
        return false;
    c.ExecuteProcedure(QStringLiteral("STATION..Nurse_SendDcrNotice"),
                       {row.IdNum, row.UserID, DateTimeArg(row.NoticeDate), DateTimeArg(row.OrderedDate),
                        DateTimeArg(row.BillUpTo), DateTimeArg(row.OperationDate), row.MedicalDiagnosis,
                        row.OperationProcedure, row.MedicalFees, row.Remarks, row.Status, row.PatientName,
                        row.PatientKind});
    transaction.Commit();
    return true;
}

bool RevokeDischargeOrder(db::Connection& c, const QString& idNum, const QString& userId, const QString& remarks)
{
    db::Transaction transaction(c);
    const std::optional<QString> status = LockedOrderStatus(c, idNum);
    // Unlike the send, a revoke needs an existing order, so an absent status also stops it.
    if (!status || TakenOrRevoked(status))
        return false;
    c.ExecuteProcedure(QStringLiteral("BILLING..sp_Billing_RevokeHBPS"), {idNum.trimmed(), userId, remarks});
    transaction.Commit();
    return true;
}

} // namespace disposition
