/*
 * Checks the behaviour of FlexGrid, a table widget whose row and column numbers include the fixed
 * ones, so data normally starts at row 1 and column 1. Some cases build a bare grid and only call
 * its setters and getters; others need a shown grid, because cell rectangles, scrolling and
 * painted pixels depend on layout. Mouse and key input is sent straight to the widget that would
 * receive it, and the outcome is read back through the grid's getters, its signals, its Qt model
 * and selection model, or a grabbed image. Signal counters are attached after the setup, so they
 * count just the step under test.
 */
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <memory>
#include <vector>

namespace {

using ui::FlexGrid;

// Presses and releases the left button over a cell, on whichever part of the grid shows it.
void ClickCell(FlexGrid& grid, int row, int col, bool doubleClick = false)
{
    // CellRect answers in the grid's coordinates, and childAt then finds the child widget on top
    // at that point. The cell must be scrolled into view, or there may be no child under its
    // centre.
    const QPoint center = grid.CellRect(row, col).center();
    QWidget* target = grid.childAt(center);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on and
    // fails at its own checks.
    ASSERT_NE(target, nullptr);
    // The event needs the position in the receiver's own coordinates, which differ from the grid's
    // whenever the child does not start at the grid's corner.
    const QPointF local = target->mapFrom(&grid, center);
    const QPointF global = target->mapToGlobal(local);
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    // The buttons argument is the state after the event: the left button is down after a press and
    // no button is down after a release.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (doubleClick) {
        // Qt delivers a double click as press, release, double click, release, with no second
        // press. The grid is expected to answer this sequence with one Click and one DblClick.
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

void PressKey(QWidget* widget, int key)
{
    // sendEvent delivers at once and bypasses focus, so the grid needs no active window and its
    // state can be read as soon as this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// A shown grid with a header row, a hidden fixed column and `rows` data rows of three columns.
struct ShownGrid {
    explicit ShownGrid(int rows)
    {
        // The small size is deliberate input for the scrolling cases: 60 rows do not fit in a
        // height of 200 pixels, so the grid has a range to scroll over.
        grid.resize(400, 200);
        std::vector<QStringList> data;
        // Counting from 1 makes the texts match the grid's row numbers, since row 0 is the header:
        // grid row 21 holds "H21", "N21" and "210" in columns 1 to 3.
        for (int r = 1; r <= rows; ++r)
            data.push_back({QString("H%1").arg(r), QString("N%1").arg(r), QString::number(r * 10)});
        grid.Fill({"Hospital #", "Name", "Amount"}, data);
        grid.setColWidth(0, 0);
        grid.show();
        // Lets the pending show and layout events run, so that CellRect and childAt work on the
        // final geometry.
        QApplication::processEvents();
    }
    FlexGrid grid;
};

TEST(FlexGrid, IndicesIncludeTheFixedHeaderRow)
{
    FlexGrid grid;
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);

    grid.setCols(4);
    // A bar separates the columns, and a leading <, > or ^ aligns its column left, right or centre
    // and is not part of the caption. The first caption is a single blank without a mark, so
    // column 0 reads " " and keeps the general alignment.
    grid.setFormatString(" |<Code|<Description|>Amount");
    grid.setTextMatrix(1, 1, "LB001");
    grid.setTextMatrix(1, 3, "150.00");
    EXPECT_EQ(grid.TextMatrix(0, 0), " ");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Code");
    EXPECT_EQ(grid.TextMatrix(0, 3), "Amount");
    EXPECT_EQ(grid.TextMatrix(1, 1), "LB001");
    EXPECT_EQ(grid.TextMatrix(5, 1), "") << "out of range reads empty";
    EXPECT_EQ(grid.ColAlignment(1), FlexGrid::AlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(3), FlexGrid::AlignRightCenter);
    EXPECT_EQ(grid.FixedAlignment(1), FlexGrid::AlignLeftCenter) << "the caption is aligned as its column";
    EXPECT_EQ(grid.ColAlignment(0), FlexGrid::AlignGeneral);
}

TEST(FlexGrid, FormatStringAddsColumnsButNeverRemovesThem)
{
    FlexGrid grid;
    grid.setCols(16);
    grid.setFormatString(" |<CODE|<DESCRIPTION                                      |<QTY|^STAT");
    EXPECT_EQ(grid.Cols(), 16);
    EXPECT_EQ(grid.TextMatrix(0, 4), "STAT");
    EXPECT_EQ(grid.ColAlignment(4), FlexGrid::AlignCenterCenter);
    // The blanks after DESCRIPTION count as caption text; if they were trimmed before measuring,
    // the column would come nowhere near three times the width of CODE.
    EXPECT_GT(grid.ColWidth(2), 3 * grid.ColWidth(1)) << "a column takes its caption's width, blanks included";

    FlexGrid small;
    // The closing bar starts one more, empty caption, which makes five columns. Only the alignment
    // mark is taken off a caption, so the blank after it in "< Patient Name" stays.
    small.setFormatString("  |<Hospital #|<ADM. Num.|< Patient Name|");
    EXPECT_EQ(small.Cols(), 5);
    EXPECT_EQ(small.TextMatrix(0, 3), " Patient Name");
    EXPECT_EQ(small.TextMatrix(0, 4), "");

    // The part after the semicolon names rows down column 0, starting with row 0. Here that row's
    // caption is empty, "First" goes to row 1 and "Second" to row 2, so the grid grows from two
    // rows to three.
    small.setFormatString("|A|B;|First|Second");
    EXPECT_EQ(small.Rows(), 3);
    EXPECT_EQ(small.TextMatrix(1, 0), "First");
    EXPECT_EQ(small.TextMatrix(2, 0), "Second");
}

TEST(FlexGrid, ColumnWidthsAreTwipsAndZeroHides)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setColWidth(1, 1500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    EXPECT_EQ(grid.columnWidth(1), ui::TwipsToPixelsX(1500));
    // Both 0 and 1 hide the column yet must read back as themselves, so ColWidth cannot be worked
    // out from the pixel width of the view.
    for (int twips : {0, 1}) {
        grid.setColWidth(0, twips);
        EXPECT_TRUE(grid.isColumnHidden(0)) << twips;
        EXPECT_EQ(grid.ColWidth(0), twips) << "the width set is what reads back";
    }
    grid.setColWidth(0, 300);
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(0), ui::TwipsToPixelsX(300));
}

TEST(FlexGrid, ChangingRowsKeepsTheTextsThatRemain)
{
    FlexGrid grid;
    grid.setRows(5);
    for (int r = 0; r < 5; ++r)
        grid.setTextMatrix(r, 1, QString("r%1").arg(r));
    // Shrinking from five rows to three drops r3 and r4. Growing to six afterwards must give new
    // empty rows at those places, not bring the old texts back.
    grid.setRows(3);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "r2");
    grid.setRows(6);
    EXPECT_EQ(grid.TextMatrix(0, 1), "r0");
    EXPECT_EQ(grid.TextMatrix(2, 1), "r2");
    EXPECT_EQ(grid.TextMatrix(3, 1), "") << "a row given back is empty";
    EXPECT_EQ(grid.TextMatrix(4, 1), "");

