#include "receivables/ReceivablesState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"
#include "receivables/frmRecievable.h"

namespace receivables {

// ---- The receivable window, the posting and the posted charges: frmRecievable.

// ---- The entry grid and the patient search: frmSearchRecievable.

void RegisterWindows()
{
    // ---- The receivable window, the posting and the posted charges: frmRecievable.
    core::RegisterWindow(core::windows::frmRecievable, {ShowReceivableWindow, CloseReceivableWindow});

    // ---- The entry grid and the patient search: frmSearchRecievable.
}

} // namespace receivables
