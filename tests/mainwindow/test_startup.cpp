/*
 * Runs the main window's start-up, exit and alert timers against test databases, with scripted
 * prompts answering its dialogs. The start-up tests set parameters, component overrides and the
 * sign-in answer first, then call Form_Load, which signs in, creates the components and
 * initialises them in a chain. The alert tests skip Form_Load: they build the window on a session
 * that is already signed in and call the timer handlers directly. Much of the state is global in
 * core, so the fixtures' set-up, clean-up and order of members matter.
 */
#include "platform/agent/AgentControl.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/components/clsPatientSearch.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "platform/login/ProgramFiles.h"
#include "platform/login/SignInDialog.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/mdiERMenu.h"
#include "support/CoreSession.h"
#include "support/SuiteFixture.h"
#include "platform/ui/Prompts.h"
#include "platform/sound/PlaySound.h"
#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Points the log-in library at the suite's own database folder, so the program's connection and
// suite.Conn() work on the same data.
login::ProgramSettings SettingsFor(const testsupport::SuiteDb& suite)
{
    login::ProgramSettings s;
    s.embeddedFolder = suite.Folder();
    s.defaultDatabase = "PATIENT_DATA";
    s.cipher = testsupport::TestCipher();
    return s;
}

// Deletes the field before inserting it, so a second call replaces the value instead of leaving
// two rows. The start-up tests call it before Form_Load, so that the start-up finds the new value.
void SetParameter(db::Connection& conn, const QString& field, const QString& value)
{
    conn.Execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {field});
    conn.Execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {field, value});
}

// A start-up on a fresh database: its own data folder (so the single-instance lock is its own), the log-in
// library making its connection to this database, and the sign-in answered by the scripted prompts.
struct Startup {
    // Declared first and so destroyed last: the component override, the prompts and the data
    // folder go before the database does.
    testsupport::SuiteDb suite;
    QTemporaryDir data;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    // Held by pointer because the override can be made only in the constructor's body, once the
    // settings are known. While it lives, this ProgID yields the test's user object.
    std::unique_ptr<mainwindow::ScopedComponent> user;

    Startup()
    {
        // Clears the program-wide values that an earlier test in the same process may have left.
        core::ResetProgramWideValues();
        login::SetDataFolder(data.path());
        suite.AddUser("NURSE9", "pw", "33", "REYES", "ANA");
        const login::ProgramSettings settings = SettingsFor(suite);
        // The settings are captured by value, since the factory is called during Form_Load, long
        // after this constructor's locals are gone.
        user = std::make_unique<mainwindow::ScopedComponent>("Orvanta_User.clsCurrentuser", [settings] {
            return std::any(std::make_shared<login::clsCurrentuser>(settings));
        });
        // No discharge notices by default, so that no agent character is needed.
        SetParameter(suite.Conn(), "DisableERDcrNotice", "1");
    }
    ~Startup()
    {
        // Both folders are settings of the whole process, so they are put back before the
        // temporary folder is removed. The resources folder is included because one test changes
        // it.
        login::SetDataFolder({});
        login::SetResourcesFolder({});
    }
    // Signs nobody in by itself: it stores the answer that runs when Form_Load opens its dialog,
    // so it must be called first. The cast relies on that dialog being the sign-in window.
    void SignIn(bool confirm = true)
    {
        prompts.OnModal([confirm](QDialog& d) {
            auto& dialog = static_cast<login::SignInDialog&>(d);
            if (!confirm) {
                dialog.cmdCancel->click();
                return;
            }
            dialog.txtUserID->setText("NURSE9");
            dialog.txtPassword->setText("pw");
            dialog.cmdOK->click();
        });
    }
    QStringList Messages() const { return prompts.Texts(); }
};