    grid.Clear();
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.TextMatrix(0, 1), "") << "Clear empties the fixed cells too";
}

// However a cell's text is written (the grid's own calls, the item's, a value that is no text), the grid reads what
// was written last and the views hear of every change, so that what is shown is what was written.
TEST(FlexGrid, ACellsTextReadsAndShowsAsWrittenLast)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.resize(300, 120);
    grid.show();
    QApplication::processEvents();
    std::vector<std::pair<int, int>> told;
    // Records the top left cell of each change. Qt lets the slot take fewer arguments than the
    // signal has, so the bottom right cell and the roles are left out.
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& at) { told.emplace_back(at.row(), at.column()); });
    int itemsChanged = 0;
    QObject::connect(&grid, &QTableWidget::itemChanged, [&] { ++itemsChanged; });

    grid.setTextMatrix(1, 1, "first");   // a new cell
    grid.setTextMatrix(1, 1, "second");  // the same cell again
    grid.setTextMatrix(1, 1, "second");  // unchanged: nothing to tell
    EXPECT_EQ(grid.TextMatrix(1, 1), "second");
    EXPECT_EQ(grid.item(1, 1)->text(), "second");
    EXPECT_EQ(grid.item(1, 1)->data(Qt::EditRole).toString(), "second");
    // Three writes, two notices: the repeated "second" must not count. The item's setText, its
    // setData and the last setTextMatrix below then bring the total to five.
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back(), std::make_pair(1, 1));

    grid.item(1, 1)->setText("by the item");
    EXPECT_EQ(grid.TextMatrix(1, 1), "by the item");
    grid.item(1, 1)->setData(Qt::DisplayRole, 42);
    EXPECT_EQ(grid.TextMatrix(1, 1), "42") << "a number shown in the cell";
    // The value keeps its own type and is turned into text only when TextMatrix reads it, so the
    // grid must not assume that a cell's display data is a string.
    EXPECT_EQ(grid.item(1, 1)->data(Qt::DisplayRole).typeId(), QMetaType::Int);
    grid.setTextMatrix(1, 1, "text again");
    EXPECT_EQ(grid.item(1, 1)->data(Qt::DisplayRole).toString(), "text again");
    EXPECT_EQ(told.size(), 5u);
    EXPECT_EQ(itemsChanged, 5);

    grid.setCellBackColor(2, 2, ui::vbRed); // a cell made for its colour has no text
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    // An invalid value, not an empty string: colouring a cell must not leave text data behind,
    // although TextMatrix reads "" either way.
    EXPECT_FALSE(grid.item(2, 2)->data(Qt::DisplayRole).isValid());
    // clone returns a new item that belongs to the caller and to no table, hence the unique_ptr.
    std::unique_ptr<QTableWidgetItem> copy(grid.item(1, 1)->clone());
    EXPECT_EQ(copy->text(), "text again");
}

