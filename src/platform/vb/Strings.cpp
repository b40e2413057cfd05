#include "platform/vb/Strings.h"

namespace vb {
namespace {

Qt::CaseSensitivity Sensitivity(CompareMethod compare)
{
    return compare == CompareMethod::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// Windows-1252 codes 128 .. 159 and their characters; the five codes the code page leaves free map to the
// control characters of the same number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString LTrim(const QString& s)
{
    int b = 0;
    while (b < s.size() && s[b] == QLatin1Char(' '))
        ++b;
    return s.mid(b);
}

QString RTrim(const QString& s)
{
    int e = int(s.size());
    while (e > 0 && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.left(e);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Left(const QString& s, int length)
{
    if (length < 0)
        throw InvalidProcedureCall();
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    if (length < 0)
        throw InvalidProcedureCall();
    return s.right(length);
}

QString Mid(const QString& s, int start)
{
    if (start < 1)
        throw InvalidProcedureCall();
    return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1 || length < 0)
        throw InvalidProcedureCall();
    return start > s.size() ? QString() : s.mid(start - 1, length);
}

int InStr(const QString& s, const QString& find) { return InStr(1, s, find); }

int InStr(int start, const QString& s, const QString& find, CompareMethod compare)
{
    if (start < 1)
        throw InvalidProcedureCall();
    if (s.isEmpty())
        return 0;
    if (find.isEmpty())
        return start <= s.size() + 1 ? start : 0;
    if (start > s.size())
        return 0;
    return int(s.indexOf(find, start - 1, Sensitivity(compare))) + 1;
}

QString UCase(const QString& s) { return s.toUpper(); }

QString LCase(const QString& s) { return s.toLower(); }

int Len(const QString& s) { return int(s.size()); }

QString Space(int n)
{
    if (n < 0)
        throw InvalidProcedureCall();
    return QString(n, QLatin1Char(' '));
}

QString String(int n, QChar ch)
{
    if (n < 0)
        throw InvalidProcedureCall();
    return QString(n, ch);
}

QString String(int n, const QString& ch)
{
    if (ch.isEmpty())
        throw InvalidProcedureCall();
    return String(n, ch[0]);
}

QString Replace(const QString& s, const QString& find, const QString& replaceWith, int start, int count,
                CompareMethod compare)
{
    if (start < 1 || count < -1)
        throw InvalidProcedureCall();
    if (start > s.size())
        return {};
    const QString from = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return from;
    QString out;
    int pos = 0;
    int done = 0;
    while (count == -1 || done < count) {
        const int at = int(from.indexOf(find, pos, Sensitivity(compare)));
        if (at < 0)
            break;
        out += QStringView(from).mid(pos, at - pos);
        out += replaceWith;
        pos = at + int(find.size());
        ++done;
    }
    out += QStringView(from).mid(pos);
    return out;
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        throw InvalidProcedureCall();
    const char16_t c = s[0].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c)
            return 0x80 + i;
    return '?';
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        throw InvalidProcedureCall();
    if (code >= 0x80 && code < 0xA0)
        return QString(QChar(kCp1252High[code - 0x80]));
    return QString(QChar(char16_t(code)));
}

} // namespace vb
