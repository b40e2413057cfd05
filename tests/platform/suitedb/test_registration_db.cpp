/*
 * Runs the registration's stored procedures and functions against a suite database and reads the
 * tables back with plain SQL to see what they stored. The fixture opens a database with demo rows,
 * and its helpers turn a query into one text or count, draw new visit and ER numbers, and build
 * the long argument list that saves a visit. A typical test saves or changes a visit through a
 * procedure, then compares the columns of several rows as one joined text. Expected values lean on
 * demo patients such as 00001001 and 00001013, so a change to the demo rows can break tests here.
 * The last test uses a database without them to check where numbering starts.
 */
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The demo suite database, as the registration finds it.
class RegistrationDb : public ::testing::Test {
protected:
    db::Connection& C() { return suite.Conn(); }

    QString Scalar(const QString& sql, const db::Args& args = {})
    {
        db::Recordset rs = C().OpenRecordset(sql, args);
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Text(0);
    }
    // Text that is no number becomes 0, so a query that returns no row at all also counts as 0.
    // The check for a recent admission notice uses this with SELECT TOP 1 1, which gives 1 or no
    // row.
    int Count(const QString& sql, const db::Args& args = {}) { return Scalar(sql, args).toInt(); }

    // A number procedure called as the registration calls it: one output parameter of ten characters.
    QString NewNumber(const QString& procedure, const QString& parameter)
    {
        db::Command cmd(C(), procedure);
        // Ten characters hold both kinds of number: nine digits for a visit, eight for an ER
        // number. The parameter starts empty, and its value is read back only after Execute has
        // run.
        cmd.Append(parameter, db::Command::Type::VarChar, db::Command::Direction::Output, 10, QString());
        cmd.Execute();
        return cmd.Parameter(parameter).toString();
    }
    // The number comes back as nine digits without the letter that ends a stored visit number, as
    // in 000090001B.
    QString NewIdNum() { return NewNumber("PATIENT_DATA..ER_NewIDNum", "@ERIDNum"); }
    QString NewErNum() { return NewNumber("PATIENT_DATA..ER_NewERNum", "@ERNum"); }
    // The number after the highest visit and ER number the demo rows hold.
    QString NextDemoIdNum()
    {
        // Stored visit numbers are compared as text, which gives the numeric order only while they
        // have the same length and leading zeros; the LEN condition sees to the length.
        const QString last = Scalar("SELECT MAX(IdNum) FROM PATIENT_DATA..tbOutPatient WHERE LEN(IdNum) = 10");
        // Drops the closing letter, adds one and pads to nine digits again: 000090013B would give
        // 90013, then 90014, then 000090014.
        return QStringLiteral("%1").arg(last.left(9).toLongLong() + 1, 9, 10, QLatin1Char('0'));
    }
    QString NextDemoErNum()
    {
        // ER numbers have no closing letter, so the whole text is converted: 00009020 would give
        // 00009021.
        const QString last = Scalar("SELECT MAX(ERNum) FROM PATIENT_DATA..tbERMaster WHERE LEN(ERNum) = 8");
        return QStringLiteral("%1").arg(last.toLongLong() + 1, 8, 10, QLatin1Char('0'));
    }

    // The 37 arguments of sp_ER_UpdateMaster, in order, with a change list over a typical new visit.
    static db::Args VisitArgs(const QString& hosp, const QString& id, const QString& er,
                              std::initializer_list<std::pair<int, QVariant>> changes = {})
    {
        std::vector<QVariant> v = {hosp, id, er, "02/10/2025 9:05:00 PM", hosp, "E", "O", "P", "MED", "SUR", "", "", "",
                                   "120/80", "37.5", "60", "FEVER AND COUGH", "A", "2", "W", "NURSE1", "1001", "1002",
                                   "", "", "", "001", "004", "", "88", "20", "01", 1, 0, "LOA-1", "165", "CITY GENERAL"};
        // Positions count from 1, as the procedure's parameters do, and must lie between 1 and 37
        // because the index is not checked. {14, "140/90"} replaces element 13, the blood
        // pressure.
        for (const auto& [position, value] : changes)
            v[std::size_t(position - 1)] = value;
        return db::Args(v.begin(), v.end());
    }

    // The flag asks for the demo rows. GoogleTest builds a new fixture object for each test, so
    // the suite is constructed again for each of them.
    testsupport::SuiteDb suite{true};
};

