// The registration save: a new and a returning patient, an edit, the refusals before the transaction, a save that
// fails halfway, the automatic ER fee and its counter, and what happens after the commit.

#include "RegisterFixture.h"

#include "core/CurrentPatient.h"
#include "platform/components/ComponentObjects.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modPatientLookups.h"
#include "registration/RegistrationState.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/OptionGroup.h"
#include "platform/vb/DateTime.h"
#include "support/TestHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

using registration::frmRegister;
using testsupport::FillNewPatient;
using testsupport::SavedMessage;

// Two tests compare this text whole: one expects it as the second of three messages, the other
// looks for it among the messages shown. A change of wording in the window has to be repeated
// here.
const QString kFeeFailure =
    QStringLiteral("There was a problem charging Emergency Room Fee. Please double-check list of charges.");

// A window whose charge-slip counter is raised by "another station" right after each read, a given number of times.
class RacedRegister : public frmRegister {
public:
    // The count says how many reads are followed by a raise. With 0 the window behaves like a
    // plain frmRegister; with 1 the first read is already out of date when the save comes to use
    // it, and the second is not.
    explicit RacedRegister(int races) : races_(races) {}
    void ChargeSlipCounterRead() override
    {
        // The test runs before the decrement takes effect: with races_ at 1 the first call raises
        // the counter and leaves 0, the second finds 0 and does nothing. Later calls just take it
        // further below zero. The raise goes through core::Conn(), so it belongs to whatever
        // transaction the save has open there.
        if (races_-- > 0)
            core::Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = Chargeslip + 10"));
    }

private:
    int races_;
};

// The tests share one pattern: settings go into the database, a window is filled, SaveSignedIn
// runs the save, and then rows, counters, message boxes and the window's own boxes are compared.
// Settings have to be in place before the window is opened.
class RegisterSaveTest : public testsupport::RegisterTest {
protected:
    RegisterSaveTest()
    {
        // The towns of the patients these tests register.
        for (const char* zip : {"1100", "6000"})
            session_.Conn().Execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) "
                                                   "SELECT ?, 'TOWN', 'PROVINCE' WHERE NOT EXISTS "
                                                   "(SELECT 1 FROM BUILD_FILE..tbCoAddress WHERE ZipCode = ?)"),
                                    {QString::fromLatin1(zip), QString::fromLatin1(zip)});
        // The data sheet is a further modal window after the commit. It is off by default here, so
        // a test has to queue an answer for the sign-in alone; the data sheet test turns it back
        // on.
        SetParameters({{"DisableDataSheet", "1"}});
        // The callback is held outside the fixture and captures `this`, so it counts into the
        // fixture of the running test. It shows whether a save got as far as the work that follows
        // the commit.
        core::SetCloseChartAndRefreshList([this] { ++listRefreshes_; });
    }
    // Takes the callback back before the fixture goes. Without this, a later save could call into
    // a destroyed object.
    ~RegisterSaveTest() override { core::SetCloseChartAndRefreshList({}); }

    // Puts these parameters in force (with the ones set before) and loads them.
    void SetParameters(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        // Deleting first keeps one row per field, so a value can be replaced within a test:
        // setting ERAddlRegConfirm to 1 and later to 0 leaves just the row with 0. Fields not
        // named in the call keep their rows.
        for (const auto& [field, value] : values) {
            session_.Conn().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = ?"),
                                    {QString::fromLatin1(field)});
            session_.Conn().Execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) "
                                                   "VALUES (?, ?, '1')"),
                                    {QString::fromLatin1(field), QString::fromLatin1(value)});
        }
        // Loaded once, after the last row is written, so that AppParams sees the whole set
        // together.
        core::AppParams.LoadParameters();
    }

    // The hospital's site code and a nursing setting, as the window reads them when it opens.
    void SetSite(const QString& site)
    {
        // There is no WHERE clause, so whatever rows the table holds get the same site.
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?"), {site});
    }
    // Call this before opening the window that should see the setting. Tests that loop over cases
    // set it back to 0 themselves, since the value stays for the next window.
    void SetNursingSwitch(const char* column, int on)
    {
        // A placeholder can stand for a value but not for a column name, so the column is put into
        // the statement text and has to be a literal column name given by the test.
        session_.Conn().Execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(column)),
                                {on});
    }

    // A test that saves several patients passes a different name for each, because the save
    // refuses a new patient whose name and birth date match one on file.
    std::unique_ptr<frmRegister> NewPatient(const QString& last = QStringLiteral("VILLANUEVA"),
                                            const QString& first = QStringLiteral("LIZA"))
    {
        auto w = OpenWindow();
        FillNewPatient(*w, last, first);
        return w;
    }

    // The window as the search leaves it for a patient on file (00001003, REYES, JOSE LIM, has no open visit).
    std::unique_ptr<frmRegister> ReturningPatient(const QString& hospNum = QStringLiteral("00001003"))
    {
        // Starting from a filled new patient gives the visit's own boxes, such as the vital signs,
        // valid values. The lines below then overwrite the personal data with what the master
        // holds.
        auto w = NewPatient();
        // An expectation rather than an assertion, because a fatal assertion cannot be used in a
        // function that returns a value. If the load fails, the test is marked as failed but the
        // window is still filled and returned.
        EXPECT_TRUE(search_.PatientMaster.LoadPatient(hospNum));
        const components::PatientMaster& m = search_.PatientMaster;
        // These two globals tell the save that the patient came from the master. Filling the boxes
        // alone would leave it looking like a new patient with a known name.
        core::SelectedHospNum = hospNum;
        registration::RegLoadedFromMaster = true;
        w->txtName[0]->setText(m.LastName);
        w->txtName[1]->setText(m.FirstName);
        w->txtName[2]->setText(m.MiddleName);
        // Any value other than M, an empty one included, selects the second button.
        w->optSex[m.Sex == QStringLiteral("M") ? 0 : 1]->setChecked(true);
        w->mskBirthDate->SetText(m.BirthDate.toString(QStringLiteral("MM/dd/yyyy")));
        w->txtBirth->setText(m.Age);
        w->txtCivil->setText(m.CivilStatus.Code);
        w->txtNationality->setText(m.Nationality.Code);
        w->txtReligion->setText(m.religion.Code);
        w->txtTown->setText(m.Address.ZipCode);
        w->txtStreet->setText(m.Address.HouseStreet);
        w->txtBarangay->setText(m.Address.Barangay);
        w->txtHospital[0]->setText(m.HospitalNumber);
        // The first account type goes with the patient's own hospital number in the account box,
        // so both are set together.
        w->optType[0]->setChecked(true);
        w->txtAccount->setText(m.HospitalNumber);
        return w;
    }

    // The message boxes shown, without the modal windows.
    std::vector<ui::Prompt> Messages() const { return testsupport::Messages(prompts_); }

    // The answer has to be queued before the click: the sign-in is modal, so cmdSave_Click does
    // not return until it has been dealt with.
    void SaveSignedIn(frmRegister& w)
    {
        QueueSignIn();
        w.cmdSave_Click();
    }

    // Text of a native statement's schema: the SQLite name of a suite database on the test's connection.
    QString Schema(const QString& database) { return session_.Conn().SchemaName(database); }

    // A trigger that refuses every row of a statement on the table (kind "ABORT": that statement only; "ROLLBACK":
    // the whole transaction, as SQLite does after some failures).
    void Refuse(const QString& database, const QString& table, const QString& event, const QString& kind,
                const QString& message)
    {
        // The trigger name is built from the table and the event without its blanks, so "UPDATE OF
        // BedNumber" on tbERMaster gives refuse_tbERMaster_UPDATEOFBedNumber. Code that drops the
        // trigger has to build the same name. The message stands between single quotes in the SQL
        // and must not contain one itself.
        session_.Conn().ExecuteNative(QStringLiteral("CREATE TRIGGER \"%1\".refuse_%2_%3 BEFORE %4 ON %2 BEGIN "
                                                     "SELECT RAISE(%5, '%6'); END")
                                          .arg(Schema(database), table, QString(event).remove(u' '), event, kind, message));
    }

    QString ChargeSlipCounter() { return Scalar(QStringLiteral("SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip")); }
    // The value is text, not a number, so that a test can store blanks around the digits.
    void SetChargeSlipCounter(const QString& value)
    {
        // An update changes nothing when the table is empty. A test that needs a counter row after
        // deleting it has to insert one.
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET Chargeslip = ?"), {value});
    }
    // Item 5914 is the automatic fee. Filtering on it keeps other charges of the visit out of the
    // count.
    int FeeLines(const QString& idNum)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = '5914'"),
                     {idNum});
    }
    QString FeeSlip(const QString& idNum)
    {
        return Scalar(QStringLiteral("SELECT RefNum FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND ItemID = '5914'"),
                      {idNum});
    }

    // Every number and row count a failed save must leave as it was.
    QStringList Snapshot()
    {
        QStringList s;
        // A discharge adds and removes no row, so the open visits are counted apart from all
        // visits: closing one lowers the second figure while the first stays. Apart from that and
        // the counters, a changed column in an existing row does not show in the snapshot.
        for (const char* sql :
             {"SELECT COUNT(*) FROM PATIENT_DATA..tbMaster", "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster2",
              "SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient",
              "SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE DcrDate IS NULL",
              "SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster",
              "SELECT COUNT(*) FROM PATIENT_DATA..tboutpatienthistory",
              "SELECT COUNT(*) FROM PATIENT_DATA..tbMasterDependent", "SELECT COUNT(*) FROM PATIENT_DATA..tbERInformant",
              "SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut", "SELECT COUNT(*) FROM STATION..tbStationLogs",
              "SELECT COUNT(*) FROM STATION..tbNurseSupervisorTransaction",
              "SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter",
              "SELECT Chargeslip FROM PATIENT_DATA..tbERChargeSlip"})
            s << Scalar(QString::fromLatin1(sql));
        // The number counters share one table, so they are gathered into one text of name=number
        // pairs. The ORDER BY keeps the pairs in the same order, which comparing two snapshots
        // relies on.
        s << Joined(QStringLiteral("SELECT CONCAT(CounterName, '=', LastNumber) FROM PATIENT_DATA..tbERNumberCounter "
                                   "ORDER BY CounterName"),
                    {}, QStringLiteral(","));
        return s;
    }

    // The first column of every row, joined by `separator`.
    QString Joined(const QString& sql, const db::Args& args, const QString& separator)
    {
        // With no rows the list stays empty and so does the result. Callers that care about order
        // have to put an ORDER BY in their SQL.
        QStringList values;
        for (db::Recordset rs = session_.Conn().OpenRecordset(sql, args); !rs.IsEOF(); rs.MoveNext())
            values << rs.Text(0);
        return values.join(separator);
    }

    // Raised by the callback set in the constructor. A test that saves more than once sets it back
    // to 0 before each save it wants to judge alone.
    int listRefreshes_ = 0;
};

