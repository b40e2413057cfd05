// The registration window by keyboard alone: Tab and Enter reach every control, the arrow keys choose inside an
// option group, a confirmed entry moves on, and Enter in the last name after a search moves on.

#include "RegisterFixture.h"
#include "support/TestHelpers.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "registration/RegistrationState.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmMessage.h"
#include "registration/frmPastConsultation.h"
#include "registration/frmRegConfirm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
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
        QWidget* focusAfter; // the arrow key chooses and the focus goes with the choice, the sex included
    };
    const Case cases[] = {
        {w->optSex[0], w->optSex[1], w->optSex[1]},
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

    // The sex chosen by its arrow key, the next Enter goes to the birth date; a click goes there at once.
    w->optSex[0]->setFocus(Qt::TabFocusReason);
    Press(w->optSex[0], Qt::Key_Down);
    ASSERT_EQ(Focused(), "optSex(1)");
    Enter(w->optSex[1]);
    EXPECT_EQ(Focused(), "mskBirthDate");
    w->optSex[0]->setFocus(Qt::TabFocusReason);
    w->optSex[0]->click();
    EXPECT_EQ(Focused(), "mskBirthDate");
}

// Enter goes on through every box in the window's order: through the boxes without key rules of their own (the
// read-only hospital numbers, the typed age, the number boxes) and on to the next page of the tabs.
TEST_F(RegisterKeyboardTest, EnterGoesOnThroughEveryBoxAndOnToTheNextPage)
{
    auto w = Open();
    w->EnablePatientEntry(true);
    w->txtBirth->setEnabled(true); // as after Enter in an empty birth date
    struct Case {
        QWidget* from;
        QWidget* to;
        int page; // the page shown afterwards
    };
    const Case cases[] = {
        {w->txtMotherTelNo, w->txtHospital[0], 0}, {w->txtHospital[0], w->txtHospital[2], 0},
        {w->txtHospital[3], w->txtWeight, 1},      {w->txtBirth, w->txtBirthPlace, 0},
        {w->txtHousehold, w->txtStreet, 0},        {w->txtWaist, w->optHowADM[0], 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString());
        testsupport::Focus(*w, c.from);
        Enter(c.from);
        EXPECT_EQ(Focused().toStdString(), c.to->objectName().toStdString());
        EXPECT_EQ(w->tabRegistration->currentIndex(), c.page);
    }
}

// A code chosen from the pick list moves the focus on even though the list had the activation: the next code typed
// goes to the next box instead of piling up in this one ("MEDSUR").
TEST_F(RegisterKeyboardTest, ACodeChosenFromThePickListMovesOn)
{
    auto w = Open();
    w->EnablePatientEntry(true);
    testsupport::Focus(*w, w->txtService[0]);
    prompts_.OnModal([](QDialog& d) {
        auto& list = dynamic_cast<components::frmCodeList&>(d);
        QApplication::setActiveWindow(&list);
        list.SetCurrent(0); // INTERNAL MEDICINE, first by name
        list.cmdOK_Click();
    });
    Enter(w->txtService[0]); // an empty code box lists every service
    ASSERT_EQ(ModalsShown(), 1);
    EXPECT_EQ(w->txtService[0]->text(), "MED");
    QApplication::processEvents();
    QApplication::setActiveWindow(w.get()); // the list has closed: the window has the activation back
    ASSERT_EQ(Focused().toStdString(), "txtService(1)");
    Type(QApplication::focusWidget(), "SUR");
    EXPECT_EQ(w->txtService[0]->text(), "MED");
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
    EXPECT_EQ(Focused(), "txtName(1)") << "the search found nobody: the first name is typed next";

    ASSERT_TRUE(w->isActiveWindow());
    w->txtName[0]->setFocus();
    ASSERT_EQ(Focused(), "txtName(0)");
    Enter(w->txtName[0]);
    EXPECT_EQ(ModalsShown(), 1) << "no second search";
    EXPECT_EQ(Focused(), "txtName(1)");
}

// Every dialog of the registration answers Enter, pressed where its focus is when it opens, with its default button;
// a picture button with the focus is pressed by Enter as by a click.
TEST_F(RegisterKeyboardTest, EveryDialogAnswersEnterWithItsDefaultButton)
{
    core::SelectedHospNum = QStringLiteral("00001014"); // owes an earlier bill; has past consultations
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<void(QDialog&)> focus; // where the nurse is when she presses Enter (empty: where it opens)
        std::function<void(QDialog&)> expect;
    };
    const Case cases[] = {
        {"frmRegConfirm", [] { return std::make_unique<registration::frmRegConfirm>(); }, {},
         [](QDialog& d) {
             EXPECT_EQ(d.result(), QDialog::Accepted);
             EXPECT_TRUE(registration::RegConfirmAnswer);
         }},
        {"frmMessage", [] { return std::make_unique<registration::frmMessage>(); }, {},
         [](QDialog&) { EXPECT_EQ(registration::RegMessageAnswer, "E"); }},
        {"frmBalanceCheck", [] { return std::make_unique<registration::frmBalanceCheck>(); }, {},
         [this](QDialog&) {
             EXPECT_NE(FindMessage(QStringLiteral("Are you sure you want to allow registration")), nullptr)
                 << prompts_.Texts().join(u'|').toStdString();
         }},
        {"frmPastConsultation", [] { return std::make_unique<registration::frmPastConsultation>(); }, {},
         [](QDialog& d) { EXPECT_EQ(d.result(), QDialog::Accepted); }},
        {"frmMasterSearch", [] { return std::make_unique<registration::frmMasterSearch>(); },
         [](QDialog& d) { static_cast<registration::frmMasterSearch&>(d).cmdClose->setFocus(); },
         [](QDialog& d) { EXPECT_FALSE(d.isVisible()) << "Close pressed"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registration::RegConfirmAnswer = false;
        registration::RegMessageAnswer.clear();
        prompts_.Clear();
        std::unique_ptr<QDialog> dialog = c.make();
        prompts_.OnModal([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            if (c.focus)
                c.focus(d);
            QWidget* at = d.focusWidget() ? d.focusWidget() : &d;
            Enter(at);
            QApplication::processEvents();
            c.expect(d);
        });
        ui::ShowModal(*dialog);
    }
    core::SelectedHospNum.clear();
}

// The window's own Alt keys: the four commands of the toolbar have one each, and no two controls share one (a shared
// one would do neither).
TEST_F(RegisterKeyboardTest, TheWindowsMnemonicsAreUnique)
{
    auto w = Open();
    std::multiset<QString> keys;
    auto note = [&keys](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys.insert(key.toString());
    };
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        note(b->text());
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->buddy())
            note(l->text());
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        note(g->title());
    for (int i = 0; i < w->tabRegistration->count(); ++i)
        note(w->tabRegistration->tabText(i));
    for (const char* key : {"Alt+R", "Alt+P", "Alt+S", "Alt+I"})
        EXPECT_EQ(keys.count(QString::fromLatin1(key)), 1u) << key;
    for (const QString& key : keys)
        EXPECT_EQ(keys.count(key), 1u) << key.toStdString();
}

} // namespace
