/*
 * Checks how an employee's rights are stored, tested and edited. Rights are one text of codes
 * separated by bars; HasUserRight searches it, CheckUserRight adds the refusal message, and the
 * frmUserRights window loads it into a list of check boxes and writes it back. The window tests
 * follow the path of a user: search for an employee, pick a grid row, tick rights, save or close,
 * then read the table to see what was stored. Picking comes before saving, because it fixes whose
 * rights are edited. A last test checks the session's demo data.
 */
#include "core/ProgramState.h"
#include "core/frmUserRights.h"
#include "core/modRights.h"
#include "support/CoreSession.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Delivers the press and the release directly, so their handlers have run when this returns. A
// line edit inserts the event's text and not its key, so typing a character needs the text
// argument as well.
void Press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Deletes before it inserts, so an employee has a single row however often a test calls this. A
// null variant leaves a row whose rights are NULL, which is not the same as having no row.
void SetRights(db::Connection& conn, const QString& employee, const QVariant& rights)
{
    conn.Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    conn.Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)",
                 {employee, db::Arg(rights)});
}

// Gives an invalid variant when the employee has no row, so a test can tell that from a row
// holding an empty text by asking isValid or isNull.
QVariant StoredRights(db::Connection& conn, const QString& employee)
{
    db::Recordset rs =
        conn.OpenRecordset("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    return rs.IsEOF() ? QVariant() : rs.Value(0);
}

// Pieces are compared whole, so code "2" isn't found in "|1|26|3". What stands before the first
// bar never counts: "1|2" holds 2 but not 1, and "1" holds nothing.
TEST(HasUserRight, SplitsAtBarsIgnoresTheFirstPieceAndComparesTrimmedExactly)
{
    testsupport::CoreSession session;
    struct Case {
        QVariant rights;
        QString code;
        bool expected;
    };
    // The odd ones are the empty codes: a lone "|" grants nothing, not even the empty code, while
    // in "||7" the empty piece between the bars matches it. Letters are compared with their case,
    // and NULL rights grant nothing.
    const Case cases[] = {
        {"|1|26|3", "26", true},  {"|1|26|3", "2", false}, {"|1|26|3", " 3 ", true}, {"|1| 26 |3", "26", true},
        {"1|2", "2", true},       {"1|2", "1", false},     {"|", "1", false},        {"|", "", false},
        {"", "1", false},         {"1", "1", false},       {QVariant(), "1", false}, {"|a|B", "A", false},
        {"|a|B", "B", true},      {"||7", "", true},
    };
    for (const Case& c : cases) {
        SetRights(session.Conn(), "EMP1", c.rights);
        EXPECT_EQ(core::HasUserRight(c.code, "EMP1"), c.expected) << c.rights.toString().toStdString() << " / "
                                                                  << c.code.toStdString();
        // The employee ID is trimmed too.
        EXPECT_EQ(core::HasUserRight(c.code, "  EMP1 "), c.expected);
    }
    EXPECT_FALSE(core::HasUserRight("1", "NOBODY"));
}

// NURSE1 is the user signed in to the session, so a missing or blank employee ID is answered from
// that user's row.
TEST(HasUserRight, EmptyEmployeeIsTheSignedInUserExceptForBuildFile)
{
    testsupport::CoreSession session;
    SetRights(session.Conn(), "NURSE1", "|5|26");
    EXPECT_TRUE(core::HasUserRight("5"));
    EXPECT_TRUE(core::HasUserRight("5", "   "));
    EXPECT_FALSE(core::HasUserRight("6"));
    // Right "26" belongs only to a named user: a cancelled sign-in (empty ID) never holds it.
    EXPECT_FALSE(core::HasUserRight("26"));
    // NURSE1 does hold 26, as the next line shows by naming the user. The refusal therefore comes
    // from the empty ID alone and not from the stored rights.
    EXPECT_FALSE(core::HasUserRight("26", ""));
    EXPECT_TRUE(core::HasUserRight("26", "NURSE1"));
    // Every call reads anew.
    SetRights(session.Conn(), "NURSE1", "|6");
    // The row changed between the calls and no sign-in took place, so a remembered answer would
    // still say true here.
    EXPECT_FALSE(core::HasUserRight("5"));
    EXPECT_TRUE(core::HasUserRight("6"));
}

// Three outcomes are covered: a right that is held shows nothing, a missing one shows the refusal
// text of its place, and one place refuses without any message.
TEST(CheckUserRight, ShowsThePlacesRefusalOnlyWhenTheRightIsMissing)
{
    testsupport::CoreSession session;
    SetRights(session.Conn(), "NURSE1", "|14");
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    EXPECT_TRUE(core::CheckUserRight(core::rights::ERRegistration));
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_FALSE(core::CheckUserRight(core::rights::UserLogs));
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].text, "Sorry, you don't have access right to this function.");
    EXPECT_EQ(prompts.Shown()[0].title, "Notification");
    EXPECT_EQ(prompts.Shown()[0].icon, ui::Icon::Information);
    // The key F11 does nothing without the right.
    EXPECT_FALSE(core::CheckUserRight(core::rights::StatementOfAccountKeyF11));
    // The count is still that of the earlier refusal, so the call above added no prompt.
    EXPECT_EQ(prompts.Shown().size(), 1u);
    // Build File is tested on the validated user.
    SetRights(session.Conn(), "SUPER1", "|26");
    // SUPER1 holds 26, yet an empty ID is refused, which is what a cancelled sign-in passes on.
    // This place has a refusal text of its own.
    EXPECT_FALSE(core::CheckUserRight(core::rights::BuildFile, ""));
    EXPECT_EQ(prompts.LastText(), "Sorry, you don't have access right for Build File.");
    EXPECT_TRUE(core::CheckUserRight(core::rights::BuildFile, "SUPER1"));
}

