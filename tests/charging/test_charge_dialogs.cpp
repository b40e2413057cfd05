// The tank-reading dialog as the entry grid opens it by name.

#include "ChargeDialogsFixture.h"

#include "charging/ChargingData.h"
#include "platform/db/Recordset.h"
#include "platform/ui/HoverPictureButton.h"

namespace {

using namespace chargedialogs;

// The looked-up tank supplies the initial reading and locks it, so only the last reading is left
// to type: 1500 - 1200 = 300 consumed. Save writes the flag, both readings and the tank number to
// the grid row, and the quantity goes to core::PsiConsumedQty.
TEST_F(ChargeDialogs, ATankInUseStartsFromItsLastReadingAndSaveFillsTheRow)
{
    // Both values are captured inside the handler and checked after ShowPsi, because the boxes can
    // be read only while the dialog is up.
    QString initialShown;
    bool initialEditable = true;
    ShowPsi([&](QDialog& d) {
        EXPECT_EQ(Find<QLabel>(d, "lblCode")->text(), " 5940");
        auto* tank = Find<QLineEdit>(d, "txtTank");
        auto* initial = Find<QLineEdit>(d, "txtInitialReading");
        auto* last = Find<QLineEdit>(d, "txtLastReading");
        EXPECT_TRUE(initial->isReadOnly() && last->isReadOnly()) << "locked until the tank is looked up";
        // The filter drops 'a', '-' and 'x' from the typed text and keeps 1, 0 and 1, which makes
        // the known tank 101.
        Type(tank, QStringLiteral("1a-0x1"));
        EXPECT_EQ(tank->text(), "101") << "only digits, '.' and '/' pass";
        Enter(tank);
        initialShown = initial->text();
        initialEditable = initial->isEnabled() && !initial->isReadOnly();
        EXPECT_FALSE(last->isReadOnly());
        last->setText(QStringLiteral("1200"));
        // Enter in the last reading works out the consumed quantity before Save, so the box shows
        // 300 while the dialog is still open.
        Enter(last);
        EXPECT_EQ(Find<QLineEdit>(d, "txtQtyConsumed")->text(), "300");
        Find<QPushButton>(d, "lblExit(1)")->click();
    });
    EXPECT_EQ(initialShown, "1500") << "the newest use of the tank ended at 1500";
    EXPECT_FALSE(initialEditable);
    EXPECT_EQ(Readings(), (QStringList{"1", "1500", "1200", "101"}));
    EXPECT_EQ(core::PsiConsumedQty, 300);
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

// Here the tank leaves both readings free to type. The halves sit on both sides of an even number,
// so together they tell half-to-even from other rounding: 100 - 87.5 = 12.5 gives 12, where
// rounding half up would give 13, and 100 - 86.5 = 13.5 gives 14, where cutting off the fraction
// would give 13.
TEST_F(ChargeDialogs, TypedReadingsGiveTheConsumedQuantityRoundedHalfToEven)
{
    struct Case {
        const char* tank;
        const char* initial; // typed when the tank leaves the box free
        const char* last;
        qint16 consumed;
    };
    const Case cases[] = {
        {"999", "2000", "1700", 300},   // no history
        {"102", "2000", "1850", 150},    // the newest use emptied the tank
        {"999", "1500", "1500", 0},     // equal readings: nothing consumed
        {"999", "100", "87.5", 12},     // 12.5
        {"999", "100", "86.5", 14},     // 13.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + "/" + c.last);
        ShowPsi([&](QDialog& d) {
            auto* tank = Find<QLineEdit>(d, "txtTank");
            auto* initial = Find<QLineEdit>(d, "txtInitialReading");
            tank->setText(QString::fromLatin1(c.tank));
            // Enter triggers the lookup that unlocks the initial reading; until then both reading
            // boxes are read-only.
            Enter(tank);
            EXPECT_FALSE(initial->isReadOnly()) << "both readings are typed";
            initial->setText(QString::fromLatin1(c.initial));
            Find<QLineEdit>(d, "txtLastReading")->setText(QString::fromLatin1(c.last));
            Find<QPushButton>(d, "lblExit(1)")->click();
        });
        EXPECT_EQ(core::PsiConsumedQty, c.consumed);
        // The row keeps the last reading as typed, such as "87.5"; only the consumed quantity is
        // rounded.
        EXPECT_EQ(grid.TextMatrix(1, cg::PSILastReading), QString::fromLatin1(c.last));
    }
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

// The cases reach the checks one after another. With both boxes empty the initial reading is named
// first; 1200 breaks the upper limit of 1000; -5 is within that limit and so falls to the check
// against zero.
TEST_F(ChargeDialogs, InvalidReadingsKeepTheDialogOpenAndWriteNothing)
{
    struct Case {
        const char* initial;
        const char* last;
        const char* message;
    };
    const Case cases[] = {
        {"", "", "INVALID Initial Reading! It should be > 0"}, // Save before the tank was looked up
        {"1000", "1200", "INVALID Last Reading! It should be <= Initial Reading"},
        {"1000", "-5", "INVALID Last Reading! It should be >= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        prompts.Clear();
        bool open = false;
        ShowPsi([&](QDialog& d) {
            // No tank is looked up here, so the boxes are still read-only. setText writes to them
            // all the same, which lets Save's own checks be reached without the lookup.
            Find<QLineEdit>(d, "txtInitialReading")->setText(QString::fromLatin1(c.initial));
            Find<QLineEdit>(d, "txtLastReading")->setText(QString::fromLatin1(c.last));
            Find<QPushButton>(d, "lblExit(1)")->click();
            // Read inside the handler, since a refused Save shows itself as a dialog that is still
            // visible and not accepted.
            open = d.result() != QDialog::Accepted && d.isVisible();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(prompts.LastText(), QString::fromLatin1(c.message));
        EXPECT_EQ(prompts.Shown().back().icon, ui::Icon::Critical);
        // A refused Save leaves the flag at "1" and the readings and tank cells empty, unlike
        // Exit, which turns the flag to "0".
        EXPECT_EQ(Readings(), (QStringList{"1", "", "", ""}));
        EXPECT_EQ(core::PsiConsumedQty, 0);
    }

    // A tank in use: the initial reading is locked, so Enter in the last reading and Save both name the last
    // reading, and Save leaves the focus there for the correction.
    prompts.Clear();
    ShowPsi([&](QDialog& d) {
        auto* tank = Find<QLineEdit>(d, "txtTank");
        tank->setText(QStringLiteral("101"));
        Enter(tank);
        auto* last = Find<QLineEdit>(d, "txtLastReading");
        // Tank 101 brings an initial reading of 1500, so 1600 is above the limit, and the consumed
        // quantity stays empty instead of turning negative.
        last->setText(QStringLiteral("1600"));
        Enter(last);
        EXPECT_EQ(prompts.LastText(), "INVALID Last Reading! It should be <= Initial Reading");
        EXPECT_TRUE(Find<QLineEdit>(d, "txtQtyConsumed")->text().isEmpty());

        // Cleared so that the exact list below holds Save's message alone, not the one Enter has
        // just raised.
        prompts.Clear();
        Find<QPushButton>(d, "lblExit(1)")->click();
        EXPECT_EQ(prompts.Texts(), QStringList{"INVALID Last Reading! It should be <= Initial Reading"});
        EXPECT_EQ(d.focusWidget(), last);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(Readings(), (QStringList{"1", "", "", ""}));
}

// The oxygen log keeps the tank as a whole number: "12/3" or "12.5" is refused in the box (never logged as tank 12),
// and the post refuses one that reached the row another way.
TEST_F(ChargeDialogs, ATankNumberThatIsNoWholeNumberIsRefused)
{
    // Both texts are made of characters the box lets through ('.', '/' and digits), so the key
    // filter can't stop them and the check on Enter and Save has to.
    for (const char* typed : {"12/3", "12.5"}) {
        SCOPED_TRACE(typed);
        prompts.Clear();
        bool open = false;
        ShowPsi([&](QDialog& d) {
            auto* tank = Find<QLineEdit>(d, "txtTank");
            tank->setText(QString::fromLatin1(typed));
            Enter(tank);
            EXPECT_TRUE(Find<QLineEdit>(d, "txtInitialReading")->isReadOnly()) << "the tank is not looked up";
            // 2000 and 1700 are valid readings, which leaves the tank number as the one reason for
            // Save to refuse.
            Find<QLineEdit>(d, "txtInitialReading")->setText(QStringLiteral("2000"));
            Find<QLineEdit>(d, "txtLastReading")->setText(QStringLiteral("1700"));
            Find<QPushButton>(d, "lblExit(1)")->click();
            open = d.result() != QDialog::Accepted && d.isVisible();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(prompts.LastText(), "INVALID Tank #! Type the tank's number in digits only.");
        EXPECT_EQ(Readings(), (QStringList{"1", "", "", ""}));
    }
    // The dialog is bypassed here: the same bad tank number, with valid readings, goes straight to
    // the save function and must raise db::Error.
    EXPECT_THROW(charging::data::SaveOxygenMonitoring(
                     session.Conn(), {"000090001B", "C1T", "OX01", 2000, 1700, "300", "120", "12/3", "NURSE1", "ER"}),
                 db::Error);
    // The procedure is also called by name, so the refusal has to hold for callers that don't go
    // through SaveOxygenMonitoring.
    EXPECT_THROW(session.Conn().ExecuteProcedure(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                                               {"000090001B", "C1T", "OX01", 2000, 1700, "300", "120", "12/3",
                                                "NURSE1", "ER"}),
                 db::Error);
}

// There are two ways out without saving, and they differ: lblExit(0) records an answer by setting
// the row's flag to "0", while the picture abandons the dialog.
TEST_F(ChargeDialogs, ExitMarksTheRowAsNoTankOxygenAndTheExitPictureWritesNothing)
{
    ShowPsi([](QDialog& d) { Find<QPushButton>(d, "lblExit(0)")->click(); });
    EXPECT_EQ(Readings(), (QStringList{"0", "", "", ""}));
    EXPECT_EQ(core::PsiConsumedQty, 0);

    ShowPsi([](QDialog& d) {
        Find<QLineEdit>(d, "txtInitialReading")->setText(QStringLiteral("900"));
        Find<QToolButton>(d, "imgLegend")->click();
    });
    // The typed 900 is dropped: the row reads as it does after a refused Save, while Exit above
    // left "0".
    EXPECT_EQ(Readings(), (QStringList{"1", "", "", ""}));
    EXPECT_EQ(core::PsiConsumedQty, 0);
}

TEST_F(ChargeDialogs, TheCaptionPicturesTurnYellowUnderTheMouse)
{
    // The events are sent by hand, so no real mouse is needed, and sendEvent delivers them before
    // it returns, so the picture can be checked on the next line.
    ui::HoverPictureButton save(QStringLiteral("&Save"));
    save.show();
    EXPECT_EQ(save.Picture(), "Blue");
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&save, &enter);
    EXPECT_EQ(save.Picture(), "Yellow");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&save, &leave);
    EXPECT_EQ(save.Picture(), "Blue");
}

// ---- Pipe oxygen (no window opens the dialog; it works as built)

TEST_F(ChargeDialogs, APipeOpensForTheVisitAndClosesWithTheHoursItRan)
{
    // One visit goes through the whole cycle: opened (STATUS "1"), a close refused at zero hours,
    // then closed (STATUS "0") with its amount. Each step relies on the row the step before it
    // left.
    const core::WindowValues visit{{QStringLiteral("IdNum"), QStringLiteral("000090002B")},
                                   {QStringLiteral("HospNum"), QStringLiteral("00001002")}};
    auto pipe = [&](const char* column) {
        const db::Recordset rs = session.Conn().OpenRecordset(
            QStringLiteral("SELECT %1 FROM STATION..tbopenclosetank WHERE IDNUM = '000090002B'").arg(QLatin1String(column)));
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Text(QString::fromLatin1(column));
    };
    // The handler is queued before ShowWindow, as the dialog is modal and the call doesn't return
    // until it is closed.
    prompts.OnModal([](QDialog& d) {
        EXPECT_EQ(Find<QLabel>(d, "lblCode")->text(), " 5945");
        EXPECT_EQ(Find<QLabel>(d, "lblRate")->text(), "120.00");
        EXPECT_FALSE(Find<QRadioButton>(d, "Option1(1)")->isEnabled()) << "no pipe to close";
        Find<QRadioButton>(d, "Option1(0)")->setChecked(true);
        Find<QPushButton>(d, "lblExit(1)")->click();
    });
    core::ShowWindow(core::windows::frmPipe, visit);
    EXPECT_EQ(pipe("STATUS"), "1");

    // Closed at once it comes to nothing and is refused; three hours later it comes to three hours.
    prompts.OnModal([](QDialog& d) {
        // With a pipe already open the choices swap: opening is disabled and closing is the one
        // left.
        EXPECT_FALSE(Find<QRadioButton>(d, "Option1(0)")->isEnabled());
        Find<QRadioButton>(d, "Option1(1)")->setChecked(true);
        Find<QPushButton>(d, "lblExit(1)")->click();
        EXPECT_TRUE(d.isVisible());
    });
    core::ShowWindow(core::windows::frmPipe, visit);
    EXPECT_EQ(prompts.LastText(), "Total Consumed is Zero(0), You are not Allow to Save this Amount");
    // The refused close must leave the pipe open, or the later close would have nothing to work
    // on.
    EXPECT_EQ(pipe("STATUS"), "1");

    // Moving the opening time back three hours stands for the wait. At the rate of 120.00 shown
    // above, the total is 3 x 120 = 360.
    session.Conn().Execute(QStringLiteral("UPDATE STATION..tbopenclosetank SET openingtime = DATEADD(hour, -3, "
                                          "GETDATE()) WHERE IDNUM = '000090002B'"));
    prompts.OnModal([](QDialog& d) {
        // The total is already there before the close option is chosen, so it is worked out when
        // the dialog opens.
        EXPECT_EQ(Find<QLabel>(d, "lblTotal")->text(), "360.00");
        Find<QRadioButton>(d, "Option1(1)")->setChecked(true);
        Find<QPushButton>(d, "lblExit(1)")->click();
    });
    core::ShowWindow(core::windows::frmPipe, visit);
    EXPECT_EQ(pipe("STATUS"), "0");
    // The amount stored with the closed pipe is the same 360 the dialog showed.
    EXPECT_DOUBLE_EQ(pipe("Amount").toDouble(), 360);
}

} // namespace
