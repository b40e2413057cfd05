#pragma once

// The receivable update's entry grid: the charge family's grid (the 17 columns, the editor, the department list)
// with the receivable window's own rules: which columns take the editor, the prompts and keys, the item look-up
// and pricing of a late charge. Like the charge grid it works on the window's controls and patient through
// ChargeEntryContext and knows no window class.

#include "charging/ChargeEntryGrid.h"

namespace receivables {

class ReceivableEntryGrid : public charging::ChargeEntryGrid {
public:
    explicit ReceivableEntryGrid(charging::ChargeEntryContext context);
    ~ReceivableEntryGrid() override;
};

} // namespace receivables
