// The clinical departments' assessment window: the save under one "ER" number in one transaction (lines, oxygen
// log, print buffer), its refusals, a fault at each step, the slip; the list of assessments entered; the reprint
// and the revoke with their refusals.

#include "ClinicalWindowFixture.h"

#include "core/frmTransaction_UserValidation.h"
#include "platform/reports/ReportPages.h"

#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using assessments::frmAssessmentClinical;

class ClinicalWindow : public ClinicalWindowTest {
protected:
    // Signs in and fills in the reason when the dialog opens. The texts are captured by value,
    // because the handler runs later, inside the click that opens the sign-in.
    void QueueSignInWithReason(const QString& user, const QString& password, const QString& reason)
    {
        prompts_.OnModal([=](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.txtRemarks->setPlainText(reason);
            f.cmdOK->click();
        });
    }
    // Finds the first list row with the item, starting below the heading, and gives -1 when there
    // is none. The list is read again after an action, so look the row up anew before each click.
    int ListRowOf(const frmAssessmentClinical& w, const QString& item)
    {
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, cl::ItemCode) == item)
                return r;
        return -1;
    }
    // The handler works on the grid's current row, so the row is set first, as a real click would
    // do.
    void ClickList(frmAssessmentClinical& w, int row)
    {
        w.mshflexList->setRow(row);
        w.mshflexList_Click();
    }
};

