// The laboratory request-form reprints (the visit's requests by print group, the posted exams by charge slip) and
// the print confirmation after a save: what they list, the buffer rows they write and the form they print.

#include "core/CurrentPatient.h"
#include "core/Names.h"
#include "core/OrderBasket.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmReportMedicationsheet.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "core/modRequestValues.h"
#include "exams/ExamsState.h"
#include "exams/frmPrintRequestForm.h"
#include "exams/frmReprintLabForm.h"
#include "exams/frmReprintLabFormBALQ.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/reports/ReportPages.h"
#include "platform/ui/FlexGrid.h"
#include "support/MainWindowTest.h"
#include "support/TestHelpers.h"
#include "platform/db/Value.h"
#include "platform/vb/DateTime.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The reprint windows are modal, so a test queues what should happen in them first and then shows
// them. Results are read from three places: the rows in the request-form buffer table, the
// parameters of the report window, and the texts sent to the default printer. The chart is
// replaced by a small map of header boxes, and the printer by a sink that collects texts.
class LabFormReprints : public testsupport::MainWindowTest {
protected:
    LabFormReprints() : MainWindowTest(true) {}

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Held by pointer so that TearDown can end the registration while the session's connection
        // still exists.
        registration_ = std::make_unique<components::ScopedConnectionRegistration>(session_.Conn());
        exams::RegisterWindows();
        // The texts of a document are joined into one string, so tests can look for a text
        // anywhere on the form.
        reports::SetDefaultPrinterSink([this](const reports::Document& d) { printed << d.AllTexts().join(u'\n'); });
    }
    void TearDown() override
    {
        // The program was given the address of a member of this fixture, so it is withdrawn before
        // the fixture goes; the same holds for the sink below, which captures this.
        core::SetChartRequestEntry(nullptr);
        reports::SetDefaultPrinterSink({});
        // Takes back the registrations of the three windows these tests show.
        for (const QString& name : {core::windows::frmReprintLabForm, core::windows::frmReprintLabFormBALQ,
                                    core::windows::frmPrintRequestForm})
            core::UnregisterWindow(name);
        // Ended before the base class closes down, because the registration refers to the
        // session's connection.
        registration_.reset();
        MainWindowTest::TearDown();
    }

    // The open chart's header boxes, as the pickers read them.
    void ChartOf(const QMap<QString, QString>& boxes)
    {
        header_ = boxes;
        // The boxes are looked up at the moment of the call, so a second ChartOf while a window is
        // up changes what the window would read from then on. A box that is not in the map reads
        // as empty.
        entry_.HeaderText = [this](const QString& name) { return header_.value(name); };
        core::SetChartRequestEntry(&entry_);
    }
    // The ER visit that most of the charge slip and confirmation tests use; its patient has two
    // posted exams on slip LC0000101.
    void ErVisitChart()
    {
        ChartOf({{"txtId", "000090001B"}, {"txtPno", "00001001"}, {"txtPatient", "SANTOS, JUAN REYES"},
                 {"txtAge", "51"}, {"txtSex", "M"}, {"txtRoom", "ER/OPD"}, {"txtDoctor2", "VILLANUEVA, CARMEN"}});
    }

    // Answers the next modal dialog as a sign-in. Empty texts play a sign-in that does not go
    // through. The user and password are copied into the handler, because it runs after this
    // function has returned.
    void QueueSignIn(const QString& user, const QString& password)
    {
        prompts_.OnModal([user, password](QDialog& d) {
            auto& f = dynamic_cast<core::frmTransaction_UserValidation&>(d);
            f.txtUserID->setText(user);
            f.txtAccessCode->setText(password);
            f.cmdOK->click();
        });
    }
    // The next modal report window: its caption and parameters are kept.
    void QueueReportWindow()
    {
        prompts_.OnModal([this](QDialog& d) {
            auto& w = dynamic_cast<core::frmReportMedicationsheet&>(d);
            reportCaption = w.windowTitle();
            // Emptied first, so the list holds the parameters of the latest report window and not
            // those of an earlier one as well.
            reportParameters.clear();
            // A parameter without a value is kept as an empty text, so that positions in the list
            // match the report's parameter numbers.
            for (int i = 0; i < w.GetReport()->ParameterCount(); ++i)
                reportParameters << w.GetReport()->ParameterValue(i).value_or(QVariant()).toString();
        });
    }

    // Shows a window; the handler works in it while it is up.
    template <class Window>
    void Show(const QString& name, const core::WindowValues& values, std::function<void(Window&)> handler)
    {
        // The handler is queued before ShowWindow, which does not return while the dialog is up.
        // Handlers that it queues in turn, for the sign-in and the report, answer the dialogs that
        // open on top of this one.
        prompts_.OnModal([handler](QDialog& d) { handler(dynamic_cast<Window&>(d)); });
        core::ShowWindow(name, values);
    }

    // The buffer rows of one user in the order they were written. The tests rely on the column
    // order: index 6 is the STAT flag and index 7 the account number.
    std::vector<QStringList> Buffer(const QString& user)
    {
        std::vector<QStringList> rows;
        for (db::Recordset rs = session_.Conn().OpenRecordset(
                 QStringLiteral("SELECT FormKind, ExamID, SpecimenID, UserID, SectionID, NurseID, Stat, AccountNum, "
                                "RequestNum, DoctorCode, RequestDate, TransBy FROM LABORATORY..tbLabRequestForm "
                                "WHERE UserID = ? ORDER BY EntryID"),
                 {user});
             !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i)
                row << rs.Text(i);
            rows.push_back(row);
        }
        return rows;
    }
    // A stored date as the buffer takes it ("mm/dd/yyyy hh:mm:ss AM/PM").
    QString StoredDate(const QString& sql, const QString& key)
    {
        // The stored text is parsed and written again, so the expected value has the buffer's
        // format whatever format the table keeps.
        return vb::DateTimeText(db::ParseDateText(session_.Conn().OpenRecordset(sql, {key}).Text(0)));
    }
    // The date on a request, expected in the buffer when the visit's requests are reprinted.
    QString RequestDate(const QString& requestNum)
    {
        return StoredDate(QStringLiteral("SELECT RequestDate FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                          requestNum);
    }
    // The date of the charge, which takes the request date's place in the buffer when posted exams
    // are printed.
    QString ChargeDate(const QString& requestNum)
    {
        return StoredDate(QStringLiteral("SELECT ChargeDate FROM LABORATORY..tbLBPostedExam WHERE RequestNum = ?"),
                          requestNum);
    }

    // One string per document sent to the default printer; the report window's parameters go to
    // the two members below instead.
    QStringList printed;
    QString reportCaption;
    QStringList reportParameters;

private:
    std::unique_ptr<components::ScopedConnectionRegistration> registration_;
    // The program keeps a pointer to this entry while a chart is set, so it has to live as long as
    // the fixture.
    core::ChartRequestEntry entry_;
    QMap<QString, QString> header_;
};

// ---- The visit's requests by print group

TEST_F(LabFormReprints, TheListShowsTheVisitsRequestsAndEndsWithABlankCurrentRow)
{
    Show<exams::frmReprintLabForm>(
        core::windows::frmReprintLabForm, {{core::keys::SetIDNum, "000090001B"}, {core::keys::PxName, "SANTOS, JUAN"}},
        [](exams::frmReprintLabForm& w) {
            const ui::FlexGrid& list = *w.mshflexLabList;
            EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Requested Laboratory Exams - SANTOS, JUAN"));
            EXPECT_TRUE(list.isEnabled());
            // Four rows: the heading, the two requests and a blank last row.
            ASSERT_EQ(list.Rows(), 4);
            EXPECT_EQ(list.TextMatrix(1, 1), QStringLiteral("LB010"));
            EXPECT_EQ(list.TextMatrix(1, 6), QStringLiteral("ROUTINE"));
            EXPECT_EQ(list.TextMatrix(2, 1), QStringLiteral("LB001"));
            EXPECT_EQ(list.TextMatrix(2, 6), QStringLiteral("STAT"));
            // Columns 8 to 10 have no width but carry values the reprint needs: here the print
            // group in column 9 and the charge slip number in column 10.
            EXPECT_EQ(list.TextMatrix(2, 9), QStringLiteral("000090001BNURSE1DEMO-1"));
            EXPECT_EQ(list.TextMatrix(2, 10), QStringLiteral("LC0000101"));
            EXPECT_EQ(list.TextMatrix(3, 1), QString());
            // The current row starts on the blank one, so pressing the button without choosing a
            // request has nothing to print.
            EXPECT_EQ(list.Row(), 3);
            for (int c : {8, 9, 10})
                EXPECT_EQ(list.ColWidth(c), 0);
        });
}

TEST_F(LabFormReprints, WithoutAPickedRequestNothingIsAskedOrPrinted)
{
    // A visit without laboratory requests, and one whose blank last row is current.
    for (const char* visit : {"000090005B", "000090001B"}) {
        SCOPED_TRACE(visit);
        // Cleared for each visit, so the single message below is this round's.
        prompts_.Clear();
        Show<exams::frmReprintLabForm>(core::windows::frmReprintLabForm, {{core::keys::SetIDNum, visit}},
                                       [](exams::frmReprintLabForm& w) { w.cmdOption[0]->click(); });
        ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
        EXPECT_EQ(testsupport::Messages(prompts_)[0].text, QStringLiteral("No laboratory exams was selected."));
    }
    // The refusal comes before the buffer is written, so no row is left for the signed-in user.
    EXPECT_TRUE(Buffer(QStringLiteral("NURSE1")).empty());

    // A cancelled sign-in prints nothing either.
    prompts_.Clear();
    Show<exams::frmReprintLabForm>(core::windows::frmReprintLabForm, {{core::keys::SetIDNum, "000090001B"}},
                                   [this](exams::frmReprintLabForm& w) {
                                       // A real request is picked this time, so the press gets
                                       // past the check above and reaches the sign-in.
                                       w.mshflexLabList->setRow(1);
                                       QueueSignIn(QString(), QString());
                                       w.cmdOption[0]->click();
                                   });
    EXPECT_TRUE(Buffer(QStringLiteral("NURSE1")).empty());
    // No report window was queued or seen, so the kept parameters are still those of a new
    // fixture: none.
    EXPECT_TRUE(reportParameters.isEmpty());
}

// Sets every shared value to a different patient or doctor first, then checks that the reprint
// takes its values from the stored requests.
TEST_F(LabFormReprints, TheReprintPrintsTheRequestsOwnValuesNotTheLastDialogsOrThePatientLists)
{
    // The last requesting-doctor dialog and the patient list are on another patient.
    core::RequestingDoctorCode = QStringLiteral("1005");
    core::RequestingDoctorName = QStringLiteral("AQUINO, BENITO CRUZ");
    core::SelectedHospNum = QStringLiteral("00001003");
    core::SelectedIdNum = QStringLiteral("000080001");
    // The patient search is moved to the other admission as well, as a further source the reprint
    // must not read from.
    ASSERT_TRUE(search_.ValidateAdmission(QStringLiteral("000080001")));
    // The person reprinting differs from the nurse who made the requests, so the buffer columns
    // for the two can be told apart: NURSE2 as user, NURSE1 as nurse.
    session_.AddUser(QStringLiteral("NURSE2"), QStringLiteral("pw"));

    Show<exams::frmReprintLabForm>(core::windows::frmReprintLabForm,
                                   {{core::keys::SetIDNum, "000090001B"}, {core::keys::PxName, "SANTOS, JUAN REYES"}},
                                   [this](exams::frmReprintLabForm& w) {
                                       // Row 2 is LB001, yet the expected buffer also holds LB010:
                                       // the pick stands for its whole print group.
                                       w.mshflexLabList->setRow(2);
                                       // Queued in the order the dialogs appear, the sign-in first
                                       // and the report window after it.
                                       QueueSignIn(QStringLiteral("NURSE2"), QStringLiteral("pw"));
                                       QueueReportWindow();
                                       w.cmdOption[0]->click();
                                   });

    // Every row carries its own request's STAT flag (a routine exam and a STAT one in the group); the nurse, the
    // account and the doctor are the requests' own.
    const std::vector<QStringList> expected{
        {"NS", "LB010", "SE", "NURSE2", "CHEM", "NURSE1", "N", "00001001", "LB00000101", "1001",
         RequestDate("LB00000101"), "NURSE2"},
        {"NS", "LB001", "BL", "NURSE2", "HEMA", "NURSE1", "Y", "00001001", "LB00000111", "1001",
         RequestDate("LB00000111"), "NURSE2"}};
    EXPECT_EQ(Buffer(QStringLiteral("NURSE2")), expected);

    EXPECT_EQ(reportCaption, QStringLiteral("REPRINT LABORATORY REQUEST FORM"));
    ASSERT_EQ(reportParameters.size(), 19);
    // Parameters 2 to 8: the hospital number, the visit, the name and four that are blank for this
    // visit. The last of them, number 8, is the accommodation, which the admission test below
    // expects filled.
    EXPECT_EQ(reportParameters.mid(2, 7), QStringList({"00001001", "000090001B", "SANTOS, JUAN REYES", "", "", "",
                                                       ""}));
    EXPECT_EQ(reportParameters[9], QStringLiteral("LC0000101"));
    // A STAT exam in the group makes the form STAT; the ER visit prints as an out-patient's.
    EXPECT_EQ(reportParameters[11], QStringLiteral("STAT"));
    EXPECT_EQ(reportParameters[12], QStringLiteral("Non_Transplant"));
    EXPECT_EQ(reportParameters[13], QStringLiteral("None"));
    // The doctor of the requests, code 1001, and not AQUINO from the last dialog.
    EXPECT_EQ(reportParameters[14], QStringLiteral("SANTIAGO, RAMON DIAZ"));
    EXPECT_EQ(reportParameters[15], QStringLiteral("Out-Patient"));
    EXPECT_EQ(reportParameters[16], QStringLiteral("NURSE2"));
    // HEMA is the section of the picked LB001; the other exam in the group belongs to CHEM.
    EXPECT_EQ(reportParameters[17], QStringLiteral("HEMA"));
    EXPECT_EQ(reportParameters[18], QStringLiteral("D"));
    // Nothing but the buffer is written.
    EXPECT_EQ(core::RequestingDoctorName, QStringLiteral("AQUINO, BENITO CRUZ"));
    // The group still has its two requests, so the reprint did not file new ones.
    EXPECT_EQ(session_.Conn()
                  .OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile "
                                                "WHERE PRINTGROUP = '000090001BNURSE1DEMO-1'"))
                  .Value(0)
                  .toInt(),
              2);
}

