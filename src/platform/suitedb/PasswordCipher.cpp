/*
 * Turns a text into hex digits with a chained, keyed byte cipher. CipherPassword checks the
 * settings, maps text and key characters to single bytes through AnsiCode, and formats each result
 * with Hex2. Each result feeds the next, so the characters must be taken in order.
 */
#include "platform/suitedb/PasswordCipher.h"

#include <array>
#include <stdexcept>

namespace suitedb {

bool CipherSettings::IsValid() const
{
    if (key.isEmpty() || modulus < 1 || modulus > 256 || start < 0 || start > 255)
        return false;
    for (QChar c : key)
        if (c.unicode() > 255)
            return false;
    return true;
}

int AnsiCode(QChar c)
{
    const char16_t u = c.unicode();
    // In these ranges Windows-1252 and Unicode give a character the same number, so only
    // 0x80..0x9F needs the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The upper half's 0x80..0x9F row of Windows-1252.
    static constexpr std::array<char16_t, 32> row80 = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (std::size_t i = 0; i < row80.size(); ++i)
        if (row80[i] != 0 && row80[i] == u)
            return int(0x80 + i);
    return '?';
}

namespace {
QString Hex2(int v, bool blankPad)
{
    QString s = QString::number(v, 16).toUpper();
    if (s.size() < 2)
        s.prepend(blankPad ? u' ' : u'0');
    return s;
}
} // namespace

QString CipherPassword(const QString& mode, const CipherSettings& settings, const QString& text)
{
    if (mode.compare(QLatin1String("E"), Qt::CaseInsensitive) != 0)
        return text;
    if (!settings.IsValid())
        throw std::invalid_argument("incomplete password cipher settings"); // never a division by a modulus of 0
    // The start byte is padded with a zero, later values with a blank: 5 gives "05" here but " 5"
    // in the loop.
    QString out = Hex2(settings.start & 0xFF, false);
    int previous = settings.start & 0xFF;
    int keyPos = 0;
    const int keyLen = int(settings.key.size());
    // With start 0, modulus 256 and key "AB", "ab" gives 0x61 XOR 0x41 = 0x20, then (0x62 + 0x20)
    // XOR 0x42 = 0xC0, so "0020C0".
    for (QChar ch : text) {
        const int c = AnsiCode(ch);
        int v = (c + previous) % settings.modulus;
        keyPos = keyPos >= keyLen ? 1 : keyPos + 1;
        v ^= AnsiCode(settings.key.at(keyPos - 1));
        v &= 0xFF;
        out += Hex2(v, true);
        previous = v;
    }
    return out;
}

} // namespace suitedb
