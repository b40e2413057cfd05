#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace suitedb {

namespace {

// How a search by last name alone finds its newest 500 visits: for a name of up to kRareNamePatients patients
// (counted in the name index) every discharged visit of those patients, then sorted; for a more common name the
// visits newest first, each patient's name tested as the walk goes, until the 500th (gathering that many patients
// would cost more than the short walk).
constexpr int kRareNamePatients = 3000;

// A typed prefix as a range of the (case-blind) name index: every name that starts with the text sorts at or
// after it and before it followed by the highest character. The text is compared, never matched as a pattern, so
// "%", "_" and "[" typed by the user are letters.
QString NameRangeEnd(const QString& prefix) { return prefix + QString::fromUcs4(U"\U0010FFFF"); }

QString VisitTable(bool inPatients)
{
    return inPatients ? QStringLiteral("PATIENT_DATA..tbPatient o") : QStringLiteral("PATIENT_DATA..tbOutPatient o");
}

// An ER visit is an out-patient visit with its ER record.
QString ERVisitJoin(bool inPatients)
{
    return inPatients ? QString() : QStringLiteral(" JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum");
}

QString Visits(bool inPatients)
{
    return inPatients ? QStringLiteral("PATIENT_DATA..tbPatient o")
                      : QStringLiteral("PATIENT_DATA..tbOutPatient o JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = o.IdNum");
}

QString ListSelect(bool inPatients, const QString& top = {})
{
    return QStringLiteral(
               "SELECT %2 o.HospNum AS [Hospital #], o.IdNum AS [Admission #], "
               "RTRIM(CONCAT(RTRIM(ISNULL(m.LastName, '')), ', ', RTRIM(ISNULL(m.FirstName, '')), ' ', "
               "RTRIM(ISNULL(m.MiddleName, '')))) AS [Patient Name], "
               "o.AdmDate AS [Admission Date], o.DcrDate AS [Discharged Date], o.BillingDate AS [Billing Date] "
               "FROM %1 LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum ")
        .arg(Visits(inPatients), top);
}

const QString kNewestFirst = QStringLiteral(" ORDER BY o.AdmDate DESC, o.IdNum DESC");

// PATIENT_DATA..sp_Get_Recievable_ERPatient @Kind, @LastName, @HospNum, @IdNum: the discharged visits that may take
// late charges. Kind "A": admissions (tbPatient); "O": ER visits (tbOutPatient with their tbERMaster row); any
// other kind finds nothing. Criteria (the same four arguments as the patient list's): a last-name prefix, an exact
// hospital number, an exact visit number; several are all applied; none: the newest discharged visits. At most 500,
// newest admission first.
db::Recordset ReceivablePatients(db::Connection& c, std::vector<QVariant>& args)
{
    const QString kind = Trimmed(args, 0).toUpper();
    const QString lastName = Trimmed(args, 1);
    const QString hospNum = Trimmed(args, 2);
    const QString idNum = Trimmed(args, 3);
    const bool inPatients = kind == QLatin1String("A");
    if (!inPatients && kind != QLatin1String("O"))
        return c.OpenRecordset(ListSelect(false) + QStringLiteral("WHERE 1 = 0"));

    if (!lastName.isEmpty() && hospNum.isEmpty() && idNum.isEmpty()) {
        const QString to = NameRangeEnd(lastName);
        const int patients = c.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT TOP %1 LastName FROM "
                                                             "PATIENT_DATA..tbMaster WHERE LastName >= ? AND LastName < ?) t")
                                                  .arg(kRareNamePatients + 1),
                                              {lastName, to})
                                 .Value(0)
                                 .toInt();
        QString newest;
        if (patients <= kRareNamePatients) {
            newest = QStringLiteral("SELECT TOP 500 o.IdNum FROM PATIENT_DATA..tbMaster n JOIN ") + VisitTable(inPatients) +
                     QStringLiteral(" ON o.HospNum = n.HospNum") + ERVisitJoin(inPatients) +
                     QStringLiteral(" WHERE n.LastName >= ? AND n.LastName < ? AND o.DcrDate IS NOT NULL") + kNewestFirst;
        } else {
            // The unary "+" keeps the name index out of the plan, so that the visits are read newest first.
            newest = QStringLiteral("SELECT TOP 500 o.IdNum FROM ") + Visits(inPatients) +
                     QStringLiteral(" JOIN PATIENT_DATA..tbMaster n ON n.HospNum = o.HospNum "
                                    "WHERE +n.LastName >= ? AND +n.LastName < ? AND o.DcrDate IS NOT NULL") +
                     kNewestFirst;
        }
        return c.OpenRecordset(ListSelect(inPatients) + QStringLiteral("WHERE o.IdNum IN (") + newest +
                                   QStringLiteral(")") + kNewestFirst,
                               {lastName, to});
    }
    QStringList where{QStringLiteral("o.DcrDate IS NOT NULL")};
    db::Args params;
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
    return c.OpenRecordset(ListSelect(inPatients, QStringLiteral("TOP 500")) + QStringLiteral("WHERE ") +
                               where.join(QStringLiteral(" AND ")) + kNewestFirst,
                           params);
}

} // namespace

void InstallNativeReceivables(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Get_Recievable_ERPatient"), ReceivablePatients);
}

} // namespace suitedb
