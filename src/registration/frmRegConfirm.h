#pragma once

// "Confirm Registration": the last word before a new ER visit is saved. Loading sets RegConfirmAnswer to false;
// "&Continue" sets it true; "C&ancel" or the title-bar button leave it false.

#include <QDialog>

class QLabel;
class QPushButton;

namespace registration {

class frmRegConfirm : public QDialog {
    Q_OBJECT
public:
    explicit frmRegConfirm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // "You are about to register patient "
    QLabel* lblName = nullptr;       // the patient's name, set by the caller
    QPushButton* cmdContinue = nullptr;
    QPushButton* cmdIgnore = nullptr;

    void Form_Load();
    void cmdContinue_Click();
    void cmdIgnore_Click();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace registration
