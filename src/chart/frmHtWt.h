#pragma once

// "Height and Weight Entry": corrects the open chart's height and weight after a user signs in. The values are
// stored with an audit row of the old and new values in one transaction, and the chart's header shows the new ones
// at once.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace chart {

class frmFinal;

class frmHtWt : public QDialog {
    Q_OBJECT
public:
    explicit frmHtWt(frmFinal& chart, QWidget* parent = nullptr);

    std::array<QLineEdit*, 2> txtHeight{}; // 1 the height (upper box), 0 the weight (lower box); six characters each
    std::array<QLabel*, 2> Label1{};       // 0 the height label with the unit, 1 "Weight                   kg."
    std::array<QPushButton*, 2> cmdOption{}; // 0 "&Save", 1 "&Close"

    void Form_Load();
    void cmdOption_Click(int index);
    // The unit filter is active: the height unit (ERHeightUnit) is "CM." when trimmed and upper-cased.
    bool FilterActive() const { return filterActive_; }

private:
    void Form_KeyPress(QWidget* receiver, int& keyAscii);
    void Save();

    QPointer<frmFinal> chart_;
    QString OldHeight;
    QString OldWeight;
    bool filterActive_ = false;
};

// The window as the chart's door shows it: modal, for the open chart's visit. Nothing is handed in or back.
core::WindowValues ShowHtWt(const core::WindowValues& values);

} // namespace chart
