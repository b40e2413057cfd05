/*
 * Checks and revokes an ER discharge or a request for admission. Each revoke repeats its check
 * under a lock as the first step of a transaction, then calls the revoke procedure and writes a
 * profile line, so both are committed together or not at all. The same checks can run without the
 * lock when a caller only wants to look.
 */
#include "disposition/RevokeData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

namespace disposition {

namespace {

const QString kDateTimeFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

// Opens no transaction: it relies on the one its caller has open.
void WriteProfileLine(db::Connection& c, const RevokeRow& row)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"),
                       {row.HospNum, row.IDNum, row.UserID, row.Remarks, db::DateArg{row.TransDate, kDateTimeFormat}});
}

} // namespace

bool IsDischargedERVisit(db::Connection& c, const QString& idNum, bool locked)
{
    // The locked form keeps its lock until the transaction ends, so it is of use only inside one.
    const db::Recordset rs = c.OpenRecordset(
        locked ? QStringLiteral("SELECT TOP 1 IdNum FROM PATIENT_DATA..tbERMaster WITH (UPDLOCK, HOLDLOCK) "
                                "WHERE IdNum = ? AND Dcrdate IS NOT NULL")
               : QStringLiteral("SELECT TOP 1 IdNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = ? AND Dcrdate IS NOT NULL"),
        {idNum.trimmed()});
    return !rs.IsEOF();
}

db::Recordset PatientsForAdmission(db::Connection& c)
{
    return c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Get_List_Patient_ForAdmission"));
}

std::optional<QString> AdmissionRequestStatus(db::Connection& c, const QString& idNum, bool locked)
{
    // A request with a blank status comes first, whatever its date: a blank one from yesterday
    // wins over one with a status from today. Among equals the newest wins, then the highest
    // CommunicationID. The status is returned untrimmed.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 ISNULL(RECORDSTATUS, '') AS RecordStatus "
                       "FROM PATIENT_DATA..tbER_Admitting_Communication") +
            (locked ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString()) +
            QStringLiteral(" WHERE OPDIDNum = ? "
                       "ORDER BY CASE WHEN LTRIM(RTRIM(ISNULL(RECORDSTATUS, ''))) = '' THEN 0 ELSE 1 END, "
                       "requestdate DESC, CommunicationID DESC"),
        {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

bool RevokeDischarge(db::Connection& c, const RevokeRow& row)
{
    db::Transaction transaction(c);
    if (!IsDischargedERVisit(c, row.IDNum, true))
        return false; // rolled back: nothing was written
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {row.HospNum, row.IDNum});
    WriteProfileLine(c, row);
    transaction.Commit();
    return true;
}

std::optional<QString> RevokeAdmissionRequest(db::Connection& c, const RevokeRow& row)
{
    db::Transaction transaction(c);
    const std::optional<QString> status = AdmissionRequestStatus(c, row.IDNum, true);
    // The result reads the other way round from RevokeDischarge: nothing means the request was
    // revoked, and a text means it was not. That text is empty when the visit has no request, else
    // it is the status that blocked the revoke.
    if (!status || !status->trimmed().isEmpty())
        return status.value_or(QString()); // rolled back: nothing was written
    // The same procedure as in RevokeDischarge, but here the user goes along as a third argument.
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {row.HospNum, row.IDNum, row.UserID});
    WriteProfileLine(c, row);
    transaction.Commit();
    return std::nullopt;
}

} // namespace disposition
