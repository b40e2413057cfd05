// The keyboard entry grid: where the editor lies, how keys move it under two windows' rules, the typing filters,
// the first key that replaces a cell's value, the open entry row, and the guard that keeps a modal box in a handler
// from running anything twice.

#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <set>

namespace {

// Sends the press and the release straight to the widget, so it needs no focus and everything the
// key causes has happened on return. Keys that type nothing, such as the arrows, are sent without
// text.
void Press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Qt's key codes for letters are those of the capitals, so the code comes from the upper-case
// character while the text keeps the case given: a is sent as Key_A with the text "a".
void Type(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        Press(widget, int(c.toUpper().unicode()), QString(c));
}

// A policy whose rules a test sets: columns 1 to 5, column 1 makes a row complete.
struct TestPolicy : ui::EntryGridPolicy {
    std::set<int> numeric;
    // One limit for each of the grid's eight columns. 0 sets no limit: tests that leave it so
    // still put longer text into the editor.
    std::vector<int> maxLength = std::vector<int>(8, 0);
    int finishedCol = 5;
    bool homeEnd = false;
    bool reenter = false;
    bool reload = false;
    bool dropApostrophe = false;
    // Left empty, this rule and the next allow everything. Tests may set them after Make(),
    // because the entry grid asks this same policy object each time.
    std::function<bool(const ui::EntryGrid&, int)> canMoveRow;
    std::function<bool(ui::EntryGrid&, int)> enterRule;
    int enterCells = 0; // cell-entry handlings run
    int enterRules = 0;

    int MaxLength(int col) const override { return col < int(maxLength.size()) ? maxLength[std::size_t(col)] : 0; }
    bool NumericCol(int col) const override { return numeric.count(col) > 0; }
    int LastEntryCol(const ui::EntryGrid&) const override { return 5; }
    bool CompleteRow(const ui::EntryGrid& grid, int row) const override
    {
        // Column 1 alone decides. A row with other cells filled but no code still counts as the
        // open one.
        return !grid.Grid()->TextMatrix(row, 1).isEmpty();
    }
    bool BeforeEnterCell(ui::EntryGrid&) override
    {
        ++enterCells;
        return true;
    }
    bool EnterRule(ui::EntryGrid& grid, int col) override
    {
        // Counted before the rule runs, so a rule that is still waiting in a modal box is already
        // included.
        ++enterRules;
        return enterRule ? enterRule(grid, col) : true;
    }
    bool RowFinished(const ui::EntryGrid&, int col) const override { return col == finishedCol; }
    bool HomeEnd() const override { return homeEnd; }
    bool ReenterAfterEveryKey() const override { return reenter; }
    bool ReloadOnLeftRight() const override { return reload; }
    bool CanMoveRow(const ui::EntryGrid& grid, int toRow) const override
    {
        return canMoveRow ? canMoveRow(grid, toRow) : true;
    }
    // 39 is the apostrophe; returning 0 drops the key.
    int WindowKeyPress(int keyAscii) const override { return dropApostrophe && keyAscii == 39 ? 0 : keyAscii; }
};

// Holds a window with a grid, a label and the entry grid under test. The window owns the grid and
// the grid owns the entry grid, so destroying the window takes them all along. The prompts and the
// policy are declared before the window and are therefore destroyed after it, while nothing uses
// them any more.
class EntryGridTest : public ::testing::Test {
protected:
    void Make(int dataRows = 3)
    {
        window = std::make_unique<QWidget>();
        window->resize(900, 400);
        grid = new ui::FlexGrid(window.get());
        grid->setGeometry(30, 40, 800, 300);
        grid->setCols(8);
        // Row 0 is the heading, so data row n is grid row n and Rows() is one more than the number
        // of data rows.
        grid->setRows(1 + dataRows);
        for (int c = 0; c < 8; ++c)
            grid->setColWidth(c, c == 0 ? 300 : 1200);
        label = new QLabel(window.get());
        entry = new ui::EntryGrid(grid, policy, label); // owned by the grid
        // Opens the editor in row 1, column 1; some tests press keys right after Make() and rely
        // on that.
        entry->Start();
    }
    // Column 1 of every row but the last, the open entry row.
    void FillCodes()
    {
        // With three data rows this gives X1 and X2 and leaves row 3 empty. With a single data row
        // it fills nothing, as that row is the open one.
        for (int r = 1; r < grid->Rows() - 1; ++r)
            grid->setTextMatrix(r, 1, QStringLiteral("X%1").arg(r));
    }
    QLineEdit* Editor() const { return entry->txtEntry(); }

