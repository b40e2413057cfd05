#pragma once

// The entry grids of the ward-order request windows: the pharmacy's (medicines of location "20", department "PH")
// and central supply's (supplies of location "21", department "CS"), two policies on the shared entry grid
// (ui::EntryGrid). The nurse types into the floating editor; Enter on the Code looks the item up and fills the row
// (name, dosage, quantity 1, remarks, STAT, price), Enter on Dosage looks the dosage up and takes its frequency as
// the quantity, Enter on Quantity checks it and computes the amount, Enter on STAT takes "Y" or "N".
//
// Each row keeps its own item's stock on hand and name in hidden columns, so that the dosage and quantity checks of
// an earlier row test that row's item, whatever was looked up since. A row made from a generic name has no item of
// its own (the pharmacy chooses the brand) and is not checked against a stock.
//
// The grid knows no window class: the window hands it its grid, its hint label, the visit and its Delete button.

#include "platform/ui/EntryGrid.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace components {
class clsDrug;
class DrugList;
} // namespace components

namespace ui {
class FlexGrid;
}

namespace wardorders {

// The pharmacy grid's columns.
namespace ph {
enum Column : int {
    Number = 0,      // "#" (hidden): the row number
    Code = 1,        // the item code, or the code of a generic name
    Description = 2, // the item's name, or the generic name with its classification
    Dosage = 3,      // the dosage code
    Quantity = 4,
    Amount = 5,      // quantity × unit price
    Remarks = 6,
    Generic = 7,     // (hidden) "1" on a row made from a generic name
    UnitPrice = 8,   // (hidden)
    Stat = 9,        // "Y" or "N"
    OnHand = 10,     // (hidden) the row's item's stock on hand; empty: the row has no stock to test
    ItemName = 11,   // (hidden) the row's item's name, as the stock messages name it
    Count = 12
};
} // namespace ph

// The central-supply grid's columns.
namespace cs {
enum Column : int {
    Number = 0,
    Code = 1,
    Description = 2,
    Dosage = 3,    // (hidden) never filled
    Quantity = 4,
    Amount = 5,
    Remarks = 6,
    UnitPrice = 7, // (hidden)
    Stat = 8,
    OnHand = 9,    // (hidden)
    ItemName = 10, // (hidden)
    Count = 11
};
} // namespace cs

// What the grid needs of its window.
struct WardRequestContext {
    ui::FlexGrid* mshflexEntry = nullptr;
    QLabel* lblMessage = nullptr;
    std::function<QString()> IdNum;      // the visit the items are requested for
    std::function<void()> DeleteRow;     // the window's Delete button (F3)
    bool ZFirstPackagePatient = false;   // pharmacy: the patient is under the PD First Z-package
};

class WardRequestGrid : public ui::EntryGridPolicy {
public:
    ~WardRequestGrid() override;

    ui::EntryGrid& Entry() { return *entry_; }
    ui::FlexGrid* Grid() const;
    WardRequestContext& Context() { return context_; }

    // The department ("PH", "CS") and the inventory location ("20", "21").
    virtual QString Department() const = 0;
    virtual QString Location() const = 0;
    // The columns that differ.
    virtual int StatCol() const = 0;
    virtual int UnitPriceCol() const = 0;
    virtual int OnHandCol() const = 0;
    virtual int ItemNameCol() const = 0;

    // STAT is preset on new rows (nursing setting ERClinicalDFSTAT and IsStatDefaultAllowed).
    static bool StatDefault();
    // The STAT column is shown (parameter HidePHCSSTATCol off).
    static bool StatShown();
    // The row's last editable column is Remarks (the STAT column is hidden or preset).
    static bool RowEndsAtRemarks() { return !StatShown() || StatDefault(); }
    // Exempt slot 5: the STAT column while it is preset and shown, else the window's own fixed exempt column.
    void RecomputeStatExempt();

    // Empties the editor; removes the current row when it is not the last one, else blanks it; the editor goes to
    // the Code of the last row. Rows are not renumbered.
    void ClearEntryRow();
    // Another row than the current one, above the last row, holds the code (trimmed).
    bool Check_Code(const QString& code) const;

