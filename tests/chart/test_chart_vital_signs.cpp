// The chart's vital-signs tab: the visit's readings as the request list gives them, the keys the entry boxes take,
// the questions Enter asks of implausible values, the save of a reading and its print.

#include "ChartEntryFixture.h"

#include "chart/VitalSignsTab.h"
#include "core/SuiteComponents.h"
#include "core/frmReportViewer.h"
#include "core/modReports.h"
#include "platform/components/ComponentObjects.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>

namespace {

using chart::frmFinal;
using chart::VitalSignsTab;

// Drives the chart's vital-signs tab through its own widgets and checks the grid, the focus, the
// prompts and the rows of STATION..tbNurseVitalSigns. A test puts readings in the table, opens the
// chart with OpenOn, types into the five boxes, then presses Enter or clicks a button. Answers and
// sign-ins are queued before the key or click that needs them, because the question is asked while
// that event is still being handled. Print results are read from the shared core::CurrentReport,
// which is emptied after each test.
class VitalSigns : public testsupport::ChartEntryTest {
protected:
    void SetUp() override
    {
        ChartEntryTest::SetUp();
        StandInDoorWindows();
    }
    void TearDown() override
    {
        // The viewer windows go before the report is released, and both before the base fixture is
        // torn down. CurrentReport outlives a single test, so a report left here would let a later
        // print test pass without printing.
        testsupport::DeleteWindowsOf<core::frmReportViewer>();
        core::CurrentReport.reset();
        ChartEntryTest::TearDown();
    }

