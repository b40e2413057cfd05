// The OR schedule request entry (its header, the rooms' day, the request with its look-ups and clearance, the
// checks before the sign-in, the save and its faults, the opening for another patient) and the station's list of
// OR schedule requests with its revoke.

#include "Input.h"

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "disposition/DispositionState.h"
#include "core/frmTransaction_UserValidation.h"
#include "disposition/frmScheduleRequestStatus.h"
#include "disposition/frmScheduler.h"
#include "mainwindow/InquiryMenu.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "platform/db/Connection.h"
#include "platform/suitedb/SuiteDb.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/SchedulerView.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <functional>

namespace {

using disposition::frmOthers;
using disposition::frmScheduler;
using disposition::frmScheduleRequestStatus;
using namespace disposition_tests;

// Gives the text form in which the tests bind and compare date-times, for example 2026-03-07
// 16:00:00.
QString Stamp(const QDateTime& d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Seeds two ER patients, three doctors, procedures, rooms and bookings, and offers helpers that
// queue answers and sign-ins before a click. The expected names, codes and times in the tests come
// from the rows in SetUp, so a changed row has to be followed through to them.
class SchedulerTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The procedure and doctor look-ups go through this shared object, which uses the
        // session's connection. It is therefore created after the base SetUp and released before
        // the base TearDown.
        core::CodeSearch = std::make_shared<components::clsCodeSearch>(session_.Conn());
        // Read once, so that the visits and the bookings are dated from the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        const QDate today = now.date();
        // The last name ends in a blank, as does one doctor's below, whose first name also starts
        // with one. The header must trim the parts before joining them: "DELA PAZ, ROSA LIM" and
        // "SANTOS, EDUARDO LIM".
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES "
             "('00007001', 'DELA PAZ ', 'ROSA', 'LIM', 'F', '1990-04-02'), "
             "('00007002', 'BAUTISTA', 'PEDRO', 'CRUZ', 'M', '1975-11-20')");
        // One patient has a membership and the other a null, which gives both readings of the
        // header label: WITH-PHIC and NON-PHIC.
        Exec("INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, Philhealth) VALUES ('00007001', '1'), ('00007002', NULL)");
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, OPDType, AccountNum, Doctor2) VALUES "
             "('000097001B', '00007001', ?, 'O', '00007001', '1003'), ('000097002B', '00007002', ?, 'O', '00007002', "
             "NULL)",
             {Stamp(now.addSecs(-7200)), Stamp(now.addSecs(-3600))});
        Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate) VALUES "
             "('000097001B', '00007001', '00097001', 'P', ?), ('000097002B', '00007002', '00097002', 'P', ?)",
             {Stamp(now.addSecs(-7200)), Stamp(now.addSecs(-3600))});
        // The second patient has no height, so a height left over from the first patient would
        // show up when the window changes patients.
        Exec("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, AdmDiagnosis, Height, Weight) VALUES "
             "('000097001B', '00007001', 'ACUTE APPENDICITIS', '160', '55'), "
             "('000097002B', '00007002', 'FRACTURE, LEFT FEMUR', NULL, '80')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
             "('1003', 'SANTOS ', ' EDUARDO', 'LIM'), ('1002', 'VILLANUEVA', 'CARMEN', 'ORTIZ'), "
             "('1005', 'AQUINO', 'BENITO', 'CRUZ')");
        // OR03 also begins with "APPEN" but belongs to section AA. Typing "appen" must still
        // settle on OR01, so the search has to keep to the OR section.
        Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, "
             "IsOpenCLose, Status) VALUES ('OR', 'OR01', 'APPENDECTOMY', 'OR', '0', 'A'), "
             "('OR', 'OR02', 'CHOLECYSTECTOMY', 'OR', '0', 'A'), ('AA', 'OR03', 'APPENDIX BIOPSY', 'AA', '0', 'A')");
        // Inserted out of order and with an inactive room, so the expected list "OR 1", "OR 2"
        // proves both the sorting by SortOrder and the filter on Status.
        Exec("INSERT INTO SCHEDULE..tbORRoom (RoomID, RoomName, SortOrder, Status) VALUES ('OR2', 'OR 2', 2, 'A'), "
             "('OR1', 'OR 1', 1, 'A'), ('OR9', 'OR 9', 9, 'I')");
        // The date part is the zero day of OLE dates, so just the time of day counts: a frame from
        // 6:00, 480 minutes long (to 14:00), in steps of 60 minutes.
        Exec("INSERT INTO SCHEDULE..tbORApplication (ApplicationID, StartTime, DayLength, ScheduleIncrement) VALUES "
             "(1, '1899-12-30 06:00:00', 480, 60)");
        Exec("INSERT INTO SCHEDULE..tbORCategory (CategoryID, CategoryName) VALUES ('EM', 'Emergency')");
        // One booking is today's and one tomorrow's at the same hour, so a view that ignored the
        // date would show two. An invalid QTime makes QDateTime use midnight, which gives
        // ScheduleDate its 00:00:00.
        Exec("INSERT INTO SCHEDULE..tbORSchedule (RoomID, ScheduleDate, StartTime, Length, Description, CategoryID) "
             "VALUES ('OR2', ?, ?, 90, 'HERNIA REPAIR', 'EM'), ('OR1', ?, ?, 60, 'TOMORROW''S CASE', NULL)",
             {Stamp(QDateTime(today, QTime())), Stamp(QDateTime(today, QTime(8, 0))),
              Stamp(QDateTime(today.addDays(1), QTime())), Stamp(QDateTime(today.addDays(1), QTime(8, 0)))});
    }
    void TearDown() override
    {
        // The window goes first, while the session and the code search it works with still exist.
        disposition::CloseScheduler();
        // A deferred delete waits for the event loop, which does not run between tests. Delivering
        // it here destroys the window before the base class takes the session down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A refusing trigger set by a test must go before the session is handed back, or later
        // inserts would still fail on it.
        for (const QString& name : triggers_)
            session_.Conn().ExecuteNative(QStringLiteral("DROP TRIGGER IF EXISTS ") + name);
        core::CodeSearch.reset();
        MainWindowTest::TearDown();
    }

    // The window as the patient list's inquiry menu opens it: by its registered name.
    frmScheduler& Open(const QString& hospNum, const QString& idNum)
    {
        disposition::RegisterWindows();
        // The two keys carry the hospital number and the visit number, and the window loads its
        // header from them. Opening again while the window exists reuses it, so a reference from
        // an earlier call then points to the same window.
        core::ShowWindow(core::windows::frmScheduler, {{core::keys::txtPno, hospNum}, {core::keys::txtId, idNum}});
        frmScheduler* w = disposition::OpenScheduler();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    frmScheduler& OpenRosa() { return Open("00007001", "000097001B"); }

    // Returns the first column of the first row and an empty string when there is no row. Further
    // rows go unnoticed, so tests that depend on the number of rows count them separately.
    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        const db::Recordset rs = session_.Conn().OpenRecordset(sql, args);
        return rs.IsEOF() ? QString() : rs.Text(0);
    }
    int Requests() { return Scalar("SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest").toInt(); }

    void SetFreeTyping(bool on)
    {
        // Deleting first keeps the setting to one row when it is switched on twice; switched off
        // means no row at all.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ORScheduleProcedureFreeTyping'");
        if (on)
            Exec("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES "
                 "('ORScheduleProcedureFreeTyping', '1', '1')");
        // The parameters are held in memory, so the changed row takes effect after this reload.
        core::AppParams.LoadParameters();
    }

    // Signs the next user-validation dialog in (an empty user cancels it).
    void QueueSignIn(const QString& user)
    {
        // The handler runs later, when the dialog opens, so the user is captured by value. Queue
        // it before the click that leads to the sign-in, in the order in which the dialogs and
        // questions will appear.
        prompts_.OnModal([user](QDialog& d) {
            // The cast to a reference throws if another dialog opens in this place, so a sign-in
            // cannot be mistaken for some other window.
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            if (user.isEmpty()) {
                f.reject();
                return;
            }
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
    }
    // Counts the sign-in dialogs among the prompts shown, adding 1 for each match. Zero proves
    // that a check stopped the save before the sign-in.
    int SignInsShown() const
    {
        int n = 0;
        for (const ui::Prompt& p : prompts_.Shown())
            n += p.kind == ui::Prompt::Kind::Modal && p.text == QLatin1String("frmTransaction_UserValidation");
        return n;
    }
    // Takes the texts of the message boxes in the order shown. Sign-in dialogs are not among them
    // and are counted by SignInsShown.
    QStringList Texts() const
    {
        QStringList texts;
        for (const ui::Prompt& p : testsupport::Messages(prompts_))
            texts << p.text;
        return texts;
    }

    // A request that passes every check: the procedure and the surgeon through their look-ups, today's emergency.
    void FillRequest(frmScheduler& w)
    {
        // Part of a name and Enter fill the hidden code box as well: "appen" gives OR01 in
        // txtOperation[0], and "santos" gives 1003 in txtSurgeon[0].
        Type(w.txtOperation[1], "appen");
        Enter(w.txtOperation[1]);
        Type(w.txtSurgeon[1], "santos");
        Enter(w.txtSurgeon[1]);
        // The word stands in for a clock time, so the request passes at whatever hour the tests
        // run.
        w.cboStartTime->setEditText(QStringLiteral("Emergency"));
    }

    // Makes the database itself refuse the insert, so the save fails at its write, after the
    // checks and the sign-in. The trigger's text "disk full" is what the error box is expected to
    // contain.
    void RefuseRequests()
    {
        // Native statements go to the engine as written, so they need its own schema name in place
        // of the SCHEDULE.. prefix used elsewhere.
        const QString schema = session_.Conn().SchemaName(QStringLiteral("SCHEDULE"));
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_request BEFORE INSERT ON "
                                                     "tbORScheduleRequest BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                          .arg(schema));
        // Recorded with its schema, quoted, because TearDown appends the entry unchanged to DROP
        // TRIGGER.
        triggers_ << QStringLiteral("\"%1\".refuse_request").arg(schema);
    }

    // Names of the triggers a test has created, for TearDown to drop.
    QStringList triggers_;
};

TEST_F(SchedulerTest, OpeningShowsTheVisitsHeaderAndTodaysRoomsAndBookings)
{
    // Values the charge slip prints for the chart's patient: this window must leave them alone.
    core::PatientPhilhealth = QStringLiteral("CHART");
    // An unlikely value, as is CHART above, so an overwrite by the window's own look-up would be
    // seen.
    core::DaysAdmitted = 42;
    frmScheduler& w = OpenRosa();
    EXPECT_EQ(w.txtPatient->text(), "DELA PAZ, ROSA LIM");
    EXPECT_EQ(w.txtSex->text(), "F");
    EXPECT_EQ(w.txtDob->text(), "04/02/1990");
    // An ER visit has no room of its own, so the header shows this fixed text; the in-patient test
    // expects the admission's room number instead.
    EXPECT_EQ(w.txtRoom->text(), "ER/OPD");
    EXPECT_EQ(w.txtAccount->text(), "PERSONAL");
    EXPECT_EQ(w.txtDoctor2->text(), "SANTOS, EDUARDO LIM");
    EXPECT_EQ(w.txtDiagnosis->toPlainText(), "ACUTE APPENDICITIS");
    EXPECT_EQ(w.txtHt->text(), "160");
    EXPECT_EQ(w.txtWt->text(), "55");
    EXPECT_EQ(w.lblPhilhealth1->text(), " WITH-PHIC");
    EXPECT_EQ(core::PatientPhilhealth, "CHART");
    EXPECT_EQ(core::DaysAdmitted, 42);
    EXPECT_TRUE(search_.PatientClass.clsOutPatient.IDNumber.isEmpty()) << "the program's look-up keeps its visit";

    // Today and the six days after it; the current hour on the hour.
    const QDateTime now = core::ServerNow;
    EXPECT_EQ(w.dtpSchedule0->date(), now.date());
    EXPECT_EQ(w.dtpSchedule0->minimumDate(), now.date());
    // The first and last days are both included, so seven days can be picked.
    EXPECT_EQ(w.dtpSchedule0->maximumDate(), now.date().addDays(6));
    // The zeros are literal text in the format: opened at 14:37, the box reads 2:00:00 PM.
    EXPECT_EQ(w.cboStartTime->currentText(), now.toString(QStringLiteral("h:00:00 AP")));
    // Entry i is the hour i + 1: entry 11 is noon and entry 22 is 11 PM. The words follow the
    // hours, with Emergency in the last place.
    ASSERT_EQ(w.cboStartTime->count(), 26);
    EXPECT_EQ(w.cboStartTime->itemText(0), "1:00:00 AM");
    EXPECT_EQ(w.cboStartTime->itemText(11), "12:00:00 PM");
    EXPECT_EQ(w.cboStartTime->itemText(22), "11:00:00 PM");
    EXPECT_EQ(w.cboStartTime->itemText(25), "Emergency");

    // The active rooms in their order, the stored day frame, and today's booking only.
    EXPECT_EQ(w.Schedule1->Rooms(), (QStringList{"OR 1", "OR 2"}));
    EXPECT_EQ(w.Schedule1->DayStart(), QTime(6, 0));
    EXPECT_EQ(w.Schedule1->DayLength(), 480);
    EXPECT_EQ(w.Schedule1->ScheduleIncrement(), 60);
    ASSERT_EQ(w.Schedule1->Appointments().size(), 1u);
    EXPECT_EQ(w.Schedule1->Appointments()[0].text, "HERNIA REPAIR");
    // The booking stores the code EM; the view must show the category's name.
    EXPECT_EQ(w.Schedule1->Appointments()[0].category, "Emergency");
    // At 8:00 the booking lies within the frame from 6:00 to 14:00, so it must have an area on the
    // screen that can be clicked.
    EXPECT_FALSE(w.Schedule1->AppointmentRect(0).isEmpty());
    EXPECT_TRUE(Texts().isEmpty());
}

// The header's numbers and dates read whole from their first character; a long name shows its first letters.
TEST_F(SchedulerTest, TheHeadersNumbersAndDatesReadWholeAndALongNameFromItsStart)
{
    frmScheduler& w = OpenRosa();
    // Lets the layout give the boxes their final widths before they are measured.
    QApplication::processEvents();
    for (QLineEdit* box : {w.txtId, w.txtPno, w.txtDob, w.txtDateAdmitted}) {
        ASSERT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
        // The text must fit into the box's width less 8 pixels, measured in the box's own font, so
        // a change of font or layout is caught as well.
        EXPECT_GE(box->width() - 8, box->fontMetrics().horizontalAdvance(box->text())) << box->objectName().toStdString();
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    }
    // QLineEdit leaves the cursor at the end after setText, which would show the tail of a long
    // name. The box has to bring it back to the start.
    w.txtPatient->setText(QStringLiteral("DELA PAZ-VILLANUEVA, ROSA MARIA CONCEPCION LIM DE LOS SANTOS"));
    EXPECT_EQ(w.txtPatient->cursorPosition(), 0);
}

// The same patient also has an ER visit with a different diagnosis, weight and room text. The
// values expected here exist in the admission's rows alone, so a header read from the ER tables
// would fail.
TEST_F(SchedulerTest, AnInPatientHeaderComesFromTheAdmissionAndItsHistoryRow)
{
    // This number has no B at the end, unlike the ER visits' numbers, and its visit is stored in
    // tbPatient.
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, RoomID, Age) VALUES "
         "('000097003', '00007002', '2026-03-01 10:00:00', '301', '50')");
    Exec("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, AdmDiagnosis, Height, Weight) VALUES "
         "('000097003', 'CHOLELITHIASIS', '170', '72')");
    frmScheduler& w = Open("00007002", "000097003");
    EXPECT_EQ(w.txtPatient->text(), "BAUTISTA, PEDRO CRUZ");
    EXPECT_EQ(w.txtRoom->text(), "301");
    EXPECT_EQ(w.txtDateAdmitted->text(), "03/01/2026 10:00:00 AM");
    EXPECT_EQ(w.txtDiagnosis->toPlainText(), "CHOLELITHIASIS");
    EXPECT_EQ(w.txtHt->text(), "170");
    EXPECT_EQ(w.txtWt->text(), "72");
    EXPECT_EQ(w.lblPhilhealth1->text(), " NON-PHIC") << "no membership";
}

