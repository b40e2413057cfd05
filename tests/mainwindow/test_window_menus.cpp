/*
 * Calls the menu and toolbar handlers of the main window against the session's database and
 * scripted prompts, and checks which window opens, with what values, or which refusal appears. A
 * test writes the user's rights with SetRights, registers a FakeWindow under the name a handler
 * looks up, calls the handler and then reads the fake's showings and the recorded prompts. Windows
 * that open as modal dialogs are found through ModalsShown instead. The selected visit and the
 * site code are program-wide values shared by the tests, so they have to be set before a handler
 * runs and cleared afterwards.
 */
#include "mainwindow/WindowMenus.h"

#include "platform/components/clsCodeSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <tuple>
#include <vector>

namespace {

using mainwindow::mdiERMenu;

// A window of another subsystem standing in for the real one: records every showing with its values and every
// unload.
class FakeWindow {
public:
    // Keeps the window registered for as long as the object lives. Several fakes can share one
    // event list, which then gives the order of calls across windows; with the default null,
    // showings go to shown alone and an unload leaves no record.
    explicit FakeWindow(QString name, QStringList* events = nullptr) : name_(std::move(name))
    {
        core::RegisterWindow(name_, {[this, events](const core::WindowValues& v) {
                                         shown.push_back(v);
                                         if (events)
                                             *events << "show " + name_;
                                         // The caller gets an empty result, as from a window that
                                         // closes at once and hands nothing back.
                                         return core::WindowValues{};
                                     },
                                     [this, events] {
                                         if (events)
                                             *events << "close " + name_;
                                     }});
    }
    ~FakeWindow() { core::UnregisterWindow(name_); }
    // The registered callbacks hold this object's address, and the destructor unregisters by name,
    // so a copy going out of scope would take the window away from the original.
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    // One entry per showing, in call order, so the size tells how often the window opened.
    std::vector<core::WindowValues> shown;

private:
    QString name_;
};

// Replaces the employee's rights rather than adding to them: the old row goes first, so repeated
// calls in a loop leave a single row. The rights are one string with a bar before each entry, such
// as |1|14|15.
void SetRights(db::Connection& conn, const QString& employee, const QString& rights)
{
    conn.Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    conn.Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)", {employee, rights});
}

// Each test gets its own session, prompts and main window, and starts with no visit selected; a
// test that needs one sets SelectedIdNum itself.
class WindowMenus : public ::testing::Test {
protected:
    WindowMenus()
    {
        // These globals outlive a test, so values left by an earlier one are wiped before a
        // handler can read them.
        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
        core::ValidatedUserID.clear();
        core::MainForm = &main;
    }
    ~WindowMenus() override
    {
        // The Build File test creates this object on the session's connection. The destructor body
        // runs before the members are destroyed, so it is let go while the session still exists.
        core::CodeSearch.reset();
        core::SelectedHospNum.clear();
        core::SelectedIdNum.clear();
    }

    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts); }
    // Picks the modal dialogs out of what the prompts recorded. For these the text holds the
    // window's name, which is how a test sees that frmUserRights or frmBuildFile was opened.
    QStringList ModalsShown() const
    {
        QStringList names;
        for (const ui::Prompt& p : prompts.Shown())
            if (p.kind == ui::Prompt::Kind::Modal)
                names << p.text;
        return names;
    }

    // The order of these members matters: they are built top down and destroyed bottom up, so the
    // main window is created with the session and the scripted prompts in place and goes away
    // before them.
    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mdiERMenu main;
};

