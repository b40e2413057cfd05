#include "core/modProfiles.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SortedCheckList.h"

#include <algorithm>

namespace core {

namespace {

QString Cell(const ui::FlexGrid& grid, int row, int col) { return grid.TextMatrix(row, col).trimmed(); }

// Exactly two rows with cell (1, 1) empty or blank.
bool IsEmptyGrid(const ui::FlexGrid& grid) { return grid.Rows() == 2 && Cell(grid, 1, 1).isEmpty(); }

bool IsMember(const ui::FlexGrid& profileGrid, const QString& code)
{
    for (int j = 1; j <= profileGrid.Rows() - 1; ++j)
        if (code == Cell(profileGrid, j, 1))
            return true;
    return false;
}

// A row of the order grid that can stand for a profile member: in the chart's basket its laboratory rows only.
bool IsMemberRow(const ui::FlexGrid& orderGrid, int row, int codeColumn)
{
    return codeColumn != ChartBasketCodeColumn || Cell(orderGrid, row, ChartBasketDeptColumn) == ProfileDepartment;
}

// The list item a basket row came from: the one at the index the row keeps while it still carries the row's
// text, else the item with that text (a ticked one first); -1 for none. The index alone is not to be trusted: it
// goes stale when the list has changed since the pick.
int FindListItem(const ui::SortedCheckList& list, const QString& text, const QString& indexText)
{
    bool ok = false;
    const int index = indexText.trimmed().toInt(&ok);
    if (ok && index >= 0 && index < list.ListCount() && list.List(index) == text)
        return index;
    int first = -1;
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.List(i) != text)
            continue;
        if (list.Selected(i))
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

// Gives the item back to the laboratory list, unticked at its sorted place.
void GiveBackToList(ui::SortedCheckList& list, const QString& text, const QString& indexText)
{
    const int index = FindListItem(list, text, indexText);
    if (index >= 0)
        list.Untick(index);
    else
        list.AddItem(text);
    list.viewport()->update();
}

} // namespace

bool LoadProfileList(const QString& examCode, ui::FlexGrid& profileGrid)
{
    db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {examCode.trimmed()});
    const bool found = !rs.IsEOF();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        int row = 1;
        if (!Cell(profileGrid, 1, 1).isEmpty()) {
            profileGrid.setRows(profileGrid.Rows() + 1);
            row = profileGrid.Rows() - 1;
        }
        profileGrid.setTextMatrix(row, 1, rs.Text(QStringLiteral("ExamID")));
        profileGrid.setTextMatrix(row, 2, rs.Text(QStringLiteral("ExamName")));
        profileGrid.setTextMatrix(row, 3, rs.Text(QStringLiteral("ProfileID")));
        profileGrid.setTextMatrix(row, 4, rs.Text(QStringLiteral("ProfileName")));
    }
    return found;
}

bool IsOrderInProfile(const ui::FlexGrid& profileGrid, const ui::FlexGrid& orderGrid, int codeColumn)
{
    for (int i = 1; i <= orderGrid.Rows() - 1; ++i) {
        if (!IsMemberRow(orderGrid, i, codeColumn))
            continue;
        const QString code = Cell(orderGrid, i, codeColumn);
        for (int j = 1; j <= profileGrid.Rows() - 1; ++j) {
            if (code == Cell(profileGrid, j, 1)) {
                core::Notify(QStringLiteral("The Exam ") + profileGrid.TextMatrix(j, 2) +
                               QStringLiteral(" in the ORDER LIST is included in this Profile(") +
                               profileGrid.TextMatrix(j, 4) + QStringLiteral(")"), ui::Icon::Exclamation);
                return true;
            }
        }
    }
    return false;
}

void RemoveProfileExamsFromOrders(const ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, int codeColumn,
                                  ui::SortedCheckList* lstListLaboratory)
{
    bool rescan = true;
    while (rescan) {
        rescan = false;
        if (IsEmptyGrid(orderGrid))
            return;
        for (int i = 1; i <= orderGrid.Rows() - 1; ++i) {
            if (!IsMemberRow(orderGrid, i, codeColumn) || !IsMember(profileGrid, Cell(orderGrid, i, codeColumn)))
                continue;
            if (codeColumn == ChartBasketCodeColumn && lstListLaboratory &&
                !Cell(orderGrid, i, ChartBasketItemIndexColumn).isEmpty())
                GiveBackToList(*lstListLaboratory, orderGrid.TextMatrix(i, ChartBasketItemTextColumn),
                               orderGrid.TextMatrix(i, ChartBasketItemIndexColumn));
            if (orderGrid.Rows() - 1 > 1) {
                orderGrid.RemoveItem(i);
                rescan = true;
                break;
            }
            // The basket's last row: empty it (columns 1 to 11, and 12 to 15 on a wider grid) and stop.
            const int last = std::min(orderGrid.Cols() > 12 ? 15 : 11, orderGrid.Cols() - 1);
            for (int c = 1; c <= last; ++c)
                orderGrid.setTextMatrix(i, c, QString());
            return;
        }
    }
}

bool IsExamInProfile(const QString& examCode, const ui::FlexGrid& profileGrid)
{
    for (int i = 1; i <= profileGrid.Rows() - 1; ++i) {
        if (Cell(profileGrid, i, 1) == examCode) {
            core::Notify(QStringLiteral("This Exam ") + profileGrid.TextMatrix(i, 2) +
                           QStringLiteral(" is included in this Profile(") + profileGrid.TextMatrix(i, 4) +
                           QStringLiteral(")"), ui::Icon::Exclamation);
            return true;
        }
    }
    return false;
}

void RemoveProfileMembers(const QString& profileCode, ui::FlexGrid& profileGrid)
{
    const QString code = profileCode.trimmed();
    bool rescan = true;
    while (rescan) {
        rescan = false;
        if (IsEmptyGrid(profileGrid))
            return;
        for (int i = 1; i <= profileGrid.Rows() - 1; ++i) {
            if (Cell(profileGrid, i, 3) != code)
                continue;
            if (profileGrid.Rows() - 1 > 1) {
                profileGrid.RemoveItem(i);
                rescan = true;
                break;
            }
            for (int c = 1; c <= 4; ++c)
                profileGrid.setTextMatrix(i, c, QString());
            return;
        }
    }
}

} // namespace core