    // The prompts must come before the scope that refers to them, so that the scope ends first.
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    TestPolicy policy;
    std::unique_ptr<QWidget> window;
    ui::FlexGrid* grid = nullptr;
    QLabel* label = nullptr;
    ui::EntryGrid* entry = nullptr;
};

TEST_F(EntryGridTest, TheEditorLiesOverTheCurrentCellAndNotOverAnExemptOne)
{
    Make();
    grid->setTextMatrix(2, 3, QStringLiteral("abc"));
    // The first number is the slot of the exemption and the second the column: slot 0 exempts
    // column 2. Other tests use slot 1 for a second column.
    entry->SetExempt(0, 2);
    for (const auto& [row, col] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 5}}) {
        entry->MoveTo(row, col);
        const QRect cell = grid->CellRect(row, col);
        // The cell's place is given within the grid, but the editor is placed within the window,
        // so the grid's own offset of 30, 40 has to be added.
        const QPoint at = grid->mapTo(window.get(), cell.topLeft());
        EXPECT_FALSE(Editor()->isHidden()) << row << "," << col;
        EXPECT_EQ(Editor()->x(), at.x() + ui::TwipsToPixelsX(25)) << row << "," << col;
        EXPECT_EQ(Editor()->y(), at.y() + ui::TwipsToPixelsY(25)) << row << "," << col;
        EXPECT_EQ(Editor()->width(), cell.width() - ui::TwipsToPixelsX(20)) << row << "," << col;
        // The height is compared with that of row 1, whichever row the editor is in.
        EXPECT_EQ(Editor()->height(), grid->CellRect(1, 1).height());
        EXPECT_EQ(Editor()->text(), grid->TextMatrix(row, col));
    }
    // The loop ended in 3, 5, an empty cell, so there is nothing to select. The move to "abc" then
    // shows the selection.
    EXPECT_EQ(Editor()->selectedText(), QString());
    entry->MoveTo(2, 3);
    EXPECT_EQ(Editor()->selectedText(), "abc") << "the cell's text comes in selected";

    // An exempt column hides the editor; it still takes the cell's text.
    grid->setTextMatrix(2, 2, QStringLiteral("desc"));
    entry->MoveTo(2, 2);
    EXPECT_TRUE(Editor()->isHidden());
    EXPECT_EQ(Editor()->text(), "desc");
}

