#include "platform/suitedb/NativeArgs.h"
#include "platform/suitedb/NativeProcedures.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

namespace suitedb {

namespace {

// The next number of a counter of STATION..tbNurseRequestCounter, drawn inside the caller's transaction (the
// procedure's savepoint): the update takes the write lock first, so two stations never read the same number.
qint64 DrawNumber(db::Connection& c, const char* counter)
{
    const QString name = QString::fromLatin1(counter);
    if (c.Execute(QStringLiteral("UPDATE STATION..tbNurseRequestCounter SET LastNumber = LastNumber + 1 "
                                 "WHERE CounterName = ?"),
                  {name}) != 1)
        throw db::Error(QStringLiteral("The request counter %1 is missing.").arg(name));
    return c.OpenRecordset(QStringLiteral("SELECT LastNumber FROM STATION..tbNurseRequestCounter WHERE CounterName = ?"),
                           {name})
        .Value(0)
        .toLongLong();
}

// A number of ten characters: the prefix (two letters) and the counter's number in eight digits.
QString NumberText(const QString& prefix, qint64 number)
{
    return prefix.left(2).toUpper() + QStringLiteral("%1").arg(number % 100000000, 8, 10, QLatin1Char('0'));
}

QString Clipped(const QString& text, int width) { return text.left(width); }

// Nurse_AppendNurseLogBook: one requested item (exam, medicine or supply) into the request file, pending, with the
// request number the procedure draws and returns (column RequestNum). Arguments by position: hospital number,
// visit number, patient kind, item, amount, quantity, dosage, section, request date and time, department,
// requesting doctor's code, (blank), user, remarks, description, station, STAT flag, (flag), specimen, transplant
// and dialysis flags, AM pick-up (number), requesting doctor's name: 23 arguments from the ward orders; the chart
// adds the portable machine (number), the reason and one more text (26), and at some sites four more and the
// include-previous-sample flag (31). The row of the save's direct-charging work table (per user and connection)
// is written with it.
db::Recordset AppendNurseLogBook(db::Connection& c, std::vector<QVariant>& a)
{
    if (a.size() > 31)
        throw db::Error(QStringLiteral("Procedure or function Nurse_AppendNurseLogBook has too many arguments specified."));
    const QString idnum = Trimmed(a, 1);
    const QString item = Trimmed(a, 3);
    const QString department = Trimmed(a, 9).toUpper();
    const QString user = Trimmed(a, 12);
    if (idnum.isEmpty() || item.isEmpty() || department.isEmpty() || user.isEmpty())
        throw db::Error(QStringLiteral("Nurse_AppendNurseLogBook: the visit, the item, the department and the user "
                                       "are required."));
    const db::Arg when = DateTimeOrNow(c, a, 8, "Nurse_AppendNurseLogBook");
    const QString requestNum = NumberText(department, DrawNumber(c, "REQUESTNUM"));
    const double quantity = Number(a, 5, 1.0);
    const double amount = Number(a, 4, 0.0);
    const QString stat = Trimmed(a, 16).toUpper();
    c.Execute(QStringLiteral(
                  "INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, HospNum, PatientKind, RevenueID, DepartmentID, "
                  "ItemID, Description, Quantity, Amount, Dosage, SectionID, RequestNum, RECORDSTATUS, toinclude, "
                  "RequestDate, RequestBy, UserID, DoctorID, DoctorName, StationID, Remarks, Stat, Specimen, "
                  "TransplantFlag, DialysisFlag, AMPickUp, Portable, Reason, SessionID) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, @@SPID)"),
              {idnum, Trimmed(a, 0), TrimmedOrNull(a, 2), department, department, item, Clipped(Trimmed(a, 14), 255),
               quantity, amount, TrimmedOrNull(a, 6), TrimmedOrNull(a, 7), requestNum, Flag(a, 30), when, user, user,
               TrimmedOrNull(a, 10), TrimmedOrNull(a, 22), TrimmedOrNull(a, 15), Text(a, 13),
               stat.isEmpty() ? db::Arg() : db::Arg(stat.left(1)), TrimmedOrNull(a, 18), TrimmedOrNull(a, 19),
               TrimmedOrNull(a, 20), Flag(a, 21), Flag(a, 23), TrimmedOrNull(a, 24)});
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, SessionID, IDNum, RevenueID, "
                             "ItemID, RequestNum, Quantity, Amount) VALUES (?, @@SPID, ?, ?, ?, ?, ?, ?)"),
              {user, idnum, department, item, requestNum, quantity, amount});
    return db::Recordset({QStringLiteral("RequestNum")}, {{requestNum}});
}

