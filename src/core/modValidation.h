#pragma once

// Who confirms an action: the user-validation dialog (any user of the ER department signs in for one save, post,
// cancellation or reprint), the supervisor dialog (a user with the supervisory right allows a cancellation), and
// the ways the windows use them. The signed-in user is the user signed in to the program (CurrentUser); the
// validated user is ValidatedUserID, the user who signed in to the dialog for this one action.
//
// The dialogs leave their results in the program-wide values of ProgramState.h (ValidatedUserID,
// ValidatedUserName, SupervisorID, ValidationRemarks) and in SupervisorName below.

#include "platform/ui/Prompts.h"

#include <QString>

#include <optional>

class QWidget;

namespace core {

// The name of the supervisor accepted by the last supervisor sign-in ("Last, First Middle"); empty when nobody
// allowed the action. ValidatedUserName keeps the user who confirmed it.
inline QString SupervisorName;

// True while ValidationRemarks holds the reason the user typed at the last showing of the user-validation dialog
// and the supervisor step of that action (RequireSupervisorForCancel) has not run yet. That step takes the flag:
// its supervisor dialog then leaves the reason in place instead of replacing it by "Allowed ". A supervisor
// dialog shown on its own (ShowSupervisorAccessCode) always gives "Allowed ".
inline bool ValidationReasonPending = false;

// Puts the two values above back to their program-start values (empty, False).
inline void ResetValidationValues()
{
    SupervisorName.clear();
    ValidationReasonPending = false;
}

// What the user-validation dialog confirms: a save, post or reprint, or a cancellation, revocation or return (the
// dialog then shows the reason box).
enum class SignInFor { Confirmation, Cancellation };

// The department whose users may confirm actions of the station.
inline const QString ValidationDeptCode = QStringLiteral("33");

// "Unauthorized user for this department(ER-Emergency Room)", from the trimmed StationCode and StationName.
QString UnauthorizedUserMessage();

// The check both dialogs run: the password, trimmed and enciphered with the suite's cipher, of the trimmed user ID
// for department "33". The user's name ("Last, First Middle", a missing name part counting as empty) when the
// suite accepts the user, nothing when it refuses. A database error reaches the caller as db::Error.
std::optional<QString> ValidateAccessCode(const QString& userId, const QString& password);

// Shows the user-validation dialog once; true when somebody confirmed (ValidatedUserID not empty).
bool ShowUserValidation(SignInFor kind = SignInFor::Confirmation, QWidget* parent = nullptr);
// Shows the supervisor dialog once, with another prompt when one is given; true when a supervisor allowed the
// action (SupervisorID not empty).
bool ShowSupervisorAccessCode(const QString& prompt = QString(), QWidget* parent = nullptr);

// ---- The give-up questions ----

// A caller's question after an empty sign-in: the first line, one or two line breaks, the question; Yes and No.
struct GiveUpQuestion {
    QString firstLine;  // empty: the question alone
    int lineBreaks = 1;
    QString question;
    ui::Icon icon = ui::Icon::Information;
    QString title;
    SignInFor signInFor = SignInFor::Confirmation; // what the caller's user-validation dialog confirms

    QString Text() const;
    // Shows the question; true for Yes (show the dialog again).
    bool AskAgain() const;
};

// The callers that ask again after an empty user validation.
enum class UserGiveUp {
    ChargeSave,                  // frmCharge, save charges
    ChargeRevokeSelected,        // frmCharge, revoke selected charges
    CSREntrySave,                // frmCSREntry, save supply requests
    PHEntrySave,                 // frmPHEntry, save pharmacy requests
    FinalSaveNote,               // frmFinal, save a nurse note
    FinalEditNote,               // frmFinal, edit a nurse note
    FinalSaveProfile,            // frmFinal, save the patient profile
    FinalCancelProcessed,        // frmFinal, cancel a processed request
    RecievableSave,              // frmRecievable, save charges
    RecievableRevoke,            // frmRecievable, revoke a charge
    CashAssessmentSave,          // frmCashAssessment, save
    CashAssessmentReprint,       // frmCashAssessment, reprint
    AssessmentEntrySave,         // frmAssessmentEntry, save
    AssessmentClinicalSave,      // frmAssessmentClinical, save
    AssessmentClinicalReprint,   // frmAssessmentClinical, reprint
    AssessmentClinicalRevoke,    // frmAssessmentClinical, revoke
    CashCMSave,                  // frmCashCM, save a cash credit memo
    UpdateERRecordSave,          // frmUpdateERRecord, save
    SchedulerRequest,            // frmScheduler, request an OR schedule
    ScheduleRequestStatusRevoke, // frmScheduleRequestStatus, revoke a request
    ReturnPost,                  // frmReturn, post returns
};

// The callers that ask again after an empty supervisor sign-in.
enum class SupervisorGiveUp {
    ChargeRevokeOne,      // frmCharge, revoke one charge
    ChargeRevokeSelected, // frmCharge, revoke selected charges
    RecievableRevoke,     // frmRecievable, revoke a charge
    ReturnPost,           // frmReturn, post returns
};

const GiveUpQuestion& Question(UserGiveUp caller);
const GiveUpQuestion& Question(SupervisorGiveUp caller);

// ---- RequireUserValidation: how the windows use the user-validation dialog ----

// What a caller that abandons at once shows first.
enum class OnNobody {
    Silent,
    InvalidUserInformation, // "Invalid user information." (critical icon, title "Warning"): the revoke of a registration
};

// Abandon: shows the dialog once; false (the caller stops at once) when nobody confirmed.
bool RequireUserValidation(SignInFor kind = SignInFor::Confirmation, OnNobody onNobody = OnNobody::Silent);
// Ask again: shows the dialog until somebody confirms or the caller's give-up question is answered No (false).
// The dialog confirms what the caller's row of the table says (a confirmation or a cancellation).
bool RequireUserValidation(UserGiveUp caller);
// Insist: shows the dialog again until somebody signs in.
void RequireUserValidationUntilSignedIn(SignInFor kind = SignInFor::Confirmation);
// Sign in, then a right: shows the dialog once; true when somebody confirmed and that user holds the right. The
// caller shows its own refusal on false.
bool RequireUserValidationWithRight(const QString& rightCode, SignInFor kind = SignInFor::Confirmation);
// Whether the validated user holds the right: false when nobody confirmed (an empty ID has no rights; it never
// stands for the signed-in user).
bool ValidatedUserHasRight(const QString& rightCode);

// The supervisor step of the callers that cancel posted charges or returns, after the user's validation: with the
// hospital setting HospSupervisorForCancel off, nobody is asked (SupervisorID is emptied) and the action goes on;
// with it on, the supervisor dialog is shown until a supervisor allows the action (true) or the caller's give-up
// question is answered No (false).
bool RequireSupervisorForCancel(SupervisorGiveUp caller);

} // namespace core
