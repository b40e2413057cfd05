/*
 * Registers the whole Reports menu by running its three registration routines in turn.
 */
#include "reportmenu/ReportMenuState.h"

#include "reportmenu/Launchers.h"
#include "reportmenu/Pickers.h"
#include "reportmenu/ReportRows.h"

namespace reportmenu {

void RegisterWindows()
{
    RegisterPickers();
    RegisterLaunchers();
    RegisterReportRows();
}

} // namespace reportmenu
