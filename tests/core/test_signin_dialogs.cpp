/*
 * Drives the user sign-in, the supervisor sign-in and the reasons picker without a person, then
 * checks what they leave in the program-wide values of core. A test queues handlers for coming
 * dialogs and answers for coming message boxes, then calls the code that shows them; each showing
 * takes the next handler. The user sign-in fills ValidatedUserID, ValidatedUserName and
 * ValidationRemarks. The supervisor sign-in that may follow fills its own ID and name and leaves
 * the validated user alone, but it shares ValidationRemarks. Much of the testing is therefore
 * about when a reason survives and when it must be gone.
 */
#include "core/ProgramState.h"
#include "core/frmCMRemarks.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modValidation.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using core::frmCMRemarks;
using core::frmSupervisorAccessCode;
using core::frmTransaction_UserValidation;
using Handler = std::function<void(QDialog&)>;

// The refusal both dialogs show, with the station's code and name built in. It holds for the
// station that SetUp chooses, also when code and name carry blanks around them.
const QString Unauthorized = QStringLiteral("Unauthorized user for this department(ER-Emergency Room)");

// Both events go straight to the widget and are handled before the call returns, so the next line
// of a test sees the effect. The release is sent even when the press has closed the window, so the
// widget must still exist then.
void PressKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}
void PressEnter(QWidget* widget) { PressKey(widget, Qt::Key_Return, QStringLiteral("\r")); }
void PressEscape(QWidget* widget) { PressKey(widget, Qt::Key_Escape, QString(QChar(27))); }

// How a sign-in is finished: Enter in the password box, or the window's OK button.
enum class Confirm { Enter, Button };

// Types a user ID, a password and (for a cancellation) a reason into the user-validation dialog and confirms.
Handler UserSignsIn(const QString& user, const QString& password, const QString& reason = {},
                    Confirm how = Confirm::Enter)
{
    // The handler runs later, when the dialog is shown, so it keeps copies of the texts and not
    // references to the caller's arguments.
    return [=](QDialog& d) {
        // A cast to a reference throws when another dialog is showing, so a handler that meets the
        // wrong window ends in an error and does not type into nothing.
        auto& f = dynamic_cast<frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(user);
        f.txtAccessCode->setText(password);
        // Null and empty differ here. Without a reason argument the box is left as it is, which
        // the picker test needs, while an empty string clears it.
        if (!reason.isNull())
            f.txtRemarks->setPlainText(reason);
        // The button can be clicked even in the short window, where it is hidden, because click()
        // asks only that the button is enabled.
        if (how == Confirm::Enter)
            PressEnter(f.txtAccessCode);
        else
            f.cmdOK->click();
    };
}

// Same pattern for the supervisor dialog, which has no reason box; its OK is cmdOption[0] and its
// Exit cmdOption[1].
Handler SupervisorSignsIn(const QString& user, const QString& password, Confirm how = Confirm::Enter)
{
    return [=](QDialog& d) {
        auto& f = dynamic_cast<frmSupervisorAccessCode&>(d);
        f.txtUserID->setText(user);
        f.txtAccessCode->setText(password);
        if (how == Confirm::Enter)
            PressEnter(f.txtAccessCode);
        else
            f.cmdOption[0]->click();
    };
}

Handler Escape()
{
    // The key goes to the widget that has the focus, as it would from a keyboard, or to the dialog
    // itself when none has it.
    return [](QDialog& d) { PressEscape(d.focusWidget() ? d.focusWidget() : &d); };
}

// Sets up the station, its users and their rights, and plants leftovers of an earlier sign-in. The
// dialogs report through globals, so a test can only tell a cleared result from an untouched one
// if something stood there before.
class SignInDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::StationCode = QStringLiteral("ER");
        core::StationName = QStringLiteral("Emergency Room");
        // Both hospital settings start off. A test that needs a reason or a supervisor for
        // cancellations turns them on itself.
        core::HospReasonForCancel = false;
        core::HospSupervisorForCancel = false;
        core::ValidatedUserID = QStringLiteral("EARLIER");
        core::ValidatedUserName = QStringLiteral("EARLIER, USER");
        core::ValidationRemarks = QStringLiteral("EARLIER REASON");
        core::SupervisorID = QStringLiteral("EARLIER");
        core::SupervisorName = QStringLiteral("EARLIER, SUPERVISOR");
        // Outlives a test like the other globals, so it is cleared to keep one test's user sign-in
        // out of the next.
        core::ValidationReasonPending = false;

        // Department 33 is accepted for this station and CLERK1's 12 is not. The last two
        // arguments come back in the validated name as "REYES, ANA".
        session.AddUser("NURSE2", "secret", "33", "REYES", "ANA");
        session.AddUser("CLERK1", "clerk", "12", "SANTOS", "JOSE");
        session.AddUser("SUPER1", "boss", "33", "GARCIA", "LUZ");
        session.AddUser("CHARGE1", "charge", "33", "LIM", "ROY");
        // One user gets a middle name and SUPER1 gets Null, so both ways of composing the full
        // name are covered.
        session.Conn().Execute("UPDATE Password..tbPasswordMaster SET MiddleName = ? WHERE EmployeeID = ?",
                               {"BAUTISTA", "NURSE2"});
        session.Conn().Execute("UPDATE Password..tbPasswordMaster SET MiddleName = NULL WHERE EmployeeID = ?",
                               {"SUPER1"});
        // The program's user holds the supervisory right; CHARGE1 holds many rights but not that one.
        SetRights("NURSE1", "|1|2|22|29");
        // NURSE2 gets no rights here and serves as the user without a rights row.
        SetRights("SUPER1", "|1|29");
        SetRights("CHARGE1", "|1|2|22|26|32");
    }

    // Deletes first, so a second call for the same user replaces the rights, as one test does for
    // NURSE1. The text lists right numbers, each behind a bar.
    void SetRights(const QString& employee, const QString& rights)
    {
        session.Conn().Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
        session.Conn().Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)",
                               {employee, rights});
    }

    // The defaults, type 7 and status A, make a row that the picker lists. A test passes another
    // type or status to get one that it must leave out.
    void AddRemark(const QString& code, const QString& remark, int type = 7, const QString& status = "A")
    {
        session.Conn().Execute(
            "INSERT INTO STATION..tbNurseCMRemarks (RemarkCode, Remarks, RemarkType, Status) VALUES (?, ?, ?, ?)",
            {code, remark, type, status});
    }

    // Shows the user-validation dialog as a caller does, for a confirmation (0) or a cancellation (1).
    int ShowUserValidation(int postOrCancel, Handler handler)
    {
        // Must be queued before ShowModal, which comes back only when the showing is over.
        prompts.OnModal(std::move(handler));
        frmTransaction_UserValidation dialog;
        dialog.setPostOrCancel(postOrCancel);
        const int result = ui::ShowModal(dialog);
        // Read while the dialog still exists; the tests expect it to be back at 0 after a showing,
        // whatever was set before.
        postOrCancelAfter = dialog.PostOrCancel();
        return result;
    }

    // Counts showings of one dialog by its name since the last Clear, leaving out message boxes
    // and other dialogs.
    int Modals(const QString& name) const
    {
        int n = 0;
        for (const ui::Prompt& p : prompts.Shown())
            n += p.kind == ui::Prompt::Kind::Modal && p.text == name;
        return n;
    }
    // Texts of the message boxes only: the tests expect this list to be empty after a sign-in
    // although a dialog was shown.
    QStringList Messages() const { return prompts.Texts(); }
    // Searches from the end and skips dialogs, so the newest message is found even when another
    // window was shown after it.
    const ui::Prompt& LastMessage() const
    {
        for (auto it = prompts.Shown().rbegin(); it != prompts.Shown().rend(); ++it)
            if (it->kind == ui::Prompt::Kind::Message)
                return *it;
        // Without a message there is nothing to refer to, so the test ends with an error here.
        throw std::runtime_error("no message");
    }

    // The session comes first and the scope last: the scope refers to prompts and has to be taken
    // down before them.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    // Differs from both real values, 0 and 1, so a test can see that no dialog has been shown yet.
    int postOrCancelAfter = -1;
};