// sp_Nurse_SaveStatRequest: one laboratory row of the user's latest save into the user's work table of this
// connection. Arguments: item, specimen, section, user, STAT flag, station, date and time. The row takes the
// request number of the save's first laboratory request of that item not recorded yet.
db::Recordset SaveStatRequest(db::Connection& c, std::vector<QVariant>& a)
{
    const QString item = Trimmed(a, 0);
    const QString user = Trimmed(a, 3);
    if (item.isEmpty() || user.isEmpty())
        throw db::Error(QStringLiteral("sp_Nurse_SaveStatRequest: the item and the user are required."));
    const db::Arg when = DateTimeOrNow(c, a, 6, "sp_Nurse_SaveStatRequest");
    const db::Recordset request = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 d.RequestNum FROM STATION..tbNurse_DepartmentCharging d "
                       "WHERE d.UserID = ? AND d.SessionID = @@SPID AND d.RevenueID = 'LB' AND d.ItemID = ? "
                       "AND NOT EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest s WHERE s.UserID = d.UserID "
                       "AND s.SessionID = d.SessionID AND s.RequestNum = d.RequestNum) ORDER BY d.RequestNum"),
        {user, item});
    const QString stat = Trimmed(a, 4).toUpper();
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (UserID, SessionID, ItemID, SpecimenID, SectionID, "
                             "Stat, StationID, RequestDate, RequestNum) VALUES (?, @@SPID, ?, ?, ?, ?, ?, ?, ?)"),
              {user, item, TrimmedOrNull(a, 1), TrimmedOrNull(a, 2), stat.isEmpty() ? db::Arg() : db::Arg(stat.left(1)),
               TrimmedOrNull(a, 5), when, request.IsEOF() ? db::Arg() : db::Arg(request.Text(0))});
    return {};
}

// sp_Nurse_Append_tbBillAdjustInfo: one bill adjustment a supervisor allowed. Arguments: visit, department, item,
// amount, supervisor, quantity, reference (request or charge-slip number), remarks. A return of issued items
// (departments "PC" and "CC", the reference its credit memo) is an adjustment of the bill with or without a
// supervisor.
db::Recordset AppendBillAdjustInfo(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    const QString supervisor = Trimmed(a, 4);
    const QString department = Trimmed(a, 1).toUpper();
    const bool isReturn = department == QLatin1String("PC") || department == QLatin1String("CC");
    if (idnum.isEmpty() || (supervisor.isEmpty() && !isReturn))
        throw db::Error(QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo: the visit and the supervisor are required."));
    c.Execute(QStringLiteral("INSERT INTO BILLING..tbBillAdjustInfo (IdNum, RevenueID, ItemID, Amount, SupervisorID, "
                             "Quantity, RefNum, Remarks, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
              {idnum, TrimmedOrNull(a, 1), TrimmedOrNull(a, 2), Number(a, 3, 0.0),
               supervisor.isEmpty() ? db::Arg() : db::Arg(supervisor), Number(a, 5, 1.0),
               TrimmedOrNull(a, 6), Clipped(RawText(a, 7), 255)});
    return {};
}

// Posts to the visit's bill every request of the department that this connection's latest save wrote for the
// visit (of that user when one is given) and that is not charged yet; each request takes the reference (a
// laboratory reference drawn for the whole charge, or, without one, the request's own number). Returns how many
// were charged.
int ChargeDepartment(db::Connection& c, const QString& idnum, const QString& department, const QString& user,
                     const QString& reference)
{
    if (idnum.isEmpty())
        throw db::Error(QStringLiteral("The visit number of the direct charging is required."));
    const QString bill = idnum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)
                             ? QStringLiteral("BILLING..tbBillOPDailyOut")
                             : QStringLiteral("BILLING..tbBillDailyBill");
    const db::Recordset rows = c.OpenRecordset(
        QStringLiteral("SELECT r.RequestNum, r.HospNum, r.ItemID, r.Description, r.Quantity, r.Amount, r.UserID, "
                       "r.StationID, r.DoctorID FROM STATION..tbNurse_DepartmentCharging d "
                       "JOIN STATION..tbNurseCommunicationFile r ON r.RequestNum = d.RequestNum "
                       "WHERE d.SessionID = @@SPID AND d.IDNum = ? AND d.RevenueID = ? AND (? = 0 OR d.UserID = ?) "
                       "AND r.ChargeRefNum IS NULL AND ISNULL(LTRIM(RTRIM(r.RECORDSTATUS)), '') = '' "
                       "ORDER BY d.RequestNum"),
        {idnum, department, user.isEmpty() ? 0 : 1, user.isEmpty() ? QStringLiteral("") : user});
    int charged = 0;
    for (const std::vector<QVariant>& row : rows.Rows()) {
        const QString requestNum = row[0].toString();
        const QString ref = reference.isEmpty() ? requestNum.left(10) : reference;
        c.Execute(QStringLiteral("INSERT INTO %1 (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, "
                                 "Amount, TransDate, UserID, StationID, DoctorID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)")
                      .arg(bill),
                  {row[1], idnum, department, row[2], Clipped(row[3].toString(), 100), ref, row[4], row[5],
                   Clipped(row[6].toString(), 10), row[7], row[8]});
        c.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET ChargeRefNum = ?, ChargeDate = GETDATE() "
                                 "WHERE RequestNum = ?"),
                  {ref, requestNum});
        ++charged;
    }
    return charged;
}

