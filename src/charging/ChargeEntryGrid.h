#pragma once

// The charge slip's entry grid: the keyboard grid on which the charge window collects the lines of one patient
// before they are posted. It is the charge family's policy on the shared entry grid (ui::EntryGrid): the 17
// columns, the exempt columns, the completeness of a row, the Enter rules of the department, item, quantity, unit
// price and amount columns (pricing, stock, oxygen, STAT and mark-ups), the package rows. The cash assessment and
// receivable windows vary this design.
//
// The grid works on the window's controls and the window's patient through ChargeEntryContext; it knows no window
// class, so that it runs in a test on its own.

#include "core/modQuantityRules.h"
#include "platform/ui/EntryGrid.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace components {
struct DrugItem;
}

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
    TypedMarkUp = 9,     // the typed mark-up amount the quantity entry added to the row's unit price (0 or empty: none)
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

// The item library as the grid uses it: by default the program's item library (core::DrugInventory) and its pick
// list (core::InventoryItemPicker); a missing one is a db::Error.
class ChargeItemLibrary {
public:
    virtual ~ChargeItemLibrary();
    // True when the item is at the location; it then becomes the current item (Drug()).
    virtual bool SearchDrug(const QString& code, const QString& location, const QString& idNum);
    // The pick list over the editor, starting from its text: the chosen code, empty when none was chosen.
    virtual QString ShowList(QLineEdit* editor, const QString& location);
    // The library's current item.
    virtual const components::DrugItem& Drug() const;
};

// What the grid needs of its window.
struct ChargeEntryContext {
    ui::FlexGrid* mshflexEntry = nullptr;
    QLabel* lblMessage = nullptr;
    QTreeWidget* lvwDepartments = nullptr; // item text: RevenueID; column 1: the department's name
    QWidget* mshflexList = nullptr;        // the posted list: disabled by Reset_EntryGrid
    const ChargeVisit* visit = nullptr;    // the window's patient
    ChargeItemLibrary* items = nullptr;    // null: the program's item library
    QWidget* window = nullptr;             // the package picker's parent; null: the grid's window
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
    virtual void Reset_EntryGrid();
    virtual bool CompleteRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    bool QualifiedRow(int row) const;
    // A department code of the department list (exact, untrimmed); False for a blank text.
    bool Check_DeptCode(const QString& text) const;
    // The item of the current row is on another row but the last (same department and code).
    bool Check_Code(const QString& code) const;
    // Two rows with the same department, item and description.
    virtual bool Check_DuplicateRows() const;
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

    // Paints the package rows (and hides their prices with HidePackageItemPrice).
    void Color_PackageRows();
    void Hide_PackagePrices();
    // The hidden grid of the package items the picker is handed (the window may read it after a save).
    ui::FlexGrid* PackageItemsGrid() const { return packageItems_; }

    // "Is this a PSI Oxygen?": the last answer on any row of this grid.
    bool IsPSIOxygen() const { return isPSIOxygen_; }

    // ---- EntryGridPolicy
    int MaxLength(int col) const override;
    bool NumericCol(int col) const override;
    bool CompleteRow(const ui::EntryGrid& grid, int row) const override;
    int LastEntryCol(const ui::EntryGrid& grid) const override;
    bool Blocked(const ui::EntryGrid& grid, int row, int col) const override;
    std::optional<QString> Prompt(int col) const override;
    bool BeforeEnterCell(ui::EntryGrid& grid) override;
    bool ScrollToNewRow() const override { return true; }
    bool EnterRule(ui::EntryGrid& grid, int col) override;
    bool RowFinished(const ui::EntryGrid& grid, int col) const override;
    bool CanMoveRow(const ui::EntryGrid& grid, int toRow) const override;
    int TypedKey(const ui::EntryGrid& grid, int col, int keyAscii) const override;
    bool WindowKeyDown(ui::EntryGrid& grid, int keyCode, int shift) override;
    int WindowKeyPress(int keyAscii) const override;
    void ReportError(const std::exception& error) override;

protected:
    // The column rules of Enter (ChargeItemEntry.cpp, ChargeItemEntry_Amounts.cpp); false stops the key. The other
    // windows of the charge family (the assessments, the receivable update) derive their grids from this one and
    // replace the rules in which they differ.
    virtual bool DepartmentRule();
    // What DepartmentRule says of a department code that is not in the department list.
    virtual QString UnknownDepartmentMessage() const;
    virtual bool ItemRule();
    virtual bool StockItem(const QString& department);
    virtual bool DoctorItem();
    virtual bool ServiceItem(const QString& department, bool heartStation);
    virtual bool ZeroPriceTest();
    virtual void RestartRow();
    virtual bool QuantityRule();
    virtual bool OxygenQuantity();
    virtual bool UnitPriceRule();
    virtual bool AmountRule();
    virtual void RefuseQuantity(const QString& message);
    virtual void StatHoliday(bool psiRow, double psiAmount);
    virtual void TypedMarkUp();
    virtual double StockUnitPrice(const QString& code) const;
    virtual QString RateLetter(bool heartStation) const;

    // The stock on hand of the current row's own item (searched again by the row's code and location), never the
    // item another row or window looked up last.
    double RowStockOnHand();
    // A quantity above the row's own item's stock: the message, the quantity emptied and the editor back on it.
    bool RefuseShortStock(double quantity);
    // The shared quantity rules (whole units, the column's bound, the ceiling question); a refusal brings the
    // editor back over the quantity.
    bool RefuseQuantityRules(const QString& typed, core::QuantityKind kind);
    // An amount the amount column cannot hold: the message and the editor back over the quantity.
    bool RefuseAmount(double amount);

    QString Cell(int col) const;
    void SetCell(int col, const QString& text);
    bool OutPatient() const;
    QString IdNum() const;
    QString Room() const;
    ChargeItemLibrary& Items();

    ChargeEntryContext context_;
    std::unique_ptr<ChargeItemLibrary> ownItems_;
    std::unique_ptr<ui::EntryGrid> entry_;
    ui::FlexGrid* packageItems_ = nullptr;
    bool isPSIOxygen_ = false;
};

// Numbers as the grid writes them into its cells: the plain text of the value (no grouping, no trailing zeros).
QString CellNumber(double value);

} // namespace charging
