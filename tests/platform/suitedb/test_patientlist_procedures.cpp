/*
 * Runs the stored procedures behind the ER patient list, its census, result alerts, discharge
 * notices and charging codes, and compares their rows with what the tests inserted. Fixture
 * helpers write straight into the tables through one connection, with dates given as hours before
 * now, then a procedure is opened and its columns are read, mostly by position. The order of the
 * returned rows is part of what is checked, so the ages given to visits and results decide the
 * expected lists. The alert tests build on the patient fixture and add laboratory rows. The last
 * two tests open databases of their own, one with demo data and one filled by the generator.
 */
#include "platform/suitedb/SuiteDb.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

#include <cstdlib>

namespace {

using Ids = QStringList;

// The year-first, zero-padded text sorts in time order. The clock is read on each call, so two
// calls with the same hours can differ by a second or more. The widening to qint64 comes before
// the multiplication, so a large hour count doesn't overflow int.
QString Ago(int hours)
{
    return QDateTime::currentDateTime().addSecs(-qint64(hours) * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A small ward and ER of its own: patients, visits in every state the list tells apart, and the marks on them.
class PatientList : public ::testing::Test {
protected:
    db::Connection& C() { return suite.Conn(); }

    // The middle name is a QVariant so that a test can also hand in an invalid one, as the column
    // test does for CRUZ, and not just an empty string.
    void Patient(const QString& hosp, const QString& last, const QString& first, const QVariant& middle = QString())
    {
        C().Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)",
                    {hosp, last, first, db::Arg(middle)});
    }
    // An ER visit admitted `hours` ago; discharged/billed given as hours ago, or -1 for none.
    void ErVisit(const QString& id, const QString& hosp, int hours, int dischargedHours = -1, int billedHours = -1,
                 const QString& user = "NURSE1")
    {
        // Any negative number means no date, while 0 means now. The one value goes into both
        // tables below, so the two rows of a visit agree on the discharge.
        const db::Arg dcr = dischargedHours < 0 ? db::Arg() : db::Arg(Ago(dischargedHours));
        C().Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, BillingDate, UserID) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {id, hosp, Ago(hours), dcr, billedHours < 0 ? db::Arg() : db::Arg(Ago(billedHours)), user});
        // The visit needs this second row under the same number: with tbOutPatient alone it is a
        // plain out-patient visit and stays off the ER list. The billing date is kept in
        // tbOutPatient alone.
        C().Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERDate, Dcrdate, UserID) VALUES (?, ?, ?, ?, ?)",
                    {id, hosp, Ago(hours), dcr, user});
    }
    // Admissions live in tbPatient and have no billing argument; the discharge date by itself
    // decides whether one is still current.
    void Admission(const QString& id, const QString& hosp, int hours, int dischargedHours = -1)
    {
        C().Execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate, UserID) VALUES (?, ?, ?, ?, ?)",
                    {id, hosp, Ago(hours), dischargedHours < 0 ? db::Arg() : db::Arg(Ago(dischargedHours)), "SUPER1"});
    }
    // Kind "O" lists ER visits and "A" admissions. The arguments are positional, and one left at
    // its default sets no criterion, so List("O") asks for the current patients.
    db::Recordset List(const QString& kind, const QString& last = {}, const QString& hosp = {}, const QString& id = {})
    {
        return C().OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {kind, last, hosp, id});
    }
    // Collects the visit numbers in column 1 from the record the set stands on to its end, keeping
    // the order of the rows.
    static Ids Visits(db::Recordset rs)
    {
        Ids ids;
        for (; !rs.IsEOF(); rs.MoveNext())
            ids << rs.Text(1);
        return ids;
    }
    int TotalErCount() { return C().OpenProcedure("Patient_Data..GetTotalERCount").Value("TotalCount").toInt(); }

    // GoogleTest builds a new fixture object for each test, so each starts with its own database
    // and the same patient and visit numbers can be used again.
    testsupport::SuiteDb suite;
};

