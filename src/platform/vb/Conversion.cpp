#include "platform/vb/Conversion.h"

#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Internal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace vb {
namespace detail {

Kind KindOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Kind::Null;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return Kind::Boolean;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Kind::Integer;
    case QMetaType::Double:
        return Kind::Double;
    case QMetaType::Float:
        return Kind::Single;
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::Char:
        return Kind::Text;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? Kind::Date : Kind::Null;
    case QMetaType::QDate:
        return value.toDate().isValid() ? Kind::Date : Kind::Null;
    case QMetaType::QTime:
        return value.toTime().isValid() ? Kind::Date : Kind::Null;
    default:
        return Kind::Other;
    }
}

bool Decimal::IsZero() const
{
    return intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
}

Decimal ToDecimal(double number, int decimals)
{
    Decimal r;
    r.negative = std::signbit(number) && number != 0.0;
    const double a = std::fabs(number);
    if (decimals < 0)
        decimals = 0;
    r.fracDigits.assign(std::size_t(decimals), '0');
    if (a == 0.0 || !std::isfinite(a))
        return r;

    // 15 significant digits: d.dddddddddddddde+XX
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] >= '0' && sci[i] <= '9')
            digits += sci[i];
    int exponent = std::stoi(sci.substr(ePos + 1)); // digits[0] stands at 10^exponent

    // Keep the digits down to 10^-decimals and round half away from zero on the first one dropped.
    const long long keep = static_cast<long long>(exponent) + 1 + decimals;
    if (keep < 0)
        return r;
    if (keep < static_cast<long long>(digits.size())) {
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        if (up) {
            int i = int(digits.size()) - 1;
            while (i >= 0 && digits[std::size_t(i)] == '9')
                digits[std::size_t(i--)] = '0';
            if (i >= 0) {
                ++digits[std::size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
        if (digits.find_first_not_of('0') == std::string::npos)
            return r;
    }

    auto digitAt = [&](long long index) {
        return index >= 0 && index < static_cast<long long>(digits.size()) ? digits[std::size_t(index)] : '0';
    };
    for (long long place = exponent; place >= 0; --place)
        r.intDigits += digitAt(exponent - place);
    for (int k = 1; k <= decimals; ++k)
        r.fracDigits[std::size_t(k - 1)] = digitAt(static_cast<long long>(exponent) + k);
    const auto first = r.intDigits.find_first_not_of('0');
    r.intDigits.erase(0, first == std::string::npos ? r.intDigits.size() : first);
    return r;
}

double ParseDouble(const std::string& text)
{
    std::size_t start = (!text.empty() && text[0] == '+') ? 1 : 0;
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: decide between an overflow and an underflow from the decimal exponent
        // of the first significant digit.
        const bool negative = *first == '-';
        long long position = 0; // exponent of the first significant digit
        bool seenPoint = false, seenDigit = false;
        long long intCount = 0, leadingFracZeros = 0;
        const char* p = first + (negative ? 1 : 0);
        for (; p < last && *p != 'e' && *p != 'E'; ++p) {
            if (*p == '.') {
                seenPoint = true;
            } else if (!seenDigit && *p == '0') {
                if (seenPoint)
                    ++leadingFracZeros;
            } else {
                if (!seenPoint)
                    ++intCount;
                seenDigit = true;
            }
        }
        long long exp10 = 0;
        if (p < last)
            exp10 = std::strtoll(p + 1, nullptr, 10);
        position = (intCount > 0 ? intCount - 1 : -(leadingFracZeros + 1)) + exp10;
        if (position > 0)
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    return value;
}

QString GeneralNumberText(double number, int significant)
{
    if (number == 0.0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, significant);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    return text.replace(QLatin1Char('e'), QLatin1Char('E'));
}

namespace {

bool IsBlankOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// A hex or octal value as the runtime reads it: 16-bit signed when it fits in 16 bits, else 32-bit signed.
double RadixValue(std::uint64_t v) { return v <= 0xFFFF ? double(std::int16_t(std::uint16_t(v))) : double(std::int32_t(std::uint32_t(v))); }

} // namespace

std::optional<double> ParseNumericText(const QString& text, bool* overflow)
{
    if (overflow)
        *overflow = false;
    int i = 0;
    int end = int(text.size());
    while (i < end && IsBlankOrTab(text[i]))
        ++i;
    while (end > i && IsBlankOrTab(text[end - 1]))
        --end;
    if (i >= end)
        return std::nullopt;

    if (text[i] == QLatin1Char('&')) {
        if (i + 1 >= end)
            return std::nullopt;
        const QChar radix = text[i + 1].toUpper();
        const int base = radix == QLatin1Char('H') ? 16 : radix == QLatin1Char('O') ? 8 : 0;
        if (base == 0 || i + 2 >= end)
            return std::nullopt;
        std::uint64_t v = 0;
        for (int k = i + 2; k < end; ++k) {
            const int d = DigitValue(text[k], base);
            if (d < 0)
                return std::nullopt;
            v = v * std::uint64_t(base) + std::uint64_t(d);
            if (v > 0xFFFFFFFFull) {
                if (overflow)
                    *overflow = true;
                return std::nullopt;
            }
        }
        return RadixValue(v);
    }

    std::string clean;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        if (text[i] == QLatin1Char('-'))
            clean += '-';
        ++i;
    }
    int digitCount = 0;
    for (; i < end; ++i) {
        if (IsDigit(text[i])) {
            clean += char(text[i].unicode());
            ++digitCount;
        } else if (text[i] == QLatin1Char(',') && digitCount > 0) {
            // thousands separator: anywhere in the integer part after its first digit
        } else {
            break;
        }
    }
    if (i < end && text[i] == QLatin1Char('.')) {
        clean += '.';
        for (++i; i < end && IsDigit(text[i]); ++i) {
            clean += char(text[i].unicode());
            ++digitCount;
        }
    }
    if (digitCount == 0)
        return std::nullopt;
    if (i < end) {
        const QChar e = text[i].toUpper();
        if (e != QLatin1Char('E') && e != QLatin1Char('D'))
            return std::nullopt;
        clean += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            if (text[i] == QLatin1Char('-'))
                clean += '-';
            ++i;
        }
        int expDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i, ++expDigits)
            clean += char(text[i].unicode());
        if (expDigits == 0 || i < end)
            return std::nullopt;
    }
    const double v = ParseDouble(clean);
    if (!std::isfinite(v)) {
        if (overflow)
            *overflow = true;
        return std::nullopt;
    }
    return v;
}

