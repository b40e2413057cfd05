#pragma once

#include <QDate>
#include <QStringView>

#include <optional>

namespace db {

// The date of a text in one of the forms the database stores dates in ("yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss",
// "yyyy-mm-dd hh:mm:ss.zzz"), read without patterns: an invalid QDate for an impossible date or time, nothing for
// a text of any other form. The same date as ParseDateText's, for lists that read thousands.
std::optional<QDate> IsoDateOf(QStringView text);

} // namespace db
