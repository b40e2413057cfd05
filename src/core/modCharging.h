#pragma once

// The look-ups the charging windows run while a line is entered, priced, posted or returned, and the commands that
// keep the lines of a credit memo. Each runs one read or one command on the signed-in user's connection (Conn()).
// Unless a function says otherwise it traps nothing: a database error reaches the caller as db::Error, and the
// caller's handler shows the error box.

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <vector>

class QLabel;

namespace core {

// The inventory location of the department of the line being entered; set by CheckRevenueLocationID.
inline QString ItemLocationID;
// The patient's last PD transaction, set by CheckZFirstPackage.
inline QString ZPackageLastTransaction;
// Puts the values above back to their program-start values (empty).
inline void ResetChargingValues()
{
    ItemLocationID.clear();
    ZPackageLastTransaction.clear();
}

// The accounts-receivable code of a charge line (STATION..sp_Get_ARCodes); empty when there is none. Family "ERM";
// type "1" a line entered, "2" the revoke of a posted charge, "3" a line of the receivable update.
QString GetARCode(const QString& revenueId, const QString& family, const QString& typeDigit);

// The rate class (rate letter) of a room; empty when the room has none.
QString GetRoomClassification(const QString& roomCode);

// The package's price at rate letter A to E, as number text with a blank before a price that is not negative
// (" 150"); empty for another letter, a package that is not found or a price that is not set.
QString GetPackageRate(const QString& packageCode, const QString& rateLetter);

// True when the item was posted today and the user declined to repeat it.
bool CheckItemPostedToday(const QString& idNum, const QString& itemCode, const QString& revenueId);

// True when a data row of the entry grid (rows 1 on) has department "ER" in column 1, blanks around ignored.
template <class Grid>
bool GridHasERDepartment(const Grid& grid)
{
    for (int row = 1; row <= grid.Rows() - 1; ++row)
        if (grid.TextMatrix(row, 1).trimmed() == QLatin1String("ER"))
            return true;
    return false;
}

// InventoryType of the location ("C" central supply, anything else pharmacy); empty when not found.
QString GetInventoryType(const QString& locationId);

// Shows the charge-slip counter of PATIENT_DATA..tbERChargeSlip in the label (first emptied, then the counter's
// trimmed text); without a counter row the label is left as it is. A null label only reads.
void ShowChargeSlipCounter(QLabel* label);

// True when the reference number already stands as Refnum in billing (in-patient or out-patient) or the stock card.
bool IsReferenceUsed(const QString& refNum);

// Draws the next charge-slip number, "C" + counter + "T", from the installation's one counter row
// (PATIENT_DATA..tbERChargeSlip), which every station and the registration's ER fee share. The counter is read and
// raised as one atomic step (a savepoint of the caller's transaction, or a transaction of its own); a station that
// raised it in between makes the step read it again, a few times at most. A number already used as a reference in
// billing or the stock card is passed over (and consumed), at most kChargeSlipSkips times. Throws db::Error, with
// nothing drawn, when there is no counter row, the counter is no number, or no free number was found. `afterRead`
// runs after each read of the counter, before its update.
inline constexpr int kChargeSlipSkips = 1000;
QString DrawChargeSlipNumber(const std::function<void()>& afterRead = {});

// The doctor's fee at the rate class; 0 when there is none.
double GetDoctorRate(const QString& doctorCode, const QString& rateClass);

// True when the doctor has an active fee (Status 1) above 0 in the fee lists.
bool HasDoctorBillRates(const QString& doctorCode);

// True when the department is a stock department; its inventory location then goes into ItemLocationID. A service
// department, an unknown one and a database error (after the error box) give False and leave ItemLocationID.
bool CheckRevenueLocationID(const QString& revenueId);

// Empties the print lines of one user, visit and credit memo (Inventory.dbo.Pharma_EraseCM). The values go as they
// are; one longer than 10 characters is refused with db::Error before anything is sent.
void EraseCreditMemo(const QString& userId, const QString& idNum, const QString& refNum);

// True when the credit-memo number already stands in CreditMemoNum of the stock card.
bool IsCreditMemoUsed(const QString& creditMemoNum);

// Adds one print line of a credit memo (Inventory.dbo.Pharma_AppendCM). The description is cut to its first 90
// characters; the other texts longer than 10 characters are refused with db::Error before anything is sent.
void AppendCreditMemoLine(const QString& userId, const QString& refNum, const QString& description, double quantity,
                          double amount, const QString& chargeSlip, qint16 quantityIssued, const QString& idNum);

// One line of a credit memo as AppendCreditMemoLine takes it.
struct CreditMemoLine {
    QString description;
    double quantity = 0;
    double amount = 0;
    QString chargeSlip;
    qint16 quantityIssued = 0;
};

// Replaces the print lines of the credit memo by these lines: the erase and every append in one transaction (a
// savepoint of the caller's transaction when one is open), so that a failure leaves the old lines whole. The error
// then reaches the caller.
void RebuildCreditMemo(const QString& userId, const QString& idNum, const QString& refNum,
                       const std::vector<CreditMemoLine>& lines);

// The quantity of the item in stock at the location (INVENTORY..Drug_Invent); 0 when not found. Both values go as
// they are.
qint32 GetDrugOnHand(const QString& locationId, const QString& itemCode);

// The HMO price of the item for the visit at its rate class; 0 for a patient who is not an HMO patient, a visit
// without a rate class, an item without an HMO price and on any error (without a message).
double GetHMORate(const QString& idNum, const QString& roomCode, const QString& revenueId, const QString& itemCode);

// True when the patient is under the PD First Z-package; sets ZPackageLastTransaction (empty first). A database
// error shows the error box and gives False.
bool CheckZFirstPackage(const QString& patient);

// True when the item is ware of the PD Z-package. A database error shows the error box and gives False.
bool IsZPackageItem(const QString& itemCode);

// ---- Reading the values the look-ups return.

// A field's value as the program shows it: Null as the empty text, a date or date-time (as the server sends it or
// as the embedded database stores it) as its general date text ("5/1/2024 10:30:00 AM"), anything else as its text.
QString FieldText(const QVariant& value);

// A field's value as a number: ifNull for Null, the number of a text as Val reads it.
double FieldNumber(const QVariant& value, double ifNull);

} // namespace core