// ---- The user-validation dialog ----

TEST_F(SignInDialogs, AConfirmationShowsTheShortWindowAndEnterInThePasswordConfirms)
{
    // The handler runs while the window is open and holds the checks on its look. What the sign-in
    // leaves behind is checked after the call.
    const int result = ShowUserValidation(0, [](QDialog& d) {
        auto& f = dynamic_cast<frmTransaction_UserValidation&>(d);
        EXPECT_EQ(f.windowTitle(), "Access Code Entry");
        EXPECT_EQ(f.lblHeading[0]->text(), "Access Code Entry");
        EXPECT_EQ(f.lblHeading[1]->text(), "Please sign in to validate user...");
        // Heights are in twips: 2505 is the short window of a confirmation, 4155 the tall one with
        // the reason frame.
        EXPECT_EQ(ui::HeightTwips(&f), 2505);
        EXPECT_FALSE(f.cmdOK->isVisible());
        EXPECT_FALSE(f.fraRemarks->isVisible());
        EXPECT_EQ(f.txtAccessCode->echoMode(), QLineEdit::Password);
        // Loading forgets what an earlier sign-in left.
        EXPECT_TRUE(core::ValidatedUserID.isEmpty());
        EXPECT_TRUE(core::ValidatedUserName.isEmpty());
        EXPECT_TRUE(core::ValidationRemarks.isEmpty());
        // The user ID and the password are checked without their blanks; Enter in the user ID box moves on and
        // checks nothing; an apostrophe never reaches a box.
        QApplication::setActiveWindow(&f);
        // A widget can hold the focus only in the active window, which is why the window is
        // activated just before.
        EXPECT_TRUE(f.txtUserID->hasFocus());
        // The table spells the name NURSE2. Small letters are accepted, and the ID is then kept as
        // it was typed, without the blanks.
        f.txtUserID->setText(" nurse2 ");
        PressEnter(f.txtUserID);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.txtAccessCode->hasFocus());
        f.txtAccessCode->setText("  secret ");
        // The password must look the same after the key; the sign-in that follows would fail if
        // the apostrophe had got in.
        PressKey(f.txtAccessCode, Qt::Key_Apostrophe, "'");
        EXPECT_EQ(f.txtAccessCode->text(), "  secret ");
        PressEnter(f.txtAccessCode);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(core::ValidatedUserID, "nurse2");
    EXPECT_EQ(core::ValidatedUserName, "REYES, ANA BAUTISTA");
    EXPECT_TRUE(core::ValidationRemarks.isEmpty()) << "a confirmation passes no earlier reason on";
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(postOrCancelAfter, 0);
}

TEST_F(SignInDialogs, ANullMiddleNameCountsAsEmpty)
{
    ShowUserValidation(0, UserSignsIn("SUPER1", "boss"));
    EXPECT_EQ(core::ValidatedUserID, "SUPER1");
    // The blank between first and middle name stays when there is no middle name, so the full name
    // ends in one.
    EXPECT_EQ(core::ValidatedUserName, "GARCIA, LUZ ");
}

TEST_F(SignInDialogs, RefusedSignInsSayUnauthorizedAndCloseWithNobody)
{
    struct Case {
        const char* what;
        QString user, password;
    };
    const Case cases[] = {
        {"wrong password", "NURSE2", "secrets"},
        {"unknown user", "NOBODY", "secret"},
        {"user of another department", "CLERK1", "clerk"},
        {"empty password", "NURSE2", ""},
        {"empty user ID", "", "secret"},
    };
    // Blanks around both must not reach the message, which is compared with the same text as in
    // the other tests.
    core::StationCode = QStringLiteral(" ER ");
    core::StationName = QStringLiteral("Emergency Room  ");
    for (const Case& c : cases) {
        // Each case starts with an empty record, so the exact comparison of messages below sees
        // this case's box alone.
        prompts.Clear();
        core::ValidatedUserID = "EARLIER";
        core::ValidatedUserName = "EARLIER";
        // Each refusal closes the window at once; there is no second try inside the dialog. An
        // empty user ID or password takes the same way and gets no message of its own.
        const int result = ShowUserValidation(1, UserSignsIn(c.user, c.password, "WRONG ENTRY", Confirm::Button));
        EXPECT_EQ(result, QDialog::Rejected) << c.what;
        EXPECT_TRUE(core::ValidatedUserID.isEmpty()) << c.what;
        EXPECT_TRUE(core::ValidatedUserName.isEmpty()) << c.what;
        EXPECT_TRUE(core::ValidationRemarks.isEmpty()) << c.what;
        // Stops the test when the message is not there, before LastMessage would look for one.
        ASSERT_EQ(Messages(), QStringList{Unauthorized}) << c.what;
        EXPECT_EQ(LastMessage().icon, ui::Icon::Information);
        EXPECT_EQ(LastMessage().title, "Notification");
        EXPECT_EQ(postOrCancelAfter, 0);
    }
}

TEST_F(SignInDialogs, EscapeLeavesWithEmptyResultsEvenAfterAGoodCheck)
{
    // Nothing is typed, so empty results here mean that the values planted by SetUp were cleared.
    ShowUserValidation(0, Escape());
    EXPECT_TRUE(core::ValidatedUserID.isEmpty());
    EXPECT_TRUE(core::ValidatedUserName.isEmpty());

    // A good user and password whose reason is missing keeps the window open; Escape then still means nobody.
    core::HospReasonForCancel = true;
    const int result = ShowUserValidation(1, [](QDialog& d) {
        auto& f = dynamic_cast<frmTransaction_UserValidation&>(d);
        // The returned handler is called at once on the open dialog. The empty reason, with the
        // setting on, keeps the window from closing.
        UserSignsIn("NURSE2", "secret", "", Confirm::Button)(d);
        EXPECT_TRUE(f.isVisible());
        PressEscape(f.txtRemarks);
        EXPECT_FALSE(f.isVisible());
    });
    // The check had already accepted NURSE2, yet leaving by Escape must not pass that user on.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(core::ValidatedUserID.isEmpty());
    EXPECT_TRUE(core::ValidatedUserName.isEmpty());
    EXPECT_TRUE(core::ValidationRemarks.isEmpty());
}

TEST_F(SignInDialogs, ACancellationShowsTheReasonFrameAndOK)
{
    ShowUserValidation(1, [](QDialog& d) {
        auto& f = dynamic_cast<frmTransaction_UserValidation&>(d);
        EXPECT_EQ(ui::HeightTwips(&f), 4155);
        EXPECT_TRUE(f.cmdOK->isVisible());
        EXPECT_EQ(f.cmdOK->text(), "OK");
        EXPECT_TRUE(f.fraRemarks->isVisible());
        EXPECT_EQ(f.fraRemarks->title(), "Reason");
        EXPECT_EQ(f.cmdRemarks->toolTip(), "Search CM Remarks");
        EXPECT_EQ(f.txtRemarks->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The reason box is empty, but HospReasonForCancel is off in SetUp, so the sign-in
        // succeeds without asking.
        UserSignsIn("NURSE2", "secret", "", Confirm::Button)(d);
    });
    EXPECT_EQ(core::ValidatedUserID, "NURSE2");
    EXPECT_EQ(postOrCancelAfter, 0) << "a caller sets PostOrCancel before each showing";
}

// A reason is kept only for a cancellation while the hospital setting is on. Either condition
// alone leaves ValidationRemarks empty and does not leave the earlier text there.
TEST_F(SignInDialogs, TheReasonOfACancellation)
{
    struct Case {
        const char* what;
        int postOrCancel;
        bool reasonSetting;
        QString typed;
        QString remarks;
    };
    const Case cases[] = {
        {"one line, trimmed", 1, true, "  wrong entry  ", "wrong entry"},
        {"two lines: each line break is two blanks", 1, true, "WRONG ENTRY\nPATIENT LEFT", "WRONG ENTRY  PATIENT LEFT"},
        {"setting off: no reason kept, none from earlier", 1, false, "WRONG ENTRY", ""},
        {"confirmation: no reason kept, none from earlier", 0, true, "WRONG ENTRY", ""},
    };
    for (const Case& c : cases) {
        prompts.Clear();
        core::HospReasonForCancel = c.reasonSetting;
        // Planted for each case, because the case before has changed it.
        core::ValidationRemarks = "EARLIER REASON";
        // The text is put into the box even for a confirmation, where the frame is hidden, to show
        // that it is then ignored.
        ShowUserValidation(c.postOrCancel, UserSignsIn("NURSE2", "secret", c.typed));
        EXPECT_EQ(core::ValidatedUserID, "NURSE2") << c.what;
        EXPECT_EQ(core::ValidationRemarks, c.remarks) << c.what;
        EXPECT_TRUE(Messages().isEmpty()) << c.what;
    }
}

TEST_F(SignInDialogs, AMissingReasonIsAskedForAndTheWindowStaysOpen)
{
    core::HospReasonForCancel = true;
    const int result = ShowUserValidation(1, [](QDialog& d) {
        auto& f = dynamic_cast<frmTransaction_UserValidation&>(d);
        // Blanks and line breaks alone count as no reason, since the text is trimmed before it is
        // judged.
        UserSignsIn("NURSE2", "secret", " \n  \n ", Confirm::Button)(d);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(core::ValidationRemarks.isEmpty());
        f.txtRemarks->setPlainText("DOUBLE ENTRY");
        // User ID and password are still in their boxes after the question, so Enter is enough to
        // confirm again.
        PressEnter(f.txtAccessCode);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(Messages(), QStringList{"Please provide reason or remarks."});
    // Entry 0 of the record is the dialog itself; the message it raised comes after it as entry 1.
    EXPECT_EQ(prompts.Shown()[1].icon, ui::Icon::Critical);
    EXPECT_EQ(prompts.Shown()[1].title, "Notification");
    EXPECT_EQ(core::ValidatedUserID, "NURSE2");
    EXPECT_EQ(core::ValidationRemarks, "DOUBLE ENTRY");
}

TEST_F(SignInDialogs, ADatabaseErrorShowsTheErrorBoxAndKeepsTheWindowOpen)
{
    // The sign-in check needs this table, so dropping it turns the check into an error and not a
    // refusal.
    session.Conn().Execute("DROP TABLE Password..tbPasswordDepartment");
    ShowUserValidation(0, [](QDialog& d) {
        // After a refusal the window closes; after an error it stays, with the typed user ID, so
        // the sign-in can be tried again.
        UserSignsIn("NURSE2", "secret")(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dynamic_cast<frmTransaction_UserValidation&>(d).txtUserID->text(), "NURSE2");
    });
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].endsWith("Please notify your IT department.")) << Messages()[0].toStdString();
    EXPECT_TRUE(core::ValidatedUserID.isEmpty());
}

// ---- The standard-reasons picker ----

TEST_F(SignInDialogs, PickingStandardReasonsIntoTheReasonBox)
{
    // C02 goes in before C01, so the order seen in the grid comes from the picker's sorting by
    // code. C09 is not active and R01 has another type; neither may appear.
    AddRemark("C02", "DOUBLE ENTRY");
    AddRemark("C01", "WRONG ENTRY");
    AddRemark("C09", "RETIRED", 7, "I");
    AddRemark("R01", "ANOTHER KIND", 1);
    core::HospReasonForCancel = true;

    // Builds a handler that picks a row either way the grid allows. Row 0 holds the headings, so
    // the first remark is row 1.
    auto pickRow = [](int row, bool byDoubleClick) {
        return [=](QDialog& d) {
            auto& p = dynamic_cast<frmCMRemarks&>(d);
            p.mshFlexCMRemarks->setRow(row);
            if (byDoubleClick)
                p.mshFlexCMRemarks_DblClick();
            else
                PressEnter(p.mshFlexCMRemarks);
        };
    };
    auto exitPicture = [](QDialog& d) { dynamic_cast<frmCMRemarks&>(d).imgLegend->click(); };

    // The picker opens while this handler is still running, one dialog inside the other. Each
    // inner handler is therefore queued just before the click that shows the picker.
    ShowUserValidation(1, [&](QDialog& d) {
        auto& f = dynamic_cast<frmTransaction_UserValidation&>(d);
        // The list as it opens.
        prompts.OnModal([](QDialog& d) {
            auto& p = dynamic_cast<frmCMRemarks&>(d);
            ui::FlexGrid& g = *p.mshFlexCMRemarks;
            EXPECT_EQ(p.lblDoctor->text(), "List of CM Remarks");
            EXPECT_TRUE(p.SelectedRemarks().isEmpty());
            EXPECT_TRUE(g.isEnabled());
            // The headings and two remarks. A failing ASSERT leaves only this inner handler, and
            // the test goes on behind the click.
            ASSERT_EQ(g.Rows(), 3);
            // Column 0 has no width and so stays out of sight; the code and the remark follow in
            // columns 1 and 2.
            EXPECT_EQ(g.ColWidth(0), 0);
            EXPECT_EQ(g.ColWidth(1), 800);
            EXPECT_EQ(g.ColWidth(2), 2500);
            EXPECT_EQ(g.TextMatrix(1, 1), "C01");
            EXPECT_EQ(g.TextMatrix(1, 2), "WRONG ENTRY");
            EXPECT_EQ(g.TextMatrix(2, 2), "DOUBLE ENTRY");
            EXPECT_EQ(p.imgLegend->toolTip(), "Exit");
            g.setRow(1);
            PressEnter(&g);
        });
        f.cmdRemarks->click();
        EXPECT_EQ(f.txtRemarks->toPlainText(), "WRONG ENTRY") << "into an empty box without a leading comma";

        prompts.OnModal(pickRow(1, true)); // already in the box
        f.cmdRemarks->click();
        EXPECT_EQ(f.txtRemarks->toPlainText(), "WRONG ENTRY");

        // A new remark is put behind the existing text with a comma and a blank.
        prompts.OnModal(pickRow(2, true));
        f.cmdRemarks->click();
        EXPECT_EQ(f.txtRemarks->toPlainText(), "WRONG ENTRY, DOUBLE ENTRY");

        prompts.OnModal(exitPicture);
        f.cmdRemarks->click();
        EXPECT_EQ(f.txtRemarks->toPlainText(), "WRONG ENTRY, DOUBLE ENTRY") << "the exit picture chooses nothing";

        // A box with only blanks counts as empty, so no comma is set, but the three blanks stay in
        // front. They go when the sign-in trims the reason, which leaves "DOUBLE ENTRY" at the
        // end.
        f.txtRemarks->setPlainText("   ");
        prompts.OnModal(pickRow(2, false));
        f.cmdRemarks->click();
        EXPECT_EQ(f.txtRemarks->toPlainText(), "   DOUBLE ENTRY");

        // The null reason leaves the box as the picker filled it, so the sign-in passes on the
        // picked text.
        UserSignsIn("NURSE2", "secret", QString(), Confirm::Button)(d);
    });
    // Five clicks, five showings: the first pick, the repeated one, the second remark, the exit
    // picture and the pick into blanks.
    EXPECT_EQ(Modals("frmCMRemarks"), 5);
    EXPECT_EQ(core::ValidationRemarks, "DOUBLE ENTRY");
}

TEST_F(SignInDialogs, AnEmptyOrUnreadableListIsADisabledGrid)
{
    AddRemark("R01", "ANOTHER KIND", 1);
    // The empty list comes first, because the dropped table does not come back for a later round.
    for (bool broken : {false, true}) {
        prompts.Clear();
        if (broken)
            session.Conn().Execute("DROP TABLE STATION..tbNurseCMRemarks");
        prompts.OnModal([](QDialog& d) {
            auto& p = dynamic_cast<frmCMRemarks&>(d);
            EXPECT_FALSE(p.mshFlexCMRemarks->isEnabled());
            // With no remark to choose, the double click must neither select anything nor close
            // the picker.
            p.mshFlexCMRemarks_DblClick();
            EXPECT_TRUE(p.isVisible()) << "only the exit picture closes it";
            p.imgLegend->click();
        });
        frmCMRemarks picker;
        ui::ShowModal(picker);
        EXPECT_TRUE(picker.SelectedRemarks().isEmpty());
        // Both lists look the same to the user, but only the one that could not be read shows a
        // message.
        EXPECT_EQ(Messages().size(), broken ? 1 : 0);
    }
}

// ---- The supervisor dialog ----

TEST_F(SignInDialogs, ASupervisorWithTheSupervisoryRightAllowsTheAction)
{
    // Planted as if a user had signed in before, to show that the supervisor's sign-in does not
    // overwrite that user.
    core::ValidatedUserID = "NURSE2";
    core::ValidatedUserName = "REYES, ANA BAUTISTA";
    prompts.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<frmSupervisorAccessCode&>(d);
        EXPECT_EQ(f.windowTitle(), "Supervisor Access Code Entry");
        EXPECT_EQ(f.lblHeading[0]->text(), "Supervisor Access Code Entry");
        EXPECT_EQ(f.lblHeading[1]->text(), "Please sign in to validate user........");
        EXPECT_EQ(f.cmdOption[0]->text(), "OK");
        EXPECT_EQ(f.cmdOption[1]->text(), "Exit");
        EXPECT_TRUE(core::SupervisorID.isEmpty());
        EXPECT_TRUE(core::ValidationRemarks.isEmpty());
        SupervisorSignsIn(" SUPER1 ", " boss ", Confirm::Button)(d);
    });
    // The dialog runs inside this call, which returns true only for a good sign-in by somebody
    // holding right 29. The checks inside the handler show that old results are cleared on
    // opening.
    EXPECT_TRUE(core::ShowSupervisorAccessCode());
    EXPECT_EQ(core::SupervisorID, "SUPER1");
    EXPECT_EQ(core::SupervisorName, "GARCIA, LUZ ");
    // The trailing blank belongs to the value. It is what stands here when no user's reason was
    // given for the action.
    EXPECT_EQ(core::ValidationRemarks, "Allowed ");
    // The user who confirmed the action stays its user.
    EXPECT_EQ(core::ValidatedUserID, "NURSE2");
    EXPECT_EQ(core::ValidatedUserName, "REYES, ANA BAUTISTA");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SignInDialogs, SupervisorRefusals)
{
    struct Case {
        const char* what;
        // Each case brings its own way of leaving the dialog, including the two that sign nobody
        // in.
        Handler handler;
        QString message;
    };
    const QString noRight = "Sorry, you don't have supervisory rights.";
    const Case cases[] = {
        // The right is the supervisor's own: the program's user (NURSE1) holds right 29, CHARGE1 does not.
        {"right password, no right 29", SupervisorSignsIn("CHARGE1", "charge"), noRight},
        {"a user without a rights row", SupervisorSignsIn("NURSE2", "secret", Confirm::Button), noRight},
        {"wrong password", SupervisorSignsIn("SUPER1", "bos"), Unauthorized},
        {"other department", SupervisorSignsIn("CLERK1", "clerk"), Unauthorized},
        {"exit", [](QDialog& d) { dynamic_cast<frmSupervisorAccessCode&>(d).cmdOption[1]->click(); }, ""},
        {"escape", Escape(), ""},
    };
    for (const Case& c : cases) {
        prompts.Clear();
        // Planted as after an earlier success, so that any of it still standing after a refusal
        // would show.
        core::SupervisorID = "EARLIER";
        core::SupervisorName = "EARLIER";
        core::ValidationRemarks = "Allowed ";
        core::ValidatedUserName = "REYES, ANA BAUTISTA";
        prompts.OnModal(c.handler);
        EXPECT_FALSE(core::ShowSupervisorAccessCode()) << c.what;
        EXPECT_TRUE(core::SupervisorID.isEmpty()) << c.what;
        EXPECT_TRUE(core::SupervisorName.isEmpty()) << c.what;
        EXPECT_TRUE(core::ValidationRemarks.isEmpty()) << c.what;
        EXPECT_EQ(core::ValidatedUserName, "REYES, ANA BAUTISTA") << c.what;
        // An empty text in the table means that no box may appear: leaving by Exit or Escape is
        // silent.
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.what;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(LastMessage().icon, ui::Icon::Information) << c.what;
            EXPECT_EQ(LastMessage().title, "Notification") << c.what;
        }
    }
}

