/*
 * These tests drive the user log window through its own widgets and handlers against a database
 * seeded afresh for each test, then read back its grids, count labels and recorded prompts. The
 * fixture writes four log rows whose dates, users and remarks differ just enough for each filter
 * to give its own count. The window offers two searches, one by transaction type and one by user,
 * each with an optional date filter. One further test checks the mapping from type text to letter
 * with no window at all.
 */
#include "core/ProgramState.h"
#include "core/frmUserLogs.h"
#include "support/CoreSession.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

TEST(UserLogs, TransactionTypesSendTheirLetterAndAnythingElseAnEmptyOne)
{
    // Matching ignores case but needs the whole text: "RESULT ENTRY" gives B, while the shortened
    // "Registr" and "Registration " with its trailing space both give an empty letter.
    const std::pair<const char*, const char*> cases[] = {
        {"Registration", "A"},         {"RESULT ENTRY", "B"},     {"send request", "D"},
        {"Cancel Request", "C"},       {"Revoke Registration", "E"}, {"Revoke Discharge", "F"},
        {"revoke for admission", "G"}, {"Edit Patient Profile", "H"}, {"Registr", ""},
        {"Registration ", ""},         {"", ""},
    };
    for (const auto& [text, letter] : cases)
        EXPECT_EQ(core::frmUserLogs::TransactionLetter(text), letter) << text;
}

// Each test gets its own instance, so a test may change or even drop tables without affecting the
// next one.
class UserLogsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Connection& c = session.Conn();
        session.AddUser("NURSE2", "pw", "33", "SANTOS", "ANA");
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'SANTOS', 'JUAN')");
        c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum) VALUES ('0001B', 'H1')");
        // Only 0001B is linked to a patient, through its tbOutPatient row and H1 in tbMaster. Rows
        // with another number therefore show an empty patient name.
        Log("03/05/2024 09:00:00", "0001B", "REGISTRATION: NEW ER PATIENT", "NURSE1", "PC1");
        // This remark lacks the word REGISTRATION and is in lower case, yet the registration
        // search must find it. It also has a different user, which keeps it out of NURSE1's
        // counts.
        Log("03/05/2024 10:30:00", "0002B", "registered walk-in", "NURSE2", "PC2");
        // One day earlier than the others, so it appears only when the date filter is off. It is
        // inserted third but sorts first, which exposes the ordering by date.
        Log("03/04/2024 08:00:00", "0003B", "REGISTRATION: NEW ER PATIENT", "NURSE1", "PC1");
        // Left out of the registration search but counted for NURSE1, so the two searches cannot
        // agree by accident.
        Log("03/05/2024 11:00:00", "0001B", "SEND REQUEST: CBC", "NURSE1", "PC1");
        // Qt reports a child widget as not visible while its window is hidden, so the isVisible
        // checks depend on this call.
        window.show();
    }

    void Log(const QString& when, const QString& idnum, const QString& remarks, const QString& user,
             const QString& host)
    {
        session.Conn().Execute(
            "INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
            "VALUES (?, ?, ?, ?, ?, 'ER')",
            {idnum, db::DateArg{QDateTime::fromString(when, "MM/dd/yyyy HH:mm:ss"), "mm/dd/yyyy hh:mm:ss"}, remarks,
             user, host});
    }

    // Starts at column 1 because column 0 has zero width and holds no heading. The result thus has
    // one cell fewer than Cols().
    static QStringList Row(const ui::FlexGrid& grid, int row)
    {
        QStringList cells;
        for (int c = 1; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(row, c);
        return cells;
    }

    // Members are built from top to bottom and destroyed in reverse. The window must stay last so
    // that the session and the scripted prompts exist before it and outlive it.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    core::frmUserLogs window;
};

