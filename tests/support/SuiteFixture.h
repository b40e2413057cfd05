#pragma once

#include "platform/db/Connection.h"
#include "platform/suitedb/PasswordCipher.h"
#include "platform/suitedb/SuiteDb.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// The cipher every test signs in with.
suitedb::CipherSettings TestCipher();

// A fresh embedded suite database in a private temporary folder, at the newest schema, without demo rows.
// Users added through AddUser get a cheap password hash so that tests stay fast.
class SuiteDb {
public:
    explicit SuiteDb(bool demo = false, const suitedb::Source& source = {});
    const QString& Folder() const { return folder_; }
    db::Connection& Conn() { return *connection_; }
    // Another station's connection to the same database.
    std::unique_ptr<db::Connection> OpenAnother() const;
    void AddUser(const QString& code, const QString& password, const QString& departments = QStringLiteral("33"),
                 const QString& lastName = QStringLiteral("TEST"), const QString& firstName = QStringLiteral("USER"));

private:
    QTemporaryDir dir_;
    QString folder_;
    suitedb::Source source_;
    std::unique_ptr<db::Connection> connection_;
};

// A copy of the compiled-in schema, procedures and demo data in a private folder, that a test can add steps to.
class SourceCopy {
public:
    SourceCopy();
    // Writes (or replaces) one file of the copy, `relative` to its root ("schema/BILLING/900-wide.sql").
    void Write(const QString& relative, const QString& text);
    suitedb::Source Source(int maxVersion = 1 << 30) const { return {dir_.path(), maxVersion}; }
    QString Root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace testsupport
