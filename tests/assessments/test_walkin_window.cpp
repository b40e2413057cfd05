// The walk-in assessment window: the save of the complete lines under one "C…T" number in one transaction, its
// refusals and failures, the slip of the assessment's own person, the reprint and the revoke from the status list.

#include "WalkInFixture.h"
#include "../charging/ChargeGridHarness.h"

#include "core/CurrentPatient.h"
#include "core/modServices.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/EntryGrid.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using testsupport::WalkInLine;
namespace wg = assessments::wg;
namespace wl = assessments::wl;

class WalkInWindow : public testsupport::WalkInTest {};

const WalkInLine kNebulization{"ER", "5940", "NEBULIZATION", "1", "100", "100"};
const WalkInLine kBiogesic{"PH", "0012", "BIOGESIC", "2", "6", "12"};

// Follows one save from end to end: the stored lines, the counter, the print lines, the slip's
// parameters, and the window emptied for the next person.
TEST_F(WalkInWindow, SaveWritesTheCompleteLinesUnderOneNumberAndPrintsTheTypedName)
{
    // A print line under another number is put in first, so the test can tell whether the save
    // clears only its own lines.
    Exec("INSERT INTO PATIENT_DATA..tbERAssessPrint (AssessNum, ItemID, Quantity, Amount) VALUES ('ER77', 'X', 1, 5)");
    auto& w = OpenWalkIn();
    w.txtName->setText("DELA CRUZ, ROSA");
    // The middle line has a department and nothing else. It stands between two complete lines, so
    // a save that stopped at the first incomplete line would lose the last one.
    Lines(w, {kNebulization, {"PH", "", "", "", "", ""}, kBiogesic});
    SaveWithSignIn(w);

    EXPECT_EQ(w.LastAssessNum(), "C100T");
    // The counter starts at 100; the save uses 100 for C100T and leaves 101 as the next number,
    // although two lines were written.
    EXPECT_EQ(Counter(), "101") << "one number for the whole save";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C100T' AND IdNum = 'CASH' "
                    "AND HospNum = 'CASH' AND PatientName = 'DELA CRUZ, ROSA' AND UserID = 'NURSE1'"),
              2)
        << "the incomplete line in between is passed over";
    // One string checks four columns of the pharmacy line: item 0012, quantity 2, amount 12 and
    // the requesting doctor D001, who is stored on this line too although the ER line caused the
    // question.
    EXPECT_EQ(Scalar("SELECT CONCAT(ItemID, '/', Quantity, '/', Amount, '/', RequestDocCode) FROM BILLING..tbCashAssessment "
                     "WHERE AssessNum = 'C100T' AND RevenueID = 'PH'"),
              "0012/2.0/12.0/D001");
    EXPECT_EQ(doctorAsked, 1) << "an ER line asks for the requesting doctor";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'C100T'"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER77'"), 1)
        << "another station's slip keeps its lines";

    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Assessment_Slip.RPT"));
    const QStringList p = SlipParameters();
    // ASSERT stops the test here, since the indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p[0], "C100T");
    EXPECT_EQ(p[2], "DELA CRUZ, ROSA") << "the name typed, although the window is reset already";
    EXPECT_EQ(p.mid(3, 3), QStringList({"CASH", "CASH", "ER/OPD"}));
    EXPECT_TRUE(p[7].isEmpty());
    EXPECT_EQ(p[8], "ER");
    EXPECT_TRUE(core::CurrentReport->Render().AllTexts().join(' ').contains("0012")) << "the slip reads its own lines";

    EXPECT_TRUE(w.txtName->text().isEmpty());
    // Two rows are an empty grid: the heading and one blank line to type on.
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_FALSE(core::SlipNumberDrawn);
    // Row 0 is the heading, so a found assessment has row 1 or higher; ListRow gives -1 for one
    // that is not listed.
    EXPECT_GE(ListRow(w, "C100T"), 1) << "the status list shows the new assessment";
}

