#pragma once

// The cash assessment window "Cash Assessment Entry": what a registered ER patient is to pay at the cashier before
// supplies, procedures, doctors' fees or oxygen are given. A modeless child of the main window without a control
// box, opened by the chart's "CASH Assessment Entry" door with the chart's header, its department list and the
// station code. It holds the patient header, the department codes, the entry grid (CashAssessmentGrid), the list of
// the visit's assessment lines with their status, and the buttons that save, clear, reload, delete, reprint and
// revoke.
//
// The window's patient is its own header's visit: the save, the slip, the list, the reprint and the revoke work on
// it. Rows typed for one visit are never saved for another: the chart asks the window (Query UnsavedRows) before it
// hands over another patient, and the window drops them only when told to (ClearUnsavedRows). A save writes its
// number, its lines, the oxygen log and the slip's print buffer in one transaction; the reset, the slip and the
// list come after it.
//
// One window over two files: frmCashAssessment.cpp (layout, header, load, buttons), frmCashAssessment_Save.cpp (the
// save and the slip, the status list, the revoke and the reprint).

#include "assessments/CashAssessmentGrid.h"
#include "charging/ChargeKit_Block.h"
#include "charging/ChargeKit_Window.h"
#include "core/WindowHooks.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace assessments {

// The columns of the status list (sp_ER_AssessmentStatus's fields after the fixed first column).
namespace sl {
enum Column : int {
    LineKey = 1,     // the line's key, handed to the revoke
    DeptCode = 2,
    ItemCode = 3,
    Quantity = 4,
    Description = 5, // names the line in the revoke's messages
    AssessNum = 6,
    Amount = 7,
    User = 8,        // printed on a reprinted slip
    TransDate = 9,   // printed on a reprinted slip
    Doctor = 10,
    Status = 11,     // "REVOKED", "GIVEN" (processed by the cashier), anything else: waiting
    Count = 12
};
} // namespace sl

class frmCashAssessment : public QWidget, public charging::kit::PatientBoxes, public charging::kit::WindowControls {
    Q_OBJECT
public:
    explicit frmCashAssessment(QWidget* parent = nullptr);
    ~frmCashAssessment() override;

    // ---- The header (kit::PatientBoxes, filled from the chart's boxes of the same names)

    // ---- The other controls (kit::WindowControls: the departments, the entry grid, its message, the status list)
    QGroupBox* fradept = nullptr;
    QGroupBox* fraEntry = nullptr;
    QLabel* txtMessage = nullptr; // "No Assessment Entered"
    // 0 "&Save", 1 "&Ignore All", 2 "E&xit", 3 "&Refresh", 4 "&Delete"
    std::array<QPushButton*, 5> Command1{};
    QPushButton* cmdCashCM = nullptr; // hidden and disabled: nothing shows it

    CashAssessmentGrid& Entry() { return *grid_; }
    const charging::ChargeVisit& Visit() const { return visit_; }
    // The number of the last save (empty before the first).
    QString LastAssessmentNumber() const { return lastNumber_; }
    // Data rows that hold anything typed.
    int UnsavedRows() const;

    // Takes the chart's values (header boxes, Departments, lblDeptCode, Caption), or answers a Query. The rows typed
    // for another visit are dropped only with ClearUnsavedRows; without it the window keeps its patient and rows.
    core::WindowValues TakeValues(const core::WindowValues& values);

    // ---- The window's procedures
    void Form_Load();
    void Form_Activate() { own_.Activated(); }
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    void cmdCashCM_Click();

    // ---- frmCashAssessment_Save.cpp
    void Save();
    void Get_Assessments();
    void mshflexList_Click();
    void Revoke();
    void Reprint();

private:
    void BuildLayout();
    void IgnoreAll();
    // The slip's 17 parameters in the report's order.
    QList<QVariant> SlipParameters(const QString& number, const QString& patient, const QString& hospNum,
                                   const QString& idNum, const QString& when, const QString& postedBy,
                                   const QString& postedByName, const QString& copy) const;
    void ShowSlip(const QList<QVariant>& parameters, const QString& caption);
    // Runs one of the window's own handlers: the activation its dialogs cause does not reload the list.
    void OwnHandler(const std::function<void()>& handler) { own_.Run(handler); }

    charging::ChargeVisit visit_;
    std::unique_ptr<CashAssessmentGrid> grid_;
    charging::kit::PatientBlock* block_ = nullptr;
    charging::kit::OwnHandlers own_{this, [this] { Get_Assessments(); }};
    QString lastNumber_;
};

// The open cash assessment window, or nullptr.
frmCashAssessment* OpenCashAssessment();

// The window entries the chart opens.
core::WindowValues ShowCashAssessment(const core::WindowValues& values);
void CloseCashAssessment();

} // namespace assessments