TEST(MainWindowStartup, SignedInStartupWritesTheLogInRowAndFillsTheStatusBar)
{
    Startup s;
    s.SignIn();
    mainwindow::mdiERMenu main;
    ASSERT_TRUE(main.Form_Load()) << s.Messages().join(" | ").toStdString();
    EXPECT_TRUE(s.Messages().isEmpty()) << s.Messages().join(" | ").toStdString();
    EXPECT_TRUE(main.StartupDone());
    EXPECT_TRUE(main.windowTitle().startsWith("Lumira Orvanta - Emergency Room "));
    // The version is whatever follows the fixed title, and two dots mean three parts. The same
    // text must turn up in the log-in row below.
    const QString version = main.windowTitle().mid(QString("Lumira Orvanta - Emergency Room ").size());
    EXPECT_EQ(version.count('.'), 2);
    EXPECT_EQ(core::StationCode, "ER");
    EXPECT_EQ(core::StationName, "Emergency Room");

    // Read through the suite's connection, not the program's, so the row is seen to have reached
    // the database.
    db::Recordset log = s.suite.Conn().OpenRecordset(
        "SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs WHERE Remarks LIKE 'Log In:%'");
    ASSERT_FALSE(log.IsEOF());
    EXPECT_EQ(log.Text("Idnum"), "NURSE9");
    EXPECT_EQ(log.Text("Remarks"), "Log In: Version: " + version);
    EXPECT_EQ(log.Text("UserID"), "NURSE9");
    EXPECT_EQ(log.Text("StationID"), "ER");

    EXPECT_EQ(main.Panels[0]->text(), "USER'S INITIAL ");
    EXPECT_EQ(main.Panels[2]->text(), core::CurrentUser->EmployeeName());
    EXPECT_EQ(main.Panels[1]->text(), core::CurrentUser->Initial());
    EXPECT_EQ(main.Panels[6]->toolTip(), vb::Format(core::ServerNow, "Long Date"));
    EXPECT_TRUE(main.Panels[7]->text().startsWith("Server Name : "));

    // The components are created, the patient look-up is the program's, the one-shot timer waits.
    EXPECT_NE(core::PatientSearch, nullptr);
    EXPECT_TRUE(core::PatientSearch->IsInitialized());
    EXPECT_NE(core::KeyFilter, nullptr);
    EXPECT_NE(core::KeyFilter2, nullptr);
    // The two filters must be separate objects, not one shared under two names.
    EXPECT_NE(core::KeyFilter, core::KeyFilter2);
    EXPECT_EQ(core::CytologyRequester, nullptr); // only with the cytology button
    // No event loop runs between Form_Load and this check, so the timer is still waiting for its
    // first tick.
    EXPECT_TRUE(main.Timer1.isActive());
    EXPECT_EQ(main.Timer1.interval(), 1000);
    // The Result button stays hidden until an out-patient is selected.
    EXPECT_FALSE(main.ToolbarButton("Result")->isVisible());
    EXPECT_FALSE(main.Menu("mnuResult")->isEnabled());
}

TEST(MainWindowStartup, SecondInstanceSaysSoAndDoesNotSignIn)
{
    Startup s;
    QLockFile running(s.data.path() + "/er-station.lock");
    // Plays the instance that is already running. A lock file held by one object refuses a second
    // object even in the same process, and a wait of 0 makes the attempt return at once.
    ASSERT_TRUE(running.tryLock(0));
    mainwindow::mdiERMenu main;
    EXPECT_FALSE(main.Form_Load());
    ASSERT_EQ(s.prompts.Shown().size(), 1u); // no sign-in window
    EXPECT_EQ(s.prompts.Shown()[0].text, "Program is already loaded.");
    EXPECT_EQ(s.prompts.Shown()[0].title, "Notification");
    EXPECT_EQ(s.prompts.Shown()[0].icon, ui::Icon::Information);
}

TEST(MainWindowStartup, CancelledSignInSaysTheConnectionFailed)
{
    Startup s;
    s.SignIn(false);
    mainwindow::mdiERMenu main;
    EXPECT_FALSE(main.Form_Load());
    // A failed sign-in shows in two ways: Form_Load returns false, and the start-up is not marked
    // as done.
    EXPECT_FALSE(main.StartupDone());
    const ui::Prompt& last = s.prompts.Shown().back();
    EXPECT_EQ(last.text, "Connection to server failed.");
    EXPECT_EQ(last.title, "Connection");
    EXPECT_EQ(last.icon, ui::Icon::Critical);
    // Nothing of the start-up ran after the sign-in: no log-in row.
    EXPECT_TRUE(s.suite.Conn().OpenRecordset("SELECT * FROM STATION..tbStationLogs WHERE Remarks LIKE 'Log In:%'").IsEOF());
}