// Follows one registration through each table it writes. Values typed into the window are picked
// so that a field stored in the wrong column, or not stored, shows up in the joined texts below.
TEST_F(RegisterSaveTest, NewPatientGetsMasterVisitNumbersRecordsAndTheErFee)
{
    SetParameters({{"AutoRoomCharge", "1"}, {"ShowApprovalNo", "1"}, {"ERShowInformant", "1"}});
    SetChargeSlipCounter(QStringLiteral(" 1234 "));
    core::SupervisorID = QStringLiteral("SUPER1"); // left by a supervisor sign-in elsewhere: no supervisor row
    auto w = NewPatient();
    w->fraInformant->setVisible(true);
    w->txtInformantName->setText(QStringLiteral("VILLANUEVA, ROSA"));
    w->txtInformantRelation->setText(QStringLiteral("MOTHER"));
    w->txtMobile->setText(QStringLiteral("0917-000-1111"));
    w->txtEducAttainment->setText(QStringLiteral("COLLEGE"));
    w->txtOxygenSat->setText(QStringLiteral("98"));
    w->txtWaist->setText(QStringLiteral("70"));
    // The diagnosis is typed into a frame that is then hidden, so it has to stay out of the
    // record. The returning patient's test shows the frame and expects the text to be stored.
    w->frAdmDiagnosis->hide();
    w->txtAdmDiagnosis->setPlainText(QStringLiteral("NOT ASKED FOR"));
    // Row 0 is the grid's heading, so three rows make room for two dependents. Column 1 holds the
    // name and column 2 the birth date.
    w->mshflexDependents->setRows(3);
    w->mshflexDependents->setTextMatrix(1, 1, QStringLiteral("VILLANUEVA, ANNA"));
    w->mshflexDependents->setTextMatrix(1, 2, QStringLiteral("02/03/2010"));
    w->mshflexDependents->setTextMatrix(2, 1, QStringLiteral("VILLANUEVA, BEN"));
    w->mshflexDependents->setTextMatrix(2, 2, QStringLiteral("07/08/2012"));
    // Taken before the save and compared as a difference, so the test does not depend on how many
    // patients the demo data holds.
    const int patients = Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"));

    SaveSignedIn(*w);

    const QString hosp = w->txtHospital[0]->text();
    const QString idnum = w->txtHospital[2]->text();
    const QString ernum = w->txtHospital[3]->text();
    // The later checks look rows up by these numbers, so without a hospital number there is no
    // point in going on.
    ASSERT_FALSE(hosp.isEmpty());
    // A visit number is nine digits and a B, ten characters in all, which is within the limit of
    // 11 checked next.
    EXPECT_TRUE(idnum.endsWith(u'B')) << idnum.toStdString();
    EXPECT_LE(idnum.size(), 11);
    EXPECT_FALSE(ernum.isEmpty());
    EXPECT_LE(ernum.size(), 10);
    EXPECT_EQ(prompts_.LastText(), SavedMessage(hosp, idnum, ernum));
    EXPECT_EQ(Messages().back().title, "Saved Successfully");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(listRefreshes_, 1);

    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), patients + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(LastName, ',', FirstName) FROM PATIENT_DATA..tbMaster "
                                    "WHERE HospNum = ?"),
                     {hosp}),
              "VILLANUEVA,LIZA");
    // A personal account is the patient's own new hospital number.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AccountNum FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hosp}), hosp);
    // N marks the visit of a new patient; a returning one gets O. The text ends in a bare slash
    // because the approval number is stored as an empty string: a null would have come out as
    // <null>.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(HospNum, '/', OPDType, '/', AccountNum, '/', "
                                    "ISNULL(HMOApprovalNum, '<null>')) FROM PATIENT_DATA..tbOutPatient WHERE "
                                    "IdNum = ?"),
                     {idnum}),
              hosp + "/N/" + hosp + "/");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = ? AND HospNum = ?"),
                     {idnum, hosp}),
              ernum);
    // The last two figures are the ones typed above; the first three come with the window as
    // NewPatient hands it over.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(Temperature, '/', HowAdm, '/', BroughtBy, '/', "
                                    "OxygenSaturation, '/', Waist) FROM PATIENT_DATA..tboutpatienthistory "
                                    "WHERE IDNum = ?"),
                     {idnum}),
              "38.5/C/2/98/70");
    // ISNULL folds a null and an empty text together, so either counts as no diagnosis.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ISNULL(AdmDiagnosis, '') FROM PATIENT_DATA..tboutpatienthistory "
                                    "WHERE IDNum = ?"),
                     {idnum}),
              "");
    // SeqNum holds the patient's hospital number. Sorting by name makes the result independent of
    // the order in which the rows were inserted.
    EXPECT_EQ(Joined(QStringLiteral("SELECT DependentName FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ? "
                                    "ORDER BY DependentName"),
                     {hosp}, QStringLiteral(";")),
              "VILLANUEVA, ANNA;VILLANUEVA, BEN");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(InformantName, '/', InformantRelation) FROM "
                                    "PATIENT_DATA..tbERInformant WHERE IDNum = ?"),
                     {idnum}),
              "VILLANUEVA, ROSA/MOTHER");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(CellNum, '/', ReligionID) FROM PATIENT_DATA..tbMaster2 "
                                    "WHERE Hospnum = ?"),
                     {hosp}),
              "0917-000-1111/1");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Educational FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hosp}),
              "COLLEGE");

    // The ER fee on its own charge slip, drawn from the counter (blanks around it dropped).
    EXPECT_EQ(FeeLines(idnum), 1);
    // A slip is the drawn number between C and T. The counter holds the next number to give out:
    // 1234 is used here, and 1235 is left for the next fee.
    EXPECT_EQ(FeeSlip(idnum), "C1234T");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Amount FROM BILLING..tbBillOPDailyOut WHERE IdNum = ?"), {idnum}).toDouble(),
              500.0);
    EXPECT_EQ(ChargeSlipCounter().trimmed(), "1235");
    // A supervisor row is written for the window's own BlocklistSupervisorID, which this test
    // leaves empty. The global SupervisorID set above must not produce one.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseSupervisorTransaction")), 0);
}

