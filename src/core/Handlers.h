#pragma once

// The small procedures every window's handlers use: the guarded handler, the information box, the confirmation,
// the site test and the program's key filter. Windows call these instead of writing their own.

#include "core/modGlobals.h"
#include "platform/ui/Prompts.h"

#include <QString>

#include <exception>
#include <utility>

namespace components {
class KeyPress;
}

namespace core {

// Runs a handler the user started. An error (a database error above all) never leaves through the event loop: it
// shows the common error box and the window stays as it is. True when the handler ran through.
template <class Handler>
bool Guarded(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e);
        return false;
    }
}

// The information box: OK only, titled "Notification" unless another title is given.
void Notify(const QString& text, ui::Icon icon = ui::Icon::Information,
            const QString& title = QStringLiteral("Notification"));

// The confirmation: Yes and No, titled "Confirmation" unless another title is given. True for Yes.
bool Confirm(const QString& text, ui::Icon icon = ui::Icon::Question,
             const QString& title = QStringLiteral("Confirmation"));

// The hospital's site code (SiteCode) is this one.
bool AtSite(const char* site);
bool AtSite(const char16_t* site);

// The program's key filter; before the start-up created it (or after the exit released it) one of our own that
// follows the same rules (it keeps no state).
components::KeyPress& KeyRules();

// A letter key in capitals through the program's key filter; every other key unchanged.
int AllUppers(int keyAscii);

// Enter moves on: the focus goes to the next control of the active window's tab order.
void MoveOn();

} // namespace core
