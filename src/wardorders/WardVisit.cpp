/*
 * Answers, for one visit number, whether its account is closed and whether a department's charges
 * are on cash basis. The number itself decides between out-patient and admission, and that choice
 * picks the table, the look-up and the patient kind. A locked read must run on the connection that
 * holds the caller's transaction, or its locks would end with the statement.
 */
#include "wardorders/WardVisit.h"

#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Conversion.h"

namespace wardorders {

// Blanks and case do not matter: "123b " is an out-patient visit, "123" an admission. An empty
// number counts as an admission.
bool IsOutPatientVisit(const QString& idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

QString PatientKindOf(const QString& idNum) { return IsOutPatientVisit(idNum) ? QStringLiteral("O") : QStringLiteral("I"); }

bool VisitAccountClosed(const QString& idNum, const QString& hospNum)
{
    // An account without a billing date is open: one small read spares the patient look-up, which only the notice
    // of a closed account needs.
    if (!IsAccountClosedNow(core::Conn(), idNum, false))
        return false;
    components::clsPatientSearch search;
    QString server;
    search.InitConnection(core::Conn(), server);
    const QString visit = idNum.trimmed();
    if (IsOutPatientVisit(visit)) {
        if (!search.PatientClass.clsOutPatient.OpenOutPatient(visit, hospNum.trimmed()))
            return false;
    } else if (!search.ValidateAdmission(visit)) {
        return false;
    }
    // Needs the search filled by one of the two look-ups above, which is why a failed look-up
    // returns before this point.
    return core::IsAccountClosed(search, PatientKindOf(visit));
}

bool IsAccountClosedNow(db::Connection& c, const QString& idNum, bool locked)
{
    // UPDLOCK makes a second locked reader of the row wait; HOLDLOCK keeps the lock until the
    // transaction ends instead of the end of the read.
    const QString hint = locked ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString();
    const QString table = IsOutPatientVisit(idNum) ? QStringLiteral("PATIENT_DATA..tbOutPatient")
                                                   : QStringLiteral("PATIENT_DATA..tbPatient");
    return !c.OpenRecordset(QStringLiteral("SELECT TOP 1 IDNum FROM ") + table + hint +
                                QStringLiteral(" WHERE IDNum = ? AND BillingDate IS NOT NULL"),
                            {idNum.trimmed()})
                .IsEOF();
}

bool IsOnCashBasis(db::Connection& c, const QString& idNum, const QString& department, bool locked)
{
    if (IsOutPatientVisit(idNum))
        return false;
    // The flag's column is chosen here, never from a value.
    const QString flag = department == QLatin1String("PH") ? QStringLiteral("OkeyPH") : QStringLiteral("OkeyCS");
    const db::Recordset rs =
        c.OpenRecordset(QStringLiteral("SELECT ISNULL(") + flag + QStringLiteral(", 1) AS Okey FROM PATIENT_DATA..tbPatient2") +
                            (locked ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString()) +
                            QStringLiteral(" WHERE IDNum = ?"),
                        {idNum.trimmed()});
    // Only a stored flag that reads as 0 means cash basis. A NULL flag is read as 1, and a visit
    // without a row gives false, so neither holds up a request.
    return !rs.IsEOF() && vb::Val(rs.Text(0)) == 0;
}

QString CashBasisMessage(const QString& department)
{
    return QStringLiteral("The patient's account has been placed under cash basis ") +
           (department == QLatin1String("PH") ? QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer. ")
                                              : QStringLiteral("for ( Central Supply Charges ) by the Billing Officer. ")) +
           QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further "
                          "instructions.");
}

} // namespace wardorders
