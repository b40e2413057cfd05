/*
 * Exercises patient lookup, saving and searching against a small database that the fixture fills
 * row by row, then once against the demo data. One clsPatientSearch object holds the current
 * patient, admission and outpatient visit; it must be given an open connection before any lookup.
 * Loads and refreshes fill those objects from the tables, and Update writes the current patient
 * back, taking part in the caller's transaction when there is one. Expected numbers, names and
 * ages follow from the seeded rows, so changing a seed row can change the result of several tests.
 */
#include "platform/components/clsPatientSearch.h"
#include "platform/components/frmPatientPick.h"
#include "platform/db/Connection.h"
#include "support/SuiteFixture.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using components::clsPatientSearch;

// SetUp runs before each test on a new database, so tests may change or delete rows without
// affecting one another.
class PatientSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Code tables come first: the patient, admission and visit rows below store only codes,
        // and the tests check that the descriptions are looked up from here.
        db::Connection& c = Conn();
        c.Execute("INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('1', 'SINGLE'), ('2', 'MARRIED')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Nationality) VALUES ('1', 'FILIPINO')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES ('1', 'ROMAN CATHOLIC'), ('2', 'ISLAM')");
        c.Execute("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES ('C001', 'MAXICARE', 'H')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES ('2F', 'SECOND FLOOR')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoRoomClass (RoomClassID, RoomClass) VALUES ('P', 'PRIVATE')");
        c.Execute("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, StationID, RoomRate) VALUES ('201', 'P', '2F', 2500)");
        c.Execute("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
                  "('1001', 'SANTIAGO', 'RAMON', 'DIAZ'), ('1002', 'VILLANUEVA', 'CARMEN', NULL)");
        c.Execute("INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('MED', 'INTERNAL MEDICINE')");

        // The last argument is the account. When it equals the hospital number the patient has no
        // company; 00000002 is on C001, which resolves to MAXICARE.
        AddPatient("00000001", "SANTOS", "JUAN", "REYES", "M", "1975-03-09 00:00:00", "00000001");
        AddPatient("00000002", "SANTOS", "MARIA", "CRUZ", "F", "1978-11-21 00:00:00", "C001");
        AddPatient("00000003", "REYES", "JOSE", "LIM", "M", "1950-01-15 00:00:00", "00000003");
        // The odd last name is there for the wildcard tests, and the empty birth date for the
        // tests of a patient without an age.
        AddPatient("00000004", "100%", "PERCENT", "", "F", "", "00000004");
        c.Execute("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = '2', Nationality = '1', Religion = '1', "
                  "HouseStreet = '12 RIZAL ST.', Barangay = 'SAN ROQUE', BloodType = 'O+', TelNum = '555-0101', "
                  "ContactName = 'SANTOS, MARIA', FatherName = 'SANTOS, PEDRO', SpouseName = 'SANTOS, MARIA', "
                  "EmployerName = 'METRO TRANSIT' WHERE HospNum = '00000001'");
        // Religion 2 here contradicts religion 1 in the master row, so a test can tell which of
        // the two was read.
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, ReligionID) VALUES ('00000001', '2')");
        // Matches the four patients above, so the next number to be drawn is 00000005.
        c.Execute("UPDATE PATIENT_DATA..tbMasterCounter SET LastHospNum = 4");

        c.Execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, BillingDate, RoomID, "
                  "AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdm) VALUES "
                  "('000080001', '00000003', '00000003', '2024-05-01 10:30:00', NULL, NULL, '201', '1001', '1002', '', 'D')");
        // The credit flags cover the different cases: 1, 0 and NULL, with OkeyCT not set at all.
        c.Execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyLab, OkeyXray, OkeyPH, OkeyCS) VALUES "
                  "('000080001', 1, 0, 0, NULL)");
        c.Execute("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, AdmDiagnosis, ChiefComplaint, Height, Weight) "
                  "VALUES ('000080001', 'PNEUMONIA', 'COUGH', '165', '60')");

        // The visit has two doctors and one service; the third doctor is left out so that an unset
        // code can be checked too.
        c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, AccountNum, "
                  "OPDStatus, HospPlan, Doctor1, Doctor2, Service1, HMOApprovalNum) VALUES "
                  "('000090002B', '00000002', '2024-05-02 08:15:00', NULL, 'O', 'C001', 'E', 'C', '1002', '1001', "
                  "'MED', 'HMO-1')");
        c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification) VALUES "
                  "('000090002B', '00000002', '00009002', 'C')");
        c.Execute("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, BloodPressure, PulseRate, Temperature, "
                  "Weight, ChiefComplaint, HowAdm, BroughtBy, Diagnosis1, DiagnosisDesc1) VALUES "
                  "('000090002B', '00000002', '110/70', '80', '38.5', '58', 'FEVER', 'A', '2', 'A09', 'DIARRHEA')");

        QString server = QStringLiteral("APPSERVER");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // search object without a connection.
        ASSERT_TRUE(search.InitConnection(c, server));
    }

    db::Connection& Conn() { return suite.Conn(); }

    void AddPatient(const QString& hosp, const QString& last, const QString& first, const QString& middle,
                    const QString& sex, const QString& birth, const QString& account)
    {
        // An empty birth date is passed as a default Arg and not as empty text, so the patient is
        // stored without a date.
        Conn().Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
                       "AccountNum) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {hosp, last, first, middle, sex, birth.isEmpty() ? db::Arg() : db::Arg(birth), account});
    }

    // Returns the first column of the first row as a number, so it also serves to read the
    // hospital number counter. The query must give a row, as a COUNT does, because the end of the
    // set is not checked.
    int Count(const QString& sql, const db::Args& args = {})
    {
        return Conn().OpenRecordset(sql, args).Value(0).toInt();
    }

    // Declared before search, so it is destroyed after it and the connection outlives the object
    // that was given it.
    testsupport::SuiteDb suite;
    clsPatientSearch search;
};

