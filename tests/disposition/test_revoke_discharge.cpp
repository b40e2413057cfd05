// The revoke of an ER discharge: the look-up of a discharged visit, the revoke with its update-history line in one
// transaction, and the rule that only the looked-up visit is revoked.

#include "RevokeFixture.h"

#include "disposition/frmRevokeDischarge.h"

#include <QLabel>

namespace {

using disposition::frmRevokeDischarge;

// Builds on the shared revoke fixture with a signed-in supervisor. The tests drive the window
// through its public widgets and then read the database back, so a revoke counts as done when both
// the screen and the tables say so.
class RevokeDischarge : public testsupport::RevokeTest {
protected:
    void SetUp() override
    {
        RevokeTest::SetUp();
        // The expected history line starts with this ID ("SUPER1|Revoke Discharge"), so a change
        // here must be carried into that expectation.
        core::SupervisorID = QStringLiteral("SUPER1"); // the main window's supervisor sign-in
    }

    // Puts the text in as given, blanks included, and then sends Enter, which is what runs the
    // look-up. A test can thus pass padded or blank input.
    void LookUp(frmRevokeDischarge& w, const QString& idNum)
    {
        w.txtIDNum->setText(idNum);
        Enter(w.txtIDNum);
    }
    // Table and column names cannot be bound as SQL parameters, so they are placed into the
    // statement text; the tests pass literals for both. The visit is fixed to 000095001B, and the
    // tests take an empty result as "no longer discharged".
    QString Discharge(const char* table, const char* column)
    {
        return Scalar(QStringLiteral("SELECT %1 FROM PATIENT_DATA..%2 WHERE IdNum = '000095001B'")
                          .arg(QLatin1String(column), QLatin1String(table)));
    }
};

TEST_F(RevokeDischarge, LookUpShowsTheVisitAndRevokeBringsItBackWithTheSupervisorsHistoryLine)
{
    frmRevokeDischarge w;
    w.show();
    EXPECT_FALSE(w.cmdRevoke[0]->isEnabled());
    // An empty heading is one blank rather than an empty string, matching the leading blank that
    // the filled headings carry.
    EXPECT_EQ(w.lblHeading[6]->text(), " ");

    // The patient list is on the other ER patient; the look-up leaves the list's patient as it is.
    ASSERT_TRUE(search_.PatientClass.clsOutPatient.OpenOutPatient(QStringLiteral("000095002B"), QStringLiteral("00005002")));
    // The number has a blank on either side and must still find the visit.
    LookUp(w, QStringLiteral(" 000095001B "));
    EXPECT_EQ(search_.PatientClass.clsOutPatient.IDNumber, "000095002B");
    EXPECT_EQ(w.lblHeading[6]->text(), " 00005001");
    EXPECT_EQ(w.lblHeading[7]->text(), " MARIA CRUZ SANTOS");
    EXPECT_EQ(w.lblHeading[8]->text(), " 03/07/2026 02:05:09 PM");
    EXPECT_EQ(w.lblHeading[9]->text(), " 03/07/2026 06:30:00 PM");
    ASSERT_TRUE(w.cmdRevoke[0]->isEnabled());

    // The answer is queued before the click because the question opens inside the click, which
    // returns when the revoke has run its course.
    prompts_.Answer(ui::Answer::Yes);
    w.cmdRevoke[0]->click();

    EXPECT_EQ(MessageTexts(), (QStringList{"Are you sure you want to revoke this ER discharge record?",
                                           "ER discharge record successfully revoked."}));
    EXPECT_EQ(Messages()[0].title, "Confirmation");
    EXPECT_EQ(Messages()[1].title, "Notification");
    // The discharge date is stored in two tables. Both must be emptied, or the visit would be back
    // in one and still discharged in the other.
    EXPECT_TRUE(Discharge("tbERMaster", "Dcrdate").isEmpty());
    EXPECT_TRUE(Discharge("tbOutPatient", "DcrDate").isEmpty());
    EXPECT_EQ(AuditLines("000095001B"), QStringList{"SUPER1|Revoke Discharge"});
    EXPECT_EQ(chartClosings_, 1);
    EXPECT_FALSE(w.isVisible());
}

// The window still offers Revoke from its earlier look-up while the row has changed underneath, so
// the revoke has to check the visit again when it writes. The other station clears the date in
// tbERMaster alone, and that must be enough for a refusal without a history line.
TEST_F(RevokeDischarge, ADischargeAnotherStationRevokedAfterTheLookUpIsNotRevokedTwice)
{
    frmRevokeDischarge w;
    w.show();
    LookUp(w, QStringLiteral("000095001B"));
    ASSERT_TRUE(w.cmdRevoke[0]->isEnabled());
    // Between the look-up and the revoke another station brings the visit back to the ER.
    OtherStation("UPDATE PATIENT_DATA..tbERMaster SET Dcrdate = NULL WHERE IdNum = '000095001B'");

    prompts_.Answer(ui::Answer::Yes);
    w.cmdRevoke[0]->click();

    EXPECT_EQ(MessageTexts(), (QStringList{"Are you sure you want to revoke this ER discharge record?",
                                           "No records found."}));
    EXPECT_TRUE(AuditLines("000095001B").isEmpty());
    EXPECT_EQ(chartClosings_, 0);
    EXPECT_TRUE(w.isVisible());
    // The outdated look-up is dropped along with the refusal, so the same visit cannot be tried
    // again without a new look-up.
    EXPECT_FALSE(w.cmdRevoke[0]->isEnabled());
}

TEST_F(RevokeDischarge, LookUpsThatFindNoDischargedVisit)
{
    struct Case {
        const char* label;
        QString typed;
        QString message;
        // Separates the two outcomes: blank input stays in the box as typed, while a number that
        // finds nothing is cleared away.
        bool keepsTheText;
    };
    const Case cases[] = {
        {"blank", QStringLiteral("   "), "Please enter admission number to revoke discharge record.", true},
        {"a visit still in the ER", QStringLiteral("000095002B"), "No records found.", false},
        {"no such visit", QStringLiteral("000099999B"), "No records found.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Messages of the previous case would otherwise still be listed, and the check below
        // expects exactly one.
        prompts_.Clear();
        frmRevokeDischarge w;
        w.show();
        LookUp(w, QStringLiteral("000095001B")); // a successful look-up first: a failed one takes it back
        ASSERT_TRUE(w.cmdRevoke[0]->isEnabled());
        LookUp(w, c.typed);
        EXPECT_EQ(MessageTexts(), QStringList{c.message});
        EXPECT_EQ(w.txtIDNum->text(), c.keepsTheText ? c.typed : QString());
        if (!c.keepsTheText) {
            EXPECT_FALSE(w.cmdRevoke[0]->isEnabled());
            EXPECT_EQ(w.lblHeading[6]->text(), " ");
        }
    }
    // Counted once after the loop, so it covers the three cases together: no look-up may leave a
    // history line.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERRecordUpdate"), 0);
}

// Declining must leave the window as it was before the click: the same visit in the headings,
// Revoke still enabled, the discharge date in place and no history line.
TEST_F(RevokeDischarge, NoToTheQuestionKeepsTheWindowAndItsLookUp)
{
    frmRevokeDischarge w;
    w.show();
    LookUp(w, QStringLiteral("000095001B"));
    prompts_.Answer(ui::Answer::No);
    w.cmdRevoke[0]->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.cmdRevoke[0]->isEnabled());
    EXPECT_EQ(w.lblHeading[6]->text(), " 00005001");
    EXPECT_FALSE(Discharge("tbERMaster", "Dcrdate").isEmpty());
    EXPECT_TRUE(AuditLines("000095001B").isEmpty());
    EXPECT_EQ(chartClosings_, 0);
}

TEST_F(RevokeDischarge, EditingTheVisitBoxDisablesRevokeUntilTheNextLookUp)
{
    frmRevokeDischarge w;
    w.show();
    LookUp(w, QStringLiteral("000095001B"));
    ASSERT_TRUE(w.cmdRevoke[0]->isEnabled());

    // The nurse types another visit's number after the look-up: Revoke must not act on a visit nobody looked up.
    w.txtIDNum->setFocus();
    // Moves the cursor to the end without selecting, so the two Backspaces take one character
    // each: 000095001B becomes 00009500, and typing 2B makes it 000095002B.
    w.txtIDNum->end(false);
    Press(w.txtIDNum, Qt::Key_Backspace, QStringLiteral("\b"));
    Press(w.txtIDNum, Qt::Key_Backspace, QStringLiteral("\b"));
    Type(w.txtIDNum, QStringLiteral("2B"));
    EXPECT_EQ(w.txtIDNum->text(), "000095002B");
    EXPECT_FALSE(w.cmdRevoke[0]->isEnabled());
    // With Yes as the standing answer, a question that did appear would be accepted and the revoke
    // would go ahead. An empty message list therefore shows that the handler stopped before
    // asking.
    prompts_.SetDefaultAnswer(ui::Answer::Yes);
    // Called directly because a click on a disabled button does nothing in Qt; this tests the
    // handler's own guard.
    w.cmdRevoke_Click(0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Discharge("tbERMaster", "Dcrdate").isEmpty());

    // The next look-up enables it again, for the visit it found.
    LookUp(w, QStringLiteral("000095001B"));
    EXPECT_TRUE(w.cmdRevoke[0]->isEnabled());
    EXPECT_EQ(w.LookedUpIdNum(), "000095001B");
}

TEST_F(RevokeDischarge, AFailedRevokeOrHistoryLineLeavesTheVisitDischargedAndTheWindowOpen)
{
    struct Case {
        const char* label;
        // Held as a function so that the fault can be set up after the look-up, which has to
        // succeed first.
        std::function<void()> fault;
        QString error; // part of the error box's text
    };
    const Case cases[] = {
        {"the history line is refused", [this] { RefuseAuditLines(); }, "disk full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        prompts_.Clear();
        frmRevokeDischarge w;
        w.show();
        LookUp(w, QStringLiteral("000095001B"));
        c.fault();
        // Read after the fault is in place and before the click, to compare with the value after
        // the rollback.
        const QString before = Discharge("tbOutPatient", "DcrDate");
        prompts_.Answer(ui::Answer::Yes);
        w.cmdRevoke[0]->click();

        const std::vector<ui::Prompt> shown = Messages();
        // The question and the error box; a third message would mean the window carried on after
        // the failure.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(shown[1].text.contains(c.error)) << shown[1].text.toStdString();
        EXPECT_FALSE(shown[1].refused) << "the error box waits for the rollback";
        EXPECT_FALSE(MessageTexts().contains("ER discharge record successfully revoked."));
        // An unchanged date together with no history line shows that the two writes stand or fall
        // as one.
        EXPECT_EQ(Discharge("tbOutPatient", "DcrDate"), before);
        EXPECT_TRUE(AuditLines("000095001B").isEmpty());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(chartClosings_, 0);
    }
}

TEST_F(RevokeDischarge, BothWindowsOpenByTheirNamesOnceRegistered)
{
    disposition::RegisterWindows();
    EXPECT_TRUE(core::IsWindowBuilt(core::windows::frmRevokeDischarge));
    EXPECT_TRUE(core::IsWindowBuilt(core::windows::frmListERAdmission));
    // Queued before ShowWindow because a modal dialog holds that call until it is closed; the
    // click on cmdRevoke[1] closes it.
    prompts_.OnModal([](QDialog& d) {
        auto* w = dynamic_cast<frmRevokeDischarge*>(&d);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->cmdRevoke[0]->isEnabled());
        w->cmdRevoke[1]->click();
    });
    core::ShowWindow(core::windows::frmRevokeDischarge);
    // The checks above sit inside the handler and would be skipped silently if the dialog did not
    // open. Nothing pending proves that the handler ran.
    EXPECT_EQ(prompts_.Pending(), 0);
    // Takes both names back so that the registration does not outlast this test.
    core::UnregisterWindow(core::windows::frmRevokeDischarge);
    core::UnregisterWindow(core::windows::frmListERAdmission);
}

} // namespace

