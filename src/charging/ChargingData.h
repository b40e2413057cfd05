#pragma once

// The charge slip's reads and writes: one function per statement or procedure, taking the connection and typed rows
// whose members carry the columns' names. The statement texts and the argument orders live in the
// ChargingData_*.cpp files, one per concern; the handlers fill the rows, call, and show the outcome.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace charging::data {

// ---- The charge window: the visit, posting and printing, the posted list and revoke, the slip counter
// (ChargingData_Post.cpp).

struct ChargeVisitValues {
    QString RoomClass;
    QString Membership;
    QString AdmissionType;
    QString AccountNum;
    QString Company;
};
// What the charge window reads for its own visit: the rate class (the admission's room's, "A" for an out-patient
// visit), the membership and admission type, the account and its company.
ChargeVisitValues ReadChargeVisit(db::Connection& c, const QString& idNum, const QString& room);
// The visit's account is closed (its billing date is set). Inside a save's transaction `locked` reads the visit
// with the server's update lock held to the end of the transaction, so that billing cannot close it meanwhile.
bool VisitAccountClosed(db::Connection& c, const QString& idNum, bool locked = false);
// The stock on hand of an item at a location (0 without a stock row), read under the update lock that holds it
// to the end of the caller's transaction.
double LockedStockOnHand(db::Connection& c, const QString& locationId, const QString& itemId);

// The print buffer: a post empties its own slip's lines (and lines left over for more than a day) before it fills
// them; the other slips' lines stay.
void ClearChargePrint(db::Connection& c, const QString& slip);
struct ChargePrintLine {
    QString ItemID, Amount, Quantity, RevenueID, Description; // as the grid shows them
};
void SaveChargePrint(db::Connection& c, const QString& slip, const ChargePrintLine& line);
void ReprintChargeSlip(db::Connection& c, const QString& slip);

// The stock-card row just written for the item under the slip and not yet given a package (the first one).
std::optional<qint64> UnpackagedStockCardRow(db::Connection& c, const QString& idNum, const QString& itemId,
                                             const QString& refNum);
void SetStockCardPackage(db::Connection& c, qint64 sequenceNumber, const QString& packageId);

// STATION..Nurse_AppendCharging: one service line, 21 arguments.
struct ServiceCharge {
    QString HospNum, IdNum, ItemID, Amount, Quantity, TransDate, RevenueID, UserID, Description, InOutPatient, RoomID,
        StationID, DoctorCode, RefNum, ARCode, DoctorName, PackageID;
    double MarkUp = 0;
};
void AppendCharging(db::Connection& c, const ServiceCharge& line);

// STATION..sp_Save_Oxygen_Monitoring.
struct OxygenReading {
    QString IdNum, RefNum, ItemID;
    double InitialReading = 0, LastReading = 0;
    QString Quantity, Amount, TankNo, UserID, StationID;
};
void SaveOxygenMonitoring(db::Connection& c, const OxygenReading& row);

// STATION..sp_ER_InsertCardioMasterfile.
struct CardioCharge {
    QString HospNum, IdNum, ItemID, Amount, TransDate, DoctorCode, UserID, RefNum, Quantity, PatientType;
};
void InsertCardioMasterfile(db::Connection& c, const CardioCharge& row);
// The ER item is a heart-station procedure (its SectionID in BUILD_FILE..tbCoOtherRevenue is "HS").
bool IsHeartStationProcedure(db::Connection& c, const QString& itemCode);

// STATION..sp_Save_PackageItems_Unused.
struct UnusedPackageItem {
    QString IdNum, PackageID, RevenueID, SummaryCode, Quantity, Amount, LocationID, UserID, RefNum;
};
void SavePackageItemUnused(db::Connection& c, const UnusedPackageItem& row);

// The visit's HMO approval number (empty when none) and its update.
QString HMOApprovalNo(db::Connection& c, const QString& idNum);
void SetHMOApprovalNo(db::Connection& c, const QString& idNum, const QString& approvalNo);

// The posted list (PATIENT_DATA..List_All_ERCharges): department, item, description, quantity, amount, charge
// slip, date, user, location, package.
db::Recordset PostedCharges(db::Connection& c, const QString& hospNum, const QString& idNum, const QString& station);
// What is left of a posted line (PATIENT_DATA..sp_VerifyER_Charges); nullopt when the slip has no such line.
std::optional<double> RemainingAmount(db::Connection& c, const QString& idNum, const QString& itemId,
                                      const QString& refNum, const QString& revenueId);