    VitalSignsTab& Tab(frmFinal& w)
    {
        VitalSignsTab* tab = w.Part<VitalSignsTab>();
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    // Writes straight to the table, past the entry checks and the sign-in. Temperature, pulse and
    // respiratory rate are fixed, so tests differ only in visit, time, pressure and user. The
    // pulse (82) stands before the respiratory rate (20) here, while the grid shows them the other
    // way round.
    void AddReading(const QString& idNum, const QDateTime& at, const QString& bp, const QString& user)
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BP, Temperature, PulseRate, "
                            "RespRate, UserID) VALUES (?, ?, ?, '37.1', '82', '20', ?)"),
             {idNum, db::DateArg{at, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")}, bp, user});
    }
    // Fills the five boxes: systolic, diastolic, temperature, respiratory rate, pulse rate.
    static void Fill(VitalSignsTab& t, const QStringList& values)
    {
        QLineEdit* boxes[] = {t.txtBloodPressure[0], t.txtBloodPressure[1], t.txtTemperature, t.txtRespiratoryrate,
                              t.txtPulserate};
        // value(i) gives an empty string past the end of the list, so a short list clears the
        // remaining boxes.
        for (int i = 0; i < 5; ++i)
            boxes[i]->setText(values.value(i));
    }
    // Reads the boxes in the order Fill writes them, so the list given to Fill can be compared
    // directly with the result.
    static QStringList Boxes(VitalSignsTab& t)
    {
        return {t.txtBloodPressure[0]->text(), t.txtBloodPressure[1]->text(), t.txtTemperature->text(),
                t.txtRespiratoryrate->text(), t.txtPulserate->text()};
    }
    static QStringList Row(const ui::FlexGrid* grid, int row)
    {
        QStringList cells;
        // Column 0 is left out, so element 0 of the result is grid column 1: a grid of seven
        // columns gives six cells.
        for (int col = 1; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
};

TEST_F(VitalSigns, HistoryListsTheVisitsReadingsInTimeOrderWithTheirEncoder)
{
    const QDateTime earlier = QDateTime(QDate::currentDate().addDays(-1), QTime(20, 5, 9));
    const QDateTime later = QDateTime(QDate::currentDate(), QTime(8, 0, 0));
    // The later reading is stored first, so rows that merely follow the order of insertion would
    // fail. The third reading belongs to another visit and must not be listed.
    AddReading(kIdNum, later, QStringLiteral("130/85"), QStringLiteral("NURSE9"));
    AddReading(kIdNum, earlier, QStringLiteral("120/80"), QStringLiteral("NURSE1"));
    AddReading(QStringLiteral("000080002"), later, QStringLiteral("99/60"), QStringLiteral("NURSE1"));

    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    // The boxes are filled before the list is loaded, so that finding them empty afterwards shows
    // that the load cleared them.
    Fill(t, {"120", "80", "37", "20", "80"});
    w.cmdVitalExit[1]->click();

    const ui::FlexGrid* grid = w.mshflexProcessed[3];
    ASSERT_EQ(grid->Cols(), 7);
    EXPECT_EQ(grid->FormatString(),
              "  |<Date / Time         |<Blood Pressure        |<Temperature |<Respiratory Rate|<Pulse Rate |<Encoder");
    const int widths[] = {1, 1901, 1201, 1051, 1251, 951, 1501};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(grid->ColWidth(col), widths[col]) << col;
    // The header and this visit's two readings make three rows. The assertion stops the test
    // before rows that do not exist are read.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(Row(grid, 1), QStringList({vb::DateTimeText(earlier), "120/80", "37.1", "20", "82", "DELA CRUZ, MARIA"}));
    EXPECT_EQ(Row(grid, 2), QStringList({vb::DateTimeText(later), "130/85", "37.1", "20", "82", "NURSE9"}))
        << "a user not on file shows by his ID";
    EXPECT_TRUE(w.cmdPrintVitalSigns->isEnabled());
    EXPECT_EQ(Boxes(t), QStringList({"", "", "", "", ""})) << "the load starts the entry again";
}

TEST_F(VitalSigns, AVisitWithoutReadingsLeavesOneEmptyRowAndPrintDisabled)
{
    // Another visit has a reading, so the empty list comes from the choice by visit and not from
    // an empty table.
    AddReading(QStringLiteral("000080002"), ServerClock(), QStringLiteral("99/60"), QStringLiteral("NURSE1"));
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    // Enabled by hand so that the load itself has to disable it; a button that was disabled from
    // the start would prove nothing.
    w.cmdPrintVitalSigns->setEnabled(true);
    w.cmdVitalExit[1]->click();
    const ui::FlexGrid* grid = w.mshflexProcessed[3];
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(Row(grid, 1), QStringList({"", "", "", "", "", ""}));
    // The header cell keeps the padding blanks of the format string but not its "<" alignment
    // mark.
    EXPECT_EQ(grid->TextMatrix(0, 1), "Date / Time         ");
    EXPECT_FALSE(w.cmdPrintVitalSigns->isEnabled());
}

// The request list's vital signs as any caller reads them, by field name, after the procedure stored a reading
// given with the date as the suite's server takes it.
TEST_F(VitalSigns, TheRequestListReadsWhatTheProcedureStores)
{
    // The visit number and the user ID carry blanks on both sides, yet the reading must be found
    // under the plain number and show the user's name. Pulse (96) is passed before respiratory
    // rate (24), and the values differ so that a swap of the two would show.
    session_.Conn().ExecuteProcedure(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                                     {QStringLiteral(" 000080001 "), QStringLiteral("03/05/2025 08:15:07 PM"),
                                      QStringLiteral("110/70"), QStringLiteral("38.2"), QStringLiteral("96"),
                                      QStringLiteral("24"), QStringLiteral(" NURSE1 ")});
    components::clsRequest requests;
    db::Recordset r = requests.GetRequests(session_.Conn().ConnectionString(), kIdNum, QStringLiteral(" 4 "));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Text(QStringLiteral("DATE / TIME")), "03/05/2025 08:15:07 PM");
    EXPECT_EQ(r.Text(QStringLiteral("BLOOD PRESSURE")), "110/70");
    EXPECT_EQ(r.Text(QStringLiteral("Temperature")), "38.2");
    EXPECT_EQ(r.Text(QStringLiteral("RESPIRATORY RATE")), "24");
    EXPECT_EQ(r.Text(QStringLiteral("PULSE RATE")), "96");
    EXPECT_EQ(r.Text(QStringLiteral("Encoder")), "DELA CRUZ, MARIA");
    // The same request type for the other visit finds nothing, so the reading is not given out to
    // every visit.
    EXPECT_EQ(requests.GetRequests(session_.Conn().ConnectionString(), QStringLiteral("000080002"), "4").RecordCount(),
              0);
}

TEST_F(VitalSigns, EntryBoxesTakeDigitsThePointAndTheSlashOnly)
{
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    for (QLineEdit* box : {t.txtBloodPressure[0], t.txtBloodPressure[1], t.txtTemperature, t.txtRespiratoryrate,
                           t.txtPulserate}) {
        box->setFocus();
        // Of these eight characters only "9" and "/" stay. The Backspace below then removes the
        // slash, and ".5" makes "9.5"; Backspace comes as a key with the text "\b", so the key
        // filter has to let it through.
        Type(box, QStringLiteral("a9-+ ,/x"));
        EXPECT_EQ(box->text(), "9/") << box->objectName().toStdString();
        Press(box, Qt::Key_Backspace, QStringLiteral("\b"));
        Type(box, QStringLiteral(".5"));
        EXPECT_EQ(box->text(), "9.5") << box->objectName().toStdString();
    }
    // Three characters hold a pressure such as 120, and four hold a temperature with a decimal,
    // such as 42.1.
    EXPECT_EQ(t.txtBloodPressure[0]->maxLength(), 3);
    EXPECT_EQ(t.txtTemperature->maxLength(), 4);
}

// Enter in each box with values on both sides of its bounds: the question and its title when the value is outside,
// and the move to the next box once it stands (Yes accepts the value as typed).
TEST_F(VitalSigns, EnterAsksOfValuesOutsideThePlausibleRangesAndMovesOn)
{
    // The values index both boxes and next below, so the three must stay in the same order.
    enum Box { Sys, Dia, Temp, Resp, Pulse };
    struct Case {
        Box box;
        const char* value;
        bool asks;
    };
    // The bounds themselves are accepted: systolic 70 to 200, diastolic 50 to 150, temperature 37
    // to 42, pulse 50 to 110. The respiratory rate is tested here only against its upper bound of
    // 100. An empty systolic or temperature is questioned, an empty respiratory rate is not.
    const Case cases[] = {
        {Sys, "69", true},    {Sys, "70", false},    {Sys, "200", false},  {Sys, "201", true},  {Sys, "", true},
        {Dia, "49", true},    {Dia, "50", false},    {Dia, "150", false},  {Dia, "151", true},
        {Temp, "36.9", true}, {Temp, "37", false},   {Temp, "42", false},  {Temp, "42.1", true}, {Temp, "", true},
        {Resp, "", false},    {Resp, "100", false},  {Resp, "101", true},
        {Pulse, "49", true},  {Pulse, "50", false},  {Pulse, "110", false}, {Pulse, "111", true},
    };
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    QLineEdit* boxes[] = {t.txtBloodPressure[0], t.txtBloodPressure[1], t.txtTemperature, t.txtRespiratoryrate,
                          t.txtPulserate};
    // The box that gets the focus once the value stands, by the same index; after the pulse rate
    // it is the Save button.
    QWidget* next[] = {t.txtBloodPressure[1], t.txtTemperature, t.txtRespiratoryrate, t.txtPulserate,
                       w.cmdSaveVitalSign};
    for (const Case& c : cases) {
        const std::string what = boxes[c.box]->objectName().toStdString() + " " + c.value;
        // A systolic pressure that no diastolic value of the table exceeds.
        Fill(t, {"200", "", "", "", ""});
        // Set after Fill, because in the systolic cases it has to replace the 200. In the
        // diastolic cases the 200 stays, so even 151 brings the range question alone and not the
        // invalid entry message too.
        boxes[c.box]->setText(QString::fromLatin1(c.value));
        boxes[c.box]->setFocus();
        prompts_.Clear();
        prompts_.Answer(ui::Answer::Yes);
        Enter(boxes[c.box]);
        const auto messages = testsupport::Messages(prompts_);
        // Asserted before messages[0] is read, since the list is empty in the cases that ask
        // nothing.
        ASSERT_EQ(messages.size(), c.asks ? 1u : 0u) << what;
        if (c.asks) {
            // The two pressures share one wording and title; the other boxes have a blank before
            // the question mark and another title. The texts are compared exactly, so the blank
            // matters.
            const bool bloodPressure = c.box == Sys || c.box == Dia;
            EXPECT_EQ(messages[0].text, bloodPressure ? "Is this Entry Correct?" : "Is this Entry Correct ?") << what;
            EXPECT_EQ(messages[0].title, bloodPressure ? "Confirmation" : "Notification") << what;
            EXPECT_EQ(messages[0].icon, ui::Icon::Question) << what;
            EXPECT_EQ(messages[0].buttons, ui::Buttons::YesNo) << what;
        }
        EXPECT_EQ(Focused(), next[c.box]) << what;
    }
}

// Answering No returns to the box just left, except for the diastolic, which goes back to the
// systolic. With 120 and 20, the 20 is below 50, so the question comes, and No puts the focus on
// the 120.
TEST_F(VitalSigns, NoPutsTheFocusBackAndNeverMovesOn)
{
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns, kHospNum, kIdNum, false);
    VitalSignsTab& t = Tab(w);
    struct Case {
        QLineEdit* box;
        const char* value;
        QLineEdit* back;
    };
    const Case cases[] = {
        {t.txtBloodPressure[0], "250", t.txtBloodPressure[0]},
        {t.txtBloodPressure[1], "20", t.txtBloodPressure[0]},
        {t.txtTemperature, "45", t.txtTemperature},
        {t.txtRespiratoryrate, "120", t.txtRespiratoryrate},
        {t.txtPulserate, "30", t.txtPulserate},
    };
    for (const Case& c : cases) {
        // Clears what the previous case typed. The systolic of 120 keeps the diastolic of 20 from
        // also being an invalid pair; the first case then overwrites it with 250.
        Fill(t, {"120", "", "", "", ""});
        c.box->setText(QString::fromLatin1(c.value));
        c.box->setFocus();
        prompts_.Answer(ui::Answer::No);
        Enter(c.box);
        EXPECT_EQ(Focused(), c.back) << c.box->objectName().toStdString();
    }
    // The pulse rate is the last case, and 30 is below 50, so this reads the button straight after
    // that refusal. None of the boxes before it enabled Save either.
    EXPECT_FALSE(w.cmdSaveVitalSign->isEnabled()) << "a refused pulse rate does not enable Save";
}

TEST_F(VitalSigns, ADiastolicAboveTheSystolicIsAnInvalidEntry)
{
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    // 130 lies within the diastolic range, so no question comes first, and only the comparison
    // with 120 can refuse it.
    Fill(t, {"120", "130", "", "", ""});
    t.txtBloodPressure[1]->setFocus();
    prompts_.Clear();
    Enter(t.txtBloodPressure[1]);
    ASSERT_EQ(MessageTexts(), QStringList({"INVALID ENTRY."}));
    const ui::Prompt& invalid = prompts_.Shown().back();
    EXPECT_EQ(invalid.icon, ui::Icon::None);
    EXPECT_EQ(invalid.title, "");
    EXPECT_EQ(invalid.buttons, ui::Buttons::Ok);
    EXPECT_EQ(Focused(), t.txtBloodPressure[0]);

    // A confirmed implausible diastolic is still compared; equal pressures pass.
    t.txtBloodPressure[1]->setText(QStringLiteral("160"));
    prompts_.Clear();
    prompts_.Answer(ui::Answer::Yes);
    Enter(t.txtBloodPressure[1]);
    // 160 is over 150, so the question comes first; Yes settles only the range, and the comparison
    // with 120 still refuses the pair.
    EXPECT_EQ(MessageTexts(), QStringList({"Is this Entry Correct?", "INVALID ENTRY."}));
    // 120 is in range and equal to the systolic, so only a diastolic strictly above it is invalid.
    t.txtBloodPressure[1]->setText(QStringLiteral("120"));
    prompts_.Clear();
    Enter(t.txtBloodPressure[1]);
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_EQ(Focused(), t.txtTemperature);
}

TEST_F(VitalSigns, AnAcceptedPulseRateEnablesSaveEvenFromTheOutPatientList)
{
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns, kErHospNum, kErIdNum, false);
    VitalSignsTab& t = Tab(w);
    ASSERT_FALSE(w.cmdSaveVitalSign->isEnabled());
    EXPECT_EQ(w.cmdSaveVitalSign->toolTip(), "Type the reading; Enter in the pulse rate enables Save.")
        << "the disabled Save says what opens it";
    // Only the pulse rate is typed, and 80 is in range. Enter enables Save although the other
    // boxes are empty; whether the reading is complete is tested when Save is pressed.
    t.txtPulserate->setText(QStringLiteral("80"));
    t.txtPulserate->setFocus();
    Enter(t.txtPulserate);
    EXPECT_TRUE(w.cmdSaveVitalSign->isEnabled());
    EXPECT_EQ(Focused(), w.cmdSaveVitalSign);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns")), 0)
        << "Enter only moves on; the nurse presses Save";
}

TEST_F(VitalSigns, SaveStoresTheReadingAtTheServersTimeUnderTheUserWhoSignedIn)
{
    // A user other than the NURSE1 of the other tests, so the stored UserID shows who signed in
    // for this save.
    session_.AddUser(QStringLiteral("NURSE2"), QStringLiteral("second"), QStringLiteral("33"),
                     QStringLiteral("REYES"), QStringLiteral("ANA"));
    // A set time with odd seconds, so the stored TransDate can be compared to the second with
    // ServerClock().
    ServerTime(QTime(14, 7, 31));
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    // The diastolic is left empty on purpose: a reading without it may be saved, while one without
    // a systolic or a temperature is refused.
    Fill(t, {"120", "", "37.5", "22", "88"});
    prompts_.Clear();
    QueueSignIn(QStringLiteral("NURSE2"), QStringLiteral("second"));
    // Pressed from the keyboard: Enter on the focused Save button.
    w.cmdSaveVitalSign->setFocus();
    Enter(w.cmdSaveVitalSign);

    db::Recordset r = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT IDNum, TransDate, BP, Temperature, PulseRate, RespRate, UserID "
                       "FROM STATION..tbNurseVitalSigns"));
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Text(QStringLiteral("IDNum")), kIdNum);
    // The stored text is parsed before it is compared, so the check is on the moment and not on
    // how the date is written.
    EXPECT_EQ(db::ParseDateText(r.Text(QStringLiteral("TransDate"))), ServerClock());
    EXPECT_EQ(r.Text(QStringLiteral("BP")), "120/") << "a systolic pressure alone keeps its slash";
    EXPECT_EQ(r.Text(QStringLiteral("Temperature")), "37.5");
    EXPECT_EQ(r.Text(QStringLiteral("PulseRate")), "88");
    EXPECT_EQ(r.Text(QStringLiteral("RespRate")), "22");
    EXPECT_EQ(r.Text(QStringLiteral("UserID")), "NURSE2");
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_EQ(Boxes(t), QStringList({"", "", "", "", ""}));
    // The list is not reloaded by the test, so the save must have read it again. Row 1 is the new
    // reading, with the pressure in column 2 and the encoder's name, not the ID, in column 6.
    EXPECT_EQ(w.mshflexProcessed[3]->TextMatrix(1, 2), "120/");
    EXPECT_EQ(w.mshflexProcessed[3]->TextMatrix(1, 6), "REYES, ANA");
    EXPECT_TRUE(w.cmdPrintVitalSigns->isEnabled());
}