TEST_F(PatientList, WithoutCriterionTheCurrentPatientsOfTheKindNewestFirstAndTheCensusCountsThem)
{
    // By age the ER visits are 4B at 3 hours, 2B at 5 and 3B at 8, which gives the expected order.
    // Visit 5B is the newest at 1 hour and would lead the list if the ER registration were not
    // required. Admission 11 is left out for its discharge alone.
    Patient("H1", "SANTOS", "JUAN", "REYES");
    Patient("H2", "CRUZ", "ANA");
    ErVisit("000000001B", "H1", 50, 45, 44);  // discharged and billed: gone
    ErVisit("000000002B", "H1", 5);           // in the ER
    ErVisit("000000003B", "H2", 8, 1);        // discharged, waiting for billing
    ErVisit("000000004B", "H2", 3, -1, 1);    // billed, still in the ER
    C().Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('000000005B', 'H2', ?)",
                {Ago(1)}); // an out-patient visit without an ER registration
    Admission("000000010", "H1", 30);
    Admission("000000011", "H2", 90, 20);

    EXPECT_EQ(Visits(List("O")), Ids({"000000004B", "000000002B", "000000003B"}));
    EXPECT_EQ(TotalErCount(), 3) << "the census counts what the list shows";
    EXPECT_EQ(Visits(List("A")), Ids({"000000010"}));
    // The kind is taken in either letter case.
    EXPECT_EQ(Visits(List("a")), Ids({"000000010"}));
    EXPECT_EQ(List("X").RecordCount(), 0);
    // An unknown kind still returns the full set of columns, just without rows, so a caller can
    // bind them as usual.
    EXPECT_EQ(List("X").FieldCount(), 11);

    // Billing the last one that was discharged takes it off the list and the census together.
    C().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IdNum = '000000003B'", {Ago(0)});
    // Visit 3B now has both a discharge and a billing date, the pair that ends a visit for the
    // list. Either one alone keeps it there: 4B is billed but not discharged.
    EXPECT_EQ(Visits(List("O")), Ids({"000000004B", "000000002B"}));
    EXPECT_EQ(TotalErCount(), 2);
}

TEST_F(PatientList, ColumnsInTheOrderTheGridBindsThem)
{
    Patient("H1", "SANTOS", "JUAN", "REYES");
    Patient("H2", "CRUZ", "ANA", QVariant());
    ErVisit("000000001B", "H1", 49, -1, -1, "SUPER1");
    ErVisit("000000002B", "H2", 2, 1);
    // Column 6 is the reverse of OkeyER: 0 here must come out as 1, cash basis, and the 1 of the
    // next insert as 0.
    C().Execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyER, CashBasisRemarks) VALUES ('000000001B', 0, ?)",
                {"PAY AT THE CASHIER FIRST"});
    C().Execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyER) VALUES ('000000002B', 1)");
    // Cleared by one department; a clearance row without a date is not a clearance yet.
    C().Execute("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES ('000000002B', 'LB', ?)",
                {Ago(0)});
    C().Execute("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES ('000000001B', 'XR', NULL)");

    // CRUZ was admitted 2 hours ago and SANTOS 49, so the first row is H2 and MoveNext leads to
    // H1.
    db::Recordset rs = List("O");
    ASSERT_EQ(rs.FieldCount(), 11);
    ASSERT_EQ(rs.RecordCount(), 2);
    // Newest first: the discharged visit of CRUZ, then SANTOS on cash basis.
    EXPECT_EQ(rs.Text(0), "H2");
    EXPECT_EQ(rs.Text(2), "CRUZ, ANA") << "no middle name leaves no trailing blank";
    EXPECT_FALSE(rs.Text(4).isEmpty()) << "discharge date";
    EXPECT_TRUE(rs.Text(5).isEmpty()) << "not billed";
    EXPECT_EQ(rs.Value(6).toInt(), 0);
    EXPECT_EQ(rs.Text(7), "");
    EXPECT_EQ(rs.Text(9), "YES");
    rs.MoveNext();
    EXPECT_EQ(rs.Text(0), "H1");
    EXPECT_EQ(rs.Text(1), "000000001B");
    EXPECT_EQ(rs.Text(2), "SANTOS, JUAN REYES");
    // Ago(49) is worked out again here, later than at the insert, so the two may differ by the
    // time the test has run; five seconds are allowed for that.
    EXPECT_LE(std::abs(db::ParseDateText(rs.Text(3)).secsTo(db::ParseDateText(Ago(49)))), 5) << "admission date";
    EXPECT_TRUE(rs.Text(4).isEmpty());
    EXPECT_EQ(rs.Value(6).toInt(), 1) << "cash basis";
    // The list shows the remark less its last character.
    EXPECT_EQ(rs.Text(7).trimmed().chopped(1), "PAY AT THE CASHIER FIRST");
    // 49 hours are two full days and one hour, but can cross three midnights: at 00:30 the
    // admission lies at 23:30 three dates back. Both 2 and 3 are therefore accepted.
    EXPECT_GE(rs.Value(8).toInt(), 2) << "days since admission";
    EXPECT_LE(rs.Value(8).toInt(), 3);
    // Accepts a blank as well as any word other than YES for a visit that isn't cleared.
    EXPECT_NE(rs.Text(9).toUpper(), "YES");
    EXPECT_EQ(rs.Text(10), "SUPER1");
}

