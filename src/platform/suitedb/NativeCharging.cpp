#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"

#include <cmath>

namespace suitedb {

namespace {

// Nurse_AppendCharging: posts one service line to the visit's bill (in-patients' or out-patients' file by the
// patient kind). Arguments in order: hospital number, visit number, item, amount, quantity, date and time
// ("MM/DD/YYYY hh:mm:ss AM/PM"), department, "X", user, description, patient kind ("I"/"O"), "D", room, charging
// station, requesting doctor's code, charge-slip number, accounts-receivable code, then optionally the requesting
// doctor's name, the package, a NULL and the mark-up.
db::Recordset AppendCharging(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 1);
    const QString item = Trimmed(a, 2);
    const QString department = Trimmed(a, 6);
    if (idnum.isEmpty() || item.isEmpty() || department.isEmpty())
        throw db::Error(QStringLiteral("Nurse_AppendCharging: the visit, the item and the department are required."));
    const db::Arg when = DateTimeOrNow(c, a, 5, "Nurse_AppendCharging");
    const bool inPatient = Trimmed(a, 10).compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    c.Execute(QStringLiteral("INSERT INTO %1 (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, "
                             "Amount, TransDate, UserID, RoomID, StationID, DoctorID, ARCode, DoctorName, PackageID, "
                             "MarkUp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(inPatient ? QLatin1String("BILLING..tbBillDailyBill") : QLatin1String("BILLING..tbBillOPDailyOut")),
              {Trimmed(a, 0), idnum, department, item, Text(a, 9), Trimmed(a, 15), Number(a, 4, 1.0), Number(a, 3, 0.0),
               when, Trimmed(a, 8), TrimmedOrNull(a, 12), TrimmedOrNull(a, 13), TrimmedOrNull(a, 14),
               TrimmedOrNull(a, 16), TrimmedOrNull(a, 17), TrimmedOrNull(a, 18), Number(a, 20, 0.0)});
    return {};
}

// The bill file of a visit: in-patients' or out-patients' by the patient kind ("I"/"O"); without one, by the visit
// number (an out-patient visit's ends in "B").
QString BillTable(const QString& kind, const QString& idnum)
{
    bool inPatient = kind.compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    if (kind.isEmpty())
        inPatient = !idnum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    return inPatient ? QStringLiteral("BILLING..tbBillDailyBill") : QStringLiteral("BILLING..tbBillOPDailyOut");
}

// Nurse_UpdateCharging: the credit of one posted service line, booked as a line of its own with the quantity and
// amount negated under the line's charge slip. Arguments in order: hospital number, visit number, item, amount,
// quantity (both as posted, positive), date and time, department, user, patient kind, "C", room, charge-slip
// number, accounts-receivable code, supervisor, remarks.
db::Recordset UpdateCharging(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 1);
    const QString item = Trimmed(a, 2);
    const QString department = Trimmed(a, 6);
    const QString slip = Trimmed(a, 11);
    if (idnum.isEmpty() || item.isEmpty() || department.isEmpty())
        throw db::Error(QStringLiteral("Nurse_UpdateCharging: the visit, the item and the department are required."));
    const db::Arg when = DateTimeOrNow(c, a, 5, "Nurse_UpdateCharging");
    const QString table = BillTable(Trimmed(a, 8), idnum);
    const db::Recordset posted = c.OpenRecordset(
        QStringLiteral("SELECT TOP 1 Description, DoctorID, DoctorName, PackageID FROM %1 WHERE IdNum = ? AND ItemID = ? "
                       "AND RefNum = ? AND RevenueID = ? AND Quantity > 0 ORDER BY BillID")
            .arg(table),
        {idnum, item, slip, department});
    const auto field = [&](const char* name) {
        return posted.IsEOF() || posted.IsNull(QString::fromLatin1(name)) ? db::Arg() : db::Arg(posted.Value(QString::fromLatin1(name)));
    };
    c.Execute(QStringLiteral("INSERT INTO %1 (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, Amount, "
                             "TransDate, UserID, RoomID, StationID, DoctorID, ARCode, DoctorName, PackageID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(table),
              {Trimmed(a, 0), idnum, department, item, field("Description"), slip, -Number(a, 4, 1.0),
               -Number(a, 3, 0.0), when, Trimmed(a, 7), TrimmedOrNull(a, 10), QStringLiteral("ER"), field("DoctorID"),
               TrimmedOrNull(a, 12), field("DoctorName"), field("PackageID")});
    return {};
}

// sp_ER_SaveChargePrint: one line of a charge slip into the print buffer. Arguments: item, amount, quantity,
// department, description (as the slip shows them), then the slip number the line belongs to.
db::Recordset SaveChargePrint(db::Connection& c, std::vector<QVariant>& a)
{
    const QString slip = Trimmed(a, 5);
    if (slip.isEmpty())
        throw db::Error(QStringLiteral("sp_ER_SaveChargePrint: the charge-slip number is required."));
    c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (SlipNumber, ItemID, Description, Quantity, "
                             "Amount, RevenueID, PrintDate) VALUES (?, ?, ?, ?, ?, ?, GETDATE())"),
              {slip, Trimmed(a, 0), Text(a, 4), Number(a, 2, 0.0), Number(a, 1, 0.0), Trimmed(a, 3)});
    return {};
}

// sp_ER_ReprintChargeSlip: the print buffer's lines of one slip made again from what the slip posted: its stock
// lines (issues and credits netted per item) and its service lines. The lines of every other slip stay as they are.
db::Recordset ReprintChargeSlip(db::Connection& c, std::vector<QVariant>& a)
{
    const QString slip = Trimmed(a, 0);
    c.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = ?"), {slip});
    if (slip.isEmpty())
        return {};
    c.Execute(QStringLiteral(
                  "INSERT INTO PATIENT_DATA..tbERChargePrint (SlipNumber, ItemID, Description, Quantity, Amount, "
                  "RevenueID, PrintDate) "
                  "SELECT ?, s.ItemID, ISNULL(MAX(m.DrugName), s.ItemID), SUM(s.Quantity), SUM(s.Amount), "
                  "CASE WHEN MAX(l.InventoryType) = 'C' THEN 'CS' ELSE 'PH' END, GETDATE() "
                  "FROM INVENTORY..tbInvStockcard s "
                  "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
                  "LEFT JOIN INVENTORY..tbInvLocation l ON l.LocationID = s.LocationID "
                  "WHERE s.RefNum = ? GROUP BY s.ItemID ORDER BY MIN(s.SequenceNumber)"),
              {slip, slip});
    for (const QString& table : {QStringLiteral("BILLING..tbBillDailyBill"), QStringLiteral("BILLING..tbBillOPDailyOut")})
        c.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (SlipNumber, ItemID, Description, Quantity, "
                                 "Amount, RevenueID, PrintDate) "
                                 "SELECT ?, ItemID, MAX(Description), SUM(Quantity), SUM(Amount), RevenueID, GETDATE() "
                                 "FROM %1 WHERE RefNum = ? GROUP BY RevenueID, ItemID ORDER BY MIN(BillID)")
                      .arg(table),
                  {slip, slip});
    return {};
}

