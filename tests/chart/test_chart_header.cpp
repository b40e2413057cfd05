// The chart's header as the loader fills it for an admission and for an out-patient visit, the values it leaves for
// the other windows, the PhilHealth label, what a failed load leaves, and which request entry points the account's
// cash basis opens.

#include "ChartFixture.h"

#include "chart/ChartHeader.h"
#include "platform/ui/SortedCheckList.h"
#include "core/CurrentPatient.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "platform/components/ConnectionRegistry.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QScrollArea>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

using testsupport::ChartTest;
using F = chart::frmFinal;

namespace {

// Tests read the outcome from the chart's widgets and from the core:: values. The core:: values
// live outside the chart, so a test that checks whether one is replaced or kept first gives it a
// recognisable value before the load.
class ChartHeaderTest : public ChartTest {
protected:
    ChartHeaderTest() : ChartTest(true) {}
    void SetUp() override
    {
        ChartTest::SetUp();
        StandInDoorWindows();
    }

    // Opens the chart as the list does and lets its one-shot loader run.
    F& Load(const QString& hospNum, const QString& idNum, bool inPatientList = true)
    {
        // Open returns with the loader still pending. A test that has to change something between
        // opening and loading therefore calls Open and Tick itself instead of Load. inPatientList
        // is true for an admission and false for an out-patient visit.
        F& chart = Open(hospNum, idNum, 0, inPatientList);
        Tick(chart);
        return chart;
    }
    // Returns void because the ASSERT macros need it. A timeout fails the test but only leaves
    // this function, so the caller carries on with its own checks.
    static void Tick(F& chart)
    {
        QElapsedTimer waited;
        waited.start();
        // The load runs inside processEvents, so once the timer reads inactive here its handler
        // has returned. A chart whose timer is already stopped passes straight through, and 5000
        // ms bounds a load that never starts.
        while (chart.Timer1->isActive() && waited.elapsed() < 5000) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(chart.Timer1->isActive());
    }
    // F5: the loader's timer again.
    static void Reload(F& chart)
    {
        // The same chart object is loaded again, so whatever the first load left in its widgets is
        // still there unless the second load replaces it.
        chart.Timer1->start();
        Tick(chart);
    }
    // isEnabled is also false while a parent widget is disabled, so a true result means that the
    // button can really be used.
    static bool Door(const F& chart, F::Door door) { return chart.cmdNextPatient[door]->isEnabled(); }
};

// An admission of patient 00001003 with fixed dates, its diet, its history row and its PhilHealth membership.
void AddAdmission(const std::function<void(const QString&, const db::Args&)>& exec)
{
    // The three doctors differ on purpose: 1001 admits, 1002 and 1004 attend, so a swapped box or
    // code shows up in the test. The other rows hang on this one by IDNum 000060001. The
    // statements arrive through exec because Exec belongs to the fixture and this is a free
    // function.
    exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID, "
                        "AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdm) VALUES ('000060001', '00001003', "
                        "'C002', '2024-03-07 14:05:09', '2024-03-09 08:00:00', '201', '1001', '1002', '1004', 'D')"),
         {});
    exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID) VALUES ('000060001', 'SD')"), {});
    exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, AdmDiagnosis, AdmImpression, ChiefComplaint, "
                        "Height, Weight) VALUES ('000060001', 'DENGUE FEVER', 'DENGUE WITH WARNING SIGNS', 'FEVER', "
                        "'158', '51')"),
         {});
    // The blanks around the text are deliberate: the label has to trim them while
    // core::PatientMembership has to keep them.
    exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientMembership (IDNum, Membership) VALUES ('000060001', "
                        "'  SENIOR CITIZEN ')"),
         {});
}