TEST_F(PatientList, ACriterionFindsEveryVisitOfTheKindCurrentOrPastAndTakesTheTextLiterally)
{
    Patient("H1", "SANTOS", "JUAN");
    Patient("H2", "SANCHEZ", "ANA");
    Patient("H3", "O'HARA", "LUZ");
    Patient("H30", "SANTOS", "PEDRO");
    Patient("H4", "100%", "ROSA");
    // The ER visits of the SAN names are 5B at 1 hour, 2B at 4, 3B at 10 and 1B at 900. The search
    // for SAN returns them in that order, though 3B and 1B are discharged and billed and would be
    // missing without a criterion.
    ErVisit("000000001B", "H1", 900, 890, 880);
    ErVisit("000000002B", "H1", 4);
    ErVisit("000000003B", "H2", 10, 9, 8);
    ErVisit("000000004B", "H3", 2);
    ErVisit("000000005B", "H30", 1);
    ErVisit("000000006B", "H4", 3);
    Admission("000000010", "H1", 700, 600);
    Admission("000000011", "H2", 20);

    struct Case {
        const char* kind;
        const char* last;
        const char* hosp;
        const char* id;
        Ids expected;
    };
    // Last names match from their start, in any letter case and with a trailing blank ignored,
    // while "%" and "_" stand for themselves. Hospital and visit numbers must match whole:
    // "000000003" without its B finds nothing. The kind still limits a search by visit number.
    const Case cases[] = {
        {"O", "SAN", "", "", {"000000005B", "000000002B", "000000003B", "000000001B"}},
        {"O", "santos", "", "", {"000000005B", "000000002B", "000000001B"}},
        {"O", "SANTOS ", "", "", {"000000005B", "000000002B", "000000001B"}},
        {"O", "", "H1", "", {"000000002B", "000000001B"}},    // exact: not H30
        {"O", "", " H1 ", "", {"000000002B", "000000001B"}},
        {"O", "", "", "000000003B", {"000000003B"}},          // a past visit
        {"O", "", "", "000000003", {}},
        {"O", "", "", "000000010", {}},                       // an admission is not an ER visit
        {"O", "O'H", "", "", {"000000004B"}},
        {"O", "%", "", "", {}},                               // no name starts with "%"
        {"O", "S_NTOS", "", "", {}},
        {"O", "100%", "", "", {"000000006B"}},
        {"O", "SANTOS", "H30", "", {"000000005B"}},           // several criteria all apply
        {"A", "SAN", "", "", {"000000011", "000000010"}},
        {"A", "", "H1", "", {"000000010"}},
        {"A", "", "", "000000002B", {}},
    };
    // EXPECT lets the loop go on after a mismatch, and the message names the kind and the three
    // criteria of the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(Visits(List(c.kind, c.last, c.hosp, c.id)), c.expected)
            << c.kind << " [" << c.last << "] [" << c.hosp << "] [" << c.id << "]";
}

TEST_F(PatientList, ACommonLastNameFindsTheNewestVisitsOfThatNameAlike)
{
    // More patients of one name than the search gathers before sorting: it reads the visits newest first instead.
    {
        db::Transaction tx(C());
        for (int i = 0; i < 5200; ++i)
            Patient(QString("P%1").arg(i), QString("DELA CRUZ%1").arg(i), "ANA");
        // Visit i belongs to patient P(7i), at most P4193 for i = 599, which is within the 5200
        // patients. Ages fall by 3 hours a visit, from 2000 down to 203, so a higher number is
        // newer. More visits need a larger start: at i = 667 the discharge would be 1999 - 2001 =
        // -2, which ErVisit takes as no discharge.
        for (int i = 0; i < 600; ++i)
            ErVisit(QString("%1B").arg(i, 9, 10, QChar('0')), QString("P%1").arg(i * 7), 2000 - 3 * i, 1999 - 3 * i, 1999 - 3 * i);
        tx.Commit();
    }
    Patient("Q1", "DELAROSA", "LUZ");
    // The newest visit of the whole set, under a name that shares just the first four letters. It
    // would head the result if the match were looser than the text asked for.
    ErVisit("000009999B", "Q1", 1);

    const Ids found = Visits(List("O", "dela cruz"));
    // Of the 600 visits the list keeps the 500 newest, numbers 599 down to 100, which is why the
    // last one is 000000100B.
    ASSERT_EQ(found.size(), 500);
    EXPECT_EQ(found.front(), "000000599B") << "the newest of the name first";
    EXPECT_EQ(found.back(), "000000100B");
    EXPECT_FALSE(found.contains("000009999B"));
    EXPECT_EQ(Visits(List("O", "dela cruz4193")), Ids({"000000599B"})) << "a rare name, through the name index";
}