TEST_F(LabFormReprints, AnAdmissionsReprintPrintsItsOwnRoomsAccommodation)
{
    // The search stands on another admission, so a room or patient taken from it would show in the
    // values below.
    ASSERT_TRUE(search_.ValidateAdmission(QStringLiteral("000080002")));
    Show<exams::frmReprintLabForm>(core::windows::frmReprintLabForm, {{core::keys::SetIDNum, "000080001"}},
                                   [this](exams::frmReprintLabForm& w) {
                                       w.mshflexLabList->setRow(1);
                                       QueueSignIn(QStringLiteral("NURSE1"), QStringLiteral("nurse"));
                                       QueueReportWindow();
                                       w.cmdOption[0]->click();
                                   });
    ASSERT_EQ(reportParameters.size(), 19);
    EXPECT_EQ(reportParameters[2], QStringLiteral("00001003"));
    // An admission has a room with an accommodation, which is blank for the ER visit; it also
    // prints as an in-patient's.
    EXPECT_EQ(reportParameters[8], QStringLiteral("PRIVATE"));
    EXPECT_EQ(reportParameters[14], QStringLiteral("VILLANUEVA, CARMEN ORTIZ"));
    EXPECT_EQ(reportParameters[15], QStringLiteral("In-Patient"));
    ASSERT_EQ(Buffer(QStringLiteral("NURSE1")).size(), 1u);
    EXPECT_EQ(Buffer(QStringLiteral("NURSE1"))[0][7], QStringLiteral("00001003"));
}

