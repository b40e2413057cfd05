// The chart's doors: each action button's and function key's right, the gates in front of the charge, request,
// discharge-order and cash-assessment windows, the values the windows are opened with, the statement of account and
// the ICD-10 search.

#include "ChartFixture.h"

#include "chart/ChartHeader.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modReports.h"
#include "core/modSettings.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Error.h"
#include "platform/reports/Report.h"
#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QTimer>

using chart::frmFinal;
using testsupport::ChartTest;
namespace keys = core::keys;
namespace windows = core::windows;

namespace {

// The two demo visits the cases run on, each with its own visit number and hospital number. The
// pairs must stay together, because the windows receive both numbers and the tests compare each
// with the visit the chart was opened on.
const QString Admission = QStringLiteral("000080001");
const QString AdmissionHosp = QStringLiteral("00001003");
const QString OutPatient = QStringLiteral("000090001B");
const QString OutPatientHosp = QStringLiteral("00001001");

// Shared by the charge gate, the request gates and the moved-list test. It is compared character
// for character, including the blank before the first line break, so a change of wording in the
// program must be made here too.
const QString ClosedAccount = QStringLiteral(
        "The patient's account has already been closed. \n\nIf you have transactions to make, please notify the "
        "Billing staff immediately for further instructions.");

// Windows virtual key codes, which Form_KeyDown takes, not Qt::Key values. F5 is 116 on the same
// scale and is written out where it is used.
constexpr int F6 = 117, F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122;

class ChartDoors : public ChartTest {
protected:
    ChartDoors() : ChartTest(true) {}

    // The base class sets up first, then leftovers are removed. Several cases expect CurrentReport
    // to be null without having touched it themselves, so the report values have to be cleared
    // before each test.
    void SetUp() override
    {
        ChartTest::SetUp();
        core::ResetReportValues();
        // The demo visits start without discharge notices and without pending requests; a case adds its own.
        Exec("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
        // A request counts as pending while its status is NULL, empty or only blanks; ISNULL and
        // the trims bring the three forms to one. Marking them 'X' leaves no pending request
        // except those a case adds through PendingRequest.
        Exec("UPDATE STATION..TBNURSECOMMUNICATIONFILE SET RECORDSTATUS = 'X' "
             "WHERE LTRIM(RTRIM(ISNULL(RECORDSTATUS, ''))) = ''");
    }
    // Runs against the order of SetUp: report viewers and report values go first, and the base
    // class takes down its own things last.
    void TearDown() override
    {
        testsupport::DeleteWindowsNamed({QStringLiteral("frmReportViewer")});
        core::ResetReportValues();
        ChartTest::TearDown();
    }

    // Replaces the whole rights string of the demo user, so rights not listed are lost. The case
    // that uses it calls it before the chart is opened.
    void Rights(const QString& rights)
    {
        Exec(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE1'"),
             {rights});
    }
    // One setting column of the hospital's or the nursing settings' row, in force at once.
    void Setting(const QString& table, const QString& column, const QVariant& value)
    {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text
        // and only the value is bound. There is no WHERE clause: every row of the settings table
        // gets the value. The reload afterwards makes the program see it, since the row alone
        // would not change settings already loaded.
        Exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, column), {value});
        core::LoadHospitalSettings();
    }
    void NurseSetting(const QString& column, bool on) { Setting("STATION..tbNursing_Settings", column, on ? 1 : 0); }
    void HospSetting(const QString& column, bool on) { Setting("PATIENT_DATA..tbHospitalInfo", column, on ? 1 : 0); }

    // The chart of the demo admission or out-patient visit, its header as the loader leaves it and the patient
    // look-up on its record; the request lists' rebuild counted.
    frmFinal& OpenChart(bool admission, bool inPatientList)
    {
        // Opens the chart and brings the header and the shared look-up into a known state. The
        // reference stays good until the case deletes the chart, which the loops do at the end of
        // each round.
        const QString id = admission ? Admission : OutPatient;
        const QString hosp = admission ? AdmissionHosp : OutPatientHosp;
        frmFinal& w = Open(hosp, id, 0, inPatientList);
        Settle();
        // Fourteen of the sixteen header boxes; the visit number and hospital number are not set
        // here because opening the chart supplies them. They are filled after Settle(), so they
        // hold these texts whatever the opening put there. The blank at the end of the diagnosis
        // is meant: cases check that it is handed on untrimmed.
        const std::pair<QLineEdit*, const char*> header[] = {
                {w.txtPatient, "REYES, ANA CRUZ"}, {w.txtDoctor1, "DR. ONE"},   {w.txtDoctor2, "DR. TWO"},
                {w.txtDoctor3, "DR. THREE"},       {w.txtDateAdmitted, "03/05/2024 02:07:09 PM"},
                {w.txtDateDischarged, ""},         {w.txtDob, "01/02/1980"},    {w.txtRoom, "201"},
                {w.txtAge, "44"},                  {w.txtSex, "F"},             {w.txtBloodType, "O+"},
                {w.txtStatus, "MARRIED"},          {w.txtAdiet, "SOFT DIET"},   {w.txtDiagnosis, "PNEUMONIA "}};
        for (const auto& [box, text] : header)
            box->setText(QString::fromLatin1(text));
        // The look-up belongs to the patient list and is shared with the chart. Here it is put on
        // the chart's own visit; cases about a list that has moved on load another patient into it
        // afterwards.
        if (admission)
            search_.ValidateAdmission(id);
        else
            search_.PatientClass.clsOutPatient.OpenOutPatient(id, hosp);
        search_.ValidatePatient(hosp);
        // Replaces the rebuild by a counter, so the real one does not run when a door asks for it.
        // It is hooked in after the opening, so rebuilds made while the chart loads are not
        // counted.
        w.procs.Get_CanPenProc = [this] { ++rebuilds; };
        return w;
    }
    // Calls the click handler itself instead of clicking the button. A disabled button therefore
    // does not stop it, which lets a case check that the handler holds back on its own.
    static void Press(frmFinal& w, frmFinal::Door door) { w.procs.cmdNextPatient_Click(door); }
    // Calls the form's key handler directly with a virtual key code and no shift state, passing by
    // Qt's event delivery. The route from a real key event is tested once, in
    // TheFunctionKeysReachTheDoorsThroughTheWindow.
    static void Key(frmFinal& w, int code)
    {
        int keyCode = code;
        w.procs.Form_KeyDown(keyCode, 0);
    }
    // Names in the order the windows were called, repeats included. A cash assessment launch
    // appears twice, because the window is first asked about unsaved rows and then shown.
    QStringList ShownNames() const
    {
        QStringList names;
        for (const auto& [name, values] : shown)
            names << name;
        return names;
    }
    // Searches from the newest call backwards, so after a query followed by a showing it returns
    // the values of the showing. A window never called gives an empty map, whose values all read
    // as empty text; a check for an empty value needs a contains() beside it.
    core::WindowValues LastValues(const QString& name) const
    {
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            if (it->first == name)
                return it->second;
        return {};
    }
    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts_); }
    QStringList Texts() const { return prompts_.Texts(); }
    // Clears what was recorded, not the database, the settings or the current report. Called after
    // OpenChart, it keeps anything shown during the opening out of the counts.
    void Reset()
    {
        shown.clear();
        prompts_.Clear();
        rebuilds = 0;
    }

    // The visit's account closed, a department's clearance, a request still pending.
    void CloseAccount(bool admission)
    {
        // A billing date on the visit is what closes the account. Admissions and out-patient
        // visits live in different tables, so the flag chooses both the table and the number.
        Exec(admission ? QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = ?")
                       : QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ?"),
             {admission ? Admission : OutPatient});
    }
    // The department is the code the gate looks for, such as "ER" for charges, "PH" for medicines
    // or "CS" for supplies.
    void Clear(const QString& id, const QString& department)
    {
        Exec(QStringLiteral("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) "
                            "VALUES (?, ?, GETDATE())"),
             {id, department});
    }
    // Status NULL makes the row pending. Call it after SetUp, which marks all pending rows as
    // done. The description may be empty, and the row still has to count.
    void PendingRequest(const QString& id, const QString& description)
    {
        Exec(QStringLiteral("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, Description, "
                            "RECORDSTATUS) VALUES (?, '', 'LB', ?, NULL)"),
             {id, description});
    }
    // Status 'F' marks the notice as final. By itself it blocks nothing: requests are refused only
    // when NoRequestingAfterFinalNotice is on as well.
    void FinalNotice(const QString& id)
    {
        Exec(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES (?, 'F')"), {id});
    }
    // The out-patient visit's account with a company whose visits are not classified "A".
    void ChargeClassification()
    {
        // The visit takes its class from the company its account number points to. A case in a
        // loop must undo both statements afterwards: delete company 'CP' and set AccountNum back
        // to HospNum, which makes the visit a personal account again.
        Exec(QStringLiteral("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('CP', 'CORP', 'P')"));
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'CP' WHERE IdNum = ?"), {OutPatient});
    }

    // Number of times the chart asked for its request lists to be rebuilt since the last Reset().
    int rebuilds = 0;
};

