#pragma once

#include <QByteArray>
#include <QString>

namespace suitedb {

// Salted PBKDF2-HMAC-SHA256, stored as "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
constexpr int kDefaultPasswordIterations = 600000;

// The cost new hashes are made with, and that a hash of a lower cost is brought up to after its next good sign-in:
// kDefaultPasswordIterations unless lowered (the test programs sign in thousands of times).
int PasswordIterations();
void SetPasswordIterations(int iterations);

// iterations 0: PasswordIterations().
QString HashPassword(const QString& secret, int iterations = 0);
bool VerifyPassword(const QString& secret, const QString& stored);

// The iteration count of a stored hash; 0 for a text that is not one.
int PasswordHashIterations(const QString& stored);

// A stored hash of PasswordIterations()'s cost that no password matches: checking a user that does not exist against it
// costs what checking one that does costs, so the time of a refusal does not tell which users exist.
const QString& UnmatchableHash();

} // namespace suitedb