// STATION..Nurse_UpdateCharging: the credit of a service line, 15 arguments.
struct ServiceCredit {
    QString HospNum, IdNum, ItemID, Amount, Quantity, TransDate, RevenueID, UserID, InOutPatient, RoomID, RefNum,
        ARCode, SupervisorID, Remarks;
};
void UpdateCharging(db::Connection& c, const ServiceCredit& line);
// STATION..sp_Nurse_Append_tbBillAdjustInfo for a credited stock line.
struct BillAdjustment {
    QString IdNum, RevenueID, ItemID;
    double Amount = 0;
    QString SupervisorID;
    double Quantity = 0;
    QString RefNum, Remarks;
};
void AppendBillAdjustInfo(db::Connection& c, const BillAdjustment& row);

// The charge-slip counter (PATIENT_DATA..tbERChargeSlip's one row): its trimmed text, nullopt without a row; the
// counter set to a value on every row (the number of rows changed).
std::optional<QString> ChargeSlipCounter(db::Connection& c);
int SetChargeSlipCounter(db::Connection& c, qint64 value);

// ---- Item entry: departments, items, prices, quantities, packages (ChargingData_Entry.cpp).

// The company price of a stock item at the location (INVENTORY..sp_Get_CompanyPrice); nullopt when none is set.
std::optional<double> CompanyPrice(db::Connection& c, const QString& itemCode, const QString& locationId);
// Stock items of this visit take the company price: an out-patient visit ("...B") charged to an account of its own,
// an admission with a health-insurance type other than "NN" (an empty one included) or charged to an account.
bool TakesCompanyPrice(db::Connection& c, const QString& idNum);
// The company mark-up rate (per cent) of the visit: STATION..tbCoMarkUp's rate for an admission of type "9";
// empty for any other visit. The charge window reads it for its visit at site ORQ.
QString VisitCoMarkUpRate(db::Connection& c, const QString& idNum);

// An ER package of the package list and one of its items (STATION..sp_Get_AdmPackages, sp_Get_ADMPackage_Items).
struct ERPackage {
    QString PackageID;
    QString Description;
    QString Amount;
};
struct ERPackageItem {
    QString Mark; // the first column; its text is not used
    QString ItemID;
    QString RevenueID;
    QString Description;
    QString Quantity;
    QString Amount;
    QString LocationID;
    QString State; // "1" selected, "2" unused
};
std::vector<ERPackage> ERPackages(db::Connection& c);
std::vector<ERPackageItem> ERPackageItems(db::Connection& c, const QString& packageId);

// ---- The dialogs: tank reading, pipe, doctor's fees, mark-ups, discount, CDF (ChargingData_Dialogs.cpp).

// The tank's newest recorded use (INVENTORY..tbCSROxygen) for the oxygen item and tank number (both trimmed).
struct TankReading {
    QString TankNum;
    double InitialR = 0;
    double LastR = 0;
};
std::optional<TankReading> LastTankReading(db::Connection& c, const QString& itemId, const QString& tankNum);

// The active fees of a doctor (Status 1, Amount above 0), by description.
struct DoctorFee {
    QString Description;
    double Amount = 0;
};
std::vector<DoctorFee> ActiveDoctorFees(db::Connection& c, const QString& doctorId);

// The ER mark-up types (STATION..tbERMarkUp).
struct MarkUpType {
    QString MarkupID;
    QString Markup; // the value as stored
    QString Description;
    QString Status;    // "A" active, "I" inactive
    QString Operation; // "*" a fraction of the unit price, "+" an amount added
};
std::vector<MarkUpType> MarkUpTypes(db::Connection& c);                                   // all, by code
std::vector<MarkUpType> MarkUpTypesStartingWith(db::Connection& c, const QString& text); // by description
std::vector<MarkUpType> ActiveMarkUpTypes(db::Connection& c);                             // status "A", by code
std::optional<MarkUpType> SearchERMarkup(db::Connection& c, const QString& code);
// Inserts a type under code "NEW" (the procedure draws its code), else updates the type with that code.
void SaveERMarkupValues(db::Connection& c, const QString& code, const QString& value, const QString& description,
                        const QString& status, const QString& operation);

// The pipe oxygen: the hourly item of section "OX" flagged as open/close, and the visit's open pipe.
struct PipeItem {
    QString Code;
    QString Description;
    double RateA = 0;
};
std::optional<PipeItem> OpenClosePipeItem(db::Connection& c);
struct OpenPipe {
    QString IdNum;
    bool Open = false;
    QDateTime OpeningTime;
};
std::optional<OpenPipe> VisitOpenPipe(db::Connection& c, const QString& idNum);
// STATION..sp_OpenCloseTank: status "0" opens a pipe at the starting time, "1" closes the visit's open pipe with
// its amount.
void OpenCloseTank(db::Connection& c, const QString& stationCode, const QString& hospNum, const QString& idNum,
                   const QString& itemCode, const QString& startingTime, const QString& userId,
                   const QString& amount, const QString& status);

} // namespace charging::data