// Number drawing moves a counter forward even when no visit is saved with the number, and the
// counter takes part in the caller's transaction. Numbers drawn in a registration that is rolled
// back must come out again, and numbers already used by stored visits must be stepped over.
TEST_F(RegistrationDb, NumbersFollowTheDemoVisitsAndComeBackWhenTheRegistrationRollsBack)
{
    const QString first = NextDemoIdNum();
    EXPECT_EQ(NewIdNum(), first);
    // No visit was saved between the two calls, so the second number can only differ because the
    // counter itself moved.
    EXPECT_EQ(NewIdNum(), QStringLiteral("%1").arg(first.toLongLong() + 1, 9, 10, QLatin1Char('0')));
    // Two visit numbers are drawn by now, yet the ER number is still the first after the demo
    // rows: the two sequences advance separately.
    EXPECT_EQ(NewErNum(), NextDemoErNum());

    C().BeginTrans();
    const QString drawn = NewIdNum();
    const QString drawnEr = NewErNum();
    C().RollbackTrans();
    EXPECT_EQ(NewIdNum(), drawn);
    EXPECT_EQ(NewErNum(), drawnEr);

    // A visit numbered by other means ahead of the counter is never handed out again.
    C().Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum) VALUES ('000099500B', '00001001')");
    // The ER number has to be raised in its own table, since it is not derived from the visit
    // number. Both sequences then continue from 99500 with 99501, one padded to nine digits and
    // the other to eight.
    C().Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum) VALUES ('000099500B', '00001001', '00099500')");
    EXPECT_EQ(NewIdNum(), "000099501");
    EXPECT_EQ(NewErNum(), "00099501");
}

TEST_F(RegistrationDb, NumbersStartAfterTheVisitsOfADatabaseWithoutCounterRows)
{
    // With its counter rows gone the procedure has to find its starting point in the stored
    // visits. The last check of this test draws once more to show that counting goes on from
    // there.
    C().Execute("DELETE FROM PATIENT_DATA..tbERNumberCounter");
    const QString first = NextDemoIdNum();
    EXPECT_EQ(NewIdNum(), first);
    EXPECT_EQ(NewErNum(), NextDemoErNum());
    EXPECT_EQ(NewIdNum(), QStringLiteral("%1").arg(first.toLongLong() + 1, 9, 10, QLatin1Char('0')));
}

