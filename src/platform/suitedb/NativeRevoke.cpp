#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <QStringList>

namespace suitedb {

namespace {

// The texts of a request for admission's RECORDSTATUS as the list shows them.
QString RequestStatusText(const QString& status)
{
    if (status.isEmpty())
        return QStringLiteral("Pending");
    if (status == QLatin1String("A"))
        return QStringLiteral("Admitted");
    if (status == QLatin1String("R"))
        return QStringLiteral("Revoked");
    if (status == QLatin1String("S"))
        return QStringLiteral("Set Aside");
    return status;
}

QString ListDateTime(const QVariant& stored)
{
    if (db::IsNull(stored) || stored.toString().trimmed().isEmpty())
        return {};
    const QDateTime d = db::ParseDateText(stored.toString());
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : stored.toString();
}

// sp_ER_UpdateProfile: one line of a visit's update history. Arguments: hospital number, visit number, user,
// remark, date and time (a date text or a date; NULL or no date: the server's time).
db::Recordset UpdateProfile(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    if (hosp.isEmpty() || idnum.isEmpty())
        throw db::Error(QStringLiteral("sp_ER_UpdateProfile: the hospital number and the visit number are required."));
    db::Arg when = DateOrNull(a, 4, true);
    if (!when.Value().isValid())
        when = db::Arg(ServerNowText(c));
    c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERRecordUpdate (HospNum, IDNum, TransDate, UserID, Remarks) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {hosp, idnum, when, TrimmedOrNull(a, 2), Text(a, 3)});
    return {};
}

// sp_ER_RevokeDischarge with two arguments (hospital number, visit number): the discharged ER visit of that patient
// is brought back to the ER (its discharge dates are emptied). Refused when the visit is not that patient's
// discharged ER visit.
void RevokeDischargeOfVisit(db::Connection& c, const QString& hosp, const QString& idnum)
{
    db::Recordset visit = c.OpenRecordset(
        QStringLiteral("SELECT e.Dcrdate, o.DcrDate AS VisitDcrDate FROM PATIENT_DATA..tbERMaster e "
                       "LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.IdNum = e.IdNum "
                       "WHERE e.IdNum = ? AND e.HospNum = ?"),
        {idnum, hosp});
    if (visit.IsEOF())
        throw db::Error(QStringLiteral("No ER visit %1 of patient %2 was found.").arg(idnum, hosp));
    if (visit.Text(QStringLiteral("Dcrdate")).trimmed().isEmpty() &&
        visit.Text(QStringLiteral("VisitDcrDate")).trimmed().isEmpty())
        throw db::Error(QStringLiteral("ER visit %1 is not discharged; there is no discharge to revoke.").arg(idnum));
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET Dcrdate = NULL WHERE IdNum = ?"), {idnum});
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL WHERE IdNum = ?"), {idnum});
}

// sp_ER_RevokeDischarge with three arguments (hospital number, visit number, user): the visit's pending request for
// admission is withdrawn (RECORDSTATUS "R", with who withdrew it and when) and the visit, when discharged, is
// brought back to the ER. Refused when the visit has no pending request: one the admitting department has acted on
// ("A") or that was set aside stays as it is.
void WithdrawAdmissionRequest(db::Connection& c, const QString& hosp, const QString& idnum, const QString& user)
{
    const int withdrawn = c.Execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = 'R', RevokedBy = ?, "
                       "RevokedDate = ? WHERE OPDIDNum = ? AND HOSPNUM = ? "
                       "AND (RECORDSTATUS IS NULL OR LTRIM(RTRIM(RECORDSTATUS)) = '')"),
        {user, ServerNowText(c), idnum, hosp});
    if (withdrawn == 0)
        throw db::Error(QStringLiteral("ER visit %1 of patient %2 has no pending request for admission; nothing was "
                                       "revoked.").arg(idnum, hosp));
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET Dcrdate = NULL WHERE IdNum = ?"), {idnum});
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL WHERE IdNum = ?"), {idnum});
}

db::Recordset RevokeDischarge(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    if (hosp.isEmpty() || idnum.isEmpty())
        throw db::Error(
            QStringLiteral("sp_ER_RevokeDischarge: the hospital number and the visit number are required."));
    if (a.size() < 3) {
        RevokeDischargeOfVisit(c, hosp, idnum);
        return {};
    }
    const QString user = Trimmed(a, 2);
    if (user.isEmpty())
        throw db::Error(QStringLiteral("sp_ER_RevokeDischarge: the user who withdraws the request is required."));
    WithdrawAdmissionRequest(c, hosp, idnum, user);
    return {};
}