// List_All_ERCharges: the lines posted for the visit, the revokes as lines of their own, oldest first. Arguments:
// hospital number, visit number, station. Columns: department, item, description, quantity, amount, charge slip,
// date, user, stock location (empty for a service line), package.
db::Recordset ListAllERCharges(db::Connection& c, std::vector<QVariant>& a)
{
    const QString hosp = Trimmed(a, 0);
    const QString idnum = Trimmed(a, 1);
    const QString station = Trimmed(a, 2);
    const QString bill = QStringLiteral(
        "SELECT RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID, '' AS LocationID, "
        "ISNULL(PackageID, '') AS PackageID, 1 AS Source, BillID AS Seq FROM %1 "
        "WHERE IdNum = ? AND HospNum = ? AND (? = '' OR ISNULL(StationID, '') = ?)");
    return c.OpenRecordset(
        QStringLiteral("SELECT RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID, LocationID, "
                       "PackageID FROM (") +
            bill.arg(QStringLiteral("BILLING..tbBillDailyBill")) + QStringLiteral(" UNION ALL ") +
            bill.arg(QStringLiteral("BILLING..tbBillOPDailyOut")) +
            QStringLiteral(" UNION ALL SELECT CASE WHEN l.InventoryType = 'C' THEN 'CS' ELSE 'PH' END, s.ItemID, "
                           "ISNULL(m.DrugName, s.ItemID), s.Quantity, s.Amount, s.RefNum, s.TransDate, s.UserID, "
                           "s.LocationID, ISNULL(s.PackageID, ''), 2, s.SequenceNumber "
                           "FROM INVENTORY..tbInvStockcard s "
                           "LEFT JOIN INVENTORY..tbInvLocation l ON l.LocationID = s.LocationID "
                           "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemID "
                           "WHERE s.IDNum = ? AND ISNULL(s.CreditMemoNum, '') = '') x "
                           "ORDER BY TransDate, Source, Seq"),
        {idnum, hosp, station, station, idnum, hosp, station, station, idnum});
}

// sp_VerifyER_Charges: what is left of a posted line after its revokes. Arguments: visit, item, charge slip,
// department. One row with the line's remaining Amount; no row when the slip has no such line.
db::Recordset VerifyERCharges(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    const QString item = Trimmed(a, 1);
    const QString slip = Trimmed(a, 2);
    const QString department = Trimmed(a, 3);
    return c.OpenRecordset(
        QStringLiteral("SELECT SUM(Amount) AS Amount FROM ("
                       "SELECT Amount FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND ItemID = ? AND RefNum = ? "
                       "AND RevenueID = ? "
                       "UNION ALL SELECT Amount FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = ? "
                       "AND RefNum = ? AND RevenueID = ? "
                       "UNION ALL SELECT Amount FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                       "AND RefNum = ?) x HAVING COUNT(*) > 0"),
        {idnum, item, slip, department, idnum, item, slip, department, idnum, item, slip});
}