// LABORATORY..Lab_NurseCharging2: the laboratory requests of this connection's latest save for the visit, charged at
// once under one laboratory reference number, which the save's laboratory work rows keep.
db::Recordset LabNurseCharging2(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    const bool any = !c.OpenRecordset(QStringLiteral("SELECT TOP 1 d.RequestNum FROM STATION..tbNurse_DepartmentCharging d "
                                                     "JOIN STATION..tbNurseCommunicationFile r ON r.RequestNum = d.RequestNum "
                                                     "WHERE d.SessionID = @@SPID AND d.IDNum = ? AND d.RevenueID = 'LB' "
                                                     "AND r.ChargeRefNum IS NULL"),
                                      {idnum})
                          .IsEOF();
    if (!any)
        return {};
    const QString reference = NumberText(QStringLiteral("LR"), DrawNumber(c, "LABREFERENCE"));
    ChargeDepartment(c, idnum, QStringLiteral("LB"), QString(), reference);
    // The laboratory's own list of the exams it charged, which the posted-exams reprints read.
    c.Execute(QStringLiteral("INSERT INTO LABORATORY..tbLBPostedExam (RefNum, RequestNum, IdNum, StationID, LabExamID, "
                             "SectionID, Specimen, Stat, Transplant, Dialysis, ChargeDate, Nurse, ChargedBy) "
                             "SELECT ?, RequestNum, IDNUM, StationID, ItemID, SectionID, Specimen, Stat, TransplantFlag, "
                             "DialysisFlag, GETDATE(), UserID, UserID FROM STATION..tbNurseCommunicationFile "
                             "WHERE IDNUM = ? AND RevenueID = 'LB' AND ChargeRefNum = ?"),
              {reference, idnum, reference});
    c.Execute(QStringLiteral("UPDATE STATION..tbNurse_StatRequest SET ReferenceNum = ? WHERE SessionID = @@SPID "
                             "AND RequestNum IN (SELECT RequestNum FROM STATION..tbNurseCommunicationFile "
                             "WHERE IDNUM = ? AND ChargeRefNum = ?)"),
              {reference, idnum, reference});
    return {};
}

// sp_Nurse_Save_XRCharging and the like: the department's requests of the user's latest save on this connection for
// the visit, charged at once. Arguments: visit, user.
NativeProcedure DepartmentCharging(const char* department)
{
    const QString dept = QString::fromLatin1(department);
    return [dept](db::Connection& c, std::vector<QVariant>& a) {
        ChargeDepartment(c, Trimmed(a, 0), dept, Trimmed(a, 1), QString());
        return db::Recordset();
    };
}

