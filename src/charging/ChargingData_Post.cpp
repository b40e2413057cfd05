/*
 * Runs the statements behind posting, printing and revoking charges, from the look at the visit to
 * the slip counter. No function here begins or commits a transaction: the locking reads protect a
 * save only when the caller has one open around the read and the writes that depend on it. A post
 * clears its slip's print lines before saving new ones, and a stock-card row is found first and
 * given its package second. Most values travel as text, and many keys are trimmed on the way so
 * that padding does not spoil a match.
 */
#include "charging/ChargingData.h"

#include "platform/db/Recordset.h"

#include <algorithm>

namespace charging::data {

namespace {

// Turns NULL into an empty text and trims the rest, so the callers can test with isEmpty() or
// compare without caring about padding.
QString Field(const db::Recordset& rs, const char* name)
{
    const QVariant v = rs.Value(QString::fromLatin1(name));
    return db::IsNull(v) ? QString() : v.toString().trimmed();
}

// The tank of an oxygen line as the log keeps it: a whole number, NULL for none. Any other text is refused rather
// than cut to the number it starts with ("12/3" is no tank 12).
db::Arg TankNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return db::Arg();
    // toInt alone would let "+5" through, and "-0" too; the digit check refuses both. A number too
    // large for an int fails in toInt. "007" is accepted and sent as 7.
    bool ok = false;
    const int tank = t.toInt(&ok);
    if (!ok || tank < 0 || !std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); }))
        throw db::Error(QStringLiteral("The tank number \"") + t +
                        QStringLiteral("\" of the oxygen line is not a whole number. Read the tank again."));
    return db::Arg(tank);
}

} // namespace

// Gathers the values in steps, each of which may find nothing; the member then stays empty and the
// next step still runs.
ChargeVisitValues ReadChargeVisit(db::Connection& c, const QString& idNum, const QString& room)
{
    ChargeVisitValues v;
    const QString id = idNum.trimmed();
    const bool outPatient = id.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    // Both statements answer the same columns, though RoomID is read only for an admission.
    const db::Recordset visit = c.OpenRecordset(
        outPatient ? QStringLiteral("SELECT AccountNum, '' AS RoomID FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?")
                   : QStringLiteral("SELECT AccountNum, RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
        {id});
    if (!visit.IsEOF())
        v.AccountNum = Field(visit, "AccountNum");
    if (outPatient) {
        v.RoomClass = QStringLiteral("A");
    } else {
        // The room stored with the admission wins; the caller's `room` serves only when the visit
        // has no row or its RoomID is blank.
        QString roomId = visit.IsEOF() ? QString() : Field(visit, "RoomID");
        if (roomId.isEmpty())
            roomId = room.trimmed();
        const db::Recordset cls =
            c.OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {roomId});
        v.RoomClass = cls.IsEOF() ? QString() : Field(cls, "RoomClassID");
    }
    const db::Recordset membership =
        c.OpenProcedure(QStringLiteral("STATION..sp_Get_Patient_ADMTypeMembership"), {id});
    if (!membership.IsEOF()) {
        v.Membership = Field(membership, "Membership");
        v.AdmissionType = Field(membership, "ADMType");
    }
    // Only a visit with an account has a company to look up; the name stays empty when the account
    // is not in the company table.
    if (!v.AccountNum.isEmpty()) {
        const db::Recordset company = c.OpenRecordset(
            QStringLiteral("SELECT COMPANY FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = ?"), {v.AccountNum});
        if (!company.IsEOF())
            v.Company = Field(company, "COMPANY");
    }
    return v;
}

