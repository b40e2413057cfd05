/*
 * Gives a SQLite connection the date, text and conversion functions of the server's SQL dialect,
 * under names that begin with er_. RegisterServerFunctions binds them to a handle; SQLite then
 * calls them with its own value objects, helpers turn these into views, integers or a DateTime,
 * and the function sets a result or an error on the context. Dates arrive as text or day numbers,
 * are computed on as calendar fields, days or milliseconds, and leave as ISO text. The clock is
 * shared by the whole process and guarded by a mutex.
 */
#include "platform/db/SqliteFunctions.h"

#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db::sqlitefn {

namespace {

// ---------------------------------------------------------------------------------------------------------------
// The clock
// ---------------------------------------------------------------------------------------------------------------

std::mutex& ClockMutex()
{
    // A local static is created on first use, so the clock also works when it is called during the
    // start of the program, whatever the order in which other statics are built.
    static std::mutex mutex;
    return mutex;
}

// Returns a reference to the shared clock, so the caller must hold ClockMutex for as long as it
// uses it.
Clock& CurrentClock()
{
    static Clock clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// ---------------------------------------------------------------------------------------------------------------
// Calendar arithmetic on the proleptic Gregorian calendar, in days and milliseconds from 1970-01-01
// ---------------------------------------------------------------------------------------------------------------

constexpr std::int64_t kMsPerDay = 86'400'000;

// Counts years from March, which puts the leap day at the end of the year, and groups them in eras
// of 400 years with 146097 days each. For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy
// 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // January and February belong to the year that began in the previous March.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before the month: 0 for March,
    // 31 for April, 61 for May.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// C++ division cuts toward zero, which would put the days just before and just after 1970 into one
// group. Here -1 / 7 gives -1, not 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// This is -25567; day numbers in SQL count from this date, while the arithmetic here counts from
// 1970.
constexpr std::int64_t kDay1900 = DaysFromCivil(1900, 1, 1);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// A calendar date and time without a zone. The defaults are 1900-01-01 at midnight, which is what
// a blank text and the date half of a time alone stand for. The fields are not checked here; the
// parsers and FromTotalMs fill them with values in range.
struct DateTime {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ms = 0;

    std::int64_t Days() const { return DaysFromCivil(year, month, day); }
    std::int64_t TotalMs() const
    {
        return Days() * kMsPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL + ms;
    }
    // 0 = Sunday ... 6 = Saturday
    int Weekday() const
    {
        // Day 0 gives 4, Thursday. Day -5, 1969-12-27, gives x = -1, and the floored division
        // makes that 6, Saturday; a plain % would give -1.
        const std::int64_t x = Days() + 4; // 1970-01-01 was a Thursday
        return static_cast<int>(x - FloorDiv(x, 7) * 7);
    }
    // Counts from 1: March 1st of 2024 is day 61.
    int DayOfYear() const { return static_cast<int>(Days() - DaysFromCivil(year, 1, 1)) + 1; }
};

// The inverse of TotalMs. It gives nullopt outside the years 1 to 9999, and the callers turn that
// into their overflow handling.
std::optional<DateTime> FromTotalMs(std::int64_t total)
{
    // The floor keeps the time of day from going negative: -1 ms is day -1 with 86'399'999 ms,
    // which is 1969-12-31 23:59:59.999.
    std::int64_t z = FloorDiv(total, kMsPerDay);
    std::int64_t msOfDay = total - z * kMsPerDay;
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far within the era, so that dividing by 365 gives a year
    // from 0 to 399. The last term covers the era's very last day, which would otherwise give year
    // 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month with March as 0, undoing the 153 formula of DaysFromCivil; the lines below turn 10 and
    // 11 back into January and February, which belong to the next calendar year.
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime dt;
    dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = yoe + era * 400 + (dt.month <= 2);
    if (year < 1 || year > 9999)
        return std::nullopt;
    dt.year = static_cast<int>(year);
    dt.ms = static_cast<int>(msOfDay % 1000);
    msOfDay /= 1000;
    dt.second = static_cast<int>(msOfDay % 60);
    msOfDay /= 60;
    dt.minute = static_cast<int>(msOfDay % 60);
    dt.hour = static_cast<int>(msOfDay / 60);
    return dt;
}

// ---------------------------------------------------------------------------------------------------------------
// Date texts
// ---------------------------------------------------------------------------------------------------------------

constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A cursor over a text it does not own, so the text must outlive it. The methods move forward over
// what they accept. Digits can leave the cursor moved even when it reports failure, so callers
// give up or start a new Scanner then.
class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}

    bool AtEnd() const { return i_ >= s_.size(); }
    // The end reads as '\0', which lets callers compare the next character without asking for the
    // end first.
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++i_;
        return true;
    }
    // Between min and max digits; -1 when there are fewer than min.
    int Digits(int min, int max, int* count = nullptr)
    {
        int value = 0;
        int n = 0;
        while (n < max && !AtEnd() && s_[i_] >= '0' && s_[i_] <= '9') {
            value = value * 10 + (s_[i_] - '0');
            ++i_;
            ++n;
        }
        // The count is given on failure too. Callers need it because the value alone does not tell
        // "05" from "0005", or ".5" from ".005".
        if (count)
            *count = n;
        return n >= min ? value : -1;
    }
    // Looks ahead without moving, so the form of a date can be chosen before anything is read.
    int CountDigitsAhead() const
    {
        size_t k = i_;
        while (k < s_.size() && s_[k] >= '0' && s_[k] <= '9')
            ++k;
        return static_cast<int>(k - i_);
    }
    // True when at least one blank was there; some callers need the blank, others just skip it.
    bool Blanks()
    {
        const size_t start = i_;
        while (!AtEnd() && s_[i_] == ' ')
            ++i_;
        return i_ > start;
    }
    // Moves only when the whole word matches, so several words can be tried one after another from
    // the same place.
    bool TakeWordCI(const char* word)
    {
        const size_t n = std::strlen(word);
        if (s_.size() - i_ < n)
            return false;
        for (size_t k = 0; k < n; ++k) {
            if (std::tolower(static_cast<unsigned char>(s_[i_ + k])) != std::tolower(static_cast<unsigned char>(word[k])))
                return false;
        }
        i_ += n;
        return true;
    }
    // The first three letters decide and the remaining letters are swallowed, so "Jan" and
    // "January" both give 1.
    int MonthName()
    {
        for (int m = 0; m < 12; ++m) {
            const size_t start = i_;
            if (TakeWordCI(kMonthNames[m])) {
                while (!AtEnd() && std::isalpha(static_cast<unsigned char>(s_[i_])))
                    ++i_; // "January"
                return m + 1;
            }
            i_ = start;
        }
        return -1;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

// hh:mi[:ss[.fff]][ ][AM|PM]
bool ParseTime(Scanner& sc, DateTime& dt)
{
    // dt is written at the end only, so a time that fails to parse leaves it as it was.
    const int h = sc.Digits(1, 2);
    if (h < 0 || !sc.Take(':'))
        return false;
    const int mi = sc.Digits(2, 2);
    if (mi < 0)
        return false;
    int s = 0;
    int ms = 0;
    if (sc.Take(':')) {
        s = sc.Digits(2, 2);
        if (s < 0)
            return false;
        if (sc.Take('.') || sc.Take(':')) {
            int count = 0;
            const int fraction = sc.Digits(1, 3, &count);
            if (fraction < 0)
                return false;
            // The digits are a fraction, not a number of milliseconds: .5 is 500 ms, .05 is 50 ms
            // and .123 is 123 ms.
            ms = fraction * (count == 1 ? 100 : count == 2 ? 10 : 1);
            while (sc.Digits(1, 1) >= 0) {
            } // further digits of the fraction are dropped
        }
    }
    sc.Blanks();
    int hour = h;
    if (sc.TakeWordCI("AM")) {
        if (h > 12)
            return false;
        // 12 AM is midnight, hour 0. In the PM branch 12 stays 12 and 1 becomes 13.
        hour = h == 12 ? 0 : h;
    } else if (sc.TakeWordCI("PM")) {
        if (h > 12)
            return false;
        hour = h == 12 ? 12 : h + 12;
    }
    // The hour is checked after the AM or PM shift; without a marker the hours 13 to 23 pass as
    // 24-hour time.
    if (hour > 23 || mi > 59 || s > 59)
        return false;
    dt.hour = hour;
    dt.minute = mi;
    dt.second = s;
    dt.ms = ms;
    return true;
}

// The order matters: the month is known to be 1 to 12 before DaysInMonth uses it as an index.
bool ValidDate(int y, int m, int d) { return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m); }

