#include "core/ProgramState.h"

namespace core {

db::Connection& Conn()
{
    if (!CurrentUser)
        throw db::Error(QStringLiteral("Nobody is signed in."));
    return CurrentUser->sqlconnection();
}

} // namespace core
