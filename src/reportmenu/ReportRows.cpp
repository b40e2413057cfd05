#include "reportmenu/ReportRows.h"

namespace reportmenu {

void RegisterReportRows()
{
}

} // namespace reportmenu