// The counterpart of the save with an ER line: a pharmacy line alone must be saved without the
// doctor's question. ISNULL lets the column hold either NULL or an empty string.
TEST_F(WalkInWindow, SingleCompleteLineIsSavedAndNeedsNoRequestingDoctorWithoutAnERLine)
{
    auto& w = OpenWalkIn();
    w.txtName->setText("ONE, LINE");
    Lines(w, {kBiogesic}, false);
    SaveWithSignIn(w);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C100T'"), 1);
    EXPECT_EQ(doctorAsked, 0);
    EXPECT_EQ(Scalar("SELECT ISNULL(RequestDocCode, '') FROM BILLING..tbCashAssessment WHERE AssessNum = 'C100T'"), "");
}

// A save refused before anything is written: the message, no number, no line, no slip, the window as typed.
TEST_F(WalkInWindow, RefusedSaveWritesNothing)
{
    // One refusal: the name and lines typed, whether a sign-in is queued or the dialog is
    // rejected, and the end of the last message expected. In the last case a complete line stands
    // beside the doctor's fee of zero, so one bad line must hold back the whole save.
    struct Case {
        const char* what;
        QString name;
        std::vector<WalkInLine> lines;
        bool signIn;
        QString message;
    } cases[] = {
        {"no name", "", {kBiogesic}, true, "Please enter the patient`s name."},
        {"a name of blanks", "   ", {kBiogesic}, true, "Please enter the patient`s name."},
        {"no complete line", "A, B", {{"PH", "0012", "BIOGESIC", "", "6", ""}}, true,
         "Can't save a blank charge! Please enter charges first."},
        {"sign-in given up", "A, B", {kBiogesic}, false,
         "Are you sure you want to save this assessment?"},
        {"a doctor's fee of nothing", "A, B", {kBiogesic, {"MD", "1001", "SANTOS, JOSE", "1", "0", "0"}}, true,
         "Please enter the doctor's fee of SANTOS, JOSE: its unit price must be greater than zero(0)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompts are cleared for each case, so the last message read below belongs to this
        // case and not to an earlier one.
        prompts_.Clear();
        const int before = WalkInLines();
        auto& w = OpenWalkIn();
        w.txtName->setText(c.name);
        Lines(w, c.lines);
        // The cells are read back after typing and before the click, so the comparison below shows
        // what the refused save changed and not how the grid formats its input.
        const QStringList typed = EntryCells(w);
        if (c.signIn)
            QueueSignIn();
        else
            prompts_.OnModal([](QDialog& d) { d.reject(); }).Answer(ui::Answer::No);
        w.Command1[0]->click();
        EXPECT_TRUE(prompts_.LastText().endsWith(c.message)) << prompts_.Texts().join(" | ").toStdString();
        EXPECT_EQ(WalkInLines(), before);
        EXPECT_EQ(Counter(), "100");
        EXPECT_FALSE(core::CurrentReport);
        EXPECT_EQ(EntryCells(w), typed);
        EXPECT_EQ(w.txtName->text(), c.name);
    }
}

// C100T is already a reference in the billing table, so the save must go on to C101T and leave the
// counter at 102. Taking 100 would put two different charges under one reference.
TEST_F(WalkInWindow, NumberPassesOverAReferenceAlreadyUsedInBilling)
{
    Exec("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RefNum, ItemID) VALUES ('000090002B', 'C100T', 'X')");
    auto& w = OpenWalkIn();
    w.txtName->setText("SKIP, NUMBER");
    Lines(w, {kBiogesic});
    SaveWithSignIn(w);
    EXPECT_EQ(w.LastAssessNum(), "C101T");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C100T'"), 0);
    EXPECT_EQ(Counter(), "102");
}

// A failure at any step of the save leaves nothing written, the grid and the name as typed, and the next save
// draws the number the failed one would have had.
TEST_F(WalkInWindow, FailedSaveLeavesNothingAndTheWindowAsTyped)
{
    // The three writes of a save that are made to fail in turn: the update of the counter, the
    // insert of the assessment lines and the insert of the print lines. Each entry names the table
    // and the statement to refuse.
    struct Step {
        const char* database;
        const char* table;
        const char* event;
    } steps[] = {
        {"PATIENT_DATA", "tbERChargeSlip", "UPDATE"},
        {"BILLING", "tbCashAssessment", "INSERT"},
        {"PATIENT_DATA", "tbERAssessPrint", "INSERT"},
    };
    // One window serves all three failures and the save after them, so anything a failure left
    // behind in the window would show in the next round.
    auto& w = OpenWalkIn();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.table);
        prompts_.Clear();
        w.txtName->setText("FAULT, TEST");
        Lines(w, {kNebulization, kBiogesic});
        const QStringList typed = EntryCells(w);
        // Both line counts are taken before the refusal is set up; a rollback that left out one of
        // the two tables would show as a difference.
        const int lines = WalkInLines();
        const int printLines = PrintLines();
        Refuse(s.database, s.table, s.event);
        SaveWithSignIn(w);
        // The refusal is lifted at once, so it cannot spill over into the next step or the final
        // save.
        DropTriggers();
        EXPECT_TRUE(prompts_.LastText().contains("refused")) << prompts_.LastText().toStdString();
        EXPECT_EQ(WalkInLines(), lines);
        EXPECT_EQ(PrintLines(), printLines);
        // The number is drawn in the same transaction as the lines, so the counter must be back at
        // 100 even when a later insert failed.
        EXPECT_EQ(Counter(), "100");
        EXPECT_FALSE(core::SlipNumberDrawn);
        EXPECT_FALSE(core::CurrentReport);
        EXPECT_EQ(EntryCells(w), typed);
        EXPECT_EQ(w.txtName->text(), "FAULT, TEST");
    }
    // Nothing is typed again: this save works on the name and the lines that the last failure left
    // in the window, and both lines must arrive under C100T.
    SaveWithSignIn(w);
    EXPECT_EQ(w.LastAssessNum(), "C100T");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C100T'"), 2);
}

