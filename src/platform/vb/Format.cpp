#include "platform/vb/Format.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Internal.h"

#include <QDateTime>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace vb {
namespace {

using detail::Kind;

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const QString kShortDate = QStringLiteral("m/d/yyyy");
const QString kLongDate = QStringLiteral("dddd, mmmm dd, yyyy");
const QString kLongTime = QStringLiteral("h:mm:ss AM/PM");

// ---------------------------------------------------------------------------------------------------------------
// Named formats

enum class Named {
    None, GeneralNumber, Currency, Fixed, Standard, Percent, YesNo, TrueFalse, OnOff,
    GeneralDate, LongDate, MediumDate, ShortDate, LongTime, MediumTime, ShortTime
};

Named NamedFormat(const QString& pattern)
{
    static const struct {
        const char* name;
        Named named;
    } table[] = {
        {"General Number", Named::GeneralNumber}, {"Currency", Named::Currency},
        {"Fixed", Named::Fixed},                  {"Standard", Named::Standard},
        {"Percent", Named::Percent},              {"Yes/No", Named::YesNo},
        {"True/False", Named::TrueFalse},         {"On/Off", Named::OnOff},
        {"General Date", Named::GeneralDate},     {"Long Date", Named::LongDate},
        {"Medium Date", Named::MediumDate},       {"Short Date", Named::ShortDate},
        {"Long Time", Named::LongTime},           {"Medium Time", Named::MediumTime},
        {"Short Time", Named::ShortTime},
    };
    for (const auto& e : table)
        if (pattern.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return e.named;
    return Named::None;
}

bool IsDateNamed(Named n) { return n >= Named::GeneralDate; }

// ---------------------------------------------------------------------------------------------------------------
// Pattern scanning shared by both kinds: quoted text and backslash escapes are literal.

bool IsDateLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q':
        return true;
    default:
        return false;
    }
}

bool AtAmPm(const QString& p, int i) { return p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0; }
bool AtAP(const QString& p, int i) { return p.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0; }

// Reads a literal starting at p[i] when there is one ("quoted text" or \x); returns the index after it.
std::optional<int> ReadQuotedOrEscaped(const QString& p, int i, QString& out)
{
    if (p[i] == QLatin1Char('"')) {
        int k = i + 1;
        while (k < p.size() && p[k] != QLatin1Char('"'))
            out += p[k++];
        return k < p.size() ? k + 1 : k;
    }
    if (p[i] == QLatin1Char('\\')) {
        if (i + 1 < p.size())
            out += p[i + 1];
        return i + 2;
    }
    return std::nullopt;
}