TEST_F(WindowMenus, RightGatesRefuseWithTheirMessageAndOpenNothing)
{
    struct Case {
        void (*entry)(mdiERMenu&);
        const char* right;
        const char* window;
        const char* refusal;
    } cases[] = {
        // User Logs opens the core window itself (a modal dialog named frmUserLogs).
        {mainwindow::mnuResult_Click, "15", "frmUpdateERRecord", "Sorry, you don't have access right for ER Result Entry."},
        {mainwindow::ToolbarResult_Click, "15", "frmUpdateERRecord",
         "Sorry, you don't have access right for ER Result Entry."},
        {mainwindow::mnuRecvbles_Click, "13", "frmRecievable", "Sorry, you don't have access right for Receivable Entry."},
        {mainwindow::mnuAssess_Click, "9", "frmAssessmentEntry", "Sorry, you don't have access right for Assessment Entry."},
        {mainwindow::ToolbarRegister_Click, "14", "frmRegister", "Sorry, you don't have access right for ER Registration."},
        {mainwindow::mnuLogs_Click, "32", "frmUserLogs", "Sorry, you don't have access right to this function."},
    };
    // The toolbar's result entry also wants a selected visit; without one, the pass that holds
    // right 15 would end in a message instead of a window.
    core::SelectedIdNum = "000090001B";
    for (const Case& c : cases) {
        for (const bool holds : {false, true}) {
            // That right alone, or every right of the table but that one.
            QStringList rights{"|x"};
            // For right 9 the string becomes |x|9 when held and |x|15|15|13|14|32 when not. Right
            // 15 is listed twice because two entries share it, and comparing by value leaves out
            // both when it is the one withheld.
            for (const Case& other : cases)
                if (holds ? QString(other.right) == c.right : QString(other.right) != c.right)
                    rights << other.right;
            SetRights(session.Conn(), "NURSE1", rights.join('|'));
            prompts.Clear();
            // A new fake for each pass starts without showings, so a window opened in the pass
            // before cannot count here.
            FakeWindow window(c.window);
            c.entry(main);
            const bool opened = !window.shown.empty() || ModalsShown().contains(c.window);
            EXPECT_EQ(opened, holds) << c.window << " right " << c.right;
            if (!holds) {
                // Stops the test here if there is no message, before the lines below index the
                // list.
                ASSERT_EQ(Messages().size(), 1u) << c.window;
                EXPECT_EQ(Messages()[0].text, c.refusal);
                EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
                EXPECT_EQ(Messages()[0].title, "Notification");
            } else {
                EXPECT_TRUE(Messages().empty()) << c.window << ": " << prompts.LastText().toStdString();
            }
        }
    }
}

TEST_F(WindowMenus, PlainEntriesOpenTheirWindowWithNothingSet)
{
    struct Case {
        void (*entry)(mdiERMenu&);
        const char* window;
    } cases[] = {{mainwindow::mnuUpdatePatient_Click, "frmPatientIndex"},
                 {mainwindow::mnuERPatientAdmission_Click, "frmListERAdmission"},
                 {mainwindow::mnuPHCSonHand_Click, "frmStockMonitoring"}};
    for (const Case& c : cases) {
        // Not built yet: nothing happens.
        c.entry(main);
        // Registered after the first call, so the single showing expected below belongs to the
        // second call and the first was not kept for later.
        FakeWindow window(c.window);
        c.entry(main);
        ASSERT_EQ(window.shown.size(), 1u) << c.window;
        EXPECT_TRUE(window.shown[0].isEmpty());
    }
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(WindowMenus, UserSettingsNeedsTheLibrarysConfirmation)
{
    for (const bool right : {false, true}) {
        prompts.Clear();
        // Answers the confirmation with a good or a bad password; a dialog without a txtPassword
        // field is left alone.
        prompts.OnModal([right](QDialog& d) {
            if (auto* box = d.findChild<QLineEdit*>("txtPassword")) {
                box->setText(right ? "nurse" : "wrong");
                d.accept();
            }
        });
        mainwindow::mnuUser_Click(main);
        EXPECT_EQ(ModalsShown().contains("frmUserRights"), right);
        if (!right) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text, "Invalid password.");
            EXPECT_EQ(Messages()[0].icon, ui::Icon::Critical);
            EXPECT_EQ(Messages()[0].title, "Warning");
        }
    }
}