// ---- The posted exams by charge slip

TEST_F(LabFormReprints, PostedExamsReprintTheChargeSlipStraightToThePrinter)
{
    ErVisitChart();
    // This window is not given a sign-in, so the rows are expected under the user already signed
    // in to the program.
    const QString user = core::CurrentUser->EmployeeCode();
    Show<exams::frmReprintLabFormBALQ>(core::windows::frmReprintLabFormBALQ, {},
                                       [this](exams::frmReprintLabFormBALQ& w) {
                                           const ui::FlexGrid& list = *w.mshflexLabList;
                                           // The heading and two exams. Unlike the list of
                                           // requests there is no blank last row, and the first
                                           // exam is current from the start.
                                           ASSERT_EQ(list.Rows(), 3);
                                           EXPECT_TRUE(list.isEnabled());
                                           EXPECT_EQ(list.TextMatrix(1, 3), QStringLiteral("LC0000101"));
                                           EXPECT_EQ(list.TextMatrix(1, 1), QStringLiteral("LB010"));
                                           EXPECT_EQ(list.Row(), 1);
                                           // The chart's header moves on while the window is up: the reprint
                                           // stays with the visit it was opened for.
                                           ChartOf({{"txtId", "000090005B"}, {"txtPno", "00001004"},
                                                    {"txtPatient", "OTHER, PATIENT"}});
                                           // No row clicked: the first one's slip.
                                           w.cmdOption[0]->click();
                                       });

    // Both exams of the slip are written, each with its own STAT flag. The doctor code stays empty
    // here and the date is the charge date.
    const std::vector<QStringList> expected{
        {"NS", "LB010", "SE", user, "CHEM", "NURSE1", "N", "00001001", "LB00000101", "", ChargeDate("LB00000101"),
         user},
        {"NS", "LB001", "BL", user, "HEMA", "NURSE1", "Y", "00001001", "LB00000111", "", ChargeDate("LB00000111"),
         user}};
    EXPECT_EQ(Buffer(user), expected);
    // The document arrives at the printer sink without a report window in between, so its texts
    // are checked instead of parameters.
    ASSERT_EQ(printed.size(), 1);
    for (const char* text : {"SANTOS, JUAN REYES", "VILLANUEVA, CARMEN", "LC0000101", "STAT", "Out-Patient"})
        EXPECT_TRUE(printed[0].contains(QString::fromLatin1(text))) << text;
    // The out-patient wording must stand alone, and the name the chart moved on to must not
    // appear.
    EXPECT_FALSE(printed[0].contains(QStringLiteral("In-Patient")));
    EXPECT_FALSE(printed[0].contains(QStringLiteral("OTHER, PATIENT")));
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
}

