/*
 * Works out the folders the program reads from and writes to, and narrows access to what it
 * creates. Three function-local static strings hold overrides; an empty one means the default
 * place is worked out on each call, so a setter takes effect at the next lookup. MapWindowsPath
 * goes through DataFolder, so mapping a drive path also creates the data folder.
 */
#include "platform/login/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace login {

namespace {
QString& DataOverride()
{
    static QString folder;
    return folder;
}
QString& ReportsOverlay()
{
    static QString folder;
    return folder;
}
QString& ResourcesOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }
QString ReportsFolder() { return QDir(ProgramFolder()).filePath(QStringLiteral("Reports")); }
QStringList ReportSearchFolders()
{
    QStringList folders;
    if (!ReportsOverlay().isEmpty())
        folders << ReportsOverlay();
    folders << ReportsFolder() << ProgramFolder();
    return folders;
}

void SetReportsOverlayFolder(const QString& folder) { ReportsOverlay() = folder; }

QString ResourcesFolder()
{
    return ResourcesOverride().isEmpty() ? QDir(ProgramFolder()).filePath(QStringLiteral("resources")) : ResourcesOverride();
}

void SetResourcesFolder(const QString& folder) { ResourcesOverride() = folder; }

void MakeNewFilesPrivate()
{
#ifdef Q_OS_UNIX
    ::umask(S_IRWXG | S_IRWXO);
#endif
}

void EnsurePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    if (!QDir(path).exists())
        QDir().mkpath(path);
    // Set on every call, so a folder that was already there with wider permissions is narrowed
    // too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString DataFolder()
{
    QString folder = DataOverride().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : DataOverride();
    EnsurePrivateFolder(folder);
    return folder;
}

void SetDataFolder(const QString& folder) { DataOverride() = folder; }

QString MapWindowsPath(const QString& path)
{
    static const QRegularExpression drive(QStringLiteral(R"(^[A-Za-z]:[\\/]*)"));
    QString p = path;
    p.replace(u'\\', u'/');
    const auto m = drive.match(p);
    if (!m.hasMatch())
        return p;
    // "C:\temp\a.jpg" is "C:/temp/a.jpg" by now; the match takes "C:/" and leaves "temp/a.jpg".
    // The slashes must go with the drive, because filePath returns an absolute name unchanged.
    return QDir(DataFolder()).filePath(p.mid(m.capturedLength()));
}

} // namespace login
