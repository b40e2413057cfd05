#pragma once

// The charge slip's entry grid: the keyboard grid on which the charge window collects the lines of one patient
// before they are posted. It is the charge family's policy on the shared entry grid (ui::EntryGrid): the 17
// columns, the exempt columns, the completeness of a row, the Enter rules of the department, item, quantity, unit
// price and amount columns (pricing, stock, oxygen, STAT and mark-ups), the package rows. It is also the entry grid
// controller of the whole charge-entry family: the cash, clinical and walk-in assessments and the receivable
// update derive their grids from it, give their data rules as their row of kit::GridRulesOf (ChargeKit_Grid.h) and
// replace only the look-up and pricing steps in which they differ.
//
// The grid works on the window's controls and the window's patient through ChargeEntryContext; it knows no window
// class, so that it runs in a test on its own.

#include "charging/ChargeKit_Grid.h"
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
struct RateEntry;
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

// The entry grid controller of the charge-entry family: the shared steps of every window's grid, run by the
// window's row of the grid rules (kit::GridRulesOf); a window's grid class replaces only the steps that differ.
class ChargeEntryGrid : public ui::EntryGridPolicy {
public:
    explicit ChargeEntryGrid(ChargeEntryContext context, kit::ChargeWindow window = kit::ChargeWindow::Charge);
    ~ChargeEntryGrid() override;

    ui::EntryGrid& Entry() { return *entry_; }
    ui::FlexGrid* Grid() const;
    const ChargeEntryContext& Context() const { return context_; }
    const kit::GridRules& Rules() const { return *rules_; }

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
    // Two rows with the same department, item and description (as the window's rules compare them).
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
    bool EditorOver(const ui::EntryGrid& grid, int row, int col) const override;
    bool Blocked(const ui::EntryGrid& grid, int row, int col) const override;
    std::optional<QString> Prompt(int col) const override;
    bool BeforeEnterCell(ui::EntryGrid& grid) override;
    bool ScrollToNewRow() const override { return rules_->scrollToNewRow; }
    bool CanAddRow(const ui::EntryGrid& grid) const override;
    bool DeleteEmptiesNumber() const override { return rules_->deleteEmptiesNumber; }
    bool EnterRule(ui::EntryGrid& grid, int col) override;
    bool RowFinished(const ui::EntryGrid& grid, int col) const override;
    bool HomeEnd() const override { return rules_->homeEnd; }
    bool ReloadOnLeftRight() const override { return rules_->reloadOnLeftRight; }
    bool ReenterAfterEveryKey() const override { return rules_->reenterAfterEveryKey; }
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
    virtual bool ItemRule();
    // Runs first in the item column, for every department (a window that reads something of its patient there).
    virtual void BeforeItemLookUp() {}
    // What the row's previous item left in the hidden columns goes when the row takes a new item, so that nothing
    // of it is posted with the new one.
    virtual void ForgetPreviousItem();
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
    // After a box asked in the middle of a key: the grid's window active again, the focus on the editor (or the
    // grid when the editor is hidden).
    void ReturnFromBox();
    // An amount the amount column cannot hold: the message and the editor back over the quantity.
    bool RefuseAmount(double amount);

