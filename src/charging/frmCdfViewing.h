#pragma once

// "CDF": the patient's CDF fund beside the visit's bill, as the last LoadCDFBalance worked them out
// (core::CdfViewing): the hospital bill, the CDF credited, the CDF used, the balance and the bill after CDF. Close or
// Escape closes it.

#include "core/WindowHooks.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace charging {

class frmCdfViewing : public QDialog {
    Q_OBJECT
public:
    explicit frmCdfViewing(QWidget* parent = nullptr);

    QLineEdit* txtHospBill = nullptr;
    QLineEdit* txtTotalCDF = nullptr;
    QLineEdit* txtPaidCDF = nullptr;
    QLineEdit* txtCDFBalance = nullptr;
    QLineEdit* txtNetHospBill = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
};

// An amount as the box shows it: two decimals, thousands grouped, a negative one in parentheses.
QString CdfAmountText(double amount);

core::WindowValues ShowCdfViewing(const core::WindowValues& values);

} // namespace charging
