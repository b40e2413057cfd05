#pragma once

// Small procedures the registration window's files share.

#include "platform/components/ComponentObjects.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "platform/ui/Prompts.h"

#include <QString>

#include <exception>
#include <utility>

namespace registration::support {

// The site code is the given one.
inline bool AtSite(const char* site) { return core::SiteCode == QLatin1String(site); }

// A letter key in capitals (the program's key filter, or one of its own before the program made it).
inline int AllUppers(int keyAscii)
{
    static const components::KeyPress local;
    const components::KeyPress& filter = core::KeyFilter ? *core::KeyFilter : local;
    return filter.AllUppers(keyAscii);
}

// Enter moves on: the focus goes to the next box of the tab order.
inline void MoveOn() { core::ShellSendKeys(QStringLiteral("{TAB}")); }

// The registration's information box.
inline void Notify(const QString& text, ui::Icon icon = ui::Icon::Information)
{
    ui::MsgBox(text, ui::Buttons::Ok, icon, QStringLiteral("Notification"));
}

// Runs a handler started by the user; an error shows the common error box and the window stays as it is.
template <class Handler>
void Guarded(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

} // namespace registration::support