TEST_F(EntryGridTest, KeysMoveTheEditorAsEachWindowsRulesSay)
{
    // Two windows' rules: the request grid's (Home and End, columns 2 and 4 exempt, REMARKS in 5 finishes the row)
    // and the charge grid's (no Home and End, the quantity in 3 finishes the row, Up refused into row 1).
    enum class Rules { Request, Charge };
    // Starts in row, col, sends one key and names the cell and the number of data rows expected
    // afterwards. lastComplete fills the code of row 3, so that finishing it calls for a row 4.
    struct Case {
        Rules rules;
        int row, col;
        int key;
        int toRow, toCol;
        int rows; // data rows afterwards
        const char* what;
        bool lastComplete = false;
    };
    // With columns 2 and 4 exempt the free ones are 1, 3 and 5, so End goes from 1 to 3 and from 3
    // to 5. Without exemptions Enter goes from 1 to 2.
    const Case cases[] = {
        {Rules::Request, 1, 3, Qt::Key_Home, 1, 1, 3, "Home skips the exempt column"},
        {Rules::Request, 1, 1, Qt::Key_Home, 1, 1, 3, "Home in the first column stays"},
        {Rules::Request, 1, 1, Qt::Key_End, 1, 3, 3, "End goes to the next free column"},
        {Rules::Request, 1, 3, Qt::Key_End, 1, 5, 3, "End skips the exempt column"},
        {Rules::Request, 1, 3, Qt::Key_Up, 1, 3, 3, "Up in the first row stays"},
        {Rules::Request, 3, 3, Qt::Key_Down, 3, 3, 3, "Down in the last row stays"},
        {Rules::Request, 1, 3, Qt::Key_Down, 2, 3, 3, "Down"},
        {Rules::Request, 1, 1, Qt::Key_Return, 1, 3, 3, "Enter goes to the next free column"},
        {Rules::Request, 2, 3, Qt::Key_Left, 2, 3, 3, "Left drops the typing: the cell's text again"},
        {Rules::Request, 1, 5, Qt::Key_Return, 2, 1, 3, "Enter in the last column goes to the next row"},
        {Rules::Request, 3, 5, Qt::Key_Return, 3, 1, 3, "the open last row stays the last"},
        {Rules::Request, 3, 5, Qt::Key_Return, 4, 1, 4, "a complete last row gets the next row", true},
        {Rules::Charge, 2, 3, Qt::Key_Home, 2, 3, 3, "Home is the editor's own"},
        {Rules::Charge, 2, 3, Qt::Key_Left, 2, 3, 3, "Left is the editor's own"},
        {Rules::Charge, 2, 1, Qt::Key_Return, 2, 2, 3, "Enter goes right"},
        {Rules::Charge, 2, 3, Qt::Key_Return, 3, 1, 3, "Enter on the quantity finishes the row"},
        {Rules::Charge, 2, 3, Qt::Key_Up, 2, 3, 3, "Up refused into the first row"},
        {Rules::Charge, 3, 3, Qt::Key_Up, 2, 3, 3, "Up"},
    };
    for (const Case& c : cases) {
        // The old window goes first, and its entry grid with it, before the policy that it uses is
        // reset.
        window.reset();
        policy = TestPolicy{};
        if (c.rules == Rules::Request) {
            policy.homeEnd = true;
            policy.reenter = true;
            policy.reload = true;
        } else {
            policy.finishedCol = 3;
            // Refuses row 1 as a target: Up from row 2 stays, Up from row 3 still reaches row 2.
            policy.canMoveRow = [](const ui::EntryGrid&, int toRow) { return toRow != 1; };
        }
        Make();
        FillCodes();
        if (c.lastComplete)
            grid->setTextMatrix(3, 1, QStringLiteral("X3"));
        if (c.rules == Rules::Request) {
            entry->SetExempt(0, 2);
            entry->SetExempt(1, 4);
        }
        entry->MoveTo(c.row, c.col);
        // No cell holds this text, so the checks below can tell typing that stayed from a cell's
        // text loaded again.
        Editor()->setText(QStringLiteral("typed"));
        Press(Editor(), c.key, c.key == Qt::Key_Return ? QStringLiteral("\r") : QString());
        EXPECT_EQ(grid->Row(), c.toRow) << c.what;
        EXPECT_EQ(grid->Col(), c.toCol) << c.what;
        EXPECT_EQ(grid->Rows() - 1, c.rows) << c.what;
        const bool moved = c.toRow != c.row || c.toCol != c.col;
        // Under the request rules the cell's text comes back even when the key moved nothing.
        // Under the charge rules Home, Left and the refused Up leave the typing alone.
        if (c.rules == Rules::Request || moved || c.key == Qt::Key_Return)
            EXPECT_EQ(Editor()->text(), grid->TextMatrix(c.toRow, c.toCol)) << c.what << ": the cell's text again";
        else
            EXPECT_EQ(Editor()->text(), "typed") << c.what << ": the typing stays";
    }
}

