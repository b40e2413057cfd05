#pragma once

#include "platform/db/Connection.h"
#include "platform/suitedb/PasswordCipher.h"

#include <QString>

#include <stdexcept>

namespace login {

// A settings file that is there but cannot be used: the message names the file and what is wrong with it. The
// file is left as it is.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The program's own settings, in a settings file in the user's configuration folder (readable only by the
// user): which database back end, where it is, and the suite's password cipher. No password is ever kept here:
// a server login comes from the ODBC data source or the operating system's own sign-in.
struct ProgramSettings {
    db::Backend backend = db::Backend::Embedded;
    QString embeddedFolder;  // default: "suitedb" in the user's data folder
    QString odbcConnection;  // a DSN name or an ODBC connection string
    QString odbcUser;        // optional server user (its password, if any, belongs to the DSN)
    QString defaultDatabase;
    suitedb::CipherSettings cipher;
};

// The settings file: <config folder>/er-station.ini unless a test or the tools chose another.
QString SettingsFilePath();
void SetSettingsFilePath(const QString& path);

// Reads the settings. With no settings file at all, the defaults and a new cipher key (13 random upper-case
// letters with a random start value) are written to a new one, so that every later start uses the same key. A
// file that is there is only read: when it cannot be read or parsed, or its cipher key is missing or empty, its
// start value or modulus is missing, not a number or out of range, SettingsError says so and nothing is written
// (a new key would make every stored password stop matching). Other missing keys take their defaults. A text
// value with ';' or ',' that is not in double quotes is read whole, as a connection string is written by hand.
ProgramSettings LoadSettings();
// Throws SettingsError when the file cannot be written.
void SaveSettings(const ProgramSettings& settings);

db::ConnectionSettings ToConnectionSettings(const ProgramSettings& settings);

} // namespace login
