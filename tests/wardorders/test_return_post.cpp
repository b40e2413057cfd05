// The return post: every complete line under one credit memo drawn inside the save's one transaction, what each
// line writes, the slip with the memo's own lines, the number taken when the proposal was used meanwhile, the line
// question, the setting that only sends the lines to the departments, and a fault at each step leaving nothing
// written and the window as it was.

#include "ReturnFixture.h"

#include "core/modReports.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"

#include <gtest/gtest.h>

namespace {

using testsupport::PressKey;
using testsupport::kReturnVisit;
namespace rg = wardorders::rg;

// Each test enters lines, posts them through the queued sign-in and then looks at the tables.
// Where a post must fail, Written() is taken before and after and the two lists must be equal.
class ReturnPost : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        // The last report is shared by the whole program. Left from an earlier test, it would
        // spoil the checks that no slip was made and could pass for the slip of this post.
        core::CurrentReport.reset();
        core::HospitalName = QStringLiteral("DEMO HOSPITAL");
        core::HospReasonForCancel = true; // the sign-in asks the reason of a return
    }

    // Two lines: BIOGESIC 2 of C9001T (12.00) and NORVASC 1 of C9001T (38.50).
    wardorders::frmReturn& TwoLines()
    {
        wardorders::frmReturn& w = OpenReturns();
        EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("2"));
        EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0004"), QStringLiteral("1"));
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and so cannot be
        // used in a function that returns something.
        EXPECT_TRUE(w.cmdPrintSave->isEnabled());
        return w;
    }
    void Post(wardorders::frmReturn& w, const QString& reason = QStringLiteral("NOT USED"))
    {
        // Queued before the save, since the sign-in opens inside the save's handler and has to be
        // answered while that call is still running.
        QueueSignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse"), reason);
        w.cmdPrintSave_Click();
    }
    // Everything a post writes, counted.
    QStringList Written()
    {
        // The first six are row counts over all visits. On-hand stock and the counter are updated
        // in place, which no count would show, so their values are compared instead. A new table
        // in the save needs an entry here, or a partial write to it goes unnoticed.
        return {Scalar("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum IS NOT NULL"),
                Scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RevenueID IN ('PC', 'CC')"),
                Scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE StationID IS NOT NULL"),
                Scalar("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevenueID IN ('PC', 'CC')"),
                Scalar("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE RevenueID IN ('PC', 'CC')"),
                Scalar("SELECT COUNT(*) FROM INVENTORY..tbInvCreditMemoPrint"),
                Scalar("SELECT OnHand FROM INVENTORY..tbInvOnHand WHERE LocationID = '20' AND ItemID = 'PH0001'"),
                Counter()};
    }
};

