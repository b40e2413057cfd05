#include "platform/suitedb/NativeArgs.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/vb/DateTime.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace suitedb {

namespace {

// The argument's numeric value: a number as it was sent, a text as it reads; nullopt when it is neither.
std::optional<double> NumericValue(const NativeArgs& args, std::size_t i)
{
    if (i < args.size() && !db::IsNull(args[i])) {
        switch (args[i].typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            return args[i].toDouble();
        default:
            break;
        }
    }
    const QString t = Trimmed(args, i);
    // A whole number of up to 15 digits, the form most numbers arrive in, is exact as read digit by digit.
    const bool negative = t.startsWith(u'-');
    if (const qsizetype digits = t.size() - (negative ? 1 : 0); digits > 0 && digits <= 15) {
        qint64 whole = 0;
        bool plain = true;
        for (qsizetype k = t.size() - digits; k < t.size() && plain; ++k) {
            const char16_t ch = t[k].unicode();
            plain = ch >= u'0' && ch <= u'9';
            whole = whole * 10 + (ch - u'0');
        }
        if (plain)
            return negative ? -double(whole) : double(whole);
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

int Flag(const NativeArgs& args, std::size_t i)
{
    const std::optional<double> v = NumericValue(args, i);
    return v && *v != 0.0 ? 1 : 0;
}

double Number(const NativeArgs& args, std::size_t i, double fallback)
{
    const std::optional<double> v = NumericValue(args, i);
    return v && std::isfinite(*v) ? *v : fallback;
}

namespace {

// The text a workstation sends most, "MM/DD/YYYY hh:mm:ss AM" (two digits each, a four-digit year), read without the
// pattern below: its day and time (either invalid for a text that is no date), or nullopt for any other text, which
// the pattern reads.
struct DayAndTime {
    QDate day;
    QTime time;
    bool IsValid() const { return day.isValid() && time.isValid(); }
};

std::optional<DayAndTime> FixedWorkstationDate(const QString& t)
{
    if (t.size() != 22)
        return std::nullopt;
    const auto digits = [&](int at, int count, int& value) { return vb::ReadDigits(t, at, count, value); };
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!digits(0, 2, month) || t[2] != u'/' || !digits(3, 2, day) || t[5] != u'/' || !digits(6, 4, year) ||
        t[10] != u' ' || !digits(11, 2, hour) || t[13] != u':' || !digits(14, 2, minute) || t[16] != u':' ||
        !digits(17, 2, second) || t[19] != u' ')
        return std::nullopt;
    const char16_t half = t[20].toUpper().unicode();
    if ((half != u'A' && half != u'P') || t[21].toUpper() != u'M')
        return std::nullopt;
    if (half == u'P' && hour < 12)
        hour += 12;
    if (half == u'A' && hour == 12)
        hour = 0;
    return DayAndTime{QDate(year, month, day), QTime(hour, minute, second)};
}

// The day and time of a text in one of the workstation's forms, read as typed (either invalid for a text of those
// forms that is no date); nullopt for a text of any other form.
std::optional<DayAndTime> WorkstationDayAndTime(const QString& t)
{
    static const QRegularExpression us(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp])?\.?[Mm]?\.?(?:\s+[A-Za-z][A-Za-z+\-0-9:]*)?)?$)"));
    // Only a text with its first slash at the second or third character can be of the workstation's forms; a date
    // the program sent typed arrives in the stored form and needs no pattern.
    if (t.size() < 3 || (t[1] != u'/' && t[2] != u'/'))
        return std::nullopt;
    if (const std::optional<DayAndTime> fixed = FixedWorkstationDate(t))
        return fixed;
    const auto m = us.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2) {
        const int thisYear = db::sqlitefn::ServerClockNow().date().year();
        year += 2000;
        if (year > thisYear + 1)
            year -= 100;
    }
    int hour = m.captured(4).toInt();
    const QString half = m.captured(7).toUpper();
    if (half == QLatin1String("P") && hour < 12)
        hour += 12;
    if (half == QLatin1String("A") && hour == 12)
        hour = 0;
    return DayAndTime{QDate(year, m.captured(1).toInt(), m.captured(2).toInt()),
                      QTime(hour, m.captured(5).toInt(), m.captured(6).toInt())};
}

} // namespace

QDateTime ParseWorkstationDate(const QString& text)
{
    const QString t = text.trimmed();
    const std::optional<DayAndTime> typed = WorkstationDayAndTime(t);
    if (!typed)
        return db::ParseDateText(t);
    return typed->IsValid() ? QDateTime(typed->day, typed->time) : QDateTime();
}

db::Arg DateOrNull(const NativeArgs& args, std::size_t i, bool withTime)
{
    const QVariant v = At(args, i);
    if (db::IsNull(v))
        return {};
    if (v.typeId() == QMetaType::QString) {
        // A date the program sent typed arrives already in the stored form: kept as it is.
        const QString t = v.toString().trimmed();
        if (db::IsStoredDateTimeText(t))
            return db::Arg(withTime ? t : t.left(10) + QStringLiteral(" 00:00:00"));
        // The workstation's forms are written in the stored form as they read, without the local clock: a time
        // that clock skips (a daylight-saving gap) is stored as typed, as the server stores it.
        if (const std::optional<DayAndTime> typed = WorkstationDayAndTime(t)) {
            if (!typed->IsValid())
                return {};
            return db::Arg(db::IsoDateText(typed->day, withTime ? typed->time : QTime(0, 0)));
        }
    }
    const QDateTime d = v.typeId() == QMetaType::QDateTime ? v.toDateTime() : ParseWorkstationDate(v.toString());
    if (!d.isValid())
        return {};
    return db::Arg(db::IsoDateText(withTime ? d : QDateTime(d.date(), QTime(0, 0))));
}

QString ServerNowText(db::Connection& c)
{
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT GETDATE() AS Tdate"));
    const QDateTime now = rs.IsEOF() ? QDateTime() : db::ParseDateText(rs.Text(0));
    return (now.isValid() ? now : db::sqlitefn::ServerClockNow()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

db::Arg DateTimeOrNow(db::Connection& c, const NativeArgs& args, std::size_t i, const char* procedure)
{
    if (Trimmed(args, i).isEmpty())
        return db::Arg(ServerNowText(c));
    db::Arg d = DateOrNull(args, i, true);
    if (!d.Value().isValid())
        throw db::Error(QStringLiteral("%1: \"%2\" is not a date and time.")
                            .arg(QLatin1String(procedure), Trimmed(args, i)));
    return d;
}

} // namespace suitedb
