// Windows on small screens and at a large scale: a window larger than the available screen is made to fit and
// scrolls, opening at its top with its command buttons in view; message boxes open over the window they belong to,
// beside the lines of its item grid; a window that closes gives the activation back to the one that opened it.

#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "support/SmallScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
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

// A laid-out window taller than the screen whose command buttons come first in the focus order (they were made
// before the fields), as the record windows of the station are built: the buttons sit in the last row.
class RecordDialog : public QDialog {
public:
    explicit RecordDialog(int rows)
    {
        auto* column = new QVBoxLayout(this);
        save = new QPushButton("&Save", this);
        exit = new QPushButton("&Exit", this);
        for (int i = 0; i < rows; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("field%1").arg(i));
            box->setMinimumHeight(40);
            column->addWidget(box);
            fields.push_back(box);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(save);
        buttons->addWidget(exit);
        column->addLayout(buttons);
    }
    QPushButton* save = nullptr;
    QPushButton* exit = nullptr;
    std::vector<QLineEdit*> fields;
};

using testsupport::InView;

TEST(WindowFit, AScrollingWindowOpensAtItsTopWithItsCommandButtonsInView)
{
    if (testsupport::RanOnSmallScreen("WindowFit.AScrollingWindowOpensAtItsTopWithItsCommandButtonsInView"))
        return;
    ui::FitWindowsToScreen();
    {
        RecordDialog dialog(Area().height() / 40 + 8);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        ExpectWithin(dialog, Area());
        QScrollArea* scroll = ui::FittedScrollArea(&dialog);
        ASSERT_TRUE(scroll);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(InView(*dialog.fields.front())) << "the first field is in view";
        EXPECT_TRUE(InView(*dialog.save));
        EXPECT_TRUE(InView(*dialog.exit));
        EXPECT_FALSE(scroll->widget()->isAncestorOf(dialog.save)) << "the buttons stay below the scrolled part";
        // Scrolling to the last field leaves the buttons where they are.
        dialog.fields.back()->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(InView(*dialog.fields.back()));
        EXPECT_TRUE(InView(*dialog.save));
        // Shown again, it opens at its top again.
        dialog.hide();
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    }
    {
        // A placed window: the buttons below every other control stay in view, in their order and places.
        const QSize fields(Area().width() - 40, Area().height() + 300);
        PlacedDialog dialog(fields, 3);
        dialog.setFixedSize(fields + QSize(0, 50));
        auto* ok = new QPushButton("OK", &dialog);
        auto* cancel = new QPushButton("Cancel", &dialog);
        ok->setGeometry(fields.width() - 220, fields.height() + 10, 100, 30);
        cancel->setGeometry(fields.width() - 110, fields.height() + 10, 100, 30);
        dialog.show();
        QApplication::processEvents();
        ExpectWithin(dialog, Area());
        ASSERT_TRUE(ui::FittedScrollArea(&dialog));
        EXPECT_EQ(ui::FittedScrollArea(&dialog)->verticalScrollBar()->value(), 0);
        ASSERT_TRUE(ui::FittedButtons(&dialog));
        EXPECT_TRUE(InView(*ok));
        EXPECT_TRUE(InView(*cancel));
        EXPECT_LT(ok->x(), cancel->x());
        EXPECT_EQ(dialog.findChild<QPushButton*>(), ok) << "still the window's own buttons";
        EXPECT_TRUE(InView(*dialog.boxes.front()));
    }
}

// A window holding an item grid with its first `filled` rows filled, over its top part.
class GridWindow : public QWidget {
public:
    GridWindow(const QRect& geometry, int rows, int filled)
    {
        setGeometry(geometry);
        grid = new QTableWidget(rows, 4, this);
        grid->setGeometry(10, 10, width() - 20, height() * 3 / 5);
        for (int r = 0; r < filled; ++r)
            grid->setItem(r, 1, new QTableWidgetItem(QStringLiteral("ITEM %1").arg(r)));
    }
    QRect GridOnScreen() const { return QRect(grid->mapToGlobal(QPoint(0, 0)), grid->size()); }
    QRect RowsOnScreen(int rows) const
    {
        const int bottom = grid->viewport()->mapTo(grid, QPoint(0, 0)).y() + grid->rowViewportPosition(rows - 1)
                           + grid->rowHeight(rows - 1);
        return QRect(grid->mapToGlobal(QPoint(0, 0)), QSize(grid->width(), bottom));
    }
    QTableWidget* grid = nullptr;
};

