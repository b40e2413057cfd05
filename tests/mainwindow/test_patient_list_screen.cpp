// The patient list on the screen: its columns, its scrolling and clicks outside its rows.

#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Opens the main window on a demo session with the patient list up. The members are destroyed in
// reverse order, so the session and the look-up outlive the window that uses them.
class PatientListScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString server;
        search_.InitConnection(session_.Conn(), server);
        core::PatientSearch = &search_;
        main_ = std::make_unique<mainwindow::mdiERMenu>();
        main_->resize(1024, 700);
        main_->show();
        // Set again after the window is built and shown, so that ShowPatientList runs with this
        // fixture's look-up whatever the window did to the global.
        core::PatientSearch = &search_;
        list_ = &main_->ShowPatientList();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the look-up pointer still leads to a living object.
        main_.reset();
        core::PatientSearch = nullptr;
    }
    ui::FlexGrid& Grid() { return *list_->mshflexList; }

    testsupport::CoreSession session_{true};
    ui::ScriptedPrompts prompts_;
    ui::ScopedPrompts scope_{prompts_};
    components::clsPatientSearch search_;
    std::unique_ptr<mainwindow::mdiERMenu> main_;
    mainwindow::frmSearch* list_ = nullptr;
};

TEST_F(PatientListScreen, EveryShownColumnIsAtLeastAsWideAsItsCaption)
{
    for (int type : {1, 0}) {
        list_->optPatientType[std::size_t(type)]->click();
        // Captions are measured in bold, which normally needs more room than the plain font, so
        // the check is the stricter one.
        QFont bold = Grid().font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int c = 1; c < Grid().Cols(); ++c) {
            const QString caption = Grid().TextMatrix(0, c).trimmed();
            // A width of 0 marks a hidden column, and a blank caption needs no room; neither has
            // anything to compare.
            if (Grid().ColWidth(c) == 0 || caption.isEmpty())
                continue;
            // Column widths are held in twips and font metrics in pixels, so the width is
            // converted before the two are compared.
            EXPECT_GE(ui::TwipsToPixelsX(Grid().ColWidth(c)), metrics.horizontalAdvance(caption))
                << (type ? "Out Patient " : "In Patient ") << caption.toStdString();
        }
    }
}

TEST_F(PatientListScreen, SwitchingInAndOutPatientsStartsTheListAtItsLeftEdge)
{
    QScrollBar* bar = Grid().horizontalScrollBar();
    for (int type : {0, 1}) {
        ASSERT_GT(bar->maximum(), 0) << "the list is wider than its window";
        // The bar is pushed to its far end before each click, so finding it at the minimum
        // afterwards shows that the switch moved it.
        bar->setValue(bar->maximum());
        list_->optPatientType[std::size_t(type)]->click();
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), bar->minimum()) << (type ? "Out Patient" : "In Patient");
    }
}

TEST_F(PatientListScreen, AClickBelowTheLastRowSelectsNobody)
{
    ui::FlexGrid& grid = Grid();
    ASSERT_GE(grid.Rows(), 2);
    ASSERT_FALSE(grid.TextMatrix(1, 1).isEmpty());
    // A known current row and an empty selection, so that a change to either can be put down to
    // the click.
    grid.setRow(1);
    const int last = grid.Rows() - 1;
    const QRect lastRow = grid.visualRect(grid.model()->index(last, 1));
    // The visual rectangle is in viewport coordinates, as the mouse event needs. The point lies 20
    // pixels under the last row, still inside the viewport.
    const QPoint below(lastRow.center().x(), lastRow.bottom() + 20);
    ASSERT_LT(below.y(), grid.viewport()->height()) << "there is room under the rows";
    core::SelectedIdNum.clear();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(below), grid.viewport()->mapToGlobal(QPointF(below)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    EXPECT_FALSE(main_->Menu("mnuInfo")->isEnabled()) << "no patient was selected";
}

TEST_F(PatientListScreen, OnAShortScreenTheSearchColumnScrollsToTheLegendAndKeepsItsTabOrder)
{
    // The main window opens maximised, so that state is taken off before the height of 360 is
    // asked for.
    main_->setWindowState(Qt::WindowNoState);
    main_->resize(1024, 360);
    QApplication::processEvents();
    // Follows the focus chain past widgets where Tab would not stop: those without tab focus,
    // disabled or hidden. The chain is a ring, so the walk ends at its starting widget if there is
    // no other stop.
    const auto nextTabStop = [&](QWidget* from) {
        QWidget* w = from->nextInFocusChain();
        while (w != from && !((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(list_)))
            w = w->nextInFocusChain();
        return w;
    };
    EXPECT_EQ(nextTabStop(list_->txtSearch[0]), list_->txtSearch[1]);
    EXPECT_EQ(nextTabStop(list_->txtSearch[2]), list_->cmdSearch);
    EXPECT_EQ(nextTabStop(list_->cmdSearch), &Grid());
    auto* column = list_->findChild<QScrollBar*>("leftScroll");
    ASSERT_TRUE(column);
    ASSERT_TRUE(column->isVisible());
    ASSERT_GT(column->maximum(), 0) << "the column is taller than the window";
    // The focus going to the last box brings it into view; the scroll bar's end shows the legend.
    list_->txtSearch[2]->setFocus();
    QApplication::processEvents();
    // Mapped into the list window's coordinates, because the box's own position is relative to its
    // parent, which moves as the column scrolls.
    const QRect box(list_->txtSearch[2]->mapTo(list_, QPoint(0, 0)), list_->txtSearch[2]->size());
    EXPECT_TRUE(list_->rect().contains(box));
    column->setValue(column->maximum());
    const QRect legend(list_->lblLegend[0]->mapTo(list_, QPoint(0, 0)), list_->lblLegend[0]->size());
    EXPECT_TRUE(list_->rect().contains(legend));
    EXPECT_GT(Grid().x(), column->geometry().right()) << "the list sits beside the column";
}

} // namespace