TEST(FlexGrid, CellColoursAreWindowsColourValues)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    EXPECT_EQ(grid.CellForeColor(1, 1), ui::vbWindowText);
    EXPECT_EQ(grid.CellBackColor(1, 1), ui::vbWindowBackground);
    EXPECT_EQ(grid.CellBackColor(0, 1), ui::vbButtonFace) << "fixed cells";

    grid.setCellBackColor(2, 1, 0xFEE2C5);
    grid.setCellForeColor(2, 1, ui::vbBlue);
    grid.setCellFontBold(2, 2, true);
    grid.setRow(2);
    grid.setCol(2);
    // The overload without a row and column writes to the current cell, so the setRow and setCol
    // calls just above decide that (2, 2) is coloured.
    grid.setCellForeColor(0x008000); // the current cell
    EXPECT_EQ(grid.CellBackColor(2, 1), 0xFEE2C5u);
    EXPECT_EQ(grid.CellForeColor(2, 1), ui::vbBlue);
    EXPECT_EQ(grid.CellForeColor(2, 2), 0x008000u);
    EXPECT_TRUE(grid.CellFontBold(2, 2));
    EXPECT_FALSE(grid.CellFontBold(2, 1));

    // What is painted is the colour the value names: 0xFEE2C5 is red 197, green 226, blue 254.
    grid.resize(300, 150);
    grid.setCol(1); // the single current cell is not highlighted, but keep it off the painted cell anyway
    const QRect cell = grid.CellRect(2, 1);
    const QImage image = grid.grab().toImage();
    // The sample is taken just inside the top left corner, clear of the cell's border. The cell
    // holds no text that could cover it.
    EXPECT_EQ(QColor(image.pixel(cell.left() + 3, cell.top() + 2)), QColor(197, 226, 254));

    grid.Clear();
    EXPECT_EQ(grid.CellBackColor(2, 1), ui::vbWindowBackground) << "Clear forgets the cell colours";
    EXPECT_FALSE(grid.CellFontBold(2, 2));
}

