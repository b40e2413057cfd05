/*
 * Looks up what item entry needs to price a line: whether a visit takes company prices, the price
 * itself, the mark-up rate, and the packages with their items. Each function runs its own query
 * and keeps nothing between calls, so the caller combines the answers. A missing row comes back as
 * nullopt, false, an empty text or an empty vector rather than as an error.
 */
#include "charging/ChargingData.h"

#include "platform/db/Recordset.h"

namespace charging::data {

namespace {

// The packages and their items are read for the emergency room.
constexpr int kERPackages = 3;

} // namespace

std::optional<double> CompanyPrice(db::Connection& c, const QString& itemCode, const QString& locationId)
{
    // No row and a row with a NULL price differ: the first gives nullopt, the second a price of
    // 0.0.
    db::Recordset rs = c.OpenProcedure(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {itemCode, locationId});
    if (rs.IsEOF())
        return std::nullopt;
    const QVariant price = rs.Value(QStringLiteral("CompanyPrice"));
    return price.isNull() ? 0.0 : price.toDouble();
}

bool TakesCompanyPrice(db::Connection& c, const QString& idNum)
{
    // The last letter of the visit number decides which table holds the visit. An AccountNum equal
    // to the HospNum means that the patient pays on their own account.
    if (idNum.trimmed().endsWith(QLatin1Char('B'))) {
        db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum "
                           "FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
            {idNum});
        return !rs.IsEOF() && rs.Text(QStringLiteral("AccountNum")) != rs.Text(QStringLiteral("HospNum"));
    }
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT ISNULL(P.HospNum, '') AS HospNum, ISNULL(P.AccountNum, '') AS AccountNum, "
                       "ISNULL(P.MedicareType, '') AS MedicareType FROM PATIENT_DATA..tbPatient P "
                       "LEFT OUTER JOIN PATIENT_DATA..tbAdmPHICTable H ON P.MedicareType = H.PHICCode "
                       "WHERE P.IDNum = ?"),
        {idNum});
    if (rs.IsEOF())
        return false;
    // Type "NN" with account "1001" and hospital number "1001" gives false; any other type gives
    // true whatever the account is.
    return rs.Text(QStringLiteral("MedicareType")) != QLatin1String("NN") ||
           rs.Text(QStringLiteral("AccountNum")) != rs.Text(QStringLiteral("HospNum"));
}

QString VisitCoMarkUpRate(db::Connection& c, const QString& idNum)
{
    db::Recordset type = c.OpenRecordset(
        QStringLiteral("SELECT AdmissiontypeID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum});
    // The rate is read only after the type check, so other visits cost one query.
    if (type.IsEOF() || type.Text(0).trimmed() != QLatin1String("9"))
        return {};
    db::Recordset rate = c.OpenRecordset(QStringLiteral("SELECT TOP 1 Markup FROM STATION..tbCoMarkUp"));
    return rate.IsEOF() ? QString() : rate.Text(0);
}

std::vector<ERPackage> ERPackages(db::Connection& c)
{
    std::vector<ERPackage> packages;
    // Columns are taken by position: code, description, amount.
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Get_AdmPackages"), {kERPackages});
         !rs.IsEOF(); rs.MoveNext())
        packages.push_back({rs.Text(0), rs.Text(1), rs.Text(2)});
    return packages;
}

std::vector<ERPackageItem> ERPackageItems(db::Connection& c, const QString& packageId)
{
    std::vector<ERPackageItem> items;
    // The unused first column is still read into Mark, because the other seven members are filled
    // in the order of the result's columns.
    for (db::Recordset rs = c.OpenProcedure(QStringLiteral("STATION..sp_Get_ADMPackage_Items"),
                                            {packageId.trimmed(), kERPackages});
         !rs.IsEOF(); rs.MoveNext())
        items.push_back({rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4), rs.Text(5), rs.Text(6),
                         rs.Text(7)});
    return items;
}

} // namespace charging::data
