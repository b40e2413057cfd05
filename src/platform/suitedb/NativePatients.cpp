#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"
#include "platform/db/Like.h"
#include "platform/db/StoredDate.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace suitedb {

namespace {

int WholeArg(const std::vector<QVariant>& args, std::size_t i)
{
    bool ok = false;
    const double v = Trimmed(args, i).toDouble(&ok);
    return ok && std::isfinite(v) ? int(std::lround(std::min(std::fabs(v), 200.0))) : 0;
}

QString Iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// "mm/dd/yyyy" of a valid date of the years 1 to 9999.
QString UsDate(const QDate& d)
{
    const int parts[3] = {d.month(), d.day(), d.year()};
    char16_t text[10] = {u'0', u'0', u'/', u'0', u'0', u'/', u'0', u'0', u'0', u'0'};
    text[0] = char16_t(u'0' + parts[0] / 10), text[1] = char16_t(u'0' + parts[0] % 10);
    text[3] = char16_t(u'0' + parts[1] / 10), text[4] = char16_t(u'0' + parts[1] % 10);
    for (int i = 9, y = parts[2]; i >= 6; --i, y /= 10)
        text[i] = char16_t(u'0' + y % 10);
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

QDate DateOf(const QVariant& v)
{
    if (db::IsNull(v))
        return {};
    const QString text = v.toString();
    if (const std::optional<QDate> d = db::IsoDateOf(text)) // the stored forms, read at once
        return *d;
    const QDateTime d = db::ParseDateText(text.trimmed());
    return d.isValid() ? d.date() : QDate();
}

int Age(const QDate& birth, const QDate& today)
{
    int years = today.year() - birth.year();
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return years;
}

// The master search of registration. Arguments: last, first and middle name (each a prefix, any letter case),
// sex ("M", "F" or empty for both), hospital number (exact; when given the names are not used), birth-date key
// ("yyyy", "yyyy.mm", "yyyy.mm.dd", or ".mm[.dd]" without a year), lowest and highest age (both 0: any age; the
// two may come in either order). Columns: LastName, FirstName, MiddleName, HospNum, BirthDate ("mm/dd/yyyy"), Age,
// Address. At most 500 patients, by name. A search with no criterion but the sex finds nobody.
db::Recordset MasterPatientSearch(db::Connection& c, std::vector<QVariant>& args)
{
    const QStringList columns = {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                 QStringLiteral("HospNum"),  QStringLiteral("BirthDate"), QStringLiteral("Age"),
                                 QStringLiteral("Address")};
    const QString sex = Trimmed(args, 3).toUpper();
    const QString hosp = Trimmed(args, 4);
    const QString key = Trimmed(args, 5);
    int ageLow = WholeArg(args, 6);
    int ageHigh = WholeArg(args, 7);
    if (ageLow > ageHigh)
        std::swap(ageLow, ageHigh);

    db::Recordset now = c.OpenRecordset(QStringLiteral("SELECT GETDATE() AS Tdate"));
    QDate today = now.IsEOF() ? QDate() : DateOf(now.Value(0));
    if (!today.isValid())
        today = QDate::currentDate();

    QStringList where;
    db::Args params;
    bool criterion = false;
    if (!hosp.isEmpty()) {
        where << QStringLiteral("HospNum = ?");
        params.emplace_back(hosp);
        criterion = true;
    } else {
        const char* names[] = {"LastName", "FirstName", "MiddleName"};
        for (std::size_t i = 0; i < 3; ++i) {
            const QString v = Trimmed(args, i);
            if (v.isEmpty())
                continue;
            where << QString::fromLatin1(names[i]) + QStringLiteral(" LIKE ?") + QLatin1String(db::kLikeEscape);
            params.emplace_back(db::LikePrefix(v));
            criterion = true;
        }
    }
    if (sex == QLatin1String("M") || sex == QLatin1String("F")) {
        where << QStringLiteral("Sex = ?");
        params.emplace_back(sex);
    }

    // The birth-date key: a year gives a range of dates; a key without a year matches the month and the day.
    if (!key.isEmpty()) {
        const QStringList parts = key.split(QLatin1Char('.'));
        const int year = parts.value(0).toInt();
        const int month = parts.value(1).toInt();
        const int day = parts.value(2).toInt();
        if (year > 0) {
            QDate from, to;
            if (month >= 1 && month <= 12 && day >= 1 && day <= 31 && QDate(year, month, day).isValid()) {
                from = QDate(year, month, day);
                to = from.addDays(1);
            } else if (month >= 1 && month <= 12) {
                from = QDate(year, month, 1);
                to = from.addMonths(1);
            } else {
                from = QDate(year, 1, 1);
                to = from.addYears(1);
            }
            where << QStringLiteral("BirthDate >= ? AND BirthDate < ?");
            params.emplace_back(Iso(from));
            params.emplace_back(Iso(to));
        } else {
            if (month >= 1 && month <= 12) {
                where << QStringLiteral("MONTH(BirthDate) = ?");
                params.emplace_back(month);
            }
            if (day >= 1 && day <= 31) {
                where << QStringLiteral("DAY(BirthDate) = ?");
                params.emplace_back(day);
            }
        }
        criterion = true;
    }
    if (ageHigh > 0) {
        // Age between low and high on the server's today: born after today - (high + 1) years and on or before
        // today - low years.
        where << QStringLiteral("BirthDate >= ? AND BirthDate < ?");
        params.emplace_back(Iso(today.addYears(-(ageHigh + 1)).addDays(1)));
        params.emplace_back(Iso(today.addYears(-ageLow).addDays(1)));
        criterion = true;
    }
    if (!criterion)
        return db::Recordset(columns, {});
    if (where.isEmpty())
        where << QStringLiteral("BirthDate IS NOT NULL");

    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT TOP 500 LastName, FirstName, MiddleName, HospNum, BirthDate, HouseStreet, Barangay "
                       "FROM PATIENT_DATA..tbMaster WHERE ") +
            where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY LastName, FirstName, MiddleName, HospNum"),
        params);
    std::vector<std::vector<QVariant>> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QDate birth = DateOf(rs.Value(4));
        QStringList address;
        for (int i : {5, 6})
            if (!rs.Text(i).trimmed().isEmpty())
                address << rs.Text(i).trimmed();
        rows.push_back({rs.Value(0), rs.Value(1), rs.Value(2), rs.Value(3),
                        birth.isValid() ? QVariant(birth.year() >= 1 && birth.year() <= 9999 ? UsDate(birth)
                                                                    : birth.toString(QStringLiteral("MM/dd/yyyy")))
                                         : QVariant(QString()),
                        birth.isValid() && birth <= today ? QVariant(QString::number(Age(birth, today)))
                                                          : QVariant(QString()),
                        QVariant(address.join(QStringLiteral(", ")))});
    }
    return db::Recordset(columns, std::move(rows));
}

} // namespace

void InstallNativePatients(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_MasterPatientSearch"), MasterPatientSearch);
}

} // namespace suitedb
