#pragma once

// "Report Date": one date shown as a day ("MM/dd/yyyy"), a month ("MM/yyyy") or a year ("yyyy"), as the picker's
// mode says. The mode belongs to the picker for the whole run: it stays as its last caller set it (a day before
// any caller did). OK leaves the whole date the box holds in both core::ReportDateFrom and core::ReportDateTo
// ("mm/dd/yyyy"), whatever part of it the box shows; Cancel and the close box leave both empty. A day after the
// server date may be chosen.

#include <QDialog>

#include <array>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

namespace reportmenu {

class frmReportDate : public QDialog {
    Q_OBJECT
public:
    enum Mode { DayMode = 0, MonthMode = 1, YearMode = 2 };

    explicit frmReportDate(QWidget* parent = nullptr);

    // The picker's mode: 1 month, 2 year, any other value day. Setting it only stores it; the load applies it.
    static int CurrentMode();
    static void SetMode(int mode);
    // Back to a day, as at program start (core::ResetProgramWideValues calls it).
    static void ResetMode();

    QLabel* lblDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "OK", 1 "Cancel"

    // Empties both dates, reads the server date again, shows the box in the mode's format on the server date. A
    // database error reaches the caller.
    void Form_Load();
    void cmdOption_Click(int index);

protected:
    // Cancel, Esc and the close box leave both dates empty.
    void reject() override;
};

} // namespace reportmenu