TEST_F(ChartHeaderTest, AdmissionFillsTheHeaderAndTheValuesFromTheAdmissionAndItsHistoryRow)
{
    AddAdmission([this](const QString& sql, const db::Args& args) { Exec(sql, args); });
    // Not a date, so it cannot be mistaken for anything the loader formats. It must be set before
    // Load for the check further down to mean something.
    core::PatientAdmissionDate = QStringLiteral("as the list set it");
    F& w = Load(QStringLiteral("00001003"), QStringLiteral("000060001"));

    EXPECT_EQ(w.txtPatient->text(), "REYES, JOSE LIM");
    EXPECT_EQ(w.txtSex->text(), "M");
    EXPECT_EQ(w.txtStatus->text(), "WIDOWED");
    EXPECT_EQ(w.txtDob->text(), "01/15/1950");
    EXPECT_EQ(w.txtRoom->text(), "201");
    EXPECT_EQ(w.txtAccount->text(), "INTELLICARE");
    // Stored as 14:05:09 and shown on the 12-hour clock. The time box repeats only the time part
    // of the same value.
    EXPECT_EQ(w.txtDateAdmitted->text(), "03/07/2024 02:05:09 PM");
    EXPECT_EQ(w.txtTimeAdmitted->text(), "02:05:09 PM");
    EXPECT_EQ(w.txtDateDischarged->text(), "03/09/2024 08:00:00 AM");
    // Box 1 is the admitting doctor 1001, boxes 2 and 3 are the attending doctors 1002 and 1004.
    // The code box and PatientDoctorCode1 follow the first attending doctor, not the admitting
    // one.
    EXPECT_EQ(w.txtDoctor1->text(), "SANTIAGO, RAMON DIAZ");
    EXPECT_EQ(w.txtDoctor2->text(), "VILLANUEVA, CARMEN ORTIZ");
    EXPECT_EQ(w.txtDoctor3->text(), "MERCADO, LUISA TAN");
    EXPECT_EQ(w.txtDrCode->text(), "1002");
    EXPECT_EQ(w.txtBloodType->text(), "B+");
    EXPECT_EQ(w.txtAdiet->text(), "SOFT DIET");
    // The history row, not the component.
    EXPECT_EQ(w.txtDiagnosis->text(), "DENGUE FEVER");
    EXPECT_EQ(w.txtAdmDiagnosis->toPlainText(), "DENGUE FEVER");
    EXPECT_EQ(w.txtChiefComplaints->toPlainText(), "FEVER");
    EXPECT_EQ(w.txtImpression->text(), "DENGUE WITH WARNING SIGNS");
    EXPECT_EQ(w.txtHt->text(), "158");
    EXPECT_EQ(w.txtWt->text(), "51");
    // Trimmed on both sides, then given one leading blank: "  SENIOR CITIZEN " becomes " SENIOR
    // CITIZEN".
    EXPECT_EQ(w.lblPhilhealth[1]->text(), " SENIOR CITIZEN");

    // Class, rate and station are not in the rows added above except through RoomID 201, so they
    // show that the room was looked up.
    EXPECT_EQ(core::PatientRoomClass, "P");
    EXPECT_EQ(core::PatientRoomRate, "2500");
    EXPECT_EQ(core::PatientStation, "SECOND FLOOR NURSE STATION");
    EXPECT_EQ(core::PatientDoctorCode1, "1002");
    EXPECT_EQ(core::PatientMembership, "  SENIOR CITIZEN ");
    EXPECT_FALSE(core::PatientCompleteAddress.isEmpty());
    EXPECT_EQ(core::PatientAdmissionDate, "as the list set it") << "an admission keeps the list's value";
    // The master's account replaces the admission's.
    EXPECT_EQ(w.Part<chart::ChartHeader>()->ChartAccountNumber(), "00001003");

    EXPECT_TRUE(Door(w, F::DoorHeightWeight));
    EXPECT_TRUE(Door(w, F::DoorPharmacy));
    EXPECT_TRUE(w.tabSSTab1->isEnabled());
    EXPECT_TRUE(w.pctMeter->isHidden());
    // Any message box during the load fails the test, and its text is printed to show why.
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(ChartHeaderTest, OutPatientVisitShowsTheDischargeDateOnlyAndSetsTheOutPatientValues)
{
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tboutpatienthistory SET AdmDiagnosis = 'APPENDICITIS', "
                        "ChiefComplaints = 'RLQ PAIN, VOMITING', ChiefComplaintID1 = '008' WHERE IDNum = '000090004B'"));
    // A rate left over from an earlier admission. The visit has no room rate, so the load must
    // empty this and not just leave it alone.
    core::PatientRoomRate = QStringLiteral("2500");
    // Open and not Load, because the three widgets below have to exist before the loader's timer
    // fires.
    F& w = Open(QStringLiteral("00001008"), QStringLiteral("000090004B"), 0, false);
    // The profile's coded chief complaints, as the profile lays them out.
    auto* chief = new QPlainTextEdit(&w);
    // Parent and object name are all that ties these widgets to the chart, so the names must match
    // exactly, including the "(0)" of the first coded complaint. The chart owns them as their
    // parent.
    chief->setObjectName(QStringLiteral("txtChief"));
    auto* code = new QLineEdit(&w);
    code->setObjectName(QStringLiteral("txtChiefID(0)"));
    auto* name = new QLabel(&w);
    name->setObjectName(QStringLiteral("lblChiefID(0)"));
    Tick(w);
    EXPECT_EQ(chief->toPlainText(), "RLQ PAIN, VOMITING");
    EXPECT_EQ(code->text(), "008");
    // The name belongs to code 008 and is not cut from the free text: the text box keeps "RLQ
    // PAIN, VOMITING" whole while the label shows the one coded complaint.
    EXPECT_EQ(name->text(), "VOMITING");

    EXPECT_EQ(w.txtPatient->text(), "TORRES, CARMEN ANDRES");
    EXPECT_EQ(w.txtRoom->text(), "ER/OPD");
    EXPECT_EQ(w.txtAccount->text(), "PERSONAL");
    EXPECT_EQ(w.txtDateAdmitted->text(), "02/10/2024 09:15:00 AM");
    // The box shows the date alone, while core::PatientDischargeDate below keeps the time,
    // 01:40:00 PM.
    EXPECT_EQ(w.txtDateDischarged->text(), "02/10/2024");
    EXPECT_EQ(w.txtDoctor1->text(), "SANTIAGO, RAMON DIAZ");
    EXPECT_EQ(w.txtDiagnosis->text(), "APPENDICITIS");
    EXPECT_EQ(w.txtHt->text(), "160");
    EXPECT_EQ(w.txtWt->text(), "50");
    EXPECT_EQ(w.txtMannerOfAdmission->text(), "Ambulatory");

    EXPECT_EQ(core::PatientRoomID, "OPD");
    EXPECT_EQ(core::PatientRoomClass, "A");
    EXPECT_EQ(core::PatientRoomRate, "");
    EXPECT_EQ(core::PatientStation, "ER/OP Department");
    // Unlike an admission, a visit overwrites the list's admission date with its own.
    EXPECT_EQ(core::PatientAdmissionDate, "02/10/2024 09:15:00 AM");
    EXPECT_EQ(core::PatientDischargeDate, "02/10/2024 01:40:00 PM");
    EXPECT_EQ(core::PatientDoctorCode1, "1001");
    EXPECT_EQ(w.Part<chart::ChartHeader>()->ChartAccountNumber(), "00001008");
    EXPECT_TRUE(Door(w, F::DoorHeightWeight));
}

