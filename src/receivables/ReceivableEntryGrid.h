#pragma once

// The receivable update's entry grid: the charge family's grid (the 17 columns, the editor, the department list)
// with the receivable window's own rules: which columns take the editor, the prompts and keys, the item look-up
// and pricing of a late charge. Like the charge grid it works on the window's controls and patient through
// ChargeEntryContext and knows no window class.
//
// Against the charge window's grid:
//  - the columns a row skips follow the department confirmed on that row: the description always; the amount is
//    editable (and the unit price not) when the settings let amounts be edited, otherwise a doctor's-fee row may
//    edit its unit price and no other row its price or amount;
//  - Quantity and Amount take only numbers; Home and End move between the editable columns, Up and Down move
//    without further checks; nothing is entered until the window has a patient;
//  - no package rules, no STAT or holiday surcharge, no flat or typed mark-up, no company price and no question
//    whether an item was posted today; services and stock take the AR code of type "3";
//  - an oxygen row read from a tank keeps its own price and amount: Enter in those cells of that row changes
//    nothing, while the other rows stay editable.
// The duplicate test before a post is the charge grid's (each row's key searched in the keys joined together). The
// rules that are data (prompts, keys, messages) are the receivable row of charging::kit::GridRulesOf.

#include "charging/ChargeEntryGrid.h"

namespace receivables {

class ReceivableEntryGrid : public charging::ChargeEntryGrid {
public:
    explicit ReceivableEntryGrid(charging::ChargeEntryContext context);
    ~ReceivableEntryGrid() override;

    // The row is an oxygen row charged by its tank reading (its PSI flag is "1").
    bool IsPSIRow(int row) const;

    // ---- EntryGridPolicy
    bool NumericCol(int col) const override;
    int LastEntryCol(const ui::EntryGrid& grid) const override;
    bool Blocked(const ui::EntryGrid& grid, int row, int col) const override;
    bool BeforeEnterCell(ui::EntryGrid& grid) override;
    bool EnterRule(ui::EntryGrid& grid, int col) override;
    bool RowFinished(const ui::EntryGrid& grid, int col) const override;

protected:
    // Enter's rules of the columns (ReceivableItemEntry.cpp).
    bool ItemRule() override; // the zero-price test after every kind
    void ForgetPreviousItem() override; // the reading and the mark-up text
    bool StockItem(const QString& department) override; // AR code type "3"; no posted-today test
    bool DoctorItem() override; // priced; ItemRule tests for zero
    bool ServiceItem(const QString& department, bool heartStation) override; // the visit read again; the ER mark-up
    bool QuantityRule() override; // no mark-ups; refusals hide the editor
    bool OxygenQuantity() override; // no STAT question
    bool UnitPriceRule() override; // the row's own tank flag
    bool AmountRule() override; // the amount column's bound first
    double StockUnitPrice(const QString& code) const override; // the visit's selling price

private:
    // The columns the current row skips, from its own department.
    void SetRowExempts(ui::EntryGrid& grid) const;
    // A refused quantity: the editor hidden, the grid keeping the focus so that the keys go on.
    void HideEditor();
    void Grid_Click();
};

} // namespace receivables
