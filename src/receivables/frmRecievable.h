#pragma once

// The receivable update window "Receivable Update": where the ER posts late charges (supplies, medicines, services,
// oxygen) to the account of a discharged patient whose account billing has not invoiced yet. A maximised child of
// the main window, one instance, opened from the main menu. The user finds the patient with the receivable patient
// search (frmSearchRecievable, by name), which leaves the patient in the Recv* values; the window then loads the
// patient's header through the patient look-up, takes the charges in its entry grid (ReceivableEntryGrid), posts
// them under one charge-slip number and lists the charges already posted on the visit, from which one slip is
// reprinted or one line cancelled.
//
// The window's patient is its own header's visit (ChargeVisit): the posting, the list and the cancel work on it.
// Its patient kind comes from the visit number; the program-wide InOutPatient and the patient list's selection are
// never written. A posting and each cancel write everything in one transaction; the messages, the reset, the slip
// and the list come after it.
//
// One window over several files: frmRecievable.cpp (layout, load, header, buttons, keys, unload),
// frmRecievable_Post.cpp (the posting and its slip), frmRecievable_Cancel.cpp (the posted list, reprint, cancel).

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargeKit_Block.h"
#include "charging/ChargeKit_Window.h"
#include "core/WindowHooks.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

namespace receivables {

class ReceivableEntryGrid;

class frmRecievable : public QWidget, public charging::kit::PatientBoxes, public charging::kit::WindowControls {
    Q_OBJECT
public:
    explicit frmRecievable(QWidget* parent = nullptr);
    ~frmRecievable() override;

    // ---- The patient header (kit::PatientBoxes: locked boxes, filled by LoadReceivableHeader)

    // ---- The other controls (kit::WindowControls: the departments, the entry grid, its message, the posted list;
    // lblDeptCode hidden)
    QGroupBox* fradept = nullptr;
    QGroupBox* fraEntry = nullptr;
    QLabel* txtMessage = nullptr; // "No Charges Entered" over an empty list
    ui::FlexGrid* mshflexPackageItems = nullptr; // hidden: the package picker's items
    // 0 "&Save", 1 "&View ER Packages", 2 "E&xit", 3 "Search Patient", 4 "&Delete", 5 "&Refresh"
    std::array<QPushButton*, 6> Command1{};

    ReceivableEntryGrid& Entry() { return *grid_; }
    const charging::ChargeVisit& Visit() const { return visit_; }
    // The slip number of the last posting (empty before the first).
    QString LastSlipNumber() const { return slipNumber_; }

    // ---- The window's procedures
    // The load steps: settings, grid, department list; the Recv values emptied (the run after a posting keeps the
    // membership, guarantor and admission type the slip prints).
    void Form_Load(bool afterPosting = false);
    void Command1_Click(int index);
    // "Search Patient": the search shown modally, then the picked patient's header. Rows typed for the window's
    // patient are never carried over to another: the user is asked, Yes clears them, No keeps the patient and rows.
    void SearchPatient();
    // The header of the patient in RecvHospNum / RecvIdNum, through the patient look-up.
    void LoadReceivableHeader();
    void LoadDepartmentList();

    // ---- The posting (frmRecievable_Post.cpp)
    void Save();
    bool IsProcedure(const QString& itemCode);
    // Rows 1 to the last (the empty last row included): a row's department, item and description (each trimmed)
    // occurring more than once in the rows' keys joined without separators.
    bool Check_DuplicateRows() const;

    // ---- The posted list, reprint and cancel (frmRecievable_Cancel.cpp)
    void Get_Charges();
    void mshflexList_Click();
    void mshflexList_DblClick();
    void cmdOption_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void TakeVisit();
    void PrintSlip(const QString& slip);
    void Reprint();
    void CancelCharge();
    // The unload: the patient look-up pointed back at the patient list's patient, the search unloaded.
    void Form_Unload();

    charging::ChargeVisit visit_;
    std::unique_ptr<ReceivableEntryGrid> grid_;
    charging::kit::PatientBlock* block_ = nullptr;
    QString slipNumber_;
    bool unloaded_ = false;
};

// The open receivable window, or nullptr.
frmRecievable* OpenReceivableWindow();

// The window entries the main window opens.
core::WindowValues ShowReceivableWindow(const core::WindowValues& values);
void CloseReceivableWindow();

} // namespace receivables