TEST_F(PatientSearchTest, InitConnectionRefusesAClosedConnectionAndLookUpsNeedOne)
{
    // Built from valid settings but never opened, which is the state InitConnection has to refuse.
    db::Connection closed(suitedb::EmbeddedSettings(suite.Folder()));
    clsPatientSearch other;
    QString server = QStringLiteral("X");
    EXPECT_FALSE(other.InitConnection(closed, server));
    // Without a connection a lookup throws; returning false would look the same as a patient who
    // does not exist.
    EXPECT_THROW(other.ValidatePatient(QStringLiteral("00000001")), db::Error);
    EXPECT_THROW(other.PatientMaster.Update(), db::Error);
    EXPECT_EQ(search.AppServerName(), QStringLiteral("APPSERVER"));
}

TEST_F(PatientSearchTest, ValidatePatientByNumberFillsTheMasterWithItsCodesAndPeople)
{
    // The number is trimmed before the lookup, and the trimmed form is what the master then holds.
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("  00000001 ")));
    const components::PatientMaster& m = search.PatientMaster;
    EXPECT_EQ(m.HospitalNumber, "00000001");
    EXPECT_EQ(m.FullName(), "SANTOS, JUAN REYES");
    EXPECT_EQ(m.Sex, "M");
    EXPECT_EQ(m.BirthDate, QDate(1975, 3, 9));
    // Computed from today's date, because a fixed age would fail after the patient's next
    // birthday.
    EXPECT_EQ(m.Age, components::AgeText(QDate(1975, 3, 9), QDate::currentDate()));
    EXPECT_EQ(m.CivilStatus.Code, "2");
    EXPECT_EQ(m.CivilStatus.Description, "MARRIED");
    EXPECT_EQ(m.Nationality.Description, "FILIPINO");
    // The religion registration keeps in the extension row wins over the master's.
    EXPECT_EQ(m.religion.Code, "2");
    EXPECT_EQ(m.religion.Description, "ISLAM");
    EXPECT_EQ(m.Address.CompleteAddress(), "12 RIZAL ST., SAN ROQUE");
    EXPECT_EQ(m.Account.AccountNumber, "00000001");
    // The account is the patient's own hospital number, which is not in the company table, so the
    // company stays empty.
    EXPECT_EQ(m.Account.Company, "");
    EXPECT_EQ(m.BloodType, "O+");
    EXPECT_EQ(m.telnumber, "555-0101");
    EXPECT_EQ(m.Contact.ContactName, "SANTOS, MARIA");
    EXPECT_EQ(m.Father.FatherName, "SANTOS, PEDRO");
    EXPECT_EQ(m.Spouse.SpouseName, "SANTOS, MARIA");
    EXPECT_EQ(m.Employer.EmployerName, "METRO TRANSIT");

    // Loads into the same object that m refers to, so from here on m shows patient 00000002 as
    // well.
    ASSERT_TRUE(search.PatientMaster.LoadPatient(QStringLiteral("00000002")));
    EXPECT_EQ(search.PatientMaster.Account.Company, "MAXICARE");
    EXPECT_EQ(search.PatientMaster.Account.Class, "H");
    // A patient without a birth date has no age and a zero birth date.
    ASSERT_TRUE(search.PatientMaster.LoadPatient(QStringLiteral("00000004")));
    EXPECT_FALSE(search.PatientMaster.BirthDate.isValid());
    EXPECT_EQ(search.PatientMaster.Age, "");
}

