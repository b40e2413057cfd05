// The mark-up windows: the picker and the amount dialog as the entry grid opens them, and the settings window.

#include "ChargeDialogsFixture.h"

#include "charging/frmMarkUp.h"
#include "charging/frmMarkupSettings.h"
#include "platform/db/Recordset.h"

namespace {

using namespace chargedialogs;

// Each case runs the whole window once: the handler registered with OnModal works on it while
// ShowWindow is open, and the two core values are read after it has closed.
TEST_F(ChargeDialogs, TheMarkUpPickerOffersActiveTypesOnlyOnceTickedAndHandsBackTheOperation)
{
    // The cases cover a percentage, a fixed fee, the box left clear and a type picked but
    // cancelled; the last two must both end in 0 and 0.
    struct Case {
        const char* type; // the description picked; empty: the box left clear
        bool cancel;
        double value;
        int operation;
    };
    const Case cases[] = {
        {"SCHEDULED 30%", false, 0.30, 1},
        {"AFTER HOURS FEE", false, 50, 2},
        {"", false, 0, 0},
        {"STAT 60%", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // 9 is no expected result, so the zeros checked below can only come from the window
        // writing both values, even when nothing is picked.
        core::MarkUpValue = 9;
        core::MarkUpOperation = 9;
        QStringList offered;
        // The handler must be registered before ShowWindow, which does not return until the window
        // is closed. It captures by reference, so offered is filled by the time it is compared.
        prompts.OnModal([&](QDialog& d) {
            auto* list = Find<ui::FlexGrid>(d, "mshFlexMarkUp");
            auto* ok = Find<QPushButton>(d, "cmdOK");
            for (int r = 1; r < list->Rows(); ++r)
                offered << list->TextMatrix(r, 1);
            EXPECT_FALSE(ok->isEnabled() || list->isEnabled()) << "until \"With Additional Mark-Up?\" is ticked";
            const QString type = QString::fromLatin1(c.type);
            if (!type.isEmpty()) {
                Find<QCheckBox>(d, "chkMarkup")->setChecked(true);
                EXPECT_TRUE(ok->isEnabled());
                // The list was read from grid row 1, below the header, so index 0 in offered is
                // row 1: "AFTER HOURS FEE" has index 2 and sits in row 3.
                list->setRow(int(offered.indexOf(type)) + 1);
            }
            // With the box left clear cmdOK is disabled, and Qt's click() does nothing on a
            // disabled button, so no type can be taken.
            Find<QPushButton>(d, c.cancel ? "cmdCancel" : "cmdOK")->click();
        });
        core::ShowWindow(frmMarkUp);
        EXPECT_EQ(offered, (QStringList{"SCHEDULED 30%", "STAT 60%", "AFTER HOURS FEE"}));
        EXPECT_DOUBLE_EQ(core::MarkUpValue, c.value);
        EXPECT_EQ(core::MarkUpOperation, c.operation);
    }
}

TEST_F(ChargeDialogs, TheMarkUpAmountTakesDigitsOnlyAndAnEmptyOrDotTextIsZero)
{
    struct Case {
        // The edit is a function because the cases reach the box in two ways: by single keys,
        // which pass the key filter, or by setText and clear, which do not.
        std::function<void(QLineEdit*)> edit;
        double amount;
    };
    // The keys 7, a, 5 leave "75" because the letter is dropped. An empty text and a lone dot are
    // no numbers, yet they must still be accepted and give 0.
    const Case cases[] = {
        {[](QLineEdit* box) { Type(box, QStringLiteral("7a5")); }, 75}, // typing replaces the selected "0.00"
        {[](QLineEdit* box) { box->setText(QStringLiteral("12.50")); }, 12.5},
        {[](QLineEdit* box) { box->clear(); }, 0},
        {[](QLineEdit* box) { box->setText(QStringLiteral(".")); }, 0},
    };
    for (const Case& c : cases) {
        // -1 cannot be typed here, so an amount of 0 proves that the window handed one back.
        core::InputMarkUpAmount = -1;
        prompts.OnModal([&](QDialog& d) {
            auto* box = Find<QLineEdit>(d, "txtMarkUp");
            // The box starts at "0.00" on every opening; the amount of the former case is not
            // carried over.
            EXPECT_EQ(box->text(), "0.00");
            c.edit(box);
            Enter(box);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
        core::ShowWindow(frmInputMarkUp);
        EXPECT_DOUBLE_EQ(core::InputMarkUpAmount, c.amount);
    }

    // A paste finds the box locked.
    charging::frmInputMarkUp window;
    window.txtMarkUp->setText(QStringLiteral("5"));
    // Ctrl+V makes the box read-only, so the clipboard text cannot get in past the digit filter.
    // The next ordinary key unlocks it again.
    Press(window.txtMarkUp, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_TRUE(window.txtMarkUp->isReadOnly());
    Press(window.txtMarkUp, Qt::Key_1, QStringLiteral("1"));
    EXPECT_FALSE(window.txtMarkUp->isReadOnly());
}

// All steps share one window and one list, so their order matters: the row counts and the row
// picked for editing depend on what was saved before.
TEST_F(ChargeDialogs, MarkUpSettingsAddEditAndRefuseABlankDescription)
{
    charging::frmMarkupSettings w;
    // Reads the stored row, not the window. The column name goes into the SQL text because a
    // parameter cannot stand for a column; the description is bound. A missing row gives an empty
    // string.
    auto value = [&](const QString& description, const char* column) {
        const db::Recordset rs = session.Conn().OpenRecordset(
            QStringLiteral("SELECT %1 FROM STATION..tbERMarkUp WHERE Description = ?").arg(QLatin1String(column)),
            {description});
        return rs.IsEOF() ? QString() : rs.Text(QString::fromLatin1(column));
    };
    EXPECT_EQ(w.grdListing->TextMatrix(1, 3), "SCHEDULED 30%");
    EXPECT_FALSE(w.txtDesc->isEnabled());

    // A new type with neither operation chosen is stored with "+".
    w.cmdAdd_Click();
    EXPECT_EQ(w.txtCode->text(), "NEW");
    // While an entry is open the list and Add are locked, so the selection cannot move away from
    // the row being edited.
    EXPECT_FALSE(w.grdListing->isEnabled() || w.cmdAdd->isEnabled());
    w.txtMarkup->setText(QStringLiteral("75"));
    Type(w.txtDesc, QStringLiteral("night fee"));
    EXPECT_EQ(w.txtDesc->text(), "NIGHT FEE");
    // The answer is queued before the click, as cmdSave_Click asks its question and goes on within
    // the same call.
    prompts.Answer(ui::Answer::Yes);
    w.cmdSave_Click();
    EXPECT_EQ(prompts.LastText(), "Mark up successfully saved.");
    EXPECT_EQ(value(QStringLiteral("NIGHT FEE"), "Operation"), "+");
    EXPECT_EQ(value(QStringLiteral("NIGHT FEE"), "Status"), "A");
    // Six rows are the header and five types.
    EXPECT_EQ(w.grdListing->Rows(), 6) << "the list reloaded with the new type";
    EXPECT_TRUE(w.grdListing->isEnabled() && w.cmdAdd->isEnabled());
    EXPECT_FALSE(w.txtDesc->isEnabled());

    // Edit the second type: made inactive and a percentage again.
    w.grdListing->setRow(2);
    w.cmdEdit_Click();
    EXPECT_EQ(w.txtDesc->text(), "STAT 60%");
    // The first option stands for the percentage, stored as "*"; the default "+" of the new type
    // above is the other operation.
    EXPECT_TRUE(w.optMarkup[0]->isChecked());
    w.chkActive->setChecked(false);
    prompts.Answer(ui::Answer::Yes);
    w.cmdSave_Click();
    EXPECT_EQ(value(QStringLiteral("STAT 60%"), "Status"), "I");
    EXPECT_EQ(value(QStringLiteral("STAT 60%"), "Operation"), "*");

    // Refusals: a blank description, and No reloads without saving.
    w.cmdAdd_Click();
    prompts.Answer(ui::Answer::Yes);
    w.cmdSave_Click();
    EXPECT_EQ(prompts.LastText(), "Can't save blank description.");
    EXPECT_EQ(w.txtCode->text(), "NEW") << "the refused entry stays as typed";
    w.txtDesc->setText(QStringLiteral("NEVER"));
    prompts.Answer(ui::Answer::No);
    w.cmdSave_Click();
    // An empty Status here means that no row with this description was inserted.
    EXPECT_TRUE(value(QStringLiteral("NEVER"), "Status").isEmpty());

    // Search by the description's beginning.
    w.txtSearch->setText(QStringLiteral("AFTER"));
    w.Search();
    // Two rows are the header and the single match.
    EXPECT_EQ(w.grdListing->Rows(), 2);
    EXPECT_EQ(w.grdListing->TextMatrix(1, 3), "AFTER HOURS FEE");
}

} // namespace
