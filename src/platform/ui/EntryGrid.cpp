/*
 * Lets the user type into a grid through one line edit that is laid over the current cell. Moving
 * the current cell drives it: the grid's LeaveCell hides and clears the editor, and EnterCell
 * loads the new cell's text, places the editor and gives it the focus. Navigation keys in the
 * editor turn into such moves, with the policy deciding which columns, rows and keys count.
 * Handlers run under BusyScope and Guard, so input arriving meanwhile is dropped and exceptions
 * end up at the policy. The constructor wires everything; Start() then puts the editor on the
 * first entry cell.
 */
#include "platform/ui/EntryGrid.h"

#include "platform/ui/CellEditorRule.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>

namespace ui {

namespace {

// Codes as KeyDown reports them, not characters: 39 is Right here but an apostrophe in a KeyPress.
// Enter is 13 in both, so txtEntry_KeyPress can use the constant as well.
constexpr int KeyEnter = 13;
constexpr int KeyEnd = 35;
constexpr int KeyHome = 36;
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;
constexpr int KeyF3 = 114;

bool NumericKey(int keyAscii)
{
    // 8 is Backspace and 9 is Tab; without them a numeric column could be neither corrected nor
    // left by Tab. A minus sign is refused.
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '/' || keyAscii == 8 || keyAscii == 9;
}

} // namespace

// ---- The policy's defaults ----

EntryGridPolicy::~EntryGridPolicy() = default;

// The defaults build on each other: RowFinished asks LastEntryCol, and EditorOver asks Skipped, so
// overriding one changes the other's answer too. With 6 columns the last entry column is 5.
int EntryGridPolicy::LastEntryCol(const EntryGrid& grid) const { return grid.Grid()->Cols() - 1; }

bool EntryGridPolicy::Skipped(const EntryGrid& grid, int col) const { return grid.ExcemptCol(col); }

bool EntryGridPolicy::EditorOver(const EntryGrid& grid, int, int col) const { return !Skipped(grid, col); }

// By default one filled cell is enough; a policy that demands certain columns overrides this.
bool EntryGridPolicy::CompleteRow(const EntryGrid& grid, int row) const { return grid.QualifiedRow(row); }

bool EntryGridPolicy::RowFinished(const EntryGrid& grid, int col) const { return col >= LastEntryCol(grid); }

int EntryGridPolicy::TypedKey(const EntryGrid&, int, int keyAscii) const
{
    return ApplyKeyMode(KeyMode::UpperCase, keyAscii);
}

bool EntryGridPolicy::WindowKeyDown(EntryGrid& grid, int keyCode, int)
{
    if (keyCode != KeyF3)
        return false;
    // Returning true makes Form_KeyDown clear the key, so nothing further acts on it.
    grid.DeleteRow(grid.Grid()->Row());
    return true;
}

void EntryGridPolicy::ReportError(const std::exception& error)
{
    // Runs inside the failing handler's BusyScope, so keys and clicks that reach the grid while
    // the box is open are dropped.
    MsgBox(QString::fromUtf8(error.what()) + QStringLiteral("\n\nPlease notify your IT department."), Buttons::Ok,
           Icon::Information, QStringLiteral("Notification"));
}

// ---- The grid ----

// Marks a handler of the grid as running for as long as it lives.
class EntryGrid::BusyScope {
public:
    // A count and not a flag, because scopes nest: Enter in the editor makes it 1, the EnterCell
    // it causes makes it 2, and when that ends the outer handler still counts as busy.
    explicit BusyScope(EntryGrid& grid) : grid_(grid) { ++grid_.busy_; }
    ~BusyScope() { --grid_.busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    EntryGrid& grid_;
};

// Keeps exceptions from escaping into Qt's event handling. Whatever f changed before it threw
// stays changed, and types not derived from std::exception pass through.
template <class F>
void EntryGrid::Guard(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        policy_.ReportError(e);
    }
}

EntryGrid::EntryGrid(FlexGrid* grid, EntryGridPolicy& policy, QLabel* prompt)
    : QObject(grid), grid_(grid), policy_(policy), prompt_(prompt)
{
    // A sibling of the grid, not its child, so its position has to be worked out in the parent's
    // coordinates and it must follow when the grid moves.
    editor_ = new QLineEdit(grid->parentWidget()); // owned by the grid's parent
    editor_->setObjectName(QStringLiteral("txtEntry"));
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    rule_ = new CellEditorRule(editor_); // after the grid's own filter: it sees the editor's events first
    // Kept so that eventFilter can compare addresses without asking the grid.
    viewport_ = grid->viewport();
    grid->viewport()->installEventFilter(this);
    // Unused slots hold 0, which makes column 0, the row number, exempt as long as one slot is
    // unused.
    SetExemptSlots(6);

    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &EntryGrid::FollowCurrentCell);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EntryGrid::FollowCurrentCell);
    grid->installEventFilter(this);
    connect(grid, &FlexGrid::EnterCell, this, &EntryGrid::mshflexEntry_EnterCell);
    connect(grid, &FlexGrid::LeaveCell, this, &EntryGrid::mshflexEntry_LeaveCell);

    auto* editorKeys = KeyHook::OnWidget(editor_);
    connect(editorKeys, &KeyHook::KeyDown, this, &EntryGrid::txtEntry_KeyDown);
    connect(editorKeys, &KeyHook::KeyPress, this, &EntryGrid::txtEntry_KeyPress);
    // The window is looked up once, here, so the grid must already sit in its final window.
    auto* windowKeys = KeyHook::OnWindow(grid->window());
    connect(windowKeys, &KeyHook::KeyDown, this, &EntryGrid::Form_KeyDown);
    connect(windowKeys, &KeyHook::KeyPress, this, &EntryGrid::Form_KeyPress);
}