// One call of sp_ER_UpdateMaster writes a row in each of three tables: tbOutPatient, tbERMaster
// and tboutpatienthistory. A second call with the same visit number must change those rows and add
// none.
TEST_F(RegistrationDb, UpdateMasterCreatesANewVisitAndUpdatesItWhenSavedAgain)
{
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", "000090020B", "00009020"));
    db::Recordset o = C().OpenRecordset("SELECT * FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090020B'");
    ASSERT_FALSE(o.IsEOF());
    // The text 9:05:00 PM is stored in 24-hour form, year first, as 21:05:00.
    EXPECT_EQ(o.Text("AdmDate"), "2025-02-10 21:05:00");
    // Arguments 6 to 8 are the single letters E, O and P, so the joined text also shows that they
    // went to the right columns.
    EXPECT_EQ(o.Text("OPDStatus") + o.Text("OPDType") + o.Text("HospPlan"), "EOP");
    EXPECT_EQ(o.Text("AccountNum"), "00001013");
    EXPECT_EQ(o.Text("Service1") + "|" + o.Text("Service2") + "|" + o.Text("Doctor1") + "|" + o.Text("Doctor2"),
              "MED|SUR|1001|1002");
    EXPECT_EQ(o.Text("AdmType") + "|" + o.Text("Mervale") + "|" + o.Text("ISHouseCase") + "|" + o.Text("LOANum") + "|" +
                  o.Text("ReferredBy") + "|" + o.Text("UserID"),
              "01|1|0|LOA-1|CITY GENERAL|NURSE1");
    EXPECT_TRUE(o.IsNull("DcrDate"));
    db::Recordset e = C().OpenRecordset("SELECT * FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000090020B'");
    EXPECT_EQ(e.Text("HospNum") + "|" + e.Text("ERNum") + "|" + e.Text("PatientClassification") + "|" + e.Text("ERDate"),
              "00001013|00009020|W|2025-02-10 21:05:00");
    db::Recordset h = C().OpenRecordset("SELECT * FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = '000090020B'");
    EXPECT_EQ(QStringList({h.Text("BloodPressure"), h.Text("Temperature"), h.Text("Weight"), h.Text("ChiefComplaint"),
                           h.Text("HowAdm"), h.Text("BroughtBy"), h.Text("ChiefComplaintID1"), h.Text("ChiefComplaintID2"),
                           h.Text("PulseRate"), h.Text("RespiratoryRate"), h.Text("Height")})
                  .join("|"),
              "120/80|37.5|60|FEVER AND COUGH|A|2|001|004|88|20|165");

    // Saved again as an edit: the same rows change; the status stays, an empty ER number keeps the stored one.
    C().Execute("UPDATE PATIENT_DATA..tbOutPatient SET OPDStatus = 'A' WHERE IdNum = '000090020B'");
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster",
                         VisitArgs("00001013", "000090020B", "", {{14, "140/90"}, {20, "P"}, {9, "PED"}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090020B'"), 1);
    // The arguments still carry E as the status, so the A in APED proves that an edit leaves the
    // stored status alone, while the service changes from MED to PED.
    EXPECT_EQ(Scalar("SELECT CONCAT(OPDStatus, Service1) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090020B'"),
              "APED");
    EXPECT_EQ(Scalar("SELECT CONCAT(ERNum, PatientClassification) FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000090020B'"),
              "00009020P");
    EXPECT_EQ(Scalar("SELECT BloodPressure FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = '000090020B'"), "140/90");
}

TEST_F(RegistrationDb, RegistrationDateAsTheWorkstationWritesIt)
{
    // Month comes before day, so 2/1/2025 is the first of February. Twelve AM is hour 0 and twelve
    // PM is hour 12, a two-digit year 25 becomes 2025, and a trailing UTC is dropped without
    // shifting the time.
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {
        {"02/10/2025 09:05:00 PM", "2025-02-10 21:05:00"},
        {"2/1/2025 12:05:09 AM", "2025-02-01 00:05:09"},
        {"2/1/25 12:30:00 PM UTC", "2025-02-01 12:30:00"},
        {"2025-02-10 07:00:00", "2025-02-10 07:00:00"},
    };
    int n = 40;
    for (const auto& c : cases) {
        // Each case saves its own visit, from 000090040B to 000090043B, so no case updates the row
        // of another.
        const QString id = QString("0000900%1B").arg(n++);
        C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", id, "", {{4, c.text}}));
        EXPECT_EQ(Scalar("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?", {id}), c.stored) << c.text;
    }
    // No date at all is the server's time; a text that is no date is refused and stores nothing.
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", "000090050B", "", {{4, ""}}));
    // The stored time and the server's clock are read at slightly different moments, so a gap of
    // up to five seconds in either direction is allowed.
    EXPECT_LE(Count("SELECT ABS(DATEDIFF(second, AdmDate, GETDATE())) FROM PATIENT_DATA..tbOutPatient "
                    "WHERE IdNum = '000090050B'"),
              5);
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster",
                                      VisitArgs("00001013", "000090051B", "", {{4, "13/45/2025"}})),
                 db::Error);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090051B'"), 0);
}

// A visit number that already belongs to 00001001 must not pass to 00001013, and hospital number
// 99999999 must not get a visit. Both calls have to throw, and the queries after them show that
// nothing was written or reassigned.
TEST_F(RegistrationDb, UpdateMasterRefusesAVisitThatIsNotThePatients)
{
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", "000090001B", "")),
                 db::Error);
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("99999999", "000090030B", "")),
                 db::Error);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000090030B'"), 0);
    EXPECT_EQ(Scalar("SELECT HospNum FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000090001B'"), "00001001");
}

