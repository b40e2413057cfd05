#pragma once

// "Notification for Hemodialysis": tells the hospital's hemodialysis unit that the chart's patient needs a
// treatment (date and time, duration, access, dialyzer, doctors, diagnosis, dialysis settings, treatment, priority,
// cash or charge), refuses a second one while one of the visit is pending, and lists the station's notifications,
// of which a pending one can be revoked. The chart's button opens it modally with the visit and hospital numbers.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace wardorders {

class frmNotificationforHemodialysis : public QDialog {
    Q_OBJECT
public:
    explicit frmNotificationforHemodialysis(QWidget* parent = nullptr);

    // Set by the caller before Form_Load.
    QString IdNum;
    QString HospNum;

    // The patient header: lblData 0 last name ... 8 classification.
    QGroupBox* fraHemodialysis = nullptr;
    std::array<QLabel*, 9> lblInfo{};
    std::array<QLabel*, 9> lblData{};

    QDateEdit* dtpHemo0 = nullptr; // the date
    QTimeEdit* dtpHemo1 = nullptr; // the time
    QComboBox* cboDuration = nullptr;
    QComboBox* cboAccessType = nullptr;
    std::array<QLineEdit*, 2> txtDialyzer{};   // 0 the description picked, 1 (hidden) its DialyzerID
    QToolButton* cmdDialyzer = nullptr;
    QFrame* Picture6 = nullptr;                // the dialyzer pick panel
    ui::FlexGrid* mshflexDialyzer = nullptr;
    std::array<QLineEdit*, 2> txtConsultant{}; // 0 the name, 1 (hidden) the doctor code
    QToolButton* cmdConsultant = nullptr;
    std::array<QLineEdit*, 2> txtResident{};
    QToolButton* cmdResident = nullptr;
    QPlainTextEdit* txtDiagnosis = nullptr;
    QComboBox* cboDialyzate = nullptr;
    QComboBox* cboHeparin = nullptr;
    QLineEdit* txtPS = nullptr;
    std::array<QRadioButton*, 4> optTreatment{}; // HD, HDF, SLED, CRRT
    QButtonGroup* treatment = nullptr;
    QComboBox* cboBFR = nullptr;
    QComboBox* cboDFR = nullptr;
    std::array<QRadioButton*, 3> optLevel{}; // A, B, C
    QButtonGroup* level = nullptr;
    QPlainTextEdit* txtOthers = nullptr;
    std::array<QRadioButton*, 2> optTransaction{}; // Cash, Charge
    QButtonGroup* transaction = nullptr;

    QPushButton* cmdList = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "&Send Notification to Hemo", 1 "&Exit"
    QGroupBox* fraList = nullptr;
    ui::FlexGrid* mshflexLsitHemodialysis = nullptr;

    // False when the opening failed (the error box was shown; the window is not shown).
    bool Form_Load();
    void Get_AccessType();
    void LoadDialyzers();
    void cmdDialyzer_Click();
    void PickDialyzer();
    void DoctorLookup(std::array<QLineEdit*, 2>& boxes);
    // The checks' messages as one text (empty when every field is filled).
    QString CheckFields() const;
    void cmdOption_Click(int index);
    void cmdList_Click();
    void LoadRequestList();
    void RevokeCurrent();

    // The patient kind the notification carries: "O" for an ER or out-patient visit number, else "I".
    QString PatientType() const;
    bool ListShown() const;

private:
    void LoadHeader();
    void Send();
};

// The window as the chart's button shows it: modal; {IdNum, HospNum}. Nothing is handed back.
core::WindowValues ShowNotificationforHemodialysis(const core::WindowValues& values);

} // namespace wardorders
