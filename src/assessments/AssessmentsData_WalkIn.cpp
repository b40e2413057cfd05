// The walk-in assessment's statements: its lines, the print buffer, the status list, the revoke and what its slip
// reads of a saved assessment.

#include "assessments/AssessmentsData.h"

#include "platform/db/Recordset.h"

namespace assessments::data {

// The requesting doctor fills the two places where the cash line sends its doctor's code and name.
void SaveWalkInAssessmentLine(db::Connection& c, const WalkInAssessmentLine& l)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                       {l.HospNum, l.IdNum, l.PatientName, l.TransDate, l.ItemID, l.Quantity, l.AssessNum, l.Amount,
                        l.UserID, l.RevenueID, l.RequestDocCode, l.RequestDocName});
}

// Hands on the procedure's own Revoked figure. No value means it gave no answer, which callers
// must keep apart from an answer of 0.
std::optional<int> RevokeWalkInAssessment(db::Connection& c, const QString& idNum, const QString& lineKey,
                                          const QString& userId, const QString& remarks)
{
    const db::Recordset rs = c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment"),
                                                {idNum, lineKey, userId, remarks});
    // The field count is tested first, since a procedure may return no result set at all and there
    // would be no column to read.
    if (rs.FieldCount() == 0 || rs.IsEOF())
        return std::nullopt;
    const QVariant revoked = rs.Value(QStringLiteral("Revoked"));
    if (!revoked.isValid() || db::IsNull(revoked))
        return std::nullopt;
    return revoked.toInt();
}

// Reads only lines stored under the IdNum 'CASH', so another patient's assessment number comes
// back with found still false.
WalkInSlip ReadWalkInSlip(db::Connection& c, const QString& assessNum)
{
    WalkInSlip slip;
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT PatientName, StationID, RecordStatus FROM BILLING..tbCashAssessment "
                       "WHERE AssessNum = ? AND IdNum = 'CASH' ORDER BY AssessLineID"),
        {assessNum.trimmed()});
    for (const auto& row : rs.Rows()) {
        // NULL becomes empty text, so a line with a NULL status counts as valid below.
        const auto text = [&](int i) { return db::IsNull(row[std::size_t(i)]) ? QString() : row[std::size_t(i)].toString(); };
        // Name and station are taken from the first row, the lowest AssessLineID; later rows only
        // add their status.
        if (!slip.found) {
            slip.found = true;
            slip.PatientName = text(0).trimmed();
            slip.StationID = text(1).trimmed();
        }
        // One unrevoked line is enough: "R" then "P" sets the flag, while "R" and "R" leave a slip
        // that is found but has no valid lines.
        if (text(2).trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) != 0)
            slip.hasValidLines = true;
    }
    return slip;
}

} // namespace assessments::data
