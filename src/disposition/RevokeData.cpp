#include "disposition/RevokeData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

namespace disposition {

namespace {

const QString kDateTimeFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

void WriteProfileLine(db::Connection& c, const RevokeRow& row)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"),
                       {row.HospNum, row.IDNum, row.UserID, row.Remarks, db::DateArg{row.TransDate, kDateTimeFormat}});
}

} // namespace

bool IsDischargedERVisit(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 IdNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = ? AND Dcrdate IS NOT NULL"),
        {idNum.trimmed()});
    return !rs.IsEOF();
}

db::Recordset PatientsForAdmission(db::Connection& c)
{
    return c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Get_List_Patient_ForAdmission"));
}

std::optional<QString> AdmissionRequestStatus(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 ISNULL(RECORDSTATUS, '') AS RecordStatus "
                       "FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ? "
                       "ORDER BY CASE WHEN LTRIM(RTRIM(ISNULL(RECORDSTATUS, ''))) = '' THEN 0 ELSE 1 END, "
                       "requestdate DESC, CommunicationID DESC"),
        {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

void RevokeDischarge(db::Connection& c, const RevokeRow& row)
{
    db::Transaction transaction(c);
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {row.HospNum, row.IDNum});
    WriteProfileLine(c, row);
    transaction.Commit();
}

void RevokeAdmissionRequest(db::Connection& c, const RevokeRow& row)
{
    db::Transaction transaction(c);
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {row.HospNum, row.IDNum, row.UserID});
    WriteProfileLine(c, row);
    transaction.Commit();
}

} // namespace disposition
