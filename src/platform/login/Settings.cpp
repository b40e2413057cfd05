/*
 * Loads and saves the station's settings as an INI file and turns them into connection settings
 * for the database layer. LoadSettings starts from Defaults, then reads the file both as raw lines
 * and through QSettings, and SettingsReader joins the two views. Trouble with the cipher ends in a
 * SettingsError, not in a default value. FirstStartSettings makes a new cipher, and SaveSettings
 * is the one function here that writes the file. A path given to SetSettingsFilePath holds for
 * loading, saving and the messages alike.
 */
#include "platform/login/Settings.h"

#include "platform/login/ProgramFiles.h"
#include "platform/suitedb/SuiteDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace login {

namespace {
QString& OverridePath()
{
    static QString path;
    return path;
}
} // namespace

QString SettingsFilePath()
{
    if (!OverridePath().isEmpty())
        return OverridePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("er-station.ini"));
}

void SetSettingsFilePath(const QString& path) { OverridePath() = path; }

namespace {

// The value of `key` in `[section]` as the file has it, when it is not in double quotes. QSettings ends such a
// value at a ';' (a comment to it) and turns one with ',' into a list; these are read whole instead.
std::optional<QString> UnquotedLine(const QStringList& lines, const QString& section, const QString& key)
{
    QString current;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // Only the first '=' splits the line, so OdbcConnection=DSN=er;UID=desk gives the value
        // DSN=er;UID=desk, where QSettings would stop at DSN=er.
        const qsizetype eq = line.indexOf(u'=');
        // Blank lines and lines without a name fall out at eq <= 0. A line such as ";Key=x" is
        // passed over as well, since its name keeps the semicolon. The section matches in any
        // case, the key only exactly.
        if (eq <= 0 || current.compare(section, Qt::CaseInsensitive) != 0 || line.left(eq).trimmed() != key)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        // A quoted value goes back to QSettings, which knows the quoting and the escapes.
        if (value.startsWith(u'"'))
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// Reads one settings file through QSettings, with its raw lines at hand for values QSettings would
// cut or split. The lines must come from the same path: Text asks QSettings whether a name exists
// and may then answer from the lines.
class SettingsReader {
public:
    SettingsReader(const QString& path, const QStringList& lines) : ini_(path, QSettings::IniFormat), lines_(lines), path_(path) {}

    QSettings::Status Status() const { return ini_.status(); }

    QString Text(const QString& name, const QString& fallback = {}) const
    {
        if (!ini_.contains(name))
            return fallback;
        const QString section = name.section(u'/', 0, 0), key = name.section(u'/', 1);
        // The raw text is taken only when it holds ';' or ','. Other values still go through
        // QSettings, so that its escapes are decoded.
        if (const auto whole = UnquotedLine(lines_, section, key); whole && (whole->contains(u';') || whole->contains(u',')))
            return *whole;
        const QVariant v = ini_.value(name);
        // A list can still arrive here from quoted parts: "a","b" comes back as a,b.
        return v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString();
    }

    // A whole number from `low` to `high` that must be there.
    int Number(const QString& name, int low, int high) const
    {
        // Asked apart from Text, whose empty fallback would make a missing key look like a value
        // that is not a number.
        if (!ini_.contains(name))
            Fail(QStringLiteral("%1 is missing").arg(name));
        const QString text = Text(name).trimmed();
        bool ok = false;
        const int v = text.toInt(&ok);
        // toInt also fails on a number too large for an int, so such a value is refused here and
        // never wraps into the range.
        if (!ok)
            Fail(QStringLiteral("%1 is not a whole number (\"%2\")").arg(name, text));
        if (v < low || v > high)
            Fail(QStringLiteral("%1 is %2, outside %3 to %4").arg(name).arg(v).arg(low).arg(high));
        return v;
    }

    // Never returns, so a check that calls it needs no else branch, and LoadSettings hands out no
    // half-read settings.
    [[noreturn]] void Fail(const QString& what) const
    {
        throw SettingsError(QStringLiteral("The settings file %1 cannot be used: %2. Its password cipher settings "
                                           "are needed to sign in. Restore the file from a backup or copy it from "
                                           "another station of the suite; the file was left as it is.")
                                .arg(QDir::toNativeSeparators(path_), what));
    }

private:
    QSettings ini_;
    QStringList lines_;
    QString path_;
};

// Creates the folder and every missing parent readable only by the user; folders that are there are left as
// they are.
void CreatePrivateFolders(const QString& path)
{
    QStringList missing;
    QDir dir(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!dir.exists()) {
        missing.prepend(dir.dirName());
        if (!dir.cdUp())
            return;
    }
    for (const QString& name : missing) {
        // Giving the permissions to mkdir itself leaves no moment when the new folder is open to
        // others. A mkdir that fails because the folder has appeared meanwhile is accepted;
        // another failure just ends the work, and SaveSettings learns of an unwritable path from
        // the QSettings status.
        if (!dir.mkdir(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) && !dir.exists(name))
            return;
        dir.cd(name);
    }
}

// DataFolder creates the user's data folder if need be, while the suitedb folder inside it is only
// named. The cipher is not set here: LoadSettings reads it from the file and FirstStartSettings
// makes it.
ProgramSettings Defaults()
{
    ProgramSettings s;
    s.backend = db::Backend::Embedded;
    s.embeddedFolder = QDir(DataFolder()).filePath(QStringLiteral("suitedb"));
    s.defaultDatabase = QStringLiteral("PATIENT_DATA");
    return s;
}

} // namespace

QString LostSettingsMessage(const QString& folder)
{
    return QStringLiteral("The settings file %1 is missing, but this station's suite database is in %2. The settings "
                          "file holds the password cipher settings that are needed to sign in: without them no "
                          "password matches. Restore the file from a backup, or copy it from another station of the "
                          "suite, then start the program again. Nothing was changed.")
        .arg(QDir::toNativeSeparators(SettingsFilePath()), QDir::toNativeSeparators(folder));
}

QString NotSetUpMessage(const ProgramSettings& settings)
{
    return QStringLiteral("This station is not set up: there is no settings file %1 and no suite database in %2. "
                          "Restore the settings file from a backup or copy it from another station of the suite; "
                          "for a new embedded database run er-suitedb create (./run.sh does so on a first start).")
        .arg(QDir::toNativeSeparators(SettingsFilePath()), QDir::toNativeSeparators(settings.embeddedFolder));
}

ProgramSettings FirstStartSettings(const QString& folder)
{
    ProgramSettings s = Defaults();
    // Made absolute so that the saved path does not depend on the working directory of a later
    // run.
    s.embeddedFolder = QFileInfo(folder).absoluteFilePath();
    // The system generator draws from the operating system's random source and takes no seed.
    // bounded(26) gives 0 to 25, thus 'A' to 'Z', and bounded(256) gives 0 to 255, the range
    // LoadSettings accepts for the start value.
    auto* rng = QRandomGenerator::system();
    for (int i = 0; i < 13; ++i)
        s.cipher.key += QChar(u'A' + int(rng->bounded(26)));
    s.cipher.start = int(rng->bounded(256));
    s.cipher.modulus = 256;
    return s;
}

ProgramSettings LoadSettings()
{
    const QString path = SettingsFilePath();
    const QFileInfo info(path);
    // exists() follows a link and is false when the target is gone. The isSymLink test keeps such
    // a dangling link from passing as a first start; it is refused below as "not a file".
    if (!info.exists() && !info.isSymLink()) {
        ProgramSettings s = Defaults();
        // Only the default folder can be checked, since a folder chosen elsewhere was named in the
        // very file that is gone.
        if (suitedb::Exists(s.embeddedFolder))
            throw SettingsError(LostSettingsMessage(s.embeddedFolder));
        s.firstStart = true;
        return s;
    }

    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw SettingsError(QStringLiteral("The settings file %1 cannot be read (%2). The file was left as it is; "
                                           "please call IT to repair it.")
                                .arg(QDir::toNativeSeparators(path), info.isFile() ? file.errorString() : QStringLiteral("not a file")));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();

    const SettingsReader ini(path, lines);
    // Checked before any key is read, as a file that did not parse would otherwise be reported as
    // one with a missing key.
    if (ini.Status() != QSettings::NoError)
        ini.Fail(QStringLiteral("it is not in the settings format"));
    ProgramSettings s = Defaults();
    const QString backend = ini.Text(QStringLiteral("Connection/Backend"), QStringLiteral("embedded")).trimmed();
    // Only "odbc", in any case, picks the server; every other text gives the embedded back end.
    s.backend = backend.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0 ? db::Backend::Odbc : db::Backend::Embedded;
    s.embeddedFolder = ini.Text(QStringLiteral("Connection/EmbeddedFolder"), s.embeddedFolder);
    s.odbcConnection = ini.Text(QStringLiteral("Connection/OdbcConnection"));
    s.odbcUser = ini.Text(QStringLiteral("Connection/OdbcUser"));
    s.defaultDatabase = ini.Text(QStringLiteral("Connection/DefaultDatabase"), s.defaultDatabase);
    s.cipher.key = ini.Text(QStringLiteral("Security/PasswordCipherKey")).trimmed();
    if (s.cipher.key.isEmpty())
        ini.Fail(QStringLiteral("Security/PasswordCipherKey is missing or empty"));
    if (std::any_of(s.cipher.key.begin(), s.cipher.key.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        ini.Fail(QStringLiteral("Security/PasswordCipherKey holds control characters (NUL bytes of a damaged file?)"));
    s.cipher.start = ini.Number(QStringLiteral("Security/PasswordCipherStart"), 0, 255);
    s.cipher.modulus = ini.Number(QStringLiteral("Security/PasswordCipherModulus"), 1, 256);
    // Asked last, when all three cipher fields are set. The message can blame the key because the
    // start value and the modulus have already passed their range checks.
    if (!s.cipher.IsValid())
        ini.Fail(QStringLiteral("Security/PasswordCipherKey holds characters outside the Windows-1252 code page"));
    return s;
}

void SaveSettings(const ProgramSettings& s)
{
    const QString path = SettingsFilePath();
    CreatePrivateFolders(QFileInfo(path).absolutePath());
    {
        // The inner block ends the QSettings object, which writes any unsaved change when
        // destroyed, before the permissions are set below. setValue changes only the names listed,
        // so other keys in the file stay. Text with ';' or ',' is written in double quotes and so
        // comes back through QSettings, not from the raw line.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Connection/Backend"), s.backend == db::Backend::Odbc ? QStringLiteral("odbc") : QStringLiteral("embedded"));
        ini.setValue(QStringLiteral("Connection/EmbeddedFolder"), s.embeddedFolder);
        ini.setValue(QStringLiteral("Connection/OdbcConnection"), s.odbcConnection);
        ini.setValue(QStringLiteral("Connection/OdbcUser"), s.odbcUser);
        ini.setValue(QStringLiteral("Connection/DefaultDatabase"), s.defaultDatabase);
        ini.setValue(QStringLiteral("Security/PasswordCipherKey"), s.cipher.key);
        ini.setValue(QStringLiteral("Security/PasswordCipherStart"), s.cipher.start);
        ini.setValue(QStringLiteral("Security/PasswordCipherModulus"), s.cipher.modulus);
        // Forces the write now, so that status() can tell of a failure; left to the destructor, it
        // would go unnoticed.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw SettingsError(QStringLiteral("The settings file %1 cannot be written. Please call IT.").arg(QDir::toNativeSeparators(path)));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

db::ConnectionSettings ToConnectionSettings(const ProgramSettings& s)
{
    // The embedded settings are built from the folder alone; defaultDatabase and the server fields
    // are not passed on.
    if (s.backend == db::Backend::Embedded)
        return suitedb::EmbeddedSettings(s.embeddedFolder);
    db::ConnectionSettings c;
    c.backend = db::Backend::Odbc;
    c.odbcConnection = s.odbcConnection;
    c.odbcUser = s.odbcUser;
    c.defaultDatabase = s.defaultDatabase;
    return c;
}

} // namespace login