TEST_F(SignInDialogs, TheSignedInUserNeedNotBeASupervisor)
{
    // Takes right 29 from the program's user. Together with the refusal of CHARGE1, it shows that
    // only the rights of the person in the dialog count.
    SetRights("NURSE1", "|1|2");
    prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
    EXPECT_TRUE(core::ShowSupervisorAccessCode("Please sign-in to revoke discharge record."));
    EXPECT_EQ(prompts.Shown()[0].text, "frmSupervisorAccessCode");
    EXPECT_EQ(core::SupervisorID, "SUPER1");
}

TEST_F(SignInDialogs, ACallerMayChangeTheSupervisorPrompt)
{
    // The handler reads the label and signs nobody in; the call then ends with False.
    prompts.OnModal([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<frmSupervisorAccessCode&>(d).lblHeading[1]->text(),
                  "Please sign-in to revoke discharge record.");
    });
    EXPECT_FALSE(core::ShowSupervisorAccessCode("Please sign-in to revoke discharge record."));
}

TEST_F(SignInDialogs, ASupervisorAfterTheUsersSignInKeepsTheUsersReason)
{
    core::HospReasonForCancel = true;
    core::HospSupervisorForCancel = true;
    // The user gives the reason; the first supervisor lacks the right, the caller asks again, the second allows.
    prompts.OnModal(UserSignsIn("NURSE2", "secret", "WRONG PATIENT"));
    prompts.OnModal(SupervisorSignsIn("CHARGE1", "charge"));
    prompts.Answer(ui::Answer::Ok).Answer(ui::Answer::Yes);
    prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
    // The user's step has to come before the supervisor's: it supplies the reason that the
    // supervisor's step must carry through, here even across a refused first attempt.
    ASSERT_TRUE(core::RequireUserValidation(core::UserGiveUp::ChargeRevokeSelected));
    ASSERT_TRUE(core::RequireSupervisorForCancel(core::SupervisorGiveUp::ChargeRevokeSelected));
    EXPECT_EQ(core::ValidatedUserID, "NURSE2");
    EXPECT_EQ(core::ValidatedUserName, "REYES, ANA BAUTISTA");
    EXPECT_EQ(core::SupervisorID, "SUPER1");
    EXPECT_EQ(core::SupervisorName, "GARCIA, LUZ ");
    EXPECT_EQ(core::ValidationRemarks, "WRONG PATIENT");

    // A later action that asks only a supervisor gets "Allowed ", not that reason.
    prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
    // The same dialog without a user's step before it. The reason was used up by the cancellation
    // above and must not be taken for this action.
    ASSERT_TRUE(core::ShowSupervisorAccessCode());
    EXPECT_EQ(core::ValidationRemarks, "Allowed ");

    // Without a reason setting the user gives none, and the supervisor's sign-in reads "Allowed ".
    core::HospReasonForCancel = false;
    // The reason is typed but not kept while the setting is off, so the supervisor step finds none
    // to preserve.
    prompts.OnModal(UserSignsIn("NURSE2", "secret", "IGNORED"));
    prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
    ASSERT_TRUE(core::RequireUserValidation(core::UserGiveUp::ReturnPost));
    ASSERT_TRUE(core::RequireSupervisorForCancel(core::SupervisorGiveUp::ReturnPost));
    EXPECT_EQ(core::ValidationRemarks, "Allowed ");
}

