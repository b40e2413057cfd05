/*
 * Confirms an action by a user's sign-in and, for a cancellation, collects the reason.
 * postOrCancel_ must be set before each showing: Form_Load uses it to choose the short form or the
 * tall one with the reason box, and done() puts it back to 0. Enter in the password box and the OK
 * button both run CheckAccessCode, which writes ValidatedUserID, ValidatedUserName,
 * ValidationRemarks and ValidationReasonPending for the caller to read after the close. Escape
 * goes through reject(), which empties all four.
 */
#include "core/frmTransaction_UserValidation.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/frmCMRemarks.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "platform/db/Error.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace core {

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QStringLiteral("Access Code Entry"));
    setModal(true);

    lblHeading[0] = new QLabel(QStringLiteral("Access Code Entry"), this);
    lblHeading[0]->setObjectName(QStringLiteral("lblHeading(0)"));
    ui::MakeHeaderBand(lblHeading[0]);
    ui::SetGeometryTwips(lblHeading[0], 0, 0, WindowWidth, 420);
    lblHeading[1] = new QLabel(QStringLiteral("Please sign in to validate user..."), this);
    lblHeading[1]->setObjectName(QStringLiteral("lblHeading(1)"));
    ui::SetGeometryTwips(lblHeading[1], 180, 540, 4260, 255);

    lblUserID = new QLabel(QStringLiteral("User ID"), this);
    lblUserID->setObjectName(QStringLiteral("lblUserID"));
    ui::SetGeometryTwips(lblUserID, 360, 1050, 1095, 255);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    ui::SetGeometryTwips(txtUserID, 1500, 1005, 2760, 315);
    lblUserID->setBuddy(txtUserID);

    lblPassword = new QLabel(QStringLiteral("Password"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    ui::SetGeometryTwips(lblPassword, 360, 1500, 1095, 255);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    ui::SetGeometryTwips(txtAccessCode, 1500, 1455, 2760, 315);
    lblPassword->setBuddy(txtAccessCode);

    // Below the short window's edge: only a cancellation's window is tall enough to show them.
    fraRemarks = new QGroupBox(QStringLiteral("Reason"), this);
    fraRemarks->setObjectName(QStringLiteral("fraRemarks"));
    ui::SetGeometryTwips(fraRemarks, 180, 2580, 4260, 1005);
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Otherwise Tab would put a tab character into the reason instead of moving on to cmdRemarks.
    txtRemarks->setTabChangesFocus(true);
    ui::SetGeometryTwips(txtRemarks, 120, 255, 3510, 645);
    cmdRemarks = new QToolButton(fraRemarks);
    cmdRemarks->setObjectName(QStringLiteral("cmdRemarks"));
    // The style reads the picture's files each time it is asked, and the sign-in comes up on every save: once.
    static const QIcon remarksPicture = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    cmdRemarks->setIcon(remarksPicture);
    cmdRemarks->setToolTip(QStringLiteral("Search CM Remarks"));
    ui::SetGeometryTwips(cmdRemarks, 3705, 255, 435, 435);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    ui::SetGeometryTwips(cmdOK, 3120, 3660, 1320, 375);

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, txtRemarks);
    setTabOrder(txtRemarks, cmdRemarks);
    setTabOrder(cmdRemarks, cmdOK);

    ui::SetSizeTwips(this, WindowWidth, CancellationHeight);
    ui::SetFixedSingleNoTitle(this);

    // The apostrophe never reaches the boxes; Enter in the user ID moves on to the password.
    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    ui::EnterAsTab::OnWidget(txtUserID);
    connect(ui::KeyHook::OnWidget(txtAccessCode), &ui::KeyHook::KeyPress, this,
            &frmTransaction_UserValidation::txtAccessCode_KeyPress);
    connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::cmdOK_Click);
    connect(cmdRemarks, &QToolButton::clicked, this, &frmTransaction_UserValidation::cmdRemarks_Click);
}

void frmTransaction_UserValidation::showEvent(QShowEvent* event)
{
    // Form_Load runs once per opening, so a further show event while the dialog is open keeps the
    // typed text and the reason.
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    // Centring comes after Form_Load has set the height, so the short and the tall form are each
    // centred by their own size.
    ui::CenterOnScreen(this);
}

