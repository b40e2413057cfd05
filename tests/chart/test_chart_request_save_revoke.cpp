// Taking back pending requests from the request status tab: the ticked rows' revoke (multi-revoke on) and the one
// request's cancel by double-click (off), their refusals, and that the cancel's error comes after the rollback.

#include "ChartEntryFixture.h"

#include "chart/ChartData.h"
#include "core/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TickCell.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using testsupport::ChartEntryTest;
using F = chart::frmFinal;

namespace {

// Each test seeds pending rows in the database, works the real status tab through synthesized
// mouse and key events, and then reads the outcome both from the table (Status, Count) and from
// the grid (RowOf). Answers and dialog handlers have to be queued before the click that needs
// them, because the click runs the question and the sign-in to their end before it returns.
class RequestRevokeTest : public ChartEntryTest {
protected:
    void SetUp() override
    {
        // The base comes first: Pending writes through the session that it sets up.
        ChartEntryTest::SetUp();
        Pending("RV0000001", "CHEST PA", "XR", "ER");
        Pending("RV0000002", "SKULL AP", "XR", "OPD"); // made by another station
        Pending("RV0000003", "CBC", "LB", "ER");
    }

    // The next user-validation dialog signs NURSE1 in for a cancellation, with its reason.
    void QueueCancelSignIn()
    {
        // The handler is only stored here and runs when the next modal dialog opens. The cast to a
        // reference throws if that is a different dialog, so the texts can't end up in the wrong
        // window.
        prompts_.OnModal([](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.txtRemarks->setPlainText(QStringLiteral("WRONG ORDER"));
            // OK comes last, since it submits what the three fields hold at that moment.
            f.cmdOK->click();
        });
    }
    void Pending(const QString& requestNum, const QString& description, const QString& dept, const QString& station)
    {
        // RECORDSTATUS is left out, so the row counts as pending and Status reads it as empty.
        // ItemID is the first four characters of the description: "CHEST PA" gives "CHES", while
        // the shorter "CBC" stays whole.
        Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, Quantity, "
             "RequestNum, RequestDate, RequestBy, StationID) VALUES (?, ?, ?, ?, ?, 1, ?, GETDATE(), 'NURSE1', ?)",
             {kIdNum, kHospNum, dept, description.left(4), description, requestNum, station});
    }
    F& OpenStatus(bool multiRevoke)
    {
        // The parameter has to be stored before the chart opens, as the chart decides from it
        // whether the revoke button shows. With false nothing is written and the tab opens in its
        // default, cancel by double-click.
        if (multiRevoke)
            Parameter(QStringLiteral("ERMultiRevokePending"), QStringLiteral("1"));
        F& w = OpenOn(F::TabRequestStatus);
        chart::Call(w.procs.Get_CanPenProc);
        Settle();
        // Prompts raised while opening are dropped, so that MessageTexts and AnyModal speak only
        // of what the test does next. Tests therefore queue their answers after this call.
        prompts_.Clear();
        return w;
    }
    // Index 1 is the pending list; 0 holds the processed requests and 2 the results.
    static ui::FlexGrid& Grid(F& w) { return *w.mshflexProcessed[1]; }
    // The pending row of a request; 0 when it is not listed.
    static int RowOf(F& w, const QString& requestNum)
    {
        // Row 0 is the header, which is why the search starts at 1 and why 0 is free to mean "not
        // listed". The request number sits in the last column, so it is found from Cols() and not
        // from a fixed index.
        ui::FlexGrid& g = Grid(w);
        for (int row = 1; row < g.Rows(); ++row)
            if (g.TextMatrix(row, g.Cols() - 1).trimmed() == requestNum)
                return row;
        return 0;
    }
    static void Mouse(ui::FlexGrid& g, int row, int col, bool twice)
    {
        // A cell scrolled out of sight has its rectangle outside the viewport, and the click would
        // miss it. Grid rows and columns are used directly as model indexes, so row 0 is the
        // header here too.
        g.scrollTo(g.model()->index(row, col));
        const QPoint at = g.visualRect(g.model()->index(row, col)).center();
        auto send = [&](QEvent::Type type) {
            // For a release, Qt reports the button that changed but no buttons still held, hence
            // the different fourth and fifth arguments.
            QMouseEvent e(type, QPointF(at), QPointF(g.viewport()->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(g.viewport(), &e);
        };
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        // Qt's order for a double click is press, release, double click, release: the double-click
        // event takes the place of the second press.
        if (twice) {
            send(QEvent::MouseButtonDblClick);
            send(QEvent::MouseButtonRelease);
        }
    }
    void ClickCell(F& w, const QString& requestNum, int col) { Mouse(Grid(w), RowOf(w, requestNum), col, false); }
    // Column 1 keeps the double click away from the check column 0.
    void DoubleClick(F& w, const QString& requestNum) { Mouse(Grid(w), RowOf(w, requestNum), 1, true); }

    QString Status(const QString& requestNum)
    {
        // Read from the table and not from the grid, so it shows what was really stored; a NULL
        // status comes back as an empty text.
        return session_.Conn()
            .OpenRecordset("SELECT ISNULL(RECORDSTATUS, '') FROM STATION..TBNURSECOMMUNICATIONFILE WHERE RequestNum = ?",
                           {requestNum})
            .Text(0);
    }
    // Tells whether a dialog, such as the sign-in, opened since the last Clear; message boxes have
    // another kind and don't count.
    bool AnyModal() const
    {
        for (const ui::Prompt& p : prompts_.Shown())
            if (p.kind == ui::Prompt::Kind::Modal)
                return true;
        return false;
    }
};

TEST_F(RequestRevokeTest, RevokeTakesTheTickedRowsAndSkipsWhatTheChecksRefuse)
{
    F& w = OpenStatus(true);
    ASSERT_TRUE(w.cmdRevoke->isVisible());
    // A request that is not listed gives row 0, and the clicks below would then land on the
    // header.
    ASSERT_NE(RowOf(w, "RV0000001"), 0);
    ClickCell(w, "RV0000001", 0);
    ClickCell(w, "RV0000002", 0);
    // The three clicks on this row work together: the first must do nothing, the next two tick and
    // untick. If column 1 toggled as well, three toggles would leave the row ticked and the check
    // for an empty mark would fail.
    ClickCell(w, "RV0000003", 1); // outside the check column: no tick
    ClickCell(w, "RV0000003", 0);
    ClickCell(w, "RV0000003", 0); // twice: empty again
    EXPECT_EQ(Grid(w).TextMatrix(RowOf(w, "RV0000001"), 0), QString(ui::kTickTicked));
    EXPECT_EQ(Grid(w).TextMatrix(RowOf(w, "RV0000003"), 0), QString(ui::kTickEmpty));
    // From the keyboard: Space ticks the current row and ticks it off again.
    Grid(w).setRow(RowOf(w, "RV0000003"));
    Press(&Grid(w), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Grid(w).TextMatrix(RowOf(w, "RV0000003"), 0), QString(ui::kTickTicked));
    Press(&Grid(w), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Grid(w).TextMatrix(RowOf(w, "RV0000003"), 0), QString(ui::kTickEmpty));

    // One Yes and one sign-in serve the whole selection; the row of the other station gets its
    // message without a sign-in of its own.
    prompts_.Answer(ui::Answer::Yes);
    QueueCancelSignIn();
    w.cmdRevoke->click();
    Settle();
    EXPECT_EQ(Status("RV0000001"), "R");
    EXPECT_EQ(Status("RV0000002"), ""); // another station's: its message, then skipped
    EXPECT_EQ(Status("RV0000003"), "");
    EXPECT_TRUE(MessageTexts().contains("You can't revoke SKULL AP requested from station: OPD")) << MessageTexts().join(" | ").toStdString();
    // The row must carry the user and the reason typed into the sign-in dialog, so a count of 1
    // proves that the dialog's values reached the update.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..TBNURSECOMMUNICATIONFILE WHERE RequestNum = 'RV0000001' "
                    "AND RevokeBy = 'NURSE1' AND RevokeRemarks = 'WRONG ORDER' AND RevokeDate IS NOT NULL"),
              1);
    // The lists were rebuilt: the revoked request is gone and every mark is empty.
    EXPECT_EQ(RowOf(w, "RV0000001"), 0);
    for (int row = 1; row < Grid(w).Rows(); ++row)
        EXPECT_EQ(Grid(w).TextMatrix(row, 0), QString(ui::kTickEmpty));
}

