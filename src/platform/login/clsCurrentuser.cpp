#include "platform/login/clsCurrentuser.h"

#include "platform/db/OdbcText.h"
#include "platform/login/SignInDialog.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/Prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace login {

AccessCheck CheckUserDepartmentAccess(db::Connection& connection, const suitedb::CipherSettings& cipher,
                                      const QString& userId, const QString& password, const QString& deptCode)
{
    if (!cipher.IsValid())
        throw db::Error(QStringLiteral("The password cipher settings of this station are incomplete or damaged; no "
                                       "password can be checked. Please call IT."));
    const QString enciphered = suitedb::CipherPassword(QStringLiteral("E"), cipher, password.trimmed());
    db::Recordset rs = connection.OpenProcedure(QStringLiteral("Station..sp_Check_User_Department_Access"),
                                                {userId.trimmed(), enciphered, deptCode});
    AccessCheck result;
    if (rs.IsEOF())
        return result;
    result.accepted = true;
    result.lastName = rs.Text(QStringLiteral("LastName"));
    result.firstName = rs.Text(QStringLiteral("FirstName"));
    result.middleName = rs.Text(QStringLiteral("MiddleName"));
    if (rs.HasField(QStringLiteral("EmployeeID")))
        result.employeeId = rs.Text(QStringLiteral("EmployeeID")).trimmed();
    return result;
}

clsCurrentuser::clsCurrentuser(ProgramSettings settings, QObject* parent) : QObject(parent), settings_(std::move(settings)) {}

clsCurrentuser::clsCurrentuser() : clsCurrentuser(LoadSettings()) {}

clsCurrentuser::~clsCurrentuser() = default;

db::Connection& clsCurrentuser::sqlconnection()
{
    if (!connection_ || !connection_->IsOpen())
        throw db::Error(QStringLiteral("Not connected to the server."));
    return *connection_;
}

QString clsCurrentuser::ConnectionString() const { return connection_ ? connection_->ConnectionString() : QString(); }

QString clsCurrentuser::ServerName() const
{
    if (connection_)
        return connection_->ServerName();
    // Before the connection opens (the sign-in window): the server alone, never another part of the text.
    return settings_.backend == db::Backend::Embedded ? settings_.embeddedFolder : db::OdbcServerName(settings_.odbcConnection);
}

QString clsCurrentuser::Database() const { return settings_.defaultDatabase; }

QString clsCurrentuser::UserID() const { return settings_.backend == db::Backend::Odbc ? settings_.odbcUser : QString(); }

void clsCurrentuser::AdoptConnection(std::unique_ptr<db::Connection> connection) { connection_ = std::move(connection); }

void clsCurrentuser::OpenConnection()
{
    if (connection_ && connection_->IsOpen())
        return;
    if (settings_.backend == db::Backend::Embedded) {
        connection_ = suitedb::Open(settings_.embeddedFolder);
    } else {
        auto c = std::make_unique<db::Connection>(ToConnectionSettings(settings_));
        c->Open();
        connection_ = std::move(c);
    }
}

QString clsCurrentuser::SignIn(const QString& userId, const QString& password)
{
    if (userId.trimmed().isEmpty())
        return QStringLiteral("Please enter your user ID.");
    try {
        OpenConnection();
        const AccessCheck check = CheckUserDepartmentAccess(*connection_, settings_.cipher, userId, password, passwordDeptCode_);
        if (!check.accepted)
            return QStringLiteral("Invalid user ID or password for this department.");
        // The code as stored, not as typed: every save, list and log of the program writes this one.
        employeeCode_ = check.employeeId.isEmpty() ? userId.trimmed() : check.employeeId;
        employeeName_ = check.lastName + QStringLiteral(", ") + check.firstName + u' ' + check.middleName;
        employeeName_ = employeeName_.trimmed();
        initial_.clear();
        station_.clear();
        try {
            db::Recordset rs = connection_->OpenRecordset(
                QStringLiteral("SELECT EmployeeID, Initial, Station FROM Password..tbPasswordMaster WHERE EmployeeID = ?"),
                {employeeCode_});
            if (!rs.IsEOF()) {
                if (check.employeeId.isEmpty() && !rs.Text(QStringLiteral("EmployeeID")).trimmed().isEmpty())
                    employeeCode_ = rs.Text(QStringLiteral("EmployeeID")).trimmed();
                initial_ = rs.Text(QStringLiteral("Initial")).trimmed();
                station_ = rs.Text(QStringLiteral("Station")).trimmed();
            }
        } catch (const db::Error&) {
            // A suite server without these columns: the initials come from the names.
        }
        if (initial_.isEmpty())
            for (const QString& part : {check.firstName, check.middleName, check.lastName})
                if (!part.trimmed().isEmpty())
                    initial_ += part.trimmed().at(0);
        connected_ = true;
        return {};
    } catch (const db::Error& e) {
        // The embedded file's own failures (damaged, not readable or writable, the disk full) in plain words.
        if (settings_.backend == db::Backend::Embedded)
            return suitedb::PlainFileError(settings_.embeddedFolder, e).Description();
        return e.Description();
    }
}

void clsCurrentuser::ShowMain()
{
    SignInDialog dialog(*this, parent_);
    ui::ShowModal(dialog);
}

bool clsCurrentuser::checkusersettings()
{
    if (!connected_)
        return false;
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("frmCheckUser"));
    dialog.setWindowTitle(QStringLiteral("User Settings"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* label = new QLabel(employeeCode_, &dialog);
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("txtPassword"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User ID"), label);
    form->addRow(QStringLiteral("Password"), password);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (ui::ShowModal(dialog) != QDialog::Accepted)
        return false;
    try {
        return CheckUserDepartmentAccess(*connection_, settings_.cipher, employeeCode_, password->text(), passwordDeptCode_).accepted;
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace login
