/*
 * Runs the inquiry menu's click handlers directly on a main window and checks what they leave
 * behind: a prepared report, a window shown with certain values, database rows, or a message box.
 * The handlers take their input from shared state, namely the patient list's grid and the
 * current-patient globals in core, so a test fills these first and calls the entry afterwards.
 * Fake windows, scripted prompts and replaceable components take the place of the parts a handler
 * would open, and they record what they were given. The InquiryMenu fixture resets the shared
 * state around each test, and StatementOfAccount extends it with a fake component library.
 */
#include "mainwindow/InquiryMenu.h"

#include "platform/components/StatementOfAccount.h"
#include "platform/components/clsPatientSearch.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/frmReportViewer.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modPatientLookups.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "mainwindow/ComponentTable.h"
#include "mainwindow/frmSearch.h"
#include "mainwindow/mdiERMenu.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

using mainwindow::mdiERMenu;

// A window of another subsystem standing in for the real one: records every showing with its values and every
// unload, and hands back what `onShow` returns.
class FakeWindow {
public:
    // The callbacks go into the program's window registry under `name`, so a handler that opens
    // that window by name reaches this object. The object must therefore exist before the handler
    // is called. `events`, when given, is shared with the test and keeps the order of showings and
    // unloads, which the separate records `shown` and `closed` cannot tell.
    explicit FakeWindow(QString name, std::function<core::WindowValues(const core::WindowValues&)> onShow = {},
                        QStringList* events = nullptr)
        : name_(std::move(name))
    {
        core::RegisterWindow(name_, {[this, onShow, events](const core::WindowValues& v) {
                                         // The values are stored before `onShow` runs, so a
                                         // showing is on record even while its callback is still
                                         // working.
                                         shown.push_back(v);
                                         if (events)
                                             *events << "show " + name_;
                                         return onShow ? onShow(v) : core::WindowValues{};
                                     },
                                     [this, events] {
                                         ++closed;
                                         if (events)
                                             *events << "close " + name_;
                                     }});
    }
    // Frees the name again. Tests that expect an entry to do nothing when its window is not built
    // depend on no earlier fake staying registered.
    ~FakeWindow() { core::UnregisterWindow(name_); }
    // The registered callbacks hold `this`, so a copy would not be the object they report to, and
    // its destructor would remove the registration of the first.
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    std::vector<core::WindowValues> shown;
    int closed = 0;

private:
    QString name_;
};

// A report definition with `parameters` text fields, written for the test into a private folder that the program
// searches first, when the program does not ship that file; a shipped definition is used as it is. (Never into
// the program folder: other test processes read it at the same time.)
class ReportFile {
public:
    explicit ReportFile(const QString& name, int parameters = 2)
    {
        // Static, so the folder is created once, on the first use, and shared by the later
        // ReportFile objects in this process. It stays until the program ends, which keeps the
        // overlay path valid between tests.
        static QTemporaryDir overlay;
        login::SetReportsOverlayFolder(overlay.path());
        // Leaving here keeps `created_` empty, and the destructor then has nothing to delete. In
        // that case `parameters` has no effect, because the shipped definition sets the number of
        // fields.
        if (QFile::exists(QDir(login::ReportsFolder()).filePath(name)))
            return;
        const QString path = QDir(overlay.path()).filePath(name);
        QJsonArray fields;
        // Names the fields from P1 upwards: with `parameters` = 2 the loop runs for i = 0 and 1
        // and gives P1 and P2.
        for (int i = 0; i < parameters; ++i)
            fields.append(QJsonObject{{"name", QStringLiteral("P%1").arg(i + 1)}, {"type", "text"}});
        const QJsonObject def{{"title", name}, {"texts", QJsonArray{"", ""}}, {"parameters", fields}};
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(def).toJson());
            // Set once the file could be opened, so the destructor removes a file that this object
            // wrote and no other.
            created_ = path;
        }
    }
    ~ReportFile()
    {
        if (!created_.isEmpty())
            QFile::remove(created_);
    }
    // Two copies would own the same file, and the first one destroyed would delete it while the
    // other still needs it.
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

private:
    QString created_;
};

// Answers a sign-in dialog (user validation or supervisor) with the user and password; an empty user cancels.
std::function<void(QDialog&)> SignIn(const QString& user, const QString& password, QString* heading = nullptr)
{
    // The returned function copies the user, the password and the `heading` pointer. The string
    // behind `heading` is not copied, so it must still exist when the dialog is shown.
    return [=](QDialog& d) {
        // The type of the dialog decides which fields are filled, so one script serves both kinds
        // of sign-in. A dialog of another type is left untouched.
        if (auto* v = qobject_cast<core::frmTransaction_UserValidation*>(&d)) {
            if (user.isEmpty())
                return v->reject();
            v->txtUserID->setText(user);
            v->txtAccessCode->setText(password);
            // Calls the dialog's own OK handler instead of accepting the dialog, so the user and
            // password go through its real check.
            v->cmdOK_Click();
        } else if (auto* s = qobject_cast<core::frmSupervisorAccessCode*>(&d)) {
            // Read before the cancel branch, so a test gets the heading for a cancelled sign-in as
            // well.
            if (heading)
                *heading = s->lblHeading[1]->text();
            if (user.isEmpty())
                return s->reject();
            s->txtUserID->setText(user);
            s->txtAccessCode->setText(password);
            s->cmdOption_Click(0);
        }
    };
}

