/*
 * Runs the statements behind the request-details dialog and the two pathology request forms.
 * ReadVisitPatient supplies the patient and visit fields, GenerateControlNumber draws a number,
 * and the save functions pass a filled struct to a stored procedure. No function here opens a
 * transaction, so a caller that wants the number and the save to stand or fall together must open
 * one around both.
 */
#include "exams/ExamDialogsData.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace exams::data {

std::vector<Specimen> LabExamSpecimens(db::Connection& c, const QString& labExamId)
{
    std::vector<Specimen> specimens;
    // The test comes before the first read, so an exam without specimens gives an empty vector.
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {labExamId});
         !rs.IsEOF(); rs.MoveNext())
        specimens.push_back({rs.Text(QStringLiteral("Code")), rs.Text(QStringLiteral("Description"))});
    return specimens;
}

std::optional<VisitPatient> ReadVisitPatient(db::Connection& c, const QString& idNum)
{
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        return std::nullopt;
    // Only one branch of the union has a room: out-patient rows carry a NULL RoomID, so their ward
    // comes out empty. The left joins keep a visit that lacks a room, doctor or company, but one
    // without a tbMaster row is dropped. DATEDIFF counts calendar years, so one is taken off
    // before the birthday: born 15 June 2000, on 1 March 2024 gives 24 - 1 = 23. The stored Age
    // serves only when BirthDate is NULL. The id is bound twice, once per branch.
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral(
            "SELECT v.IdNum, v.HospNum, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName, "
            "CASE WHEN m.BirthDate IS NULL THEN ISNULL(m.Age, '') ELSE CAST(DATEDIFF(year, m.BirthDate, GETDATE()) - "
            "CASE WHEN DATEADD(year, DATEDIFF(year, m.BirthDate, GETDATE()), m.BirthDate) > GETDATE() THEN 1 ELSE 0 END "
            "AS VARCHAR(10)) END AS Age, "
            "CASE WHEN m.Sex = 'M' THEN 'MALE' WHEN m.Sex = 'F' THEN 'FEMALE' ELSE '' END AS Sex, "
            "ISNULL(s.Station, '') AS Ward, ISNULL(v.RoomID, '') AS RoomID, ISNULL(v.DoctorID, '') AS DoctorID, "
            "CASE WHEN d.DoctorID IS NULL THEN '' ELSE CONCAT(RTRIM(d.LastName), ', ', RTRIM(d.FirstName)) END "
            "AS DoctorName, ISNULL(co.COMPANY, '') AS Company "
            "FROM (SELECT o.IdNum AS IdNum, o.HospNum AS HospNum, NULL AS RoomID, o.Doctor1 AS DoctorID, "
            "o.AccountNum AS AccountNum FROM PATIENT_DATA..tbOutPatient o WHERE o.IdNum = ? "
            "UNION ALL SELECT p.IDNum, p.HospNum, p.RoomID, p.AttendingDoctor1, p.AccountNum "
            "FROM PATIENT_DATA..tbPatient p WHERE p.IDNum = ?) v "
            "JOIN PATIENT_DATA..tbMaster m ON m.HospNum = v.HospNum "
            "LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = v.RoomID "
            "LEFT JOIN BUILD_FILE..tbCoStation s ON s.StationID = r.StationID "
            "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = v.DoctorID "
            "LEFT JOIN BUILD_FILE..TBCOCOMPANY co ON co.ACCOUNTNUM = v.AccountNum"),
        {id, id});
    if (rs.IsEOF())
        return std::nullopt;
    // Only the first row is read, even if the number matches in both tables.
    VisitPatient p;
    p.IdNum = rs.Text(QStringLiteral("IdNum"));
    p.HospNum = rs.Text(QStringLiteral("HospNum"));
    p.Name = rs.Text(QStringLiteral("PatientName"));
    p.Age = rs.Text(QStringLiteral("Age"));
    p.Sex = rs.Text(QStringLiteral("Sex"));
    p.Ward = rs.Text(QStringLiteral("Ward"));
    p.RoomID = rs.Text(QStringLiteral("RoomID"));
    p.DoctorID = rs.Text(QStringLiteral("DoctorID"));
    p.DoctorName = rs.Text(QStringLiteral("DoctorName"));
    p.Company = rs.Text(QStringLiteral("Company"));
    return p;
}

std::optional<QString> GenerateControlNumber(db::Connection& c, const QString& formType)
{
    db::Recordset rs =
        c.ExecuteProcedure(QStringLiteral("LABORATORY..Lab_RequestForm_GenerateControlNumber"), {formType});
    // A row with a NULL number counts as no number, so the caller never gets an empty text in its
    // place.
    if (rs.IsEOF() || rs.IsNull(QStringLiteral("CNumber")))
        return std::nullopt;
    return rs.Text(QStringLiteral("CNumber"));
}

void SaveCytologyRequest(db::Connection& c, const CytologyRequest& r)
{
    // The values are matched by position, so their order must follow the procedure's parameters.
    c.ExecuteProcedure(QStringLiteral("LABORATORY..Lab_RequestForm_Cytology_SaveRequest"),
                       {r.IdNum, r.HospNum, r.ControlNum, r.RoomID, r.Specimen, r.ClinicalHistory, r.XRayFindings,
                        r.ClinicalImpression, r.Remarks});
}

void SaveSurgicalRequest(db::Connection& c, const SurgicalRequest& r)
{
    // A fixed "0" goes ahead of the visit number here, unlike in the cytology save, so each field
    // sits one place later in the list.
    c.ExecuteProcedure(QStringLiteral("LABORATORY..Lab_RequestForm_Surgical_SaveRequest"),
                       {QStringLiteral("0"), r.IdNum, r.HospNum, r.ControlNum, r.RoomID, r.TissueSource,
                        r.OperationType, r.OperationFindings, r.PreviousOperations, r.PreviousRadiation,
                        r.MenstrualHistory, r.ClinicalData, r.ClinicalDiagnosis, r.Questions});
}

} // namespace exams::data