// Follows one full request from the entry into its row, with values that differ from field to
// field so that swapped columns show up.
TEST_F(SchedulerTest, SaveSendsTheRequestsValuesAndResetsTheEntry)
{
    frmScheduler& w = OpenRosa();
    FillRequest(w);
    EXPECT_EQ(w.txtOperation[0]->text(), "OR01");
    EXPECT_EQ(w.txtOperation[1]->text(), "APPENDECTOMY");
    EXPECT_EQ(w.txtSurgeon[0]->text(), "1003");
    EXPECT_EQ(w.txtSurgeon[1]->text(), "SANTOS, EDUARDO");
    // The name boxes have odd indexes, with the code in the box before: this one fills
    // txtSurgeon[4], which is saved as the second co-surgeon. The first co-surgeon stays empty,
    // and the search runs from the button rather than from Enter.
    Type(w.txtSurgeon[5], "aqu");
    w.cmdSurgeon[2]->click();
    Type(w.txtAnesthesiologist[1], "villa");
    Enter(w.txtAnesthesiologist[1]);
    w.txtScheduleRemarks->setPlainText(QStringLiteral("NPO SINCE 6 AM"));
    // The clearance pop-up: CON ( + ) and BO ( - ) with its text; CP/P and BLOOD left without a choice.
    prompts_.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<frmOthers&>(d);
        // The first choice is stored as 1 and the second as 2; a group without a choice stays 0.
        f.opt1[0]->click();
        f.opt2[1]->click();
        f.txtBO->setPlainText(QStringLiteral("BO NOT YET DONE"));
        f.cmdExit->click();
    });
    // The click opens the pop-up, so its handler has to be queued beforehand.
    w.chkClearance->click();
    // Typed in small letters: no time check, and the word goes as shown.
    w.cboStartTime->setEditText(QStringLiteral("emergency"));
    // The sign-in comes after the checks have passed, and its user is the one saved with the
    // request.
    QueueSignIn("NURSE1");
    w.cmdSaveSchedule[0]->click();

    EXPECT_EQ(Texts(), QStringList{"Request for schedule of operation saved."});
    const db::Recordset r = session_.Conn().OpenRecordset("SELECT * FROM SCHEDULE..tbORScheduleRequest");
    // Guards the reads below, which look at one row: the save must have written exactly one.
    ASSERT_EQ(r.RecordCount(), 1);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // A word carries no hour, so date and time are both saved as the chosen day at midnight and
    // the word itself goes into TimeWord.
    EXPECT_EQ(r.Text("ScheduleDate"), today + " 00:00:00");
    EXPECT_EQ(r.Text("ScheduleTime"), today + " 00:00:00");
    // The text is built from the names on the screen: the patient with the middle name, the
    // doctors without. The labels' uneven spacing is part of the expected value.
    EXPECT_EQ(r.Text("Description"), "Patient Name :DELA PAZ, ROSA LIM Procedure :APPENDECTOMY Surgeon:SANTOS, "
                                     "EDUARDO Anesthesiologist :VILLANUEVA, CARMEN ");
    EXPECT_EQ(r.Text("IdNum"), "000097001B");
    EXPECT_EQ(r.Text("HospNum"), "00007001");
    EXPECT_EQ(r.Text("UserID"), "NURSE1");
    EXPECT_EQ(r.Text("ProcedureCode"), "OR01");
    EXPECT_EQ(r.Text("ProcedureText"), "APPENDECTOMY");
    EXPECT_EQ(r.Text("SurgeonCode"), "1003");
    EXPECT_EQ(r.Text("CoSurgeon1Code"), "");
    // Each code must land in its own column: AQUINO was picked in the second co-surgeon's box, so
    // the first column stays empty rather than moving up.
    EXPECT_EQ(r.Text("CoSurgeon2Code"), "1005");
    EXPECT_EQ(r.Text("AnesthesiologistCode"), "1002");
    EXPECT_EQ(r.Text("StationCode"), "ER");
    EXPECT_EQ(r.Text("Remarks"), "NPO SINCE 6 AM");
    // Read as four digits: CON 1, BO 2, blood 0 and CP/P 0. Joining them checks the four columns
    // in one comparison.
    EXPECT_EQ(r.Text("CONClearance") + r.Text("BOClearance") + r.Text("BloodClearance") + r.Text("CPPClearance"),
              "1200");
    EXPECT_EQ(r.Text("BOClearanceRemarks"), "BO NOT YET DONE");
    EXPECT_EQ(r.Text("TimeWord"), "emergency");
    EXPECT_EQ(r.Text("Status"), "");

    // The entry is empty again for the next request; the header stays.
    EXPECT_TRUE(w.txtOperation[0]->text().isEmpty());
    EXPECT_TRUE(w.txtSurgeon[0]->text().isEmpty());
    EXPECT_TRUE(w.txtScheduleRemarks->toPlainText().isEmpty());
    EXPECT_FALSE(w.chkClearance->isChecked());
    // The pop-up's choices are kept apart from the check box, so they must be reset too, or the
    // next request would be saved with this patient's clearance.
    EXPECT_EQ(w.Clearance.intOp1, 0);
    EXPECT_TRUE(w.Clearance.strBO.isEmpty());
    EXPECT_EQ(w.txtPatient->text(), "DELA PAZ, ROSA LIM");
    // With nothing counted as typed, opening the window for another patient will not ask about
    // dropping a request.
    EXPECT_FALSE(w.HasTypedEntry());
}

