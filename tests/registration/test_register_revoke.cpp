// The already-registered dialog (Edit Record / Revoke / Exit with the revoke checks) and the revoke of a
// registration.

#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "registration/RegistrationState.h"
#include "registration/frmMessage.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <vector>

namespace {

using registration::frmMessage;
using testsupport::RegisterTest;

// Both numbers are also written out in SQL texts below, so they have to change together. The final
// B of the visit number matters: the discharge check applies to such visits only.
const QString kHosp = QStringLiteral("00007101");
const QString kVisit = QStringLiteral("000097101B");

// Local time as text, in the same form as the fixed dates in the SQL below.
QString Now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Gives the tests one patient with an open visit, stored in the outpatient and ER tables and
// chosen as the program's selected patient. Tests then break or extend this state to reach the
// case they need.
class RegisterRevokeTest : public RegisterTest {
protected:
    RegisterRevokeTest()
    {
        // A patient registered at the ER an hour ago.
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
             "VALUES (?, 'DIMAANO', 'ROLANDO', 'PEREZ', 'M')",
             {kHosp});
        // A discharge date of NULL means the visit is still open, so the discharge check passes
        // unless a test sets a date.
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType) "
             "VALUES (?, ?, ?, NULL, 'O')",
             {kVisit, kHosp, Now()});
        Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate) "
             "VALUES (?, ?, '00097101', 'P', ?)",
             {kVisit, kHosp, Now()});
        // The dialog and the revoke take no visit as an argument; they work on this shared
        // selection, so it is set again for each test.
        core::SelectedHospNum = kHosp;
        core::SelectedIdNum = kVisit;
    }

    // Execute takes names in the form DATABASE..table. Statements passed to ExecuteNative need the
    // real schema name put in instead, which SchemaName supplies.
    void Exec(const QString& sql, const db::Args& args = {}) { session_.Conn().Execute(sql, args); }

    // Read together with RevokeLogRows: 1 and 0 mean the registration stands, 0 and 1 mean it was
    // revoked and logged.
    int RegisteredRows() { return Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?", {kVisit}); }
    int RevokeLogRows()
    {
        return Count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = ? AND Remarks = 'REVOKED REGISTRATION'",
                     {kVisit});
    }
};

