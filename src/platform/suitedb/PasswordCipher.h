#pragma once

#include <QString>

namespace suitedb {

// The suite's password cipher, as its log-in library and server speak it. The key, the start value and the
// modulus are settings of the program (they must be the suite's own for a real server).
struct CipherSettings {
    QString key;      // 13 upper-case letters
    int start = 0;    // one byte
    int modulus = 256; // keeps each enciphered value within one byte
    bool IsValid() const;
};

// Mode "E": the start value as two upper-case hex digits, then for each character (its Windows-1252 code c):
// v = ((c + previous) mod modulus) XOR the next key character (cyclic), written as two hex digits with a blank
// for a leading zero; the previous value becomes v. Any other mode returns the text unchanged. Settings that
// are not valid throw std::invalid_argument in mode "E".
QString CipherPassword(const QString& mode, const CipherSettings& settings, const QString& text);

// The character's code in the Windows-1252 code page ('?' for a character that code page lacks).
int AnsiCode(QChar c);

} // namespace suitedb
