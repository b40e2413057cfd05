/*
 * Loads the parts of a visit's ER record and writes the edited record back as one unit. The read
 * functions are independent of each other, and each gives nullopt when its row is missing.
 * SaveERRecord opens a transaction, repeats the two request checks if the caller asked for them,
 * and then runs its procedures and updates in a fixed order on the same connection. A refusal
 * comes back as an outcome value, whereas a database error leaves as an exception before Commit,
 * so in both cases none of the writes remain.
 */
#include "disposition/UpdateERRecordData.h"

#include "platform/components/ComponentObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

namespace disposition {

namespace {

// Pairs the value with the shared text format, so that every date-time of the save reaches the
// database in the same form.
db::Arg DateTimeArg(const QDateTime& value) { return db::DateArg{value, kERRecordDateTimeFormat}; }

// An absent value and an invalid date-time both become the empty argument, which stores NULL.
// Callers need not tell the two apart.
db::Arg DateTimeOrNull(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return db::Arg();
    return DateTimeArg(*value);
}

QDateTime DateOf(const db::Recordset& rs, const QString& column)
{
    const QVariant v = rs.Value(column);
    if (db::IsNull(v))
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    return db::ParseDateText(v.toString());
}

} // namespace

std::optional<ERMasterRecord> ReadERMaster(db::Connection& c, const QString& hospNum, const QString& idNum)
{
    // GETDATE() stands in for a missing transfer time, so the caller gets the server's clock and
    // cannot see that the column was NULL. Both numbers must match the row, not the visit number
    // alone.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 ERNum, ERClassification, ERClassID1, ERClassID2, ERClassID3, ERClassID4, "
                       "ERClassID5, ReasonofReferral, ReferredFrom, DischargeRemarks, "
                       "ISNULL(DateTimeTransferred, GETDATE()) AS DateTimeTransferred, DischargeCondition "
                       "FROM PATIENT_DATA..tbERMaster WHERE HospNum = ? AND IdNum = ?"),
        {hospNum, idNum});
    if (rs.IsEOF())
        return std::nullopt;
    ERMasterRecord r;
    r.ERNum = rs.Text(QStringLiteral("ERNum"));
    r.ERClassification = rs.Text(QStringLiteral("ERClassification"));
    // The columns count from 1 and the array from 0: i = 0 reads ERClassID1 and i = 4 reads
    // ERClassID5.
    for (int i = 0; i < 5; ++i)
        r.ERClassID[i] = rs.Text(QStringLiteral("ERClassID%1").arg(i + 1));
    r.ReasonofReferral = rs.Text(QStringLiteral("ReasonofReferral"));
    r.ReferredFrom = rs.Text(QStringLiteral("ReferredFrom"));
    r.DischargeRemarks = rs.Text(QStringLiteral("DischargeRemarks"));
    r.DateTimeTransferred = DateOf(rs, QStringLiteral("DateTimeTransferred"));
    r.DischargeCondition = rs.Text(QStringLiteral("DischargeCondition"));
    return r;
}

std::optional<ERHistoryRecord> ReadERHistory(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 BriefHistory, ChiefComplaints, ChiefComplaintID1, ChiefComplaintID2, "
                       "ChiefComplaintID3 FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    ERHistoryRecord r;
    r.BriefHistory = rs.Text(QStringLiteral("BriefHistory"));
    r.ChiefComplaints = rs.Text(QStringLiteral("ChiefComplaints"));
    for (int i = 0; i < 3; ++i)
        r.ChiefComplaintID[i] = rs.Text(QStringLiteral("ChiefComplaintID%1").arg(i + 1));
    return r;
}

std::optional<DeathRecord> ReadDeathRecord(db::Connection& c, const QString& hospNum)
{
    // A patient may have several death rows; the descending order picks the one with the highest
    // DeathID.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor "
                       "FROM STATION..tbERDeathMaster WHERE Hospnum = ? ORDER BY DeathID DESC"),
        {hospNum});
    if (rs.IsEOF())
        return std::nullopt;
    DeathRecord r;
    r.DeathType = rs.Text(QStringLiteral("DeathType"));
    r.DateTimeExpired = DateOf(rs, QStringLiteral("DateTimeExpired"));
    r.DateTimeReleased = DateOf(rs, QStringLiteral("DateTimeReleased"));
    r.FuneralParlor = rs.Text(QStringLiteral("FuneralParlor"));
    return r;
}

std::optional<QString> DietRemark(db::Connection& c, const QString& dietId)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 Remark FROM BUILD_FILE..tbCoDiet WHERE DietID = ?"), {dietId.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

bool HasSameDayAdmissionRequest(db::Connection& c, const QString& hospNum)
{
    // DATEDIFF with dd counts midnights passed, not spans of 24 hours. A request made at 23:50 is
    // no longer of the same day at 00:10, while one made at 00:10 still is at 23:50.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 CommunicationID FROM PATIENT_DATA..tbER_Admitting_Communication "
                       "WHERE HOSPNUM = ? AND (RECORDSTATUS IS NULL OR LTRIM(RTRIM(RECORDSTATUS)) = '') "
                       "AND DATEDIFF(dd, requestdate, GETDATE()) = 0"),
        {hospNum});
    return !rs.IsEOF();
}