TEST_F(WindowMenus, BuildFileTestsTheRightOfWhoeverSignsIn)
{
    session.AddUser("NURSE2", "pw2");
    session.AddUser("SUPER2", "pw3");
    SetRights(session.Conn(), "NURSE1", "|1|26"); // the program's user holds it: that does not count
    SetRights(session.Conn(), "SUPER2", "|1|26");
    core::CodeSearch = std::make_shared<components::clsCodeSearch>(session.Conn());
    struct Case {
        const char* signer; // empty: the sign-in is cancelled
        const char* password;
        bool opens;
    } cases[] = {{"", "", false}, {"NURSE2", "pw2", false}, {"SUPER2", "pw3", true}};
    // A cancelled sign-in and a valid one by NURSE2, who is given no rights here, end in the same
    // refusal; SUPER2 gets through with right 26.
    for (const Case& c : cases) {
        prompts.Clear();
        prompts.OnModal([&c](QDialog& d) {
            auto* v = qobject_cast<core::frmTransaction_UserValidation*>(&d);
            // A failed ASSERT leaves just this lambda, not the test, so the handler under test
            // carries on.
            ASSERT_NE(v, nullptr);
            if (QString(c.signer).isEmpty())
                return v->reject();
            v->txtUserID->setText(c.signer);
            v->txtAccessCode->setText(c.password);
            v->cmdOK_Click();
        });
        mainwindow::mnuBuild_Click(main);
        EXPECT_EQ(ModalsShown().contains("frmBuildFile"), c.opens) << c.signer;
        if (!c.opens)
            EXPECT_EQ(prompts.LastText(), "Sorry, you don't have access right for Build File.") << c.signer;
    }
}

TEST_F(WindowMenus, ReceivableUpdateTakesAwayThePatientEntriesUntilAPatientIsSelectedAgain)
{
    SetRights(session.Conn(), "NURSE1", "|1|13");
    // Switched on first, so that finding them disabled afterwards shows the handler's work and not
    // their starting state.
    for (const char* name : {"mnuInfo", "mnuLedger", "mnuRS"})
        main.SetMenuEnabled(name, true);
    main.SetMenuVisible("mnuReprintLab", true);
    FakeWindow receivable("frmRecievable");
    mainwindow::mnuRecvbles_Click(main);
    ASSERT_EQ(receivable.shown.size(), 1u);
    // The fake window has closed again: the entries stay as the entry left them.
    for (const char* name : {"mnuInfo", "mnuLedger", "mnuRS"})
        EXPECT_FALSE(main.Menu(name)->isEnabled()) << name;
    EXPECT_FALSE(main.Menu("mnuReprintLab")->isVisible());
}

TEST_F(WindowMenus, AssessmentEntryGetsTheDepartmentsInTheProceduresOrder)
{
    SetRights(session.Conn(), "NURSE1", "|1|9");
    db::Connection& conn = session.Conn();
    FakeWindow assessment("frmAssessmentEntry");

    // The procedure's order (not the codes' order), an inactive department left out.
    conn.Execute("DELETE FROM PATIENT_DATA..tbERChargingCode");
    // Sorted by code the active rows would come as CS, LB, XR; by SortOrder 1, 2, 4 they come as
    // XR, LB, CS, with OX at 3 dropped for its status I.
    for (const auto& [code, name, order, status] : {std::tuple{"XR", "X-RAY", 1, "A"}, std::tuple{"LB", "LABORATORY", 2, "A"},
                                                    std::tuple{"OX", "OXYGEN", 3, "I"},
                                                    std::tuple{"CS", "CENTRAL SUPPLY", 4, "A"}})
        conn.Execute("INSERT INTO PATIENT_DATA..tbERChargingCode (RevenueID, ItemName, SortOrder, Status) "
                     "VALUES (?, ?, ?, ?)",
                     {code, name, order, status});
    mainwindow::mnuAssess_Click(main);
    // Emptied between two clicks to show that the departments are read anew each time: the first
    // showing carries three, the second none.
    conn.Execute("DELETE FROM PATIENT_DATA..tbERChargingCode");
    mainwindow::mnuAssess_Click(main); // an empty list still opens the window
    ASSERT_EQ(assessment.shown.size(), 2u);
    EXPECT_EQ(assessment.shown[0].value("Departments").toList(),
              (QVariantList{QStringList{"XR", "X-RAY"}, QStringList{"LB", "LABORATORY"},
                            QStringList{"CS", "CENTRAL SUPPLY"}}));
    EXPECT_EQ(assessment.shown[0].value("lblDeptCode").toString(), "ER");
    EXPECT_EQ(assessment.shown[0].value("Caption").toString(), "CASH ASSESSMENT ENTRY");
    EXPECT_TRUE(assessment.shown[1].value("Departments").toList().isEmpty());
    // Also the baseline for the failure below: with no message so far, the one counted there must
    // come from the failed read.
    EXPECT_TRUE(Messages().empty());

    // A failed read shows the error box and the window stays closed.
    conn.Execute("DROP TABLE PATIENT_DATA..tbERChargingCode");
    mainwindow::mnuAssess_Click(main);
    EXPECT_EQ(assessment.shown.size(), 2u);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.endsWith("Please notify your IT department.")) << Messages()[0].text.toStdString();
}

