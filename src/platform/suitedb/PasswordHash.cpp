/*
 * Makes and checks salted PBKDF2-SHA256 password hashes kept as one text: scheme, iterations, salt
 * and hash, joined by "$". HashPassword writes that text and Parse reads it back for
 * VerifyPassword and PasswordHashIterations. The cost for new hashes is one atomic setting shared
 * by all threads, while a check uses the cost inside the stored text.
 */
#include "platform/suitedb/PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

#include <atomic>
#include <stdexcept>

namespace suitedb {

namespace {
constexpr int kHashBytes = 32;

QByteArray Derive(const QString& secret, const QByteArray& salt, int iterations)
{
    const QByteArray password = secret.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw std::runtime_error("PBKDF2 derivation failed");
    return out;
}

// Gathers the differences of all bytes before answering, so the time taken does not show where the
// first mismatch lies.
bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct Parsed {
    int iterations = 0;
    QByteArray salt, hash;
};

bool Parse(const QString& stored, Parsed& out)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    out.iterations = parts[1].toInt(&ok);
    if (!ok || out.iterations < 1)
        return false;
    out.salt = QByteArray::fromHex(parts[2].toLatin1());
    out.hash = QByteArray::fromHex(parts[3].toLatin1());
    // fromHex skips characters that are not hex digits, so a damaged field can come out empty;
    // such a text is refused.
    return !out.hash.isEmpty();
}
} // namespace

namespace {
std::atomic<int> currentIterations{kDefaultPasswordIterations};
} // namespace

int PasswordIterations() { return currentIterations.load(); }

void SetPasswordIterations(int iterations) { currentIterations = iterations > 0 ? iterations : kDefaultPasswordIterations; }

QString HashPassword(const QString& secret, int iterations)
{
    // An iteration count below 1 selects the current setting.
    if (iterations < 1)
        iterations = PasswordIterations();
    QByteArray salt(16, '\0');
    // A fresh salt for each call makes two hashes of the same password differ.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(Derive(secret, salt, iterations).toHex()));
}

bool VerifyPassword(const QString& secret, const QString& stored)
{
    Parsed p;
    if (!Parse(stored, p))
        return false;
    // Deriving with the stored salt and iterations keeps older hashes valid after
    // SetPasswordIterations changes the cost.
    return ConstantTimeEqual(Derive(secret, p.salt, p.iterations), p.hash);
}

// Returns 0 for a text Parse refuses, which is below the cost of any readable hash.
int PasswordHashIterations(const QString& stored)
{
    Parsed p;
    return Parse(stored, p) ? p.iterations : 0;
}

const QString& UnmatchableHash()
{
    // A hash of the right length that is all zero bits: a derivation hits it with no practical chance, and the
    // callers refuse an unknown user whatever the comparison says.
    thread_local QString hash;
    const int iterations = PasswordIterations();
    // The text is rebuilt on a thread's first call, when the empty string parses to 0 iterations,
    // and after the cost changes. The returned reference is to this thread's copy, so a later call
    // on the same thread can change it.
    if (PasswordHashIterations(hash) != iterations)
        hash = QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                   .arg(iterations)
                   .arg(QStringLiteral("6572207374617469f36e2064756d6d79"), QString(kHashBytes * 2, u'0'));
    return hash;
}

} // namespace suitedb