// sp_Save_Oxygen_Monitoring: the tank readings of one oxygen line. Arguments: visit, charge slip, item, first
// reading, last reading, quantity, amount, tank, user, station.
db::Recordset SaveOxygenMonitoring(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    if (idnum.isEmpty())
        throw db::Error(QStringLiteral("sp_Save_Oxygen_Monitoring: the visit is required."));
    const QString tank = Trimmed(a, 7);
    // The tank is a whole number: a text such as "12/3" is refused, never logged as another tank.
    bool wholeTank = false;
    const double tankNumber = tank.toDouble(&wholeTank);
    if (!tank.isEmpty() && (!wholeTank || tankNumber < 0 || tankNumber != std::floor(tankNumber) ||
                            tankNumber > 2147483647.0))
        throw db::Error(QStringLiteral("sp_Save_Oxygen_Monitoring: the tank number must be a whole number."));
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNurseOxygenMonitoring (IdNum, RefNum, ItemID, InitialReading, "
                             "LastReading, Quantity, Amount, TankNo, UserID, StationID, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
              {idnum, Trimmed(a, 1), Trimmed(a, 2), Number(a, 3, 0.0), Number(a, 4, 0.0), Number(a, 5, 0.0),
               Number(a, 6, 0.0), tank.isEmpty() ? db::Arg() : db::Arg(Number(a, 7, 0.0)), Trimmed(a, 8),
               Trimmed(a, 9)});
    return {};
}

// sp_ER_InsertCardioMasterfile: a heart-station procedure charged from the ER, for the heart station. Arguments:
// hospital number, visit, item, amount, date and time, doctor, user, charge slip, quantity, "O"/"I".
db::Recordset InsertCardioMasterfile(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 1);
    if (idnum.isEmpty())
        throw db::Error(QStringLiteral("sp_ER_InsertCardioMasterfile: the visit is required."));
    const db::Arg when = DateTimeOrNow(c, a, 4, "sp_ER_InsertCardioMasterfile");
    c.Execute(QStringLiteral("INSERT INTO Cardio..tbHrtERMasterfile (HospNum, IdNum, ItemID, Amount, Quantity, TransDate, "
                             "DoctorID, UserID, RefNum, PatientType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {Trimmed(a, 0), idnum, Trimmed(a, 2), Number(a, 3, 0.0), Number(a, 8, 1.0), when, TrimmedOrNull(a, 5),
               Trimmed(a, 6), Trimmed(a, 7), Trimmed(a, 9)});
    return {};
}

// sp_Save_PackageItems_Unused: an item of an ER package that the slip did not charge. Arguments: visit, package,
// department, item, quantity, amount, location, user, charge slip.
db::Recordset SavePackageItemsUnused(db::Connection& c, std::vector<QVariant>& a)
{
    const QString idnum = Trimmed(a, 0);
    if (idnum.isEmpty())
        throw db::Error(QStringLiteral("sp_Save_PackageItems_Unused: the visit is required."));
    c.Execute(QStringLiteral("INSERT INTO STATION..tbNursePackageItemsUnused (IdNum, PackageID, RevenueID, ItemID, "
                             "Quantity, Amount, LocationID, UserID, RefNum, TransDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
              {idnum, Trimmed(a, 1), Trimmed(a, 2), Trimmed(a, 3), Number(a, 4, 0.0), Number(a, 5, 0.0),
               TrimmedOrNull(a, 6), Trimmed(a, 7), Trimmed(a, 8)});
    return {};
}

} // namespace

void InstallNativeCharging(Catalog& catalog)
{
    const QString station = QStringLiteral("STATION");
    const QString patientData = QStringLiteral("PATIENT_DATA");
    catalog.AddNative(station, QStringLiteral("Nurse_AppendCharging"), AppendCharging, true);
    catalog.AddNative(station, QStringLiteral("Nurse_UpdateCharging"), UpdateCharging, true);
    catalog.AddNative(station, QStringLiteral("sp_Save_Oxygen_Monitoring"), SaveOxygenMonitoring, true);
    catalog.AddNative(station, QStringLiteral("sp_ER_InsertCardioMasterfile"), InsertCardioMasterfile, true);
    catalog.AddNative(station, QStringLiteral("sp_Save_PackageItems_Unused"), SavePackageItemsUnused, true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_SaveChargePrint"), SaveChargePrint, true);
    catalog.AddNative(patientData, QStringLiteral("sp_ER_ReprintChargeSlip"), ReprintChargeSlip, true);
    catalog.AddNative(patientData, QStringLiteral("List_All_ERCharges"), ListAllERCharges);
    catalog.AddNative(patientData, QStringLiteral("sp_VerifyER_Charges"), VerifyERCharges);
}

} // namespace suitedb
