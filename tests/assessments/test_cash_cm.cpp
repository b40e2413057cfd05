// The cash credit memo: the paid items of one official receipt with their state pictures, the selection by click,
// the save of the selected items under one advise number drawn in the save's transaction, its refusals and
// failures, the slip and the reprint of a pending advise.

#include "WalkInFixture.h"

#include "assessments/frmCashCM.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/CellPicture.h"
#include "platform/ui/Units.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <functional>

namespace {

namespace cm = assessments::cm;

const QString kReceipt = QStringLiteral("OR7001");

class CashCM : public testsupport::WalkInTest {
protected:
    void SetUp() override
    {
        WalkInTest::SetUp();
        // Four items paid under one receipt: two open, one open with no quantity, one already credited back.
        Exec("INSERT INTO BILLING..tbCashAssessment (AssessLineID, AssessNum, IdNum, HospNum, PatientName, RevenueID, "
             "ItemID, Quantity, Amount, StationID, RecordStatus, ORNumber) VALUES "
             "(801, 'ER500', '000090001B', '00001001', 'SANTOS, JUAN', 'ER', 'A1', 3, 100, 'ER', 'P', 'OR7001'), "
             "(802, 'ER500', '000090001B', '00001001', 'SANTOS, JUAN', 'ER', 'A2', 1, 50, 'ER', 'P', 'OR7001'), "
             "(803, 'ER500', '000090001B', '00001001', 'SANTOS, JUAN', 'ER', 'A3', 0, 20, 'ER', 'P', 'OR7001'), "
             "(804, 'ER500', '000090001B', '00001001', 'SANTOS, JUAN', 'ER', 'A4', 1, 70, 'ER', 'P', 'OR7001'), "
             "(805, 'ER501', '000090001B', '00001001', 'SANTOS, JUAN', 'ER', 'A5', 1, 90, 'ER', NULL, NULL)");
        Exec("INSERT INTO BILLING..tbCashCMAdvise (AdviseNum, ORNumber, ItemID, RevenueID, Quantity, Amount, Status) "
             "VALUES ('ER1', 'OR7001', 'A4', 'ER', 1, 70, 'P')");
        Exec("UPDATE BILLING..tbAssessmentNum SET CMAdvisenum = '40'");
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed.push_back(d.AllTexts().join(' ')); });
    }
    void TearDown() override
    {
        reports::SetDefaultPrinterSink({});
        WalkInTest::TearDown();
    }

    // Opens the credit memo as its opener does and runs `body` while it is up.
    void WithCashCM(const std::function<void(assessments::frmCashCM&)>& body)
    {
        bool ran = false;
        prompts_.OnModal([&](QDialog& d) {
            ran = true;
            body(dynamic_cast<assessments::frmCashCM&>(d));
        });
        core::ShowWindow(core::windows::frmCashCM, {{core::keys::IdNum, testsupport::kVisit},
                                                    {core::keys::Patient, QStringLiteral("SANTOS, JUAN")},
                                                    {core::keys::ORNumber, kReceipt}});
        EXPECT_TRUE(ran);
    }
    static int RowOf(const assessments::frmCashCM& w, const QString& item)
    {
        for (int r = 1; r < w.mshFlexCashCM->Rows(); ++r)
            if (w.mshFlexCashCM->TextMatrix(r, cm::ItemID) == item)
                return r;
        return -1;
    }
    static void ClickItem(assessments::frmCashCM& w, const QString& item)
    {
        w.mshFlexCashCM->setRow(RowOf(w, item));
        w.mshFlexCashCM_Click();
    }
    QString AdviseCounter() { return Scalar("SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"); }
    int Advises() { return Count("SELECT COUNT(*) FROM BILLING..tbCashCMAdvise WHERE ORNumber = 'OR7001'"); }

    std::vector<QString> printed;
};

