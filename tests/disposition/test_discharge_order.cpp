// The discharge order to billing: what it proposes for the chart's visit, the buttons by the order's status, the
// send with its fixed date forms, the revoke, the forwarded order that closes the window, and a failed send.

#include "ERRecordFixture.h"
#include "Input.h"

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "disposition/DispositionState.h"
#include "disposition/frmHBPS.h"

#include "platform/db/Connection.h"
#include "platform/suitedb/SuiteDb.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

namespace {

using disposition::frmHBPS;
using disposition_tests::Type;

// Every test here starts from the admission 000085001 of hospital number 00005001 with its history
// row. Order adds a discharge order for a visit, OpenOrder shows the window on it, and OrderRow
// reads back what the window's buttons left in the table. An order has to be in the table before
// OpenOrder if the window is to show it.
class DischargeOrder : public testsupport::ERRecordTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the rows below are inserted through the base class's
        // Exec.
        ERRecordTest::SetUp();
        // An admission of the same patient, with its history.
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, BillingDate, RoomID) VALUES "
             "('000085001', '00005001', '2026-03-01 08:00:00', NULL, '201')");
        Exec("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, FinalDiagnosis, Procedures) VALUES "
             "('000085001', 'ACUTE APPENDICITIS', 'APPENDECTOMY')");
    }
    // The status is a QVariant so that a test can store NULL as well as a letter. The times differ
    // on purpose (ordered 16:00, billed up to 17:00, noticed 18:15, operated 09:30), so a control
    // filled from the wrong column shows up in the checks.
    void Order(const char* idNum, const QVariant& status, bool withOperation = true)
    {
        Exec("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, HospNum, PatientType, RECORDSTATUS, OrderedDate, "
             "BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, Noticedate, UserID) VALUES "
             "(?, '00005001', 'I', ?, '2026-03-05 16:00:00', '2026-03-05 17:00:00', ?, 'APPENDECTOMY', "
             "'APPENDICITIS', 'DR. CRUZ 5000', 'FOR BILLING', '2026-03-05 18:15:00', 'NURSE1')",
             {QString::fromLatin1(idNum), status,
              withOperation ? QVariant(QStringLiteral("2026-03-04 09:30:00")) : QVariant()});
    }
    // The columns text is pasted into the statement and may therefore be a whole expression, such
    // as a CONCAT that joins several columns with bars for a single comparison. The visit number
    // is bound as a parameter.
    QString OrderRow(const char* columns, const char* idNum = "000085001")
    {
        return Scalar(QStringLiteral("SELECT %1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?")
                          .arg(QLatin1String(columns)),
                      {QString::fromLatin1(idNum)});
    }
    // The window is shown at once because the tests tell success from refusal by whether it is
    // still visible. The caller owns it, and it is destroyed at the end of the caller's scope or
    // loop pass.
    std::unique_ptr<frmHBPS> OpenOrder(const char* idNum = "000085001")
    {
        auto w = std::make_unique<frmHBPS>(QString::fromLatin1(idNum), QStringLiteral("SANTOS, MARIA CRUZ"));
        w->show();
        return w;
    }
};

TEST_F(DischargeOrder, WithoutAnOrderOnlySendIsOfferedWithTodayAndTheAdmissionsHistory)
{
    struct Case {
        const char* idNum;
        QString diagnosis, procedure;
    };
    // The admission proposes the two texts of its history row from SetUp. The ER visit 000095001B
    // is expected to propose blanks.
    for (const Case& c : {Case{"000085001", "ACUTE APPENDICITIS", "APPENDECTOMY"}, Case{"000095001B", "", ""}}) {
        SCOPED_TRACE(c.idNum);
        auto w = OpenOrder(c.idNum);
        const QDate today = core::ServerNow.date();
        EXPECT_TRUE(w->Command1[1]->isEnabled());
        EXPECT_FALSE(w->cmdRevoke->isEnabled());
        EXPECT_TRUE(w->StatusBar1[3]->text().isEmpty());
        EXPECT_TRUE(w->StatusBar1[5]->text().isEmpty());
        EXPECT_EQ(w->StatusBar1[1]->text(), "NURSE1");
        // Without an order the "No" option is the checked one. The procedure box is then filled
        // from the history but disabled.
        EXPECT_TRUE(w->optWithOperation[1]->isChecked());
        EXPECT_FALSE(w->txtOperation->isEnabled());
        for (QDateEdit* picker : {w->dtpOrder, w->dtpBillDate, w->dtpOperation}) {
            EXPECT_EQ(picker->date(), today) << picker->objectName().toStdString();
            EXPECT_EQ(picker->minimumDate(), today) << picker->objectName().toStdString();
        }
        // With the minimum checked above, this pins the operation date to today: both ends of its
        // range are the same day. The other two pickers are only checked for their lower end.
        EXPECT_EQ(w->dtpOperation->maximumDate(), today);
        EXPECT_EQ(w->txtMedDiagnosis->toPlainText(), c.diagnosis);
        EXPECT_EQ(w->txtOperation->toPlainText(), c.procedure);
        // An empty status stands for "no order". An order whose status is NULL reads as one space
        // instead, as the next test checks.
        EXPECT_TRUE(w->NoticeStatus().isEmpty());
    }
}

