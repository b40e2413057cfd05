// The station's list reports (doctors, procedures and supplies, pending requests, patients tagged for operation,
// replenishment, transferred, medico-legal, dead on arrival, discharges, the admission record and the discharge
// notice status) as the Reports menu and the patient list hand them their values: each prints on the demo database
// with the values it was given, and each filter takes exactly the rows it names on a small database of its own.

#include "core/ProgramState.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/db/Connection.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString ReportFile(const QString& file) { return login::ProgramFolder() + QStringLiteral("\\Reports\\") + file; }

QStringList Prepared(const QString& file, const QList<QVariant>& params)
{
    core::PrepareReport(ReportFile(file), params);
    return core::CurrentReport->Render().AllTexts();
}

bool Shows(const QStringList& texts, const QString& wanted)
{
    for (const QString& t : texts)
        if (t.contains(wanted))
            return true;
    return false;
}

std::string Dump(const QStringList& texts) { return texts.join(u'|').toStdString(); }

QString Day(int daysAgo) { return core::ReportDateText(QDate::currentDate().addDays(-daysAgo)); }

struct DemoCase {
    const char* file;
    QList<QVariant> params;
    QStringList expected;
};

// Every list report on the demo database, with the values its menu entry passes: the header shows what was asked
// and at least one demo row is listed; each also prints to PDF.
TEST(ListReports, EveryListPrintsItsValuesAndDemoRows)
{
    testsupport::CoreSession session(true);
    core::HospitalName = QStringLiteral("ER GENERAL HOSPITAL");
    core::HospitalAddress = QStringLiteral("12 RIZAL AVENUE");
    const QString month10 = QDate::currentDate().addDays(-10).toString(QStringLiteral("MMMM yyyy"));
    const QString month8 = QDate::currentDate().addDays(-8).toString(QStringLiteral("MMMM yyyy"));
    const QString month6 = QDate::currentDate().addDays(-6).toString(QStringLiteral("MMMM yyyy"));

    const std::vector<DemoCase> cases = {
        {"ListDoctors.RPT", {"A"}, {"LIST OF ACTIVE DOCTORS", "SANTIAGO, RAMON DIAZ", "EMERGENCY MEDICINE"}},
        {"ListDoctors.RPT", {"I"}, {"LIST OF INACTIVE DOCTORS", "DOMINGO, FELIPE REYES"}},
        {"ListProcedures.RPT", {""}, {"ALL DEPARTMENTS", "PROCEDURES (EMERGENCY ROOM)", "SUTURING",
                                      "SUPPLIES (CENTRAL SUPPLY)", "IV CANNULA G22"}},
        {"ListProceduresMeds.RPT", {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE"},
         {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE", "CLINICAL PROCEDURES", "PHARMACY", "ANALGESIC",
          "BIOGESIC (PARACETAMOL)"}},
        {"List_Of_All_PendingRequest_ByAll_Station.Rpt", {""}, {"ALL STATIONS", "COMPLETE BLOOD COUNT"}},
        {"List_Of_All_PendingRequest_ByAll_Station.Rpt", {"ER"}, {"STATION ER", "COMPLETE BLOOD COUNT"}},
        {"ERForOperation.RPT", {}, {"PATIENTS TAGGED FOR OPERATION", "QUIAMBAO, RICARDO SALAZAR",
                                   "EXPLORATORY LAPAROTOMY", "FOR ADMISSION"}},
        {"ReplenishmentReport.RPT", {Day(12), "NURSE1"},
         {"Issued to the Emergency Room on " + Day(12), "PHARMACY", "SOLMUX 500 MG CAPSULE", "CENTRAL SUPPLY",
          "EXAMINATION GLOVES M", "Prepared by: NURSE1"}},
        {"Transferred.RPT", {Day(10), "NURSE1"},
         {"For the month of " + month10, "PHILIPPINE GENERAL HOSPITAL", "PANGANIBAN, JOSE RIZALITO TORRES",
          "NO AVAILABLE NEUROSURGEON", "Prepared by: NURSE1"}},
        {"MedicoLegalCensus.RPT", {Day(8), "NURSE1"},
         {"For the month of " + month8, "STAB WOUND", "QUIAMBAO, RICARDO SALAZAR", "TONDO, MANILA"}},
        {"DeadonArrival.RPT", {Day(6), "NURSE1"},
         {"For the month of " + month6, "QUIZON, ELENA MARQUEZ", "LA FUNERARIA PAZ"}},
        {"ERDischargeReport.RPT", {Day(12), Day(4)},
         {"From " + Day(12) + " to " + Day(4), "DISCHARGED/SENT HOME", "PASCUAL, MARIA LOURDES GARCIA",
          "DAMA/HAMA", "ROXAS, TERESITA BAUTISTA", "INTERNAL MEDICINE"}},
        {"ERAdmissionRecord.RPT", {Day(12), "NURSE1", "S", "1"},
         {Day(12) + ", SHIFT 1 (6AM - 2PM)", "PASCUAL, MARIA LOURDES GARCIA", "FEVER AND COUGH", "SENT HOME"}},
        {"PatientDischargeNoticeStatus.RPT", {""},
         {"ALL STATIONS, EVERY VISIT", "PROCESSING SHEET FORWARDED", "ROXAS, TERESITA BAUTISTA", "NOT YET CLEARED"}},
        {"PatientDischargeNoticeStatus.RPT", {"ER", "000094005B"},
         {"STATION ER, VISIT 000094005B", "ROXAS, TERESITA BAUTISTA"}},
    };
    QTemporaryDir out;
    int n = 0;
    for (const DemoCase& c : cases) {
        SCOPED_TRACE(c.file);
        QStringList texts;
        ASSERT_NO_THROW(texts = Prepared(QString::fromLatin1(c.file), c.params));
        for (const QString& wanted : c.expected)
            EXPECT_TRUE(Shows(texts, wanted)) << wanted.toStdString() << " in " << Dump(texts);
        const QString pdf = QDir(out.path()).filePath(QStringLiteral("list%1.pdf").arg(++n));
        ASSERT_NO_THROW(core::CurrentReport->PrintToPdf(pdf));
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
}

// A database of its own with the few rows each filter must take or leave.
class ListFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::HospitalName = QStringLiteral("ER GENERAL HOSPITAL");
        core::HospitalAddress = QStringLiteral("12 RIZAL AVENUE");
    }
    void Exec(const QString& sql, const db::Args& args = {}) { session.Conn().Execute(sql, args); }
    // An ER visit of a patient of the same name.
    void Visit(const QString& idNum, const QString& name, const QString& admDate, const QVariant& dcrDate,
               const QString& status)
    {
        const QString hospNum = QStringLiteral("H") + idNum.mid(4, 5);
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, 'X')", {hospNum, name});
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDStatus) VALUES (?, ?, ?, ?, ?)",
             {idNum, hospNum, admDate, dcrDate, status});
        Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum) VALUES (?, ?, ?)",
             {idNum, hospNum, idNum.mid(1, 8)});
    }

    testsupport::CoreSession session{false};
};