// The number of digits decides, not the value: "49" is 2049 and "50" is 1950, but "0049" stays the
// year 49.
int CenturyYear(int yy, int count) { return count <= 2 ? (yy < 50 ? 2000 + yy : 1900 + yy) : yy; }

// The date texts the program and the database hold: ISO ('YYYY-MM-DD[ |T]HH:MM:SS[.fff]', 'YYYY-MM-DD'),
// 'YYYY/MM/DD', 'YYYYMMDD', US ('MM/DD/YYYY[ HH:MM[:SS]][ AM|PM]'; day first when dayFirst), 'Mon dd yyyy hh:miAM'
// and a time alone (on 1900-01-01). A blank text is 1900-01-01, as the server takes it.
std::optional<DateTime> ParseDateText(std::string_view text, bool dayFirst = false)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    DateTime dt;
    if (text.empty())
        return dt;
    Scanner sc(text);
    bool timeAllowed = true;
    // The length of the leading run of digits picks the form: four for the year first, eight for
    // the compact form, one or two for a time or a date with the year last, none for a month name.
    // Other lengths are rejected.
    const int lead = sc.CountDigitsAhead();
    if (lead == 4) {
        const int y = sc.Digits(4, 4);
        const char sep = sc.Peek();
        if (sep != '-' && sep != '/' && sep != '.')
            return std::nullopt;
        // The separator found here must also stand before the day, so 2024-03/05 is rejected.
        sc.Take(sep);
        const int m = sc.Digits(1, 2);
        if (m < 0 || !sc.Take(sep))
            return std::nullopt;
        const int d = sc.Digits(1, 2);
        if (d < 0 || !ValidDate(y, m, d))
            return std::nullopt;
        dt.year = y;
        dt.month = m;
        dt.day = d;
        if (sep == '-' && sc.Take('T')) {
            if (!ParseTime(sc, dt))
                return std::nullopt;
            // The time after 'T' has been read, so the common time step below must not look for
            // another.
            timeAllowed = false;
        }
    } else if (lead == 8) {
        const int y = sc.Digits(4, 4);
        const int m = sc.Digits(2, 2);
        const int d = sc.Digits(2, 2);
        if (!ValidDate(y, m, d))
            return std::nullopt;
        dt.year = y;
        dt.month = m;
        dt.day = d;
    } else if (lead == 1 || lead == 2) {
        // A time alone, or a date with the year last.
        const int first = sc.Digits(1, 2);
        const char sep = sc.Peek();
        if (sep == ':') {
            // The hour is already consumed, so a new Scanner reads the time from the start. dt
            // keeps its 1900-01-01.
            Scanner again(text);
            if (!ParseTime(again, dt) || !again.AtEnd())
                return std::nullopt;
            return dt;
        }
        if (sep != '/' && sep != '-' && sep != '.')
            return std::nullopt;
        sc.Take(sep);
        const int second = sc.Digits(1, 2);
        if (second < 0 || !sc.Take(sep))
            return std::nullopt;
        int count = 0;
        const int yy = sc.Digits(2, 4, &count);
        // Digits accepts two to four, but a three-digit year has no meaning here.
        if (yy < 0 || count == 3)
            return std::nullopt;
        const int y = CenturyYear(yy, count);
        // 03/04/2024 is March 4th, or April 3rd when dayFirst is set. The forms that begin with
        // the year or the month name do not look at dayFirst.
        const int m = dayFirst ? second : first;
        const int d = dayFirst ? first : second;
        if (!ValidDate(y, m, d))
            return std::nullopt;
        dt.year = y;
        dt.month = m;
        dt.day = d;
    } else if (lead == 0) {
        const int m = sc.MonthName();
        if (m < 0)
            return std::nullopt;
        sc.Blanks();
        const int d = sc.Digits(1, 2);
        if (d < 0)
            return std::nullopt;
        // The comma is optional but the blank is not: "Jan 5, 2024" and "Jan 5 2024" pass, "Jan
        // 5,2024" does not.
        sc.Take(',');
        if (!sc.Blanks())
            return std::nullopt;
        int count = 0;
        const int yy = sc.Digits(2, 4, &count);
        if (yy < 0 || count == 3)
            return std::nullopt;
        const int y = CenturyYear(yy, count);
        if (!ValidDate(y, m, d))
            return std::nullopt;
        dt.year = y;
        dt.month = m;
        dt.day = d;
    } else {
        return std::nullopt;
    }
    // A time needs a blank before it. Trailing blanks were cut at the start, so a blank here has
    // something after it.
    if (timeAllowed && sc.Blanks() && !sc.AtEnd()) {
        if (!ParseTime(sc, dt))
            return std::nullopt;
    }
    // Leftover characters make the whole text no date, so 2024-03-05x is rejected instead of being
    // read in part.
    if (!sc.AtEnd())
        return std::nullopt;
    return dt;
}

// 'YYYY-MM-DD HH:MM:SS[.fff]' or 'YYYY-MM-DDTHH:MM:SS[.fff]': the form datetime values are stored in.
bool IsStoredDateTime(std::string_view s)
{
    // Checks the bounds itself, so it can be asked about any place in a short text.
    auto digits = [&](size_t from, size_t n) {
        for (size_t k = from; k < from + n; ++k) {
            if (k >= s.size() || s[k] < '0' || s[k] > '9')
                return false;
        }
        return true;
    };
    // Checks the shape, not the values: 2024-13-45 00:00:00 passes. ParseDateText has the last
    // word on whether it is a date.
    return s.size() >= 19 && digits(0, 4) && s[4] == '-' && digits(5, 2) && s[7] == '-' && digits(8, 2)
        && (s[10] == ' ' || s[10] == 'T') && digits(11, 2) && s[13] == ':' && digits(14, 2) && s[16] == ':'
        && digits(17, 2) && (s.size() == 19 || s[19] == '.');
}

// A test of shape like the one above, for the ten-character date.
bool IsStoredDate(std::string_view s)
{
    return s.size() == 10 && s[4] == '-' && s[7] == '-' && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == '-';
           });
}

