/*
 * Turns a hospital number, a name or a visit number into the current patient or admission. The
 * look-ups rely on the connection that InitConnection stored and shared with the record objects. A
 * name search narrows its matches to one hospital number, directly or through the pick list, and
 * then loads that patient just as a search by hospital number does. Both patient look-ups clear
 * PatientMaster before answering False, so the previous patient does not linger.
 */
#include "platform/components/clsPatientSearch.h"

#include "platform/components/PatientLookups.h"
#include "platform/components/frmPatientPick.h"
#include "platform/db/Connection.h"
#include "platform/db/Like.h"
#include "platform/ui/Prompts.h"

#include <QApplication>

namespace components {

// PatientClass is built on the Admission member, so Admission must stay declared before it:
// members are constructed in declaration order.
clsPatientSearch::clsPatientSearch() : PatientClass(Admission) {}

bool clsPatientSearch::InitConnection(db::Connection& connection, QString& appServerName)
{
    if (!connection.IsOpen())
        return false;
    // Only the pointer is kept, so the caller's connection must outlive its use here.
    connection_ = &connection;
    appServerName_ = appServerName;
    PatientMaster.SetConnection(connection_);
    Admission.SetConnection(connection_);
    PatientClass.SetConnection(connection_);
    return true;
}

bool clsPatientSearch::ValidatePatient(const QString& hospitalNumber)
{
    lookups::Require(connection_);
    if (PatientMaster.LoadPatient(hospitalNumber))
        return true;
    PatientMaster.Clear();
    return false;
}

namespace {


} // namespace

bool clsPatientSearch::ValidatePatient(const QString& lastName, const QString& firstName, const QString& middleName)
{
    db::Connection& c = lookups::Require(connection_);
    QString where;
    // The row limit goes first because TOP (?) is the statement's first placeholder; the name
    // values follow in the order of their conditions.
    db::Args args{kMaxPickRows};
    const std::pair<const char*, QString> parts[] = {
        {"LastName", lastName.trimmed()}, {"FirstName", firstName.trimmed()}, {"MiddleName", middleName.trimmed()}};
    // With only last name "SAN" and middle name "D" given, the text gets WHERE LastName LIKE ? AND
    // MiddleName LIKE ?, and args holds 500 and the two prefixes.
    for (const auto& [column, value] : parts) {
        if (value.isEmpty())
            continue;
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + QString::fromLatin1(column) +
                 QStringLiteral(" LIKE ?") + QLatin1String(db::kLikeEscape);
        args.emplace_back(db::LikePrefix(value));
    }
    // Without this stop, a search with every part blank would list patients unfiltered.
    if (where.isEmpty()) {
        PatientMaster.Clear();
        return false;
    }
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP (?) HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, HouseStreet, Barangay "
                       "FROM PATIENT_DATA..tbMaster") +
            where + QStringLiteral(" ORDER BY LastName, FirstName, MiddleName, HospNum"),
        args);
    std::vector<PatientPickRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        PatientPickRow r;
        r.HospNum = rs.Text(QStringLiteral("HospNum"));
        r.LastName = rs.Text(QStringLiteral("LastName"));
        r.FirstName = rs.Text(QStringLiteral("FirstName"));
        r.MiddleName = rs.Text(QStringLiteral("MiddleName"));
        r.Sex = rs.Text(QStringLiteral("Sex"));
        const QDateTime birth = lookups::DateOf(rs.Value(QStringLiteral("BirthDate")));
        r.BirthDate = birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        AddressRecord a;
        a.HouseStreet = rs.Text(QStringLiteral("HouseStreet"));
        a.Barangay = rs.Text(QStringLiteral("Barangay"));
        r.Address = a.CompleteAddress();
        rows.push_back(std::move(r));
    }

    QString chosen;
    if (rows.size() == 1) {
        chosen = rows.front().HospNum;
    } else if (rows.size() > 1) {
        QWidget* parent = pickParent_ ? pickParent_ : QApplication::activeWindow();
        frmPatientPick pick(parent);
        pick.SetRows(rows);
        if (ui::ShowModal(pick) == QDialog::Accepted)
            chosen = pick.PickedHospNum();
    }
    // The pick rows carry display columns only, so the full record is loaded by its number.
    if (!chosen.isEmpty() && PatientMaster.LoadPatient(chosen))
        return true;
    PatientMaster.Clear();
    return false;
}

bool clsPatientSearch::ValidateAdmission(const QString& idNumber)
{
    lookups::Require(connection_);
    return Admission.Open(idNumber);
}

} // namespace components