TEST_F(PatientSearchTest, PatientNotFound)
{
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("00000001")));
    // LoadPatient keeps the record; ValidatePatient leaves no current patient, so a new patient starts empty.
    EXPECT_FALSE(search.PatientMaster.LoadPatient(QStringLiteral("99999999")));
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000001");
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("99999999")));
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "");
    EXPECT_EQ(search.PatientMaster.BloodType, "");
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("   ")));
    // After the failed lookups no hospital number is left to reload by, so Refresh returns false.
    EXPECT_FALSE(search.PatientMaster.Refresh());
}

TEST_F(PatientSearchTest, ValidatePatientByNamesTakesASingleMatchWithoutAsking)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    // Names match by their beginning and without regard to case, and an empty name sets no
    // condition. Two patients are called SANTOS, but only JUAN begins with "jua".
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("santos"), QStringLiteral("jua"), QString()));
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000001");
    // REY is compared with last names only: it finds REYES, JOSE LIM and not JUAN, whose middle
    // name is REYES.
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("REY"), QString(), QStringLiteral("L")));
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000003");
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST_F(PatientSearchTest, SeveralMatchesAreOfferedInThePickList)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    int rows = 0;
    QString firstRow;
    // Stands in for the user while the pick list is open. The cast to a reference throws if some
    // other dialog is shown.
    prompts.OnModal([&](QDialog& d) {
        auto& pick = dynamic_cast<components::frmPatientPick&>(d);
        rows = pick.RowCount();
        // Grid row 1 is the first patient, since row 0 holds the headings.
        firstRow = pick.grdPatients->TextMatrix(1, 1) + "|" + pick.grdPatients->TextMatrix(1, 3) + "|" +
                   pick.grdPatients->TextMatrix(1, 4);
        // SelectRow counts patients from 0, unlike the grid, so 1 picks the second one. That is
        // why the test expects MARIA, 00000002, although firstRow shows JUAN.
        pick.SelectRow(1);
        pick.cmdSelect->click();
    });
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("SANTOS"), QString(), QString()));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(firstRow, "JUAN|00000001|03/09/1975");
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000002");
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].text, "frmPatientPick");

    // Closing the list without a pick finds nobody.
    prompts.OnModal([](QDialog& d) { dynamic_cast<components::frmPatientPick&>(d).cmdCancel->click(); });
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("SANTOS"), QString(), QString()));
    // Cancelling has the same effect as finding no match: the patient picked before is no longer
    // current.
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "");
}

TEST_F(PatientSearchTest, NamesThatMatchNobody)
{
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scope(prompts);
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("NOBODY"), QString(), QString()));
    // Names that are all blank are no criterion and must find nobody, instead of offering the
    // whole patient table.
    EXPECT_FALSE(search.ValidatePatient(QString(), QStringLiteral(" "), QString()));
    // Wildcards in a name are taken literally.
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("%"), QString(), QString()));
    // As SQL patterns, % would match every last name and _ANTOS would match SANTOS. Read
    // literally, neither is the beginning of any name here.
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("_ANTOS"), QString(), QString()));
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("100%"), QString(), QString()));
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000004");
    EXPECT_TRUE(prompts.Shown().empty());
}

