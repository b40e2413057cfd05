/*
 * Checks the sign-in of a second user and that user's supervisory right, and leaves the outcome in
 * SupervisorID, SupervisorName and ValidationRemarks, which outlive the dialog. Each load empties
 * these results and the boxes; OK and Enter in the password box then both lead to CheckAccessCode.
 * A refused sign-in or a missing right closes the dialog with Rejected, while a database error
 * leaves it open for another try. setKeepUserReason has to be called before the showing, because
 * the load already clears the remarks otherwise.
 */
#include "core/frmSupervisorAccessCode.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "platform/db/Error.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace core {

frmSupervisorAccessCode::frmSupervisorAccessCode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSupervisorAccessCode"));
    setWindowTitle(QStringLiteral("Supervisor Access Code Entry"));
    setModal(true);

    lblHeading[0] = new QLabel(QStringLiteral("Supervisor Access Code Entry"), this);
    lblHeading[0]->setObjectName(QStringLiteral("lblHeading(0)"));
    ui::MakeHeaderBand(lblHeading[0]);
    ui::SetGeometryTwips(lblHeading[0], 0, 0, WindowWidth, 420);
    lblHeading[1] = new QLabel(QStringLiteral("Please sign in to validate user........"), this);
    lblHeading[1]->setObjectName(QStringLiteral("lblHeading(1)"));
    ui::SetGeometryTwips(lblHeading[1], 180, 540, 4260, 255);

    lblUserID = new QLabel(QStringLiteral("User ID/Code"), this);
    lblUserID->setObjectName(QStringLiteral("lblUserID"));
    ui::SetGeometryTwips(lblUserID, 240, 1050, 1260, 255);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    ui::SetGeometryTwips(txtUserID, 1560, 1005, 2700, 315);
    lblUserID->setBuddy(txtUserID);

    lblPassword = new QLabel(QStringLiteral("User Password"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    ui::SetGeometryTwips(lblPassword, 240, 1500, 1260, 255);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    ui::SetGeometryTwips(txtAccessCode, 1560, 1455, 2700, 315);
    lblPassword->setBuddy(txtAccessCode);

    const QString captions[2] = {QStringLiteral("OK"), QStringLiteral("Exit")};
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        // Enter is handled by the two boxes themselves; an auto-default button would let the
        // dialog press OK or Exit as well.
        cmdOption[i]->setAutoDefault(false);
        // OK starts at 1560 and Exit at 1560 + 1410 = 2970; Exit ends at 2970 + 1290 = 4260, in
        // line with the right edge of the boxes (1560 + 2700).
        ui::SetGeometryTwips(cmdOption[i], 1560 + i * 1410, 2040, 1290, 375);
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);

    ui::SetSizeTwips(this, WindowWidth, WindowHeight);
    ui::SetFixedSingleNoTitle(this);

    ui::KeyFilter::OnWindow(this, ui::KeyMode::DropApostrophe);
    ui::EnterAsTab::OnWidget(txtUserID);
    connect(ui::KeyHook::OnWidget(txtAccessCode), &ui::KeyHook::KeyPress, this,
            &frmSupervisorAccessCode::txtAccessCode_KeyPress);
}

void frmSupervisorAccessCode::showEvent(QShowEvent* event)
{
    // A show event that comes while the dialog is still open must not wipe what has been typed, so
    // the load waits for done() to reset the flag.
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmSupervisorAccessCode::Form_Load()
{
    loaded_ = true;
    ClearResults();
    txtUserID->clear();
    txtAccessCode->clear();
    txtUserID->setFocus();
}

void frmSupervisorAccessCode::done(int result)
{
    QDialog::done(result);
    // keepUserReason_ is not reset with it: a dialog object shown again keeps that setting until
    // the caller changes it.
    loaded_ = false;
}

void frmSupervisorAccessCode::ClearResults()
{
    SupervisorID.clear();
    SupervisorName.clear();
    if (!keepUserReason_)
        ValidationRemarks.clear();
}

void frmSupervisorAccessCode::reject()
{
    // The results are emptied before the base call, which ends in done() and returns control to
    // the caller.
    ClearResults();
    QDialog::reject();
}

void frmSupervisorAccessCode::cmdOption_Click(int index)
{
    if (index == 0)
        CheckAccessCode();
    else
        reject();
}

void frmSupervisorAccessCode::txtAccessCode_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    CheckAccessCode();
}

void frmSupervisorAccessCode::CheckAccessCode()
{
    // The trimmed ID is used for the rights check and as the result, so " S12 " is stored as
    // "S12"; the sign-in check gets the text as typed.
    const QString supervisor = txtUserID->text().trimmed();
    std::optional<QString> name;
    bool supervisory = false;
    try {
        name = core::ValidateAccessCode(txtUserID->text(), txtAccessCode->text());
        // The right is the supervisor's, who signed in here, not that of the user signed in to the program.
        supervisory = name && !supervisor.isEmpty() && HasUserRight(rights::Supervisor.code.toString(), supervisor);
    } catch (const db::Error& e) {
        ClearResults();
        ShowErrorBox(e.Description());
        return;
    }
    if (!name) {
        ClearResults();
        core::Notify(UnauthorizedUserMessage());
        done(QDialog::Rejected);
        return;
    }
    // The sign-in was accepted but the right is missing; an ID that is blank after trimming also
    // ends here, as its right is not looked up.
    if (!supervisory) {
        ClearResults();
        core::Notify(rights::Supervisor.refusal.toString());
        done(QDialog::Rejected);
        return;
    }
    // Both values are set before done(), so they are in place when the caller's modal call
    // returns.
    SupervisorID = supervisor;
    SupervisorName = *name;
    if (!keepUserReason_)
        ValidationRemarks = QStringLiteral("Allowed ");
    done(QDialog::Accepted);
}

} // namespace core