// The rights window on a database with a few offered rights and two more users.
class RightsWindow : public ::testing::Test {
protected:
    // The window is a member and exists before this runs, so the rights and users are inserted
    // first and the window is shown last. Showing it also matters for the isVisible checks, since
    // Qt reports a child as visible only when its window is.
    void SetUp() override
    {
        db::Connection& c = session.Conn();
        const char* offered[][3] = {{"1", "Request Exams", "A"},   {"3", "Post Charges", "A"},
                                    {"26", "Build File", "A"},     {"40", "Old Entry", "I"},
                                    {"129", "Three Letters", "A"}, {"29", "Supervisor", "A"}};
        for (const auto& o : offered)
            c.Execute("INSERT INTO STATION..tbNurseUserSettings (ItemID, Description, Status) VALUES (?, ?, ?)",
                      {o[0], o[1], o[2]});
        session.AddUser("NURSE2", "pw", "33", "SANTOS", "ANA");
        session.AddUser("NURSE3", "pw", "33", "BAUTISTA", "LEA");
        window.show();
    }

    // Searches for the typed text and picks the grid row of the employee.
    void Pick(const QString& typed, const QString& employee)
    {
        window.txtEmployeeID->setText(typed);
        window.cmdSearch_Click();
        // Row 0 holds the headings, and column 1 the employee code.
        for (int r = 1; r < window.grdUsers->Rows(); ++r)
            if (window.grdUsers->TextMatrix(r, 1) == employee) {
                window.grdUsers->setRow(r);
                window.grdUsers_DblClick();
                return;
            }
        // FAIL returns from this helper only. The calling test is marked as failed but goes on
        // with no employee picked.
        FAIL() << "no row for " << employee.toStdString();
    }

    // Returns codes in list order. A code can appear twice, because the items 29 and 129 are both
    // read as "29".
    QStringList Checked() const
    {
        QStringList codes;
        for (int i = 0; i < window.lstRights->count(); ++i)
            if (window.lstRights->item(i)->checkState() == Qt::Checked)
                codes << window.ItemCode(i);
        return codes;
    }

    // Ticks the first item with this code and stops, so "29" means the two-letter item. An unknown
    // code changes nothing and raises no failure.
    void Check(const QString& code)
    {
        for (int i = 0; i < window.lstRights->count(); ++i)
            if (window.ItemCode(i) == code) {
                window.lstRights->item(i)->setCheckState(Qt::Checked);
                return;
            }
    }

    int StationLogRows()
    {
        return session.Conn().OpenRecordset("SELECT COUNT(*) FROM STATION..tbStationLogs").Value(0).toInt();
    }

    // The order matters: window is declared last and so destroyed first, while the prompts scope
    // and the session it was used with still exist.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    core::frmUserRights window;
};