TEST_F(RegistrationDb, ScreeningOfTheDemoPatients)
{
    auto first = [&](const QString& proc, const db::Args& args, const QString& column) {
        db::Recordset rs = C().OpenProcedure(proc, args);
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.Text(column);
    };
    // Unpaid balance of earlier accounts; a paid account owes nothing.
    EXPECT_EQ(first("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts", {"00001014"}, "Amount").toDouble(), 2500.0);
    EXPECT_EQ(first("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts", {"00001013 "}, "Amount").toDouble(), 0.0);
    // Absconded from an earlier visit.
    EXPECT_EQ(first("Station..CheckIfAbsconded", {"00001016"}, "Absconded"), "1");
    EXPECT_EQ(first("Station..CheckIfAbsconded", {"00001013"}, "Absconded"), "0");
    // The open out-patient visit, with or without its ER number.
    EXPECT_EQ(first("PATIENT_DATA..sp_Check_OPDRegistered", {"00001019"}, "IdNum"), "000090013B");
    EXPECT_EQ(first("PATIENT_DATA..sp_Check_OPDRegistered", {"00001019", "1"}, "Ernum"), "");
    EXPECT_EQ(first("PATIENT_DATA..sp_Check_OPDRegistered", {"00001001"}, "Ernum"), "00009001");
    EXPECT_EQ(first("PATIENT_DATA..sp_Check_OPDRegistered", {"00001013"}, "IdNum"), "<none>");
    // Already in the ER.
    EXPECT_EQ(first("PATIENT_DATA..sp_ER_CheckPatient", {"00001001"}, "IdNum"), "000090001B");
    EXPECT_EQ(first("PATIENT_DATA..sp_ER_CheckPatient", {"00001013"}, "IdNum"), "<none>");
    // A recent admission notice, and the blocklist mark.
    EXPECT_EQ(Count("SELECT TOP 1 1 FROM PATIENT_DATA..tbER_Admitting_Communication WHERE HOSPNUM = ? "
                    "AND ISNULL(RECORDSTATUS, '') NOT IN ('S', 'R') AND DATEDIFF(hour, requestdate, GETDATE()) < 12",
                    {"00001017"}),
              1);
    EXPECT_EQ(Scalar("SELECT PatientStatus FROM PATIENT_DATA..tbMaster WHERE HospNum = '00001015'"), "B");
}

TEST_F(RegistrationDb, ChargesPostedToAVisit)
{
    // The hospital number sent is 00001001 for both visits, so the figure expected for 000090003B
    // rests on the visit number alone.
    auto balance = [&](const QString& id) {
        return C().OpenProcedure("PATIENT_DATA..sp_ER_Get_PatientBalance", {"00001001", id, "ER"}).Value("Balance").toDouble();
    };
    // The amount has cents and is read as a double, so it is compared with a small tolerance; 0
    // and 500 are exact in a double and need none.
    EXPECT_NEAR(balance("000090001B"), 2255.55, 0.001);
    EXPECT_EQ(balance("000090003B"), 0.0);

    // The automatic ER fee: the first 17 arguments only.
    C().ExecuteProcedure("STATION..Nurse_AppendCharging",
                         {"00001006", "000090003B", "5914", "500", "1", "03/01/2025 10:15:30 AM", "ER", "X", "NURSE1",
                          "EMERGENCY ROOM FEE", "O", "D", "ER/OPD", "ER", " ", "C1234T", ""});
    db::Recordset line = C().OpenRecordset("SELECT * FROM BILLING..tbBillOPDailyOut WHERE IdNum = '000090003B'");
    // Stops the test unless there is exactly one line, because the columns below are read from the
    // current row.
    ASSERT_EQ(line.RecordCount(), 1);
    EXPECT_EQ(QStringList({line.Text("HospNum"), line.Text("RevenueID"), line.Text("ItemID"), line.Text("Description"),
                           line.Text("RefNum"), line.Text("Quantity"), line.Text("Amount"), line.Text("TransDate"),
                           line.Text("UserID"), line.Text("RoomID"), line.Text("StationID")})
                  .join("|"),
              "00001006|ER|5914|EMERGENCY ROOM FEE|C1234T|1|500|2025-03-01 10:15:30|NURSE1|ER/OPD|ER");
    // The call sends no doctor with the fee, and the column must then hold NULL and not an empty
    // text.
    EXPECT_TRUE(line.IsNull("DoctorID"));
    // The visit owed nothing before, so one fee of 500 with quantity 1 makes the balance 500.
    EXPECT_EQ(balance("000090003B"), 500.0);
}

