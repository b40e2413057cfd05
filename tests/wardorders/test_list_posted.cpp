// The posted-items list: a visit's issues and returns with their totals, the reprint enabled by a click on a
// returned row, and the reprint of that credit memo's slip with its own lines.

#include "ReturnFixture.h"

#include "core/modReports.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "wardorders/frmListPosted.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

using testsupport::kReturnVisit;

// PostReturn makes real returned rows through the returns window, and Open then shows them in the
// list. The two windows share core::CurrentReport, the last slip made, so it is cleared between a
// post and a reprint wherever a test must tell which of them made it.
class ListPosted : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        // A global that outlives a test; cleared so that a report found later was made by this
        // test.
        core::CurrentReport.reset();
        core::HospReasonForCancel = true;
    }
    // Mode and visit are set before Form_Load, which builds the title, headings and rows from
    // them. The caller owns the window.
    std::unique_ptr<wardorders::frmListPosted> Open(bool csr = false, const QString& visit = kReturnVisit)
    {
        auto w = std::make_unique<wardorders::frmListPosted>();
        w->isCSRMode = csr;
        w->IdNum = visit;
        w->Form_Load();
        w->show();
        return w;
    }
    // A return of BIOGESIC 2 and NORVASC 1 posted through the returns window, with a reason; its credit memo. The
    // slip the post showed is kept when asked.
    QString PostReturn(bool keepSlip = false)
    {
        wardorders::frmReturn& r = OpenReturns();
        EnterLine(r, QStringLiteral("C9001T"), QStringLiteral("PH0001"), QStringLiteral("2"));
        EnterLine(r, QStringLiteral("C9001T"), QStringLiteral("PH0004"), QStringLiteral("1"));
        // Read before the post, because this is the number the post will use for its credit memo.
        const QString memo = Counter();
        // The sign-in is queued before the click that asks for it; the third value is the reason,
        // which comes back as parameter 10 of the slip.
        QueueSignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse"), QStringLiteral("EXPIRED"));
        r.cmdPrintSave_Click();
        // A caller that keeps the slip also keeps its prompts, and has to clear both before
        // testing a reprint.
        if (keepSlip)
            return memo;
        prompts_.Clear();
        core::CurrentReport.reset();
        return memo;
    }
    // Returns the first row of that kind, starting below the heading, or -1 if there is none. The
    // comparison is exact: returns read "Returned" but issues read "ISSUED".
    static int RowOf(const wardorders::frmListPosted& w, const QString& kind)
    {
        for (int r = 1; r < w.flexMSHList->Rows(); ++r)
            if (w.flexMSHList->TextMatrix(r, 5) == kind)
                return r;
        return -1;
    }
};

TEST_F(ListPosted, ListsTheIssuesAndReturnsOfTheVisitWithTheirTotals)
{
    const QString memo = PostReturn();
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "List of Posted Medicines");
    EXPECT_EQ(w->fraList->title(), "List of Posted Medicines");
    EXPECT_EQ(w->lblPatInfo[7]->text(), " " + kReturnVisit);
    EXPECT_EQ(w->lblPatInfo[0]->text(), " 00001001");
    EXPECT_EQ(w->flexMSHList->Cols(), 14);
    EXPECT_EQ(w->flexMSHList->Rows(), 6) << "three issues and two returns";
    const int returned = RowOf(*w, "Returned");
    // RowOf gives -1 when nothing is found, which must not be used as a row below.
    ASSERT_GT(returned, 0);
    EXPECT_EQ(w->flexMSHList->TextMatrix(returned, 1), memo);
    // Issued 60.00 + 192.50 + 24.00; returned 12.00 + 38.50.
    EXPECT_EQ(w->lblTotalPosted->text(), "276.50");
    EXPECT_EQ(w->lblTotalReturn->text(), "50.50");
    EXPECT_EQ(w->lblAdjusted->text(), "0.00");
    // 276.50 posted less 50.50 returned, with nothing adjusted, leaves 226.00.
    EXPECT_EQ(w->lblTotal->text(), "226.00");
    EXPECT_FALSE(w->cmdPrint->isEnabled());

    // A click on an issue leaves the reprint disabled; on a return it enables it.
    w->flexMSHList->setRow(RowOf(*w, "ISSUED"));
    w->flexMSHList_Click();
    EXPECT_FALSE(w->cmdPrint->isEnabled());
    w->flexMSHList->setRow(returned);
    EXPECT_FALSE(w->cmdPrint->isEnabled()) << "a keyboard move does not enable it";
    w->flexMSHList_Click();
    EXPECT_TRUE(w->cmdPrint->isEnabled());

    // The supplies list has none of it.
    auto s = Open(true);
    EXPECT_EQ(s->windowTitle(), "List of Posted Supplies");
    // The heading and two supply rows; the three medicine issues and both returns are absent.
    EXPECT_EQ(s->flexMSHList->Rows(), 3);
    EXPECT_EQ(s->lblTotalReturn->text(), "0.00");
}