TEST_F(RightsWindow, OpensWithTheOfferedRightsAndNothingToSaveYet)
{
    // In Qt, customised hints without the title hint give a window with no title bar.
    EXPECT_TRUE(window.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowTitleHint);
    ASSERT_EQ(window.lstRights->count(), 5);
    // The code sits at the end of the item text, pushed far to the right by 120 blanks. Reading
    // the last two letters and trimming them turns " 1" into "1".
    EXPECT_EQ(window.lstRights->item(0)->text(), "Request Exams" + QString(120, ' ') + "1");
    const QStringList codes{window.ItemCode(0), window.ItemCode(1), window.ItemCode(2), window.ItemCode(3),
                            window.ItemCode(4)};
    // Only active rights, in the server's order; a three-letter code is read by its last two letters.
    EXPECT_EQ(codes, (QStringList{"1", "3", "26", "29", "29"}));
    EXPECT_FALSE(window.fraRights->isEnabled());
    EXPECT_FALSE(window.cmdSave->isEnabled());
    EXPECT_FALSE(window.fmeUsers->isVisible());
    EXPECT_TRUE(prompts.Shown().empty());
}

// Follows the keyboard route only: Enter in the text box searches, the down arrow moves to the
// grid, and Enter there picks the row.
TEST_F(RightsWindow, EnterSearchesTheStationsUsersAndDownArrowGoesToTheGrid)
{
    window.txtEmployeeID->setText("NURSE");
    Press(window.txtEmployeeID, Qt::Key_Return, "\r");
    ASSERT_TRUE(window.fmeUsers->isVisible());
    EXPECT_TRUE(window.grdUsers->isEnabled());
    const ui::FlexGrid& g = *window.grdUsers;
    EXPECT_EQ(g.TextMatrix(0, 1), "Employee Code");
    EXPECT_EQ(g.TextMatrix(0, 2), "Employee Name");
    EXPECT_EQ(g.TextMatrix(0, 3), "Position");
    EXPECT_EQ(g.ColWidth(1), 1200);
    EXPECT_EQ(g.ColWidth(2), 3000);
    // The heading row plus NURSE1 from the session and the two users added in SetUp.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1), "NURSE1");
    EXPECT_EQ(g.TextMatrix(2, 1), "NURSE2");
    EXPECT_EQ(g.TextMatrix(2, 2), "SANTOS, ANA");
    // A last name finds the user too.
    window.txtEmployeeID->setText("baut");
    window.cmdSearch_Click();
    // One heading row and one match: the search accepts the start of a last name and ignores case.
    ASSERT_EQ(window.grdUsers->Rows(), 2);
    EXPECT_EQ(window.grdUsers->TextMatrix(1, 1), "NURSE3");

    window.txtEmployeeID->setFocus();
    Press(window.txtEmployeeID, Qt::Key_Down);
    // Accepts that no widget has the focus, as happens when the test's window isn't the active
    // one, so the test doesn't depend on the window system.
    EXPECT_TRUE(window.grdUsers->hasFocus() || QApplication::focusWidget() == nullptr);
    // Enter on the grid row picks the user.
    Press(window.grdUsers, Qt::Key_Return, "\r");
    // Picking fills both text boxes, hides the grid again and is what makes saving possible.
    EXPECT_EQ(window.txtEmployeeID->text(), "NURSE3");
    EXPECT_EQ(window.txtEmployee->text(), "BAUTISTA, LEA");
    EXPECT_FALSE(window.fmeUsers->isVisible());
    EXPECT_TRUE(window.cmdSave->isEnabled());
}

// An empty result still shows the frame, but disabled and with one blank row under the headings.
TEST_F(RightsWindow, NoUserFoundLeavesTheGridDisabledAndNothingToSave)
{
    window.txtEmployeeID->setText("ZZZ");
    window.cmdSearch_Click();
    EXPECT_TRUE(window.fmeUsers->isVisible());
    EXPECT_FALSE(window.fmeUsers->isEnabled());
    EXPECT_FALSE(window.grdUsers->isEnabled());
    EXPECT_EQ(window.grdUsers->TextMatrix(1, 1), "");
    // The blank row must not count as an employee. If it did, Save would be enabled with no one to
    // save for.
    window.grdUsers_DblClick();
    EXPECT_FALSE(window.cmdSave->isEnabled());
    EXPECT_FALSE(window.fraRights->isEnabled());
}

