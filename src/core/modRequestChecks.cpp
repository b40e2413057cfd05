/*
 * Answers what the request windows ask before a request is added, priced or revoked, by querying
 * the server and, in several checks, by prompting the user directly. The duplicate checks and
 * CannotRevokeRequest return true when the caller should stop, and false when no row is found.
 * GetLabExamSpecimen also leaves its result in the shared RequestSpecimen and MultiSpecimen, which
 * hold the last exam looked up. Database errors pass through, except in IsRequestToInclude.
 */
#include "core/modRequestChecks.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"

#include "platform/ui/OptionGroup.h"
#include "platform/ui/Prompts.h"
#include "platform/vb/Vb.h"

#include <QAbstractButton>

namespace core {

namespace {

const QString kMessageTitle = QStringLiteral("Message ");
// MaxQty of an exam of one catalogue: the quantity limit of a procedure with open quantity, else 1.
double ExamMaxQty(const QString& table, const QString& keyColumn, const QString& examCode)
{
    // Table and column names cannot be bound as parameters, so they are spliced into the text and
    // must stay fixed literals, as the three callers pass them. The exam code is bound.
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT Isprocedure, Openquantity, MaxQty FROM BUILD_FILE..%1 WHERE %2 = ?").arg(table, keyColumn),
        {examCode.trimmed()});
    if (rs.IsEOF())
        return 1;
    // Both flags must be 1 before MaxQty counts: with MaxQty 5, flags 1 and 1 give 5, while flags
    // 1 and 0 give 1.
    if (FieldNumber(rs.Value(QStringLiteral("Isprocedure")), 0) == 1 &&
        FieldNumber(rs.Value(QStringLiteral("Openquantity")), 0) == 1)
        return FieldNumber(rs.Value(QStringLiteral("MaxQty")), 1);
    return 1;
}

} // namespace

bool IsRequestPending(const QString& idNum, const QString& itemCode, const QString& revenueId)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..Nurse_CheckExamStatus"),
                                            {idNum.trimmed(), itemCode.trimmed(), revenueId.trimmed()});
    if (rs.IsEOF())
        return false;
    // The date comes from the first row, even if several requests are pending. Until the chart has
    // set the head and tail texts, the box shows the date alone.
    ui::MsgBox(DupRequestMsgHead + FieldText(rs.Value(QStringLiteral("Requestdate"))).trimmed() + DupRequestMsgTail,
               ui::Buttons::Ok, ui::Icon::None, kMessageTitle);
    return true;
}

bool DeclinedToRepeatPostedToday(const QString& messageHead, const QString& idNum, const QString& itemCode,
                                 const QString& revenueId)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                            {idNum.trimmed(), itemCode.trimmed(), revenueId.trimmed()});
    if (rs.IsEOF())
        return false;
    const ui::Answer answer = ui::MsgBox(messageHead + FieldText(rs.Value(QStringLiteral("ProcessDate"))).trimmed() +
                                             QStringLiteral("! Do you wish to REPEAT it ?"),
                                         ui::Buttons::YesNo, ui::Icon::Critical, kMessageTitle);
    // False covers both "nothing posted today" and "the user wants a repeat", so the caller cannot
    // tell whether the question was asked.
    return answer == ui::Answer::No;
}

bool CheckRequestProcessedToday(const QString& idNum, const QString& itemCode, const QString& revenueId)
{
    return DeclinedToRepeatPostedToday(QStringLiteral("This request has been PROCESSED TODAY AT "), idNum, itemCode,
                                       revenueId);
}

QString GetLabExamSpecimen(const QString& labExamCode, QString& specimenCode)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"),
                                            {labExamCode.trimmed()});
    const int count = rs.RecordCount();
    // Written on every path once the query succeeds, so no flag from the previous exam survives.
    // If the query throws, both shared values still describe that previous exam.
    MultiSpecimen = count > 1;
    if (count > 1) {
        // With three specimens, for example, the code and the returned description are both empty
        // and MultiSpecimen is true, which tells this case from "0" and "None" for no specimen.
        RequestSpecimen.clear();
        specimenCode.clear();
        return QString();
    }
    if (count == 0) {
        RequestSpecimen = QStringLiteral("0");
        specimenCode = RequestSpecimen;
        return QStringLiteral("None");
    }
    RequestSpecimen = rs.Text(QStringLiteral("Code"));
    specimenCode = RequestSpecimen;
    return rs.Text(QStringLiteral("Description"));
}

