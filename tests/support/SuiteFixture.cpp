#include "support/SuiteFixture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

namespace {

// Building a suite database from its schema steps takes most of a short test's time, so the fixture's databases
// from the compiled-in source are built once and copied: a template per kind (empty or with the demo rows) in the
// folder "suite-templates" beside the test programs' folder, shared by every test process of the build. A template
// is named after the compiled-in schema, procedures and demo rows, so a program built from other ones never takes
// it. The demo rows are dated minutes and hours before the database is made (in the local time zone), so a demo
// template is taken only within a minute of its making and in the time zone it was made in; an older one is made
// again.
constexpr qint64 kDemoTemplateSeconds = 60;

QString TemplateFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty())
        return {};
    return QDir(QFileInfo(program).absolutePath()).absoluteFilePath(QStringLiteral("../suite-templates"));
}

// The compiled-in source's digest, read once a process.
const QByteArray& SourceDigest()
{
    static const QByteArray digest = [] {
        QStringList files;
        QDirIterator it(QStringLiteral(":/suitedb"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& name : files) {
            QFile f(name);
            if (!f.open(QIODevice::ReadOnly))
                return QByteArray();
            hash.addData(name.toUtf8());
            hash.addData(QByteArrayView("\0", 1));
            hash.addData(f.readAll());
            hash.addData(QByteArrayView("\0", 1));
        }
        return hash.result().toHex().left(20);
    }();
    return digest;
}

// The template's file for this kind of fixture database; empty when the fixture cannot use one.
QString TemplatePath(bool demo, const suitedb::Source& source)
{
    const suitedb::Source compiledIn;
    if (source.root != compiledIn.root || source.maxVersion != compiledIn.maxVersion || SourceDigest().isEmpty())
        return {};
    const QString folder = TemplateFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QString name = QStringLiteral("suite-%1-%2").arg(demo ? QStringLiteral("demo") : QStringLiteral("empty"),
                                                     QString::fromLatin1(SourceDigest()));
    if (demo)
        name += QStringLiteral("-utc%1").arg(QDateTime::currentDateTime().offsetFromUtc());
    return QDir(folder).filePath(name + QStringLiteral(".db"));
}

bool TemplateFresh(const QString& path, bool demo)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (!demo)
        return true;
    const qint64 age = info.lastModified().secsTo(QDateTime::currentDateTime());
    return age >= 0 && age <= kDemoTemplateSeconds;
}

// Copies `from` to `to` (a new file, private to the user); false when it could not.
bool CopyPrivate(const QString& from, const QString& to)
{
    if (!QFile::copy(from, to))
        return false;
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Puts a copy of the freshly made database file in place as the template (a whole file or none: it is written
// under a name of its own and renamed).
void Keep(const QString& made, const QString& path)
{
    for (const char* sidecar : {"-wal", "-journal"})
        if (QFileInfo::exists(made + QLatin1String(sidecar)))
            return; // not all of the database is in the file
    QString partial;
    {
        QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
        if (!f.open())
            return;
        partial = f.fileName();
        f.setAutoRemove(false);
    }
    QFile::remove(partial);
    if (!CopyPrivate(made, partial) || std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(partial);
}

} // namespace

suitedb::CipherSettings TestCipher()
{
    suitedb::CipherSettings c;
    c.key = QStringLiteral("QWERTYUIOPASD");
    c.start = 0x5A;
    c.modulus = 256;
    return c;
}

SuiteDb::SuiteDb(bool demo, const suitedb::Source& source) : source_(source)
{
    folder_ = QDir(dir_.path()).filePath(QStringLiteral("suitedb"));
    const QString templatePath = TemplatePath(demo, source);
    if (!templatePath.isEmpty() && TemplateFresh(templatePath, demo) && QDir().mkpath(folder_)) {
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (CopyPrivate(templatePath, suitedb::FilePath(folder_))) {
            connection_ = suitedb::Open(folder_, source_);
            return;
        }
        QDir(folder_).removeRecursively();
    }
    suitedb::CreateOptions options;
    options.demo = demo;
    options.demoPassword = QStringLiteral("demo");
    options.cipher = TestCipher();
    options.passwordIterations = 10;
    options.source = source;
    suitedb::Create(folder_, options);
    if (!templatePath.isEmpty())
        Keep(suitedb::FilePath(folder_), templatePath);
    connection_ = suitedb::Open(folder_, source_);
}

std::unique_ptr<db::Connection> SuiteDb::OpenAnother() const { return suitedb::Open(folder_, source_); }

void SuiteDb::AddUser(const QString& code, const QString& password, const QString& departments, const QString& lastName,
                      const QString& firstName)
{
    suitedb::DemoUser u;
    u.code = code;
    u.lastName = lastName;
    u.firstName = firstName;
    u.initial = firstName.left(1) + lastName.left(1);
    u.station = QStringLiteral("ER");
    u.departments = departments;
    suitedb::AddUser(*connection_, u, password, TestCipher(), 10);
}

SourceCopy::SourceCopy()
{
    QDirIterator it(QStringLiteral(":/suitedb"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir_.path() + from.mid(QStringLiteral(":/suitedb").size());
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

void SourceCopy::Write(const QString& relative, const QString& text)
{
    const QString path = dir_.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text.toUtf8());
}

} // namespace testsupport