// What makes a visit new is its blank visit number box, not the ER number box. Taking over the
// leftover number would give two visits the same ER number.
TEST_F(RegisterSaveTest, ANewVisitDrawsItsOwnErNumberWhateverAnEarlierVisitLeftInTheBox)
{
    // The demo visit 000090001B holds ER number 00009001; the window was left with it and blank visit numbers.
    auto w = NewPatient();
    w->txtHospital[3]->setText(QStringLiteral("00009001"));

    SaveSignedIn(*w);

    const QString idnum = w->txtHospital[2]->text();
    ASSERT_FALSE(idnum.isEmpty()) << prompts_.LastText().toStdString();
    const QString ernum = w->txtHospital[3]->text();
    EXPECT_NE(ernum, "00009001");
    EXPECT_FALSE(ernum.isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {idnum}), ernum);
    // The number still belongs to the one visit that held it before, so the save neither shared it
    // nor took it away.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE ERNum = '00009001'")), 1);
}

// Covers a patient already on file: no second master row, a fresh visit number, and the earlier
// open visit closed in the same save.
TEST_F(RegisterSaveTest, ReturningPatientKeepsHisNumberAndTheSearchsOpenVisitIsDischarged)
{
    SetParameters({{"ERAutoDischargeOPD", "1"}, {"AutoRoomCharge", "0"}});
    // The visit is open because DcrDate is left null. The discharge is later recognised by that
    // column being filled.
    session_.Conn().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, OPDType, "
                                           "OPDStatus) VALUES ('000095001B', '00001003', GETDATE(), 'O', 'A')"));
    auto w = ReturningPatient();
    // The save is told through this member which visit to close. The visit number box stays blank,
    // so what is being registered is still a new visit.
    w->OPDVisitToDischarge = QStringLiteral("000095001B");
    // A supervisor let a blocklisted patient through. The save records that permission against the
    // new visit, not against the one it discharges.
    w->BlocklistSupervisorID = QStringLiteral("SUPER1");
    w->frAdmDiagnosis->show();
    w->txtAdmDiagnosis->setPlainText(QStringLiteral("ACUTE GASTRITIS"));
    w->txtSCcard->setText(QStringLiteral("SC-0456"));
    const int patients = Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"));

    SaveSignedIn(*w);

    const QString idnum = w->txtHospital[2]->text();
    EXPECT_EQ(w->txtHospital[0]->text(), "00001003");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SeniorCitizenID FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = '00001003'")),
              "SC-0456")
        << "the senior citizen's card number is kept";
    ASSERT_TRUE(idnum.endsWith(u'B'));
    EXPECT_NE(idnum, "000095001B");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster")), patients);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(HospNum, '/', OPDType) FROM PATIENT_DATA..tbOutPatient "
                                    "WHERE IdNum = ?"),
                     {idnum}),
              "00001003/O");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AdmDiagnosis FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?"),
                     {idnum}),
              "ACUTE GASTRITIS");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000095001B' AND "
                                   "DcrDate IS NOT NULL")),
              1);
    // The log row is filed under the discharged visit, with the user and the station of the person
    // who signed in for the save.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Idnum = '000095001B' AND "
                                   "Remarks = 'Auto discharge OPD upon ER Registration' AND UserID = 'NURSE1' AND "
                                   "StationID = 'ER'")),
              1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(SupervisorID, '/', Remarks) FROM "
                                    "STATION..tbNurseSupervisorTransaction WHERE IdNum = ?"),
                     {idnum}),
              "SUPER1/Registration of Patient(Blocklisted) with Supervisor Permission");
    EXPECT_EQ(FeeLines(idnum), 0); // the automatic fee is off
}