namespace {

// The billing side's revoke of a discharge order: it revokes an order billing has not taken up, and refuses the
// others, so that a refused revoke never reads as a revoked order.
TEST_F(RevokeDischarge, TheDischargeOrderRevokeRefusesOrdersItMayNotRevoke)
{
    struct Case {
        const char* status; // nullptr: the visit has no order
        bool revoked;
    };
    // Orders with status F or Y can be revoked; P, R and a missing order must be refused.
    const Case cases[] = {{nullptr, false}, {"F", true}, {"Y", true}, {"P", false}, {"R", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status ? c.status : "no order");
        // Leaves at most one order per case, which is why the reads below need no WHERE clause.
        Exec("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
        if (c.status)
            Exec("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, HospNum, RECORDSTATUS, Noticedate) "
                 "VALUES ('000095002B', '00005002', ?, '2026-03-07 16:00:00')",
                 {QString::fromLatin1(c.status)});
        bool refused = false;
        try {
            // The visit number is padded with blanks, and the F and Y cases still have to find
            // their order.
            session_.Conn().ExecuteProcedure("BILLING..sp_Billing_RevokeHBPS",
                                             {" 000095002B ", "NURSE1", "WRONG PATIENT"});
        } catch (const db::Error&) {
            refused = true;
        }
        // A refusal must arrive as a db::Error. A procedure that changed nothing and returned
        // normally would fail here.
        EXPECT_EQ(refused, !c.revoked);
        if (c.revoked) {
            EXPECT_EQ(Scalar("SELECT CONCAT(RECORDSTATUS, '|', RevokeBy, '|', RevokeRemarks) "
                             "FROM STATION..TBNURSEDISCHARGENOTICE"),
                      "R|NURSE1|WRONG PATIENT");
            EXPECT_FALSE(Scalar("SELECT RevokeDate FROM STATION..TBNURSEDISCHARGENOTICE").isEmpty());
        } else if (c.status) {
            // A refused order keeps the status it had.
            EXPECT_EQ(Scalar("SELECT RECORDSTATUS FROM STATION..TBNURSEDISCHARGENOTICE"), c.status);
        }
    }
}

} // namespace
