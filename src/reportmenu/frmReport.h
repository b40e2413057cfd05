#pragma once

// "ENTER Report Date": the FROM-TO picker. It opens on the server date, accepts no day after it, and leaves the
// chosen days in core::ReportDateFrom and core::ReportDateTo ("mm/dd/yyyy"); both are empty after Close or a
// refused View.

#include <QDialog>

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace reportmenu {

class frmReport : public QDialog {
    Q_OBJECT
public:
    explicit frmReport(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* dtpFrom = nullptr;
    QDateEdit* dtpTo = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "&View", 1 "&Close"

    // Empties both dates, reads the server date, and puts both boxes on it as their latest day. A database error
    // reaches the caller.
    void Form_Load();
    void cmdOption_Click(int index);

protected:
    // Esc closes as Close does.
    void reject() override;
};

} // namespace reportmenu
