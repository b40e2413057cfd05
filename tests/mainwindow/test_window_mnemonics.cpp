// Alt and a letter in a child window of the main window: the child's own controls answer before the main menu, and
// the menu answers when the child has no control of that letter.

#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

namespace {

// Each test starts with the child window shown and the focus in its line edit. Two counters tell
// who took a key: listed counts the menu action, loaded counts the button.
class WindowMnemonics : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global points at this fixture's own member, so TearDown has to clear it before main
        // is destroyed.
        core::MainForm = &main;
        main.show();
        QApplication::setActiveWindow(&main);
        notices = main.Menu(QStringLiteral("mnuListDischargeNotice"));
        // A hidden or disabled action does not react to its letter, so the menu could not compete
        // for Alt+L without these two lines.
        notices->setVisible(true);
        notices->setEnabled(true);
        QObject::connect(notices, &QAction::triggered, [this] { ++listed; });

        form = new QWidget();
        form->setObjectName(QStringLiteral("frmForm"));
        auto* column = new QVBoxLayout(form);
        label = new QLabel(QStringLiteral("&Name"), form);
        box = new QLineEdit(form);
        // A label takes no focus itself; its letter passes the focus to its buddy, which is what
        // Alt+N relies on.
        label->setBuddy(box);
        button = new QPushButton(QStringLiteral("&Load"), form);
        other = new QPushButton(QStringLiteral("Other"), form);
        tabs = new QTabWidget(form);
        tabs->addTab(new QLineEdit(), QStringLiteral("First"));
        tabs->addTab(new QLineEdit(), QStringLiteral("&Vitals"));
        for (QWidget* w : std::initializer_list<QWidget*>{label, box, button, other, tabs})
            column->addWidget(w);
        QObject::connect(button, &QPushButton::clicked, [this] { ++loaded; });
        core::ShowAsMdiChild(form);
        box->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete form;
        core::MainForm = nullptr;
    }

    // The key goes to whatever has the focus now, so a second call starts from where the first one
    // left it.
    void Alt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }

    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::mdiERMenu main;
    QAction* notices = nullptr;
    QWidget* form = nullptr;
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* button = nullptr;
    QPushButton* other = nullptr;
    QTabWidget* tabs = nullptr;
    int listed = 0;
    int loaded = 0;
};

TEST_F(WindowMnemonics, TheWindowsButtonTabAndLabelComeBeforeTheMainMenu)
{
    ASSERT_EQ(QApplication::focusWidget(), box);
    Alt(Qt::Key_L);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(listed, 0) << "the menu's \"&List Discharge Notices\" never saw the key";
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_TRUE(box->text().isEmpty()) << "the key typed nothing";

    Alt(Qt::Key_V);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), tabs->widget(1)) << "the focus goes into the tab shown";

    Alt(Qt::Key_N);
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The tab shown gives way to a button of the same letter.
    button->setText(QStringLiteral("&Vital"));
    // The tab with this letter is already open and Load gave up the L with its new text, so the
    // click raises loaded from 1 to 2.
    Alt(Qt::Key_V);
    EXPECT_EQ(loaded, 2);
}

TEST_F(WindowMnemonics, TheMainMenuAnswersALetterTheWindowDoesNotUse)
{
    // The button is taken out of play twice, first hidden, then shown but disabled. Each time one
    // Alt+L reaches the menu, so listed goes to 1 and then 2.
    button->hide();
    Alt(Qt::Key_L);
    EXPECT_EQ(listed, 1);
    button->show();
    button->setEnabled(false);
    Alt(Qt::Key_L);
    EXPECT_EQ(listed, 2) << "a disabled button answers nothing";
    EXPECT_EQ(loaded, 0);
}

TEST_F(WindowMnemonics, ALetterTwoControlsShareMovesTheFocusBetweenThemAndPressesNone)
{
    // Load and Lock now share the L. The letter still belongs to the window, so the menu stays
    // silent even though no button is pressed.
    other->setText(QStringLiteral("&Lock"));
    Alt(Qt::Key_L);
    EXPECT_EQ(QApplication::focusWidget(), button);
    Alt(Qt::Key_L);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(listed, 0);
}

} // namespace
