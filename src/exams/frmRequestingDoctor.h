#pragma once

// "Enter Requesting Doctor": asks which doctor requested what is about to be saved. It closes only with a doctor
// code and a name: a code the doctor look-up found (with the doctor's name), or code "0" with a typed name. The
// answer is left in the program-wide RequestingDoctorCode and RequestingDoctorName (core/modRequestValues.h).

#include "core/WindowHooks.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace exams {

class frmRequestingDoctor : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestingDoctor(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 2> txtRequestingDoctor{}; // 1 the doctor code, 0 the doctor's name
    QLabel* Label2 = nullptr;
    QToolButton* cmdReqDoc = nullptr;
    QPushButton* cmdOption = nullptr;

    void Form_Load();
    // The code's validation (Enter, leaving the code box for any control but the look-up button, the load); false
    // when the focus must not leave the code box.
    bool ValidateCode();
    void cmdReqDoc_Click();
    void cmdOption_Click();

    // No Esc and no close box: OK is the only way out.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowDoctor();
    // The code the look-up last found, as it put it into the code box; empty when the code in the box was not found.
    QString foundCode_;
};

// The window as the saves show it, modally. Nothing is handed in (the code box starts with the chart patient's
// first doctor, PatientDoctorCode1) or back (RequestingDoctorCode and RequestingDoctorName hold the answer).
core::WindowValues ShowRequestingDoctor(const core::WindowValues& values);

} // namespace exams
