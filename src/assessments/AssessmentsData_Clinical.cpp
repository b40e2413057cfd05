// The statements of the clinical departments' assessment: its status list, the assessment number, the lines, the
// print buffer and the revoke.

#include "assessments/AssessmentsData.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace assessments::data {

// The second argument is fixed to "ER", so callers cannot ask for another one's list.
db::Recordset ClinicalAssessmentStatus(db::Connection& c, const QString& idNum)
{
    return c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum, QStringLiteral("ER")});
}

// No value means the key is not a number or the line does not exist; empty text means the line
// exists but is neither given nor revoked, a NULL status included. Unlike HeldAssessmentLineState
// it takes no lasting lock, so the answer may be out of date by the time it is used.
std::optional<QString> ClinicalAssessmentLineStatus(db::Connection& c, const QString& lineKey)
{
    bool number = false;
    const int key = lineKey.trimmed().toInt(&number);
    if (!number)
        return std::nullopt;
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT CASE WHEN RecordStatus = 'P' THEN 'Given' WHEN RecordStatus = 'R' THEN 'REVOKED' "
                       "ELSE '' END AS Status FROM BILLING..tbCashAssessment WHERE AssessLineID = ?"),
        {key});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(0);
}

// Sends the same twelve leading values as the cash line, then the laboratory remarks and specimen,
// which must stay last.
void SaveClinicalAssessmentLine(db::Connection& c, const ClinicalAssessmentLine& l)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                       {l.HospNum, l.IdNum, l.PatientName, l.TransDate, l.ItemID, l.Quantity, l.AssessNum, l.Amount,
                        l.UserID, l.RevenueID, l.DoctorCode, l.DoctorName, l.LabRemarks, l.LabSpecimenID});
}

// Keeps the procedure's row order and turns NULL into empty text, so a row without a code is still
// listed. An exam without rows gives an empty list.
std::vector<LabSpecimen> LabExamSpecimenList(db::Connection& c, const QString& labExamId)
{
    std::vector<LabSpecimen> specimens;
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {labExamId});
         !rs.IsEOF(); rs.MoveNext())
        specimens.push_back({rs.IsNull(QStringLiteral("Code")) ? QString() : rs.Text(QStringLiteral("Code")),
                             rs.IsNull(QStringLiteral("Description")) ? QString() : rs.Text(QStringLiteral("Description"))});
    return specimens;
}

} // namespace assessments::data