// Gives the tests a complete new patient. Only codes are set, so the descriptions read after a
// save must have come from the code tables.
void FillNewPatient(components::PatientMaster& m)
{
    // Also drops the hospital number of whoever was loaded or saved before. Update inserts when
    // that number is empty and otherwise changes the existing row, so without this a second save
    // would overwrite the first patient.
    m.Clear();
    m.LastName = "DELA PAZ";
    m.FirstName = "LUIS";
    m.MiddleName = "MORALES";
    m.Sex = "M";
    // Month, day, year. 1980 was a leap year, so February 29 is a real date and must survive the
    // save.
    m.SetBirthDateText("02/29/1980");
    m.Age = "44";
    m.BirthPlace = "MANILA";
    m.CivilStatus.Code = "1";
    m.Nationality.Code = "1";
    m.Address.HouseStreet = "5 ROXAS BLVD.";
    m.Address.Barangay = "ERMITA";
    m.Account.AccountNumber = "C001";
    m.telnumber = "555-7777";
    // The values go by position: name, address, telephone, relation. The relation is read back in
    // a later test.
    m.Contact = {"DELA PAZ, ANA", "5 ROXAS BLVD.", "555-7778", "SISTER"};
    m.Mother = {"MORALES, LUZ", "PASAY", ""};
}

TEST_F(PatientSearchTest, UpdateOfANewPatientInARolledBackRegistrationLeavesNothing)
{
    FillNewPatient(search.PatientMaster);
    {
        // Update must join this transaction and not commit on its own, or the rollback below could
        // not undo it.
        db::Transaction tx(Conn());
        search.PatientMaster.Update();
        // The counter stood at 4. The number is in the object, and the row visible on this
        // connection, before anything is committed.
        EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000005");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = '00000005'"), 1);
        tx.Rollback();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = 'DELA PAZ'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = '00000005'"), 0);
    // The number drawn went back with the transaction.
    EXPECT_EQ(Count("SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter"), 4);
}

TEST_F(PatientSearchTest, UpdateOfANewPatientInACommittedRegistrationAssignsTheNextNumber)
{
    // A number that a row already holds is skipped.
    AddPatient("00000005", "OTHER", "ONE", "", "F", "", "");
    FillNewPatient(search.PatientMaster);
    // Here the transaction is begun and committed by hand on the connection, and Update has to
    // respect that just as it does a Transaction object.
    Conn().BeginTrans();
    search.PatientMaster.Update();
    Conn().CommitTrans();
    // The counter gives 5, which OTHER, ONE already holds, so the patient gets 6.
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000006");

    db::Recordset rs = Conn().OpenRecordset(
        "SELECT LastName, Sex, BirthDate, AccountNum, ContactRelation, MotherName, CivilStatus FROM PATIENT_DATA..tbMaster "
        "WHERE HospNum = ?", {"00000006"});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Text("LastName"), "DELA PAZ");
    // Only the date part is compared; the column may carry a time after it.
    EXPECT_EQ(rs.Text("BirthDate").left(10), "1980-02-29");
    EXPECT_EQ(rs.Text("AccountNum"), "C001");
    EXPECT_EQ(rs.Text("ContactRelation"), "SISTER");
    EXPECT_EQ(rs.Text("MotherName"), "MORALES, LUZ");
    // A new patient gets a row in the extension table too, written along with the master row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = '00000006'"), 1);

    // Read back through the library, as registration does after the save.
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("00000006")));
    EXPECT_EQ(search.PatientMaster.CivilStatus.Description, "SINGLE");
    EXPECT_EQ(search.PatientMaster.Account.Company, "MAXICARE");
    EXPECT_EQ(search.PatientMaster.BirthDate, QDate(1980, 2, 29));

    // Without a transaction of the caller's the write still goes whole.
    FillNewPatient(search.PatientMaster);
    // Clearing the patient dropped 00000006, so this inserts another person under the next number.
    search.PatientMaster.Update();
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000007");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = '00000007'"), 1);

    // Numbers given out elsewhere far ahead of the counter move it past them in one step.
    AddPatient("00000008", "OTHER", "TWO", "", "F", "", "");
    AddPatient("00090000", "OTHER", "THREE", "", "F", "", "");
    // Sorts after 00090000 as text but is not a number, so it must not upset the search for the
    // highest one.
    AddPatient("0009000A", "OTHER", "FOUR", "", "F", "", "");
    FillNewPatient(search.PatientMaster);
    search.PatientMaster.Update();
    // The counter stood at 7 and 8 is taken. Instead of trying 9, the draw goes past the highest
    // numeric one: 90000 + 1.
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00090001");
}