TEST(MainWindowStartup, ComponentThatCannotBeCreatedEndsTheStartupWithItsProgID)
{
    Startup s;
    s.SignIn();
    // An override with an empty factory makes this one component impossible to create, while the
    // others keep theirs.
    mainwindow::ScopedComponent missing("Kolvo.KeyPress", {});
    mainwindow::mdiERMenu main;
    try {
        main.Form_Load();
        // Reached only if Form_Load returns. A component that cannot be created is reported by an
        // exception, unlike a refused sign-in, which returns false.
        FAIL() << "the start-up went on";
    } catch (const mainwindow::ComponentUnavailable& e) {
        EXPECT_EQ(e.ProgID(), "Kolvo.KeyPress");
        EXPECT_EQ(e.Message(), "Cannot create object Kolvo.KeyPress. Register this DLL.");
    }
}

TEST(MainWindowStartup, AgentCharacterIsNeededOnlyForDischargeNotices)
{
    QTemporaryDir empty;
    for (const bool noticesDisabled : {true, false}) {
        // A fresh start-up for each case, so that the database, the lock and the globals of the
        // first do not reach the second.
        Startup s;
        // Replaces the "1" that the fixture's constructor stored, so it has to come after the
        // constructor and before Form_Load.
        SetParameter(s.suite.Conn(), "DisableERDcrNotice", noticesDisabled ? "1" : "0");
        login::SetResourcesFolder(empty.path()); // no merlin.acs
        s.SignIn();
        mainwindow::mdiERMenu main;
        // The character's file is missing in both passes. With notices disabled the start-up
        // succeeds without it; with notices enabled it returns false after a warning.
        EXPECT_EQ(main.Form_Load(), noticesDisabled);
        if (noticesDisabled) {
            EXPECT_EQ(main.Agent1().Characters("merlin"), nullptr);
        } else {
            const ui::Prompt& last = s.prompts.Shown().back();
            EXPECT_EQ(last.text, "There's something wrong with Microsoft Agent Merlin.\n\nPlease make sure he's not missing.");
            EXPECT_EQ(last.title, "Warning");
            EXPECT_EQ(last.icon, ui::Icon::Critical);
        }
    }
}

// A patient look-up whose connection set-up fails.
class FailingPatientSearch : public components::clsPatientSearch {
public:
    // Fails without filling in the error text, so there is no message to pass on.
    bool InitConnection(db::Connection&, QString&) override { return false; }
};

TEST(MainWindowStartup, FailedInitialisationStepStopsTheChainSilently)
{
    Startup s;
    s.SignIn();
    // std::any gives back a value only under the exact type it was stored with, so the pointer is
    // converted to the base class before it is wrapped.
    mainwindow::ScopedComponent failing("Halvex.clsPatientSearch", [] {
        return std::any(std::shared_ptr<components::clsPatientSearch>(std::make_shared<FailingPatientSearch>()));
    });
    mainwindow::mdiERMenu main;
    // A failed step ends the chain of initialisations but not the start-up, which still returns
    // true and shows no message.
    ASSERT_TRUE(main.Form_Load());
    EXPECT_TRUE(s.Messages().isEmpty());
    // These two are initialised when the chain completes, as the next test shows, so finding them
    // untouched proves that it stopped early.
    EXPECT_FALSE(core::DrugInventory->IsInitialized());
    EXPECT_FALSE(core::DrugPicker->IsInitialized());
    // Fails only for a picker that is initialised while DrugsORCSR is false.
    EXPECT_TRUE(core::InventoryItemPicker->DrugsORCSR() || !core::InventoryItemPicker->IsInitialized());
}