TEST_F(ListPosted, ReprintPrintsTheReturnedRowsCreditMemoWithItsOwnLines)
{
    const QString memo = PostReturn();
    // Another memo's print rows of the same user and visit stay out of this slip.
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvCreditMemoPrint (UserID, RefNum, Description, Quantity, Amount, "
                        "IdNum) VALUES ('NURSE1', '99999', 'OTHER MEMO', 1, 5, ?)"),
         {kReturnVisit});
    auto w = Open();
    w->flexMSHList->setRow(RowOf(*w, "Returned"));
    w->flexMSHList_Click();
    w->cmdPrint->click();
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join('|').toStdString();
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("CMSlip.rpt"));
    // A parameter without a value reads as empty text, so it fails its comparison instead of
    // throwing.
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    EXPECT_EQ(param(1), kReturnVisit);
    EXPECT_EQ(param(3), "00001001");
    EXPECT_EQ(param(5), "NURSE1") << "the encoder";
    EXPECT_EQ(param(6), "NURSE1") << "the signed-in user";
    EXPECT_EQ(param(7), memo);
    EXPECT_EQ(param(10), "EXPIRED");
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_TRUE(texts.contains("PARACETAMOL 500 MG TABLET (BIOGESIC)")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("AMLODIPINE 10 MG TABLET (NORVASC)"));
    EXPECT_FALSE(texts.contains("OTHER MEMO"));
    // Posting already wrote this memo's two lines and the reprint writes them again; a count of 2
    // shows they were replaced, not added to. The stock card keeps returned quantities as
    // negatives, hence the check for values above zero.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INVENTORY..tbInvCreditMemoPrint WHERE RefNum = ? AND Quantity > 0", {memo}), 2)
        << "the quantities stored as their absolute values";
    EXPECT_TRUE(w->cmdPrint->isEnabled());
}