TEST_F(PatientSearchTest, UpdateOfAnExistingPatientChangesItsRowOnly)
{
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("00000002")));
    search.PatientMaster.Occupation = "PRINCIPAL";
    // Moves the patient from company C001 to her own account, so the company must read empty after
    // the refresh.
    search.PatientMaster.Account.AccountNumber = "00000002";
    // An entry mask left blank counts as no date, and saving it has to remove the stored birth
    // date.
    search.PatientMaster.SetBirthDateText("  /  /    ");
    {
        db::Transaction tx(Conn());
        // The rollback undoes the row but not the object, which keeps its edits; the second block
        // can therefore save the same changes again.
        search.PatientMaster.Update();
        tx.Rollback();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE Occupation = 'PRINCIPAL'"), 0);
    {
        db::Transaction tx(Conn());
        search.PatientMaster.Update();
        tx.Commit();
    }
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00000002");
    // Still four patients and, on the next line, an unmoved counter: an update neither adds a row
    // nor draws a number.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster"), 4);
    EXPECT_EQ(Count("SELECT LastHospNum FROM PATIENT_DATA..tbMasterCounter"), 4);
    // Reads the row again, so the checks below see what was stored and not what the test assigned.
    ASSERT_TRUE(search.PatientMaster.Refresh());
    EXPECT_EQ(search.PatientMaster.Occupation, "PRINCIPAL");
    EXPECT_EQ(search.PatientMaster.Account.Company, "");
    EXPECT_FALSE(search.PatientMaster.BirthDate.isValid());
    EXPECT_EQ(search.PatientMaster.FirstName, "MARIA");
}

TEST_F(PatientSearchTest, ValidateAdmissionGivesTheAdmissionWithRoomDoctorsAndCreditFlags)
{
    // An outpatient visit's number is not an admission, even though the visit exists.
    EXPECT_FALSE(search.ValidateAdmission(QStringLiteral("000090002B")));
    ASSERT_TRUE(search.ValidateAdmission(QStringLiteral("000080001 ")));
    const components::clsAdmission& a = search.Admission;
    EXPECT_EQ(a.IDNumber, "000080001");
    EXPECT_EQ(a.HospitalNumber, "00000003");
    EXPECT_EQ(a.AdmissionDate, QDateTime(QDate(2024, 5, 1), QTime(10, 30)));
    EXPECT_TRUE(a.DischargeDate.isNull());
    EXPECT_TRUE(a.BillingDate.isNull());
    EXPECT_EQ(a.Room.Text(), "201");
    EXPECT_EQ(a.Room.RoomClassID, "P");
    EXPECT_DOUBLE_EQ(a.Room.RoomRate, 2500);
    EXPECT_EQ(a.Room.Station.Description, "SECOND FLOOR");
    EXPECT_EQ(a.Room.Accomodation.Description, "PRIVATE");
    EXPECT_EQ(a.AdmittingDoctor.CompleteName, "SANTIAGO, RAMON DIAZ");
    EXPECT_EQ(a.AttendingDoctor1.Code, "1002");
    // Her middle name is NULL, and the full name must end without a trailing blank.
    EXPECT_EQ(a.AttendingDoctor1.CompleteName, "VILLANUEVA, CARMEN");
    // An empty doctor code leaves an empty doctor; it does not make the admission fail to load.
    EXPECT_EQ(a.AttendingDoctor2.CompleteName, "");
    EXPECT_EQ(a.History.AdmittingDiagnosis, "PNEUMONIA");
    EXPECT_EQ(a.HowAdmitted.Description, "Stretcher");
    EXPECT_EQ(a.Patient.LastName, "REYES");
    // The age at admission, not today's: born January 15, 1950 and admitted May 1, 2024 gives 74.
    // A fixed text is safe here for that reason.
    EXPECT_EQ(a.Age, "74");
    // 0 = cash basis; NULL and a missing column count as on credit.
    EXPECT_TRUE(a.OkeyLab);
    EXPECT_FALSE(a.OkeyXray);
    EXPECT_FALSE(a.OkeyPH);
    EXPECT_TRUE(a.OkeyCS);
    EXPECT_TRUE(a.OkeyCT);
    // clsAdmission is the same current admission.
    EXPECT_EQ(&search.PatientClass.clsAdmission, &search.Admission);

    // Refresh sees what billing changed since.
    Conn().Execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2024-05-03 09:00:00' WHERE IDNum = '000080001'");
    Conn().Execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IDNum = '000080001'");
    // Refreshes through one name while the checks below read through the other.
    ASSERT_TRUE(search.PatientClass.clsAdmission.Refresh());
    EXPECT_EQ(search.Admission.BillingDate, QDateTime(QDate(2024, 5, 3), QTime(9, 0)));
    EXPECT_FALSE(search.Admission.OkeyCS);
}

