#include "reportmenu/Pickers.h"

namespace reportmenu {

void RegisterPickers()
{
}

} // namespace reportmenu