TEST_F(SignInDialogs, AnAbandonedSupervisorStepLeavesNoReasonForTheNextAction)
{
    core::HospReasonForCancel = true;
    core::HospSupervisorForCancel = true;
    prompts.OnModal(UserSignsIn("NURSE2", "secret", "WRONG PATIENT"));
    // The supervisor dialog is left, and No to the question gives the action up. The reason given
    // before is then without an owner.
    prompts.OnModal(Escape());
    prompts.Answer(ui::Answer::No);
    ASSERT_TRUE(core::RequireUserValidation(core::UserGiveUp::RecievableRevoke));
    EXPECT_FALSE(core::RequireSupervisorForCancel(core::SupervisorGiveUp::RecievableRevoke));
    EXPECT_TRUE(core::SupervisorID.isEmpty());

    prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
    // A new action starts here. If the abandoned reason were still waiting, it would show up in
    // the remarks instead of "Allowed ".
    ASSERT_TRUE(core::ShowSupervisorAccessCode());
    EXPECT_EQ(core::ValidationRemarks, "Allowed ");
}

TEST_F(SignInDialogs, AReasonWithoutASupervisorStepIsNotKeptByALaterSupervisorSignIn)
{
    core::HospReasonForCancel = true;
    // The hospital asks no supervisor for this cancellation: the reason is this action's alone.
    core::HospSupervisorForCancel = false;
    prompts.OnModal(UserSignsIn("NURSE2", "secret", "WRONG PATIENT"));
    ASSERT_TRUE(core::RequireUserValidation(core::UserGiveUp::ChargeRevokeSelected));
    // Returns true without showing a dialog, as only the user's handler has been queued so far.
    // The step still has to settle the reason, or the next supervisor sign-in would keep it.
    ASSERT_TRUE(core::RequireSupervisorForCancel(core::SupervisorGiveUp::ChargeRevokeSelected));
    EXPECT_EQ(core::ValidationRemarks, "WRONG PATIENT");

    // A later action that asks only a supervisor (a blocklisted registration) reads "Allowed ".
    prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
    ASSERT_TRUE(core::ShowSupervisorAccessCode());
    EXPECT_EQ(core::ValidationRemarks, "Allowed ");
}

