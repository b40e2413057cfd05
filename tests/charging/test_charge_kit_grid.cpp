// The entry-grid layer shared by the charge-entry windows: where the editor stands on a small screen, and a charge
// slip typed and posted by the keyboard alone.

#include "ChargeGridHarness.h"
#include "ChargeWindowFixture.h"

#include "support/SmallScreen.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace testsupport;

class ChargeKitGrid : public ChargeGridHarness {};

TEST_F(ChargeKitGrid, OnASmallScreenTheCurrentRowIsScrolledIntoViewWithTheEditorOnItsCell)
{
    if (RanOnSmallScreen("ChargeKitGrid.OnASmallScreenTheCurrentRowIsScrolledIntoViewWithTheEditorOnItsCell"))
        return;
    Open();
    ExpectEveryCurrentRowInViewWithItsEditor();
}

// The charge slip walked by the keyboard alone: every key goes to the widget that has the focus, as a nurse's keys
// do, so that a step leaving the focus anywhere but where the next key belongs stops the walk.
class ChargeSlipByKeys : public testsupport::ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn()); // as the main window makes it
    }
    void TearDown() override
    {
        core::CodeSearch.reset();
        ChargeWindowTest::TearDown();
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Type(const QString& text)
    {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClicks(Focus(), text);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(Focus(), nullptr);
        QTest::keyClick(Focus(), key, modifiers);
    }
};

TEST_F(ChargeSlipByKeys, AServiceTypedAndPostedByKeysAloneIsOnThePostedSlip)
{
    // The demo's ER fee of this visit, posted hours ago, would ask whether to repeat it whenever that was today.
    session_.Conn().Execute(
        QStringLiteral("DELETE FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = '5914'"), {testsupport::kVisit});
    charging::frmCharge& w = OpenWindow();
    w.activateWindow();
    QApplication::processEvents();
    QLineEdit* editor = w.Entry().Entry().txtEntry();
    ASSERT_EQ(Focus(), editor) << "the window opens with the editor on the first department";

    Type("ER");
    Key(Qt::Key_Return);
    EXPECT_EQ(w.mshflexEntry->Col(), cg::ItemCode);
    EXPECT_EQ(Focus(), editor);
    Type("5914");
    Key(Qt::Key_Return);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::Description), "EMERGENCY ROOM FEE");
    EXPECT_EQ(w.mshflexEntry->Col(), cg::Quantity);
    EXPECT_EQ(Focus(), editor);
    Type("2");
    Key(Qt::Key_Return);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::Amount), "1000");
    EXPECT_EQ(w.mshflexEntry->Row(), 2) << "a finished row takes the editor to the next row's department";
    EXPECT_EQ(Focus(), editor);

    // Save by its access key; the verification question is answered Yes, the sign-in typed into its boxes.
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal([](QDialog& d) {
        d.activateWindow();
        QApplication::processEvents();
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        ASSERT_EQ(QApplication::focusWidget(), f.txtUserID) << "the sign-in opens on the user ID";
        QTest::keyClicks(f.txtUserID, QStringLiteral("NURSE1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f.txtAccessCode) << "Enter moves on to the password";
        QTest::keyClicks(f.txtAccessCode, QStringLiteral("nurse"));
        QTest::keyClick(f.txtAccessCode, Qt::Key_Return);
    });
    Key(Qt::Key_S, Qt::AltModifier);
    QTest::qWait(400); // an access key clicks its button the way a click shows, a moment later

    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    const db::Recordset bill = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemID, Quantity, Amount FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum = ?"),
        {testsupport::kVisit, QStringLiteral("C100T")});
    ASSERT_EQ(bill.RecordCount(), 1);
    EXPECT_EQ(bill.Text(QStringLiteral("ItemID")), "5914");
    EXPECT_EQ(bill.Value(QStringLiteral("Quantity")).toDouble(), 2);
    EXPECT_EQ(bill.Value(QStringLiteral("Amount")).toDouble(), 1000);
    EXPECT_EQ(Focus(), editor) << "after the post the editor waits on the new slip's first department";
}

} // namespace
