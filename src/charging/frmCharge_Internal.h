#pragma once

// What the charge window's files share and nobody else reads.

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

// A check that guards a write answered otherwise inside the write's transaction than when it was first asked (the
// account closed, the line revoked, the stock taken meanwhile by another station): thrown inside the transaction,
// so that everything rolls back, and shown with the check's own message once the transaction is gone.
struct ChangedMeanwhile {
    QString message;
};

} // namespace charging
