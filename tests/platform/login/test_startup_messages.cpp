#include "platform/login/StartupMessages.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

namespace {

// A start-up that stops writes each message it showed to standard error, one line each; one that goes on writes
// nothing. The boxes themselves are still shown, through the service that was current.
TEST(StartupMessages, AStoppedStartUpWritesEachMessageAsOneLine)
{
    ui::ScriptedPrompts prompts;
    const ui::ScopedPrompts scoped(prompts);
    QStringList written;
    {
        login::StartupMessages startup([&](const QString& line) { written << line; });
        const ui::ScopedPrompts during(startup);
        ui::MsgBox("The suite database file /srv/er/suite.db is damaged.\n\nRestore it from a backup.", ui::Buttons::Ok,
                   ui::Icon::Critical, "Sign In");
        ui::MsgBox("Connection to server failed.", ui::Buttons::Ok, ui::Icon::Critical, "Connection");
        EXPECT_TRUE(written.isEmpty()) << "nothing before the start-up stops";
        startup.Stopped();
    }
    EXPECT_EQ(written, QStringList({"Sign In: The suite database file /srv/er/suite.db is damaged. Restore it from a backup.",
                                    "Connection: Connection to server failed."}));
    EXPECT_EQ(prompts.Texts().size(), 2) << "the boxes were shown as well";
}

} // namespace
