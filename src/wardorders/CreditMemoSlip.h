#pragma once

// The lines of a posted credit memo as its slip prints them. The post and the reprint both read them here, from
// the stock-card rows the post wrote (INVENTORY..Pharma_GetCMPrint), so that the slip printed at the post and every
// reprint of it show the same lines and the same total, and both equal what was credited.

#include "core/modCharging.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace wardorders {

struct PostedCreditMemo {
    std::vector<core::CreditMemoLine> lines; // in the order the post wrote them
    QString dispenser;                       // who posted it (the name when the user is known)
    QString encoder;                         // the user ID of the post
};

// The memo's lines of the visit. Each line: the item's name from the item library at the department's location
// (the generic name first when the item has one), the quantity and the amount credited (as positive numbers), the
// charge slip the item returns to and the quantity issued on it. An item the library no longer has is left out.
// Throws db::Error when the item library is not ready.
PostedCreditMemo ReadPostedCreditMemo(db::Connection& c, const QString& idNum, const QString& refNum, bool csrMode);

} // namespace wardorders
