/*
 * Drives the build-file window with simulated keys, clicks and direct handler calls, then checks
 * its controls, the prompts shown and the rows stored. The window works through a code-search
 * object built on the session's connection, and the tests read saved rows back through that same
 * connection. A doctor is settled by Enter alone, while a resident takes Enter, a grid row and a
 * double click, and saving needs both. The user id written with a pair comes from a global, which
 * the fixture sets before each test and clears afterwards.
 */
#include "platform/components/clsCodeSearch.h"
#include "core/ProgramState.h"
#include "core/frmBuildFile.h"
#include "support/CoreSession.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Uses sendEvent, which returns only after the widget has handled the key, so callers can check
// results at once without running an event loop. The events may live on the stack because
// sendEvent does not take ownership.
void PressEnter(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(widget, &release);
}

class BuildFileWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Connection& c = session.Conn();
        c.Execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('1001', 'SANTIAGO', 'RAMON')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('1002', 'VILLANUEVA', 'CARMEN')");
        session.AddUser("RES1", "pw", "33", "TAN", "LEO");
        // The blanks around the id are deliberate: the save test expects "SUPER1" in the row, so
        // the id must be trimmed on its way there.
        core::ValidatedUserID = " SUPER1 ";
        // A child widget counts as visible only while its window is shown, so the checks on the
        // user list depend on this call.
        window.show();
    }
    void TearDown() override { core::ValidatedUserID.clear(); }

    void PickDoctor(const QString& code)
    {
        window.txtDoctorID->setText(code);
        PressEnter(window.txtDoctorID);
    }
    // Enter only lists the matching users; the double click takes the current row. Row 0 holds the
    // headings, so row 1 is the first match, and the code passed must bring the wanted user there.
    void PickResident(const QString& code)
    {
        window.txtEmployeeID->setText(code);
        PressEnter(window.txtEmployeeID);
        window.grdUsers->setRow(1);
        window.grdUsers_DblClick();
    }
    // Counts the whole table, not one pair, so a doubled or stray row shows up as well.
    int Pairs()
    {
        return session.Conn().OpenRecordset("SELECT COUNT(*) FROM STATION..tbERBuildFile").Value(0).toInt();
    }

    // Declaration order matters: the code search needs the session's connection, the scope needs
    // the prompts and the window needs the code search. Destruction runs in reverse, so the window
    // goes first.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    components::clsCodeSearch codeSearch{session.Conn()};
    core::frmBuildFile window{codeSearch};
};

TEST_F(BuildFileWindow, TheDoctorLookUpFillsCodeAndNameOrEmptiesBoth)
{
    EXPECT_EQ(window.windowTitle(), "Build File");
    EXPECT_FALSE(window.cmdDoctorSearch->isEnabled());
    EXPECT_FALSE(window.cmdResidentSearch->isEnabled());
    EXPECT_TRUE(window.cmdSave->isEnabled());
    // Switched off beforehand so that the check after the look-up proves the key press turned it
    // on.
    codeSearch.setSearchMode(false);
    PickDoctor("villa");
    EXPECT_TRUE(codeSearch.SearchMode()); // set by the key
    EXPECT_EQ(window.txtDoctorID->text(), "1002");
    EXPECT_EQ(window.txtDoctorName->text(), "VILLANUEVA, CARMEN");
    PickResident("RES1");
    // No doctor has this code, so the name found earlier must go too. The resident is picked
    // before this step to give the failed look-up something it could wrongly clear.
    PickDoctor("9999");
    EXPECT_EQ(window.txtDoctorID->text(), "");
    EXPECT_EQ(window.txtDoctorName->text(), "");
    // The doctor look-up leaves the resident alone.
    EXPECT_EQ(window.txtEmployeeID->text(), "RES1");
    EXPECT_EQ(window.txtEmployee->text(), "TAN, LEO");
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST_F(BuildFileWindow, TheResidentComesFromTheStationsUsers)
{
    PickDoctor("1001");
    // Part of a code is enough to list RES1. In the grid, column 1 holds the code and column 2 the
    // name.
    window.txtEmployeeID->setText("RE");
    PressEnter(window.txtEmployeeID);
    ASSERT_TRUE(window.fmeUsers->isVisible());
    EXPECT_EQ(window.grdUsers->TextMatrix(0, 2), "Employee Name");
    ASSERT_EQ(window.grdUsers->TextMatrix(1, 1), "RES1");
    window.grdUsers->setRow(1);
    window.grdUsers_DblClick();
    EXPECT_EQ(window.txtEmployee->text(), "TAN, LEO");
    EXPECT_FALSE(window.fmeUsers->isVisible());
    EXPECT_EQ(window.txtDoctorName->text(), "SANTIAGO, RAMON");

    // With no match the list still opens, but its grid is disabled.
    window.txtEmployeeID->setText("NOBODY");
    PressEnter(window.txtEmployeeID);
    EXPECT_TRUE(window.fmeUsers->isVisible());
    EXPECT_FALSE(window.grdUsers->isEnabled());
}

TEST_F(BuildFileWindow, SaveStoresThePickedPairWithTheValidatedUser)
{
    PickDoctor("1001");
    PickResident("RES1");
    window.cmdSave->click();
    EXPECT_EQ(prompts.Texts(), QStringList{"Added to Build File."});
    EXPECT_EQ(prompts.Shown()[0].title, "Notification");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    db::Recordset rs = session.Conn().OpenRecordset(
        "SELECT DoctorID, DoctorName, ResidentID, ResidentName, UserID FROM STATION..tbERBuildFile");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(0), "1001");
    EXPECT_EQ(rs.Text(1), "SANTIAGO, RAMON");
    EXPECT_EQ(rs.Text(2), "RES1");
    EXPECT_EQ(rs.Text(3), "TAN, LEO");
    EXPECT_EQ(rs.Text(4), "SUPER1");

    // The same pair saved again is refreshed, not doubled.
    core::ValidatedUserID = "NURSE1";
    // A second window shares the code search. PickDoctor and PickResident act on the fixture's own
    // window, so the steps are written out here.
    core::frmBuildFile again(codeSearch);
    again.txtDoctorID->setText("1001");
    PressEnter(again.txtDoctorID);
    again.txtEmployeeID->setText("RES1");
    PressEnter(again.txtEmployeeID);
    again.grdUsers->setRow(1);
    again.grdUsers_DblClick();
    again.cmdSave_Click();
    // One row that now carries NURSE1 shows that the second save updated the row instead of
    // skipping it.
    EXPECT_EQ(Pairs(), 1);
    EXPECT_EQ(session.Conn().OpenRecordset("SELECT UserID FROM STATION..tbERBuildFile").Text(0), "NURSE1");
}

