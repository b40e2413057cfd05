#pragma once

#include <QByteArray>
#include <QString>

namespace suitedb {

// Salted PBKDF2-HMAC-SHA256, stored as "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
constexpr int kDefaultPasswordIterations = 120000;

QString HashPassword(const QString& secret, int iterations = kDefaultPasswordIterations);
bool VerifyPassword(const QString& secret, const QString& stored);

} // namespace suitedb