// A pattern is a date pattern when its first placeholder outside literals is a date or time token.
bool IsDatePattern(const QString& p)
{
    QString ignored;
    for (int i = 0; i < p.size();) {
        if (const auto next = ReadQuotedOrEscaped(p, i, ignored)) {
            i = *next;
            continue;
        }
        const QChar c = p[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            return false;
        if (IsDateLetter(c) || AtAmPm(p, i) || AtAP(p, i))
            return true;
        ++i;
    }
    return false;
}

bool HasPlaceholders(const QString& p)
{
    QString ignored;
    for (int i = 0; i < p.size();) {
        if (const auto next = ReadQuotedOrEscaped(p, i, ignored)) {
            i = *next;
            continue;
        }
        if (IsDateLetter(p[i]) || p[i] == QLatin1Char('0') || p[i] == QLatin1Char('#') || AtAmPm(p, i) || AtAP(p, i))
            return true;
        ++i;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Date patterns

struct DateToken {
    enum Type { Literal, Day, Month, Minute, Year, Hour, MinuteN, Second, Weekday, Quarter, AmPm, AP } type;
    int size = 0;  // letters in the token (dd = 2)
    QString text; // the literal, or the AM/PM text as written
};

std::vector<DateToken> TokenizeDate(const QString& p)
{
    std::vector<DateToken> tokens;
    auto literal = [&](const QString& s) {
        if (!tokens.empty() && tokens.back().type == DateToken::Literal)
            tokens.back().text += s;
        else
            tokens.push_back({DateToken::Literal, 0, s});
    };
    for (int i = 0; i < p.size();) {
        QString lit;
        if (const auto next = ReadQuotedOrEscaped(p, i, lit)) {
            literal(lit);
            i = *next;
            continue;
        }
        if (AtAmPm(p, i)) {
            tokens.push_back({DateToken::AmPm, 5, p.mid(i, 5)});
            i += 5;
            continue;
        }
        if (AtAP(p, i)) {
            tokens.push_back({DateToken::AP, 3, p.mid(i, 3)});
            i += 3;
            continue;
        }
        const QChar c = p[i].toLower();
        if (!IsDateLetter(c)) {
            literal(QString(p[i]));
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < p.size() && p[i + run].toLower() == c)
            ++run;
        i += run;
        while (run > 0) {
            DateToken t{DateToken::Literal, 0, {}};
            switch (c.unicode()) {
            case 'd': t = {DateToken::Day, std::min(run, 6), {}}; break;
            case 'm': t = {DateToken::Month, std::min(run, 4), {}}; break;
            case 'y': t = {DateToken::Year, run >= 4 ? 4 : run >= 2 ? 2 : 1, {}}; break;
            case 'h': t = {DateToken::Hour, std::min(run, 2), {}}; break;
            case 'n': t = {DateToken::MinuteN, std::min(run, 2), {}}; break;
            case 's': t = {DateToken::Second, std::min(run, 2), {}}; break;
            case 'w': t = {DateToken::Weekday, std::min(run, 2), {}}; break;
            default: t = {DateToken::Quarter, 1, {}}; break;
            }
            run -= t.size;
            tokens.push_back(t);
        }
    }
    // "m" and "mm" are minutes right after an hour or right before seconds (literals in between allowed).
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].type != DateToken::Month || tokens[k].size > 2)
            continue;
        auto neighbour = [&](int step) -> const DateToken* {
            for (long j = long(k) + step; j >= 0 && j < long(tokens.size()); j += step)
                if (tokens[std::size_t(j)].type != DateToken::Literal)
                    return &tokens[std::size_t(j)];
            return nullptr;
        };
        const DateToken* before = neighbour(-1);
        const DateToken* after = neighbour(+1);
        if ((before && before->type == DateToken::Hour) || (after && after->type == DateToken::Second))
            tokens[k].type = DateToken::Minute;
    }
    return tokens;
}