// Saves an edit twice: once for a visit with an ER number, which has to keep it, and once for a
// visit without one, which has to be given one. Neither may add a visit, a fee line or a drawn
// slip.
TEST_F(RegisterSaveTest, EditKeepsTheNumbersAndPostsNoFee)
{
    // The confirmation is for new visits only: a visit number in its box skips it.
    SetParameters({{"AutoRoomCharge", "1"}, {"ERShowAddlInfo", "1"}, {"ERAddlRegConfirm", "1"}});
    // The edit path of visit 000090001B of patient 00001001, and a visit of 00001003 that the ER never numbered.
    session_.Conn().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, OPDType, "
                                           "OPDStatus) VALUES ('000095002B', '00001003', GETDATE(), 'O', 'E')"));
    struct Case {
        const char* hosp;
        const char* idnum;
        const char* ernum; // empty: the visit has none yet
    };
    for (const Case c : {Case{"00001001", "000090001B", "00009001"}, Case{"00001003", "000095002B", ""}}) {
        SCOPED_TRACE(c.idnum);
        // Read inside the loop, before the save, because the first case may already have changed
        // what the second one starts from. The demo visit may also carry fee lines of its own, so
        // the number is compared before and after.
        const QString slipCounter = ChargeSlipCounter();
        const int feeLines = FeeLines(QString::fromLatin1(c.idnum));
        const int visits = Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient"));
        auto w = ReturningPatient(QString::fromLatin1(c.hosp));
        // The answer E, the selected visit and the visit number in its box are set together. With
        // the box blank, the same window would register a new visit.
        registration::RegMessageAnswer = QStringLiteral("E");
        core::SelectedIdNum = QString::fromLatin1(c.idnum);
        w->txtHospital[2]->setText(QString::fromLatin1(c.idnum));
        w->txtHospital[3]->setText(QString::fromLatin1(c.ernum));
        w->txtBP->setText(QStringLiteral("150/100"));
        w->optPWD[1]->setChecked(true);
        w->txtPWDCard->setText(QStringLiteral(""));

        SaveSignedIn(*w);

        EXPECT_EQ(w->txtHospital[2]->text(), c.idnum);
        const QString ernum = w->txtHospital[3]->text();
        // Looks at the first character, which is the terminating zero for an empty text. That case
        // has no number to compare with, so it is enough that one was drawn; the ER record is
        // checked against it below.
        if (*c.ernum)
            EXPECT_EQ(ernum, c.ernum);
        else
            EXPECT_FALSE(ernum.isEmpty());
        EXPECT_EQ(prompts_.LastText(), SavedMessage(QString::fromLatin1(c.hosp), QString::fromLatin1(c.idnum), ernum));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient")), visits);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {c.idnum}), ernum);
        // The reading comes from the visit's history row, which shows that the edit reached that
        // table as well as the ER record.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT BloodPressure FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = ?"),
                         {c.idnum}),
                  "150/100");
        EXPECT_EQ(FeeLines(QString::fromLatin1(c.idnum)), feeLines);
        EXPECT_EQ(ChargeSlipCounter(), slipCounter);
        // The additional information: an empty PWD card box empties the stored one; no arrival condition chosen
        // leaves the stored one as it was.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ISNULL(PWDID, '<null>') FROM PATIENT_DATA..tbMaster WHERE HospNum "
                                        "= ?"),
                         {c.hosp}),
                  "");
        // The second PWD button, chosen above, is stored as 0.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT isPWD FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {c.idnum}), "0");
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ArrivalCondition FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000090001B'")),
              "1");
}

