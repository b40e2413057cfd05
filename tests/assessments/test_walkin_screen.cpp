// The walk-in assessment and the cash credit memo fit a 1366 x 768 screen at 150 %: every control shown, with room
// for its caption.

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentEntry.h"
#include "assessments/frmCashCM.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"
#include "support/SmallScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Uses EXPECT rather than ASSERT, so one clipped control does not hide the others; each failure
// names its control. The limits of 30 by 15 pixels catch a control that the layout squeezed almost
// to nothing while it still counts as visible.
void ExpectShown(QWidget* top, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        EXPECT_GE(control->width(), 30) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 15) << control->objectName().toStdString();
        // A control can sit inside nested frames, so its origin is mapped to the window's
        // coordinates before the comparison; its own geometry would be relative to its direct
        // parent.
        const QRect shownAt(control->mapTo(top, QPoint(0, 0)), control->size());
        EXPECT_TRUE(top->rect().contains(shownAt)) << control->objectName().toStdString();
        // The ampersand marks the shortcut letter and takes no width when drawn, so it is removed
        // before the caption is measured.
        if (auto* button = qobject_cast<QPushButton*>(control))
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
                << button->text().toStdString();
    }
}

TEST(WalkInScreenFit, BothWindowsFitTheSmallScreen)
{
    // A true result ends the test here; the checks below run only where the helper returns false.
    if (testsupport::RanOnSmallScreen("WalkInScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    assessments::RegisterWindows();
    core::ShowWindow(core::windows::frmAssessmentEntry,
                     {{core::keys::Departments, QVariantList{QStringList{"ER", "EMERGENCY ROOM"}}}});
    assessments::frmAssessmentEntry* w = assessments::OpenAssessmentEntry();
    ASSERT_TRUE(w);
    // The pending layout events must run first, or the sizes measured below could be those from
    // before the layout.
    QApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* top = w->window();
    EXPECT_TRUE(area.contains(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())));
    ExpectShown(w, {w->txtName, w->mshflexEntry, w->mshflexList, w->lvwDepartments, w->Command1[0], w->Command1[1],
                    w->Command1[2], w->Command1[3], w->Command1[4], w->cmdOption[0], w->cmdOption[1]});

    // Set inside the modal script. Without the check at the end, a dialog that never opened would
    // skip its checks and still pass.
    bool ran = false;
    prompts.OnModal([&](QDialog& d) {
        ran = true;
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(QRect(d.mapToGlobal(QPoint(0, 0)), d.size())));
        // The cast to a reference throws when another dialog opens, so the wrong dialog fails the
        // test.
        auto& cm = dynamic_cast<assessments::frmCashCM&>(d);
        ExpectShown(&d, {cm.mshFlexCashCM, cm.lblExit[0], cm.lblExit[1], cm.lblPatient[0]});
    });
    core::ShowWindow(core::windows::frmCashCM, {{core::keys::IdNum, QStringLiteral("000090001B")},
                                                {core::keys::ORNumber, QStringLiteral("OR0001001")}});
    EXPECT_TRUE(ran);
    // The entry window is deleted while the main window and the session still exist.
    delete w;
    core::UnregisterWindow(core::windows::frmAssessmentEntry);
    core::UnregisterWindow(core::windows::frmCashCM);
}

} // namespace
