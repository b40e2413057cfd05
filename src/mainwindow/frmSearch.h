#pragma once

// The patient list "Patient List": the ER nurse's working list of in-patients or out-patients, and the place where
// a patient becomes the program's current patient (core/CurrentPatient.h). A child window of the main window.

#include <QWidget>

#include <array>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ui {
class FlexGrid;
class OptionGroup;
}

namespace mainwindow {

class mdiERMenu;

class frmSearch : public QWidget {
    Q_OBJECT
public:
    // The three chart links (off after the chart was left, on again with a row click).
    void SetLinksEnabled(bool enabled);
    explicit frmSearch(mdiERMenu& main, QWidget* parent = nullptr);
    ~frmSearch() override;

    // Searches with the current boxes and patient type, puts the list on its first row and maximises the window.
    void cmdSearch_Click();
    // The grid's click: makes the grid's current row the program's current patient.
    void PatientListSelection();

    std::array<QRadioButton*, 2> optPatientType{}; // 0 "In Patient", 1 "Out Patient"
    std::array<QLineEdit*, 3> txtSearch{};          // last name, hospital number, admission number
    QPushButton* cmdSearch = nullptr;
    std::array<QLabel*, 3> lblProcedures{};
    QLabel* lblRecNum = nullptr;
    std::array<QLabel*, 2> lblLegend{};
    ui::FlexGrid* mshflexList = nullptr;

    // The rest of the window's controls.
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Line2 = nullptr;
    std::array<QLabel*, 4> Label1{}; // "Patient Searching", "Cash Basis Patient", "Billed Patient", "With Clearance"
    std::array<QLabel*, 2> Label6{}; // "Search Category", "Clinical Procedures"
    QLabel* lbl1 = nullptr;          // "Rec. No."
    QFrame* Shape1 = nullptr;        // blue: billed
    QFrame* Shape2 = nullptr;        // red: cash basis
    QFrame* Shape3 = nullptr;        // green: with clearance

    // Whether the window the links open (the chart) is part of the program; until it is they stay disabled.
    static bool LinksBuilt();

    // The back colour a hovered row is drawn with.
    static constexpr quint32 HoverBackColor = 0xB4F0FF;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ScrollLeftColumn();
    void Form_Load();
    void Form_Resize();
    void Form_Unload();

    void ResetPatientList();
    void LoadPatientList();
    void ClearGridToEmptyRow();
    void FitColumnsToCaptions();
    bool IsClickBelowTheRows(QEvent* event) const;
    void EnableRegistrationMenus(bool enabled);
    void CellEntry();
    // The selection's steps; false when an error was shown.
    bool SelectCurrentRow();
    static void ShowLinkState(QLabel* link);

    void optPatientType_Click(int index);
    void txtSearch_GotFocus(int index);
    void txtSearch0_KeyPress(int& keyAscii);
    void mshflexList_DblClick();
    void mshflexList_KeyDown(int& keyCode, int shift);
    void mshflexList_MouseDown(int button, int shift, int x, int y);
    void mshflexList_MouseMove(int button, int shift, int x, int y);
    void lblProcedures_Click(int index);
    void lblProcedures_MouseMove(int index);
    void OpenChart(const QString& hospNum, const QString& idNum, int tab);

    // Hover highlight: the row under the pointer, and the back colours its cells had before.
    void SetHoverRow(int row);
    int hoverRow_ = -1;
    std::vector<quint32> hoverSavedColors_;

    mdiERMenu& main_;
    QScrollBar* leftScroll_ = nullptr;
    bool inResize_ = false;
    ui::OptionGroup* patientTypeGroup_ = nullptr;
    bool inCellEntry_ = false;
    bool unloaded_ = false;
};

// Searches the patient list again (cmdSearch_Click); a list that is not open is opened, and its load searches.
void SearchPatientList();

} // namespace mainwindow
