#pragma once

// "Revoke ER Discharge Record": a supervisor (signed in by the main window before it opens this window) finds a
// discharged ER visit by its number and brings it back to the ER. The window acts only on the visit its last
// look-up found: typing in the visit box disables Revoke until Enter looks the typed number up again.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace disposition {

class frmRevokeDischarge : public QDialog {
    Q_OBJECT
public:
    explicit frmRevokeDischarge(QWidget* parent = nullptr);

    QLabel* lblHeading[10] = {};     // 0 the heading band; 1-5 the captions; 6-9 the looked-up values
    QLineEdit* txtIDNum = nullptr;   // the visit number to look up; Enter looks it up
    QPushButton* cmdRevoke[2] = {};  // 0 "Revoke", 1 "Exit"

    void Form_Load();
    void txtIDNum_KeyPress(int& keyAscii);
    void cmdRevoke_Click(int index);

    // The visit the last successful look-up found (empty when none).
    QString LookedUpIdNum() const { return idNum_; }
    QString LookedUpHospNum() const { return hospNum_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LookUp();
    void Revoke();
    // The window as at load: no visit, the boxes blank, Revoke disabled.
    void Reset();

    QString idNum_;
    QString hospNum_;
    bool loaded_ = false;
};

} // namespace disposition
