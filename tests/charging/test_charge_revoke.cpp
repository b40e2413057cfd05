// The posted list and its revokes: a line credited once, in red beside the line it revoked; the refusals before
// anything is written; the ticked revoke checking every line first and writing all of them or none; the reprint
// rebuilding only its own slip's buffer lines.

#include "ChargeWindowFixture.h"

#include "core/modReports.h"
#include "platform/reports/Report.h"
#include "core/frmTransaction_UserValidation.h"
#include "platform/ui/TickCell.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using charging::frmCharge;
using testsupport::GridLine;
using testsupport::kVisit;
namespace pl = charging::pl;

void ClickCell(ui::FlexGrid& grid, int row, int col, bool doubleClick = false)
{
    const QPoint center = grid.CellRect(row, col).center();
    QWidget* target = grid.childAt(center);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(&grid, center);
    const QPointF global = target->mapToGlobal(local);
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (doubleClick) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

class ChargeRevoke : public testsupport::ChargeWindowTest {
protected:
    // Posts the fee and a doctor's fee as one slip; the window's list then shows them.
    frmCharge& Posted()
    {
        frmCharge& w = OpenWindow();
        Line(w, 1, {"ER", "5914", "ER FEE", "1", "500", "500"});
        Line(w, 2, {"MD", "D001", "DR. SANTOS", "1", "1000", "1000"});
        Post(w);
        EXPECT_FALSE(w.LastSlipNumber().isEmpty()) << prompts_.Texts().join(" | ").toStdString();
        prompts_.Clear();
        return w;
    }
    static int ListRow(const frmCharge& w, const QString& item, bool revoke = false)
    {
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, pl::ItemCode) == item &&
                w.mshflexList->TextMatrix(r, pl::Quantity).startsWith('-') == revoke)
                return r;
        return -1;
    }
    int Credits(const QString& item)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = ? AND "
                                    "Quantity < 0"),
                     {kVisit, item});
    }
    void RevokeByDoubleClick(frmCharge& w, int row)
    {
        w.mshflexList->setRow(row);
        ClickCell(*w.mshflexList, row, pl::Description, true);
    }
};

TEST_F(ChargeRevoke, ALineIsCreditedOnceAndItsRevokeIsPaintedRed)
{
    frmCharge& w = Posted();
    const int fee = ListRow(w, "5914");
    ASSERT_GT(fee, 0);
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn();
    RevokeByDoubleClick(w, fee);
    EXPECT_EQ(prompts_.Texts(), QStringList{"Are you sure you want to revoke ER FEE?"});

    const db::Recordset credit = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT Quantity, Amount, RefNum, RoomID, UserID FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? "
                       "AND ItemID = '5914' AND Quantity < 0"),
        {kVisit});
    ASSERT_EQ(credit.RecordCount(), 1);
    EXPECT_EQ(credit.Value(QStringLiteral("Amount")).toDouble(), -500);
    EXPECT_EQ(credit.Text(QStringLiteral("RefNum")), w.LastSlipNumber());
    EXPECT_EQ(credit.Text(QStringLiteral("RoomID")), "ER/OPD");
    const int revoke = ListRow(w, "5914", true);
    ASSERT_GT(revoke, 0);
    EXPECT_EQ(w.mshflexList->CellForeColor(revoke, pl::Description), 0xFFu);
    EXPECT_NE(w.mshflexList->CellForeColor(ListRow(w, "5914"), pl::Description), 0xFFu);

    // The same line again: its total is zero, refused before any question.
    prompts_.Clear();
    RevokeByDoubleClick(w, ListRow(w, "5914"));
    EXPECT_EQ(prompts_.Texts(), QStringList{"Can't revoke ER FEE. The total amount is already zero(0)."});
    EXPECT_EQ(Credits("5914"), 1);
}

