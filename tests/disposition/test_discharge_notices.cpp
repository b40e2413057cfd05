// The discharge-notice list and the clearance window, as the main window opens them: the notices and their icons,
// what the list hands back and the notice poll it turns on when it closes, the clearance's boxes, its save and a
// failed or abandoned save.

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmTransaction_UserValidation.h"
#include "disposition/DispositionState.h"
#include "disposition/frmClearPatient.h"
#include "disposition/frmDischargeNotice.h"
#include "support/MainWindowTest.h"
#include "support/SmallScreen.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

// The reference time of the notices, between the order at 9:00 and the clearance at 10:15 that the
// helpers below write.
const QDateTime kNoticeTime(QDate(2026, 12, 27), QTime(9, 30));

class DischargeNotices : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The tests open the windows by name through core::ShowWindow, which needs them
        // registered. TearDown removes both names, since the registrations are not part of the
        // fixture.
        disposition::RegisterWindows();
        // A second user with her own password lets a test tell the user who signs in for the
        // clearance from the one already using the program.
        session_.AddUser("NURSE2", "second", "33", "SANTOS", "ANA");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
             "('D01', 'LUNA', 'JUAN', 'P')");
        // The second patient has no middle name, which the list has to show as "TAN, PEDRO"
        // without a trailing blank.
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
             "('00007001', 'LIM', 'ROSA', 'CRUZ'), ('00007002', 'TAN', 'PEDRO', NULL)");
        // An admission has a room and an attending doctor. The outpatient visit below has neither,
        // so its room column stays empty in the list.
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, RoomID, AttendingDoctor1) VALUES "
             "('000070001', '00007001', ?, '305', 'D01')",
             {QVariant(QDateTime(QDate(2026, 12, 25), QTime(14, 5)))});
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('000070002B', '00007002', ?)",
             {QVariant(QDateTime(QDate(2026, 12, 27), QTime(6, 0)))});
    }
    void TearDown() override
    {
        core::UnregisterWindow(core::windows::frmDischargeNotice);
        core::UnregisterWindow(core::windows::frmClearPatient);
        MainWindowTest::TearDown();
    }

    // Writes a notice ordered at 9:00. An empty patientName is stored as NULL, and a null
    // noticeDate leaves the notice without a time. The list shows the statuses F and P and leaves
    // out R.
    void Notice(const QString& idNum, const QString& status, const QVariant& noticeDate,
                const QString& sentBy = "NURSE1", const QString& patientName = {})
    {
        Exec("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, PatientName, RECORDSTATUS, OrderedDate, Remarks, "
             "Noticedate, UserID) VALUES (?, ?, ?, ?, 'MAY GO HOME', ?, ?)",
             {idNum, patientName.isEmpty() ? QVariant() : QVariant(patientName), status,
              QVariant(QDateTime(QDate(2026, 12, 27), QTime(9, 0))), noticeDate, sentBy});
    }
    void Cleared(const QString& idNum, const QString& by, const QString& remarks)
    {
        Exec("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate, ClearedBy, Remarks) "
             "VALUES (?, 'ER', ?, ?, ?)",
             {idNum, QVariant(QDateTime(QDate(2026, 12, 27), QTime(10, 15))), by, remarks});
    }
    void Refuse(const QString& table, const QString& event)
    {
        // The trigger is named after the event alone, so one table at a time can refuse a given
        // event. The test that calls this drops the triggers itself; TearDown does not.
        session_.Conn().ExecuteNative(
            QStringLiteral("CREATE TRIGGER \"%1\".refuse_%3 BEFORE %3 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(session_.Conn().SchemaName("STATION"), table, event));
    }
    // The ER clearance of the visit: ClearedBy | Remarks | whether it has a clear date; empty when none.
    QString Clearance(const QString& idNum)
    {
        db::Recordset rs = session_.Conn().OpenRecordset(
            "SELECT ClearedBy, Remarks, ClearDate FROM STATION..tbNurseDepartmentClearance "
            "WHERE IDNum = ? AND DepartmentID = 'ER'",
            {idNum});
        // An empty result proves that no row exists: a row with blank texts and no date would
        // still give "||open".
        if (rs.IsEOF())
            return {};
        return rs.Text("ClearedBy") + "|" + rs.Text("Remarks") + "|" + (rs.IsNull("ClearDate") ? "open" : "dated");
    }

    void OnList(std::function<void(disposition::frmDischargeNotice&)> handler)
    {
        // The handler runs while the modal window is up, before ShowWindow returns, so it may
        // capture the test's locals by reference. The cast throws if a different dialog opens.
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<disposition::frmDischargeNotice&>(d)); });
    }
    void OnClearance(std::function<void(disposition::frmClearPatient&)> handler)
    {
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<disposition::frmClearPatient&>(d)); });
    }
    void QueueSignIn(const QString& user, const QString& password)
    {
        // Both strings are captured by value because the dialog opens after this method has
        // returned.
        prompts_.OnModal([user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
        });
    }
    static QStringList Row(const QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int c = 0; c < item->columnCount(); ++c)
            texts << item->text(c);
        return texts;
    }
};

