// The cash credit memo's statements: the paid items of an official receipt, the advise counter and the advise lines.

#include "assessments/AssessmentsData.h"

#include "platform/db/Recordset.h"

namespace assessments::data {

db::Recordset CashCMItems(db::Connection& c, const QString& idNum, const QString& station, const QString& orNumber)
{
    return c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), {idNum, station, orNumber});
}

// Goes through the same DrawCounter as the assessments, so advise numbers carry the "ER" prefix
// too: a counter at 1200 gives "ER1200" and moves to 1201.
QString DrawCMAdviseNumber(db::Connection& c)
{
    const std::optional<QString> number = DrawCounter(c, QStringLiteral("BILLING..tbAssessmentNum"),
                                                      QStringLiteral("CMAdvisenum"), QStringLiteral("Type mismatch"));
    if (!number)
        throw db::Error(QStringLiteral("There is no credit-memo advise counter (BILLING..tbAssessmentNum has no row). "
                                       "Nothing was saved."));
    return *number;
}

// Passed by position, in an order of its own that starts with the item and the advise number.
void SaveCMAdvise(db::Connection& c, const CashCMAdviseLine& l)
{
    c.ExecuteProcedure(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                       {l.ItemID, l.AdviseNum, l.ORNumber, l.PatientName, l.RevenueID, l.UnitPrice, l.Quantity,
                        l.Amount, l.UserID});
}

// HOLDLOCK also guards a key that is not there yet: after a false answer no other station can
// insert the same receipt, department and item until the transaction ends. Test and save must
// therefore share one transaction.
bool HeldCMAdviseExists(db::Connection& c, const QString& orNumber, const QString& revenueId, const QString& itemId)
{
    return !c.OpenRecordset(QStringLiteral("SELECT TOP 1 AdviseNum FROM BILLING..tbCashCMAdvise WITH (UPDLOCK, HOLDLOCK) "
                                           "WHERE ORNumber = ? AND RevenueID = ? AND ItemID = ?"),
                            {orNumber.trimmed(), revenueId.trimmed(), itemId.trimmed()})
                 .IsEOF();
}

} // namespace assessments::data
