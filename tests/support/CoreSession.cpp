/*
 * Adds a user to a fresh suite database, signs that user in and publishes the session as
 * core::CurrentUser until the object is destroyed.
 */
#include "support/CoreSession.h"

#include "core/ProgramState.h"
#include "core/ProgramValues.h"

#include <stdexcept>

namespace testsupport {

CoreSession::CoreSession(bool demo) : suite_(demo)
{
    core::ResetProgramWideValues();
    suite_.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"), QStringLiteral("33"), QStringLiteral("DELA CRUZ"),
                   QStringLiteral("MARIA"));
    login::ProgramSettings s;
    s.backend = db::Backend::Embedded;
    s.embeddedFolder = suite_.Folder();
    s.defaultDatabase = QStringLiteral("PATIENT_DATA");
    s.cipher = TestCipher();
    user_ = std::make_unique<login::clsCurrentuser>(s);
    user_->setPasswordDeptCode(QStringLiteral("33"));
    const QString refusal = user_->SignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    // Thrown before CurrentUser is set, so a refused sign-in leaves no dangling pointer behind.
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    core::CurrentUser = user_.get();
}

CoreSession::~CoreSession()
{
    // Clears the pointer only while it is still this session's, so another session's user stays in
    // place.
    if (core::CurrentUser == user_.get())
        core::CurrentUser = nullptr;
}

db::Connection& CoreSession::Conn() { return user_->sqlconnection(); }

} // namespace testsupport