TEST_F(EntryGridTest, EnterRefusedByItsColumnRuleMovesNothingAndAddsNoRow)
{
    Make(1);
    FillCodes();
    // Refuses in column 1, where the editor stands after Make(). The refusal has to come before
    // the move, or the typed text would be lost.
    policy.enterRule = [](ui::EntryGrid&, int col) { return col != 1; };
    Editor()->setText(QStringLiteral("kept"));
    Press(Editor(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(Editor()->text(), "kept");
}

TEST_F(EntryGridTest, TypingFollowsTheColumnsFilterAndLengthAndTheWindowsRule)
{
    // The rules are set before Make(), because the editor already enters column 1 there and takes
    // that column's limit.
    policy.numeric = {3};
    policy.maxLength[1] = 4;
    policy.maxLength[3] = 3;
    policy.dropApostrophe = true;
    Make();
    FillCodes();
    grid->setTextMatrix(1, 1, QString());
    Editor()->clear();
    // The window's rule drops the apostrophe, a to d arrive as capitals and fill the limit of 4,
    // and e and f find no room.
    Type(Editor(), QStringLiteral("ab'cdef"));
    EXPECT_EQ(Editor()->text(), "ABCD");

    entry->MoveTo(2, 3);
    Editor()->clear();
    // The numeric filter drops the a but lets the point and the slash through. "1./" then fills
    // the limit of 3, so the later 2 and 9 are not taken.
    Type(Editor(), QStringLiteral("1a./2x9"));
    EXPECT_EQ(Editor()->text(), "1./");
    // The length of the column the editor is in: leaving for column 1 gives back its limit.
    entry->MoveTo(2, 1);
    EXPECT_EQ(Editor()->maxLength(), 4);
}

TEST_F(EntryGridTest, TheFirstKeyTypedReplacesTheValueTheEditorOpenedWithUnlessItEditsInPlace)
{
    // Row 1: code "X1", quantity "1" (column 3, digits only, other limits than the code's); row 2: quantity "7".
    // Column 2 is exempt, so Enter on the code goes to the quantity.
    enum class Open { Enter, Up, Click, FocusBack, Reload, DeleteRow };
    // What happens between opening the cell and typing. F2, End, Left and a double-click turn
    // replacing into editing at the caret.
    enum class Then { Nothing, F2, DoubleClick, End, Left };
    struct Case {
        const char* what;
        Open open;
        Then then;
        QString typed;
        int col;
        QString expected;
    };
    // The quantity is 1, so typing 2 tells the outcomes apart: "2" means replaced, "12" added
    // behind it, "21" inserted before it. In the Left case at the code, X1 is loaded again and the
    // caret steps back once, so Z lands between X and 1.
    const Case cases[] = {
        {"Enter into the quantity", Open::Enter, Then::Nothing, "2", 3, "2"},
        {"Up into the quantity", Open::Up, Then::Nothing, "2", 3, "2"},
        {"a click on the cell", Open::Click, Then::Nothing, "2", 3, "2"},
        {"the focus went to a box and came back", Open::FocusBack, Then::Nothing, "2", 3, "2"},
        {"Left reloads the cell and moves the caret", Open::Reload, Then::Nothing, "Z", 1, "XZ1"},
        {"the code DeleteRow opens", Open::DeleteRow, Then::Nothing, "Q", 1, "Q"},
        {"only the first key replaces", Open::Enter, Then::Nothing, "25", 3, "25"},
        {"Backspace empties the value", Open::Enter, Then::Nothing, "\b", 3, ""},
        {"a key the column drops leaves the value", Open::Enter, Then::Nothing, "a", 3, "1"},
        {"a dropped key does not end the replacing", Open::Enter, Then::Nothing, "a2", 3, "2"},
        {"F2 edits in place", Open::Enter, Then::F2, "2", 3, "12"},
        {"a double-click edits in place", Open::Up, Then::DoubleClick, "2", 3, "12"},
        {"End edits in place", Open::Up, Then::End, "2", 3, "12"},
        {"Left edits in place", Open::Click, Then::Left, "2", 3, "21"},
    };
    for (const Case& c : cases) {
        window.reset();
        policy = TestPolicy{};
        policy.numeric = {3};
        policy.maxLength[1] = 4;
        // Room for two digits: with a limit of 1 an added digit would be cut off and "12" could
        // not show.
        policy.maxLength[3] = 2;
        policy.reload = c.open == Open::Reload;
        Make(3);
        entry->SetExempt(0, 2);
        grid->setTextMatrix(1, 1, QStringLiteral("X1"));
        grid->setTextMatrix(1, 3, QStringLiteral("1"));
        grid->setTextMatrix(2, 1, QStringLiteral("X2"));
        grid->setTextMatrix(2, 3, QStringLiteral("7"));
        // The window is shown and activated, and the waiting events are handled, so that the
        // editor can take the focus as it does for a user.
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        switch (c.open) {
        case Open::Enter:
            entry->MoveTo(1, 1);
            Press(Editor(), Qt::Key_Return, QStringLiteral("\r"));
            break;
        case Open::Up:
            // Starts on the 7 in row 2, so the value that Up opens is the 1 of row 1, loaded anew.
            entry->MoveTo(2, 3);
            Press(Editor(), Qt::Key_Up);
            break;
        case Open::Click: {
            entry->MoveTo(2, 1);
            // Mouse positions count from the viewport's corner while CellRect counts from the
            // grid's, so the viewport's offset is taken off.
            const QPoint at = grid->CellRect(1, 3).center() - grid->viewport()->geometry().topLeft();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent click(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(grid->viewport(), &click);
            }
            break;
        }
        case Open::FocusBack: {
            entry->MoveTo(1, 3);
            // QLineEdit drops its selection when the focus leaves for this reason and does not
            // select again when the window becomes active. That the next key still replaces is
            // therefore up to the entry grid, not to a selection left over.
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(Editor(), &out);
            QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(Editor(), &in);
            break;
        }
        case Open::Reload:
            entry->MoveTo(1, 1);
            // Left has to drop this typing first; if it stayed, the result would hold AB instead
            // of starting from X1.
            Type(Editor(), QStringLiteral("AB"));
            Press(Editor(), Qt::Key_Left);
            break;
        case Open::DeleteRow:
            entry->DeleteRow(3); // the editor goes to the code of the last row, now row 2
            break;
        }
        switch (c.then) {
        case Then::Nothing: break;
        case Then::F2: Press(Editor(), Qt::Key_F2); break;
        case Then::End: Press(Editor(), Qt::Key_End); break;
        case Then::Left: Press(Editor(), Qt::Key_Left); break;
        case Then::DoubleClick: {
            // Near the right edge, well past the single digit, so the caret ends up behind the 1
            // and the typed 2 gives "12".
            const QPoint at(Editor()->width() - 2, Editor()->height() / 2);
            QMouseEvent click(QEvent::MouseButtonDblClick, at, Editor()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Editor(), &click);
            break;
        }
        }
        // Stops here if the cell was not opened as planned, since the typing would then say
        // nothing about replacing.
        ASSERT_EQ(grid->Col(), c.col) << c.what;
        // Sent one key at a time, because the first key the column accepts replaces the value and
        // the later ones add to it.
        for (QChar ch : c.typed) {
            if (ch == u'\b')
                Press(Editor(), Qt::Key_Backspace, QStringLiteral("\b"));
            else
                Type(Editor(), QString(ch));
        }
        EXPECT_EQ(Editor()->text(), c.expected) << c.what;
    }
}

TEST_F(EntryGridTest, OneOpenRowAtTheEndAndDeleteRowEmptiesTheFirstOrRemovesAnother)
{
    Make(1);
    grid->setTextMatrix(1, 1, QStringLiteral("A"));
    // Row 1 has its code, so an open row follows, numbered 2 in column 0. Asking again changes
    // nothing as long as row 2 has no code, which keeps a single open row at the end.
    entry->AddRow(1);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(2, 0), "2");
    entry->AddRow(1); // the open row below is not complete yet
    EXPECT_EQ(grid->Rows(), 3);

    // Leaving a complete row adds the next open row once.
    grid->setTextMatrix(2, 1, QStringLiteral("B"));
    entry->MoveTo(2, 1);
    entry->MoveTo(2, 3);
    // The heading, A, B and the new open row.
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(3, 0), "3");

    entry->DeleteRow(2);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1), "A");
    // Removing B moves the open row up from 3 to 2, and the number count goes back with it.
    EXPECT_EQ(entry->NextRowNo, 2);
    EXPECT_EQ(grid->Row(), 2) << "the editor goes to the last row";
    EXPECT_EQ(grid->Col(), 1);

    // The number is set here so that the checks can tell a row that was emptied around it from one
    // that was cleared entirely.
    grid->setTextMatrix(1, 0, QStringLiteral("1"));
    grid->setTextMatrix(1, 4, QStringLiteral("x"));
    entry->DeleteRow(1);
    EXPECT_EQ(grid->Rows(), 3) << "the first row stays";
    // With its code gone the row no longer qualifies, although it is still in the grid.
    EXPECT_FALSE(entry->QualifiedRow(1));
    EXPECT_EQ(grid->TextMatrix(1, 0), "1") << "its number stays";

    // F3 anywhere in the window deletes the current row.
    entry->MoveTo(2, 1);
    // Sent to the label rather than the editor, to show that the key works whichever widget of the
    // window gets it.
    Press(label, Qt::Key_F3);
    EXPECT_EQ(grid->Rows(), 2);
}

