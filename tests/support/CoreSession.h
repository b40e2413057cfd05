#pragma once

#include "platform/login/clsCurrentuser.h"
#include "support/SuiteFixture.h"

#include <memory>

namespace testsupport {

// A fresh embedded suite database with NURSE1 (password "nurse", department 33) signed in as the program's
// CurrentUser, so that everything reading core::Conn() works on it; the program-wide values start as at program
// start (core::ResetProgramWideValues). Ends the session when it goes.
class CoreSession {
public:
    explicit CoreSession(bool demo = false);
    ~CoreSession();
    CoreSession(const CoreSession&) = delete;
    CoreSession& operator=(const CoreSession&) = delete;

    SuiteDb& Suite() { return suite_; }
    // The signed-in user's connection (the program's one connection).
    db::Connection& Conn();
    login::clsCurrentuser& User() { return *user_; }
    // Adds a user of department 33 (or the departments given) with this password.
    void AddUser(const QString& code, const QString& password, const QString& departments = QStringLiteral("33"),
                 const QString& lastName = QStringLiteral("TEST"), const QString& firstName = QStringLiteral("USER"))
    {
        suite_.AddUser(code, password, departments, lastName, firstName);
    }

private:
    SuiteDb suite_;
    std::unique_ptr<login::clsCurrentuser> user_;
};

} // namespace testsupport
