#pragma once

// The flex grid of the station's windows, with the old grid's semantics:
//  - Rows and Cols count the fixed rows and columns; row 0 is a real row (the header row when FixedRows is 1), so
//    TextMatrix(0, c) is the header of column c. Fixed rows stay at the top when the grid scrolls.
//  - Widths and heights are in twips; a column 0 twips wide (or narrower than a pixel) is hidden.
//  - Colours are Windows colour values (ui/Units.h), kept exactly as set.
//  - The user never edits a cell: the program writes them.
//  - Every change of the current cell, by the program or by the user, raises LeaveCell (the old cell still
//    current), then EnterCell and RowColChange (the new cell current). Setting Row or Col also resets the
//    selection to the current cell.

#include <QFont>
#include <QStringList>
#include <QTableWidget>

#include <vector>

class QPainter;

namespace ui {

class FlexGridDelegate;
class FlexGridFixedRows;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // The old alignment values.
    enum Alignment {
        AlignLeftTop = 0,
        AlignLeftCenter = 1,
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignCenterCenter = 4,
        AlignCenterBottom = 5,
        AlignRightTop = 6,
        AlignRightCenter = 7,
        AlignRightBottom = 8,
        AlignGeneral = 9, // text to the left, numbers to the right
    };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // ---- Size ----
    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    // ---- Texts ----
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    // "<Code|^Status|>Amount": one part per column from column 0 on, its text the caption in row 0 and its first
    // character the alignment of the column and its caption ("<" left, "^" centre, ">" right; none: unchanged);
    // each column takes the width of its caption. Columns are added when the string has more parts than the grid has
    // columns, never removed. After ";" come the captions of rows 1, 2 ... in column 0 (the first part is the
    // corner and is ignored).
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& format);
    // How many captions format strings have measured in this process: a format string set again on a grid in the
    // same font reuses the widths it measured the last time.
    static long CaptionMeasures();
    // Empties every cell (fixed ones included) and forgets their colours and bold; sizes, widths and alignments stay,
    // and so do the current cell and the selection. The views hear of it as a change of the cells' data, never as a
    // new model.
    void Clear();
    // Appends a row (or inserts it before `index`), its cells from column 0 on given by the tab-separated texts.
    void AddItem(const QString& item, int index = -1);
    // Removes a data row; false (and nothing happens) for a fixed row, a row out of range, or the last data row.
    bool RemoveItem(int row);
    // Shows a result: one column per result column from the first non-fixed column on, the column names in the
    // header row, one row per result row (an empty result leaves one empty data row). Existing widths and
    // alignments stay; the current cell becomes the first data cell, without cell events.
    void Fill(const QStringList& headers, const std::vector<QStringList>& rows);
    // The colours and bold of one data row's cells from the first non-fixed column on.
    struct RowLook {
        quint32 back = 0;
        quint32 fore = 0;
        bool bold = false;
    };
    // The same, each data row taking looks[r] (as setCellBackColor, setCellForeColor and setCellFontBold give them)
    // as its cells are made: every cell is set once.
    void Fill(const QStringList& headers, const std::vector<QStringList>& rows, const std::vector<RowLook>& looks);

    // ---- Layout, in twips ----
    int ColWidth(int col) const;
    void setColWidth(int col, int twips); // -1: the default width
    int RowHeight(int row) const;
    void setRowHeightTwips(int row, int twips);
    int RowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);
    // Position of a column's left edge and a row's top edge, from the grid's own top-left corner, scrolling
    // included.
    int ColPos(int col) const;
    int RowPos(int row) const;
    // The current cell, in twips from the grid's top-left corner.
    int CellLeft() const { return ColPos(col_); }
    int CellTop() const { return RowPos(row_); }
    int CellWidth() const;
    int CellHeight() const;
    // A cell's rectangle in pixels, in the grid's own coordinates.
    QRect CellRect(int row, int col) const;

    // ---- Current cell, selection, scrolling ----
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    bool SelectionModeByRow() const { return byRow_; }
    void setSelectionModeByRow(bool byRow);
    // Row and column under the mouse at the last mouse event (-1 before any).
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // The first data row shown below the fixed rows.
    int TopRow() const;
    void setTopRow(int row);

    // ---- Colours and fonts (Windows colour values) ----
    quint32 CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, quint32 color);
    quint32 CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, quint32 color);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // The same for the current cell.
    quint32 CellBackColor() const { return CellBackColor(row_, col_); }
    void setCellBackColor(quint32 color) { setCellBackColor(row_, col_, color); }
    quint32 CellForeColor() const { return CellForeColor(row_, col_); }
    void setCellForeColor(quint32 color) { setCellForeColor(row_, col_, color); }
    bool CellFontBold() const { return CellFontBold(row_, col_); }
    void setCellFontBold(bool bold) { setCellFontBold(row_, col_, bold); }

    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 color);
    quint32 BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(quint32 color);
    quint32 ForeColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(quint32 color);
    quint32 BackColorSel() const { return backColorSel_; }
    void setBackColorSel(quint32 color);
    quint32 ForeColorSel() const { return foreColorSel_; }
    void setForeColorSel(quint32 color);

    // Drawing suspended while false.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // A fill of many cells in one pass: while a FillHold lives, cells take their texts, colours and bold without
    // the views hearing of each cell, and nothing is drawn; when the outermost hold ends the views hear of the whole
    // grid once and it is drawn once. Rows and columns added or removed meanwhile reach the views at once.
    class FillHold {
    public:
        explicit FillHold(FlexGrid& grid) : grid_(grid) { grid_.BeginFill(); }
        ~FillHold() { grid_.EndFill(); }
        FillHold(const FillHold&) = delete;
        FillHold& operator=(const FillHold&) = delete;

    private:
        FlexGrid& grid_;
    };
    bool Filling() const { return fillDepth_ > 0; }

    // Draws the fixed rows again (after a change that only they show).
    void UpdateFixedRows();

