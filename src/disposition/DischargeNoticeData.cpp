/*
 * Reads the discharge notices, as a list or for one visit, and writes the ER's clearance, each
 * through one stored procedure on the connection the caller passes in. Both readers copy the rows
 * into plain structs, so callers hold no recordset. Text columns pass through one helper that
 * turns Null into empty text, while dates and the clearing user stay as raw values so that Null
 * can still mark a visit as not cleared.
 */
#include "disposition/DischargeNoticeData.h"

#include "platform/db/Connection.h"

namespace disposition {

namespace {

QString TextOf(const db::Recordset& rs, const QString& column)
{
    return rs.IsNull(column) ? QString() : rs.Text(column);
}

} // namespace

std::vector<DischargeNotice> LoadDischargeNotices(db::Connection& connection)
{
    std::vector<DischargeNotice> notices;
    db::Recordset rs = connection.OpenProcedure(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNotice"));
    notices.reserve(std::size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        DischargeNotice n;
        n.PatientName = TextOf(rs, QStringLiteral("PatientName"));
        n.RoomID = TextOf(rs, QStringLiteral("RoomID"));
        n.IdNum = TextOf(rs, QStringLiteral("IdNum"));
        n.DischargeNurse = TextOf(rs, QStringLiteral("DischargeNurse"));
        n.Noticedate = rs.Value(QStringLiteral("Noticedate"));
        n.ClearDate = rs.Value(QStringLiteral("ClearDate"));
        notices.push_back(std::move(n));
    }
    return notices;
}

std::optional<DischargeNoticePatient> LoadDischargeNoticePatient(db::Connection& connection, const QString& idNum)
{
    db::Recordset rs =
        connection.OpenProcedure(QStringLiteral("PATIENT_DATA..spER_LoadDischargeNoticePatient"), {idNum});
    // No row is an ordinary result here, not an error. When there are several rows, only the first
    // is used.
    if (rs.IsEOF())
        return std::nullopt;
    DischargeNoticePatient p;
    p.LastName = TextOf(rs, QStringLiteral("LastName"));
    p.FirstName = TextOf(rs, QStringLiteral("FirstName"));
    p.MiddleName = TextOf(rs, QStringLiteral("MiddleName"));
    p.HospNum = TextOf(rs, QStringLiteral("HospNum"));
    p.IdNum = TextOf(rs, QStringLiteral("IdNum"));
    p.AdmDate = rs.Value(QStringLiteral("AdmDate"));
    p.Doctor = TextOf(rs, QStringLiteral("Doctor"));
    p.RoomID = TextOf(rs, QStringLiteral("RoomID"));
    p.Noticedate = rs.Value(QStringLiteral("Noticedate"));
    p.OrderedDate = rs.Value(QStringLiteral("OrderedDate"));
    p.DischargeNurse = TextOf(rs, QStringLiteral("DischargeNurse"));
    p.Remarks = TextOf(rs, QStringLiteral("Remarks"));
    // Read with Value and not TextOf: Null means that nobody has cleared the visit, and empty text
    // would hide that.
    p.UserID = rs.Value(QStringLiteral("UserID"));
    p.ClearDate = rs.Value(QStringLiteral("ClearDate"));
    p.ClearRemarks = TextOf(rs, QStringLiteral("ClearRemarks"));
    return p;
}

void ClearPatientForDischarge(db::Connection& connection, const QString& idNum, const QString& validatedUserId,
                              const QString& remarks)
{
    // The arguments go by position: visit, user, remarks. Nothing is committed here, so the
    // clearance lasts only if the caller commits its transaction.
    connection.ExecuteProcedure(QStringLiteral("PATIENT_DATA..spER_ClearPatientForDischarge"),
                                {idNum, validatedUserId, remarks});
}

} // namespace disposition
