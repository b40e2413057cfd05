#pragma once

// What the charge window's files share and nobody else reads.

#include "charging/ChargeKit_Post.h"

#include <QString>

namespace db {
class Connection;
}

namespace charging {

inline const QString kCrLf = QStringLiteral("\r\n");

// True, after telling the user, when the visit's account is closed: nothing may be posted or revoked then.
bool RefuseClosedAccount(db::Connection& c, const QString& idNum);
// What RefuseClosedAccount tells the user.
QString ClosedAccountMessage();

// A check that guards a write answered otherwise inside the write's transaction (the kit's).
using ChangedMeanwhile = kit::ChangedMeanwhile;

} // namespace charging
