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
    // No settings file yet and no suite database in the default folder: nothing was read or written and there is
    // no cipher key. Only the making of a new database (er-suitedb create) makes a key and writes the file.
    bool firstStart = false;
};

// The settings file: <config folder>/er-station.ini unless a test or the tools chose another.
QString SettingsFilePath();
void SetSettingsFilePath(const QString& path);

// Reads the settings. Nothing is ever written here: a new key would make every stored password stop matching.
//  - No settings file: when the default database folder already holds a suite database, SettingsError says that
//    the file with the cipher settings is lost and how to restore it (LostSettingsMessage). Otherwise this is a
//    first start: the defaults, without a cipher key, marked firstStart.
//  - A file that cannot be read or parsed, or whose cipher key is missing, empty or holds control characters (a
//    key of NULs), or whose start value or modulus is missing, not a number or out of range: SettingsError says so.
// Other missing keys take their defaults. A text value with ';' or ',' that is not in double quotes is read
// whole, as a connection string is written by hand.
ProgramSettings LoadSettings();

// The settings of a station whose database is being made now in `folder`: the defaults with that folder and a new
// cipher key (13 random upper-case letters with a random start value and modulus 256). Written by the caller with
// SaveSettings before the database is made.
ProgramSettings FirstStartSettings(const QString& folder);

// The message for a settings file that is missing while a suite database is there (in `folder`): the file's
// cipher settings are needed to sign in, and it comes back from a backup or from another station of the suite.
QString LostSettingsMessage(const QString& folder);

// The message for a program started with no settings file and no database (ProgramSettings::firstStart).
QString NotSetUpMessage(const ProgramSettings& settings);
// Throws SettingsError when the file cannot be written.
void SaveSettings(const ProgramSettings& settings);

db::ConnectionSettings ToConnectionSettings(const ProgramSettings& settings);

} // namespace login