// ---- The caller patterns ----

TEST_F(SignInDialogs, AskAgainCallersAndTheirGiveUpQuestions)
{
    using core::UserGiveUp;
    using ui::Icon;
    // One calling place with the question it asks when nobody has signed in. The texts are
    // compared character for character, including the blank before the line break, so a change of
    // wording must be made here as well.
    struct Case {
        UserGiveUp caller;
        QString text;
        Icon icon;
        QString title;
        // True where the caller opens the tall window with the reason frame. The name is no guide:
        // ScheduleRequestStatusRevoke uses the short one.
        bool cancellation;
    };
    const QString n = "\n";
    const Case cases[] = {
        {UserGiveUp::ChargeSave, "Selected charges will not be saved! " + n + "Are you sure you want to save these charges?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::ChargeRevokeSelected,
         "Selected charges will not be revoked! " + n + "Are you sure you want to revoke this charge?", Icon::Question,
         "Confirmation", true},
        {UserGiveUp::CSREntrySave,
         "You entered invalid user information. Entered request(s) will not be saved! " + n +
             "Do you want to save the request(s)?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::PHEntrySave,
         "Entered request(s) will not be saved! " + n + "Do you want to save and send the request(s)?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::FinalSaveNote, "Unable to continue this transaction! " + n + "Are you sure you want to save this note?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::FinalEditNote,
         "Unable to continue this transaction! " + n + "Are you sure you want to Edit this Nurses Notes?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::FinalSaveProfile,
         "Unable to continue this transaction! " + n + "Are you sure you want to update the Patient Profile?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::FinalCancelProcessed,
         "Entered request(s) will not be save! " + n + "Do you want to save and send the request(s)?",
         Icon::Information, "Confirmation", true},
        {UserGiveUp::RecievableSave,
         "Selected charge(s) will not be saved! " + n + "Are you sure you want to save this Charge(s)?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::RecievableRevoke,
         "Selected charge(s) will not be revoked! " + n + "Are you sure you want to revoke this charge?",
         Icon::Information, "Notification", true},
        {UserGiveUp::CashAssessmentSave,
         "Selected charge(s) will not be saved. " + n + n + "Are you sure you want to save these charges?",
         Icon::Question, "Confirmation", false},
        {UserGiveUp::CashAssessmentReprint,
         "Can't reprint this assessment. " + n + "Are you sure you want to reprint this assessment?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::AssessmentEntrySave,
         "You have entered invalid user informtion. Entered items were not saved! " + n +
             "Are you sure you want to save this assessment?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::AssessmentClinicalSave,
         "You have entered invalid user informtion. Entered charges were not saved! " + n +
             "Are you sure you want to save these charges?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::AssessmentClinicalReprint,
         "Can't reprint this assessment! " + n + "Are you sure you want to reprint this assessment?",
         Icon::Information, "Confirmation", false},
        {UserGiveUp::AssessmentClinicalRevoke,
         "Selected assessment was not revoked! " + n + "Are you sure you want to revoke this assessment?",
         Icon::Question, "Confirmation", true},
        {UserGiveUp::CashCMSave,
         "Selected item(s) to be Cash CM will not be saved! " + n + "Are you sure you want to save this item(s) for Cash CM?",
         Icon::Information, "Notification", false},
        {UserGiveUp::UpdateERRecordSave, "Transaction was not saved! " + n + "Are you sure you want to continue?",
         Icon::Question, "Confirmation", false},
        {UserGiveUp::SchedulerRequest,
         "Selected charge(s) will not be saved! " + n + "Are you sure you want to request schedule?", Icon::Question,
         "Confirmation", false},
        {UserGiveUp::ScheduleRequestStatusRevoke,
         "Selected schedule was not revoked. " + n + "Are you sure you want to revoke the schedule?", Icon::Question,
         "Confirmation", false},
        {UserGiveUp::ReturnPost,
         "Selected transaction(s) will not be saved. " + n + "Are you sure you want to return this medicine(s)?",
         Icon::Question, "Confirmation", true},
    };
    for (const Case& c : cases) {
        const std::string what = c.text.toStdString();
        // Nobody signs in, No: the caller abandons.
        prompts.Clear();
        // Filled from inside the handler, which is possible by reference because it runs during
        // the call below.
        int heightSeen = 0;
        prompts.OnModal([&](QDialog& d) {
            heightSeen = ui::HeightTwips(&d);
            Escape()(d);
        });
        prompts.Answer(ui::Answer::No);
        EXPECT_FALSE(core::RequireUserValidation(c.caller)) << what;
        EXPECT_EQ(heightSeen, c.cancellation ? 4155 : 2505) << what;
        // Escape brings no refusal box, so the give-up question is the only message.
        ASSERT_EQ(Messages().size(), 1) << what;
        EXPECT_EQ(Messages()[0], c.text) << what;
        EXPECT_EQ(LastMessage().icon, c.icon) << what;
        EXPECT_EQ(LastMessage().title, c.title) << what;
        EXPECT_EQ(LastMessage().buttons, ui::Buttons::YesNo) << what;

        // A refused sign-in, Yes, then a good one: the caller goes on with that user.
        prompts.Clear();
        prompts.OnModal(UserSignsIn("NURSE2", "wrong"));
        // Ok closes the refusal box. The question asks whether the user still wants the action, so
        // Yes brings the dialog back and No gives up.
        prompts.Answer(ui::Answer::Ok).Answer(ui::Answer::Yes);
        // The reason is typed for each caller; it does no harm, as HospReasonForCancel is off
        // throughout this test.
        prompts.OnModal(UserSignsIn("NURSE2", "secret", "REASON", Confirm::Button));
        EXPECT_TRUE(core::RequireUserValidation(c.caller)) << what;
        EXPECT_EQ(Modals("frmTransaction_UserValidation"), 2) << what;
        // The order counts: the dialog's own refusal comes first, then the caller's question.
        EXPECT_EQ(Messages(), (QStringList{Unauthorized, c.text})) << what;
        EXPECT_EQ(core::ValidatedUserID, "NURSE2") << what;
    }
}

