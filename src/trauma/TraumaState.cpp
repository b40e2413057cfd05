#include "trauma/TraumaState.h"

#include "core/Names.h"
#include "core/WindowHooks.h"
#include "trauma/frmAnatomicalDiagram.h"

namespace trauma {

// The anatomical diagram; the incident details open from it.
void RegisterWindows()
{
    core::RegisterWindow(core::windows::frmAnatomicalDiagram, {ShowAnatomicalDiagram, {}});
}

} // namespace trauma
