#pragma once

// "Access Code Entry": a user of the ER department signs in to confirm one save, post, cancellation or reprint.
// For a cancellation, revocation or return (PostOrCancel 1) the window is taller and takes the reason too.
//
// When it closes, ValidatedUserID holds the user who confirmed (empty: nobody), ValidatedUserName that user's name
// and, for a cancellation whose reason the hospital settings ask for, ValidationRemarks the reason. Each showing
// starts with all three empty.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace core {

class frmTransaction_UserValidation : public QDialog {
    Q_OBJECT
public:
    // Heights in twips: a confirmation shows the sign-in only, a cancellation also the reason and OK.
    static constexpr int ConfirmationHeight = 2505;
    static constexpr int CancellationHeight = 4155;
    static constexpr int WindowWidth = 4620;

    explicit frmTransaction_UserValidation(QWidget* parent = nullptr);

    // 1 for a cancellation, revocation or return, 0 otherwise; back to 0 whenever the window closes, so a caller
    // sets it before each showing.
    int PostOrCancel() const { return postOrCancel_; }
    void setPostOrCancel(int value) { postOrCancel_ = value; }

    std::array<QLabel*, 2> lblHeading{};
    QLabel* lblUserID;
    QLabel* lblPassword;
    QLineEdit* txtUserID;
    QLineEdit* txtAccessCode;
    QGroupBox* fraRemarks;
    QPlainTextEdit* txtRemarks;
    QToolButton* cmdRemarks;
    QPushButton* cmdOK;

    void Form_Load();
    void cmdOK_Click();
    void cmdRemarks_Click();
    void txtAccessCode_KeyPress(int& keyAscii);

    // The reason as the box holds it, each line break a carriage return and a line feed.
    QString RemarksText() const;

    // Escape: nobody confirmed.
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The check of the typed user ID and password (Enter in the password box, OK).
    void CheckAccessCode();

    int postOrCancel_ = 0;
    bool loaded_ = false;
};

} // namespace core