// The window was set up minutes before the save: a new visit is registered at the save's time, a time the nurse set
// stands, and the vital signs taken at arrival are the visit's first reading, corrected by an edit of the
// registration rather than doubled.
TEST_F(RegisterSaveTest, ANewVisitIsRegisteredAtTheSaveWithItsArrivalVitalSignsAsTheFirstReading)
{
    // Set before the first window is opened, because the windows read it on opening. It covers the
    // three windows of this test.
    SetNursingSwitch("ERAllowEditAdmTime", 1);
    auto admitted = [this](const QString& idnum) {
        return db::ParseDateText(
            Scalar(QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"), {idnum}));
    };
    // Turns each reading into one line: its time, the blood pressure, the temperature and two
    // further figures. Comparing the whole list checks the number of readings along with their
    // contents.
    auto readings = [this](const QString& idnum) {
        QStringList rows;
        for (db::Recordset rs = components::VitalSignReadings(session_.Conn(), idnum); !rs.IsEOF(); rs.MoveNext())
            rows << QStringList{rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4)}.join(u'|');
        return rows;
    };

    auto w = NewPatient();
    // ServerNow is a stored time, so it is refreshed right before being used as the lower bound.
    // One second is taken off as slack.
    core::RefreshServerDate();
    const QDateTime saveTime = core::ServerNow.addSecs(-1);
    w->ShowRegistrationTime(saveTime.addSecs(-240)); // the window was set up four minutes ago
    SaveSignedIn(*w);
    const QString idnum = w->txtHospital[2]->text();
    ASSERT_FALSE(idnum.isEmpty()) << prompts_.LastText().toStdString();
    const QDateTime registered = admitted(idnum);
    // The save has a minute to finish. Had it kept the time at which the window was set up, the
    // visit would lie 240 seconds before the bound and fail the first check.
    EXPECT_GE(registered, saveTime) << registered.toString(Qt::ISODate).toStdString();
    EXPECT_LE(registered, saveTime.addSecs(60));
    EXPECT_EQ(readings(idnum),
              QStringList{vb::DateTimeText(registered) + QStringLiteral("|120/80|38.5|20|90")});

    // The nurse set the time of arrival herself: it stands.
    auto set = NewPatient(QStringLiteral("SALCEDO"), QStringLiteral("NORA"));
    // The date is the server's, and just the time is changed in the window. Whole seconds let the
    // stored value be compared for equality.
    const QDateTime arrival(core::ServerNow.date(), QTime(7, 5, 0));
    set->dtpDateRegister[1]->setTime(arrival.time());
    SaveSignedIn(*set);
    const QString setIdnum = set->txtHospital[2]->text();
    ASSERT_FALSE(setIdnum.isEmpty()) << prompts_.LastText().toStdString();
    EXPECT_EQ(admitted(setIdnum), arrival);

    // An edit corrects the arrival reading.
    auto edit = ReturningPatient(w->txtHospital[0]->text());
    registration::RegMessageAnswer = QStringLiteral("E");
    core::SelectedIdNum = idnum;
    edit->txtHospital[2]->setText(idnum);
    edit->txtHospital[3]->setText(w->txtHospital[3]->text());
    // The edit window is given the registration time as stored, so the corrected reading is
    // expected at the same moment as the first one.
    edit->dtpDateRegister[0]->setDate(registered.date());
    edit->dtpDateRegister[1]->setTime(registered.time());
    edit->txtBP->setText(QStringLiteral("150/100"));
    SaveSignedIn(*edit);
    // One line with the new blood pressure and the old time: a second reading would make the list
    // longer, and an untouched one would still show 120/80.
    EXPECT_EQ(readings(idnum),
              QStringList{vb::DateTimeText(registered) + QStringLiteral("|150/100|38.5|20|90")});
}

// Shows what happens to the entries before the sign-in: tidied boxes stay tidied after a cancel,
// while no number is drawn and no row is written.
TEST_F(RegisterSaveTest, CancelledSignInWritesNothingAndKeepsTheEntries)
{
    SetParameters({{"AutoRoomCharge", "1"}});
    auto w = NewPatient();
    // The save turns the apostrophe into a backquote in the box itself, so the change can be seen
    // although nothing was stored.
    w->txtStreet->setText(QStringLiteral("O'DONNELL ST."));
    // A point with blanks around it holds no digits and counts as no entry, so the save empties
    // the box.
    w->txtTemperature->setText(QStringLiteral(" . "));
    const QStringList before = Snapshot();
    // Takes the place that QueueSignIn has in the other tests: the first modal window is the
    // sign-in, and it is cancelled.
    prompts_.OnModal([](QDialog& d) { d.reject(); });

    w->cmdSave_Click();

    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(prompts_.Texts().isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtName[0]->text(), "VILLANUEVA");
    EXPECT_EQ(w->txtStreet->text(), "O`DONNELL ST.");
    EXPECT_EQ(w->txtTemperature->text(), "");
    EXPECT_EQ(w->txtHospital[0]->text(), "");
    EXPECT_FALSE(session_.Conn().InTransaction());
}

TEST_F(RegisterSaveTest, RefusalsBeforeTheSignInWriteNothing)
{
    const QString sameNameMessage =
        QStringLiteral("Sorry, a record was found with the same patient name and birth date.\n\n"
                       "Please use existing hospital number of the patient.\n"
                       "Click Ignore Entries button then Search Patient to find the patient's records.");
    const QString notErMessage =
        QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module.");
    // This visit has no row in tbERMaster, which makes it one that the ER did not register.
    session_.Conn().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, OPDType, "
                                           "OPDStatus) VALUES ('000095003B', '00001003', GETDATE(), 'O', 'A')"));
    // The preparation is a function so that it runs inside the loop: its settings and queued
    // answers then belong to its own case and are cleared before the next one.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<frmRegister>()> prepare;
        QString message; // empty: ends without a message
    };
    const Case cases[] = {
        {"same name and birth date as a patient on file",
         [this] {
             auto w = NewPatient(QStringLiteral("SANTOS"), QStringLiteral("JUAN"));
             w->txtName[2]->setText(QStringLiteral("REYES"));
             w->mskBirthDate->SetText(QStringLiteral("03/09/1975"));
             return w;
         },
         sameNameMessage},
        {"edit of a visit the ER did not register",
         [this] {
             // The refusal applies while this setting is on. It is switched on before the window
             // opens and off again at the end of the loop.
             SetNursingSwitch("DisableERRegistrationIfOPD", 1);
             auto w = ReturningPatient();
             core::SelectedIdNum = QStringLiteral("000095003B");
             w->txtHospital[2]->setText(QStringLiteral("000095003B"));
             return w;
         },
         notErMessage},
        {"confirmation cancelled",
         [this] {
             SetParameters({{"ERAddlRegConfirm", "1"}});
             // Queued here, before the loop queues the sign-in, so the confirmation takes this
             // answer and the sign-in's answer stays in the queue.
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             return NewPatient();
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the preparation, which may itself queue an answer that must survive
        // until the click.
        prompts_.Clear();
        auto w = c.prepare();
        // Taken after the preparation, so that what it does to the database is not mistaken for
        // something the save wrote.
        const QStringList before = Snapshot();
        QueueSignIn(); // must not be reached
        w->cmdSave_Click();
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(prompts_.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // Two answers were queued in the confirmation case and one in the others. In each case the
        // one left over is the sign-in's.
        EXPECT_EQ(prompts_.Pending(), 1); // the sign-in was never shown
        EXPECT_TRUE(w->isVisible());
        SetNursingSwitch("DisableERRegistrationIfOPD", 0);
        SetParameters({{"ERAddlRegConfirm", "0"}});
        prompts_.Clear();
    }
}

// Breaks the save at a series of points, from its early discharge to the commit, and then saves
// the same window again without retyping. The retry shows that the window holds nothing left over
// from the failed attempt.
TEST_F(RegisterSaveTest, FailedSaveLeavesNoRowsAndTheWindowAsTyped)
{
    KeepTheRegistrationDemoVisitsOnly();
    SetParameters({{"AutoRoomCharge", "1"}, {"ERShowInformant", "1"}, {"ERAutoDischargeOPD", "1"}});
    const QString pd = Schema(QStringLiteral("PATIENT_DATA"));
    auto native = [this](const QString& sql) { session_.Conn().ExecuteNative(sql); };
    // A row the commit refuses: a reference checked only when the transaction commits.
    native(QStringLiteral("PRAGMA foreign_keys = ON"));
    native(QStringLiteral("CREATE TABLE \"%1\".commit_parent (id INTEGER PRIMARY KEY)").arg(pd));
    // A deferred reference lets the row in and is checked at the commit. Since commit_parent stays
    // empty, a row pointing at parent 1 makes the commit itself fail after the earlier statements
    // went through.
    native(QStringLiteral("CREATE TABLE \"%1\".commit_guard (parent INTEGER REFERENCES commit_parent (id) "
                          "DEFERRABLE INITIALLY DEFERRED)")
               .arg(pd));
    // The two functions put the obstacle in place and take it away again, so that the same case
    // can first fail and then succeed.
    struct Case {
        const char* where; // the step that fails
        std::function<void()> arm;
        std::function<void()> disarm;
    };
    // The inner functions run after this one has returned, so they copy its arguments. The step's
    // name is left null here and filled in by `named`.
    auto refuse = [&](const char* database, const char* table, const char* event, const char* kind) {
        return Case{nullptr,
                    [=, this] {
                        Refuse(QString::fromLatin1(database), QString::fromLatin1(table), QString::fromLatin1(event),
                               QString::fromLatin1(kind), QStringLiteral("no room for the row"));
                    },
                    [=, this] {
                        native(QStringLiteral("DROP TRIGGER \"%1\".refuse_%2_%3")
                                   .arg(Schema(QString::fromLatin1(database)), QString::fromLatin1(table),
                                        QString::fromLatin1(event).remove(u' ')));
                    }};
    };
    auto named = [](const char* where, Case c) {
        c.where = where;
        return c;
    };
    // The cases follow the order of the save: the discharge, the numbers, the ER record, the
    // supervisor row, the commit. A late case proves more, because more has to be undone.
    const Case cases[] = {
        // The discharge's station-log row ends the transaction; the station log itself ignores the error.
        named("the discharge's log row", refuse("STATION", "tbStationLogs", "INSERT", "ROLLBACK")),
        // Right after the patient master created the new patient.
        named("the visit number", refuse("PATIENT_DATA", "tbERNumberCounter", "UPDATE", "ABORT")),
        named("the ER visit", refuse("PATIENT_DATA", "tbERMaster", "INSERT", "ABORT")),
        // The last write before the commit, after the fee was posted.
        named("the supervisor row", refuse("STATION", "tbNurseSupervisorTransaction", "INSERT", "ABORT")),
        Case{"the commit",
             [&] {
                 // Every ER record inserted adds the offending row to commit_guard, so the save's
                 // own insert succeeds and plants the failure for its commit.
                 native(QStringLiteral("CREATE TRIGGER \"%1\".guard_commit AFTER INSERT ON tbERMaster BEGIN "
                                       "INSERT INTO commit_guard (parent) VALUES (1); END")
                            .arg(pd));
             },
             [&] { native(QStringLiteral("DROP TRIGGER \"%1\".guard_commit").arg(pd)); }},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.where);
        listRefreshes_ = 0;
        // The name is the same in each round, which works because the row saved by the previous
        // round has been renamed at its end.
        auto w = NewPatient();
        w->BlocklistSupervisorID = QStringLiteral("SUPER1");
        w->txtInformantName->setText(QStringLiteral("VILLANUEVA, ROSA"));
        // A successful save puts the new hospital number in this box. The odd text shows whether a
        // failed one gives back what was typed.
        w->txtAccount->setText(QStringLiteral("AS TYPED"));
        w->mshflexDependents->setRows(2);
        w->mshflexDependents->setTextMatrix(1, 1, QStringLiteral("VILLANUEVA, ANA"));
        w->mshflexDependents->setTextMatrix(1, 2, QStringLiteral("01/02/2010"));
        // An open out-patient visit the save discharges first.
        w->OPDVisitToDischarge = QStringLiteral("00005000%1B").arg(i);
        // The case's index is the last digit of the number: case 0 discharges 000050000B, case 4
        // 000050004B. The number would become too long from index 10 on.
        session_.Conn().Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, "
                                               "OPDType, OPDStatus) VALUES (?, '00001003', GETDATE(), 'O', 'A')"),
                                {w->OPDVisitToDischarge});
        c.arm();
        // Taken after the open visit has been added and the trigger set, so the save alone can
        // account for a difference. The visit is still open in it, so a discharge that was not
        // undone would show.
        const QStringList before = Snapshot();

        SaveSignedIn(*w);

        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(session_.Conn().InTransaction());
        ASSERT_EQ(prompts_.Texts().size(), 1);
        EXPECT_TRUE(prompts_.LastText().startsWith("Saving new ER patient. ")) << prompts_.LastText().toStdString();
        EXPECT_EQ(Messages().back().title, "Warning");
        EXPECT_EQ(Messages().back().icon, ui::Icon::Critical);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->txtName[0]->text(), "VILLANUEVA");
        // The numbers are given to the window during the save and have to be taken back after a
        // failure. If they stayed, the next attempt would see a patient or a visit that does not
        // exist.
        EXPECT_EQ(w->txtHospital[0]->text(), "");
        EXPECT_EQ(w->txtHospital[2]->text(), "");
        EXPECT_EQ(w->txtHospital[3]->text(), "");
        EXPECT_EQ(w->txtAccount->text(), "AS TYPED");
        // The shared patient master had already created the patient in most of these cases. It too
        // has to forget the number, or the retry would build on a row that was rolled back.
        EXPECT_EQ(search_.PatientMaster.HospitalNumber, "");
        EXPECT_EQ(listRefreshes_, 0);

        // Once the cause is gone the same window saves the patient as a new one, with the numbers that follow
        // the ones in use before the failed save.
        c.disarm();
        // The counters are read after the failure and before the retry. Since the snapshots
        // matched, these are also the values from before the failed save.
        const qint64 lastHosp = Scalar(QStringLiteral("SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter")).toLongLong();
        const QString lastVisit =
            Scalar(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERNumberCounter WHERE CounterName = 'IDNUM'"));
        const QString lastEr =
            Scalar(QStringLiteral("SELECT LastNumber FROM PATIENT_DATA..tbERNumberCounter WHERE CounterName = 'ERNUM'"));
        const QString slip = ChargeSlipCounter().trimmed();
        prompts_.Clear();
        // The boxes are not filled again, so the retry runs on what the failed save left in the
        // window.
        SaveSignedIn(*w);
        const QString hosp = w->txtHospital[0]->text();
        const QString idnum = w->txtHospital[2]->text();
        ASSERT_FALSE(hosp.isEmpty());
        EXPECT_EQ(prompts_.LastText(), SavedMessage(hosp, idnum, w->txtHospital[3]->text()));
        EXPECT_EQ(hosp.toLongLong(), lastHosp + 1);
        // Nine digits with leading zeros and a B: a last number of 90001 gives 000090002B. The
        // next number in line shows that the failed save used none up.
        EXPECT_EQ(idnum, QStringLiteral("%1B").arg(lastVisit.toLongLong() + 1, 9, 10, QLatin1Char('0')));
        // The ER number has eight digits and no letter: after 9001 comes 00009002.
        EXPECT_EQ(w->txtHospital[3]->text(), QStringLiteral("%1").arg(lastEr.toLongLong() + 1, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(FeeSlip(idnum), u'C' + slip + u'T');
        // One row from two attempts: the failed one left no patient behind.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = 'VILLANUEVA'")), 1);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = ?"), {hosp}), 1);
        // The next round registers the same name and birth date again. Without the new name it
        // would be refused as a duplicate, and the count above would start at one.
        session_.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET LastName = 'SAVED' WHERE HospNum = ?"),
                                {hosp});
        prompts_.Clear();
    }
}