// The answer is passed on through the shared RegMessageAnswer: E for Edit Record, R for Revoke, C
// for Exit, and empty while nothing has been chosen.
TEST_F(RegisterRevokeTest, DialogAnswersThroughItsButtonsOnly)
{
    frmMessage dialog;
    dialog.show();
    EXPECT_EQ(dialog.Label1->text(), "Patient is already registered. Do you want to ?");
    EXPECT_EQ(dialog.Label2->text(), "Message");
    EXPECT_TRUE(dialog.cmdRevoke->isVisible());
    // Compares positions, so the buttons must stand from left to right as Edit Record, Revoke,
    // Exit.
    EXPECT_LT(dialog.cmdEdit->x(), dialog.cmdRevoke->x());
    EXPECT_LT(dialog.cmdRevoke->x(), dialog.cmdCancel->x());

    // Escape neither closes the dialog nor answers.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A key the button does not use travels up to the dialog, and a plain QDialog would close on
    // Escape.
    QApplication::sendEvent(dialog.cmdEdit, &escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(registration::RegMessageAnswer.isEmpty());

    dialog.cmdEdit->click();
    EXPECT_EQ(registration::RegMessageAnswer, "E");
    EXPECT_FALSE(dialog.isVisible());

    frmMessage exitDialog;
    exitDialog.show();
    exitDialog.cmdCancel->click();
    // The first dialog left E behind, so C shows that the new answer replaced it.
    EXPECT_EQ(registration::RegMessageAnswer, "C");
    EXPECT_FALSE(exitDialog.isVisible());

    // With revoking switched off only Edit Record and Exit are offered.
    Exec("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('ERDisableRevokeAdm', '1', '1')");
    // The setting reaches the program only through this reload, which therefore comes after the
    // insert and before the dialog is built.
    core::AppParams.LoadParameters();
    frmMessage noRevoke;
    noRevoke.show();
    EXPECT_FALSE(noRevoke.cmdRevoke->isVisible());
    EXPECT_TRUE(noRevoke.cmdEdit->isVisible());
}

TEST_F(RegisterRevokeTest, RevokeChecks)
{
    // setup is run on top of the cleaned visit. revokeDisabled marks a refusal that also greys out
    // the Revoke button; with the other refusals it can be pressed again.
    struct Case {
        const char* label;
        QString idNum; // the visit the dialog asks about
        std::vector<QString> setup;
        QString message; // empty: every check passes
        bool revokeDisabled = false;
    };
    // The placeholder takes the amount. Only a positive one blocks the revoke: 0.01 is refused,
    // while 0 and -5 pass.
    const QString charge = "INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Amount, TransDate) "
                           "VALUES ('00007101', '000097101B', 'ER', '5914', %1, '2024-01-01 10:00:00')";
    // The placeholder takes the status as SQL text, quotes included. NULL and a blank both count
    // as pending, X as done.
    const QString request = "INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, "
                            "RECORDSTATUS) VALUES ('000097101B', '00007101', 'LB', 'CBC', %1)";
    const QString pending = QStringLiteral("There are pending requests for this patient. \n\nPlease verify or cancel "
                                           "those requests.");
    const std::vector<Case> cases = {
        {"nothing posted", kVisit, {}, {}},
        {"charges of 0.01 posted", kVisit, {charge.arg("0.01")},
         "Unable to revoke registration. ER charges were already been POSTED.", true},
        {"charges of 0 posted", kVisit, {charge.arg("0")}, {}},
        {"negative balance", kVisit, {charge.arg("-5")}, {}},
        {"discharged visit", kVisit,
         {"UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = '2024-01-01 12:00:00' WHERE IdNum = '000097101B'"},
         "You can't revoke registration of already discharged patient."},
        {"discharge date an empty text", kVisit,
         {"UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = '' WHERE IdNum = '000097101B'"}, {}},
        {"a visit number not ending in B is not tested for discharge", "000097102",
         {"INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType) VALUES ('000097102', "
          "'00007101', '2024-01-01 10:00:00', '2024-01-01 12:00:00', 'O')"},
         {}},
        {"request without status", kVisit, {request.arg("NULL")}, pending},
        {"request with a blank status", kVisit, {request.arg("' '")}, pending},
        {"request done", kVisit, {request.arg("'X'")}, {}},
        {"cash assessment pending", kVisit,
         {"INSERT INTO BILLING..tbCashAssessment (IdNum, HospNum, RevenueID, ItemID, RecordStatus) VALUES "
          "('000097101B', '00007101', 'LB', 'CBC', NULL)"},
         "There are cash assessments entered for this patient.\n\nPlease cancel them first before revoking the "
         "registration record. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Takes back what earlier cases changed. Without it the 0.01 charge of the second case
        // would still be there and make the third one, with a charge of 0, fail.
        Exec("DELETE FROM BILLING..tbBillOPDailyOut WHERE IdNum = ?", {kVisit});
        Exec("DELETE FROM STATION..TBNURSECOMMUNICATIONFILE WHERE IDNUM = ?", {kVisit});
        Exec("DELETE FROM BILLING..tbCashAssessment WHERE IdNum = ?", {kVisit});
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL WHERE IdNum = ?", {kVisit});
        Exec("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000097102'");
        for (const QString& sql : c.setup)
            Exec(sql);
        core::SelectedIdNum = c.idNum;
        // The case before left E or R here, which would hide a missing answer or look like a wrong
        // one.
        registration::RegMessageAnswer.clear();
        prompts_.Clear();

        frmMessage dialog;
        dialog.show();
        dialog.cmdRevoke->click();

        // With all checks passed the dialog says nothing, answers R and closes; the revoke itself
        // is not part of this dialog's work.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.LastText().toStdString();
            EXPECT_EQ(registration::RegMessageAnswer, "R");
            EXPECT_FALSE(dialog.isVisible());
            continue;
        }
        // Compares the whole list, so a refusal must give exactly one message. The dialog stays
        // open without an answer.
        EXPECT_EQ(prompts_.Texts(), QStringList{c.message});
        EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Information);
        EXPECT_TRUE(registration::RegMessageAnswer.isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.cmdRevoke->isEnabled(), !c.revokeDisabled);
        // Edit Record still answers after a refusal.
        dialog.cmdEdit->click();
        EXPECT_EQ(registration::RegMessageAnswer, "E");
    }
}