// Laboratory results of the ER's requests and the alerts read from them.
class ResultAlerts : public PatientList {
protected:
    // Result writes hospital number H1 and exam LB001 into its rows, so both must exist for the
    // names in the alerts to be found. No visit row is added: the alerts tell ER requests by the
    // station of the result.
    void SetUp() override
    {
        Patient("H1", "SANTOS", "JUAN", "REYES");
        C().Execute("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID) VALUES ('LB001', 'COMPLETE BLOOD COUNT', 'HEMA')");
    }
    // The verified time fills both ResultDate and VerifiedDate whatever the status, so a result
    // with status "R" has a verified date too and it is the status that keeps it out of the
    // alerts.
    void Result(const QString& request, const QString& status, const QString& station, bool printed,
                const QString& verified = Ago(1))
    {
        C().Execute("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, StationID, "
                    "ResultDate, Status, VerifiedDate, PrintedDate) VALUES (?, '000000001B', 'H1', ?, 'LB001', ?, ?, ?, ?, ?)",
                    {request, "CS-" + request, station, verified, status, verified,
                     printed ? db::Arg(Ago(0)) : db::Arg()});
    }
    // The request number ties the line to its Result row, and the line number tells the lines of
    // one request apart. A line that isn't panic gets no panic value; the result itself is 62 g/L
    // in both cases.
    void Line(const QString& request, int line, const QString& item, bool panic, bool seen = false)
    {
        C().Execute("INSERT INTO LABORATORY..tbLBResultDetail (RequestNum, LineNum, ItemName, Result, Unit, IsPanic, "
                    "PanicValue, PanicSeenDate) VALUES (?, ?, ?, '62', 'g/L', ?, ?, ?)",
                    {request, line, item, panic ? 1 : 0, panic ? db::Arg("< 70") : db::Arg(),
                     seen ? db::Arg(Ago(0)) : db::Arg()});
    }
    static Ids Column(db::Recordset rs, int col)
    {
        Ids out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << rs.Text(col);
        return out;
    }
};

TEST_F(ResultAlerts, PanicValuesAreTheUnacknowledgedPanicLinesOfVerifiedErResults)
{
    Result("R1", "V", "ER", true, Ago(2));
    Line("R1", 1, "HEMOGLOBIN", true);
    Line("R1", 2, "PLATELET COUNT", false);
    Result("R2", "V", "ER", false, Ago(1));
    Line("R2", 1, "HEMOGLOBIN", true);
    Line("R2", 2, "HEMATOCRIT", true, /*seen*/ true);
    Result("R3", "R", "ER", false); // not verified yet
    Line("R3", 1, "HEMOGLOBIN", true);
    Result("R4", "V", "2F", false); // another station's request
    Line("R4", 1, "HEMOGLOBIN", true);

    db::Recordset rs = C().OpenProcedure("STATION..GetLBAbnormalResult");
    ASSERT_EQ(rs.FieldCount(), 12);
    // Column reads its own copy to the end, while rs has to stay on its first row, R2, for the
    // checks that follow.
    EXPECT_EQ(Column(rs, 11), Ids({"R2", "R1"})) << "newest result first";
    // The list opens a row with its hospital and visit numbers, reference and request number (by position).
    EXPECT_EQ(rs.Text(0), "H1");
    EXPECT_EQ(rs.Text(1), "000000001B");
    EXPECT_EQ(rs.Text(2), "SANTOS");
    EXPECT_EQ(rs.Text(3), "JUAN");
    EXPECT_EQ(rs.Text(4), "REYES");
    EXPECT_EQ(rs.Text(5), "CS-R2");
    EXPECT_EQ(rs.Text(6), "COMPLETE BLOOD COUNT - HEMOGLOBIN");
    EXPECT_EQ(rs.Text(7), "< 70");
    EXPECT_EQ(rs.Text(8), "62");
    EXPECT_EQ(rs.Text(9), "g/L");

    // Without a WHERE this marks the lines of all requests as seen, so the two rows listed before
    // must both go.
    C().Execute("UPDATE LABORATORY..tbLBResultDetail SET PanicSeenDate = ?, PanicSeenBy = 'NURSE1'", {Ago(0)});
    EXPECT_EQ(C().OpenProcedure("STATION..GetLBAbnormalResult").RecordCount(), 0);
}

