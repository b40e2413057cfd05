#pragma once

// The walk-in assessment "CASH ASSESSMENT ENTRY": a cash assessment for a person who is not registered. The nurse
// types the person's name and the items in the entry grid (WalkInAssessmentGrid) and saves: every complete line
// becomes one assessment line under "CASH" and one "C…T" number, the slip is shown for printing, and the person
// pays at the cashier. The lower half lists the walk-in assessments, from which a slip is reprinted or an
// assessment the cashier has not processed is revoked. A modeless, maximised child of the main window, opened by
// the main menu's "&Assessment Entry" with the department list.
//
// A save writes its number, its lines and its print lines in one transaction: a failure leaves nothing written and
// the grid as typed. Slips print the assessment's own person, read back by its number.
//
// frmAssessmentEntry.cpp (layout, load, buttons, status list), frmAssessmentEntry_Save.cpp (save, reprint, revoke).

#include "assessments/WalkInAssessmentGrid.h"
#include "charging/ChargeKit_Window.h"
#include "core/WindowHooks.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;

namespace assessments {

// The columns of the status list that the window reads (as sp_ER_AssessmentStatus gives them after column 0).
namespace wl {
enum Column : int {
    LineKey = 1,
    Name = 2,
    AssessNum = 6,
    Status = 11,
    Count = 12
};
} // namespace wl

class frmAssessmentEntry : public QWidget, public charging::kit::WindowControls {
    Q_OBJECT
public:
    explicit frmAssessmentEntry(QWidget* parent = nullptr);
    ~frmAssessmentEntry() override;

    // The controls of kit::WindowControls (departments, entry grid, message, status list; cmdOption 0 "Reprint ",
    // 1 "Revoke"; lblDeptCode hidden: the station the menu hands over, which nothing reads), and:
    QLabel* lblInfo = nullptr;
    QLineEdit* txtName = nullptr;
    QGroupBox* fraCharges = nullptr;
    QPushButton* cmdCDF = nullptr;
    QGroupBox* fraDept = nullptr;
    QLabel* txtMessage = nullptr; // "No Assessment Entered" over an empty list
    // 0 "&Save", 1 "&Ignore", 2 "E&xit", 3 "&Refresh", 4 "&Delete"
    std::array<QPushButton*, 5> Command1{};

    WalkInAssessmentGrid& Entry() { return *grid_; }
    // The number of the last save (empty before the first).
    QString LastAssessNum() const { return lastNumber_; }

    // Takes the menu's values (Departments, lblDeptCode, Caption); the name and the grid keep their contents.
    void TakeValues(const core::WindowValues& values);

    // ---- The window's procedures
    // Empties the name and the grid, reloads the settings, rebuilds the status list. Throws what it meets.
    void Form_Load();
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    void mshflexList_Click();
    void mshflexList_DblClick();
    void Get_Assessments();

    // ---- frmAssessmentEntry_Save.cpp
    void Save();
    void Reprint();
    void Revoke();

private:
    void BuildLayout();
    void IgnoreAll();
    // The slip of an assessment with the values read back for its number.
    void ShowSlip(const QString& number, const QString& caption);
    void txtName_KeyPress(int& keyAscii);

    std::unique_ptr<WalkInAssessmentGrid> grid_;
    QString lastNumber_;
};

// The open walk-in assessment window, or nullptr.
frmAssessmentEntry* OpenAssessmentEntry();
core::WindowValues ShowAssessmentEntry(const core::WindowValues& values);
void CloseAssessmentEntry();

} // namespace assessments
