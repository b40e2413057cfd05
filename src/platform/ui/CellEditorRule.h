#pragma once

// How the text box that edits a grid cell takes the user's keys, the same in every entry grid of the station: the
// box opens over a cell holding the cell's value, all of it selected, and the first key that types (a character,
// Backspace, Delete, a paste) replaces the value, as in a spreadsheet. F2, a double-click on the box, a click into
// it or a caret key (Left, Right, Home, End) edits the value in place instead: from then on keys go where the caret
// is. The value stays selected while the box is "replacing", whatever took the selection away meanwhile (a message
// box, a change of the box's length limit, a focus change), so that a key never lands behind the old value.
//
// The rule watches the box with an event filter of its own. Install it after the window's own filters on the box,
// so that it sees a key first; a window that drops a key (a digits-only column) leaves the value as it was.

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace ui {

class CellEditorRule : public QObject {
    Q_OBJECT
public:
    // The rule on `editor` (made a child of it). With `doubleClickEdits` off, a double-click is left to the window
    // (a grid where it confirms the cell).
    explicit CellEditorRule(QLineEdit* editor, bool doubleClickEdits = true);

    // The box has just taken a cell's value: the value is selected and the first key typed replaces it.
    void Opened();
    // The value is edited in place: nothing selected, the caret at the end.
    void EditInPlace();
    // True while the first key typed replaces the value.
    bool Replacing() const { return replacing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> editor_;
    bool doubleClickEdits_ = true;
    bool replacing_ = false;
};

} // namespace ui