TEST_F(DischargeNotices, ListShowsEveryWaitingNoticeWithItsClearanceIconAndHandsBackTheChosenVisit)
{
    Notice("000070001", "F", kNoticeTime);
    // 3600 seconds before 9:30 is the 8:30 expected below. The sender is listed as the bare code
    // SUPERX, where NURSE1 is listed by her name.
    Notice("000070002B", "P", kNoticeTime.addSecs(-3600), "SUPERX");
    Cleared("000070002B", "NURSE1", "OK");
    Notice("000070003", "F", QVariant(), "NURSE1", "DOE, JOHN"); // no notice time, no admission on file
    Notice("000070004", "R", kNoticeTime);                         // revoked: not a notice any more

    // The window's contents are copied into locals here, so they can be checked after the list has
    // closed.
    QList<QStringList> rows;
    QList<bool> open;
    QStringList headers;
    bool legendShown = false;
    OnList([&](disposition::frmDischargeNotice& w) {
        EXPECT_EQ(w.windowTitle(), "Discharge Notices");
        for (int c = 0; c < w.lvwRequest->columnCount(); ++c)
            headers << w.lvwRequest->headerItem()->text(c);
        // Icons have no comparison of their own, so their cache keys are compared. Copies of one
        // icon share a key; this works as long as StatusIcon hands out the icon that the list uses
        // for its rows.
        const qint64 openKey = disposition::frmDischargeNotice::StatusIcon("open").cacheKey();
        for (int i = 0; i < w.lvwRequest->topLevelItemCount(); ++i) {
            rows << Row(w.lvwRequest->topLevelItem(i));
            open << (w.lvwRequest->topLevelItem(i)->icon(0).cacheKey() == openKey);
        }
        legendShown = !w.imgClear->pixmap().isNull() && !w.imgOpen->pixmap().isNull();
        // The third row is TAN, although his notice was inserted second: the list does not follow
        // the order of insertion. Choosing a row other than the first shows that the answer
        // follows the choice.
        w.lvwRequest->setCurrentItem(w.lvwRequest->topLevelItem(2));
        w.cmdSelect->click();
    });
    const core::WindowValues answer = core::ShowWindow(core::windows::frmDischargeNotice);

    EXPECT_EQ(headers, (QStringList{"Patient", "Room", "Adm. #", "Discharge Nurse", "Notice Time"}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QStringList{"LIM, ROSA CRUZ", "305", "000070001", "DELA CRUZ, MARIA", "12/27/2026 9:30:00 AM"}));
    // With no admission to read, the name comes from the notice itself, and the room and the
    // missing time stay blank.
    EXPECT_EQ(rows[1], (QStringList{"DOE, JOHN", "", "000070003", "DELA CRUZ, MARIA", ""}));
    EXPECT_EQ(rows[2], (QStringList{"TAN, PEDRO", "", "000070002B", "SUPERX", "12/27/2026 8:30:00 AM"}));
    // TAN's visit is the one with a clearance row, so his icon differs from the open one.
    EXPECT_EQ(open, (QList<bool>{true, true, false}));
    EXPECT_TRUE(legendShown);
    EXPECT_TRUE(answer.value(core::keys::Valid).toBool());
    EXPECT_EQ(answer.value(core::keys::IdNum).toString(), "000070002B");
}

