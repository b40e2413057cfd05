#pragma once

// Small helpers the test files share: readable failures for texts, the message boxes the scripted prompt service
// showed, and the error number a procedure of the language runtime throws.

#include "platform/ui/Prompts.h"
#include "platform/vb/Errors.h"

#include <QString>
#include <QStringList>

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

} // namespace testsupport
