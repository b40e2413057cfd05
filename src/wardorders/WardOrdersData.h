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
// (WardOrdersData_Requests.cpp)

// One requested medicine or supply as STATION..Nurse_AppendNurseLogBook takes it (23 positional arguments; the
// cells go as the grid holds them).
struct WardRequestRow {
    QString HospNum;      // 1
    QString IdNum;        // 2 the visit
    QString PatientKind;  // 3 InOutPatient
    QString ItemID;       // 4
    QString Amount;       // 5
    QString Quantity;     // 6
    QString Dosage;       // 7 (central supply: empty)
    QString RequestDate;  // 9 "mm/dd/yyyy hh:mm:ss AM/PM"
    QString RevenueID;    // 10 "PH" or "CS"
    QString DoctorID;     // 11 the requesting doctor
    QString UserID;       // 13 the user who signed in for the save
    QString Remarks;      // 14
    QString Description;  // 15
    QString StationID;    // 16
    QString Stat;         // 17 the row's STAT cell
    QString GenericFlag;  // 18 pharmacy: "1" a request by generic name; central supply "0"
    QString DoctorName;   // 23
};
// Writes the request (pending) and gives the request number the procedure drew for it (empty when none came back).
QString AppendWardRequest(db::Connection& c, const WardRequestRow& r);

// The bypass note of one saved request (STATION..sp_Nurse_Append_tbBillAdjustInfo, 8 arguments).
struct WardBillAdjustRow {
    QString IdNum;
    QString RevenueID;
    QString ItemID;
    double Amount = 0;
    QString SupervisorID;
    double Quantity = 0;
    QString RefNum; // the request number
    QString Remarks;
};
void AppendWardBillAdjust(db::Connection& c, const WardBillAdjustRow& r);

// INVENTORY..sp_Get_CompanyPrice: the item's price for company accounts at the location; nullopt without a row.
std::optional<double> CompanyPrice(db::Connection& c, const QString& itemCode, const QString& location);

// The visit is charged to a company account: its HospNum and AccountNum (null read as "") differ. The visit is read
// from PATIENT_DATA..tboutpatient when its trimmed number ends in "B", from PATIENT_DATA..tbPatient otherwise.
bool HasCompanyAccount(db::Connection& c, const QString& idNum);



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
