#pragma once

// "Stock Monitoring": the stock on hand of the ER's medicines ("EM") or supplies ("RS"). View without a choice
// refuses; with one it prints the stock in a modal report window and, once that is closed, the launcher unloads.
// An error shows the common error box and the launcher stays open.

#include "platform/ui/OptionGroup.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace reportmenu {

class frmStockMonitoring : public QDialog {
    Q_OBJECT
public:
    explicit frmStockMonitoring(QWidget* parent = nullptr);

    static const QString ReportFile;

    QLabel* lblRevenue = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QRadioButton*, 2> optLocations{}; // 0 "ER Medicines" ("EM"), 1 "ER Supplies" ("RS")
    ui::OptionGroup* optLocationsGroup = nullptr;
    std::array<QPushButton*, 2> cmdBtn{}; // 0 "View", 1 "Close"

    void cmdBtn_Click(int index);
};

} // namespace reportmenu
