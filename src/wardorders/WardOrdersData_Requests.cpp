/*
 * Saves a ward request and its bypass note, and answers two pricing questions: the company price
 * of an item and whether a visit is on a company account. AppendWardRequest comes first when a
 * note is needed, because the number it returns is the note's RefNum. Nothing here opens a
 * transaction, so joining the two writes is up to the caller.
 */
#include "wardorders/WardOrdersData.h"

#include "platform/db/Recordset.h"

namespace wardorders::data {

QString AppendWardRequest(db::Connection& c, const WardRequestRow& r)
{
    // The procedure takes 23 values by position. Places 8, 12 and 19 to 22 have no member in the
    // row and are filled with constants, so removing one would shift all that follow.
    const db::Args args{r.HospNum,   r.IdNum,      r.PatientKind, r.ItemID,   r.Amount,      r.Quantity,
                        r.Dosage,    QStringLiteral(" "),
                        db::DateArg{r.RequestDate, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")},
                        r.RevenueID, r.DoctorID, QStringLiteral(" "),
                        r.UserID,    r.Remarks,    r.Description, r.StationID, r.Stat,       r.GenericFlag,
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0, r.DoctorName};
    const db::Recordset rs = c.ExecuteProcedure(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), args);
    return rs.IsEOF() ? QString() : rs.Text(QStringLiteral("RequestNum"));
}

void AppendWardBillAdjust(db::Connection& c, const WardBillAdjustRow& r)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                       {r.IdNum, r.RevenueID, r.ItemID, r.Amount, r.SupervisorID, r.Quantity, r.RefNum, r.Remarks});
}

std::optional<double> CompanyPrice(db::Connection& c, const QString& itemCode, const QString& location)
{
    const db::Recordset rs =
        c.OpenProcedure(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {itemCode.trimmed(), location});
    // A NULL price counts as no price, so it is not taken for a price of 0.
    if (rs.IsEOF() || rs.IsNull(QStringLiteral("CompanyPrice")))
        return std::nullopt;
    return rs.Value(QStringLiteral("CompanyPrice")).toDouble();
}

bool HasCompanyAccount(db::Connection& c, const QString& idNum)
{
    const QString visit = idNum.trimmed();
    // Both "1234B" and "1234b" go to the outpatient table, "1234" to the other.
    const QString table = visit.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)
                              ? QStringLiteral("PATIENT_DATA..tboutpatient")
                              : QStringLiteral("PATIENT_DATA..tbPatient");
    // Only the table name, one of two literals, is put into the text; the visit number is bound.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum FROM %1 "
                       "WHERE IDNum = ?")
            .arg(table),
        {idNum});
    if (rs.IsEOF())
        return false;
    // HospNum 1001 with AccountNum 1001 gives false, with AccountNum C25 true.
    return rs.Text(QStringLiteral("HospNum")) != rs.Text(QStringLiteral("AccountNum"));
}

} // namespace wardorders::data