// The filters on the editor and the grid go with this object; the grid may be half destroyed already.
EntryGrid::~EntryGrid() = default;

FlexGrid* EntryGrid::Grid() const { return grid_; }
QLabel* EntryGrid::lblMessage() const { return prompt_; }

// ---- Exempt columns ----

void EntryGrid::SetExemptSlots(int count) { exempt_.assign(std::size_t(std::max(count, 0)), 0); }

void EntryGrid::SetExempt(int slot, int col)
{
    if (slot >= 0 && slot < int(exempt_.size()))
        exempt_[std::size_t(slot)] = col;
}

int EntryGrid::Exempt(int slot) const
{
    // A slot out of range reads as 0, the same as an unused one.
    return slot >= 0 && slot < int(exempt_.size()) ? exempt_[std::size_t(slot)] : 0;
}

bool EntryGrid::ExcemptCol(int col) const { return std::find(exempt_.begin(), exempt_.end(), col) != exempt_.end(); }

// ---- Procedures ----

// The editor's length limit for the column. Setting a limit makes the line edit take its text again, which drops
// the selection: it is set only when it changes, and the selection is kept.
void EntryGrid::ApplyLimit(int col)
{
    // 32767 is QLineEdit's own default and stands for no limit.
    const int limit = policy_.MaxLength(col) > 0 ? policy_.MaxLength(col) : 32767;
    if (editor_->maxLength() == limit)
        return;
    const int start = editor_->selectionStart();
    const int length = editor_->selectionLength();
    const int caret = editor_->cursorPosition();
    editor_->setMaxLength(limit);
    // selectionStart() is -1 when nothing is selected; then just the caret is put back.
    if (start >= 0 && length > 0)
        editor_->setSelection(start, length);
    else
        editor_->setCursorPosition(caret);
}

void EntryGrid::Start()
{
    const int first = grid_->FixedRows();
    // Raises no cell event if this cell is current already, which is why the editor is placed
    // explicitly below.
    MoveTo(first, 1);
    // The first cell's height is kept and used for the editor in every row.
    editorHeight_ = grid_->CellRect(grid_->Row(), grid_->Col()).height();
    ApplyLimit(grid_->Col());
    PutTextBox(grid_->Col(), grid_->Row());
    if (!editor_->isHidden())
        editor_->setFocus();
}

// Takes the column first, unlike MoveTo and its neighbours. A blocked cell ends it at once, with
// the editor and prompt untouched; a cell without an editor still has its text loaded into the
// hidden box.
void EntryGrid::PutTextBox(int col, int row)
{
    if (policy_.EditorOver(*this, row, col)) {
        if (policy_.Blocked(*this, row, col))
            return;
        if (prompt_) {
            // No value means the old prompt stays; an empty string would clear it.
            if (const std::optional<QString> prompt = policy_.Prompt(col))
                prompt_->setText(*prompt);
        }
        // Must come before the editor is laid out, since scrolling changes where the cell is.
        ScrollIntoView(row, col);
        LayEditorOver(row, col);
        editor_->show();
        editor_->raise();
    }
    editor_->setText(grid_->TextMatrix(row, col));
    rule_->Opened();
}

