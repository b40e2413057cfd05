#pragma once

// Small helpers the test files share: readable failures for texts, the message boxes the scripted prompt service
// showed, the error number a procedure of the language runtime throws, and the deletion of the windows a test left
// open.

#include "platform/ui/Prompts.h"
#include "platform/vb/Errors.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>
#include <vector>

// Failures show texts as text (found by argument-dependent lookup, so they live beside QString).
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace testsupport {

// The message boxes shown, without the modal windows and the file dialogs.
inline std::vector<ui::Prompt> Messages(const ui::ScriptedPrompts& prompts)
{
    std::vector<ui::Prompt> messages;
    for (const ui::Prompt& p : prompts.Shown())
        if (p.kind == ui::Prompt::Kind::Message)
            messages.push_back(p);
    return messages;
}

// The error number a call throws, 0 when it returns.
inline int ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number;
    }
    return 0;
}

// Deletes the widgets of the list, each one only while it still exists: deleting a window deletes the windows and
// widgets it owns with it, and these may stand later in the list.
template <class List>
void DeleteEach(const List& widgets)
{
    std::vector<QPointer<QWidget>> alive;
    for (QWidget* w : widgets)
        alive.emplace_back(w);
    for (const QPointer<QWidget>& w : alive)
        delete w.data();
}

// Deletes the top-level windows `pick` chooses (as DeleteEach does).
inline void DeleteWindows(const std::function<bool(const QWidget&)>& pick)
{
    std::vector<QWidget*> chosen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (pick(*w))
            chosen.push_back(w);
    DeleteEach(chosen);
}

// Deletes the top-level windows of that class.
template <class Window>
void DeleteWindowsOf()
{
    DeleteWindows([](const QWidget& w) { return qobject_cast<const Window*>(&w) != nullptr; });
}

// Deletes the top-level windows with one of these object names.
inline void DeleteWindowsNamed(const QStringList& names)
{
    DeleteWindows([&names](const QWidget& w) { return names.contains(w.objectName()); });
}

} // namespace testsupport