TEST_F(SignInDialogs, SupervisorStepOfTheCancellingCallers)
{
    using core::SupervisorGiveUp;
    using ui::Icon;
    // The supervisor questions are separate from those of the user's step, even for a caller that
    // has both. ReturnPost, for example, asks about returning medicines there and about the
    // transactions here.
    struct Case {
        SupervisorGiveUp caller;
        QString text;
        Icon icon;
        QString title;
    };
    const QString n = "\n";
    const Case cases[] = {
        {SupervisorGiveUp::ChargeRevokeOne,
         "Selected charge was not revoked! " + n + "Are you sure you want to revoke this charge?", Icon::Information,
         "Confirmation"},
        {SupervisorGiveUp::ChargeRevokeSelected,
         "Selected charge(s) were not revoked! " + n + "Are you sure you want to revoke this charge?", Icon::Question,
         "Confirmation"},
        {SupervisorGiveUp::RecievableRevoke,
         "Selected charge(s) will not be revoked! " + n + "Are you sure you want to revoke this charge?",
         Icon::Information, "Notification"},
        {SupervisorGiveUp::ReturnPost,
         "Selected transaction(s) will not be saved. " + n + "Are you sure you want to save/continue this transaction(s)?",
         Icon::Question, "Confirmation"},
    };
    for (const Case& c : cases) {
        const std::string what = c.text.toStdString();
        // With the setting off nobody is asked and no earlier supervisor stays.
        prompts.Clear();
        // With the setting off the step succeeds at once, but it must still clear the supervisor,
        // or an earlier one would be taken as having allowed this action.
        core::HospSupervisorForCancel = false;
        core::SupervisorID = "EARLIER";
        core::SupervisorName = "EARLIER";
        EXPECT_TRUE(core::RequireSupervisorForCancel(c.caller)) << what;
        EXPECT_TRUE(prompts.Shown().empty()) << what;
        EXPECT_TRUE(core::SupervisorID.isEmpty()) << what;
        EXPECT_TRUE(core::SupervisorName.isEmpty()) << what;

        // With it on: refused, Yes, exit, No: abandoned.
        core::HospSupervisorForCancel = true;
        // The script in order: CHARGE1 lacks the right, Ok closes that box, Yes asks again, Escape
        // leaves the second dialog, and No gives up.
        prompts.OnModal(SupervisorSignsIn("CHARGE1", "charge"));
        prompts.Answer(ui::Answer::Ok).Answer(ui::Answer::Yes);
        prompts.OnModal(Escape());
        prompts.Answer(ui::Answer::No);
        EXPECT_FALSE(core::RequireSupervisorForCancel(c.caller)) << what;
        EXPECT_EQ(Modals("frmSupervisorAccessCode"), 2) << what;
        // Three boxes for two dialogs: the refusal with its question, then the question alone,
        // because Escape is silent.
        EXPECT_EQ(Messages(), (QStringList{"Sorry, you don't have supervisory rights.", c.text, c.text})) << what;
        EXPECT_EQ(LastMessage().icon, c.icon) << what;
        EXPECT_EQ(LastMessage().title, c.title) << what;
        EXPECT_TRUE(core::SupervisorID.isEmpty()) << what;

        prompts.Clear();
        // A good sign-in straight after an abandoned one: nothing of the earlier attempt stands in
        // its way.
        prompts.OnModal(SupervisorSignsIn("SUPER1", "boss"));
        EXPECT_TRUE(core::RequireSupervisorForCancel(c.caller)) << what;
        EXPECT_EQ(core::SupervisorID, "SUPER1") << what;
    }
}