TEST_F(UserLogsWindow, OpensOnTheServerDateWithEmptyGridsAndTheTransactionFrame)
{
    EXPECT_EQ(window.dtpFilterTransactions->date(), core::ServerNow.date());
    EXPECT_EQ(window.dtpUser->date(), core::ServerNow.date());
    EXPECT_TRUE(window.chkFilterTransactions->isChecked());
    EXPECT_TRUE(window.chkUser->isChecked());
    EXPECT_TRUE(window.optTransaction->isChecked());
    EXPECT_TRUE(window.fTransactions->isVisible());
    EXPECT_FALSE(window.fUsers->isVisible());
    const ui::FlexGrid& t = *window.mshTransactions;
    EXPECT_EQ(t.Cols(), 7);
    // An empty grid still has two rows, the header and one blank row, so a grid with n results has
    // n + 1 rows.
    EXPECT_EQ(t.Rows(), 2);
    EXPECT_EQ(t.ColWidth(0), 0);
    EXPECT_EQ(Row(t, 0), (QStringList{"Patient Name", "Adm. #", "Details", "Employee", "Transaction Date", "Hostname"}));
    EXPECT_EQ(t.ColWidth(2), 1000);
    // One column fewer than the transaction grid: there is no Employee column, as the search is
    // already for a single user.
    EXPECT_EQ(window.mshUsers->Cols(), 6);
    EXPECT_EQ(Row(*window.mshUsers, 0), (QStringList{"Patient Name", "Adm. #", "Details", "Transaction Date", "Hostname"}));

    window.optUser->click();
    EXPECT_TRUE(window.fUsers->isVisible());
    EXPECT_FALSE(window.fTransactions->isVisible());
    window.optTransaction->click();
    EXPECT_TRUE(window.fTransactions->isVisible());
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(UserLogsWindow, SearchesByTransactionTypeOnOneDayOrEveryDay)
{
    // With no type entered the handler prompts instead of searching. This prompt stays in the
    // recorded list, which is why the final count in this test is 1.
    window.lblSearch_Click();
    EXPECT_EQ(prompts.Texts(), QStringList{"Please select transaction type."});
    EXPECT_EQ(prompts.Shown()[0].title, "Notification");

    // Setting the text does not search by itself. The date change does, and setDate signals only
    // when the value differs, so the server date must not already be 5 March 2024.
    window.cboTransactions->setEditText("registration");
    // A change of the date searches again once a type is there.
    window.dtpFilterTransactions->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(window.lblRecords->text(), "No. of Records: 2");
    // The reference stays bound to the same grid, so later checks through it see the contents of
    // the newest search.
    const ui::FlexGrid& t = *window.mshTransactions;
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_EQ(Row(t, 0), (QStringList{"Patient Name", "Adm. #", "Details", "Employee", "Transaction Date", "Hostname"}));
    EXPECT_EQ(Row(t, 1), (QStringList{"SANTOS, JUAN", "0001B", "REGISTRATION: NEW ER PATIENT", "DELA CRUZ, MARIA",
                                      "03/05/2024 09:00:00", "PC1"}));
    EXPECT_EQ(Row(t, 2), (QStringList{"", "0002B", "registered walk-in", "SANTOS, ANA", "03/05/2024 10:30:00", "PC2"}));

    // Without the date filter every day counts, whatever the picker shows.
    window.chkFilterTransactions->click();
    EXPECT_EQ(window.lblRecords->text(), "No. of Records: 3");
    // Rows come oldest first: the entry of 4 March now precedes the two of 5 March.
    EXPECT_EQ(t.TextMatrix(1, 2), "0003B");

    // A type that is none of the eight finds nothing: the headers, one empty row and a count of 0.
    window.cboTransactions->setEditText("Registr");
    window.lblSearch_Click();
    EXPECT_EQ(window.lblRecords->text(), "No. of Records: 0");
    ASSERT_EQ(t.Rows(), 2);
    EXPECT_EQ(t.TextMatrix(0, 1), "Patient Name");
    EXPECT_EQ(Row(t, 1), (QStringList{"", "", "", "", "", ""}));
    // The one prompt is still the request for a type; finding nothing raises no message.
    EXPECT_EQ(prompts.Shown().size(), 1u);
}

TEST_F(UserLogsWindow, PickingAUserDoesNotSearchAndTheNextDateChangeDoes)
{
    window.optUser->click();
    window.cmdSearchUser_Click();
    EXPECT_EQ(prompts.Texts(), QStringList{"Please select user to filter search."});

    window.txtEmployeeID->setText("NURSE");
    // sendEvent delivers the event before returning and does not take ownership, so an event on
    // the stack is fine and the user list can be checked straight away.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(window.txtEmployeeID, &enter);
    ASSERT_TRUE(window.fmeUsers->isVisible());
    // The partial text "NURSE" fits both NURSE1 and NURSE2, and NURSE1 is listed first.
    ASSERT_EQ(window.grdUsers->TextMatrix(1, 1), "NURSE1");
    window.grdUsers->setRow(1);
    // Works on the grid's current row, so setRow has to come first. It fills in both the ID and
    // the name, then hides the list.
    window.grdUsers_DblClick();
    EXPECT_EQ(window.txtEmployeeID->text(), "NURSE1");
    EXPECT_EQ(window.txtEmployee->text(), "DELA CRUZ, MARIA");
    EXPECT_FALSE(window.fmeUsers->isVisible());
    EXPECT_EQ(window.lblUserRecords->text(), "No. of Records: 0");
    EXPECT_EQ(window.mshUsers->TextMatrix(1, 1), "");

    // NURSE1 has two entries on this day, at 09:00 and 11:00. Clearing the date filter below adds
    // the one from 4 March, giving 3.
    window.dtpUser->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(window.lblUserRecords->text(), "No. of Records: 2");
    EXPECT_EQ(Row(*window.mshUsers, 1),
              (QStringList{"SANTOS, JUAN", "0001B", "REGISTRATION: NEW ER PATIENT", "03/05/2024 09:00:00", "PC1"}));
    EXPECT_EQ(window.mshUsers->TextMatrix(2, 3), "SEND REQUEST: CBC");
    window.chkUser->click();
    EXPECT_EQ(window.lblUserRecords->text(), "No. of Records: 3");

    // "^" closes the user frame.
    window.cmdSearch_Click();
    EXPECT_TRUE(window.fmeUsers->isVisible());
    window.cmdCloseUserGrid->click();
    EXPECT_FALSE(window.fmeUsers->isVisible());
}

TEST_F(UserLogsWindow, TheSearchLabelLooksPressedAndADatabaseErrorIsReported)
{
    db::Connection& c = session.Conn();
    // Removing the log table makes every later log query fail. The native statement needs the real
    // schema name, hence the SchemaName lookup.
    c.ExecuteNative(QString("DROP TABLE %1.tbStationLogs").arg(c.SchemaName("STATION")));
    // A valid type is needed here, or the handler would stop at its prompt and never reach the
    // database.
    window.cboTransactions->setEditText("Registration");
    const QPointF inside(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, inside, window.lblSearch->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Pressing only changes the colour; the search waits for the release, so no error may have
    // been recorded yet.
    QApplication::sendEvent(window.lblSearch, &press);
    EXPECT_EQ(ui::BackColor(window.shpSearch), ui::vbBlue);
    EXPECT_TRUE(prompts.Shown().empty());
    QMouseEvent release(QEvent::MouseButtonRelease, inside, window.lblSearch->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Releasing inside the label restores the colour and runs the search, whose failure appears as
    // a single critical prompt while the window stays open.
    QApplication::sendEvent(window.lblSearch, &release);
    EXPECT_EQ(ui::BackColor(window.shpSearch), ui::RGB(0, 0, 128));
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].title, "LoadByTransaction");
    EXPECT_EQ(prompts.Shown()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(window.lblRecords->text(), "No. of Records: 0");
    EXPECT_TRUE(window.isVisible());

    window.txtEmployeeID->setText("NURSE1");
    // The user search fails on the same missing table and reports it under the same title. back()
    // picks the newest prompt, since earlier ones remain in the list.
    window.cmdSearchUser_Click();
    EXPECT_EQ(prompts.Shown().back().title, "LoadByTransaction");
}

} // namespace
