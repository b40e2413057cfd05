// The chart's precautions: the check that starts and stops the blink of the "Precautions" button, the colours of
// one blink cycle, one error box at a time while the check keeps running, and the precautions window's save.

#include "ChartDialogsFixture.h"

#include "chart/Precautions.h"
#include "chart/frmPrecautions.h"
#include "platform/ui/Units.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <optional>

using testsupport::ChartDialogsTest;

namespace {

// Checks how the stored precautions text controls the blinking button and how the precautions
// window changes that text. tmrPrecautions_Timer reads the text of the open chart and starts or
// stops tmrBlinkPrecautions, and each call of tmrBlinkPrecautions_Timer paints the next colour.
// The tests call both handlers directly, so they do not depend on real time passing. Window tests
// queue their answers and sign-ins first, work inside the modal window, and then look at the
// database, the log and the messages.
class ChartPrecautions : public ChartDialogsTest {
protected:
    // An idNum ending in B is an out-patient visit, any other an admission. The ending picks the
    // hospital number and the patient list here, and the history table in the two helpers below,
    // so the three have to follow the same rule.
    chart::frmFinal& OpenVisit(const QString& idNum = Visit)
    {
        const bool outPatient = idNum.endsWith(u'B');
        return Open(outPatient ? VisitHospNum : AdmissionHospNum, idNum, 0, !outPatient);
    }
    // Writes the column directly, with no window, sign-in or log entry. An invalid QVariant gives
    // the case of a visit without any text.
    void SetPrecautions(const QString& idNum, const QVariant& text)
    {
        Exec(QStringLiteral("UPDATE %1 SET Precautions = ? WHERE IDNum = ?")
                 .arg(idNum.endsWith(u'B') ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory")
                                           : QStringLiteral("PATIENT_DATA..tbPatientHistory")),
             {text, idNum});
    }
    QString StoredPrecautions(const QString& idNum = Visit)
    {
        return Scalar(QStringLiteral("SELECT Precautions FROM %1 WHERE IDNum = ?")
                          .arg(idNum.endsWith(u'B') ? QStringLiteral("PATIENT_DATA..tbOutPatientHistory")
                                                    : QStringLiteral("PATIENT_DATA..tbPatientHistory")),
                      {idNum});
    }
    static chart::Precautions& PartOf(chart::frmFinal& w)
    {
        auto* part = w.Part<chart::Precautions>();
        EXPECT_NE(part, nullptr);
        return *part;
    }
    // Shows the precautions window for the open chart and runs the test's steps in it.
    void WithWindow(const std::function<void(chart::frmPrecautions&)>& steps)
    {
        // The steps are queued before the window is shown, because they run while ShowWindow is
        // still waiting for the window to close. The captured reference to steps is therefore
        // still alive. A chart must be open already.
        prompts_.OnModal([&](QDialog& d) { steps(dynamic_cast<chart::frmPrecautions&>(d)); });
        core::ShowWindow(core::windows::frmPrecautions);
    }
};

TEST_F(ChartPrecautions, TheCheckBlinksTheButtonOnlyWhileTheTextIsNotBlank)
{
    struct Case {
        QString idNum;
        QVariant text;
        bool blinks;
    };
    // Only spaces count as blank. " \r\n " blinks although nothing in it can be seen, because its
    // line break is text, while three spaces and a missing value do not blink.
    const Case cases[] = {
        {Visit, QStringLiteral("FALL RISK"), true},
        {Admission, QStringLiteral("\r\nISOLATION "), true},
        {Visit, QStringLiteral("   "), false},
        {Visit, QStringLiteral(" \r\n "), true},
        {Admission, QVariant(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.idNum + u' ' + c.text.toString()).toStdString());
        SetPrecautions(c.idNum, c.text);
        chart::frmFinal& w = OpenVisit(c.idNum);
        // A blink that ran before: a check that finds none gives the button its face colour back.
        w.tmrBlinkPrecautions->start();
        // Paints the button in a blink colour first, so that the face colour expected for a blank
        // text must have been put back by the check that follows.
        PartOf(w).tmrBlinkPrecautions_Timer();
        w.procs.tmrPrecautions_Timer();
        EXPECT_EQ(w.tmrBlinkPrecautions->isActive(), c.blinks);
        if (!c.blinks)
            EXPECT_EQ(ui::BackColor(w.cmdNextPatient[chart::frmFinal::DoorPrecautions]), ui::vbButtonFace);
    }
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
}

TEST_F(ChartPrecautions, OneBlinkCycleIsTheTwelveColoursAndTheStepSurvivesAPause)
{
    SetPrecautions(Visit, QStringLiteral("FALL RISK"));
    chart::frmFinal& w = OpenVisit();
    chart::Precautions& part = PartOf(w);
    QPushButton* button = w.cmdNextPatient[chart::frmFinal::DoorPrecautions];
    // Six shades and then the same six in reverse make the twelve steps. The thirteenth entry is
    // the first colour again, so 0xC0FFFF stands twice at the end: once as step twelve and once as
    // the new cycle's first.
    const std::vector<quint32> expected{0xC0FFFF, 0x80FFFF, 0xFFFF, 0xC0C0, 0x8080, 0x4040, 0x4040,
                                        0x8080,   0xC0C0,   0xFFFF, 0x80FFFF, 0xC0FFFF, 0xC0FFFF};
    std::vector<quint32> seen;
    for (int i = 0; i < 13; ++i) {
        part.tmrBlinkPrecautions_Timer();
        seen.push_back(ui::BackColor(button));
    }
    EXPECT_EQ(seen, expected) << "twelve steps, then the cycle begins again";

    SetPrecautions(Visit, QString());
    w.procs.tmrPrecautions_Timer();
    // Thirteen calls were made: twelve complete the cycle and the thirteenth leaves the step at 1.
    EXPECT_EQ(part.PrecautionsBlinkStep(), 1) << "stopping keeps the step";
    SetPrecautions(Visit, QStringLiteral("FALL RISK"));
    w.procs.tmrPrecautions_Timer();
    part.tmrBlinkPrecautions_Timer();
    // The second colour of the cycle. Had the pause or the restart reset the step, the first
    // colour, 0xC0FFFF, would show here.
    EXPECT_EQ(ui::BackColor(button), 0x80FFFFu);
}

// A prompt service that lets the check's timer fire while a message box is open, as the real timers do.
class TickingPrompts : public ui::ScriptedPrompts {
public:
    std::function<void()> whileOpen;
    // Limits how often whileOpen runs. If a check made from inside a box opened another box, that
    // box would run the check again, and without the limit a failing test would recurse without
    // end.
    int ticks = 0;
    ui::Answer Message(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title,
                       std::optional<ui::Answer> defaultButton) override
    {
        // The count goes up before the call, since a nested Message reads it. The callback runs
        // before the box is recorded, so the check is made while the caller is still waiting for
        // its answer.
        if (whileOpen && ticks < 3) {
            ++ticks;
            whileOpen();
        }
        return ScriptedPrompts::Message(text, buttons, icon, title, defaultButton);
    }
};

TEST_F(ChartPrecautions, AFailingCheckShowsOneErrorBoxAtATimeAndGoesOn)
{
    SetPrecautions(Visit, QStringLiteral("FALL RISK"));
    chart::frmFinal& w = OpenVisit();
    w.tmrPrecautions->start();
    // The blink has to be running before the read fails, or its being off afterwards would prove
    // nothing.
    w.procs.tmrPrecautions_Timer();
    ASSERT_TRUE(w.tmrBlinkPrecautions->isActive());

    const QString pd = session_.Conn().SchemaName(QStringLiteral("PATIENT_DATA"));
    // Renaming the table makes the next read fail with a real database error. It is the
    // out-patient table because Visit is an out-patient number.
    session_.Conn().ExecuteNative(
        QStringLiteral("ALTER TABLE \"%1\".tboutpatienthistory RENAME TO history_away").arg(pd));
    TickingPrompts ticking;
    // From here on the boxes go to ticking and not to prompts_, so the texts are counted there.
    ui::ScopedPrompts scope(ticking);
    ticking.whileOpen = [&] { w.procs.tmrPrecautions_Timer(); };
    w.procs.tmrPrecautions_Timer();

    ASSERT_EQ(ticking.Texts().size(), 1) << "the checks while the box was open added none";
    EXPECT_TRUE(ticking.Texts()[0].endsWith(QStringLiteral("\n\nPlease notify the EDP department.")));
    EXPECT_EQ(ticking.Shown()[0].title, "Warning");
    EXPECT_EQ(ticking.Shown()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(w.tmrBlinkPrecautions->isActive()) << "a failed read counts as no precautions";
    EXPECT_TRUE(w.tmrPrecautions->isActive());

    ticking.whileOpen = nullptr;
    w.procs.tmrPrecautions_Timer();
    // The count is a running total: one box from before and one now. It shows that whatever holds
    // back further boxes is released when the box closes, so later failures are not silenced.
    EXPECT_EQ(ticking.Texts().size(), 2) << "once the box is closed the next failure shows again";

    session_.Conn().ExecuteNative(
        QStringLiteral("ALTER TABLE \"%1\".history_away RENAME TO tboutpatienthistory").arg(pd));
    w.procs.tmrPrecautions_Timer();
    EXPECT_TRUE(w.tmrBlinkPrecautions->isActive()) << "the check recovers by itself";
}

TEST_F(ChartPrecautions, EditThenSaveStoresTheTextAsTypedLogsItAndStartsTheBlink)
{
    for (const QString& idNum : {Visit, Admission}) {
        SCOPED_TRACE(idNum.toStdString());
        prompts_.Clear();
        // Emptied in each round because the check below expects exactly one log row for the
        // current patient.
        Exec(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
        chart::frmFinal& w = OpenVisit(idNum);
        w.procs.tmrPrecautions_Timer();
        ASSERT_FALSE(w.tmrBlinkPrecautions->isActive());
        // Neither Accepted nor Rejected, so a result of Accepted afterwards also proves that the
        // steps in the window ran to their end.
        int result = -1;
        WithWindow([&](chart::frmPrecautions& f) {
            EXPECT_EQ(f.windowTitle(), "Precautions Entry");
            EXPECT_TRUE(f.txtPrecautions->isReadOnly());
            EXPECT_EQ(f.cmdBtn[1]->text(), "Edit");
            // The same button first unlocks the text as "Edit" and then stores it as "Save", so
            // the order of the two clicks matters.
            f.cmdBtn[1]->click();
            EXPECT_FALSE(f.txtPrecautions->isReadOnly());
            EXPECT_EQ(f.cmdBtn[1]->text(), "Save");
            EXPECT_TRUE(testsupport::Messages(prompts_).empty()) << "Edit stores and asks nothing";
            f.txtPrecautions->setPlainText(QStringLiteral("  FALL RISK\nno NSAIDs "));
            // Save asks the question first and the sign-in second, and both are answered inside
            // the click, so they are queued before it in that order.
            prompts_.Answer(ui::Answer::Yes);
            QueueSignIn();
            f.cmdBtn[1]->click();
            result = f.result();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        // The editor's line feed is stored as carriage return and line feed, and the spaces at
        // both ends are kept.
        EXPECT_EQ(StoredPrecautions(idNum), "  FALL RISK\r\nno NSAIDs ");
        const db::Recordset log = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs"));
        ASSERT_EQ(log.RecordCount(), 1);
        EXPECT_EQ(log.Text(0), idNum);
        // Three spaces follow the colon: one belongs to the prefix and two are the start of the
        // typed text, which is logged untrimmed.
        EXPECT_EQ(log.Text(1), "UPDATE PRECAUTIONS:   FALL RISK\r\nno NSAIDs ");
        EXPECT_EQ(log.Text(2), "NURSE1");
        EXPECT_EQ(log.Text(3), "ER");
        const auto messages = testsupport::Messages(prompts_);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, "You are about to save the changes made. Do you want to continue?");
        EXPECT_EQ(messages[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(messages[0].icon, ui::Icon::Information);
        EXPECT_EQ(messages[0].title, "Confirmation");
        EXPECT_EQ(messages[1].text, "Successfully updated precautions for the patient.");

        // The door runs the check once the window has closed.
        w.procs.tmrPrecautions_Timer();
        EXPECT_TRUE(w.tmrBlinkPrecautions->isActive());

        // The stored text shows again as it was typed.
        WithWindow([&](chart::frmPrecautions& f) {
            EXPECT_EQ(f.txtPrecautions->toPlainText(), "  FALL RISK\nno NSAIDs ");
        });
    }
}

TEST_F(ChartPrecautions, NoToTheQuestionOrNoSignInKeepsEditingAndCloseDiscards)
{
    SetPrecautions(Visit, QStringLiteral("OLD"));
    OpenVisit();
    WithWindow([&](chart::frmPrecautions& f) {
        f.cmdBtn[1]->click();
        f.txtPrecautions->setPlainText(QStringLiteral("NEW"));
        // Two refusals in a row: No to the question, then Yes followed by a sign-in with an empty
        // user. Each must leave the window open with "NEW" still editable, so the checks come
        // once, after both.
        prompts_.Answer(ui::Answer::No);
        f.cmdBtn[1]->click();
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn(QString());
        f.cmdBtn[1]->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.cmdBtn[1]->text(), "Save");
        EXPECT_FALSE(f.txtPrecautions->isReadOnly());
        EXPECT_EQ(f.txtPrecautions->toPlainText(), "NEW");
        // Counted just before Close, so that any question about the unsaved text would show as a
        // larger number.
        const std::size_t shown = prompts_.Shown().size();
        f.cmdBtn[0]->click();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(prompts_.Shown().size(), shown) << "Close asks nothing";
    });
    EXPECT_EQ(StoredPrecautions(), "OLD");
    EXPECT_EQ(StationLogs(), 0);
}

TEST_F(ChartPrecautions, AFailedLogLeavesTheSavedTextAndReportsSuccess)
{
    // Only inserts into the log are refused, so the update of the patient's row goes through. The
    // text must remain stored, which means that a failed log entry does not undo it.
    Refuse(QStringLiteral("STATION"), QStringLiteral("tbStationLogs"), QStringLiteral("INSERT"));
    OpenVisit();
    WithWindow([&](chart::frmPrecautions& f) {
        f.cmdBtn[1]->click();
        f.txtPrecautions->setPlainText(QStringLiteral("FALL RISK"));
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn();
        f.cmdBtn[1]->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    EXPECT_EQ(StoredPrecautions(), "FALL RISK");
    EXPECT_EQ(StationLogs(), 0);
    EXPECT_EQ(prompts_.LastText(), "Successfully updated precautions for the patient.");
}

TEST_F(ChartPrecautions, AFailedUpdateShowsTheWarningAndKeepsEditing)
{
    // Refuses only updates, so the window can still read the row when it opens and the failure
    // comes at the save.
    Refuse(QStringLiteral("PATIENT_DATA"), QStringLiteral("tboutpatienthistory"), QStringLiteral("UPDATE"));
    OpenVisit();
    WithWindow([&](chart::frmPrecautions& f) {
        f.cmdBtn[1]->click();
        f.txtPrecautions->setPlainText(QStringLiteral("FALL RISK"));
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn();
        f.cmdBtn[1]->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.cmdBtn[1]->text(), "Save");
        EXPECT_EQ(f.txtPrecautions->toPlainText(), "FALL RISK");
    });
    EXPECT_TRUE(StoredPrecautions().isEmpty());
    // No log row is written for an update that failed, so the log holds no change that was never
    // made.
    EXPECT_EQ(StationLogs(), 0);
    const auto messages = testsupport::Messages(prompts_);
    // The question comes first and the warning second. There is no success message, and the
    // sign-in window does not count as a message.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].text.contains(QStringLiteral("refused by the test")));
    EXPECT_TRUE(messages[1].text.endsWith(QStringLiteral("\n\nPlease notify the EDP department.")));
    EXPECT_EQ(messages[1].title, "Warning");
    EXPECT_EQ(messages[1].icon, ui::Icon::Critical);
}

} // namespace