// The date-and-shift record: each shift takes its eight hours of the chosen day, the third one running past
// midnight into the next morning; an out-patient who is not an ER visit is never listed.
TEST_F(ListFilters, AdmissionRecordTakesTheShiftsHoursOfTheChosenDay)
{
    Visit("000094101B", "EARLYBIRD", "2024-03-05 05:59:00", QVariant(), "E");
    Visit("000094102B", "MORNING", "2024-03-05 06:00:00", QVariant(), "E");
    Visit("000094103B", "MIDDAY", "2024-03-05 13:59:00", QVariant(), "E");
    Visit("000094104B", "AFTERNOON", "2024-03-05 14:00:00", QVariant(), "A");
    Visit("000094105B", "LATENIGHT", "2024-03-05 23:30:00", QVariant(), "E");
    Visit("000094106B", "SMALLHOURS", "2024-03-06 05:30:00", QVariant(), "E");
    Visit("000094107B", "NEXTMORNING", "2024-03-06 06:00:00", QVariant(), "E");
    Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H0999', 'CLINIC', 'X')");
    Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('000094199B', 'H0999', "
         "'2024-03-05 09:00:00')");

    struct Case {
        const char* shift;
        QStringList listed;
        const char* heading;
    };
    const QStringList all = {"EARLYBIRD", "MORNING", "MIDDAY", "AFTERNOON", "LATENIGHT", "SMALLHOURS", "NEXTMORNING",
                             "CLINIC"};
    const Case cases[] = {
        {"1", {"MORNING", "MIDDAY"}, "03/05/2024, SHIFT 1 (6AM - 2PM)"},
        {"2", {"AFTERNOON"}, "03/05/2024, SHIFT 2 (2PM - 10PM)"},
        {"3", {"LATENIGHT", "SMALLHOURS"}, "03/05/2024, SHIFT 3 (10PM - 6AM)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        const QStringList texts = Prepared("ERAdmissionRecord.RPT", {"03/05/2024", "NURSE1", "S", c.shift});
        EXPECT_TRUE(Shows(texts, c.heading)) << Dump(texts);
        for (const QString& name : all)
            EXPECT_EQ(Shows(texts, name + ", X"), c.listed.contains(name)) << name.toStdString() << Dump(texts);
    }
}

// The monthly censuses take the whole month of the passed day (here February of a leap year), from its first
// midnight to its last minute, and only the patients of their own kind.
TEST_F(ListFilters, MonthlyCensusesTakeTheWholeMonthOfTheDayAndTheirKindOnly)
{
    // Transferred: referred by the ER classification or by the status letter, counted by the discharge.
    Visit("000094201B", "JANTRANSFER", "2024-01-31 20:00:00", "2024-01-31 23:59:00", "R");
    Visit("000094202B", "FIRSTTRANSFER", "2024-01-31 22:00:00", "2024-02-01 00:00:00", "F");
    Visit("000094203B", "LEAPTRANSFER", "2024-02-29 20:00:00", "2024-02-29 23:59:00", "E");
    Visit("000094204B", "MARTRANSFER", "2024-02-29 22:00:00", "2024-03-01 00:00:00", "R");
    Visit("000094205B", "HOMEPATIENT", "2024-02-10 08:00:00", "2024-02-10 10:00:00", "E");
    Exec("UPDATE PATIENT_DATA..tbERMaster SET ERClassification = '7', ReferredFrom = 'EAST AVENUE MEDICAL CENTER' "
         "WHERE IdNum = '000094203B'");
    const QStringList transferred = Prepared("Transferred.RPT", {"02/15/2024", "NURSE1"});
    EXPECT_TRUE(Shows(transferred, "For the month of February 2024")) << Dump(transferred);
    EXPECT_TRUE(Shows(transferred, "FIRSTTRANSFER, X"));
    EXPECT_TRUE(Shows(transferred, "LEAPTRANSFER, X"));
    EXPECT_TRUE(Shows(transferred, "EAST AVENUE MEDICAL CENTER"));
    EXPECT_FALSE(Shows(transferred, "JANTRANSFER"));
    EXPECT_FALSE(Shows(transferred, "MARTRANSFER"));
    EXPECT_FALSE(Shows(transferred, "HOMEPATIENT"));

    // Medico-legal: the cases marked so, by arrival.
    Visit("000094211B", "LEGALCASE", "2024-02-29 23:00:00", QVariant(), "E");
    Visit("000094212B", "LATELEGAL", "2024-03-01 00:10:00", QVariant(), "E");
    Visit("000094213B", "ORDINARY", "2024-02-12 09:00:00", QVariant(), "E");
    Exec("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, NOI, hasMedicoLegal) VALUES "
         "('000094211B', 'GUNSHOT WOUND', 1), ('000094212B', 'GUNSHOT WOUND', 1), ('000094213B', 'FALL', 0)");
    const QStringList legal = Prepared("MedicoLegalCensus.RPT", {"02/01/2024", "NURSE1"});
    EXPECT_TRUE(Shows(legal, "GUNSHOT WOUND")) << Dump(legal);
    EXPECT_TRUE(Shows(legal, "LEGALCASE, X"));
    EXPECT_FALSE(Shows(legal, "LATELEGAL"));
    EXPECT_FALSE(Shows(legal, "ORDINARY"));

    // Dead on arrival: status "D" without a natural death on file.
    Visit("000094221B", "ARRIVEDDEAD", "2024-02-03 04:00:00", "2024-02-03 05:00:00", "D");
    Visit("000094222B", "DIEDATER", "2024-02-04 04:00:00", "2024-02-04 09:00:00", "D");
    Visit("000094223B", "NODEATHROW", "2024-02-05 04:00:00", "2024-02-05 05:00:00", "D");
    Exec("INSERT INTO STATION..tbERDeathMaster (Hospnum, DeathType, FuneralParlor) VALUES "
         "('H94221', 'D', 'FUNERARIA NACIONAL'), ('H94222', 'N', 'OTHER PARLOR')");
    const QStringList doa = Prepared("DeadonArrival.RPT", {"02/29/2024", "NURSE1"});
    EXPECT_TRUE(Shows(doa, "ARRIVEDDEAD, X")) << Dump(doa);
    EXPECT_TRUE(Shows(doa, "FUNERARIA NACIONAL"));
    EXPECT_TRUE(Shows(doa, "NODEATHROW, X"));
    EXPECT_FALSE(Shows(doa, "DIEDATER"));
    // The dead-on-arrival report of a period counts the same visits as the month's census.
    const QStringList period = Prepared("DOA_Repor.rpt", {"02/01/2024", "02/29/2024"});
    EXPECT_TRUE(Shows(period, "ARRIVEDDEAD, X")) << Dump(period);
    EXPECT_TRUE(Shows(period, "NODEATHROW, X"));
    EXPECT_FALSE(Shows(period, "DIEDATER"));
}

// The discharge report takes the discharges from the first day's midnight through the whole last day.
TEST_F(ListFilters, DischargeReportTakesThePeriodThroughItsLastDay)
{
    Visit("000094301B", "BEFORE", "2024-03-04 20:00:00", "2024-03-04 23:59:00", "E");
    Visit("000094302B", "FIRSTDAY", "2024-03-04 22:00:00", "2024-03-05 00:00:00", "E");
    Visit("000094303B", "LASTDAY", "2024-03-07 20:00:00", "2024-03-07 23:59:00", "M");
    Visit("000094304B", "AFTER", "2024-03-07 22:00:00", "2024-03-08 00:00:00", "E");
    Visit("000094305B", "STILLIN", "2024-03-06 10:00:00", QVariant(), "");
    const QStringList texts = Prepared("ERDischargeReport.RPT", {"03/05/2024", "03/07/2024"});
    EXPECT_TRUE(Shows(texts, "FIRSTDAY, X")) << Dump(texts);
    EXPECT_TRUE(Shows(texts, "LASTDAY, X"));
    EXPECT_TRUE(Shows(texts, "DAMA/HAMA"));
    for (const char* left : {"BEFORE", "AFTER", "STILLIN"})
        EXPECT_FALSE(Shows(texts, QString::fromLatin1(left))) << left;
}

// Pending requests: the blank and empty statuses only; "" every station, a station code that station alone.
TEST_F(ListFilters, PendingRequestsOfEveryStationOrOfOne)
{
    Exec("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES ('ER', 'EMERGENCY ROOM'), "
         "('ICU', 'INTENSIVE CARE UNIT')");
    const char* rows[][4] = {
        {"000094401B", "ER", "ER NULL PENDING", nullptr},
        {"000094401B", "ER", "ER BLANK PENDING", ""},
        {"000094401B", "ER", "ER PROCESSED", "X"},
        {"000094401B", "ER", "ER REVOKED", "R"},
        {"000084401", "ICU", "ICU PENDING", nullptr},
    };
    int n = 0;
    for (auto& r : rows)
        Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, RevenueID, ItemID, Description, Quantity, "
             "RequestNum, RECORDSTATUS, RequestDate, StationID) VALUES (?, 'LB', 'LB001', ?, 1, ?, ?, "
             "'2024-03-05 08:00:00', ?)",
             {r[0], r[2], QStringLiteral("L%1").arg(++n), r[3] ? QVariant(QString::fromLatin1(r[3])) : QVariant(),
              r[1]});

    const QStringList all = Prepared("List_Of_All_PendingRequest_ByAll_Station.Rpt", {""});
    EXPECT_TRUE(Shows(all, "ALL STATIONS")) << Dump(all);
    EXPECT_TRUE(Shows(all, "EMERGENCY ROOM (ER)"));
    EXPECT_TRUE(Shows(all, "INTENSIVE CARE UNIT (ICU)"));
    for (const char* item : {"ER NULL PENDING", "ER BLANK PENDING", "ICU PENDING"})
        EXPECT_TRUE(Shows(all, QString::fromLatin1(item))) << item;
    EXPECT_FALSE(Shows(all, "ER PROCESSED"));
    EXPECT_FALSE(Shows(all, "ER REVOKED"));

    const QStringList er = Prepared("List_Of_All_PendingRequest_ByAll_Station.Rpt", {"ER"});
    EXPECT_TRUE(Shows(er, "STATION ER")) << Dump(er);
    EXPECT_TRUE(Shows(er, "ER NULL PENDING"));
    EXPECT_FALSE(Shows(er, "ICU PENDING"));

    // A station without pending requests still prints what was asked, and lists nothing.
    const QStringList none = Prepared("List_Of_All_PendingRequest_ByAll_Station.Rpt", {"OR"});
    EXPECT_TRUE(Shows(none, "STATION OR")) << Dump(none);
    EXPECT_FALSE(Shows(none, "ER NULL PENDING"));
    EXPECT_FALSE(Shows(none, "ICU PENDING"));
}

