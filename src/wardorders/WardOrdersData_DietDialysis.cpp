/*
 * Carries the database calls behind the request reprint, the diet change and the hemodialysis
 * notification. Values travel as bound arguments, and each function makes one call on the
 * connection it is given and keeps nothing afterwards. Single-row reads turn a missing row into
 * nullopt, so a caller can tell it from a row with an empty value. Procedure arguments go by
 * position, so the order in each braced list is part of the contract with the database. Errors are
 * not caught here and reach the caller.
 */
#include "wardorders/WardOrdersData.h"

#include "platform/db/Like.h"
#include "platform/db/Value.h"

namespace wardorders::data {

namespace {
const QString kDateTimeFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
// Pairs a date with the one format used here, so the diet and hemodialysis procedures get their
// dates as the same kind of text.
db::Arg DateTime(const QDateTime& value) { return db::DateArg{value, kDateTimeFormat}; }
} // namespace

// ---- The request form reprint

db::Recordset RequestTransactions(db::Connection& connection, const QString& revenueId, const QString& idNum)
{
    // The third argument picks what the procedure returns: 1 lists the visit's transactions and
    // needs no key.
    return connection.OpenProcedure(QStringLiteral("STATION..GetRequestByRevenueID"), {revenueId, idNum, 1});
}

db::Recordset RequestItems(db::Connection& connection, const QString& revenueId, const QString& idNum,
                           const QString& requestKey)
{
    // The same procedure with 0 returns the items of one transaction, so the key has to follow as
    // a fourth argument.
    return connection.OpenProcedure(QStringLiteral("STATION..GetRequestByRevenueID"),
                                    {revenueId, idNum, 0, requestKey});
}

// ---- The diet change

std::optional<CurrentDiet> ReadCurrentDiet(db::Connection& connection, const QString& idNum)
{
    // The left join keeps the visit's row even when its diet code is not in the diet list. An
    // inner join would drop that row and make the visit look as if it did not exist.
    const db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT p.DietID, p.DietRemarks, d.Diet FROM PATIENT_DATA..tbPatient2 p "
                       "LEFT JOIN BUILD_FILE..tbCoDiet d ON d.DietID = p.DietID WHERE p.IDNum = ?"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // The values follow the member order of CurrentDiet, which differs from the column order of
    // the query; reading by name keeps the two independent.
    return CurrentDiet{rs.Text(QStringLiteral("DietID")), rs.Text(QStringLiteral("Diet")),
                       rs.Text(QStringLiteral("DietRemarks"))};
}

void AppendDiet(db::Connection& connection, const DietOrder& o)
{
    // Seven values by position; several are plain strings, so two swapped ones would still compile
    // and land in the wrong column.
    connection.ExecuteProcedure(QStringLiteral("STATION..Nurse_AppendDiet"),
                                {o.IdNum, o.HospNum, o.DietID, DateTime(o.DietDate), o.Remarks, o.UserName,
                                 o.ExtraMeal});
}

void SaveStationLog(db::Connection& connection, const QString& idNum, const QString& remarks, const QString& userId,
                    const QString& stationId)
{
    connection.ExecuteProcedure(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum, remarks, userId, stationId});
}

// ---- The hemodialysis notification

db::Recordset Dialyzers(db::Connection& connection, const QString& prefix)
{
    // The %1 takes only the constant escape clause, while the typed text is bound to the question
    // mark. LikePrefix prepares that text as a prefix pattern, so it must be used together with
    // this clause.
    return connection.OpenRecordset(QStringLiteral("SELECT DialyzerID, Description FROM HEMODIALYSIS..tbHemoDialyzer "
                                                   "WHERE Description LIKE ?%1 ORDER BY Description")
                                        .arg(QLatin1String(db::kLikeEscape)),
                                    {db::LikePrefix(prefix)});
}

QStringList AccessTypes(db::Connection& connection)
{
    QStringList list;
    // Sorting by the number puts access type 2 before 10, which a text sort would reverse. The
    // conversion needs every active AccessID to be numeric, or the query fails.
    for (db::Recordset rs = connection.OpenRecordset(
             QStringLiteral("SELECT Description, AccessID FROM HEMODIALYSIS..tbHemoAccess WHERE STATUS = 1 "
                            "ORDER BY CONVERT(INT, AccessID)"));
         !rs.IsEOF(); rs.MoveNext())
        list << rs.Text(0);
    return list;
}

std::optional<QDateTime> PendingHemodialysisNotification(db::Connection& connection, const QString& idNum)
{
    // A NULL and an empty recordstatus both mean pending. With several pending rows, the order by
    // Transdate makes the earliest one the answer.
    const db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT TOP 1 Transdate FROM HEMODIALYSIS..tbHemo_Communication "
                       "WHERE idnum = ? AND ISNULL(recordstatus, '') = '' ORDER BY Transdate"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    const QVariant v = rs.Value(0);
    // The column may arrive as a date or as text; only text goes through the parser.
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime() : db::ParseDateText(v.toString());
}

std::optional<QString> AdmissionClass(db::Connection& connection, const QString& idNum)
{
    const db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT PatientClass FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // A row whose class is NULL gives an empty string here, distinct from the nullopt above.
    return rs.Text(0);
}

std::optional<QString> ERVisitClassification(db::Connection& connection, const QString& idNum)
{
    const db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT PatientClassification FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

void SaveHemodialysisRequest(db::Connection& connection, const HemodialysisRequest& r)
{
    // The 24 values match the numbers beside the struct's members. A new member has to be added
    // here at the place where the procedure expects it, as nothing checks the order.
    connection.ExecuteProcedure(
        QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"),
        {r.HospNum,         r.IdNum,        DateTime(r.Transdate), r.WardID,          r.RoomID,
         r.PatientClass,    DateTime(r.HemoDate), r.Duration,     r.AccessType,      r.DialyzerID,
         r.ConsultantID,    r.ResidentID,   r.Diagnosis,           r.Dialyzate,       r.Heparin,
         r.Others,          r.ProtamineSulfate, r.TransactionType, r.PatientType,     r.TreatmentType,
         r.PriorityLevel,   r.BFR,          r.DFR,                 r.UserID});
}

db::Recordset HemodialysisRequests(db::Connection& connection, const QString& stationId)
{
    return connection.OpenProcedure(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {stationId});
}

void RevokeHemodialysisRequest(db::Connection& connection, const QString& notification, const QString& stationId,
                               const QString& userId)
{
    // Whether the notification is pending and belongs to the station is not tested here; the
    // procedure decides, and its error passes through to the caller.
    connection.ExecuteProcedure(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"),
                                {notification, stationId, userId});
}

} // namespace wardorders::data
