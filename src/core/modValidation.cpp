/*
 * Asks for a user or supervisor sign-in before an action goes ahead, and handles the case where
 * nobody signs in. The modal dialogs hand their result back through program-wide values: a sign-in
 * counts as given when the trimmed ValidatedUserID or SupervisorID is not empty after the dialog
 * closes. On top of that sit the caller patterns: try once, repeat while the user answers Yes to a
 * give-up question, or repeat until somebody signs in. The question texts come from two fixed
 * tables keyed by the calling action. Callers read the shared ID values straight after a true
 * result, since the next dialog works on the same ones.
 */
#include "core/modValidation.h"

#include "core/ProgramState.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modRights.h"
#include "platform/login/clsCurrentuser.h"

#include <QLabel>

#include <map>
#include <utility>

namespace core {

// Both parts are trimmed so that padding does not show: code "ER " and name "Emergency " give
// "Unauthorized user for this department(ER-Emergency)".
QString UnauthorizedUserMessage()
{
    return QStringLiteral("Unauthorized user for this department(") + StationCode.trimmed() + u'-' +
           StationName.trimmed() + u')';
}

// Checks the credentials against ValidationDeptCode, so that value must be set before the call.
// Blanks around the user ID and password do not count. The result is the user's display name, or
// nullopt when access is refused; this function itself does not record anybody as the validated
// user.
std::optional<QString> ValidateAccessCode(const QString& userId, const QString& password)
{
    // Has to stay ahead of the CurrentUser access below, which relies on somebody being signed in.
    db::Connection& connection = Conn(); // throws when nobody is signed in to the program
    const login::AccessCheck check = login::CheckUserDepartmentAccess(
        connection, CurrentUser->Settings().cipher, userId.trimmed(), password.trimmed(), ValidationDeptCode);
    if (!check.accepted)
        return std::nullopt;
    // Built as "Last, First Middle"; with an empty middle name the text ends in a blank.
    return check.lastName + QStringLiteral(", ") + check.firstName + u' ' + check.middleName;
}

namespace {

// Without a parent the dialog is placed over the main form; if there is no main form either, the
// result is null and the dialog has no parent.
QWidget* DialogParent(QWidget* parent) { return parent ? parent : MainForm.data(); }

} // namespace

// The answer is taken from ValidatedUserID after the dialog has closed, not from what ShowModal
// returns. An ID of blanks only counts as nobody.
bool ShowUserValidation(SignInFor kind, QWidget* parent)
{
    frmTransaction_UserValidation dialog(DialogParent(parent));
    // The dialog takes a number: 1 for a cancellation, 0 for every other kind. It is set before
    // the dialog is shown, as ShowModal returns only once it is closed.
    dialog.setPostOrCancel(kind == SignInFor::Cancellation ? 1 : 0);
    ui::ShowModal(dialog);
    return !ValidatedUserID.trimmed().isEmpty();
}

namespace {

// Shared by the plain supervisor prompt and the cancellation loop, which differ in whether the
// reason already given by the user is kept.
bool ShowSupervisor(const QString& prompt, QWidget* parent, bool keepUserReason)
{
    frmSupervisorAccessCode dialog(DialogParent(parent));
    dialog.setKeepUserReason(keepUserReason);
    // An empty prompt leaves the heading that the dialog set up for itself.
    if (!prompt.isEmpty())
        dialog.lblHeading[1]->setText(prompt);
    ui::ShowModal(dialog);
    return !SupervisorID.trimmed().isEmpty();
}

} // namespace

// Asks regardless of HospSupervisorForCancel and leaves ValidationReasonPending alone; only
// RequireSupervisorForCancel looks at those two.
bool ShowSupervisorAccessCode(const QString& prompt, QWidget* parent)
{
    return ShowSupervisor(prompt, parent, false);
}

// ---- Give-up questions ----

QString GiveUpQuestion::Text() const
{
    if (firstLine.isEmpty())
        return question;
    // At least one line break separates the two texts, even for a count of 0 or less. A count of
    // 2, as for CashAssessmentSave, leaves an empty line between them.
    return firstLine + QString(qMax(1, lineBreaks), u'\n') + question;
}

// Yes means the caller shows the sign-in dialog again; any other answer gives the action up.
bool GiveUpQuestion::AskAgain() const { return ui::MsgBox(Text(), ui::Buttons::YesNo, icon, title) == ui::Answer::Yes; }

namespace {

using ui::Icon;
constexpr SignInFor Save = SignInFor::Confirmation;
constexpr SignInFor Cancel = SignInFor::Cancellation;

// The values are returned in the order of the GiveUpQuestion fields, so a change of that order
// must be followed here. The defaults are a confirmation sign-in and one line break; table entries
// name these only where they differ.
GiveUpQuestion Q(const char* firstLine, const char* question, Icon icon, const char* title, SignInFor kind = Save,
                 int lineBreaks = 1)
{
    return {QString::fromUtf8(firstLine), lineBreaks, QString::fromUtf8(question), icon, QString::fromUtf8(title), kind};
}

const std::map<UserGiveUp, GiveUpQuestion>& UserQuestions()
{
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid.
    static const std::map<UserGiveUp, GiveUpQuestion> table = {
        {UserGiveUp::ChargeSave, Q("Selected charges will not be saved! ", "Are you sure you want to save these charges?",
                                   Icon::Information, "Confirmation")},
        {UserGiveUp::ChargeRevokeSelected, Q("Selected charges will not be revoked! ",
                                             "Are you sure you want to revoke this charge?", Icon::Question,
                                             "Confirmation", Cancel)},
        {UserGiveUp::CSREntrySave, Q("You entered invalid user information. Entered request(s) will not be saved! ",
                                     "Do you want to save the request(s)?", Icon::Information, "Confirmation")},
        {UserGiveUp::PHEntrySave, Q("Entered request(s) will not be saved! ", "Do you want to save and send the request(s)?",
                                    Icon::Information, "Confirmation")},
        {UserGiveUp::FinalSaveNote, Q("Unable to continue this transaction! ", "Are you sure you want to save this note?",
                                      Icon::Information, "Confirmation")},
        {UserGiveUp::FinalEditNote, Q("Unable to continue this transaction! ",
                                      "Are you sure you want to Edit this Nurses Notes?", Icon::Information,
                                      "Confirmation")},
        {UserGiveUp::FinalSaveProfile, Q("Unable to continue this transaction! ",
                                         "Are you sure you want to update the Patient Profile?", Icon::Information,
                                         "Confirmation")},
        {UserGiveUp::FinalCancelProcessed, Q("Entered request(s) will not be save! ",
                                             "Do you want to save and send the request(s)?", Icon::Information,
                                             "Confirmation", Cancel)},
        {UserGiveUp::RecievableSave, Q("Selected charge(s) will not be saved! ",
                                       "Are you sure you want to save this Charge(s)?", Icon::Information,
                                       "Confirmation")},
        {UserGiveUp::RecievableRevoke, Q("Selected charge(s) will not be revoked! ",
                                         "Are you sure you want to revoke this charge?", Icon::Information,
                                         "Notification", Cancel)},
        {UserGiveUp::CashAssessmentSave, Q("Selected charge(s) will not be saved. ",
                                           "Are you sure you want to save these charges?", Icon::Question,
                                           "Confirmation", Save, 2)},
        {UserGiveUp::CashAssessmentReprint, Q("Can't reprint this assessment. ",
                                              "Are you sure you want to reprint this assessment?", Icon::Information,
                                              "Confirmation")},
        {UserGiveUp::AssessmentEntrySave,
         Q("You have entered invalid user informtion. Entered items were not saved! ",
           "Are you sure you want to save this assessment?", Icon::Information, "Confirmation")},
        {UserGiveUp::AssessmentClinicalSave,
         Q("You have entered invalid user informtion. Entered charges were not saved! ",
           "Are you sure you want to save these charges?", Icon::Information, "Confirmation")},
        {UserGiveUp::AssessmentClinicalReprint, Q("Can't reprint this assessment! ",
                                                  "Are you sure you want to reprint this assessment?",
                                                  Icon::Information, "Confirmation")},
        {UserGiveUp::AssessmentClinicalRevoke, Q("Selected assessment was not revoked! ",
                                                 "Are you sure you want to revoke this assessment?", Icon::Question,
                                                 "Confirmation", Cancel)},
        {UserGiveUp::CashCMSave, Q("Selected item(s) to be Cash CM will not be saved! ",
                                   "Are you sure you want to save this item(s) for Cash CM?", Icon::Information,
                                   "Notification")},
        {UserGiveUp::UpdateERRecordSave, Q("Transaction was not saved! ", "Are you sure you want to continue?",
                                           Icon::Question, "Confirmation")},
        {UserGiveUp::SchedulerRequest, Q("Selected charge(s) will not be saved! ",
                                         "Are you sure you want to request schedule?", Icon::Question, "Confirmation")},
        {UserGiveUp::ScheduleRequestStatusRevoke, Q("Selected schedule was not revoked. ",
                                                    "Are you sure you want to revoke the schedule?", Icon::Question,
                                                    "Confirmation")},
        {UserGiveUp::ReturnPost, Q("Selected transaction(s) will not be saved. ",
                                   "Are you sure you want to return this medicine(s)?", Icon::Question, "Confirmation",
                                   Cancel)},
    };
    return table;
}

const std::map<SupervisorGiveUp, GiveUpQuestion>& SupervisorQuestions()
{
    static const std::map<SupervisorGiveUp, GiveUpQuestion> table = {
        {SupervisorGiveUp::ChargeRevokeOne, Q("Selected charge was not revoked! ",
                                              "Are you sure you want to revoke this charge?", Icon::Information,
                                              "Confirmation", Cancel)},
        {SupervisorGiveUp::ChargeRevokeSelected, Q("Selected charge(s) were not revoked! ",
                                                   "Are you sure you want to revoke this charge?", Icon::Question,
                                                   "Confirmation", Cancel)},
        {SupervisorGiveUp::RecievableRevoke, Q("Selected charge(s) will not be revoked! ",
                                               "Are you sure you want to revoke this charge?", Icon::Information,
                                               "Notification", Cancel)},
        {SupervisorGiveUp::ReturnPost, Q("Selected transaction(s) will not be saved. ",
                                         "Are you sure you want to save/continue this transaction(s)?", Icon::Question,
                                         "Confirmation", Cancel)},
    };
    return table;
}

} // namespace

// A key without an entry makes at() throw std::out_of_range, so a new enumerator needs a row in
// its table before a caller uses it.
const GiveUpQuestion& Question(UserGiveUp caller) { return UserQuestions().at(caller); }
const GiveUpQuestion& Question(SupervisorGiveUp caller) { return SupervisorQuestions().at(caller); }

// ---- The caller patterns ----

bool RequireUserValidation(SignInFor kind, OnNobody onNobody)
{
    if (ShowUserValidation(kind))
        return true;
    // The other OnNobody choices return false without a message, leaving it to the caller to tell
    // the user.
    if (onNobody == OnNobody::InvalidUserInformation)
        ui::MsgBox(QStringLiteral("Invalid user information."), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Warning"));
    return false;
}

// The question appears only after a sign-in that produced nobody. Yes starts another round and No
// returns false, so the caller must then drop the action.
bool RequireUserValidation(UserGiveUp caller)
{
    const GiveUpQuestion& question = Question(caller);
    for (;;) {
        if (ShowUserValidation(question.signInFor))
            return true;
        if (!question.AskAgain())
            return false;
    }
}

// Offers no way to give up: closing the dialog without signing in just opens it again.
void RequireUserValidationUntilSignedIn(SignInFor kind)
{
    while (!ShowUserValidation(kind)) {
    }
}

bool ValidatedUserHasRight(const QString& rightCode)
{
    const QString user = ValidatedUserID.trimmed();
    // The empty check comes first so that HasUserRight is never asked about a blank user.
    return !user.isEmpty() && HasUserRight(rightCode, user);
}

bool RequireUserValidationWithRight(const QString& rightCode, SignInFor kind)
{
    // The order matters: the right is checked for the user who has just signed in. False covers
    // both nobody signing in and a missing right, and no message is shown for either.
    return ShowUserValidation(kind) && ValidatedUserHasRight(rightCode);
}

// True means the cancellation may go ahead, either because a supervisor signed in or because the
// hospital setting does not ask for one. In the second case SupervisorID is empty, so callers must
// go by the result and not by the ID.
bool RequireSupervisorForCancel(SupervisorGiveUp caller)
{
    // The reason the user just gave belongs to this action only, whether a supervisor is asked or not.
    const bool keepUserReason = std::exchange(ValidationReasonPending, false);
    // Clearing both values keeps the supervisor of an earlier action from being taken for the one
    // who approved this cancellation.
    if (!HospSupervisorForCancel) {
        SupervisorID.clear();
        SupervisorName.clear();
        return true;
    }
    const GiveUpQuestion& question = Question(caller);
    for (;;) {
        // The flag was read once before the loop, so a repeated attempt still keeps the user's
        // reason although ValidationReasonPending is already off.
        if (ShowSupervisor(QString(), nullptr, keepUserReason))
            return true;
        if (!question.AskAgain())
            return false;
    }
}

} // namespace core