// The replenishment report sums what the pharmacy and the central supply issued to the ER on that day only.
TEST_F(ListFilters, ReplenishmentSumsTheDaysIssuesToTheERAlone)
{
    Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, Revenue) VALUES ('PH', 'PHARMACY'), "
         "('CS', 'CENTRAL SUPPLY'), ('LB', 'LABORATORY')");
    const char* rows[][6] = {
        {"PH", "BIOGESIC", "4", "X", "ER", "2024-03-05 00:00:00"},
        {"PH", "BIOGESIC", "6", "X", "ER", "2024-03-05 23:59:00"},
        {"CS", "GAUZE", "2", "X", "ER", "2024-03-05 10:00:00"},
        {"PH", "YESTERDAY", "1", "X", "ER", "2024-03-04 23:59:00"},
        {"PH", "TOMORROW", "1", "X", "ER", "2024-03-06 00:00:00"},
        {"PH", "OTHERSTATION", "1", "X", "ICU", "2024-03-05 10:00:00"},
        {"PH", "REVOKEDITEM", "1", "R", "ER", "2024-03-05 10:00:00"},
        {"LB", "LABEXAM", "1", "X", "ER", "2024-03-05 10:00:00"},
    };
    int n = 0;
    for (auto& r : rows)
        Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, RevenueID, ItemID, Description, Quantity, "
             "RequestNum, RECORDSTATUS, StationID, ProcessDate) VALUES ('000094501B', ?, ?, ?, ?, ?, ?, ?, ?)",
             {r[0], r[1], r[1], QString::fromLatin1(r[2]).toDouble(), QStringLiteral("L%1").arg(++n), r[3], r[4],
              r[5]});
    const QStringList texts = Prepared("ReplenishmentReport.RPT", {"03/05/2024", "NURSE1"});
    EXPECT_TRUE(Shows(texts, "Issued to the Emergency Room on 03/05/2024")) << Dump(texts);
    EXPECT_TRUE(texts.contains("BIOGESIC"));
    EXPECT_TRUE(texts.contains("10")) << "the two issues of the day summed: " << Dump(texts);
    EXPECT_TRUE(Shows(texts, "GAUZE"));
    for (const char* left : {"YESTERDAY", "TOMORROW", "OTHERSTATION", "REVOKEDITEM", "LABEXAM"})
        EXPECT_FALSE(Shows(texts, QString::fromLatin1(left))) << left;
}

