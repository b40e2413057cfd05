#pragma once

// "Update Emergency Room Record ( Result Entry )": completes and closes the record of one ER visit (the visit the
// program-wide SelectedHospNum and SelectedIdNum name when the window is shown): how the visit ended, the discharge
// date and time, referral or transfer, condition on discharge, services, doctors, diagnoses, findings, medications,
// complaints, history, diet, remarks and, for a death, the death details.
//
//   frmUpdateERRecord.cpp          the window, its layout by site, the loading and the reactions to the choices
//   frmUpdateERRecord_Save.cpp     the look-ups, the checks and the save
//   frmUpdateERRecord_Opening.cpp  the opening, and the spare window made while the station is idle
//
// Making the window reads nothing of the visit, the site or the session: it is laid out by site just before it is
// first shown, and the record is read once, when it is first shown. The return from the window's own dialogs
// (look-ups, sign-in) never reads it again over what the user typed.

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace ui {
class MaskedEdit;
class OptionGroup;
} // namespace ui

namespace disposition {

class frmUpdateERRecord : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdateERRecord(QWidget* parent = nullptr);

    // Header: display-only boxes that show the patient's identity, read from their start; the numbers and the birth
    // date are never narrower than their value.
    QLineEdit* lblHospitalNo = nullptr;
    QLineEdit* lblAdmissionNo = nullptr;
    QLineEdit* lblERNo = nullptr;
    QLineEdit* lblPatientName[3] = {}; // last, first, middle
    QGroupBox* fraSex = nullptr;
    QRadioButton* optSex[2] = {};
    QLineEdit* lblBirthDate[2] = {}; // 0 birth date, 1 age
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QTabWidget* tabERRecord = nullptr;

    // Tab 0, "Admitting/Discharge Information".
    QDateEdit* dtpAdmDate = nullptr;
    QTimeEdit* dtpAdmTime = nullptr;
    QLabel* lblDcrDate = nullptr;
    ui::MaskedEdit* mskDcrDate = nullptr;
    QLabel* lblDcrTime = nullptr;
    QTimeEdit* dtpDcrTime = nullptr;
    QRadioButton* optType[2] = {};
    QLineEdit* txtService[10] = {}; // 0-4 codes, 5-9 names
    QPushButton* cmdService[5] = {};
    QLineEdit* txtDoctor[10] = {}; // 0-4 codes, 5-9 names
    QPushButton* cmdSearch[5] = {};
    QGroupBox* fraPatientType = nullptr;
    QRadioButton* optPatient[6] = {};
    QGroupBox* fraERClassification = nullptr;
    QRadioButton* optERClass[14] = {};
    QGroupBox* fraERClass = nullptr;
    QCheckBox* chkERClass[13] = {};
    QGroupBox* fraReason = nullptr;
    QPlainTextEdit* txtReasonofReferral = nullptr;
    QGroupBox* fraReferredTo = nullptr;
    QLineEdit* txtReferredTo = nullptr;
    QDateEdit* dtpDateTransferred = nullptr;
    QTimeEdit* dtpTimeTransferred = nullptr;
    QGroupBox* fraCondition = nullptr;
    QRadioButton* optCondition[3] = {};

    // Tab 1, "Other Information".
    QPlainTextEdit* txtBriefHistory = nullptr;
    QGroupBox* fraChief = nullptr;
    QPlainTextEdit* txtChiefComplaints = nullptr;
    QLineEdit* txtChiefID[3] = {};
    QLabel* lblChiefID[3] = {};
    QPushButton* cmdChiefIDSearch[3] = {};
    QPlainTextEdit* txtRemarks = nullptr;
    QLineEdit* txtDietID = nullptr;
    QLineEdit* txtDietName = nullptr;
    QPushButton* cmdSearchDiet = nullptr;
    QLineEdit* txtDietRemarks = nullptr;
    QLineEdit* txtICDCode[10] = {}; // 0-4 codes, 5-9 descriptions
    QPushButton* cmdICD[5] = {};
    QGroupBox* fraDiagnosis = nullptr;
    QPlainTextEdit* txtFindings = nullptr;
    QPlainTextEdit* txtMedications = nullptr;

