#include "platform/db/Value.h"
#include "platform/db/StoredDate.h"

#include <QRegularExpression>

#include <cstdlib>

namespace db {

namespace {

// Every local date the program makes asks the C library for the zone's offset; with TZ unset the library then
// checks the zone file on disk again each time (a system call per date, most of a date's cost). Naming the same
// default zone file once, before any thread starts, lets it read the file once. The zone is the same either way.
[[maybe_unused]] const bool kZoneFilePinned = [] {
    if (std::getenv("TZ") == nullptr)
        setenv("TZ", ":/etc/localtime", 0);
    return true;
}();

void AppendDigits(QString& out, int value, int width)
{
    char buf[12];
    int n = 0;
    unsigned v = unsigned(value < 0 ? -value : value);
    do {
        buf[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < 11);
    if (value < 0)
        out += u'-';
    for (int i = n; i < width; ++i)
        out += u'0';
    while (n > 0)
        out += QLatin1Char(buf[--n]);
}

} // namespace

QString FormatDateText(const QDateTime& value, const QString& format)
{
    QString out;
    const QString f = format;
    bool afterHour = false;
    for (int i = 0; i < f.size();) {
        auto at = [&](const char* tok) { return f.mid(i, int(qstrlen(tok))).compare(QLatin1String(tok), Qt::CaseInsensitive) == 0; };
        if (at("yyyy")) {
            out += QString::number(value.date().year()).rightJustified(4, u'0');
            i += 4;
        } else if (at("AM/PM")) {
            out += value.time().hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 5;
        } else if (at("hh")) {
            const bool twelve = f.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
            int h = value.time().hour();
            if (twelve) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += QString::number(h).rightJustified(2, u'0');
            afterHour = true;
            i += 2;
        } else if (at("mm")) {
            const bool minutes = afterHour || f.mid(i + 2, 3).startsWith(QLatin1String(":ss"), Qt::CaseInsensitive);
            out += QString::number(minutes ? value.time().minute() : value.date().month()).rightJustified(2, u'0');
            if (minutes)
                afterHour = false;
            i += 2;
        } else if (at("dd")) {
            out += QString::number(value.date().day()).rightJustified(2, u'0');
            i += 2;
        } else if (at("ss")) {
            out += QString::number(value.time().second()).rightJustified(2, u'0');
            i += 2;
        } else {
            out += f[i];
            ++i;
        }
    }
    return out;
}

QString IsoDateText(const QDateTime& value, const QString& format)
{
    if (!value.isValid())
        return {};
    const bool hasTime = format.isEmpty() || format.contains(QLatin1String("hh"), Qt::CaseInsensitive);
    return hasTime ? IsoDateText(value.date(), value.time()) : IsoDateText(value.date(), std::nullopt);
}

QString IsoDateText(QDate d, std::optional<QTime> time)
{
    // "yyyy-MM-dd HH:mm:ss" written digit by digit: this runs for every date a statement stores.
    QString out;
    out.reserve(time ? 19 : 10);
    AppendDigits(out, d.year(), 4);
    out += u'-';
    AppendDigits(out, d.month(), 2);
    out += u'-';
    AppendDigits(out, d.day(), 2);
    if (time) {
        out += u' ';
        AppendDigits(out, time->hour(), 2);
        out += u':';
        AppendDigits(out, time->minute(), 2);
        out += u':';
        AppendDigits(out, time->second(), 2);
    }
    return out;
}

namespace {

// The digits of t[from, from + count) as a number; -1 when one is not a digit.
int DigitsAt(QStringView t, qsizetype from, qsizetype count)
{
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + int(c - u'0');
    }
    return v;
}

// The database's own forms, "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" and "yyyy-mm-dd hh:mm:ss.zzz" (a 'T' allowed for
// the space), read without patterns; false for any other text.
bool ReadStoredForm(QStringView t, QDate& date, QTime& time)
{
    if (t.size() != 10 && t.size() != 19 && t.size() != 23)
        return false;
    if (t[4] != u'-' || t[7] != u'-')
        return false;
    const int y = DigitsAt(t, 0, 4), m = DigitsAt(t, 5, 2), d = DigitsAt(t, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return false;
    int h = 0, mi = 0, sec = 0, ms = 0;
    if (t.size() >= 19) {
        if ((t[10] != u' ' && t[10] != u'T') || t[13] != u':' || t[16] != u':')
            return false;
        h = DigitsAt(t, 11, 2), mi = DigitsAt(t, 14, 2), sec = DigitsAt(t, 17, 2);
        if (h < 0 || mi < 0 || sec < 0)
            return false;
    }
    if (t.size() == 23) {
        ms = DigitsAt(t, 20, 3);
        if (t[19] != u'.' || ms < 0)
            return false;
    }
    date = QDate(y, m, d);
    time = QTime(h, mi, sec, ms);
    return true;
}

} // namespace

std::optional<QDate> IsoDateOf(QStringView text)
{
    QDate d;
    QTime tm;
    if (!ReadStoredForm(text, d, tm))
        return std::nullopt;
    return d.isValid() && tm.isValid() ? d : QDate();
}

bool IsStoredDateTimeText(QStringView text)
{
    QDate d;
    QTime tm;
    return text.size() == 19 && text[10] == u' ' && ReadStoredForm(text, d, tm) && d.isValid() && tm.isValid();
}

namespace {

// The day and time of a date text in the forms ParseDateText reads, as written (either invalid for a text of those
// forms that is no date); false for a text of any other form.
bool ReadDateText(const QString& text, QDate& day, QTime& time)
{
    const QString t = text.trimmed();
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?$)"));
    static const QRegularExpression us(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)"));
    if (ReadStoredForm(t, day, time))
        return true;
    auto m = iso.match(t);
    if (m.hasMatch()) {
        day = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
        return true;
    }
    m = us.match(t);
    if (m.hasMatch()) {
        int h = m.captured(4).toInt();
        const QString ap = m.captured(7).toUpper();
        if (ap == QLatin1String("PM") && h < 12)
            h += 12;
        if (ap == QLatin1String("AM") && h == 12)
            h = 0;
        day = QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        time = QTime(h, m.captured(5).toInt(), m.captured(6).toInt());
        return true;
    }
    return false;
}

// The date text on the clock `clock` names; invalid for a text that is no date.
QDateTime ReadDateTextOn(const QString& text, Qt::TimeSpec clock)
{
    QDate day;
    QTime time;
    if (!ReadDateText(text, day, time) || !day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time, clock);
}

} // namespace

QDateTime ParseDateText(const QString& text) { return ReadDateTextOn(text, Qt::LocalTime); }

QDateTime ParseDateTextAsTyped(const QString& text) { return ReadDateTextOn(text, Qt::UTC); }

} // namespace db