TEST_F(ResultAlerts, ResultsToPrintAreTheStationsVerifiedResultsNotYetPrinted)
{
    Result("R1", "V", "ER", false, Ago(1));
    Result("R2", "V", "ER", false, Ago(3));
    Result("R3", "V", "ER", true);
    Result("R4", "R", "ER", false);
    Result("R5", "V", "2F", false);

    // The earlier result comes first here, R2 at 3 hours before R1 at 1 hour, the opposite of the
    // panic list. Column 1 holds the request number.
    EXPECT_EQ(Column(C().OpenProcedure("Station..sp_Nurse_Get_ResultsAutoPrint", {"ER"}), 1), Ids({"R2", "R1"}));
    // Blanks around the station code are ignored.
    EXPECT_EQ(Column(C().OpenProcedure("Station..sp_Nurse_Get_ResultsAutoPrint", {" 2F "}), 1), Ids({"R5"}));
    db::Recordset rs = C().OpenProcedure("Station..sp_Nurse_Get_ResultsAutoPrint", {"ER"});
    EXPECT_EQ(rs.Text("DepartmentID"), "LB");
    EXPECT_EQ(rs.Text("PatientName"), "SANTOS, JUAN REYES");
    EXPECT_EQ(rs.Text("Exam"), "COMPLETE BLOOD COUNT");

    C().Execute("UPDATE LABORATORY..tbLBResultMaster SET PrintedDate = ? WHERE StationID = 'ER'", {Ago(0)});
    EXPECT_EQ(C().OpenProcedure("Station..sp_Nurse_Get_ResultsAutoPrint", {"ER"}).RecordCount(), 0);
}

TEST_F(PatientList, DischargeNoticesWaitingForTheErAreTheOpenOnesNotClearedByIt)
{
    auto count = [&] { return C().ExecuteProcedure("PATIENT_DATA..spER_LoadDischargeNoticeCount").Value("RecCount").toInt(); };
    EXPECT_EQ(count(), 0);
    struct Notice {
        const char* id;
        const char* status;
    };
    // Statuses F and P count as open, R and Y don't.
    for (const Notice& n : {Notice{"A1", "F"}, Notice{"A2", "P"}, Notice{"A3", "R"}, Notice{"A4", "Y"},
                            Notice{"A5", "F"}, Notice{"A6", "F"}, Notice{"A7", "F"}})
        C().Execute("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS, Noticedate) VALUES (?, ?, ?)",
                    {n.id, n.status, Ago(1)});
    // A5 is cleared by the ER; A6 only by the laboratory; A7 has the ER's row without a clear date.
    C().Execute("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES ('A5', 'ER', ?)", {Ago(0)});
    C().Execute("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES ('A6', 'LB', ?)", {Ago(0)});
    C().Execute("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES ('A7', 'ER', NULL)");
    // Seven notices less A3 and A4 for their status and A5 for the ER's dated clearance leave
    // four. A clearance by another department, or one without a date, takes nothing off.
    EXPECT_EQ(count(), 4) << "A1, A2, A6, A7";
}

TEST_F(PatientList, ChargingCodesInTheirFixedOrder)
{
    // The test inserts no codes itself: the ten rows come with a newly built database. The order
    // is neither alphabetical nor by chance, so a code added there also belongs in the list below.
    db::Recordset rs = C().OpenProcedure("PATIENT_DATA..sp_ER_ChargingCodes");
    ASSERT_EQ(rs.FieldNames(), QStringList({"RevenueID", "ItemName"}));
    Ids codes;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        codes << rs.Text(0);
        EXPECT_FALSE(rs.Text(1).isEmpty());
    }
    EXPECT_EQ(codes, Ids({"LB", "XR", "US", "CT", "HS", "PH", "CS", "OX", "ER", "MD"}));
    C().Execute("UPDATE PATIENT_DATA..tbERChargingCode SET Status = 'I' WHERE RevenueID = 'OX'");
    EXPECT_EQ(C().OpenProcedure("PATIENT_DATA..sp_ER_ChargingCodes").RecordCount(), 9) << "a retired code is left out";
}