// Replaces the employee's rights instead of adding to them: the old rows go first, so a right left
// out of `rights` is really absent afterwards. The rights are one string of numbers set off by
// bars, as in "|1|18|20".
void SetRights(db::Connection& conn, const QString& employee, const QString& rights)
{
    conn.Execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    conn.Execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)", {employee, rights});
}

// These globals outlive a test, so the fixture empties them before and after each one.
// EditRegistration also calls this between its cases, because RegOpenedFromMenu would otherwise
// stay true from the case before.
void ClearCurrentPatient()
{
    core::SelectedHospNum.clear();
    core::SelectedIdNum.clear();
    core::PatientFullName.clear();
    core::PatientAddress.clear();
    core::PatientAccountNo.clear();
    core::PatientGuarantor.clear();
    core::PatientAdmissionDate.clear();
    core::PatientDischargeDate.clear();
    core::PatientRoomID.clear();
    core::PatientListRow = 0;
    core::RegOpenedFromMenu = false;
    core::ValidatedUserID.clear();
    core::SupervisorID.clear();
}

struct Row {
    QString hospNum, idNum, name;
};

// Common ground for the tests: a session with a database, scripted prompts and a main window, with
// the shared globals reset on both sides. A test sets the grid with SetList and the current
// patient with Select. The two are kept apart on purpose, since entries differ in which of them
// they read.
class InquiryMenu : public ::testing::Test {
protected:
    InquiryMenu()
    {
        ClearCurrentPatient();
        // The members are built before this body runs, so `main` is complete when its address is
        // handed out.
        core::MainForm = &main;
        core::CurrentReport.reset();
    }
    ~InquiryMenu() override
    {
        // The report is released here, in the destructor's body, while the session and the main
        // window still exist; the members are destroyed afterwards.
        core::CurrentReport.reset();
        // RevokeDischarge points this at a local object of the test, which is gone by now, so the
        // pointer must not be carried into the next test.
        core::PatientSearch = nullptr;
        ClearCurrentPatient();
    }

    // Puts the rows in the patient list (from row 1) and makes `current` the grid's current row.
    void SetList(const std::vector<Row>& rows, int current = 1)
    {
        ui::FlexGrid& grid = *main.ShowPatientList().mshflexList;
        // One row more than there are patients, since the patients start at row 1. Two patients
        // give three grid rows, with data in rows 1 and 2, and `current` = 2 then means the second
        // patient.
        grid.setRows(int(rows.size()) + 1);
        for (int r = 0; r < int(rows.size()); ++r) {
            grid.setTextMatrix(r + 1, 1, rows[r].hospNum);
            grid.setTextMatrix(r + 1, 2, rows[r].idNum);
            grid.setTextMatrix(r + 1, 3, rows[r].name);
        }
        // Comes after the resize, when the row that `current` names exists.
        grid.setRow(current);
    }
    // The patient the list made current.
    void Select(const QString& hospNum, const QString& idNum, const QString& name = "SANTOS, JUAN REYES")
    {
        core::SelectedHospNum = hospNum;
        core::SelectedIdNum = idNum;
        core::PatientFullName = name;
    }

    core::frmReportViewer* LastViewer() const
    {
        // Finds viewers among the children of `main`, at any depth, and takes the last one. Tests
        // that print several times delete the viewer after checking it, so that an old one cannot
        // pass for the result of the next print.
        const auto viewers = main.findChildren<core::frmReportViewer*>();
        return viewers.isEmpty() ? nullptr : viewers.last();
    }
    QList<QVariant> PreparedParameters() const
    {
        QList<QVariant> values;
        if (const auto& report = core::CurrentReport)
            for (int i = 0; i < report->ParameterCount(); ++i)
                values << report->ParameterValue(i).value_or(QVariant());
        return values;
    }
    QString PreparedFile() const
    {
        return core::CurrentReport ? QFileInfo(core::CurrentReport->File()).fileName() : QString();
    }
    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts); }

    // The order of these members matters. The session is built first and destroyed last, so the
    // database outlasts the window; `prompts` must exist before `scope`, which refers to it; and
    // `main` is destroyed before the prompts are taken away.
    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope{prompts};
    mdiERMenu main;
};

// ---- Prints

