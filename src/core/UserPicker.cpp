/*
 * Looks up station users through a stored procedure, lists them in a grid and reads the chosen one
 * back. ShowUserSearch wraps FindUsers with the error box, FindUsers fills the grid through
 * BindRecordsetToGrid, and UserAtRow later takes code and name from that same grid.
 */
#include "core/UserPicker.h"

#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/ui/FlexGrid.h"

#include <QDateTime>

namespace core {

namespace {

QString CellText(const QVariant& value)
{
    if (db::IsNull(value))
        return QString();
    if (value.typeId() == QMetaType::QDateTime)
        return db::FormatDateText(value.toDateTime(), QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"));
    return value.toString();
}

} // namespace

void BindRecordsetToGrid(ui::FlexGrid& grid, const db::Recordset& result)
{
    std::vector<QStringList> rows;
    rows.reserve(result.Rows().size());
    for (const auto& row : result.Rows()) {
        QStringList texts;
        for (const QVariant& v : row)
            texts << CellText(v);
        rows.push_back(std::move(texts));
    }
    grid.Fill(result.FieldNames(), rows);
}

bool FindUsers(ui::FlexGrid& grdUsers, QWidget& fmeUsers, const QString& typedEmployeeId)
{
    grdUsers.Clear();
    grdUsers.setRows(2);
    grdUsers.setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    const int widths[] = {80, 1200, 3000, 1900};
    for (int c = 0; c < 4; ++c)
        grdUsers.setColWidth(c, widths[c]);
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..spNurse_SearchNurseUsers"),
                                            {StationCode.trimmed(), typedEmployeeId});
    if (rs.IsEOF()) {
        // The grid was cleared above, so users of an earlier search are gone by the time it is
        // disabled.
        grdUsers.setEnabled(false);
        fmeUsers.setEnabled(false);
        return false;
    }
    BindRecordsetToGrid(grdUsers, rs);
    fmeUsers.setEnabled(true);
    grdUsers.setEnabled(true);
    // Selects the first row under the heading before the focus arrives, so the keyboard starts on
    // a user.
    grdUsers.setRow(1);
    grdUsers.setFocus();
    return true;
}

void ShowUserSearch(ui::FlexGrid& grdUsers, QWidget& fmeUsers, const QString& typedEmployeeId)
{
    fmeUsers.show();
    fmeUsers.raise();
    try {
        FindUsers(grdUsers, fmeUsers, typedEmployeeId);
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    }
}

std::optional<PickedUser> UserAtRow(const ui::FlexGrid& grdUsers, int row)
{
    // Checked before a cell is read: with one fixed row and four rows in all, rows 1 to 3 pass,
    // while 0 and 4 give nothing.
    if (row < grdUsers.FixedRows() || row >= grdUsers.Rows() || grdUsers.Cols() < 3)
        return std::nullopt;
    PickedUser user{grdUsers.TextMatrix(row, 1), grdUsers.TextMatrix(row, 2)};
    // The trim serves this test alone; the code is returned with its blanks as the grid holds
    // them.
    if (user.code.trimmed().isEmpty())
        return std::nullopt;
    return user;
}

} // namespace core