TEST_F(SchedulerTest, AClockTimeTravelsAsTypedWithTheDate)
{
    frmScheduler& w = OpenRosa();
    FillRequest(w);
    // Tomorrow at 9:30 lies ahead whatever the hour at which the test runs.
    const QDate tomorrow = core::ServerNow.date().addDays(1);
    w.dtpSchedule0->setDate(tomorrow);
    w.cboStartTime->setEditText(QStringLiteral("9:30 am"));
    QueueSignIn("NURSE1");
    w.cmdSaveSchedule[0]->click();
    EXPECT_EQ(Texts(), QStringList{"Request for schedule of operation saved."});
    // Date and time are joined into one value: tomorrow's date with "9:30 am" becomes 09:30:00 on
    // that day.
    EXPECT_EQ(Scalar("SELECT ScheduleDate FROM SCHEDULE..tbORScheduleRequest"),
              tomorrow.toString("yyyy-MM-dd") + " 09:30:00");
    // The word column stays empty for a clock time, which is how the two kinds of start can be
    // told apart in the row.
    EXPECT_EQ(Scalar("SELECT TimeWord FROM SCHEDULE..tbORScheduleRequest"), "");
}

// Every case starts from a request that would pass and changes one thing, so the outcome can be
// put down to that change. Refused cases must show their message, ask for no sign-in and leave the
// table empty.
TEST_F(SchedulerTest, TheChecksRefuseBeforeTheSignInAndWriteNothing)
{
    struct Case {
        const char* what;
        bool freeTyping;
        // Runs after the request has been filled in and edits the boxes directly, without a
        // search.
        std::function<void(frmScheduler&)> change; // after FillRequest
        QString message;                           // empty: accepted
    };
    const QString procedure = QStringLiteral("Please enter operation procedure.");
    const QString invalidTime = QStringLiteral("You have entered an invalid Starting Time for the operation.");
    const Case cases[] = {
        {"no procedure picked", false, [](frmScheduler& w) { w.txtOperation[0]->clear(); }, procedure},
        {"a surgeon's name typed without a search", false,
         [](frmScheduler& w) {
             // The name matches a doctor on file, but the code is empty. The check goes by the
             // code, so a name that was not looked up is refused.
             w.txtSurgeon[0]->clear();
             w.txtSurgeon[1]->setText(QStringLiteral("SANTOS, EDUARDO"));
         },
         QStringLiteral("Please enter surgeon.")},
        {"the current hour left as it opened", false,
         [](frmScheduler& w) { w.cboStartTime->setEditText(core::ServerNow.toString("h:00:00 AP")); }, invalidTime},
        {"a time that is no time", false, [](frmScheduler& w) { w.cboStartTime->setEditText("LATER"); }, invalidTime},
        {"free typing: five characters", true,
         [](frmScheduler& w) {
             // Without the outer blanks this leaves "I & D", which is five characters and too
             // short to stand without a code.
             w.txtOperation[0]->clear();
             w.txtOperation[1]->setText(QStringLiteral("  I & D  "));
         },
         procedure},
        {"free typing: six characters, no code", true,
         [](frmScheduler& w) {
             w.txtOperation[0]->clear();
             // Trimmed, this is "I && D", six characters: the shortest length accepted here, with
             // the blanks inside counted.
             w.txtOperation[1]->setText(QStringLiteral(" I && D "));
         },
         QString()},
        {"on call, any letter case", false, [](frmScheduler& w) { w.cboStartTime->setEditText("ON CALL pm"); },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the window opens, so the window works under the case's own setting from the
        // start.
        SetFreeTyping(c.freeTyping);
        Exec("DELETE FROM SCHEDULE..tbORScheduleRequest");
        prompts_.Clear();
        frmScheduler& w = OpenRosa();
        FillRequest(w);
        c.change(w);
        // Queued for the accepted cases alone; a refused one must end before a sign-in could use
        // it.
        if (c.message.isEmpty())
            QueueSignIn("NURSE1");
        w.cmdSaveSchedule[0]->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(Texts(), QStringList{"Request for schedule of operation saved."});
            EXPECT_EQ(Requests(), 1);
            // Free typing saves the text without a code, here read as an empty string, while a
            // procedure that was looked up keeps OR01.
            EXPECT_EQ(Scalar("SELECT ISNULL(ProcedureCode, '') FROM SCHEDULE..tbORScheduleRequest"),
                      c.freeTyping ? "" : "OR01");
        } else {
            EXPECT_EQ(Texts(), QStringList{c.message});
            ASSERT_FALSE(testsupport::Messages(prompts_).empty());
            EXPECT_EQ(testsupport::Messages(prompts_).back().icon, ui::Icon::Critical);
            EXPECT_EQ(SignInsShown(), 0);
            EXPECT_EQ(Requests(), 0);
        }
        // Opening would reuse a live window and ask about the request still typed in it. Closing
        // and destroying it gives the next case a fresh one.
        disposition::CloseScheduler();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Puts the setting back in the database and in memory, as TearDown does not do this.
    SetFreeTyping(false);
}

// A cancelled sign-in leads to a question: Yes brings the sign-in back and No gives up. The queue
// follows that path as cancel, Yes, cancel, No, which makes two sign-ins and the same question
// twice.
TEST_F(SchedulerTest, CancelledSignInAndNoWritesNothingAndKeepsTheFields)
{
    frmScheduler& w = OpenRosa();
    FillRequest(w);
    QueueSignIn(QString());
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn(QString());
    prompts_.Answer(ui::Answer::No);
    w.cmdSaveSchedule[0]->click();
    EXPECT_EQ(SignInsShown(), 2);
    // This constructor makes a list of two equal texts, one for each cancelled sign-in.
    EXPECT_EQ(Texts(), QStringList(2, "Selected charge(s) will not be saved! \nAre you sure you want to request "
                                      "schedule?"));
    EXPECT_EQ(Requests(), 0);
    // Giving up keeps the codes as well as the names, so the nurse can save again without a new
    // search.
    EXPECT_EQ(w.txtOperation[0]->text(), "OR01");
    EXPECT_EQ(w.txtSurgeon[0]->text(), "1003");
}

TEST_F(SchedulerTest, FailedSaveShowsTheErrorAndKeepsTheRequestAsTyped)
{
    frmScheduler& w = OpenRosa();
    FillRequest(w);
    // Set up after the window has loaded and the request is complete, so the save is the step that
    // fails.
    RefuseRequests();
    QueueSignIn("NURSE1");
    w.cmdSaveSchedule[0]->click();
    const QStringList texts = Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("disk full")) << texts[0].toStdString();
    EXPECT_FALSE(texts.contains("Request for schedule of operation saved."));
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(w.txtOperation[1]->text(), "APPENDECTOMY");
    EXPECT_EQ(w.cboStartTime->currentText(), "Emergency");
    // An open transaction would draw later statements on this connection into the failed save, so
    // it must have been ended by now.
    EXPECT_FALSE(session_.Conn().InTransaction());
}

