// The statements of the returns window and the posted-items list.

#include "wardorders/WardOrdersData.h"

#include "platform/db/Error.h"
#include "platform/vb/Format.h"

namespace wardorders::data {

// A charge slip and item without a row give the text "0", so the caller gets a printable amount in
// either case.
QString ActualAmount(db::Connection& c, const QString& chargeSlip, const QString& itemCode)
{
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("INVENTORY..Pharma_GetActualAmount"), {chargeSlip, itemCode});
    if (rs.IsEOF())
        return QStringLiteral("0");
    return vb::Format(rs.Value(QStringLiteral("Amount")), QStringLiteral("##########.##"));
}

// Rows under the issuing and the returning department are added into one signed figure. ISNULL
// makes the sum 0 when no row matches. The visit, item and charge slip are trimmed before binding;
// the two department codes are bound as passed.
double ReturnableQuantity(db::Connection& c, const QString& idNum, const QString& issuingDept,
                          const QString& returningDept, const QString& itemCode, const QString& chargeSlip)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ISNULL(SUM(Quantity), 0) FROM STATION..tbNurseLogBook WHERE IDNum = ? AND ItemID = ? "
                       "AND ReferenceNum = ? AND RevenueID IN (?, ?)"),
        {idNum.trimmed(), itemCode.trimmed(), chargeSlip.trimmed(), issuingDept, returningDept});
    return rs.IsEOF() ? 0 : rs.Value(0).toDouble();
}

bool IsCreditMemoSent(db::Connection& c, const QString& creditMemo)
{
    // Existence is the whole answer, so TOP 1 stops at the first match and the value itself is not
    // read.
    return !c.OpenRecordset(QStringLiteral("SELECT TOP 1 CreditMemoNum FROM STATION..tbNurseCommunicationFile "
                                           "WHERE CreditMemoNum = ?"),
                            {creditMemo.trimmed()})
                .IsEOF();
}

void StampLogBook(db::Connection& c, const QString& stationCode, const QString& idNum, const QString& issuingDept,
                  const QString& returningDept, const QString& itemCode, const QString& chargeSlip)
{
    // Every log book row of the visit, item and charge slip under either department gets the
    // station, so several postings of one item are stamped together.
    c.Execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET StationID = ? WHERE IDNum = ? AND RevenueID IN (?, ?) "
                             "AND ItemID = ? AND ReferenceNum = ?"),
              {stationCode.trimmed(), idNum, issuingDept, returningDept, itemCode.trimmed(), chargeSlip.trimmed()});
}

void SaveCreditMemoCommunicationFile(db::Connection& c, const CreditMemoLine& l)
{
    // The values are bound by position, not by name: their order here has to stay the procedure's
    // parameter order.
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"),
                       {l.HospNum, l.IdNum, l.RevenueID, l.ItemID, l.QtyIssued, l.QtyReturned, l.Amount, l.ChargeSlip,
                        l.CreditMemoNum, l.Remarks, l.UserID, l.StationID});
}

void AppendBillAdjustInfo(db::Connection& c, const ReturnBillAdjustment& r)
{
    // Positional as well: Amount comes before SupervisorID and Quantity after it, which is not the
    // order one would expect.
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                       {r.IdNum, r.RevenueID, r.ItemID, r.Amount, r.SupervisorID, r.Quantity, r.RefNum, r.Remarks});
}

void SetCreditMemoRemarks(db::Connection& c, const QString& creditMemo, const QString& remarks)
{
    // The remarks fill the first placeholder and the memo number the second. All stock card rows
    // of the memo get the same text.
    c.Execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET Remarks = ? WHERE CreditMemoNum = ?"),
              {remarks, creditMemo});
}

QString BillAdjustRemarks(db::Connection& c, const QString& refNum)
{
    // ORDER BY AdjustID makes TOP 1 definite: of several adjustments with this reference, the one
    // with the lowest AdjustID supplies the remarks. No row gives an empty string.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = ? ORDER BY AdjustID"), {refNum});
    return rs.IsEOF() ? QString() : rs.Text(0);
}

db::Recordset CreditMemoPrint(db::Connection& c, const QString& idNum, const QString& refNum)
{
    // The recordset is handed over unread and may hold no rows, so the caller tests for the end
    // before taking values.
    return c.OpenProcedure(QStringLiteral("Inventory.dbo.Pharma_GetCMPrint"), {idNum, refNum});
}

QString ItemGenericName(db::Connection& c, const QString& itemCode)
{
    const db::Recordset rs =
        c.OpenRecordset(QStringLiteral("SELECT GenericName FROM INVENTORY..tbInvMaster WHERE ItemID = ?"), {itemCode.trimmed()});
    // An unknown item gives an empty string, which a caller cannot tell from an item whose generic
    // name is blank.
    return rs.IsEOF() ? QString() : rs.Text(0);
}

} // namespace wardorders::data