TEST_F(LabFormReprints, PostedExamsNeedAnOpenChartAndShowAnEmptyListDisabled)
{
    bool shown = false;
    // The handler would set the flag if the window came up; with no chart set since SetUp, it must
    // not.
    prompts_.OnModal([&](QDialog&) { shown = true; });
    core::ShowWindow(core::windows::frmReprintLabFormBALQ);
    EXPECT_FALSE(shown);

    ChartOf({{"txtId", "000090005B"}, {"txtPno", "00001004"}});
    Show<exams::frmReprintLabFormBALQ>(core::windows::frmReprintLabFormBALQ, {},
                                       [](exams::frmReprintLabFormBALQ& w) {
                                           // An empty list keeps the heading and one blank row,
                                           // and is disabled so that the blank row cannot be
                                           // picked.
                                           EXPECT_EQ(w.mshflexLabList->Rows(), 2);
                                           EXPECT_FALSE(w.mshflexLabList->isEnabled());
                                           w.cmdOption[0]->click();
                                       });
    // Pressing the button on the empty list must end quietly, with nothing sent to the printer.
    EXPECT_TRUE(printed.isEmpty());
}

TEST_F(LabFormReprints, APostedExamWithoutSpecimenEndsTheFillWithTheErrorBoxAndClosesTheWindow)
{
    ErVisitChart();
    // Of the two exams on the slip the second one loses its specimen, so the failure comes up
    // while the buffer is being filled and not when the list is loaded.
    session_.Conn().Execute(QStringLiteral("UPDATE LABORATORY..tbLBPostedExam SET Specimen = NULL "
                                           "WHERE RequestNum = 'LB00000111'"));
    // Starts as true, so the check below can pass only if the handler ran and found the window
    // closed.
    bool open = true;
    Show<exams::frmReprintLabFormBALQ>(core::windows::frmReprintLabFormBALQ, {},
                                       [&](exams::frmReprintLabFormBALQ& w) {
                                           w.cmdOption[0]->click();
                                           open = w.isVisible();
                                       });
    EXPECT_FALSE(open);
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(testsupport::Messages(prompts_).size(), 1u);
    // The start of the text is compared, which leaves room for whatever the error box adds after
    // it.
    EXPECT_TRUE(testsupport::Messages(prompts_)[0].text.startsWith(QStringLiteral("Invalid use of Null")));
}