// Defined in DateTime.cpp.
QDateTime DateOfVariant(const QVariant& value);
QString GeneralDateText(const QDateTime& date);

} // namespace detail

using detail::Kind;
using detail::KindOf;

bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

double Val(const QString& text)
{
    // The characters that count, without the blanks, tabs and line feeds, up to the first one outside ASCII.
    std::string s;
    s.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\n')
            continue;
        if (u > 127)
            break;
        s += char(u);
    }
    std::size_t i = 0;
    const std::size_t n = s.size();
    auto isDigit = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };

    if (i < n && s[i] == '&') {
        if (i + 1 >= n)
            return 0.0;
        const char radix = char(std::toupper(static_cast<unsigned char>(s[i + 1])));
        const int base = radix == 'H' ? 16 : radix == 'O' ? 8 : 0;
        if (base == 0)
            return 0.0;
        std::uint64_t v = 0;
        bool any = false;
        for (std::size_t k = i + 2; k < n; ++k) {
            const int d = detail::DigitValue(QChar(s[k]), base);
            if (d < 0)
                break;
            any = true;
            v = v * std::uint64_t(base) + std::uint64_t(d);
            if (v > 0xFFFFFFFFull)
                throw Overflow();
        }
        return any ? detail::RadixValue(v) : 0.0;
    }

    std::string clean;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            clean += '-';
        ++i;
    }
    int digits = 0;
    for (; isDigit(i); ++i, ++digits)
        clean += s[i];
    if (i < n && s[i] == '.') {
        clean += '.';
        for (++i; isDigit(i); ++i, ++digits)
            clean += s[i];
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t k = i + 1;
        std::string exp = "e";
        if (k < n && (s[k] == '+' || s[k] == '-')) {
            if (s[k] == '-')
                exp += '-';
            ++k;
        }
        if (isDigit(k)) {
            for (; isDigit(k); ++k)
                exp += s[k];
            clean += exp;
        }
    }
    const double v = detail::ParseDouble(clean);
    if (!std::isfinite(v))
        throw Overflow();
    return v == 0.0 ? 0.0 : v;
}