// Two failures of the same statement with opposite outcomes. What decides is whether the
// transaction still exists afterwards, not which statement failed.
TEST_F(RegisterSaveTest, StepsThatTrapTheirErrorsLetTheRegistrationCommitUnlessTheTransactionIsGone)
{
    // The master extras fail at their first statement. A statement-level refusal is trapped silently and the
    // registration goes on; a refusal that ends the whole transaction is the save's own failure.
    for (const char* kind : {"ABORT", "ROLLBACK"}) {
        SCOPED_TRACE(kind);
        const bool lost = QLatin1String(kind) == QLatin1String("ROLLBACK");
        // The trigger fires when an update names PHICNum, so other updates of tbMaster2 pass. With
        // ABORT the transaction stays open; with ROLLBACK SQLite ends it under the save.
        session_.Conn().ExecuteNative(
            QStringLiteral("CREATE TRIGGER \"%1\".refuse_phic BEFORE UPDATE OF PHICNum ON tbMaster2 BEGIN "
                           "SELECT RAISE(%2, 'PhilHealth number refused'); END")
                .arg(Schema(QStringLiteral("PATIENT_DATA")), QString::fromLatin1(kind)));
        // The kind serves as the first name, so that the two rounds do not register the same
        // person.
        auto w = NewPatient(QStringLiteral("AQUINO"), QString::fromLatin1(kind));
        w->txtPHIC->setText(QStringLiteral("12-345678901-2"));
        // The education is written after the PhilHealth number. Whether it arrives shows where the
        // extras stopped.
        w->txtEducAttainment->setText(QStringLiteral("COLLEGE"));
        const QStringList before = Snapshot();

        SaveSignedIn(*w);

        EXPECT_FALSE(session_.Conn().InTransaction());
        if (lost) {
            EXPECT_EQ(Snapshot(), before);
            // The trigger's own text appears behind the save's prefix, so the cause reported is
            // the first error and not a later one about the lost transaction.
            EXPECT_EQ(prompts_.LastText(), "Saving new ER patient. PhilHealth number refused");
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->txtHospital[0]->text(), "");
        } else {
            const QString hosp = w->txtHospital[0]->text();
            EXPECT_EQ(prompts_.Texts().size(), 1); // the saved message only
            EXPECT_EQ(prompts_.LastText(), SavedMessage(hosp, w->txtHospital[2]->text(), w->txtHospital[3]->text()));
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE HospNum = ?"), {hosp}), 1);
            // The extras stop at the failing statement.
            EXPECT_EQ(Scalar(QStringLiteral("SELECT ISNULL(Educational, '') FROM PATIENT_DATA..tbMaster WHERE HospNum "
                                            "= ?"),
                             {hosp}),
                      "");
        }
        // Dropped at the end of the round, because the next one creates a trigger of the same name
        // with the other kind.
        session_.Conn().ExecuteNative(
            QStringLiteral("DROP TRIGGER \"%1\".refuse_phic").arg(Schema(QStringLiteral("PATIENT_DATA"))));
        prompts_.Clear();
    }
}

