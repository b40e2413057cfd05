// The charge-slip counter dialog: the number typed moves on past every reference already used, the first free one
// is stored (as a number) and reported; right "26" on the user who signs in.

#include "ChargeWindowFixture.h"

#include "charging/frmChargeSlipVerification.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Seeds used references, drives the counter dialog and checks both the stored counter and the last
// message shown. Most cases go through the registered window, where the scripted sign-in must be
// queued ahead of the handler that fills the dialog, and both before ShowWindow. The Enter case
// builds the dialog directly, so it needs no sign-in. Untouched, the counter reads 100.
class ChargeSlipCounter : public testsupport::ChargeWindowTest {
protected:
    void Used(const QString& ref)
    {
        Exec(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum) VALUES ('X', ?)"), {ref});
    }
    // The menu's way in: the sign-in, then the dialog, where `typed` is entered and Save pressed.
    void SaveThrough(const QString& typed)
    {
        QueueSignIn();
        // `typed` is captured by value because the handler runs later, when the dialog comes up.
        // The reference cast throws if a different dialog arrives, so a wrong queue order cannot
        // pass unnoticed.
        prompts_.OnModal([typed](QDialog& d) {
            auto& f = dynamic_cast<charging::frmChargeSlipVerification&>(d);
            f.txtChargeSlip->setText(typed);
            f.lblExit[1]->click();
        });
        core::ShowWindow(core::windows::frmChargeSlipVerification);
    }
};

TEST_F(ChargeSlipCounter, SavingMovesPastUsedNumbersAndStoresTheNumberTyped)
{
    Used(QStringLiteral("C1200T"));
    Used(QStringLiteral("C1201T"));
    struct Case {
        const char* typed;
        const char* counter;
        const char* reported;
    };
    // With C1200T and C1201T used, 1200 skips twice to 1202, while 500 is free and stays. 0015 is
    // stored as 15 but reported as typed; an empty box stores 0 and reports nothing after the
    // colon.
    const Case cases[] = {
        {"1200", "1202", "1202"},
        {"500", "500", "500"},
        {"0015", "15", "0015"},
        {"", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts_.Clear();
        SaveThrough(QString::fromLatin1(c.typed));
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(prompts_.LastText(), QStringLiteral("Available Charge Slip Number : ") + QString::fromLatin1(c.reported));
    }
}

TEST_F(ChargeSlipCounter, WithoutACounterRowTheSkipStopsWithAMessage)
{
    Used(QStringLiteral("C1200T"));
    // 1200 is already used, so the save has to skip, and the final count shows that no row is
    // created in place of the deleted one.
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
    SaveThrough(QStringLiteral("1200"));
    EXPECT_TRUE(prompts_.LastText().startsWith("There is no charge-slip counter to set.")) << prompts_.LastText().toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargeSlip")), 0);
}

TEST_F(ChargeSlipCounter, EnterInTheBoxSavesAndTheDialogStaysOpen)
{
    charging::frmChargeSlipVerification f;
    f.show();
    EXPECT_EQ(f.txtChargeSlip->text(), "100");
    f.txtChargeSlip->setText(QStringLiteral("321"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent delivers the key synchronously, so the results can be checked at once and the
    // event can live on the stack.
    QApplication::sendEvent(f.txtChargeSlip, &enter);
    EXPECT_EQ(Counter(), "321");
    EXPECT_EQ(prompts_.LastText(), "Available Charge Slip Number : 321");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtChargeSlip->text(), "321");
}

TEST_F(ChargeSlipCounter, WithoutRight26OrASignInThereIsNoDialog)
{
    Rights(QStringLiteral("|3"));
    QueueSignIn();
    core::ShowWindow(core::windows::frmChargeSlipVerification);
    // The second attempt cancels the sign-in and gets the same refusal as a user without right 26.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    core::ShowWindow(core::windows::frmChargeSlipVerification);
    EXPECT_EQ(prompts_.Texts(), (QStringList{"Sorry, you don't have access right for Charge Slip Setting.",
                                             "Sorry, you don't have access right for Charge Slip Setting."}));
    for (const ui::Prompt& p : prompts_.Shown())
        EXPECT_NE(p.text, "frmChargeSlipVerification");
    EXPECT_EQ(Counter(), "100");
}

} // namespace