// Only the presence of a first row matters here; the contents of the list are not read.
bool HasPendingRequests(db::Connection& c, const QString& idNum)
{
    return !components::RequestList(c, idNum.trimmed(), 2).IsEOF();
}

ERRecordSaveOutcome SaveERRecord(db::Connection& c, const ERRecordSave& row)
{
    // Opened before the checks so that they and the writes share one transaction. Each statement
    // below relies on it, and none may commit on its own.
    db::Transaction transaction(c);
    // What was checked before the sign-in may have changed at another station since: the checks run again on the
    // rows this transaction sees.
    if (row.RefuseSameDayAdmissionRequest && HasSameDayAdmissionRequest(c, row.HospNum)) {
        transaction.Rollback();
        return ERRecordSaveOutcome::SameDayAdmissionRequest;
    }
    if (row.RefusePendingRequests && HasPendingRequests(c, row.IdNum)) {
        transaction.Rollback();
        return ERRecordSaveOutcome::PendingRequests;
    }

    // The history procedure takes its arguments by position: 3 here, 5 services, 5 doctors, 5 ICD
    // codes and 9 single values, 27 in all. The arrays have a fixed size, so a blank entry still
    // fills its place and later values do not shift.
    db::Args history{row.HospNum, row.IdNum, row.Status};
    for (const QString& s : row.Service)
        history.emplace_back(s);
    for (const QString& d : row.Doctor)
        history.emplace_back(d);
    for (const QString& icd : row.ICDCode)
        history.emplace_back(icd);
    history.emplace_back(row.Findings);
    history.emplace_back(row.Medications);
    history.emplace_back(row.ChiefComplaints);
    history.emplace_back(DateTimeArg(row.AdmissionDateTime));
    // The discharge time may be absent and is then sent as NULL, unlike the admission time just
    // before it.
    history.emplace_back(DateTimeOrNull(row.DischargeDateTime));
    history.emplace_back(row.ERClassification);
    history.emplace_back(row.ReasonofReferral);
    history.emplace_back(row.ReferredTo);
    history.emplace_back(row.UserID);
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_UpdateOPDHistory"), history);

    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DischargeRemarks = ? WHERE IdNum = ?"),
              {row.DischargeRemarks, row.IdNum});
    // Without a value the stored class codes stay untouched. When given, all five are written, so
    // an empty entry clears its column.
    if (row.ERClassID) {
        const auto& ids = *row.ERClassID;
        c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET ERClassID1 = ?, ERClassID2 = ?, ERClassID3 = ?, "
                                 "ERClassID4 = ?, ERClassID5 = ? WHERE IdNum = ?"),
                  {ids[0], ids[1], ids[2], ids[3], ids[4], row.IdNum});
    }
    // Replacing by delete and insert leaves a single row for the patient, even where several stood
    // before. The delete is by hospital number, so it covers rows from earlier visits too. If the
    // insert fails, the rollback brings the old rows back.
    if (row.Death) {
        c.Execute(QStringLiteral("DELETE FROM STATION..tbERDeathMaster WHERE Hospnum = ?"), {row.HospNum});
        c.Execute(QStringLiteral("INSERT INTO STATION..tbERDeathMaster (Hospnum, DeathType, DateTimeExpired, "
                                 "DateTimeReleased, FuneralParlor, UserID) VALUES (?, ?, ?, ?, ?, ?)"),
                  {row.HospNum, row.Death->DeathType, DateTimeArg(row.Death->DateTimeExpired),
                   DateTimeArg(row.Death->DateTimeReleased), row.Death->FuneralParlor, row.UserID});
    }
    // Runs on every save: an absent transfer time sets the column to NULL, it does not keep the
    // old value. DischargeCondition below works the other way and is left alone when absent.
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DateTimeTransferred = ? WHERE IdNum = ?"),
              {DateTimeOrNull(row.DateTimeTransferred), row.IdNum});
    // An UPDATE changes existing rows only; for a visit without a history row it does nothing and
    // raises no error.
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET ChiefComplaintID1 = ?, "
                             "ChiefComplaintID2 = ?, ChiefComplaintID3 = ?, BriefHistory = ? WHERE IDNum = ?"),
              {row.ChiefComplaintID[0], row.ChiefComplaintID[1], row.ChiefComplaintID[2], row.BriefHistory,
               row.IdNum});
    if (row.DischargeCondition)
        c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DischargeCondition = ? WHERE IdNum = ?"),
                  {*row.DischargeCondition, row.IdNum});
    // The history line shares the transaction, so it exists only for a save that went through.
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"),
                       {row.HospNum, row.IdNum, row.UserID, kERRecordUpdateRemark,
                        DateTimeOrNull(row.DischargeDateTime)});
    // Sent last, after the same-day check at the top. Run earlier, the new request could itself be
    // found by that check. Findings and complaints are the same texts the history procedure
    // received.
    if (row.SendAdmittingNotice)
        c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Save_Admitting_Communication"),
                           {row.HospNum.trimmed(), row.IdNum.trimmed(), row.UserID, row.DietID, row.DietName,
                            row.Findings, row.ChiefComplaints, row.DietRemarks});
    // Up to this point nothing is final; an exception from any statement above skips it.
    transaction.Commit();
    return ERRecordSaveOutcome::Saved;
}

} // namespace disposition
