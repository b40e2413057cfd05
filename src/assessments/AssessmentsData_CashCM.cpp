// The cash credit memo's statements: the paid items of an official receipt, the advise counter and the advise lines.

#include "assessments/AssessmentsData.h"

#include "platform/db/Recordset.h"

namespace assessments::data {

db::Recordset CashCMItems(db::Connection& c, const QString& idNum, const QString& station, const QString& orNumber)
{
    return c.OpenProcedure(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), {idNum, station, orNumber});
}

QString DrawCMAdviseNumber(db::Connection& c)
{
    // How often the counter is read again when another station raised it between the read and the update.
    constexpr int kAttempts = 5;
    const QString table = QStringLiteral("BILLING..tbAssessmentNum");
    QString number;
    db::AtomicStep(c, [&] {
        number.clear();
        for (int attempt = 1;; ++attempt) {
            db::Recordset counter = c.OpenUpdatable(table);
            if (counter.IsEOF())
                throw db::Error(QStringLiteral("There is no credit-memo advise counter (BILLING..tbAssessmentNum has "
                                               "no row). Nothing was saved."));
            const QString value = counter.Text(QStringLiteral("CMAdvisenum")).trimmed();
            bool isNumber = false;
            const qint64 current = value.toLongLong(&isNumber);
            if (!isNumber)
                throw db::Error(QStringLiteral("Type mismatch"));
            counter.SetValue(QStringLiteral("CMAdvisenum"), QString::number(current + 1));
            try {
                counter.Update();
                number = QStringLiteral("ER") + value;
                return;
            } catch (const db::TransactionLost&) {
                throw;
            } catch (const db::Error&) {
                if (attempt >= kAttempts)
                    throw;
            }
        }
    });
    return number;
}

void SaveCMAdvise(db::Connection& c, const CashCMAdviseLine& l)
{
    c.ExecuteProcedure(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                       {l.ItemID, l.AdviseNum, l.ORNumber, l.PatientName, l.RevenueID, l.UnitPrice, l.Quantity,
                        l.Amount, l.UserID});
}

bool HeldCMAdviseExists(db::Connection& c, const QString& orNumber, const QString& revenueId, const QString& itemId)
{
    return !c.OpenRecordset(QStringLiteral("SELECT TOP 1 AdviseNum FROM BILLING..tbCashCMAdvise WITH (UPDLOCK, HOLDLOCK) "
                                           "WHERE ORNumber = ? AND RevenueID = ? AND ItemID = ?"),
                            {orNumber.trimmed(), revenueId.trimmed(), itemId.trimmed()})
                 .IsEOF();
}

} // namespace assessments::data