// The text form in which the date functions give back their results. Milliseconds appear only when
// they are not zero, so a value without them has the 19-character form that IsStoredDateTime
// knows.
std::string FormatIso(const DateTime& dt, bool dateOnly = false)
{
    char buf[40];
    int n;
    if (dateOnly)
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dt.year, dt.month, dt.day);
    else if (dt.ms != 0)
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", dt.year, dt.month, dt.day, dt.hour,
                          dt.minute, dt.second, dt.ms);
    else
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                          dt.minute, dt.second);
    return std::string(buf, static_cast<size_t>(n));
}

// A date as text in one of the server's CONVERT styles; nullopt for a style that does not exist.
std::optional<std::string> FormatStyle(const DateTime& dt, int style)
{
    char buf[64];
    const int yy = dt.year % 100;
    // From 100 up the year has four digits, below that mostly two: 2024-03-05 is 03/05/2024 in
    // style 101 and 03/05/24 in style 1. The styles that write dt.year directly have four digits
    // either way.
    const bool century = style >= 100;
    const int y = century ? dt.year : yy;
    const char* yf = century ? "%04d" : "%02d";
    const char* mon = kMonthNames[dt.month - 1];
    // Midnight and noon both show as 12; the AM or PM mark tells them apart. 13 shows as 1.
    const int h12 = dt.hour % 12 == 0 ? 12 : dt.hour % 12;
    const char* ampm = dt.hour < 12 ? "AM" : "PM";
    std::string fmt;
    int n = -1;
    switch (style) {
    case 0:
    case 100:
        // Day and hour are padded with a blank, not a zero: "Mar  5 2024  9:07AM". ParseDateText
        // skips runs of blanks, so it reads this form back.
        n = std::snprintf(buf, sizeof buf, "%s %2d %04d %2d:%02d%s", mon, dt.day, dt.year, h12, dt.minute, ampm);
        break;
    case 9:
    case 109:
        n = std::snprintf(buf, sizeof buf, "%s %2d %04d %2d:%02d:%02d:%03d%s", mon, dt.day, dt.year, h12, dt.minute,
                          dt.second, dt.ms, ampm);
        break;
    case 1:
    case 101:
        // The width of the year depends on the style, so the format is put together at run time.
        // The arguments must keep the order of the places in it.
        fmt = std::string("%02d/%02d/") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), dt.month, dt.day, y);
        break;
    case 2:
    case 102:
        fmt = std::string(yf) + ".%02d.%02d";
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), y, dt.month, dt.day);
        break;
    case 3:
    case 103:
        fmt = std::string("%02d/%02d/") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), dt.day, dt.month, y);
        break;
    case 4:
    case 104:
        fmt = std::string("%02d.%02d.") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), dt.day, dt.month, y);
        break;
    case 5:
    case 105:
        fmt = std::string("%02d-%02d-") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), dt.day, dt.month, y);
        break;
    case 6:
    case 106:
        fmt = std::string("%02d %s ") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), dt.day, mon, y);
        break;
    case 7:
    case 107:
        fmt = std::string("%s %02d, ") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), mon, dt.day, y);
        break;
    case 8:
    case 24:
    case 108:
        n = std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", dt.hour, dt.minute, dt.second);
        break;
    case 10:
    case 110:
        fmt = std::string("%02d-%02d-") + yf;
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), dt.month, dt.day, y);
        break;
    case 11:
    case 111:
        fmt = std::string(yf) + "/%02d/%02d";
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), y, dt.month, dt.day);
        break;
    case 12:
    case 112:
        fmt = std::string(yf) + "%02d%02d";
        n = std::snprintf(buf, sizeof buf, fmt.c_str(), y, dt.month, dt.day);
        break;
    case 13:
    case 113:
        n = std::snprintf(buf, sizeof buf, "%02d %s %04d %02d:%02d:%02d:%03d", dt.day, mon, dt.year, dt.hour,
                          dt.minute, dt.second, dt.ms);
        break;
    case 14:
    case 114:
        n = std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%03d", dt.hour, dt.minute, dt.second, dt.ms);
        break;
    case 20:
    case 120:
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                          dt.minute, dt.second);
        break;
    case 21:
    case 25:
    case 121:
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", dt.year, dt.month, dt.day, dt.hour,
                          dt.minute, dt.second, dt.ms);
        break;
    case 23:
        n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dt.year, dt.month, dt.day);
        break;
    case 126:
        if (dt.ms != 0)
            n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", dt.year, dt.month, dt.day,
                              dt.hour, dt.minute, dt.second, dt.ms);
        else
            n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour,
                              dt.minute, dt.second);
        break;
    default:
        return std::nullopt;
    }
    return std::string(buf, static_cast<size_t>(n));
}

// ---------------------------------------------------------------------------------------------------------------
// Arguments and results
// ---------------------------------------------------------------------------------------------------------------

std::string_view TextOf(sqlite3_value* v)
{
    // The text must be asked for before its size: the first call may convert a number to UTF-8,
    // and the size is that of the converted text. The view points into SQLite's value and must not
    // be kept after the function returns. Null gives an empty view, so callers that treat Null
    // differently must check the type themselves.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

void ResultText(sqlite3_context* ctx, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy, so callers may pass local buffers and
    // strings.
    sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void ResultError(sqlite3_context* ctx, const std::string& message)
{
    sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
}

// A date argument: a date text, or a number of days from 1900-01-01 as the server counts them. nullopt for
// Null and for what is no date.
std::optional<DateTime> DateArg(sqlite3_value* v, bool dayFirst = false)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_TEXT:
        return ParseDateText(TextOf(v), dayFirst);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const double days = sqlite3_value_double(v);
        // Written as a negated "less than" so that a NaN is refused too. The limit also keeps the
        // product below well inside 64 bits; FromTotalMs then applies the exact range of years.
        if (!(std::fabs(days) < 4.0e6))
            return std::nullopt;
        // 0 is 1900-01-01 and 1.5 is 1900-01-02 12:00, rounded to the nearest millisecond.
        return FromTotalMs(kDay1900 * kMsPerDay + std::llround(days * static_cast<double>(kMsPerDay)));
    }
    default:
        return std::nullopt;
    }
}

enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond };

// Ignores letter case in the given name only, so the entries of the table must be in lower case.
// Some short names are easily confused: "m" and "mm" are the month, "n" and "mi" the minute, and
// "y" is the day of the year, not the year.
std::optional<Part> PartOf(std::string_view name)
{
    struct Entry {
        const char* name;
        Part part;
    };
    static constexpr Entry entries[] = {
        {"year", Part::Year},     {"yy", Part::Year},          {"yyyy", Part::Year},
        {"quarter", Part::Quarter}, {"qq", Part::Quarter},     {"q", Part::Quarter},
        {"month", Part::Month},   {"mm", Part::Month},         {"m", Part::Month},
        {"dayofyear", Part::DayOfYear}, {"dy", Part::DayOfYear}, {"y", Part::DayOfYear},
        {"day", Part::Day},       {"dd", Part::Day},           {"d", Part::Day},
        {"week", Part::Week},     {"wk", Part::Week},          {"ww", Part::Week},
        {"weekday", Part::Weekday}, {"dw", Part::Weekday},     {"hour", Part::Hour},
        {"hh", Part::Hour},       {"minute", Part::Minute},    {"mi", Part::Minute},
        {"n", Part::Minute},      {"second", Part::Second},    {"ss", Part::Second},
        {"s", Part::Second},      {"millisecond", Part::Millisecond}, {"ms", Part::Millisecond},
    };
    for (const Entry& e : entries) {
        // The lengths are compared first because std::equal reads as many characters of the entry
        // as the name has.
        if (name.size() == std::strlen(e.name)
            && std::equal(name.begin(), name.end(), e.name, [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               }))
            return e.part;
    }
    return std::nullopt;
}