TEST_F(DischargeOrder, OrdersStatusDecidesTheButtonsAndTheNoticeDate)
{
    // This date belongs to the visit and differs from the order's dates by a day, so the status
    // bar's billing date cannot be mistaken for one read from the order.
    Exec("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-03-06 08:00:00' WHERE IDNum = '000085001'");
    struct Case {
        QVariant status;
        bool send, revoke, noticeShown;
    };
    // P and R switch off both buttons, while F, X and NULL leave both on. The notice date follows
    // another rule: it shows for P and F alone, so R hides it although the column is filled.
    const Case cases[] = {
        {QStringLiteral("P"), false, false, true}, {QStringLiteral("F"), true, true, true},
        {QStringLiteral("R"), false, false, false}, {QStringLiteral("X"), true, true, false},
        {QVariant(), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toString().toStdString());
        // Each pass starts from an empty table; otherwise the order of the previous pass, with its
        // other status, would still be there for the same visit.
        Exec("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
        Order("000085001", c.status);
        auto w = OpenOrder();
        EXPECT_EQ(w->Command1[1]->isEnabled(), c.send);
        EXPECT_EQ(w->cmdRevoke->isEnabled(), c.revoke);
        // The stored 18:15:00 is expected on a twelve-hour clock, as 06:15:00 PM. A hidden notice
        // date leaves the panel empty.
        EXPECT_EQ(w->StatusBar1[5]->text(), c.noticeShown ? "03/05/2026 06:15:00 PM" : "");
        // The billing date is the chart's visit's.
        EXPECT_EQ(w->StatusBar1[3]->text(), "03/06/2026 08:00:00 AM");
        // The single space keeps an order with a NULL status apart from a visit that has no order,
        // for which the status is empty.
        EXPECT_EQ(w->NoticeStatus(), c.status.isNull() ? " " : c.status.toString());
        // The order has an operation date, so the first option is checked and the picker takes the
        // date part of 2026-03-04 09:30:00.
        EXPECT_TRUE(w->optWithOperation[0]->isChecked());
        EXPECT_EQ(w->dtpOperation->date(), QDate(2026, 3, 4));
        EXPECT_EQ(w->txtMedicalFees->toPlainText(), "DR. CRUZ 5000");
        EXPECT_EQ(w->dtpBillTime->time(), QTime(17, 0));
        // The admission date is the earliest date of the order's pickers.
        EXPECT_EQ(w->dtpOrder->minimumDate(), QDate(2026, 3, 1));
        EXPECT_EQ(w->dtpBillDate->minimumDate(), QDate(2026, 3, 1));
    }
}

TEST_F(DischargeOrder, SendWritesTheOrderForTheChartsVisitWithItsKindAndOneDateForm)
{
    // The list shows out-patients and names another patient's kind: the order takes the chart's admission.
    core::InOutPatient = "O";
    auto w = OpenOrder();
    w->txtMedDiagnosis->setPlainText("APPENDICITIS, RUPTURED");
    // With no order "No" is checked, so this text must not reach the row. Setting it from code
    // works although the box is disabled for the user.
    w->txtOperation->setPlainText("SHOULD NOT GO");
    // The odd seconds show that the time is stored to the second: the row must end in 10:20:30.
    w->dtpOperTime->setTime(QTime(10, 20, 30));
    // The sign-in is queued before the click because it runs inside it; when click returns, the
    // row is already written and can be read.
    QueueSignIn();
    w->Command1[1]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(OrderRow("CONCAT(RECORDSTATUS, '|', PatientType, '|', HospNum, '|', PatientName, '|', UserID, '|', "
                       "FinalDiagnosis, '|', ISNULL(Procedures, '-'))"),
              "F|I|00005001|SANTOS, MARIA CRUZ|NURSE1|APPENDICITIS, RUPTURED|");
    EXPECT_EQ(OrderRow("Procedures"), "");
    // The operation date-time goes with "No" too; every date reads back as the date it was.
    EXPECT_EQ(OrderRow("OperationDate"), core::ServerNow.date().toString("yyyy-MM-dd") + " 10:20:30");
    EXPECT_FALSE(OrderRow("Noticedate").isEmpty());
    EXPECT_FALSE(OrderRow("BillUpTo").isEmpty());
}

TEST_F(DischargeOrder, CancelledSignInWritesNothingAndKeepsTheWindow)
{
    Order("000085001", QStringLiteral("F"));
    const QString before = OrderRow("CONCAT(RECORDSTATUS, '|', Remarks)");
    // The plus signs turn both lambdas into plain function pointers of one type, which the braced
    // list needs. Each pass picks its button from a freshly opened window.
    for (QPushButton* (*button)(frmHBPS&) : {+[](frmHBPS& w) { return w.Command1[1]; },
                                             +[](frmHBPS& w) { return w.cmdRevoke; }}) {
        auto w = OpenOrder();
        prompts_.Answer(ui::Answer::Yes); // the revoke's question
        // An empty user name makes the queued sign-in a cancelled one.
        QueueSignIn(QString());
        button(*w)->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(OrderRow("CONCAT(RECORDSTATUS, '|', Remarks)"), before);
        // Send asks no question, so in its pass the queued Yes is left over. It is cleared here to
        // keep it out of the next pass.
        prompts_.Clear();
    }
}

TEST_F(DischargeOrder, RevokeAsksSignsInForACancellationAndMarksTheOrder)
{
    Order("000085001", QStringLiteral("F"));
    core::HospReasonForCancel = true; // the sign-in asks the reason, which goes with the revoke
    auto w = OpenOrder();
    prompts_.Answer(ui::Answer::Yes);
    // The sign-in is filled in by hand because a reason has to be typed besides the user and the
    // code. The cast is to a reference, so any other dialog at this point throws instead of being
    // filled in wrongly.
    prompts_.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
        f.txtUserID->setText("NURSE1");
        f.txtAccessCode->setText("nurse");
        f.txtRemarks->setPlainText("WRONG PATIENT");
        f.cmdOK->click();
    });
    w->cmdRevoke->click();
    // The parentheses around the list are needed: the macro would otherwise split its arguments at
    // the comma between the two texts.
    EXPECT_EQ(MessageTexts(), (QStringList{"Are you sure you want to revoke the Discharge Order?",
                                           "Discharge order was successfully revoked."}));
    EXPECT_EQ(Messages()[1].icon, ui::Icon::Information) << "a success says so with the information icon";
    // The user who signed in and the typed reason must both land on the order's own row, beside
    // the new status R.
    EXPECT_EQ(OrderRow("CONCAT(RECORDSTATUS, '|', RevokeBy, '|', RevokeRemarks)"), "R|NURSE1|WRONG PATIENT");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(DischargeOrder, AnOrderBillingTakesOrAnotherStationRevokesDuringTheSignInIsLeftAsItIs)
{
    const struct {
        const char* label;
        bool revoke;         // the button: revoke, else send
        const char* status;  // what the other station leaves
    } cases[] = {{"send, billing processes it", false, "P"},
                 {"revoke, billing processes it", true, "P"},
                 {"revoke, another station revoked it", true, "R"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Exec("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
        Order("000085001", QStringLiteral("F"));
        auto w = OpenOrder();
        ASSERT_TRUE(w->cmdRevoke->isEnabled());
        prompts_.Clear();
        if (c.revoke)
            prompts_.Answer(ui::Answer::Yes);
        // The callback runs while the sign-in is up: after the window has read the order as F and
        // before it writes. It uses a connection of its own to the same database, as another
        // station would, so the window can learn of the change only by looking at the row again.
        QueueSignIn(QStringLiteral("NURSE1"), [&] {
            db::Connection other(suitedb::EmbeddedSettings(session_.Suite().Folder()));
            other.Open();
            other.Execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RECORDSTATUS = ?, RevokeRemarks = 'OTHER' "
                          "WHERE IDNUM = '000085001'",
                          {QString::fromLatin1(c.status)});
        });
        (c.revoke ? w->cmdRevoke : w->Command1[1])->click();
        ASSERT_FALSE(MessageTexts().isEmpty());
        // Only the last message is compared, since the revoke has its question box before it and
        // the send does not.
        EXPECT_TRUE(MessageTexts().last().startsWith("The discharge order was changed by billing or another station"))
            << MessageTexts().join(" | ").toStdString();
        // RevokeBy must still be NULL, shown as a dash, and the other station's remark must
        // survive. In the first case the row reads P|-|OTHER.
        EXPECT_EQ(OrderRow("CONCAT(RECORDSTATUS, '|', ISNULL(RevokeBy, '-'), '|', RevokeRemarks)"),
                  QString::fromLatin1(c.status) + "|-|OTHER");
        EXPECT_TRUE(w->isVisible());
        // The window opened with Revoke enabled for F. P and R both disable it, so this holds only
        // if the window has taken over the new status.
        EXPECT_FALSE(w->cmdRevoke->isEnabled()) << "the window shows the order as it stands";
    }
}

TEST_F(DischargeOrder, ForwardedOrderClosesTheWindowAfterASecondAndIsNotCarriedOver)
{
    Order("000085001", QStringLiteral("Y"));
    {
        auto w = OpenOrder();
        EXPECT_EQ(w->Timer1->interval(), 1000);
        EXPECT_TRUE(w->Timer1->isActive());
        EXPECT_TRUE(MessageTexts().isEmpty());
        // The tick is called directly, so the test does not wait out the second. The message must
        // come from the tick and not from opening the window, which is why the list was still
        // empty just above.
        w->Timer1_Timer();
        EXPECT_EQ(MessageTexts(), QStringList{"The patient`s Processing Sheet has been forwarded to Billing."});
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->Timer1->isActive());
    }
    prompts_.Clear();
    auto next = OpenOrder("000095001B");
    // This visit has no order, so the same tick must do nothing. It would close the window if the
    // forwarded state outlived the first window.
    next->Timer1_Timer();
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_TRUE(next->isVisible());
}