QRect MessageBoxPlace();

TEST(WindowFit, AMessageBoxOpensBesideTheLinesOfTheItemGridItSpeaksOf)
{
    const QRect area = Area();
    {
        // A grid full of lines over the window's upper part: the box opens below it, on the screen.
        GridWindow window(area.adjusted(20, 20, -20, -20), 40, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        const QRect place = MessageBoxPlace();
        ASSERT_FALSE(place.isEmpty());
        EXPECT_FALSE(place.intersects(window.GridOnScreen()));
        EXPECT_TRUE(area.contains(place));
    }
    {
        // Two lines at the grid's top: the box may stand over the empty rows, never over the lines.
        GridWindow window(area.adjusted(20, 20, -20, -20), 40, 2);
        window.show();
        QApplication::setActiveWindow(&window);
        const QRect place = MessageBoxPlace();
        ASSERT_FALSE(place.isEmpty());
        EXPECT_FALSE(place.intersects(window.RowsOnScreen(2)));
        EXPECT_TRUE(area.contains(place));
    }
    {
        // The grid of the active child of a main window's work area counts.
        QMainWindow main;
        auto* mdi = new QMdiArea(&main);
        main.setCentralWidget(mdi);
        main.setGeometry(area.adjusted(10, 10, -10, -10));
        auto* charge = new GridWindow(QRect(0, 0, 400, 300), 30, 30);
        QMdiSubWindow* sub = mdi->addSubWindow(charge);
        main.show();
        sub->showMaximized();
        mdi->setActiveSubWindow(sub);
        QApplication::setActiveWindow(&main);
        QApplication::processEvents();
        const QRect place = MessageBoxPlace();
        ASSERT_FALSE(place.isEmpty());
        EXPECT_FALSE(place.intersects(charge->GridOnScreen()));
        EXPECT_TRUE(area.contains(place));
    }
    {
        // A grid that leaves no room on the screen: the box stays over the middle of its window.
        GridWindow window(area, 60, 60);
        window.grid->setGeometry(0, 0, window.width(), window.height());
        window.show();
        QApplication::setActiveWindow(&window);
        const QRect place = MessageBoxPlace();
        ASSERT_FALSE(place.isEmpty());
        EXPECT_LE((place.center() - window.frameGeometry().center()).manhattanLength(), 4);
    }
}

// Refuses the closing of the window it watches.
class RefuseClose : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

TEST(WindowRules, ClosingAWindowActivatesTheWindowThatOpenedIt)
{
    ui::InstallWindowRules();
    {
        // In a work area: the list, then the chart opened from it, then a report opened from the chart.
        QMainWindow main;
        auto* mdi = new QMdiArea(&main);
        main.setCentralWidget(mdi);
        main.show();
        auto open = [&](const char* name) {
            auto* form = new QWidget;
            form->setObjectName(name);
            QMdiSubWindow* sub = mdi->addSubWindow(form);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->showMaximized();
            mdi->setActiveSubWindow(sub);
            QApplication::processEvents();
            return sub;
        };
        QMdiSubWindow* list = open("frmSearch");
        QMdiSubWindow* chart = open("frmFinal");
        QMdiSubWindow* report = open("frmReportViewer");
        ASSERT_EQ(mdi->activeSubWindow(), report);
        report->close(); // as Esc on the report does
        QApplication::processEvents();
        EXPECT_EQ(mdi->activeSubWindow(), chart);
        // A child whose closing is refused (unsaved lines) stays active.
        QMdiSubWindow* stays = open("frmCharge");
        RefuseClose refuse;
        stays->widget()->installEventFilter(&refuse);
        stays->close();
        QApplication::processEvents();
        EXPECT_EQ(mdi->activeSubWindow(), stays);
        stays->widget()->removeEventFilter(&refuse);
        mdi->setActiveSubWindow(list);
    }
    {
        // Top-level windows: a dialog opened from the second window returns there, not to the first.
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        QApplication::setActiveWindow(&second);
        QDialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::setActiveWindow(&first); // the nurse clicks elsewhere meanwhile
        QApplication::setActiveWindow(&dialog);
        dialog.close();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &second);
    }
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