// The date part named by argument 0; reports the error and returns nullopt for an unknown name.
std::optional<Part> PartArg(sqlite3_context* ctx, sqlite3_value* v, const char* function)
{
    const std::string_view name = TextOf(v);
    if (std::optional<Part> part = PartOf(name))
        return part;
    ResultError(ctx, "'" + std::string(name) + "' is not a recognized " + function + " option.");
    return std::nullopt;
}

// A whole number argument (fractions truncated toward zero); reports the error for a text that is no number.
// nullopt without an error for Null.
std::optional<std::int64_t> IntegerArg(sqlite3_context* ctx, sqlite3_value* v, bool& failed)
{
    // There are three outcomes: a value, nullopt with failed false for Null, and nullopt with
    // failed true when an error is already set on ctx. In the last case the caller must return
    // without setting a result.
    failed = false;
    int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL)
        return std::nullopt;
    // Lets SQLite read a text as a number: '12' becomes an integer and '2.7' a float, which is cut
    // to 2 below.
    if (type == SQLITE_TEXT || type == SQLITE_BLOB)
        type = sqlite3_value_numeric_type(v);
    if (type == SQLITE_INTEGER)
        return sqlite3_value_int64(v);
    if (type == SQLITE_FLOAT) {
        const double d = std::trunc(sqlite3_value_double(v));
        // Casting a double outside the range of int64 is undefined, so the limit stays a little
        // below 2^63, about 9.22e18.
        if (std::fabs(d) < 9.0e18)
            return static_cast<std::int64_t>(d);
        ResultError(ctx, "Arithmetic overflow error converting expression to data type int.");
    } else {
        ResultError(ctx, "Conversion failed when converting the varchar value '" + std::string(TextOf(v))
                             + "' to data type int.");
    }
    failed = true;
    return std::nullopt;
}

// UTF-8 helpers: the number of characters, and the byte offset of character k.
size_t CharCount(std::string_view s)
{
    // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 continue a character.
    // "Zoë" has four bytes and gives 3.
    size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

size_t ByteOffsetOfChar(std::string_view s, size_t k)
{
    // Steps over whole characters, so cutting at the result does not split one. In "Zoë" character
    // 2 begins at byte 2; a k at or past the end gives the size of the text.
    size_t i = 0;
    while (i < s.size() && k > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        --k;
    }
    return i;
}

// ---------------------------------------------------------------------------------------------------------------
// The functions
// ---------------------------------------------------------------------------------------------------------------

void GetDateFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    // Takes the clock's seconds but not its milliseconds, so the result has the 19-character form.
    const QDateTime now = ServerClockNow();
    if (!now.isValid())
        return sqlite3_result_null(ctx);
    DateTime dt;
    const QDate date = now.date();
    const QTime time = now.time();
    dt.year = date.year();
    dt.month = date.month();
    dt.day = date.day();
    dt.hour = time.hour();
    dt.minute = time.minute();
    dt.second = time.second();
    ResultText(ctx, FormatIso(dt));
}

void HostNameFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    // The name is asked for once per process and kept, so a later change of the computer's name is
    // not seen until the program starts again.
    static const QByteArray name = HostName().toUtf8();
    ResultText(ctx, std::string_view(name.constData(), static_cast<size_t>(name.size())));
}

// @@SPID: the number of the connection the statement runs on (its user data), fixed when the connection opens.
void SpidFn(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3_result_int64(ctx, *static_cast<const sqlite3_int64*>(sqlite3_user_data(ctx)));
}

// The next connection's number: distinct for every connection of this process and, through the process ID, from
// the connections other processes on the machine open to the same file.
sqlite3_int64 NextSessionNumber()
{
    static std::atomic<sqlite3_int64> opened{0};
    // The process takes the upper digits and the counter the lower five: process 1234 gives its
    // third connection 123400003. The counter is atomic because connections may be opened on
    // different threads.
    static const sqlite3_int64 process = static_cast<sqlite3_int64>(QCoreApplication::applicationPid()) % 1000000;
    return process * 100000 + (++opened % 100000);
}

void LenFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    std::string_view s = TextOf(argv[0]);
    // Trailing blanks do not count but leading ones do: 'ab  ' gives 2 and '  ab' gives 4.
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(CharCount(s)));
}

void ConcatFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    std::string joined;
    for (int k = 0; k < argc; ++k) {
        // Null arguments are left out, where the || operator would make the whole result Null.
        // With nothing but Nulls the result is an empty text.
        if (sqlite3_value_type(argv[k]) != SQLITE_NULL)
            joined += TextOf(argv[k]);
    }
    ResultText(ctx, joined);
}

void RightFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    bool failed = false;
    const std::optional<std::int64_t> n = IntegerArg(ctx, argv[1], failed);
    if (failed)
        return;
    if (!n)
        return sqlite3_result_null(ctx);
    if (*n < 0)
        return ResultError(ctx, "Invalid length parameter passed to the right function.");
    const std::string_view s = TextOf(argv[0]);
    const size_t chars = CharCount(s);
    // A length beyond the text gives the whole text. For 'Zoë' and 2, keep is 2 and the cut falls
    // before character 1, which leaves "oë".
    const size_t keep = std::min<std::uint64_t>(static_cast<std::uint64_t>(*n), chars);
    ResultText(ctx, s.substr(ByteOffsetOfChar(s, chars - keep)));
}

void CharIndexFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int k = 0; k < argc; ++k) {
        if (sqlite3_value_type(argv[k]) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
    }
    std::int64_t start = 1;
    if (argc == 3) {
        bool failed = false;
        const std::optional<std::int64_t> s = IntegerArg(ctx, argv[2], failed);
        if (failed)
            return;
        // A start of zero or less counts as 1. The default in value_or is not reached, since Null
        // arguments have already been answered above.
        start = std::max<std::int64_t>(1, s.value_or(1));
    }
    const std::string_view needleText = TextOf(argv[0]);
    const std::string_view hayText = TextOf(argv[1]);
    // Converted to QString so that letter case is ignored for letters outside ASCII too. Positions
    // therefore count UTF-16 units.
    const QString needle = QString::fromUtf8(needleText.data(), static_cast<qsizetype>(needleText.size()));
    const QString hay = QString::fromUtf8(hayText.data(), static_cast<qsizetype>(hayText.size()));
    // An empty search text is never found. A start past the end is answered here, before it is
    // narrowed to qsizetype.
    if (needle.isEmpty() || start > hay.size())
        return sqlite3_result_int(ctx, 0);
    const qsizetype at = hay.indexOf(needle, static_cast<qsizetype>(start - 1), Qt::CaseInsensitive);
    // indexOf counts from 0 and gives -1 for no match; the result counts from 1 with 0 for no
    // match. Searching 'B' in 'abcb' from 3 gives 4.
    sqlite3_result_int64(ctx, at < 0 ? 0 : at + 1);
}