TEST_F(CashCM, ListShowsThePaidItemsOfTheReceiptByTheirState)
{
    WithCashCM([&](assessments::frmCashCM& w) {
        EXPECT_EQ(w.mshFlexCashCM->Rows(), 5) << "the four items paid under the receipt";
        EXPECT_EQ(RowOf(w, "A5"), -1) << "an item not paid is not listed";
        const struct {
            const char* item;
            const char* picture;
            quint32 color;
        } rows[] = {{"A1", "Unchecked", ui::vbWindowText}, {"A4", "Crossed", ui::RGB(255, 0, 0)}};
        for (const auto& r : rows) {
            const int row = RowOf(w, r.item);
            EXPECT_EQ(ui::CellPicture(*w.mshFlexCashCM, row, cm::Picture), r.picture);
            EXPECT_EQ(w.mshFlexCashCM->CellForeColor(row, cm::Description), r.color);
        }
        EXPECT_EQ(w.lblPatient[0]->text(), " SANTOS, JUAN");
        EXPECT_EQ(w.lblPatient[1]->text(), " OR7001");
    });
}

TEST_F(CashCM, ClickSelectsAnOpenItemAndLeavesTheOthers)
{
    Exec("INSERT INTO BILLING..tbCashCMAdvise (AdviseNum, ORNumber, ItemID, RevenueID, Quantity, Amount) "
         "VALUES ('ER2', 'OR7001', 'A2', 'ER', 1, 50)");
    WithCashCM([&](assessments::frmCashCM& w) {
        ui::FlexGrid* l = w.mshFlexCashCM;
        const int open = RowOf(w, "A1");
        ClickItem(w, "A1");
        EXPECT_EQ(l->TextMatrix(open, cm::Selected), "1");
        EXPECT_EQ(ui::CellPicture(*l, open, cm::Picture), "Checked");
        EXPECT_EQ(l->CellForeColor(open, cm::ItemID), ui::RGB(0, 128, 0));
        ClickItem(w, "A1");
        EXPECT_TRUE(l->TextMatrix(open, cm::Selected).isEmpty());
        EXPECT_EQ(ui::CellPicture(*l, open, cm::Picture), "Unchecked");
        EXPECT_EQ(l->CellForeColor(open, cm::ItemID), ui::vbWindowText);

        // A mark that came with another text shows unselected: the first click empties it, the second selects.
        l->setTextMatrix(open, cm::Selected, "X");
        ClickItem(w, "A1");
        EXPECT_TRUE(l->TextMatrix(open, cm::Selected).isEmpty());
        ClickItem(w, "A1");
        EXPECT_EQ(l->TextMatrix(open, cm::Selected), "1");

        ClickItem(w, "A4");
        EXPECT_TRUE(l->TextMatrix(RowOf(w, "A4"), cm::Selected).isEmpty()) << "a processed item is never selected";
        ClickItem(w, "A2");
        EXPECT_TRUE(l->TextMatrix(RowOf(w, "A2"), cm::Selected).isEmpty()) << "a pending item only offers its reprint";
        EXPECT_TRUE(w.mnuReprint->isVisible());
        w.mnuReprint->hide();
    });
}

TEST_F(CashCM, SelectedItemsShareOneAdviseNumberAndTheSlipPrints)
{
    WithCashCM([&](assessments::frmCashCM& w) {
        ClickItem(w, "A1");
        ClickItem(w, "A2");
        QueueSignIn();
        w.lblExit[1]->click();
        EXPECT_EQ(w.LastAdviseNum(), "ER40");
        EXPECT_EQ(prompts_.LastText(), "Item(s) Successfully Saved.");
        EXPECT_EQ(w.mshFlexCashCM->TextMatrix(RowOf(w, "A1"), cm::State), "2") << "the list is read again";
        EXPECT_EQ(w.mshFlexCashCM->TextMatrix(RowOf(w, "A1"), cm::AdviseNum), "ER40");
    });
    EXPECT_EQ(AdviseCounter(), "41") << "one number for the whole save";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashCMAdvise WHERE AdviseNum = 'ER40' AND ORNumber = 'OR7001' "
                    "AND PatientName = 'SANTOS, JUAN' AND UserID = 'NURSE1'"),
              2);
    const db::Recordset rs = session_.Conn().OpenRecordset(
        "SELECT UnitPrice, Quantity, Amount FROM BILLING..tbCashCMAdvise WHERE AdviseNum = 'ER40' AND ItemID = 'A1'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Value(0).toDouble(), 100.0 / 3) << "the unit price is not rounded";
    EXPECT_DOUBLE_EQ(rs.Value(1).toDouble(), 3);
    ASSERT_EQ(printed.size(), 1u) << "straight to the printer";
    EXPECT_TRUE(printed[0].contains("ER40") && printed[0].contains("OR7001") && printed[0].contains("A2"))
        << printed[0].toStdString();
}