void frmTransaction_UserValidation::Form_Load()
{
    loaded_ = true;
    // Nothing of an earlier action survives into this one: not its user, nor its reason.
    ValidatedUserID.clear();
    ValidatedUserName.clear();
    ValidationRemarks.clear();
    ValidationReasonPending = false;

    txtUserID->clear();
    txtAccessCode->clear();
    txtRemarks->clear();
    // Any value but 0 brings up the reason box; CheckAccessCode demands and stores a reason just
    // for the value 1, and then if HospReasonForCancel is set.
    const bool cancellation = postOrCancel_ != 0;
    fraRemarks->setVisible(cancellation);
    // The short form has no OK button, so Enter in the password box is what submits it.
    cmdOK->setVisible(cancellation);
    ui::SetHeightTwips(this, cancellation ? CancellationHeight : ConfirmationHeight);
    txtUserID->setFocus();
}

void frmTransaction_UserValidation::done(int result)
{
    QDialog::done(result);
    // Unloaded: the next showing is a new load, for whatever the caller sets then.
    loaded_ = false;
    postOrCancel_ = 0;
}

void frmTransaction_UserValidation::reject()
{
    // This matters after a sign-in that lacked its reason: CheckAccessCode has then already stored
    // the user and left the window open, and leaving it now must not pass for a confirmation.
    ValidatedUserID.clear();
    ValidatedUserName.clear();
    ValidationRemarks.clear();
    ValidationReasonPending = false;
    QDialog::reject();
}

void frmTransaction_UserValidation::txtAccessCode_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    CheckAccessCode();
}

void frmTransaction_UserValidation::cmdOK_Click() { CheckAccessCode(); }

QString frmTransaction_UserValidation::RemarksText() const
{
    QString text = txtRemarks->toPlainText();
    // toPlainText() separates lines with a bare line feed; "a\nb" is returned as "a\r\nb".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// Signs the user in first and looks at the reason second. Refused credentials close the dialog
// with Rejected; a database error or a missing reason keeps it open, and the next attempt checks
// the credentials again.
void frmTransaction_UserValidation::CheckAccessCode()
{
    std::optional<QString> name;
    try {
        name = core::ValidateAccessCode(txtUserID->text(), txtAccessCode->text());
    } catch (const db::Error& e) {
        // The window stays open with what was typed; nobody has confirmed.
        ValidatedUserID.clear();
        ValidatedUserName.clear();
        ShowErrorBox(e.Description());
        return;
    }
    // No name means the credentials were refused. The user fields are emptied before done(), so
    // the caller finds nobody confirmed.
    if (!name) {
        ValidatedUserName.clear();
        core::Notify(UnauthorizedUserMessage());
        ValidatedUserID.clear();
        done(QDialog::Rejected);
        return;
    }
    ValidatedUserName = *name;
    ValidatedUserID = txtUserID->text().trimmed();

    if (postOrCancel_ == 1 && HospReasonForCancel) {
        // An earlier attempt in the same showing must leave no reason behind if this one stops at
        // the empty box.
        ValidationRemarks.clear();
        ValidationReasonPending = false;
        QString reason = RemarksText();
        QString bare = reason;
        // The test runs on a copy without line breaks, so a box holding just blank lines and
        // spaces counts as empty.
        bare.remove(u'\r').remove(u'\n');
        if (bare.trimmed().isEmpty()) {
            core::Notify(QStringLiteral("Please provide reason or remarks."), ui::Icon::Critical);
            txtRemarks->setFocus();
            return;
        }
        // The stored reason is a single line. The carriage return and the line feed each become a
        // space, so "late\r\nentry" is stored as "late  entry" with two spaces.
        reason.replace(u'\r', u' ').replace(u'\n', u' ');
        ValidationRemarks = reason.trimmed();
        // The flag goes up together with the text it belongs to, after the reason has passed the
        // check.
        ValidationReasonPending = true;
    }
    done(QDialog::Accepted);
}

// Adds a remark from the list to the reason box, leaving what was typed in place. The dialog's
// result is not needed, since a list left without a choice gives an empty remark.
void frmTransaction_UserValidation::cmdRemarks_Click()
{
    frmCMRemarks picker(this);
    ui::ShowModal(picker);
    const QString chosen = picker.SelectedRemarks().trimmed();
    const QString box = txtRemarks->toPlainText();
    // The test looks for the remark anywhere in the box, with case counting: picking "Wrong dose"
    // twice adds it once, and "dose" is not added after "Wrong dose", but "Dose" is.
    if (chosen.isEmpty() || box.contains(chosen, Qt::CaseSensitive))
        return;
    // "Wrong dose" in the box and "Duplicate" chosen give "Wrong dose, Duplicate"; a blank box
    // gets the remark without the comma.
    txtRemarks->setPlainText(box.trimmed().isEmpty() ? box + chosen : box + QStringLiteral(", ") + chosen);
    // setPlainText puts the cursor back at the start; moving it to the end lets the user type on
    // after the remark.
    txtRemarks->moveCursor(QTextCursor::End);
}

} // namespace core
