#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "registration/RegistrationState.h"

#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

RegisterTest::RegisterTest()
{
    scope_.emplace(prompts_);
    registration::ResetRegistrationValues();
    core::SupervisorID.clear();
    core::ValidatedUserID.clear();
    QString server;
    search_.InitConnection(session_.Conn(), server);
    core::PatientSearch = &search_;
    codeSearch_ = std::make_shared<components::clsCodeSearch>(session_.Conn());
    core::CodeSearch = codeSearch_;
}

RegisterTest::~RegisterTest()
{
    core::PatientSearch = nullptr;
    core::CodeSearch.reset();
    registration::ResetRegistrationValues();
    core::SupervisorID.clear();
    core::ValidatedUserID.clear();
}

std::unique_ptr<registration::frmRegister> RegisterTest::OpenWindow()
{
    auto window = std::make_unique<registration::frmRegister>();
    window->show();
    return window;
}

void RegisterTest::QueueSignIn(const QString& user, const QString& password)
{
    prompts_.OnModal([user, password](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(user);
        f.txtAccessCode->setText(password);
        f.cmdOK->click();
    });
}

QString RegisterTest::Scalar(const QString& sql, const db::Args& args)
{
    db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
    if (rs.IsEOF())
        return {};
    return rs.Text(0);
}

int RegisterTest::Count(const QString& sql, const db::Args& args) { return Scalar(sql, args).toInt(); }

} // namespace testsupport