TEST(FlexGrid, AddItemAndRemoveItem)
{
    FlexGrid grid;
    grid.setCols(3);
    // A new grid already has an empty data row, so this item is appended as row 2. The next one is
    // inserted before row 2 and pushes it to row 3, giving four rows: header, empty, XR001, CBC.
    grid.AddItem("1\tLB001\tCBC");
    grid.AddItem("2\tXR001\tCHEST PA", 2);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 1), "XR001") << "cells from column 0 on, inserted before row 2";
    EXPECT_EQ(grid.TextMatrix(3, 2), "CBC");

    grid.setRow(3);
    // Removes the empty row 1, so CBC moves from row 3 to row 2 and the current row has to move
    // with it.
    EXPECT_TRUE(grid.RemoveItem(1));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Row(), 2) << "the current row follows its row";
    EXPECT_EQ(grid.TextMatrix(2, 2), "CBC");
    EXPECT_FALSE(grid.RemoveItem(0)) << "the fixed row stays";
    // Takes away CBC, which leaves XR001 as the only data row; that is why the next call is
    // refused and the count stays at 2.
    EXPECT_TRUE(grid.RemoveItem(2));
    EXPECT_FALSE(grid.RemoveItem(1)) << "the last data row cannot be removed";
    EXPECT_EQ(grid.Rows(), 2);
}

TEST(FlexGrid, FillShowsTheResultBelowTheHeaderRow)
{
    FlexGrid grid;
    grid.setColWidth(1, 2000);
    // Two captions give three columns, because the fixed column 0 comes on top and gets no
    // caption. The third record has one value only, to cover short rows.
    grid.Fill({"HospNum", "IdNum"}, {{"0001", "ER1"}, {"0002", "ER2"}, {"0003"}});
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), "HospNum");
    EXPECT_EQ(grid.TextMatrix(0, 2), "IdNum");
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 2), "ER2");
    EXPECT_EQ(grid.TextMatrix(3, 2), "") << "a short row leaves its last cells empty";
    EXPECT_EQ(grid.ColWidth(1), 2000) << "widths stay";

    grid.Fill({"HospNum", "IdNum"}, {});
    // This keeps the same floor as RemoveItem: the header and at least one data row. Callers
    // therefore cannot tell an empty result from the row count alone.
    EXPECT_EQ(grid.Rows(), 2) << "an empty result leaves one empty data row";
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(grid.TextMatrix(0, 2), "IdNum");
}

// A fill writes every cell in one pass: the views hear of the change once, whatever the number of cells, and then
// show every cell's text and colour; rows added during the fill reach the views at once.
TEST(FlexGrid, AFillTellsTheViewsOnceAndThenShowsEveryCell)
{
    FlexGrid grid;
    grid.resize(400, 300);
    grid.show();
    QApplication::processEvents();
    int told = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, [&] { ++told; });

    std::vector<QStringList> rows;
    for (int r = 1; r <= 40; ++r)
        rows.push_back({QString("H%1").arg(r), QString("N%1").arg(r)});
    grid.Fill({"HospNum", "Name"}, rows);
    EXPECT_EQ(told, 1) << "a fill of 80 cells";
    EXPECT_EQ(grid.TextMatrix(40, 2), "N40");

    told = 0;
    {
        // The hold lasts until the closing brace, where its destructor ends it and the views get
        // their single notice. The count is therefore read after the block.
        const FlexGrid::FillHold hold(grid);
        EXPECT_TRUE(grid.Filling());
        grid.setRows(61);
        // Only cell changes are held back. Row insertions have to reach the views at once, or
        // their row count would disagree with the model's.
        EXPECT_EQ(grid.verticalHeader()->count(), 61) << "the view knows the new rows during the fill";
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = 1; c < grid.Cols(); ++c) {
                grid.setTextMatrix(r, c, QString("%1-%2").arg(r).arg(c));
                grid.setCellBackColor(r, c, ui::vbRed);
                grid.setCellFontBold(r, c, r % 2 == 0);
            }
        // This one is destroyed before the outer hold, as locals go in reverse order. Its end must
        // not release the notice, or the total would be two instead of one.
        const FlexGrid::FillHold inner(grid); // holds nest
        grid.setCellForeColor(1, 1, ui::vbBlue);
    }
    EXPECT_FALSE(grid.Filling());
    // 60 data rows by 2 columns by 3 setters make the 360 changes, and the blue text colour set
    // under the inner hold joins the same notice.
    EXPECT_EQ(told, 1) << "360 cell changes";
    EXPECT_EQ(grid.TextMatrix(60, 2), "60-2");
    EXPECT_TRUE(grid.CellFontBold(60, 2));
    EXPECT_EQ(grid.CellForeColor(1, 1), ui::vbBlue);
    QApplication::processEvents();
    const QRect cell = grid.CellRect(2, 2);
    const QImage shown = grid.grab().toImage();
    EXPECT_EQ(shown.pixelColor(cell.right() - 2, cell.center().y()), ui::FromWinColor(ui::vbRed)) << "drawn after the fill";
}