// However the list closes, the main window's poll runs again, even with the hospital's notice setting off; only a
// notice chosen with Select opens the clearance window, for that notice's visit.
TEST_F(DischargeNotices, ClosingTheListTurnsThePollOnAndOnlyAChosenNoticeOpensItsClearance)
{
    // One way of closing the list and what should follow. The close handler acts on the open
    // window and has to leave it closed, or the modal call would not return.
    struct Case {
        const char* name;
        bool withNotice;
        std::function<void(disposition::frmDischargeNotice&)> close;
        const char* clearedVisit; // nullptr: no clearance window
    };
    // The Select case picks no row itself, so it also relies on the list opening with a notice
    // already selected.
    const Case cases[] = {
        {"Select", true, [](auto& w) { w.cmdSelect->click(); }, "000070001"},
        {"Close", true, [](auto& w) { w.cmdClose->click(); }, nullptr},
        {"Escape", true,
         [](auto& w) {
             // The key goes to the list control, not to the window, so the window has to react to
             // a key that arrives at its child.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(w.lvwRequest, &esc);
         },
         nullptr},
        {"CloseBox", true, [](auto& w) { w.close(); }, nullptr},
        {"SelectWithNothingChosen", true,
         [](auto& w) {
             // Clearing the selection leaves Qt's current item as it was, so this case tells a
             // selected row from a merely current one.
             w.lvwRequest->clearSelection();
             w.cmdSelect->click();
             // The refused Select has to leave the list open, and the Close that follows then ends
             // the modal call.
             EXPECT_TRUE(w.isVisible()) << "Select without a notice closed the list";
             w.cmdClose->click();
         },
         nullptr},
        {"EmptyList", false,
         [](auto& w) {
             w.cmdSelect->click();
             EXPECT_TRUE(w.isVisible()) << "Select in an empty list closed it";
             w.cmdClose->click();
         },
         nullptr},
    };
    main_ = std::make_unique<mainwindow::mdiERMenu>();
    // With the setting off, a running timer after the list closes can come just from the closing
    // itself.
    core::HospShowERDischargeNotice = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the notice of the previous case is removed first.
        Exec("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
        if (c.withNotice)
            Notice("000070001", "F", kNoticeTime);
        prompts_.Clear();
        // The timer is stopped before each case; otherwise one started by the previous case would
        // satisfy the check below.
        main_->tmrNotice.stop();
        QString clearedVisit;
        OnList(c.close);
        // The clearance handler is queued before the menu click, because that one call runs both
        // windows. Without a handler, a clearance window would count as unscripted and fail the
        // case.
        if (c.clearedVisit)
            OnClearance([&](disposition::frmClearPatient& w) {
                clearedVisit = w.txtAdmNo->text();
                w.cmdIgnore->click();
            });
        main_->mnuListDischargeNotice_Click();
        EXPECT_TRUE(main_->tmrNotice.isActive());
        EXPECT_EQ(clearedVisit, c.clearedVisit ? QString(c.clearedVisit) : QString());
        // Nothing pending means that each scripted window did open, and nothing unscripted means
        // that no other did. Together they fix the exact series of windows.
        EXPECT_EQ(prompts_.Pending(), 0);
        EXPECT_TRUE(prompts_.Unscripted().empty()) << "an unexpected window or message";
    }
}