// Follows one successful post through all the tables, then the window's fresh start, the printed
// slip and the lowered limit. The values checked belong to the first line, BIOGESIC; the second is
// covered by the row counts.
TEST_F(ReturnPost, PostWritesEveryLineUnderOneCreditMemoAndShowsItsSlip)
{
    wardorders::frmReturn& w = TwoLines();
    // Read before the post, which moves the counter on.
    const QString memo = Counter();
    Post(w, QStringLiteral("EXPIRED"));
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join('|').toStdString();

    // The stock card: one credit per line, the memo's number, the slip it returns to and the gross quantity issued.
    const db::Recordset card = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemID, RefNum, Quantity, Amount, TransType, QtyIssued, LocationID, RevenueID, UserID, "
                       "Remarks FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ? ORDER BY SequenceNumber"),
        {memo});
    ASSERT_EQ(card.RecordCount(), 2);
    EXPECT_EQ(card.Text("ItemID"), "PH0001");
    EXPECT_EQ(card.Text("RefNum"), "C9001T");
    // A return is a negative movement on the stock card: 2 pieces at 6 give -2 and -12. The stock
    // itself rises, from 250 to 252.
    EXPECT_DOUBLE_EQ(card.Value("Quantity").toDouble(), -2);
    EXPECT_DOUBLE_EQ(card.Value("Amount").toDouble(), -12);
    EXPECT_EQ(card.Text("TransType"), "C");
    EXPECT_DOUBLE_EQ(card.Value("QtyIssued").toDouble(), 10);
    EXPECT_EQ(card.Text("LocationID"), "20");
    EXPECT_EQ(card.Text("RevenueID"), "PC");
    EXPECT_EQ(card.Text("UserID"), "NURSE1");
    EXPECT_EQ(card.Text("Remarks"), "EXPIRED");
    EXPECT_EQ(Scalar("SELECT OnHand FROM INVENTORY..tbInvOnHand WHERE LocationID = '20' AND ItemID = 'PH0001'"), "252");
    // The departments' request file, the log book, the bill adjustments, all under the memo.
    const db::Recordset sent = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemID, QtyIssued, Quantity, Amount, ChargeSlip, UserID, StationID "
                       "FROM STATION..tbNurseCommunicationFile WHERE CreditMemoNum = ? AND RevenueID = 'PC' ORDER BY ItemID"),
        {memo});
    ASSERT_EQ(sent.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(sent.Value("QtyIssued").toDouble(), 10);
    // The departments get the same return with positive figures, so the sign must not be carried
    // over from the stock card.
    EXPECT_DOUBLE_EQ(sent.Value("Quantity").toDouble(), 2);
    EXPECT_DOUBLE_EQ(sent.Value("Amount").toDouble(), 12);
    EXPECT_EQ(sent.Text("ChargeSlip"), "C9001T");
    EXPECT_EQ(sent.Text("StationID"), "ER");
    // These negative rows are what later entries count against the issue, as the last check of
    // this test shows.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE CreditMemoNum = ? AND Quantity < 0", {memo}), 2);
    // In the bill adjustments the reference is the memo's number, not the slip that the items were
    // issued on.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE RefNum = ? AND RevenueID = 'PC' "
                    "AND Remarks = 'EXPIRED'",
                    {memo}),
              2);
    // The counter moved past the memo; the window starts over with the next number.
    EXPECT_EQ(Counter(), QString::number(memo.toLongLong() + 1));
    EXPECT_EQ(w.lblPatInfo[5]->text(), " " + Counter());
    EXPECT_TRUE(w.flexMSEntry->TextMatrix(1, rg::Code).isEmpty());
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());
    // The flag is down again once the window has started over, so after the call it cannot be used
    // to tell whether the post went through.
    EXPECT_FALSE(w.Saved());

    // The slip: its parameters and only its own lines.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("CMSlip.rpt"));
    ASSERT_EQ(core::CurrentReport->ParameterCount(), 11);
    // A parameter that was not set gives an empty text here, so the check fails with a readable
    // difference.
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    EXPECT_EQ(param(1), kReturnVisit);
    EXPECT_EQ(param(3), "00001001");
    EXPECT_EQ(param(4), "INITIAL");
    EXPECT_EQ(param(6), "NURSE1");
    EXPECT_EQ(param(7), memo);
    EXPECT_EQ(param(8), "DEMO HOSPITAL");
    EXPECT_EQ(param(10), "EXPIRED");
    // The slip names an item by generic name and strength with the brand in brackets, unlike the
    // grid's BIOGESIC 500 MG TABLET.
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_TRUE(texts.contains("PARACETAMOL 500 MG TABLET (BIOGESIC)")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("AMLODIPINE 10 MG TABLET (NORVASC)"));

    // What the issue may still take back is less now.
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("9"));
    EXPECT_EQ(prompts_.LastText(), "Quantity returned is greater than quantity issued.");
}

// With a proposal p, p stands on the stock card and p + 1 in the request file. The post has to
// look in both, takes p + 2 and leaves the counter at p + 3.
TEST_F(ReturnPost, AProposedNumberTakenMeanwhileGivesTheFirstFreeNumberToEveryRowAndTheSlip)
{
    // The window is opened before the numbers are used up, so it still holds the proposal that is
    // no longer free.
    wardorders::frmReturn& w = TwoLines();
    const qint64 proposed = Counter().toLongLong();
    // Another station used the proposal and the next number.
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemID, CreditMemoNum, Quantity) VALUES "
                        "('000090002B', 'PH0001', ?, -1)"),
         {QString::number(proposed)});
    // This number is in the request file only, so a search of the stock card alone would take it
    // and mix two visits under one memo.
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNUM, RevenueID, ItemID, CreditMemoNum) VALUES "
                        "('000090002B', 'PC', 'PH0001', ?)"),
         {QString::number(proposed + 1)});
    Post(w);
    const QString memo = QString::number(proposed + 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND CreditMemoNum = ?",
                    {kReturnVisit, memo}),
              2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNUM = ? AND CreditMemoNum = ?",
                    {kReturnVisit, memo}),
              2);
    // The rows for the slip must carry the new number too. With the proposal left in them, the
    // slip would not find its lines.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvCreditMemoPrint WHERE RefNum = ?", {memo}), 2);
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(core::CurrentReport->ParameterValue(7).value_or(QVariant()).toString(), memo);
    EXPECT_EQ(Counter(), QString::number(proposed + 3));
}

