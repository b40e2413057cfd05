// The census reports as the Reports menu opens them: each definition on the demo database with its parameters as
// the menu passes them, and the filters that decide which visits a census counts.

#include "core/ProgramState.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString Path(const QString& file) { return login::ProgramFolder() + "\\Reports\\" + file; }

QString DateText(const QDate& d) { return core::ReportDateText(d); }

// The prepared report stays in core::CurrentReport, so a caller can go on to print the same one;
// the next call replaces it.
QStringList Prepare(const QString& file, const QList<QVariant>& params)
{
    core::PrepareReport(Path(file), params);
    return core::CurrentReport->Render().AllTexts();
}

// Gives the tests the hospital heading, a helper that adds visits and the text checks. session_ is
// built before the constructor body runs and is destroyed after the destructor body, so
// CurrentReport is released while the database is still open.
class CensusReports : public ::testing::Test {
protected:
    CensusReports()
    {
        core::HospitalName = "ER GENERAL HOSPITAL";
        core::HospitalAddress = "12 RIZAL AVENUE, MANILA";
    }
    ~CensusReports() override
    {
        core::CurrentReport.reset();
        core::HospitalName.clear();
        core::HospitalAddress.clear();
    }

    // A closed ER visit of a new patient, for the filter cases (outside the demo's last month).
    struct Visit {
        // Ten characters, such as "000091901B": Add takes the hospital and ER numbers from it, so
        // each visit needs its own.
        const char* idNum;
        QDateTime admitted;
        // The tests use "A" for a visit sent for admission; "E" and "M" count as out-patients.
        const char* status = "E";  // OPDStatus
        const char* plan = "P";    // HospPlan
        const char* account = "";  // company account when the plan is "C"
        // "W" marks a visit registered as walk-in.
        const char* classification = "P";
    };
    // The format keeps the time down to the second on a 12-hour clock with AM/PM; visits at 23:59
    // and 00:00 need it to fall on the right day.
    static db::Arg Stamp(const QDateTime& d) { return db::DateArg{d, "mm/dd/yyyy hh:mm:ss AM/PM"}; }
    void Add(const Visit& v)
    {
        // Characters 1 to 8: "000091901B" gives "00091901", used as the hospital number and as the
        // ER number. Some reports print the ER number, so their cases look for this shorter form.
        const QString hospNum = QString::fromLatin1(v.idNum).mid(1, 8);
        db::Connection& c = session_.Conn();
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, Sex, BirthDate) "
                  "VALUES (?, 'CENSUS', ?, 'F', '1980-01-01')",
                  {hospNum, QString::fromLatin1(v.idNum)});
        // Discharge is set 30 minutes and billing 60 minutes after admission. A visit admitted at
        // 23:59 on 28 February is thus discharged at 00:29 and billed at 00:59 on 1 March, so a
        // report that went by either date would put it in the wrong period. A visit without a
        // company account gets its hospital number as the account.
        c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, BillingDate, OPDType, "
                  "OPDStatus, HospPlan, AccountNum) VALUES (?, ?, ?, ?, ?, 'N', ?, ?, ?)",
                  {v.idNum, hospNum, Stamp(v.admitted), Stamp(v.admitted.addSecs(1800)), Stamp(v.admitted.addSecs(3600)), v.status,
                   v.plan, QString::fromLatin1(v.account).isEmpty() ? hospNum : QString::fromLatin1(v.account)});
        c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, PatientClassification, ERDate) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {v.idNum, hospNum, hospNum, v.classification, Stamp(v.admitted)});
    }

    // contains compares whole texts, so each expected value has to be printed as a text of its
    // own. The check goes on after a miss, and a failure lists everything printed.
    static void ExpectTexts(const QStringList& texts, const QStringList& expected, const QString& what)
    {
        for (const QString& s : expected)
            EXPECT_TRUE(texts.contains(s)) << what.toStdString() << ": missing " << s.toStdString() << "\n"
                                           << texts.join('|').toStdString();
    }
    static void ExpectAbsent(const QStringList& texts, const QStringList& absent, const QString& what)
    {
        for (const QString& s : absent)
            EXPECT_FALSE(texts.contains(s)) << what.toStdString() << ": unexpected " << s.toStdString();
    }

    testsupport::CoreSession session_{true};
};

