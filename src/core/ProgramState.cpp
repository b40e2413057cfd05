#include "core/ProgramState.h"

#include "platform/ui/Prompts.h"

namespace core {

db::Connection& Conn()
{
    if (!CurrentUser)
        throw db::Error(QStringLiteral("Nobody is signed in."));
    return CurrentUser->sqlconnection();
}

namespace {

// The prompts refuse to wait for the nurse while the program's connection holds a transaction open.
const bool promptsKnowTheTransaction = [] {
    ui::SetTransactionCheck([] {
        try {
            return CurrentUser && CurrentUser->sqlconnection().InTransaction();
        } catch (const db::Error&) {
            return false; // not connected: no transaction either
        }
    });
    return true;
}();

} // namespace

} // namespace core