// The tagged-for-operation list, which takes no values, lists the tags of the last 30 days with the visit's
// disposition and its request to the operating room.
TEST_F(ListFilters, TaggedForOperationListsTheLastMonthsTags)
{
    Visit("000094701B", "RECENTTAG", "2024-03-05 08:00:00", QVariant(), "A");
    Visit("000094702B", "OLDTAG", "2024-03-05 08:00:00", "2024-03-05 12:00:00", "E");
    Exec("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, Remarks, UserID) VALUES "
         "('000094701B', DATEADD(day, -2, GETDATE()), 'APPENDECTOMY', 'NURSE1'), "
         "('000094702B', DATEADD(day, -40, GETDATE()), 'HERNIORRHAPHY', 'NURSE1')");
    Exec("INSERT INTO SCHEDULE..tbORScheduleRequest (RequestID, IdNum, Status) VALUES (1, '000094701B', 'Confirmed')");
    const QStringList texts = Prepared("ERForOperation.RPT", {});
    EXPECT_TRUE(Shows(texts, "RECENTTAG, X")) << Dump(texts);
    EXPECT_TRUE(Shows(texts, "APPENDECTOMY"));
    EXPECT_TRUE(Shows(texts, "FOR ADMISSION"));
    EXPECT_TRUE(Shows(texts, "CONFIRMED"));
    EXPECT_FALSE(Shows(texts, "OLDTAG"));
}

