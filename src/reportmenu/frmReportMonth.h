#pragma once

// "Enter Report Month": a month, shown "MM/yyyy" and stepped with the arrows, that opens on the server date's month and
// accepts none after it. OK leaves the month's first and last days in core::ReportDateFrom and core::ReportDateTo
// ("mm/dd/yyyy": 02/01/2024 and 02/29/2024). The picker never empties the dates itself: Cancel and the close box
// leave them as they were, so its caller empties them before it shows the picker.

#include <QDialog>

#include <array>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

namespace reportmenu {

class frmReportMonth : public QDialog {
    Q_OBJECT
public:
    explicit frmReportMonth(QWidget* parent = nullptr);

    QLabel* lblMonth = nullptr;
    QDateEdit* dtpMonth = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "OK", 1 "Cancel"

    // Reads the server date and puts the box on it, with the server date as its latest day. A database error
    // reaches the caller.
    void Form_Load();
    void cmdOption_Click(int index);
};

} // namespace reportmenu
