#include "receivables/ReceivablesState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"

namespace receivables {

// ---- The receivable window, the posting and the posted charges: frmRecievable.

// ---- The entry grid and the patient search: frmSearchRecievable.

void RegisterWindows()
{
    // ---- The receivable window, the posting and the posted charges: frmRecievable.

    // ---- The entry grid and the patient search: frmSearchRecievable.
}

} // namespace receivables