// A line with a code but no quantity is not passed over in silence. The user chooses between going
// back to complete it and posting the rest without it.
TEST_F(ReturnPost, ANamedLineWithoutAQuantityAsksAndNoPostsTheOthers)
{
    wardorders::frmReturn& w = TwoLines();
    EnterLine(w, QStringLiteral("C9002T"), QStringLiteral("PH0001")); // line 3 without a quantity
    const QStringList before = Written();
    const QString question =
        "Row 3 can't be saved. Please enter the quantity to be returned. Do you want to enter the quantity now?";
    // Yes: back to the grid, nothing written.
    QueueSignIn();
    prompts_.Answer(ui::Answer::Yes);
    w.cmdPrintSave_Click();
    EXPECT_EQ(prompts_.LastText(), question);
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(w.flexMSEntry->TextMatrix(3, rg::Code), "PH0001");
    // No: the two complete lines are posted.
    prompts_.Clear();
    QueueSignIn();
    prompts_.Answer(ui::Answer::No);
    // The same lines are posted again with the other answer, so the first attempt must have left
    // the window ready for another save.
    w.cmdPrintSave_Click();
    EXPECT_EQ(prompts_.Texts(), QStringList({question}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND CreditMemoNum IS NOT NULL",
                    {kReturnVisit}),
              2);
}

TEST_F(ReturnPost, GivingUpTheSignInWritesNothing)
{
    wardorders::frmReturn& w = TwoLines();
    const QStringList before = Written();
    // Rejecting the dialog is the same as closing the sign-in without signing. The save then asks
    // once more, and No ends it with the lines kept and the button still enabled.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    prompts_.Answer(ui::Answer::No);
    w.cmdPrintSave_Click();
    EXPECT_EQ(prompts_.LastText(), "Selected transaction(s) will not be saved. \nAre you sure you want to return this "
                                   "medicine(s)?");
    EXPECT_EQ(Written(), before);
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());
}

TEST_F(ReturnPost, ASignerWithoutTheRequestRightCannotPost)
{
    wardorders::frmReturn& w = TwoLines();
    const QStringList before = Written();
    // The rights are changed after the lines have been entered, so the refusal comes at the post.
    // The signer's lines stay in the grid.
    Rights(QStringLiteral("|3|6"));
    Post(w);
    EXPECT_EQ(prompts_.LastText(), "Sorry, you don't have access right to post returned medicines or supplies.");
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(w.flexMSEntry->TextMatrix(1, rg::Code), "PH0001");
}

TEST_F(ReturnPost, WithoutDirectReturnsOnlyTheDepartmentsAreSentTheLines)
{
    Parameter(QStringLiteral("NoDirectReturnSupplies"), QStringLiteral("1"));
    // Stops here if the setting has not reached the program; otherwise the rest would examine an
    // ordinary post and fail for the wrong reason.
    ASSERT_TRUE(core::AppParams.NoDirectReturnSupplies());
    // These are medicines, so the setting holds for both kinds despite its name.
    wardorders::frmReturn& w = TwoLines();
    const QString memo = Counter();
    Post(w);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE CreditMemoNum = ?", {memo}), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum IS NOT NULL"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE RevenueID = 'PC'"), 0);
    EXPECT_FALSE(core::CurrentReport) << "no slip";
    // The number counts as used although the stock card and the bill know nothing of it, because
    // the request file carries it.
    EXPECT_EQ(Counter(), QString::number(memo.toLongLong() + 1));
    EXPECT_EQ(w.lblPatInfo[5]->text(), " " + Counter());
    // The next post takes the next number though the stock card carries neither.
    EnterLine(w, QStringLiteral("C9002T"), QStringLiteral("PH0001"), QStringLiteral("1"));
    Post(w);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE CreditMemoNum = ?",
                    {QString::number(memo.toLongLong() + 1)}),
              1);
}

// In supplies mode the same post uses another location and revenue code, 21 and CC where medicines
// have 20 and PC. The amount is 4 x 8.50 = 34, negative on the stock card.
TEST_F(ReturnPost, SuppliesAreReturnedToTheCentralSupply)
{
    wardorders::frmReturn& w = OpenReturns(true);
    EnterLine(w, QStringLiteral("C9003T"), QStringLiteral("CS0003"), QStringLiteral("4"));
    const QString memo = Counter();
    Post(w);
    const db::Recordset card = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT LocationID, RevenueID, Amount FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ?"), {memo});
    ASSERT_EQ(card.RecordCount(), 1);
    EXPECT_EQ(card.Text("LocationID"), "21");
    EXPECT_EQ(card.Text("RevenueID"), "CC");
    EXPECT_DOUBLE_EQ(card.Value("Amount").toDouble(), -34);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE CreditMemoNum = ? AND RevenueID = 'CC'",
                    {memo}),
              1);
}

