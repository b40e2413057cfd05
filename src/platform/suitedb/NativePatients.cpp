#include "platform/suitedb/NativeProcedures.h"
#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Connection.h"
#include "platform/db/Like.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/StoredDate.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace suitedb {

namespace {

int WholeArg(const std::vector<QVariant>& args, std::size_t i)
{
    bool ok = false;
    const QVariant& a = i < args.size() ? args[i] : QVariant();
    const bool number = a.typeId() == QMetaType::Int || a.typeId() == QMetaType::LongLong || a.typeId() == QMetaType::Double;
    const double v = number ? a.toDouble(&ok) : Trimmed(args, i).toDouble(&ok);
    return ok && std::isfinite(v) ? int(std::lround(std::min(std::fabs(v), 200.0))) : 0;
}

QString Iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A date by its parts, read from the date once.
struct DateParts {
    int year = 0, month = 0, day = 0;
    DateParts() = default;
    explicit DateParts(const QDate& d) { d.getDate(&year, &month, &day); }
    bool operator<=(const DateParts& o) const
    {
        return year != o.year ? year < o.year : month != o.month ? month < o.month : day <= o.day;
    }
};

// The date of a stored birth date "yyyy-mm-dd" or "yyyy-mm-dd 00:00:00", read from its digits; false for any
// other form (read then as a date text).
bool StoredDayOf(const QVariant& v, DateParts& parts)
{
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString& t = *static_cast<const QString*>(v.constData());
    if (t.size() != 10 && !(t.size() == 19 && QStringView(t).sliced(10) == u" 00:00:00"))
        return false;
    if (t[4] != u'-' || t[7] != u'-')
        return false;
    int n[8];
    for (int i = 0, k = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        n[k++] = c - u'0';
    }
    parts.year = n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3];
    parts.month = n[4] * 10 + n[5];
    parts.day = n[6] * 10 + n[7];
    return QDate::isValid(parts.year, parts.month, parts.day);
}

// The age as the list shows it; the common ones made once.
QString AgeText(int years)
{
    static const std::vector<QString> made = [] {
        std::vector<QString> texts;
        for (int i = 0; i <= 130; ++i)
            texts.push_back(QString::number(i));
        return texts;
    }();
    return years >= 0 && years < int(made.size()) ? made[std::size_t(years)] : QString::number(years);
}

// "mm/dd/yyyy" of a valid date of the years 1 to 9999.
QString UsDate(const DateParts& d)
{
    const int parts[3] = {d.month, d.day, d.year};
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

int Age(const DateParts& birth, const DateParts& today)
{
    int years = today.year - birth.year;
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day))
        --years;
    return years;
}

// The first text above every text that begins with `prefix` in the columns' letter-case-blind order (NOCASE:
// A to Z read as a to z, every other character by its code): the prefix in small letters with its last character
// one higher. Empty when there is no such text of the same length (a last character that cannot be raised).
QString AbovePrefix(const QString& prefix)
{
    if (prefix.isEmpty())
        return {};
    QString above = prefix;
    for (QChar& c : above)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    const char16_t last = above.back().unicode();
    if (last == 0xFFFF || QChar::isSurrogate(last))
        return {};
    // '@' raised is 'A', which the order reads as 'a': the next character the order can meet after '@' is '['.
    above.back() = QChar(last == u'@' ? u'[' : char16_t(last + 1));
    return above;
}

// One name criterion: the stored name begins with the typed text, in any letter case, every character taken as
// it stands. The index on the name reads the range [typed, above) in the column's letter-case-blind order, and
// the LIKE decides. The pattern is joined in the statement rather than bound whole: SQLite plans a LIKE with a
// bound pattern anew for every value bound to it, and the range already gives the index its bounds.
void NamePrefix(QLatin1String column, const QString& typed, QStringList& where, db::Args& params)
{
    QString pattern = db::LikePrefix(typed);
    pattern.chop(1); // the trailing '%', which the statement adds
    const QString above = AbovePrefix(typed);
    QString term;
    term.reserve(3 * column.size() + 64);
    term += column;
    term += QLatin1String(" >= ?");
    params.emplace_back(typed);
    if (!above.isEmpty()) {
        term += QLatin1String(" AND ");
        term += column;
        term += QLatin1String(" < ?");
        params.emplace_back(above);
    }
    term += QLatin1String(" AND ");
    term += column;
    term += QLatin1String(" LIKE CONCAT(?, '%')");
    term += QLatin1String(db::kLikeEscape);
    params.emplace_back(pattern);
    where << term;
}

