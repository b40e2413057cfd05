#include "reportmenu/Launchers.h"

namespace reportmenu {

void RegisterLaunchers()
{
}

} // namespace reportmenu
