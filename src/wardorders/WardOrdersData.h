#pragma once

// The reads and writes of wardorders: one function per statement or procedure, taking the connection and typed rows whose
// members carry the columns' names. The statement texts and the argument orders live in the WardOrdersData_*.cpp
// files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace wardorders::data {

// ---- The menu and the request windows: frmPharmacyRequest, frmPHEntry, frmCSREntry, frmRequestReprint. (WardOrdersData_<area>.cpp)

// ---- The returns and the posted items: frmReturn, frmListPosted. (WardOrdersData_Returns.cpp)

// The unit amount actually charged for the item on the charge slip (INVENTORY..Pharma_GetActualAmount), "##########.##";
// "0" when the slip has no such item.
QString ActualAmount(db::Connection& c, const QString& chargeSlip, const QString& itemCode);

// What an issue (visit, item, charge slip) may still take back: the quantity the department ("PH" or "CS") issued
// less the returns posted against it ("PC" or "CC"), as the nurse log book holds them.
double ReturnableQuantity(db::Connection& c, const QString& idNum, const QString& issuingDept,
                          const QString& returningDept, const QString& itemCode, const QString& chargeSlip);

// True when a return already sent to a department carries the credit-memo number.
bool IsCreditMemoSent(db::Connection& c, const QString& creditMemo);

// The station stamped on the nurse log book's rows of the issue (visit, item, charge slip): the issue itself
// ("PH" or "CS") and its earlier returns ("PC" or "CC").
void StampLogBook(db::Connection& c, const QString& stationCode, const QString& idNum, const QString& issuingDept,
                  const QString& returningDept, const QString& itemCode, const QString& chargeSlip);

// One returned line for STATION..sp_Nurse_Save_CreditMemo_CommunicationFile, the members in the procedure's order.
struct CreditMemoLine {
    QString HospNum, IdNum, RevenueID, ItemID;
    double QtyIssued = 0, QtyReturned = 0, Amount = 0;
    QString ChargeSlip, CreditMemoNum, Remarks, UserID, StationID;
};
void SaveCreditMemoCommunicationFile(db::Connection& c, const CreditMemoLine& line);

// One returned line's bill adjustment (STATION..sp_Nurse_Append_tbBillAdjustInfo), the members in the procedure's
// order.
struct ReturnBillAdjustment {
    QString IdNum, RevenueID, ItemID;
    double Amount = 0;
    QString SupervisorID;
    double Quantity = 0;
    QString RefNum, Remarks;
};
void AppendBillAdjustInfo(db::Connection& c, const ReturnBillAdjustment& row);

// The remarks on every stock-card row of the credit memo.
void SetCreditMemoRemarks(db::Connection& c, const QString& creditMemo, const QString& remarks);

// The remarks of the first bill adjustment recorded under the reference (Null as empty); empty without one.
QString BillAdjustRemarks(db::Connection& c, const QString& refNum);

// The returned lines of a credit memo of the visit (Inventory.dbo.Pharma_GetCMPrint).
db::Recordset CreditMemoPrint(db::Connection& c, const QString& idNum, const QString& refNum);

// The generic name of an item of the item master; empty when it has none.
QString ItemGenericName(db::Connection& c, const QString& itemCode);

// ---- The diet change and the hemodialysis notification: frmPostDiet, frmNotificationforHemodialysis. (WardOrdersData_<area>.cpp)

} // namespace wardorders::data