// Only a filled BillingDate counts as closed: a visit without a row, with NULL or with a blank
// text answers false.
bool VisitAccountClosed(db::Connection& c, const QString& idNum, bool locked)
{
    const QString id = idNum.trimmed();
    const bool outPatient = id.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    // UPDLOCK makes a second locked read of the same visit wait, and HOLDLOCK keeps the lock to
    // the end of the transaction. Without an open transaction the lock ends with the statement and
    // protects nothing afterwards.
    const db::Recordset rs = c.OpenRecordset(
        locked ? (outPatient ? QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbOutPatient WITH (UPDLOCK, "
                                              "HOLDLOCK) WHERE IdNum = ?")
                             : QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbPatient WITH (UPDLOCK, "
                                              "HOLDLOCK) WHERE IDNum = ?"))
               : (outPatient ? QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?")
                             : QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbPatient WHERE IDNum = ?")),
        {id});
    return !rs.IsEOF() && !rs.IsNull(QStringLiteral("BillingDate")) &&
           !rs.Value(QStringLiteral("BillingDate")).toString().trimmed().isEmpty();
}

double LockedStockOnHand(db::Connection& c, const QString& locationId, const QString& itemId)
{
    // The SUM adds up all rows of the item at the location. HOLDLOCK also covers the key range, so
    // a stock row cannot be inserted meanwhile where none was found. With 5 on hand and two saves
    // of 3, the second waits until the first commits and then reads 2, provided the first took its
    // stock off in the same transaction.
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ISNULL(SUM(OnHand), 0) AS OnHand FROM INVENTORY..tbInvOnHand WITH (UPDLOCK, HOLDLOCK) "
                       "WHERE LocationID = ? AND ItemID = ?"),
        {locationId.trimmed(), itemId.trimmed()});
    return rs.IsEOF() ? 0 : rs.Value(QStringLiteral("OnHand")).toDouble();
}

// Has to run before the slip's first SaveChargePrint; run later, it would delete the lines just
// saved. The age of leftovers is measured by the server's clock, not the workstation's.
void ClearChargePrint(db::Connection& c, const QString& slip)
{
    c.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = ? "
                             "OR PrintDate < DATEADD(day, -1, GETDATE())"),
              {slip.trimmed()});
}

void SaveChargePrint(db::Connection& c, const QString& slip, const ChargePrintLine& line)
{
    // The slip goes last and trimmed, the same form by which ClearChargePrint deletes.
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_SaveChargePrint"),
                       {line.ItemID, line.Amount, line.Quantity, line.RevenueID, line.Description, slip.trimmed()});
}

void ReprintChargeSlip(db::Connection& c, const QString& slip)
{
    c.ExecuteProcedure(QStringLiteral("PATIENT_DATA..sp_ER_ReprintChargeSlip"), {slip.trimmed()});
}

// Finds the row by visit, item and slip, taking the highest SequenceNumber when several match.
// NULL and an empty PackageID both count as not packaged.
std::optional<qint64> UnpackagedStockCardRow(db::Connection& c, const QString& idNum, const QString& itemId,
                                             const QString& refNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 SequenceNumber FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                       "AND RefNum = ? AND ISNULL(PackageID, '') = '' ORDER BY SequenceNumber DESC"),
        {idNum.trimmed(), itemId.trimmed(), refNum.trimmed()});
    if (rs.IsEOF() || rs.IsNull(QStringLiteral("SequenceNumber")))
        return std::nullopt;
    return rs.Value(QStringLiteral("SequenceNumber")).toLongLong();
}

// Once a row carries a package, UnpackagedStockCardRow passes over it. With the same item twice on
// a slip, each row must therefore be stamped before the next one is looked up.
void SetStockCardPackage(db::Connection& c, qint64 sequenceNumber, const QString& packageId)
{
    c.Execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE SequenceNumber = ?"),
              {packageId.trimmed(), sequenceNumber});
}

void AppendCharging(db::Connection& c, const ServiceCharge& l)
{
    // The arguments go by position, and four of them do not simply follow the struct: the fixed
    // "X" is the 8th, the fixed "D" the 12th, a NULL the 20th, and the mark-up closes the list as
    // a number. Inserting or dropping one shifts all that follow.
    c.ExecuteProcedure(QStringLiteral("STATION..Nurse_AppendCharging"),
                       {l.HospNum, l.IdNum, l.ItemID, l.Amount, l.Quantity, l.TransDate, l.RevenueID,
                        QStringLiteral("X"), l.UserID, l.Description, l.InOutPatient, QStringLiteral("D"), l.RoomID,
                        l.StationID, l.DoctorCode, l.RefNum.trimmed(), l.ARCode.trimmed(), l.DoctorName,
                        l.PackageID.trimmed(), db::Arg(), l.MarkUp});
}

// TankNumber throws while the arguments are still being built, so a bad tank text stops the call
// before the procedure runs and the error reaches the caller.
void SaveOxygenMonitoring(db::Connection& c, const OxygenReading& r)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                       {r.IdNum.trimmed(), r.RefNum, r.ItemID.trimmed(), r.InitialReading, r.LastReading,
                        r.Quantity.trimmed(), r.Amount.trimmed(),
                        TankNumber(r.TankNo), r.UserID,
                        r.StationID});
}

