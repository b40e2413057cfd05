#pragma once

// "PSI READING": the pressure an oxygen tank lost while a patient used it. The nurse types the tank number (Enter
// looks up the tank's last recorded reading, which becomes the initial reading of a tank in use), the initial and
// the last reading; Save writes the readings into the caller's grid row (columns 12 to 14) and leaves the consumed
// quantity, a whole number, in PsiConsumedQty (core/modChargeValues.h). Exit marks the row as no tank oxygen
// (column 11 "0") and leaves 0; the exit picture closes without writing.
//
// "PIPE IN" (frmPipe): oxygen through a pipe by the hour, opened and closed per visit (STATION..tbopenclosetank).
// No window of the station opens it.

#include "core/WindowHooks.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
class HoverPictureButton;
}

namespace charging {

class frmPSIReading : public QDialog {
    Q_OBJECT
public:
    explicit frmPSIReading(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown.
    QPointer<ui::FlexGrid> Grid;
    int SelectedRow = 0;
    QString Code;
    QString Description;

    QLabel* lblCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLineEdit* txtTank = nullptr;
    QLineEdit* txtInitialReading = nullptr;
    QLineEdit* txtLastReading = nullptr;
    QLineEdit* txtQtyConsumed = nullptr;
    std::array<ui::HoverPictureButton*, 2> lblExit{}; // 1 "Save", 0 "Exit"
    QToolButton* imgLegend = nullptr;                  // the exit picture

    void Form_Load();
    void Load_TankReading();
    // The initial reading must be above 0 and, when `againstLastReading`, not below the last reading. Save leaves
    // that comparison to the last reading's check: the initial reading of a tank in use cannot be edited, so the
    // message names the box the nurse can correct.
    bool Check_InitialReading(bool againstLastReading = true);
    bool Check_LastReading();
    // The tank number is digits only (the oxygen log keeps it as a whole number); otherwise it is refused.
    bool Check_TankNumber();
    void Save_Click();
    void Exit_Click();

    // Escape is the exit picture: nothing written.
    void reject() override { QDialog::reject(); }

private:
    void Unlock(QLineEdit* box, bool on);
};

class frmPipe : public QDialog {
    Q_OBJECT
public:
    explicit frmPipe(QWidget* parent = nullptr);

    QString Code;
    QString Description;
    QString IdNum;   // the charge window's visit
    QString HospNum; // and its hospital number

    QLabel* lblCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblRate = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* lblStop = nullptr;
    QLabel* lblTotal = nullptr;
    std::array<QRadioButton*, 2> Option1{}; // 0 "ON", 1 "OFF"
    std::array<ui::HoverPictureButton*, 2> lblExit{};
    QToolButton* imgLegend = nullptr;

    void Form_Load();
    void Save_Click();

private:
    double rate_ = 0;
};

// {Grid, SelectedRow, Code, Description} in; the row's columns 11 to 14 and PsiConsumedQty out.
core::WindowValues ShowPSIReading(const core::WindowValues& values);
// {Code, Description, IdNum, HospNum} in.
core::WindowValues ShowPipe(const core::WindowValues& values);

} // namespace charging
