// The station on the screens it runs on: the main window takes the screen, and the registration window fits a
// 1366 x 768 screen at 150 % through the program's shared fitting of windows.

#include "core/WindowHooks.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "registration/RegistrationState.h"
#include "registration/frmRegister.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

TEST(ScreenFit, TheMainWindowOpensMaximised)
{
    testsupport::CoreSession session;
    mainwindow::mdiERMenu main;
    // The state is already set by the constructor; the later check shows that it survives being
    // shown.
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(main.isMaximized());
}

TEST(ScreenFit, TheRegistrationWindowFitsA1366By768ScreenAt150PercentAndScrollsToItsButtons)
{
    // When the helper reports that the test ran on a small screen, this run ends here and leaves
    // the checks below to that one.
    if (testsupport::RanOnSmallScreen("ScreenFit.TheRegistrationWindowFits*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Sizes are in logical pixels: 1366 / 1.5 is 910.67, rounded to 911, and 768 / 1.5 is 512.
    ASSERT_EQ(area.size(), QSize(911, 512));
    registration::frmRegister window;
    window.show();
    QApplication::processEvents();
    // The frame geometry includes the title bar and borders, which must fit on the screen too.
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    QScrollArea* scroll = ui::FittedScrollArea(&window);
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(window.cmdSave));
    scroll->ensureWidgetVisible(window.cmdSave);
    // Mapped after the scrolling, so this is where the button ends up inside the window.
    const QRect save(window.cmdSave->mapTo(&window, QPoint(0, 0)), window.cmdSave->size());
    EXPECT_TRUE(window.rect().contains(save)) << "the save button can be scrolled to";
}

} // namespace
