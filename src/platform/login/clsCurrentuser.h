#pragma once

#include "platform/db/Connection.h"
#include "platform/login/Settings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace login {

// The answer of the suite's department check for one user and password.
struct AccessCheck {
    bool accepted = false;
    QString lastName, firstName, middleName;
    QString employeeId; // the user's code as the password master holds it (empty when the server does not say)
};

// The suite's check that a user of a department has this password: the password, trimmed, is enciphered with the
// suite's cipher and handed with the user ID and the department to Station..sp_Check_User_Department_Access;
// a row means yes. The log-in window and the program's sign-in dialogs all check through this one procedure.
AccessCheck CheckUserDepartmentAccess(db::Connection& connection, const suitedb::CipherSettings& cipher,
                                      const QString& userId, const QString& password, const QString& deptCode);

// The log-in object of the suite: signs the user in, holds who is signed in, and owns the program's one
// connection. The server's password, where there is one, stays inside the connection: the report runtime and
// every component read through the connection itself.
class clsCurrentuser : public QObject {
    Q_OBJECT
public:
    explicit clsCurrentuser(ProgramSettings settings, QObject* parent = nullptr);
    clsCurrentuser();
    ~clsCurrentuser() override;

    QString PasswordDeptCode() const { return passwordDeptCode_; }
    void setPasswordDeptCode(const QString& code) { passwordDeptCode_ = code; }
    QWidget* hwndParentForm() const { return parent_; }
    void setHwndParentForm(QWidget* window) { parent_ = window; }

    // Shows the library's own sign-in window and returns when it closes.
    void ShowMain();
    bool Connected() const { return connected_; }

    // The one connection; the same object on every call. Throws db::Error before a sign-in.
    db::Connection& sqlconnection();
    QString ConnectionString() const;

    QString EmployeeCode() const { return employeeCode_; }
    QString EmployeeName() const { return employeeName_; }
    QString Initial() const { return initial_; }
    QString ServerName() const;
    QString Database() const;
    QString UserID() const;
    QString Station() const { return station_; }

    // Asks the signed-in user's password again; True when it is right.
    bool checkusersettings();

    const ProgramSettings& Settings() const { return settings_; }

    // What the sign-in window does on OK: opens the connection when it is not open yet, checks the user of
    // PasswordDeptCode and, on success, takes the user's identity. Returns the message to show on failure
    // (empty on success).
    QString SignIn(const QString& userId, const QString& password);

    // For tests and tools that open the connection themselves.
    void AdoptConnection(std::unique_ptr<db::Connection> connection);

private:
    void OpenConnection();

    ProgramSettings settings_;
    QString passwordDeptCode_;
    QPointer<QWidget> parent_;
    std::unique_ptr<db::Connection> connection_;
    bool connected_ = false;
    QString employeeCode_, employeeName_, initial_, station_;
};

} // namespace login
