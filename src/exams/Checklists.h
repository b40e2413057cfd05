#pragma once

// The department exam checklists: seven small modal windows, one per ancillary department the chart's "Other
// Departments" list offers (audiometry, CT scan, heart station, nuclear medicine, rehabilitation, pulmonary and
// neurology). Each shows its department's exam catalogue as a sorted check-box list that the chart fills when it
// loads its catalogues. Ticking a line checks whether the exam is pending or was processed today, asks the request
// details (frmRemarks), prices the exam and writes one row into the chart's order basket; unticking the line takes
// that row out again. The close button un-ticks the department's entry in the chart's "Other Departments" list and
// hides the window, which keeps its ticks until the chart unloads it.
//
// The seven windows are one class; what differs between them is a row of ChecklistSetups.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QString>

#include <array>

class QLineEdit;
class QPushButton;

namespace ui {
class SortedCheckList;
}

namespace exams {

struct ChecklistSetup {
    const char* window;       // the window's name ("frmCTfile")
    const char* caption;      // its title
    const char* dept;         // the department code its checks and request details use ("CT")
    const char* list;         // the name of its exam list, written into the basket's LIST cell ("lstListCT")
    const char* deptBox;      // the hidden box holding the "Other Departments" entry that opened it ("txtCtdept")
    const char* closeButton;  // the close button's name ("cmdCTExit")
    const char* closeCaption; // and its caption ("&Close")
    bool priced;              // the exam is priced and the AMOUNT cell written (not for audiometry)
    bool writesStat;          // the STAT cell takes the request's STAT choice (audiometry: always empty)
    bool titleBar;            // a fixed dialog with a title-bar close box (neurology), else no title bar at all
};

// The seven checklists, in the order the chart lists them.
extern const std::array<ChecklistSetup, 7> ChecklistSetups;
// The set-up of a window by its name; null for a name that is no checklist.
const ChecklistSetup* FindChecklistSetup(const QString& window);

class frmChecklist : public QDialog {
    Q_OBJECT
public:
    explicit frmChecklist(const ChecklistSetup& setup, QWidget* parent = nullptr);

    const ChecklistSetup& Setup() const { return setup_; }

    ui::SortedCheckList* lstList = nullptr; // named as the set-up's list ("lstListCT")
    QLineEdit* txtDept = nullptr;           // hidden; named as the set-up's department box ("txtCtdept")
    QPushButton* cmdExit = nullptr;         // named as the set-up's close button ("cmdCTExit")

    // The user ticked or unticked the line at the index.
    void lstList_ItemCheck(int index);
    // Un-ticks the department's entry in the chart's "Other Departments" list and hides the window.
    void cmdExit_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The first basket row whose item text is PickedLine; 0 for none.
    int OrderRow() const;
    // Takes out the basket row of PickedLine (nothing when there is none).
    void RemoveOrderRow();
    // Ticks or unticks the line as the program, so that it shows whether the basket holds its exam.
    void ShowOrdered(int index, bool ordered);
    // The checks, the request details, the price and the basket row of a ticked line. False when the line's exam
    // did not reach the basket.
    bool AddOrder(int index);
    // Sets ExamAmount to the exam's price for the chart's patient, empty when it has none.
    void PriceExam(const QString& dept, const QString& code);

    const ChecklistSetup& setup_;
    QString PickedLine; // the full text of the line last clicked
};

// The checklist window while it is loaded, else null.
frmChecklist* LoadedChecklist(const QString& window);
// The checklist window, made (hidden) when it is not loaded; null for a name that is no checklist.
frmChecklist* Checklist(const QString& window);

// The window as the chart's "Other Departments" list shows it: the entry's text under keys::txtDept goes into the
// hidden department box, then the window is shown modally (made first when it is not loaded). Nothing is handed
// back. Nothing happens for a name that is no checklist.
core::WindowValues ShowChecklist(const QString& window, const core::WindowValues& values);
// Unloads the window when it is loaded: its ticks go with it.
void UnloadChecklist(const QString& window);
// Registers the window's exam list under its name: the list (the window made hidden when not loaded), and the list
// only while the window is loaded.
void RegisterChecklistList(const QString& window);

} // namespace exams