TEST_F(PatientSearchTest, OpenOutPatientGivesTheVisitWithItsDoctorsServicesAndHistory)
{
    components::clsOutPatient& v = search.PatientClass.clsOutPatient;
    // When a hospital number is given it must be that of the visit's patient; this one belongs to
    // somebody else, so nothing opens.
    EXPECT_FALSE(v.OpenOutPatient(QStringLiteral("000090002B"), QStringLiteral("00000001")));
    EXPECT_FALSE(v.OpenOutPatient(QStringLiteral("000080001")));
    // The lower-case b is accepted, and IDNumber then shows the number as it is stored, with a
    // capital B.
    ASSERT_TRUE(v.OpenOutPatient(QStringLiteral("000090002b"), QStringLiteral("00000002")));
    EXPECT_EQ(v.IDNumber, "000090002B");
    EXPECT_EQ(v.HospitalNumber, "00000002");
    // Comes from the emergency row of the same visit, not from the outpatient table.
    EXPECT_EQ(v.ERNumber, "00009002");
    EXPECT_EQ(v.AdmissionDate, QDateTime(QDate(2024, 5, 2), QTime(8, 15)));
    EXPECT_TRUE(v.DischargeDate.isNull());
    EXPECT_TRUE(v.BillingDate.isNull());
    EXPECT_EQ(v.Account.AccountNumber, "C001");
    EXPECT_EQ(v.Account.Company, "MAXICARE");
    EXPECT_EQ(v.OPDStatus, "E");
    EXPECT_EQ(v.OPDType, "O");
    EXPECT_EQ(v.HospPlan, "C");
    EXPECT_EQ(v.HMOApprovalNum, "HMO-1");
    EXPECT_EQ(v.Doctor1.CompleteName, "VILLANUEVA, CARMEN");
    EXPECT_EQ(v.Doctor2.Code, "1001");
    // The seeded visit names no third doctor, so the code reads as empty text.
    EXPECT_EQ(v.Doctor3.Code, "");
    EXPECT_EQ(v.Service1.Description, "INTERNAL MEDICINE");
    EXPECT_EQ(v.OPDHistory.BloodPressure, "110/70");
    EXPECT_EQ(v.OPDHistory.pulserate, "80");
    EXPECT_EQ(v.OPDHistory.ChiefComplaint, "FEVER");
    EXPECT_EQ(v.OPDHistory.BroughtBy.Code, "2");
    // The row stores just the code 2. SetUp fills no table for it, so the description does not
    // depend on seeded data; the same goes for how the patient was admitted.
    EXPECT_EQ(v.OPDHistory.BroughtBy.Description, "Relatives");
    EXPECT_EQ(v.OPDHistory.HowAdmitted.Description, "Ambulatory");
    EXPECT_EQ(v.OPDHistory.Diagnosis1.Description, "DIARRHEA");
    EXPECT_EQ(v.Patient.FirstName, "MARIA");
    EXPECT_TRUE(v.Patient.LoadPatient(v.HospitalNumber));

    // After the visit is discharged and billed, Refresh shows it closed.
    Conn().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = '2024-05-02 12:00:00', "
                   "BillingDate = '2024-05-02 12:30:00' WHERE IdNum = '000090002B'");
    ASSERT_TRUE(v.Refresh());
    EXPECT_EQ(v.DischargeDate, QDateTime(QDate(2024, 5, 2), QTime(12, 0)));
    EXPECT_FALSE(v.BillingDate.isNull());
    Conn().Execute("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090002B'");
    // With the row deleted there is nothing left to reload, and Refresh reports that by returning
    // false.
    EXPECT_FALSE(v.Refresh());
    // Still true although the visit was just deleted: the function judges the form of the number,
    // ignoring blanks and case, and does not look in the tables.
    EXPECT_TRUE(components::IsOutPatientVisit(" 000090002b "));
    EXPECT_FALSE(components::IsOutPatientVisit("000080001"));
}

