#include "platform/components/ComponentObjects.h"

#include "platform/db/Connection.h"
#include "platform/vb/DateTime.h"

namespace components {

// The visit's readings in the order they were taken: the time of each as "mm/dd/yyyy hh:mm:ss AM/PM", the values
// as stored, and who encoded it (the user's name, the user ID when the user is not on file).
db::Recordset VitalSignReadings(db::Connection& connection, const QString& idNum)
{
    db::Recordset stored = connection.OpenRecordset(
        QStringLiteral("SELECT v.TransDate, v.BP, v.Temperature, v.RespRate, v.PulseRate, "
                       "CASE WHEN u.EmployeeID IS NULL THEN v.UserID "
                       "ELSE RTRIM(CONCAT(u.LastName, ', ', u.FirstName, ' ', u.MiddleName)) END AS Encoder "
                       "FROM STATION..tbNurseVitalSigns v "
                       "LEFT JOIN Password..tbPasswordMaster u ON u.EmployeeID = v.UserID "
                       "WHERE v.IDNum = ? ORDER BY v.TransDate, v.VitalSignID"),
        {idNum.trimmed()});
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(std::size_t(stored.RecordCount()));
    for (; !stored.IsEOF(); stored.MoveNext()) {
        const QDateTime taken = db::ParseDateText(stored.Text(0));
        rows.push_back({taken.isValid() ? QVariant(vb::DateTimeText(taken)) : QVariant(), stored.Value(1),
                        stored.Value(2), stored.Value(3), stored.Value(4), stored.Value(5)});
    }
    return db::Recordset({QStringLiteral("DATE / TIME"), QStringLiteral("BLOOD PRESSURE"), QStringLiteral("Temperature"),
                          QStringLiteral("RESPIRATORY RATE"), QStringLiteral("PULSE RATE"), QStringLiteral("Encoder")},
                         std::move(rows));
}

} // namespace components
