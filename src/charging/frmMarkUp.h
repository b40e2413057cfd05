#pragma once

// The mark-up windows of a charge line.
//  - frmMarkUp "Mark-Up Entry": the nurse ticks "With Additional Mark-Up?" and picks one of the active ER mark-up
//    types; OK leaves its value and operation in MarkUpValue and MarkUpOperation (1 "*", 2 "+"); Cancel leaves 0.
//  - frmInputMarkUp "Mark Up Amount": an amount to add once to the line; OK leaves it in InputMarkUpAmount.
// (core/modChargeValues.h holds the values.)

#include "core/WindowHooks.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace charging {

class frmMarkUp : public QDialog {
    Q_OBJECT
public:
    explicit frmMarkUp(QWidget* parent = nullptr);

    QCheckBox* chkMarkup = nullptr;
    ui::FlexGrid* mshFlexMarkUp = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Escape is Cancel.
    void reject() override;

private:
    bool closing_ = false;
};

class frmInputMarkUp : public QDialog {
    Q_OBJECT
public:
    explicit frmInputMarkUp(QWidget* parent = nullptr);

    QLineEdit* txtMarkUp = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdOK_Click();
    // No close box and no Escape: OK is the way out.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

core::WindowValues ShowMarkUp(const core::WindowValues& values);
core::WindowValues ShowInputMarkUp(const core::WindowValues& values);

} // namespace charging