// Everything a window can read of a grid: its shape, each cell's text and look, widths, the current cell and the
// selection as the views hold them.
QStringList Snapshot(const FlexGrid& grid)
{
    QStringList out;
    // The order matters: shape, current cell and view's current cell are the first three entries,
    // and ClearAndFillKeepTheModel compares exactly those with mid(0, 3).
    out << QString("shape %1x%2 fixed %3,%4").arg(grid.Rows()).arg(grid.Cols()).arg(grid.FixedRows()).arg(grid.FixedCols());
    out << QString("current %1,%2 sel %3,%4").arg(grid.Row()).arg(grid.Col()).arg(grid.RowSel()).arg(grid.ColSel());
    // The selection model keeps a current index of its own, so it is recorded next to Row and Col
    // to show up any drift between the two.
    const QModelIndex current = grid.selectionModel()->currentIndex();
    out << QString("view current %1,%2").arg(current.row()).arg(current.column());
    for (int c = 0; c < grid.Cols(); ++c)
        out << QString("col %1 width %2 hidden %3 align %4/%5")
                   .arg(c).arg(grid.ColWidth(c)).arg(grid.isColumnHidden(c)).arg(grid.ColAlignment(c)).arg(grid.FixedAlignment(c));
    // The cell's text is put in before the later arg calls, which would take something like %4
    // inside it for a place marker. Texts used with a snapshot should hold no percent signs.
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            out << QString("%1,%2 '%3' %4 %5 %6 %7")
                       .arg(r).arg(c).arg(grid.TextMatrix(r, c))
                       .arg(grid.CellBackColor(r, c), 0, 16).arg(grid.CellForeColor(r, c), 0, 16)
                       .arg(grid.CellFontBold(r, c)).arg(grid.selectionModel()->isSelected(grid.model()->index(r, c)));
    return out;
}

// Every third row has a null second value, so the comparisons cover empty cells too: Rows(3, "B")
// gives B1 with 25, B2 with 50 and B3 with nothing. A count of 0 gives no rows.
std::vector<QStringList> Rows(int count, const QString& tag)
{
    std::vector<QStringList> rows;
    for (int r = 1; r <= count; ++r)
        rows.push_back({QString("%1%2").arg(tag).arg(r), r % 3 ? QString::number(r * 25) : QString()});
    return rows;
}

