#pragma once

// The returns window's entry lines: the columns of its grid, the posting list's, and the rules that read a line.

#include <QString>

namespace ui {
class FlexGrid;
}

namespace wardorders {

// The entry grid's columns (flexMSEntry).
namespace rg {
enum Col : int {
    ChargeSlip = 0,
    Code = 1,
    Description = 2,
    QtyIssued = 3,   // the quantity issued on the charge slip (gross)
    QtyReturned = 4,
    Stock = 5,
    Amount = 6,
    Remarks = 7,
    Price = 8,       // the in-patient selling price, kept, not read
    Returnable = 9,  // what the issue may still take back: issued less the returns posted before
    UnitAmount = 10, // the unit amount actually charged on the charge slip
    Spare = 11,
    Count = 12
};
inline constexpr int FirstLine = 1;
inline constexpr int LastLine = 30;
inline constexpr int Rows = 31;
} // namespace rg

// The entry grid's format string and its posting list's.
inline constexpr const char* kEntryFormat =
    "<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock |<Amount |<Remarks/Reason";
inline constexpr const char* kPostingFormat =
    "<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock#|<Amount ";

// The columns the editor skips (every column but Code, Qty. Returned and Remarks/Reason).
bool ExcemptCol(int col);

// A line is complete when its quantity returned and its amount are above 0 and neither its code nor its charge slip
// is blank.
bool CompleteRow(const ui::FlexGrid& grid, int row);
// Some line from 1 to 30 is complete.
bool HasCompleteRow(const ui::FlexGrid& grid);
// Columns 1 to 11 of the line are all blank.
bool IsRowBlank(const ui::FlexGrid& grid, int row);
// The sum of the Amount column over lines 1 to 30, "###0.00".
QString Get_TotalAmount(const ui::FlexGrid& grid);

// The first line from 1 to 30 with that charge slip and code (both compared trimmed); 0 when there is none.
int FindItemLine(const ui::FlexGrid& grid, const QString& code, const QString& chargeSlip);

// The column widths of the entry grid at a grid width in twips (columns 0 to 11).
void SetEntryColumnWidths(ui::FlexGrid& grid, int widthTwips);

// Resets the posting list: empty, 7 columns, the caption row and one empty data row.
void ResetPostingList(ui::FlexGrid& list);
// Fills the posting list with columns 0 to 6 of the complete lines, in grid order.
void Fill_ReturnDrugs(const ui::FlexGrid& grid, ui::FlexGrid& list);

// The up-down beside the quantity: the nearest whole number (a half to the even one) plus one; and, when that
// nearest whole number is above 0, the value less one (as a plain number), else the text unchanged.
QString StepUp(const QString& quantity);
QString StepDown(const QString& quantity);

} // namespace wardorders
