#include "platform/components/clsPatientSearch.h"
#include "core/SuiteComponents.h"
#include "core/modPatientLookups.h"
#include "core/WindowHooks.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "registration/RegistrationState.h"
#include "support/CoreSession.h"

#include "support/MainWindowTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The menus, toolbar buttons, alert controls and links whose window or report handler is not part of the program
// yet. Each stays disabled until its window registers; the windows of the subsystems built so far register as the
// program does at its start.
const QStringList kUnbuilt = {
#include "unbuilt_menus.inc"
};

// The windows the listed controls (not the menus) open: registering them builds every control.
const QStringList kControlWindows = {"frmUpdateERRecord", "frmPanicValues", "frmAutoPrint", "frmFinal"};

bool ActionEnabled(QAction* item)
{
    // A hidden action reads as disabled whatever its own state.
    const bool hidden = !item->isVisible();
    item->setVisible(true);
    const bool enabled = item->isEnabled();
    item->setVisible(!hidden);
    return enabled;
}

QLabel* Link(mainwindow::mdiERMenu& main, const QString& name)
{
    const int index = name.at(name.indexOf(QLatin1Char('(')) + 1).digitValue();
    return main.PatientList()->lblProcedures[std::size_t(index)];
}

// Whether the control or menu of that name can be used.
bool Enabled(mainwindow::mdiERMenu& main, const QString& name)
{
    if (name.startsWith(QLatin1String("Toolbar1.")))
        return ActionEnabled(main.ToolbarButton(name.mid(9)));
    if (name.startsWith(QLatin1String("frmSearch.")))
        return Link(main, name)->isEnabled();
    if (name == QLatin1String("cmdPanicLab"))
        return main.cmdPanicLab->isEnabled();
    if (name == QLatin1String("txtPanic"))
        return main.txtPanic->isEnabled();
    if (name == QLatin1String("cmdCommunication"))
        return main.cmdCommunication->isEnabled();
    return ActionEnabled(main.Menu(name));
}

QStringList Sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

void RegisterStandIn(const QString& name)
{
    core::RegisterWindow(name, {[](const core::WindowValues&) { return core::WindowValues{}; }, {}});
}

// The main window with its patient list open on the demo database and the list's first patient clicked, so that
// the links are as enabled as a selected row makes them.
class MainWindowWithList : public testsupport::MainWindowTest {
protected:
    MainWindowWithList() : MainWindowTest(true) {}
    void TearDown() override
    {
        MainWindowTest::TearDown();
        for (const char* name : {"frmRegister", "frmRegisteredERPatient", "frmPastConsultation"})
            core::UnregisterWindow(QString::fromLatin1(name));
        for (const QString& name : kControlWindows)
            core::UnregisterWindow(name);
    }
    mainwindow::mdiERMenu& OpenWithList()
    {
        main_ = std::make_unique<mainwindow::mdiERMenu>();
        main_->show();
        core::PatientSearch = &search_;
        mainwindow::frmSearch& list = main_->ShowPatientList();
        QApplication::processEvents();
        EXPECT_FALSE(list.mshflexList->TextMatrix(1, 1).isEmpty()) << "the demo database has ER patients";
        list.mshflexList->setRow(1);
        list.PatientListSelection();
        return *main_;
    }
};

TEST_F(MainWindowWithList, EveryMenuAndControlOfAWindowNotBuiltYetIsListedAndDisabled)
{
    registration::RegisterWindows();
    mainwindow::mdiERMenu& main = OpenWithList();
    const QStringList unbuilt = Sorted(main.UnbuiltMenus() + main.UnbuiltControls());
    EXPECT_EQ(unbuilt, Sorted(kUnbuilt)) << "now unbuilt: \"" << unbuilt.join("\", \"").toStdString() << "\"";
    for (const QString& name : kUnbuilt)
        EXPECT_FALSE(Enabled(main, name)) << name.toStdString();
}

TEST_F(MainWindowWithList, EveryControlIsEnabledOnceItsWindowIsBuilt)
{
    registration::RegisterWindows();
    for (const QString& name : kControlWindows)
        RegisterStandIn(name);
    mainwindow::mdiERMenu& main = OpenWithList();
    EXPECT_TRUE(main.UnbuiltControls().isEmpty()) << main.UnbuiltControls().join(", ").toStdString();
    for (const QString& name : kUnbuilt)
        if (!name.startsWith(QLatin1String("mnu")))
            EXPECT_TRUE(Enabled(main, name)) << name.toStdString();
    EXPECT_TRUE(Enabled(main, QStringLiteral("Toolbar1.Register")));
}

TEST_F(MainWindowWithList, ADisabledLinkLooksDisabledAndAnEnabledOneLooksLikeALink)
{
    {
        mainwindow::mdiERMenu& main = OpenWithList();
        for (QLabel* link : main.PatientList()->lblProcedures) {
            ASSERT_FALSE(link->isEnabled());
            EXPECT_NE(link->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::blue));
            EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
        }
        main_.reset();
    }
    RegisterStandIn(QStringLiteral("frmFinal"));
    mainwindow::mdiERMenu& main = OpenWithList();
    for (QLabel* link : main.PatientList()->lblProcedures) {
        ASSERT_TRUE(link->isEnabled());
        EXPECT_EQ(link->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(MainWindowWithList, ARegisteredWindowEnablesItsMenus)
{
    RegisterStandIn(QStringLiteral("frmPatientIndex"));
    RegisterStandIn(QStringLiteral("frmListERAdmission"));
    {
        mainwindow::mdiERMenu main;
        EXPECT_FALSE(main.UnbuiltMenus().contains("mnuERPatientAdmission"));
        EXPECT_TRUE(main.Menu("mnuERPatientAdmission")->isEnabled());
        main.SetMenuEnabled("mnuERPatientAdmission", false);
        EXPECT_FALSE(main.Menu("mnuERPatientAdmission")->isEnabled());
    }
    core::UnregisterWindow("frmPatientIndex");
    core::UnregisterWindow("frmListERAdmission");
}

} // namespace
