#pragma once

#include <QString>

namespace db {

// An ODBC data source name or connection string: KEY=value parts between ';', where a value in braces may hold
// ';' (and '}' written twice).

// The server it names (SERVER or SERVERNAME, else the data source name); never the password or another part.
QString OdbcServerName(const QString& text);

// The text without its PWD / PASSWORD parts, braced values included.
QString OdbcTextWithoutPassword(const QString& text);

} // namespace db