TEST_F(RegistrationDb, OtherMasterInfoInformantAndDependents)
{
    C().ExecuteProcedure("PATIENT_DATA..sp_Update_Other_Master_Info",
                         {"00001013", "0917-1", "a@b.example", "CLERK", 3, "2", "FAX1", "E1", "SP EMP", "SP ADDR",
                          "SP TEL", "SP FAX", "sp@b.example", "1", "INTELLICARE", "4"});
    // The trailing blank is deliberate: the patient must be found although the number is not
    // trimmed.
    db::Recordset m = C().OpenProcedure("PATIENT_DATA..sp_Get_Other_Master_Info", {"00001013 "});
    ASSERT_FALSE(m.IsEOF());
    // The values sent all differ from one another, so two swapped columns would show in the joined
    // text. The order here is not that of the arguments: the household 4 was the last argument and
    // the employment type 3 the fifth.
    EXPECT_EQ(QStringList({m.Text("CellNum"), m.Text("Email"), m.Text("Household"), m.Text("SpouseEmail"),
                           m.Text("SpouseEMPName"), m.Text("SpouseEMPAddress"), m.Text("SpouseEMPTelNum"),
                           m.Text("SpouseEMPFax"), m.Text("EmployerFax"), m.Text("EmployerEmail"), m.Text("Position"),
                           m.Text("Insurance"), m.Text("Philhealth"), m.Text("EmploymentLocation"),
                           m.Text("EmploymentType")})
                  .join("|"),
              "0917-1|a@b.example|4|sp@b.example|SP EMP|SP ADDR|SP TEL|SP FAX|FAX1|E1|CLERK|INTELLICARE|1|2|3");
    // Saved again: the row changes, the PhilHealth number kept by the registration's own update stays.
    C().Execute("UPDATE PATIENT_DATA..tbMaster2 SET PHICNum = '01-1' WHERE Hospnum = '00001013'");
    // PHICNum is not among the procedure's arguments, so even a save that sends nearly everything
    // empty has to leave 01-1 in place.
    C().ExecuteProcedure("PATIENT_DATA..sp_Update_Other_Master_Info",
                         {"00001013", "0917-2", "", "", 0, "", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(Scalar("SELECT CONCAT(CellNum, '|', PHICNum) FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = '00001013'"),
              "0917-2|01-1");
    EXPECT_EQ(C().OpenProcedure("PATIENT_DATA..sp_Get_Other_Master_Info", {"00001001"}).RecordCount(), 1);
    EXPECT_TRUE(C().OpenProcedure("PATIENT_DATA..sp_Get_Other_Master_Info", {"00001019"}).IsEOF());

    C().ExecuteProcedure("PATIENT_DATA..sp_Med_InsertUpdateInformant", {"000090001B", "CRUZ, ANA", "MANILA", "SISTER", "0917"});
    // The same visit number again replaces the informant's name and contact.
    C().ExecuteProcedure("PATIENT_DATA..sp_Med_InsertUpdateInformant", {"000090001B", "CRUZ, ANA B.", "MANILA", "SISTER", "0918"});
    EXPECT_EQ(Scalar("SELECT CONCAT(InformantName, '|', InformantContact) FROM PATIENT_DATA..tbERInformant "
                     "WHERE IDNum = '000090001B'"),
              "CRUZ, ANA B.|0918");

    // Dependents come back in the order they were saved, the birth date as the grid shows it; a box without a date
    // is stored without one.
    db::Recordset d = C().OpenProcedure("PATIENT_DATA..sp_ER_Get_Master_Dependents", {" 00001018"});
    // The leading blank in the hospital number is ignored, and the demo patient has two dependents
    // on file.
    ASSERT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(d.Text(0) + "|" + d.Text(1), "AGUILAR, MIGUEL SANTOS|06/15/2012");
    // Clears the demo dependents, so that the count and the order below depend on the two saves
    // alone.
    C().Execute("DELETE FROM PATIENT_DATA..tbMasterDependent WHERE SeqNum = '00001018'");
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_Save_Master_Dependents", {"00001018", "AGUILAR, LUIS", "03/04/2020"});
    // Blanks between the slashes are what a date box holds when nobody filled it in.
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_Save_Master_Dependents", {"00001018", "AGUILAR, BABY", "  /  /    "});
    d = C().OpenProcedure("PATIENT_DATA..sp_ER_Get_Master_Dependents", {"00001018"});
    ASSERT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(d.Text(0) + "|" + d.Text(1), "AGUILAR, LUIS|03/04/2020");
    d.MoveNext();
    // Nothing follows the bar, since a missing birth date reads back as empty text.
    EXPECT_EQ(d.Text(0) + "|" + d.Text(1), "AGUILAR, BABY|");
}

TEST_F(RegistrationDb, AdditionalInformationGoesToTheColumnsTheEditLoadReads)
{
    // The visit is saved first, so that its rows are there for the additional information to go
    // to.
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", "000090020B", "00009020"));
    // The list mixes details of the patient with details of the visit, and the procedure spreads
    // them over four tables: tboutpatienthistory, tbMaster, tbERMaster and tbOutPatient. The
    // checks below take one table at a time.
    std::vector<QVariant> v = {"00001013", "000090020B", "FALL", "10:00", "HOME", "03/01/2025", "2", "01/02/2025",
                               "__/__/____", "MV PACIFIC STAR", "1", "1", "0", "B-4", "SF-77", "AS-9", "1", "0", "0",
                               "0", "1", "0", "0", "0", "1", "3/31/2025", "02", "01", "1", "0"};
    C().ExecuteProcedure("Patient_Data..SaveAdditionalInformation", db::Args(v.begin(), v.end()));
    db::Recordset h = C().OpenRecordset("SELECT * FROM PATIENT_DATA..tboutpatienthistory WHERE IDNum = '000090020B'");
    // The injury date keeps the text it was sent as, 03/01/2025, unlike the dates of the other
    // tables, which come back in year-first form with a time.
    EXPECT_EQ(QStringList({h.Text("NOI"), h.Text("TOI"), h.Text("POI"), h.Text("DOI"), h.Text("hasMedicoLegal"),
                           h.Text("ArrivalCondition"), h.Text("VerbalStimuli"), h.Text("PainfulStimuli")})
                  .join("|"),
              "FALL|10:00|HOME|03/01/2025|2|1|1|0");
    db::Recordset m = C().OpenRecordset("SELECT * FROM PATIENT_DATA..tbMaster WHERE HospNum = '00001013'");
    // The unfilled date mask __/__/____ reads back as empty text, hence the two bars in a row. The
    // patient type 02 belongs to the patient's row, while the admission type 01 is checked on the
    // visit.
    EXPECT_EQ(m.Text("DisEmbarkedDate") + "|" + m.Text("EmbarkedDate") + "|" + m.Text("CurrentVessel") + "|" +
                  m.Text("PatientType"),
              "2025-01-02 00:00:00||MV PACIFIC STAR|02");
    EXPECT_EQ(Scalar("SELECT CONCAT(BedNumber, '|', SeaFarer) FROM PATIENT_DATA..tbERMaster WHERE IdNum = '000090020B'"),
              "B-4|SF-77");
    db::Recordset o = C().OpenRecordset("SELECT * FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000090020B'");
    EXPECT_EQ(QStringList({o.Text("ActionSlipNum"), o.Text("IsHemodialysis"), o.Text("isDiabet"), o.Text("isHomeCare"),
                           o.Text("ExpirationDate"), o.Text("AdmType"), o.Text("isPEME"), o.Text("isREPAT")})
                  .join("|"),
              "AS-9|1|1|1|2025-03-31 00:00:00|01|1|0");
}

// Revoking deletes the visit from the four tables that hold it and leaves its ER number in
// tbERRevokedRegistration. The informant is saved beforehand so that the fourth table has a row to
// lose.
TEST_F(RegistrationDb, RevokeRemovesTheVisitAndKeepsItsRecord)
{
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", "000099020B", "00099020"));
    C().ExecuteProcedure("PATIENT_DATA..sp_Med_InsertUpdateInformant", {"000099020B", "LIM, GRACE", "", "WIFE", ""});
    C().ExecuteProcedure("PATIENT_DATA..sp_ER_RevokePatient", {"00001013", "000099020B"});
    for (const char* table : {"tbOutPatient", "tbERMaster", "tboutpatienthistory", "tbERInformant"})
        EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM PATIENT_DATA..%1 WHERE IdNum = '000099020B'").arg(table)), 0) << table;
    EXPECT_EQ(Scalar("SELECT ERNum FROM PATIENT_DATA..tbERRevokedRegistration WHERE IDNum = '000099020B'"), "00099020");

    // Gone already, another patient's, discharged, or never registered at the ER: refused, nothing changes.
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_RevokePatient", {"00001013", "000099020B"}), db::Error);
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_RevokePatient", {"00001013", "000090001B"}), db::Error);
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_RevokePatient", {"00001013", "000090008B"}), db::Error);
    EXPECT_THROW(C().ExecuteProcedure("PATIENT_DATA..sp_ER_RevokePatient", {"00001019", "000090013B"}), db::Error);
    // All three visits must still be there after the refusals.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IdNum IN ('000090001B', '000090008B', "
                    "'000090013B')"),
              3);
    // A revoked visit's numbers are not handed out again (the visit is numbered above every visit in use).
    C().Execute("UPDATE PATIENT_DATA..tbERNumberCounter SET LastNumber = 99019 WHERE CounterName = 'IDNUM'");
    // Counting on from 99019 gives 99020, which no longer stands in tbOutPatient because the visit
    // was revoked. It must be stepped over all the same, so the answer is 99021.
    EXPECT_EQ(NewIdNum(), "000099021");
}

