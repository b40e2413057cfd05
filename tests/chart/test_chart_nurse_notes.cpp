// The chart's nurse-notes tab: the date, time and shift of a new note from the server's clock, the visit's notes
// listed and shown, the save with its sign-in and messages, and several stations saving notes at once.

#include "ChartEntryFixture.h"

#include "chart/NurseNotesTab.h"
#include "support/Stations.h"
#include "support/SuiteFixture.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

using chart::frmFinal;
using chart::NurseNotesTab;

// Drives the chart's notes tab on an open frmFinal and checks the stored rows, the widgets and the
// messages shown. A test usually opens the chart, loads the list, fills the entry widgets and
// clicks cmdSaveNotes[0]. That click runs the sign-in, the insert and the reload before it
// returns, so sign-ins and answers have to be queued in prompts_ beforehand. The two concurrency
// tests work as a pair: one starts the other by name as several stations on one database and then
// counts the rows they left.
class NurseNotes : public testsupport::ChartEntryTest {
protected:
    void SetUp() override
    {
        ChartEntryTest::SetUp();
        StandInDoorWindows();
    }

    // EXPECT_NE is used because ASSERT_NE returns without a value and would not compile in a
    // function that returns a reference.
    NurseNotesTab& Tab(frmFinal& w)
    {
        NurseNotesTab* tab = w.Part<NurseNotesTab>();
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    // The chart on the notes tab with its list loaded.
    NurseNotesTab& Loaded(frmFinal& w)
    {
        NurseNotesTab& t = Tab(w);
        t.LoadNurseNotes();
        return t;
    }
    // Writes the row straight into the table, past the tab's save, so the time, shift and author
    // are exactly what the caller gives and the author need not be a known user. The transaction
    // number is not given; the table supplies it.
    void AddNote(const QString& idNum, const QDateTime& at, const QString& shift, const QString& text,
                 const QString& user)
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IdNum, Transdate, Dayshift, Notes, UserID, StationID) "
                            "VALUES (?, ?, ?, ?, ?, 'ER')"),
             {idNum, db::DateArg{at, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")}, shift, text, user});
    }
    int Notes() { return Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseNotes")); }
    // Reads one grid row from column 1, leaving out column 0. A grid of six columns gives five
    // cells, so a cell's index here is one less than its grid column: the author is cell 2 but
    // column 3.
    static QStringList Row(const ui::FlexGrid* grid, int row)
    {
        QStringList cells;
        for (int col = 1; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
};

TEST_F(NurseNotes, TheLoadPresetsTheNextNoteFromTheServersClock)
{
    struct Case {
        QTime time;
        const char* shift;
    };
    // The times sit on both sides of each change of shift. The changes come at 6:00, 15:00 and
    // 23:00, not at the hours in the labels: 14:59 still gives "6AM-2PM" and 22:59 still gives
    // "2PM-10PM". The last case shows that the night shift runs on past midnight.
    const Case cases[] = {
        {QTime(5, 59, 59), "10PM-6AM"}, {QTime(6, 0, 0), "6AM-2PM"},   {QTime(14, 59, 0), "6AM-2PM"},
        {QTime(15, 0, 0), "2PM-10PM"},  {QTime(22, 59, 0), "2PM-10PM"}, {QTime(23, 0, 0), "10PM-6AM"},
        {QTime(0, 30, 0), "10PM-6AM"},
    };
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Tab(w);
    // Set before the first load so that the check after the loop covers seven reloads: the load
    // presets date, time and shift but must not touch text already typed.
    t.txtNotesEntry->setPlainText(QStringLiteral("typed before the reload"));
    for (const Case& c : cases) {
        ServerTime(c.time);
        t.cboShift[0]->setCurrentIndex(0);
        // Moves the date off today in each round, so that today's date afterwards can only come
        // from the load.
        t.dtpNotes[0]->setDate(QDate::currentDate().addDays(-1));
        t.LoadNurseNotes();
        const std::string what = c.time.toString().toStdString();
        EXPECT_EQ(t.cboShift[0]->currentText(), c.shift) << what;
        EXPECT_EQ(t.dtpNotes[0]->date(), QDate::currentDate()) << what;
        // The moment of a new note is split over two widgets, the date in dtpNotes[0] and the time
        // in dtpNotes[1], and the load has to set both.
        EXPECT_EQ(t.dtpNotes[1]->time(), c.time) << what;
    }
    EXPECT_EQ(t.dtpNotes[0]->minimumDate(), AdmissionOf(kIdNum).date()) << "no note before the admission";
    EXPECT_EQ(t.dtpNotes[0]->maximumDate(), QDate::currentDate()) << "nor after the server's date";
    EXPECT_EQ(t.txtNotesEntry->toPlainText(), "typed before the reload");
    EXPECT_EQ(Focused(), t.txtNotesEntry);
    EXPECT_FALSE(w.cmdSaveNotes[1]->isEnabled());
}

TEST_F(NurseNotes, TheListShowsTheVisitsNotesNewestFirstAndIsDisabledWithoutOne)
{
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    const ui::FlexGrid* grid = t.mshflexPrevNotes;
    ASSERT_EQ(grid->Cols(), 6);
    // An empty list still has two rows, the heading and one blank row. A list of one note has two
    // rows as well, so the row count cannot tell them apart; the enabled state does.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(Row(grid, 0), QStringList({"Date / Time", "Day Shift", "Entered By", "User ID", ""}));
    EXPECT_EQ(Row(grid, 1), QStringList({"", "", "", "", ""}));
    // Column 5 has width 0 and a blank heading: it carries a value for the code, not for the user.
    const int widths[] = {1, 1700, 1000, 2500, 1000, 0};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(grid->ColWidth(col), widths[col]) << col;

    const QDate yesterday = QDate::currentDate().addDays(-1);
    // Inserted oldest first, so the newest-first order expected below cannot be mere insertion
    // order. The third note belongs to another visit and must not appear, which is why three rows
    // are expected: the heading and two notes.
    AddNote(kIdNum, QDateTime(yesterday, QTime(7, 5, 0)), "6AM-2PM", "first", "NURSE1");
    AddNote(kIdNum, QDateTime(yesterday, QTime(16, 40, 9)), "2PM-10PM", "second", "NURSE9");
    AddNote(QStringLiteral("000080002"), QDateTime(yesterday, QTime(9, 0, 0)), "6AM-2PM", "other", "NURSE1");
    t.LoadNurseNotes();
    EXPECT_TRUE(grid->isEnabled());
    ASSERT_EQ(grid->Rows(), 3);
    const QString d = yesterday.toString(QStringLiteral("MM/dd/yyyy"));
    // Only the first four cells are compared, since the fifth is the hidden column 5. Its content
    // is not fixed here; the last check only asks that it differs between the two notes.
    EXPECT_EQ(Row(grid, 1).mid(0, 4), QStringList({d + " 16:40:09", "2PM-10PM", "NURSE9", "NURSE9"}))
        << "an author not on file shows by his ID";
    EXPECT_EQ(Row(grid, 2).mid(0, 4), QStringList({d + " 07:05:00", "6AM-2PM", "DELA CRUZ, MARIA", "NURSE1"}));
    EXPECT_EQ(Row(grid, 0), QStringList({"Date / Time", "Day Shift", "Entered By", "User ID", ""}));
    EXPECT_NE(grid->TextMatrix(1, 5), grid->TextMatrix(2, 5));
}

// From the out-patient list Save stays disabled, and the tab says why, beside Save and on its tip.
TEST_F(NurseNotes, TypingEnablesSaveOnlyWhileThePatientListShowsInPatients)
{
    const QString why = QStringLiteral("Notes are saved only on a chart opened from the In Patient list.");
    for (const bool inPatients : {true, false}) {
        frmFinal& w = OpenOn(frmFinal::TabNurseNotes, kHospNum, kIdNum, inPatients);
        NurseNotesTab& t = Loaded(w);
        // Switched off by hand so that an enabled button afterwards is the work of the typing and
        // not left over from the load.
        w.cmdSaveNotes[0]->setEnabled(false);
        t.txtNotesEntry->setFocus();
        Type(t.txtNotesEntry, QStringLiteral("Afebrile"));
        EXPECT_EQ(w.cmdSaveNotes[0]->isEnabled(), inPatients);
        auto* said = w.findChild<QLabel*>(QStringLiteral("lblNotesSave"));
        // The label must exist, be visible and carry the reason, all three, for an out-patient
        // chart. For an in-patient chart it is enough that one of them does not hold, so a hidden
        // label that keeps its text is accepted.
        EXPECT_EQ(said && said->isVisible() && said->text() == why, !inPatients) << inPatients;
        EXPECT_EQ(w.cmdSaveNotes[0]->toolTip(), inPatients ? QString() : why);
        EXPECT_EQ(w.cmdNextPatient[frmFinal::DoorChangeDiet]->toolTip().isEmpty(), inPatients);
        // Closes this round's chart before the next one opens. The references w, t and the label
        // pointer are dead from here on, so nothing may use them after this line.
        delete &w;
    }
}

TEST_F(NurseNotes, SaveStoresTheNoteAtThePickedTimeUnderTheUserWhoSignedIn)
{
    session_.AddUser(QStringLiteral("NURSE2"), QStringLiteral("second"), QStringLiteral("33"),
                     QStringLiteral("REYES"), QStringLiteral("ANA"));
    // Differs from the time picked below, so that the stored 13:45:10 can be told from the time of
    // saving.
    ServerTime(QTime(10, 0, 0));
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    t.dtpNotes[0]->setDate(yesterday);
    t.dtpNotes[1]->setTime(QTime(13, 45, 10));
    // The shift is picked against the clock on purpose: the load at 10:00 presets "6AM-2PM", and
    // 13:45 would also fall in that shift. The row must still hold "2PM-10PM", so the save takes
    // the user's choice and derives nothing from the time.
    t.cboShift[0]->setCurrentText(QStringLiteral("2PM-10PM"));
    // Pasted text keeps its apostrophes until the save.
    t.txtNotesEntry->setPlainText(QStringLiteral("Patient's BP stable, 'no' complaints"));
    prompts_.Clear();
    // Queued before the click because the sign-in window opens and closes inside it. The user is
    // NURSE2, so the stored UserID shows that the note goes to whoever signs in for the save.
    QueueSignIn(QStringLiteral("NURSE2"), QStringLiteral("second"));
    w.cmdSaveNotes[0]->click();

    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join('|').toStdString();
    db::Recordset r = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT IdNum, Transdate, Dayshift, Notes, UserID, StationID FROM STATION..tbNurseNotes"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Text(QStringLiteral("IdNum")), kIdNum);
    EXPECT_EQ(db::ParseDateText(r.Text(QStringLiteral("Transdate"))), QDateTime(yesterday, QTime(13, 45, 10)))
        << "the note's time is the one picked, not the moment of saving";
    EXPECT_EQ(r.Text(QStringLiteral("Dayshift")), "2PM-10PM");
    // Each apostrophe is stored as a backtick, three of them in this text; the rest of the note is
    // unchanged.
    EXPECT_EQ(r.Text(QStringLiteral("Notes")), "Patient`s BP stable, `no` complaints");
    EXPECT_EQ(r.Text(QStringLiteral("UserID")), "NURSE2");
    EXPECT_EQ(r.Text(QStringLiteral("StationID")), "ER");

    // A successful save ends with a reload: the box is emptied, the date goes from yesterday back
    // to today, and the list already holds the new note under the author's last and first name.
    EXPECT_EQ(t.txtNotesEntry->toPlainText(), "");
    EXPECT_EQ(t.dtpNotes[0]->date(), QDate::currentDate());
    EXPECT_EQ(t.mshflexPrevNotes->Rows(), 2);
    EXPECT_EQ(t.mshflexPrevNotes->TextMatrix(1, 3), "REYES, ANA");
    EXPECT_TRUE(t.mshflexPrevNotes->isEnabled());
}

TEST_F(NurseNotes, AnEmptyNoteIsRefusedButOneOfSpacesIsSaved)
{
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    prompts_.Clear();
    // QPushButton::click() does nothing on a disabled button, so the message that follows also
    // proves that Save is enabled after a load even though the box is empty.
    w.cmdSaveNotes[0]->click();
    ASSERT_EQ(prompts_.Shown().size(), 1u) << "no sign-in is asked";
    EXPECT_EQ(prompts_.Shown()[0].text, "No data to save?");
    EXPECT_EQ(prompts_.Shown()[0].title, "Notification");
    EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::Information);
    // The refusal switches Save off, and the next change of the text switches it on again. Without
    // that second half the user could not save after one empty attempt.
    EXPECT_FALSE(w.cmdSaveNotes[0]->isEnabled());

    t.txtNotesEntry->setPlainText(QStringLiteral("   "));
    EXPECT_TRUE(w.cmdSaveNotes[0]->isEnabled());
    QueueSignIn();
    w.cmdSaveNotes[0]->click();
    // The three spaces are stored as they are: the check for an empty note does not trim, and
    // neither does the save.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE Notes = '   '")), 1);
}

TEST_F(NurseNotes, AnEmptySignInAsksAgainAndNoKeepsTheNoteUnsaved)
{
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    t.txtNotesEntry->setPlainText(QStringLiteral("Resting comfortably"));
    prompts_.Clear();
    // The queue follows the order in which the save asks: the sign-in is dismissed, Yes leads to a
    // second sign-in, that is dismissed too, and No ends the save. The question is therefore shown
    // twice.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    prompts_.Answer(ui::Answer::Yes);
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    prompts_.Answer(ui::Answer::No);
    w.cmdSaveNotes[0]->click();
    const QString question = QStringLiteral("Unable to continue this transaction! \nAre you sure you want to save this note?");
    EXPECT_EQ(MessageTexts(), QStringList({question, question}));
    EXPECT_EQ(Notes(), 0);
    EXPECT_EQ(t.txtNotesEntry->toPlainText(), "Resting comfortably");
}

TEST_F(NurseNotes, FailedSaveShowsItsMessageAndKeepsTheNoteAndItsTime)
{
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    // Makes the insert itself fail, after the sign-in has succeeded, so the test reaches the error
    // path of the save and not one of its earlier refusals.
    RefuseInserts(QStringLiteral("tbNurseNotes"));
    const QDate yesterday = QDate::currentDate().addDays(-1);
    t.dtpNotes[0]->setDate(yesterday);
    t.dtpNotes[1]->setTime(QTime(8, 1, 2));
    t.cboShift[0]->setCurrentText(QStringLiteral("10PM-6AM"));
    t.txtNotesEntry->setPlainText(QStringLiteral("IV line patent"));
    prompts_.Clear();
    QueueSignIn();
    w.cmdSaveNotes[0]->click();

    const auto messages = testsupport::Messages(prompts_);
    ASSERT_EQ(messages.size(), 1u);
    // The database's own text follows the prefix directly, with no space between them. Only the
    // start is compared, because more may follow it.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Error while saving Nurse Notes.refused by the test")))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(messages[0].title, "Notification");
    EXPECT_FALSE(messages[0].refused) << "shown after the rollback";
    EXPECT_EQ(Notes(), 0);
    EXPECT_EQ(t.txtNotesEntry->toPlainText(), "IV line patent");
    // A failed save must not reload, since a load would put today's date, the server's time and
    // the preset shift over the user's choices.
    EXPECT_EQ(t.dtpNotes[0]->date(), yesterday);
    EXPECT_EQ(t.dtpNotes[1]->time(), QTime(8, 1, 2));
    EXPECT_EQ(t.cboShift[0]->currentText(), "10PM-6AM");
    EXPECT_FALSE(w.cmdSaveNotes[0]->isEnabled()) << "until the text changes";
    t.txtNotesEntry->appendPlainText(QStringLiteral("."));
    EXPECT_TRUE(w.cmdSaveNotes[0]->isEnabled());
}

// The note is committed and then the list cannot be read again: the error says so, the save is not reported as
// failed and the note is not left in the box to be saved a second time.
TEST_F(NurseNotes, AnErrorAfterTheCommitNeverReportsTheSaveAsFailed)
{
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    // Changed only after the first load has succeeded with a valid admission date. The insert does
    // not need this field, so the save commits and the error comes from the reload that follows.
    w.txtDateAdmitted->setText(QStringLiteral("not a date"));
    t.txtNotesEntry->setPlainText(QStringLiteral("Vomited once"));
    prompts_.Clear();
    QueueSignIn();
    w.cmdSaveNotes[0]->click();

    EXPECT_EQ(Notes(), 1);
    const QStringList shown = MessageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_FALSE(shown[0].startsWith(QStringLiteral("Error while saving Nurse Notes."))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Please notify your IT department."))) << shown[0].toStdString();
    EXPECT_EQ(t.txtNotesEntry->toPlainText(), "");

    prompts_.Clear();
    // The box was emptied although the reload failed, so a second click ends at the empty-note
    // refusal and the count stays at one. Had the text stayed, this click would have stored the
    // note twice.
    w.cmdSaveNotes[0]->click();
    EXPECT_EQ(MessageTexts(), QStringList({"No data to save?"}));
    EXPECT_EQ(Notes(), 1);
}

TEST_F(NurseNotes, PickingANoteShowsItAndNothingEnablesEditOrUpdate)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    AddNote(kIdNum, QDateTime(yesterday, QTime(21, 10, 0)), "2PM-10PM", "Slept well", "NURSE1");
    AddNote(kIdNum, QDateTime(yesterday, QTime(7, 0, 0)), "6AM-2PM", "Ambulatory", "NURSE9");
    frmFinal& w = OpenOn(frmFinal::TabNurseNotes);
    NurseNotesTab& t = Loaded(w);
    w.SSNotebookNotes->setCurrentIndex(1);
    ui::FlexGrid* grid = t.mshflexPrevNotes;
    // Enabled by hand so that the check after the pick shows the pick switching it off.
    w.cmdSaveNotes[2]->setEnabled(true);
    // Row 1 is the newest note, the one of 21:10, although row order and insertion order happen to
    // agree here.
    grid->setRow(1);
    grid->setFocus();
    Enter(grid);
    EXPECT_FALSE(w.cmdSaveNotes[2]->isEnabled());
    EXPECT_EQ(t.lblInfo[13]->text(), " DELA CRUZ, MARIA");
    EXPECT_EQ(t.dtpNotes[2]->date(), yesterday);
    EXPECT_EQ(t.dtpNotes[3]->time(), QTime(21, 10, 0));
    EXPECT_EQ(t.cboShift[1]->currentText(), "2PM-10PM");
    EXPECT_EQ(t.txtPrevNotes->toPlainText(), "Slept well");
    EXPECT_TRUE(t.txtPrevNotes->isReadOnly());

    // A note gone since the list was read: the author changes, the rest keeps showing the last note.
    Exec(QStringLiteral("DELETE FROM STATION..tbNurseNotes WHERE Notes = 'Ambulatory'"));
    // Row 2 is still in the grid but its record is gone. The author's name comes from the grid and
    // so changes to NURSE9, while text and shift are read from the table and keep the values of
    // the note shown before.
    grid->setRow(2);
    t.mshflexPrevNotes_Click();
    EXPECT_EQ(t.lblInfo[13]->text(), " NURSE9");
    EXPECT_EQ(t.txtPrevNotes->toPlainText(), "Slept well");
    EXPECT_EQ(t.cboShift[1]->currentText(), "2PM-10PM");

    // A reload keeps the viewer; an empty list only disables "Update".
    Exec(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));
    // After this load the grid holds only its blank row. Picking that row must leave the viewer
    // alone, so the author and text from before are expected again.
    t.LoadNurseNotes();
    w.cmdSaveNotes[2]->setEnabled(true);
    t.mshflexPrevNotes_Click();
    EXPECT_FALSE(w.cmdSaveNotes[2]->isEnabled());
    EXPECT_EQ(t.lblInfo[13]->text(), " NURSE9");
    EXPECT_EQ(t.txtPrevNotes->toPlainText(), "Slept well");
    EXPECT_FALSE(w.cmdSaveNotes[1]->isEnabled());
    EXPECT_FALSE(w.cmdSaveNotes[2]->isEnabled());
}

TEST_F(NurseNotes, TheUpdateProcedureRewritesOnlyTheNoteOfItsNumber)
{
    // The two notes agree in visit, shift, day and author, so only the number passed to the
    // procedure can keep the second one from being rewritten. Fixed dates will do, as nothing here
    // passes through the tab's date limits.
    AddNote(kIdNum, QDateTime(QDate(2025, 3, 5), QTime(7, 0, 0)), "6AM-2PM", "first", "NURSE1");
    AddNote(kIdNum, QDateTime(QDate(2025, 3, 5), QTime(8, 0, 0)), "6AM-2PM", "second", "NURSE1");
    const int first = Count(QStringLiteral("SELECT TransNum FROM STATION..tbNurseNotes WHERE Notes = 'first'"));
    // The arguments go by position: shift, date and time as text, note text, then the number of
    // the note. 03:30 PM has to come back as 15:30.
    session_.Conn().ExecuteProcedure(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"),
                                     {QStringLiteral("2PM-10PM"), QStringLiteral("03/05/2025 03:30:00 PM"),
                                      QStringLiteral("rewritten"), first});
    db::Recordset r = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT Dayshift, Transdate, Notes FROM STATION..tbNurseNotes ORDER BY TransNum"));
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Text(0), "2PM-10PM");
    EXPECT_EQ(db::ParseDateText(r.Text(1)), QDateTime(QDate(2025, 3, 5), QTime(15, 30, 0)));
    EXPECT_EQ(r.Text(2), "rewritten");
    r.MoveNext();
    EXPECT_EQ(r.Text(2), "second");
}