TEST_F(DischargeOrder, FailedSendKeepsTheOldOrderAndTheWindowAsTyped)
{
    Order("000085001", QStringLiteral("F"));
    const QString before = OrderRow("CONCAT(RECORDSTATUS, '|', Remarks, '|', MedicalFees)");
    // The refusal is set up after Order, which needs an insert into the same table itself. From
    // here on the send's insert fails, and whatever it did to the old row before that must be
    // undone.
    Refuse("STATION", "TBNURSEDISCHARGENOTICE", "INSERT");
    auto w = OpenOrder();
    w->txtRemarks->setPlainText("TYPED");
    QueueSignIn();
    w->Command1[1]->click();
    // This has to be an assertion that stops the test, because the lines below index the first
    // message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.startsWith("Error While Saving Discharged Notice  "));
    EXPECT_EQ(Messages()[0].title, "Warning");
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(OrderRow("CONCAT(RECORDSTATUS, '|', Remarks, '|', MedicalFees)"), before);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtRemarks->toPlainText(), "TYPED");
}

TEST_F(DischargeOrder, ChartOpensItWithItsVisitAndNothingOpensWithoutOne)
{
    disposition::RegisterWindows();
    QString shown;
    // The window opens as a modal dialog, so the handler must close it or ShowWindow would not
    // return. The recorded name shows which window came up.
    prompts_.OnModal([&](QDialog& d) {
        shown = d.objectName();
        d.close();
    });
    core::ShowWindow(core::windows::frmHBPS, {{core::keys::txtId, "000085001"}, {core::keys::txtPatient, "SANTOS"}});
    EXPECT_EQ(shown, "frmHBPS");
    // Clearing the name lets the second call prove that no dialog appeared: the handler would have
    // filled it again.
    shown.clear();
    prompts_.Clear();
    core::ShowWindow(core::windows::frmHBPS);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(MessageTexts(), QStringList{"No visit was given for the discharge order."});
    // The registrations are not held by the fixture, so they are taken out by hand to keep them
    // from later tests in the same run.
    for (const QString& name :
         {core::windows::frmHBPS, core::windows::frmUpdateERRecord, core::windows::frmPatientIndex,
          core::windows::frmMedCert, core::windows::frmRevokeDischarge, core::windows::frmListERAdmission})
        core::UnregisterWindow(name);
}

