#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QLabel;

namespace login {

class clsCurrentuser;

// The log-in library's own sign-in window: user ID and password; OK checks them, Cancel leaves the program
// unconnected. A refused sign-in says so and lets the user try again with what was typed in the user ID.
class SignInDialog : public QDialog {
    Q_OBJECT
public:
    SignInDialog(clsCurrentuser& user, QWidget* parent = nullptr);

    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLabel* lblServer;

    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    clsCurrentuser& user_;
};

} // namespace login