// ---- Several stations at once

constexpr int kStations = 3;
constexpr int kNotesEach = 5;

// Both concurrency tests build the text here: a station to write its notes, the parent to look for
// them. The station numbers must therefore run from 0 to kStations - 1, or the parent's lookups
// find nothing.
QString StationNote(int station, int note) { return QStringLiteral("station %1 note %2").arg(station).arg(note); }

// One station: opens the admission's chart and saves its notes one after another.
TEST(NurseNotesConcurrency, StationSavesItsNotes)
{
    // An empty folder means that this test was not started as a station, for instance in a plain
    // run of the whole suite, and it then has no database to work on.
    const QString folder = testsupport::StationFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "a station of StationsSavingNotesAtOnceGetDistinctTransNums";
    const int station = testsupport::StationNumber();
    testsupport::StationSession session(folder);
    ASSERT_TRUE(session.SignedIn());
    ui::ScriptedPrompts& prompts = session.Prompts();

    frmFinal w(true);
    w.txtPno->setText(QStringLiteral("00001003"));
    w.txtId->setText(QStringLiteral("000080001"));
    // The load needs a valid admission date, because it takes the earliest date allowed for a note
    // from it. The fields are filled by hand, as this test has no fixture to open the chart.
    w.txtDateAdmitted->setText(vb::DateTimeText(QDateTime(QDate::currentDate().addDays(-2), QTime(8, 0, 0))));
    NurseNotesTab* t = w.Part<NurseNotesTab>();
    ASSERT_NE(t, nullptr);
    t->LoadNurseNotes();
    // Opening the chart and loading the list are done before this point, so that the stations
    // start saving together and their inserts really overlap.
    ASSERT_TRUE(testsupport::ReadyAndWaitForGo());

    for (int i = 0; i < kNotesEach; ++i) {
        prompts.Clear();
        t->txtNotesEntry->setPlainText(StationNote(station, i));
        // Queued anew for each note, since each save asks for its own sign-in. The cast is to a
        // reference, so any other window throws std::bad_cast instead of being filled in by
        // mistake.
        prompts.OnModal([](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
        // Calls the handler directly, so the save runs whatever the state of the button. Any
        // refusal or database error would leave a text in prompts, which the next check reports
        // with station and note.
        t->cmdSaveNotes_Click(0);
        EXPECT_TRUE(prompts.Texts().isEmpty()) << "station " << station << ", note " << i << ": "
                                               << prompts.Texts().join('|').toStdString();
    }
}

TEST(NurseNotesConcurrency, StationsSavingNotesAtOnceGetDistinctTransNums)
{
    // Keeps a station from starting further stations of its own.
    if (!testsupport::StationFolder().isEmpty())
        GTEST_SKIP();
    testsupport::SuiteDb suite(true);
    suite.AddUser(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    db::Connection& c = suite.Conn();
    // The counts of distinct numbers and texts below run over the whole table, so it has to start
    // empty.
    c.Execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));

    // The name must match the suite and test name of the station test above; renaming that test
    // means changing it here too.
    testsupport::Stations stations(suite.Folder(), QStringLiteral("NurseNotesConcurrency.StationSavesItsNotes"),
                                   kStations);
    ASSERT_TRUE(stations.StartTogether());
    stations.WaitForAll();

    const int all = kStations * kNotesEach;
    const auto scalar = [&](const QString& sql) { return c.OpenRecordset(sql).Value(0).toInt(); };
    // Three stations with five notes each make 15. The three counts together show that no insert
    // was lost, that no two notes share a number and that no text was stored in place of another.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IdNum = '000080001'")), all);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT TransNum) FROM STATION..tbNurseNotes")), all);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT Notes) FROM STATION..tbNurseNotes")), all);
    for (int k = 0; k < kStations; ++k)
        for (int i = 0; i < kNotesEach; ++i)
            EXPECT_EQ(c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE Notes = ?"),
                                      {StationNote(k, i)})
                          .Value(0)
                          .toInt(),
                      1)
                << StationNote(k, i).toStdString();
}

} // namespace