// A save that writes nothing: the message, no advise, the counter as it was.
TEST_F(CashCM, RefusedOrFailedSaveWritesNothing)
{
    struct Case {
        const char* what;
        QStringList select;
        std::function<void()> before;
        bool signIn;
        QString message; // the end of the last message
    } cases[] = {
        {"nothing selected", {}, {}, true, "Please select item(s) to Process Cash Credit Memo."},
        {"a selected item without quantity", {"A1", "A3"}, {}, true,
         "is zero(0): its unit price can't be computed. Nothing was saved."},
        {"sign-in given up", {"A1"}, {}, false, "Are you sure you want to save this item(s) for Cash CM?"},
        {"an advise line refused", {"A1", "A2"}, [this] { Refuse("BILLING", "tbCashCMAdvise", "INSERT"); }, true,
         "tbCashCMAdvise refused"},
        {"no counter row", {"A1"}, [this] { Exec("DELETE FROM BILLING..tbAssessmentNum"); }, true, "Nothing was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts_.Clear();
        if (c.before)
            c.before();
        const QString counter = AdviseCounter();
        WithCashCM([&](assessments::frmCashCM& w) {
            for (const QString& item : c.select)
                ClickItem(w, item);
            if (c.signIn)
                QueueSignIn();
            else
                prompts_.OnModal([](QDialog& d) { d.reject(); }).Answer(ui::Answer::No);
            w.lblExit[1]->click();
            EXPECT_TRUE(prompts_.LastText().contains(c.message)) << prompts_.Texts().join(" | ").toStdString();
        });
        DropTriggers();
        EXPECT_EQ(Advises(), 1) << "only the advise that was there before";
        EXPECT_EQ(AdviseCounter(), counter);
        EXPECT_TRUE(printed.empty());
    }
}

// Another station writes an advise for a listed open item while this one is in the sign-in: the save looks again
// inside its transaction and writes no second advise, draws no number and prints nothing.
TEST_F(CashCM, AnItemCreditedByAnotherStationDuringTheSignInGetsNoSecondAdvise)
{
    const QString counter = AdviseCounter();
    WithCashCM([&](assessments::frmCashCM& w) {
        ClickItem(w, "A1");
        ClickItem(w, "A2");
        QueueSignInAfter([](db::Connection& other) {
            other.Execute(QStringLiteral("INSERT INTO BILLING..tbCashCMAdvise (AdviseNum, ORNumber, ItemID, RevenueID, "
                                         "Quantity, Amount) VALUES ('ER9', 'OR7001', 'A2', 'ER', 1, 50)"));
        });
        w.lblExit[1]->click();
        EXPECT_EQ(prompts_.LastText(), "Can't credit " + w.mshFlexCashCM->TextMatrix(RowOf(w, "A2"), cm::Description).trimmed() +
                                           "! It already has a credit memo advise. Nothing was saved.");
        EXPECT_EQ(w.mshFlexCashCM->TextMatrix(RowOf(w, "A2"), cm::State).trimmed(), "2") << "the list is read again";
    });
    EXPECT_EQ(Advises(), 2) << "the advise there before and the other station's";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BILLING..tbCashCMAdvise WHERE ItemID = 'A1'"), 0);
    EXPECT_EQ(AdviseCounter(), counter);
    EXPECT_TRUE(printed.empty());
}

TEST_F(CashCM, PendingAdviseIsReprintedFromItsMenu)
{
    Exec("INSERT INTO BILLING..tbCashCMAdvise (AdviseNum, ORNumber, ItemID, RevenueID, Quantity, Amount) "
         "VALUES ('ER7', 'OR7001', 'A2', 'ER', 1, 50)");
    WithCashCM([&](assessments::frmCashCM& w) {
        ClickItem(w, "A2");
        ASSERT_TRUE(w.mnuReprint->isVisible());
        w.mnuReprintCM->trigger();
        w.mnuReprint->hide();
    });
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].contains("ER7")) << printed[0].toStdString();
    EXPECT_EQ(Advises(), 2) << "a reprint writes nothing";
}

} // namespace