TEST_F(InquiryMenu, FormPrintsPassTheListRowsVisitNumberUntrimmedToAModelessWindow)
{
    struct Case {
        void (*entry)(mdiERMenu&);
        const char* file;
        const char* title;
        const char* site;
    } cases[] = {
        {mainwindow::mnuBurnAdult_Click, "BurnAssessmentAdult.rpt", "Burn Assessment - Adult", ""},
        {mainwindow::mnuBurnPedia_Click, "BurnAssessmentPedia.rpt", "Burn Assessment - Pedia", ""},
        {mainwindow::mnuBurnChart_Click, "BurnChart.rpt", "Burn Chart", ""},
        {mainwindow::mnuClinicalHistory_Click, "ClinicalHistory.RPT", "Clinical History", ""},
        {mainwindow::mnuConsultationSheet_Click, "ConsultationSheet.rpt", "ER Consultation Sheet", ""},
        {mainwindow::mnuLabChemistry_Click, "LabChemistry.rpt", "LABORATORY RESULT CHEMISTRY", ""},
        {mainwindow::mnuLabHematology_Click, "LabHematology.rpt", "LABORATORY RESULT HEMATOLOGY", ""},
        {mainwindow::mnuLabImmunoSerology_Click, "LabImmunoSerology.rpt", "LABORATORY RESULT IMMUNOSEROLOGY", ""},
        {mainwindow::mnuLabMicrobiology_Click, "LabMicrobiology.rpt", "LABORATORY RESULT MICROBIOLOGY", ""},
        {mainwindow::mnuLabMicroscopic_Click, "LabMicroscopic.rpt", "LABORATORY RESULT MICROSCOPIC", ""},
        {mainwindow::mnuTrauma_Click, "AnatomicalDiagram.RPT", "Anatomical Diagram", "FYLOR"},
    };
    // The list row, not the current patient, names the visit; its blanks reach the report.
    SetList({{"00001002", "000090002B", "SANTOS, MARIA CRUZ"}, {"00001001", "000090001B  ", "SANTOS, JUAN REYES"}}, 2);
    Select("00001002", "000090002B");
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the definition is there while the entry prints and is
        // removed before the next case.
        ReportFile file(c.file, 1);
        core::SiteCode = c.site;
        // Without this, an entry that prepared nothing would be checked against the report of the
        // case before.
        core::CurrentReport.reset();
        c.entry(main);
        // Compared in lower case because the names vary in case, as in ".RPT" and ".rpt".
        EXPECT_EQ(PreparedFile().toLower(), QString(c.file).toLower()) << c.file;
        EXPECT_EQ(PreparedParameters().value(0).toString(), "000090001B  ") << c.file;
        core::frmReportViewer* viewer = LastViewer();
        ASSERT_NE(viewer, nullptr) << c.file;
        EXPECT_EQ(viewer->windowTitle(), c.title);
        EXPECT_EQ(viewer->Zoom, 125);
        EXPECT_FALSE(viewer->ShowGroupTree);
        delete viewer;
    }
    EXPECT_TRUE(Messages().empty()) << prompts.LastText().toStdString();
}

TEST_F(InquiryMenu, DataSheetRequestStatusAndNoticeStatusPrints)
{
    ReportFile dataSheet("DataSheet.RPT", 1), requests("List_of_RequestOrders.Rpt", 2),
        notices("PatientDischargeNoticeStatus.RPT", 1);
    SetList({{"00001001", " 000090001B ", "SANTOS, JUAN REYES"}});
    Select("00001001", " 000090001B ");

    // The data sheet: the visit trimmed, in a modal report window.
    mainwindow::mnuReprintDsheet_Click(main);
    EXPECT_EQ(PreparedFile().toLower(), "datasheet.rpt");
    EXPECT_EQ(PreparedParameters().value(0).toString(), "000090001B");
    // A check of its own before `back()`, which must not be called on an empty list. ASSERT leaves
    // the test here, where EXPECT would carry on.
    ASSERT_FALSE(prompts.Shown().empty());
    EXPECT_EQ(prompts.Shown().back().kind, ui::Prompt::Kind::Modal);
    EXPECT_EQ(prompts.Shown().back().title, "ER DATA SHEET");

    // The request status: the trimmed visit and the list row's name, the group tree shown, no caption.
    mainwindow::mnuRS_Click(main);
    EXPECT_EQ(PreparedFile().toLower(), "list_of_requestorders.rpt");
    EXPECT_EQ(PreparedParameters().mid(0, 2), (QList<QVariant>{"000090001B", "SANTOS, JUAN REYES"}));
    core::frmReportViewer* viewer = LastViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->ShowGroupTree);
    EXPECT_EQ(viewer->Zoom, 125);
    delete viewer;

    // The discharge-notice status: no patient passed, zoom 100.
    mainwindow::mnuDischargeNoticeStatus_Click(main);
    EXPECT_EQ(PreparedFile().toLower(), "patientdischargenoticestatus.rpt");
    // `value(0)` gives an invalid QVariant when there is no first parameter, and its text is empty
    // too. The check therefore holds for an empty and for an unset parameter, but not if a visit
    // number was passed.
    EXPECT_EQ(PreparedParameters().value(0).toString(), "");
    viewer = LastViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Patient Discharge Notice Status");
    EXPECT_EQ(viewer->Zoom, 100);
    delete viewer;
}