TEST_F(ListPosted, TheSlipPrintedAtThePostIsThePostedMemoLineForLineAndItsReprintTheSame)
{
    // Rows of a query, one "a|b|c" text each, numbers without trailing zeros.
    const auto rows = [this](const QString& sql, const QString& memo) {
        // Numbers are parsed and written again so that columns of different types compare equal:
        // 38.50 becomes "38.5" and 12.00 becomes "12". A value such as "C9001T" does not parse and
        // stays as it is.
        QStringList lines;
        for (db::Recordset rs = session_.Conn().OpenRecordset(sql, {memo}); !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                bool number = false;
                const double value = rs.Value(i).toDouble(&number);
                cells << (number ? QString::number(value) : rs.Text(i));
            }
            lines << cells.join(u'|');
        }
        return lines;
    };
    // The slip's lines as the report reads them, and the credit the stock card holds, line by line.
    const QString slipLines = QStringLiteral("SELECT ChargeSlip, QtyIssued, Quantity, Amount FROM "
                                             "INVENTORY..tbInvCreditMemoPrint WHERE UserID = 'NURSE1' AND RefNum = ? "
                                             "ORDER BY LineID");
    const auto slip = [&](const QString& memo) { return rows(slipLines, memo); };
    // The same lines with their description, used to compare the post's slip with the reprint's;
    // the comparison with the stock card goes without it.
    const QString wholeSlip = QStringLiteral("SELECT ChargeSlip, Description, QtyIssued, Quantity, Amount FROM "
                                             "INVENTORY..tbInvCreditMemoPrint WHERE UserID = 'NURSE1' AND RefNum = ? "
                                             "ORDER BY LineID");
    const QString memo = PostReturn(true);
    ASSERT_TRUE(core::CurrentReport);
    // The slip's rows and its rendered text are taken now, because the reprint writes to the same
    // table and replaces the current report.
    const QStringList printed = slip(memo);
    const QStringList printedWhole = rows(wholeSlip, memo);
    const QStringList renderedAtPost = core::CurrentReport->Render().AllTexts();

    // The stock card holds a return as negative quantity and amount; the signs are turned here so
    // that -2 and -12 compare with the slip's 2 and 12.
    const QStringList posted =
        rows(QStringLiteral("SELECT RefNum, QtyIssued, -Quantity, -Amount FROM INVENTORY..tbInvStockcard "
                            "WHERE CreditMemoNum = ? ORDER BY SequenceNumber"),
             memo);
    EXPECT_EQ(printed, posted);
    // Fixes the figures themselves, since two empty lists would also be equal. 2 of the 10 issued
    // for 60.00 come to 12, and 1 of the 5 issued for 192.50 comes to 38.5.
    EXPECT_EQ(printed, QStringList({"C9001T|10|2|12", "C9001T|5|1|38.5"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Description FROM INVENTORY..tbInvCreditMemoPrint WHERE RefNum = ? "
                                  "ORDER BY LineID"),
                   memo)
                  .first(),
              "PARACETAMOL 500 MG TABLET (BIOGESIC)");
    // The rendered total, 12.00 and 38.50 added.
    EXPECT_TRUE(renderedAtPost.contains("50.50")) << renderedAtPost.join('|').toStdString();

    // The reprint writes and prints the very same lines and total.
    core::CurrentReport.reset();
    prompts_.Clear();
    auto w = Open();
    w->flexMSHList->setRow(RowOf(*w, "Returned"));
    w->flexMSHList_Click();
    w->cmdPrint->click();
    ASSERT_TRUE(core::CurrentReport);
    // Equality covers the number of lines as well, so a reprint that added its lines to the old
    // ones would fail.
    EXPECT_EQ(rows(wholeSlip, memo), printedWhole);
    EXPECT_EQ(core::CurrentReport->Render().AllTexts().filter(QStringLiteral("50.50")).size(),
              renderedAtPost.filter(QStringLiteral("50.50")).size());
}

TEST_F(ListPosted, AnUnknownVisitSaysSoAndAnEmptyOneQueriesNothing)
{
    auto w = Open(false, QStringLiteral("999999999B"));
    EXPECT_EQ(prompts_.LastText(), "Patient number not found.");
    EXPECT_TRUE(w->lblPatInfo[7]->text().isEmpty());
    // The heading and one blank row, the layout of a list with nothing in it.
    EXPECT_EQ(w->flexMSHList->Rows(), 2);
    EXPECT_EQ(w->flexMSHList->TextMatrix(0, 3).trimmed(), "Drug Name");
    EXPECT_TRUE(w->lblTotal->text().isEmpty());
    prompts_.Clear();
    auto empty = Open(true, QString());
    // An empty visit number is passed over silently, unlike an unknown one, yet the headings of
    // the chosen mode are still set.
    EXPECT_TRUE(prompts_.Texts().isEmpty());
    EXPECT_EQ(empty->flexMSHList->TextMatrix(0, 3).trimmed(), "Supply Name");
    // A visit with nothing posted keeps the empty layout and blank totals.
    auto none = Open(false, QStringLiteral("000090003B"));
    EXPECT_EQ(none->flexMSHList->Rows(), 2);
    EXPECT_TRUE(none->lblTotalPosted->text().isEmpty());
    // The blank row can be selected and clicked like any other, and it must not enable the
    // reprint.
    none->flexMSHList->setRow(1);
    none->flexMSHList_Click();
    EXPECT_FALSE(none->cmdPrint->isEnabled());
}

} // namespace
