#include "platform/vb/DateTime.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Internal.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace vb {
namespace {

// Every local date made here asks the C library for the zone's offset; with TZ unset the library then checks the
// zone file on disk again each time (a system call per date, most of a date's cost). Naming the same default zone
// file once, before any thread starts, lets it read the file once. The zone is the same either way.
[[maybe_unused]] const bool kZoneFilePinned = [] {
    if (std::getenv("TZ") == nullptr)
        setenv("TZ", ":/etc/localtime", 0);
    return true;
}();

const QDate kDayZero(1899, 12, 30);
constexpr qint64 kMsPerDay = 86400000;

bool InRange(const QDate& d) { return d.isValid() && d.year() >= 100 && d.year() <= 9999; }

QDateTime MakeOne(const QDate& date, const QTime& time, const QDateTime& like)
{
    if (like.isValid()) {
        switch (like.timeSpec()) {
        case Qt::UTC:
            return QDateTime(date, time, Qt::UTC);
        case Qt::OffsetFromUTC:
            return QDateTime(date, time, Qt::OffsetFromUTC, like.offsetFromUtc());
        case Qt::TimeZone:
            return QDateTime(date, time, like.timeZone());
        case Qt::LocalTime:
            break;
        }
    }
    return QDateTime(date, time);
}

// A QDateTime of the given fields, with the Qt::TimeSpec of `like` (local time when `like` is local or invalid).
// A wall-clock time that the zone skips (the gap when daylight-saving time starts) cannot be held; it moves forward
// past the gap, as the clock does.
QDateTime MakeLike(const QDate& date, const QTime& time, const QDateTime& like)
{
    const QDateTime made = MakeOne(date, time, like);
    if (made.isValid())
        return made;
    // Read the fields with the offset in force a few hours before, then show that instant in the zone.
    const QDateTime earlier = QDateTime(date, time, Qt::UTC).addSecs(-4 * 3600);
    const QDateTime before = MakeOne(earlier.date(), earlier.time(), like);
    if (!before.isValid())
        return made;
    const QDateTime instant(date, time, Qt::OffsetFromUTC, before.offsetFromUtc());
    return like.isValid() && like.timeSpec() == Qt::TimeZone ? instant.toTimeZone(like.timeZone())
                                                             : instant.toLocalTime();
}

void RequireDate(const QDateTime& date)
{
    if (!date.isValid())
        throw InvalidUseOfNull();
}

qint64 FloorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int YearOfTwoDigits(int year) { return year < 30 ? 2000 + year : 1900 + year; }

std::optional<QTime> ParseTime(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2})(?::(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)?(?:[ \t]*(AM|PM))?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool hasMinutes = m.capturedLength(2) > 0;
    const QString half = m.captured(4).toUpper();
    if (!hasMinutes && half.isEmpty())
        return std::nullopt; // a lone number is no time
    int hour = m.captured(1).toInt();
    const int minute = hasMinutes ? m.captured(2).toInt() : 0;
    const int second = m.capturedLength(3) > 0 ? m.captured(3).toInt() : 0;
    if (!half.isEmpty()) {
        if (hour > 12)
            return std::nullopt;
        if (hour == 12)
            hour = 0;
        if (half == QLatin1String("PM"))
            hour += 12;
    } else if (hour > 23) {
        return std::nullopt;
    }
    if (minute > 59 || second > 59)
        return std::nullopt;
    return QTime(hour, minute, second);
}

// The database's own form, "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss" exactly (what every date column of a result
// holds), read without the general patterns below; the same checks apply. nullopt when the text has another shape
// (the general reading then decides).
std::optional<std::optional<QDateTime>> ParseDatabaseForm(QStringView text)
{
    const qsizetype n = text.size();
    if (n != 10 && n != 19)
        return std::nullopt;
    auto digits = [&](qsizetype at, qsizetype count, int& value) { return ReadDigits(text, at, count, value); };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(0, 4, year) || text[4] != u'-' || !digits(5, 2, month) || text[7] != u'-' || !digits(8, 2, day))
        return std::nullopt;
    if (n == 19 && (text[10] != u' ' || !digits(11, 2, hour) || text[13] != u':' || !digits(14, 2, minute) ||
                    text[16] != u':' || !digits(17, 2, second)))
        return std::nullopt;
    if (!QDate::isValid(year, month, day) || !InRange(QDate(year, month, day)) || hour > 23 || minute > 59 || second > 59)
        return std::optional<QDateTime>();
    return std::optional<QDateTime>(MakeLike(QDate(year, month, day), QTime(hour, minute, second), {}));
}