TEST(PatientListDemo, TheDemoDatabaseShowsEveryStateAndAlert)
{
    // The flag asks for the demo data. The exact counts further down depend on it, so a change to
    // the demo rows has to be carried over here.
    testsupport::SuiteDb demo(true);
    db::Connection& c = demo.Conn();
    db::Recordset er = c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"O", "", "", ""});
    QSet<QString> ids;
    int billed = 0, cash = 0, cleared = 0;
    for (; !er.IsEOF(); er.MoveNext()) {
        ids << er.Text(1);
        billed += !er.Text(5).trimmed().isEmpty();
        // A remark must have at least two characters to count, because the list shows it less its
        // last one and a single character would leave nothing to see.
        cash += er.Value(6).toInt() == 1 && er.Text(7).trimmed().size() > 1;
        cleared += er.Text(9) == "YES";
    }
    EXPECT_TRUE(ids.contains("000090001B") && ids.contains("000090002B") && ids.contains("000090003B"));
    EXPECT_FALSE(ids.contains("000090004B")) << "discharged and billed";
    EXPECT_GE(ids.size(), 6);
    EXPECT_GE(billed, 1);
    EXPECT_GE(cash, 1);
    EXPECT_GE(cleared, 1);
    // The set holds distinct visit numbers, so a visit listed twice would make it smaller than the
    // census.
    EXPECT_EQ(c.OpenProcedure("Patient_Data..GetTotalERCount").Value("TotalCount").toInt(), ids.size());

    db::Recordset in = c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"A", "", "", ""});
    EXPECT_GE(in.RecordCount(), 3);
    EXPECT_EQ(c.OpenProcedure("STATION..GetLBAbnormalResult").RecordCount(), 3);
    EXPECT_EQ(c.OpenProcedure("Station..sp_Nurse_Get_ResultsAutoPrint", {"ER"}).RecordCount(), 6);
    EXPECT_EQ(c.ExecuteProcedure("PATIENT_DATA..spER_LoadDischargeNoticeCount").Value("RecCount").toInt(), 1);
}

TEST(PatientListGenerated, GeneratedVisitsHaveTheirCurrentPatientsAndAdmissions)
{
    testsupport::SuiteDb suite;
    db::Connection& c = suite.Conn();
    suitedb::Generate(c, 1200);
    EXPECT_EQ(c.OpenProcedure("Patient_Data..GetTotalERCount").Value("TotalCount").toInt(),
              suitedb::kGeneratedCurrentErVisits);
    db::Recordset er = c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"O", "", "", ""});
    // The list must return as many rows as the census counted above; both are held to the same
    // generator constant.
    ASSERT_EQ(er.RecordCount(), suitedb::kGeneratedCurrentErVisits);
    for (; !er.IsEOF(); er.MoveNext()) {
        // The comma and blank between the names already make two characters, so a length above 4
        // needs some real name text as well.
        ASSERT_GT(er.Text(2).size(), 4) << "named";
        ASSERT_FALSE(er.Text(10).isEmpty()) << "registered by";
    }
    db::Recordset in = c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"A", "", "", ""});
    EXPECT_EQ(in.RecordCount(), suitedb::kGeneratedCurrentAdmissions);
    QSet<QString> patients;
    for (; !in.IsEOF(); in.MoveNext())
        patients << in.Text(0);
    // Column 0 is the hospital number. A patient with two current admissions would enter the set
    // once but the list twice, and the sizes would differ.
    EXPECT_EQ(patients.size(), in.RecordCount()) << "one confinement per patient";
    // The history is there for the searches: a patient of an old visit finds it.
    db::Recordset old = c.OpenRecordset("SELECT HospNum, IdNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = '000000001B'");
    // The hospital number is read from the generated visit, not assumed, and as a criterion it
    // brings in past visits that the plain list leaves out.
    db::Recordset found = c.OpenProcedure("PATIENT_DATA..sp_Get_ER_PatientList_New", {"O", "", old.Text(0), ""});
    Ids visits;
    for (; !found.IsEOF(); found.MoveNext())
        visits << found.Text(1);
    EXPECT_TRUE(visits.contains("000000001B"));
}

} // namespace