// The row (and the column, where it can be seen at all) is brought into the grid's view, so that the editor never
// floats below the grid over a row that is scrolled out of it.
void EntryGrid::ScrollIntoView(int row, int col)
{
    if (row < grid_->FixedRows() || row >= grid_->Rows() || col < 0 || col >= grid_->Cols())
        return;
    int shown = col;
    // A hidden column cannot be scrolled to, so the first column that is not fixed stands in and
    // the row still comes into view.
    if (grid_->isColumnHidden(shown) || grid_->columnWidth(shown) <= 0)
        shown = grid_->FixedCols() < grid_->Cols() ? grid_->FixedCols() : 0;
    grid_->scrollTo(grid_->model()->index(row, shown), QAbstractItemView::EnsureVisible);
}

void EntryGrid::LayEditorOver(int row, int col)
{
    const QRect cell = grid_->CellRect(row, col);
    QWidget* parent = editor_->parentWidget();
    const QPoint at = parent ? grid_->mapTo(parent, cell.topLeft()) : cell.topLeft();
    if (editorHeight_ <= 0)
        editorHeight_ = cell.height();
    editor_->setGeometry(at.x() + TwipsToPixelsX(25), at.y() + TwipsToPixelsY(25),
                         std::max(0, cell.width() - TwipsToPixelsX(20)), editorHeight_);
    // Only the part that lies in the grid's view shows: a cell scrolled out of view takes its editor with it.
    const QWidget* view = grid_->viewport();
    const QRect shown(parent ? view->mapTo(parent, QPoint(0, 0)) : view->pos(), view->size());
    const QRect box = editor_->geometry();
    if (shown.contains(box))
        editor_->clearMask();
    else if (const QRect part = shown.intersected(box); !part.isEmpty())
        editor_->setMask(QRegion(part.translated(-box.topLeft())));
    else
        editor_->setMask(QRegion(-2, -2, 1, 1)); // nothing of the box is in view
}

// The grid scrolled or changed its size under a shown editor: the editor stays on the current cell.
void EntryGrid::FollowCurrentCell()
{
    if (editor_->isHidden())
        return;
    const int row = grid_->Row();
    const int col = grid_->Col();
    // The current cell can lie outside the grid, for instance when there is none.
    if (row < 0 || row >= grid_->Rows() || col < 0 || col >= grid_->Cols())
        return;
    LayEditorOver(row, col);
}

void EntryGrid::EnterCellSteps()
{
    // Counted before the policy can refuse, so a refused entry also counts as a run and
    // txtEntry_KeyDown does not try it again.
    ++enterCount_;
    if (!policy_.BeforeEnterCell(*this))
        return;
    const int col = grid_->Col();
    const int row = grid_->Row();
    ApplyLimit(col);
    // Loaded here as well, because PutTextBox returns before its own setText when the cell is
    // blocked.
    editor_->setText(grid_->TextMatrix(row, col));
    PutTextBox(col, row);
    if (!editor_->isHidden())
        editor_->setFocus();
    else if (editorHadFocus_ && grid_->isVisible())
        grid_->setFocus(); // a cell the editor does not work on: the arrow keys move on from the grid itself
}

void EntryGrid::AddRow(int row)
{
    const int first = grid_->FixedRows();
    // Keeps at most one unfinished row at the end. With one fixed row and 3 rows in all, an
    // incomplete row 2 stops the adding; with a single data row the next test alone decides.
    if (grid_->Rows() >= first + 2 && !CompleteRow(grid_->Rows() - 1))
        return;
    if (!CompleteRow(row) || !policy_.CanAddRow(*this))
        return;
    // Raised first, so NextRowNo is the number of the row last added.
    ++NextRowNo;
    grid_->setRows(grid_->Rows() + 1);
    const int added = grid_->Rows() - 1;
    grid_->setTextMatrix(added, 0, QString::number(NextRowNo));
    if (policy_.ScrollToNewRow())
        grid_->setTopRow(added);
}

