#pragma once

// Runs one test of the running test program again on a 1366 x 768 screen at 150 % (an offscreen screen of that size,
// scale factor 1.5, so the available area is 911 x 512), or at another scale factor ("1": the whole 1366 x 768),
// and gives its exit code and output. A test begins with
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

#include <initializer_list>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace testsupport {

inline bool OnSmallScreen() { return qEnvironmentVariableIsSet("ER_SMALL_SCREEN"); }

inline std::pair<int, std::string> RunOnSmallScreen(const char* test, const char* scale = "1.5")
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
    env.insert("QT_SCALE_FACTOR", scale);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    if (!child.waitForFinished(120000))
        return {-1, "timed out"};
    return {child.exitCode(), child.readAll().toStdString()};
}

// In the test program's own run: runs the test again on the small screen (at each scale factor given, 1.5 unless
// told), checks that it passed there, and answers true (the caller returns). On the small screen it answers false
// and the caller runs the test's body.
inline bool RanOnSmallScreen(const char* test, std::initializer_list<const char*> scales = {"1.5"})
{
    if (OnSmallScreen())
        return false;
    for (const char* scale : scales) {
        const auto [code, output] = RunOnSmallScreen(test, scale);
        EXPECT_EQ(code, 0) << "at scale " << scale << "\n" << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << "at scale " << scale << "\n" << output;
    }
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