// The address the list shows: house and street, then the barangay, each when given, joined by ", ".
QString AddressOf(const QVariant& houseStreet, const QVariant& barangay)
{
    const QString a = db::IsNull(houseStreet) ? QString() : houseStreet.toString().trimmed();
    const QString b = db::IsNull(barangay) ? QString() : barangay.toString().trimmed();
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QStringLiteral(", ") + b;
}

// The master search of registration. Arguments: last, first and middle name (each a prefix, any letter case),
// sex ("M", "F" or empty for both), hospital number (exact; when given the names are not used), birth-date key
// ("yyyy", "yyyy.mm", "yyyy.mm.dd", or ".mm[.dd]" without a year), lowest and highest age (both 0: any age; the
// two may come in either order). Columns: LastName, FirstName, MiddleName, HospNum, BirthDate ("mm/dd/yyyy"), Age,
// Address. At most 500 patients, by name. A search with no criterion but the sex finds nobody.
db::Recordset MasterPatientSearch(db::Connection& c, std::vector<QVariant>& args)
{
    static const QStringList columns = {QStringLiteral("LastName"),  QStringLiteral("FirstName"),
                                        QStringLiteral("MiddleName"), QStringLiteral("HospNum"),
                                        QStringLiteral("BirthDate"),  QStringLiteral("Age"),
                                        QStringLiteral("Address")};
    const QString sex = Trimmed(args, 3).toUpper();
    const QString hosp = Trimmed(args, 4);
    const QString key = Trimmed(args, 5);
    int ageLow = WholeArg(args, 6);
    int ageHigh = WholeArg(args, 7);
    if (ageLow > ageHigh)
        std::swap(ageLow, ageHigh);

    // The server's today, from the clock GETDATE() reads.
    QDate today = db::sqlitefn::ServerClockNow().date();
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
        const QLatin1String names[] = {QLatin1String("LastName"), QLatin1String("FirstName"),
                                       QLatin1String("MiddleName")};
        for (std::size_t i = 0; i < 3; ++i) {
            const QString v = Trimmed(args, i);
            if (v.isEmpty())
                continue;
            NamePrefix(names[i], v, where, params);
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
    const DateParts todayParts(today);
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(std::size_t(rs.RecordCount()));
    for (const std::vector<QVariant>& r : rs.Rows()) {
        QVariant shown{QString()}, age{QString()};
        DateParts b;
        bool valid = StoredDayOf(r[4], b);
        QDate birth;
        if (!valid) {
            birth = DateOf(r[4]);
            valid = birth.isValid();
            if (valid)
                b = DateParts(birth);
        }
        if (valid) {
            shown = b.year >= 1 && b.year <= 9999 ? UsDate(b) : birth.toString(QStringLiteral("MM/dd/yyyy"));
            if (b <= todayParts)
                age = AgeText(Age(b, todayParts));
        }
        std::vector<QVariant>& row = rows.emplace_back(); // filled in place: a braced list would copy each value
        row.reserve(7);
        row.insert(row.end(), r.begin(), r.begin() + 4);
        row.push_back(std::move(shown));
        row.push_back(std::move(age));
        row.emplace_back(AddressOf(r[5], r[6]));
    }
    return db::Recordset(columns, std::move(rows));
}

} // namespace

void InstallNativePatients(Catalog& catalog)
{
    catalog.AddNative(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_MasterPatientSearch"), MasterPatientSearch);
}

} // namespace suitedb