// The patient's own header decides, whatever the list's current row and the program's patient look-up show.
TEST_F(ChartHeaderTest, AnotherListRowNeverChangesWhatTheChartLoads)
{
    // At NIXOL a visit at health-plan rates takes the HMO class; the list's row is such a visit, the chart's is not.
    Hospital({{QStringLiteral("clientname"), QStringLiteral("NIXOL")}});
    // Makes account C001 a health plan, so that a loader looking at the wrong visit would come out
    // with the HMO class instead of "A".
    Exec(QStringLiteral("UPDATE BUILD_FILE..TBCOCOMPANY SET Class = 'P' WHERE ACCOUNTNUM = 'C001'"));
    F& w = Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), 0, false);
    // The selection moves after Open and before the timer fires. A loader that read the current
    // selection at that moment, and not what the chart was opened with, would load patient
    // 00001002.
    core::SelectedIdNum = QStringLiteral("000090002B");
    core::SelectedHospNum = QStringLiteral("00001002");
    // The shared look-up must really hold the other visit, otherwise the checks below would pass
    // without proving anything.
    ASSERT_TRUE(core::PatientSearch->PatientClass.clsOutPatient.OpenOutPatient(core::SelectedIdNum));
    Tick(w);
    EXPECT_EQ(w.txtPatient->text(), "SANTOS, JUAN REYES");
    EXPECT_EQ(core::PatientRoomClass, "A");
    EXPECT_FALSE(Door(w, F::DoorPharmacy)) << "the chart's visit is at cash rates";

    // F5 after the nurse clicked the other visit in the list.
    core::SelectedIdNum = QStringLiteral("000090003B");
    // The second load has to stay with the chart's own visit too, with the selection now on a
    // third one.
    Reload(w);
    EXPECT_EQ(w.txtPatient->text(), "SANTOS, JUAN REYES");
    EXPECT_EQ(core::PatientRoomClass, "A");
}