void EntryGrid::DeleteRow(int row)
{
    const int first = grid_->FixedRows();
    if (row < first || row >= grid_->Rows())
        return;
    // The first data row is emptied, never removed, so the grid keeps a row to type into. Its
    // number in column 0 stays unless the policy says otherwise.
    if (row == first) {
        for (int c = policy_.DeleteEmptiesNumber() ? 0 : 1; c < grid_->Cols(); ++c)
            grid_->setTextMatrix(row, c, QString());
    } else if (grid_->RemoveItem(row)) {
        --NextRowNo;
    }
    const int last = grid_->Rows() - 1;
    MoveTo(last, 1);
    // Needed when the current cell was already this one: MoveTo then does nothing and no EnterCell
    // loads the text.
    editor_->setText(grid_->TextMatrix(last, 1));
    PutTextBox(1, last);
    if (!editor_->isHidden())
        editor_->setFocus();
}

bool EntryGrid::QualifiedRow(int row) const
{
    // Starts at 1 because AddRow fills column 0 with the number, which would make every row count
    // as used. Cells with nothing but spaces count as empty.
    for (int c = 1; c < grid_->Cols(); ++c)
        if (!grid_->TextMatrix(row, c).trimmed().isEmpty())
            return true;
    return false;
}

// Moves the current cell so that a diagonal move looks like one step to the handlers. From (2,3)
// to (3,1), setCol leaves (2,3) as usual, but the EnterCell for (2,1) is swallowed and sets
// skipLeave_; setRow then has its LeaveCell swallowed and enters (3,1) normally. Without this the
// editor would open on (2,1) in passing, with its prompt and policy calls. A target outside the
// grid is ignored.
void EntryGrid::MoveTo(int row, int col)
{
    if (row < 0 || row >= grid_->Rows() || col < 0 || col >= grid_->Cols())
        return;
    if (row == grid_->Row() && col == grid_->Col())
        return;
    if (row == grid_->Row()) {
        grid_->setCol(col);
        return;
    }
    if (col == grid_->Col()) {
        grid_->setRow(row);
        return;
    }
    // Column first, then row: the cell in between is passed over.
    skipEnter_ = true;
    grid_->setCol(col);
    // Set by the swallowed EnterCell, so it tells whether the column change really took place.
    const bool passed = skipLeave_;
    skipEnter_ = false;
    if (!passed) {
        grid_->setRow(row); // the column change did not happen (a handler changed the grid): one plain move
        return;
    }
    // The LeaveCell handler has run by now and the grid may have fewer rows than when the target
    // was checked.
    if (row < grid_->Rows())
        grid_->setRow(row);
    skipLeave_ = false;
}

// Searches from `from` in steps of 1 or -1 and gives -1 when no column is free. With column 3
// skipped and 5 the last, going right from 2 starts at 3 and gives 4. Column 0 is never returned.
int EntryGrid::NextFreeCol(int from, int step) const
{
    const int last = std::min(policy_.LastEntryCol(*this), grid_->Cols() - 1);
    for (int c = from; c >= 1 && c <= last; c += step)
        if (!policy_.Skipped(*this, c))
            return c;
    return -1;
}

// ---- Cell events ----

void EntryGrid::mshflexEntry_EnterCell()
{
    if (skipEnter_) {
        skipEnter_ = false;
        skipLeave_ = true;
        return;
    }
    BusyScope busy(*this);
    Guard([this] { EnterCellSteps(); });
}

void EntryGrid::mshflexEntry_LeaveCell()
{
    if (skipLeave_) {
        skipLeave_ = false;
        return;
    }
    BusyScope busy(*this);
    Guard([this] {
        // Has to be read before hide(), which takes the focus away. The second test covers an
        // inactive window, where hasFocus() is false though the editor would get the focus back.
        editorHadFocus_ = editor_->hasFocus() || (!editor_->isHidden() && grid_->window()->focusWidget() == editor_);
        editor_->hide();
        editor_->clear();
        const int row = grid_->Row();
        // Row() and Col() are read here as the cell being left.
        if (grid_->Col() < policy_.AddRowBeforeCol() && CompleteRow(row))
            AddRow(row);
    });
}

// ---- Keys ----

