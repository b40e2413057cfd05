#pragma once

// The keyboard entry grid of the station's request, ward-order, charge, assessment and receivable windows: a flex
// grid whose cells the user never edits directly, and one text box, the cell editor, that floats over the current
// cell and is the only place where the user types. Each window gives the grid a policy: which columns the editor
// works on, their length limits and key filters, what Enter confirms in each column and where the editor goes
// afterwards, what Home, End, Up, Down, F3, Delete and Esc do. The grid keeps the parts every window shares:
//
//  - placing the editor over a cell (PutTextBox: the row is scrolled into view first, the editor follows its cell
//    when the grid scrolls or resizes, and the cell's value comes in selected, and the first key typed
//    replaces it; see CellEditorRule), the cell-entry handling (EnterCell) and the leaving of a cell
//    (LeaveCell: the editor is hidden and emptied, text not confirmed with Enter is dropped, and a complete row gets
//    the next open row below it);
//  - the open entry row: AddRow appends a row only while the last row is complete, so at most one incomplete row
//    stands at the end; DeleteRow empties the first data row or removes any other;
//  - the exempt columns (ExcemptCols): column numbers the editor skips, set by the window;
//  - the guard around the handlers: while a key or cell handler runs (and shows a modal box, a pick list, a
//    dialog), keys typed into the editor or the window and mouse presses on the grid are dropped, and a move made
//    of a row and a column change runs one LeaveCell and one EnterCell, so that nothing runs twice.
//
// Rows and columns are the grid's own (row 0 the header). The grid must sit in its window when the entry grid is
// made: the window's keys are watched from then on.

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace ui {

class CellEditorRule;
class EntryGrid;
class FlexGrid;

// What one window's entry grid does. The defaults are the simplest grid: every column free, no limits, Enter moves
// right, F3 deletes the current row.
class EntryGridPolicy {
public:
    virtual ~EntryGridPolicy();

    // ---- Columns
    // The editor's length limit in a column; 0 for none.
    virtual int MaxLength(int /*col*/) const { return 0; }
    // Keys limited to the digits, ".", "/" and Backspace (and Tab, so that the box can be left).
    virtual bool NumericCol(int /*col*/) const { return false; }
    // Enter and End move right at most to this column.
    virtual int LastEntryCol(const EntryGrid& grid) const;
    // Enter in a column left of this one, or leaving such a cell, on a complete row adds the next open row.
    virtual int AddRowBeforeCol() const { return 8; }
    // Home, End and Enter pass over the column (default: the column is exempt).
    virtual bool Skipped(const EntryGrid& grid, int col) const;

    // ---- Cells
    // The editor is laid out over the cell (default: the column is not skipped).
    virtual bool EditorOver(const EntryGrid& grid, int row, int col) const;
    // The row is not ready for the column: the editor is left where it is, hidden, without the cell's text.
    virtual bool Blocked(const EntryGrid& /*grid*/, int /*row*/, int /*col*/) const { return false; }
    // The prompt shown for the column; nullopt leaves the prompt as it is.
    virtual std::optional<QString> Prompt(int /*col*/) const { return std::nullopt; }
    // A complete row gets the next open row below it.
    virtual bool CompleteRow(const EntryGrid& grid, int row) const;
    // Runs first in the cell-entry handling; false ends it there (the editor stays hidden). The place to set exempt
    // columns that depend on the current row.
    virtual bool BeforeEnterCell(EntryGrid& /*grid*/) { return true; }
    // A new row is scrolled to the top of the grid.
    virtual bool ScrollToNewRow() const { return false; }
    // AddRow may append one more row (a window with a row limit says no at the limit).
    virtual bool CanAddRow(const EntryGrid& /*grid*/) const { return true; }
    // DeleteRow on the first data row empties its number (column 0) too.
    virtual bool DeleteEmptiesNumber() const { return false; }

    // ---- Keys of the editor
    // Enter's own work in the column it was pressed in; false stops the key there (the rule has shown its message
    // and placed the editor itself).
    virtual bool EnterRule(EntryGrid& /*grid*/, int /*col*/) { return true; }
    // After Enter in the column the row is finished: the editor goes to column 1, of the next row when there is one.
    virtual bool RowFinished(const EntryGrid& grid, int col) const;
    // Home and End move the editor to the previous or the next column that is not skipped.
    virtual bool HomeEnd() const { return false; }
    // Left and Right first load the cell's text into the editor again, then move the caret.
    virtual bool ReloadOnLeftRight() const { return false; }
    // After Home, End, Up, Down and Enter the cell-entry handling runs on the current cell even when the key moved
    // nothing (the text typed and not confirmed is dropped); otherwise only a move runs it.
    virtual bool ReenterAfterEveryKey() const { return false; }
    // Up or Down may take the editor from the current row to `toRow`.
    virtual bool CanMoveRow(const EntryGrid& /*grid*/, int /*toRow*/) const { return true; }
    // A character typed into a column that is not numeric; 0 drops it. Default: letters become capitals.
    virtual int TypedKey(const EntryGrid& grid, int col, int keyAscii) const;

    // ---- Keys of the window (seen before the control with the focus)
    // A key anywhere in the window; true when the window has handled it (it goes no further). Default: F3 deletes
    // the current row.
    virtual bool WindowKeyDown(EntryGrid& grid, int keyCode, int shift);
    // A character anywhere in the window; 0 drops it. Default: unchanged.
    virtual int WindowKeyPress(int keyAscii) const { return keyAscii; }

    // An error that reached the grid from a handler: shown, and the key or cell handling ends.
    virtual void ReportError(const std::exception& error);
};

class EntryGrid : public QObject {
    Q_OBJECT
public:
    // Works on the grid with the policy (which must live as long as this object); the editor is made beside the
    // grid, in the grid's parent, over it. The prompt label may be null.
    EntryGrid(FlexGrid* grid, EntryGridPolicy& policy, QLabel* prompt = nullptr);
    ~EntryGrid() override;

    FlexGrid* Grid() const;
    QLineEdit* txtEntry() const { return editor_; }
    QLabel* lblMessage() const;
    EntryGridPolicy& Policy() const { return policy_; }
    // How the editor takes keys: the cell's value it opened with is replaced by the first key typed, unless F2, a
    // double-click, a click or a caret key turned to editing in place (the rule every entry grid shares).
    CellEditorRule& EditorRule() const { return *rule_; }

    // ---- Exempt columns: a fixed number of slots, each holding a column number (0 for an unused slot, which
    // makes column 0 exempt, as it is never edited anyway).
    void SetExemptSlots(int count);
    int ExemptSlots() const { return int(exempt_.size()); }
    void SetExempt(int slot, int col);
    int Exempt(int slot) const;
    bool ExcemptCol(int col) const;

    // The number written into column 0 of the next appended row.
    int NextRowNo = 1;

    // ---- Procedures
    // After the window has laid out the grid: the current cell becomes (first data row, column 1), the editor
    // takes the grid's cell height and is placed over that cell.
    void Start();
    // Lays the editor over the cell and prompts for its column, as the policy says; the editor's text becomes the
    // cell's text unless the row is not ready for the column.
    void PutTextBox(int col, int row);
    // The cell-entry handling on the current cell: the policy's first step, the editor's length limit, the cell's
    // text all selected, PutTextBox, and the focus when the editor is shown.
    void EnterCellSteps();
    bool CompleteRow(int row) const { return policy_.CompleteRow(*this, row); }
    // Appends the next open row when the row is complete, unless an incomplete last row already waits.
    void AddRow(int row);
    // Empties the first data row (columns 1 on) or removes any other row; then the editor goes to column 1 of the
    // last row. Nothing is asked.
    void DeleteRow(int row);
    // Any cell of columns 1 on of the row holds text that is not blank.
    bool QualifiedRow(int row) const;
    // Makes the cell current: one LeaveCell for the cell left and one EnterCell for the cell entered, also when
    // both the row and the column change. Nothing happens for the current cell.
    void MoveTo(int row, int col);
    // The first column from `from` on in the direction (+1 or -1), up to the policy's last entry column or down to
    // column 1, that is not skipped; -1 when there is none.
    int NextFreeCol(int from, int step) const;

    // True while a key or cell handler of this grid runs.
    bool Busy() const { return busy_ > 0; }

    // The editor's keys as the editor's KeyDown and KeyPress see them (set to 0 to stop or drop); the window's as its
    // KeyDown and KeyPress see them. Called by the key hooks; tests may call them directly.
    void txtEntry_KeyDown(int& keyCode, int shift);
    void txtEntry_KeyPress(int& keyAscii);
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyPress(int& keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BusyScope;
    void mshflexEntry_EnterCell();
    void mshflexEntry_LeaveCell();
    void ApplyLimit(int col);
    void ScrollIntoView(int row, int col);
    void LayEditorOver(int row, int col);
    void FollowCurrentCell();
    template <class F>
    void Guard(F&& f);

    FlexGrid* grid_; // this object is the grid's child: it goes with the grid
    QObject* viewport_ = nullptr;
    EntryGridPolicy& policy_;
    QPointer<QLabel> prompt_;
    QLineEdit* editor_ = nullptr;
    CellEditorRule* rule_ = nullptr; // the editor's child
    std::vector<int> exempt_;
    int editorHeight_ = 0;
    int busy_ = 0;
    int enterCount_ = 0;   // EnterCell handlings run, so that a key knows whether its move ran one
    bool skipEnter_ = false; // the intermediate cell of a two-step move
    bool skipLeave_ = false;
    bool editorHadFocus_ = false; // when the editor was last hidden by leaving a cell
};

} // namespace ui