TEST_F(RegistrationDb, NewPatientTestAndTheBalanceReportsNameAndAddress)
{
    auto isNew = [&](const QString& when, const QString& hosp) {
        return Scalar("SELECT STATION.DBO.fn_isNewPatient(?, ?) AS isNew", {when, hosp});
    };
    // 00001013's only visit was on 11/04/2024.
    EXPECT_EQ(isNew("2024-11-04 18:00:00", "00001013"), "Y");
    EXPECT_EQ(isNew("11/05/2024 08:00:00 AM", "00001013"), "N");
    EXPECT_EQ(isNew("2024-11-05 08:00:00", "00001015"), "Y");
    // An admission counts as an earlier visit too.
    EXPECT_EQ(isNew("2099-01-01 00:00:00", "00001003"), "N");

    db::Recordset rs = C().OpenRecordset("SELECT Patient_data.dbo.fn_GetPatientName(?) AS PxName, "
                                         "Patient_Data.dbo.fn_GetCompleteAddress(?) AS PxAddress",
                                         {"00001014", "00001014"});
    EXPECT_EQ(rs.Text("PxName"), "NAVARRO, JOSEFINA DIAZ");
    EXPECT_EQ(rs.Text("PxAddress"), "30 HIDALGO ST., QUIAPO, QUEZON CITY, METRO MANILA");
    rs = C().OpenRecordset("SELECT Patient_data.dbo.fn_GetPatientName('00009999') AS PxName");
    // An unknown hospital number gives NULL, not an empty name.
    EXPECT_TRUE(rs.IsNull("PxName"));
}