void EntryGrid::txtEntry_KeyDown(int& keyCode, int)
{
    if (Busy()) {
        keyCode = 0; // typed while a handler of the grid runs (its modal box is up): dropped
        return;
    }
    const int key = keyCode;
    switch (key) {
    case KeyLeft:
    case KeyRight:
        // The caret still moves afterwards, because keyCode is left as it is.
        if (policy_.ReloadOnLeftRight()) {
            BusyScope busy(*this);
            Guard([this] { EnterCellSteps(); });
        }
        return; // the editor moves its caret
    case KeyHome:
    case KeyEnd:
        if (!policy_.HomeEnd())
            return;
        break;
    case KeyUp:
    case KeyDown:
    case KeyEnter:
        break;
    default:
        return;
    }
    // The key is used up even if no move follows, such as Up in the first data row.
    keyCode = 0;
    BusyScope busy(*this);
    Guard([&] {
        const int entered = enterCount_;
        const int row = grid_->Row();
        const int col = grid_->Col();
        switch (key) {
        case KeyHome: {
            const int c = NextFreeCol(col - 1, -1);
            if (c >= 1)
                MoveTo(row, c);
            break;
        }
        case KeyEnd: {
            const int c = NextFreeCol(col + 1, 1);
            if (c >= 1)
                MoveTo(row, c);
            break;
        }
        case KeyUp:
            if (row > grid_->FixedRows() && policy_.CanMoveRow(*this, row - 1))
                MoveTo(row - 1, col);
            break;
        case KeyDown:
            if (row < grid_->Rows() - 1 && policy_.CanMoveRow(*this, row + 1))
                MoveTo(row + 1, col);
            break;
        case KeyEnter: {
            // Leaves the whole guarded block, so the cell is not entered again either.
            if (!policy_.EnterRule(*this, col))
                return;
            // Read again, as the rule may have moved the current row.
            const int current = grid_->Row();
            // Done before the move so that there is a row to go to: on the last row, 3 of 4, an
            // added row makes 5 and the move goes to (4,1). If none is added, the cursor returns
            // to column 1 of the same row.
            if (col < policy_.AddRowBeforeCol() && CompleteRow(current))
                AddRow(current);
            if (policy_.RowFinished(*this, col)) {
                const int r = grid_->Row();
                MoveTo(r < grid_->Rows() - 1 ? r + 1 : r, 1);
            } else {
                const int c = NextFreeCol(col + 1, 1);
                if (c >= 1)
                    MoveTo(grid_->Row(), c);
            }
            break;
        }
        default: break;
        }
        ApplyLimit(grid_->Col());
        // An unchanged count means the move raised no EnterCell, so the steps are run by hand;
        // otherwise they would run twice.
        if (enterCount_ == entered && (key == KeyEnter || policy_.ReenterAfterEveryKey()))
            EnterCellSteps();
    });
}

void EntryGrid::txtEntry_KeyPress(int& keyAscii)
{
    if (Busy()) {
        keyAscii = 0;
        return;
    }
    const int key = keyAscii;
    if (key == KeyEnter) {
        keyAscii = 0; // Enter did its work on the key's way down; the window's default button sees nothing
        return;
    }
    // 0 marks a key that was already taken.
    if (key == 0)
        return;
    const int col = grid_->Col();
    if (policy_.NumericCol(col)) {
        if (!NumericKey(key))
            keyAscii = 0;
        return;
    }
    // Control characters such as Backspace (8) go to the editor unchanged.
    if (key >= 32)
        keyAscii = policy_.TypedKey(*this, col, key);
}

void EntryGrid::Form_KeyDown(int& keyCode, int shift)
{
    if (Busy()) {
        keyCode = 0;
        return;
    }
    if (keyCode == 0)
        return;
    BusyScope busy(*this);
    bool handled = false;
    // If the policy throws, handled stays false and the key goes on.
    Guard([&] { handled = policy_.WindowKeyDown(*this, keyCode, shift); });
    if (handled)
        keyCode = 0;
}

void EntryGrid::Form_KeyPress(int& keyAscii)
{
    if (Busy()) {
        keyAscii = 0;
        return;
    }
    keyAscii = policy_.WindowKeyPress(keyAscii);
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::FocusIn) {
        // The limit may have changed since the cell was entered.
        ApplyLimit(grid_->Col());
        return false;
    }
    const bool moved = watched == grid_ && event->type() == QEvent::Move;
    // These events are watched, not taken: returning false lets the grid handle them as well.
    if (moved || (watched == viewport_ && event->type() == QEvent::Resize)) {
        FollowCurrentCell();
        return false;
    }
    if (watched == viewport_ && Busy()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true; // a click behind a handler's modal box moves nothing
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
