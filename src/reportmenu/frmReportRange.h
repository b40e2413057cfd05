#pragma once

// "Enter Report Date": a day (no later than the server date) and a nursing shift. View leaves the day in
// core::ReportDateFrom ("mm/dd/yyyy") and the shift's code in core::ReportShift ("1" 6am - 2pm, "2" 2pm - 10pm,
// "3" 10pm - 6am), core::ReportDateTo empty; without a shift it refuses. Close, Esc and the close box leave all
// three empty.

#include "platform/ui/OptionGroup.h"

#include <QDialog>

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace reportmenu {

class frmReportRange : public QDialog {
    Q_OBJECT
public:
    explicit frmReportRange(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr; // "Shift"
    std::array<QRadioButton*, 3> Option1{}; // 0 "6am - 2pm", 1 "2pm - 10pm", 2 "10pm - 6am"
    ui::OptionGroup* Option1Group = nullptr;
    QLabel* lblDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "&View", 1 "&Close"

    // Empties the three values, reads the server date and puts the box on it as its latest day. A database error
    // reaches the caller.
    void Form_Load();
    void cmdOption_Click(int index);

protected:
    void reject() override;
};

} // namespace reportmenu
