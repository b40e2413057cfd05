// The cash assessment's reads and writes: the ORQ company mark-up, the assessment counter, the lines, the print
// buffer, the status list and the revoke.

#include "assessments/AssessmentsData.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingData.h"
#include "core/modQuantityRules.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

namespace assessments::data {

// Three outcomes: no value when the patient has no row or the trimmed admission type is not "9",
// the rate's text when a rate row exists, and an exception when it does not. The caller takes the
// presence of a value as the flag and its text as a per cent.
std::optional<QString> CashCompanyMarkUp(db::Connection& c, const QString& idNum)
{
    const db::Recordset type = c.OpenRecordset(
        QStringLiteral("SELECT AdmissiontypeID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum.trimmed()});
    if (type.IsEOF() || type.Text(0).trimmed() != QLatin1String("9"))
        return std::nullopt;
    const db::Recordset rate = c.OpenRecordset(QStringLiteral("SELECT TOP 1 Markup FROM STATION..tbCoMarkUp"));
    // A missing rate is thrown rather than returned as no value, because no value already means
    // the mark-up does not apply to this patient.
    if (rate.IsEOF())
        throw db::Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                       "(STATION..tbCoMarkUp has no mark-up row.)"));
    return rate.Text(0);
}

// Returns the number the counter held before the draw, prefixed with "ER", and stores the next
// one: a counter at 41 gives "ER41" and is left at 42. No value means the table has no row; text
// that is no whole number throws the caller's notANumber message.
std::optional<QString> DrawCounter(db::Connection& c, const QString& table, const QString& column,
                                   const QString& notANumber)
{
    // How often the counter is read again when another station raised it between the read and the update.
    constexpr int kAttempts = 5;
    std::optional<QString> number;
    db::AtomicStep(c, [&] {
        // The result lives outside the step, so it is cleared at the start: a run that finds no
        // row then reports no number.
        number.reset();
        for (int attempt = 1;; ++attempt) {
            // Opened anew on each attempt, so that the increment starts from the value now stored.
            // Retrying with the old recordset would add 1 to a number another station may already
            // have drawn.
            db::Recordset counter = c.OpenUpdatable(table);
            if (counter.IsEOF())
                return;
            const QString value = counter.Text(column).trimmed();
            bool isNumber = false;
            const qint64 current = value.toLongLong(&isNumber);
            if (!isNumber)
                throw db::Error(notANumber);
            counter.SetValue(column, QString::number(current + 1));
            try {
                counter.Update();
                // Set only after Update has succeeded, so a number whose increment failed is never
                // handed out.
                number = QStringLiteral("ER") + value;
                return;
            } catch (const db::TransactionLost&) {
                // Caught ahead of db::Error so that a lost transaction leaves the loop at once,
                // whatever attempts remain.
                throw;
            } catch (const db::Error&) {
                // Failures one to four fall through to another read; the fifth is rethrown, so the
                // caller sees the update's own error.
                if (attempt >= kAttempts)
                    throw;
            }
        }
    });
    return number;
}

// Leaves the missing counter row to the caller as an empty result, while a counter that is not
// numeric still throws.
std::optional<QString> TryDrawAssessmentNumber(db::Connection& c)
{
    return DrawCounter(c, QStringLiteral("PATIENT_DATA..tbERChargeSlip"), QStringLiteral("AssessNum"),
                       QStringLiteral("The assessment counter (PATIENT_DATA..tbERChargeSlip.AssessNum) holds no number. "
                                      "Nothing was saved."));
}

// For callers that cannot go on without a number: the empty result of TryDrawAssessmentNumber
// becomes an exception.
QString DrawAssessmentNumber(db::Connection& c)
{
    const std::optional<QString> number = TryDrawAssessmentNumber(c);
    if (!number)
        throw db::Error(QStringLiteral("There is no assessment counter (PATIENT_DATA..tbERChargeSlip has no "
                                       "row). Nothing was saved."));
    return *number;
}

// The values are passed by position, so their order must stay that of the procedure's parameters.
// The clinical and walk-in lines are saved through the same procedure, and a change to it affects
// all three.
void SaveAssessmentLine(db::Connection& c, const AssessmentLine& l)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                       {l.HospNum, l.IdNum, l.PatientName, l.TransDate, l.ItemID, l.Quantity, l.AssessNum, l.Amount,
                        l.UserID, l.RevenueID, l.DoctorCode, l.DoctorName});
}