// ---- Rights

TEST_F(ChartDoors, EachDoorWithoutItsRightShowsItsRefusalAndOpensNothing)
{
    // With the windows in place, an empty record can only come from the refusal; a door without a
    // registered window would open nothing anyway. The windows of F6 and F7 are not among those of
    // the buttons, so they are added separately.
    StandInDoorWindows();
    StandIn(windows::frmPHEntry);
    StandIn(windows::frmCSREntry);
    struct Case {
        std::function<void(frmFinal&)> press;
        const char* refusal;
    };
    // A button and its function key can word the same refusal differently: "request medicines."
    // for the button, "Request Medicines." for F6. The discharge order uses one text for both. The
    // comparison is exact, so the capitals matter.
    const Case cases[] = {
        {[](frmFinal& w) { Press(w, frmFinal::DoorPharmacy); }, "Sorry, you don't have access right to request medicines."},
        {[](frmFinal& w) { Press(w, frmFinal::DoorCentralSupply); },
         "Sorry, you don't have access right to request Central Supplies."},
        {[](frmFinal& w) { Press(w, frmFinal::DoorChangeDiet); }, "Sorry, you don't have access right to post New Diet."},
        {[](frmFinal& w) { Press(w, frmFinal::DoorPostCharges); }, "Sorry, you don't have access right to Post Charges."},
        {[](frmFinal& w) { Press(w, frmFinal::DoorDischargeOrder); },
         "Sorry, you don't have access right to send clearance/Discharge Order."},
        {[](frmFinal& w) { Press(w, frmFinal::DoorCashAssessment); },
         "Sorry, you don't have access right for Assessment Entry."},
        {[](frmFinal& w) { Key(w, F6); }, "Sorry, you don't have access right to Request Medicines."},
        {[](frmFinal& w) { Key(w, F7); }, "Sorry, you don't have access right to request from Central Supplies."},
        {[](frmFinal& w) { Key(w, F9); }, "Sorry, you don't have access right to send clearance/Discharge Order."},
        {[](frmFinal& w) { Key(w, F11); }, "Sorry, you don't have access right to View Statement Of Account."},
    };
    // Leaves the user two rights, neither of which lets any of the ten cases through.
    Rights("|4|5");
    frmFinal& w = OpenChart(true, true);
    for (const Case& c : cases) {
        // One chart serves all cases, so the record is emptied before each one; otherwise the
        // count of exactly one message would fail from the second case on.
        Reset();
        c.press(w);
        ASSERT_EQ(Messages().size(), 1u) << c.refusal;
        EXPECT_EQ(Messages()[0].text, c.refusal);
        EXPECT_EQ(Messages()[0].title, "Notification");
        EXPECT_EQ(Messages()[0].icon, ui::Icon::Information);
        EXPECT_TRUE(shown.isEmpty()) << c.refusal;
        // Of use for F11, which prepares a report instead of opening a window: a refused statement
        // must leave no report behind.
        EXPECT_EQ(core::CurrentReport, nullptr);
    }
}

TEST_F(ChartDoors, DoorsAndKeysWhoseWindowIsNotBuiltDoNothing)
{
    // The chart's own dialogs are built with it: take them out for this test.
    for (int door = 0; door < frmFinal::DoorCount; ++door)
        core::UnregisterWindow(frmFinal::DoorWindow(frmFinal::Door(door)));
    // Opened only after the windows have been taken out, so that the chart comes up with none of
    // them available.
    frmFinal& w = OpenChart(true, true);
    for (int door = 0; door < frmFinal::DoorCount; ++door) {
        EXPECT_FALSE(w.cmdNextPatient[std::size_t(door)]->isEnabled()) << door;
        // The button was just found disabled, but Press goes straight to the handler, which must
        // find out for itself that there is no window and stay silent.
        Press(w, frmFinal::Door(door));
    }
    // F10 and F11 are left out because they lead to the ICD-10 search and the statement of
    // account, not to a window a button opens.
    for (int key : {F6, F7, F9})
        Key(w, key);
    w.procs.CSR();
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
    // Without a window nothing can have changed, so the request lists are not rebuilt either.
    EXPECT_EQ(rebuilds, 0);
}