TEST_F(RegistrationDb, RegisteredPatientListsAndPastConsultations)
{
    // Joins the visit numbers in the order the procedure returns them, so the checks cover the
    // sorting as well as the selection. An empty last name, hospital number or visit number leaves
    // that filter out.
    auto visits = [&](const QString& view, const QString& last, const QString& hosp, const QString& id) {
        QStringList ids;
        for (db::Recordset rs = C().OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList", {"O", view, last, hosp, id});
             !rs.IsEOF(); rs.MoveNext())
            ids << rs.Text("Admission #");
        return ids.join(",");
    };
    // The trailing blank after the name must not spoil the match, and the higher visit number
    // comes first.
    EXPECT_EQ(visits("0", "SANTOS ", "", ""), "000090002B,000090001B");
    EXPECT_EQ(visits("1", "", "00001013", ""), "000090008B");
    EXPECT_EQ(visits("1", "", "", "000090004B"), "000090004B");
    // The same visit appears under view 1 and not under view 0; the row read below shows that it
    // has a discharge date.
    EXPECT_EQ(visits("0", "", "", "000090004B"), "");
    EXPECT_EQ(visits("0", "", "", "000090013B"), "") << "an out-patient visit the ER never registered";
    db::Recordset rs = C().OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList", {"O", "1", "", "", "000090004B"});
    // The column names are part of the result's contract, in this order, because callers can read
    // the columns by these headings.
    EXPECT_EQ(rs.FieldNames(), QStringList({"Hospital #", "Admission #", "Patient Name", "Admission Date",
                                            "Discharged Date", "Billing Date"}));
    EXPECT_EQ(rs.Text("Hospital #") + "|" + rs.Text("Patient Name") + "|" + rs.Text("Admission Date") + "|" +
                  rs.Text("Discharged Date"),
              "00001008|TORRES, CARMEN ANDRES|02/10/2024 09:15 AM|02/10/2024 01:40 PM");

    C().ExecuteProcedure("PATIENT_DATA..sp_ER_UpdateMaster", VisitArgs("00001013", "000090020B", "00009020"));
    rs = C().OpenProcedure("PATIENT_DATA..sp_Get_ERPastConsultation", {"00001013"});
    // The patient has one demo visit from 11/04/2024, and the visit just saved makes two, with the
    // newer one first.
    ASSERT_EQ(rs.RecordCount(), 2);
    // Codes are resolved to names: MED, the first service, becomes INTERNAL MEDICINE, and 1001,
    // the first doctor, becomes the doctor's name.
    EXPECT_EQ(QStringList({rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4)}).join("|"),
              "000090020B|00009020|02/10/2025 09:05 PM|INTERNAL MEDICINE|SANTIAGO, RAMON DIAZ");
}