// Counts the boundaries crossed between the two dates, not the time elapsed: from 2023-12-31 23:59
// to 2024-01-01 00:00 the answer is 1 for year, month, day and minute alike. It is negative when
// the second date is the earlier one. A date that cannot be read gives Null, not an error.
void DateDiffFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const std::optional<Part> part = PartArg(ctx, argv[0], "datediff");
    if (!part)
        return;
    const std::optional<DateTime> a = DateArg(argv[1]);
    const std::optional<DateTime> b = DateArg(argv[2]);
    if (!a || !b)
        return sqlite3_result_null(ctx);
    std::int64_t result = 0;
    switch (*part) {
    case Part::Year:
        result = b->year - a->year;
        break;
    case Part::Quarter:
        // Numbers the quarters through the years: November 2023 is 2023 * 4 + 3 = 8095 and
        // February 2024 is 8096, a difference of 1.
        result = (b->year * 4LL + (b->month - 1) / 3) - (a->year * 4LL + (a->month - 1) / 3);
        break;
    case Part::Month:
        result = (b->year * 12LL + b->month) - (a->year * 12LL + a->month);
        break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday:
        result = b->Days() - a->Days();
        break;
    case Part::Week: // weeks begin on Sunday: the Saturday-to-Sunday boundaries crossed
        // Adding 4 makes the multiples of 7 fall on Sundays, so Saturday 2024-01-06 to Sunday
        // 2024-01-07 gives 1.
        result = FloorDiv(b->Days() + 4, 7) - FloorDiv(a->Days() + 4, 7);
        break;
    case Part::Hour:
        // Each side is floored to its own hour before subtracting: 10:59 to 11:01 is one hour.
        // Minutes and seconds work the same way.
        result = FloorDiv(b->TotalMs(), 3'600'000) - FloorDiv(a->TotalMs(), 3'600'000);
        break;
    case Part::Minute:
        result = FloorDiv(b->TotalMs(), 60'000) - FloorDiv(a->TotalMs(), 60'000);
        break;
    case Part::Second:
        result = FloorDiv(b->TotalMs(), 1000) - FloorDiv(a->TotalMs(), 1000);
        break;
    case Part::Millisecond:
        result = b->TotalMs() - a->TotalMs();
        break;
    }
    sqlite3_result_int64(ctx, result);
}

void DateAddFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const std::optional<Part> part = PartArg(ctx, argv[0], "dateadd");
    if (!part)
        return;
    bool failed = false;
    const std::optional<std::int64_t> n = IntegerArg(ctx, argv[1], failed);
    if (failed)
        return;
    const std::optional<DateTime> d = DateArg(argv[2]);
    if (!n || !d)
        return sqlite3_result_null(ctx);
    const char* overflow = "Adding a value to a 'datetime' column caused an overflow.";

    // Stays empty when a step would leave the calendar, so the helpers just return and one check
    // after the switch reports the overflow.
    std::optional<DateTime> result;
    auto addMonths = [&](std::int64_t months) {
        // More than 200'000 months is over 16'000 years, which cannot end inside the years 1 to
        // 9999 from any start inside them.
        if (std::llabs(months) > 200'000)
            return;
        // Months are numbered through from year 0. For 2024-01-31 plus 1 the total is 24289, which
        // gives year 2024 and month 2.
        const std::int64_t total = d->year * 12LL + (d->month - 1) + months;
        const std::int64_t year = FloorDiv(total, 12);
        if (year < 1 || year > 9999)
            return;
        DateTime r = *d;
        r.year = static_cast<int>(year);
        r.month = static_cast<int>(total - year * 12) + 1;
        // A day the new month lacks becomes its last day: January 31st plus one month is February
        // 29th in 2024. Without this the date would not exist.
        r.day = std::min(r.day, DaysInMonth(r.year, r.month));
        result = r;
    };
    auto addMs = [&](std::int64_t count, std::int64_t unit) {
        // The limit is about 12'600 years in milliseconds, longer than the calendar. It is divided
        // by the unit, rather than multiplying the count, so the check itself cannot overflow.
        if (std::llabs(count) > 400'000'000'000'000LL / unit)
            return;
        result = FromTotalMs(d->TotalMs() + count * unit);
    };
    switch (*part) {
    case Part::Year:
        // A very large count is replaced by one that addMonths refuses, because multiplying it by
        // 12 first could overflow.
        addMonths(*n > 1'000'000 || *n < -1'000'000 ? 1'000'000'000 : *n * 12);
        break;
    case Part::Quarter:
        addMonths(*n > 1'000'000 || *n < -1'000'000 ? 1'000'000'000 : *n * 3);
        break;
    case Part::Month:
        addMonths(*n);
        break;
    // For adding, these three parts all mean whole days.
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday:
        addMs(*n, kMsPerDay);
        break;
    case Part::Week:
        addMs(*n, 7 * kMsPerDay);
        break;
    case Part::Hour:
        addMs(*n, 3'600'000);
        break;
    case Part::Minute:
        addMs(*n, 60'000);
        break;
    case Part::Second:
        addMs(*n, 1000);
        break;
    case Part::Millisecond:
        addMs(*n, 1);
        break;
    }
    if (!result)
        return ResultError(ctx, overflow);
    // The result carries a time even if the argument was a date alone: one day after 2024-03-05 is
    // 2024-03-06 00:00:00.
    ResultText(ctx, FormatIso(*result));
}

void DatePartFn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const std::optional<Part> part = PartArg(ctx, argv[0], "datepart");
    if (!part)
        return;
    const std::optional<DateTime> d = DateArg(argv[1]);
    if (!d)
        return sqlite3_result_null(ctx);
    int result = 0;
    switch (*part) {
    case Part::Year:
        result = d->year;
        break;
    case Part::Quarter:
        result = (d->month - 1) / 3 + 1;
        break;
    case Part::Month:
        result = d->month;
        break;
    case Part::DayOfYear:
        result = d->DayOfYear();
        break;
    case Part::Day:
        result = d->day;
        break;
    case Part::Week: { // week 1 holds January 1st; weeks begin on Sunday
        DateTime jan1 = *d;
        jan1.month = 1;
        jan1.day = 1;
        // Shifts the day of the year by the weekday of January 1st. In 2024 that is a Monday, 1:
        // January 6th gives (5 + 1) / 7 + 1 = 1, and Sunday the 7th gives (6 + 1) / 7 + 1 = 2.
        result = (d->DayOfYear() - 1 + jan1.Weekday()) / 7 + 1;
        break;
    }
    case Part::Weekday: // the first day of the week is Sunday: Sunday = 1 ... Saturday = 7
        result = d->Weekday() + 1;
        break;
    case Part::Hour:
        result = d->hour;
        break;
    case Part::Minute:
        result = d->minute;
        break;
    case Part::Second:
        result = d->second;
        break;
    case Part::Millisecond:
        result = d->ms;
        break;
    }
    sqlite3_result_int(ctx, result);
}

// ---------------------------------------------------------------------------------------------------------------
// CONVERT and CAST
// ---------------------------------------------------------------------------------------------------------------

enum class TypeKind { Text, DateTime, SmallDateTime, Date, Time, Integer, Bit, Float, Decimal };

// A type name taken apart once by ParseType. Which fields count depends on kind: length and pad
// for texts, precision and scale for decimals, min and max for integers.
struct TargetType {
    TypeKind kind = TypeKind::Text;
    std::string name;       // as written, lower case, without its length
    long long length = 30;  // for texts: characters kept, -1 for no limit
    bool pad = false;       // char(n): padded with blanks to n
    int precision = 18;     // numeric(p, s)
    int scale = 0;
    std::int64_t min = 0;   // integers: the range
    std::int64_t max = 0;
};

// Reads a name with optional arguments in parentheses: "Decimal (10, 2)" gives the name decimal
// and the arguments 10 and 2. An unknown name, a wrong number of arguments or a bad argument gives
// nullopt, which ConvertFn reports as an undefined type.
std::optional<TargetType> ParseType(std::string_view text)
{
    TargetType t;
    size_t i = 0;
    while (i < text.size() && text[i] != '(' && text[i] != ' ')
        t.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
    std::vector<std::string> args;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size()) {
        if (text[i] != '(' || text.back() != ')')
            return std::nullopt;
        std::string current;
        // The condition k + 1 leaves out the closing parenthesis.
        for (size_t k = i + 1; k + 1 < text.size(); ++k) {
            const char c = text[k];
            if (c == ',') {
                args.push_back(current);
                current.clear();
            } else if (c != ' ') {
                current += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        // The last argument is added even when empty, so "varchar()" has one empty argument and is
        // refused by number().
        args.push_back(current);
    }
    auto number = [](const std::string& s, long long& out) {
        // Nine digits at most, so the later conversion to int cannot overflow.
        if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        out = std::atoll(s.c_str());
        return true;
    };
    const std::string& n = t.name;
    if (n == "varchar" || n == "nvarchar" || n == "char" || n == "nchar" || n == "text" || n == "ntext"
        || n == "sysname") {
        t.kind = TypeKind::Text;
        t.pad = n == "char" || n == "nchar";
        if (n == "text" || n == "ntext")
            t.length = -1;
        else if (n == "sysname")
            t.length = 128;
        if (args.size() > 1)
            return std::nullopt;
        if (args.size() == 1) {
            // "max" is refused for the padded types, since there is no length to pad to.
            if (args[0] == "max" && !t.pad)
                t.length = -1;
            else if (!number(args[0], t.length) || t.length < 1)
                return std::nullopt;
        }
        return t;
    }
    if (n == "datetime" || n == "datetime2" || n == "smalldatetime" || n == "date" || n == "time") {
        t.kind = n == "smalldatetime" ? TypeKind::SmallDateTime
            : n == "date"             ? TypeKind::Date
            : n == "time"             ? TypeKind::Time
                                      : TypeKind::DateTime;
        // The precision of datetime2(n) and time(n) is accepted but not kept; it has no effect on
        // the result.
        return args.size() <= (n == "datetime2" || n == "time" ? 1U : 0U) ? std::optional(t) : std::nullopt;
    }
    if (n == "int" || n == "integer" || n == "bigint" || n == "smallint" || n == "tinyint") {
        if (!args.empty())
            return std::nullopt;
        t.kind = TypeKind::Integer;
        if (n == "bigint") {
            t.min = INT64_MIN;
            t.max = INT64_MAX;
        } else if (n == "smallint") {
            t.min = -32768;
            t.max = 32767;
        } else if (n == "tinyint") {
            t.min = 0;
            t.max = 255;
        } else {
            // The name appears in error messages, so "integer" is reported as int. n refers to the
            // same string and changes with it.
            t.name = "int";
            t.min = INT32_MIN;
            t.max = INT32_MAX;
        }
        return t;
    }
    if (n == "bit") {
        t.kind = TypeKind::Bit;
        return args.empty() ? std::optional(t) : std::nullopt;
    }
    if (n == "float" || n == "real") {
        t.kind = TypeKind::Float;
        return args.size() <= 1 ? std::optional(t) : std::nullopt;
    }
    if (n == "money" || n == "smallmoney") {
        t.kind = TypeKind::Decimal;
        t.precision = n == "money" ? 19 : 10;
        t.scale = 4;
        return args.empty() ? std::optional(t) : std::nullopt;
    }
    if (n == "numeric" || n == "decimal" || n == "dec") {
        t.kind = TypeKind::Decimal;
        long long p = 18;
        long long s = 0;
        // p and s keep their defaults when not given, so "decimal" is decimal(18, 0). The scale
        // may equal the precision, which leaves no digits before the point.
        if (args.size() > 2 || (!args.empty() && !number(args[0], p)) || (args.size() == 2 && !number(args[1], s))
            || p < 1 || p > 38 || s > p)
            return std::nullopt;
        t.precision = static_cast<int>(p);
        t.scale = static_cast<int>(s);
        return t;
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A decimal text [-]digits[.digits] rounded half away from zero to `scale` decimals, as the server rounds;
// nullopt when it has more than precision - scale digits before the point.
std::optional<std::string> RoundDecimal(std::string_view text, int precision, int scale)
{
    // Works on the digits as text, so no binary rounding gets in. "-2.345" at scale 2 gives the
    // digits 234, the dropped 5 raises them to 235, and the result is -2.35. The text must have
    // passed IsDecimalText or come from a formatted number without an exponent.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    std::string whole(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
    // Must be decided before resize cuts the digit off. The first dropped digit is enough to tell
    // half or more from less.
    const bool up = static_cast<int>(fraction.size()) > scale && fraction[static_cast<size_t>(scale)] >= '5';
    // Cuts or fills with zeros, so the last `scale` digits are the fraction from here on.
    fraction.resize(static_cast<size_t>(scale), '0');
    std::string digits = whole + fraction;
    // ".4" at scale 0 leaves no digits at all; the rounding and the split below need at least one.
    if (digits.empty())
        digits = "0";
    if (up) {
        size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                break;
            }
            // The carry ran through the first digit, so the number grows by one: 999 becomes 000
            // and then 1000.
            if (k == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
        }
    }
    std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(scale));
    const std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(scale));
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    // A lone 0 before the point does not count as a digit, so 0.12 fits numeric(2, 2).
    if (intPart != "0" && static_cast<int>(intPart.size()) > precision - scale)
        return std::nullopt;
    // Keeps a minus sign off a value that rounded to zero: -0.001 at scale 2 is 0.00.
    const bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string result = (negative && !zero ? "-" : "") + intPart;
    if (scale > 0)
        result += "." + fracPart;
    return result;
}

// ".5" and "5." pass; an empty text, a sign alone or a point alone does not, because at least one
// digit is needed.
bool IsDecimalText(std::string_view s)
{
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : s) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// Callers use this before strtod, which would also accept texts such as "inf", "nan" or
// hexadecimal numbers and stop silently at the first character it cannot read.
bool IsFloatText(std::string_view s)
{
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    const size_t e = s.find_first_of("eE");
    if (e == std::string_view::npos)
        return IsDecimalText(s);
    std::string_view exponent = s.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
        exponent.remove_prefix(1);
    return IsDecimalText(s.substr(0, e)) && !exponent.empty()
        && std::all_of(exponent.begin(), exponent.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FloatText(double d)
{
    char buf[40];
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
    const int n = std::snprintf(buf, sizeof buf, "%.15g", d);
    return std::string(buf, static_cast<size_t>(n));
}

void ConvertToText(sqlite3_context* ctx, const TargetType& t, sqlite3_value* v, sqlite3_value* styleArg)
{
    // Left empty when no style was passed, which is not the same as style 0: a date alone is
    // reformatted only when a style is given. A Null style makes the result Null.
    std::optional<int> style;
    if (styleArg) {
        if (sqlite3_value_type(styleArg) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
        style = sqlite3_value_int(styleArg);
    }
    std::string text;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        text = std::to_string(sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT:
        text = FloatText(sqlite3_value_double(v));
        break;
    default: {
        const std::string_view s = TextOf(v);
        // A datetime value (stored as ISO text) takes the style, or 100 when none is given; a date alone takes
        // a style only when one is given. Other texts are kept as they are.
        const bool isDateTime = IsStoredDateTime(s);
        if (isDateTime || (style && IsStoredDate(s))) {
            // If the text has the shape of a date but is none, control falls through to the plain
            // copy below.
            const std::optional<DateTime> dt = ParseDateText(s);
            if (dt) {
                const std::optional<std::string> formatted = FormatStyle(*dt, style.value_or(100));
                // Reached only with a style given, since the default 100 exists; reading *style is
                // therefore valid.
                if (!formatted)
                    return ResultError(ctx, std::to_string(*style)
                                                + " is not a valid style number when converting from datetime to a "
                                                  "character string.");
                text = *formatted;
                break;
            }
        }
        text.assign(s);
        break;
    }
    }
    // Cuts and pads by characters, not bytes. varchar(10) of a datetime in style 120 keeps just
    // 2024-03-05, and char(5) of 'Zoë' adds two blanks. A length of -1 skips this step.
    if (t.length >= 0) {
        const size_t chars = CharCount(text);
        const auto length = static_cast<size_t>(t.length);
        if (chars > length)
            text.resize(ByteOffsetOfChar(text, length));
        else if (t.pad)
            text.append(length - chars, ' ');
    }
    ResultText(ctx, text);
}

void ConvertToDate(sqlite3_context* ctx, const TargetType& t, sqlite3_value* v, sqlite3_value* styleArg)
{
    const int style = styleArg ? sqlite3_value_int(styleArg) : 0;
    // The styles that write the day before a numeric month also read it that way. Other styles
    // read month first, and a text in a year-first form is understood whatever the style.
    const bool dayFirst = style == 3 || style == 103 || style == 4 || style == 104 || style == 5 || style == 105;
    std::optional<DateTime> dt = DateArg(v, dayFirst);
    if (!dt) {
        // Null was answered by ConvertFn, so a value that is not text is here a number out of
        // range or a blob.
        if (sqlite3_value_type(v) != SQLITE_TEXT)
            return ResultError(ctx, "Arithmetic overflow error converting expression to data type datetime.");
        return ResultError(ctx, "Conversion failed when converting date and/or time from character string.");
    }
    if (t.kind == TypeKind::SmallDateTime) {
        // Rounded to the minute: 29.998 seconds and less down, 29.999 and more up.
        const std::int64_t total = dt->TotalMs();
        const std::int64_t intoMinute = total - FloorDiv(total, 60'000) * 60'000;
        // Going through milliseconds lets the added minute carry into the hour, day or year.
        // 9999-12-31 23:59:30 would carry into the year 10000, hence the check that follows.
        dt = FromTotalMs(total - intoMinute + (intoMinute >= 29'999 ? 60'000 : 0));
        if (!dt)
            return ResultError(ctx, "Arithmetic overflow error converting expression to data type smalldatetime.");
    }
    // The time is cut to whole seconds, not rounded.
    if (t.kind == TypeKind::Time) {
        char buf[16];
        const int n = std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", dt->hour, dt->minute, dt->second);
        return ResultText(ctx, std::string_view(buf, static_cast<size_t>(n)));
    }
    ResultText(ctx, FormatIso(*dt, t.kind == TypeKind::Date));
}

void ConvertToInteger(sqlite3_context* ctx, const TargetType& t, sqlite3_value* v)
{
    const std::string overflow = "Arithmetic overflow error converting expression to data type " + t.name + ".";
    std::int64_t value = 0;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        value = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT: {
        const double d = std::trunc(sqlite3_value_double(v));
        // The negated form also catches NaN. The bounds lie inside int64, so the cast below is
        // defined; the range of the target type is checked at the end.
        if (!(d >= -9.2e18 && d <= 9.2e18))
            return ResultError(ctx, overflow);
        value = static_cast<std::int64_t>(d);
        break;
    }
    // A text must be whole digits with an optional sign: '12.5' fails here, although the number
    // 12.5 is cut to 12 above.
    default: {
        const std::string_view raw = TextOf(v);
        std::string_view s = Trim(raw);
        const std::string failed
            = "Conversion failed when converting the varchar value '" + std::string(raw) + "' to data type " + t.name
            + ".";
        if (s.empty())
            break; // a blank text is 0
        bool negative = false;
        if (s.front() == '-' || s.front() == '+') {
            negative = s.front() == '-';
            s.remove_prefix(1);
        }
        if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return ResultError(ctx, failed);
        unsigned long long magnitude = 0;
        for (const char c : s) {
            // Tests before multiplying, so the magnitude stays at or below 2^63 and cannot wrap.
            if (magnitude > (9'223'372'036'854'775'808ULL - static_cast<unsigned>(c - '0')) / 10)
                return ResultError(ctx, "The conversion of the varchar value '" + std::string(raw)
                                            + "' overflowed an " + t.name + " column.");
            magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        }
        // 2^63 itself is allowed only with a minus sign, where it is the smallest int64.
        if (!negative && magnitude > static_cast<unsigned long long>(INT64_MAX))
            return ResultError(ctx, "The conversion of the varchar value '" + std::string(raw) + "' overflowed an "
                                        + t.name + " column.");
        // The negation is done in unsigned arithmetic, which is defined for 2^63; negating the
        // signed value would overflow.
        value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
        // Repeats the range check so that a text gets its own message: '300' as tinyint names the
        // varchar value, while the number 300 gets the general overflow message below.
        if (value < t.min || value > t.max)
            return ResultError(ctx, "The conversion of the varchar value '" + std::string(raw) + "' overflowed an "
                                        + t.name + " column.");
        break;
    }
    }
    if (value < t.min || value > t.max)
        return ResultError(ctx, overflow);
    sqlite3_result_int64(ctx, value);
}

void ConvertToBit(sqlite3_context* ctx, sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        const std::string_view s = Trim(TextOf(v));
        // Compares without regard to case, so the words passed in must be in lower case.
        auto is = [&](const char* word) {
            return s.size() == std::strlen(word) && std::equal(s.begin(), s.end(), word, [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == b;
                   });
        };
        if (is("true"))
            return sqlite3_result_int(ctx, 1);
        if (is("false") || s.empty())
            return sqlite3_result_int(ctx, 0);
        if (!IsFloatText(s))
            return ResultError(ctx, "Conversion failed when converting the varchar value '" + std::string(TextOf(v))
                                        + "' to data type bit.");
        // Anything but zero is 1, so '0.5' gives 1. The copy gives strtod the terminating zero
        // that a view lacks.
        return sqlite3_result_int(ctx, std::strtod(std::string(s).c_str(), nullptr) != 0.0);
    }
    sqlite3_result_int(ctx, sqlite3_value_double(v) != 0.0);
}

void ConvertToFloat(sqlite3_context* ctx, sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        // The copy is needed because strtod reads up to a terminating zero. A blank text becomes
        // 0.
        const std::string s(Trim(TextOf(v)));
        if (s.empty())
            return sqlite3_result_double(ctx, 0.0);
        if (!IsFloatText(s))
            return ResultError(ctx, "Error converting data type varchar to float.");
        return sqlite3_result_double(ctx, std::strtod(s.c_str(), nullptr));
    }
    sqlite3_result_double(ctx, sqlite3_value_double(v));
}

void ConvertToDecimal(sqlite3_context* ctx, const TargetType& t, sqlite3_value* v)
{
    std::string text;
    const bool isMoney = t.name == "money" || t.name == "smallmoney";
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        text = std::to_string(sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (!std::isfinite(d))
            return ResultError(ctx, "Arithmetic overflow error converting float to data type numeric.");
        char buf[400];
        // 15 significant digits, as the value was written; the rounding then works on those decimals.
        std::snprintf(buf, sizeof buf, "%.15g", d);
        // Very small and very large values come out with an exponent, which RoundDecimal cannot
        // read. They are printed again in plain digits with one decimal more than the scale,
        // enough to round on; the buffer holds the 309 digits of the largest double.
        if (std::strchr(buf, 'e'))
            std::snprintf(buf, sizeof buf, "%.*f", std::min(t.scale + 1, 38), d);
        text = buf;
        break;
    }
    default: {
        const std::string_view s = Trim(TextOf(v));
        // A blank text is 0 for the money types but an error for numeric, because IsDecimalText
        // refuses it.
        if (s.empty() && isMoney) {
            text = "0";
            break;
        }
        if (!IsDecimalText(s))
            return ResultError(ctx, isMoney ? "Cannot convert a char value to money. The char value has incorrect "
                                              "syntax."
                                            : "Error converting data type varchar to numeric.");
        text.assign(s);
        break;
    }
    }
    // Rounding the printed digits gives what a person expects: 1.005 at scale 2 becomes 1.01,
    // although its binary value is slightly less than 1.005.
    const std::optional<std::string> rounded = RoundDecimal(text, t.precision, t.scale);
    if (!rounded)
        return ResultError(ctx, "Arithmetic overflow error converting expression to data type " + t.name + ".");
    // Up to 18 characters fit an int64 exactly, so whole numbers stay integers. Other results
    // become doubles, which drop trailing zeros: 2.50 is returned as 2.5.
    if (t.scale == 0 && rounded->size() <= 18)
        return sqlite3_result_int64(ctx, std::strtoll(rounded->c_str(), nullptr, 10));
    sqlite3_result_double(ctx, std::strtod(rounded->c_str(), nullptr));
}

// Argument 0 is the type name, 1 the value and 2 the optional style. The type is checked before
// the value, so an unknown type is an error even for Null. Past that point the converters can
// count on a value that is not Null; the style reaches only those for texts and dates.
void ConvertFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const std::string_view typeText = TextOf(argv[0]);
    const std::optional<TargetType> type = ParseType(Trim(typeText));
    if (!type)
        return ResultError(ctx, "Type " + std::string(typeText) + " is not a defined system type.");
    sqlite3_value* v = argv[1];
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_value* style = argc >= 3 ? argv[2] : nullptr;
    switch (type->kind) {
    case TypeKind::Text:
        return ConvertToText(ctx, *type, v, style);
    case TypeKind::DateTime:
    case TypeKind::SmallDateTime:
    case TypeKind::Date:
    case TypeKind::Time:
        return ConvertToDate(ctx, *type, v, style);
    case TypeKind::Integer:
        return ConvertToInteger(ctx, *type, v);
    case TypeKind::Bit:
        return ConvertToBit(ctx, v);
    case TypeKind::Float:
        return ConvertToFloat(ctx, v);
    case TypeKind::Decimal:
        return ConvertToDecimal(ctx, *type, v);
    }
}

// One entry for sqlite3_create_function_v2. An args of -1 takes any number of arguments.
struct Registration {
    const char* name;
    int args;
    bool deterministic;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

// SQLite tells functions apart by name and number of arguments, so a function with an optional
// argument needs two entries. A function marked deterministic may be evaluated once for equal
// arguments; the clock and the host name therefore must not be marked.
constexpr Registration kFunctions[] = {
    {"er_getdate", 0, false, GetDateFn},     {"er_host_name", 0, false, HostNameFn},
    {"er_len", 1, true, LenFn},              {"er_concat", -1, true, ConcatFn},
    {"er_right", 2, true, RightFn},          {"er_charindex", 2, true, CharIndexFn},
    {"er_charindex", 3, true, CharIndexFn},  {"er_datediff", 3, true, DateDiffFn},
    {"er_dateadd", 3, true, DateAddFn},      {"er_datepart", 2, true, DatePartFn},
    {"er_convert", 2, true, ConvertFn},      {"er_convert", 3, true, ConvertFn},
};

} // namespace

// Functions belong to one connection, so this must run on each handle before a statement that uses
// them. A failure throws with SQLite's message and code and leaves the functions registered so far
// in place.
void RegisterServerFunctions(sqlite3* handle)
{
    for (const Registration& r : kFunctions) {
        // SQLITE_INNOCUOUS lets views, triggers and other parts of the schema use the functions
        // even when the connection restricts what a schema may call.
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(handle, r.name, r.args, flags, nullptr, r.fn, nullptr, nullptr,
                                                  nullptr);
        if (rc != SQLITE_OK)
            throw Error(QString::fromUtf8(sqlite3_errmsg(handle)), rc);
    }
    // The number belongs to SQLite from the call on: the callback deletes it when the connection
    // closes or the function is replaced, and also when the registration fails. Deleting it before
    // the throw would free it twice.
    auto* session = new sqlite3_int64(NextSessionNumber());
    const int rc = sqlite3_create_function_v2(handle, "er_spid", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, session, SpidFn,
                                              nullptr, nullptr,
                                              [](void* p) { delete static_cast<sqlite3_int64*>(p); });
    if (rc != SQLITE_OK)
        throw Error(QString::fromUtf8(sqlite3_errmsg(handle)), rc);
}

Clock SetServerClock(Clock clock)
{
    // An empty clock stands for the system clock, so the shared one can always be called.
    if (!clock)
        clock = [] { return QDateTime::currentDateTime(); };
    std::lock_guard lock(ClockMutex());
    // After the swap the parameter holds the previous clock. Returning it lets the caller put it
    // back later.
    std::swap(CurrentClock(), clock);
    return clock;
}

QDateTime ServerClockNow()
{
    // The clock runs while the mutex is held, so a clock function must not call ServerClockNow or
    // SetServerClock itself: the mutex is not recursive and the thread would wait for itself.
    std::lock_guard lock(ClockMutex());
    return CurrentClock()();
}

QString HostName() { return QSysInfo::machineHostName(); }

} // namespace db::sqlitefn