// A grid cleared or filled again after use reads exactly as a new grid given the same fill, whether the new result
// has as many rows as the old one, fewer, more or none, with looks or without.
TEST(FlexGrid, AGridFilledAgainReadsAsANewGrid)
{
    struct Case {
        int before;
        int after;
        bool looks;
    } const cases[] = {{12, 12, true}, {12, 12, false}, {12, 3, true}, {3, 12, false}, {5, 0, true}, {0, 4, false}};
    const QString format = " |<Code|>Amount|^Stat";
    for (const Case& c : cases) {
        const std::vector<QStringList> rows = Rows(c.after, "B");
        // Stays empty when the case has no looks. The earlier fill of the used grid has them
        // wherever it has rows, so a colour or bold font left over would show in the snapshot.
        std::vector<FlexGrid::RowLook> looks;
        if (c.looks)
            for (int r = 0; r < c.after; ++r)
                looks.push_back({r % 2 ? ui::vbRed : ui::vbWindowBackground, ui::vbBlue, r == 1});
        // Both grids get the same setup, so any difference comes from the earlier use. The width
        // of column 0 is set after the format string, which would otherwise give it its caption's
        // width again.
        auto prepare = [&](FlexGrid& grid) {
            grid.setFormatString(format);
            grid.setColWidth(0, 0);
            grid.setSelectionModeByRow(true);
        };

        FlexGrid fresh;
        prepare(fresh);
        fresh.Fill({"Code", "Amount"}, rows, looks);

        FlexGrid used;
        prepare(used);
        // One identical look for each old row; with no old rows the vector is empty.
        std::vector<FlexGrid::RowLook> oldLooks(std::size_t(c.before), {ui::vbYellow, ui::vbRed, true});
        used.Fill({"Code", "Amount", "Stat"}, Rows(c.before, "A"), oldLooks);
        used.setCellBackColor(0, 1, ui::vbRed);
        // Leaves the current cell on the last row with the selection stretched back to row 1, so
        // the second fill has to put both back to where a new grid has them.
        used.setRow(used.Rows() - 1);
        used.setRowSel(1);
        used.Clear();
        EXPECT_EQ(used.TextMatrix(0, 1), "") << c.before;
        EXPECT_EQ(used.CellBackColor(1, 1), ui::vbWindowBackground) << c.before;
        // With before at 0 the fill still leaves one empty data row, so the last row is 1; with 12
        // it is 12.
        EXPECT_EQ(used.Row(), std::max(c.before, 1)) << "Clear keeps the current cell";
        used.Fill({"Code", "Amount"}, rows, looks);

        EXPECT_EQ(Snapshot(used), Snapshot(fresh)) << c.before << " rows, then " << c.after;
    }
}

// Clear and Fill change the cells' data, not the model: the views are never reset (which would lay them out again
// at once and lose their current cell), only told that cells changed; the current cell, the selection and the
// scrolling stay on a Clear.
TEST(FlexGrid, ClearAndFillKeepTheModel)
{
    // Gives 41 rows, enough to scroll. The selection set below runs from row 12 to row 14 across
    // whole rows, and its far corner (14, 3) is checked after the Clear.
    ShownGrid shown(40);
    FlexGrid& grid = shown.grid;
    grid.setSelectionModeByRow(true);
    grid.setTopRow(10);
    grid.setRow(12);
    grid.setRowSel(14);
    int resets = 0;
    int told = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged, [&] { ++told; });

    const QStringList before = Snapshot(grid);
    grid.Clear();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(told, 1) << "one change for the whole grid";
    EXPECT_EQ(grid.TextMatrix(12, 2), "");
    EXPECT_EQ(grid.TopRow(), 10);
    const QStringList after = Snapshot(grid);
    EXPECT_EQ(after.mid(0, 3), before.mid(0, 3)) << "shape, current cell and the view's current cell";
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(14, 3))) << "the selection stays";

    told = 0;
    // The cells are already empty, so this Clear must not send the views a notice that would only
    // make them repaint.
    grid.Clear();
    EXPECT_EQ(told, 0) << "an empty grid cleared again changes nothing";

    grid.Fill({"Hospital #", "Name", "Amount"}, Rows(40, "H"));
    grid.Fill({"Hospital #", "Name", "Amount"}, Rows(7, "H"));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(grid.TextMatrix(7, 1), "H7");
    // The header plus seven data rows, down from 41. The removal must be announced as such, since
    // no reset is allowed to make the views count again.
    EXPECT_EQ(grid.verticalHeader()->count(), 8) << "the views know the rows removed";
}