TEST_F(RightsWindow, PickingLoadsTheEmployeesRightsAndSelectAllTicksEveryItem)
{
    SetRights(session.Conn(), "NURSE2", "|3|29");
    Pick("NURSE2", "NURSE2");
    EXPECT_TRUE(window.fraRights->isEnabled());
    // The first item of code "29" is checked; the three-letter one stays clear.
    EXPECT_EQ(Checked(), (QStringList{"3", "29"}));
    // Both items read as "29", but a stored code ticks only the first one. Ticking both would
    // grant more on the screen than was stored.
    EXPECT_EQ(window.lstRights->item(4)->checkState(), Qt::Unchecked);

    // The first click ticks all five items and the second clears them, including those that came
    // from the stored rights.
    window.chkSelectAll->click();
    EXPECT_EQ(Checked().size(), 5);
    window.chkSelectAll->click();
    EXPECT_TRUE(Checked().isEmpty());

    // An employee without a row opens with nothing checked.
    Pick("NURSE3", "NURSE3");
    // The ticks of the employee picked before must not remain, or a save would hand them to this
    // one.
    EXPECT_TRUE(Checked().isEmpty());

    // Codes stored with blanks are the rights HasUserRight grants: they show checked, so a save keeps them.
    SetRights(session.Conn(), "NURSE3", "|3 | 29");
    Pick("NURSE3", "NURSE3");
    // Blanks around a code are trimmed on loading. Otherwise "3 " and " 29" would show as clear,
    // and saving would take away rights that the employee really has.
    EXPECT_EQ(Checked(), (QStringList{"3", "29"}));
}

TEST_F(RightsWindow, SaveStoresTheCheckedCodesInListOrderAndLogsTheChange)
{
    SetRights(session.Conn(), "NURSE2", "|1");
    Pick("NURSE2", "NURSE2");
    // Ticked as 26 and then 3 on purpose: the stored text "|1|3|26" follows the list and not the
    // order of the clicks.
    Check("26");
    Check("3");
    // Counted beforehand so that rows already in the log don't matter; the save must add exactly
    // one.
    const int logsBefore = StationLogRows();
    window.cmdSave->click();
    EXPECT_EQ(StoredRights(session.Conn(), "NURSE2").toString(), "|1|3|26");
    ASSERT_EQ(prompts.Texts(), QStringList{"User rights updated"});
    EXPECT_EQ(prompts.Shown()[0].title, "Notification");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());

    // The change is recorded under the signed-in user, NURSE1, and not under the employee whose
    // rights changed.
    db::Recordset changed = session.Conn().OpenRecordset(
        "SELECT UpdatedBy FROM STATION..tbNurseUserRights WHERE EmployeeID = 'NURSE2'");
    EXPECT_EQ(changed.Text(0), "NURSE1");
    ASSERT_EQ(StationLogRows(), logsBefore + 1);
    // Newest first, so the row read below is the one this save wrote. Its remark keeps the text
    // before and after the change.
    db::Recordset log = session.Conn().OpenRecordset(
        "SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs ORDER BY LogID DESC");
    EXPECT_EQ(log.Text("Idnum"), "NURSE2");
    EXPECT_EQ(log.Text("Remarks"), "UPDATE USER RIGHTS: NURSE2 FROM \"|1\" TO \"|1|3|26\"");
    EXPECT_EQ(log.Text("UserID"), "NURSE1");
    EXPECT_EQ(log.Text("StationID"), "ER");
    // Closes the circle: the text written by the window is understood by the lookup.
    EXPECT_TRUE(core::HasUserRight("26", "NURSE2"));
}