// An explicit "Y" or "N" on the exam wins over the clock; the hour and weekday matter only for
// other settings. An exam missing from the catalogue leaves both options as they were.
void SetLabStatDefault(const QString& labExamCode, ui::OptionGroup& Option1)
{
    // The weekday and the hour are the server's. Day 7 is the last day of the server's week.
    db::Recordset rs = Conn().OpenRecordset(
        QStringLiteral("SELECT ISNULL(stat, '') AS Stat, DATEPART(dw, GETDATE()) AS DayofWeek, "
                       "CASE WHEN GETDATE() > CONVERT(datetime, CONCAT(CONVERT(varchar, GETDATE(), 101), ' 17:00:00')) "
                       "THEN 'T' ELSE 'F' END AS AFter5 "
                       "FROM BUILD_FILE..tbCoLabExam WHERE LabexamID = ?"),
        {labExamCode});
    if (rs.IsEOF())
        return;
    const QString stat = rs.Text(QStringLiteral("Stat")).trimmed();
    const bool after5 = rs.Text(QStringLiteral("AFter5")) == QLatin1String("T");
    // Which weekday counts as 7 depends on the DATEFIRST setting of the server session.
    const bool day7 = FieldNumber(rs.Value(QStringLiteral("DayofWeek")), 0) == 7;
    auto enable = [&](int index) {
        if (QAbstractButton* b = Option1(index))
            b->setEnabled(true);
    };
    if (stat == QLatin1String("Y")) {
        Option1.setValue(1, true);
        enable(1);
    } else if (stat == QLatin1String("N")) {
        Option1.setValue(0, true);
        enable(0);
    } else if (!AppParams.DisableSunday5PMStatLB() && (after5 || day7)) {
        Option1.setValue(1, true);
    } else {
        Option1.setValue(0, false);
    }
}

bool CannotRevokeRequest(const QString& requestNum, const QString& description)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Check_Request"), {requestNum.trimmed()});
    if (rs.IsEOF())
        return false;
    const bool noDescription = description.trimmed().isEmpty();
    const QString station = rs.Text(QStringLiteral("StationID"));
    // Tested before the status, so another station's request is refused with this message even
    // when it is already revoked. HospERRevokeOtherStation lifts this test only; the status is
    // still checked below.
    if (station.trimmed() != StationCode.trimmed() && !HospERRevokeOtherStation) {
        core::Notify(QStringLiteral("You can't revoke ") +
                     (noDescription ? QStringLiteral("item(s)/exam(s)") : description) +
                     QStringLiteral(" requested from station: ") + station);
        return true;
    }
    const QString item = noDescription ? QStringLiteral("Item(s)/exam(s) requested") : description;
    const QString status = rs.Text(QStringLiteral("RecordStatus"));
    QString byColumn;
    QString dateColumn;
    QString verb;
    // The status selects the wording and the columns for who and when: "R" reads RevokeBy and
    // RevokeDate, "X" reads ProcessBy and ProcessDate. Any other status lets the revoke go ahead
    // without a message.
    if (status == QLatin1String("R")) {
        verb = QStringLiteral(" has been revoked by: ");
        byColumn = QStringLiteral("RevokeBy");
        dateColumn = QStringLiteral("RevokeDate");
    } else if (status == QLatin1String("X")) {
        verb = QStringLiteral(" has been processed by: ");
        byColumn = QStringLiteral("ProcessBy");
        dateColumn = QStringLiteral("ProcessDate");
    } else {
        return false;
    }
    core::Notify(item + verb + rs.Text(byColumn) + QStringLiteral(" at ") +
                   vb::Format(rs.Value(dateColumn), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")));
    return true;
}

double GetLabExamMaxQty(const QString& examCode)
{
    // Each catalogue has its own key column, so table and column must be changed as a pair.
    return ExamMaxQty(QStringLiteral("tbCoLabExam"), QStringLiteral("LabexamID"), examCode);
}

double GetXrayExamMaxQty(const QString& examCode)
{
    return ExamMaxQty(QStringLiteral("tbCoXrayExam"), QStringLiteral("XrayexamID"), examCode);
}

double GetUltraExamMaxQty(const QString& examCode)
{
    return ExamMaxQty(QStringLiteral("tbcoUltraExam"), QStringLiteral("UltraexamID"), examCode);
}

QString GetRequestRateClass(const QString& idNum, const QString& patientKind, const QString& roomCode)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_PatientType"),
                                            {idNum.trimmed(), patientKind.trimmed()});
    // A visit without a row is priced at "A" whatever its room; the room is not consulted.
    if (rs.IsEOF())
        return QStringLiteral("A");
    const QVariant special = rs.Value(QStringLiteral("isSpecial"));
    // Null becomes the empty text, which matches no code below and so ends at the room's
    // classification.
    const QString kind = db::IsNull(special) ? QString() : FieldText(special).trimmed();
    if (kind == QLatin1String("0")) {
        if (patientKind != QLatin1String("O"))
            return GetRoomClassification(roomCode);
        // The rate type is looked up only at site NIXOL, since the && stops early elsewhere. An
        // out-patient with code "0" thus gets "H" or "A", while an in-patient with the same code
        // gets the room's class.
        return AtSite("NIXOL") && IsOPDRateTypeH(idNum) ? QStringLiteral("H") : QStringLiteral("A");
    }
    if (kind == QLatin1String("1") || kind == QLatin1String("9"))
        return QStringLiteral("F");
    return GetRoomClassification(roomCode);
}

bool IsRequestToInclude(const QString& requestNum)
{
    // A false answer after an error looks the same to the caller as an unmarked request; a Null
    // toinclude also counts as unmarked.
    try {
        db::Recordset rs = Conn().OpenRecordset(
            QStringLiteral("SELECT TOP 1 requestnum FROM STATION..tbNurseCommunicationFile "
                           "WHERE requestnum = ? AND ISNULL(toinclude, 0) = 1"),
            {requestNum});
        return !rs.IsEOF();
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

} // namespace core
