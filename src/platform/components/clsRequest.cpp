#include "platform/components/ComponentObjects.h"

#include "platform/components/ConnectionRegistry.h"
#include "platform/components/PatientLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

namespace components {

db::Recordset clsRequest::GetRequests(const QString& connectionString, const QString& idNum,
                                      const QString& mode) const
{
    db::Connection* connection = FindConnection(connectionString);
    if (!connection)
        throw db::Error(QStringLiteral("The request list has no connection to read through."));
    const QString m = mode.trimmed();
    if (m == QLatin1String("4"))
        return VitalSignReadings(*connection, idNum);
    if (m == QLatin1String("1") || m == QLatin1String("2") || m == QLatin1String("3"))
        return RequestList(*connection, idNum, m.toInt());
    return db::Recordset{};
}

namespace {

// The request rows of a visit with the department's progress on each. A request is pending while its status is
// blank, processed once the department has marked it "X" (a revoked one, "R", is in no list); it has a result
// once the department entered one or the laboratory verified its result.
const QString kRequestColumns = QStringLiteral(
    "SELECT c.Description AS [ITEM DESCRIPTION], c.Quantity AS [QTY], c.RevenueID AS [DEPT], "
    "c.RequestDate AS [Request Date/Time], c.ItemID AS [Code], c.RequestBy AS [REQUESTED BY], "
    "c.ProcessDate AS [PROCESS DATE/TIME], c.ProcessBy AS [PROCESSED BY], "
    "ISNULL(c.ResultDate, r.VerifiedDate) AS [RESULT DATE/TIME], ISNULL(c.ResultBy, r.VerifiedBy) AS [RESULT BY], "
    "c.Remarks AS [Remarks]");

const QString kRequestSource = QStringLiteral(
    " FROM STATION..TBNURSECOMMUNICATIONFILE c "
    "LEFT JOIN LABORATORY..tbLBResultMaster r ON r.RequestNum = c.RequestNum AND r.Status = 'V' "
    "WHERE c.IDNUM = ? AND ");

const QString kPending = QStringLiteral("LTRIM(RTRIM(ISNULL(c.RECORDSTATUS, ''))) = ''");
const QString kProcessed = QStringLiteral("c.RECORDSTATUS = 'X'");
const QString kWithResult = QStringLiteral("c.RECORDSTATUS = 'X' AND (c.ResultDate IS NOT NULL OR r.VerifiedDate IS NOT NULL)");

const QString kOrder = QStringLiteral(" ORDER BY c.RequestDate, c.RequestNum");

} // namespace

db::Recordset RequestList(db::Connection& connection, const QString& idNum, int mode)
{
    QString sql = kRequestColumns;
    const QString* where = nullptr;
    switch (mode) {
    case 1: where = &kProcessed; break;
    case 2: where = &kPending; sql += QStringLiteral(", c.RequestNum AS [RequestNum]"); break;
    case 3: where = &kWithResult; break;
    default: return db::Recordset{};
    }
    sql += kRequestSource + *where + kOrder;
    return lookups::WithDateTexts(connection.OpenRecordset(sql, {idNum.trimmed()}),
                                  {"Request Date/Time", "PROCESS DATE/TIME", "RESULT DATE/TIME"});
}

} // namespace components