// A format string set again in the same font keeps the widths it measured, and still gives every column its caption's
// width; new captions or another font are measured again.
TEST(FlexGrid, AFormatStringSetAgainIsNotMeasuredAgain)
{
    const QString format = " |<Code|<Description of the item|>Amount";
    FlexGrid grid;
    grid.setFormatString(format);
    const int code = grid.ColWidth(1);
    const int description = grid.ColWidth(2);
    // Spoils the measured width, and Clear empties the captions, so setting the same string must
    // restore both even though it measures nothing.
    grid.setColWidth(2, 100);
    grid.Clear();

    // The counter belongs to the class, not to one grid, so only its change from this reading
    // means anything.
    const long measured = FlexGrid::CaptionMeasures();
    grid.setFormatString(format);
    EXPECT_EQ(FlexGrid::CaptionMeasures(), measured);
    EXPECT_EQ(grid.ColWidth(2), description) << "the caption's width again";
    EXPECT_EQ(grid.TextMatrix(0, 2), "Description of the item");

    grid.setFormatString(" |<Code|<Description|>Amount");
    EXPECT_GT(FlexGrid::CaptionMeasures(), measured);
    EXPECT_LT(grid.ColWidth(2), description);

    QFont larger = grid.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    grid.setFont(larger);
    // This string was measured before in the smaller font. Widths kept for it are valid only
    // together with that font, so reusing them on the text alone would fail the checks below.
    grid.setFormatString(format);
    EXPECT_GT(grid.ColWidth(1), code) << "measured in the new font";
    EXPECT_GT(grid.ColWidth(2), description);
}

// Each cell event with the current cell at the time it came.
struct CellEvents {
    // The lambdas hold this, and the connections last as long as the grid. The object must stay in
    // place and alive while the grid can raise events, so declare it after the grid and do not
    // copy it.
    explicit CellEvents(FlexGrid& g) : grid(g)
    {
        QObject::connect(&grid, &FlexGrid::LeaveCell, [this] { log << QString("leave %1,%2").arg(grid.Row()).arg(grid.Col()); });
        QObject::connect(&grid, &FlexGrid::EnterCell, [this] { log << QString("enter %1,%2").arg(grid.Row()).arg(grid.Col()); });
        QObject::connect(&grid, &FlexGrid::Click, [this] { log << "click"; });
        QObject::connect(&grid, &FlexGrid::DblClick, [this] { log << "dblclick"; });
    }
    FlexGrid& grid;
    QStringList log;
};

TEST(FlexGrid, ChangingTheCurrentCellRaisesLeaveThenEnter)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(4);
    CellEvents events(grid);
    grid.setRow(3);
    grid.setCol(2);
    grid.setRow(3); // no change, no events
    // LeaveCell comes while Row and Col still hold the old cell and EnterCell once they hold the
    // new one. Setting the row and then the column therefore passes through 3,1 and gives two
    // pairs.
    EXPECT_EQ(events.log, QStringList({"leave 1,1", "enter 3,1", "leave 3,1", "enter 3,2"}));
    grid.setColSel(3);
    EXPECT_EQ(grid.ColSel(), 3);
    grid.setRow(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 2) << "setting Row resets the selection to the current cell";
}

TEST(FlexGrid, ClickSetsMouseRowAndTheCurrentCell)
{
    ShownGrid shown(5);
    FlexGrid& grid = shown.grid;
    CellEvents events(grid);
    ClickCell(grid, 3, 2);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
    // A click changes row and column in one step, so there is a single leave and enter pair with
    // no stop at 3,1, and Click comes last, when Row and Col are already the clicked cell.
    EXPECT_EQ(events.log, QStringList({"leave 1,1", "enter 3,2", "click"}));

    events.log.clear();
    ClickCell(grid, 0, 2, true);
    EXPECT_EQ(grid.MouseRow(), 0) << "the header row answers as row 0";
    EXPECT_EQ(grid.Row(), 3) << "a click on a fixed cell does not move the current cell";
    EXPECT_EQ(events.log, QStringList({"click", "dblclick"}));
}

TEST(FlexGrid, HeaderRowStaysInPlaceWhenTheRowsScroll)
{
    ShownGrid shown(60);
    FlexGrid& grid = shown.grid;
    const QRect headerBefore = grid.CellRect(0, 1);
    grid.setTopRow(20);
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_EQ(grid.CellRect(0, 1), headerBefore);
    // QRect's bottom is the last pixel row inside the rectangle, so the next row starts one
    // further down.
    EXPECT_EQ(grid.CellRect(20, 1).top(), headerBefore.bottom() + 1) << "row 20 shows right below the header";
    ClickCell(grid, 0, 1);
    EXPECT_EQ(grid.MouseRow(), 0);
    ClickCell(grid, 21, 1);
    EXPECT_EQ(grid.MouseRow(), 21);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 1), "H21");
}