// sp_Nurse_Get_RequestNum_ReferenceNum: arguments visit, user, request number, flag. With an empty flag the
// laboratory request number of the user's latest save on this connection (column RequestNum); with "X" the
// laboratory reference that request was charged under (column ReferenceNum). No row when there is none.
db::Recordset GetRequestNumReferenceNum(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    const QString user = Trimmed(a, 1);
    if (Trimmed(a, 3).compare(QLatin1String("X"), Qt::CaseInsensitive) == 0)
        return c.OpenRecordset(QStringLiteral("SELECT ChargeRefNum AS ReferenceNum FROM STATION..tbNurseCommunicationFile "
                                              "WHERE RequestNum = ? AND IDNUM = ? AND ChargeRefNum IS NOT NULL"),
                               {Trimmed(a, 2), idnum});
    return c.OpenRecordset(QStringLiteral("SELECT TOP 1 s.RequestNum FROM STATION..tbNurse_StatRequest s "
                                          "JOIN STATION..tbNurseCommunicationFile r ON r.RequestNum = s.RequestNum "
                                          "WHERE s.UserID = ? AND s.SessionID = @@SPID AND r.IDNUM = ? "
                                          "ORDER BY s.RequestNum"),
                           {user, idnum});
}

// sp_Nurse_Revoke_Request: the pending request revoked by the user with the reason. A request charged at once gets
// its charge reversed on the bill. Refused when the request is not pending (processed or revoked meanwhile).
db::Recordset RevokeRequest(db::Connection& c, std::vector<QVariant>& a)
{
    const QString requestNum = Trimmed(a, 0);
    const QString user = Trimmed(a, 1);
    if (requestNum.isEmpty() || user.isEmpty())
        throw db::Error(QStringLiteral("sp_Nurse_Revoke_Request: the request number and the user are required."));
    const db::Recordset request = c.OpenRecordset(
        QStringLiteral("SELECT IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, Amount, ChargeRefNum "
                       "FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ? "
                       "AND ISNULL(LTRIM(RTRIM(RECORDSTATUS)), '') = ''"),
        {requestNum});
    if (request.IsEOF())
        throw db::Error(QStringLiteral("Request %1 is not pending; it was not revoked.").arg(requestNum));
    c.Execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RECORDSTATUS = 'R', RevokeBy = ?, "
                             "RevokeDate = GETDATE(), RevokeRemarks = ? WHERE RequestNum = ? "
                             "AND ISNULL(LTRIM(RTRIM(RECORDSTATUS)), '') = ''"),
              {user, Clipped(RawText(a, 2), 255), requestNum});
    const QString charge = request.Text(QStringLiteral("ChargeRefNum"));
    if (!charge.isEmpty()) {
        const QString idnum = request.Text(QStringLiteral("IDNUM"));
        c.Execute(QStringLiteral("INSERT INTO %1 (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, "
                                 "Amount, TransDate, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)")
                      .arg(idnum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)
                               ? QLatin1String("BILLING..tbBillOPDailyOut")
                               : QLatin1String("BILLING..tbBillDailyBill")),
                  {request.Value(QStringLiteral("HospNum")), idnum, request.Value(QStringLiteral("RevenueID")),
                   request.Value(QStringLiteral("ItemID")),
                   Clipped(request.Text(QStringLiteral("Description")), 100), charge,
                   -request.Value(QStringLiteral("Quantity")).toDouble(), request.Value(QStringLiteral("Amount")),
                   Clipped(user, 10)});
    }
    return {};
}

} // namespace

void InstallNativeRequestSave(Catalog& catalog)
{
    const QString station = QStringLiteral("STATION");
    catalog.AddNative(station, QStringLiteral("Nurse_AppendNurseLogBook"), AppendNurseLogBook, true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_SaveStatRequest"), SaveStatRequest, true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"), AppendBillAdjustInfo, true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Get_RequestNum_ReferenceNum"), GetRequestNumReferenceNum);
    catalog.AddNative(QStringLiteral("LABORATORY"), QStringLiteral("Lab_NurseCharging2"), LabNurseCharging2, true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Save_XRCharging"), DepartmentCharging("XR"), true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Save_USCharging"), DepartmentCharging("US"), true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Save_CTCharging"), DepartmentCharging("CT"), true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Save_HSCharging"), DepartmentCharging("HS"), true);
    catalog.AddNative(station, QStringLiteral("sp_Nurse_Revoke_Request"), RevokeRequest, true);
}

} // namespace suitedb
