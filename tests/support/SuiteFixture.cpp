#include "support/SuiteFixture.h"

#include <QDir>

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

} // namespace testsupport