TEST_F(SchedulerTest, APatientClearedByTheOperatingRoomGetsTheNoticeFromEveryButton)
{
    // The notice depends on this row: the visit has been cleared by department OR.
    Exec("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate, ClearedBy) VALUES "
         "('000097001B', 'OR', GETDATE(), 'ORNURSE')");
    frmScheduler& w = OpenRosa();
    FillRequest(w);
    // Opens the details panel first, so that its Close button has something to close when it is
    // tried below.
    w.Schedule1->SelectAppointment(0);
    w.Schedule1_Click(1);
    ASSERT_FALSE(w.pictSchedule->isHidden());
    const QString notice = "Patient was already cleared by (Operating Room Department). If you have requests to make, "
                           "please notify the Billing staff immediately for further instructions.";
    // Button 0 saves and button 2 closes the details panel; button 3 must be stopped before it
    // brings up the list.
    for (int index : {0, 2, 3}) {
        prompts_.Clear();
        w.cmdSaveSchedule[std::size_t(index)]->click();
        EXPECT_EQ(Texts(), QStringList{notice}) << index;
        // Shown also holds modal dialogs, so a single entry means the notice came alone.
        EXPECT_EQ(prompts_.Shown().size(), 1u) << "no sign-in and no list";
    }
    EXPECT_FALSE(w.pictSchedule->isHidden()) << "the details panel's Close is refused too";
    EXPECT_EQ(Requests(), 0);
}