TEST_F(InquiryMenu, BothLedgersPassSixteenParametersWithTrimmedNumbersFromTheirOwnSource)
{
    ReportFile ledger("Patient_Ledger.RPT", 16);
    core::HospitalName = "ER GENERAL HOSPITAL";
    core::HospitalAddress = "12 RIZAL AVE.";
    core::PatientFullName = "SANTOS, JUAN REYES";
    core::PatientAddress = "12 RIZAL ST.";
    core::PatientAccountNo = "00001001";
    core::PatientGuarantor = "PERSONAL";
    core::PatientAdmissionDate = "03/05/2024";
    core::PatientDischargeDate = "";
    core::PatientRoomID = "OPD";
    // The sixteen values in their order. The visit number stands at places 9 and 15 and the
    // hospital number at 10 and 14. The account number at place 7 stays 00001001 for both ledgers,
    // because it comes from PatientAccountNo and not from the row or the selection.
    auto expected = [](const QString& visit, const QString& hosp) {
        return QList<QVariant>{"ER GENERAL HOSPITAL", "12 RIZAL AVE.", "", "PATIENT'S ER LEDGER", "SANTOS, JUAN REYES",
                               "12 RIZAL ST.", "00001001", "PERSONAL", visit, hosp, "03/05/2024", "", "OPD", hosp,
                               visit, "ER"};
    };

    // The pop-up ledger reads the remembered row, whatever row is current and whoever is selected.
    SetList({{"00001002", "000090002B", "SANTOS, MARIA CRUZ"}, {" 00001001 ", " 000090001B ", "SANTOS, JUAN REYES"}}, 1);
    // Row 1 is current and its patient is selected, but row 2 is remembered. Just the remembered
    // row can yield 000090001B, so the expected values show which source was read.
    core::PatientListRow = 2;
    core::SelectedHospNum = "00001002";
    core::SelectedIdNum = "000090002B";
    mainwindow::mnuPatientLedger_Click(main);
    EXPECT_EQ(PreparedFile().toLower(), "patient_ledger.rpt");
    EXPECT_EQ(PreparedParameters(), expected("000090001B", "00001001"));
    ASSERT_NE(LastViewer(), nullptr);
    EXPECT_EQ(LastViewer()->windowTitle(), "Patient Ledger");
    EXPECT_FALSE(LastViewer()->ShowGroupTree);

    // The Reports ledger takes the selected numbers.
    core::SelectedHospNum = " 00001002";
    core::SelectedIdNum = "000090002B ";
    mainwindow::mnuLedger_Click(main);
    EXPECT_EQ(PreparedParameters(), expected("000090002B", "00001002"));
    EXPECT_TRUE(Messages().empty()) << prompts.LastText().toStdString();
}

TEST_F(InquiryMenu, AMissingReportEndsInTheErrorBoxExceptThePatientsLedgerOfTheReportsMenu)
{
    // No definition of that name anywhere: the prints fail as the program runs without the file.
    const QString missing = QDir(login::ReportsFolder()).filePath("DataSheet.RPT");
    // A shipped definition would make the print succeed, so there would be no failure to check.
    // The overlay holds no such file either, since a ReportFile deletes its own when it goes out
    // of scope.
    if (QFile::exists(missing))
        GTEST_SKIP() << "the program ships DataSheet.RPT";
    SetList({{"00001001", "000090001B", "SANTOS, JUAN REYES"}});
    mainwindow::mnuReprintDsheet_Click(main);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.endsWith("Please notify your IT department.")) << Messages()[0].text.toStdString();
    EXPECT_TRUE(Messages()[0].text.contains("DataSheet.RPT"));

    // The Reports ledger shows the description alone.
    prompts.Clear();
    const QString ledger = QDir(login::ReportsFolder()).filePath("Patient_Ledger.RPT");
    // Ends the test without marking it skipped, because the first half has already been checked.
    if (QFile::exists(ledger))
        return;
    mainwindow::mnuLedger_Click(main);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.contains("Patient_Ledger.RPT"));
    EXPECT_FALSE(Messages()[0].text.contains("Please notify"));
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Messages()[0].title, "Notification");
}

// ---- Windows for the current patient