TEST_F(ClinicalWindow, SaveWritesEveryRowUnderOneNumberWithItsOxygenLogAndPrintsItsOwnSlip)
{
    // Another assessment waits in the shared print buffer.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERAssessPrint (AssessNum, ItemID, Description, Quantity, Amount, "
                        "PrintDate) VALUES ('ER77', 'Z9', 'OTHER STATION', 1, 9, GETDATE())"));
    frmAssessmentClinical& w = OpenClinical();
    EXPECT_FALSE(w.txtMessage->isHidden()) << "no assessment yet";
    TypeAssessment(w);
    // Cleared so that a report found afterwards can only come from this save.
    core::CurrentReport.reset();
    Save(w);

    ASSERT_EQ(w.LastAssessmentNumber(), "ER500") << prompts_.Texts().join(" | ").toStdString();
    // The counter holds the next number to hand out: 500 was used for this save and 501 is stored.
    EXPECT_EQ(AssessCounter(), "501");
    EXPECT_FALSE(core::SlipNumberDrawn);
    // Read in the order the lines were written, so the first record is row 1 of the grid. ISNULL
    // makes an unset remark or specimen compare as empty text.
    const db::Recordset lines = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RevenueID, ItemID, Quantity, Amount, HospNum, PatientName, UserID, StationID, "
                       "ISNULL(LabRemarks, '') AS LabRemarks, ISNULL(LabSpecimen, '') AS LabSpecimen FROM "
                       "BILLING..tbCashAssessment WHERE AssessNum = 'ER500' AND IdNum = ? ORDER BY AssessLineID"),
        {kVisit});
    ASSERT_EQ(lines.RecordCount(), 3);
    EXPECT_EQ(lines.Text(QStringLiteral("ItemID")), "L01");
    EXPECT_EQ(lines.Text(QStringLiteral("LabSpecimen")), "S2");
    EXPECT_EQ(lines.Text(QStringLiteral("LabRemarks")), "FASTING");
    EXPECT_EQ(lines.Text(QStringLiteral("HospNum")), kHosp);
    EXPECT_EQ(lines.Text(QStringLiteral("UserID")), "NURSE1");
    EXPECT_EQ(lines.Text(QStringLiteral("StationID")), "ER");
    EXPECT_EQ(Lines(QStringLiteral("AssessNum = 'ER500' AND RevenueID = 'OX' AND Quantity = 250 AND Amount = 25")), 1);
    // The oxygen row's tank reading under the assessment number; no other row has one.
    const db::Recordset oxygen = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RefNum, InitialReading, LastReading, TankNo FROM STATION..tbNurseOxygenMonitoring "
                       "WHERE IdNum = ?"),
        {kVisit});
    ASSERT_EQ(oxygen.RecordCount(), 1);
    EXPECT_EQ(oxygen.Text(QStringLiteral("RefNum")), "ER500");
    EXPECT_EQ(oxygen.Value(QStringLiteral("InitialReading")).toDouble(), 2000);
    EXPECT_EQ(oxygen.Value(QStringLiteral("TankNo")).toInt(), 7);

    // The slip: 17 parameters, the remarks of every row, its own lines only; the other assessment's stay.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Assessment_Slip_BlankForm.rpt"));
    // Must hold before the parameters are read by position below.
    ASSERT_EQ(core::CurrentReport->ParameterCount(), 17);
    EXPECT_EQ(Param(0), "ER500");
    EXPECT_EQ(Param(3), "34 / M");
    EXPECT_EQ(Param(5), "PERSONAL");
    EXPECT_EQ(Param(7), kVisit);
    EXPECT_EQ(Param(13), "(NURSE1) " + core::ValidatedUserName);
    EXPECT_EQ(Param(15), "ORIGINAL COPY");
    // One entry for each row in grid order. A row without remarks still gets its department,
    // followed by nothing.
    EXPECT_EQ(Param(16), "FOR LB: FASTING, FOR XR: , FOR OX: ");
    EXPECT_EQ(core::ClinAssessRemarks, Param(16));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER500'")), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER77'")), 1);
    // The counts above cover the buffer table. Rendering the report also shows that the other
    // assessment's line, still in that table, does not reach the paper.
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_FALSE(texts.contains("OTHER STATION"));

    // The grid starts again; the list shows the three lines, still open.
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::DeptCode).isEmpty());
    EXPECT_TRUE(w.txtMessage->isHidden());
    ASSERT_EQ(w.mshflexList->Rows(), 4);
    const int lab = ListRowOf(w, "L01");
    ASSERT_GT(lab, 0);
    EXPECT_EQ(w.mshflexList->TextMatrix(lab, cl::DeptCode), "LB");
    EXPECT_EQ(w.mshflexList->TextMatrix(lab, cl::AssessNum), "ER500");
    EXPECT_EQ(w.mshflexList->TextMatrix(lab, cl::Status), "");
    EXPECT_EQ(w.mshflexList->TextMatrix(lab, cl::Remarks), "FASTING");

    // The next save draws the next number.
    Line(w, 1, {"XR", "X01", "CHEST PA", "1", "300", "300"});
    Save(w);
    EXPECT_EQ(w.LastAssessmentNumber(), "ER501");
}

// Another station takes the stock while the nurse is in the sign-in: the save asks the stock again inside its
// transaction, writes nothing, draws no number and keeps the grid as typed.
TEST_F(ClinicalWindow, StockTakenDuringTheSignInIsCaughtInsideTheSave)
{
    Hospital({{"clientname", ""}, {"AllowZeroOnHand", 1}, {"IsShowAmount", 1}});
    Exec(QStringLiteral("DELETE FROM INVENTORY..tbInvOnHand WHERE ItemID = 'PH0003'"));
    // A single stock row of 5 replaces whatever the demo data held. The 2 requested are covered
    // when the save starts.
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'PH0003', 5)"));
    frmAssessmentClinical& w = OpenClinical();
    Line(w, 1, {"PH", "PH0003", "PARACETAMOL 500MG", "2", "15", "30"});
    // Line fills only the visible cells. The location marks the row as a stock line and says which
    // stock is asked.
    w.mshflexEntry->setTextMatrix(1, cg::InvLocationID, "21");
    const QStringList typed = Cells(w);
    // The update goes through a second connection while the sign-in is open. The stock falls from
    // 5 to 1, so the 2 requested passed before the sign-in and fail after it.
    QueueSignInAfter([](db::Connection& other) {
        other.Execute(QStringLiteral("UPDATE INVENTORY..tbInvOnHand SET OnHand = 1 WHERE ItemID = 'PH0003'"));
    });
    w.Command1[0]->click();
    EXPECT_EQ(prompts_.LastText(), "PARACETAMOL 500MG: Stock is not enough for the quantity entered. Remaining stock is: 1");
    EXPECT_TRUE(w.LastAssessmentNumber().isEmpty());
    // A counter still at 500 shows that the refusal left no gap in the numbers.
    EXPECT_EQ(AssessCounter(), "500");
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(Cells(w), typed);
}