TEST_F(SchedulerTest, APickedBookingShowsItsDetailsAndAnEmptySlotShowsNothing)
{
    frmScheduler& w = OpenRosa();
    ui::SchedulerView& view = *w.Schedule1;
    // Slot 2 is counted from 6:00 in steps of 60 minutes, which gives 8:00. Tomorrow's case stands
    // in this room at this hour, so the slot is empty because the view holds today's bookings
    // alone.
    view.SelectSlot(0, 2); // OR 1 at 8:00, empty
    int button = 1;
    w.Schedule1_Click(button);
    EXPECT_TRUE(w.pictSchedule->isHidden());
    // Leaving the empty slot selected would make it look like a picked booking, so the click takes
    // the selection back.
    EXPECT_TRUE(view.SelectedAppointment().room.isEmpty()) << "the empty pick is undone";

    view.SelectSlot(1, 2); // OR 2 at 8:00: the hernia repair
    w.Schedule1_Click(1);
    ASSERT_FALSE(w.pictSchedule->isHidden());
    EXPECT_EQ(w.txtScheduleRoom2->text(), "OR 2");
    // The details come from the picked booking: its day, its start in the 12-hour form and its
    // length of 90 in minutes.
    EXPECT_EQ(w.txtDuration[5]->text(), QDate::currentDate().toString("MM/dd/yyyy"));
    EXPECT_EQ(w.txtDuration[2]->text(), "8:00:00 AM");
    EXPECT_EQ(w.txtDuration[3]->text(), "90");
    EXPECT_EQ(w.txtDetails->toPlainText(), "HERNIA REPAIR");
    w.cmdSaveSchedule[2]->click();
    EXPECT_TRUE(w.pictSchedule->isHidden());
}

