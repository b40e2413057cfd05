/*
 * Answers two read-only queries for a patient: the list of stays, and what one stay produced,
 * either medicines charged or exam results. Each public method takes a connection string, has
 * ConnectionFor turn it into a registered connection, runs a parameterised SELECT and passes the
 * rows through Renamed, which puts display headings on them and turns their date columns into
 * text. Nothing is kept between calls, so the two can be called in either order. Database errors
 * are not caught here and reach the caller.
 */
#include "platform/components/ComponentObjects.h"

#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"
#include "platform/vb/DateTime.h"

#include <QStringList>

#include <vector>

namespace components {

namespace {

// Throws db::Error when the registry yields no connection for the string, so callers can use the
// reference unchecked; what only completes the message.
db::Connection& ConnectionFor(const QString& connectionString, const char* what)
{
    db::Connection* connection = FindConnection(connectionString);
    if (!connection)
        throw db::Error(QStringLiteral("The %1 has no connection to read through.").arg(QLatin1String(what)));
    return *connection;
}

// A date column as the text the library hands out; Null stays Null, a text that is no date stays as it is.
QVariant DateValue(const QVariant& value, bool withTime)
{
    if (db::IsNull(value))
        return {};
    // A pure date counts as midnight, and a value that is neither date type is parsed from its
    // text form.
    QDateTime date = value.userType() == QMetaType::QDateTime ? value.toDateTime()
                     : value.userType() == QMetaType::QDate   ? QDateTime(value.toDate(), QTime(0, 0))
                                                               : db::ParseDateText(value.toString());
    if (!date.isValid())
        return value;
    return withTime ? vb::DateTimeText(date) : vb::DateText(date);
}

// The rows of a read under the library's own field names, the date columns turned into texts.
db::Recordset Renamed(const db::Recordset& read, const QStringList& fields, const std::vector<int>& dateColumns,
                      bool withTime)
{
    // Works on its own copy of the rows, in the order the query gave them. The fields must follow
    // the SELECT's column order, and dateColumns are zero-based positions that every row must
    // have, since the indexing is unchecked.
    std::vector<std::vector<QVariant>> rows = read.Rows();
    for (auto& row : rows)
        for (int col : dateColumns)
            row[std::size_t(col)] = DateValue(row[std::size_t(col)], withTime);
    return db::Recordset(fields, std::move(rows));
}

} // namespace

db::Recordset clsConfinement::GetConfinementPeriod(const QString& connectionString, const QString& hospNum,
                                                   const QDateTime& admissionDate) const
{
    db::Connection& connection = ConnectionFor(connectionString, "confinement list");
    const QString hosp = hospNum.trimmed();
    db::Recordset read;
    // An invalid admission date means no upper limit. A valid one is inclusive: with 03/05/2024
    // 08:00:00 AM, a stay admitted at that second is listed and one admitted at 08:00:01 is not.
    if (admissionDate.isValid()) {
        const db::DateArg upTo{admissionDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")};
        // The markers are filled by position, so each half of the union needs its own number and
        // date. UNION ALL removes no duplicates, and the ORDER BY sorts both halves together,
        // newest admission first.
        read = connection.OpenRecordset(
            QStringLiteral("SELECT p.IDNum AS IdNum, p.AdmDate AS AdmDate, p.DcrDate AS DcrDate, p.RoomID AS Room "
                           "FROM PATIENT_DATA..tbPatient p WHERE p.HospNum = ? AND p.AdmDate <= ? "
                           "UNION ALL "
                           "SELECT o.IdNum, o.AdmDate, o.DcrDate, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient o "
                           "WHERE o.HospNum = ? AND o.AdmDate <= ? "
                           "ORDER BY AdmDate DESC, IdNum DESC"),
            {hosp, upTo, hosp, upTo});
    } else {
        read = connection.OpenRecordset(
            QStringLiteral("SELECT p.IDNum AS IdNum, p.AdmDate AS AdmDate, p.DcrDate AS DcrDate, p.RoomID AS Room "
                           "FROM PATIENT_DATA..tbPatient p WHERE p.HospNum = ? "
                           "UNION ALL "
                           "SELECT o.IdNum, o.AdmDate, o.DcrDate, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient o "
                           "WHERE o.HospNum = ? "
                           "ORDER BY AdmDate DESC, IdNum DESC"),
            {hosp, hosp});
    }
    // Positions 1 and 2 are the admission and discharge dates; a Null discharge stays Null.
    return Renamed(read,
                   {QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time"),
                    QStringLiteral("Discharged Date/Time"), QStringLiteral("Room")},
                   {1, 2}, true);
}

db::Recordset clsConfinementResults::GetConfinementResults(const QString& connectionString, const QString& idNum,
                                                           const QString& kind) const
{
    db::Connection& connection = ConnectionFor(connectionString, "confinement results");
    const QString visit = idNum.trimmed();
    const QString k = kind.trimmed();
    if (k == QLatin1String("1")) {
        // The medicines charged to the visit (returns carry a credit memo and are left out).
        const db::Recordset read = connection.OpenRecordset(
            QStringLiteral("SELECT s.TransDate AS Transdate, m.DrugName AS DrugName, m.Dosage AS Dosage, "
                           "s.Quantity AS Quantity FROM INVENTORY..tbInvStockcard s "
                           "JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
                           "WHERE s.IDNum = ? AND m.ItemType = 'M' AND s.CreditMemoNum IS NULL "
                           "ORDER BY s.TransDate, s.SequenceNumber"),
            {visit});
        // Headings match the four selected columns by position; only column 0 is a date, shown
        // without its time.
        return Renamed(read,
                       {QStringLiteral("Transdate"), QStringLiteral("Drug Name"), QStringLiteral("Dosage"),
                        QStringLiteral("Quantity")},
                       {0}, false);
    }
    // CT results are the fallback: " 2 " is trimmed and reads the XR table, while an empty kind or
    // "4" ends up here.
    QString table = QStringLiteral("RADIOLOGY..tbCTResult");
    if (k == QLatin1String("2"))
        table = QStringLiteral("RADIOLOGY..tbXRResult");
    else if (k == QLatin1String("3"))
        table = QStringLiteral("RADIOLOGY..tbUlResult");
    // The table name is one of the three above, never the caller's text.
    const db::Recordset read = connection.OpenRecordset(
        QStringLiteral("SELECT r.Description AS Examination, r.ResultDate AS ExamDate, r.Interpretation AS "
                       "Interpretation FROM %1 r WHERE r.IdNum = ? AND r.Status = 'V' "
                       "ORDER BY r.ResultDate, r.RequestNum")
            .arg(table),
        {visit});
    return Renamed(read,
                   {QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation")},
                   {1}, false);
}

} // namespace components
