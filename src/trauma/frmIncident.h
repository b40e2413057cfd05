#pragma once

// The incident details of an ER visit: how a trauma patient was injured (the name, date, time and place of the
// incident), four free texts kept with the visit's clinical record. The trauma diagram sets the visit with
// SetIDNum and shows the dialog modally; it reads the visit's details when shown, closes itself after a save or
// with Close, and hands nothing back.

#include <QDialog>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace trauma {

class frmIncident : public QDialog {
    Q_OBJECT
public:
    explicit frmIncident(QWidget* parent = nullptr);

    void SetIDNum(const QString& idNum) { idNum_ = idNum; }

    QFrame* shpBorder = nullptr;
    QGroupBox* fraIncident = nullptr;
    QLabel* lblNOI = nullptr;
    QLabel* lblDOI = nullptr;
    QLabel* lblTOI = nullptr;
    QLabel* lblPOI = nullptr;
    QLineEdit* txtNOI = nullptr;
    QLineEdit* txtDOI = nullptr;
    QLineEdit* txtTOI = nullptr;
    QLineEdit* txtPOI = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    // Reads the visit's details into the boxes; a database error shows its description and closes the dialog.
    void Form_Load();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString idNum_;
    bool loaded_ = false;
};

// Shows the incident details of the visit modally.
void ShowIncident(const QString& idNum);

} // namespace trauma