TEST_F(VitalSigns, AnIncompleteReadingOrACancelledSignInSavesNothingAndKeepsTheBoxes)
{
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    // The first lacks the temperature, the second the systolic; a diastolic alone is not enough.
    const QStringList incomplete[] = {{"120", "80", "", "20", "80"}, {"", "80", "37", "20", "80"}};
    for (const QStringList& values : incomplete) {
        Fill(t, values);
        prompts_.Clear();
        w.cmdSaveVitalSign->click();
        ASSERT_EQ(prompts_.Shown().size(), 1u) << "no sign-in is asked";
        EXPECT_EQ(prompts_.Shown()[0].text, "Can't save incomplete Vital Signs.");
        EXPECT_EQ(prompts_.Shown()[0].title, "Notification");
        EXPECT_EQ(prompts_.Shown()[0].icon, ui::Icon::Information);
        EXPECT_EQ(Boxes(t), values);
    }
    Fill(t, {"120", "80", "37", "20", "80"});
    prompts_.Clear();
    // Rejects the sign-in dialog as Cancel would. The reading is complete this time, so the save
    // gets as far as asking for it.
    prompts_.OnModal([](QDialog& d) { d.reject(); });
    w.cmdSaveVitalSign->click();
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_EQ(Boxes(t), QStringList({"120", "80", "37", "20", "80"}));
    // Covers both incomplete attempts and the cancelled one, since the table is not touched
    // between them.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns")), 0);
}

