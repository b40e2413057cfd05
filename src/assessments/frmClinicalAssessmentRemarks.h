#pragma once

// "Remarks and Lab Specimen": the small modal dialog in which the nurse adds remarks to one item of a clinical
// departments' assessment and, for a laboratory exam, names its specimen. The item editor opens it after it has
// taken a service, an exam or a library item into a row, and copies what it leaves in ClinAssessSpecimen and
// ClinAssessRemarks into the row as soon as it closes. Only the laboratory ("LB") shows the specimen line.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace assessments {

class frmClinicalAssessmentRemarks : public QDialog {
    Q_OBJECT
public:
    explicit frmClinicalAssessmentRemarks(QWidget* parent = nullptr);

    // Set by the opener before the dialog is shown.
    QString ExamID;
    QString DeptID;

    QFrame* fraSpecimen = nullptr;
    QLabel* lblSpecimen0 = nullptr; // "Specimen"
    QLabel* lblSpecimen1 = nullptr; // the chosen specimen's description
    QPushButton* cmdSpecimen = nullptr;
    QLabel* lblSpecimen2 = nullptr; // "Remarks"
    QPlainTextEdit* txtRemarks = nullptr;
    QPushButton* cmdOption = nullptr; // "&Ok"
    QFrame* Picture1 = nullptr;       // the specimen list's panel
    QLabel* lblHeading = nullptr;
    ui::FlexGrid* mshflexSpecimen = nullptr;

    void Form_Load();
    void Form_Activate();
    // The specimen list step (also the click on "..."): the list of a laboratory exam with several specimens.
    void SpecimenList();
    void mshflexSpecimen_Click();
    void cmdOption_Click();

    static constexpr int MaxRemarks = 100;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool Laboratory() const { return DeptID == QLatin1String("LB"); }
    void LayOutList();

    QString mvarSpecimentID;
};

} // namespace assessments
