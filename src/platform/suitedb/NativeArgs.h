#pragma once

// Reading the arguments of a procedure written in C++ (NativeProcedures.h): by position, a missing argument read as
// NULL, so that a caller sending fewer arguments than a procedure takes gets its defaults.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <vector>

namespace suitedb {

using NativeArgs = std::vector<QVariant>;

// The argument as sent; NULL when it is missing.
inline QVariant At(const NativeArgs& args, std::size_t i) { return i < args.size() ? args[i] : QVariant(); }

// The argument's text as sent, untrimmed; a missing argument as the empty text.
inline QString RawText(const NativeArgs& args, std::size_t i) { return At(args, i).toString(); }

// The argument as text, trimmed; NULL and a missing argument as the empty text.
inline QString Trimmed(const NativeArgs& args, std::size_t i)
{
    const QVariant v = At(args, i);
    return db::IsNull(v) ? QString() : v.toString().trimmed();
}

// The argument as the program sent it (untrimmed text; NULL stays NULL).
inline db::Arg Text(const NativeArgs& args, std::size_t i)
{
    const QVariant v = At(args, i);
    return db::IsNull(v) ? db::Arg() : db::Arg(v.toString());
}

// The trimmed text; NULL when it is empty.
inline db::Arg TrimmedOrNull(const NativeArgs& args, std::size_t i)
{
    const QString text = Trimmed(args, i);
    return text.isEmpty() ? db::Arg() : db::Arg(text);
}

// A flag sent as 0/1 (number or text): 1 for any non-zero number, else 0.
int Flag(const NativeArgs& args, std::size_t i);

// A number sent as a number or as text; the fallback when it is none (or not finite).
double Number(const NativeArgs& args, std::size_t i, double fallback);

// A date as the workstation writes it in United States forms: "M/d/yyyy" or "M/d/yy" (a two-digit year is of this
// century unless that lies more than a year ahead), optionally followed by "h:mm[:ss]" with "AM"/"PM" and a time
// zone; else ISO or the database's own forms. Invalid when it is no date.
QDateTime ParseWorkstationDate(const QString& text);

// A date the program sent as text ("mm/dd/yyyy", "mm/dd/yyyy hh:mm:ss AM/PM", ISO) or as a date: the ISO text the
// database stores. An empty or unmasked box ("  /  /    ", "__/__/____") and anything that is no date give NULL.
db::Arg DateOrNull(const NativeArgs& args, std::size_t i, bool withTime = false);

// The server's date and time ("SELECT GETDATE()") as ISO text.
QString ServerNowText(db::Connection& c);

// A date and time argument that must be one when given: the ISO text; the server's time when the argument is empty.
// Throws db::Error naming the procedure when it is no date.
db::Arg DateTimeOrNow(db::Connection& c, const NativeArgs& args, std::size_t i, const char* procedure);

} // namespace suitedb