bool IsNumeric(const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Boolean:
    case Kind::Integer:
    case Kind::Double:
    case Kind::Single:
        return true;
    case Kind::Text:
        return detail::ParseNumericText(value.toString()).has_value();
    default:
        return false;
    }
}

double CDbl(const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Null:
        throw InvalidUseOfNull();
    case Kind::Boolean:
        return value.toBool() ? -1.0 : 0.0;
    case Kind::Integer:
        return value.metaType().id() == QMetaType::ULongLong ? double(value.toULongLong())
                                                             : double(value.toLongLong());
    case Kind::Double:
    case Kind::Single:
        return value.toDouble();
    case Kind::Text: {
        bool overflow = false;
        const auto v = detail::ParseNumericText(value.toString(), &overflow);
        if (overflow)
            throw Overflow();
        if (!v)
            throw TypeMismatch();
        return *v;
    }
    case Kind::Date:
        return DateToSerial(detail::DateOfVariant(value));
    case Kind::Other:
        break;
    }
    throw TypeMismatch();
}

namespace {

template <typename Int>
Int ToWhole(const QVariant& value, double lowest, double highest)
{
    const double rounded = std::nearbyint(CDbl(value)); // the default rounding mode: half to even
    if (!(rounded >= lowest && rounded <= highest))
        throw Overflow();
    return static_cast<Int>(rounded);
}

} // namespace

int CInt(const QVariant& value) { return ToWhole<int>(value, -32768.0, 32767.0); }

qint32 CLng(const QVariant& value) { return ToWhole<qint32>(value, -2147483648.0, 2147483647.0); }

bool CBool(const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Null:
        throw InvalidUseOfNull();
    case Kind::Boolean:
        return value.toBool();
    case Kind::Text: {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        const auto v = detail::ParseNumericText(value.toString());
        if (!v)
            throw TypeMismatch();
        return *v != 0.0;
    }
    case Kind::Other:
        throw TypeMismatch();
    default:
        return CDbl(value) != 0.0;
    }
}

QString CStr(const QVariant& value)
{
    switch (KindOf(value)) {
    case Kind::Null:
        throw InvalidUseOfNull();
    case Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        return value.metaType().id() == QMetaType::ULongLong ? QString::number(value.toULongLong())
                                                             : QString::number(value.toLongLong());
    case Kind::Double:
        return detail::GeneralNumberText(value.toDouble(), 15);
    case Kind::Single:
        return detail::GeneralNumberText(double(value.toFloat()), 7);
    case Kind::Date:
        return detail::GeneralDateText(detail::DateOfVariant(value));
    case Kind::Text:
    case Kind::Other:
        break;
    }
    return value.toString();
}

QString Str(double number)
{
    const QString text = detail::GeneralNumberText(number, 15);
    return number < 0.0 ? text : QLatin1Char(' ') + text;
}

double RoundHalfEven(double number, int digits)
{
    if (digits < 0)
        throw InvalidProcedureCall();
    if (!std::isfinite(number) || digits > 1100)
        return number;
    // to_chars with a precision rounds the exact stored value correctly, an exact half to the even digit.
    std::string buf(1500, '\0');
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), number, std::chars_format::fixed, digits);
    if (res.ec != std::errc())
        return number;
    buf.resize(std::size_t(res.ptr - buf.data()));
    const double v = detail::ParseDouble(buf);
    return v == 0.0 ? 0.0 : v;
}

double Round(double number, int digits) { return RoundHalfEven(number, digits); }

double RoundHalfAwayFromZero(double number, int digits)
{
    if (digits < 0)
        throw InvalidProcedureCall();
    if (!std::isfinite(number) || digits > 400)
        return number;
    const detail::Decimal d = detail::ToDecimal(number, digits);
    if (d.IsZero())
        return 0.0;
    std::string text = d.negative ? "-" : "";
    text += d.intDigits.empty() ? "0" : d.intDigits;
    if (!d.fracDigits.empty())
        text += "." + d.fracDigits;
    return detail::ParseDouble(text);
}

double Int(double number) { return std::floor(number); }

double Fix(double number) { return std::trunc(number); }

} // namespace vb