TEST_F(DischargeOrder, EscapeLeavesItOpenAndEntriesAreUpperCaseWithoutAnApostrophe)
{
    auto w = OpenOrder();
    // Only the window's own buttons close it.
    disposition_tests::Press(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->txtRemarks->setFocus();
    // The text goes in as typing and not through setPlainText, because the rule is about what the
    // user enters. The apostrophe is dropped, not replaced: "pt's" becomes "PTS".
    Type(w->txtRemarks, QStringLiteral("pt's ok"));
    EXPECT_EQ(w->txtRemarks->toPlainText(), "PTS OK");
}

} // namespace

namespace {

TEST(DischargeOrderScreenFit, WindowFitsASmallScreen)
{
    // When this returns true the pass ends here, and the checks below are left to the run on the
    // small screen.
    if (testsupport::RanOnSmallScreen("DischargeOrderScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    disposition::frmHBPS window(QStringLiteral("000080002"), QStringLiteral("DEMO"));
    window.show();
    // Pending events are handled first so that the layout and the frame have their final size when
    // they are measured.
    QApplication::processEvents();
    // The frame geometry includes the title bar and borders, so the whole window has to fit and
    // not just its contents.
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    // The demo admission without an order proposes its history.
    EXPECT_EQ(window.txtOperation->toPlainText(), "PERIPHERAL IV LINE INSERTION");
    EXPECT_TRUE(window.Command1[1]->isVisible());
}

} // namespace