TEST(MainWindowStartup, CompletedChainSetsDrugsOrCsrWithoutInitialisingThePickerWhenNotByGeneric)
{
    Startup s;
    s.SignIn();
    mainwindow::mdiERMenu main;
    ASSERT_TRUE(main.Form_Load());
    EXPECT_TRUE(core::DrugInventory->IsInitialized());
    EXPECT_TRUE(core::DrugPicker->IsInitialized());
    // An uninitialised picker does not mean a broken chain here, since the inventory and the drug
    // picker above were both initialised.
    EXPECT_FALSE(core::InventoryItemPicker->IsInitialized());
    EXPECT_FALSE(core::InventoryItemPicker->DrugsORCSR());
}

TEST(MainWindowStartup, ExitTerminatesTheNurseActivityObjectsAndReleasesTheComponents)
{
    Startup s;
    s.SignIn();
    auto main = std::make_unique<mainwindow::mdiERMenu>();
    ASSERT_TRUE(main->Form_Load());
    // These copies keep the two objects alive after the globals let go of them, so that Terminated
    // can still be asked.
    std::shared_ptr<components::clsRequest> requests = core::NurseRequests;
    std::shared_ptr<components::clsConfinement> confinement = core::NurseConfinement;
    // The toolbar's Exit button itself does nothing; its drop-down item closes the window.
    main->Toolbar1_ButtonClick("Exit");
    EXPECT_NE(core::NurseRequests, nullptr);
    main->Toolbar1_ButtonMenuClick("Exit");
    EXPECT_TRUE(requests->Terminated());
    EXPECT_TRUE(confinement->Terminated());
    EXPECT_EQ(core::NurseRequests, nullptr);
    EXPECT_EQ(core::PatientSearch, nullptr);
    EXPECT_EQ(core::KeyFilter, nullptr);
    main.reset();
    EXPECT_EQ(core::CurrentUser, nullptr);
    // The lock went with the window: a new start-up may run.
    QLockFile again(s.data.path() + "/er-station.lock");
    EXPECT_TRUE(again.tryLock(0));
}

// Runs a check when the watched window gets its close event.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
    // Returns false so that the event goes on to the window and the close takes place as usual;
    // the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            onClose_();
        return false;
    }

private:
    std::function<void()> onClose_;
};

TEST(MainWindowStartup, ExitReleasesTheComponentsAndTheLogInBeforeTheOtherWindowsUnload)
{
    Startup s;
    s.SignIn();
    mainwindow::mdiERMenu main;
    ASSERT_TRUE(main.Form_Load());
    // Has no parent, so it is a top-level window of its own and is not closed merely as a child of
    // the main window.
    QWidget other;
    bool closed = false;
    QStringList stillHeld;
    CloseWatch watch([&] {
        closed = true;
        // The pointers are read inside the close event. A look after the exit would find them null
        // whichever came first, and would say nothing about the order.
        const std::pair<const char*, bool> held[] = {
            {"PatientSearch", core::PatientSearch != nullptr}, {"KeyFilter", core::KeyFilter != nullptr},
            {"CurrentUser", core::CurrentUser != nullptr},     {"CodeSearch", core::CodeSearch != nullptr},
            {"LabResultBrowser", core::LabResultBrowser != nullptr}, {"IcdSearch", core::IcdSearch != nullptr},
        };
        for (const auto& [name, isHeld] : held)
            if (isHeld)
                stillHeld << name;
    });
    other.installEventFilter(&watch);
    other.show();
    main.Toolbar1_ButtonMenuClick("Exit");
    // Needed besides the next check: had the window not been closed, the list would be empty as
    // well.
    EXPECT_TRUE(closed) << "the other windows are unloaded by the exit";
    EXPECT_TRUE(stillHeld.isEmpty()) << stillHeld.join(", ").toStdString();
}

TEST(MainWindowStartup, ExitAfterTheConnectionWasLostLeavesNoConnectionRegistered)
{
    Startup s;
    s.SignIn();
    auto main = std::make_unique<mainwindow::mdiERMenu>();
    ASSERT_TRUE(main->Form_Load());
    db::Connection& connection = core::CurrentUser->sqlconnection();
    // Kept as a bare address because the connection may be destroyed with the window. It is only
    // looked up in the registry afterwards, not followed.
    const db::Connection* address = &connection;
    ASSERT_TRUE(components::IsRegistered(address));
    // Closed before the window goes, so the exit has to unregister a connection that is no longer
    // open.
    connection.Close();
    main.reset();
    EXPECT_FALSE(components::IsRegistered(address)) << "a connection that is gone must not be given out";
}