    // Tab 2, "Death Info".
    QRadioButton* optDeathType[2] = {}; // 0 dead on arrival "D", 1 natural death "N"
    QDateEdit* dtpDateExpired = nullptr;
    QTimeEdit* dtpTimeExpired = nullptr;
    QDateEdit* dtpDateReleased = nullptr;
    QTimeEdit* dtpTimeReleased = nullptr;
    QLineEdit* txtFuneral = nullptr;

    ui::OptionGroup* optPatientGroup = nullptr;
    ui::OptionGroup* optERClassGroup = nullptr;
    ui::OptionGroup* chkERClassGroup = nullptr;
    ui::OptionGroup* optConditionGroup = nullptr;
    ui::OptionGroup* optDeathTypeGroup = nullptr;

    static constexpr int kDeathTab = 2;
    bool DeathTabShown() const;

    // The reactions to a choice, whether the user or the loading makes it.
    void optPatient_Click(int index);
    void optERClass_Click(int index);
    // Reads the patient's death details into the death tab.
    void ReadDeathDetails(const QString& hospNum);
    // The discharge-date check: true when the date is accepted; a refused date is emptied and keeps the focus.
    bool CheckDischargeDate();

    // Look-ups of the code boxes (Enter in the box, or its "..." button).
    void LookUpDoctor(int index);
    void LookUpService(int index);
    void LookUpChiefComplaint(int index);
    void LookUpICD(int index);
    void LookUpDiet();

    void cmdSave_Click();
    void cmdExit_Click();

    // The status letter, the ER classification and the ER procedures the save would write now.
    QString StatusLetter() const;
    QString ERClassification() const;
    std::array<QString, 5> ERProcedures() const;

    void setVisible(bool visible) override;
    // Works out the styles, sizes and layout of a window not shown yet, so that showing it later costs little.
    void PrepareAhead();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildHeader();
    void BuildAdmittingTab(QWidget* page);
    void BuildOtherTab(QWidget* page);
    void BuildDeathTab(QWidget* page);
    // Before the first showing: the layout by site, the cleared header and the default category.
    void Form_Load();
    void LayOutBySite();
    void ClearHeader();
    void LoadVisit();
    void SetDeathTabShown(bool shown);
    void SetReferralFrames(bool enabled, const QString& reasonCaption = {}, const QString& referredCaption = {});
    void ShowDischargeDate(bool shown);
    void ConnectLookUps();
    // The checks before the sign-in; false after a refusal was shown.
    bool Checks(const QString& status, const QString& erClass);
    bool Refuse(const QString& text, int tab = -1, QWidget* focus = nullptr, bool critical = false);
    bool NotLaterThanAdmission() const;

    bool laidOut_ = false;
    bool loaded_ = false;
    bool preparing_ = false;
    bool admissionAtLoad_ = false;
    QDateTime proposedDischarge_;
};

// The opening (the main window's menu and toolbar, the ER patient index): the window on SelectedHospNum and
// SelectedIdNum, shown modally; afterwards the next spare is made once the station is idle.
//
// A spare is a window made, styled and laid out ahead, that has never been shown: it holds no visit, and since
// making a window reads nothing of the visit or the session, it is the same as a new one. Each spare is handed out
// once; a window that was shown is never handed out again.
std::unique_ptr<frmUpdateERRecord> NewUpdateERRecord(); // the spare when there is one (taken), else a new window
void MakeSpareUpdateERRecord();                          // makes the spare now, unless there is one
void MakeSpareUpdateERRecordWhenIdle();                  // makes it once the station is idle
bool HasSpareUpdateERRecord();
void DropSpareUpdateERRecord();

} // namespace disposition