std::optional<QDateTime> ParseDateTimeText(const QString& input)
{
    int b = 0, e = int(input.size());
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (b < e && blank(input[b]))
        ++b;
    while (e > b && blank(input[e - 1]))
        --e;
    if (const auto quick = ParseDatabaseForm(QStringView(input).mid(b, e - b)))
        return *quick;
    const QString text = input.mid(b, e - b);
    if (text.isEmpty())
        return std::nullopt;

    static const QRegularExpression dateRe(QStringLiteral(R"(^(\d{1,4})([/-])(\d{1,2})\2(\d{1,4}))"));
    const auto m = dateRe.match(text);
    if (!m.hasMatch()) {
        const auto t = ParseTime(text);
        if (!t)
            return std::nullopt;
        return MakeLike(kDayZero, *t, {});
    }

    const QString first = m.captured(1), third = m.captured(4);
    int year = 0, month = 0, day = 0;
    const bool yearFirst = first.size() >= 3;
    if (yearFirst) {
        if (third.size() > 2)
            return std::nullopt;
        year = first.toInt();
        month = m.captured(3).toInt();
        day = third.toInt();
    } else {
        month = first.toInt();
        day = m.captured(3).toInt();
        year = third.toInt();
        if (third.size() <= 2)
            year = YearOfTwoDigits(year);
    }
    const QDate date(year, month, day);
    if (!QDate::isValid(year, month, day) || !InRange(date))
        return std::nullopt;

    const QString rest = text.mid(m.capturedLength(0));
    if (rest.isEmpty())
        return MakeLike(date, QTime(0, 0), {});
    int k = 0;
    if (yearFirst && rest[0] == QLatin1Char('T')) {
        k = 1;
    } else {
        while (k < rest.size() && blank(rest[k]))
            ++k;
        if (k == 0)
            return std::nullopt;
    }
    const auto t = ParseTime(rest.mid(k));
    if (!t)
        return std::nullopt;
    return MakeLike(date, *t, {});
}

} // namespace

bool ReadDigits(QStringView text, qsizetype at, qsizetype count, int& value)
{
    value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + int(c - u'0');
    }
    return true;
}

namespace detail {

QDateTime DateOfVariant(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return MakeLike(value.toDate(), QTime(0, 0), {});
    case QMetaType::QTime:
        return MakeLike(kDayZero, value.toTime(), {});
    default:
        return value.toDateTime();
    }
}

} // namespace detail