// Sends a real Qt key event to a text box inside the chart. It passes only if the chart sees keys
// while a child has the focus and turns Qt::Key_F7 into code 118. sendEvent delivers at once, so
// the result can be checked on the next line.
TEST_F(ChartDoors, TheFunctionKeysReachTheDoorsThroughTheWindow)
{
    StandIn(windows::frmCSREntry);
    frmFinal& w = OpenChart(true, true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(w.txtPatient, &press);
    EXPECT_EQ(ShownNames(), QStringList{windows::frmCSREntry});
    // F5 runs the chart's loader again.
    Key(w, 116);
    // The running timer is the sign that the loader was started again; the load itself is not
    // awaited here.
    EXPECT_TRUE(w.Timer1->isActive());
}

// ---- The charge gate

TEST_F(ChartDoors, ChargeGateRefusesInItsOrderAndOpensThePreparedChargeWindow)
{
    // Each case starts from an open account, puts obstacles in the way and presses the same
    // button. The admission is judged by its OkeyER flag, the out-patient visit by its
    // classification.
    StandInDoorWindows();
    struct Case {
        const char* name;
        bool admission;
        std::function<void()> arrange;
        QString refusal; // empty: the window opens
    };
    // These texts mirror the program's own spacing, such as the blanks inside "( ER Charges )".
    // The request gates have similar sentences with other spacing and wording, so they are not
    // shared.
    const QString cleared = "Patient is already cleared by (ER Department). If you have charges to make, notify the "
                            "Billing staff immediately for further instructions.";
    const QString cashBasis = "The patient's account has been placed under cash basis for ( ER Charges ) by the "
                              "Billing Officer. Please advise the patient/watcher to see the Billing staff "
                              "immediately for further instructions.";
    const QString opdCash = "The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment Entry "
                            "option to enter charges.";
    // The first case sets two obstacles at once, and the one reported shows the order: clearance
    // before closed account. "OPD cash" arranges nothing because the demo visit is a cash visit as
    // it stands. DisableERCash lifts the cash refusal for both kinds of visit.
    const Case cases[] = {
        {"cleared and closed: cleared first", true, [&] { Clear(Admission, "ER"); CloseAccount(true); }, cleared},
        {"closed", true, [&] { CloseAccount(true); }, ClosedAccount},
        {"cash basis", true, [&] { Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 0"); }, cashBasis},
        {"cash basis with DisableERCash", true,
         [&] { Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 0"); NurseSetting("DisableERCash", true); }, {}},
        {"OPD cash", false, [] {}, opdCash},
        {"OPD cash with DisableERCash", false, [&] { NurseSetting("DisableERCash", true); }, {}},
        {"OPD cash allowed to post", false, [&] { HospSetting("isAllowERPostChargesIfCashBasis", true); }, {}},
        {"OPD charge", false, [&] { ChargeClassification(); }, {}},
        {"admission on credit", true, [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every obstacle is taken away again before the next one is arranged, so no case inherits
        // from the one before. The chart is opened after the arranging and so loads the arranged
        // data.
        Exec("DELETE FROM STATION..tbNurseDepartmentClearance");
        Exec("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL");
        Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 1");
        NurseSetting("DisableERCash", false);
        HospSetting("isAllowERPostChargesIfCashBasis", false);
        c.arrange();
        frmFinal& w = OpenChart(c.admission, c.admission);
        Reset();
        Press(w, frmFinal::DoorPostCharges);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
            EXPECT_EQ(ShownNames(), QStringList{windows::frmCharge});
        } else {
            EXPECT_EQ(Texts(), QStringList{c.refusal});
            EXPECT_TRUE(shown.isEmpty());
        }
        // This is the free function that returns the open chart, not the fixture's OpenChart.
        // Deleting it makes the next round build a new chart on the new data.
        delete chart::OpenChart();
        // Undoes ChargeClassification. It runs after every case, since it does no harm where no
        // such company was added.
        Exec("DELETE FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = 'CP'");
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = HospNum");
    }
}

// Opens both windows from one chart and compares what each was handed: the departments, the
// station's code and the header texts.
TEST_F(ChartDoors, ChargeAndAssessmentWindowsGetTheDepartmentsTheStationAndTheSixteenHeaderBoxes)
{
    StandInDoorWindows();
    frmFinal& w = OpenChart(true, true);
    // The list's current row is another patient's: the chart's own header names the patient.
    core::SelectedIdNum = "000080002";
    // Together with the lines around it, this makes the list's values contradict the chart in
    // visit, hospital number and kind of patient. A window filled from these globals would show
    // the wrong patient and fail the header check below.
    core::SelectedHospNum = "00001007";
    core::InOutPatient = "O";
    Press(w, frmFinal::DoorPostCharges);
    Press(w, frmFinal::DoorClinicalAssessment);
    ASSERT_EQ(ShownNames(), (QStringList{windows::frmCharge, windows::frmAssessmentClinical}));

    const core::WindowValues charge = LastValues(windows::frmCharge);
    EXPECT_EQ(charge.value(keys::Caption).toString(), "POST CHARGES");
    EXPECT_EQ(charge.value(keys::lblDeptCode).toString(), "ER");
    // Each department travels as a pair of code and name. The size is asserted first because
    // first() and last() need a list that is not empty.
    const QVariantList departments = charge.value(keys::Departments).toList();
    ASSERT_EQ(departments.size(), 10);
    EXPECT_EQ(departments.first().toStringList(), (QStringList{"LB", "LABORATORY"}));
    EXPECT_EQ(departments.last().toStringList(), (QStringList{"MD", "DOCTORS FEE"}));
    // The sixteen boxes: the fourteen that OpenChart filled, plus the visit number and hospital
    // number the chart was opened with.
    const std::pair<QString, QString> header[] = {
            {keys::txtPatient, "REYES, ANA CRUZ"}, {keys::txtDoctor1, "DR. ONE"}, {keys::txtDoctor2, "DR. TWO"},
            {keys::txtDoctor3, "DR. THREE"},       {keys::txtId, Admission},     {keys::txtPno, AdmissionHosp},
            {keys::txtDateAdmitted, "03/05/2024 02:07:09 PM"}, {keys::txtDateDischarged, ""},
            {keys::txtDob, "01/02/1980"},          {keys::txtRoom, "201"},       {keys::txtAge, "44"},
            {keys::txtSex, "F"},                   {keys::txtBloodType, "O+"},   {keys::txtStatus, "MARRIED"},
            {keys::txtAdiet, "SOFT DIET"},         {keys::txtDiagnosis, "PNEUMONIA "}};
    for (const auto& [key, text] : header) {
        EXPECT_EQ(charge.value(key).toString(), text) << key.toStdString();
        // Needed for the empty discharge date: a missing key also reads as empty text, so
        // comparing the text alone would not notice that the box was left out.
        EXPECT_TRUE(charge.contains(key)) << key.toStdString();
    }

    const core::WindowValues assessment = LastValues(windows::frmAssessmentClinical);
    EXPECT_EQ(assessment.value(keys::lblDeptCode).toString(), "ER");
    EXPECT_EQ(assessment.value(keys::txtDiagnosis).toString(), "PNEUMONIA ");
    // Ten departments less "PH" and "CS" makes eight.
    EXPECT_EQ(assessment.value(keys::Departments).toList().size(), 8) << "without pharmacy and central supply";
}

TEST_F(ChartDoors, ADatabaseErrorInADoorShowsTheErrorBoxAndOpensNoWindow)
{
    StandInDoorWindows();
    // The demo admission is on credit, so the cash assessment would be refused before it came to
    // the missing table. This setting lets every patient pay cash and so clears the way to the
    // database error.
    HospSetting("isAllowERCashIfPostCharge", true);
    frmFinal& w = OpenChart(true, true);
    // Dropped after the chart is open, so the error arises in the door and not in the opening.
    Exec("DROP TABLE PATIENT_DATA..tbERChargingCode");
    for (const auto door : {frmFinal::DoorPostCharges, frmFinal::DoorCashAssessment}) {
        Reset();
        Press(w, door);
        ASSERT_EQ(Messages().size(), 1u) << door;
        EXPECT_TRUE(Messages()[0].text.endsWith("Please notify your IT department.")) << door;
        // Stricter than it looks for the cash assessment: even its question about unsaved rows
        // would be recorded, so the error must stop the launch before the window is called at all.
        EXPECT_TRUE(shown.isEmpty()) << door << ": " << ShownNames().join(',').toStdString();
    }
}

// ---- The request gates

TEST_F(ChartDoors, RequestGatesReportTheClosedAccountFirstAndTestCreditOnlyForAdmissions)
{
    // F6 and F7 pass through the same series of checks with their own department, flag and
    // wording, so one table of cases is run for both.
    StandIn(windows::frmPHEntry);
    StandIn(windows::frmCSREntry);
    struct Gate {
        int key;
        const char* window;
        const char* department;
        // Name of the admission's credit column for this department; it is put into the SQL text,
        // and 0 means cash basis.
        const char* flag;
        QString cleared;
        QString cashBasis;
    };
    const QString tail = " immediately for further instructions.";
    const QString advise =
            "Please advise the patient/watcher to see the Billing staff immediately for further instructions.";
    // The two departments do not share their sentences: one says "notify", the other "please
    // notify", and only one has blanks inside the brackets. That is why whole texts are kept here
    // instead of a pattern.
    const Gate gates[] = {
        {F6, "frmPHEntry", "PH", "OkeyPH",
         "Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing staff" + tail,
         "The patient's account has been placed under cash basis for (Pharmacy Charges) by the Billing Officer. " + advise},
        {F7, "frmCSREntry", "CS", "OkeyCS",
         "Patient is already cleared by (Central Supply Department). If you have requests to make, please notify the "
         "Billing staff" + tail,
         "The patient's account has been placed under cash basis for ( Central Supply Charges ) by the Billing "
         "Officer. " + advise},
    };
    const QString finalNotice = "Final discharge order was already sent for REYES, ANA CRUZ.\r\n\r\nYou have to revoke "
                                "the discharge order to send additional requests.";
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.window);
        // Declared inside the loop because the cases capture the current gate, whose department,
        // flag and texts they use.
        struct Case {
            const char* name;
            bool admission;
            std::function<void()> arrange;
            QString refusal;
        };
        // The order here is the reverse of the charge gate: with both obstacles present, the
        // closed account is reported and not the clearance. The two cases with a final notice
        // differ only in the setting, which shows that the notice alone refuses nothing.
        const Case cases[] = {
            {"closed and cleared: closed first", true, [&] { CloseAccount(true); Clear(Admission, g.department); },
             ClosedAccount},
            {"cleared", true, [&] { Clear(Admission, g.department); }, g.cleared},
            {"final notice with the setting", true,
             [&] { FinalNotice(Admission); NurseSetting("NoRequestingAfterFinalNotice", true); }, finalNotice},
            {"final notice without it", true, [&] { FinalNotice(Admission); }, {}},
            {"admission on cash basis", true,
             [&] { Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = 0").arg(g.flag)); }, g.cashBasis},
            {"out-patient whatever the admission's flag", false, [] {}, {}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Exec("DELETE FROM STATION..tbNurseDepartmentClearance");
            Exec("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
            Exec("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL");
            // Both flags are put back in each round, so the case of one department cannot leave
            // the other on cash basis.
            Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 1, OkeyCS = 1");
            NurseSetting("NoRequestingAfterFinalNotice", false);
            c.arrange();
            frmFinal& w = OpenChart(c.admission, c.admission);
            // Puts the look-up's admission on cash basis while the chart shows an out-patient. The
            // request must still go through, as these flags say nothing about an out-patient
            // visit. It has to follow OpenChart, which fills the look-up.
            if (!c.admission)
                search_.Admission.OkeyPH = search_.Admission.OkeyCS = false; // another patient's admission
            Reset();
            Key(w, g.key);
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
                EXPECT_EQ(ShownNames(), QStringList{g.window});
                EXPECT_EQ(rebuilds, 1) << "the request lists are rebuilt after the window";
            } else {
                EXPECT_EQ(Texts(), QStringList{c.refusal});
                EXPECT_TRUE(shown.isEmpty());
                // A refusal changes no request, so no rebuild is asked for. The discharge order
                // differs: it rebuilds the lists even when pending requests make it refuse.
                EXPECT_EQ(rebuilds, 0);
            }
            delete chart::OpenChart();
        }
    }
}

// F6 opens the entry window directly, while the two buttons open the request menu. All three must
// be handed the visit and hospital number of the chart.
TEST_F(ChartDoors, MedicineEntryAndTheRequestMenusGetTheChartsPatient)
{
    StandInDoorWindows();
    StandIn(windows::frmPHEntry);
    // Sets the flag behind the notice about the patient's own medicines. Three windows are opened
    // below, but the notice appears only once.
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET PatientsMed = 1 WHERE IDNum = ?", {Admission});
    frmFinal& w = OpenChart(true, true);
    Key(w, F6);
    Press(w, frmFinal::DoorPharmacy);
    Press(w, frmFinal::DoorCentralSupply);
    // The own-medicines notice is only a notice: the menu still opens.
    EXPECT_EQ(Texts(), QStringList{"Records indicate that this medicine is already under patient's medicine."});
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].second.value(keys::IdNum).toString(), Admission);
    EXPECT_EQ(shown[0].second.value(keys::HospNum).toString(), AdmissionHosp);
    EXPECT_EQ(shown[0].second.value(keys::txtPatient).toString(), "REYES, ANA CRUZ");
    EXPECT_EQ(shown[1].first, windows::frmPharmacyRequest);
    // Compares the whole map, so an additional value would fail too. The pharmacy and central
    // supply buttons open the same menu window, and SetRevenue, "PH" or "CS", tells it which one
    // was pressed.
    EXPECT_EQ(shown[1].second, (core::WindowValues{{keys::IdNum, Admission}, {keys::HospNum, AdmissionHosp},
                                                   {keys::SetRevenue, "PH"}}));
    EXPECT_EQ(shown[2].second.value(keys::SetRevenue).toString(), "CS");
    // One rebuild after each of the three windows.
    EXPECT_EQ(rebuilds, 3);
}

// ---- Discharge order

TEST_F(ChartDoors, DischargeOrderIsRefusedWhileARequestIsPendingEvenWithAnEmptyDescription)
{
    // One chart is used for both halves: first refused with a pending request, then opened once
    // that request is marked done.
    StandInDoorWindows();
    // The empty description checks that the gate looks for the row itself. A test for a non-empty
    // description would overlook this request.
    PendingRequest(Admission, "");
    frmFinal& w = OpenChart(true, true);
    Press(w, frmFinal::DoorDischargeOrder);
    EXPECT_EQ(Texts(), QStringList{"You can`t send discharge order at this time. There are still pending requests."});
    EXPECT_TRUE(shown.isEmpty());
    // The lists are rebuilt although nothing was opened, so that the nurse sees the requests that
    // hold the order back.
    EXPECT_EQ(rebuilds, 1);

    Exec("UPDATE STATION..TBNURSECOMMUNICATIONFILE SET RECORDSTATUS = 'X'");
    Reset();
    // Written after the chart was opened, so the chart's own record still has no billing date at
    // this moment. It also shows that a closed account does not stop a discharge order.
    Exec("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = ?", {Admission});
    Press(w, frmFinal::DoorDischargeOrder);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(ShownNames(), QStringList{windows::frmHBPS});
    // The date can only have reached the chart's record by a new read after the window, since it
    // was empty when the chart loaded.
    EXPECT_TRUE(w.Part<chart::ChartHeader>()->Patient().Admission.BillingDate.isValid())
        << "the chart's record of its visit is read again afterwards";
}

TEST_F(ChartDoors, F9OpensTheDischargeOrderOnlyWhereButtonSixIsOnAndF8DoesNothing)
{
    // For the in-patient list only ERHideClearanceIn decides: opens when it is off. For the other
    // list EnableDischargeOrderOPD decides: opens when it is on. Row four shows that the OPD
    // parameter does not help an in-patient chart whose clearance is hidden.
    struct Case {
        bool inPatientList;
        bool hideClearanceIn;
        bool enableOPD;
        bool opens;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, false, true, true}, {true, true, false, false},
        {true, true, true, false},    {true, false, false, true},
    };
    StandInDoorWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inPatientList << c.hideClearanceIn << c.enableOPD);
        NurseSetting("ERHideClearanceIn", c.hideClearanceIn);
        // Removes the row of the previous round first, so that the parameter has only the value
        // set next.
        Exec("DELETE FROM STATION..tbNurseSetup WHERE Field = 'EnableDischargeOrderOPD'");
        Parameter("EnableDischargeOrderOPD", c.enableOPD ? "1" : "0");
        frmFinal& w = OpenChart(c.inPatientList, c.inPatientList);
        Reset();
        // There is no Reset between F8 and F9, so the check of the window names below also covers
        // F8: had it opened something, there would be one name too many.
        Key(w, F8);
        EXPECT_TRUE(prompts_.Shown().empty());
        Key(w, F9);
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_EQ(ShownNames(), c.opens ? QStringList{windows::frmHBPS} : QStringList{});
        // Key and button must agree, so a chart whose button is off cannot be got round by F9.
        EXPECT_EQ(w.cmdNextPatient[frmFinal::DoorDischargeOrder]->isEnabled(), c.opens);
        delete chart::OpenChart();
    }
}

// ---- Cash assessment

TEST_F(ChartDoors, CashLaunchRefusesByAccountAndClassificationUnlessEveryPatientMayPayCash)
{
    // The counterpart of the charge gate: patients on credit are sent to Post Charges, as patients
    // on cash basis are sent from there to the cash assessment.
    StandInDoorWindows();
    const QString notCashBasis = "The patient's account has not been placed under cash basis \r\n for ( ER Charges ). "
                                 "Please use the Post Charges Option to enter charges.";
    const QString opdCharge = "The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges "
                              "Option to enter charges.";
    // The two middle flags describe the patient, the last two the hospital's settings. An empty
    // refusal means that the window opens.
    struct Case {
        const char* name;
        bool admission;
        bool cashBasis;       // OkeyER 0 / classification "A"
        bool cashIfPostCharge;
        bool postIfCashBasis;
        QString refusal;
    };
    // The fourth case follows from the charge gate: where charges may be posted for cash-basis
    // accounts, such an admission is treated here as not on cash basis and is refused with that
    // text. isAllowERCashIfPostCharge lifts the refusal for both admissions and out-patients.
    const Case cases[] = {
        {"admission on cash basis", true, true, false, false, {}},
        {"admission on credit", true, false, false, false, notCashBasis},
        {"admission on credit, every patient may pay cash", true, false, true, false, {}},
        {"cash basis hidden by posting charges of cash-basis accounts", true, true, false, true, notCashBasis},
        {"OPD cash", false, true, false, false, {}},
        {"OPD charge", false, false, false, false, opdCharge},
        {"OPD charge, every patient may pay cash", false, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = ?", {c.cashBasis ? 0 : 1});
        // Only an out-patient visit has to be reclassified; for an admission the OkeyER flag set
        // just above is enough.
        if (!c.admission && !c.cashBasis)
            ChargeClassification();
        // Both settings are written in every round, on or off, so none is carried over.
        HospSetting("isAllowERCashIfPostCharge", c.cashIfPostCharge);
        HospSetting("isAllowERPostChargesIfCashBasis", c.postIfCashBasis);
        frmFinal& w = OpenChart(c.admission, c.admission);
        Reset();
        Press(w, frmFinal::DoorCashAssessment);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
            // The launch calls the window twice, first with a query; LastValues picks the second
            // call, the one with the caption.
            EXPECT_EQ(LastValues(windows::frmCashAssessment).value(keys::Caption).toString(), "Cash Assessment Entry");
        } else {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text, c.refusal);
            // Refusals for reasons of the account carry the exclamation icon, unlike missing
            // rights, which are reported as information.
            EXPECT_EQ(Messages()[0].icon, ui::Icon::Exclamation);
            EXPECT_TRUE(shown.isEmpty()) << "the window is not touched by a refusal";
        }
        delete chart::OpenChart();
        Exec("DELETE FROM BUILD_FILE..TBCOCOMPANY WHERE ACCOUNTNUM = 'CP'");
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = HospNum");
    }
}

// The cash assessment opens beside the chart, which stays open and maximised behind it, in the main window as the
// nurse has it; the window opens as the cash assessment does, as a child window of its own size.
TEST_F(ChartDoors, TheCashAssessmentOpensOverTheChartAndTheChartStaysAsItWas)
{
    StandInDoorWindows();
    // Set to null by Qt when the widget is destroyed, even if the main window destroys it together
    // with its children. The clean-up can therefore delete it in either case.
    QPointer<QWidget> cash;
    // A window that really appears, in place of the recording one. The launch first calls it with
    // a query for unsaved rows, and that call must not create anything; only the call without
    // Query shows it. The empty answer means no unsaved rows, so no question follows.
    core::RegisterWindow(windows::frmCashAssessment, {[&cash](const core::WindowValues& values) {
                                                          if (!values.contains(keys::Query) && !cash) {
                                                              cash = new QWidget();
                                                              cash->setObjectName("frmCashAssessment");
                                                              core::ShowAsMdiChild(cash);
                                                          }
                                                          return core::WindowValues();
                                                      },
                                                      {}});
    main_ = std::make_unique<mainwindow::mdiERMenu>();
    core::MainForm = main_.get();
    // A failed ASSERT leaves the test at once, so the clean-up is tied to the scope. Otherwise
    // MainForm would keep pointing to this test's window.
    const auto done = qScopeGuard([&cash] {
        delete cash;
        core::MainForm = nullptr;
    });
    main_->show();
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 0");
    frmFinal& w = OpenChart(true, true);
    // A widget placed in an MDI area has its QMdiSubWindow as parent, and that frame carries the
    // maximised state.
    auto* chartWindow = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_TRUE(chartWindow && chartWindow->isMaximized());

    Press(w, frmFinal::DoorCashAssessment);
    // Lets the queued show and activation events run before the state of the windows is examined.
    QApplication::processEvents();
    ASSERT_TRUE(cash) << prompts_.LastText().toStdString();
    EXPECT_EQ(chart::OpenChart(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(chartWindow->isMaximized()) << "the chart keeps its place behind the new window";
    auto* cashWindow = qobject_cast<QMdiSubWindow*>(cash->parentWidget());
    ASSERT_TRUE(cashWindow);
    EXPECT_EQ(main_->MdiArea()->activeSubWindow(), cashWindow);
    // Worth checking because QMdiArea by default maximises the next window activated after a
    // maximised one. The cash assessment has to keep its own size while the chart behind it stays
    // maximised.
    EXPECT_FALSE(cashWindow->isMaximized());
}

TEST_F(ChartDoors, CashAssessmentWindowGetsTheDepartmentsTheStationTheCaptionAndTheHeader)
{
    StandInDoorWindows();
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 0");
    frmFinal& w = OpenChart(true, true);
    // Two launches give four calls: 0 query, 1 showing, 2 query, 3 showing. The last one is
    // examined below, to prove that a repeated launch hands over everything again.
    Press(w, frmFinal::DoorCashAssessment);
    Press(w, frmFinal::DoorCashAssessment);
    // Each launch asks the window about rows not saved, then shows it with the whole list and header again.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].second, (core::WindowValues{{keys::Query, keys::UnsavedRows}}));
    const core::WindowValues values = shown[3].second;
    EXPECT_EQ(values.value(keys::Departments).toList().size(), 10);
    EXPECT_EQ(values.value(keys::lblDeptCode).toString(), "ER");
    EXPECT_EQ(values.value(keys::Caption).toString(), "Cash Assessment Entry");
    EXPECT_EQ(values.value(keys::txtId).toString(), Admission);
    EXPECT_EQ(values.value(keys::txtPatient).toString(), "REYES, ANA CRUZ");
    EXPECT_EQ(values.value(keys::txtAdiet).toString(), "SOFT DIET");
    // Departments, station code and caption make three, the header boxes sixteen: 19 values. The
    // exact count is what shows that nothing else, such as an order to clear rows, was slipped in.
    EXPECT_EQ(values.size(), 3 + 16) << "no ClearUnsavedRows without unsaved rows";
}

TEST_F(ChartDoors, ALaunchForAnotherPatientAsksBeforeTheUnsavedRowsAreClearedAndNoKeepsThem)
{
    StandInDoorWindows();
    // The recording window is replaced by one that answers the query: two unsaved rows, held for
    // another visit.
    core::UnregisterWindow(windows::frmCashAssessment);
    StandIn(windows::frmCashAssessment, {{keys::UnsavedRows, 2}, {keys::IdNum, "000080002"}});
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyER = 0");
    frmFinal& w = OpenChart(true, true);

    // The answer has to be set before the press, because the question is asked while the handler
    // runs.
    prompts_.Answer(ui::Answer::No);
    Press(w, frmFinal::DoorCashAssessment);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "The Cash Assessment Entry still holds entries not saved for visit 000080002.\r\n"
                                  "Clear them and start the assessment of REYES, ANA CRUZ?");
    EXPECT_EQ(Messages()[0].buttons, ui::Buttons::YesNo);
    // The single call is the query. After No, there must be no second one, since that would
    // overwrite the header the window still shows for the other visit.
    EXPECT_EQ(shown.size(), 1) << "only asked: the window keeps its patient and its rows";

    Reset();
    prompts_.Answer(ui::Answer::Yes);
    Press(w, frmFinal::DoorCashAssessment);
    ASSERT_EQ(shown.size(), 2);
    // Consent travels with the showing itself: the flag tells the window to drop its rows, and the
    // same map brings the new patient.
    EXPECT_TRUE(shown[1].second.value(keys::ClearUnsavedRows).toBool());
    EXPECT_EQ(shown[1].second.value(keys::txtId).toString(), Admission);

    // Rows of this same visit stay: no question.
    core::UnregisterWindow(windows::frmCashAssessment);
    // The same visit number with two blanks after it, as a fixed-width column would give it. The
    // comparison must ignore them, or the nurse would be asked to clear rows of the very patient
    // in the chart.
    StandIn(windows::frmCashAssessment, {{keys::UnsavedRows, 2}, {keys::IdNum, Admission + "  "}});
    Reset();
    Press(w, frmFinal::DoorCashAssessment);
    EXPECT_TRUE(Texts().isEmpty());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_FALSE(shown[1].second.contains(keys::ClearUnsavedRows));
}

// ---- The patient list moved on while the chart stays open

TEST_F(ChartDoors, EveryDoorActsOnTheChartsOwnPatientAfterTheListMovedToAnother)
{
    // A second demo admission, which plays the patient clicked in the list while the chart stays
    // on the first.
    const QString other = "000080002";
    const QString otherHosp = "00001007";
    // Closes one visit only, unlike the resets in the loop below, which have no WHERE clause and
    // reach all visits.
    const auto closeAccount = [&](const QString& id) {
        Exec("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = ?", {id});
    };
    const auto flag = [&](const QString& id, const char* column, int value) {
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IDNum = ?").arg(column), {value, id});
    };
    const QString csCashBasis = "The patient's account has been placed under cash basis for ( Central Supply Charges ) "
                                "by the Billing Officer. Please advise the patient/watcher to see the Billing staff "
                                "immediately for further instructions.";
    const QString phCashBasis = "The patient's account has been placed under cash basis for (Pharmacy Charges) by the "
                                "Billing Officer. Please advise the patient/watcher to see the Billing staff "
                                "immediately for further instructions.";
    // Either window or refusal is filled, never both; the empty one tells which outcome is
    // expected.
    struct Case {
        const char* name;
        std::function<void()> arrange; // the two patients' accounts
        std::function<void(frmFinal&)> press;
        QString window;  // the window that must open for the chart's patient (empty: a refusal)
        QString refusal; // the refusal the chart's own patient earns
    };
    // These make the press functions for the table. The door or code is captured by value, because
    // the returned function outlives the call that made it.
    const auto door = [](frmFinal::Door d) { return [d](frmFinal& w) { Press(w, d); }; };
    const auto key = [](int code) { return [code](frmFinal& w) { Key(w, code); }; };
    // Where a gate depends on the account, the cases come in pairs: once only the list's patient
    // is blocked and the door must open, once only the chart's patient is and it must refuse. A
    // door reading the wrong patient fails in both. The remaining doors are checked by the numbers
    // they hand over.
    const Case cases[] = {
        {"charges: the other's account is closed", [&] { closeAccount(other); }, door(frmFinal::DoorPostCharges),
         windows::frmCharge, {}},
        {"charges: the chart's own account is closed", [&] { closeAccount(Admission); },
         door(frmFinal::DoorPostCharges), {}, ClosedAccount},
        {"F7: the other is on central supply's cash basis", [&] { flag(other, "OkeyCS", 0); }, key(F7),
         windows::frmCSREntry, {}},
        {"F7: the chart's own patient is on it", [&] { flag(Admission, "OkeyCS", 0); }, key(F7), {}, csCashBasis},
        {"F6: the other is on pharmacy's cash basis", [&] { flag(other, "OkeyPH", 0); }, key(F6), windows::frmPHEntry,
         {}},
        {"F6: the chart's own patient is on it", [&] { flag(Admission, "OkeyPH", 0); }, key(F6), {}, phCashBasis},
        {"pharmacy: the other's account is closed", [&] { closeAccount(other); }, door(frmFinal::DoorPharmacy),
         windows::frmPharmacyRequest, {}},
        {"pharmacy: the chart's own account is closed", [&] { closeAccount(Admission); },
         door(frmFinal::DoorPharmacy), {}, ClosedAccount},
        {"central supply", [] {}, door(frmFinal::DoorCentralSupply), windows::frmPharmacyRequest, {}},
        {"cash assessment: only the chart's own patient pays cash",
         [&] { flag(Admission, "OkeyER", 0); flag(other, "OkeyER", 1); }, door(frmFinal::DoorCashAssessment),
         windows::frmCashAssessment, {}},
        {"clinical assessment", [] {}, door(frmFinal::DoorClinicalAssessment), windows::frmAssessmentClinical, {}},
        {"diet", [] {}, door(frmFinal::DoorChangeDiet), windows::frmPostDiet, {}},
        {"discharge order", [] {}, door(frmFinal::DoorDischargeOrder), windows::frmHBPS, {}},
        {"height and weight", [] {}, door(frmFinal::DoorHeightWeight), windows::frmHtWt, {}},
        {"precautions", [] {}, door(frmFinal::DoorPrecautions), windows::frmPrecautions, {}},
        {"hemodialysis", [] {}, door(frmFinal::DoorHemodialysis), windows::frmNotificationforHemodialysis, {}},
        {"cytology", [] {}, door(frmFinal::DoorCytology), windows::frmCytology, {}},
        {"laboratory request reprints", [] {}, door(frmFinal::DoorReprintLabRequests), windows::frmReprintLabFormBALQ,
         {}},
    };
    StandInDoorWindows();
    StandIn(windows::frmPHEntry);
    StandIn(windows::frmCSREntry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL");
        Exec("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 1, OkeyPH = 1, OkeyER = 1");
        c.arrange();
        frmFinal& w = OpenChart(true, true);
        // The nurse clicks the other patient in the list: the list's look-up and values are now that patient's.
        core::SelectedIdNum = other;
        core::SelectedHospNum = otherHosp;
        // From here on the shared look-up holds the other patient completely, not only the
        // selected numbers. Asserted, because a look-up that found nothing would leave the case
        // without meaning.
        ASSERT_TRUE(search_.ValidateAdmission(other));
        search_.ValidatePatient(otherHosp);
        Reset();
        c.press(w);
        if (c.window.isEmpty()) {
            EXPECT_EQ(Texts(), QStringList{c.refusal});
            EXPECT_TRUE(shown.isEmpty());
        } else {
            EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
            // Takes the last name, since the cash assessment is called twice. With nothing shown
            // the index is -1, for which QStringList::value returns an empty string, so the check
            // fails instead of crashing.
            EXPECT_EQ(ShownNames().value(ShownNames().size() - 1), c.window);
            const core::WindowValues values = LastValues(c.window);
            // Some windows receive the visit as IdNum, others as the header box txtId. The second
            // is read only when the first is missing.
            EXPECT_EQ(values.value(keys::IdNum, values.value(keys::txtId)).toString(), Admission);
            // The hospital number is checked only where it is handed over; the cytology window,
            // for one, receives none.
            if (values.contains(keys::txtPno) || values.contains(keys::HospNum)) {
                EXPECT_EQ(values.value(keys::HospNum, values.value(keys::txtPno)).toString(), AdmissionHosp);
            }
        }
        // The doors need data of the chart's patient but must not load it into the list's look-up,
        // as the list goes on using that for its own row.
        EXPECT_EQ(search_.Admission.IDNumber, other) << "the list's look-up stays where the list put it";
        delete chart::OpenChart();
    }

    // The statement of account: the chart's patient's account, not the billed account of the list's patient.
    closeAccount(other);
    frmFinal& w = OpenChart(true, true);
    ASSERT_TRUE(search_.ValidateAdmission(other));
    // A room rate no visit here has. If it turned up in the statement, the value would have come
    // from the list's row and not from the chart's visit, whose rate is 2500.
    core::PatientRoomRate = "9999";
    Reset();
    Key(w, F11);
    ASSERT_NE(core::CurrentReport, nullptr);
    EXPECT_EQ(core::CurrentReport->ParameterValue(0).value_or(QVariant()).toString(), Admission);
    EXPECT_EQ(core::CurrentReport->ParameterValue(10).value_or(QVariant()).toString(), "2500");
    EXPECT_EQ(core::CurrentReport->ParameterValue(13).value_or(QVariant()).toString(), "") << "not billed";
}

// ---- The other doors

TEST_F(ChartDoors, TheSmallDoorsOpenTheirWindowsAndRefreshWhatTheyChange)
{
    // The recording windows change nothing, so each case writes to the database first what a real
    // window would have saved, and then checks that the door reads it afterwards.
    StandInDoorWindows();
    // Created only if it is not there yet, so the test runs with or without the table.
    Exec("CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoDiet (DietID VARCHAR(10) PRIMARY KEY, Diet VARCHAR(100))");
    Exec("INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('LS', 'LOW SALT DIET')");
    // The header box still says SOFT DIET from OpenChart. It turns into LOW SALT DIET only if the
    // door reads the diet again and looks up the name for 'LS'.
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'LS' WHERE IDNum = ?", {Admission});
    int precautionChecks = 0;
    frmFinal& w = OpenChart(true, true);
    // Counts the check instead of running it, and is hooked in after the opening so that only the
    // door's own call is counted.
    w.procs.tmrPrecautions_Timer = [&] { ++precautionChecks; };

    Press(w, frmFinal::DoorChangeDiet);
    EXPECT_EQ(w.txtAdiet->text(), "LOW SALT DIET");
    Exec("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'XX' WHERE IDNum = ?", {Admission});
    Press(w, frmFinal::DoorChangeDiet);
    EXPECT_EQ(w.txtAdiet->text(), "") << "an unknown diet empties the box";

    Press(w, frmFinal::DoorPrecautions);
    EXPECT_EQ(precautionChecks, 1);
    Press(w, frmFinal::DoorHemodialysis);
    EXPECT_EQ(LastValues(windows::frmNotificationforHemodialysis),
              (core::WindowValues{{keys::IdNum, Admission}, {keys::HospNum, AdmissionHosp}}));
    Press(w, frmFinal::DoorHeightWeight);
    Press(w, frmFinal::DoorReprintLabRequests);
    // The whole sequence in order, with the diet window twice for its two presses; an additional
    // or missing window would show here.
    EXPECT_EQ(ShownNames(), (QStringList{windows::frmPostDiet, windows::frmPostDiet, windows::frmPrecautions,
                                         windows::frmNotificationforHemodialysis, windows::frmHtWt,
                                         windows::frmReprintLabFormBALQ}));
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(ChartDoors, CytologyDoorHandsTheVisitFalseAndTheUserToTheHistopathologyForm)
{
    StandInDoorWindows();
    frmFinal& w = OpenChart(true, true);
    Press(w, frmFinal::DoorCytology);
    // The whole map is compared: visit, not modal, and the name of the user logged in, with no
    // hospital number among them.
    EXPECT_EQ(LastValues(windows::frmCytology),
              (core::WindowValues{{keys::IdNum, Admission}, {keys::Modal, false},
                                  {keys::EmployeeName, session_.User().EmployeeName()}}));

    // Now the request component is called directly, without the door in front of it, to see what
    // it returns when there is no form.
    core::UnregisterWindow(windows::frmCytology);
    components::clsHistopathRequest request;
    EXPECT_FALSE(request.showform(Admission, false, "X")) << "no form before its window is built";
}

// ---- Statement of account

TEST_F(ChartDoors, StatementOfAccountPreparesTheEighteenParametersAndBothSubreports)
{
    // Each case gives the values that differ; the others are the same for all and are filled in
    // below. An empty text means that the statement leaves the field blank.
    struct Case {
        const char* name;
        bool admission;
        std::function<void()> arrange;
        QString account, company, billingDate, billingTime, discharged, dischargeDate, dischargeTime;
    };
    // An account number equal to the hospital number prints as PERSONAL, one of a company with the
    // company's name. Date and time are printed apart: 16:30:05 on March 6 becomes "03/06/2024"
    // and "04:30:05 PM". A billing date of 1899-12-30 is the zero date and prints as not billed.
    const Case cases[] = {
        {"personal admission, not billed", true, [] {}, AdmissionHosp, "PERSONAL", "", "", "", "", ""},
        {"company out-patient, billed and discharged", false,
         [&] {
             Exec("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'C001', BillingDate = '2024-03-06 16:30:05' "
                  "WHERE IdNum = ?", {OutPatient});
         },
         "C001", "MAXICARE HEALTHCARE CORP.", "03/06/2024", "04:30:05 PM", "03/06/2024 09:05:00 AM", "03/06/2024",
         "09:05:00 AM"},
        {"billing date of the zero date alone", false,
         [&] {
             Exec("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = '1899-12-30 00:00:00' WHERE IdNum = ?",
                  {OutPatient});
         },
         OutPatientHosp, "PERSONAL", "", "", "", "", ""},
    };
    core::HospitalAddress = "1 HOSPITAL ROAD";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        frmFinal& w = OpenChart(c.admission, c.admission);
        // The discharge comes from the header box, not the database; its text is split into date
        // and time in the same way.
        w.txtDateDischarged->setText(c.discharged);
        // Set again after the chart is open, so that the statement is checked against this text
        // whatever the opening did to it.
        core::HospitalAddress = "1 HOSPITAL ROAD";
        core::PatientRoomRate = "1500"; // the patient list's row: not the chart's patient
        // Removes the report of the round before. Without this, a key that did nothing would still
        // find a report to examine.
        core::ResetReportValues();
        Key(w, F11);
        EXPECT_TRUE(Texts().isEmpty()) << prompts_.LastText().toStdString();
        ASSERT_NE(core::CurrentReport, nullptr);
        reports::Report& report = *core::CurrentReport;
        EXPECT_EQ(QFileInfo(report.File()).fileName(), "StatementOfAccountPatientsLedgerByDepartment.RPT");
        // All values are gathered first and compared as one list, so the check covers their number
        // and order as well. The report takes them by position, and two values exchanged would
        // print in each other's place.
        QStringList values;
        for (int i = 0; i < report.ParameterCount(); ++i)
            values << report.ParameterValue(i).value_or(QVariant()).toString();
        const QString id = c.admission ? Admission : OutPatient;
        const QString hosp = c.admission ? AdmissionHosp : OutPatientHosp;
        // The room rate, at index 10, is 2500 for the admission and blank for the out-patient; the
        // 1500 set above must appear in neither. The doctor printed is the second of the three in
        // the header.
        const QStringList expected{id, "1 HOSPITAL ROAD", "REYES, ANA CRUZ",
                                   search_.PatientMaster.Address.CompleteAddress().trimmed(), c.account, c.company, hosp,
                                   "03/05/2024", c.dischargeDate, "201", c.admission ? "2500" : "", "02:07:09 PM", c.dischargeTime,
                                   c.billingDate, c.billingTime, session_.User().EmployeeName(), "DR. TWO", "44"};
        EXPECT_EQ(values, expected);
        // Each subreport has a parameter list of its own, so the visit has to be handed to it
        // again; the main report's first value does not reach it.
        for (const char* sub : {"HospitalBill", "MedicalFee"})
            EXPECT_EQ(report.Subreport(sub).ParameterValue(0).value_or(QVariant()).toString(), id) << sub;
        delete chart::OpenChart();
        // Puts the visit back to an unbilled personal account, on which the next case builds.
        Exec("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = HospNum, BillingDate = NULL");
    }
}

TEST_F(ChartDoors, StatementOfAccountWaitsForPendingRequestsOfAnOutPatientWhenTheSettingSaysSo)
{
    NurseSetting("ERDisableSOAOnPending", true);
    // Both visits get a pending request, so the different outcome below comes from the kind of
    // visit and not from the data.
    PendingRequest(OutPatient, "");
    PendingRequest(Admission, "");
    frmFinal& w = OpenChart(false, false);
    Key(w, F11);
    EXPECT_EQ(Texts(), QStringList{"Sorry, you can't view/print the patient's SOA at this time. There are still "
                                   "pending requests. \r\n\r\nPlease notify concerned departments."});
    EXPECT_EQ(core::CurrentReport, nullptr);
    // Refusing because of pending requests also rebuilds the lists, as the discharge order does.
    EXPECT_EQ(rebuilds, 1);
    delete chart::OpenChart();

    frmFinal& admission = OpenChart(true, true);
    Reset();
    Key(admission, F11);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_NE(core::CurrentReport, nullptr) << "an admission is not held back";
}

// At this site F11 goes through a component library, which finds the database connection in a
// registry and shows a statement window of its own.
TEST_F(ChartDoors, AStatementConnectionThatFailsAtBalqShowsItsMessageAndTheProgramGoesOn)
{
    Exec("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = 'BALQ'");
    frmFinal& w = OpenChart(true, true);
    // Guards the meaning of the test: without the site being recognised, F11 would prepare the
    // ordinary report.
    ASSERT_TRUE(core::AtSite("BALQ"));
    // Takes the connection away from the library, which makes its start fail.
    components::UnregisterConnection(session_.Conn());
    Key(w, F11);
    // Registered for the rest of the test only: the registry must not outlive the session's connection.
    const components::ScopedConnectionRegistration registered(session_.Conn());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Unable to initialize Pelquin.Dll");
    EXPECT_EQ(Messages()[0].icon, ui::Icon::Critical);
    // Nothing falls back to the ordinary report when the library cannot start.
    EXPECT_EQ(core::CurrentReport, nullptr);
    EXPECT_EQ(chart::OpenChart(), &w) << "the chart stays open";

    // With the connection found, the library's own statement window shows the chart's visit.
    prompts_.Clear();
    Key(w, F11);
    ASSERT_EQ(prompts_.Shown().size(), 1u) << prompts_.LastText().toStdString();
    EXPECT_EQ(prompts_.Shown()[0].kind, ui::Prompt::Kind::Modal);
    // For a modal dialog the record holds the name of the window, which is how the statement is
    // recognised here.
    EXPECT_EQ(prompts_.Shown()[0].text, "frmSOA");
}

// ---- ICD-10 search

TEST_F(ChartDoors, F10OpensTheIcdSearchWhichNarrowsAsTypedAndPicksWithEnter)
{
    frmFinal& w = OpenChart(true, true);
    // Declared outside the callback so that the codes can be compared after the dialog has closed.
    QStringList listed;
    // The key handler does not return while the dialog is open, so the dialog has to be worked
    // from this callback. It must be set before the key is pressed.
    prompts_.OnModal([&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>("txtSearch");
        auto* grid = dialog.findChild<ui::FlexGrid*>("grdCodes");
        ASSERT_TRUE(box && grid);
        box->setText("dengue");
        // Starts after the fixed heading rows, so only found codes are collected.
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            listed << grid->TextMatrix(r, 0);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Enter goes to the text box, not the grid: a code can be picked without leaving the box
        // in which it is typed.
        QApplication::sendEvent(box, &enter);
    });
    Key(w, F10);
    EXPECT_EQ(listed, (QStringList{"A90", "A91"}));
    ASSERT_FALSE(prompts_.Shown().empty());
    EXPECT_EQ(prompts_.Shown().back().text, "frmICDSearch");
    // The dialog ended by accepting, so Enter picked a row and did not just close the list.
    EXPECT_EQ(prompts_.Shown().back().answer, ui::Answer::Ok);

    // The component is also used alone, without a chart; it then needs to be given its connection
    // first.
    components::ICDCodeSearch search;
    search.setActiveConnection(&session_.Conn());
    // The blanks around the code are ignored. No callback for a dialog has been set for this call.
    EXPECT_TRUE(search.ValidateICDCode(" I10 ")) << "a known code needs no list";
    EXPECT_EQ(search.ICDDescription(), "ESSENTIAL (PRIMARY) HYPERTENSION");
    prompts_.OnModal([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtSearch")->setText("E%");
        const auto* grid = dialog.findChild<ui::FlexGrid*>("grdCodes");
        // Taken as a pattern, "E%" would list every code beginning with E. Taken literally it
        // matches none, so the first row below the headings is empty.
        EXPECT_EQ(grid->TextMatrix(grid->FixedRows(), 0), "") << "a typed % is no wildcard";
        dialog.reject();
    });
    // An unknown code brings up the list, which the callback rejects. The result is false, and the
    // code found before, I10, must not be left standing as if it had been chosen.
    EXPECT_FALSE(search.ValidateICDCode("Z99"));
    EXPECT_TRUE(search.ICDCode().isEmpty());
}

} // namespace
