// The list of ER patients for admission: its rows, the Revoke button that follows the clicked row, and the
// withdrawal of a pending request with its update-history line in one transaction.

#include "RevokeFixture.h"

#include "disposition/frmListERAdmission.h"
#include "platform/ui/FlexGrid.h"

#include <QMouseEvent>

namespace {

using disposition::frmListERAdmission;

// Presses and releases the left button over a cell.
void ClickCell(ui::FlexGrid& grid, int row, int col)
{
    // The cell is scrolled into view first, since the click position is taken from where the cell
    // lies on the grid at that moment.
    grid.scrollTo(grid.model()->index(row, col));
    const QPoint center = grid.CellRect(row, col).center();
    // The events go to the child widget under the point, because an item view receives its mouse
    // input through its viewport and not on the view itself.
    QWidget* target = grid.childAt(center);
    // A failed assertion leaves only this helper. The test that called it goes on, and its next
    // check on the Revoke button shows the missed click.
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(&grid, center);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The release names the left button as its cause but reports no button as still held, which is
    // the state after a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The two requests set up here cover both sides of the rule under test: 000095001B is pending and
// can be withdrawn, 000095002B has been acted on and cannot. The tests change the status behind
// the window's back and then check the request, the history lines and the visit's discharge date
// together.
class AdmissionList : public testsupport::RevokeTest {
protected:
    void SetUp() override
    {
        RevokeTest::SetUp();
        // A pending request (the visit discharged for admission) and one the admitting department has acted on.
        Exec("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HOSPNUM, OPDIDNum, RECORDSTATUS, requestdate, "
             "Remarks, UserID) VALUES "
             "('00005001', '000095001B', NULL, '2026-03-07 18:30:00', 'FOR ADMISSION: PNEUMONIA', 'NURSE1'), "
             "('00005002', '000095002B', 'A', '2026-03-07 16:00:00', 'FOR ADMISSION: APPENDICITIS', 'NURSE1')");
    }

    // A pending request has a NULL status, which is read here as an empty string. The tests
    // therefore expect "" where nothing was changed.
    QString RequestStatus(const QString& idNum)
    {
        return Scalar("SELECT ISNULL(RECORDSTATUS, '') FROM PATIENT_DATA..tbER_Admitting_Communication "
                      "WHERE OPDIDNum = ?",
                      {idNum});
    }
    // The grid row of a visit; -1 when it is not listed.
    static int RowOf(const frmListERAdmission& w, const QString& idNum)
    {
        // Row 0 holds the headings, so the search starts at 1. The cell is trimmed because the
        // comparison is with the bare visit number.
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, frmListERAdmission::kColIdNum).trimmed() == idNum)
                return r;
        return -1;
    }
    // Clicks the pending request's row and answers the question Yes.
    void RevokePending(frmListERAdmission& w)
    {
        // The row is looked up by visit number, so the helper does not depend on the order of the
        // list.
        ClickCell(*w.mshflexList, RowOf(w, "000095001B"), 1);
        // A click on a disabled button does nothing, so the helper stops here rather than let the
        // test go on without a revoke.
        ASSERT_TRUE(w.cmdOption[0]->isEnabled());
        // The answer must be waiting before the click, which runs the question and the sign-in to
        // their end. The caller queues the sign-in beforehand for the same reason.
        prompts_.Answer(ui::Answer::Yes);
        w.cmdOption[0]->click();
    }
};