TEST_F(DischargeNotices, OpenNoticeClearsWithTheUserWhoSignsInAndItsRemarksThenOpensReadOnly)
{
    // The test opens the same visit twice: first as an open notice, which it clears, then as a
    // cleared one, to see what was stored.
    Notice("000070001", "F", kNoticeTime);
    bool closed = false;
    OnClearance([&](disposition::frmClearPatient& w) {
        EXPECT_EQ(w.txtSname->text(), "LIM");
        EXPECT_EQ(w.txtFname->text(), "ROSA");
        EXPECT_EQ(w.txtMname->text(), "CRUZ");
        EXPECT_EQ(w.txtHospNo->text(), "00007001");
        EXPECT_EQ(w.txtAdmNo->text(), "000070001");
        EXPECT_EQ(w.txtAdmDate->text(), "12/25/2026 2:05:00 PM");
        EXPECT_EQ(w.txtRoomNo->text(), "305");
        EXPECT_EQ(w.txtDoctor->text(), "LUNA, JUAN P");
        EXPECT_EQ(w.txtNoticeDate->text(), "12/27/2026 9:30:00 AM");
        EXPECT_EQ(w.txtOrderDate->text(), "12/27/2026 9:00:00 AM");
        EXPECT_EQ(w.txtDischargeNurse->text(), "DELA CRUZ, MARIA");
        EXPECT_EQ(w.txtRemarks->text(), "MAY GO HOME");
        // Before the save the box names the user of the program. The user who signs in replaces
        // that name in the stored clearance.
        EXPECT_EQ(w.txtClearedBy->text(), "(" + core::CurrentUser->EmployeeCode() + ") " +
                                              core::CurrentUser->EmployeeName());
        EXPECT_EQ(w.txtClearDate->text(), "For clearing");
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.txtClearRemarks->isReadOnly());
        EXPECT_TRUE(w.txtRemarks->isReadOnly() && w.txtClearedBy->isReadOnly());
        // The remark typed below, "PAID AT CASHIER'S", has 17 characters and so fits the 30 whole.
        EXPECT_EQ(w.txtClearRemarks->maxLength(), 30);

        // An apostrophe is tried in two ways. As a key press it must not enter the box; setText
        // passes by the key handling, so that one reaches the save, which has to store it as a
        // backtick.
        w.txtClearRemarks->setFocus();
        QKeyEvent apostrophe(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier, "'");
        QApplication::sendEvent(w.txtClearRemarks, &apostrophe);
        EXPECT_EQ(w.txtClearRemarks->text(), "") << "the apostrophe key typed";
        w.txtClearRemarks->setText("PAID AT CASHIER'S");
        // The sign-in dialog opens inside the click on Save, so its handler has to be queued
        // before the click.
        QueueSignIn("NURSE2", "second");
        w.cmdSave->click();
        // Read straight after the click, which returns once the sign-in and the save are over.
        closed = !w.isVisible();
    });
    core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000070001"}});

    EXPECT_TRUE(closed);
    // NURSE2 stands here rather than the program's user, so the clearance belongs to whoever
    // signed in.
    EXPECT_EQ(Clearance("000070001"), "NURSE2|PAID AT CASHIER`S|dated");
    const std::vector<ui::Prompt> messages = testsupport::Messages(prompts_);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Patient has been cleared for discharge.");
    EXPECT_EQ(messages[0].title, "Notification");
    EXPECT_EQ(messages[0].icon, ui::Icon::Information);
    // The flag marks a box shown inside a transaction, so false means that the message came after
    // the write had been completed.
    EXPECT_FALSE(messages[0].refused);

    // The earlier message is cleared, so the final check covers this second opening alone.
    prompts_.Clear();
    OnClearance([&](disposition::frmClearPatient& w) {
        EXPECT_EQ(w.txtClearedBy->text(), "(NURSE2) SANTOS, ANA");
        // The text is compared with the placeholder and with empty instead of a fixed time,
        // because the clearance was dated while the test ran.
        EXPECT_NE(w.txtClearDate->text(), "For clearing");
        EXPECT_FALSE(w.txtClearDate->text().isEmpty());
        EXPECT_EQ(w.txtClearRemarks->text(), "PAID AT CASHIER`S");
        EXPECT_TRUE(w.txtClearRemarks->isReadOnly());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        w.cmdIgnore->click();
    });
    core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000070001"}});
    EXPECT_TRUE(prompts_.Unscripted().empty());
}

// A refused write shows the error box after the rollback and keeps the window as typed; a cancelled sign-in writes
// nothing and keeps it too. Neither says the patient was cleared.
TEST_F(DischargeNotices, FailedOrAbandonedClearanceLeavesNothingAndTheWindowAsTyped)
{
    // One way for a save to come to nothing. In both cases the typed remark must survive and no
    // clearance row may exist.
    struct Case {
        const char* name;
        bool refuse;
        const char* message; // the one message box shown; nullptr for none
    };
    const Case cases[] = {
        {"RefusedWrite", true, "refused"},
        {"CancelledSignIn", false, nullptr},
    };
    Notice("000070001", "F", kNoticeTime);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refuse) {
            // Both kinds of write are refused, so the case holds whether the save inserts a
            // clearance or updates one.
            Refuse("tbNurseDepartmentClearance", "INSERT");
            Refuse("tbNurseDepartmentClearance", "UPDATE");
        }
        prompts_.Clear();
        bool stayedOpen = false;
        QString typed;
        OnClearance([&](disposition::frmClearPatient& w) {
            w.txtClearRemarks->setText("FOR RECHECK");
            if (c.refuse)
                QueueSignIn("NURSE2", "second");
            else
                prompts_.OnModal([](QDialog& d) { d.reject(); });
            w.cmdSave->click();
            // These values are read before Ignore closes the window, since they describe it right
            // after the failed save.
            stayedOpen = w.isVisible();
            typed = w.txtClearRemarks->text();
            w.cmdIgnore->click();
        });
        core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000070001"}});

        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(typed, "FOR RECHECK");
        EXPECT_EQ(Clearance("000070001"), "");
        const std::vector<ui::Prompt> messages = testsupport::Messages(prompts_);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            // The word is the text raised by the trigger, so finding it shows that the database's
            // own error reaches the user.
            EXPECT_TRUE(messages[0].text.contains(c.message)) << messages[0].text.toStdString();
            EXPECT_TRUE(messages[0].text.endsWith("Please notify your IT department."));
            EXPECT_FALSE(messages[0].refused) << "the error box showed inside the transaction";
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // The triggers are dropped before the next case. Left in place, they could be the reason
        // for its missing row instead of the cancelled sign-in.
        if (c.refuse) {
            for (const char* event : {"INSERT", "UPDATE"})
                session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER \"%1\".refuse_%2")
                                                  .arg(session_.Conn().SchemaName("STATION"), event));
        }
    }
}

