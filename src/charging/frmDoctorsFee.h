#pragma once

// "List of Professional Fees of ...": the active fees of one doctor, by description. A double-click or Enter on a
// fee picks it; the fee's amount is left in the program-wide SelectedDoctorFee (core/modChargeValues.h). Escape
// leaves without a pick (also when the fees vanished before the list was read): SelectedDoctorFee is then 0, so the
// caller writes no fee.

#include "core/WindowHooks.h"

#include <QDialog>

class QGroupBox;
class QLabel;

namespace ui {
class FlexGrid;
}

namespace charging {

class frmDoctorsFee : public QDialog {
    Q_OBJECT
public:
    explicit frmDoctorsFee(QWidget* parent = nullptr);

    QString DoctorCode;
    QString DoctorName;

    QLabel* lblTitle = nullptr;
    ui::FlexGrid* mshFlexDoctorsFee = nullptr;
    QGroupBox* fraMessage = nullptr;

    // True when the doctor (DoctorCode) has at least one active fee; a database error shows the error box and
    // answers False.
    bool SearchRecord();
    void Form_Load();
    void Pick();
};

// {DoctorCode, DoctorName} in; SelectedDoctorFee holds the pick (0 without one) when it returns.
core::WindowValues ShowDoctorsFee(const core::WindowValues& values);

} // namespace charging
