#include "receivables/ReceivableEntryGrid.h"

namespace receivables {

ReceivableEntryGrid::ReceivableEntryGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(context)
{
}

ReceivableEntryGrid::~ReceivableEntryGrid() = default;

} // namespace receivables