TEST_F(InquiryMenu, WindowsForTheCurrentPatientGetTheValuesTheyAreOpenedWith)
{
    FakeWindow medCert("frmMedCert"), scheduler("frmScheduler"), reprint("frmReprintLabForm"), orTag("frmORTag");
    SetList({{"00001001", "000090001B", "SANTOS, JUAN REYES"}});
    Select("00001001", "000090001B");

    mainwindow::mnuMedCertificate_Click(main);
    mainwindow::mnuORSchedule_Click(main);
    mainwindow::mnuReprintLab2_Click(main);
    mainwindow::mnuReprintLab_Click(main);
    // The handler goes by the menu item's text. With this text it opens the tag window; with
    // "Untag as for Operation" it asks for a sign-in and deletes the tag.
    main.Menu("mnuTagOR")->setText("Tag for Operation");
    mainwindow::mnuTagOR_Click(main);

    ASSERT_EQ(medCert.shown.size(), 1u);
    EXPECT_EQ(medCert.shown[0], (core::WindowValues{{"IdNum", "000090001B"}, {"PName", "SANTOS, JUAN REYES"}}));
    ASSERT_EQ(scheduler.shown.size(), 1u);
    EXPECT_EQ(scheduler.shown[0], (core::WindowValues{{"txtPno", "00001001"}, {"txtId", "000090001B"}}));
    // Both reprint entries open the same window, so the fake counts two showings. Index 1 belongs
    // to mnuReprintLab_Click, which was called second.
    ASSERT_EQ(reprint.shown.size(), 2u);
    EXPECT_EQ(reprint.shown[1], (core::WindowValues{{"SetIDNum", "000090001B"}, {"PxName", "SANTOS, JUAN REYES"}}));
    ASSERT_EQ(orTag.shown.size(), 1u);
    EXPECT_EQ(orTag.shown[0], (core::WindowValues{{"AdmNum", "000090001B"}, {"lblPxName", "SANTOS, JUAN REYES"}}));
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(InquiryMenu, WithoutACurrentPatientTheScheduleDoesNothingAndTheReprintAsksForOne)
{
    // Both windows are registered, so empty `shown` lists prove that the missing number stopped
    // the entry and not a missing window.
    FakeWindow scheduler("frmScheduler"), reprint("frmReprintLabForm");
    SetList({{"00001001", "000090001B", "SANTOS, JUAN REYES"}});
    // One of the two numbers is missing in each pass, which shows that either gap is enough. The
    // list still has a valid current row, so the entries must be looking at the selected patient.
    for (const auto& [hosp, id] : {std::pair{"", "000090001B"}, std::pair{"00001001", ""}}) {
        prompts.Clear();
        Select(hosp, id);
        mainwindow::mnuORSchedule_Click(main);
        EXPECT_TRUE(prompts.Shown().empty());
        mainwindow::mnuReprintLab_Click(main);
        mainwindow::mnuReprintLab2_Click(main);
        // Two boxes a pass, one for each reprint entry; the schedule adds none. The Clear at the
        // top of the loop keeps the count from growing to four.
        ASSERT_EQ(Messages().size(), 2u);
        for (const ui::Prompt& m : Messages()) {
            EXPECT_EQ(m.text, "Please select patient.");
            EXPECT_EQ(m.icon, ui::Icon::Information);
            EXPECT_EQ(m.title, "Notification");
        }
    }
    EXPECT_TRUE(scheduler.shown.empty());
    EXPECT_TRUE(reprint.shown.empty());
}

TEST_F(InquiryMenu, AnEntryWhoseWindowIsNotBuiltDoesNothing)
{
    SetList({{"00001001", "000090001B", "SANTOS, JUAN REYES"}});
    Select("00001001", "000090001B");
    // No FakeWindow is created in this test, so these names have no registered window. The
    // handlers share one signature, which lets the braces form a list of plain function pointers.
    for (auto entry : {mainwindow::mnuMedCertificate_Click, mainwindow::mnuORSchedule_Click,
                       mainwindow::mnuReprintLab_Click, mainwindow::mnuTrauma_Click, mainwindow::mnuEdit_Click,
                       mainwindow::mnuAnatomical_Click, mainwindow::mnuRevoke_Click})
        entry(main);
    EXPECT_TRUE(prompts.Shown().empty());
    // The anatomical entry empties the selection before it shows its picker. Without a picker the
    // selection must survive.
    EXPECT_EQ(core::SelectedIdNum, "000090001B");
    // The edit entry sets this flag when the registration window opens, so it must stay false when
    // there is no such window to open.
    EXPECT_FALSE(core::RegOpenedFromMenu);
}

// ---- Tag and untag

TEST_F(InquiryMenu, UntagDeletesTheVisitsTagUnderTheSignedInColleagueAndLogsIt)
{
    // A different user from NURSE1, who made the tags, so the log row can show that the person who
    // signed in is recorded.
    session.AddUser("NURSE2", "pw2");
    db::Connection& conn = session.Conn();
    // Two visits are tagged and one is untagged. The second tag must remain, which proves that the
    // delete is limited to the current visit.
    for (const char* id : {"000090001B", "000090002B"})
        conn.Execute("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, Remarks, UserID) VALUES (?, GETDATE(), "
                     "'OR', 'NURSE1')",
                     {id});
    auto tags = [&](const QString& id) {
        return conn.OpenRecordset("SELECT COUNT(*) AS N FROM PATIENT_DATA..TBERFOROR WHERE IDNum = ?", {id})
            .Value("N")
            .toInt();
    };
    SetList({{"00001001", "000090001B", "SANTOS, JUAN REYES"}});
    Select("00001001", "000090001B");
    main.Menu("mnuTagOR")->setText("Untag as for Operation");

    // A cancelled sign-in deletes nothing and says nothing.
    prompts.OnModal(SignIn("", ""));
    mainwindow::mnuTagOR_Click(main);
    EXPECT_EQ(tags("000090001B"), 1);
    EXPECT_TRUE(Messages().empty());

    prompts.OnModal(SignIn("NURSE2", "pw2"));
    mainwindow::mnuTagOR_Click(main);
    EXPECT_EQ(tags("000090001B"), 0);
    EXPECT_EQ(tags("000090002B"), 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Patient was successfully untagged for operation.");
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Messages()[0].title, "Notification");
    db::Recordset log = conn.OpenRecordset(
        "SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs WHERE Remarks = 'Untagged for operation'");
    // Exactly one row after two clicks, so the cancelled attempt wrote no log either.
    ASSERT_EQ(log.RecordCount(), 1);
    EXPECT_EQ(log.Text("Idnum"), "000090001B");
    EXPECT_EQ(log.Text("UserID"), "NURSE2");
    EXPECT_EQ(log.Text("StationID"), "ER");
}

TEST_F(InquiryMenu, AFailedUntagShowsTheErrorBoxAndNeitherTheSuccessNorALogRow)
{
    session.AddUser("NURSE2", "pw2");
    db::Connection& conn = session.Conn();
    conn.Execute("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, Remarks, UserID) VALUES ('000090001B', "
                 "GETDATE(), 'OR', 'NURSE1')");
    // The tags are out of reach, so the delete fails.
    conn.Execute("ALTER TABLE PATIENT_DATA..TBERFOROR RENAME TO TBERFOROR_AWAY");
    SetList({{"00001001", "000090001B", "SANTOS, JUAN REYES"}});
    Select("00001001", "000090001B");
    main.Menu("mnuTagOR")->setText("Untag as for Operation");
    prompts.OnModal(SignIn("NURSE2", "pw2"));

    mainwindow::mnuTagOR_Click(main);

    // One message in total: the error box is there, and the success message did not follow it.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].text.endsWith("Please notify your IT department.")) << Messages()[0].text.toStdString();
    EXPECT_EQ(conn.OpenRecordset("SELECT COUNT(*) AS N FROM PATIENT_DATA..TBERFOROR_AWAY WHERE IDNum = '000090001B'")
                  .Value("N")
                  .toInt(),
              1);
    EXPECT_EQ(conn.OpenRecordset("SELECT COUNT(*) AS N FROM STATION..tbStationLogs WHERE Remarks = 'Untagged for "
                                 "operation'")
                  .Value("N")
                  .toInt(),
              0);
}

// ---- Trauma diagram

TEST_F(InquiryMenu, TraumaDiagramRefusesAPatientWithoutSexAndOtherwiseOpensForTheListRow)
{
    FakeWindow diagram("frmAnatomicalDiagram");
    // NULL here, whereas the anatomical sheet test uses an empty string; between them the two
    // tests cover both ways a sex can be missing.
    session.Conn().Execute("UPDATE PATIENT_DATA..TBMASTER SET Sex = NULL WHERE HospNum = '00001003'");
    // The second name is in mixed case, but the caption is expected in capitals, so a caption that
    // copied the row's text as it stands would fail.
    SetList({{"00001003", "000090009B", "REYES, JOSE LIM"}, {"00001002", "000090002B", "Santos, Maria Cruz"}});

    mainwindow::mnuTrauma_Click(main);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Please set patient's sex.");
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Messages()[0].title, "Warning");
    EXPECT_TRUE(diagram.shown.empty());

    // Moves the grid's current row without selecting a patient. No patient is selected in this
    // test, so the numbers passed to the diagram have to come from the row.
    main.PatientList()->mshflexList->setRow(2);
    mainwindow::mnuTrauma_Click(main);
    ASSERT_EQ(diagram.shown.size(), 1u);
    EXPECT_EQ(diagram.shown[0], (core::WindowValues{{"SetSex", "F"},
                                                    {"SetIDNum", "000090002B"},
                                                    {"SetHospNum", "00001002"},
                                                    {"Caption", "Trauma Diagram - SANTOS, MARIA CRUZ"}}));
}