// The four cases run on one set of seeded rows. That works because each refusal must leave the
// rows pending for the next case.
TEST_F(RequestRevokeTest, RevokeRefusalsAskNoSignInAndRevokeNothing)
{
    struct Case {
        const char* name;
        const char* tick;  // the request ticked; nullptr: none
        const char* setup; // "lb": laboratory cancellation disabled, "right": no right 2, "no": the question answered No
        const char* message;
    };
    const Case cases[] = {
        {"nothing ticked", nullptr, "", "Please select items to revoke."},
        {"laboratory", "RV0000003", "lb",
         "Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\n"
         "Please notify the laboratory department to do the cancellation instead."},
        {"answered No", "RV0000001", "no", "Are you sure you want to revoke the selected items?"},
        {"no right", "RV0000001", "right", "Sorry, you don't have access right to revoke requests."}, // the last
    };
    // The baseline is counted first, so that requests revoked before the loop don't matter; each
    // case only has to leave the number unchanged.
    const int revoked = Count("SELECT COUNT(*) FROM STATION..TBNURSECOMMUNICATIONFILE WHERE RECORDSTATUS = 'R'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As a std::string the setup is compared by its characters; comparing the const char
        // pointers would compare addresses.
        const std::string setup = c.setup;
        if (setup == "lb")
            Parameter(QStringLiteral("DisableLBCancellation"), QStringLiteral("1"));
        // The loop's clean-up does not give this right back, so every case after it would be
        // refused for the same reason. That is why it stands at the end of the table.
        if (setup == "right")
            Rights(QStringLiteral("|1|"));
        F& w = OpenStatus(true);
        // The row of the other station is ticked along with the case's own, so the refusal has to
        // hold for a selection of two.
        if (c.tick) {
            ClickCell(w, QString::fromLatin1(c.tick), 0);
            ClickCell(w, "RV0000002", 0);
        }
        // In this case the expected message is the question itself, as questions are recorded
        // among the message texts too.
        if (setup == "no")
            prompts_.Answer(ui::Answer::No);
        w.cmdRevoke->click();
        Settle();
        EXPECT_TRUE(MessageTexts().contains(QString::fromLatin1(c.message))) << MessageTexts().join(" | ").toStdString();
        // No modal dialog means the refusal came before anyone was asked to sign in.
        EXPECT_FALSE(AnyModal());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM STATION..TBNURSECOMMUNICATIONFILE WHERE RECORDSTATUS = 'R'"), revoked);
        // The next case needs a chart that reads the changed settings as it opens. The reference w
        // is dead from here on.
        delete chart::OpenChart();
        Settle();
        // Takes the laboratory setting out of the table and reloads the parameters held in memory;
        // otherwise the remaining cases would still run with it.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = 'DisableLBCancellation'");
        core::AppParams.LoadParameters();
    }
}