// A refusal at each step of the save: the error box, nothing written (the counter included), the lines as typed.
TEST_F(ReturnPost, AFaultAtAnyStepLeavesNothingWrittenAndTheLinesAsTyped)
{
    const struct {
        const char* database;
        const char* table;
        const char* event;
    } steps[] = {{"INVENTORY", "tbInvStockcard", "INSERT"},          {"STATION", "tbNurseLogBook", "UPDATE"},
                 {"STATION", "TBNURSECOMMUNICATIONFILE", "INSERT"},  {"STATION", "tbNurseLogBook", "INSERT"},
                 {"BILLING", "tbBillAdjustInfo", "INSERT"},          {"INVENTORY", "tbInvStockcard", "UPDATE"},
                 {"INVENTORY", "tbInvCreditMemoCounter", "UPDATE"},  {"INVENTORY", "tbInvCreditMemoPrint", "INSERT"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.table) + " " + s.event);
        prompts_.Clear();
        wardorders::frmReturn& w = TwoLines();
        const QString proposal = w.lblPatInfo[5]->text();
        // Taken anew in each round before the refusal is set up, so the comparison covers this
        // round's post and nothing else.
        const QStringList before = Written();
        Refuse(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.event));
        Post(w, QStringLiteral("EXPIRED"));
        // Dropped before the first check, since a failing ASSERT ends the test and would leave the
        // refusal in the database.
        DropTriggers();
        EXPECT_EQ(Written(), before);
        ASSERT_FALSE(prompts_.Texts().isEmpty());
        // The word comes from the refusal set up above, so this tells the intended fault from a
        // post that stopped early for some other reason.
        EXPECT_TRUE(prompts_.LastText().contains("refused")) << prompts_.LastText().toStdString();
        EXPECT_EQ(w.flexMSEntry->TextMatrix(1, rg::Code), "PH0001");
        EXPECT_EQ(w.flexMSEntry->TextMatrix(2, rg::QtyReturned), "1");
        // The number was not used up, so the window goes on showing the same proposal and the user
        // can simply save again.
        EXPECT_EQ(w.lblPatInfo[5]->text(), proposal);
        EXPECT_FALSE(w.Saved());
        // The report is reset once per test, not per round, so a slip made in one round would also
        // show up in those after it.
        EXPECT_FALSE(core::CurrentReport);
    }
}

// The account is still open when the save begins and is closed while the sign-in is on the screen.
// A check made before the sign-in alone would let the post through, so the account has to be
// looked at again afterwards.
TEST_F(ReturnPost, AnAccountClosedByAnotherStationDuringTheSignInIsRefusedAtThePostWithItsNotice)
{
    wardorders::frmReturn& w = TwoLines();
    const QStringList before = Written();
    prompts_.OnModal([this](QDialog& d) {
        OtherStation(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ?"),
                     {kReturnVisit});
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        // The reason box is not there in every sign-in, so the pointer is tested before use.
        if (f.txtRemarks)
            f.txtRemarks->setPlainText(QStringLiteral("EXPIRED"));
        // Comes last, as it ends the dialog: the account must already be closed and the fields
        // filled by then.
        f.cmdOK->click();
    });
    w.cmdPrintSave_Click();
    EXPECT_TRUE(prompts_.LastText().startsWith("The patient's account has already been closed.")) << prompts_.LastText().toStdString();
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(w.flexMSEntry->TextMatrix(2, rg::QtyReturned), "1");
    EXPECT_FALSE(core::CurrentReport) << "no slip";
}

// The 4 was within the limit when it was entered. Another return of 3 then leaves too little on
// the issue, so the quantity has to be checked again at the post and not only in the cell.
TEST_F(ReturnPost, AReturnOfTheSameIssueByAnotherStationMeanwhileIsRefusedAtThePost)
{
    wardorders::frmReturn& w = OpenReturns();
    EnterLine(w, QStringLiteral("C9001T"), QStringLiteral("PH0004"), QStringLiteral("4"));
    Exec(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, RevenueID, ItemID, ReferenceNum, Quantity, Amount, "
                        "CreditMemoNum) VALUES (?, 'PC', 'PH0004', 'C9001T', -3, 115.5, '40000')"),
         {kReturnVisit});
    // Taken after the other station's return, which itself adds a row that is counted here. Taken
    // earlier, the lists would differ even though this post wrote nothing.
    const QStringList before = Written();
    Post(w);
    EXPECT_TRUE(prompts_.LastText().startsWith("Quantity returned is greater than quantity issued.")) << prompts_.LastText().toStdString();
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(w.flexMSEntry->TextMatrix(1, rg::QtyReturned), "4");
}

} // namespace