TEST_F(WindowMenus, ToolbarButtonsRegisterAfreshAndResultNeedsASelectedVisit)
{
    SetRights(session.Conn(), "NURSE1", "|1|14|15");
    // Shared by both fakes, so that closes and shows of the two windows land in one sequence.
    QStringList events;
    FakeWindow registration("frmRegister", &events), result("frmUpdateERRecord", &events);

    mainwindow::ToolbarRegister_Click(main);
    // The close is sent although nothing was showing, and it has to come before the show, or the
    // new registration would be closed straight away.
    EXPECT_EQ(events, (QStringList{"close frmRegister", "show frmRegister"}));

    events.clear();
    // Right 15 is held but SelectedIdNum is still empty from the fixture, so the refusal is about
    // the selection and not about access.
    mainwindow::ToolbarResult_Click(main);
    EXPECT_TRUE(events.isEmpty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Please select patient to update record.");
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Messages()[0].title, "Notification");

    // The menu entry does not ask for a selected visit: it is enabled only while one is selected.
    mainwindow::mnuResult_Click(main);
    // No close comes first: unlike registration, result entry does not unload its window before
    // showing it.
    EXPECT_EQ(events, QStringList{"show frmUpdateERRecord"});
    core::SelectedIdNum = "000090001B";
    mainwindow::ToolbarResult_Click(main);
    EXPECT_EQ(events, (QStringList{"show frmUpdateERRecord", "show frmUpdateERRecord"}));
}

TEST_F(WindowMenus, TheNeedsTableNamesMenusOfTheTreeAndTheWiringReachesTheHandlers)
{
    // Register and Result are toolbar buttons, so the menu tree is not expected to have them; the
    // other keys must be menu names.
    for (const QString& name : mainwindow::MenuWindowNeeds().keys())
        if (name != "Register" && name != "Result")
            EXPECT_TRUE(main.Menus().Has(name)) << name.toStdString();
    EXPECT_EQ(mainwindow::MenuWindowNeeds().value("mnuTrauma"), QStringList{"frmAnatomicalDiagram"});
    core::SiteCode = "FYLOR";
    // The answer follows the site code at the time of the call. A lookup of an absent key also
    // gives an empty list, so this holds whether the entry is empty or left out.
    EXPECT_TRUE(mainwindow::MenuWindowNeeds().value("mnuTrauma").isEmpty()); // a report there
    core::SiteCode.clear();
    EXPECT_EQ(mainwindow::MenuWindowNeeds().value("mnuAnatomical"),
              (QStringList{"frmRegisteredERPatient", "frmAnatomicalDiagram"}));

    // The main window wires its menus when it is built; a window registered then makes the entry reachable.
    FakeWindow admissions("frmListERAdmission");
    // A second main window, because the fixture's own was built before the fake was registered.
    mdiERMenu other;
    // Forced on because triggering a disabled QAction does nothing, and this step is about the
    // wiring, not about when the entry is enabled.
    other.Menu("mnuERPatientAdmission")->setEnabled(true);
    other.Menu("mnuERPatientAdmission")->trigger();
    EXPECT_EQ(admissions.shown.size(), 1u);
}

} // namespace
