/*
 * Puts the embedded database's technical messages into words the person at the station can act on.
 * A fixed table pairs a phrase with advice; the first phrase found in the message decides, and a
 * message that matches none passes through unchanged.
 */
#include "platform/db/Error.h"

#include <array>

namespace db {

QString DescribeBackendError(const QString& text)
{
    // Both members point to string literals, so the table is built at compile time and owns
    // nothing.
    struct Known {
        const char* text;
        const char* words;
    };
    // The texts the embedded database gives, whatever the statement; matched anywhere in the message.
    static constexpr std::array<Known, 8> known = {{
        {"database is locked", "The station's database on this computer is busy with another save. Please try again in "
                               "a moment."},
        {"database table is locked", "The station's database on this computer is busy with another save. Please try "
                                     "again in a moment."},
        {"file is not a database", "The station's database file on this computer is damaged and cannot be read. "
                                   "Please call IT: the file must be restored from its backup."},
        {"database disk image is malformed", "The station's database file on this computer is damaged. Please call "
                                             "IT: the file must be checked and restored from its backup."},
        {"disk I/O error", "The station's database on this computer could not be read or written. Please try again; "
                           "if it happens again, call IT."},
        {"database or disk is full", "The disk that holds the station's database on this computer is full. Please "
                                     "call IT to free space, then try again."},
        {"unable to open database file", "The station's database on this computer cannot be opened: its folder is "
                                         "missing or cannot be written. Please call IT."},
        {"attempt to write a readonly database", "The station's database on this computer cannot be written (it is "
                                                 "read-only). Please call IT."},
    }};
    // Table order decides if a message holds two phrases. The two-argument arg() fills both places
    // in one pass, so a %1 or %2 inside the database's own message is not taken for a placeholder.
    for (const Known& k : known)
        if (text.contains(QLatin1String(k.text), Qt::CaseInsensitive))
            return QStringLiteral("%1\n\n(%2)").arg(QLatin1String(k.words), text);
    // Messages of another back end normally end here and reach the caller untouched.
    return text;
}

} // namespace db
