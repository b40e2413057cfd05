#pragma once

// Runs one test of the running test program again on a 1366 x 768 screen at 150 % (an offscreen screen of that size,
// scale factor 1.5, so the available area is 911 x 512) and gives its exit code and output. A test begins with
// `if (testsupport::RanOnSmallScreen("Suite.Name*")) return;`: its body then runs on the small screen only.

#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace testsupport {

inline bool OnSmallScreen() { return qEnvironmentVariableIsSet("ER_SMALL_SCREEN"); }

inline std::pair<int, std::string> RunOnSmallScreen(const char* test)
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

// In the test program's own run: runs the test again on the small screen, checks that it passed there, and answers
// true (the caller returns). On the small screen it answers false and the caller runs the test's body.
inline bool RanOnSmallScreen(const char* test)
{
    if (OnSmallScreen())
        return false;
    const auto [code, output] = RunOnSmallScreen(test);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    return true;
}

// True when the widget is shown whole on the screen's available area and, inside a window that scrolls
// (ui::FitToScreen), not scrolled out of its view.
inline bool InView(const QWidget& widget)
{
    const QRect onScreen(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    if (!widget.isVisible() || !QGuiApplication::primaryScreen()->availableGeometry().contains(onScreen))
        return false;
    if (QScrollArea* scroll = ui::FittedScrollArea(widget.window()); scroll && scroll->widget()->isAncestorOf(&widget))
        return QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size()).contains(onScreen);
    return true;
}

} // namespace testsupport
