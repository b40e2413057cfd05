#include "platform/suitedb/NativeArgs.h"
#include "platform/suitedb/NativeProcedures.h"

#include "platform/db/Connection.h"

namespace suitedb {

namespace {

// GetRequestByRevenueID: the ward-order requests of one visit and department ("PH", "CS"), as the station saved
// them. A save writes its rows with one request date and one user; those rows are one transaction, known by the
// smallest request number among them (its key).
//  (department, visit, 1): the transactions, the newest first: date and time requested, requesting nurse (the
//      user's name, or the user ID when the user is unknown), number of items, key.
//  (department, visit, 0, key): the items of the transaction of that key: code, description, frequency (dosage),
//      quantity, remarks; nothing for a key of another visit or department.
db::Recordset GetRequestByRevenueID(db::Connection& c, std::vector<QVariant>& a)
{
    const QString department = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    if (Number(a, 2, 0) != 0)
        return c.OpenRecordset(
            QStringLiteral(
                "SELECT r.RequestDate AS [Date/Time Requested], "
                "ISNULL(MAX(CASE WHEN u.EmployeeID IS NULL THEN NULL ELSE RTRIM(CONCAT(u.LastName, ', ', "
                "u.FirstName, ' ', ISNULL(u.MiddleName, ''))) END), r.UserID) AS [Requesting Nurse], "
                "COUNT(*) AS [No. of Items], MIN(r.RequestNum) AS [RequestKey] "
                "FROM STATION..tbNurseCommunicationFile r "
                "LEFT JOIN Password..tbPasswordMaster u ON u.EmployeeID = r.UserID "
                "WHERE r.IDNUM = ? AND r.RevenueID = ? "
                "GROUP BY r.RequestDate, r.UserID "
                "ORDER BY r.RequestDate DESC, MIN(r.RequestNum) DESC"),
            {idnum, department});
    return c.OpenRecordset(
        QStringLiteral("SELECT r.ItemID AS [Code], r.Description, r.Dosage AS [Frequency], r.Quantity, r.Remarks "
                       "FROM STATION..tbNurseCommunicationFile k "
                       "JOIN STATION..tbNurseCommunicationFile r ON r.IDNUM = k.IDNUM AND r.RevenueID = k.RevenueID "
                       "AND r.RequestDate = k.RequestDate AND r.UserID = k.UserID "
                       "WHERE k.RequestNum = ? AND k.IDNUM = ? AND k.RevenueID = ? "
                       "ORDER BY r.RequestNum"),
        {Trimmed(a, 3), idnum, department});
}

// sp_Revoke_Hemodialysis_Request: revokes one notification (its number), only while it is pending and only for the
// station that sent it (second argument); the user who revoked it is kept (third). Anything else is refused with an
// error, so that the station never reports a revoke that did not happen.
db::Recordset RevokeHemodialysisRequest(db::Connection& c, std::vector<QVariant>& a)
{
    bool isNumber = false;
    const qint64 id = Trimmed(a, 0).toLongLong(&isNumber);
    const QString station = Trimmed(a, 1);
    if (!isNumber)
        throw db::Error(QStringLiteral("sp_Revoke_Hemodialysis_Request: \"%1\" is not a notification number.")
                            .arg(Trimmed(a, 0)));
    if (station.isEmpty())
        throw db::Error(QStringLiteral("sp_Revoke_Hemodialysis_Request: the station is required."));
    const int revoked = c.Execute(
        QStringLiteral("UPDATE HEMODIALYSIS..tbHemo_Communication SET recordstatus = 'R', RevokeBy = ?, "
                       "RevokeDate = GETDATE() WHERE NotificationID = ? AND StationID = ? "
                       "AND ISNULL(recordstatus, '') = ''"),
        {TrimmedOrNull(a, 2), id, station});
    if (revoked != 1)
        throw db::Error(QStringLiteral("Notification %1 is not a pending notification of station %2; it was not "
                                       "revoked.")
                            .arg(id)
                            .arg(station));
    return {};
}

} // namespace

void InstallNativeWardMisc(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("STATION"), QStringLiteral("GetRequestByRevenueID"), GetRequestByRevenueID);
    catalog.AddNative(QStringLiteral("HEMODIALYSIS"), QStringLiteral("sp_Revoke_Hemodialysis_Request"),
                      RevokeHemodialysisRequest, true);
}

} // namespace suitedb
