#include "support/SuiteFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testsupport {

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
    suitedb::CreateOptions options;
    options.demo = demo;
    options.demoPassword = QStringLiteral("demo");
    options.cipher = TestCipher();
    options.passwordIterations = 10;
    options.source = source;
    suitedb::Create(folder_, options);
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
