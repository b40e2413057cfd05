#pragma once

// "Tag patient for operation": tags a visit for operation with remarks on the operation. A save replaces the
// visit's tag (its earlier rows go and the new one comes in one transaction) after a user signs in; remarks of
// blanks only are refused. The patient list's inquiry menu opens it for the selected visit.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QLabel>

class QPlainTextEdit;

namespace chart {

// A label that acts as a button: white on dark blue, a pointing hand, clicked on release of the mouse and by Enter
// or the space bar once it has the focus (it takes the focus by Tab like a button).
class LabelButton : public QLabel {
    Q_OBJECT
public:
    LabelButton(const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class frmORTag : public QDialog {
    Q_OBJECT
public:
    explicit frmORTag(QWidget* parent = nullptr);

    // The visit to tag; set before the dialog is shown.
    void setAdmNum(const QString& idNum) { admNum_ = idNum; }

    QLabel* lblTitle = nullptr;   // the title band
    QLabel* lblPxName = nullptr;  // the patient's name, beside "Patient:"
    QPlainTextEdit* txtRemarks = nullptr;
    LabelButton* cmdSave = nullptr;
    LabelButton* lblClose = nullptr;

    void cmdSave_Click();
    void lblClose_Click();

private:
    QString admNum_;
};

// Shows the dialog modally with the values "AdmNum" (the visit) and "lblPxName" (the patient's name); nothing is
// handed back.
core::WindowValues ShowORTag(const core::WindowValues& values);

} // namespace chart
