/*
 * Keeps the order basket's rows in a grid and lets windows reach the open chart and the exam lists
 * by name. Row 1 doubles as the empty marker: Add fills it first, RemoveRow blanks rather than
 * deletes the last data row, and FilledRows relies on IsEmpty's look at row 1. The registry half
 * holds one borrowed chart pointer and two tables of functions; a lookup runs the registered
 * function each time, so no list pointer is cached here.
 */
#include "OrderBasket.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/SortedCheckList.h"

#include <QHash>

#include <vector>

namespace core::basket {

bool IsEmpty(const ui::FlexGrid& basket)
{
    return basket.Rows() < 2 || basket.TextMatrix(1, Dept).trimmed().isEmpty();
}

int Add(ui::FlexGrid& basket, const Row& row)
{
    if (basket.Cols() < ColumnCount)
        basket.setCols(ColumnCount);
    // With a heading and one blank row the target stays 1; with 4 rows and row 1 filled, the grid
    // grows to 5 and the target is 4.
    int target = 1;
    if (basket.Rows() < 2)
        basket.setRows(2);
    else if (!basket.TextMatrix(1, Dept).isEmpty()) {
        basket.setRows(basket.Rows() + 1);
        target = basket.Rows() - 1;
    }
    // Starts at 1, so whatever the caller put in row[Blank] is not written.
    for (int col = 1; col < ColumnCount; ++col)
        basket.setTextMatrix(target, col, row[std::size_t(col)]);
    return target;
}

void RemoveRow(ui::FlexGrid& basket, int row)
{
    if (row < 1 || row >= basket.Rows())
        return;
    // Rows counts the heading, so 3 or more means at least two data rows and one can go.
    if (basket.Rows() > 2) {
        basket.RemoveItem(row);
        return;
    }
    for (int col = 0; col < basket.Cols(); ++col)
        basket.setTextMatrix(row, col, QString());
}

Row RowAt(const ui::FlexGrid& basket, int row)
{
    Row cells;
    for (int col = 0; col < ColumnCount && col < basket.Cols(); ++col)
        cells[std::size_t(col)] = basket.TextMatrix(row, col);
    return cells;
}

std::vector<Row> FilledRows(const ui::FlexGrid& basket)
{
    std::vector<Row> rows;
    if (IsEmpty(basket))
        return rows;
    for (int row = 1; row < basket.Rows(); ++row)
        rows.push_back(RowAt(basket, row));
    return rows;
}

int FindExam(const ui::FlexGrid& basket, const QString& code, const QString& dept)
{
    const QString wantedCode = code.trimmed();
    const QString wantedDept = dept.trimmed();
    for (int row = 1; row < basket.Rows(); ++row)
        if (basket.TextMatrix(row, Code).trimmed() == wantedCode && basket.TextMatrix(row, Dept).trimmed() == wantedDept)
            return row;
    return 0;
}

int FindItemText(const ui::FlexGrid& basket, const QString& itemText)
{
    for (int row = 1; row < basket.Rows(); ++row)
        if (basket.TextMatrix(row, String) == itemText)
            return row;
    return 0;
}

} // namespace core::basket

namespace core {

namespace {
const ChartRequestEntry* openEntry = nullptr;

QHash<QString, std::function<ui::SortedCheckList*()>>& Lists()
{
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed table.
    static QHash<QString, std::function<ui::SortedCheckList*()>> lists;
    return lists;
}

QHash<QString, std::function<ui::SortedCheckList*()>>& LoadedLists()
{
    static QHash<QString, std::function<ui::SortedCheckList*()>> lists;
    return lists;
}
} // namespace

void SetChartRequestEntry(const ChartRequestEntry* entry) { openEntry = entry; }
const ChartRequestEntry* OpenChartRequestEntry() { return openEntry; }

void RegisterExamList(const QString& listName, std::function<ui::SortedCheckList*()> list)
{
    // Registering a name again replaces its earlier function.
    if (list)
        Lists().insert(listName, std::move(list));
    else
        Lists().remove(listName);
}

ui::SortedCheckList* ExamList(const QString& listName)
{
    const auto found = Lists().constFind(listName);
    return found == Lists().constEnd() ? nullptr : (*found)();
}

void RegisterLoadedExamList(const QString& listName, std::function<ui::SortedCheckList*()> loaded)
{
    if (loaded)
        LoadedLists().insert(listName, std::move(loaded));
    else
        LoadedLists().remove(listName);
}

ui::SortedCheckList* LoadedExamList(const QString& listName)
{
    const auto found = LoadedLists().constFind(listName);
    // A null from this function is final: falling through to the other table could create the
    // window.
    if (found != LoadedLists().constEnd())
        return (*found)();
    // A list without a loaded-only function (the chart's own) is loaded whenever it is registered.
    const auto owned = Lists().constFind(listName);
    return owned == Lists().constEnd() ? nullptr : (*owned)();
}

} // namespace core
