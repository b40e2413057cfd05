/*
 * Shows the sign-in box and keeps it open until a sign-in succeeds or the user cancels. The OK
 * button and Enter in the password box both lead to cmdOK_Click, which hands the two texts to the
 * clsCurrentuser given to the constructor. An empty reply accepts the dialog; any other is shown
 * as the reason and the user may try again. An event filter sees the keys of both boxes before
 * they do.
 */
#include "platform/login/SignInDialog.h"

#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace login {

SignInDialog::SignInDialog(clsCurrentuser& user, QWidget* parent) : QDialog(parent), user_(user)
{
    setObjectName(QStringLiteral("frmSignIn"));
    setWindowTitle(QStringLiteral("Lumira Orvanta - Sign In"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Emergency Room"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    heading->setFont(f);
    layout->addWidget(heading);
    auto* form = new QFormLayout;
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User ID"), txtUserID);
    form->addRow(QStringLiteral("Password"), txtPassword);
    layout->addLayout(form);
    lblServer = new QLabel(user_.ServerName(), this);
    lblServer->setObjectName(QStringLiteral("lblServer"));
    lblServer->setEnabled(false);
    layout->addWidget(lblServer);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a QDialog are auto-default, so Enter could press one by itself. With that
    // off, Enter is left to eventFilter, which moves on from the user ID box instead of signing
    // in.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &SignInDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    txtUserID->installEventFilter(this);
    txtPassword->installEventFilter(this);
    txtUserID->setFocus();
}

bool SignInDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String("'"))
            return true; // the apostrophe never reaches the boxes
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == txtUserID)
                txtPassword->setFocus();
            else
                cmdOK_Click();
            // Ends the event here, so that neither the box nor the dialog acts on the same key
            // press again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SignInDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void SignInDialog::cmdOK_Click()
{
    const QString message = user_.SignIn(txtUserID->text(), txtPassword->text());
    if (message.isEmpty()) {
        accept();
        return;
    }
    // Cleared before the message appears, while the user ID stays, so a new try needs only the
    // password.
    txtPassword->clear();
    ui::MsgBox(message, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Sign In"));
    txtPassword->setFocus();
}

} // namespace login