TEST_F(ClinicalWindow, AFaultAtEachSaveStepLeavesNothingAndTheGridAsTyped)
{
    // The four tables a save writes to: the counter, the lines, the oxygen log and the print
    // buffer. The later the refused table, the more earlier work has to be undone.
    struct Step {
        const char* database;
        const char* table;
        const char* event;
    } steps[] = {{"PATIENT_DATA", "tbERChargeSlip", "UPDATE"},
                 {"BILLING", "tbCashAssessment", "INSERT"},
                 {"STATION", "tbNurseOxygenMonitoring", "INSERT"},
                 {"PATIENT_DATA", "tbERAssessPrint", "INSERT"}};
    frmAssessmentClinical& w = OpenClinical();
    TypeAssessment(w);
    const QStringList typed = Cells(w);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.table);
        // Makes the one table refuse the one kind of write, so the save fails at exactly that
        // step.
        Refuse(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.event));
        prompts_.Clear();
        Save(w);
        // Removed before the next pass, so one table refuses at a time and the last save below
        // meets none.
        DropTriggers();
        EXPECT_EQ(Lines(), 0);
        EXPECT_EQ(AssessCounter(), "500");
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring")), 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint")), 0);
        // The same window goes through all four faults. The typed rows have to survive each of
        // them, since they are not typed again.
        EXPECT_EQ(Cells(w), typed);
        EXPECT_FALSE(core::SlipNumberDrawn);
        EXPECT_TRUE(w.LastAssessmentNumber().isEmpty());
        EXPECT_EQ(prompts_.Texts().size(), 1) << "the error box, after the rollback";
    }
    // With the faults gone the same rows are saved under ER500, so the four failed attempts used
    // up no number.
    Save(w);
    EXPECT_EQ(w.LastAssessmentNumber(), "ER500");
    EXPECT_EQ(Lines(), 3);
}

TEST_F(ClinicalWindow, WithoutACounterRowTheSaveIsRefusedAndNothingPrints)
{
    // Without a row there is no number to draw. The save has to stop there and not write lines
    // without one.
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
    frmAssessmentClinical& w = OpenClinical();
    TypeAssessment(w);
    const QStringList typed = Cells(w);
    core::CurrentReport.reset();
    Save(w);
    EXPECT_EQ(prompts_.LastText(),
              "There is no assessment counter (PATIENT_DATA..tbERChargeSlip has no row). Nothing was saved.");
    EXPECT_EQ(Lines(), 0);
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_FALSE(core::SlipNumberDrawn);
    EXPECT_EQ(Cells(w), typed);
}

