#pragma once

// The handling tags of a medicine (high alert, refrigerated) told to the nurse when the item is entered on a
// pharmacy request.

#include <QString>

namespace core {

// Reads the item's tags (INVENTORY..CheckHAlertRefrigerated) and, when it has one, shows the OK-only notice of the
// message alert window: "ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.", "ITEM IS TAGGED AS HIGH ALERT." or "ITEM
// IS TAGGED AS REFRIGERATED." (an information box when that window is not built). The notice shown, empty when the
// item has no tag. A database error reaches the caller.
QString CheckItemAlertTags(const QString& itemCode);

} // namespace core