// The doctors' list: "A" the doctors in force (no status counts as in force), "I" the others.
TEST_F(ListFilters, DoctorsListSplitsActiveFromInactive)
{
    Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, Status) VALUES "
         "('D1', 'ACTIVEONE', 'A', 'A'), ('D2', 'NOSTATUS', 'B', NULL), ('D3', 'RETIRED', 'C', 'I')");
    const QStringList active = Prepared("ListDoctors.RPT", {"A"});
    EXPECT_TRUE(Shows(active, "ACTIVEONE")) << Dump(active);
    EXPECT_TRUE(Shows(active, "NOSTATUS"));
    EXPECT_FALSE(Shows(active, "RETIRED"));
    const QStringList inactive = Prepared("ListDoctors.RPT", {"I"});
    EXPECT_TRUE(Shows(inactive, "LIST OF INACTIVE DOCTORS")) << Dump(inactive);
    EXPECT_TRUE(Shows(inactive, "RETIRED"));
    EXPECT_FALSE(Shows(inactive, "ACTIVEONE"));
}

// The discharge notice status: the notices billing has not closed, of every station or of the one asked (an ER
// visit's is the ER's, an admission's the station of its room), and at one site of one visit only.
TEST_F(ListFilters, DischargeNoticeStatusByStationAndVisit)
{
    Visit("000094601B", "ERNOTICE", "2024-03-05 08:00:00", QVariant(), "E");
    Visit("000094602B", "REVOKEDNOTICE", "2024-03-05 08:00:00", QVariant(), "E");
    Exec("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID) VALUES ('301', 'ST3')");
    Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('H84601', 'WARDNOTICE', 'X')");
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES ('000084601', 'H84601', "
         "'2024-03-01 08:00:00', '301')");
    Exec("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, HospNum, RECORDSTATUS, Noticedate) VALUES "
         "('000094601B', 'H94601', 'F', '2024-03-05 10:00:00'), ('000094602B', 'H94602', 'R', '2024-03-05 10:00:00'), "
         "('000084601', 'H84601', 'P', '2024-03-05 11:00:00')");
    Exec("INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES "
         "('000094601B', 'ER', '2024-03-05 12:00:00')");

    const QStringList all = Prepared("PatientDischargeNoticeStatus.RPT", {""});
    EXPECT_TRUE(Shows(all, "ERNOTICE, X")) << Dump(all);
    EXPECT_TRUE(Shows(all, "CLEARED 03/05/2024"));
    EXPECT_TRUE(Shows(all, "WARDNOTICE, X"));
    EXPECT_TRUE(Shows(all, "BEING PROCESSED BY BILLING"));
    EXPECT_FALSE(Shows(all, "REVOKEDNOTICE"));

    const QStringList er = Prepared("PatientDischargeNoticeStatus.RPT", {"ER "});
    EXPECT_TRUE(Shows(er, "ERNOTICE, X")) << Dump(er);
    EXPECT_FALSE(Shows(er, "WARDNOTICE"));
    const QStringList ward = Prepared("PatientDischargeNoticeStatus.RPT", {"ST3"});
    EXPECT_TRUE(Shows(ward, "WARDNOTICE, X")) << Dump(ward);
    EXPECT_FALSE(Shows(ward, "ERNOTICE"));

    // The visit as the chart's header box holds it, blanks and all.
    const QStringList one = Prepared("PatientDischargeNoticeStatus.RPT", {"ER", " 000094601B "});
    EXPECT_TRUE(Shows(one, "VISIT 000094601B")) << Dump(one);
    EXPECT_TRUE(Shows(one, "ERNOTICE, X"));
    const QStringList other = Prepared("PatientDischargeNoticeStatus.RPT", {"ER", "000084601"});
    EXPECT_FALSE(Shows(other, "ERNOTICE"));
    EXPECT_FALSE(Shows(other, "WARDNOTICE")) << "an admission's notice is not the ER's";
}

} // namespace