TEST_F(ChartHeaderTest, PrecautionsCheckStartsWithTheLoadWhenTheSettingIsOn)
{
    for (const char* setting : {"0", "1"}) {
        // The setting is written before the chart opens, so each pass gets a new chart that sees
        // its value.
        Nursing({{QStringLiteral("ShowPrecautions"), QString::fromLatin1(setting)}});
        F& w = Open(QStringLiteral("00001003"), QStringLiteral("000080001"));
        int checks = 0;
        // Replaces the check with a counter before the loader runs. Exactly one call is expected
        // during the load with the setting on, and none with it off.
        w.procs.tmrPrecautions_Timer = [&checks] { ++checks; };
        Tick(w);
        const bool on = QByteArray(setting) == "1";
        EXPECT_EQ(checks, on ? 1 : 0) << setting;
        // With the setting on, the timer keeps running after that first check, so later checks
        // follow by themselves.
        EXPECT_EQ(w.tmrPrecautions->isActive(), on) << setting;
        // isHidden tells whether the button itself was hidden, so the result does not depend on
        // the chart window being on screen.
        EXPECT_EQ(!w.cmdNextPatient[F::DoorPrecautions]->isHidden(), on) << setting;
        delete &w;
    }
}

TEST_F(ChartHeaderTest, PhilhealthLabel)
{
    // The strings stay plain C strings so that nullptr can mean "no row", which differs from a row
    // holding NULL or an empty text.
    struct Case {
        const char* what;
        const char* hospNum;
        const char* idNum;
        const char* master2; // the master extension's flag: nullptr no row, "NULL" a NULL flag
        const char* membership; // nullptr no membership row
        const char* label;
    };
    // For an admission the membership row decides and its text is shown, even with flag 0. For a
    // visit the master extension's flag decides when its row exists: flag 0 gives NON-PHIC
    // although the visit is marked EMPLOYED. Only without that row does the membership count, and
    // then the label reads WITH-PHIC, not the membership's text.
    const Case cases[] = {
        {"admission without membership", "00001003", "000080001", "0", nullptr, " NON-PHIC"},
        {"admission with membership", "00001003", "000080001", "0", " EMPLOYED ", " EMPLOYED"},
        {"out-patient flag 1", "00001001", "000090001B", "1", nullptr, " WITH-PHIC"},
        {"out-patient flag 0", "00001001", "000090001B", "0", "EMPLOYED", " NON-PHIC"},
        {"out-patient NULL flag", "00001001", "000090001B", "NULL", nullptr, " NON-PHIC"},
        {"out-patient without any data", "00001001", "000090001B", nullptr, nullptr, " NON-PHIC"},
        {"out-patient member without master row", "00001001", "000090001B", nullptr, "EMPLOYED", " WITH-PHIC"},
    };
    for (const Case& c : cases) {
        // The cases share one database and reuse the same two patients, so the rows of the case
        // before have to go first.
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = ?"), {c.hospNum});
        // An invalid QVariant is bound as SQL NULL, which gives a row whose flag is NULL rather
        // than no row at all.
        if (c.master2)
            Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, Philhealth) VALUES (?, ?)"),
                 {c.hospNum, QString::fromLatin1(c.master2) == "NULL" ? QVariant() : QVariant(c.master2)});
        Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientMembership WHERE IDNum = ?"), {c.idNum});
        if (c.membership)
            Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientMembership (IDNum, Membership) VALUES (?, ?)"),
                 {c.idNum, c.membership});
        // The visit numbers in the table end in B and the admission's does not, which picks the
        // kind of chart to open.
        F& w = Load(c.hospNum, c.idNum, QString::fromLatin1(c.idNum).endsWith('B') == false);
        EXPECT_EQ(w.lblPhilhealth[1]->text(), c.label) << c.what;
        delete &w;
    }
}

