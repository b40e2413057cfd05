// Enter in the station's own dialogs: on a focused button it presses that button, whether the dialog made it its
// default or not.

#include "core/ProgramState.h"
#include "core/frmBuildFile.h"
#include "core/frmReportMedicationsheet.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/frmUserRights.h"
#include "platform/components/StatementOfAccount.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/frmPatientPick.h"
#include "platform/login/SignInDialog.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Delivers the press and the release directly to the widget. sendEvent works synchronously and
// does not take ownership, so the events can live on the stack and their effect is complete when
// this returns.
void PressEnter(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(widget, &release);
}

// Holds a factory instead of a finished dialog, so that a dialog is built in its own turn, after
// the session and the window rules are in place.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

TEST(DialogEnter, EnterOnAFocusedButtonPressesItInEveryDialog)
{
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    ui::InstallWindowRules();
    // The "build file" factory captures this by reference, so it has to be declared before the
    // case list and outlive the loop.
    components::clsCodeSearch codeSearch(session.Conn());
    const std::vector<DialogCase> cases = {
        {"user validation (a cancellation)",
         [] {
             auto d = std::make_unique<core::frmTransaction_UserValidation>();
             d->setPostOrCancel(1);
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"supervisor code", [] { return std::make_unique<core::frmSupervisorAccessCode>(); }},
        {"sign-in", [] { return std::make_unique<login::SignInDialog>(*core::CurrentUser); }},
        {"code pick list",
         [] {
             return std::make_unique<components::frmCodeList>("Doctors", "Code|Name", std::vector<int>{900, 3000},
                                                              std::vector<QStringList>{{"1001", "DELA CRUZ, JUAN"}});
         }},
        {"build file", [&] { return std::make_unique<core::frmBuildFile>(codeSearch); }},
        {"user rights", [] { return std::make_unique<core::frmUserRights>(); }},
        {"statement of account", [] { return std::make_unique<components::frmSOA>(); }},
        {"patient pick", [] { return std::make_unique<components::frmPatientPick>(); }},
        {"report window", [] { return std::make_unique<core::frmReportMedicationsheet>(); }},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        // Keyboard focus needs an active window. Processing the events here lets the showing and
        // activation settle before the buttons are examined.
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
        int tried = 0;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            // A hidden, disabled or focusless button cannot be reached by Enter on the keyboard,
            // so it is passed over. Counting the tried ones keeps a dialog whose buttons are all
            // passed over from succeeding without a check.
            if (!button->isVisible() || !button->isEnabled() || button->focusPolicy() == Qt::NoFocus)
                continue;
            SCOPED_TRACE((button->objectName().isEmpty() ? button->text() : button->objectName()).toStdString());
            // Only the key is under test: the button's own action is not run.
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            int presses = 0;
            // Connected after the disconnect above, which would otherwise remove this counter too.
            // The count must be exactly 1: with 0 the key did not reach the button's action, and
            // with 2 one Enter would have run it twice.
            QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
            button->setFocus();
            PressEnter(button);
            EXPECT_EQ(presses, 1);
            ++tried;
        }
        EXPECT_GT(tried, 0) << "the dialog has a button to press";
        // Takes the dialog off the screen before it is destroyed at the end of this pass, so the
        // next one is built and activated with no earlier one showing.
        dialog->hide();
    }
}

} // namespace
