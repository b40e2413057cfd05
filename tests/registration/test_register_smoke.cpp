/*
 * Opens the registration window and checks its title, its name boxes and that reopening yields the
 * same window.
 */
#include "RegisterFixture.h"

#include <QLineEdit>

namespace {

using testsupport::RegisterTest;

TEST_F(RegisterTest, WindowOpensWithEveryControl)
{
    auto w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), "EMERGENCY ROOM - Patient Registration");
    for (QLineEdit* box : w->txtName)
        EXPECT_NE(box, nullptr);
    EXPECT_EQ(registration::OpenRegisterWindow(), w.get());
}

} // namespace