TEST_F(ChartHeaderTest, AdmissionThatDoesNotValidateKeepsTheHeaderAndStillRefreshesTheTail)
{
    // Both values are set as if another patient had been open. The membership must be cleared,
    // since it would otherwise label this chart, while the room class stays as it was.
    core::PatientMembership = QStringLiteral("the last patient's");
    core::PatientRoomClass = QStringLiteral("S");
    F& w = Load(QStringLiteral("00001003"), QStringLiteral("000089999"));
    EXPECT_TRUE(prompts_.Shown().empty());
    EXPECT_EQ(w.txtPatient->text(), "");
    EXPECT_EQ(core::PatientMembership, "");
    EXPECT_EQ(core::PatientRoomClass, "S") << "the list's value stays";
    // The label is still worked out, from the emptied membership, so it cannot go on showing the
    // previous patient's.
    EXPECT_EQ(w.lblPhilhealth[1]->text(), " NON-PHIC");
    EXPECT_TRUE(w.tabSSTab1->isEnabled());
    // The tabs open again, but the entry points into the patient's data stay closed because no
    // admission stands behind them.
    EXPECT_FALSE(Door(w, F::DoorHeightWeight));
    EXPECT_FALSE(Door(w, F::DoorPharmacy));
    EXPECT_FALSE(Door(w, F::DoorCentralSupply));
}

TEST_F(ChartHeaderTest, FailedLoadLeavesPharmacyAndCentralSupplyDisabledUntilALoadRunsThrough)
{
    // A complete load first: both doors must be open beforehand, so that finding them closed later
    // is the work of the failed load.
    F& w = Load(QStringLiteral("00001003"), QStringLiteral("000080001"));
    ASSERT_TRUE(Door(w, F::DoorPharmacy));
    ASSERT_TRUE(Door(w, F::DoorCentralSupply));

    // The membership read fails half-way through the next load.
    Exec(QStringLiteral("ALTER TABLE PATIENT_DATA..tbPatientMembership RENAME TO tbPatientMembershipAside"));
    // With its table renamed, the membership query itself fails, which is a different case from
    // finding no membership row.
    Reload(w);
    ASSERT_EQ(prompts_.Shown().size(), 1u) << "the error box";
    EXPECT_FALSE(Door(w, F::DoorPharmacy));
    EXPECT_FALSE(Door(w, F::DoorCentralSupply));
    // The chart stays open after the error, and Loaded is how other code can tell that its
    // contents are incomplete.
    EXPECT_FALSE(w.Part<chart::ChartHeader>()->Loaded());

    Exec(QStringLiteral("ALTER TABLE PATIENT_DATA..tbPatientMembershipAside RENAME TO tbPatientMembership"));
    // The same chart recovers by a plain reload once the table is back; it need not be opened
    // again.
    Reload(w);
    EXPECT_TRUE(Door(w, F::DoorPharmacy));
    EXPECT_TRUE(Door(w, F::DoorCentralSupply));
}

