#pragma once

// The charge-slip counter: shows the counter every station draws its slip numbers from, and sets it back on a free
// number. Whatever number is entered, the counter moves on past every number that billing or the stock card already
// holds as a reference; the first free one is stored and reported.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace charging {

class frmChargeSlipVerification : public QDialog {
    Q_OBJECT
public:
    explicit frmChargeSlipVerification(QWidget* parent = nullptr);

    QLabel* lblHeading = nullptr;
    QLineEdit* txtChargeSlip = nullptr; // at most 8 characters
    std::array<QLabel*, 2> lblStation{}; // 0 the station's code, 1 its name
    std::array<QPushButton*, 2> lblExit{}; // 0 "&Close", 1 "&Save"

    // Reads the counter into the box and the station into the labels.
    void Form_Load();
    // The skip rule: the counter set on the first free number from the one typed; the number is reported.
    void Save_ChargeSlipNo();

protected:
    void showEvent(QShowEvent* event) override;
};

// The menu's way in: the sign-in, right "26" on the user who signed in, then the dialog.
void ShowChargeSlipSetting();

} // namespace charging