// ---- Timers, driven directly on a signed-in session.

struct Alerts {
    // Declared before the window, so the session and its connection outlive it.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::mdiERMenu main;
    db::Connection& Conn() { return session.Conn(); }
};

TEST(MainWindowAlerts, BlinkCyclesTwelveStepsForTheVisibleButtons)
{
    Alerts a;
    EXPECT_EQ(a.main.BlinkStep(), 0);
    // Eleven ticks lead from step 0 to step 11, and the twelfth wraps round to 0.
    for (int i = 0; i < 11; ++i)
        a.main.tmrButton_Timer();
    EXPECT_EQ(a.main.BlinkStep(), 11);
    a.main.tmrButton_Timer();
    EXPECT_EQ(a.main.BlinkStep(), 0);
}

TEST(MainWindowAlerts, FailedCensusPollHidesTheCensusAndStopsItsTimer)
{
    Alerts a;
    a.main.lblCS[0]->show();
    a.main.lblCS[1]->show();
    a.main.tmrTotalCurrent.start();
    // Makes the poll's next query fail. The window uses the signed-in user's connection, so this
    // is the one to close.
    a.session.User().sqlconnection().Close();
    a.prompts.OnModal([](QDialog& d) { d.accept(); });
    a.main.tmrTotalCurrent_Timer();
    EXPECT_FALSE(a.main.tmrTotalCurrent.isActive());
    // isHidden reads the label's own flag. isVisible would also be false just because the main
    // window is not shown.
    EXPECT_TRUE(a.main.lblCS[0]->isHidden());
    EXPECT_TRUE(a.main.lblCS[1]->isHidden());
    EXPECT_FALSE(a.prompts.Shown().empty());
}

TEST(MainWindowAlerts, PanicPollErrorsShowOneBoxPerRunOfFailures)
{
    Alerts a;
    a.main.tmrLBAbnormal.start();
    a.session.User().sqlconnection().Close();
    a.prompts.OnModal([](QDialog& d) { d.accept(); });
    // Three failures in a row give one box, so a lost connection does not pile up messages while
    // the poll keeps trying.
    a.main.tmrLBAbnormal_Timer();
    a.main.tmrLBAbnormal_Timer();
    a.main.tmrLBAbnormal_Timer();
    EXPECT_EQ(a.prompts.Shown().size(), 1u);
    EXPECT_TRUE(a.main.tmrLBAbnormal.isActive()); // the poll goes on
}

TEST(MainWindowAlerts, FailedNoticePollLeavesItsTimerOff)
{
    Alerts a;
    a.main.tmrNotice.start();
    a.session.User().sqlconnection().Close();
    a.prompts.OnModal([](QDialog& d) { d.accept(); });
    a.main.tmrNotice_Timer();
    // Unlike the panic poll, this one stays stopped after a failure, so the box is not repeated by
    // later ticks.
    EXPECT_FALSE(a.main.tmrNotice.isActive());
    EXPECT_EQ(a.prompts.Shown().size(), 1u);
}

} // namespace

