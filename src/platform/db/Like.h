#pragma once

#include <QString>

namespace db {

// A LIKE pattern that matches the texts beginning with `typed`, every character of it taken literally: the
// wildcards % and _, the bracket set [ and the escape character itself are escaped with '!'. The statement writes
// `column LIKE ? ESCAPE '!'` (kLikeEscape after the placeholder) and binds this pattern.
QString LikePrefix(const QString& typed);

// The escape clause that goes with LikePrefix's patterns.
inline constexpr const char kLikeEscape[] = " ESCAPE '!'";

} // namespace db