TEST_F(RequestRevokeTest, DoubleClickCancelsOneRequestAfterTheSignIn)
{
    F& w = OpenStatus(false);
    EXPECT_FALSE(w.cmdRevoke->isVisible());
    // Signed in: cancelled, and the list no longer shows it.
    prompts_.Answer(ui::Answer::Yes);
    // The flow asks its question first and opens the sign-in after it: the queued Yes serves the
    // one, this handler the other.
    QueueCancelSignIn();
    DoubleClick(w, "RV0000001");
    Settle();
    EXPECT_TRUE(MessageTexts().contains("Are you sure you want to cancel CHEST PA?")) << MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Status("RV0000001"), "R");
    EXPECT_EQ(RowOf(w, "RV0000001"), 0);

    // Nobody signs in and the nurse gives up: nothing is cancelled, the list is read again.
    prompts_.Clear();
    prompts_.Answer(ui::Answer::Yes);
    // Rejecting the dialog stands for a nurse who gives up. The earlier Yes answers the cancel
    // question, and the No below answers the one that follows the abandoned sign-in.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    prompts_.Answer(ui::Answer::No);
    int rebuilt = 0;
    // The original procedure is copied out before the slot is overwritten. The wrapper counts the
    // call and still does the real rebuild; calling through the slot instead would make it call
    // itself.
    auto rebuild = w.procs.Get_CanPenProc;
    w.procs.Get_CanPenProc = [&] { ++rebuilt; rebuild(); };
    DoubleClick(w, "RV0000003");
    Settle();
    // The first test wants a box with exactly this text, the second accepts the question as part
    // of any box.
    EXPECT_TRUE(MessageTexts().contains("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?") ||
                MessageTexts().join("|").contains("Do you want to save and send the request(s)?"))
        << MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Status("RV0000003"), "");
    EXPECT_EQ(rebuilt, 1);

    // Another station's request: its message, no question, no sign-in.
    prompts_.Clear();
    DoubleClick(w, "RV0000002");
    Settle();
    EXPECT_TRUE(MessageTexts().contains("You can't revoke item(s)/exam(s) requested from station: OPD")) << MessageTexts().join(" | ").toStdString();
    EXPECT_FALSE(AnyModal());
    EXPECT_EQ(Status("RV0000002"), "");
}

