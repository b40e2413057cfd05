#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {

// Null is an invalid QVariant; the empty text is a valid QVariant holding "".
inline bool IsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A date handed to a statement or procedure together with the text format that the call fixes
// ("mm/dd/yyyy", "mm/dd/yyyy hh:mm:ss AM/PM", "yyyy/mm/dd"). The server back end sends the text in that
// format; the embedded back end sends ISO 8601, which is how it stores dates.
struct DateArg {
    QDateTime value;
    QString format;
};

// One argument of a statement or a procedure call: a value, or a typed date.
class Arg {
public:
    Arg() = default; // Null
    Arg(std::nullptr_t) {}
    Arg(const QVariant& v) : value_(v) {}
    Arg(const QString& s) : value_(s) {}
    Arg(const char* s) : value_(QString::fromUtf8(s)) {}
    Arg(int v) : value_(v) {}
    Arg(qint64 v) : value_(v) {}
    Arg(double v) : value_(v) {}
    Arg(bool v) : value_(v ? 1 : 0) {}
    Arg(const QByteArray& b) : value_(b) {}
    Arg(const DateArg& d) : value_(d.value), dateFormat_(d.format), isDate_(true) {}

    const QVariant& Value() const { return value_; }
    bool IsDate() const { return isDate_; }
    const QString& DateFormat() const { return dateFormat_; }

private:
    QVariant value_;
    QString dateFormat_;
    bool isDate_ = false;
};

using Args = std::vector<Arg>;

// The text of a date in one of the formats the program's calls fix. Tokens: yyyy, mm, dd, hh, mm (minutes
// after hh), ss, AM/PM. Unknown tokens are kept as literal text.
QString FormatDateText(const QDateTime& value, const QString& format);

// The ISO text the embedded database stores: "yyyy-MM-dd HH:mm:ss", or "yyyy-MM-dd" for a format without time.
QString IsoDateText(const QDateTime& value, const QString& format = {});
// The same of a day and a time of day read apart (the day alone without one), with no local clock between.
QString IsoDateText(QDate day, std::optional<QTime> time);

// True for a date and time just as IsoDateText writes one, "yyyy-MM-dd HH:mm:ss", of a day and time that exist.
bool IsStoredDateTimeText(QStringView text);

// Reads the date texts a database returns: ISO ("yyyy-MM-dd[ HH:mm:ss[.zzz]]", with 'T' too), "MM/dd/yyyy[ ...]".
QDateTime ParseDateText(const QString& text);
// The same read as typed, on no clock (UTC): a time the local clock skips stays the time it says. For a date that is
// only stored or written out again, never compared with the local clock.
QDateTime ParseDateTextAsTyped(const QString& text);

} // namespace db