// A line revoked, or an account closed, by another station while the nurse signs in is caught inside the revoke's
// transaction: nothing is credited a second time and the check's own message is shown.
TEST_F(ChargeRevoke, ALineRevokedOrAnAccountClosedMeanwhileIsNotCredited)
{
    struct Case {
        const char* name;
        const char* meanwhile;
        const char* message;
        int credits; // the fee's credits afterwards
    };
    const Case cases[] = {
        {"revoked by another station",
         "INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, RefNum, Quantity, Amount) "
         "VALUES ('00001001', ?, 'ER', '5914', ?, -1, -500)",
         "Can't revoke ER FEE. The total amount is already zero(0).", 1},
        {"account closed", "UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ? AND ? <> ''",
         "The patient's account has already been closed. ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL WHERE IdNum = ?"), {kVisit});
        Exec(QStringLiteral("DELETE FROM BILLING..tbBillOPDailyOut WHERE IdNum = ?"), {kVisit});
        frmCharge& w = Posted();
        const QString slip = w.LastSlipNumber();
        prompts_.Answer(ui::Answer::Yes);
        QueueSignInAfter([&](db::Connection& other) {
            other.Execute(QString::fromLatin1(c.meanwhile), {kVisit, slip});
        });
        RevokeByDoubleClick(w, ListRow(w, "5914"));
        EXPECT_TRUE(prompts_.LastText().startsWith(QString::fromLatin1(c.message))) << prompts_.LastText().toStdString();
        EXPECT_EQ(Credits("5914"), c.credits);
        delete &w;
    }
}

// The window's own dialogs closing make it active again: that never reloads the list under the line being revoked.
TEST_F(ChargeRevoke, ClosingItsOwnDialogsDoesNotReloadTheListUnderTheChosenLine)
{
    frmCharge& w = Posted();
    const int doctor = ListRow(w, "D001");
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal([&](QDialog& d) {
        // Another station posts a line that lists first, and the sign-in dialog's closing activates the window.
        Exec(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, "
                            "RefNum, Quantity, Amount, TransDate, UserID, StationID) VALUES (?, ?, 'LB', 'LB9', 'OTHER', "
                            "'C1T', 1, 100, DATEADD(day, -1, GETDATE()), 'NURSE2', 'ER')"),
             {testsupport::kHosp, kVisit});
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText(QStringLiteral("NURSE1"));
        f.txtAccessCode->setText(QStringLiteral("nurse"));
        f.cmdOK->click();
        w.Form_Activate();
    });
    RevokeByDoubleClick(w, doctor);
    EXPECT_EQ(Credits("D001"), 1);
    EXPECT_EQ(Credits("5914"), 0);
    // Back in the window from elsewhere, the list is read again.
    Settle();
    Exec(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, "
                        "Quantity, Amount, TransDate, UserID, StationID) VALUES (?, ?, 'LB', 'LB8', 'LATER', 'C2T', 1, "
                        "100, GETDATE(), 'NURSE2', 'ER')"),
         {testsupport::kHosp, kVisit});
    w.Form_Activate();
    EXPECT_GT(ListRow(w, "LB8"), 0);
}

TEST_F(ChargeRevoke, RevokeRefusalsWriteNothing)
{
    frmCharge& w = Posted();
    const int doctor = ListRow(w, "D001");
    // The signed-in user lacks right "22".
    Rights(QStringLiteral("|3"));
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn();
    RevokeByDoubleClick(w, doctor);
    EXPECT_EQ(prompts_.LastText(), "Sorry, you don't have access right to revoke charges.");
    // The question answered No, and a cancelled sign-in.
    Rights(QStringLiteral("|3|22"));
    prompts_.Answer(ui::Answer::No);
    RevokeByDoubleClick(w, doctor);
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    RevokeByDoubleClick(w, doctor);
    EXPECT_EQ(Credits("D001"), 0);
}