TEST_F(SchedulerTest, WithoutADayFrameRowTheViewKeepsItsOwnAndWithoutRoomsShowsNone)
{
    Exec("DELETE FROM SCHEDULE..tbORApplication");
    Exec("DELETE FROM SCHEDULE..tbORRoom");
    // Supplies the view's built-in frame for comparison, so this test need not change when those
    // defaults do.
    ui::SchedulerView fresh;
    frmScheduler& w = OpenRosa();
    EXPECT_EQ(w.Schedule1->DayStart(), fresh.DayStart());
    EXPECT_EQ(w.Schedule1->DayLength(), fresh.DayLength());
    EXPECT_EQ(w.Schedule1->ScheduleIncrement(), fresh.ScheduleIncrement());
    // No rooms is a valid state: the list is empty and no message appears.
    EXPECT_TRUE(w.Schedule1->Rooms().isEmpty());
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(SchedulerTest, AFailedRoomReadShowsItsWarningAndTheDaysBookingsStillLoad)
{
    const QString schema = session_.Conn().SchemaName(QStringLiteral("SCHEDULE"));
    // Renaming the table makes the read of the day frame fail with a real database error.
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE \"%1\".tbORApplication RENAME TO tbORApplication_gone")
                                      .arg(schema));
    frmScheduler& w = OpenRosa();
    // Renamed back straight after the opening, so the table is in place for whatever runs next.
    session_.Conn().ExecuteNative(QStringLiteral("ALTER TABLE \"%1\".tbORApplication_gone RENAME TO tbORApplication")
                                      .arg(schema));
    const auto shown = testsupport::Messages(prompts_);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warning");
    EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
    // The failed read costs the day frame alone; the rooms and the day's booking still arrive.
    EXPECT_EQ(w.Schedule1->Rooms().size(), 2);
    EXPECT_EQ(w.Schedule1->Appointments().size(), 1u);
    EXPECT_TRUE(w.txtOperation[1]->text().isEmpty());
}

TEST_F(SchedulerTest, TabWalksTheRequestInOrderPastTheHiddenCodes)
{
    frmScheduler& w = OpenRosa();
    QList<QWidget*> walked;
    QWidget* at = w.dtpSchedule0;
    // Nineteen steps cover the whole expected list, and the null check ends the walk early if the
    // order breaks off.
    for (int i = 0; i < 19 && at; ++i) {
        walked << at;
        at = ui::NextInTabOrder(at, &w);
    }
    // The order goes from name box to search button, row by row. The code boxes with even indexes
    // are left out, as the searches fill them.
    const QList<QWidget*> expected = {w.dtpSchedule0,       w.cboStartTime,       w.txtOperation[1], w.cmdProcedure,
                                      w.txtSurgeon[1],      w.cmdSurgeon[0],      w.txtSurgeon[3],   w.cmdSurgeon[1],
                                      w.txtSurgeon[5],      w.cmdSurgeon[2],      w.txtSurgeon[7],   w.cmdSurgeon[3],
                                      w.txtAnesthesiologist[1], w.cmdAnes,        w.txtScheduleRemarks, w.chkClearance,
                                      w.cmdSaveSchedule[0], w.cmdClose,           w.cmdSaveSchedule[3]};
    EXPECT_EQ(walked, expected);
}

// The window is shared between patients, so the danger is a request typed for one and saved for
// the other. The test goes through the three ways: nothing typed, the question answered No, and
// the question answered Yes.
TEST_F(SchedulerTest, OpeningForAnotherPatientReloadsTheHeaderAndAsksBeforeDroppingATypedRequest)
{
    frmScheduler& w = OpenRosa();
    // Nothing typed: the other patient's header at once, without a question.
    frmScheduler& same = Open("00007002", "000097002B");
    EXPECT_EQ(&same, &w) << "one window";
    EXPECT_EQ(w.txtPatient->text(), "BAUTISTA, PEDRO CRUZ");
    EXPECT_EQ(w.txtDiagnosis->toPlainText(), "FRACTURE, LEFT FEMUR");
    EXPECT_EQ(w.txtHt->text(), "") << "the earlier patient's height is gone";
    EXPECT_EQ(w.lblPhilhealth1->text(), " NON-PHIC") << "a null PhilHealth reads as \"0\"";
    EXPECT_TRUE(Texts().isEmpty());

    // A request typed for BAUTISTA: No keeps it and his header.
    FillRequest(w);
    prompts_.Answer(ui::Answer::No);
    OpenRosa();
    // The question names the patient whose request would be lost, not the one being opened.
    EXPECT_EQ(Texts(), QStringList{frmScheduler::DropRequestQuestion("BAUTISTA, PEDRO CRUZ")});
    // After No the visit number must stay as well; a new number under the old name would save the
    // request to the wrong visit.
    EXPECT_EQ(w.txtId->text(), "000097002B");
    EXPECT_EQ(w.txtPatient->text(), "BAUTISTA, PEDRO CRUZ");
    EXPECT_EQ(w.txtOperation[0]->text(), "OR01");

    // Yes drops it; the save then goes out for DELA PAZ with her own name.
    prompts_.Clear();
    prompts_.Answer(ui::Answer::Yes);
    OpenRosa();
    EXPECT_EQ(w.txtPno->text(), "00007001");
    EXPECT_EQ(w.txtPatient->text(), "DELA PAZ, ROSA LIM");
    // Yes empties the entry, so nothing typed for the earlier patient is carried into the new one.
    EXPECT_TRUE(w.txtOperation[0]->text().isEmpty());
    prompts_.Clear();
    FillRequest(w);
    QueueSignIn("NURSE1");
    w.cmdSaveSchedule[0]->click();
    // Numbers and description are compared together, because a stale name in the text beside the
    // right visit number would be just as wrong. The anesthesiologist was not filled in, so the
    // label ends the text without a name.
    EXPECT_EQ(Scalar("SELECT CONCAT(IdNum, '|', HospNum, '|', Description) FROM SCHEDULE..tbORScheduleRequest"),
              "000097001B|00007001|Patient Name :DELA PAZ, ROSA LIM Procedure :APPENDECTOMY Surgeon:SANTOS, EDUARDO "
              "Anesthesiologist : ");
}

// ---- The list of OR schedule requests ----

class ScheduleRequestStatusTest : public SchedulerTest {
protected:
    // Inserts a request as the save would leave it, with a chosen station, status and request
    // time. The hospital number follows from the visit: 000097001B belongs to 00007001, and other
    // numbers are taken as the second patient's.
    void AddRequest(const QString& idNum, const QString& station, const QString& status, const QString& requested)
    {
        Exec("INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, IdNum, HospNum, ProcedureCode, SurgeonCode, "
             "StationCode, Status, ProcedureText, TimeWord, RequestDate) VALUES ('2026-03-10 09:00:00', ?, ?, 'OR01', "
             "'1003', ?, ?, 'APPENDECTOMY', '', ?)",
             {idNum, idNum == "000097001B" ? "00007001" : "00007002", station, status, requested});
    }
    QString StatusOf(const QString& requestNumber)
    {
        return Scalar("SELECT Status FROM SCHEDULE..tbORScheduleRequest WHERE RequestID = ?", {requestNumber});
    }
    // A left click on the row, in column 1, so the window's own selection code runs.
    static void ClickRow(frmScheduleRequestStatus& w, int row) { ClickCell(*w.mshflexPending, row, 1, Qt::LeftButton); }
};