// The save needs an existing counter row. When the row is gone it must report that and stop,
// instead of making up a number.
TEST_F(WalkInWindow, WithoutACounterRowNothingIsSavedOrPrinted)
{
    Exec("DELETE FROM PATIENT_DATA..tbERChargeSlip");
    auto& w = OpenWalkIn();
    w.txtName->setText("NO, COUNTER");
    Lines(w, {kBiogesic});
    const int before = WalkInLines();
    SaveWithSignIn(w);
    EXPECT_TRUE(prompts_.LastText().contains("no row")) << prompts_.LastText().toStdString();
    EXPECT_EQ(WalkInLines(), before);
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_EQ(w.txtName->text(), "NO, COUNTER");
}

TEST_F(WalkInWindow, StatusListShowsTheWalkInsAndEmptyListSaysSo)
{
    auto& w = OpenWalkIn();
    EXPECT_GE(ListRow(w, "C90T"), 1);
    EXPECT_GE(ListRow(w, "C92T"), 1);
    EXPECT_EQ(ListRow(w, "AS00000101"), -1) << "a registered patient's assessment is not a walk-in";
    EXPECT_TRUE(w.mshflexList->isEnabled());
    EXPECT_TRUE(w.txtMessage->isHidden());

    Exec("DELETE FROM BILLING..tbCashAssessment WHERE IdNum = 'CASH'");
    // This button reads the list again; the rows deleted above stay on the screen until then.
    w.Command1[3]->click();
    EXPECT_FALSE(w.mshflexList->isEnabled());
    EXPECT_FALSE(w.txtMessage->isHidden());
    EXPECT_EQ(w.txtMessage->text(), "No Assessment Entered");
}