TEST_F(DischargeNotices, ClearanceOpensOverItsOwnPatientsChartNeverOverAnothers)
{
    Notice("000070001", "F", kNoticeTime);
    // The main window is a local, so core::MainForm is set to null at the end, before the window
    // is destroyed and the pointer would dangle.
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main.show();
    core::MainForm = &main;
    // Opens a stand-alone form that carries its visit in a box named txtId, which is how the
    // program can tell whose window it is. The patient list gets an empty one.
    auto open = [&](const char* name, const QString& idNum) {
        auto* form = new QWidget;
        form->setObjectName(name);
        auto* txtId = new QLineEdit(idNum, form);
        txtId->setObjectName(core::keys::txtId);
        core::ShowAsMdiChild(form, true);
        return form;
    };
    auto active = [&] { return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr; };
    QWidget* list = open("frmSearch", {});
    QWidget* otherChart = open("frmFinal", "000070002B");
    QApplication::setActiveWindow(&main);
    EXPECT_EQ(active(), otherChart);

    // Another patient's chart in front: the clearance opens over the patient list.
    QWidget* under = nullptr;
    // The active window is noted while the clearance is up, because closing the clearance changes
    // it again.
    OnClearance([&](disposition::frmClearPatient& w) {
        under = active();
        w.cmdIgnore->click();
    });
    core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000070001"}});
    EXPECT_EQ(under, list);
    // Events are processed first so that an activation still queued by the closing takes effect
    // before the check.
    QApplication::processEvents();
    EXPECT_EQ(active(), otherChart) << "the chart that was in front is in front again";

    // Its own patient's window open behind: that one comes to the front, the clearance over its middle.
    QWidget* ownCharge = open("frmCharge", "000070001");
    // Opening the charge window put it in front. The other patient's chart is brought back over
    // it, so the clearance has to find the right window behind.
    core::BringToFront(otherChart);
    QPoint centre;
    OnClearance([&](disposition::frmClearPatient& w) {
        under = active();
        // The position has to be read while the clearance is on screen and placed.
        centre = w.frameGeometry().center();
        w.cmdIgnore->click();
    });
    core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000070001"}});
    EXPECT_EQ(under, ownCharge);
    // The distance adds the horizontal and vertical offsets: 2 and 1 pixels make 3 and pass, 3 and
    // 2 make 5 and fail. The small allowance covers rounding when a window is centred.
    EXPECT_LE((centre - QRect(ownCharge->mapToGlobal(QPoint(0, 0)), ownCharge->size()).center()).manhattanLength(), 4);
    core::MainForm = nullptr;
}

TEST_F(DischargeNotices, VisitWithoutANoticeOpensEmptyAndCannotBeCleared)
{
    // A notice with status R is treated as no notice, so the window opens although the visit and
    // its admission are on file.
    Notice("000070001", "R", kNoticeTime); // revoked since the list was read
    OnClearance([&](disposition::frmClearPatient& w) {
        EXPECT_EQ(w.txtAdmNo->text(), "");
        // The box is empty here, unlike the "For clearing" of an open notice, so the window does
        // not suggest that something waits.
        EXPECT_EQ(w.txtClearDate->text(), "");
        EXPECT_FALSE(w.cmdSave->isEnabled());
        w.cmdIgnore->click();
    });
    core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000070001"}});
    // The window opens empty without a message box; one would be listed here as unscripted.
    EXPECT_TRUE(prompts_.Unscripted().empty());
    EXPECT_EQ(Clearance("000070001"), "");
}

} // namespace