TEST_F(AdmissionList, ShowsTheRequestsAndRevokeFollowsTheClickedRow)
{
    frmListERAdmission w;
    w.show();
    ui::FlexGrid& grid = *w.mshflexList;
    EXPECT_EQ(grid.Cols(), 13);
    // One heading row and the two requests make three.
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_TRUE(grid.isEnabled());
    // Nothing has been clicked yet, so there is no chosen request and Revoke stays off even though
    // the first one is pending.
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    EXPECT_EQ(grid.ColWidth(1), 2500);
    EXPECT_EQ(grid.ColWidth(12), 1000);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Hospital #");
    // The pending request first; its patient, numbers and status where the window reads them.
    EXPECT_EQ(grid.TextMatrix(1, 1), "SANTOS, MARIA CRUZ");
    EXPECT_EQ(grid.TextMatrix(1, 2), "00005001");
    EXPECT_EQ(grid.TextMatrix(1, 3), "000095001B");
    EXPECT_EQ(grid.TextMatrix(1, 12), "Pending");
    // The status letter is shown as a word: NULL reads Pending and A reads Admitted.
    EXPECT_EQ(grid.TextMatrix(2, 12), "Admitted");

    ClickCell(grid, 1, 1);
    EXPECT_TRUE(w.cmdOption[0]->isEnabled());
    // Moving from the pending row to the admitted one must switch the button off again, not just
    // leave it as the first click set it.
    ClickCell(grid, 2, 1);
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    // The keys move through the rows as the clicks do.
    Press(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(w.cmdOption[0]->isEnabled());
}

TEST_F(AdmissionList, AnEmptyListShowsOneDisabledRow)
{
    Exec("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication");
    frmListERAdmission w;
    w.show();
    // The grid keeps a blank row under its headings when there are no requests, so two rows do not
    // mean that one is listed. The disabled grid keeps that blank row from being picked.
    EXPECT_EQ(w.mshflexList->Rows(), 2);
    EXPECT_FALSE(w.mshflexList->isEnabled());
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
}

TEST_F(AdmissionList, WithdrawingAPendingRequestWritesTheSignedInUsersHistoryLine)
{
    frmListERAdmission w;
    w.show();
    // This name is the one expected at the start of the history line below.
    QueueSignIn(QStringLiteral("NURSE1"));
    RevokePending(w);

    EXPECT_EQ(MessageTexts(), (QStringList{"Are you sure you want to revoke this ER Admission record?",
                                           "Admission request successfully REVOKED."}));
    EXPECT_EQ(RequestStatus("000095001B"), "R");
    EXPECT_EQ(AuditLines("000095001B"), QStringList{"NURSE1|Revoke for admission"});
    // The visit is back in the ER, and the list shows the request's new state.
    EXPECT_TRUE(Scalar("SELECT Dcrdate FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000095001B'").isEmpty());
    // The row is searched for again because the list may be in another order once the request has
    // its new status.
    EXPECT_EQ(w.mshflexList->TextMatrix(RowOf(w, "000095001B"), 12), "Revoked");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(AdmissionList, ARequestTakenByAnotherStationDuringTheSignInIsLeftAsItIs)
{
    // Both changes stop the withdrawal, but only A is explained to the user. After R the question
    // stays the only box.
    const struct {
        const char* status; // what the other station leaves
        const char* message; // the box after the sign-in; empty: none
    } cases[] = {{"A", "Can't revoke this record! Patient is already been admitted."}, {"R", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The previous pass left the request as A or R, so it is put back to pending before the
        // window reads the list.
        Exec("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = NULL WHERE OPDIDNum = '000095001B'");
        prompts_.Clear();
        frmListERAdmission w;
        w.show();
        // When the callback runs, the list has been read as pending and the question answered Yes.
        // A status check made only before the sign-in would miss this change.
        QueueSignIn(QStringLiteral("NURSE1"), [&] {
            OtherStation("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = ? "
                         "WHERE OPDIDNum = '000095001B'",
                         {QString::fromLatin1(c.status)});
        });
        RevokePending(w);

        QStringList expected{"Are you sure you want to revoke this ER Admission record?"};
        // An empty message adds nothing, so for R the expected list holds the question alone.
        if (*c.message)
            expected << QString::fromLatin1(c.message);
        EXPECT_EQ(MessageTexts(), expected);
        EXPECT_EQ(RequestStatus("000095001B"), QString::fromLatin1(c.status));
        EXPECT_TRUE(AuditLines("000095001B").isEmpty());
        // The discharge date is still filled, so the visit was not returned to the ER. A
        // successful withdrawal empties it.
        EXPECT_FALSE(Scalar("SELECT Dcrdate FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000095001B'").isEmpty());
    }
}

TEST_F(AdmissionList, RevokesThatWriteNothing)
{
    struct Case {
        const char* label;
        std::function<void()> before; // after the click, before Revoke
        std::vector<ui::Answer> answers;
        QString signInUser;           // empty: nobody signs in (the sign-in is cancelled when it shows)
        QStringList messages;
        QString status;               // the request's status afterwards
    };
    const QString question = "Are you sure you want to revoke this ER Admission record?";
    // The first two cases change the status before Revoke is pressed and end without the question:
    // A with a message, S silently. The last two leave the request pending and stop at the
    // question or at the sign-in, so their status stays empty.
    const Case cases[] = {
        {"admitted since the list was read",
         [this] { Exec("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = 'A' "
                       "WHERE OPDIDNum = '000095001B'"); },
         {}, {}, {"Can't revoke this record! Patient is already been admitted."}, "A"},
        {"set aside since the list was read",
         [this] { Exec("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = 'S' "
                       "WHERE OPDIDNum = '000095001B'"); },
         {}, {}, {}, "S"},
        {"no to the question", [] {}, {ui::Answer::No}, {}, {question}, ""},
        {"cancelled sign-in", [] {}, {ui::Answer::Yes}, {}, {question}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Exec("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = NULL WHERE OPDIDNum = '000095001B'");
        // The boxes of the previous pass are dropped, so that the messages compared below are
        // those of this case alone.
        prompts_.Clear();
        frmListERAdmission w;
        w.show();
        ClickCell(*w.mshflexList, RowOf(w, "000095001B"), 1);
        ASSERT_TRUE(w.cmdOption[0]->isEnabled());
        // The change comes after the click on the row, so the button is still enabled from the old
        // status and the press itself has to find the new one.
        c.before();
        for (ui::Answer a : c.answers)
            prompts_.Answer(a);
        // A cancelled sign-in is queued in every case, including those that are expected to end
        // before one is shown.
        QueueSignIn(c.signInUser);
        w.cmdOption[0]->click();
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(RequestStatus("000095001B"), c.status);
        EXPECT_TRUE(AuditLines("000095001B").isEmpty());
        EXPECT_FALSE(Scalar("SELECT Dcrdate FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000095001B'").isEmpty());
    }
}

TEST_F(AdmissionList, ARefusedWithdrawalIsShownAsAFailureAndWritesNothing)
{
    struct Case {
        const char* label;
        std::function<void()> duringSignIn;
        QString error;  // part of the error box's text
        QString status; // the request's status afterwards
    };
    // The refusal starts during the sign-in, just ahead of the writes. The request's status and
    // the visit's discharge date must then go back along with the failed history line, which the
    // checks below confirm one by one.
    const Case cases[] = {
        {"the history line is refused", [this] { RefuseAuditLines(); }, "disk full", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Exec("UPDATE PATIENT_DATA..tbER_Admitting_Communication SET RECORDSTATUS = NULL WHERE OPDIDNum = '000095001B'");
        prompts_.Clear();
        frmListERAdmission w;
        w.show();
        QueueSignIn(QStringLiteral("NURSE1"), c.duringSignIn);
        RevokePending(w);

        const std::vector<ui::Prompt> shown = Messages();
        // The first box is the question and the second the error. The size is asserted because the
        // second is indexed next.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(shown[1].text.contains(c.error)) << shown[1].text.toStdString();
        EXPECT_FALSE(shown[1].refused) << "the error box waits for the rollback";
        EXPECT_FALSE(MessageTexts().contains("Admission request successfully REVOKED."));
        EXPECT_EQ(RequestStatus("000095001B"), c.status);
        EXPECT_TRUE(AuditLines("000095001B").isEmpty());
        EXPECT_FALSE(Scalar("SELECT Dcrdate FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000095001B'").isEmpty());
        EXPECT_TRUE(w.isVisible());
    }
}

} // namespace

#include "disposition/frmRevokeDischarge.h"
#include "support/SmallScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Both revoke windows, with the demo's rows, on a 1366 x 768 screen at 150 %: each lies inside the screen's
// available area with its buttons in view.
TEST(RevokeScreenFit, BothWindowsFitA1366By768ScreenAt150Percent)
{
    if (testsupport::RanOnSmallScreen("RevokeScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    // This test has no fixture, so it supplies its own scripted prompts. They are declared before
    // the scope that puts them in use and so outlive it.
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    frmListERAdmission list;
    list.show();
    QApplication::processEvents();
    // Three is the lowest count that proves anything here, since an empty list also has two rows:
    // the headings and a blank one.
    EXPECT_GE(list.mshflexList->Rows(), 3) << "the demo's requests are listed";
    disposition::frmRevokeDischarge revoke;
    revoke.show();
    QApplication::processEvents();
    // The casts give both windows the common type QWidget*, without which the braced list would
    // not compile.
    for (QWidget* w : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&revoke)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The corner is mapped to screen coordinates because the available area is given in them.
        const QRect frame(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " in " << area.x() << "," << area.y() << " "
                                          << area.width() << "x" << area.height();
    }
    // Each button's position is converted to the window's coordinates, since its own geometry is
    // relative to its direct parent. The button must lie wholly inside the window, so one cut off
    // at the edge fails.
    for (QPushButton* b : {list.cmdOption[0], list.cmdOption[1]})
        EXPECT_TRUE(list.rect().contains(QRect(b->mapTo(&list, QPoint(0, 0)), b->size())));
    for (QPushButton* b : {revoke.cmdRevoke[0], revoke.cmdRevoke[1]})
        EXPECT_TRUE(revoke.rect().contains(QRect(b->mapTo(&revoke, QPoint(0, 0)), b->size())));
}

} // namespace