TEST_F(ClinicalWindow, TheChecksRefuseBeforeAnythingIsAsked)
{
    struct Case {
        const char* name;
        // Rows in the order department, code, description, quantity, price, amount. The duplicate
        // case has quantities 1 and 2, which shows that the quantity does not make two rows
        // different. The last case lacks price and amount, so its row is named in the message and
        // not silently left out of the save.
        std::vector<AssessLine> lines;
        const char* message;
    } cases[] = {
        {"blank grid", {}, "Can't save a blank data! Please enter charges first."},
        {"no description in any row", {{"LB", "", "", "", "", ""}}, "Can't save a blank data! Please enter charges first."},
        {"a description without quantity",
         {{"XR", "X01", "CHEST PA", "1", "300", "300"}, {"LB", "L01", "CBC", "", "200", ""}},
         "Please enter quantity to request for CBC."},
        {"duplicate rows",
         {{"XR", "X01", "CHEST PA", "1", "300", "300"}, {"XR", "X01", "CHEST PA", "2", "300", "600"}},
         "Please double-check list for duplicate items."},
        {"a row that would be dropped",
         {{"XR", "X01", "CHEST PA", "1", "300", "300"}, {"MD", "1001", "SANTOS, JOSE", "1", "", ""}},
         "Row 2 (SANTOS, JOSE) is not complete. Please complete or delete it before saving."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmAssessmentClinical& w = OpenClinical();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            Line(w, int(i) + 1, c.lines[i]);
        prompts_.Clear();
        w.Command1[0]->click();
        // The whole list is compared, so a second message would fail the case as well as a wrong
        // one.
        EXPECT_EQ(prompts_.Texts(), QStringList{c.message});
        EXPECT_EQ(prompts_.Shown().size(), 1u) << "no sign-in";
        EXPECT_EQ(Lines(), 0);
        EXPECT_EQ(AssessCounter(), "500");
    }
    // A row whose price and amount are "0" is complete and saved; the empty last row is no duplicate.
    frmAssessmentClinical& w = OpenClinical();
    // The text "0" counts as a value where an empty cell does not. The doctor's row above was
    // refused for empty cells, and this one is saved with amount 0.
    Line(w, 1, {"MD", "1001", "SANTOS, JOSE", "1", "0", "0"});
    Save(w);
    EXPECT_EQ(Lines(QStringLiteral("AssessNum = 'ER500' AND Amount = 0")), 1);
}

TEST_F(ClinicalWindow, ReprintRefusesARevokedLineAndPrintsTheAssessmentsOwnLines)
{
    SavedLine("ER10", "LB", "L01", QString(), "FASTING");
    SavedLine("ER10", "XR", "X01");
    SavedLine("ER11", "US", "US001", "R");
    frmAssessmentClinical& w = OpenClinical();
    ASSERT_EQ(w.mshflexList->Rows(), 4);
    // The buttons wait for a chosen row. The click on the list below is what enables the reprint.
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());

    // Revoked in the list: refused before the sign-in.
    ClickList(w, ListRowOf(w, "US001"));
    EXPECT_TRUE(w.cmdOption[0]->isEnabled());
    prompts_.Clear();
    w.cmdOption[0]->click();
    EXPECT_EQ(prompts_.Texts(), QStringList{"Can't reprint this asssessment! It is already been REVOKED."});
    EXPECT_EQ(prompts_.Shown().size(), 1u) << "no sign-in";

    // Revoked at another station since the list was read: refused as well.
    Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'R' WHERE ItemID = 'X01'"));
    ClickList(w, ListRowOf(w, "X01"));
    prompts_.Clear();
    w.cmdOption[0]->click();
    EXPECT_EQ(prompts_.Texts(), QStringList{"Can't reprint this asssessment! It is already been REVOKED."});
    // Put back, so both lines of ER10 are open for the reprint below.
    Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = NULL WHERE ItemID = 'X01'"));

    // A reprint: the assessment's lines and remarks, the reprinted copy; another assessment's buffer lines stay.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERAssessPrint (AssessNum, ItemID, Quantity, Amount, PrintDate) "
                        "VALUES ('ER12', 'Z9', 1, 9, GETDATE())"));
    // One line is chosen, but the reprint covers its whole assessment: the slip names LB and XR,
    // and two lines go to the buffer.
    ClickList(w, ListRowOf(w, "L01"));
    core::CurrentReport.reset();
    QueueSignIn();
    w.cmdOption[0]->click();
    ASSERT_TRUE(core::CurrentReport) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Param(0), "ER10");
    // The time on the slip is that of the saved assessment, not of the reprint.
    EXPECT_EQ(Param(8), "03/07/2026 09:15:00 AM");
    EXPECT_EQ(Param(13), "NURSE1");
    EXPECT_EQ(Param(15), "REPRINTED COPY");
    EXPECT_EQ(Param(16), "FOR LB: FASTING, FOR XR: ");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER10'")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER12'")), 1);
}