// Collects the hospital numbers in the order the set returns them, so comparing lists also checks
// the sorting. The recordset is taken by value, and reading it to the end leaves the caller's
// position where it was.
QStringList Hosps(db::Recordset rs)
{
    QStringList list;
    for (; !rs.IsEOF(); rs.MoveNext())
        list << rs.Text("HospNum");
    return list;
}

TEST_F(PatientSearchTest, MasterSearchIsAProcedureWithTypedArguments)
{
    components::PatientClass& pc = search.PatientClass;
    const QString proc = QStringLiteral("PATIENT_DATA..sp_Adm_MasterPatientSearch");
    // By position: last name first, first name second, sex fourth, hospital number fifth, birth
    // date key sixth, and the two ages last. Empty texts and zeros set no condition.
    db::Recordset rs = pc.ExecuteProcedure(proc, {"SANTOS", "", "", "", "", "", 0, 0});
    ASSERT_EQ(rs.FieldCount(), 7);
    EXPECT_EQ(rs.FieldNames(), QStringList({"LastName", "FirstName", "MiddleName", "HospNum", "BirthDate", "Age", "Address"}));
    EXPECT_EQ(Hosps(rs), QStringList({"00000001", "00000002"}));
    // Still the first row, JUAN's, although Hosps has run through its own copy. The date comes as
    // month/day/year text.
    EXPECT_EQ(rs.Text("BirthDate"), "03/09/1975");

    struct Case {
        db::Args args;
        QStringList hosps;
    };
    // Taken from today's date so that the age cases keep finding JUAN as the years pass.
    const int ageJuan = components::AgeText(QDate(1975, 3, 9), QDate::currentDate()).toInt();
    // A birth key is year.month.day, and parts may be left off: 1975.03 is a month of one year,
    // .01 is January of any year. Equal ages ask for exactly that age, so only JUAN fits. With
    // ageJuan + 20 and 0 the higher age comes first, and the range takes in MARIA; patient
    // 00000004 is female too but has no birth date.
    const std::vector<Case> cases = {
        {{"santos", "MA", "", "", "", "", 0, 0}, {"00000002"}},
        {{"SANTOS", "", "", "M", "", "", 0, 0}, {"00000001"}},
        {{"", "", "", "", "", "1975.03.09", 0, 0}, {"00000001"}},
        {{"", "", "", "", "", "1975.03", 0, 0}, {"00000001"}},
        {{"", "", "", "", "", "1978", 0, 0}, {"00000002"}},
        {{"", "", "", "", "", ".01", 0, 0}, {"00000003"}},
        {{"", "", "", "", "", "", ageJuan, ageJuan}, {"00000001"}},
        {{"", "", "", "F", "", "", ageJuan + 20, 0}, {"00000002"}},
        // The hospital number alone decides, whatever the names.
        {{"NOBODY", "", "", "", " 00000003 ", "", 0, 0}, {"00000003"}},
        // Typed text stays a value: quotes and wildcards find nothing.
        {{"' OR '1'='1", "", "", "", "", "", 0, 0}, {}},
        {{"%", "", "", "", "", "", 0, 0}, {}},
        // No criterion but the sex: nobody.
        {{"", "", "", "F", "", "", 0, 0}, {}},
    };
    // The message names the last name and the birth key, which point to the failing case in most
    // rows of the table.
    for (const Case& c : cases)
        EXPECT_EQ(Hosps(pc.ExecuteProcedure(proc, c.args)), c.hosps) << c.args[0].Value().toString().toStdString() << " "
                                                                      << c.args[5].Value().toString().toStdString();

    // Only a procedure name is accepted: statement text is refused.
    EXPECT_THROW(pc.ExecuteProcedure("SELECT * FROM PATIENT_DATA..tbMaster", {}), db::Error);

    // A key without a year is matched before the limit of 500 rows: patients born in other months, ahead by name,
    // do not crowd out the one born in January.
    {
        // One transaction for all the inserts spares a commit for each of the 600 rows.
        db::Transaction t(Conn());
        // The number is 7 followed by seven digits with leading zeros, such as 70000005, so it
        // cannot clash with a seeded patient. AAA sorts ahead of REYES and 600 exceeds the limit,
        // so a limit applied before the month check would lose patient 00000003.
        for (int i = 0; i < 600; ++i)
            AddPatient(QString("7%1").arg(i, 7, 10, QChar('0')), "AAA", "BULK", "", "M", "1990-02-01 00:00:00", "");
        t.Commit();
    }
    EXPECT_EQ(Hosps(pc.ExecuteProcedure(proc, {"", "", "", "", "", ".01", 0, 0})), QStringList{"00000003"});
    // Month and day without a year: January 15 finds the patient born in 1950.
    EXPECT_EQ(Hosps(pc.ExecuteProcedure(proc, {"", "", "", "", "", ".01.15", 0, 0})), QStringList{"00000003"});
}

