/*
 * Builds the pattern in one pass: typed 50%_a becomes 50!%!_a%, where only the last % is a
 * wildcard.
 */
#include "platform/db/Like.h"

namespace db {

QString LikePrefix(const QString& typed)
{
    QString pattern;
    pattern.reserve(typed.size() * 2 + 1);
    for (const QChar c : typed) {
        if (c == u'%' || c == u'_' || c == u'[' || c == u'!')
            pattern += u'!';
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

} // namespace db
