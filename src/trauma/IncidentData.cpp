/*
 * Reads and updates the four incident texts of one visit's clinical record, with Null turned into
 * empty text in both directions.
 */
#include "trauma/IncidentData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace trauma {

namespace {

QString TextOf(const db::Recordset& rs, const QString& name) { return rs.IsNull(name) ? QString() : rs.Text(name); }

} // namespace

std::optional<IncidentDetails> ReadIncidentDetails(db::Connection& connection, const QString& idNum)
{
    const db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT NOI, TOI, POI, DOI FROM PATIENT_DATA..tbOutPatientHistory WHERE Idnum = ?"), {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    // Follows the order of the struct's members, not of the SELECT list; the columns are fetched
    // by name, so the two may differ.
    return IncidentDetails{TextOf(rs, QStringLiteral("NOI")), TextOf(rs, QStringLiteral("DOI")),
                           TextOf(rs, QStringLiteral("TOI")), TextOf(rs, QStringLiteral("POI"))};
}

int WriteIncidentDetails(db::Connection& connection, const QString& idNum, const IncidentDetails& details)
{
    // An empty box is stored as empty text, not as Null.
    auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    return connection.Execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET NOI = ?, TOI = ?, DOI = ?, POI = ? WHERE IDNUM = ?"),
        {text(details.Name), text(details.Time), text(details.Date), text(details.Place), idNum});
}

} // namespace trauma
