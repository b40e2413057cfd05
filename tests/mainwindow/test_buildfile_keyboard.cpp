/*
 * Drives the Build File window with synthetic key events: part of a user ID and Enter open the
 * resident list, Down and Enter pick a row, and the employee boxes are then read back. The session
 * supplies the two users and the connection, while scripted prompts record message boxes so that
 * an unexpected one fails the test.
 */
#include "platform/components/clsCodeSearch.h"
#include "core/frmBuildFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Delivers press and release straight to the widget, so its handlers have run by the time this
// returns and the result can be checked at once.
void PressKey(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// The Build File window reached from the main window's "Build File" menu, used without the mouse.
TEST(BuildFileKeyboard, EnterInTheResidentListPicksTheRowAsADoubleClickDoes)
{
    testsupport::CoreSession session;
    session.AddUser("RES1", "pw", "33", "TAN", "LEO");
    session.AddUser("RES2", "pw", "33", "UY", "ANA");
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    components::clsCodeSearch codeSearch{session.Conn()};
    core::frmBuildFile window{codeSearch};
    window.show();
    // The picture buttons beside the code boxes do nothing, so they are disabled.
    EXPECT_FALSE(window.cmdDoctorSearch->isEnabled());
    EXPECT_FALSE(window.cmdResidentSearch->isEnabled());

    window.txtEmployeeID->setText("RES");
    PressKey(window.txtEmployeeID, Qt::Key_Return, "\r");
    ASSERT_TRUE(window.fmeUsers->isVisible());
    ASSERT_EQ(window.grdUsers->TextMatrix(2, 1), "RES2");
    window.grdUsers->setFocus();
    window.grdUsers->setRow(1);
    // Down moves the current row from 1 to 2, so Enter has to yield RES2; a handler that took the
    // first row would yield RES1.
    PressKey(window.grdUsers, Qt::Key_Down);
    PressKey(window.grdUsers, Qt::Key_Return, "\r");
    EXPECT_EQ(window.txtEmployeeID->text(), "RES2");
    EXPECT_EQ(window.txtEmployee->text(), "UY, ANA");
    EXPECT_FALSE(window.fmeUsers->isVisible());
    EXPECT_TRUE(window.isVisible()) << "Enter picks; it does not press a button of the window";
    EXPECT_TRUE(prompts.Shown().empty());
}

} // namespace