// The reprint prints the assessment's own person and station, whatever patient the chart holds, and never a
// revoked assessment as a valid slip.
TEST_F(WalkInWindow, ReprintPrintsTheAssessmentsOwnPersonAndRefusesARevokedOne)
{
    // The chart values are set to something that must not reach the slip: the account parameter
    // has to be empty and the station ER, not WARD 3.
    core::PatientAccountNo = "ACC-OF-CHART";
    core::PatientStation = "WARD 3";
    auto& w = OpenWalkIn();
    w.mshflexList->setRow(ListRow(w, "C90T"));
    w.mshflexList_Click();
    ASSERT_TRUE(w.cmdOption[0]->isEnabled());
    w.cmdOption[0]->click();
    const QStringList p = SlipParameters();
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p[0], "C90T");
    EXPECT_EQ(p[2], "REYES, MARIA");
    EXPECT_TRUE(p[7].isEmpty()) << "a walk-in has no account";
    EXPECT_EQ(p[8], "ER");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'C90T'"), 1);

    // The report of the first reprint is dropped, so a report found after the second click could
    // only come from the revoked assessment.
    core::CurrentReport.reset();
    w.mshflexList->setRow(ListRow(w, "C92T"));
    w.cmdOption[0]->click();
    EXPECT_EQ(prompts_.LastText(), "Can't reprint this Assessment! It is already been REVOKED.");
    EXPECT_FALSE(core::CurrentReport);
    // These values are program-wide and would otherwise reach the tests that run later in the same
    // process.
    core::PatientAccountNo.clear();
    core::PatientStation.clear();
}

TEST_F(WalkInWindow, RevokeOfAPendingAssessmentAsksTheSignInAndRevokesItsLine)
{
    auto& w = OpenWalkIn();
    w.mshflexList->setRow(ListRow(w, "C90T"));
    w.mshflexList_Click();
    QueueSignIn();
    w.cmdOption[1]->click();
    EXPECT_EQ(prompts_.LastText(), "Request was successfully revoked.");
    // The status and the user are read together: R/NURSE1 shows that the line is revoked and that
    // the person who signed in is recorded.
    EXPECT_EQ(Scalar("SELECT CONCAT(RecordStatus, '/', RevokeBy) FROM BILLING..tbCashAssessment WHERE AssessNum = 'C90T'"),
              "R/NURSE1");
    // After the revoke the button is off and the list already shows the new status, so the same
    // line cannot be revoked again by a second click.
    EXPECT_FALSE(w.cmdOption[1]->isEnabled());
    EXPECT_EQ(w.mshflexList->TextMatrix(ListRow(w, "C90T"), wl::Status).trimmed(), "REVOKED");
}