TEST_F(ClinicalWindow, RevokeRefusalsAndTheRightOfTheUserWhoSignsIn)
{
    // This user can sign in but has no right to revoke, so the refusal below is about the right
    // and not about the password.
    session_.AddUser(QStringLiteral("NURSE2"), QStringLiteral("nurse2"));
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1},
              {"IsAllowEntryOfReasonForCancellation", 1}});
    // One line for each state: P is processed by the cashier, R is revoked, and US001 without a
    // status is still open.
    SavedLine("ER10", "LB", "L01", "P");
    SavedLine("ER10", "XR", "X01", "R");
    SavedLine("ER11", "US", "US001");
    frmAssessmentClinical& w = OpenClinical();
    struct Refused {
        const char* item;
        const char* message;
    } refused[] = {{"L01", "Can't revoke this assessment! It is already been PROCESSED BY the CASHIER."},
                   {"X01", "Can't revoke this asssessment! It is already been REVOKED."}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.item);
        ClickList(w, ListRowOf(w, r.item));
        prompts_.Clear();
        // No answer and no sign-in are queued, so a revoke that went past the status check would
        // show more than the one message.
        w.cmdOption[1]->click();
        EXPECT_EQ(prompts_.Texts(), QStringList{r.message}) << "refused before the question";
    }

    // No: the list is read again, nothing else.
    const int open = ListRowOf(w, "US001");
    ClickList(w, open);
    prompts_.Clear();
    // No answer is queued, and the question then counts as No. The line keeps its empty status.
    w.cmdOption[1]->click();
    EXPECT_EQ(prompts_.Texts(), QStringList{"Are you sure you want to revoke WHOLE ABDOMEN?"});
    EXPECT_EQ(Lines(QStringLiteral("ItemID = 'US001' AND RecordStatus IS NULL")), 1);

    // A user without right "22" signs in: refused after the sign-in, nothing written.
    ClickList(w, ListRowOf(w, "US001"));
    // The question is answered first and the sign-in follows. The right is checked for the user
    // who signs in there, whoever opened the window.
    prompts_.Clear();
    prompts_.Answer(ui::Answer::Yes);
    QueueSignInWithReason(QStringLiteral("NURSE2"), QStringLiteral("nurse2"), QStringLiteral("WRONG PATIENT"));
    w.cmdOption[1]->click();
    EXPECT_EQ(prompts_.LastText(), "Sorry, you don't have access right to revoke assessments.");
    EXPECT_EQ(Lines(QStringLiteral("ItemID = 'US001' AND RecordStatus IS NULL")), 1);

    // NURSE1 holds it: the line is revoked with the reason, Revoke waits for the next click.
    ClickList(w, ListRowOf(w, "US001"));
    prompts_.Answer(ui::Answer::Yes);
    QueueSignInWithReason(QStringLiteral("NURSE1"), QStringLiteral("nurse"), QStringLiteral("WRONG PATIENT"));
    // A double click on the list takes the same way as the revoke button: question, sign-in, then
    // the update.
    w.mshflexList_DblClick();
    EXPECT_EQ(Lines(QStringLiteral("ItemID = 'US001' AND RecordStatus = 'R' AND RevokeBy = 'NURSE1'")), 1)
        << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RevokeRemarks FROM BILLING..tbCashAssessment WHERE ItemID = 'US001'")),
              "WRONG PATIENT");
    // The button is disabled again after the revoke, so a row has to be clicked before another
    // one.
    EXPECT_FALSE(w.cmdOption[1]->isEnabled());
    EXPECT_EQ(w.mshflexList->TextMatrix(ListRowOf(w, "US001"), cl::Status), "REVOKED");
}