TEST_F(ChartHeaderTest, HealthPlanPatientsTakeTheHmoRateClassWhileTheParameterIsOn)
{
    // The admission's account is a health plan; its room (201) is class "P".
    Exec(QStringLiteral("UPDATE BUILD_FILE..TBCOCOMPANY SET Class = 'P' WHERE ACCOUNTNUM = 'C002'"));
    // Account C002 was just made class "P", which marks a health plan. That "P" is the company's
    // class and has nothing to do with the room class "P" expected below.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'C002' WHERE IDNum = '000080001'"));
    for (const bool on : {false, true}) {
        // Clears the parameter from the previous pass before it is added again with the other
        // value.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'EnableERHMORate'"));
        Parameter(QStringLiteral("EnableERHMORate"), on ? QStringLiteral("1") : QStringLiteral("0"));
        F& w = Load(QStringLiteral("00001003"), QStringLiteral("000080001"));
        // Same admission, same room: "P" from the room with the parameter off, "H" with it on.
        EXPECT_EQ(core::PatientRoomClass, on ? "H" : "P") << on;
        delete &w;
    }
}

// ---- Request entry points by cash basis

struct Availability {
    // One row per situation: first the patient's cash basis, then the three settings, then the
    // expected state of each entry point.
    const char* what;
    bool outPatient;
    // A column name of tbPatient2. The test sets that column to 0 for cash basis, while 1 means
    // credit.
    const char* cashFlag;   // the admission's department on cash basis, or nullptr
    bool rateTypeA;         // an out-patient visit at cash rates
    bool disableERCash, cashIfPostCharge, postChargesIfCashBasis;
    // Expected: laboratory list and search, X-ray list, pharmacy, central supply, other departments, assessment.
    bool lab, xray, pharmacy, centralSupply, others, assessment;
};

TEST_F(ChartHeaderTest, DepartmentRequestAvailability)
{
    // On an admission a cash flag closes only its own department and opens the assessment: OkeyLab
    // = 0 gives lab 0, the rest 1, assessment 1. OkeyHS closes none of the listed entry points but
    // still opens the assessment. A visit at cash rates closes all five. Either posting setting
    // opens them again and leaves the assessment open; DisableERCash drops the rule, so all five
    // open and the assessment closes.
    const Availability cases[] = {
        {"admission on credit everywhere", false, nullptr, false, false, false, false, 1, 1, 1, 1, 1, 0},
        {"admission cash for the laboratory", false, "OkeyLab", false, false, false, false, 0, 1, 1, 1, 1, 1},
        {"admission cash for the pharmacy", false, "OkeyPH", false, false, false, false, 1, 1, 0, 1, 1, 1},
        {"admission cash for the heart station", false, "OkeyHS", false, false, false, false, 1, 1, 1, 1, 1, 1},
        {"out-patient at cash rates", true, nullptr, true, false, false, false, 0, 0, 0, 0, 0, 1},
        {"out-patient on a health plan", true, nullptr, false, false, false, false, 1, 1, 1, 1, 1, 0},
        {"cash out-patient, posting allowed", true, nullptr, true, false, false, true, 1, 1, 1, 1, 1, 1},
        {"assessment always on", false, "OkeyLab", false, false, true, false, 1, 1, 1, 1, 1, 1},
        {"rule switched off", false, "OkeyLab", false, true, false, false, 1, 1, 1, 1, 1, 0},
    };
    // A health plan for the visits that are not at cash rates; the class "P" is what makes it one.
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('CP9', 'PLAN', 'P')"));
    for (const Availability& c : cases) {
        // Back to credit everywhere, since the previous case may have left one flag at 0.
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 1, OkeyPH = 1, OkeyHS = 1 "
                            "WHERE IDNum = '000080001'"));
        // The column name is put in with arg because a bound parameter can stand only for a value,
        // not for a column.
        if (c.cashFlag)
            Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = 0 WHERE IDNum = '000080001'")
                     .arg(QString::fromLatin1(c.cashFlag)));
        // A visit billed to the patient's own number, 00001001, is at cash rates; billed to CP9 it
        // is on a health plan. The admission cases also run this, but they do not load the visit.
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = ? WHERE IdNum = '000090001B'"),
             {c.rateTypeA ? QStringLiteral("00001001") : QStringLiteral("CP9")});
        // All three settings are written in every pass, off as well as on, so none carries over
        // from the case before.
        Hospital({{QStringLiteral("isAllowERCashIfPostCharge"), int(c.cashIfPostCharge)},
                  {QStringLiteral("isAllowERPostChargesIfCashBasis"), int(c.postChargesIfCashBasis)}});
        Nursing({{QStringLiteral("DisableERCash"), int(c.disableERCash)}});

        F& w = c.outPatient ? Load(QStringLiteral("00001001"), QStringLiteral("000090001B"), false)
                            : Load(QStringLiteral("00001003"), QStringLiteral("000080001"));
        EXPECT_EQ(w.lstListLaboratory->isEnabled(), c.lab) << c.what;
        EXPECT_EQ(w.lstListXray->isEnabled(), c.xray) << c.what;
        // The ultrasound list has no column of its own: it has to follow the X-ray list in every
        // case.
        EXPECT_EQ(w.lstListUltra->isEnabled(), c.xray) << c.what;
        EXPECT_EQ(Door(w, F::DoorPharmacy), c.pharmacy) << c.what;
        EXPECT_EQ(Door(w, F::DoorCentralSupply), c.centralSupply) << c.what;
        EXPECT_EQ(w.lstListOthers->isEnabled(), c.others) << c.what;
        EXPECT_EQ(Door(w, F::DoorClinicalAssessment), c.assessment) << c.what;
        delete &w;
    }
}

