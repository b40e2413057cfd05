#pragma once

// "Details": one standard operating procedure as the list window chose it, read only: its code, number, title and
// description. "&Back " and "&Close" both return to the list.

#include "core/WindowHooks.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace chart {

class frmSOPDetails : public QDialog {
    Q_OBJECT
public:
    // The values the window is shown with: the texts of its four boxes.
    static const QString CodeKey;        // "txtSOPCode"
    static const QString NumberKey;      // "txtSOPNo"
    static const QString TitleKey;       // "txtTitle"
    static const QString DescriptionKey; // "txtDescription"

    explicit frmSOPDetails(QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;
    QLineEdit* txtSOPCode = nullptr;
    QLineEdit* txtSOPNo = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr; // hidden, without an action

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the details modally with the four values above; nothing is handed back.
core::WindowValues ShowSOPDetails(const core::WindowValues& values);

} // namespace chart