// The refusals of the revoke: the statuses as the window compares them, without a sign-in; a sign-in left empty
// changes nothing and says nothing; a line processed since the list was read stays processed.
TEST_F(WalkInWindow, RevokeRefusals)
{
    // The last field is the status expected in the table afterwards, with NULL read as empty. The
    // first case changes only the list's cell to Given while the table still holds no status, so
    // its refusal must come from the cell. The last case is the reverse: the cell is blank, the
    // table holds P, and the refusal must come from the table after the sign-in.
    struct Case {
        const char* number;
        QString status; // written into the list's status cell; empty: as listed
        bool signIn;
        QString message;
        QString stored;
    } cases[] = {
        {"C90T", "Given", false, "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.", ""},
        {"C92T", "", false, "Can't revoke this Assessment! It is already been REVOKED.", "R"},
        {"C90T", "", false, "", ""},
        // The list still shows the line waiting; the cashier processed it since.
        {"C91T", " ", true, "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.", "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.status.toStdString());
        prompts_.Clear();
        auto& w = OpenWalkIn();
        w.Command1[3]->click();
        const int row = ListRow(w, c.number);
        ASSERT_GE(row, 1);
        w.mshflexList->setRow(row);
        // An empty status leaves the cell as listed; the single blank of the last case is not
        // empty and does overwrite the cell.
        if (!c.status.isEmpty())
            w.mshflexList->setTextMatrix(row, wl::Status, c.status);
        if (c.signIn)
            QueueSignIn();
        else
            prompts_.OnModal([](QDialog& d) { d.reject(); });
        w.mshflexList_DblClick();
        if (c.message.isEmpty())
            EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.LastText().toStdString();
        else
            EXPECT_EQ(prompts_.LastText(), c.message);
        // The rejecting script must still be waiting, which proves that the refusal came before
        // any sign-in dialog. The silent case is left out because its dialog did open and used the
        // script up.
        if (!c.signIn && !c.message.isEmpty())
            EXPECT_EQ(prompts_.Pending(), 1) << "no sign-in was asked";
        EXPECT_EQ(Scalar("SELECT ISNULL(RecordStatus, '') FROM BILLING..tbCashAssessment WHERE AssessNum = ?",
                         {QString::fromLatin1(c.number)}),
                  c.stored);
        prompts_.Clear();
    }
}

// The cashier processes the assessment, or another station revokes it, while this station is in the revoke's
// sign-in: the status is read again inside the revoke's transaction and the line keeps what the other side wrote.
TEST_F(WalkInWindow, ALineProcessedOrRevokedDuringTheSignInIsNotRevoked)
{
    struct Case {
        const char* status;
        const char* message;
    } cases[] = {{"P", "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER."},
                 {"R", "Can't revoke this Assessment! It is already been REVOKED."}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        // The previous round left its status on the line, so it is set back to pending; otherwise
        // the second round would be refused before the sign-in opened.
        Exec("UPDATE BILLING..tbCashAssessment SET RecordStatus = NULL WHERE AssessNum = 'C90T'");
        prompts_.Clear();
        auto& w = OpenWalkIn();
        w.Command1[3]->click();
        w.mshflexList->setRow(ListRow(w, "C90T"));
        w.mshflexList_Click();
        // The other connection writes its status while the sign-in is open, after the window has
        // already taken the line for pending. Only a second look at the table can notice it.
        QueueSignInAfter([&](db::Connection& other) {
            other.Execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = ? WHERE AssessNum = 'C90T'"),
                          {QString::fromLatin1(k.status)});
        });
        w.cmdOption[1]->click();
        EXPECT_EQ(prompts_.LastText(), QString::fromLatin1(k.message));
        // The value expected is P/ or R/ with nothing after the slash: the other side's status
        // stands and this station's user was not written as the revoker.
        EXPECT_EQ(Scalar("SELECT CONCAT(RecordStatus, '/', ISNULL(RevokeBy, '')) FROM BILLING..tbCashAssessment "
                         "WHERE AssessNum = 'C90T'"),
                  QString::fromLatin1(k.status) + "/");
    }
}

// A typed a must arrive as A, and Enter must bring up the grid's editor, so the entry can go on
// without the mouse.
TEST_F(WalkInWindow, NameBoxUpperCasesAndEnterMovesToTheGrid)
{
    auto& w = OpenWalkIn();
    w.txtName->setFocus();
    testsupport::PressKey(w.txtName, Qt::Key_A, "a");
    EXPECT_EQ(w.txtName->text(), "A");
    testsupport::PressKey(w.txtName, Qt::Key_Return, "\r");
    EXPECT_FALSE(w.Entry().Entry().txtEntry()->isHidden());
}

TEST_F(WalkInWindow, IgnoreEmptiesTheGridAndDeleteAsksFirst)
{
    auto& w = OpenWalkIn();
    Lines(w, {kNebulization, kBiogesic});
    w.mshflexEntry->setRow(1);
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Are you sure to delete the request?");
    // With row 1 deleted, the second line moves up and is renumbered: BIOGESIC stands in row 1
    // with number 1, not its former 2.
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, wg::ItemCode), "0012");
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, wg::Number), "1");
    // NextRowNo has to keep pointing at the last row after a deletion; a stale value would point
    // past the end of the grid.
    EXPECT_EQ(w.Entry().Entry().NextRowNo, w.mshflexEntry->Rows() - 1);

    // No answer is queued for this click. The grid goes back to the heading and one blank row, and
    // NextRowNo back to 1.
    w.Command1[1]->click();
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, wg::ItemCode).isEmpty());
    EXPECT_EQ(w.Entry().Entry().NextRowNo, 1);
}

} // namespace