void InsertCardioMasterfile(db::Connection& c, const CardioCharge& r)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_ER_InsertCardioMasterfile"),
                       {r.HospNum, r.IdNum, r.ItemID, r.Amount, r.TransDate, r.DoctorCode, r.UserID,
                        r.RefNum.trimmed(), r.Quantity, r.PatientType});
}

// The lookup is limited to items of section 'ER', so a code that exists only under another section
// answers false, as an unknown code does.
bool IsHeartStationProcedure(db::Connection& c, const QString& itemCode)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT SectionID FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'ER' AND "
                       "OtherRevenueID = ?"),
        {itemCode.trimmed()});
    return !rs.IsEOF() && Field(rs, "SectionID") == QLatin1String("HS");
}

void SavePackageItemUnused(db::Connection& c, const UnusedPackageItem& r)
{
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Save_PackageItems_Unused"),
                       {r.IdNum.trimmed(), r.PackageID.trimmed(), r.RevenueID.trimmed(), r.SummaryCode.trimmed(),
                        r.Quantity.trimmed(), r.Amount.trimmed(), r.LocationID.trimmed(), r.UserID, r.RefNum});
}

// Reads the out-patient table only; a visit without a row there gives the same empty text as one
// without a number.
QString HMOApprovalNo(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT HMOApprovalNum AS ApprovalNo FROM PATIENT_DATA..tboutpatient WHERE IDNum = ?"),
        {idNum.trimmed()});
    return rs.IsEOF() ? QString() : Field(rs, "ApprovalNo");
}

void SetHMOApprovalNo(db::Connection& c, const QString& idNum, const QString& approvalNo)
{
    c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tboutpatient SET HMOApprovalNum = ? WHERE IDNum = ?"),
              {approvalNo, idNum.trimmed()});
}

// Hands the recordset on unread, so the caller walks the rows itself.
db::Recordset PostedCharges(db::Connection& c, const QString& hospNum, const QString& idNum, const QString& station)
{
    return c.OpenProcedure(QStringLiteral("PATIENT_DATA..List_All_ERCharges"), {hospNum, idNum, station});
}

std::optional<double> RemainingAmount(db::Connection& c, const QString& idNum, const QString& itemId,
                                      const QString& refNum, const QString& revenueId)
{
    // The caller can tell two cases apart: no row gives nullopt, while a row whose Amount is NULL
    // gives 0.0, a line with nothing left.
    const db::Recordset rs = c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_VerifyER_Charges"),
                                             {idNum, itemId, refNum, revenueId});
    if (rs.IsEOF())
        return std::nullopt;
    const QVariant v = rs.Value(QStringLiteral("Amount"));
    return db::IsNull(v) ? 0.0 : v.toDouble();
}

void UpdateCharging(db::Connection& c, const ServiceCredit& l)
{
    // The fixed "C" in 10th place stands where AppendCharging sends "D" in 12th; the two argument
    // lists are not interchangeable.
    c.ExecuteProcedure(QStringLiteral("STATION..Nurse_UpdateCharging"),
                       {l.HospNum, l.IdNum, l.ItemID, l.Amount, l.Quantity, l.TransDate, l.RevenueID, l.UserID,
                        l.InOutPatient, QStringLiteral("C"), l.RoomID, l.RefNum, l.ARCode, l.SupervisorID.trimmed(),
                        l.Remarks.trimmed()});
}

void AppendBillAdjustInfo(db::Connection& c, const BillAdjustment& r)
{
    // Amount and quantity are sent as numbers here, unlike in UpdateCharging, where they are
    // texts.
    c.ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
                       {r.IdNum.trimmed(), r.RevenueID, r.ItemID.trimmed(), r.Amount, r.SupervisorID.trimmed(),
                        r.Quantity, r.RefNum, r.Remarks.trimmed()});
}

// A row whose counter is NULL gives an empty text, not nullopt, so a caller that needs a number
// must check the text too.
std::optional<QString> ChargeSlipCounter(db::Connection& c)
{
    const db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip"));
    if (rs.IsEOF())
        return std::nullopt;
    return Field(rs, "ChargeSlip");
}

int SetChargeSlipCounter(db::Connection& c, qint64 value)
{
    // The counter is written as decimal text without leading zeros: 42 is sent as "42". A result
    // of 0 means that the table had no row to update.
    return c.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ?"), {QString::number(value)});
}

} // namespace charging::data