// sp_ER_Get_List_Patient_ForAdmission: the requests for admission of ER visits, the pending ones first, then the
// newest first; at most 500. Twelve columns; the second holds the hospital number, the third the visit number and
// the last the status ("Pending" while the request can be withdrawn).
db::Recordset ListForAdmission(db::Connection& c, std::vector<QVariant>&)
{
    const QStringList columns = {QStringLiteral("Patient Name"), QStringLiteral("Hospital #"),
                                 QStringLiteral("ER Visit #"),   QStringLiteral("ER #"),
                                 QStringLiteral("Sex"),          QStringLiteral("Request Date"),
                                 QStringLiteral("Requested By"), QStringLiteral("Remarks"),
                                 QStringLiteral("Revoked By"),   QStringLiteral("Revoked Date"),
                                 QStringLiteral("Status Code"),  QStringLiteral("Status")};
    db::Recordset rs = c.OpenRecordset(QStringLiteral(
        "SELECT TOP 500 RTRIM(CONCAT(RTRIM(ISNULL(m.LastName, '')), ', ', RTRIM(ISNULL(m.FirstName, '')), ' ', "
        "RTRIM(ISNULL(m.MiddleName, '')))) AS PatientName, a.HOSPNUM, a.OPDIDNum, e.ERNum, m.Sex, a.requestdate, "
        "a.UserID, a.Remarks, a.RevokedBy, a.RevokedDate, LTRIM(RTRIM(ISNULL(a.RECORDSTATUS, ''))) AS RecordStatus "
        "FROM PATIENT_DATA..tbER_Admitting_Communication a "
        "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HOSPNUM "
        "LEFT JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = a.OPDIDNum "
        "ORDER BY CASE WHEN LTRIM(RTRIM(ISNULL(a.RECORDSTATUS, ''))) = '' THEN 0 ELSE 1 END, a.requestdate DESC, "
        "a.CommunicationID DESC"));
    std::vector<std::vector<QVariant>> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString status = rs.Text(10).trimmed();
        rows.push_back({rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3), rs.Value(4), ListDateTime(rs.Value(5)),
                        rs.Value(6), rs.Value(7), rs.Value(8), ListDateTime(rs.Value(9)), status,
                        RequestStatusText(status)});
    }
    return db::Recordset(columns, std::move(rows));
}

// BILLING..sp_Billing_RevokeHBPS: revokes the discharge order of a visit sent to billing. Arguments: visit number,
// user, reason. The order becomes "R" with who revoked it, when and why. Refused when the visit has no order that
// may be revoked: none, one already revoked ("R"), or one billing is processing ("P").
db::Recordset RevokeDischargeOrder(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    const QString user = Trimmed(a, 1);
    if (idnum.isEmpty() || user.isEmpty())
        throw db::Error(QStringLiteral("sp_Billing_RevokeHBPS: the visit number and the user are required."));
    const int revoked = c.Execute(
        QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RECORDSTATUS = 'R', RevokeBy = ?, RevokeDate = ?, "
                       "RevokeRemarks = ? WHERE IDNUM = ? "
                       "AND LTRIM(RTRIM(ISNULL(RECORDSTATUS, ''))) NOT IN ('R', 'P')"),
        {user, ServerNowText(c), TrimmedOrNull(a, 2), idnum});
    if (revoked == 0)
        throw db::Error(QStringLiteral("Visit %1 has no discharge order that can be revoked.").arg(idnum));
    return {};
}

} // namespace

void InstallNativeRevoke(Catalog& catalog)
{
    const QString patientData = QStringLiteral("PATIENT_DATA");
    catalog.AddNative(patientData, QStringLiteral("sp_ER_UpdateProfile"), UpdateProfile, true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_RevokeDischarge"), RevokeDischarge, true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_Get_List_Patient_ForAdmission"), ListForAdmission);
    catalog.AddNative(QStringLiteral("BILLING"), QStringLiteral("sp_Billing_RevokeHBPS"), RevokeDischargeOrder, true);
}

} // namespace suitedb
