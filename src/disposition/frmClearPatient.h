#pragma once

// "Clear Patient for Discharge": one discharge notice with its patient, visit and clearance. A notice still to
// clear takes the nurse's remarks and is cleared with Save after a sign-in; a cleared one opens read-only with who
// cleared it, when, and the remarks.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace disposition {

class frmClearPatient : public QDialog {
    Q_OBJECT
public:
    // The caller sets the visit of the notice to show before showing the window.
    explicit frmClearPatient(QWidget* parent = nullptr);

    QString IdNum;

    QLabel* lblHeading = nullptr;
    QLineEdit* txtSname = nullptr;
    QLineEdit* txtFname = nullptr;
    QLineEdit* txtMname = nullptr;
    QLineEdit* txtHospNo = nullptr;
    QLineEdit* txtAdmNo = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRoomNo = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QLineEdit* txtNoticeDate = nullptr;
    QLineEdit* txtOrderDate = nullptr;
    QLineEdit* txtDischargeNurse = nullptr;
    QLineEdit* txtRemarks = nullptr;
    QLineEdit* txtClearedBy = nullptr;
    QLineEdit* txtClearDate = nullptr;
    QLineEdit* txtClearRemarks = nullptr; // the one box the nurse types in
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;

    static constexpr int ClearRemarksLength = 30;

    void Form_Load();
    void cmdSave_Click();
    void cmdIgnore_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PlaceOverOwnPatient();
    bool loaded_ = false;
};

} // namespace disposition