signals:
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Click();
    void DblClick();
    // References, as the old handlers: set to 0 to stop the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips from the grid's corner.
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void Scroll();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FlexGridDelegate;
    friend class FlexGridFixedRows;
    enum class MouseKind { Press, Move, Release, DoubleClick };

    void BeginFill();
    void EndFill();
    // Deletes every cell's item; the views hear of it once, or at the end of the fill when one is running.
    void DropItems();
    // Runs a change of the rows or columns with the model's signals heard, also inside a fill.
    template <typename F>
    void ChangeShape(F&& change);

    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool ValidCell(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < Cols(); }
    QTableWidgetItem* Item(int row, int col);
    void MoveTo(int row, int col);
    void SetCurrentSilently(int row, int col);
    void ClampCurrent();
    void SyncSelection();
    void ResizeColumnData();
    void ApplyColumnWidth(int col);
    void ApplyFixedRowHiding(int first, int last);
    void LayoutFixedView();
    // The fixed rows: their heights in pixels, the row at a height of their strip (-1 below them), their paint.
    int FixedRowHeight(int row) const;
    int FixedRowAt(int y) const;
    void PaintFixedRows(QPainter& painter, const QRect& area);
    void SyncFixedViewColumns();
    int VisibleColumnFrom(int col, int step) const;
    void EnsureVisible(int row, int col);
    // Mouse events on the data area (from the viewport) and on the fixed rows (from their view).
    void HandleMouse(MouseKind kind, QMouseEvent* event, int row, int col, const QPoint& gridPos);
    int RowAtData(int viewportY) const;
    int ColAtData(int viewportX) const;
    int NumericAlignment(int alignment, const QString& text) const;

    FlexGridDelegate* delegate_ = nullptr;
    FlexGridFixedRows* fixedRowsView_ = nullptr; // shows the fixed rows above the scrolling data rows
    std::vector<int> fixedHeights_;               // pixels; rows without one have the default height
    int defaultRowPx_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    bool byRow_ = false;
    bool redraw_ = true;
    bool pressedOnGrid_ = false;
    int fillDepth_ = 0;
    int rowHeightMin_ = 0;
    QString formatString_;
    // The caption widths, in pixels, of the last format string's column part, and the font they were measured in.
    QString captionColumns_;
    QFont captionFont_;
    std::vector<int> captionPixels_;
    std::vector<int> colTwips_;  // -1: default width
    std::vector<int> colAlign_;
    std::vector<int> fixedAlign_;
    quint32 backColor_;
    quint32 foreColor_;
    quint32 backColorFixed_;
    quint32 foreColorFixed_;
    quint32 backColorSel_;
    quint32 foreColorSel_;
};

} // namespace ui