namespace {

// The demo database holds panic values, a result waiting to print, current ER patients and a discharge notice.
struct DemoAlerts {
    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mainwindow::mdiERMenu main;
    db::Connection& Conn() { return session.Conn(); }
};

TEST(MainWindowAlerts, PanicValuesShowTheAlertAndSoundUntilNoneAreLeft)
{
    DemoAlerts a;
    // One poll that finds values does three things: it shows the alert, starts the repeating sound
    // and starts the blink.
    a.main.tmrLBAbnormal_Timer();
    EXPECT_TRUE(a.main.PanicAlertShown());
    EXPECT_TRUE(a.main.tmrPlayPanicValue.isActive());
    EXPECT_TRUE(a.main.tmrButton.isActive());
    EXPECT_EQ(a.main.tmrPlayPanicValue.interval(), 5000);
    // Called directly instead of waiting out the 5000 ms interval; the sound module remembers the
    // last file it was given.
    a.main.tmrPlayPanicValue_Timer();
    EXPECT_TRUE(sound::LastPlayed().file.endsWith("/PanicValue.wav"));

    // Marks the results as seen, so the next poll finds none and takes the alert and its sound
    // away.
    a.Conn().Execute("UPDATE LABORATORY..tbLBResultDetail SET PanicSeenDate = GETDATE()");
    a.main.tmrLBAbnormal_Timer();
    EXPECT_FALSE(a.main.PanicAlertShown());
    EXPECT_FALSE(a.main.tmrPlayPanicValue.isActive());
    EXPECT_TRUE(a.main.tmrButton.isActive()); // the blink keeps running
    EXPECT_TRUE(a.prompts.Shown().empty());
}

TEST(MainWindowAlerts, ResultsToPrintShowTheirButtonAndItsWindowPausesThePoll)
{
    DemoAlerts a;
    a.main.tmrComm_Timer();
    EXPECT_TRUE(a.main.CommunicationAlertShown());
    bool pausedWhileOpen = false;
    // Registers a window whose work is this lambda. The timers are read inside it, because they
    // are running again by the time the click handler returns.
    core::RegisterWindow("frmAutoPrint", {[&](const core::WindowValues&) {
                                              pausedWhileOpen = !a.main.tmrComm.isActive() && !a.main.tmrButton.isActive();
                                              return core::WindowValues{};
                                          },
                                          {}});
    a.main.cmdCommunication_Click();
    // Removed before the test ends, since the lambda refers to the test's local variables.
    core::UnregisterWindow("frmAutoPrint");
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(a.main.tmrComm.isActive());
    EXPECT_TRUE(a.main.tmrButton.isActive());
}

TEST(MainWindowAlerts, BlinkPaintsTheVisibleButtonFromItsTable)
{
    DemoAlerts a;
    a.main.tmrLBAbnormal_Timer();
    // Each tick paints the current step and then moves on. Counting starts at 0, so the fifth tick
    // paints step 4 and the sixth paints step 5.
    for (int i = 0; i < 5; ++i)
        a.main.tmrButton_Timer();
    EXPECT_EQ(a.main.cmdPanicLab->property("BackColor").value<QColor>(), QColor(255, 64, 64)); // step 4
    a.main.tmrButton_Timer();
    EXPECT_EQ(a.main.cmdPanicLab->property("BackColor").value<QColor>(), QColor(255, 0, 0)); // step 5
}

TEST(MainWindowAlerts, CensusShowsTheCurrentErCount)
{
    DemoAlerts a;
    // Taken from the database procedure itself, so the test does not depend on how many patients
    // the demo data holds.
    const QString count = a.Conn().OpenProcedure("Patient_Data..GetTotalERCount").Text("TotalCount");
    a.main.lblCS_Click(0); // the caption does nothing
    EXPECT_TRUE(a.main.lblCS[1]->text().isEmpty());
    a.main.lblCS_Click(1);
    EXPECT_EQ(a.main.lblCS[1]->text(), count);
    // Rules out a match on a mere zero: the demo database has current patients.
    EXPECT_NE(count, "0");
}

TEST(MainWindowAlerts, AgentAnnouncesDischargeNoticesAndHidesWhenNoneAreLeft)
{
    DemoAlerts a;
    // Loaded by hand, because these tests do not run Form_Load.
    ASSERT_TRUE(a.main.Agent1().LoadCharacter("merlin", login::ResourcesFolder() + "/merlin.acs"));
    a.main.tmrNotice_Timer();
    // The pointer is used again after the second poll: the character is hidden when the notices
    // run out but stays loaded.
    agent::Character* merlin = a.main.Agent1().Characters("merlin");
    ASSERT_NE(merlin, nullptr);
    EXPECT_TRUE(merlin->IsVisible());
    EXPECT_EQ(merlin->CurrentAnimation(), "announce");
    EXPECT_EQ(merlin->SpeechText(), "You have discharge notice.");
    EXPECT_TRUE(a.main.tmrMerlin.isActive());
    // The poll stays on after it has run without an error, whether or not it found notices, so
    // later ones are still picked up.
    EXPECT_TRUE(a.main.tmrNotice.isActive());

    a.Conn().Execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
    a.main.tmrNotice_Timer();
    EXPECT_FALSE(merlin->IsVisible());
    EXPECT_FALSE(a.main.tmrMerlin.isActive());
    EXPECT_TRUE(a.main.tmrNotice.isActive());
}

TEST(MainWindowAlerts, NoticeListStopsTheAnnouncementsAndOpensTheClearanceForTheChosenVisit)
{
    DemoAlerts a;
    core::HospShowERDischargeNotice = true;
    ASSERT_TRUE(a.main.Agent1().LoadCharacter("merlin", login::ResourcesFolder() + "/merlin.acs"));
    a.main.tmrNotice_Timer();
    bool stoppedWhileOpen = false;
    QVariant clearedVisit;
    // Plays the notice list: it records whether the announcements are silent while it is open,
    // then answers as if the nurse had chosen a visit.
    core::RegisterWindow("frmDischargeNotice", {[&](const core::WindowValues&) {
                                                    stoppedWhileOpen = !a.main.tmrNotice.isActive() &&
                                                                       !a.main.tmrMerlin.isActive() &&
                                                                       !a.main.Agent1().Characters("merlin")->IsVisible();
                                                    return core::WindowValues{{"Valid", true}, {"IdNum", "000090001B"}};
                                                },
                                                {}});
    // Keeps the visit number it is opened with, to show that the list's choice is handed on
    // unchanged.
    core::RegisterWindow("frmClearPatient", {[&](const core::WindowValues& v) {
                                                 clearedVisit = v.value("IdNum");
                                                 return core::WindowValues{};
                                             },
                                             {}});
    // The name is compared with its case, so "Merlin" is not "merlin". The flag staying false
    // shows that the list was not opened.
    a.main.Agent1_DblClick("Merlin"); // another name: nothing
    EXPECT_FALSE(stoppedWhileOpen);
    a.main.Agent1_DblClick("merlin");
    core::UnregisterWindow("frmDischargeNotice");
    core::UnregisterWindow("frmClearPatient");
    EXPECT_TRUE(stoppedWhileOpen);
    EXPECT_EQ(clearedVisit.toString(), "000090001B");
    EXPECT_TRUE(a.main.tmrNotice.isActive()); // polled again at once
}

TEST(MainWindowAlerts, OneShotStepShowsTheSplashThenThePatientListAndStartsTheNoticeAndCensusTimers)
{
    DemoAlerts a;
    core::HospShowERDischargeNotice = true;
    a.Conn().Execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERShowTotalCurrent', '1', '1')");
    // The parameters are loaded again after the insert, so that the step below finds the new
    // value.
    core::AppParams.LoadParameters();
    QStringList shown;
    a.prompts.OnModal([&](QDialog& d) {
        // The class name is noted before the dialog is accepted. The single name expected below
        // means that the splash was the one modal window shown.
        shown << d.metaObject()->className();
        d.accept();
    });
    // The windows' work ahead (a spare window made while the station is idle) starts with the patient list up.
    bool listUpAtWorkAhead = false;
    // Reads the patient list at the moment the work ahead runs, since afterwards the list would be
    // up in either order.
    core::RegisterWorkAhead("frmWorkAhead", [&] { listUpAtWorkAhead = a.main.PatientList() != nullptr; });
    a.main.Timer1.start();
    a.main.Timer1_Timer();
    core::UnregisterWindow("frmWorkAhead");
    EXPECT_TRUE(listUpAtWorkAhead);
    // The timer was started just above, so the handler itself must have stopped it; this step runs
    // once.
    EXPECT_FALSE(a.main.Timer1.isActive());
    EXPECT_EQ(shown, QStringList{"mainwindow::frmSplash"});
    ASSERT_NE(a.main.PatientList(), nullptr);
    EXPECT_TRUE(a.main.tmrNotice.isActive());
    EXPECT_TRUE(a.main.tmrTotalCurrent.isActive());
    // The count is filled in by this same step, without waiting for the census timer's first tick.
    EXPECT_FALSE(a.main.lblCS[1]->text().isEmpty());
}

} // namespace