namespace {

class DemoDischargeNotices : public testsupport::MainWindowTest {
protected:
    // The flag asks the base class for the demo database, so this fixture adds no rows and the
    // tests check what the demo itself holds.
    DemoDischargeNotices() : MainWindowTest(true) {}
    void SetUp() override
    {
        MainWindowTest::SetUp();
        disposition::RegisterWindows();
    }
    void TearDown() override
    {
        core::UnregisterWindow(core::windows::frmDischargeNotice);
        core::UnregisterWindow(core::windows::frmClearPatient);
        MainWindowTest::TearDown();
    }
};

// The demo database lets a new user try both kinds of notice: the admission's still to clear, and a visit the ER
// has cleared, which opens read-only.
TEST_F(DemoDischargeNotices, DemoHoldsANoticeToClearAndAClearedOne)
{
    QStringList visits;
    QList<bool> open;
    prompts_.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<disposition::frmDischargeNotice&>(d);
        const qint64 openKey = disposition::frmDischargeNotice::StatusIcon("open").cacheKey();
        for (int i = 0; i < w.lvwRequest->topLevelItemCount(); ++i) {
            visits << w.lvwRequest->topLevelItem(i)->text(2);
            // As in the list test above, equal cache keys mean the icon of a notice still to
            // clear.
            open << (w.lvwRequest->topLevelItem(i)->icon(0).cacheKey() == openKey);
        }
        w.cmdClose->click();
    });
    core::ShowWindow(core::windows::frmDischargeNotice);
    // The order counts as well: the admission comes before the ER visit, and the icons below are
    // matched to them by position.
    EXPECT_EQ(visits, (QStringList{"000080001", "000090007B"}));
    EXPECT_EQ(open, (QList<bool>{true, false}));

    bool readOnly = false;
    QString clearedBy;
    prompts_.OnModal([&](QDialog& d) {
        auto& w = dynamic_cast<disposition::frmClearPatient&>(d);
        // Both signs are required, since a disabled Save with an editable remark would not be a
        // read-only window.
        readOnly = !w.cmdSave->isEnabled() && w.txtClearRemarks->isReadOnly();
        clearedBy = w.txtClearedBy->text();
        w.cmdIgnore->click();
    });
    // The visit is named directly, so this part does not depend on choosing a row in the list.
    core::ShowWindow(core::windows::frmClearPatient, {{core::keys::IdNum, "000090007B"}});
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(clearedBy.startsWith("(NURSE1)")) << clearedBy.toStdString();
    EXPECT_TRUE(prompts_.Unscripted().empty());
}

} // namespace

namespace {

TEST(DischargeNoticeScreenFit, BothWindowsFitA1366By768ScreenAt150Percent)
{
    // A true result means that the small-screen run took place through the helper, so nothing is
    // left to do here. The filter has to match this suite's name and must change with it.
    if (testsupport::RanOnSmallScreen("DischargeNoticeScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    // Declared after prompts and so destroyed before it; the scope does not outlive the object it
    // refers to.
    ui::ScopedPrompts scope(prompts);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // 1366 / 1.5 is 910.67, rounded to 911, and 768 / 1.5 is 512. The check makes sure that the
    // screen really has this size before the windows are measured against it.
    ASSERT_EQ(area.size(), QSize(911, 512));
    disposition::frmDischargeNotice list;
    list.show();
    disposition::frmClearPatient clearance;
    // The visit is set before show, because the window reads it when it loads. In the demo
    // database this one is the notice still to clear, so the window is measured with its boxes
    // filled.
    clearance.IdNum = "000080001";
    clearance.show();
    // Lets pending layout and resize events finish, so that the frames measured below are final.
    QApplication::processEvents();
    // The frame geometry includes the title bar and borders, so a window whose contents alone fit
    // would still fail. The casts give both entries the one type that the list needs.
    for (const QWidget* w : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&clearance)})
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << w->objectName().toStdString() << " " << w->frameGeometry().width() << "x"
            << w->frameGeometry().height();
    // Both windows are shown without a modal call, so a recorded prompt could just be a message
    // raised while loading.
    EXPECT_TRUE(prompts.Shown().empty());
}

} // namespace