    // ---- EntryGridPolicy
    int MaxLength(int col) const override;
    bool NumericCol(int col) const override;
    int AddRowBeforeCol() const override { return 7; }
    int LastEntryCol(const ui::EntryGrid&) const override { return StatCol(); }
    bool Blocked(const ui::EntryGrid& grid, int row, int col) const override;
    bool BeforeEnterCell(ui::EntryGrid& grid) override;
    bool EnterRule(ui::EntryGrid& grid, int col) override;
    bool RowFinished(const ui::EntryGrid& grid, int col) const override;
    bool ReenterAfterEveryKey() const override { return true; }
    bool WindowKeyDown(ui::EntryGrid& grid, int keyCode, int shift) override;
    int WindowKeyPress(int keyAscii) const override;

    // The hint of a column ("" for a column without one).
    virtual QString Hint(int col) const = 0;

protected:
    explicit WardRequestGrid(WardRequestContext context);
    // Made by the derived constructor, once the policy is complete.
    void MakeEntry();

    // The Enter rules.
    virtual bool CodeRule() = 0;
    virtual bool DosageRule() { return true; }
    bool QuantityRule();
    bool StatRule();
    virtual QString InvalidStatMessage() const = 0;
    virtual int FixedExempt5() const = 0;

    // The checks both look-ups run on a code: a pending request, or one processed today that the user does not
    // repeat, clears the row (false).
    bool PendingOrProcessed(const QString& code);
    // Fills the row from the item library's current item: code, name, quantity 1, remarks, STAT, price, and the
    // item's stock and name in the hidden columns.
    void FillFromItem();
    // The stock test after a look-up: an item with nothing on hand clears the row (false).
    bool HasStockLeft();
    // The row's item's stock: nullopt when the row has none to test (a generic name) or the check is off.
    std::optional<double> RowStock() const;

    components::clsDrug& Items() const;
    QString Cell(int col) const;
    void SetCell(int col, const QString& text);
    void ReenterAt(int col);
    QLineEdit* Editor() const;

    WardRequestContext context_;
    std::unique_ptr<ui::EntryGrid> entry_;
};

class PHRequestGrid : public WardRequestGrid {
public:
    explicit PHRequestGrid(WardRequestContext context);

    QString Department() const override { return QStringLiteral("PH"); }
    QString Location() const override { return QStringLiteral("20"); }
    int StatCol() const override { return ph::Stat; }
    int UnitPriceCol() const override { return ph::UnitPrice; }
    int OnHandCol() const override { return ph::OnHand; }
    int ItemNameCol() const override { return ph::ItemName; }
    QString Hint(int col) const override;
    bool CompleteRow(const ui::EntryGrid& grid, int row) const override;
    void ReportError(const std::exception& error) override;

protected:
    bool CodeRule() override;
    bool DosageRule() override;
    QString InvalidStatMessage() const override;
    int FixedExempt5() const override { return ph::UnitPrice; }
};

class CSRequestGrid : public WardRequestGrid {
public:
    explicit CSRequestGrid(WardRequestContext context);

    QString Department() const override { return QStringLiteral("CS"); }
    QString Location() const override { return QStringLiteral("21"); }
    int StatCol() const override { return cs::Stat; }
    int UnitPriceCol() const override { return cs::UnitPrice; }
    int OnHandCol() const override { return cs::OnHand; }
    int ItemNameCol() const override { return cs::ItemName; }
    QString Hint(int col) const override;
    bool CompleteRow(const ui::EntryGrid& grid, int row) const override;
    int MaxLength(int col) const override;
    bool HomeEnd() const override { return true; }
    bool ReloadOnLeftRight() const override { return true; }
    bool WindowKeyDown(ui::EntryGrid& grid, int keyCode, int shift) override;
    void ReportError(const std::exception& error) override;

protected:
    bool CodeRule() override;
    QString InvalidStatMessage() const override;
    int FixedExempt5() const override { return 0; }

private:
    components::DrugList& Picker();
    std::shared_ptr<components::DrugList> ownPicker_;
};

// Numbers as the request grids write them: plain text without grouping or trailing zeros ("13.5", "850").
QString PlainNumber(double value);

} // namespace wardorders
