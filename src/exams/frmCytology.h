#pragma once

// The cytology and surgical pathology request form of the laboratory's histopathology section. Opened by the
// chart's histopathology hand-off for the chart's visit, whose patient fills the patient boxes. "Save and Print"
// draws a control number of the form's series and saves the request in one transaction, then prints the request
// form; the window stays open, and a later "Save and Print" saves again under a new number.

#include "core/WindowHooks.h"

#include <QPointer>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace exams {

class frmCytology : public QDialog {
    Q_OBJECT
public:
    // `idNum`: the visit the request is for (its patient fills the patient boxes); `editMode`: the control number
    // may be typed.
    frmCytology(const QString& idNum, bool editMode, const QString& employeeName, QWidget* parent = nullptr);

    bool EditMode = false;

    QGroupBox* Frame2 = nullptr;
    QComboBox* cboFormType = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cboPatientType = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QGroupBox* fraDemoGraphics = nullptr;
    QLineEdit* txthospNum = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtWard = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtdrID = nullptr;
    QLineEdit* txtdrName = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtControlNum = nullptr;
    QGroupBox* fraCytology = nullptr;
    QLineEdit* txtSpecimen = nullptr;
    QPlainTextEdit* txtHistory = nullptr;
    QPlainTextEdit* txtXRFindings = nullptr;
    QPlainTextEdit* txtImpression = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QCheckBox* PreCytology = nullptr;
    QDateEdit* dtpPreCytology = nullptr;
    QGroupBox* fraSurgical = nullptr;
    QLineEdit* txtTissue = nullptr;
    QPlainTextEdit* txtClincalDiag = nullptr;
    QLineEdit* txtOperationType = nullptr;
    QPlainTextEdit* txtPreOperartion = nullptr;
    QPlainTextEdit* txtOperationFindings = nullptr;
    QPlainTextEdit* txtPrexrDate = nullptr;
    QPlainTextEdit* txtPastDieseases = nullptr;
    QPlainTextEdit* txtMestrualHistory = nullptr;
    QPlainTextEdit* txtQuestions = nullptr;
    QGroupBox* fraControls = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    // Fills the patient boxes from the visit in the admission box (empties them when there is none).
    void LoadVisitPatient();
    void cboFormType_Click();
    void PreCytology_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    bool IsCytologyForm() const;

private:
    // One "Save and Print": the control number and the request in one transaction, then the print. Messages come
    // after the transaction has ended.
    void SaveAndPrint();
    void PrintRequestForm(const QString& hospNum, const QString& controlNum);

    QString employeeName_;
    bool saving_ = false;
};

// The window as the histopathology hand-off opens it. Values: IdNum (the visit), Modal, EmployeeName, EditMode.
core::WindowValues ShowCytology(const core::WindowValues& values);
// Closes the open request form, if any.
void CloseCytology();

} // namespace exams