TEST_F(RightsWindow, SavingWithNothingCheckedStoresAnEmptyText)
{
    Pick("NURSE3", "NURSE3");
    window.cmdSave_Click();
    const QVariant stored = StoredRights(session.Conn(), "NURSE3");
    // A missing row would give an invalid variant, which is also null. This check therefore proves
    // both that a row was created for NURSE3 and that it holds an empty text, not NULL.
    EXPECT_FALSE(stored.isNull());
    EXPECT_EQ(stored.toString(), "");
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The save must go to the employee whose rights are on the screen. With another code in the text
// box it is refused, so the ticks made for NURSE2 reach neither of the two.
TEST_F(RightsWindow, ACodeTypedOverAfterThePickIsNotSaved)
{
    SetRights(session.Conn(), "NURSE2", "|1");
    SetRights(session.Conn(), "NURSE3", "|3");
    Pick("NURSE2", "NURSE2");
    Check("29");
    window.txtEmployeeID->setText("NURSE3");
    window.cmdSave_Click();
    EXPECT_EQ(prompts.Texts(), QStringList{core::frmUserRights::RetypedEmployeeMessage()});
    EXPECT_EQ(StoredRights(session.Conn(), "NURSE2").toString(), "|1");
    EXPECT_EQ(StoredRights(session.Conn(), "NURSE3").toString(), "|3");
    EXPECT_TRUE(window.isVisible());
    // Typed back, the save goes to the employee who was picked.
    window.txtEmployeeID->setText(" nurse2 ");
    window.cmdSave_Click();
    EXPECT_EQ(StoredRights(session.Conn(), "NURSE2").toString(), "|1|29");
}

TEST_F(RightsWindow, ADatabaseErrorOnSaveShowsTheErrorBoxAndKeepsTheWindow)
{
    Pick("NURSE2", "NURSE2");
    Check("1");
    db::Connection& c = session.Conn();
    // Dropped only after the pick, because picking reads this table too and the error is meant to
    // arise in the save.
    c.ExecuteNative(QString("DROP TABLE %1.tbNurseUserRights").arg(c.SchemaName("STATION")));
    window.cmdSave_Click();
    // Exactly one prompt, so the message about updated rights doesn't appear after a failed save.
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_TRUE(prompts.LastText().endsWith("Please notify your IT department.")) << prompts.LastText().toStdString();
    EXPECT_TRUE(window.isVisible());
    // The tick is still there, so the user loses no work and can try again.
    EXPECT_EQ(Checked(), QStringList{"1"});
}

TEST_F(RightsWindow, TheApostropheIsDroppedAndCloseSavesNothing)
{
    window.txtEmployeeID->setFocus();
    Press(window.txtEmployeeID, Qt::Key_N, "N");
    Press(window.txtEmployeeID, Qt::Key_Apostrophe, "'");
    // The digit after the apostrophe shows that only that one key is swallowed and typing goes on
    // normally.
    Press(window.txtEmployeeID, Qt::Key_1, "1");
    EXPECT_EQ(window.txtEmployeeID->text(), "N1");
    Pick("NURSE2", "NURSE2");
    Check("1");
    window.cmdClose->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    // NURSE2 had no row before, so an invalid variant means that closing wrote nothing, not even
    // an empty text.
    EXPECT_FALSE(StoredRights(session.Conn(), "NURSE2").isValid());
}

} // namespace

namespace {

// Passing true loads the demo data, and no right is added here. Right 14 is asked without an ID
// and so belongs to the signed-in user.
TEST(DemoRights, TheSupervisorHoldsRight29AndTheRightsListIsOffered)
{
    testsupport::CoreSession session(true);
    EXPECT_TRUE(core::HasUserRight("29", "SUPER1"));
    EXPECT_TRUE(core::HasUserRight("26", "SUPER1"));
    EXPECT_FALSE(core::HasUserRight("29", "NURSE1"));
    EXPECT_TRUE(core::HasUserRight("14"));
    db::Recordset offered =
        session.Conn().OpenRecordset("SELECT COUNT(*) FROM STATION..tbNurseUserSettings WHERE Status = 'A'");
    // The offered rights and the log entries are compared exactly, so adding demo rows of these
    // kinds means changing the numbers here. Doctors have only a lower limit.
    EXPECT_EQ(offered.Value(0).toInt(), 19);
    db::Recordset logs = session.Conn().OpenProcedure("STATION..GetLogsByTransaction", {"E", ""});
    EXPECT_EQ(logs.RecordCount(), 1);
    db::Recordset doctors = session.Conn().OpenRecordset("SELECT COUNT(*) FROM BUILD_FILE..tbCoDoctor");
    EXPECT_GE(doctors.Value(0).toInt(), 5);
}

} // namespace