TEST_F(BuildFileWindow, SaveNeedsBothPicksAndRefusesACodeTypedOverAfterThem)
{
    // Null and empty differ here: {} gives a null string, which leaves the code as picked, while
    // "" in the first two fields skips that pick.
    struct Case {
        QString doctorTyped;   // empty: no doctor look-up
        QString residentTyped; // empty: no resident pick
        QString overDoctor;    // typed over the doctor code after the look-up (null: left)
        QString overResident;
        QString message;
    };
    // With neither pick made, the doctor is asked for first. In the fourth case 1002 is a stored
    // doctor, yet it is refused because no look-up followed the typing; the fifth does the same
    // with a resident code.
    const Case cases[] = {
        {"", "", {}, {}, core::frmBuildFile::DoctorRequiredMessage()},
        {"1001", "", {}, {}, core::frmBuildFile::ResidentRequiredMessage()},
        {"", "RES1", {}, {}, core::frmBuildFile::DoctorRequiredMessage()},
        {"1001", "RES1", "1002", {}, core::frmBuildFile::DoctorRequiredMessage()},
        {"1001", "RES1", {}, "NURSE1", core::frmBuildFile::ResidentRequiredMessage()},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps an earlier pick from satisfying a later one.
        core::frmBuildFile w(codeSearch);
        prompts.Clear();
        if (!c.doctorTyped.isEmpty()) {
            w.txtDoctorID->setText(c.doctorTyped);
            PressEnter(w.txtDoctorID);
        }
        if (!c.residentTyped.isEmpty()) {
            w.txtEmployeeID->setText(c.residentTyped);
            PressEnter(w.txtEmployeeID);
            w.grdUsers->setRow(1);
            w.grdUsers_DblClick();
        }
        if (!c.overDoctor.isNull())
            w.txtDoctorID->setText(c.overDoctor);
        if (!c.overResident.isNull())
            w.txtEmployeeID->setText(c.overResident);
        w.cmdSave_Click();
        EXPECT_EQ(prompts.Texts(), QStringList{c.message}) << c.doctorTyped.toStdString() << "/"
                                                           << c.residentTyped.toStdString();
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Pairs(), 0);
}

TEST_F(BuildFileWindow, ADatabaseErrorOnSaveKeepsTheWindowAndWhatWasPicked)
{
    PickDoctor("1001");
    PickResident("RES1");
    db::Connection& c = session.Conn();
    // Dropping the table makes the save fail after both look-ups have succeeded, so the picks are
    // there to be kept.
    c.ExecuteNative(QString("DROP TABLE %1.tbERBuildFile").arg(c.SchemaName("STATION")));
    window.cmdSave_Click();
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_TRUE(prompts.LastText().endsWith("Please notify your IT department."));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txtDoctorName->text(), "SANTIAGO, RAMON");
    EXPECT_EQ(window.txtEmployee->text(), "TAN, LEO");

    window.cmdExit->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

} // namespace
