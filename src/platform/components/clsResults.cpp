#include "platform/components/ComponentObjects.h"

#include "platform/components/PatientLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <vector>

namespace components {

namespace {

// A radiology section's results of the visit with the request's date and the reading doctor's name. The table is
// one of the three named in GetResults, never the caller's text.
QString RadiologyList(const char* table)
{
    return QStringLiteral(
               "SELECT r.RequestNum AS [TRANS. NO], r.Description AS [EXAM. NAME], "
               "(SELECT MIN(c.RequestDate) FROM STATION..TBNURSECOMMUNICATIONFILE c "
               "WHERE c.RequestNum = r.RequestNum) AS [TRANS. DATE], "
               "r.ResultDate AS [RESULT DATE], d.LastName AS [DR. LASTNAME], d.FirstName AS [DR. FIRSTNAME], "
               "d.MiddleName AS [Dr. MiddleName], r.Interpretation AS [Interpretation] "
               "FROM %1 r LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.Radiologist "
               "WHERE r.IdNum = ? AND r.Status = 'V' ORDER BY r.ResultDate, r.RequestNum")
        .arg(QLatin1String(table));
}

// The laboratory's exam results of the visit, with the exam's name and section (the result's own section first,
// else the catalogue's).
const QString kLaboratoryList = QStringLiteral(
    "SELECT m.RequestNum AS [RequestNum], m.ResultDate AS [Resultdate], m.LabExamID AS [LabExamID], "
    "e.LabExam AS [LabExam], s.SectionName AS [SectionName], m.RefNum AS [Reference] "
    "FROM LABORATORY..tbLBResultMaster m "
    "LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = m.LabExamID "
    "LEFT JOIN LABORATORY..tbLBSection s ON s.SectionID = ISNULL(m.SectionID, e.LabSectionID) "
    "WHERE m.IdNum = ? AND m.Status = 'V' ORDER BY m.ResultDate, m.RequestNum");

} // namespace

db::Recordset clsResults::GetResults(db::Connection& connection, const QString& idNum, const QString& kind) const
{
    const QString visit = idNum.trimmed();
    const QString k = kind.trimmed();
    const char* table = k == QLatin1String("1")   ? "RADIOLOGY..tbXRResult"
                        : k == QLatin1String("2") ? "RADIOLOGY..tbUlResult"
                        : k == QLatin1String("3") ? "RADIOLOGY..tbCTResult"
                                                  : nullptr;
    if (table)
        return lookups::WithDateTexts(connection.OpenRecordset(RadiologyList(table), {visit}),
                                      {"TRANS. DATE", "RESULT DATE"});
    if (k == QLatin1String("4"))
        return lookups::WithDateTexts(connection.OpenRecordset(kLaboratoryList, {visit}), {"Resultdate"});
    return db::Recordset{};
}

} // namespace components