    // ---- Shared steps of the item column
    // The slip's exempt columns: the description and the amount always; the unit price unless the row is a
    // doctor's fee or the hospital lets prices be edited.
    void SetPriceExempts(ui::EntryGrid& grid) const;
    // The item of the editor's text at the location (with the visit's room class where the item library prices by
    // it); "Code does not exist." when there is none and, with `inactiveTest`, the refusal of an inactive item.
    bool FindStockItem(const QString& location, bool inactiveTest);
    // What a search of the item library found, told as FindStockItem tells it.
    bool StockItemFound(bool found, bool inactiveTest);
    // The library's current item has no stock left (with the stock check on): the message, the grid redrawn.
    bool NoStockLeft();
    // The editor's code is on another row: the window's message, the description emptied.
    bool SameStockOnAnotherRow();
    // A found stock item on the row: code, description, quantity 1, the price, the amount, the location, the AR
    // code of the window's type and the price the item was found at.
    void FillStockRow(const QString& department, const QString& price);
    // The selling price of the library's current item for the window's visit: the out-patient price for an
    // out-patient visit of class "A" (or any class with the supply rate by patient type) unless the ER sells
    // supplies at the in-patient price; the in-patient price otherwise.
    double VisitSellingPrice() const;
    // The doctor of the editor's text: the row takes the doctor's code and name. False when none was found.
    bool FindDoctor();
    // A doctor's fee at the rate letter, or picked from the doctor's active fees; without either the row is
    // emptied from `blankFrom` and starts again. Fills the quantity, unit price, amount and look-up price.
    bool PriceDoctorFee(const QString& letter, int blankFrom);
    // A heart-station exam or another service of the department, by the editor's text; the editor takes its code.
    struct FoundService {
        QString code;
        QString name;
        const components::RateEntry* rates = nullptr;
    };
    std::optional<FoundService> FindService(const QString& department, bool heartStation);
    // The service is on another row: the window's message.
    bool SameServiceOnAnotherRow(bool heartStation);
    // The ER mark-up picker on an ER service of the department: the mark-up it leaves goes into the unit price,
    // the amount and the row's mark-up text.
    void AskERMarkUp(const QString& department, double quantity);
    // Empties the row from the column on and puts the editor back over its department.
    void BlankRow(int fromCol);

    // ---- Shared steps of the quantity column
    // The tank reading of an oxygen row: the row flagged, its old reading gone, the reading dialog; the PSI
    // consumed (0 without a reading).
    int ReadOxygenTank();
    // An oxygen row charged by quantity: the flag "0", no reading.
    void NoTankRow();
    // The row's tank reading (initial, last, tank number) emptied.
    void ClearReading();
    // "Is it Stat/Holiday?" (default No); the answer is kept for the save.
    bool AskStatHoliday();
    // A quantity of 0 or less: "Quantity should be greater than zero(0)." and the editor back on the quantity.
    bool RefuseNoQuantity(double quantity);
    // The priced quantity on the row: refused where the amount column cannot hold the amount; else the amount, the
    // typed quantity and the STAT/holiday question.
    bool TakeQuantity(const QString& typed, double amount);

    // ---- Shared steps of the unit price and amount columns
    // A typed unit price on the row with its amount, unless the amount column cannot hold the amount.
    bool TakeTypedUnitPrice(const QString& typed);
    // The typed amount with the row's quantity and unit price, when the amount is above 0 ("Amount should be
    // greater than zero(0)." otherwise).
    struct TypedLine {
        double amount = 0;
        double quantity = 0;
        double unit = 0;
    };
    std::optional<TypedLine> TypedAmount();
    // The typed unit price is below the one the item was found at (read strictly).
    bool PriceBelowLookup() const;
    // The price the item was found at back in the cell and the editor (and the amount from it, with `amount`).
    void RestoreLookupPrice(bool amount);
    // An amount below quantity x unit price: the message, and the line's own amount back in the cell and editor.
    bool RefuseAmountBelowLine(double quantity, double unit);
    // A typed amount on the row; the unit price follows it unless the row has no quantity.
    void TakeTypedAmount(double amount, double quantity);
    // The typed amount taken when, rounded to cents, it is above 0 and not below quantity x unit price (a line
    // without a unit price has no lower bound); RefuseAmountBelowLine otherwise.
    bool TakeAmountNotBelowLine(const TypedLine& line);

    QString Cell(int col) const;
    void SetCell(int col, const QString& text);
    bool OutPatient() const;
    QString IdNum() const;
    QString Room() const;
    ChargeItemLibrary& Items();

    ChargeEntryContext context_;
    const kit::GridRules* rules_ = nullptr;
    std::unique_ptr<ChargeItemLibrary> ownItems_;
    std::unique_ptr<ui::EntryGrid> entry_;
    ui::FlexGrid* packageItems_ = nullptr;
    bool isPSIOxygen_ = false;
};

// Numbers as the grid writes them into its cells: the plain text of the value (no grouping, no trailing zeros).
QString CellNumber(double value);

} // namespace charging
