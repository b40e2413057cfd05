#pragma once

#include "platform/db/Connection.h"
#include "platform/suitedb/PasswordCipher.h"

#include <QString>

namespace login {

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

// Reads the settings; a missing file or key takes its default. A missing cipher key is made once (13 random
// upper-case letters with a random start value) and written back, so that every later start uses the same.
ProgramSettings LoadSettings();
void SaveSettings(const ProgramSettings& settings);

db::ConnectionSettings ToConnectionSettings(const ProgramSettings& settings);

} // namespace login