TEST_F(RegistrationDb, AdmissionTypeLookUp)
{
    auto codes = [&](const QVariant& text) {
        QStringList found;
        db::Recordset rs = C().OpenProcedure("PATIENT_DATA..sp_Adm_SearchAdmissionType", {db::Arg(text)});
        // Checked on every call, even when no row is found: the description has to be the first
        // column and the code the second.
        EXPECT_EQ(rs.FieldName(0) + "," + rs.FieldName(1), "Description,Code");
        for (; !rs.IsEOF(); rs.MoveNext())
            found << rs.Text("Code");
        return found.join(",");
    };
    EXPECT_EQ(codes("01"), "01");
    EXPECT_EQ(codes(""), "01,02,03,04,05") << "types no longer in use are left out";
    EXPECT_EQ(codes(QVariant()), "01,02,03,04,05");
    // E is no code, so a search text can also select types in another way than by an exact code.
    EXPECT_EQ(codes("E"), "01,02");
    EXPECT_EQ(codes("09"), "");
    // A percent sign is taken as an ordinary character; as a wildcard it would have returned the
    // whole list.
    EXPECT_EQ(codes("%"), "");
}

TEST_F(RegistrationDb, DemoCodesAgreeBetweenTheComplaintLookUpAndTheCheck)
{
    // The left join keeps each complaint and leaves the other side NULL where no entry has both
    // the same code and the same text, so 0 means every complaint has its partner.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BUILD_FILE..tbcoChiefComplaint c "
                    "LEFT JOIN BUILD_FILE..tbCoOtherRevenue r ON r.OtherSectionID = 'AA' "
                    "AND r.OtherRevenueID = c.ChiefComplaintID AND r.OtherRevenue = c.ChiefComplaint "
                    "WHERE r.OtherRevenueID IS NULL"),
              0);
    // Equal totals cover the other direction: an extra AA entry without a complaint would raise
    // only the first count.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'AA'"),
              Count("SELECT COUNT(*) FROM BUILD_FILE..tbcoChiefComplaint"));
    // The automatic fee in the charging test uses the same item 5914, description and amount of
    // 500.
    EXPECT_EQ(Scalar("SELECT CONCAT(OtherRevenue, '|', RateA) FROM BUILD_FILE..tbCoOtherRevenue "
                     "WHERE OtherSectionID = 'ER' AND OtherRevenueID = '5914'"),
              "EMERGENCY ROOM FEE|500");
    // Every demo patient's town is on file.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster m LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = m.ZipCode "
                    "WHERE ISNULL(m.ZipCode, '') <> '' AND a.ZipCode IS NULL"),
              0);
}

} // namespace

namespace {

// Without demo visits the first numbers are 1, padded to nine digits for the visit and to eight
// for the ER. The single row in tbERChargeSlip has to exist from the start.
TEST(RegistrationDbFresh, ANewDatabaseHasItsCountersAndNumbersFromOne)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    EXPECT_EQ(c.OpenRecordset("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargeSlip").Value(0).toInt(), 1);
    db::Command id(c, "PATIENT_DATA..ER_NewIDNum");
    id.Append("@ERIDNum", db::Command::Type::VarChar, db::Command::Direction::Output, 10, QString());
    id.Execute();
    EXPECT_EQ(id.Parameter("@ERIDNum").toString(), "000000001");
    // Called without its output parameter, the procedure also returns the number as a row with the
    // column ERNum.
    EXPECT_EQ(c.OpenProcedure("PATIENT_DATA..ER_NewERNum").Text("ERNum"), "00000001");
}

} // namespace
