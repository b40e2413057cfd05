#pragma once

// "Precautions Entry": the open chart's visit's precautions text, shown read-only; "Edit" unlocks it and becomes
// "Save", which asks, signs a user in, stores the text as typed and logs it to the station log. "Close" leaves
// without storing, also while editing.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace chart {

class frmFinal;

class frmPrecautions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrecautions(frmFinal& chart, QWidget* parent = nullptr);

    QLabel* lblNote = nullptr;
    QLabel* lblDetails = nullptr;
    QPlainTextEdit* txtPrecautions = nullptr;
    std::array<QPushButton*, 2> cmdBtn{}; // 0 "Close", 1 "Edit" (while editing "Save")

    void Form_Load();
    void cmdBtn_Click(int index);

private:
    void Save();

    QPointer<frmFinal> chart_;
    QString idNum_;
};

// The window as the chart's door shows it: modal, for the open chart's visit. Nothing is handed in or back.
core::WindowValues ShowPrecautions(const core::WindowValues& values);

} // namespace chart