// The fee may fail without taking the registration with it. The user still has to hear of it, so
// the failure is shown before the saved message.
TEST_F(RegisterSaveTest, FailingFeePostingStillCommitsTheRegistration)
{
    SetParameters({{"AutoRoomCharge", "1"}});
    SetChargeSlipCounter(QStringLiteral("77"));
    Refuse(QStringLiteral("BILLING"), QStringLiteral("tbBillOPDailyOut"), QStringLiteral("INSERT"),
           QStringLiteral("ABORT"), QStringLiteral("billing closed"));
    auto w = NewPatient();

    SaveSignedIn(*w);

    const QString hosp = w->txtHospital[0]->text();
    const QString idnum = w->txtHospital[2]->text();
    // The order matters: first the database error, then the hint to check the charges, last the
    // confirmation with the numbers.
    ASSERT_EQ(prompts_.Texts().size(), 3);
    EXPECT_TRUE(prompts_.Texts()[0].startsWith("billing closed")) << prompts_.Texts()[0].toStdString();
    EXPECT_EQ(prompts_.Texts()[1], kFeeFailure);
    EXPECT_EQ(Messages()[1].title, "Notification");
    EXPECT_EQ(Messages()[1].icon, ui::Icon::Critical);
    EXPECT_EQ(prompts_.Texts()[2], SavedMessage(hosp, idnum, w->txtHospital[3]->text()));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {idnum}), 1);
    EXPECT_EQ(FeeLines(idnum), 0);
    // The draw and the fee line are kept apart: 77 was taken and is not returned when the line is
    // refused, so the next slip will be 78.
    EXPECT_EQ(ChargeSlipCounter(), "78"); // the drawn number stays used
    EXPECT_FALSE(w->isVisible());
}

// The save reads the counter and then updates it, and another station can get in between. A raise
// has to lead to a new read, so that a slip number is not given out twice.
TEST_F(RegisterSaveTest, ChargeSlipCounterMissingOrRaisedByAnotherStation)
{
    SetParameters({{"AutoRoomCharge", "1"}});
    struct Case {
        const char* name;
        bool counterRow;
        int races;          // times another station raises the counter between the read and the update
        const char* slip;   // charge slip of the fee line; nullptr: no line
        const char* counter; // the counter afterwards (empty: no row)
    };
    // Raised once: 100 is read, the raise makes it 110, so the update no longer matches. The
    // second read gets 110, which gives slip C110T and leaves 111. With a raise after each of up
    // to five reads the draw gives up, and the counter is back at 100.
    const Case cases[] = {
        // Without a counter row no number is drawn and no fee is posted.
        {"no counter row", false, 0, nullptr, ""},
        {"raised once", true, 1, "C110T", "111"},
        // The stand-in station's raises go with the fee's failed draw, which is undone.
        {"raised at every read", true, 5, nullptr, "100"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table, since the case before has moved the counter or has
        // run without one.
        session_.Conn().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
        if (c.counterRow)
            session_.Conn().Execute(
                QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargeSlip (Chargeslip, AssessNum) VALUES ('100', '1')"));
        // Built directly and not through NewPatient, because the hook that raises the counter has
        // to be overridden. It therefore has to be shown here as well.
        RacedRegister w(c.races);
        w.show();
        // The letter gives each case its own patient: PATIENTA, PATIENTB, PATIENTC.
        FillNewPatient(w, QStringLiteral("LOPEZ"), QStringLiteral("PATIENT") + QString(QChar(u'A' + n++)));

        SaveSignedIn(w);

        const QString idnum = w.txtHospital[2]->text();
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {idnum}), 1);
        if (c.slip) {
            EXPECT_EQ(FeeLines(idnum), 1);
            EXPECT_EQ(FeeSlip(idnum), c.slip);
            // A draw that had to be repeated stays unnoticed by the user: there is the saved
            // message and no other.
            EXPECT_EQ(prompts_.Texts().size(), 1);
        } else {
            EXPECT_EQ(FeeLines(idnum), 0);
            EXPECT_TRUE(prompts_.Texts().contains(kFeeFailure));
        }
        EXPECT_EQ(ChargeSlipCounter(), c.counter);
        // The save does not create a counter row where there was none, and does not add a second
        // one.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargeSlip")), c.counterRow ? 1 : 0);
        prompts_.Clear();
    }
}

