#include "platform/ui/CellEditorRule.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

namespace ui {

namespace {

// The key changes the text where the caret or the selection is.
bool TypingKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete || key.matches(QKeySequence::Paste))
        return true;
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool CaretKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

CellEditorRule::CellEditorRule(QLineEdit* editor, bool doubleClickEdits)
    : QObject(editor), editor_(editor), doubleClickEdits_(doubleClickEdits)
{
    editor->installEventFilter(this);
    // Any change of the text after the box opened (a key, a paste, a pick written into it) ends the replacing.
    connect(editor, &QLineEdit::textChanged, this, [this] { replacing_ = false; });
}

void CellEditorRule::Opened()
{
    if (!editor_)
        return;
    editor_->selectAll();
    replacing_ = true;
}

void CellEditorRule::EditInPlace()
{
    replacing_ = false;
    if (!editor_)
        return;
    editor_->deselect();
    editor_->end(false);
}

bool CellEditorRule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_F2 && key.modifiers() == Qt::NoModifier) {
            EditInPlace();
            return true;
        }
        if (CaretKey(key.key())) {
            replacing_ = false;
        } else if (replacing_ && TypingKey(key) && editor_->selectedText() != editor_->text()) {
            editor_->selectAll(); // the key replaces the whole value, not only what is still selected
        }
        break;
    }
    case QEvent::FocusIn:
        if (replacing_)
            editor_->selectAll();
        break;
    case QEvent::MouseButtonPress:
        replacing_ = false; // the click places the caret
        break;
    case QEvent::MouseButtonDblClick:
        if (doubleClickEdits_) {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            replacing_ = false;
            editor_->deselect();
            editor_->setCursorPosition(editor_->cursorPositionAt(mouse.position().toPoint()));
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