TEST_F(RequestRevokeTest, ARequestTakenByAnotherStationDuringTheSignInIsLeftWithTheChecksMessage)
{
    // The status serves twice: it is what the other station sets and what must still be stored at
    // the end.
    const struct {
        const char* status;
        const char* change;
        const char* message; // how the last box begins
    } cases[] = {
        {"X", "UPDATE STATION..TBNURSECOMMUNICATIONFILE SET RECORDSTATUS = 'X', ProcessBy = 'XRAY1', "
              "ProcessDate = GETDATE() WHERE RequestNum = 'RV0000001'",
         "Item(s)/exam(s) requested has been processed by: XRAY1 at "},
        {"R", "UPDATE STATION..TBNURSECOMMUNICATIONFILE SET RECORDSTATUS = 'R', RevokeBy = 'NURSE2', "
              "RevokeDate = GETDATE() WHERE RequestNum = 'RV0000001'",
         "Item(s)/exam(s) requested has been revoked by: NURSE2 at "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The first pass leaves the row processed, so it is made pending again before the chart
        // opens; otherwise there would be nothing to double-click in the second pass.
        Exec("UPDATE STATION..TBNURSECOMMUNICATIONFILE SET RECORDSTATUS = NULL, ProcessBy = NULL, RevokeBy = NULL "
             "WHERE RequestNum = 'RV0000001'");
        F& w = OpenStatus(false);
        prompts_.Answer(ui::Answer::Yes);
        prompts_.OnModal([&](QDialog& d) {
            // Another station, on a connection of its own, while the nurse signs in.
            db::Connection other(suitedb::EmbeddedSettings(session_.Suite().Folder()));
            other.Open();
            // The change lands after the chart has listed the request and asked its question, but
            // before OK is clicked. Only a check made again after the sign-in can notice it.
            other.Execute(QString::fromLatin1(c.change));
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.txtRemarks->setPlainText(QStringLiteral("WRONG ORDER"));
            f.cmdOK->click();
        });
        DoubleClick(w, "RV0000001");
        Settle();
        ASSERT_FALSE(MessageTexts().isEmpty());
        // Only the beginning is compared, because the time of the change follows "at ".
        EXPECT_TRUE(MessageTexts().last().startsWith(QString::fromLatin1(c.message)))
            << MessageTexts().join(" | ").toStdString();
        EXPECT_EQ(Status("RV0000001"), QString::fromLatin1(c.status));
        // In the "R" case the status alone can't tell whose revoke was stored. The empty remarks
        // show that this nurse's "WRONG ORDER" was never written.
        EXPECT_EQ(session_.Conn()
                      .OpenRecordset("SELECT ISNULL(RevokeRemarks, '') FROM STATION..TBNURSECOMMUNICATIONFILE "
                                     "WHERE RequestNum = 'RV0000001'")
                      .Text(0),
                  "");
        EXPECT_FALSE(session_.Conn().InTransaction());
        prompts_.Clear();
    }
}

TEST_F(RequestRevokeTest, ACancelThatFailsIsToldAfterTheRollback)
{
    F& w = OpenStatus(false);
    // This is SQLite's own trigger syntax, run after the list is filled. From then on an UPDATE
    // that reaches a row of the table is aborted with the given text, which makes the cancel fail
    // in its write.
    session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_revoke BEFORE UPDATE ON "
                                                 "TBNURSECOMMUNICATIONFILE BEGIN SELECT RAISE(ABORT, 'refused by the "
                                                 "test'); END")
                                      .arg(session_.Conn().SchemaName("STATION")));
    prompts_.Answer(ui::Answer::Yes);
    QueueCancelSignIn();
    DoubleClick(w, "RV0000001");
    Settle();
    ASSERT_FALSE(MessageTexts().isEmpty());
    EXPECT_TRUE(MessageTexts().last().startsWith("Error While Canceling Request  ")) << MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(MessageTexts().last().contains("refused by the test"));
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::None);
    // The status is still empty and no transaction is open, so the failed cancel was undone before
    // the test looks.
    EXPECT_EQ(Status("RV0000001"), "");
    EXPECT_FALSE(session_.Conn().InTransaction());
    EXPECT_FALSE(w.Unloaded());
}

