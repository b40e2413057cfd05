// The station on the screens it runs on: the main window takes the screen, and the registration window fits a
// 1366 x 768 screen at 150 % through the program's shared fitting of windows.

#include "core/WindowHooks.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "registration/RegistrationState.h"
#include "registration/frmRegister.h"
#include "support/CoreSession.h"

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
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(main.isMaximized());
}

// Runs one test of this program again on a 1366 x 768 screen at 150 % and gives its output and exit code.
std::pair<int, std::string> RunOnSmallScreen(const char* test)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly))
        return {-1, "no configuration file"};
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ER_SMALL_SCREEN", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", "1.5");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    if (!child.waitForFinished(120000))
        return {-1, "timed out"};
    return {child.exitCode(), child.readAll().toStdString()};
}

TEST(ScreenFit, TheRegistrationWindowFitsA1366By768ScreenAt150PercentAndScrollsToItsButtons)
{
    if (!qEnvironmentVariableIsSet("ER_SMALL_SCREEN")) {
        const auto [code, output] = RunOnSmallScreen("ScreenFit.TheRegistrationWindowFits*");
        EXPECT_EQ(code, 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
        return;
    }
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(911, 512));
    registration::frmRegister window;
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    QScrollArea* scroll = ui::FittedScrollArea(&window);
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(window.cmdSave));
    scroll->ensureWidgetVisible(window.cmdSave);
    const QRect save(window.cmdSave->mapTo(&window, QPoint(0, 0)), window.cmdSave->size());
    EXPECT_TRUE(window.rect().contains(save)) << "the save button can be scrolled to";
}

} // namespace