TEST_F(ScheduleRequestStatusTest, AStationWithoutRequestsShowsAnEmptyDisabledGrid)
{
    AddRequest("000097001B", "OR", "", "2026-03-09 08:00:00"); // another station's
    frmScheduleRequestStatus w;
    w.show();
    // The empty list keeps two rows, the headings and one blank line, so the row count by itself
    // does not tell whether there are requests; the disabled grid does.
    EXPECT_EQ(w.mshflexPending->Rows(), 2);
    EXPECT_EQ(w.mshflexPending->Cols(), 11);
    EXPECT_FALSE(w.mshflexPending->isEnabled());
    EXPECT_FALSE(w.cmdPending[1]->isEnabled());
    EXPECT_EQ(w.mshflexPending->TextMatrix(0, 8), " Status  ");
    EXPECT_EQ(w.mshflexPending->ColWidth(5), 1850);
}

// Colours ignore the letter case of the status: "REVOKED" is coloured although a revoke writes
// "Revoked". The refusal of a revoke, tested further down, does compare the case.
TEST_F(ScheduleRequestStatusTest, TheListColoursByStatusInAnyCaseAndCountsItsRows)
{
    AddRequest("000097001B", "ER", "Confirmed", "2026-03-09 08:00:00");
    AddRequest("000097002B", "ER", "REVOKED", "2026-03-09 09:00:00");
    // Added last with the latest request time, so it must come out as row 1 and the confirmed
    // request as row 3.
    AddRequest("000097001B", "ER", "", "2026-03-09 10:00:00");
    frmScheduleRequestStatus w;
    w.show();
    ui::FlexGrid& g = *w.mshflexPending;
    // One heading row and three requests.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_TRUE(g.isEnabled());
    EXPECT_EQ(w.lblRecNum->text(), "1  out of  3");
    // The newest first.
    EXPECT_EQ(g.TextMatrix(1, frmScheduleRequestStatus::kColStatus), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "DELA PAZ, ROSA LIM");
    EXPECT_EQ(g.TextMatrix(1, 2), "APPENDECTOMY");
    EXPECT_EQ(g.TextMatrix(1, 3), "SANTOS, EDUARDO");
    EXPECT_EQ(g.TextMatrix(1, 5), "03/10/2026 9:00AM");
    EXPECT_EQ(g.TextMatrix(1, 6), "000097001B");
    EXPECT_EQ(g.TextMatrix(1, 7), "OR01");
    // The colour value has blue in the high byte and red in the low one, so 0x000000FF is red and
    // 0x00C00000 a dark blue. Columns 0 and 10 are the row's ends, so the whole row has to be
    // coloured.
    EXPECT_EQ(g.CellForeColor(2, 0), 0x000000FFu) << "REVOKED is red";
    EXPECT_EQ(g.CellForeColor(2, 10), 0x000000FFu);
    EXPECT_EQ(g.CellForeColor(3, 4), 0x00C00000u) << "Confirmed is blue";
    // A request without a status must have neither of the two colours.
    EXPECT_NE(g.CellForeColor(1, 4), 0x000000FFu);
    EXPECT_NE(g.CellForeColor(1, 4), 0x00C00000u);
    // The list opens with "1 out of 3", but Revoke waits until a row has been clicked.
    EXPECT_FALSE(w.cmdPending[1]->isEnabled());
    ClickRow(w, 3);
    EXPECT_EQ(w.lblRecNum->text(), "3  out of  3");
    EXPECT_TRUE(w.cmdPending[1]->isEnabled());
}

// The exact spellings "Revoked" and "Confirmed" are refused at once. "CONFIRMED" and "revoked"
// count as other values and reach the question.
TEST_F(ScheduleRequestStatusTest, TheRefusalOfARevokeComparesTheStatusExactly)
{
    struct Case {
        const char* status;
        QString refusal; // empty: the question is asked
    };
    const Case cases[] = {
        {"Revoked", "Can't revoke this request! It is already been REVOKED."},
        {"Confirmed", "Can't revoke this request! It is already been CONFIRMED."},
        {"CONFIRMED", QString()},
        {"revoked", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Exec("DELETE FROM SCHEDULE..tbORScheduleRequest");
        AddRequest("000097001B", "ER", QString::fromLatin1(c.status), "2026-03-09 08:00:00");
        prompts_.Clear();
        frmScheduleRequestStatus w;
        w.show();
        ClickRow(w, 1);
        // Meant for the cases that ask; No ends them there, so no sign-in follows in either kind
        // of case.
        prompts_.Answer(ui::Answer::No);
        w.cmdPending[1]->click();
        const auto shown = testsupport::Messages(prompts_);
        ASSERT_EQ(shown.size(), 1u);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(shown[0].text, "Are you sure to revoke  this request?");
            EXPECT_EQ(shown[0].icon, ui::Icon::Question);
        } else {
            EXPECT_EQ(shown[0].text, c.refusal);
            EXPECT_EQ(shown[0].icon, ui::Icon::Exclamation);
        }
        EXPECT_EQ(SignInsShown(), 0);
    }
}

