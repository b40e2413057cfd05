// Windows on small screens and at a large scale: a window larger than the available screen is made to fit and
// scrolls, and message boxes open over the window they belong to.

#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

namespace {

// A dialog whose boxes sit at fixed places over a surface of the given size, in a focus order of its own (the
// reverse of the order they were made in).
class PlacedDialog : public QDialog {
public:
    PlacedDialog(const QSize& size, int boxes)
    {
        setObjectName("placedDialog");
        resize(size);
        for (int i = 0; i < boxes; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("box%1").arg(i));
            box->setGeometry(10 + i * (size.width() - 120) / std::max(1, boxes - 1),
                             10 + i * (size.height() - 40) / std::max(1, boxes - 1), 100, 24);
            this->boxes.push_back(box);
        }
        for (int i = boxes - 1; i > 0; --i)
            setTabOrder(this->boxes[std::size_t(i)], this->boxes[std::size_t(i - 1)]);
        setFixedSize(size);
    }
    std::vector<QLineEdit*> boxes;
};

// A dialog laid out by a layout whose least size is larger than the screen.
class LaidOutDialog : public QDialog {
public:
    explicit LaidOutDialog(int rows)
    {
        auto* grid = new QGridLayout(this);
        for (int i = 0; i < rows; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("row%1").arg(i));
            box->setMinimumSize(600, 40);
            grid->addWidget(box, i, 0);
            boxes.push_back(box);
        }
    }
    std::vector<QLineEdit*> boxes;
};

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void ExpectWithin(const QWidget& window, const QRect& area)
{
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "window " << window.frameGeometry().width() << "x"
                                                      << window.frameGeometry().height() << " at "
                                                      << window.x() << "," << window.y() << "; screen "
                                                      << area.width() << "x" << area.height();
}

std::vector<QWidget*> FocusOrder(QWidget* window, int count)
{
    std::vector<QWidget*> order;
    for (QWidget* w = window->nextInFocusChain(); w != window && int(order.size()) < count; w = w->nextInFocusChain())
        if (qobject_cast<QLineEdit*>(w))
            order.push_back(w);
    return order;
}

TEST(WindowFit, AWindowLargerThanTheScreenIsClampedAndScrollsKeepingItsControlsPlacesAndFocusOrder)
{
    ui::FitWindowsToScreen();
    const QRect area = Area();
    PlacedDialog dialog(area.size() + QSize(400, 300), 4);
    const std::vector<QWidget*> before = FocusOrder(&dialog, 4);
    const QPoint farBox = dialog.boxes.back()->pos();
    dialog.show();
    QApplication::processEvents();

    ExpectWithin(dialog, area);
    QScrollArea* scroll = ui::FittedScrollArea(&dialog);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->widget()->size(), area.size() + QSize(400, 300)) << "the surface keeps the designed size";
    EXPECT_EQ(dialog.findChild<QLineEdit*>("box3"), dialog.boxes.back()) << "found by name as before";
    EXPECT_EQ(dialog.boxes.back()->pos(), farBox);
    EXPECT_EQ(FocusOrder(&dialog, 4), before);

    // The focus going to the far corner's box brings it into view.
    dialog.activateWindow();
    dialog.boxes.back()->setFocus();
    QApplication::processEvents();
    EXPECT_GT(scroll->horizontalScrollBar()->value(), 0);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);

    // The window's own later resizing sizes the surface; the window stays on the screen.
    ui::SetSizeTwips(&dialog, 30000, 30000);
    EXPECT_GT(scroll->widget()->width(), area.width());
    ExpectWithin(dialog, area);
}

TEST(WindowFit, ALaidOutWindowLargerThanTheScreenScrollsItsLayout)
{
    ui::FitWindowsToScreen();
    const QRect area = Area();
    LaidOutDialog dialog(area.height() / 40 + 5);
    dialog.show();
    QApplication::processEvents();
    ExpectWithin(dialog, area);
    QScrollArea* scroll = ui::FittedScrollArea(&dialog);
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(dialog.boxes.back()));
    EXPECT_TRUE(dialog.boxes.back()->isVisible());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST(WindowFit, AWindowThatFitsKeepsItsControlsAndIsMovedOntoTheScreen)
{
    ui::FitWindowsToScreen();
    const QRect area = Area();
    PlacedDialog dialog(QSize(300, 200), 2);
    dialog.move(area.right() + 500, area.bottom() + 500);
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(ui::FittedScrollArea(&dialog));
    EXPECT_EQ(dialog.boxes[0]->parentWidget(), &dialog);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    ExpectWithin(dialog, area);
}

// Shows a real message box and gives the place it opened at.
QRect MessageBoxPlace()
{
    QRect place;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                place = box->frameGeometry();
                box->accept();
            }
    });
    ui::QtPrompts().Message("Saved Successfully", ui::Buttons::Ok, ui::Icon::Information, "Notification");
    return place;
}

TEST(WindowFit, AMessageBoxOpensOverTheMiddleOfItsWindowNotInACorner)
{
    const QRect area = Area();
    QWidget window;
    window.setGeometry(area.x() + 40, area.y() + 60, area.width() / 2, area.height() / 2);
    window.show();
    QApplication::setActiveWindow(&window);
    QRect place = MessageBoxPlace();
    ASSERT_FALSE(place.isEmpty());
    EXPECT_LE((place.center() - window.frameGeometry().center()).manhattanLength(), 4);

    // A small tool window that is active (a splash, the agent's character) is not the box's window.
    QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    tool.setGeometry(area.right() - 60, area.bottom() - 60, 50, 50);
    tool.show();
    QApplication::setActiveWindow(&tool);
    place = MessageBoxPlace();
    ASSERT_FALSE(place.isEmpty());
    EXPECT_LE((place.center() - window.frameGeometry().center()).manhattanLength(), 4);
    EXPECT_TRUE(area.contains(place));
}

// The same checks on a 1366 x 768 screen at 150 %, in a program of their own (the screen is fixed when the
// program starts).
TEST(WindowFit, WindowsFitA1366By768ScreenAt150Percent)
{
    if (qEnvironmentVariableIsSet("ER_FIT_CHILD")) {
        EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(911, 512));
        ui::FitWindowsToScreen();
        PlacedDialog registration(QSize(1010, 712), 3); // the size of the largest window of the station
        registration.show();
        QApplication::processEvents();
        ExpectWithin(registration, Area());
        EXPECT_TRUE(ui::FittedScrollArea(&registration));
        return;
    }
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ER_FIT_CHILD", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", "1.5");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=WindowFit.WindowsFitA1366By768ScreenAt150Percent"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace
