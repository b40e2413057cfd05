// The hemodialysis notification on a small screen (1366 x 768 at 150 %), and its dialyzer pick from the keyboard.

#include "WardWindowsFixture.h"

#include "platform/ui/FlexGrid.h"
#include "wardorders/frmNotificationforHemodialysis.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

using wardorders::frmNotificationforHemodialysis;

// Adds nothing to the base fixture, but its name is part of the filter the small-screen test
// passes on, so renaming one means changing the other.
class HemodialysisScreen : public testsupport::WardWindowTest {};

TEST_F(HemodialysisScreen, FitsASmallScreenWithAndWithoutTheList)
{
    // When this returns true the test is finished here; the body below runs only when it returns
    // false.
    if (testsupport::RanOnSmallScreen("HemodialysisScreen.FitsASmallScreen*"))
        return;
    Show<frmNotificationforHemodialysis>(
        core::windows::frmNotificationforHemodialysis, {{core::keys::IdNum, "000080001"}, {core::keys::HospNum, "00001003"}},
        [](frmNotificationforHemodialysis& w) {
            testsupport::ExpectFitsTheScreen(&w, {w.dtpHemo0, w.cboAccessType, w.txtDialyzer[0], w.txtDiagnosis,
                                                  w.txtOthers, w.optTransaction[1], w.cmdList, w.cmdOption[0],
                                                  w.cmdOption[1]});
            // Opening the list changes what has to fit, so the list and cmdOption[0] are measured
            // again.
            w.cmdList->click();
            testsupport::ExpectFitsTheScreen(&w, {w.mshflexLsitHemodialysis, w.cmdOption[0]});
        });
}

TEST_F(HemodialysisScreen, TheDialyzerIsPickedFromTheKeyboard)
{
    Show<frmNotificationforHemodialysis>(
        core::windows::frmNotificationforHemodialysis, {{core::keys::IdNum, "000080001"}, {core::keys::HospNum, "00001003"}},
        [](frmNotificationforHemodialysis& w) {
            // Qt gives a widget keyboard focus only in the active window; without this the
            // hasFocus check below could fail.
            QApplication::setActiveWindow(&w);
            w.txtDialyzer[0]->setFocus();
            // Enter on the empty box opens the list and moves the focus into the grid, so the next
            // keys go there.
            Enter(w.txtDialyzer[0]);
            ASSERT_TRUE(w.Picture6->isVisible());
            EXPECT_TRUE(w.mshflexDialyzer->hasFocus());
            Press(w.mshflexDialyzer, Qt::Key_Down);
            Enter(w.mshflexDialyzer);
            EXPECT_FALSE(w.Picture6->isVisible());
            EXPECT_EQ(w.txtDialyzer[0]->text(), "F6HPS LOW FLUX");
            EXPECT_EQ(w.txtDialyzer[1]->text(), "D05");
            // Backspace shortens the name to a prefix for the next list.
            w.txtDialyzer[0]->setFocus();
            // Puts the caret at the end with nothing selected; with a selection the first
            // Backspace would remove all of it.
            w.txtDialyzer[0]->end(false);
            // " LOW FLUX" is nine characters with its two blanks, so "F6HPS LOW FLUX" shrinks to
            // "F6HPS".
            for (int i = 0; i < 9; ++i)
                Press(w.txtDialyzer[0], Qt::Key_Backspace, QStringLiteral("\b"));
            EXPECT_EQ(w.txtDialyzer[0]->text(), "F6HPS");
            Enter(w.txtDialyzer[0]);
            // The heading and the one dialyzer whose name begins with "F6HPS".
            EXPECT_EQ(w.mshflexDialyzer->Rows(), 2);
        });
}

} // namespace