TEST_F(InquiryMenu, AnatomicalSheetOpensThePickedPatientEvenWithoutSexAndLeavesNoPatientCurrent)
{
    session.Conn().Execute("UPDATE PATIENT_DATA..TBMASTER SET Sex = '' WHERE HospNum = '00001003'");
    QString pickHosp, pickId;
    // Acts as the user's pick by writing the two globals. The lambda captures by reference, so
    // giving `pickHosp` and `pickId` new values later changes the pick without registering the
    // window again. The checks inside run at the moment of showing and prove that the old
    // selection was emptied first.
    FakeWindow picker("frmRegisteredERPatient", [&](const core::WindowValues&) {
        EXPECT_TRUE(core::SelectedHospNum.isEmpty());
        EXPECT_TRUE(core::SelectedIdNum.isEmpty());
        core::SelectedHospNum = pickHosp;
        core::SelectedIdNum = pickId;
        return core::WindowValues{};
    });
    FakeWindow diagram("frmAnatomicalDiagram", [](const core::WindowValues&) {
        EXPECT_FALSE(core::SelectedIdNum.isEmpty()); // still current while the diagram shows
        return core::WindowValues{};
    });
    FakeWindow reprint("frmReprintLabForm");
    Select("00001001", "000090001B");

    // Closing the picker opens nothing.
    mainwindow::mnuAnatomical_Click(main);
    EXPECT_TRUE(diagram.shown.empty());

    pickHosp = "00001003";
    pickId = "000090009B";
    mainwindow::mnuAnatomical_Click(main);
    ASSERT_EQ(diagram.shown.size(), 1u);
    // The picker supplied two numbers and no name, so the name in the caption has to be looked up
    // by the handler. The empty sex is passed on and does not stop the entry, unlike in
    // mnuTrauma_Click.
    EXPECT_EQ(diagram.shown[0], (core::WindowValues{{"SetSex", ""},
                                                    {"SetIDNum", "000090009B"},
                                                    {"SetHospNum", "00001003"},
                                                    {"Caption", "Trauma Diagram - REYES, JOSE LIM"}}));
    EXPECT_TRUE(core::SelectedHospNum.isEmpty());
    EXPECT_TRUE(core::SelectedIdNum.isEmpty());
    EXPECT_TRUE(Messages().empty());

    // Until the list selects a patient again, the reprint asks for one.
    mainwindow::mnuReprintLab_Click(main);
    EXPECT_EQ(prompts.LastText(), "Please select patient.");
    EXPECT_TRUE(reprint.shown.empty());
}

