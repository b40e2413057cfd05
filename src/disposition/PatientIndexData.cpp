/*
 * Runs the two queries of the patient index and turns each result into headers and text rows. Both
 * share one reader that takes whatever columns arrive, so a change to a query's columns or aliases
 * shows directly in the grid.
 */
#include "disposition/PatientIndexData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QDateTime>
#include <QRegularExpression>

namespace disposition {

namespace {

// A cell's text: Null as empty text, a date (a date value or the database's date text) in the list's format.
QString CellText(const QVariant& value)
{
    if (db::IsNull(value))
        return {};
    // The pattern must match the whole cell, so a remark that merely mentions a date stays as
    // typed. "2024-03-05 14:30" matches and is shown as "03/05/2024 02:30 PM"; "2024-03-05"
    // without a time does not match.
    static const QRegularExpression isoDate(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}(:\d{2}(\.\d+)?)?$)"));
    QDateTime date;
    if (value.typeId() == QMetaType::QDateTime)
        date = value.toDateTime();
    else if (isoDate.match(value.toString()).hasMatch())
        date = db::ParseDateText(value.toString());
    // Text that looks like a date but does not parse to a valid one falls through and is shown
    // unchanged.
    if (date.isValid())
        return db::FormatDateText(date, QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    return value.toString();
}

IndexRows ReadAll(db::Recordset& rs)
{
    IndexRows result;
    // The headers are read before any row, so an empty result still has its columns.
    for (int c = 0; c < rs.FieldCount(); ++c)
        result.headers << rs.FieldName(c);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int c = 0; c < rs.FieldCount(); ++c)
            row << CellText(rs.Value(c));
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace

IndexRows ReadPatientVisits(db::Connection& connection, const QString& hospNum)
{
    // The column order is the procedure's own, and kIndexIdNumColumn depends on it.
    db::Recordset rs = connection.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_PatientIndex"), {hospNum});
    return ReadAll(rs);
}

IndexRows ReadRecordUpdates(db::Connection& connection, const QString& hospNum)
{
    // The LEFT JOIN keeps updates whose user is not in the master. UpdateID settles the order of
    // updates with the same TransDate.
    db::Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT u.TransDate AS [Date], u.IDNum AS [Adm.#], "
                       "CONCAT(ISNULL(p.LastName, ''), ', ', ISNULL(p.FirstName, '')) AS [User Name], "
                       "u.Remarks AS Remarks "
                       "FROM PATIENT_DATA..tbERRecordUpdate u "
                       "LEFT JOIN Password..tbPasswordMaster p ON p.EmployeeID = u.UserID "
                       "WHERE u.HospNum = ? ORDER BY u.TransDate DESC, u.UpdateID DESC"),
        {hospNum});
    return ReadAll(rs);
}

} // namespace disposition