TEST_F(VitalSigns, FailedSaveLeavesNoReadingAndTheBoxesAsTyped)
{
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    VitalSignsTab& t = Tab(w);
    // Makes the database refuse the insert, while the queued sign-in succeeds, so the failure
    // comes from storing the reading and not from an earlier check.
    RefuseInserts(QStringLiteral("tbNurseVitalSigns"));
    Fill(t, {"120", "80", "37", "20", "80"});
    prompts_.Clear();
    QueueSignIn();
    w.cmdSaveVitalSign->click();
    const QStringList shown = MessageTexts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("refused by the test"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Please notify your IT department."))) << shown[0].toStdString();
    EXPECT_EQ(Boxes(t), QStringList({"120", "80", "37", "20", "80"}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns")), 0);
    // A transaction left open after the error would take in whatever is next written on this
    // connection.
    EXPECT_FALSE(session_.Conn().InTransaction());
}

TEST_F(VitalSigns, PrintShowsTheVisitsReadingsUnderTheChartsHeader)
{
    AddReading(kIdNum, QDateTime(QDate(2025, 3, 5), QTime(20, 15, 0)), QStringLiteral("118/76"),
               QStringLiteral("NURSE1"));
    frmFinal& w = OpenOn(frmFinal::TabVitalSigns);
    // Loads the stored reading, which also enables Print. click() does nothing on a disabled
    // button, so without this step no report would be made.
    w.cmdVitalExit[1]->click();
    // Typed over after the load, so the report has to take its header from the chart's boxes as
    // they stand when Print is pressed.
    w.txtPatient->setText(QStringLiteral("GARCIA, PEDRO"));
    w.txtRoom->setText(QStringLiteral("201"));
    w.txtSex->setText(QStringLiteral("MALE"));
    w.txtAge->setText(QStringLiteral("45"));
    prompts_.Clear();
    w.cmdPrintVitalSigns->click();
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join('|').toStdString();
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(core::CurrentReport->Title(), "Vital Signs");
    // The order is that of the report's parameters, which are checked by position; the visit
    // number is expected twice, at 0 and at 3. The admission date and txtPno are compared with
    // whatever the chart shows.
    const QList<QVariant> expected = {kIdNum,         "GARCIA, PEDRO", w.txtDateAdmitted->text(), kIdNum,
                                      w.txtPno->text(), "201",          "MALE",                    "45"};
    // A parameter that was not set becomes an empty QVariant, so it fails the comparison at its
    // index instead of being read without a value.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(core::CurrentReport->ParameterValue(i).value_or(QVariant()), expected[i]) << i;
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    // contains() on a string list matches whole entries, so the label and the patient's name must
    // be one text. The encoder is expected by name although the reading was stored under NURSE1.
    for (const char* text : {"VITAL SIGNS", "Patient: GARCIA, PEDRO", "118/76", "DELA CRUZ, MARIA"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << "\n" << texts.join('|').toStdString();
}

} // namespace