TEST_F(EntryGridTest, AModalBoxInAKeyHandlerLetsNothingRunTwice)
{
    Make(2);
    FillCodes();
    // Stays -1 if the scripted part behind the box never ran, so the check for 1 also proves that
    // it did.
    int rulesInside = -1;
    // Enter's rule in column 1 shows a modal box. Behind it the user presses Enter again, types, presses F3 and
    // clicks another row of the grid.
    policy.enterRule = [this, &rulesInside](ui::EntryGrid&, int col) {
        if (col != 1)
            return true;
        QDialog box(window.get());
        // Prepares what happens while the box is open; ShowModal below runs it, with the outer
        // Enter still unfinished in its rule.
        prompts.OnModal([this, &rulesInside](QDialog&) {
            Press(Editor(), Qt::Key_Return, QStringLiteral("\r"));
            Type(Editor(), QStringLiteral("Z"));
            Press(Editor(), Qt::Key_F3);
            // Row 2 is the open row, so a click that got through would show as a change of the
            // current row.
            const QPoint at = grid->CellRect(2, 3).center() - grid->viewport()->geometry().topLeft();
            QMouseEvent click(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &click);
            // Read while the box is still open. The outer Enter has counted 1, and a second Enter
            // that got through would have made it 2.
            rulesInside = policy.enterRules;
        });
        ui::ShowModal(box);
        return true;
    };
    Editor()->setText(QStringLiteral("X1"));
    const int cellsBefore = policy.enterCells;
    Press(Editor(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(rulesInside, 1) << "the second Enter behind the box ran no rule";
    EXPECT_EQ(policy.enterRules, 1);
    EXPECT_EQ(grid->Rows(), 3) << "F3 behind the box deleted nothing, and the open row stays the only one";
    EXPECT_EQ(grid->Row(), 1) << "the click behind the box moved nothing";
    // Once the box closes, the outer Enter completes its own move. No column is exempt here, so it
    // goes from 1 to 2.
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(policy.enterCells - cellsBefore, 1) << "one cell entry for one move";
    EXPECT_FALSE(Editor()->text().contains('Z'));

    // A move of row and column (Enter in the last column) enters one cell, not the one in between.
    policy.enterRule = {};
    // The count is taken after this move, which may enter a cell itself.
    entry->MoveTo(1, 5);
    const int before = policy.enterCells;
    Press(Editor(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 1);
    // From 1, 5 to 2, 1 both row and column change. Setting them one after the other with a cell
    // entry for each would count 2.
    EXPECT_EQ(policy.enterCells - before, 1);
}

} // namespace
