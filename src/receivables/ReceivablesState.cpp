#include "receivables/ReceivablesState.h"

#include "receivables/frmSearchRecievable.h"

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
    // Shown modally by the receivable window's "Search Patient"; its results are the receivable values. The
    // receivable window's unload closes it.
    core::RegisterWindow(core::windows::frmSearchRecievable, {[](const core::WindowValues&) {
                                                                  ShowSearchRecievable();
                                                                  return core::WindowValues{};
                                                              },
                                                              UnloadSearchRecievable});
}

} // namespace receivables