TEST_F(SignInDialogs, AbandonInsistAndSignInThenARight)
{
    // Abandon: silently, or with the registration revoke's warning.
    prompts.OnModal(Escape());
    // Called without arguments, a sign-in that fails ends the action, with no question and no
    // second try.
    EXPECT_FALSE(core::RequireUserValidation());
    EXPECT_TRUE(Messages().isEmpty());
    prompts.OnModal(UserSignsIn("NURSE2", "wrong"));
    // The warning is added by the caller after the dialog's own refusal box, so two messages are
    // expected.
    EXPECT_FALSE(core::RequireUserValidation(core::SignInFor::Confirmation, core::OnNobody::InvalidUserInformation));
    EXPECT_EQ(Messages(), (QStringList{Unauthorized, "Invalid user information."}));
    EXPECT_EQ(LastMessage().icon, ui::Icon::Critical);
    EXPECT_EQ(LastMessage().title, "Warning");
    prompts.Clear();
    prompts.OnModal(UserSignsIn("NURSE2", "secret", "WRONG ENTRY", Confirm::Button));
    EXPECT_TRUE(core::RequireUserValidation(core::SignInFor::Cancellation));
    EXPECT_EQ(core::ValidatedUserID, "NURSE2");

    // Insist: the dialog comes back until somebody signs in.
    prompts.Clear();
    // Three handlers for three showings: left, refused, accepted. The call gives no result, since
    // it comes back only when a user has signed in.
    prompts.OnModal(Escape()).OnModal(UserSignsIn("NURSE2", "wrong")).OnModal(UserSignsIn("NURSE2", "secret"));
    core::RequireUserValidationUntilSignedIn(core::SignInFor::Cancellation);
    EXPECT_EQ(Modals("frmTransaction_UserValidation"), 3);
    EXPECT_EQ(core::ValidatedUserID, "NURSE2");

    // Sign in, then a right of the user who signed in to the dialog. Nobody signed in has no rights, although
    // the program's user (NURSE1) holds right 22.
    struct Case {
        // The refused case uses CHARGE1, who does hold right 22: the right counts for nothing
        // without the password. SUPER1 signs in properly but holds only 1 and 29.
        const char* what;
        Handler handler;
        bool allowed;
    };
    const Case cases[] = {
        {"cancelled", Escape(), false},
        {"refused", UserSignsIn("CHARGE1", "wrong"), false},
        {"signed in without the right", UserSignsIn("SUPER1", "boss"), false},
        {"signed in with the right", UserSignsIn("CHARGE1", "charge"), true},
    };
    for (const Case& c : cases) {
        prompts.OnModal(c.handler);
        // The sign-in and the right are judged in one call, and both have to succeed.
        EXPECT_EQ(core::RequireUserValidationWithRight("22"), c.allowed) << c.what;
    }
    // An empty ID must not fall back to the program's user, who would pass this check.
    core::ValidatedUserID.clear();
    EXPECT_FALSE(core::ValidatedUserHasRight("22"));
}

} // namespace

namespace {

TEST(SignInDemo, TheDemoListHoldsTheActiveReasonsForCancellations)
{
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    QStringList codes;
    prompts.OnModal([&](QDialog& d) {
        auto& g = *dynamic_cast<core::frmCMRemarks&>(d).mshFlexCMRemarks;
        // Row 0 holds the headings. The codes are collected in grid order, so the comparison below
        // checks the sorting too.
        for (int r = 1; r < g.Rows(); ++r)
            codes << g.TextMatrix(r, 1);
    });
    core::frmCMRemarks picker;
    // The handler only reads and closes nothing; the showing ends with it all the same.
    ui::ShowModal(picker);
    EXPECT_EQ(codes, (QStringList{"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08"}));
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

} // namespace