void PrintAssessment(db::Connection& c, const QString& assessNum)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment"), {assessNum});
}

db::Recordset AssessmentStatus(db::Connection& c, const QString& idNum)
{
    return c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentStatus"), {idNum});
}

// The UPDLOCK and HOLDLOCK hints keep the row locked until the transaction ends. Call this inside
// the transaction that acts on the answer; outside one, the state can change as soon as the query
// is done.
LineState HeldAssessmentLineState(db::Connection& c, const QString& idNum, const QString& lineKey)
{
    bool isNumber = false;
    const qint64 key = lineKey.trimmed().toLongLong(&isNumber);
    // A key that is not a number can match no line, so it is answered without a query.
    if (!isNumber)
        return LineState::Missing;
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ISNULL(RecordStatus, '') AS RecordStatus FROM BILLING..tbCashAssessment "
                       "WITH (UPDLOCK, HOLDLOCK) WHERE IdNum = ? AND AssessLineID = ?"),
        {idNum.trimmed(), key});
    if (rs.IsEOF())
        return LineState::Missing;
    // A NULL status arrives as empty text, and anything other than "R" or "P" counts as Waiting.
    const QString status = rs.Text(0).trimmed().toUpper();
    if (status == QLatin1String("R"))
        return LineState::Revoked;
    if (status == QLatin1String("P"))
        return LineState::Processed;
    return LineState::Waiting;
}

// Success is judged by reading the line back, not by what the procedure returns. The result
// therefore tells whether the line now stands revoked, not whether this call changed it.
bool RevokeAssessmentLine(db::Connection& c, const QString& idNum, const QString& lineKey, const QString& userId,
                          const QString& remarks)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), {idNum, lineKey, userId, remarks});
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT RecordStatus FROM BILLING..tbCashAssessment WHERE IdNum = ? AND AssessLineID = ?"),
        {idNum, lineKey.trimmed().toLongLong()});
    return !rs.IsEOF() && rs.Text(0).trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
}

// The patient's fields come from the assessment's line with the lowest AssessLineID; no lines at
// all gives no value. The number is bound twice, once for the count and once for the row.
std::optional<AssessedPatient> AssessmentPatient(db::Connection& c, const QString& assessNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 IdNum, HospNum, PatientName, "
                       "(SELECT COUNT(*) FROM BILLING..tbCashAssessment b WHERE b.AssessNum = ? "
                       "AND ISNULL(b.RecordStatus, '') <> 'R') AS Valid "
                       "FROM BILLING..tbCashAssessment WHERE AssessNum = ? ORDER BY AssessLineID"),
        {assessNum, assessNum});
    if (rs.IsEOF())
        return std::nullopt;
    // The last field is true when no unrevoked line is left: two lines, both "R", count 0 and give
    // true, while one "R" and one NULL count 1 and give false.
    return AssessedPatient{rs.Text(0), rs.Text(1), rs.Text(2), rs.Value(3).toInt() == 0};
}

// Empty text stands both for a line that was not found and for one without a receipt number.
QString AssessmentORNumber(db::Connection& c, const QString& idNum, const QString& lineKey)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ORNumber FROM BILLING..tbCashAssessment WHERE IdNum = ? AND AssessLineID = ?"),
        {idNum, lineKey.trimmed().toLongLong()});
    return rs.IsEOF() ? QString() : rs.Text(0).trimmed();
}

} // namespace assessments::data
