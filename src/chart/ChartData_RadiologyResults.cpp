/*
 * Reads radiology results and stages them for printing. Results are listed by patient, and a
 * single request's interpretation comes straight from the table of its kind of examination. Two
 * other reads fetch the fuller records behind a printed result and an inquiry. The two staging
 * functions each replace the user's rows for the admission in one shared table, deleting and
 * refilling it inside a transaction, so the last result staged for that user and admission is the
 * one left there.
 */
#include "chart/ChartData.h"

#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Recordset.h"

namespace chart::data {

std::vector<QStringList> RadiologyResults(db::Connection& c, const QString& idNum, const QString& kind)
{
    // The program's result library when start-up made one; the same reads otherwise.
    const components::clsResults local;
    const components::clsResults& library = core::NurseResults ? *core::NurseResults : local;
    db::Recordset rs = library.GetResults(c, idNum, kind);
    // The order of these names is the cell order of each row, ending with the interpretation at
    // index 7. They must match the column names of the library's result, spaces and full stops
    // included.
    static const char* const fields[] = {"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME",
                                         "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"};
    std::vector<QStringList> rows;
    // Keeps a negative count, such as -1, from becoming a huge size when cast.
    rows.reserve(std::size_t(std::max(0, rs.RecordCount())));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        row.reserve(qsizetype(std::size(fields)));
        for (const char* field : fields)
            row << rs.Text(QString::fromLatin1(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<QString> RadiologyInterpretation(db::Connection& c, const QString& kind, const QString& requestNum)
{
    static const QString xray =
        QStringLiteral("SELECT Interpretation FROM RADIOLOGY..tbXRResult WHERE Requestnum = ?");
    // The inner join drops a result whose ItemCode has no entry in the ultrasound catalogue; such
    // a request gives nullopt just as one without a result does.
    static const QString ultrasound = QStringLiteral(
        "SELECT r.Interpretation, r.ItemCode, u.UltraExamID FROM RADIOLOGY..tbUlResult r "
        "INNER JOIN BUILD_FILE..tbcoUltraExam u ON r.ItemCode = u.UltraExamID WHERE r.Requestnum = ?");
    static const QString ct = QStringLiteral("SELECT Interpretation FROM RADIOLOGY..tbCTResult WHERE Requestnum = ?");
    // "2" picks ultrasound and "3" picks CT; any other kind, an empty one included, falls through
    // to X-ray. All three statements are static, so the reference stays valid after this line.
    const QString& sql = kind == QLatin1String("2") ? ultrasound : kind == QLatin1String("3") ? ct : xray;
    db::Recordset rs = c.OpenRecordset(sql, {requestNum});
    if (rs.IsEOF())
        return std::nullopt;
    // Read by name because the ultrasound query returns three columns and the others one.
    return rs.Text(QStringLiteral("Interpretation"));
}

std::optional<RadiologyPrintRecord> RadiologyPrintResult(db::Connection& c, const QString& requestNum, int type)
{
    db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), {requestNum, type});
    if (rs.IsEOF())
        return std::nullopt;
    const auto text = [&rs](const char* field) { return rs.Text(QString::fromLatin1(field)); };
    // The members are filled by position, so the order here must follow the struct and not the
    // procedure's columns.
    return RadiologyPrintRecord{text("XrayNum"),      text("Interpretation"), text("TelNum"),
                                text("ControlNum"),   text("Radiologist2"),   text("Radiologist3"),
                                text("Radiologist4"), text("Remarks"),        text("RadCode")};
}

void StageRadioResult(db::Connection& c, const RadioResultPrintRow& r)
{
    // The delete and the refill belong together: Commit is reached only when both calls have
    // returned, so a failed procedure call does not commit the removal of the earlier rows.
    db::Transaction transaction(c);
    c.Execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?"),
              {r.UserID.trimmed(), r.AdmNum.trimmed()});
    // This is the long form, with twenty-four positional arguments; XrayNum is the ninth, Address
    // the fourteenth, TelNum the fifteenth and ControlNum the seventeenth.
    c.ExecuteProcedure(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"),
                       {r.PatientName, r.HospNum, r.AttendingDoctor, r.Examination, r.CivilStatus, r.Age, r.Sex,
                        r.AdmNum, r.XrayNum, r.RoomID, r.ResultDate, r.Interpretation, r.DoctorName, r.Address,
                        r.TelNum, r.FileNum, r.ControlNum, r.UserID, r.Radiologist2, r.Remarks, r.Note, r.RadCode,
                        r.Radiologist3, r.Radiologist4});
    transaction.Commit();
}

std::optional<RadioResultInquiryRow> RadioResultInquiry(db::Connection& c, const QString& type,
                                                        const QString& requestNum)
{
    db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..spNurse_Get_RadioResultInquiry"), {type, requestNum});
    if (rs.IsEOF())
        return std::nullopt;
    const auto text = [&rs](const char* field) { return rs.Text(QString::fromLatin1(field)); };
    RadioResultInquiryRow row{text("Examination"),  text("RoomID"),  text("Transdate"),
                              text("Radiologist"),  text("Filenum"), text("Radiologist2"),
                              text("Remarks"),      text("TranscribedBy"), text("VerifiedBy"), std::nullopt};
    // The section starts as nullopt and is set only for a non-null column, so a caller can tell a
    // missing section from an empty one; the other nine members don't make that distinction.
    if (!rs.IsNull(QStringLiteral("XraySectionID")))
        row.XraySectionID = text("XraySectionID");
    return row;
}

void StageRadioResultInquiry(db::Connection& c, const RadioResultInquiryPrintRow& r)
{
    // The same staging procedure in its short form (the server's names are not case-sensitive); the result
    // replaces the user's rows of the visit, so that the report, which selects by user, prints this one.
    db::Transaction transaction(c);
    c.Execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?"),
              {r.UserID.trimmed(), r.AdmNum.trimmed()});
    // Twenty arguments, ending at Remarks. Blank9, Blank14, Blank15 and Blank17 hold the places
    // that XrayNum, Address, TelNum and ControlNum have in the long form; leaving one out would
    // shift all the values after it.
    c.ExecuteProcedure(QStringLiteral("RADIOLOGY..spRadio_ResultPrint"),
                       {r.PatientName, r.HospNum, r.AttendingDoctor, r.Examination, r.CivilStatus, r.Age, r.Sex,
                        r.AdmNum, r.Blank9, r.RoomID, r.Transdate, r.Interpretation, r.Radiologist, r.Blank14,
                        r.Blank15, r.Filenum, r.Blank17, r.UserID, r.Radiologist2, r.Remarks});
    transaction.Commit();
}

} // namespace chart::data
