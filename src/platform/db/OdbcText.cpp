/*
 * Splits connection text into parts once, in Parse, and answers two questions from them: which
 * server is named, and what the text looks like without its password. Parts keep their positions,
 * so the second answer copies the original spelling.
 */
#include "platform/db/OdbcText.h"

#include <vector>

namespace db {

namespace {

struct Attribute {
    QString key;   // upper case
    QString value; // braces removed
    qsizetype begin = 0, end = 0; // the part's place in the text, without its ';'
};

// An unclosed brace runs to the end of the text. The loop ends because i always moves past the
// part just read.
std::vector<Attribute> Parse(const QString& t)
{
    std::vector<Attribute> parts;
    qsizetype i = 0;
    while (i < t.size()) {
        Attribute a;
        a.begin = i;
        const qsizetype eq = t.indexOf(u'=', i);
        const qsizetype semi = t.indexOf(u';', i);
        // The next '=' lies beyond this part's ';', so it belongs to a later part.
        if (eq < 0 || (semi >= 0 && semi < eq)) { // a part without '='
            a.end = semi < 0 ? t.size() : semi;
            a.key = t.mid(i, a.end - i).trimmed().toUpper();
            parts.push_back(a);
            i = a.end + 1;
            continue;
        }
        a.key = t.mid(i, eq - i).trimmed().toUpper();
        qsizetype j = eq + 1;
        while (j < t.size() && t.at(j).isSpace())
            ++j;
        if (j < t.size() && t.at(j) == u'{') {
            // PWD={a;b}}c} yields a;b}c: the doubled brace is one character and the ';' does not
            // end the part.
            for (++j; j < t.size(); ++j) {
                if (t.at(j) == u'}') {
                    if (j + 1 < t.size() && t.at(j + 1) == u'}') {
                        a.value += u'}';
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                a.value += t.at(j);
            }
            const qsizetype end = t.indexOf(u';', j);
            a.end = end < 0 ? t.size() : end;
        } else {
            const qsizetype end = t.indexOf(u';', j);
            a.end = end < 0 ? t.size() : end;
            a.value = t.mid(j, a.end - j).trimmed();
        }
        parts.push_back(a);
        i = a.end + 1;
    }
    return parts;
}

bool IsPassword(const Attribute& a) { return a.key == QLatin1String("PWD") || a.key == QLatin1String("PASSWORD"); }

} // namespace

QString OdbcServerName(const QString& text)
{
    // The key order outranks the text order: DSN=x;SERVER=y gives y. Blank values are passed over.
    const std::vector<Attribute> parts = Parse(text);
    for (const char* key : {"SERVER", "SERVERNAME", "DSN"})
        for (const Attribute& a : parts)
            if (a.key == QLatin1String(key) && !a.value.trimmed().isEmpty())
                return a.value.trimmed();
    if (!text.contains(u'=') && !text.contains(u';'))
        return text.trimmed(); // a bare data source name
    return {};
}

QString OdbcTextWithoutPassword(const QString& text)
{
    QString out;
    for (const Attribute& a : Parse(text)) {
        if (IsPassword(a))
            continue;
        // The separator depends on what was kept, so a dropped first part leaves no leading ';'.
        if (!out.isEmpty())
            out += u';';
        out += text.mid(a.begin, a.end - a.begin);
    }
    return out;
}

} // namespace db
