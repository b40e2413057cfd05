#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace suitedb {

namespace {

// The visits the ER still works on. Written exactly as the partial indexes of tbOutPatient and tbPatient are, so
// that the query reads those few rows and not the whole history.
const char* const kCurrentOutPatient = "(o.DcrDate IS NULL OR o.BillingDate IS NULL)";
const char* const kCurrentInPatient = "o.DcrDate IS NULL";

// How a search by last name alone finds its newest 500 visits, by the number of the name's patients (counted in the
// name index, up to one more than kCommonNamePatients):
// - up to kRareNamePatients: every visit of those patients, then sorted;
// - up to kCommonNamePatients: the visits newest first, each tested against the set of those patients' numbers
//   (gathered first), until the 500th of the name;
// - more: the visits newest first, each patient's name read as the visit is walked (gathering that many patients
//   would cost more than the short walk).
// The first costs what the name's visits number, the others what the visits walked number (fewer, the more common
// the name); the limits are where the costs cross on a history of a few million visits.
constexpr int kRareNamePatients = 3000;
constexpr int kCommonNamePatients = 30000;

enum class NamePlan { Rare, Middling, Common };

// The columns of the list, in the order the list's grid binds them (its columns 1 to 11).
// CashBasisRemarks carries one "." after the billing officer's remark: the list shows the remark less its last
// character, after trimming, so a trailing blank would not do.
QString ListSelect(bool inPatients, const QString& top)
{
    const QString visits = inPatients ? QStringLiteral("PATIENT_DATA..tbPatient o")
                                      : QStringLiteral("PATIENT_DATA..tbOutPatient o "
                                                       "JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum");
    const QString registeredBy = inPatients ? QStringLiteral("o.UserID") : QStringLiteral("ISNULL(o.UserID, e.UserID)");
    return QStringLiteral(
               "SELECT %1 o.HospNum AS HospNum, o.IdNum AS IdNum, "
               "RTRIM(CONCAT(RTRIM(ISNULL(m.LastName, '')), ', ', RTRIM(ISNULL(m.FirstName, '')), ' ', "
               "RTRIM(ISNULL(m.MiddleName, '')))) AS PatientName, "
               "o.AdmDate AS AdmDate, o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, "
               "CASE WHEN p2.OkeyER = 0 THEN 1 ELSE 0 END AS CashBasis, "
               "CASE WHEN p2.OkeyER = 0 THEN CONCAT(RTRIM(ISNULL(p2.CashBasisRemarks, '')), '.') ELSE '' END "
               "AS CashBasisRemarks, "
               "DATEDIFF(day, o.AdmDate, ISNULL(o.DcrDate, GETDATE())) AS NoOfDays, "
               "CASE WHEN EXISTS (SELECT 1 FROM STATION..tbNurseDepartmentClearance c "
               "WHERE c.IDNum = o.IdNum AND c.ClearDate IS NOT NULL) THEN 'YES' ELSE 'NO' END AS Clearance, "
               "%2 AS RegisteredBy "
               "FROM %3 "
               "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum "
               "LEFT JOIN PATIENT_DATA..tbPatient2 p2 ON p2.IDNum = o.IdNum ")
        .arg(top, registeredBy, visits);
}

// A prefix as a range of the (case-blind) name index: every name that starts with the text sorts at or after it
// and before it followed by the highest character.
QString NameRangeEnd(const QString& prefix) { return prefix + QString::fromUcs4(U"\U0010FFFF"); }

// The numbers of the newest 500 visits of a last-name prefix (its two values: the range of NameRangeEnd), by the
// plan above. In the walks the unary "+" keeps the index of the tested column out of the plan, so that the visits
// are read newest first (a comparison stays case-blind).
QString NewestOfName(bool inPatients, NamePlan plan)
{
    const QString visits = inPatients ? QStringLiteral("PATIENT_DATA..tbPatient o") : QStringLiteral("PATIENT_DATA..tbOutPatient o");
    const QString erVisit = inPatients ? QString() : QStringLiteral(" JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum");
    QString from;
    switch (plan) {
    case NamePlan::Rare:
        from = QStringLiteral("PATIENT_DATA..tbMaster m JOIN ") + visits + QStringLiteral(" ON o.HospNum = m.HospNum") +
               erVisit + QStringLiteral(" WHERE m.LastName >= ? AND m.LastName < ?");
        break;
    case NamePlan::Middling:
        from = visits + erVisit +
               QStringLiteral(" WHERE +o.HospNum IN (SELECT n.HospNum FROM PATIENT_DATA..tbMaster n "
                              "WHERE n.LastName >= ? AND n.LastName < ?)");
        break;
    case NamePlan::Common:
        from = visits + erVisit +
               QStringLiteral(" JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum "
                              "WHERE +m.LastName >= ? AND +m.LastName < ?");
        break;
    }
    return QStringLiteral("SELECT TOP 500 o.IdNum FROM ") + from + QStringLiteral(" ORDER BY o.AdmDate DESC, o.IdNum DESC");
}

// PATIENT_DATA..sp_Get_ER_PatientList_New @Kind, @LastName, @HospNum, @IdNum.
// Kind "A": admissions (tbPatient); "O": ER visits (tbOutPatient with their tbERMaster row); any other kind finds
// nothing. Without a criterion: the current patients of that kind (admissions not discharged; ER visits not
// discharged, or discharged and not yet billed). With criteria (a last-name prefix, an exact hospital number, an
// exact visit number; several are all applied): every visit of that kind that matches, current or past, at most
// 500. Newest admission first. The texts are taken literally: "%" or "_" in a last name are letters.
db::Recordset PatientList(db::Connection& c, std::vector<QVariant>& args)
{
    const QString kind = Trimmed(args, 0).toUpper();
    const QString lastName = Trimmed(args, 1);
    const QString hospNum = Trimmed(args, 2);
    const QString idNum = Trimmed(args, 3);
    const bool inPatients = kind == QLatin1String("A");
    const bool criterion = !lastName.isEmpty() || !hospNum.isEmpty() || !idNum.isEmpty();

    const bool knownKind = inPatients || kind == QLatin1String("O");

    if (knownKind && !lastName.isEmpty() && hospNum.isEmpty() && idNum.isEmpty()) {
        // The 500 visits' numbers first, found through the cheap columns only; then the list's columns of just
        // those rows.
        const QString to = NameRangeEnd(lastName);
        const int patients = c.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT TOP %1 LastName FROM "
                                                             "PATIENT_DATA..tbMaster WHERE LastName >= ? AND LastName < ?) t")
                                                  .arg(kCommonNamePatients + 1),
                                              {lastName, to})
                                 .Value(0)
                                 .toInt();
        const NamePlan plan = patients <= kRareNamePatients     ? NamePlan::Rare
                              : patients <= kCommonNamePatients ? NamePlan::Middling
                                                                : NamePlan::Common;
        const QString sql = ListSelect(inPatients, {}) + QStringLiteral("WHERE o.IdNum IN (") +
                            NewestOfName(inPatients, plan) +
                            QStringLiteral(") ORDER BY o.AdmDate DESC, o.IdNum DESC");
        return c.OpenRecordset(sql, {lastName, to});
    }
    QStringList where;
    db::Args params;
    if (!knownKind)
        where << QStringLiteral("1 = 0");
    else if (!criterion)
        where << QString::fromLatin1(inPatients ? kCurrentInPatient : kCurrentOutPatient);
    if (!lastName.isEmpty()) {
        where << QStringLiteral("m.LastName >= ? AND m.LastName < ?");
        params.emplace_back(lastName);
        params.emplace_back(NameRangeEnd(lastName));
    }
    if (!hospNum.isEmpty()) {
        where << QStringLiteral("o.HospNum = ?");
        params.emplace_back(hospNum);
    }
    if (!idNum.isEmpty()) {
        where << QStringLiteral("o.IdNum = ?");
        params.emplace_back(idNum);
    }
    const QString sql = ListSelect(inPatients, criterion ? QStringLiteral("TOP 500") : QString()) +
                        QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) +
                        QStringLiteral(" ORDER BY o.AdmDate DESC, o.IdNum DESC");
    return c.OpenRecordset(sql, params);
}

} // namespace

void InstallNativePatientList(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Get_ER_PatientList_New"), PatientList);
}

} // namespace suitedb
