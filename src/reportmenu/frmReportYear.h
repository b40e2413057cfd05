#pragma once

// "ENTER Report Year": a year, shown "yyyy" and stepped with the arrows, that opens on the server date's year and
// accepts none after it. OK leaves "01/01/" and "12/31/" followed by the year in core::ReportDateFrom and
// core::ReportDateTo (the whole of the current year too, although its end lies ahead). The picker never empties
// the dates itself: Cancel and the close box leave them as they were, so its caller empties them before it shows
// the picker.

#include <QDialog>

#include <array>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

namespace reportmenu {

class frmReportYear : public QDialog {
    Q_OBJECT
public:
    explicit frmReportYear(QWidget* parent = nullptr);

    QLabel* lblYear = nullptr;
    QDateEdit* dtpYear = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "OK", 1 "Cancel"

    // Reads the server date and puts the box on it, with the server date as its latest day. A database error
    // reaches the caller.
    void Form_Load();
    void cmdOption_Click(int index);
};

} // namespace reportmenu
