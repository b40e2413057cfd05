#pragma once

// "Printing of Request Form": after a request save at the site that confirms its printouts, tells the nurse that the
// laboratory request form is on its way to the printer and offers one reprint of it. The reprint fills the
// laboratory's print buffer again with the exams charged under the save's laboratory reference number and prints
// the form at once, with the values the save left (the user who signed in, the requesting doctor).

#include "core/WindowHooks.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace exams {

class frmPrintRequestForm : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintRequestForm(QWidget* parent = nullptr);

    std::array<QLabel*, 4> lblMessage{};
    QLabel* Image1 = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "OK", 1 "REPRINT"

    void cmdOption_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Reprint();
    bool leaving_ = false;
};

// The window as the request save shows it: modal; nothing is handed in or back.
core::WindowValues ShowPrintRequestForm(const core::WindowValues& values);

} // namespace exams