// ---- Edit/Revoke Registration

TEST_F(InquiryMenu, EditRegistrationChecksTheERRegistrationOnlyWhenTheSettingIsOn)
{
    struct Case {
        bool settingOn;
        const char* hosp;
        const char* id;
        bool opens;
    } cases[] = {
        {true, "00001001", "000090001B", true},   // registered through the ER
        {true, "00001005", "000095005B", false},  // not registered through the ER
        {false, "00001005", "000095005B", true},  // the setting off: any out-patient visit
    };
    for (const Case& c : cases) {
        // Declared before the fake window, which keeps a pointer to it, so the list is destroyed
        // after the window.
        QStringList events;
        FakeWindow registration("frmRegister", {}, &events);
        prompts.Clear();
        ClearCurrentPatient();
        // Another patient is selected first. The checks after the click could not show that the
        // handler took over the list row if the right patient were current already.
        Select("00001002", "000090002B");
        core::NurseDisableERRegistrationIfOPD = c.settingOn;
        SetList({{c.hosp, c.id, "PATIENT"}});

        mainwindow::mnuEdit_Click(main);

        // The list row becomes the current patient either way.
        EXPECT_EQ(core::SelectedHospNum, c.hosp);
        EXPECT_EQ(core::SelectedIdNum, c.id);
        EXPECT_EQ(core::RegOpenedFromMenu, c.opens) << c.id;
        if (c.opens) {
            // The unload must come before the showing, so the registration window starts afresh
            // instead of keeping what it held.
            EXPECT_EQ(events, (QStringList{"close frmRegister", "show frmRegister"}));
            ASSERT_EQ(registration.shown.size(), 1u);
            EXPECT_EQ(registration.shown[0], (core::WindowValues{{"Check_OPDExist", true}}));
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_TRUE(events.isEmpty());
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text,
                      "Can't edit patient's information. The patient was not registered using the ER module.");
            EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
            EXPECT_EQ(Messages()[0].title, "Notification");
        }
    }
}

// ---- Revoke Discharge

TEST_F(InquiryMenu, RevokeDischargeNeedsASupervisorAndReReadsTheCurrentPatientEitherWay)
{
    session.AddUser("SUPER2", "pw3");
    SetRights(session.Conn(), "SUPER2", "|1|29");
    components::clsPatientSearch search;
    QString appServer;
    ASSERT_TRUE(search.InitConnection(session.Conn(), appServer));
    // The global keeps a plain pointer and does not own the object, so `search` has to live until
    // the handler calls are over.
    core::PatientSearch = &search;
    FakeWindow revoke("frmRevokeDischarge");

    struct Case {
        const char* supervisor; // empty: the sign-in is cancelled
        const char* idNum;
        bool revokes;
    } cases[] = {{"", "000090004B", false}, {"SUPER2", "000090004B", true}, {"", "000080001", false}};
    for (const Case& c : cases) {
        // Emptied before each case. The first two cases use the same visit number, so a value left
        // from the first would hide a missing re-read in the second.
        search.PatientClass.clsOutPatient.Clear();
        search.Admission.Clear();
        // The fake adds up its showings over the cases, so the check uses the difference. For the
        // three cases it is 0, 1 and 0.
        const std::size_t before = revoke.shown.size();
        // The hospital number stays empty, so the re-read has to work from the visit number alone.
        Select("", c.idNum);
        QString heading;
        prompts.OnModal(SignIn(c.supervisor, "pw3", &heading));

        mainwindow::mnuRevoke_Click(main);

        // `heading` starts empty in each case and is filled by the supervisor dialog alone, so
        // this also proves that the dialog was shown, even when it was cancelled.
        EXPECT_EQ(heading, "Please sign-in to revoke discharge record.");
        EXPECT_EQ(revoke.shown.size() - before, c.revokes ? 1u : 0u) << c.supervisor;
        if (QString(c.idNum).endsWith('B'))
            EXPECT_EQ(search.PatientClass.clsOutPatient.IDNumber, c.idNum);
        else
            EXPECT_EQ(search.Admission.IDNumber, c.idNum);
    }
}

// ---- Statement of account

struct SoaCalls {
    int connections = 0;
    int viewers = 0;
    QStringList connectedWith;
    QStringList shown; // AdmissionNumber, HospitalNumber, UserID, UserName, ShowSOA's argument
};

class FakeConnection : public components::clsOpenConnection {
public:
    FakeConnection(SoaCalls& calls, bool answer) : calls_(calls), answer_(answer) {}
    bool EstablishedConnection(const QString& serverName, const QString& databaseName) override
    {
        calls_.connectedWith = {serverName, databaseName};
        return answer_;
    }

private:
    SoaCalls& calls_;
    bool answer_;
};

