#pragma once

// The charge slip's entry grid: the keyboard grid on which the charge window collects the lines of one patient
// before they are posted. It is the charge family's policy on the shared entry grid (ui::EntryGrid): the 17
// columns, the exempt columns, the completeness of a row, the Enter rules of the department, item, quantity, unit
// price and amount columns (pricing, stock, oxygen, STAT and mark-ups), the package rows. The cash assessment and
// receivable windows vary this design.
//
// The grid works on the window's controls and the window's patient through ChargeEntryContext; it knows no window
// class, so that it runs in a test on its own.

#include "platform/ui/EntryGrid.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidget;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace charging {

// The columns of the entry grid.
namespace cg {
enum Column : int {
    Number = 0,          // "#": the row number
    DeptCode = 1,        // "Dept.Code": RevenueID, at most 3 characters
    ItemCode = 2,        // "Item Code": ItemID, at most 8 characters
    Description = 3,     // "Item Description"
    Quantity = 4,        // "Quantity"
    UnitPrice = 5,       // "Unit Price"
    Amount = 6,          // "Amount"
    InvLocationID = 7,   // the department's inventory location: not empty on a stock row
    ARCode = 8,          // the department's AR code
    Unused9 = 9,
    LookupUnitPrice = 10, // the unit price found when the item was entered
    PSIFlag = 11,        // "1" oxygen read from a tank, "0" other oxygen, empty otherwise
    PSIInitialReading = 12,
    PSILastReading = 13,
    PSITankNo = 14,
    ItemPackageID = 15,  // the package code of a row taken from an ER package
    MarkUpText = 16,     // the mark-up applied to the row
    Count = 17
};
} // namespace cg

// The charge window's patient: its own header's visit, never the patient list's row. The window fills it when it
// takes a header (and again when the chart hands it another patient).
struct ChargeVisit {
    QString IdNum;       // txtId
    QString HospNum;     // txtPno
    QString PatientKind; // "I" admission, "O" out-patient visit (the header's visit)
    QString Room;        // txtRoom
    QString PatientName; // txtPatient
    // Read for the visit when the header is taken.
    QString RoomClass;     // the admission's room's rate class, or the out-patient visit's class
    QString Membership;    // the slip's membership
    QString Guarantor;     // the slip's guarantor
    QString AdmissionType; // the admission type ("9" prices with the company mark-up at ORQ)
    double CoMarkUpRate = 0; // ORQ: STATION..tbCoMarkUp's rate when the admission type is "9"; 0 otherwise
};

// What the grid needs of its window.
struct ChargeEntryContext {
    ui::FlexGrid* mshflexEntry = nullptr;
    QLabel* lblMessage = nullptr;
    QTreeWidget* lvwDepartments = nullptr; // item text: RevenueID; column 1: the department's name
    QWidget* mshflexList = nullptr;        // the posted list: disabled by Reset_EntryGrid
    const ChargeVisit* visit = nullptr;    // the window's patient
};

class ChargeEntryGrid : public ui::EntryGridPolicy {
public:
    explicit ChargeEntryGrid(ChargeEntryContext context);
    ~ChargeEntryGrid() override;

    ui::EntryGrid& Entry() { return *entry_; }
    ui::FlexGrid* Grid() const;
    const ChargeEntryContext& Context() const { return context_; }

    // ---- The grid's procedures
    // Empties the grid to its layout: one numbered row, the editor on its department cell; the posted list
    // disabled until it is read again.
    void Reset_EntryGrid();
    bool CompleteRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    bool QualifiedRow(int row) const;
    // A department code of the department list (exact, untrimmed); False for a blank text.
    bool Check_DeptCode(const QString& text) const;
    // The item of the current row is on another row but the last (same department and code).
    bool Check_Code(const QString& code) const;
    // Two rows with the same department, item and description.
    bool Check_DuplicateRows() const;
    // The department is a stock department (its location into core::ItemLocationID).
    bool Check_LocationID(const QString& department) const;
    // Data rows that are complete (the rows a post writes), in grid order.
    std::vector<int> CompleteRows() const;

    // ---- Package rows
    // The row carries a package code (column ItemPackageID).
    bool IsPackageRow(int row) const;
    bool HasPackageRow() const;
    // "&View ER Package": the tag test, the package picker, the package rows painted and their prices hidden, the
    // editor placed on the last row; always ends with the editor hidden.
    void ViewERPackage();

    // ---- EntryGridPolicy
    int MaxLength(int col) const override;
    bool NumericCol(int col) const override;
    bool CompleteRow(const ui::EntryGrid& grid, int row) const override;

private:
    ChargeEntryContext context_;
    std::unique_ptr<ui::EntryGrid> entry_;
};

} // namespace charging