TEST_F(RegisterRevokeTest, DatabaseErrorInTheChecksKeepsTheDialogOpen)
{
    db::Connection& conn = session_.Conn();
    // Only the cash assessment check loses its table, so the error arises in the middle of the
    // checks and not in the loading of the dialog.
    conn.ExecuteNative(QStringLiteral("DROP TABLE %1.tbCashAssessment").arg(conn.SchemaName("BILLING")));
    frmMessage dialog;
    dialog.show();
    dialog.cmdRevoke->click();
    EXPECT_TRUE(prompts_.LastText().endsWith("Please notify your IT department.")) << prompts_.LastText().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // An answer of R here would let the caller revoke although a check could not be completed.
    EXPECT_TRUE(registration::RegMessageAnswer.isEmpty());
}

TEST_F(RegisterRevokeTest, RevokeRemovesTheRegistrationAndLogsIt)
{
    auto w = OpenWindow();
    w->hide(); // as the already-registered dialog leaves it
    // Sign-in and answer are queued beforehand, because both windows open and close within the
    // single call to RevokeRegistration.
    QueueSignIn();
    prompts_.Answer(ui::Answer::Yes);
    // The other visits, the patient's own earlier one among them, keep their rows.
    Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType) "
         "VALUES ('000097100B', ?, '2024-01-01 10:00:00', '2024-01-01 12:00:00', 'O')",
         {kHosp});
    Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum) VALUES ('000097100B', ?, '00097100')", {kHosp});
    // Counts the rows of all visits except this one in four tables and joins the counts, so that
    // one comparison shows whether another visit was touched.
    auto others = [&] {
        QStringList counts;
        for (const char* table : {"tbOutPatient", "tbERMaster", "tboutpatienthistory", "tbERInformant"})
            counts << Scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..%1 WHERE IDNum <> ?").arg(table), {kVisit});
        return counts.join(u' ');
    };
    // Taken after the earlier visit was added, so its two rows are part of what must survive.
    const QString before = others();

    w->RevokeRegistration();

    EXPECT_EQ(prompts_.Texts(),
              (QStringList{"Registration for this patient will be revoked! \nAre you sure you want to proceed?",
                           "Patient's registration successfully revoked."}));
    EXPECT_EQ(RegisteredRows(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?", {kVisit}), 0);
    EXPECT_EQ(others(), before);
    // The log row has to carry the user who signed in for the revoke and the station, not just the
    // remark.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = ? AND Remarks = 'REVOKED "
                    "REGISTRATION' AND UserID = 'NURSE1' AND StationID = 'ER'",
                    {kVisit}),
              1);
    // The revoke must have ended its transaction by itself, as an open one would take in the
    // statements that follow.
    EXPECT_FALSE(session_.Conn().InTransaction());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RegisterRevokeTest, AnsweringNoChangesNothingAndClosesTheWindow)
{
    auto w = OpenWindow();
    w->hide();
    // The sign-in comes before the question, so it is needed even when the answer is No.
    QueueSignIn();
    prompts_.Answer(ui::Answer::No);

    w->RevokeRegistration();

    EXPECT_EQ(RegisteredRows(), 1);
    EXPECT_EQ(RevokeLogRows(), 0);
    EXPECT_EQ(prompts_.Texts().size(), 1);
    // The window was hidden before the call, so this shows that No does not bring it back, in
    // contrast to a cancelled sign-in.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RegisterRevokeTest, CancelledSignInShowsTheWindowAgain)
{
    auto w = OpenWindow();
    w->hide();
    // Closes the sign-in window without a user. No answer is queued for the question, since the
    // revoke must stop before asking it.
    prompts_.OnModal([](QDialog& d) { d.reject(); });

    w->RevokeRegistration();

    ASSERT_EQ(prompts_.Texts(), QStringList{"Invalid user information."});
    EXPECT_EQ(prompts_.Shown().back().title, "Warning");
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Critical);
    EXPECT_EQ(RegisteredRows(), 1);
    // Here the window returns, so the user can go on with the patient after a failed sign-in.
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RegisterRevokeTest, DatabaseErrorRollsBackAndClosesTheWindow)
{
    // The setup is run natively because a trigger is written in SQLite's own syntax.
    struct Case {
        const char* label;
        const char* setup; // native SQLite, "%1" the PATIENT_DATA schema
    };
    // The two failures differ in timing: the trigger strikes after other rows are already deleted,
    // so only a rollback can restore them, while the missing registration is refused outright.
    const Case cases[] = {
        // The server fails at its last step, after it removed the visit's other rows.
        {"the visit row cannot go",
         "CREATE TRIGGER %1.keep_visit BEFORE DELETE ON tbOutPatient BEGIN SELECT RAISE(ABORT, 'visit kept'); END"},
        // The server refuses to revoke a visit that has no ER registration.
        {"no ER registration", "DELETE FROM %1.tbERMaster WHERE IdNum = '000097101B'"},
    };
    const QString pd = session_.Conn().SchemaName("PATIENT_DATA");
    // Gives the history and informant tables a row each, so that a lost rollback would show there
    // too. They are inserted once, so the second case also relies on the first having restored
    // them.
    Exec("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, ChiefComplaint) VALUES (?, ?, 'FEVER')",
         {kVisit, kHosp});
    Exec("INSERT INTO PATIENT_DATA..tbERInformant (IDNum, InformantName) VALUES (?, 'DIMAANO, ROSA')", {kVisit});
    // Includes the table of revoked registrations, so an entry made there before the failure must
    // be undone as well.
    auto rows = [&] {
        QStringList counts;
        for (const char* table : {"tbOutPatient", "tbERMaster", "tboutpatienthistory", "tbERInformant",
                                  "tbERRevokedRegistration"})
            counts << Scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..%1 WHERE IDNum = ?").arg(table), {kVisit});
        return counts.join(u' ');
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        session_.Conn().ExecuteNative(QString::fromLatin1(c.setup).arg(pd));
        // Counted after the setup, because the second setup deletes a row itself: the first four
        // counts are 1 1 1 1 in the first case and 1 0 1 1 in the second.
        const QString before = rows();
        // A new window for each case, as the revoke closes the one it was called on.
        auto w = OpenWindow();
        w->hide();
        prompts_.Clear();
        QueueSignIn();
        prompts_.Answer(ui::Answer::Yes);

        w->RevokeRegistration();

        // The question and the error message, with no success message between or after them.
        ASSERT_EQ(prompts_.Texts().size(), 2);
        EXPECT_TRUE(prompts_.LastText().startsWith("Error While Revoking Patient's Records.")) << prompts_.LastText().toStdString();
        // The revoke's own box (OK only, no icon, no title of its own), not the common error box.
        EXPECT_FALSE(prompts_.LastText().contains("Please notify your IT department."));
        EXPECT_EQ(prompts_.Shown().back().buttons, ui::Buttons::Ok);
        EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::None);
        EXPECT_EQ(prompts_.Shown().back().title, QString());
        EXPECT_FALSE(session_.Conn().InTransaction());
        EXPECT_EQ(RevokeLogRows(), 0);
        // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open, so
        // equal counts prove that the earlier deletions were rolled back too.
        EXPECT_EQ(rows(), before);
        // Closed after the box: the visit's ER number is never left in a window the next patient is typed into.
        EXPECT_FALSE(w->isVisible());
        // The trigger must not outlive its case, or the next one could fail for the wrong reason.
        // IF EXISTS is needed because the second case creates none.
        session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS %1.keep_visit").arg(pd));
    }
}

} // namespace
