#include "platform/login/Settings.h"

#include "platform/login/ProgramFiles.h"
#include "platform/suitedb/SuiteDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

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

ProgramSettings LoadSettings()
{
    QSettings ini(SettingsFilePath(), QSettings::IniFormat);
    ProgramSettings s;
    const QString backend = ini.value(QStringLiteral("Connection/Backend"), QStringLiteral("embedded")).toString();
    s.backend = backend.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0 ? db::Backend::Odbc : db::Backend::Embedded;
    s.embeddedFolder = ini.value(QStringLiteral("Connection/EmbeddedFolder"), QDir(DataFolder()).filePath(QStringLiteral("suitedb"))).toString();
    s.odbcConnection = ini.value(QStringLiteral("Connection/OdbcConnection")).toString();
    s.odbcUser = ini.value(QStringLiteral("Connection/OdbcUser")).toString();
    s.defaultDatabase = ini.value(QStringLiteral("Connection/DefaultDatabase"), QStringLiteral("PATIENT_DATA")).toString();
    s.cipher.key = ini.value(QStringLiteral("Security/PasswordCipherKey")).toString();
    s.cipher.start = ini.value(QStringLiteral("Security/PasswordCipherStart"), -1).toInt();
    s.cipher.modulus = ini.value(QStringLiteral("Security/PasswordCipherModulus"), 256).toInt();
    if (s.cipher.key.isEmpty() || s.cipher.start < 0) {
        auto* rng = QRandomGenerator::system();
        if (s.cipher.key.isEmpty())
            for (int i = 0; i < 13; ++i)
                s.cipher.key += QChar(u'A' + int(rng->bounded(26)));
        if (s.cipher.start < 0)
            s.cipher.start = int(rng->bounded(256));
        SaveSettings(s);
    }
    return s;
}

void SaveSettings(const ProgramSettings& s)
{
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Connection/Backend"), s.backend == db::Backend::Odbc ? QStringLiteral("odbc") : QStringLiteral("embedded"));
        ini.setValue(QStringLiteral("Connection/EmbeddedFolder"), s.embeddedFolder);
        ini.setValue(QStringLiteral("Connection/OdbcConnection"), s.odbcConnection);
        ini.setValue(QStringLiteral("Connection/OdbcUser"), s.odbcUser);
        ini.setValue(QStringLiteral("Connection/DefaultDatabase"), s.defaultDatabase);
        ini.setValue(QStringLiteral("Security/PasswordCipherKey"), s.cipher.key);
        ini.setValue(QStringLiteral("Security/PasswordCipherStart"), s.cipher.start);
        ini.setValue(QStringLiteral("Security/PasswordCipherModulus"), s.cipher.modulus);
        ini.sync();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

db::ConnectionSettings ToConnectionSettings(const ProgramSettings& s)
{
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
