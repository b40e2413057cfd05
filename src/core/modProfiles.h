#pragma once

// Laboratory profiles in an order basket. A profile is a laboratory exam that stands for a set of other exams, its
// members; a member must not be ordered beside its profile. Each window keeps the members of the profiles in its
// basket in a hidden profile grid of its own:
//
//   column 1 member exam code (ExamID), 2 member exam name, 3 code of the profile (ProfileID), 4 profile name
//
// Row 0 is the header, data rows start at row 1. A grid (profile grid or basket) is empty when it has exactly two
// rows and cell (1, 1) is empty; it never has fewer than one data row. Codes are compared without leading and
// trailing blanks. The procedures keep nothing between calls.

#include <QString>

namespace ui {
class FlexGrid;
class SortedCheckList;
} // namespace ui

namespace core {

// The format string of a profile grid (five columns).
inline const QString ProfileGridFormatString =
    QStringLiteral(" |<ExamID|<ExamName                         |<ProfileID|<ProfileName                      ");

// The basket column of the chart's order basket that holds the exam code; with it, a removed row gives its item
// back to the chart's laboratory list.
inline constexpr int ChartBasketCodeColumn = 2;
// Columns of the chart's basket: the department, the text of the laboratory list item a row came from, and that
// item's index.
inline constexpr int ChartBasketDeptColumn = 1;
inline constexpr int ChartBasketItemTextColumn = 10;
inline constexpr int ChartBasketItemIndexColumn = 11;
// A profile and its members are laboratory exams: in the chart's basket only the laboratory rows ("LB") are compared
// with the members (the same code in another department is another exam).
inline const QString ProfileDepartment = QStringLiteral("LB");

// Adds the members of the exam to the profile grid (STATION..sp_Nurse_Get_ProfileList); True when the exam is a
// profile. The grid is never emptied here. A database error reaches the caller.
bool LoadProfileList(const QString& examCode, ui::FlexGrid& profileGrid);

// True (after "The Exam ... in the ORDER LIST is included in this Profile(...)") when a basket row is a member of a
// profile in the profile grid. In the chart's basket (code column 2) only its laboratory rows count.
bool IsOrderInProfile(const ui::FlexGrid& profileGrid, const ui::FlexGrid& orderGrid, int codeColumn);

// Takes every member row out of the basket; a basket reduced to its last row has that row's cells emptied instead.
// In the chart's basket (code column 2) only its laboratory rows are members, and each removed row that came from
// the laboratory list (column 11 not empty) gives its item back to lstListLaboratory: the item (found by its text,
// column 10) is taken out and added again, unticked at its sorted place.
void RemoveProfileExamsFromOrders(const ui::FlexGrid& profileGrid, ui::FlexGrid& orderGrid, int codeColumn,
                                  ui::SortedCheckList* lstListLaboratory = nullptr);

// True (after "This Exam ... is included in this Profile(...)") when the exam is a member of a profile in the
// grid. The exam code is compared exactly as given.
bool IsExamInProfile(const QString& examCode, const ui::FlexGrid& profileGrid);

// Removes the member rows of the profile from the profile grid; its last row has its cells emptied instead.
void RemoveProfileMembers(const QString& profileCode, ui::FlexGrid& profileGrid);

} // namespace core