class FakeViewer : public components::clsSOA {
public:
    explicit FakeViewer(SoaCalls& calls) : calls_(calls) {}
    void ShowSOA(const QString& visitNumber) override
    {
        // Reads the properties at the moment of the call, so a handler that set them after ShowSOA
        // would leave them out of the record.
        calls_.shown = {AdmissionNumber(), HospitalNumber(), UserID(), UserName(), visitNumber};
    }

private:
    SoaCalls& calls_;
};

// Registers factories for the two library objects under the names the handler asks for. `connects`
// in Install is the answer that the fake connection gives. A test calls Install after setting the
// rights or the selection, but in any case before the click.
class StatementOfAccount : public InquiryMenu {
protected:
    void Install(bool connects)
    {
        // Both registrations are undone before new ones are made, in the reverse of the order in
        // which they were set up. Assigning straight to the pointers would build the new
        // registration first and then destroy the old one, whose undoing would hit the new one.
        viewer_.reset();
        connection_.reset();
        connection_ = std::make_unique<mainwindow::ScopedComponent>("Tarpex.clsOpenConnection", [this, connects] {
            ++calls.connections;
            // std::any gives a value back just under the exact type it was stored with. The
            // pointer is therefore converted to the base class first; a shared_ptr to
            // FakeConnection would not be found by a cast to the interface's pointer.
            return std::any(std::shared_ptr<components::clsOpenConnection>(std::make_shared<FakeConnection>(calls, connects)));
        });
        viewer_ = std::make_unique<mainwindow::ScopedComponent>("Tarpex.clsSOA", [this] {
            ++calls.viewers;
            return std::any(std::shared_ptr<components::clsSOA>(std::make_shared<FakeViewer>(calls)));
        });
    }
    // Declared before the registrations, so it is destroyed after them and the factories, which
    // count into it, do not outlive it.
    SoaCalls calls;
    std::unique_ptr<mainwindow::ScopedComponent> connection_, viewer_;
};

TEST_F(StatementOfAccount, WithoutRight19NothingIsCreated)
{
    // Holds the neighbours 18 and 20 but not 19, so the refusal depends on that exact number.
    SetRights(session.Conn(), "NURSE1", "|1|18|20");
    Install(true);
    Select("00001001", "000090001B");
    mainwindow::mnuSOA_Click(main);
    EXPECT_EQ(prompts.LastText(), "Sorry, you don't have access right to View Statement Of Account.");
    // The counters rise inside the factories, so zero means that the right is checked before
    // either object is created.
    EXPECT_EQ(calls.connections + calls.viewers, 0);
}

TEST_F(StatementOfAccount, TheLibraryGetsTrimmedNumbersAndNoPasswordAndEachUseHasItsOwnObjects)
{
    SetRights(session.Conn(), "NURSE1", "|1|19");
    Install(true);
    Select(" 00001001 ", " 000090001B ");
    mainwindow::mnuSOA_Click(main);
    mainwindow::mnuSOA_Click(main);
    // The list has two entries, the server and the database, since the connection call takes
    // nothing else.
    EXPECT_EQ(calls.connectedWith, (QStringList{session.User().ServerName(), session.User().Database()}));
    // The visit number appears twice: first as the viewer's property, last as the argument of
    // ShowSOA. Both are expected without the blanks.
    EXPECT_EQ(calls.shown, (QStringList{"000090001B", "00001001", session.User().EmployeeCode(),
                                        session.User().EmployeeName(), "000090001B"}));
    // Two clicks, two objects of each kind: nothing is kept from the first use for the second.
    EXPECT_EQ(calls.connections, 2);
    EXPECT_EQ(calls.viewers, 2);
    EXPECT_TRUE(Messages().empty()) << prompts.LastText().toStdString();
}

TEST_F(StatementOfAccount, AFailedConnectionOrAMissingLibraryEndsTheEntryAndKeepsTheProgramRunning)
{
    SetRights(session.Conn(), "NURSE1", "|1|19");
    Select("00001001", "000090001B");
    // A window that was not shown reports itself as not visible, so the later checks that the
    // program keeps running would fail from the start without this.
    main.show();
    Install(false);
    mainwindow::mnuSOA_Click(main);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Unable to initialize Pelquin.Dll");
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(Messages()[0].title, "Notification");
    EXPECT_TRUE(calls.shown.isEmpty());
    EXPECT_TRUE(main.isVisible());

    prompts.Clear();
    viewer_.reset(); // the registration goes back before the next one replaces it
    // An empty factory stands for a library that cannot create the object. The connection
    // registered above still answers false, yet the last message expected is the one about the
    // viewer.
    viewer_ = std::make_unique<mainwindow::ScopedComponent>("Tarpex.clsSOA", mainwindow::ComponentFactory{});
    mainwindow::mnuSOA_Click(main);
    EXPECT_EQ(prompts.LastText(), "Cannot create object Tarpex.clsSOA. Register this DLL.");
    EXPECT_TRUE(main.isVisible());
    // The main window must still be the registered one after both failures, not merely visible.
    EXPECT_EQ(mainwindow::MainMenu(), &main);
}

} // namespace