// Every census definition on the demo month, with its parameters as the menu passes them: the header shows the
// values asked for, the demo visits appear, and the report prints to PDF.
TEST_F(CensusReports, EveryCensusDefinitionShowsItsParametersAndTheDemoMonth)
{
    // The dates are counted from today because the demo visits move with the calendar. Reading
    // today once keeps the parameters and the expected texts in step.
    const QDate today = QDate::currentDate();
    const QDate d3 = today.addDays(-3), d7 = today.addDays(-7), d25 = today.addDays(-25);
    // From 30 days ago to yesterday, 30 days with both ends counted; today is left out.
    const QString from = DateText(today.addDays(-30)), to = DateText(today.addDays(-1));
    const QString period = "From " + from + " to " + to;
    // The month reports cover the month of d7, which need not be the current one: on 5 May, d7 is
    // 28 April and the heading reads April.
    const QString month = "For the month of " + d7.toString("MMMM yyyy");
    const QDate firstOfMonth(d7.year(), d7.month(), 1);
    struct Case {
        QString file;
        QList<QVariant> params;
        QStringList expected;
    };
    // The order of the parameters belongs to each definition: the preparer's name comes last in
    // 24HrCensus but first in ER_GrandCensus_Report_New_Fesk, and MonthlyCensus starts with the
    // address, then the hospital name. A definition listed twice, such as ConfinedPX, is run once
    // per kind code.
    const Case cases[] = {
        {"24HrCensus.RPT", {DateText(d3), "NURSE1"},
         {"ER 24-HOUR CENSUS", "Census date: " + DateText(d3) + " (12:00 AM to 11:59 PM)", "Prepared by: NURSE1",
          "FOR ADMISSION", "CORPUZ, ANTONIO LAGMAN", "DISCHARGED/SENT HOME", "DIZON, MARISSA PANGILINAN", "HMO",
          "DR. CARMEN VILLANUEVA", "00091001"}},
        {"CensusAllPatient_HYT.RPT", {DateText(today), ""},
         {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE, MANILA", "CENSUS OF ALL PATIENTS",
          "As of " + DateText(today) + ", 11:59 PM", "SECOND FLOOR NURSE STATION", "000080001", "000080003",
          "THIRD FLOOR NURSE STATION", "000080002"}},
        {"ER_Daily_Admission_Census.RPT", {from, to, 1},
         {"ADMISSIONS FROM THE ER", period, "000091001B", "000091004B", "000091011B", "UNSTABLE ANGINA"}},
        {"ER_Daily_Admission_Census.RPT", {from, to, 2},
         {"OUT-PATIENT CONSULTATIONS AND DISCHARGES", "000091002B", "DAMA/HAMA", "ABSCONDED"}},
        {"ER_Daily_WalkIn_Census.RPT", {from, to, 3}, {"WALK-IN PATIENTS", period, "000091003B", "000091006B"}},
        {"ER_Census_Stat.RPT", {from, to},
         {"ER CENSUS STATISTICS", period, "1. PATIENT TYPE", "WALK-IN", "HMO", "2. DISPOSITION", "D.O.A. / DIED",
          "REFERRED / TRANSFERRED", "3. NEW OR OLD PATIENT", "OLD PATIENT", "4. SEX", "5. SERVICE",
          "OBSTETRICS AND GYNECOLOGY"}},
        {"MonthlyERCensus_BySpecialization.rpt", {from, to, "NURSE ONE"},
         {"MONTHLY ER CENSUS BY SPECIALIZATION", period, "INTERNAL MEDICINE", "Prepared by: NURSE ONE"}},
        {"ER_Census_By_PatientType.RPT", {from, to, "H"},
         {"HMO PATIENTS", period, "000091002B", "000091004B", "000091009B", "MAXICARE HEALTHCARE CORP.",
          "INTELLICARE"}},
        {"MonthlyCensus.RPT", {"12 RIZAL AVENUE, MANILA", "ER GENERAL HOSPITAL", "D", "H", from, to},
         {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE, MANILA", "HMO PATIENTS FOR ACCOUNTS RECEIVABLE (DETAILED)",
          period, "Report D, accounts H", "MAXICARE HEALTHCARE CORP.", "000091002B", "K-MAXI-20417", "850.00",
          "INTELLICARE", "2,300.00"}},
        {"ER_GrandCensus_Report_New_Fesk.RPT", {"NURSE ONE", DateText(d7)},
         {"ER GRAND CENSUS", "Census date: " + DateText(d7), "FOR ADMISSION", "FAJARDO, LORNA QUIAMBAO",
          "Prepared by: NURSE ONE"}},
        {"ER Comparative Annual Report_Month.rpt", {DateText(firstOfMonth)},
         {"COMPARATIVE STATISTICAL REPORT BY MONTH",
          firstOfMonth.toString("MMMM yyyy") + " compared with the same month of the year before", "ER PATIENTS",
          "2. PATIENT TYPE", "3. DISPOSITION"}},
        {"ER Comparative Annual Report.rpt", {DateText(QDate(d7.year(), 1, 1))},
         {"COMPARATIVE STATISTICAL REPORT BY YEAR", QString::number(d7.year()) + " compared with the year before",
          d7.toString("MMMM").toUpper()}},
        {"ConfinedPX.RPT", {DateText(today), DateText(today), "0"},
         {"CURRENTLY CONFINED PATIENTS", "From " + DateText(today) + " to " + DateText(today), "000080001",
          "000080002", "000080003"}},
        {"ConfinedPX.RPT", {from, to, "1"}, {"PATIENTS CONFINED WITHIN THE PERIOD", period, "000081001", "000081002"}},
        {"ERCensusPerType.RPT", {DateText(d7), "NURSE1"},
         {"ER DAILY CENSUS PER ADMISSION TYPE", month, d7.toString("MMMM d, yyyy"), "TRANSFER FROM OTHER HOSPITAL",
          "Prepared by: NURSE1"}},
        {"ERCensusPerHMO.RPT", {DateText(d7), "NURSE1"},
         {"ER DAILY CENSUS BY HMO/COMPANY", month, "INTELLICARE (HMO)"}},
        {"ERCensusPerService.RPT", {DateText(d7), "NURSE1"}, {"ER DAILY CENSUS PER SERVICE", month, "SURGERY"}},
        {"DOHMonthlySummary.RPT", {DateText(d7), "NURSE1"},
         {"ER DOH MONTHLY CENSUS", month, "1. ER CONSULTATIONS", "3. BY AGE GROUP", "65 YEARS AND OVER",
          "5. LEADING CAUSES OF CONSULTATION", "ACUTE APPENDICITIS, OTHER AND UNSPECIFIED"}},
        {"DailyERLogbook.RPT", {from, to},
         {"ER ADMISSION LOGBOOK", period, "00091009", "CUSTODIO, RENATO BERNARDO", "19 YAKAL ST. ZAPOTE",
          "FRACTURE OF LOWER END OF RADIUS", d25.toString("MMMM d, yyyy")}},
        {"ERIPDMonthlyCensus.RPT", {DateText(d7), "NURSE1", "I", "M"},
         {"PATIENTS ADMITTED FROM THE ER", month, "SURGERY", "000091004B", "000081002", "302"}},
        {"MonthlyReport.RPT", {from, to}, {"MONTHLY REPORT OF THE EMERGENCY ROOM", period, DateText(d25)}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QStringList texts;
        // An exception ends the whole test, not just this case; texts is declared before the macro
        // so that it can be used afterwards.
        ASSERT_NO_THROW(texts = Prepare(c.file, c.params));
        ExpectTexts(texts, c.expected, c.file);
        const QString pdf = dir.filePath(QFileInfo(c.file).completeBaseName() + ".pdf");
        ASSERT_NO_THROW(core::CurrentReport->PrintToPdf(pdf));
        // size() is 0 for a file that does not exist, so this catches a missing PDF as well as a
        // nearly empty one.
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
}

// The specialization census hands its dates to its subreport, which lists the doctors.
TEST_F(CensusReports, TheSpecializationSubreportTakesThePeriod)
{
    const QString from = DateText(QDate::currentDate().addDays(-30)), to = DateText(QDate::currentDate().addDays(-1));
    // Prepare is not used here because it renders at once. The main report must be prepared first,
    // as PrepareSubreport works on the current report and gives the subreport named "Sub" its own
    // two dates; the rendering comes last.
    core::PrepareReport(Path("MonthlyERCensus_BySpecialization.rpt"), {from, to, "NURSE ONE"});
    core::PrepareSubreport("Sub", {from, to});
    ExpectTexts(core::CurrentReport->Render().AllTexts(), {"PATIENTS PER DOCTOR", "GENERAL SURGERY",
                                                           "SANTOS, EDUARDO"},
                "subreport");
}

// A period report keeps the visits of its first and last day to the minute and leaves out those of the days around;
// a month report covers the whole calendar month of the day it is given.
TEST_F(CensusReports, PeriodsKeepTheirFirstAndLastDaysAndNothingAround)
{
    // Two visits lie inside March, at its first and last minute; the other two lie one minute
    // before it and at the first minute after it.
    Add({"000091901B", QDateTime(QDate(2023, 2, 28), QTime(23, 59))});
    Add({"000091902B", QDateTime(QDate(2023, 3, 1), QTime(0, 0))});
    Add({"000091903B", QDateTime(QDate(2023, 3, 31), QTime(23, 59))});
    Add({"000091904B", QDateTime(QDate(2023, 4, 1), QTime(0, 0))});
    const QString first = "03/01/2023", last = "03/31/2023";
    struct Case {
        QString file;
        QList<QVariant> params;
        QStringList in, out; // visit or ER numbers
    };
    // A report of one day takes one visit: 24HrCensus for the 1st keeps 00091902, the grand census
    // for the 31st keeps 00091903. ERIPDMonthlyCensus is given the 15th, a day without visits, and
    // still covers both ends of March.
    const Case cases[] = {
        {"DailyERLogbook.RPT", {first, last}, {"00091902", "00091903"}, {"00091901", "00091904"}},
        {"ER_Daily_Admission_Census.RPT", {first, last, 2}, {"000091902B", "000091903B"}, {"000091901B", "000091904B"}},
        {"ER_Census_By_PatientType.RPT", {first, last, "O"}, {"000091902B", "000091903B"},
         {"000091901B", "000091904B"}},
        {"24HrCensus.RPT", {first, "NURSE1"}, {"00091902"}, {"00091901", "00091903"}},
        {"ER_GrandCensus_Report_New_Fesk.RPT", {"NURSE ONE", last}, {"00091903"}, {"00091902", "00091904"}},
        {"ERIPDMonthlyCensus.RPT", {"03/15/2023", "NURSE1", "O", "M"}, {"000091902B", "000091903B"},
         {"000091901B", "000091904B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QStringList texts = Prepare(c.file, c.params);
        ExpectTexts(texts, c.in, c.file);
        ExpectAbsent(texts, c.out, c.file);
    }
    // The counting reports count the same two visits.
    EXPECT_TRUE(Prepare("ERCensusPerService.RPT", {"03/15/2023", "NURSE1"}).contains("NO SERVICE"));
    const QStringList monthly = Prepare("MonthlyReport.RPT", {first, last});
    // The heading prints the period as one text, "From 03/01/2023 to 03/31/2023", so a bare date
    // found here is a day of its own in the report. The visit of the 31st is discharged on 1
    // April, which must not bring in 04/01/2023.
    EXPECT_TRUE(monthly.contains("03/01/2023") && monthly.contains("03/31/2023"));
    EXPECT_FALSE(monthly.contains("02/28/2023") || monthly.contains("04/01/2023"));
}

// The kind letters and numbers the menu passes select their patients: in-patients are the visits sent for
// admission, walk-in the visits registered as walk-in, private the personal accounts, company and HMO the company
// accounts by the guarantor's class.
TEST_F(CensusReports, KindCodesSelectTheirPatients)
{
    const QDateTime at(QDate(2023, 3, 10), QTime(10, 0));
    Add({"000091911B", at, "A"});
    Add({"000091912B", at, "E", "P", "", "W"});
    Add({"000091913B", at, "E"});
    // This visit and the next share plan and classification; what separates company from HMO is
    // the account, C003 against C001.
    Add({"000091914B", at, "M", "C", "C003", "C"});
    Add({"000091915B", at, "E", "C", "C001", "C"});
    const QStringList all = {"000091911B", "000091912B", "000091913B", "000091914B", "000091915B"};
    const QString first = "03/01/2023", last = "03/31/2023";
    struct Case {
        QString file;
        QList<QVariant> params;
        QStringList in;
    };
    // "I" and "O" split the five visits between them. "P" leaves out 000091912B although its plan
    // is "P": as a walk-in it is listed under "W". "C" and "H" take one company account each.
    const Case cases[] = {
        {"ER_Census_By_PatientType.RPT", {first, last, "I"}, {"000091911B"}},
        {"ER_Census_By_PatientType.RPT", {first, last, "O"}, {"000091912B", "000091913B", "000091914B", "000091915B"}},
        {"ER_Census_By_PatientType.RPT", {first, last, "W"}, {"000091912B"}},
        {"ER_Census_By_PatientType.RPT", {first, last, "P"}, {"000091911B", "000091913B"}},
        {"ER_Census_By_PatientType.RPT", {first, last, "C"}, {"000091914B"}},
        {"ER_Census_By_PatientType.RPT", {first, last, "H"}, {"000091915B"}},
        {"ER_Daily_Admission_Census.RPT", {first, last, 1}, {"000091911B"}},
        {"ER_Daily_Admission_Census.RPT", {first, last, 2}, {"000091912B", "000091913B", "000091914B", "000091915B"}},
        {"ER_Daily_WalkIn_Census.RPT", {first, last, 3}, {"000091912B"}},
        {"ERIPDMonthlyCensus.RPT", {"03/10/2023", "NURSE1", "I", "M"}, {"000091911B"}},
        {"MonthlyCensus.RPT", {"", "", "D", "H", first, last}, {"000091915B"}},
    };
    for (const Case& c : cases) {
        // The third parameter is added because the last one is not the kind code in each report:
        // it is "M" for ERIPDMonthlyCensus and a date for MonthlyCensus.
        const QString what = c.file + " " + c.params.last().toString() + " " + c.params.value(2).toString();
        SCOPED_TRACE(what.toStdString());
        const QStringList texts = Prepare(c.file, c.params);
        // Each of the five visits is checked both ways, so a visit too many fails just as a
        // missing one does.
        for (const QString& visit : all)
            EXPECT_EQ(texts.contains(visit), c.in.contains(visit)) << visit.toStdString();
    }
}

// The HMO census for accounts receivable: detailed, a line per visit with its ER charges; summary, a line per HMO
// with its patients and charges and no visit.
TEST_F(CensusReports, HmoCensusForReceivablesIsDetailedOrSummedPerAccount)
{
    const QDateTime at(QDate(2023, 3, 10), QTime(10, 0));
    // Account C001 gets two visits, one of them sent for admission, and C002 gets one, so a
    // subtotal and the grand total can be told apart.
    Add({"000091921B", at, "E", "C", "C001", "C"});
    Add({"000091922B", at.addDays(1), "A", "C", "C001", "C"});
    Add({"000091923B", at, "E", "C", "C002", "C"});
    // 000091922B has two charge lines, 1250.5 + 99.5 = 1,350.00. With the 500.00 of 000091921B,
    // C001 comes to 1,850.00; the 300.00 of C002 brings the grand total to 2,150.00.
    for (const auto& [visit, amount] : {std::pair{"000091921B", 500.0}, {"000091922B", 1250.5}, {"000091922B", 99.5},
                                        {"000091923B", 300.0}})
        session_.Conn().Execute("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RevenueID, RefNum, Quantity, Amount) "
                                "VALUES (?, 'ER', 'K9000001', 1, ?)",
                                {visit, amount});
    const QList<QVariant> detailed = {"12 RIZAL AVENUE, MANILA", "ER GENERAL HOSPITAL", "D", "H", "03/01/2023",
                                      "03/31/2023"};
    // Item 2 chooses the form, "D" for detailed and "S" for summary; the rest stays the same, so
    // both runs cover the same visits.
    QList<QVariant> summary = detailed;
    summary[2] = "S";

    const QStringList d = Prepare("MonthlyCensus.RPT", detailed);
    // The "2" is the number of C001's patients, and "1,350.00" shows that the two charge lines of
    // one visit print as one sum.
    ExpectTexts(d, {"HMO PATIENTS FOR ACCOUNTS RECEIVABLE (DETAILED)", "000091921B", "500.00", "000091922B",
                    "1,350.00", "Total MAXICARE HEALTHCARE CORP.", "2", "1,850.00", "000091923B", "300.00",
                    "2,150.00"},
                "detailed");
    const QStringList s = Prepare("MonthlyCensus.RPT", summary);
    ExpectTexts(s, {"HMO PATIENTS FOR ACCOUNTS RECEIVABLE (SUMMARY)", "MAXICARE HEALTHCARE CORP.", "1,850.00",
                    "INTELLICARE", "300.00", "Grand Total", "3", "2,150.00"},
                "summary");
    ExpectAbsent(s, {"000091921B", "000091922B", "000091923B"}, "summary");
}

// Confined patients: "0" those still confined, "1" every admission that was confined on some day of the period;
// the census of all patients, those confined at the end of its day.
TEST_F(CensusReports, ConfinedPatientsAreThoseInTheHospitalOnTheDaysAsked)
{
    struct Admission {
        const char* idNum;
        QDateTime admitted, discharged;
    };
    const Admission admissions[] = {
        {"000081901", {QDate(2023, 2, 20), QTime(9, 0)}, {QDate(2023, 3, 1), QTime(8, 0)}},   // leaves on the 1st
        {"000081902", {QDate(2023, 2, 1), QTime(9, 0)}, {QDate(2023, 2, 28), QTime(23, 0)}},  // before
        {"000081903", {QDate(2023, 4, 1), QTime(0, 0)}, {QDate(2023, 4, 3), QTime(9, 0)}},    // after
        {"000081904", {QDate(2023, 3, 5), QTime(9, 0)}, {}},                                  // still confined
        {"000081905", {QDate(2023, 3, 10), QTime(9, 0)}, {QDate(2023, 3, 12), QTime(9, 0)}},  // within
    };
    // An invalid date becomes an empty argument, which leaves the discharge date unset. The five
    // admissions share one patient and one room, so only their numbers and dates tell them apart.
    for (const Admission& a : admissions)
        session_.Conn().Execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate, RoomID) "
                                "VALUES (?, '00091001', ?, ?, '302')",
                                {a.idNum, Stamp(a.admitted),
                                 a.discharged.isValid() ? Stamp(a.discharged) : db::Arg()});
    // The demo's own confined patients may be printed too, so just these five numbers are looked
    // up.
    const QStringList all = {"000081901", "000081902", "000081903", "000081904", "000081905"};
    const QString today = DateText(QDate::currentDate());
    struct Case {
        QString file;
        QList<QVariant> params;
        QStringList in;
    };
    // For the period, 000081901 counts because it leaves on the morning of the first day. The
    // census of all patients looks at the end of the day, so on 1 March that patient is gone and
    // 000081904 has not come yet: none. On 11 March 000081904 and 000081905 are in. The second
    // parameter narrows the list, and "2F" leaves out these patients of room 302.
    const Case cases[] = {
        {"ConfinedPX.RPT", {"03/01/2023", "03/31/2023", "1"}, {"000081901", "000081904", "000081905"}},
        {"ConfinedPX.RPT", {today, today, "0"}, {"000081904"}},
        {"CensusAllPatient_HYT.RPT", {"03/01/2023", ""}, {}},
        {"CensusAllPatient_HYT.RPT", {"03/11/2023", ""}, {"000081904", "000081905"}},
        {"CensusAllPatient_HYT.RPT", {"03/11/2023", "2F"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.file + " " + c.params.first().toString() + " " + c.params.last().toString()).toStdString());
        const QStringList texts = Prepare(c.file, c.params);
        for (const QString& admission : all)
            EXPECT_EQ(texts.contains(admission), c.in.contains(admission)) << admission.toStdString();
    }
}

} // namespace
