#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"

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

} // namespace

void InstallNativeCharging(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("STATION"), QStringLiteral("Nurse_AppendCharging"), AppendCharging, true);
}

} // namespace suitedb
