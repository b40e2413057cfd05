#include "app/Startup.h"
#include "login/SignInDialog.h"
#include "support/SuiteFixture.h"
#include "ui/Prompts.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

namespace {

login::ProgramSettings SettingsFor(const testsupport::SuiteDb& suite)
{
    login::ProgramSettings s;
    s.embeddedFolder = suite.Folder();
    s.defaultDatabase = "PATIENT_DATA";
    s.cipher = testsupport::TestCipher();
    return s;
}

TEST(Startup, SignedInUserGetsTheMainWindowWithTheVersionInItsCaption)
{
    testsupport::SuiteDb suite;
    suite.AddUser("NURSE9", "pw");
    login::clsCurrentuser user(SettingsFor(suite));
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    prompts.OnModal([](QDialog& d) {
        auto& dialog = static_cast<login::SignInDialog&>(d);
        dialog.txtUserID->setText("NURSE9");
        dialog.txtPassword->setText("pw");
        dialog.cmdOK->click();
    });
    auto window = app::StartStation(user);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Lumira Orvanta - Emergency Room " + app::VersionText());
    EXPECT_EQ(user.PasswordDeptCode(), "33");
    EXPECT_EQ(user.hwndParentForm(), window.get());
    for (const ui::Prompt& p : prompts.Shown())
        EXPECT_NE(p.kind, ui::Prompt::Kind::Message) << p.text.toStdString();
}

TEST(Startup, CancelledSignInSaysTheConnectionFailed)
{
    testsupport::SuiteDb suite;
    login::clsCurrentuser user(SettingsFor(suite));
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    prompts.OnModal([](QDialog& d) { static_cast<login::SignInDialog&>(d).cmdCancel->click(); });
    EXPECT_EQ(app::StartStation(user), nullptr);
    ASSERT_FALSE(prompts.Shown().empty());
    const ui::Prompt& last = prompts.Shown().back();
    EXPECT_EQ(last.text, "Connection to server failed.");
    EXPECT_EQ(last.title, "Connection");
    EXPECT_EQ(last.icon, ui::Icon::Critical);
}

} // namespace
