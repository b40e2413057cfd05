/*
 * Reads the operating room schedule and a visit's details from the database, and saves, lists and
 * revokes requests for the schedule. The readers run one query or procedure on the caller's
 * connection and copy its rows into plain values; the single-row ones answer nullopt when no row
 * comes back, which differs from a row whose fields are empty. StationORRequests hands over the
 * recordset itself. Saving and revoking each open a transaction that counts only once Commit is
 * reached, so an early return or an exception undoes it. Nothing is kept between calls.
 */
#include "disposition/SchedulerData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

namespace disposition {

namespace {

// Accepts a date column either as a real date-time or as text. Null becomes an invalid QDateTime,
// so callers test isValid() rather than expect an error.
QDateTime DateValue(const QVariant& v)
{
    if (db::IsNull(v))
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    return db::ParseDateText(v.toString());
}

} // namespace

QStringList ORRooms(db::Connection& c)
{
    QStringList rooms;
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("SCHEDULE..sp_List_ORRooms")); !rs.IsEOF(); rs.MoveNext())
        rooms << rs.Text(QStringLiteral("Room Name"));
    return rooms;
}

std::optional<ORDayFrame> ORDaySettings(db::Connection& c)
{
    // The ORDER BY makes TOP 1 repeatable: with several rows, the one with the lowest
    // ApplicationID counts.
    const db::Recordset rs = c.OpenRecordset(QStringLiteral(
        "SELECT TOP 1 StartTime, DayLength, ScheduleIncrement FROM SCHEDULE..tbORApplication ORDER BY ApplicationID"));
    if (rs.IsEOF())
        return std::nullopt;
    // The columns are read by position, so their order in the SELECT must stay start, length,
    // increment.
    return ORDayFrame{DateValue(rs.Value(0)), rs.Value(1).toInt(), rs.Value(2).toInt()};
}

std::vector<ORBooking> DaySchedule(db::Connection& c, const QDate& day)
{
    std::vector<ORBooking> bookings;
    // Capital MM is the month in Qt's format, where small mm would be minutes: 5 March 2024 gives
    // "03/05/2024 ".
    const QString dayText = day.toString(QStringLiteral("MM/dd/yyyy")) + u' ';
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {dayText}); !rs.IsEOF();
         rs.MoveNext())
        bookings.push_back({rs.Text(QStringLiteral("RoomName")), DateValue(rs.Value(QStringLiteral("StartTime"))),
                            rs.Value(QStringLiteral("Length")).toInt(), rs.Text(QStringLiteral("Description")),
                            rs.Text(QStringLiteral("CategoryName"))});
    return bookings;
}

std::optional<ScheduleHistory> VisitHistory(db::Connection& c, const QString& idNum, bool outPatient)
{
    // The two texts differ just in the table. Both must select the same three columns in the same
    // order, because the result is read by position below.
    const QString sql = outPatient
                            ? QStringLiteral("SELECT AdmDiagnosis, Height, Weight FROM PATIENT_DATA..tboutpatienthistory "
                                             "WHERE IDNUM = ?")
                            : QStringLiteral("SELECT AdmDiagnosis, Height, Weight FROM PATIENT_DATA..tbpatienthistory "
                                             "WHERE IDNUM = ?");
    const db::Recordset rs = c.OpenRecordset(sql, {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    return ScheduleHistory{rs.Text(0), rs.Text(1), rs.Text(2)};
}

std::optional<ADMTypeMembership> PatientADMTypeMembership(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs =
        c.OpenProcedure(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return ADMTypeMembership{rs.Text(QStringLiteral("Membership")), rs.Text(QStringLiteral("ADMType"))};
}

std::optional<QString> MasterPhilhealth(db::Connection& c, const QString& hospNum)
{
    // ISNULL keeps two cases apart: a row with a null Philhealth answers "0", while a patient
    // without a row answers nullopt.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ISNULL(Philhealth, '0') AS Philhealth FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"),
        {hospNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

QStringList SaveRequestArguments(const ORScheduleRequest& r)
{
    // The procedure takes its values by position, so the order here is the contract. The date-time
    // goes in twice (1 and 3), and the empty texts hold places 12 to 14, 17 and 18; dropping one
    // would shift every later value into the wrong parameter.
    return {r.ScheduleDateTime,
            r.Description,
            r.ScheduleDateTime,
            r.IdNum,
            r.UserID,
            r.ProcedureCode,
            r.SurgeonCode,
            r.AnesthesiologistCode,
            r.HospNum,
            r.StationCode,
            r.Remarks,
            QString(),
            QString(),
            QString(),
            r.CoSurgeon1Code,
            r.CoSurgeon2Code,
            QString(),
            QString(),
            r.CoSurgeon3Code,
            QString::number(r.CONClearance),
            QString::number(r.BOClearance),
            QString::number(r.BloodClearance),
            QString::number(r.CPPClearance),
            r.BloodClearanceText,
            r.BOClearanceText,
            r.ProcedureText,
            r.TimeWord};
}

void SaveORScheduleRequest(db::Connection& c, const ORScheduleRequest& r)
{
    db::Args args;
    // The clearances were already turned into text, so a clearance of 1 travels as "1" like the
    // other values.
    for (const QString& value : SaveRequestArguments(r))
        args.emplace_back(value);
    db::Transaction transaction(c);
    c.ExecuteProcedure(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), args);
    transaction.Commit();
}

db::Recordset StationORRequests(db::Connection& c, const QString& stationCode)
{
    return c.OpenProcedure(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"), {stationCode});
}

std::optional<QString> RevokeORScheduleRequest(db::Connection& c, const QString& idNum, const QString& code,
                                               const QString& userId, const QString& requestNumber)
{
    db::Transaction transaction(c);
    // UPDLOCK with HOLDLOCK keeps the row locked until the transaction ends. A second station
    // running this same read waits, then sees the status the first one left.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT LTRIM(RTRIM(ISNULL(Status, ''))) AS Status FROM SCHEDULE..tbORScheduleRequest "
                       "WITH (UPDLOCK, HOLDLOCK) WHERE RequestID = ? AND IdNum = ?"),
        {QVariant(requestNumber.trimmed().toLongLong()), idNum.trimmed()});
    const QString status = rs.IsEOF() ? QString() : rs.Text(0);
    // The status was trimmed in the query, so padding cannot hide a match; the comparison itself
    // is case-sensitive. Any other status, the empty text included, goes on to the revoke.
    if (status == QLatin1String("Confirmed") || status == QLatin1String("Revoked"))
        return status; // rolled back: nothing was written
    c.ExecuteProcedure(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"),
                       {idNum, code, userId, QVariant(requestNumber.trimmed().toLongLong())});
    transaction.Commit();
    return std::nullopt;
}

} // namespace disposition