// ---- The print confirmation after a save

TEST_F(LabFormReprints, ConfirmationOkTouchesNothingAndReprintPrintsTheSavesGroupOnce)
{
    ErVisitChart();
    // The patient list has moved on to an admission: the form prints the chart's ER visit as an out-patient's.
    core::InOutPatient = QStringLiteral("I");
    core::ValidatedUserID = QStringLiteral("NURSE2");
    core::RequestingDoctorCode = QStringLiteral("1004");
    core::RequestingDoctorName = QStringLiteral("MERCADO, LUISA TAN");
    // The trailing blank is deliberate: the slip must still be found, and the value must be
    // unchanged at the end, blank included.
    core::LabReferenceNum = QStringLiteral("LC0000101 ");
    // With this both exams on the slip are STAT, as LB00000111 already is.
    session_.Conn().Execute(QStringLiteral("UPDATE LABORATORY..tbLBPostedExam SET Stat = 'Y' "
                                           "WHERE RequestNum = 'LB00000101'"));
    // A row left over from an earlier print of the same user and database session. It shows the
    // difference between the buttons: OK leaves it in place, the reprint clears it before writing.
    session_.Conn().Execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (UserID, SessionID, ExamID) "
                                           "VALUES ('NURSE2', @@SPID, 'OLD')"));

    Show<exams::frmPrintRequestForm>(core::windows::frmPrintRequestForm, {},
                                     [](exams::frmPrintRequestForm& w) { w.cmdOption[0]->click(); });
    // The one row is the leftover, so OK neither cleared nor added anything.
    EXPECT_EQ(Buffer(QStringLiteral("NURSE2")).size(), 1u);
    EXPECT_TRUE(printed.isEmpty());

    bool closed = false;
    Show<exams::frmPrintRequestForm>(core::windows::frmPrintRequestForm, {}, [&](exams::frmPrintRequestForm& w) {
        w.cmdOption[1]->click();
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    // Compared with the other two reprints, the flag is written out as STAT, and the doctor is
    // 1004 from the save and not the requests' own 1001. The leftover row is gone.
    const std::vector<QStringList> expected{
        {"NS", "LB010", "SE", "NURSE2", "CHEM", "NURSE1", "STAT", "00001001", "LB00000101", "1004",
         ChargeDate("LB00000101"), "NURSE2"},
        {"NS", "LB001", "BL", "NURSE2", "HEMA", "NURSE1", "STAT", "00001001", "LB00000111", "1004",
         ChargeDate("LB00000111"), "NURSE2"}};
    EXPECT_EQ(Buffer(QStringLiteral("NURSE2")), expected);
    // Exactly one document, although two exams were written to the buffer.
    ASSERT_EQ(printed.size(), 1);
    for (const char* text : {"MERCADO, LUISA TAN", "Out-Patient", "STAT", "LC0000101"})
        EXPECT_TRUE(printed[0].contains(QString::fromLatin1(text))) << text;
    // The values the save left stay.
    EXPECT_EQ(core::ValidatedUserID, QStringLiteral("NURSE2"));
    EXPECT_EQ(core::LabReferenceNum, QStringLiteral("LC0000101 "));
}

TEST_F(LabFormReprints, ConfirmationWithoutChargedExamsPrintsNothingAndCloses)
{
    ErVisitChart();
    core::ValidatedUserID = QStringLiteral("NURSE2");
    // An empty slip number stands for a save that charged nothing, so there are no exams to look
    // up.
    core::LabReferenceNum.clear();
    bool closed = false;
    Show<exams::frmPrintRequestForm>(core::windows::frmPrintRequestForm, {}, [&](exams::frmPrintRequestForm& w) {
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        w.close(); // the title bar offers no close box; a close request is refused
        EXPECT_TRUE(w.isVisible());
        // The reprint button still closes the window when there is nothing to print, and does so
        // without a message, so the user is not held in a dialog that refuses to be closed any
        // other way than by its buttons.
        w.cmdOption[1]->click();
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(testsupport::Messages(prompts_).empty());
}

} // namespace