// The header row is drawn from the grid's own cells: a colour set after the grid shows, a column scrolled sideways
// and a taller header row all show in it, and it stays above the data rows.
TEST(FlexGrid, TheHeaderRowShowsWhatIsSetAndFollowsTheColumns)
{
    ShownGrid shown(5);
    FlexGrid& grid = shown.grid;
    // Three columns of 250 pixels need 750 in a grid 400 wide, which gives the horizontal scroll
    // bar a range to move in.
    for (int c = 1; c <= 3; ++c)
        grid.setColWidth(c, ui::PixelsToTwipsX(250));
    grid.setCellBackColor(0, 3, ui::vbRed);
    grid.setRowHeightTwips(0, ui::PixelsToTwipsY(40));
    QApplication::processEvents();
    // Each call grabs a new image and asks for the rectangle again, so it can be used before and
    // after scrolling. The column must be in view for its pixel to lie inside the image.
    auto headerColour = [&grid](int col) {
        const QRect cell = grid.CellRect(0, col);
        const QImage image = grid.grab().toImage();
        return image.pixelColor(cell.left() + 4, cell.top() + 3);
    };
    EXPECT_EQ(grid.CellRect(0, 1).height(), 40);
    EXPECT_EQ(grid.CellRect(1, 1).top(), grid.CellRect(0, 1).bottom() + 1) << "the data rows start below it";
    EXPECT_EQ(headerColour(1), ui::FromWinColor(ui::vbButtonFace));
    const int before = grid.CellRect(0, 3).left();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(grid.CellRect(0, 3).left(), grid.CellRect(1, 3).left()) << "the header scrolls with its column";
    EXPECT_LT(grid.CellRect(0, 3).left(), before);
    // Column 3 starts at about pixel 500 before scrolling, outside the visible width, so its
    // colour can only be sampled here.
    EXPECT_EQ(headerColour(3), ui::FromWinColor(ui::vbRed));
    ClickCell(grid, 0, 3);
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), 3);
}

TEST(FlexGrid, ArrowKeysMoveTheCurrentCellUnlessKeyDownStopsThem)
{
    ShownGrid shown(5);
    FlexGrid& grid = shown.grid;
    int stopCode = 0;
    QList<int> codes;
    // The key code comes by reference: a handler that sets it to 0 cancels the grid's own
    // handling. The code is logged first, so stopped keys appear in the list too.
    QObject::connect(&grid, &FlexGrid::KeyDown, [&](int& keyCode, int) {
        codes << keyCode;
        if (keyCode == stopCode)
            keyCode = 0;
    });
    PressKey(&grid, Qt::Key_Down);
    PressKey(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    PressKey(&grid, Qt::Key_Left);
    PressKey(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 1) << "never onto the hidden fixed column";
    PressKey(&grid, Qt::Key_Up);
    PressKey(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1) << "never onto the header row";
    // 40 is the code the handler receives for the down arrow, not Qt's own key value. Until now
    // stopCode was 0, which matched no key sent.
    stopCode = 40;
    PressKey(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 1);
    // Seven keys, seven codes: KeyDown also comes for the second Left and the second Up, which
    // find the cell at the edge and move nothing.
    EXPECT_EQ(codes, QList<int>({40, 39, 37, 37, 38, 38, 40}));
}

TEST(FlexGrid, RowSelectionHighlightsTheWholeRow)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.setSelectionModeByRow(true);
    grid.setRow(2);
    // Selecting by row stretches the selection to the last column, 3 of 0 to 3, as soon as the row
    // is set. In the default mode setRow would leave ColSel on the current column.
    EXPECT_EQ(grid.ColSel(), 3);
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(2, 1)));
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(2, 3)));
    EXPECT_FALSE(grid.selectionModel()->isSelected(grid.model()->index(1, 1)));
}

} // namespace
