#include "core/WindowHooks.h"
#include "mainwindow/mdiERMenu.h"
#include "registration/RegistrationState.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>

namespace {

// The menus whose window or report handler is not part of the program yet. Each stays disabled until its window
// registers; the windows of the subsystems built so far register as the program does at its start.
const QStringList kUnbuilt = {
#include "unbuilt_menus.inc"
};

TEST(UnbuiltMenus, EveryMenuOfAWindowNotBuiltYetIsListedAndDisabled)
{
    testsupport::CoreSession session;
    registration::RegisterWindows();
    mainwindow::mdiERMenu main;
    QStringList unbuilt = main.UnbuiltMenus();
    QStringList expected = kUnbuilt;
    std::sort(unbuilt.begin(), unbuilt.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unbuilt, expected) << "now unbuilt: \"" << unbuilt.join("\", \"").toStdString() << "\"";
    for (const QString& name : unbuilt) {
        QAction* item = main.Menu(name);
        const bool hidden = !item->isVisible();
        item->setVisible(true); // a hidden action reads as disabled whatever its own state
        EXPECT_FALSE(item->isEnabled()) << name.toStdString();
        item->setVisible(!hidden);
    }
    for (const char* name : {"frmRegister", "frmRegisteredERPatient", "frmPastConsultation"})
        core::UnregisterWindow(QString::fromLatin1(name));
}

TEST(UnbuiltMenus, ARegisteredWindowEnablesItsMenus)
{
    testsupport::CoreSession session;
    core::RegisterWindow("frmPatientIndex", {[](const core::WindowValues&) { return core::WindowValues{}; }, {}});
    core::RegisterWindow("frmListERAdmission", {[](const core::WindowValues&) { return core::WindowValues{}; }, {}});
    {
        mainwindow::mdiERMenu main;
        EXPECT_FALSE(main.UnbuiltMenus().contains("mnuERPatientAdmission"));
        EXPECT_TRUE(main.Menu("mnuERPatientAdmission")->isEnabled());
        main.SetMenuEnabled("mnuERPatientAdmission", false);
        EXPECT_FALSE(main.Menu("mnuERPatientAdmission")->isEnabled());
    }
    core::UnregisterWindow("frmPatientIndex");
    core::UnregisterWindow("frmListERAdmission");
}

} // namespace