double DateToSerial(const QDateTime& date)
{
    RequireDate(date);
    const qint64 days = kDayZero.daysTo(date.date());
    const double fraction = double(date.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime SerialToDate(double serial)
{
    // 1 January 100 is day -657434; 31 December 9999 is day 2958465.
    if (!std::isfinite(serial) || serial <= -657435.0 || serial >= 2958466.0)
        throw Overflow();
    const double whole = std::trunc(serial);
    qint64 seconds = std::llround(std::fabs(serial - whole) * 86400.0);
    QDate date = kDayZero.addDays(qint64(whole));
    if (seconds >= 86400) {
        date = date.addDays(1);
        seconds -= 86400;
    }
    if (!InRange(date))
        throw Overflow();
    return MakeLike(date, QTime::fromMSecsSinceStartOfDay(int(seconds * 1000)), {});
}

bool IsDate(const QString& text) { return ParseDateTimeText(text).has_value(); }

std::optional<QDateTime> TryCDate(const QString& text) { return ParseDateTimeText(text); }

bool IsDate(const QVariant& value)
{
    switch (detail::KindOf(value)) {
    case detail::Kind::Date:
        return true;
    case detail::Kind::Text:
        return IsDate(value.toString());
    default:
        return false;
    }
}

QDateTime CDate(const QString& text)
{
    const auto d = ParseDateTimeText(text);
    if (!d)
        throw TypeMismatch();
    return *d;
}

QDateTime CDate(const QVariant& value)
{
    switch (detail::KindOf(value)) {
    case detail::Kind::Null:
        throw InvalidUseOfNull();
    case detail::Kind::Date:
        return detail::DateOfVariant(value);
    case detail::Kind::Text:
        return CDate(value.toString());
    case detail::Kind::Boolean:
    case detail::Kind::Integer:
    case detail::Kind::Double:
    case detail::Kind::Single:
        return SerialToDate(CDbl(value));
    case detail::Kind::Other:
        break;
    }
    throw TypeMismatch();
}

QString DateText(const QDateTime& date) { return Format(date, QStringLiteral("mm/dd/yyyy")); }

QString DateTimeText(const QDateTime& date) { return Format(date, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")); }

QString YmdText(const QDateTime& date) { return Format(date, QStringLiteral("yyyy/mm/dd")); }

QDateTime DateAdd(const QString& interval, double number, const QDateTime& date)
{
    RequireDate(date);
    const qint64 n = CLng(number);
    const QString iv = interval.toLower();
    QDate d = date.date();
    QTime t = date.time();
    auto addTime = [&](qint64 unitMs) {
        const qint64 ms = qint64(t.msecsSinceStartOfDay()) + n * unitMs;
        const qint64 dayShift = FloorDiv(ms, kMsPerDay);
        d = d.addDays(dayShift);
        t = QTime::fromMSecsSinceStartOfDay(int(ms - dayShift * kMsPerDay));
    };
    // Beyond 200000 months every result is out of range anyway; the clamp keeps the count an int.
    auto addMonths = [&](qint64 months) { d = d.addMonths(int(std::clamp<qint64>(months, -200000, 200000))); };
    if (iv == QLatin1String("yyyy"))
        addMonths(n * 12);
    else if (iv == QLatin1String("q"))
        addMonths(n * 3);
    else if (iv == QLatin1String("m"))
        addMonths(n);
    else if (iv == QLatin1String("y") || iv == QLatin1String("d") || iv == QLatin1String("w"))
        d = d.addDays(n);
    else if (iv == QLatin1String("ww"))
        d = d.addDays(n * 7);
    else if (iv == QLatin1String("h"))
        addTime(3600000);
    else if (iv == QLatin1String("n"))
        addTime(60000);
    else if (iv == QLatin1String("s"))
        addTime(1000);
    else
        throw InvalidProcedureCall();
    if (!InRange(d))
        throw InvalidProcedureCall();
    return MakeLike(d, t, date);
}

qint64 DateDiff(const QString& interval, const QDateTime& date1, const QDateTime& date2)
{
    RequireDate(date1);
    RequireDate(date2);
    const QString iv = interval.toLower();
    const QDate a = date1.date(), b = date2.date();
    const QTime ta = date1.time(), tb = date2.time();
    const qint64 dayA = kDayZero.daysTo(a), dayB = kDayZero.daysTo(b);
    if (iv == QLatin1String("yyyy"))
        return b.year() - a.year();
    if (iv == QLatin1String("q"))
        return (qint64(b.year()) * 4 + (b.month() - 1) / 3) - (qint64(a.year()) * 4 + (a.month() - 1) / 3);
    if (iv == QLatin1String("m"))
        return (qint64(b.year()) * 12 + b.month()) - (qint64(a.year()) * 12 + a.month());
    if (iv == QLatin1String("y") || iv == QLatin1String("d"))
        return dayB - dayA;
    if (iv == QLatin1String("w"))
        return (dayB - dayA) / 7;
    if (iv == QLatin1String("ww")) // day 1, 12/31/1899, was a Sunday
        return FloorDiv(dayB - 1, 7) - FloorDiv(dayA - 1, 7);
    const qint64 hourA = dayA * 24 + ta.hour(), hourB = dayB * 24 + tb.hour();
    if (iv == QLatin1String("h"))
        return hourB - hourA;
    const qint64 minuteA = hourA * 60 + ta.minute(), minuteB = hourB * 60 + tb.minute();
    if (iv == QLatin1String("n"))
        return minuteB - minuteA;
    if (iv == QLatin1String("s"))
        return (minuteB * 60 + tb.second()) - (minuteA * 60 + ta.second());
    throw InvalidProcedureCall();
}

int Weekday(const QDateTime& date, int firstDayOfWeek)
{
    RequireDate(date);
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw InvalidProcedureCall();
    const int sundayBased = date.date().dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

QDateTime DateSerial(int year, int month, int day)
{
    if (year >= 0 && year <= 99)
        year = YearOfTwoDigits(year);
    const qint64 months = qint64(year) * 12 + (qint64(month) - 1);
    const qint64 y = FloorDiv(months, 12);
    const int m = int(months - y * 12) + 1;
    if (y < 1 || y > 20000)
        throw InvalidProcedureCall();
    const QDate d = QDate(int(y), m, 1).addDays(qint64(day) - 1);
    if (!InRange(d))
        throw InvalidProcedureCall();
    return MakeLike(d, QTime(0, 0), {});
}

int Year(const QDateTime& date) { RequireDate(date); return date.date().year(); }
int Month(const QDateTime& date) { RequireDate(date); return date.date().month(); }
int Day(const QDateTime& date) { RequireDate(date); return date.date().day(); }
int Hour(const QDateTime& date) { RequireDate(date); return date.time().hour(); }
int Minute(const QDateTime& date) { RequireDate(date); return date.time().minute(); }
int Second(const QDateTime& date) { RequireDate(date); return date.time().second(); }

} // namespace vb
