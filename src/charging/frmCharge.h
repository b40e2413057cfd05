#pragma once

// The charge window "Post Charges": where the ER nurse charges supplies, medicines, services, doctors' fees and
// oxygen to the account of the patient whose chart is open. A modeless child of the main window, opened by the
// chart's "Post Charges" door with the chart's header, its department list and the station code. It holds the
// patient header, the department codes, the entry grid of new charges (ChargeEntryGrid), the list of the charges
// already posted for the visit, and the buttons that post, clear, reload, reprint, revoke and show the CDF fund.
//
// The window's patient is its own header's visit (ChargeVisit): every post, revoke, list and check works on it,
// never on the patient list's row. A post or a revoke writes everything in one transaction; the messages, the
// reload and the printing come after it.
//
// One window over several files: frmCharge.cpp (layout, header, load, buttons, reprint), frmCharge_Post.cpp (the
// post and the slip), frmCharge_Revoke.cpp (the posted list and the revokes).

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargeKit_Block.h"
#include "charging/ChargeKit_Window.h"
#include "core/WindowHooks.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace charging {

// The columns of the posted list (as List_All_ERCharges gives them after the fixed first column).
namespace pl {
enum Column : int {
    Tick = 0,
    DeptCode = 1,
    ItemCode = 2,
    Description = 3,
    Quantity = 4,
    Amount = 5,
    ChargeSlip = 6,
    TransDate = 7,
    User = 8,
    LocationID = 9,
    PackageID = 10,
};
} // namespace pl

class frmCharge : public QWidget, public kit::PatientBoxes, public kit::WindowControls {
    Q_OBJECT
public:
    explicit frmCharge(QWidget* parent = nullptr);
    ~frmCharge() override;

    // ---- The header (kit::PatientBoxes, filled from the chart's boxes of the same names)

    // ---- The other controls (kit::WindowControls: the departments, the entry grid, its message, the posted list)
    QGroupBox* fradept = nullptr;
    QGroupBox* fraEntry = nullptr;
    QLabel* txtMessage = nullptr; // "No Charges Entered" over an empty list
    ui::FlexGrid* mshflexPackageItems = nullptr; // hidden: the chosen package's items
    // 0 "&Save", 1 "&View ER Package", 2 "Close", 3 "Refresh", 4 "&Delete", 5 "&Ignore All"
    std::array<QPushButton*, 6> Command1{};
    QPushButton* cmdCDF = nullptr;

    ChargeEntryGrid& Entry() { return *grid_; }
    const ChargeVisit& Visit() const { return visit_; }
    // The slip number of the last post (empty before the first).
    QString LastSlipNumber() const { return slipNumber_; }

    // Takes the chart's values (header boxes, Departments, lblDeptCode, Caption). Rows typed for another patient are
    // never carried over: the user is asked, Yes clears them and takes the new patient, No keeps the old patient
    // and its rows (false).
    bool TakeValues(const core::WindowValues& values);

    // ---- The window's procedures
    void Form_Load();
    // The posted list read again when the window becomes the active window (not when its own dialogs close).
    void Form_Activate() { own_.Activated(); }
    void Command1_Click(int index);
    void cmdOption_Click(int index);
    void cmdCDF_Click();

    // ---- The post (frmCharge_Post.cpp)
    void Save();
    bool IsProcedure(const QString& itemCode);
    // Records the hidden package grid's items that the slip did not charge.
    void Save_PackageItemsUnused(const QString& slipNumber);

    // ---- The posted list and the revokes (frmCharge_Revoke.cpp)
    void Get_Charges();
    bool TickMode() const;
    void mshflexList_Click();
    void mshflexList_DblClick();
    bool Check_ZeroAmount(const QString& idNum, const QString& itemCode, const QString& slip, const QString& dept);
    void Revoke_Charge();
    void Revoke_TickedCharges();

private:
    void BuildLayout();
    void Reprint();
    // The slip's parameters in the report's order; `count` 16 for the pre-printed form, 19 for the blank one.
    QList<QVariant> SlipParameters(const QString& slip, const QString& when, const QString& postedBy,
                                   const QString& postedByName, const QString& signer, const QString& copy,
                                   int count) const;
    // The slip of a post: the form asked for (or the blank form), its report window.
    void PrintSlip(const QString& slip);
    // The checks of a revoke asked again as the first step inside its transaction (throws ChangedMeanwhile).
    void RecheckRevoke(int row);
    // The stock-card line credited back (both revokes).
    void CreditStockLine(int row, const QString& arCode);
    void CreditServiceLine(int row, const QString& arCode, const QString& dateFormat);
    void ShowPosted(const db::Recordset& rs);
    // The posted list's columns for its rows: ten, and one for each field beyond them.
    static int PostedColumns(const db::Recordset& rs);
    // Runs one of the window's own handlers: the activation they cause does not reload the posted list.
    void OwnHandler(const std::function<void()>& handler) { own_.Run(handler); }

    ChargeVisit visit_;
    std::unique_ptr<ChargeEntryGrid> grid_;
    kit::PatientBlock* block_ = nullptr;
    kit::OwnHandlers own_{this, [this] { Get_Charges(); }};
    QString slipNumber_;
};

// The open charge window, or nullptr.
frmCharge* OpenChargeWindow();

// The window entries the main window and the chart open.
core::WindowValues ShowChargeWindow(const core::WindowValues& values);
void CloseChargeWindow();

} // namespace charging
