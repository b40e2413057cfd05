// The registration window by keyboard alone: Tab and Enter reach every control, the arrow keys choose inside an
// option group, a confirmed entry moves on, and Enter in the last name after a search moves on.

#include "RegisterFixture.h"
#include "support/TestHelpers.h"

#include "core/ProgramState.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <set>


namespace {

using registration::frmRegister;
using testsupport::Enter;
using testsupport::Focused;
using testsupport::Press;
using testsupport::Type;

class RegisterKeyboardTest : public testsupport::RegisterTest {
protected:
    std::unique_ptr<frmRegister> Open()
    {
        auto w = OpenWindow();
        QApplication::setActiveWindow(w.get());
        w->activateWindow();
        QApplication::processEvents();
        return w;
    }
};

// The controls of the window outside the pages and on the page shown that a nurse can use.
std::vector<QWidget*> UsableControls(frmRegister& w)
{
    std::vector<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c) ||
                          qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c) ||
                          qobject_cast<QPlainTextEdit*>(c);
        if (!kind || c->objectName().isEmpty() || !c->isVisibleTo(&w) || !c->isEnabled())
            continue;
        if (qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
            continue; // a date picker's own edit line

        if (auto* box = qobject_cast<QLineEdit*>(c); box && box->isReadOnly())
            continue;
        if (c->focusPolicy() == Qt::ClickFocus)
            continue; // display only: the names beside the doctor codes
        if (w.Toolbar1->isAncestorOf(c))
            continue;
        controls.push_back(c);
    }
    return controls;
}

TEST_F(RegisterKeyboardTest, TabReachesEveryControlOfEachPage)
{
    auto w = Open();
    w->EnablePatientEntry(true);
    for (int page = 0; page < w->tabRegistration->count(); ++page) {
        if (!w->tabRegistration->isTabVisible(page))
            continue;
        w->tabRegistration->setCurrentIndex(page);
        SCOPED_TRACE(w->tabRegistration->tabText(page).toStdString());
        w->txtName[0]->setFocus(Qt::TabFocusReason);
        std::set<QString> visited;
        for (int i = 0; i < 400; ++i) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            // A date picker's own edit line stands for the picker.
            visited.insert(qobject_cast<QAbstractSpinBox*>(at->parentWidget()) ? at->parentWidget()->objectName()
                                                                               : at->objectName());
            Press(at, Qt::Key_Tab);
        }
        for (QWidget* c : UsableControls(*w)) {
            // An option group is one stop: one of its options is enough.
            bool reached = visited.count(c->objectName()) > 0;
            if (!reached && qobject_cast<QRadioButton*>(c))
                for (QObject* sibling : c->parentWidget()->children())
                    if (qobject_cast<QRadioButton*>(sibling) && visited.count(sibling->objectName()))
                        reached = true;
            EXPECT_TRUE(reached) << c->objectName().toStdString();
        }
    }
}

TEST_F(RegisterKeyboardTest, ArrowKeysChooseInsideAnOptionGroupAndEnterMovesOn)
{
    auto w = Open();
    w->EnablePatientEntry(true);
    w->tabRegistration->setCurrentIndex(1);
    struct Case {
        QRadioButton* first;
        QRadioButton* second;
        QWidget* focusAfter; // choosing a sex goes on to the birth date, as a click does
    };
    const Case cases[] = {
        {w->optSex[0], w->optSex[1], w->mskBirthDate},
        {w->optHowADM[0], w->optHowADM[1], w->optHowADM[1]},
        {w->optBrought[0], w->optBrought[1], w->optBrought[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first->objectName().toStdString());
        c.first->setChecked(true);
        c.first->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focused(), c.first->objectName());
        Press(c.first, Qt::Key_Down);
        EXPECT_TRUE(c.second->isChecked());
        EXPECT_EQ(Focused(), c.focusAfter->objectName());
        Press(c.second, Qt::Key_Up);
        EXPECT_TRUE(c.first->isChecked());

        Enter(c.first);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_FALSE(QApplication::focusWidget() && c.first->parentWidget()->isAncestorOf(QApplication::focusWidget()))
            << "Enter leaves the group for the next control: " << Focused().toStdString();
        EXPECT_TRUE(c.first->isChecked());
    }
}

// With the real message box: the box takes the focus while it is open, and Yes must still move on.
TEST_F(RegisterKeyboardTest, YesToIsThisEntryCorrectMovesOn)
{
    auto w = Open();
    w->EnablePatientEntry(true);
    testsupport::Focus(*w, w->txtTemperature);
    Type(w->txtTemperature, "36.5");

    ui::QtPrompts real;
    ui::ScopedPrompts scope(real);
    QString asked;
    QTimer::singleShot(0, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    Enter(w->txtTemperature);
    QApplication::setActiveWindow(w.get()); // the box has closed: the window has the activation back
    QApplication::processEvents();

    EXPECT_EQ(asked, "Is this entry correct?");
    EXPECT_EQ(Focused(), "txtPulse");
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    Type(at, "7");
    EXPECT_EQ(w->txtTemperature->text(), "36.5");
}

TEST_F(RegisterKeyboardTest, EnterInTheLastNameAfterAClosedPickListMovesOn)
{
    for (const char* first : {"MARTA", "MARIO"})
        session_.Conn().Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                                "VALUES (?, 'QUINTERO', ?, 'SY', 'F')",
                                {QStringLiteral("0000730") + QChar(first[3]), QString::fromLatin1(first)});
    auto w = Open();
    testsupport::Focus(*w, w->txtName[0]);
    Type(w->txtName[0], "QUINTERO");
    prompts_.OnModal([](QDialog& pick) {
        QApplication::setActiveWindow(&pick);
        pick.reject();
    });
    Enter(w->txtName[0]);
    QApplication::processEvents();
    QApplication::setActiveWindow(w.get()); // the pick list has closed: its window gives the activation back
    ASSERT_EQ(ModalsShown(), 1);
    ASSERT_TRUE(w->optType[1]->isChecked()) << "the search took the new-patient path";

    ASSERT_TRUE(w->isActiveWindow());
    w->txtName[0]->setFocus();
    ASSERT_EQ(Focused(), "txtName(0)");
    Enter(w->txtName[0]);
    EXPECT_EQ(ModalsShown(), 1) << "no second search";
    EXPECT_EQ(Focused(), "txtName(1)");
}

} // namespace
