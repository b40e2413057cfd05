#pragma once

// The chart's order basket and what the exam pickers reach of the open chart's request entry.
//
// The basket (the chart's mshflexOrders) holds the exams picked for the chart's patient that have not been sent:
// 21 text columns, row 0 the heading, column 0 fixed, and always at least one data row. An empty basket is one data
// row with every cell empty; it counts as empty while row 1 has no department (column Dept). Every writer (the
// chart's catalogue lists, the department checklists, the coded request grid) adds a row the same way (Add) and
// every remover takes one out the same way (RemoveRow). Readers trim a cell before they compare or send it, except
// the list name and the item text, which compare exactly.

#include <QString>

#include <array>
#include <functional>

namespace ui {
class FlexGrid;
class SortedCheckList;
} // namespace ui

namespace core::basket {

enum Column : int {
    Blank = 0,
    Dept = 1,         // department (revenue) code
    Code = 2,         // exam code
    Description = 3,  // exam description
    Qty = 4,          // quantity
    Amount = 5,       // price as text, "" when none was found
    Section = 6,      // laboratory section code
    Stat = 7,         // "Y" or "N"
    Remarks = 8,      // remarks of the request
    List = 9,         // name of the list the exam was picked from ("" from the coded request grid)
    String = 10,      // the full text of that list item
    Index = 11,       // the item's index in that list, as text
    Specimen = 12,    // specimen code
    Transplant = 13,  // the transplant flag at the pick (not read: the save sends the program-wide value)
    Dialysis = 14,    // the dialysis flag at the pick (not read either)
    AMPickUp = 15,    // "1" specimen picked up in the morning, else "0"
    Portable = 16,    // "1" portable machine, "0", or "" from writers that do not set it (sent as 0)
    Reason = 17,      // reason of the procedure
    Extra = 18,       // always "": the coded request grid copies its own empty column into it
    Unused = 19,      // nothing writes or reads it
    IncludePrevSample = 20, // "1" to include the previous sample, "0", or "" (sent as 0)
    ColumnCount = 21
};

// The basket's heading string (columns 0 to 14 have headings).
inline const QString FormatString = QStringLiteral(
    " |<DEPT|<CODE|<DESCRIPTION                                      |QTY|<AMOUNT|<SECTION|STAT|<REMARKS|LIST|STRING|"
    "INDEX|SPECIMEN|TRANSPLANT|DIALYSIS");

using Row = std::array<QString, ColumnCount>;

// True while row 1 has no department (the basket's only row is blank, or the grid has no data row).
bool IsEmpty(const ui::FlexGrid& basket);
// Puts the row into row 1 when its department is empty, else into a new last row; returns the row it went to.
int Add(ui::FlexGrid& basket, const Row& row);
// Takes a data row out: removed when the basket has more than one data row, its cells emptied otherwise.
void RemoveRow(ui::FlexGrid& basket, int row);
// The cells of a data row as they stand.
Row RowAt(const ui::FlexGrid& basket, int row);
// The data rows that are filled (none for an empty basket), in order.
std::vector<Row> FilledRows(const ui::FlexGrid& basket);
// The first data row whose code and department, trimmed, equal the given ones (trimmed); 0 for none.
int FindExam(const ui::FlexGrid& basket, const QString& code, const QString& dept);
// The first data row whose item text (column String) equals the text exactly; 0 for none.
int FindItemText(const ui::FlexGrid& basket, const QString& itemText);

} // namespace core::basket

namespace core {

// What the pickers reach of the open chart: its basket, its hidden profile grid, its laboratory and "Other
// Departments" lists, and the text of any header box by its name ("txtId", "txtPno", "txtPatient", "txtRoom" ...).
struct ChartRequestEntry {
    ui::FlexGrid* mshflexOrders = nullptr;
    ui::FlexGrid* mshflexProfileList = nullptr;
    ui::SortedCheckList* lstListLaboratory = nullptr;
    ui::SortedCheckList* lstListOthers = nullptr;
    std::function<QString(const QString& boxName)> HeaderText;
    // The chart's central-supply gate and window (its CSR): the supplies menu's "Request Entry".
    std::function<void()> CSR;
};

// The chart sets its request entry when it is made and clears it (nullptr) when it goes; null while no chart is
// open. The pointer is the chart's and lives as long as the chart.
void SetChartRequestEntry(const ChartRequestEntry* entry);
const ChartRequestEntry* OpenChartRequestEntry();

// The named exam lists a basket row can come from (the chart's "lstListLaboratory", "lstListXray",
// "lstListUltra", "lstListOthers"; the checklists' "lstListPT", "lstListCT", "lstListRTS", "lstListAudio",
// "lstListHS", "lstListNeuro", "lstListNuclear"). The owner registers a function that gives the list, making its
// window (hidden) when it is not loaded; an empty function unregisters the name.
void RegisterExamList(const QString& listName, std::function<ui::SortedCheckList*()> list);
// The list, its window made hidden when needed; null when no owner has registered the name.
ui::SortedCheckList* ExamList(const QString& listName);
// The list only when its window is loaded now (its owner's function is not run); null otherwise.
void RegisterLoadedExamList(const QString& listName, std::function<ui::SortedCheckList*()> loaded);
ui::SortedCheckList* LoadedExamList(const QString& listName);

} // namespace core
