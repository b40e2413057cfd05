/*
 * Reads an item's two handling flags with one procedure call, words the notice from them, shows it
 * and hands the same text back. An item without a row and one with both flags at 0 end alike:
 * nothing is shown and the text is empty.
 */
#include "core/modItemAlerts.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "platform/db/Recordset.h"

namespace core {

QString CheckItemAlertTags(const QString& itemCode)
{
    const db::Recordset rs =
        Conn().OpenProcedure(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {itemCode.trimmed()});
    if (rs.IsEOF())
        return {};
    // Any number other than 0 counts as tagged.
    const bool highAlert = rs.Value(QStringLiteral("HighAlert")).toInt() != 0;
    const bool refrigerated = rs.Value(QStringLiteral("Refrigerated")).toInt() != 0;
    QString notice;
    if (highAlert && refrigerated)
        notice = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.");
    else if (highAlert)
        notice = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT.");
    else if (refrigerated)
        notice = QStringLiteral("ITEM IS TAGGED AS REFRIGERATED.");
    if (notice.isEmpty())
        return {};
    if (IsWindowBuilt(windows::frmMessageAlert))
        ShowWindow(windows::frmMessageAlert, {{keys::Message, notice}});
    else
        Notify(notice);
    return notice;
}

} // namespace core