TEST_F(ChartHeaderTest, ReloadShowsWhatBillingAndTheWardChangedMeanwhile)
{
    F& w = Load(QStringLiteral("00001003"), QStringLiteral("000080001"));
    // Starting state on credit: laboratory open, assessment closed. Both have to flip after the
    // reload, so neither check can pass on an unchanged chart.
    ASSERT_TRUE(w.lstListLaboratory->isEnabled());
    ASSERT_FALSE(Door(w, F::DoorClinicalAssessment));
    // Changes the database behind the open chart. The laboratory goes to cash basis, and the diet
    // code NPO must come out as its description.
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0, DietID = 'NPO' WHERE IDNum = '000080001'"));
    Exec(QStringLiteral("UPDATE PATIENT_DATA..tbpatientHistory SET Weight = '58' WHERE IDNum = '000080001'"));
    Reload(w);
    EXPECT_FALSE(w.lstListLaboratory->isEnabled());
    EXPECT_TRUE(Door(w, F::DoorClinicalAssessment));
    EXPECT_EQ(w.txtAdiet->text(), "NOTHING PER ORAL");
    EXPECT_EQ(w.txtWt->text(), "58");
}

// The width a box gives its text: its own less the frame and the line edit's margin of 2 pixels on each side.
int TextRoom(const QLineEdit* box)
{
    // The frame counts only when the box draws one. A box 120 pixels wide with a frame of 1 and no
    // text margins leaves 120 - 2 - 4 = 114 pixels for its text.
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    return box->width() - 2 * frame - 4 - box->textMargins().left() - box->textMargins().right();
}

