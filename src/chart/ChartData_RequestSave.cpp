/*
 * Provides the database steps used in saving, charging and revoking requests. Examinations are
 * entered in the nurse log book, which returns a request number, while stat requests and
 * department charges use work tables whose rows are told apart by user and server session. Those
 * work rows must be counted and cleared on the connection that wrote them, because another
 * connection has another session number. No function here opens a transaction, so a caller that
 * needs several steps to succeed together must open it.
 */
#include "chart/ChartData.h"

#include "platform/db/Recordset.h"

#include <QStringList>

namespace chart::data {

std::optional<PatientRoomRow> CheckPatientRoom(db::Connection& c, const QString& idNum, const QString& hospNum,
                                               const QString& room)
{
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {idNum, hospNum, room});
    if (rs.IsEOF())
        return std::nullopt;
    return PatientRoomRow{rs.Text(QStringLiteral("RoomID")), rs.Text(QStringLiteral("StationID"))};
}

QString AdmittingDiagnosis(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ADMDiagnosis FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), {idNum});
    // A visit without a history row and one with an empty diagnosis both give an empty string;
    // HMOApprovalNo below keeps the two cases apart with nullopt.
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("ADMDiagnosis"));
}

std::optional<QString> HMOApprovalNo(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT HMOApprovalNum AS ApprovalNo FROM PATIENT_DATA..tboutpatient WHERE IDNum = ?"), {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(QStringLiteral("ApprovalNo"));
}

void UpdateHMOApprovalNo(db::Connection& c, const QString& idNum, const QString& approvalNo)
{
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatient SET HMOApprovalNum = ? WHERE IDNum = ?"),
              {approvalNo, idNum});
}

void DeleteRequestWorkRows(db::Connection& c, const QString& userId)
{
    // @@SPID is the server's number for the current session, so the same user's rows from another
    // connection survive. Both tables are cleared with the same filter.
    c.Execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ? AND SessionID = @@SPID"),
              {userId});
    c.Execute(QStringLiteral("DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ? AND SessionID = @@SPID"),
              {userId});
}

QString AppendNurseLogBook(db::Connection& c, const LogBookRow& r, bool longForm)
{
    // Twenty-six positional arguments; Fixed12 and Fixed18 are named after their places in this
    // list, so inserting a value ahead of them would move them off their parameters.
    db::Args args{r.HospNum,     r.IdNum,    r.PatientKind, r.ItemID,   r.Amount,     r.Quantity,   r.Dosage,
                  r.Section,     r.RequestDate, r.RevenueID, r.DoctorID, r.Fixed12,   r.UserID,     r.Remarks,
                  r.Description, r.StationID, r.Stat,       r.Fixed18,  r.Specimen,   r.TransplantFlag,
                  r.DialysisFlag, r.AMPickUp, r.DoctorName,  r.Portable, r.Reason,    r.Extra};
    // The long form appends five more, thirty-one in all. The two empty texts and two zeros only
    // hold places so that IncludePrevSample lands on the last parameter.
    if (longForm) {
        args.emplace_back(QString());
        args.emplace_back(0);
        args.emplace_back(0);
        args.emplace_back(QString());
        args.emplace_back(r.IncludePrevSample);
    }
    const db::Recordset rs = c.ExecuteProcedure(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), args);
    // The call both writes the entry and returns its request number. An empty string means that no
    // row came back, so the caller must check it before using it as a number.
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("RequestNum"));
}

void SaveStatRequest(db::Connection& c, const StatRequestRow& r)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                       {r.ItemID, r.SpecimenID, r.SectionID, r.UserID, r.Stat, r.StationID, r.RequestDate});
}

bool RequestIsToInclude(db::Connection& c, const QString& requestNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT toinclude FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
        {requestNum.trimmed()});
    // Only the value 1 counts as yes: a missing request, a null or a text that is not a number all
    // give false.
    return !rs.IsEOF() && rs.Value(0).toInt() == 1;
}

void AppendBillAdjustInfo(db::Connection& c, const BillAdjustRow& r)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                       {r.IdNum, r.RevenueID, r.ItemID, r.Amount, r.SupervisorID, r.Quantity, r.RefNum, r.Remarks});
}

std::optional<QString> LabSaveRequestNum(db::Connection& c, const QString& idNum, const QString& userId)
{
    // One procedure answers two questions. With the last two arguments empty it is asked for the
    // request number; LabSaveReferenceNum passes that number and an "X" to get the reference
    // number, so this call comes first.
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                             {idNum, userId, QString(), QString()});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(QStringLiteral("RequestNum"));
}

std::optional<QString> LabSaveReferenceNum(db::Connection& c, const QString& idNum, const QString& userId,
                                           const QString& requestNum)
{
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                             {idNum, userId, requestNum, QStringLiteral("X")});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Text(QStringLiteral("ReferenceNum"));
}

void LabNurseCharging(db::Connection& c, const QString& idNum)
{
    c.ExecuteProcedure(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {idNum});
}

void DepartmentCharging(db::Connection& c, const QString& department, const QString& idNum, const QString& userId)
{
    // The code becomes part of a procedure name, so only these four are let through: "XR" calls
    // sp_Nurse_Save_XRCharging. The comparison is case-sensitive, so "xr" throws, as does an empty
    // code, before anything is sent to the server.
    static const QStringList departments{QStringLiteral("XR"), QStringLiteral("US"), QStringLiteral("CT"),
                                         QStringLiteral("HS")};
    if (!departments.contains(department))
        throw db::Error(QStringLiteral("No direct charging of department %1.").arg(department));
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Save_%1Charging").arg(department), {idNum, userId});
}

bool HasLabStatRequests(db::Connection& c, const QString& userId)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS Exams FROM STATION..tbNurse_StatRequest WHERE UserID = ? AND SessionID = @@SPID"),
        {userId});
    // COUNT(*) without grouping always returns one row, which is why there is no check for the
    // end. The filter is the one DeleteRequestWorkRows uses, so after that call the answer is
    // false until new rows are staged.
    return rs.Value(0).toInt() > 0;
}

void RevokeRequest(db::Connection& c, const QString& requestNum, const QString& userId, const QString& reason)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {requestNum, userId, reason});
}

bool IsRequestStillPending(db::Connection& c, const QString& requestNum)
{
    // A null, empty or blank status counts as pending; a request with any other status, or one
    // that does not exist, gives false. UPDLOCK and HOLDLOCK keep the row locked until the
    // transaction ends, so the caller should ask inside the transaction that then changes the
    // request. Outside one, the locks end with the statement and another user may change the
    // status right after the answer.
    return !c.OpenRecordset(QStringLiteral("SELECT TOP 1 RequestNum FROM STATION..tbNurseCommunicationFile "
                                           "WITH (UPDLOCK, HOLDLOCK) WHERE RequestNum = ? "
                                           "AND ISNULL(LTRIM(RTRIM(RECORDSTATUS)), '') = ''"),
                            {requestNum})
                .IsEOF();
}

} // namespace chart::data
