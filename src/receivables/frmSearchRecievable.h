#pragma once

// "Search Patient": the receivable update's patient search. It finds discharged in-patients or ER out-patients by
// last name, hospital number or admission number, marks billed rows blue and cash-basis rows red, and on a
// double-click (or Enter) on a row refuses an account billing has already invoiced, validates the visit through
// the patient look-up and leaves the patient in the receivable values (core/modReceivableValues.h) for the
// receivable window. It leaves the patient list's selection and InOutPatient alone; a refused pick hands nothing
// back. The window stays loaded, with its option, boxes and grid, while the receivable window is open.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace ui {
class FlexGrid;
class OptionGroup;
} // namespace ui

namespace receivables {

class frmSearchRecievable : public QDialog {
public:
    explicit frmSearchRecievable(QWidget* parent = nullptr);
    ~frmSearchRecievable() override;

    std::array<QRadioButton*, 2> optPatientType{}; // "In Patient", "Out Patient"
    std::array<QLineEdit*, 3> txtSearch{};         // last name, hospital number, admission number
    QPushButton* Command1 = nullptr;               // "&Search"
    QPushButton* Command2 = nullptr;               // "&Close"
    QLabel* lblRecNum = nullptr;
    QLabel* lblMessage = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ui::FlexGrid* mshflexList = nullptr;

    // "&Search" and Enter in a search box.
    void Search();
    // A double-click or Enter on the current row; true when the patient was taken (the window then hides).
    bool Pick();
    // The patient type option changed: the list empties until the next search.
    void ClearPatientList();
    // "I" or "O": the kind of the list shown (of the last search).
    QString ListKind() const { return listKind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LayGrid();
    void LoadPatientList();
    void ColorPatientList();
    void CellEntry();
    void BoxFocused(int index);

    ui::OptionGroup* patientType_ = nullptr;
    QString listKind_;
};

// The window by name: shown modally, created the first time, kept between showings.
void ShowSearchRecievable();
// The receivable window's unload unloads it.
void UnloadSearchRecievable();

} // namespace receivables
