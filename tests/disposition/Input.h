#pragma once

// Keys and mouse buttons as the nurse uses them, sent straight to a control of a window under test.

#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace disposition_tests {

inline void Press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        Press(widget, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), QString(c));
}

inline void Enter(QWidget* widget) { Press(widget, Qt::Key_Return, QStringLiteral("\r")); }

// Presses (and releases) a button over a cell of the grid; a double-click for the left button when asked.
inline void ClickCell(ui::FlexGrid& grid, int row, int col, Qt::MouseButton button, bool doubleClick = false)
{
    const QPoint center = grid.CellRect(row, col).center();
    QWidget* target = grid.childAt(center);
    if (!target)
        target = grid.viewport();
    const QPointF local = target->mapFrom(&grid, center);
    const QPointF global = target->mapToGlobal(local);
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, button);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (doubleClick) {
        send(QEvent::MouseButtonDblClick, button);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

} // namespace disposition_tests
