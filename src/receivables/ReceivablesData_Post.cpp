// The receivable window's own statements: its department list, the header's diet and membership, and the
// late-charges flag its posting clears.

#include "receivables/ReceivablesData.h"

#include "platform/db/Recordset.h"

namespace receivables::data {

namespace {

// Blanks are trimmed before the suffix test, since an ID padded at the end would otherwise miss
// its letter and be taken for an admission: "1001b " counts as an out-patient visit, "1001" does
// not.
bool OutPatientVisit(const QString& idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

} // namespace

std::vector<ChargingDepartment> ChargingDepartments(db::Connection& c)
{
    std::vector<ChargingDepartment> departments;
    // The end test comes before the first read, so a procedure that returns no rows gives an empty
    // list.
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_ER_ChargingCodes")); !rs.IsEOF();
         rs.MoveNext())
        departments.push_back({rs.Text(QStringLiteral("RevenueID")), rs.Text(QStringLiteral("ItemName"))});
    return departments;
}

std::optional<QString> AdmissionDiet(db::Connection& c, const QString& idNum)
{
    // The outer join keeps the patient's row when its DietID matches no diet. That is how the
    // caller can tell an admission without a diet (a row with a null Diet, returned as empty text)
    // from one without a row (nullopt).
    const db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT d.Diet FROM PATIENT_DATA..tbpatient2 p LEFT OUTER JOIN BUILD_FILE..tbCoDiet d "
                       "ON d.DietID = p.DietID WHERE p.Idnum = ?"),
        {idNum});
    if (rs.IsEOF())
        return std::nullopt;
    return rs.IsNull(QStringLiteral("Diet")) ? QString() : rs.Text(QStringLiteral("Diet"));
}

std::optional<MembershipAndType> VisitMembership(db::Connection& c, const QString& idNum)
{
    const db::Recordset rs =
        c.OpenProcedure(QStringLiteral("STATION..sp_Get_Patient_ADMTypeMembership"), {idNum.trimmed()});
    if (rs.IsEOF())
        return std::nullopt;
    return MembershipAndType{rs.Text(QStringLiteral("Membership")), rs.Text(QStringLiteral("ADMType"))};
}

void ClearLateCharges(db::Connection& c, const QString& idNum)
{
    // The suffix of the ID alone picks the table, and both statements take the same single
    // argument. The flag is set to 0 whatever it held, so clearing it twice does no harm.
    c.Execute(OutPatientVisit(idNum)
                  ? QStringLiteral("UPDATE PATIENT_DATA..tboutpatient SET LateCharges = 0 WHERE IDNum = ?")
                  : QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET LateCharges = 0 WHERE IDNum = ?"),
              {idNum.trimmed()});
}

void LockPostedLine(db::Connection& c, const QString& idNum, const QString& itemId, const QString& refNum)
{
    // The three statements below share these arguments, so each WHERE clause must keep the order
    // visit, item, slip.
    const db::Args args{idNum.trimmed(), itemId.trimmed(), refNum.trimmed()};
    // The count is thrown away; the statement is run for its locks. UPDLOCK makes a second station
    // asking for the same lock wait, and HOLDLOCK keeps it to the end of the transaction. Without
    // an open transaction the locks would end with the statement and protect nothing.
    c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WITH (UPDLOCK, HOLDLOCK) "
                                   "WHERE IdNum = ? AND ItemID = ? AND RefNum = ?"),
                    args);
    c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WITH (UPDLOCK, HOLDLOCK) "
                                   "WHERE IdNum = ? AND ItemID = ? AND RefNum = ?"),
                    args);
    c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WITH (UPDLOCK, HOLDLOCK) "
                                   "WHERE IDNum = ? AND ItemID = ? AND RefNum = ?"),
                    args);
}

void LockInvoice(db::Connection& c, const QString& idNum)
{
    // HOLDLOCK covers the key range as well as the rows found, so a visit with no invoice yet is
    // held too and a first invoice cannot be inserted before the commit.
    c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbARInvoice WITH (UPDLOCK, HOLDLOCK) WHERE IdNum = ?"),
                    {idNum.trimmed()});
}

} // namespace receivables::data
