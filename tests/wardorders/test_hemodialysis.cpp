// The hemodialysis notification: what the window proposes and shows for the visit, its checks, the pending refusal,
// the notification it sends, the dialyzer pick, and the station's list with its revoke.

#include "WardWindowsFixture.h"

#include "platform/db/SqliteFunctions.h"
#include "platform/ui/FlexGrid.h"
#include "wardorders/frmNotificationforHemodialysis.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

namespace {

using wardorders::frmNotificationforHemodialysis;

// Each test opens the window through Notify, fills it with FillAll, presses cmdOption[0] and then
// reads prompts_ and tbHemo_Communication to see what was said and what was stored. The server's
// time comes from now_, so the proposed time and the stored HemoDate can be compared with fixed
// values.
class Hemodialysis : public testsupport::WardWindowTest {
protected:
    void SetUp() override
    {
        WardWindowTest::SetUp();
        // The lambda reads now_ at every call, so a test may change now_ later and the next
        // reading follows it. SetServerClock hands back the clock it replaces, which is kept for
        // TearDown.
        previousClock_ = db::sqlitefn::SetServerClock([this] { return now_; });
    }
    void TearDown() override
    {
        // The installed clock captures this fixture; left in place it would read a destroyed now_
        // in whatever test runs next.
        db::sqlitefn::SetServerClock(previousClock_);
        WardWindowTest::TearDown();
    }

    // The window is only handed to the handler, so checks on its widgets belong there; prompts and
    // stored rows can also be read after the call returns.
    void Notify(const QString& idNum, const QString& hospNum, std::function<void(frmNotificationforHemodialysis&)> handler)
    {
        Show<frmNotificationforHemodialysis>(core::windows::frmNotificationforHemodialysis,
                                             {{core::keys::IdNum, idNum}, {core::keys::HospNum, hospNum}}, handler);
    }
    // Every field the checks ask for, the dialyzer picked from its list.
    static void FillAll(frmNotificationforHemodialysis& w)
    {
        // The option indexes are what the row stores: choices 1, 1 and 2 for transaction,
        // treatment and level come back as TransactionType 1, TreatmentType 1 and PriorityLevel 2
        // in the send test.
        w.optTransaction[1]->setChecked(true);
        w.cboDuration->setCurrentText(QStringLiteral("4"));
        w.cboAccessType->setCurrentIndex(0);
        w.txtDiagnosis->setPlainText(QStringLiteral("END STAGE RENAL DISEASE"));
        w.cboDialyzate->setCurrentIndex(0);
        w.txtPS->setText(QStringLiteral("NONE"));
        w.cboBFR->setCurrentText(QStringLiteral("300"));
        w.cboDFR->setCurrentText(QStringLiteral("500"));
        w.optLevel[2]->setChecked(true);
        w.optTreatment[1]->setChecked(true);
        w.cboHeparin->setCurrentIndex(1);
        // The click has to come before the row is set, because it opens the list whose third row
        // is picked. Enter on the grid then puts the name in txtDialyzer[0]; the stored ID is D01,
        // so the row number says nothing about the ID.
        w.cmdDialyzer->click();
        w.mshflexDialyzer->setRow(3); // FX 60 HIGH FLUX
        Enter(w.mshflexDialyzer);
    }
    // Counts the visit's rows whatever their status. The result is text, so it is compared with
    // "0" or "1".
    QString Notifications(const QString& idNum)
    {
        return Scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = ?", {idNum});
    }

