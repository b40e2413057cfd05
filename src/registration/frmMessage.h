#pragma once

// "Message": asks what to do with a patient whose visit is already registered — edit the record, revoke the
// registration or leave it. Shown modally over the registration window; the answer lands in RegMessageAnswer
// ("E" Edit Record, "R" Revoke once every revoke check passed, "C" Exit) and only when one of the buttons closes
// the dialog. The visit is the one named by SelectedHospNum and SelectedIdNum.
//
// A refused revoke check shows its message and leaves the dialog open; after the refusal for posted charges the
// Revoke button stays disabled.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace registration {

class frmMessage : public QDialog {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 6120;
    static constexpr int WindowHeight = 2220;

    explicit frmMessage(QWidget* parent = nullptr);

    QFrame* fraHeader = nullptr;    // the strip across the top
    QLabel* Label2 = nullptr;       // "Message"
    QLabel* Image1 = nullptr;       // the picture beside the question
    QLabel* Label1 = nullptr;       // "Patient is already registered. Do you want to ?"
    QPushButton* cmdEdit = nullptr;   // "&Edit Record": answer "E"
    QPushButton* cmdRevoke = nullptr; // "&Revoke": the revoke checks, then answer "R"; hidden with DisableRevokeAdm
    QPushButton* cmdCancel = nullptr; // "&Exit": answer "C"

    void Form_Load();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdRevoke_Click();

    // True when the visit may be revoked; otherwise the refusal's message has been shown. A database error is
    // shown with the error box and gives False.
    bool RevokeChecksPass();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: the dialog has no close button and answers only through its buttons.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool loaded_ = false;
};

} // namespace registration