// A request charged at once gets its charge taken back on the bill when it is revoked.
TEST_F(RequestRevokeTest, RevokingADirectlyChargedRequestReversesItsCharge)
{
    // Works on the data functions directly; no chart is opened.
    db::Connection& c = session_.Conn();
    chart::data::LogBookRow r;
    r.HospNum = kHospNum;
    r.IdNum = kIdNum;
    r.ItemID = QStringLiteral("CXR");
    r.RevenueID = QStringLiteral("XR");
    r.UserID = QStringLiteral("NURSE1");
    r.Quantity = QStringLiteral("1");
    r.Amount = QStringLiteral("400");
    QString number;
    {
        // The inner block ends the transaction before the revoke starts. The request and its
        // charge are committed together, and number is declared outside because the checks below
        // need it.
        db::Transaction tx(c);
        chart::data::DeleteRequestWorkRows(c, r.UserID);
        number = chart::data::AppendNurseLogBook(c, r, false);
        chart::data::DepartmentCharging(c, QStringLiteral("XR"), kIdNum, r.UserID);
        tx.Commit();
    }
    // Sums quantities instead of counting rows: a bill line of 1 offset by one of -1 gives 0, just
    // as no line at all does through ISNULL. The request number is the bill's RefNum.
    auto total = [&] {
        return c.OpenRecordset("SELECT ISNULL(SUM(Quantity), 0) FROM BILLING..tbBillDailyBill WHERE RefNum = ?", {number})
            .Value(0)
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(total(), 1);
    chart::data::RevokeRequest(c, number, QStringLiteral("NURSE1"), QStringLiteral("WRONG PATIENT"));
    EXPECT_DOUBLE_EQ(total(), 0);
    EXPECT_EQ(Status(number), "R");
    // Revoked already: refused.
    EXPECT_THROW(chart::data::RevokeRequest(c, number, QStringLiteral("NURSE1"), QString()), db::Error);
}

} // namespace
