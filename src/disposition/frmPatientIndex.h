#pragma once

// "ER Patient Index": finds a patient by hospital number or by name, lists the patient's ER visits and the updates
// made to the patient's ER records, opens the ER record update on a visit (double-click) and the medical
// certificate of a visit (the list's pop-up menu, while the station shows medical certificates). The window works on
// its own: it sets the current patient only for the record update it opens.

#include <QDialog>
#include <QString>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

namespace disposition {

class frmPatientIndex : public QDialog {
    Q_OBJECT
public:
    explicit frmPatientIndex(QWidget* parent = nullptr);
    ~frmPatientIndex() override;

    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtPatientName = nullptr;
    QLineEdit* txtBirthDate = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtBloodType = nullptr;
    std::array<QLineEdit*, 3> txtAddress{}; // house/street, barangay, town and province
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdClose = nullptr;
    QTabWidget* tabAdmissions = nullptr;
    ui::FlexGrid* grdAdmissionList = nullptr;
    ui::FlexGrid* grdUpdates = nullptr;
    QLabel* Label3 = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mnuPop = nullptr;
    QAction* mnuMedCert = nullptr;

    static const QString GuidelineText;      // the label's text when the window opens
    static const QString HospNumGuideline;   // while the hospital-number box has the focus
    static const QString NoConsultationText; // a patient without ER visits

    // The patient finding on the box's text: true when a patient was found and both lists read. A refusal (empty
    // box, nobody found) puts the focus back into the box and changes nothing else.
    bool txtHospNum_Validate();
    void cmdRefresh_Click();
    void grdAdmissionList_Click();
    void grdAdmissionList_DblClick();
    void grdAdmissionList_MouseDown(int button);
    void mnuMedCert_Click();

    // The visit number the list's click or right-click stored; empty until then and after each new finding.
    const QString& StoredIdNum() const { return storedIdNum_; }

private:
    void FillPatientBoxes();
    bool LoadAdmissionList(); // false after a read error
    void LoadUpdateHistory();
    void StoreCurrentVisit();
    void OnFocusChanged(QWidget* old, QWidget* now);

    QString storedIdNum_;
    bool validating_ = false;
};

void ShowPatientIndex();

} // namespace disposition