// The patient's identity in the chart's header on a 1366 x 768 screen, at 100 % and at 150 %: every box shows its
// value from the first character, so that a text longer than its box loses its end; the hospital and admission
// numbers, even as long as their columns, and the dates are shown whole; the numbers are in view as the chart opens.
TEST(ChartHeaderScreenFit, TheIdentityIsReadFromItsStartAndNumbersAndDatesAreWhole)
{
    // A true result ends the test here. The two strings are the scale factors for 100 % and 150 %.
    if (testsupport::RanOnSmallScreen("ChartHeaderScreenFit.*", {"1", "1.5"}))
        return;
    // Declared before the registration, which uses its connection: locals are destroyed in reverse
    // order, so the registration ends while the session still exists.
    testsupport::ChartOnScreen screen;
    components::ScopedConnectionRegistration registration(screen.session.Conn());
    F* w = screen.Open(QStringLiteral("00001002"), QStringLiteral("000090002B"), false);
    ASSERT_TRUE(w);
    QElapsedTimer waited;
    waited.start();
    while (w->Timer1->isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    // An account and doctors longer than their boxes, as the loader sets them.
    w->txtAccount->setText(QStringLiteral("PHILIPPINE HEALTH INSURANCE CORPORATION - INDIVIDUALLY PAYING MEMBER"));
    // QLineEdit::setText puts the cursor at the end, and a text longer than its box is then shown
    // from its tail. A cursor at 0 in the check below therefore means that the chart moved it back
    // after this call.
    w->txtDoctor2->setText(QStringLiteral("DELA CRUZ-VILLANUEVA, MARIA CARMENCITA ORTIZ-SANTIAGO, MD, FPCP"));
    QApplication::processEvents();
    ASSERT_EQ(w->txtPno->text(), "00001002");
    ASSERT_EQ(w->txtId->text(), "000090002B");
    ASSERT_FALSE(w->txtDateAdmitted->text().isEmpty());

    // Taken from the frame and not from a list of names, so a box added to the header later is
    // checked as well.
    for (QLineEdit* box : w->Frame3->findChildren<QLineEdit*>()) {
        if (box->isHidden())
            continue;
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString() << " shows its value from the start";
    }
    // Only these boxes must show their whole text. Names, doctors and the account may lose their
    // end.
    for (QLineEdit* box : {w->txtPno, w->txtId, w->txtDob, w->txtDateAdmitted}) {
        EXPECT_GE(TextRoom(box), box->fontMetrics().horizontalAdvance(box->text()))
            << box->objectName().toStdString() << " is cut: " << box->text().toStdString();
    }
    // The longest numbers the columns hold, and a discharge date.
    w->txtPno->setText(QString(20, QLatin1Char('8')));
    // 19 zeros and the B of a visit make 20 characters, the same length as the hospital number
    // above.
    w->txtId->setText(QString(19, QLatin1Char('0')) + QLatin1Char('B'));
    w->txtDateDischarged->setText(QStringLiteral("12/28/2026 10:48:08 PM"));
    // Lets pending layout work finish, so that the widths measured next are the final ones.
    QApplication::processEvents();
    for (QLineEdit* box : {w->txtPno, w->txtId, w->txtDateDischarged})
        EXPECT_GE(TextRoom(box), box->fontMetrics().horizontalAdvance(box->text()))
            << box->objectName().toStdString() << " is cut: " << box->text().toStdString();

    // The whole header is in view without scrolling sideways, and no box of a name, a doctor or the account is
    // squeezed below fifteen average characters.
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("scrChart"));
    ASSERT_TRUE(scroll);
    // The viewport leaves out the scroll bars, so a box lying under the vertical bar counts as out
    // of view.
    const QRect view = scroll->viewport()->rect();
    for (QLineEdit* box : w->Frame3->findChildren<QLineEdit*>()) {
        if (box->isHidden())
            continue;
        // Box and view have to be in the same coordinates before their edges can be compared. Only
        // left and right are checked: scrolling down is allowed.
        const QRect at(box->mapTo(scroll->viewport(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(view.left() <= at.left() && at.right() <= view.right())
            << box->objectName().toStdString() << " at " << at.left() << ".." << at.right() << " of " << view.width();
    }
    // Being in view is not enough, because a layout could meet that by shrinking these boxes to
    // almost nothing. The limit is in average characters, so it grows with the font at 150 %.
    for (QLineEdit* box : {w->txtPatient, w->txtAccount, w->txtDoctor1, w->txtDoctor2, w->txtDoctor3, w->txtDiagnosis})
        EXPECT_GE(box->width(), 15 * box->fontMetrics().averageCharWidth()) << box->objectName().toStdString();
}

} // namespace
