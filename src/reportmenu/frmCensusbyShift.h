#pragma once

// "Daily Census Report": the ER census of a day, by shift. The day starts on the server's date and time (the time
// read when the window loads goes with the day chosen); "All Shift" is chosen at first. View prints the census of
// the chosen shift in a modal report window and the launcher stays open for another shift or day; an error shows
// its description alone.

#include "platform/ui/OptionGroup.h"

#include <QDialog>
#include <QTime>

#include <array>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace reportmenu {

class frmCensusbyShift : public QDialog {
    Q_OBJECT
public:
    explicit frmCensusbyShift(QWidget* parent = nullptr);

    // The report this launcher prints, in the program folder's Reports folder.
    static const QString ReportFile;

    QLabel* lblDate = nullptr;
    QDateEdit* dtpDate = nullptr;
    QFrame* Line1 = nullptr;
    // 0-3 the 1st, 2nd, 3rd and all shifts; 4-7 the same for company and HMO patients. The code is the index + 1.
    std::array<QRadioButton*, 8> Option1{};
    ui::OptionGroup* Option1Group = nullptr;
    std::array<QPushButton*, 2> Command1{}; // 0 "View", 1 "Close"

    // Reads the server date again and puts the box on it. A database error reaches the caller.
    void Form_Load();
    void Command1_Click(int index);

    // The parameters View hands the report: the day with the time read at load (twice), the hospital's name and
    // address, the shift's code "1" to "8".
    QList<QVariant> ReportParameters() const;

private:
    QTime loadTime_;
};

} // namespace reportmenu