QString Two(int v)
{
    if (v < 0 || v > 99)
        return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    const QChar digits[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
    return QString(digits, 2);
}

// A pattern's tokens, read once per pattern text: lists and reports format thousands of dates with a few patterns.
// Shared, so that a format nested in another (a long date inside a pattern) may add to the list meanwhile.
std::shared_ptr<const std::vector<DateToken>> TokensOf(const QString& pattern)
{
    thread_local QHash<QString, std::shared_ptr<const std::vector<DateToken>>> read;
    auto it = read.constFind(pattern);
    if (it != read.constEnd())
        return *it;
    if (read.size() > 256)
        read.clear();
    auto tokens = std::make_shared<const std::vector<DateToken>>(TokenizeDate(pattern));
    read.insert(pattern, tokens);
    return tokens;
}

QString FormatDate(const QDateTime& dt, const QString& pattern)
{
    const std::shared_ptr<const std::vector<DateToken>> read = TokensOf(pattern);
    const std::vector<DateToken>& tokens = *read;
    bool twelveHour = false;
    for (const auto& t : tokens)
        twelveHour = twelveHour || t.type == DateToken::AmPm || t.type == DateToken::AP;

    const QDate d = dt.date();
    const QTime tm = dt.time();
    const int weekday = d.dayOfWeek() % 7; // 0 = Sunday
    QString out;
    for (const auto& t : tokens) {
        switch (t.type) {
        case DateToken::Literal:
            out += t.text;
            break;
        case DateToken::Day:
            switch (t.size) {
            case 1: out += QString::number(d.day()); break;
            case 2: out += Two(d.day()); break;
            case 3: out += QLatin1String(kDayNames[weekday]).left(3); break;
            case 4: out += QLatin1String(kDayNames[weekday]); break;
            case 5: out += FormatDate(dt, kShortDate); break;
            default: out += FormatDate(dt, kLongDate); break;
            }
            break;
        case DateToken::Month:
            switch (t.size) {
            case 1: out += QString::number(d.month()); break;
            case 2: out += Two(d.month()); break;
            case 3: out += QLatin1String(kMonthNames[d.month() - 1]).left(3); break;
            default: out += QLatin1String(kMonthNames[d.month() - 1]); break;
            }
            break;
        case DateToken::Minute:
        case DateToken::MinuteN:
            out += t.size == 1 ? QString::number(tm.minute()) : Two(tm.minute());
            break;
        case DateToken::Year:
            if (t.size == 1)
                out += QString::number(d.dayOfYear());
            else if (t.size == 2)
                out += Two(d.year() % 100);
            else
                out += QString::number(d.year());
            break;
        case DateToken::Hour: {
            int h = tm.hour();
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += t.size == 1 ? QString::number(h) : Two(h);
            break;
        }
        case DateToken::Second:
            out += t.size == 1 ? QString::number(tm.second()) : Two(tm.second());
            break;
        case DateToken::Weekday:
            if (t.size == 1) {
                out += QString::number(weekday + 1);
            } else {
                const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
                out += QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
            }
            break;
        case DateToken::Quarter:
            out += QString::number((d.month() - 1) / 3 + 1);
            break;
        case DateToken::AmPm:
            out += tm.hour() < 12 ? t.text.left(2) : t.text.mid(3, 2);
            break;
        case DateToken::AP:
            out += tm.hour() < 12 ? t.text.left(1) : t.text.mid(2, 1);
            break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------------
// Numeric patterns

std::vector<QString> SplitSections(const QString& p)
{
    std::vector<QString> sections(1);
    for (int i = 0; i < p.size();) {
        if (p[i] == QLatin1Char('"')) {
            const int close = p.indexOf(QLatin1Char('"'), i + 1);
            const int end = close < 0 ? int(p.size()) : close + 1;
            sections.back() += p.mid(i, end - i);
            i = end;
        } else if (p[i] == QLatin1Char('\\')) {
            sections.back() += p.mid(i, 2);
            i += 2;
        } else if (p[i] == QLatin1Char(';')) {
            sections.emplace_back();
            ++i;
        } else {
            sections.back() += p[i++];
        }
    }
    return sections;
}

struct NumToken {
    enum Type { Literal, Zero, Hash, Point } type;
    QString text;
};

struct NumSection {
    std::vector<NumToken> intPart;
    std::vector<NumToken> fracPart;
    bool hasPoint = false;
    bool grouping = false;
    bool percent = false;
    int intPlaceholders = 0;
    int decimals = 0;
    int lastZeroDecimal = -1; // index of the last "0" among the decimal placeholders
};

NumSection ParseSection(const QString& p)
{
    NumSection s;
    auto push = [&](NumToken t) {
        auto& part = s.hasPoint ? s.fracPart : s.intPart;
        if (t.type == NumToken::Literal && !part.empty() && part.back().type == NumToken::Literal)
            part.back().text += t.text;
        else
            part.push_back(std::move(t));
    };
    for (int i = 0; i < p.size();) {
        QString lit;
        if (const auto next = ReadQuotedOrEscaped(p, i, lit)) {
            push({NumToken::Literal, lit});
            i = *next;
            continue;
        }
        const QChar c = p[i++];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const NumToken::Type type = c == QLatin1Char('0') ? NumToken::Zero : NumToken::Hash;
            if (s.hasPoint) {
                if (type == NumToken::Zero)
                    s.lastZeroDecimal = s.decimals;
                ++s.decimals;
            } else {
                ++s.intPlaceholders;
            }
            push({type, {}});
        } else if (c == QLatin1Char('.') && !s.hasPoint) {
            s.intPart.push_back({NumToken::Point, {}});
            s.hasPoint = true;
        } else if (c == QLatin1Char(',')) {
            if (!s.hasPoint)
                s.grouping = true;
        } else {
            if (c == QLatin1Char('%'))
                s.percent = true;
            push({NumToken::Literal, QString(c)});
        }
    }
    return s;
}

// Writes a section for a number already rounded to the section's decimals.
QString RenderSection(const NumSection& s, const detail::Decimal& number, bool minus)
{
    QString out;
    const std::string& digits = number.intDigits;
    const int count = int(digits.size());
    const bool anyPlaceholder = s.intPlaceholders > 0 || s.decimals > 0;

    // The integer digits each placeholder writes, counted from the right; the leftmost one also takes the digits
    // beyond the placeholders.
    std::vector<QString> perPlaceholder(std::size_t(s.intPlaceholders));
    {
        int k = 0; // position from the right
        for (auto it = s.intPart.rbegin(); it != s.intPart.rend(); ++it) {
            if (it->type != NumToken::Zero && it->type != NumToken::Hash)
                continue;
            const std::size_t index = std::size_t(s.intPlaceholders - 1 - k);
            if (k < count)
                perPlaceholder[index] = QChar(digits[std::size_t(count - 1 - k)]);
            else if (it->type == NumToken::Zero)
                perPlaceholder[index] = QStringLiteral("0");
            ++k;
        }
        if (count > s.intPlaceholders) {
            const QString extra = QString::fromLatin1(digits.data(), count - s.intPlaceholders);
            if (s.intPlaceholders > 0)
                perPlaceholder[0] = extra + perPlaceholder[0];
            else if (anyPlaceholder)
                perPlaceholder.push_back(extra); // written just before the decimal point
        }
    }
    int written = 0;
    int total = 0;
    for (const auto& d : perPlaceholder)
        total += int(d.size());
    auto writeDigits = [&](const QString& d) {
        for (const QChar c : d) {
            out += c;
            const int fromRight = total - 1 - written++;
            if (s.grouping && fromRight > 0 && fromRight % 3 == 0)
                out += QLatin1Char(',');
        }
    };

    int placeholder = 0;
    for (const auto& t : s.intPart) {
        switch (t.type) {
        case NumToken::Literal:
            out += t.text;
            break;
        case NumToken::Zero:
        case NumToken::Hash:
            writeDigits(perPlaceholder[std::size_t(placeholder++)]);
            break;
        case NumToken::Point:
            if (s.intPlaceholders == 0 && perPlaceholder.size() == 1)
                writeDigits(perPlaceholder[0]);
            out += QLatin1Char('.');
            break;
        }
    }

    // Decimals: "0" always, "#" only up to the last digit that is not a trailing zero.
    const std::string& frac = number.fracDigits;
    int shown = int(frac.size());
    while (shown > s.lastZeroDecimal + 1 && frac[std::size_t(shown - 1)] == '0')
        --shown;
    int decimal = 0;
    for (const auto& t : s.fracPart) {
        if (t.type == NumToken::Literal) {
            out += t.text;
        } else {
            if (decimal < shown)
                out += QChar(frac[std::size_t(decimal)]);
            ++decimal;
        }
    }
    return minus ? QLatin1Char('-') + out : out;
}

QString FormatNumber(double x, const QString& pattern)
{
    const std::vector<QString> sections = SplitSections(pattern);
    auto section = [&](std::size_t i) { return i < sections.size() ? sections[i] : QString(); };

    const bool negative = x < 0;
    const bool ownNegative = negative && sections.size() >= 2 && !section(1).isEmpty();
    const NumSection chosen = ParseSection(ownNegative ? section(1) : section(0));
    const double scaled = chosen.percent ? x * 100.0 : x;
    const detail::Decimal rounded = detail::ToDecimal(scaled, chosen.decimals);
    if (!rounded.IsZero())
        return RenderSection(chosen, rounded, negative && !ownNegative);

    // Zero, or a number that rounds to zero: the zero section, else the first section without a sign.
    const NumSection zero = ParseSection(sections.size() >= 3 && !section(2).isEmpty() ? section(2) : section(0));
    return RenderSection(zero, detail::ToDecimal(0.0, zero.decimals), false);
}

QString FormatNull(const QString& pattern)
{
    if (pattern.isEmpty() || NamedFormat(pattern) != Named::None || IsDatePattern(pattern))
        return {};
    const std::vector<QString> sections = SplitSections(pattern);
    if (sections.size() < 4 || sections[3].isEmpty())
        return {};
    const NumSection s = ParseSection(sections[3]);
    return RenderSection(s, detail::ToDecimal(0.0, s.decimals), false);
}

} // namespace

namespace detail {

QString GeneralDateText(const QDateTime& date)
{
    if (date.date() == QDate(1899, 12, 30))
        return FormatDate(date, kLongTime);
    const QTime t = date.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return FormatDate(date, kShortDate);
    static const QString dateAndTime = kShortDate + QLatin1Char(' ') + kLongTime;
    return FormatDate(date, dateAndTime);
}

} // namespace detail

QString Format(const QVariant& value, const QString& pattern)
{
    const Kind kind = detail::KindOf(value);
    if (kind == Kind::Null)
        return FormatNull(pattern);
    if (pattern.isEmpty())
        return CStr(value);

    const Named named = NamedFormat(pattern);
    const bool datePattern = named != Named::None ? IsDateNamed(named)
                                                  : (IsDatePattern(pattern) ||
                                                     (kind == Kind::Date && !HasPlaceholders(pattern)));

    // The value as a number or as a date, whichever the pattern wants.
    std::optional<double> number;
    std::optional<QDateTime> date;
    switch (kind) {
    case Kind::Text: {
        const QString text = value.toString();
        if (detail::ParseNumericText(text)) {
            number = CDbl(text);
        } else if (IsDate(text)) {
            date = CDate(text);
        } else {
            return text;
        }
        break;
    }
    case Kind::Date:
        date = CDate(value);
        break;
    case Kind::Other:
        return value.toString();
    default:
        number = CDbl(value);
        break;
    }
    if (datePattern && !date)
        date = SerialToDate(*number);
    if (!datePattern && !number)
        number = DateToSerial(*date);

    switch (named) {
    case Named::None:
        return datePattern ? FormatDate(*date, pattern) : FormatNumber(*number, pattern);
    case Named::GeneralNumber:
        return detail::GeneralNumberText(*number);
    case Named::Currency:
        return FormatNumber(*number, QStringLiteral("$#,##0.00;($#,##0.00)"));
    case Named::Fixed:
        return FormatNumber(*number, QStringLiteral("0.00"));
    case Named::Standard:
        return FormatNumber(*number, QStringLiteral("#,##0.00"));
    case Named::Percent:
        return FormatNumber(*number, QStringLiteral("0.00%"));
    case Named::YesNo:
        return *number != 0.0 ? QStringLiteral("Yes") : QStringLiteral("No");
    case Named::TrueFalse:
        return *number != 0.0 ? QStringLiteral("True") : QStringLiteral("False");
    case Named::OnOff:
        return *number != 0.0 ? QStringLiteral("On") : QStringLiteral("Off");
    case Named::GeneralDate:
        return detail::GeneralDateText(*date);
    case Named::LongDate:
        return FormatDate(*date, kLongDate);
    case Named::MediumDate:
        return FormatDate(*date, QStringLiteral("dd-mmm-yy"));
    case Named::ShortDate:
        return FormatDate(*date, kShortDate);
    case Named::LongTime:
        return FormatDate(*date, kLongTime);
    case Named::MediumTime:
        return FormatDate(*date, QStringLiteral("hh:mm AM/PM"));
    case Named::ShortTime:
        return FormatDate(*date, QStringLiteral("hh:mm"));
    }
    return {};
}

} // namespace vb