// The cashier processes the line, or another station revokes it, while the nurse is in the revoke's sign-in: the
// status is read again inside the revoke's transaction, the line keeps what the other side wrote, and the nurse
// is told why nothing was revoked.
TEST_F(ClinicalWindow, ALineProcessedOrRevokedDuringTheSignInIsNotRevokedAndTheNurseIsTold)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    SavedLine("ER11", "US", "US001");
    struct Case {
        const char* status;
        const char* message;
    } cases[] = {{"P", "Can't revoke this assessment! It is already been PROCESSED BY the CASHIER."},
                 {"R", "Can't revoke this asssessment! It is already been REVOKED."}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        // Opens the line again, since the pass before left it processed. The window opened next
        // therefore lists it as open, and the checks before the sign-in let it through.
        Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = NULL WHERE ItemID = 'US001'"));
        frmAssessmentClinical& w = OpenClinical();
        ClickList(w, ListRowOf(w, "US001"));
        prompts_.Clear();
        prompts_.Answer(ui::Answer::Yes);
        // The other side's change is made while the sign-in is open, after the first status check
        // has passed. Only a second look at the status can catch it.
        QueueSignInAfter([&](db::Connection& other) {
            other.Execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = ? WHERE ItemID = 'US001'"),
                          {QString::fromLatin1(k.status)});
        });
        w.cmdOption[1]->click();
        EXPECT_EQ(prompts_.LastText(), QString::fromLatin1(k.message));
        // RevokeBy is still NULL, which matters most in the R case: the status alone could not
        // tell the other station's revoke from one written here.
        EXPECT_EQ(Lines(QStringLiteral("ItemID = 'US001' AND RevokeBy IS NULL AND RecordStatus = '") +
                        QString::fromLatin1(k.status) + QStringLiteral("'")),
                  1);
        // The list is read again after the refusal. A processed line appears in it as "Given".
        EXPECT_EQ(w.mshflexList->TextMatrix(ListRowOf(w, "US001"), cl::Status), k.status[0] == 'P' ? "Given" : "REVOKED");
    }
}

TEST_F(ClinicalWindow, DeleteAsksAndNumbersTheRowsAgain)
{
    frmAssessmentClinical& w = OpenClinical();
    ui::FlexGrid* g = w.mshflexEntry;
    // A row with nothing in it.
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Row cannot be deleted because there are no entries yet.");

    // The only data row: emptied, its number kept.
    Line(w, 1, {"XR", "X01", "CHEST PA", "1", "300", "300"});
    // Leaves the heading and one data row. Removing that row would leave nothing to type in, so a
    // delete here empties it.
    g->setRows(2);
    g->setRow(1);
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Are you sure to delete this item?");
    EXPECT_EQ(g->TextMatrix(1, cg::Number), "1");
    EXPECT_TRUE(g->TextMatrix(1, cg::ItemCode).isEmpty());

    // One of several: removed, the rest numbered 1, 2, 3.
    Line(w, 1, {"XR", "X01", "CHEST PA", "1", "300", "300"});
    Line(w, 2, {"LB", "L01", "CBC", "1", "200", "200"});
    Line(w, 3, {"US", "US001", "WHOLE ABDOMEN", "1", "1800", "1800"});
    // Line writes cells without the steps of keyed entry, so the running row number is set by hand
    // to what typing three rows would have left.
    w.Entry().Entry().NextRowNo = 4;
    g->setRow(2);
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    // The heading, the two remaining items and the empty entry row. The entry row moves up from
    // number 4 to 3, and the next row number follows it.
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(2, cg::ItemCode), "US001");
    EXPECT_EQ((QStringList{g->TextMatrix(1, 0), g->TextMatrix(2, 0), g->TextMatrix(3, 0)}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(w.Entry().Entry().NextRowNo, 3);
}

} // namespace