// Tick mode: a doctor's fee posted at no amount may be ticked where the hospital allows it; one already revoked
// never again. The ticked lines are credited together, or none when one fails.
TEST_F(ChargeRevoke, TickedRevokeChecksEveryLineFirstAndWritesAllOrNone)
{
    Hospital({{"clientname", ""}, {"IsShowAmount", 1}, {"AllowZeroMD", 1}});
    Parameter(QStringLiteral("ERMultiCancelChargeAssess"), QStringLiteral("1"));
    frmCharge& w = Posted();
    const QString slip = w.LastSlipNumber();
    Exec(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, "
                        "Quantity, Amount, TransDate, UserID, StationID) VALUES (?, ?, 'MD', 'D002', 'DR. CRUZ', ?, 1, 0, "
                        "GETDATE(), 'NURSE1', 'ER')"),
         {testsupport::kHosp, kVisit, slip});
    w.Get_Charges();
    ASSERT_EQ(w.mshflexList->TextMatrix(1, pl::Tick), QString(ui::kTickEmpty));

    const auto tick = [&](const QString& item) {
        const int row = ListRow(w, item);
        w.mshflexList->setRow(row);
        ClickCell(*w.mshflexList, row, pl::Tick);
        return w.mshflexList->TextMatrix(row, pl::Tick) == QString(ui::kTickTicked);
    };
    // A click outside the tick column changes nothing.
    w.mshflexList->setRow(ListRow(w, "5914"));
    ClickCell(*w.mshflexList, ListRow(w, "5914"), pl::Description);
    EXPECT_EQ(w.mshflexList->TextMatrix(ListRow(w, "5914"), pl::Tick), QString(ui::kTickEmpty));
    EXPECT_TRUE(tick("5914"));
    EXPECT_TRUE(tick("D002")) << "a fee posted at no amount";
    EXPECT_TRUE(tick("D001"));

    // One line's credit fails: nothing of the revoke stays.
    Refuse(QStringLiteral("BILLING"), QStringLiteral("tbBillOPDailyOut"), QStringLiteral("INSERT"));
    QueueSignIn();
    w.cmdOption[1]->setEnabled(true);
    w.cmdOption[1]->click();
    DropTriggers();
    EXPECT_TRUE(prompts_.LastText().contains("refused")) << prompts_.LastText().toStdString();
    EXPECT_EQ(Credits("5914") + Credits("D001") + Credits("D002"), 0);

    // Ticked again after the reload: all three credited in one go.
    w.Get_Charges();
    for (const char* item : {"5914", "D001", "D002"})
        ASSERT_TRUE(tick(QString::fromLatin1(item))) << item;
    QueueSignIn();
    w.cmdOption[1]->click();
    EXPECT_EQ(Credits("5914"), 1);
    EXPECT_EQ(Credits("D001"), 1);
    EXPECT_EQ(Credits("D002"), 1);

    // A revoked doctor's fee (total zero after its credit) is never ticked again.
    prompts_.Clear();
    EXPECT_FALSE(tick("D002"));
    EXPECT_FALSE(tick("D001"));
    EXPECT_EQ(prompts_.LastText(), "Can't revoke this charge. The Total Amount is already zero(0).");
    // Nothing ticked: the revoke asks for a selection.
    w.cmdOption[1]->click();
    EXPECT_EQ(prompts_.LastText(), "Please select items to revoke.");
}

TEST_F(ChargeRevoke, ReprintRebuildsOnlyItsOwnSlipsBufferLines)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    frmCharge& w = Posted();
    const QString first = w.LastSlipNumber();
    Line(w, 1, {"LB", "LB001", "CBC", "1", "350", "350"});
    Post(w);
    const QString second = w.LastSlipNumber();
    ASSERT_NE(first, second);
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (SlipNumber, ItemID, Description, Quantity, Amount, "
                        "RevenueID, PrintDate) VALUES (?, 'KEEP', 'OTHER SLIP', 1, 1, 'PH', GETDATE())"),
         {second});
    prompts_.Clear();

    const int row = ListRow(w, "5914");
    w.mshflexList->setRow(row);
    ClickCell(*w.mshflexList, row, pl::Description);
    ASSERT_TRUE(w.cmdOption[0]->isEnabled());
    QueueSignIn();
    w.cmdOption[0]->click();

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = ?"), {first}), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = ? AND "
                                   "ItemID = 'KEEP'"),
                    {second}),
              1);
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Charge_Slip_BlankForm.RPT"));
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    EXPECT_EQ(param(0), first);
    EXPECT_EQ(param(15), "REPRINTED COPY");
    EXPECT_EQ(param(13), w.mshflexList->TextMatrix(row, pl::User));
}

} // namespace
