#include "wardorders/ReturnGrid.h"

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QStringList>

#include <cmath>

namespace wardorders {

namespace {

double Value(const ui::FlexGrid& grid, int row, int col)
{
    return vb::Val(grid.TextMatrix(row, col));
}

bool Blank(const ui::FlexGrid& grid, int row, int col)
{
    return grid.TextMatrix(row, col).trimmed().isEmpty();
}

// A whole or decimal number without grouping or trailing zeros (2.5, 3, 0.25).
QString Plain(double value)
{
    QString text = QString::number(value, 'f', 6);
    // Cutting needs a point in the text, so 10 goes from "10.000000" to "10." to "10" and keeps
    // its own zero.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    // A tiny negative value comes out as "-0.000000" and is cut to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

bool ExcemptCol(int col)
{
    return col != rg::Code && col != rg::QtyReturned && col != rg::Remarks;
}

bool CompleteRow(const ui::FlexGrid& grid, int row)
{
    return Value(grid, row, rg::QtyReturned) > 0 && Value(grid, row, rg::Amount) > 0 && !Blank(grid, row, rg::Code) &&
           !Blank(grid, row, rg::ChargeSlip);
}

bool HasCompleteRow(const ui::FlexGrid& grid)
{
    for (int row = rg::FirstLine; row <= rg::LastLine && row < grid.Rows(); ++row)
        if (CompleteRow(grid, row))
            return true;
    return false;
}

bool IsRowBlank(const ui::FlexGrid& grid, int row)
{
    // Starts at 1, so a line holding only a charge slip still counts as blank, while a value in a
    // zero-width column such as Price does not.
    for (int col = 1; col < rg::Count; ++col)
        if (!Blank(grid, row, col))
            return false;
    return true;
}

QString Get_TotalAmount(const ui::FlexGrid& grid)
{
    double total = 0;
    for (int row = rg::FirstLine; row <= rg::LastLine && row < grid.Rows(); ++row)
        total += Value(grid, row, rg::Amount);
    return vb::Format(total, QStringLiteral("###0.00"));
}

int FindItemLine(const ui::FlexGrid& grid, const QString& code, const QString& chargeSlip)
{
    for (int row = rg::FirstLine; row <= rg::LastLine && row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, rg::ChargeSlip).trimmed() == chargeSlip.trimmed() &&
            grid.TextMatrix(row, rg::Code).trimmed() == code.trimmed())
            return row;
    // Row 0 holds the captions, so 0 can't be mistaken for a line.
    return 0;
}

void SetEntryColumnWidths(ui::FlexGrid& grid, int widthTwips)
{
    // At 16000 twips u is 1000, which gives 1850 for the quantity issued, 2100 for the quantity
    // returned, 1500 for the stock and 5700 for the remarks.
    const int u = int(vb::RoundHalfEven(widthTwips / 16.0));
    const int qtyIssued = 2 * u - 150;
    const int qtyReturned = 2 * u + 100;
    grid.setColWidth(rg::ChargeSlip, qtyIssued);
    grid.setColWidth(rg::Code, int(vb::RoundHalfEven(widthTwips / 16.0 + 400)));
    grid.setColWidth(rg::Description, 5 * u);
    grid.setColWidth(rg::QtyIssued, qtyIssued);
    grid.setColWidth(rg::QtyReturned, qtyReturned);
    grid.setColWidth(rg::Stock, qtyReturned - 600);
    grid.setColWidth(rg::Amount, 2 * u);
    grid.setColWidth(rg::Remarks, 2 * qtyIssued + 2000);
    for (int col = rg::Price; col < rg::Count; ++col)
        grid.setColWidth(col, 0);
}

void ResetPostingList(ui::FlexGrid& list)
{
    list.Clear();
    list.setCols(7);
    list.setRows(2);
    list.setFixedRows(1);
    list.setFixedCols(0);
    list.setFormatString(QString::fromLatin1(kPostingFormat));
    const int widths[] = {1000, 600, 2000, 1000, 1000, 1000, 1000};
    for (int col = 0; col < 7; ++col)
        list.setColWidth(col, widths[col]);
}

void Fill_ReturnDrugs(const ui::FlexGrid& grid, ui::FlexGrid& list)
{
    ResetPostingList(list);
    for (int row = rg::FirstLine; row <= rg::LastLine && row < grid.Rows(); ++row) {
        if (!CompleteRow(grid, row))
            continue;
        int target = 1;
        // The reset leaves one empty data row, which the first line takes. A complete line has a
        // charge slip in column 0, so from then on this test finds row 1 filled and a row is
        // added.
        if (!list.TextMatrix(1, 0).trimmed().isEmpty()) {
            list.setRows(list.Rows() + 1);
            target = list.Rows() - 1;
        }
        // Both grids hold these seven columns in the same order, so one index serves both.
        for (int col = 0; col <= rg::Amount; ++col)
            list.setTextMatrix(target, col, grid.TextMatrix(row, col));
    }
}

QString StepUp(const QString& quantity)
{
    const double whole = vb::RoundHalfEven(vb::Val(quantity));
    // The result never goes above 32767, the largest signed 16-bit number: 32766 steps to 32767,
    // which then stays.
    if (whole + 1 > 32767)
        return quantity;
    return QString::number(qint64(whole) + 1);
}

QString StepDown(const QString& quantity)
{
    const double value = vb::Val(quantity);
    // 2.5 passes and gives "1.5", whereas 0.5 rounds to 0 and stays as typed.
    if (vb::RoundHalfEven(value) <= 0)
        return quantity;
    return Plain(value - 1);
}

} // namespace wardorders
