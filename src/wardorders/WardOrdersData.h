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
    QDateTime RequestDate; // 9 sent as "mm/dd/yyyy hh:mm:ss AM/PM"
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
// The request form reprint (frmRequestReprint) is here too. (WardOrdersData_DietDialysis.cpp)

// The ward-order request transactions of a visit for one department ("PH", "CS"): date and time requested,
// requesting nurse, number of items, the transaction's key; and the items of one transaction by its key: code,
// description, frequency, quantity, remarks. The visit number goes as the chart shows it.
db::Recordset RequestTransactions(db::Connection& connection, const QString& revenueId, const QString& idNum);
db::Recordset RequestItems(db::Connection& connection, const QString& revenueId, const QString& idNum,
                           const QString& requestKey);

// The admission's current diet (PATIENT_DATA..tbPatient2 with the diet's name); nullopt when the visit has no row.
struct CurrentDiet {
    QString DietID;
    QString Diet;        // the name of DietID, empty when the code is not in the diet list
    QString DietRemarks;
};
std::optional<CurrentDiet> ReadCurrentDiet(db::Connection& connection, const QString& idNum);

// STATION..Nurse_AppendDiet: the seven values in their order.
struct DietOrder {
    QString IdNum;        // 1 as the chart shows it
    QString HospNum;      // 2 as the chart shows it
    QString DietID;       // 3
    QDateTime DietDate;   // 4 "mm/dd/yyyy hh:mm:ss AM/PM"
    QString Remarks;      // 5 apostrophes already turned into backquotes
    QString UserName;     // 6 the name of the nurse who signed in for the post
    QString ExtraMeal;    // 7 "Y" or empty
};
void AppendDiet(db::Connection& connection, const DietOrder& order);
// STATION..sp_Save_Station_Logs: visit, remark, user ID, station.
void SaveStationLog(db::Connection& connection, const QString& idNum, const QString& remarks, const QString& userId,
                    const QString& stationId);

// The dialyzers whose description begins with the text (taken literally), by description: DialyzerID, Description.
db::Recordset Dialyzers(db::Connection& connection, const QString& prefix);
// The descriptions of the active access types, by their number.
QStringList AccessTypes(db::Connection& connection);
// The date and time a pending notification of the visit was sent (the first found); nullopt when none is pending.
std::optional<QDateTime> PendingHemodialysisNotification(db::Connection& connection, const QString& idNum);
// The class of an admission (tbPatient2.PatientClass) and of an ER visit (tbERMaster.PatientClassification); a
// NULL class is empty, nullopt when the visit has no row.
std::optional<QString> AdmissionClass(db::Connection& connection, const QString& idNum);
std::optional<QString> ERVisitClassification(db::Connection& connection, const QString& idNum);

// HEMODIALYSIS..sp_Save_Hemodialysis_Request: the 24 values in their order, texts as the window holds them.
struct HemodialysisRequest {
    QString HospNum;          // 1
    QString IdNum;            // 2
    QDateTime Transdate;      // 3 the time of sending
    QString WardID;           // 4
    QString RoomID;           // 5
    QString PatientClass;     // 6 "P", "S" or empty
    QDateTime HemoDate;       // 7 the treatment's date and time
    QString Duration;         // 8
    QString AccessType;       // 9
    QString DialyzerID;       // 10
    QString ConsultantID;     // 11
    QString ResidentID;       // 12
    QString Diagnosis;        // 13
    QString Dialyzate;        // 14
    QString Heparin;          // 15
    QString Others;           // 16
    QString ProtamineSulfate; // 17
    QString TransactionType;  // 18 "0" cash, "1" charge
    QString PatientType;      // 19 "I" or "O"
    QString TreatmentType;    // 20 "0" to "3"
    QString PriorityLevel;    // 21 "0" to "2"
    QString BFR;              // 22
    QString DFR;              // 23
    QString UserID;           // 24 the signed-in user's employee code
};
void SaveHemodialysisRequest(db::Connection& connection, const HemodialysisRequest& request);
// The notifications the station sent, as the unit's procedure returns them (the second column is the number).
db::Recordset HemodialysisRequests(db::Connection& connection, const QString& stationId);
// Revokes a pending notification of the station; an error when it is not one.
void RevokeHemodialysisRequest(db::Connection& connection, const QString& notification, const QString& stationId,
                               const QString& userId);

} // namespace wardorders::data