// Uses no fixture, because the rows come from the demo data and SetUp's own rows would mix with
// them.
TEST(PatientDemo, TheDemoDatabaseHasPatientsVisitsAndAdmissions)
{
    testsupport::SuiteDb suite(true);
    clsPatientSearch search;
    QString server;
    ASSERT_TRUE(search.InitConnection(suite.Conn(), server));
    // A lower bound, so demo patients can be added without touching this line; the count of open
    // admissions below is exact.
    EXPECT_GE(suite.Conn().OpenRecordset("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster").Value(0).toInt(), 12);
    EXPECT_EQ(suite.Conn()
                  .OpenRecordset("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DcrDate IS NULL")
                  .Value(0)
                  .toInt(),
              3);
    ASSERT_TRUE(search.ValidateAdmission("000080002"));
    EXPECT_FALSE(search.Admission.OkeyXray);
    EXPECT_EQ(search.Admission.Room.Station.Description, "THIRD FLOOR NURSE STATION");
    ASSERT_TRUE(search.PatientClass.clsOutPatient.OpenOutPatient("000090001B", "00001001"));
    EXPECT_TRUE(search.PatientClass.clsOutPatient.DischargeDate.isNull());
    EXPECT_EQ(search.PatientClass.clsOutPatient.Doctor1.CompleteName, "SANTIAGO, RAMON DIAZ");
    // Opened without a hospital number, in which case the visit number alone decides. This visit
    // is already discharged, while the one before is still open.
    ASSERT_TRUE(search.PatientClass.clsOutPatient.OpenOutPatient("000090004B"));
    EXPECT_FALSE(search.PatientClass.clsOutPatient.DischargeDate.isNull());
    // A new patient after the demo ones takes the next number.
    search.PatientMaster.Clear();
    search.PatientMaster.LastName = "NEW";
    // Clear left no hospital number, so this is an insert, made here without a transaction of the
    // caller's.
    search.PatientMaster.Update();
    // Depends on the demo data, where 00001019 is the last number in use; demo patients with
    // higher numbers would change it.
    EXPECT_EQ(search.PatientMaster.HospitalNumber, "00001020");
}

} // namespace
