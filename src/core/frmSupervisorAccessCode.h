#pragma once

// "Supervisor Access Code Entry": a user with the supervisory right signs in to allow a cancellation, the revoke
// of a discharge or the registration of a blocklisted patient.
//
// When it closes, SupervisorID holds the supervisor who allowed the action (empty: nobody) and SupervisorName the
// supervisor's name. ValidationRemarks becomes "Allowed " (emptied on a refusal), unless the dialog keeps the
// reason the user who confirmed this action has just given in the user-validation dialog. The user who confirmed
// (ValidatedUserID, ValidatedUserName) is never touched.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class frmSupervisorAccessCode : public QDialog {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 4620;
    static constexpr int WindowHeight = 2640;

    explicit frmSupervisorAccessCode(QWidget* parent = nullptr);

    // Set before showing when ValidationRemarks holds the reason of the action the supervisor allows: the
    // reason then stays as it is.
    bool KeepUserReason() const { return keepUserReason_; }
    void setKeepUserReason(bool keep) { keepUserReason_ = keep; }

    // lblHeading(1) is the prompt; a caller may give another before showing the window.
    std::array<QLabel*, 2> lblHeading{};
    QLabel* lblUserID;
    QLabel* lblPassword;
    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    // cmdOption(0) "OK", cmdOption(1) "Exit".
    std::array<QPushButton*, 2> cmdOption{};

    void Form_Load();
    void cmdOption_Click(int index);
    void txtAccessCode_KeyPress(int& keyAscii);

    // Escape and Exit: nobody allowed the action.
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CheckAccessCode();
    // Nobody allowed the action: SupervisorID, SupervisorName and (unless it is kept) ValidationRemarks empty.
    void ClearResults();

    bool keepUserReason_ = false;
    bool loaded_ = false;
};

} // namespace core