// Checks which letter each option stores. The same letter can come from different options, so the
// cases name the option by its position.
TEST_F(RegisterSaveTest, ErClassificationBySite)
{
    struct Case {
        const char* site;
        int option; // -1: none chosen
        const char* saved;
    };
    // No choice is stored as C, the same as option 2. P comes from option 1 in the first group and
    // from option 4 under BALQ.
    const Case cases[] = {{"", -1, "C"}, {"", 0, "W"}, {"", 1, "P"}, {"", 2, "C"}, {"BALQ", 3, "S"}, {"BALQ", 4, "P"}};
    int n = 0;
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.site << " option " << c.option);
        // Set before the window is opened, because that is when it reads the site.
        SetSite(QString::fromLatin1(c.site));
        auto w = NewPatient(QStringLiteral("DIAZ"), QStringLiteral("CASE") + QString(QChar(u'A' + n++)));
        // Every option is switched off through the group first. Otherwise a button already set in
        // the filled window would be saved in the case where none is chosen.
        for (int i = 0; i < int(w->optClass.size()); ++i)
            w->grpClass->setValue(i, false);
        if (c.option >= 0)
            w->optClass[std::size_t(c.option)]->setChecked(true);
        SaveSignedIn(*w);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT PatientClassification FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"),
                         {w->txtHospital[2]->text()}),
                  c.saved);
        prompts_.Clear();
    }
}

// The additional information is written as a unit: if its last part is refused, the parts before
// it are undone, but the registration they belong to is kept.
TEST_F(RegisterSaveTest, SiteZqStoresTheAdditionalInformationAndGoesOnWhenItFails)
{
    SetSite(QStringLiteral("ZQ"));
    // The refused round has to come second, because its trigger is not dropped and would spoil a
    // stored round after it.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "stored");
        if (refused)
            Refuse(QStringLiteral("PATIENT_DATA"), QStringLiteral("tbERMaster"), QStringLiteral("UPDATE OF BedNumber"),
                   QStringLiteral("ABORT"), QStringLiteral("bed taken"));
        auto w = NewPatient(QStringLiteral("SANTIAGO"), refused ? QStringLiteral("REFUSED") : QStringLiteral("STORED"));
        // Fills the two code lists. The searches below need them, since they turn a code into its
        // position in the list.
        w->LoadPatientCategoryLists();
        // A code that is not in the list gives 21, the size of the array, which is one past the
        // last position.
        auto indexOf = [](const std::array<QString, 21>& codes, const char* code) {
            return int(std::find(codes.begin(), codes.end(), QLatin1String(code)) - codes.begin());
        };
        w->cboClass->setCurrentIndex(indexOf(w->PatientClassCodes, "04"));
        w->cboType->setCurrentIndex(indexOf(w->AdmissionTypeIDs, "03"));
        w->txtTrauma[0]->setText(QStringLiteral("FALL"));
        w->optMedicoLegalNo->setChecked(true);
        w->chkHemo->setChecked(true);
        w->txtBedNumber->setText(QStringLiteral("ER-7"));

        SaveSignedIn(*w);

        const QString hosp = w->txtHospital[0]->text();
        const QString idnum = w->txtHospital[2]->text();
        const QStringList texts = prompts_.Texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.back(), SavedMessage(hosp, idnum, w->txtHospital[3]->text()));
        // CONCAT treats a null as empty text, so a record without additional information comes out
        // as the five slashes alone. The joins also require the visit, history, ER and master rows
        // to exist; otherwise there would be no row to read.
        const QString stored = Scalar(
            QStringLiteral("SELECT CONCAT(h.NOI, '/', h.hasMedicoLegal, '/', m.PatientType, '/', "
                           "o.AdmType, '/', o.IsHemodialysis, o.IsChemo, '/', e.BedNumber) FROM "
                           "PATIENT_DATA..tboutpatienthistory h JOIN PATIENT_DATA..tbOutPatient o ON "
                           "o.IdNum = h.IDNum JOIN PATIENT_DATA..tbERMaster e ON e.IdNum = h.IDNum "
                           "JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.HospNum WHERE h.IDNum = ?"),
            {idnum});
        if (refused) {
            // The error box, then the registration goes on without any of the additional information.
            EXPECT_EQ(texts.size(), 2);
            EXPECT_TRUE(texts.front().startsWith("bed taken")) << texts.front().toStdString();
            EXPECT_EQ(stored, "/////");
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = ?"), {idnum}), 1);
        } else {
            EXPECT_EQ(texts.size(), 1);
            // Read from the left: the injury, 2 for no medico-legal case, class 04, type 03, then
            // 1 for hemodialysis and 0 for chemo written together, and the bed.
            EXPECT_EQ(stored, "FALL/2/04/03/10/ER-7");
        }
        prompts_.Clear();
    }
}

// The sheet is shown when the registration is already committed, so its failure is reported but
// can no longer undo anything.
TEST_F(RegisterSaveTest, DataSheetAfterTheCommitAndItsFailure)
{
    SetParameters({{"DisableDataSheet", "0"}});
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "report fails" : "report shown");
        listRefreshes_ = 0;
        auto w = NewPatient(QStringLiteral("SHEET"), fails ? QStringLiteral("FAILS") : QStringLiteral("SHOWN"));
        // The queued answers are used in order: this one for the sign-in, the one below for the
        // sheet.
        QueueSignIn();
        QString caption;
        // Notes the title before it may throw, so the caption proves in both rounds that the sheet
        // was opened. The exception passes for a report that breaks down while on screen.
        prompts_.OnModal([&](QDialog& d) {
            caption = d.windowTitle();
            if (fails)
                throw std::runtime_error("printer gone");
        });
        w->cmdSave_Click();

        EXPECT_EQ(caption, "ER DATA SHEET");
        const QString saved = SavedMessage(w->txtHospital[0]->text(), w->txtHospital[2]->text(), w->txtHospital[3]->text());
        // The saved message comes first in both rounds, so the user has the patient's numbers even
        // when the sheet fails.
        if (fails)
            EXPECT_EQ(prompts_.Texts(), (QStringList{saved, "printer gone\n\nPlease notify your IT department."}));
        else
            EXPECT_EQ(prompts_.Texts(), QStringList{saved});
        // The list is refreshed once and the window closes whether or not the sheet worked.
        // Leaving the window open would invite a second save of the same patient.
        EXPECT_EQ(listRefreshes_, 1);
        EXPECT_FALSE(w->isVisible());
        prompts_.Clear();
    }
}

} // namespace
