/*
 * Thin wrappers over the message box, the site code and the key filter; the site test compares
 * exactly, letter case included.
 */
#include "core/Handlers.h"

#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modGlobals.h"
#include "platform/components/ComponentObjects.h"

namespace core {

void Notify(const QString& text, ui::Icon icon, const QString& title) { ui::MsgBox(text, ui::Buttons::Ok, icon, title); }

bool Confirm(const QString& text, ui::Icon icon, const QString& title)
{
    return ui::MsgBox(text, ui::Buttons::YesNo, icon, title) == ui::Answer::Yes;
}

bool AtSite(const char* site) { return SiteCode == QLatin1String(site); }

bool AtSite(const char16_t* site) { return SiteCode == QStringView(site); }

components::KeyPress& KeyRules()
{
    static components::KeyPress local;
    // KeyFilter is tested on each call, so fetch the reference anew rather than keeping it across
    // start-up or exit.
    return KeyFilter ? *KeyFilter : local;
}

int AllUppers(int keyAscii) { return KeyRules().AllUppers(keyAscii); }

void MoveOn() { ShellSendKeys(QStringLiteral("{TAB}")); }

} // namespace core