    // The default gives a proposal of 11:15 the same day, the HemoDate the send test expects; a
    // test that changes it must do so before opening the window.
    QDateTime now_{QDate(2026, 12, 27), QTime(10, 15, 0)};

private:
    db::sqlitefn::Clock previousClock_;
};

TEST_F(Hemodialysis, TheTreatmentIsProposedAnHourFromTheServersTimeWithItsDate)
{
    struct Case {
        QDateTime server, proposed;
    };
    // The second case crosses midnight: 23:30 on the 27th plus one hour is 00:30 on the 28th, so
    // date and time have to move together.
    const Case cases[] = {
        {{QDate(2026, 12, 27), QTime(10, 15, 0)}, {QDate(2026, 12, 27), QTime(11, 15, 0)}},
        // Late in the evening the proposal is the next morning, not this morning.
        {{QDate(2026, 12, 27), QTime(23, 30, 0)}, {QDate(2026, 12, 28), QTime(0, 30, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server.toString().toStdString());
        now_ = c.server;
        Notify("000080001", "00001003", [&](frmNotificationforHemodialysis& w) {
            // Date and time sit in two editors; joined into one value, a right time on a wrong day
            // still fails.
            EXPECT_EQ(QDateTime(w.dtpHemo0->date(), w.dtpHemo1->time()), c.proposed);
            // The earliest date allowed is the server's day, not the proposed one: at 23:30 the
            // proposal is the 28th while the 27th can still be chosen.
            EXPECT_EQ(w.dtpHemo0->minimumDate(), c.server.date());
        });
    }
}

TEST_F(Hemodialysis, TheHeaderAndThePatientKindFollowTheVisitNumberNotThePatientList)
{
    struct Case {
        const char* idNum;
        const char* hospNum;
        const char* listOption; // the patient list's choice, which the window does not follow
        QStringList header;
        const char* diagnosis;
        const char* kind;
    };
    // Each case gives the patient list the opposite of the visit's own kind: "O" for a visit
    // stored as I, "I" for one stored as O. A window that followed the list would store the wrong
    // PatientType.
    const Case cases[] = {
        {"000080001", "00001003", "O",
         {"REYES", "JOSE", "LIM", "01/15/1950", "", "MALE", "2F", "201", "P-ay Patient"},
         "COMMUNITY ACQUIRED PNEUMONIA", "I"},
        {"000090001B", "00001001", "I",
         {"SANTOS", "JUAN", "REYES", "03/09/1975", "", "MALE", "ER", "ER/OPD", "P-ay Patient"}, "", "O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum);
        core::InOutPatient = QString::fromLatin1(c.listOption);
        Notify(c.idNum, c.hospNum, [&](frmNotificationforHemodialysis& w) {
            QStringList header;
            for (QLabel* label : w.lblData)
                header << label->text();
            header[4].clear(); // the age moves with the calendar
            EXPECT_EQ(header, c.header);
            // Must be read before FillAll, which overwrites the proposed diagnosis.
            EXPECT_EQ(w.txtDiagnosis->toPlainText(), c.diagnosis);
            // The active access types by their number (10 after 4); the retired one is not offered.
            QStringList access;
            for (int i = 0; i < w.cboAccessType->count(); ++i)
                access << w.cboAccessType->itemText(i);
            EXPECT_EQ(access, QStringList({"AV FISTULA", "AV GRAFT", "INTERNAL JUGULAR CATHETER", "FEMORAL CATHETER",
                                           "PERMANENT CATHETER"}));
            FillAll(w);
            w.cmdOption[0]->click();
        });
        EXPECT_EQ(prompts_.LastText(), "Notification successfully saved.");
        // Ward and room are compared with the header's own entries 6 and 7, so the row must agree
        // with what was shown. The first case gives "I|2F|201|P", where P is the first letter of
        // "P-ay Patient".
        EXPECT_EQ(Scalar("SELECT CONCAT(PatientType, '|', WardID, '|', RoomID, '|', PatientClass) FROM "
                         "HEMODIALYSIS..tbHemo_Communication WHERE idnum = ?",
                         {c.idNum}),
                  QStringLiteral("%1|%2|%3|P").arg(QString::fromLatin1(c.kind), c.header[6], c.header[7]));
    }
}

TEST_F(Hemodialysis, TheChecksNameEveryMissingFieldInOneMessage)
{
    struct Case {
        const char* label;
        // The diagnosis arrives already proposed for this visit, so even the case with nothing
        // filled has to clear it to get its sentence.
        std::function<void(frmNotificationforHemodialysis&)> fill;
        QString message;
    };
    const QString all = QStringLiteral(
        "Please enter Transaction Type.\r\nPlease enter Duration.\r\nPlease enter Type of Access.\r\n"
        "Please enter Diagnosis.\r\nPlease enter Dialyzate.\r\nPlease enter Protamine Sulfate.\r\n"
        "Please enter Blood Flow Rate/BFR.\r\nPlease enter Dialysis Flow Rate/DFR.\r\nPlease enter Priority Level.\r\n"
        "Please enter Type of Treatment.\r\nPlease choose Dialyzer.\r\nPlease enter Heparin.");
    // Every sentence except the one for the transaction type brings its line break in front of it.
    // So a message that begins with Duration starts with "\r\n", while a missing transaction type
    // alone gives a bare sentence.
    const Case cases[] = {
        {"nothing filled", [](frmNotificationforHemodialysis& w) { w.txtDiagnosis->clear(); }, all},
        {"duration and heparin empty",
         [](frmNotificationforHemodialysis& w) {
             FillAll(w);
             w.cboDuration->setCurrentText(QString());
             w.cboHeparin->setCurrentText(QString());
         },
         "\r\nPlease enter Duration.\r\nPlease enter Heparin."},
        {"no transaction type",
         [](frmNotificationforHemodialysis& w) {
             FillAll(w);
             // Qt does not let the checked button of an exclusive group be unchecked, so
             // exclusivity goes off first; otherwise the next line would change nothing.
             w.transaction->setExclusive(false);
             w.optTransaction[1]->setChecked(false);
         },
         "Please enter Transaction Type."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The whole list of texts is compared below, so prompts of the previous case must be gone.
        prompts_.Clear();
        Notify("000080001", "00001003", [&](frmNotificationforHemodialysis& w) {
            c.fill(w);
            w.cmdOption[0]->click();
            EXPECT_TRUE(w.isVisible());
        });
        // A list of exactly one text: the missing fields share one box instead of raising one
        // each.
        EXPECT_EQ(prompts_.Texts(), QStringList{c.message});
    }
    EXPECT_EQ(Notifications("000080001"), "0");

    // Blanks are a value: a box holding only blanks passes and is sent as it is.
    Notify("000080001", "00001003", [&](frmNotificationforHemodialysis& w) {
        FillAll(w);
        w.cboBFR->setCurrentText(QStringLiteral("  "));
        w.cmdOption[0]->click();
    });
    // The brackets make the two blanks visible in the comparison; a trimmed value would read "[]".
    EXPECT_EQ(Scalar("SELECT CONCAT('[', BFR, ']') FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = '000080001'"),
              "[  ]");
}

TEST_F(Hemodialysis, ThePendingCheckRefusesASecondNotificationAndItsFailureIsNoPass)
{
    // The demo's second admission has a notification pending.
    Notify("000080002", "00001007", [&](frmNotificationforHemodialysis& w) {
        // Everything is filled in so that the refusal can only come from the pending notification,
        // not from a missing field.
        FillAll(w);
        w.cmdOption[0]->click();
        EXPECT_TRUE(w.isVisible());
    });
    // Stops here when nothing was shown, since the lines below read the last prompt.
    ASSERT_EQ(prompts_.Texts().size(), 1);
    // Only the beginning and the end are fixed; the part between them is left open.
    EXPECT_TRUE(prompts_.LastText().startsWith("A notification was already been sent to HEMODIALYSIS at "));
    EXPECT_TRUE(prompts_.LastText().endsWith("  and it is pending."));
    EXPECT_EQ(prompts_.Shown().back().title, "Message ");
    EXPECT_EQ(Notifications("000080002"), "1");

    // The check cannot be made: the error box, and nothing is sent.
    const QString hemo = session_.Conn().SchemaName("HEMODIALYSIS");
    prompts_.Clear();
    Notify("000080001", "00001003", [&](frmNotificationforHemodialysis& w) {
        FillAll(w);
        // Renaming the table makes the pending check's query fail. It happens after the window has
        // opened and been filled, and is undone right after the click so that the count below can
        // read the table again.
        session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE %1.tbHemo_Communication RENAME TO tbHemo_Away").arg(hemo));
        w.cmdOption[0]->click();
        session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE %1.tbHemo_Away RENAME TO tbHemo_Communication").arg(hemo));
        EXPECT_TRUE(w.isVisible());
    });
    ASSERT_EQ(prompts_.Texts().size(), 1);
    // A failed check must not count as "nothing pending": one box appears, it is not the success
    // message, and no row is stored.
    EXPECT_FALSE(prompts_.LastText().startsWith("Notification successfully saved."));
    EXPECT_EQ(Notifications("000080001"), "0");
}

TEST_F(Hemodialysis, TheSendCarriesTheEntriesAndAFailedSendKeepsThem)
{
    // Installs a trigger, refuse_tbHemo_Communication, that makes the insert fail although all the
    // entry checks pass.
    Refuse("HEMODIALYSIS", "tbHemo_Communication");
    Notify("000090001B", "00001001", [&](frmNotificationforHemodialysis& w) {
        FillAll(w);
        w.txtConsultant[0]->setText(QStringLiteral("SANTIAGO"));
        // Turns the typed surname into a consultant; the row below holds the ID 1001, not the
        // name.
        w.cmdConsultant->click();
        w.cmdOption[0]->click();
        // The error box; the window and what was entered stay.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.txtDialyzer[0]->text(), "FX 60 HIGH FLUX");
        EXPECT_EQ(w.cboDuration->currentText(), "4");
        // With the trigger gone the second click sends without anything being entered again, so
        // the row read below also proves that the failed send lost no entry.
        session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER %1.refuse_tbHemo_Communication")
                                          .arg(session_.Conn().SchemaName("HEMODIALYSIS")));
        w.cmdOption[0]->click();
    });
    EXPECT_EQ(prompts_.LastText(), "Notification successfully saved.");
    // ISNULL gives the two empty columns a visible form: no resident was entered, and a new
    // notification has a NULL recordstatus, read here as pending. HemoDate is the fixture's 10:15
    // plus the proposed hour.
    EXPECT_EQ(Scalar("SELECT CONCAT(HospNum, '|', Duration, '|', AccessType, '|', DialyzerID, '|', ConsultantID, '|', "
                     "ISNULL(ResidentID, ''), '|', Diagnosis, '|', Dialyzate, '|', Heparin, '|', ProtamineSulfate, '|', "
                     "TransactionType, '|', TreatmentType, '|', PriorityLevel, '|', BFR, '|', DFR, '|', UserID, '|', "
                     "StationID, '|', ISNULL(recordstatus, 'pending'), '|', HemoDate) "
                     "FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = '000090001B'"),
              "00001001|4|AV FISTULA|D01|1001||END STAGE RENAL DISEASE|Bicarb|Regular/dose|NONE|1|1|2|300|500|NURSE1|ER|"
              "pending|2026-12-27 11:15:00");
}

TEST_F(Hemodialysis, TheDialyzerBoxTakesOnlyAPickAndItsPrefixIsLiteral)
{
    // Both names hold a LIKE wildcard. Taken as patterns, "FX_" would also match "FX 60 HIGH FLUX"
    // and "FX%" every name beginning with FX; taken literally, each matches one row.
    Exec("INSERT INTO HEMODIALYSIS..tbHemoDialyzer (DialyzerID, Description) VALUES ('D90', 'FX_LOW 100'), "
         "('D91', 'FX%HIGH 200')");
    Notify("000080001", "00001003", [&](frmNotificationforHemodialysis& w) {
        w.txtDialyzer[0]->setFocus();
        Type(w.txtDialyzer[0], "FX");
        // Typed characters are refused, so the name in the box comes from a pick and stays in step
        // with the ID in txtDialyzer[1].
        EXPECT_TRUE(w.txtDialyzer[0]->text().isEmpty());
        // What a pick shortened by Backspace leaves: the wildcard in it matches only itself.
        w.txtDialyzer[0]->setText(QStringLiteral("FX_"));
        Enter(w.txtDialyzer[0]);
        EXPECT_TRUE(w.Picture6->isVisible());
        // Two rows are the heading and a single match.
        EXPECT_EQ(w.mshflexDialyzer->Rows(), 2);
        EXPECT_EQ(w.mshflexDialyzer->TextMatrix(1, 2), "FX_LOW 100");
        // A click picks the current row just as Enter does: the list closes and the ID goes to the
        // second box.
        emit w.mshflexDialyzer->Click();
        EXPECT_FALSE(w.Picture6->isVisible());
        EXPECT_EQ(w.txtDialyzer[1]->text(), "D90");
        w.txtDialyzer[0]->setText(QStringLiteral("FX%"));
        Enter(w.txtDialyzer[0]);
        EXPECT_EQ(w.mshflexDialyzer->Rows(), 2);
        EXPECT_EQ(w.mshflexDialyzer->TextMatrix(1, 1), "D91");
    });
}

TEST_F(Hemodialysis, TheListShowsTheStationsNotificationsAndRevokesOnlyAPendingOne)
{
    // The first row adds a done notification at ER, the station this window works for; the second
    // belongs to 3F and has to stay out of the list.
    Exec("INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, idnum, Transdate, StationID, recordstatus) VALUES "
         "('00001003', '000080001', '2026-12-26 08:00:00', 'ER', 'D'), "
         "('00001003', '000080001', '2026-12-26 09:00:00', '3F', NULL)");
    // The IDs are read back from the table instead of being assumed; each condition matches one
    // row in this data.
    const QString pending = Scalar("SELECT NotificationID FROM HEMODIALYSIS..tbHemo_Communication WHERE idnum = '000080002'");
    const QString done = Scalar("SELECT NotificationID FROM HEMODIALYSIS..tbHemo_Communication WHERE recordstatus = 'D'");
    Notify("000080001", "00001003", [&](frmNotificationforHemodialysis& w) {
        EXPECT_FALSE(w.ListShown());
        w.cmdList->click();
        // A failed ASSERT leaves only the handler; the database checks after Notify still run.
        ASSERT_TRUE(w.ListShown());
        ui::FlexGrid& list = *w.mshflexLsitHemodialysis;
        // The heading and two notifications. The pending one belongs to visit 000080002 while the
        // window is open for 000080001, so the list goes by station, not by visit.
        ASSERT_EQ(list.Rows(), 3); // the other station's notification is not listed
        EXPECT_EQ(list.TextMatrix(1, 2), pending);
        EXPECT_EQ(list.TextMatrix(2, 2), done);
        // A notification the unit has done is not revoked, whatever the list shows.
        list.setRow(2);
        // Yes is queued for the done row too, so the refusal cannot be put down to the user
        // declining.
        prompts_.Answer(ui::Answer::Yes);
        emit list.DblClick();
        EXPECT_NE(prompts_.LastText(), "Request Successfully Revoked.");
        // The pending one: asked, revoked, the list read again.
        list.setRow(1);
        prompts_.Answer(ui::Answer::Yes);
        emit list.DblClick();
        EXPECT_EQ(prompts_.LastText(), "Request Successfully Revoked.");
        EXPECT_EQ(list.TextMatrix(1, 10), "REVOKED");
        // The same button that opened the list closes it.
        w.cmdList->click();
        EXPECT_FALSE(w.ListShown());
    });
    // The status R and the revoking user joined together: "R" and "NURSE1" read "RNURSE1".
    EXPECT_EQ(Scalar("SELECT CONCAT(recordstatus, RevokeBy) FROM HEMODIALYSIS..tbHemo_Communication WHERE NotificationID = ?",
                     {pending}),
              "RNURSE1");
    EXPECT_EQ(Scalar("SELECT recordstatus FROM HEMODIALYSIS..tbHemo_Communication WHERE NotificationID = ?", {done}), "D");
}

} // namespace
