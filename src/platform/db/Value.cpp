#include "platform/db/Value.h"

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
    // "yyyy-MM-dd HH:mm:ss" written digit by digit: this runs for every date a statement stores.
    const QDate d = value.date();
    QString out;
    out.reserve(hasTime ? 19 : 10);
    AppendDigits(out, d.year(), 4);
    out += u'-';
    AppendDigits(out, d.month(), 2);
    out += u'-';
    AppendDigits(out, d.day(), 2);
    if (hasTime) {
        const QTime t = value.time();
        out += u' ';
        AppendDigits(out, t.hour(), 2);
        out += u':';
        AppendDigits(out, t.minute(), 2);
        out += u':';
        AppendDigits(out, t.second(), 2);
    }
    return out;
}

QDateTime ParseDateText(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?$)"));
    static const QRegularExpression us(QStringLiteral(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)"));
    auto m = iso.match(t);
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
        return d.isValid() && tm.isValid() ? QDateTime(d, tm) : QDateTime();
    }
    m = us.match(t);
    if (m.hasMatch()) {
        int h = m.captured(4).toInt();
        const QString ap = m.captured(7).toUpper();
        if (ap == QLatin1String("PM") && h < 12)
            h += 12;
        if (ap == QLatin1String("AM") && h == 12)
            h = 0;
        const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        const QTime tm(h, m.captured(5).toInt(), m.captured(6).toInt());
        return d.isValid() && tm.isValid() ? QDateTime(d, tm) : QDateTime();
    }
    return {};
}

} // namespace db