TEST_F(ScheduleRequestStatusTest, ARevokeAfterTheQuestionAndTheSignInWithdrawsTheRequestAndReloads)
{
    AddRequest("000097001B", "ER", "", "2026-03-09 08:00:00");
    // The database assigns the number, and with one request in the table the highest is the one
    // just added.
    const QString number = Scalar("SELECT MAX(RequestID) FROM SCHEDULE..tbORScheduleRequest");
    frmScheduleRequestStatus w;
    w.show();
    ClickRow(w, 1);
    // The answers follow the window's path: Yes to the question, a cancelled sign-in, Yes to
    // trying again, then the real sign-in.
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn(QString());
    prompts_.Answer(ui::Answer::Yes); // sign in again
    QueueSignIn("NURSE1");
    w.cmdPending[1]->click();
    EXPECT_EQ(Texts(), (QStringList{"Are you sure to revoke  this request?",
                                    "Selected schedule was not revoked. \nAre you sure you want to revoke the schedule?",
                                    "OR Schedule request successfully revoked."}));
    EXPECT_EQ(prompts_.Shown().back().icon, ui::Icon::Information) << "a success says so with the information icon";
    EXPECT_EQ(StatusOf(number), "Revoked");
    EXPECT_EQ(Scalar("SELECT RevokedBy FROM SCHEDULE..tbORScheduleRequest"), "NURSE1");
    // The status is read from the grid too, which shows that the list was loaded again after the
    // write.
    EXPECT_EQ(w.mshflexPending->TextMatrix(1, frmScheduleRequestStatus::kColStatus), "Revoked");
    EXPECT_EQ(w.mshflexPending->CellForeColor(1, 1), 0x000000FFu);
    EXPECT_FALSE(w.cmdPending[1]->isEnabled()) << "the reload disables Revoke again";

    // Giving up at the question after a cancelled sign-in writes nothing.
    Exec("UPDATE SCHEDULE..tbORScheduleRequest SET Status = ''");
    // The status was put back directly in the database, so the list must be loaded again before
    // the row can be revoked a second time.
    w.Form_Load();
    prompts_.Clear();
    ClickRow(w, 1);
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn(QString());
    prompts_.Answer(ui::Answer::No);
    w.cmdPending[1]->click();
    EXPECT_EQ(StatusOf(number), "");
    // The first question and the one after the cancelled sign-in; there is no success message and
    // no third question.
    EXPECT_EQ(Texts().size(), 2);
}

// The list still shows the request as open when the nurse clicks, so the first check lets it
// through. The status changes during the sign-in, and the revoke has to find that out when it
// writes.
TEST_F(ScheduleRequestStatusTest, ARequestConfirmedOrRevokedMeanwhileGetsTheChecksMessageAndTheListAgain)
{
    const struct {
        const char* status;
        const char* message;
    } cases[] = {{"Confirmed", "Can't revoke this request! It is already been CONFIRMED."},
                 {"Revoked", "Can't revoke this request! It is already been REVOKED."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Exec("DELETE FROM SCHEDULE..tbORScheduleRequest");
        AddRequest("000097001B", "ER", "", "2026-03-09 08:00:00");
        prompts_.Clear();
        frmScheduleRequestStatus w;
        w.show();
        ClickRow(w, 1);
        prompts_.Answer(ui::Answer::Yes);
        // The operating room (or another station) acts on a connection of its own while the nurse signs in.
        prompts_.OnModal([&](QDialog& d) {
            // A second connection to the same database makes the change arrive from outside, as
            // another station's would, rather than through the window's own connection.
            db::Connection other(suitedb::EmbeddedSettings(session_.Suite().Folder()));
            other.Open();
            // No WHERE clause is needed, as the table was emptied and given a single request.
            other.Execute("UPDATE SCHEDULE..tbORScheduleRequest SET Status = ?", {QString::fromLatin1(c.status)});
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(QStringLiteral("NURSE1"));
            f.txtAccessCode->setText(QStringLiteral("nurse"));
            f.cmdOK->click();
        });
        w.cmdPending[1]->click();
        const QStringList texts = Texts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[1], QString::fromLatin1(c.message));
        EXPECT_EQ(Scalar("SELECT Status FROM SCHEDULE..tbORScheduleRequest"), QString::fromLatin1(c.status));
        // In the "Revoked" case the status would look the same had this window written it. The
        // empty RevokedBy shows that it did not.
        EXPECT_TRUE(Scalar("SELECT ISNULL(RevokedBy, '') FROM SCHEDULE..tbORScheduleRequest").isEmpty());
        EXPECT_EQ(w.mshflexPending->TextMatrix(1, frmScheduleRequestStatus::kColStatus), QString::fromLatin1(c.status))
            << "the list is read again";
    }
}

} // namespace

// ---- Opened from the patient list's inquiry menu ----

namespace {

// Derives from MainWindowTest directly, without SchedulerTest's rows, and relies on the patients,
// rooms and bookings of the demo database.
class SchedulerFromTheList : public testsupport::MainWindowTest {
protected:
    SchedulerFromTheList() : MainWindowTest(true) {}
    void TearDown() override
    {
        disposition::CloseScheduler();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared before the base class tears down, so the program-wide pointer is not left on a
        // main window that is going away.
        core::MainForm = nullptr;
        MainWindowTest::TearDown();
    }
};

TEST_F(SchedulerFromTheList, TheInquiryMenuOpensItAsAMaximisedChildOnTheListsPatient)
{
    disposition::RegisterWindows();
    main_ = std::make_unique<mainwindow::mdiERMenu>();
    main_->show();
    core::MainForm = main_.get(); // as the main window's start-up sets it
    // The program-wide search must be the fixture's own, so that the list's selection and the menu
    // work on the same patient.
    core::PatientSearch = &search_;
    mainwindow::frmSearch& list = main_->ShowPatientList();
    QApplication::processEvents();
    ASSERT_FALSE(list.mshflexList->TextMatrix(1, 2).isEmpty()) << "the demo database has ER patients";
    // Row 0 holds the headings, so row 1 is the first patient. The selection routine then makes
    // that patient the current one, which the menu entry relies on.
    list.mshflexList->setRow(1);
    list.PatientListSelection();
    mainwindow::mnuORSchedule_Click(*main_);
    frmScheduler* w = disposition::OpenScheduler();
    ASSERT_NE(w, nullptr);
    // Compared with the list's own cells, hospital number in column 1 and visit number in column
    // 2, so the test does not depend on which patient the demo puts first.
    EXPECT_EQ(w->txtPno->text(), list.mshflexList->TextMatrix(1, 1));
    EXPECT_EQ(w->txtId->text(), list.mshflexList->TextMatrix(1, 2));
    EXPECT_FALSE(w->txtPatient->text().isEmpty());
    // The demo's rooms and today's bookings.
    EXPECT_EQ(w->Schedule1->Rooms().size(), 4);
    EXPECT_FALSE(w->Schedule1->Appointments().empty());
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
    // An MDI area wraps its child in a QMdiSubWindow, so the frame's state and buttons are read
    // from the parent.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint) << "no control box";
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowSystemMenuHint);
    w->cmdClose->click();
    // Closing leaves the deletion to the event loop; it has to be delivered before the checks that
    // the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(disposition::OpenScheduler(), nullptr);
    // Looks in the main window's object tree as well, since a hidden window that was not deleted
    // would still be found there.
    EXPECT_TRUE(main_->findChildren<frmScheduler*>().isEmpty()) << "Close unloads the window";
}

} // namespace
