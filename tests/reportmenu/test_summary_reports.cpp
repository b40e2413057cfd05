// The station's audit, charge and summary reports as the Reports menu prepares them: each definition opens with the
// parameter list its menu entry passes, shows the values asked for and the demo database's rows, and prints to PDF;
// small fixtures show that the period, shift, kind and service filters take exactly the rows they should.

#include "core/ProgramState.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Counts back from the day of the run, because the demo rows are dated relative to today and a
// fixed date would stop finding them. The result is text, as the reports take their dates: run on
// 03/02/2024, Day(3) gives 02/28/2024.
QString Day(int daysAgo) { return QDate::currentDate().addDays(-daysAgo).toString("MM/dd/yyyy"); }

// Joins the path only and does not look whether the file exists, so a misspelt definition name is
// not noticed here.
QString ReportFile(const QString& file) { return login::ProgramFolder() + "\\Reports\\" + file; }

// Opens the definition as the menu entry does and answers every text the rendered report shows, one a line.
QString Rendered(const QString& file, const QList<QVariant>& parameters)
{
    // PrepareReport leaves the opened report in core::CurrentReport instead of returning it. The
    // render below reads it from there, and a caller can go on to print that same report.
    core::PrepareReport(ReportFile(file), parameters);
    // One text a line serves two kinds of check: contains() for a fragment, and a split at the
    // line break to get the separate texts back. A fragment that spans two texts would not be
    // found.
    return core::CurrentReport->Render().AllTexts().join(u'\n');
}

// The hospital's name and address, set once the session has put the program-wide values back to their start.
void SetHospital()
{
    // The cardio audit case expects this name on its page although its parameter list does not
    // pass it, so the value matters to more than the definitions that receive it.
    core::HospitalName = "ER GENERAL HOSPITAL";
    core::HospitalAddress = "1 HOSPITAL ROAD, MANILA";
}

// Shared by the demo-row test and by SummaryFilters below; its one duty is to clear the
// program-wide report that Rendered leaves behind.
class SummaryReports : public ::testing::Test {
protected:
    // The report is program-wide and would otherwise last into the next test. In SummaryFilters
    // this runs before the session_ member is destroyed, so the report goes while its database is
    // still there.
    void TearDown() override { core::CurrentReport.reset(); }
};

// One report run: the parameters are positional, in the order the definition expects them, and
// each expected text must occur somewhere in the rendered report. The order of the expected texts
// is not checked.
struct Case {
    const char* file;
    QList<QVariant> parameters;
    QStringList expected;
};

// Every definition on the demo rows, with the parameter list of its menu entry.
TEST_F(SummaryReports, EveryDefinitionShowsItsParametersAndTheDemoRowsAndPrintsToPdf)
{
    testsupport::CoreSession session(true);
    SetHospital();
    // The demo visits and charges these reports look for lie on this day, so the ranges Day(4) to
    // Day(2) and Day(30) to Day(1) both enclose it.
    const QString d3 = Day(3);
    // The entries copy the hospital's name and address while the list is built, so SetHospital has
    // to come first. SummaryERAdmission stands here twice because its period line differs: shift 2
    // runs from 02:00 PM to 10:00 PM of d3, while the daily period runs from midnight of d3 to
    // midnight of Day(2).
    const std::vector<Case> cases = {
        {"Audit_report.RPT",
         {Day(4), Day(2), core::HospitalName, core::HospitalAddress, "ER AUDIT REPORT"},
         {"ER GENERAL HOSPITAL", "1 HOSPITAL ROAD, MANILA", "ER AUDIT REPORT",
          "From " + Day(4) + " to " + Day(2), "Entered by: SUPER1", "MALLARI, LORNA PASCUAL", "-450.00",
          "Entries of NURSE1"}},
        {"CardioAuditReport.RPT",
         {Day(4), Day(2)},
         {"ER GENERAL HOSPITAL", "CARDIO AUDIT REPORT", "From " + Day(4) + " to " + Day(2),
          "901  ELECTROCARDIOGRAM (12 LEADS)", "MANALO, ROGELIO DIZON", "SANTIAGO, RAMON", "400.00"}},
        {"EquipmentPostCharge.RPT",
         {Day(30), Day(1)},
         {"EQUIPMENT CHARGES (EQ)", "From " + Day(30) + " to " + Day(1), "EQ01  CARDIAC MONITOR (PER HOUR)",
          "Total for SUCTION MACHINE", "600.00", "OLIVEROS, ARNEL BAYANI"}},
        {"DailyMonitorERLOATransaction.RPT",
         {d3, "NURSE1"},
         {"DAILY MONITORING OF ER/LOA TRANSACTIONS", "Date: " + d3, "Prepared by: NURSE1",
          "000093001B  MANALO, ROGELIO DIZON    LOA No. LOA-S93001    Approval No. HMO-S93001    "
          "MAXICARE HEALTHCARE CORP.",
          "CARDIAC MONITOR (PER HOUR)"}},
        {"SummaryERAdmission.RPT",
         {d3, "NURSE1", "S", "2"},
         {"SUMMARY OF ER ADMISSION", "Date: " + d3 + "    Period: S    Shift: 2    User: NURSE1",
          "SHIFT 2 (2PM - 10PM): " + d3 + " 02:00 PM to " + d3 + " 10:00 PM", "FOR ADMISSION",
          "MALLARI, LORNA PASCUAL", "Prepared by: NURSE1"}},
        {"SummaryERAdmission.RPT",
         {d3, "NURSE1", "D", ""},
         {"DAILY: " + d3 + " 12:00 AM to " + Day(2) + " 12:00 AM", "DISCHARGED/SENT HOME", "Patients DISCHARGED/SENT HOME",
          "NEPOMUCENO, TERESITA LAUREL", "MACARAEG, DANILO SISON"}},
        {"SummaryEROPDPatients.RPT",
         {d3, "NURSE1", "O", "M"},
         {"SUMMARY OF ER OPD PATIENTS", "OUT-PATIENTS (SEEN AND DISCHARGED AT THE ER)",
          "Date: " + d3 + "    Patients: O    Period: M    User: NURSE1", "MONTHLY: ",
          "Service: INTERNAL MEDICINE", "J18.9 - PNEUMONIA, UNSPECIFIED", "MANALO, ROGELIO DIZON"}},
        {"SummaryERDiagnosis.RPT",
         {d3, "NURSE1", "Y", ""},
         {"SUMMARY OF ER PATIENT'S DIAGNOSIS", "YEARLY: ", "Date: " + d3 + "    Period: Y    User: NURSE1",
          "J18.9 - PNEUMONIA, UNSPECIFIED", "R51 - HEADACHE", "NEPOMUCENO, TERESITA LAUREL"}},
        {"EROPDDiagnosisPerService.RPT",
         {d3, "NURSE1", "O", "M", "MED"},
         {"SUMMARY OF ER OPD PATIENTS PER DIAGNOSIS", "Service: MED  INTERNAL MEDICINE",
          "Date: " + d3 + "    Patients: O    Period: M    User: NURSE1", "Patients with J18.9 - PNEUMONIA, UNSPECIFIED",
          "MACARAEG, DANILO SISON"}},
        {"ER_Top10_LeadingCauses.rpt",
         {Day(30), Day(1)},
         {"TOP 10 LEADING CAUSES OF ER CASES", "From " + Day(30) + " to " + Day(1), "J18.9",
          "PNEUMONIA, UNSPECIFIED", "FRACTURE OF LOWER END OF RADIUS"}},
        {"PxWaitingTime.RPT",
         {Day(30), Day(1), core::HospitalName, core::HospitalAddress},
         {"ER GENERAL HOSPITAL", "1 HOSPITAL ROAD, MANILA", "ER PATIENT WAITING TIME",
          "From " + Day(30) + " to " + Day(1), "Arrived " + d3, "MANALO, ROGELIO DIZON", "Average of the period"}},
    };
    // The directory and the PDFs in it are removed when the test ends. File names come from the
    // definition, so the second SummaryERAdmission case writes over the PDF of the first.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QString texts;
        // A definition that throws ends the whole test, since there would be no texts to compare.
        // The variable is declared outside because the macro runs its statement in a block of its
        // own.
        ASSERT_NO_THROW(texts = Rendered(c.file, c.parameters));
        // A missing text does not stop the loop, so one run reports all that a definition lacks,
        // together with what it did show.
        for (const QString& e : c.expected)
            EXPECT_TRUE(texts.contains(e)) << e.toStdString() << "\n--- shown:\n" << texts.toStdString();
        const QString pdf = dir.filePath(QString::fromLatin1(c.file) + ".pdf");
        // Prints the report that Rendered has just left in CurrentReport, with the same
        // parameters, so rendering and printing are tested on one object.
        ASSERT_NO_THROW(core::CurrentReport->PrintToPdf(pdf));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Checks the PDF signature at the start of the file; the content was already checked
        // through the rendered texts.
        EXPECT_TRUE(f.readAll().startsWith("%PDF-"));
    }
}

// A database without the demo rows, holding only the visits and charges a test adds.
class SummaryFilters : public SummaryReports {
protected:
    // Adds one patient with one ER visit, spread over four tables that share the visit and
    // hospital numbers. The defaults give a medicine visit with status E and diagnosis J18.9.
    void Visit(const QString& idnum, const QString& lastName, const QString& admitted, const QString& status = "E",
               const QString& service = "MED", const QString& diagnosis = "J18.9")
    {
        // Takes seven characters from the fourth on, so 000010001B becomes hospital number
        // 7010001B. Visits need different endings to be different patients, and Charge must build
        // the number the same way.
        const QString hospnum = "7" + idnum.mid(3, 7);
        auto& c = session_.Conn();
        // The fixed first name TEST is what Shown looks for after the last name.
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
                  "VALUES (?, ?, 'TEST', 'X', 'F', '1980-01-01')",
                  {hospnum, lastName});
        // The status also decides the LOA number: E gets LOA-1 and other statuses get NULL. A test
        // that needs a visit without an LOA therefore passes a status other than E.
        c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, OPDStatus, "
                  "Service1, LOANum) VALUES (?, ?, ?, NULL, 'N', ?, ?, ?)",
                  {idnum, hospnum, admitted, status, service, status == "E" ? QVariant("LOA-1") : QVariant()});
        // ERDate repeats the admission time, so the period tests hold whichever of the two dates a
        // report filters on.
        c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate) VALUES (?, ?, ?, ?)",
                  {idnum, hospnum, idnum.left(8), admitted});
        c.Execute("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, Diagnosis1) VALUES (?, ?, ?)",
                  {idnum, hospnum, diagnosis});
    }
    // Adds one charge line for a visit made by Visit. A revoke is a line with negative quantity
    // and amount, and the station defaults to ER so that a test names it only for a foreign line.
    void Charge(const QString& idnum, const QString& revenue, const QString& description, double quantity,
                double amount, const QString& when, const QString& station = "ER")
    {
        session_.Conn().Execute(
            "INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, Quantity, "
            "Amount, TransDate, UserID, StationID) VALUES (?, ?, ?, 'X1', ?, 'T1', ?, ?, ?, 'NURSE1', ?)",
            {"7" + idnum.mid(3, 7), idnum, revenue, description, quantity, amount, when, station});
    }
    // The last names a report lists, among those given.
    static QStringList Shown(const QString& texts, const QStringList& names)
    {
        // The answer follows the order of the names passed in, not that of the report, so sorting
        // is not tested. A name is also found at the end of a longer one: LEAPMORNING's line
        // matches MORNING too, and no period below lists the first without the second.
        QStringList shown;
        for (const QString& n : names)
            if (texts.contains(n + ", TEST"))
                shown << n;
        return shown;
    }

    // As a member it gives each test a new database without demo rows, so exact lists and counts
    // can be expected.
    testsupport::CoreSession session_{false};
};

// The single-date summaries: the day, the calendar month and year of the date, or one of its three shifts (the third
// running into the next morning); a visit just outside is left out.
TEST_F(SummaryFilters, PeriodLettersAndShiftsTakeTheirCalendarSpanOnly)
{
    // The times sit on the edges of the periods. EARLY at 05:59 is inside the calendar day of
    // 02/28 but before its first shift, LEAPDAY at 05:59 is the last minute of that day's third
    // shift, and MARCH at midnight is the first moment after February.
    Visit("000010001B", "YEAREND", "2023-12-31 23:59:00");
    Visit("000010002B", "JANUARY", "2024-01-31 12:00:00");
    Visit("000010003B", "EARLY", "2024-02-28 05:59:00");
    Visit("000010004B", "MORNING", "2024-02-28 06:00:00");
    Visit("000010005B", "AFTERNOON", "2024-02-28 14:00:00");
    Visit("000010006B", "NIGHT", "2024-02-28 22:00:00");
    Visit("000010007B", "LEAPDAY", "2024-02-29 05:59:00");
    Visit("000010008B", "LEAPMORNING", "2024-02-29 06:00:00");
    Visit("000010009B", "MARCH", "2024-03-01 00:00:00");
    const QStringList all = {"YEAREND", "JANUARY", "EARLY",   "MORNING", "AFTERNOON",
                             "NIGHT",   "LEAPDAY", "LEAPMORNING", "MARCH"};
    struct Period {
        const char* date;
        const char* letter;
        const char* shift;
        QStringList shown;
    };
    // The third shift of 02/28 runs from 22:00 to just before 06:00 on 02/29, so it takes NIGHT
    // and LEAPDAY but not LEAPMORNING. The monthly case passes 02/10 and still takes visits of
    // 02/28 and 02/29: the date picks the month and is not its start or end.
    const std::vector<Period> periods = {
        {"02/28/2024", "D", "", {"EARLY", "MORNING", "AFTERNOON", "NIGHT"}},
        {"02/28/2024", "S", "1", {"MORNING"}},
        {"02/28/2024", "S", "2", {"AFTERNOON"}},
        {"02/28/2024", "S", "3", {"NIGHT", "LEAPDAY"}},
        {"02/10/2024", "M", "", {"EARLY", "MORNING", "AFTERNOON", "NIGHT", "LEAPDAY", "LEAPMORNING"}},
        {"01/31/2024", "M", "", {"JANUARY"}},
        {"02/10/2024", "Y", "", {"JANUARY", "EARLY", "MORNING", "AFTERNOON", "NIGHT", "LEAPDAY", "LEAPMORNING",
                                 "MARCH"}},
        {"12/31/2023", "Y", "", {"YEAREND"}},
    };
    for (const Period& p : periods) {
        SCOPED_TRACE(std::string(p.date) + " " + p.letter + p.shift);
        // Both definitions take date, user, letter and shift in this order, so one table of
        // expectations serves them both.
        for (const char* file : {"SummaryERAdmission.RPT", "SummaryERDiagnosis.RPT"}) {
            SCOPED_TRACE(file);
            const QString texts = Rendered(file, {p.date, "NURSE1", p.letter, p.shift});
            EXPECT_EQ(Shown(texts, all), p.shown);
        }
    }
    // The out-patient summary takes its period from the fourth value.
    EXPECT_EQ(Shown(Rendered("SummaryEROPDPatients.RPT", {"02/28/2024", "NURSE1", "O", "D"}), all),
              (QStringList{"EARLY", "MORNING", "AFTERNOON", "NIGHT"}));
}

// "O" takes the visits the ER discharged itself, not those sent for admission; the per-service summary leaves out
// the visits of another service and counts each diagnosis.
TEST_F(SummaryFilters, KindLetterAndServiceCodeSelectTheirPatients)
{
    Visit("000020001B", "HOMEMED", "2024-05-03 09:00:00", "E", "MED", "J18.9");
    Visit("000020002B", "ADMITMED", "2024-05-04 09:00:00", "A", "MED", "J18.9");
    Visit("000020003B", "HOMESUR", "2024-05-05 09:00:00", "E", "SUR", "K35.8");
    Visit("000020004B", "DAMAMED", "2024-05-06 09:00:00", "M", "MED", "J18.9");
    const QStringList all = {"HOMEMED", "ADMITMED", "HOMESUR", "DAMAMED"};

    // Status M counts as discharged by the ER just as E does, so DAMAMED is listed here and A is
    // the one status left out. The next check asks for the other letter and gets exactly that
    // visit.
    EXPECT_EQ(Shown(Rendered("SummaryEROPDPatients.RPT", {"05/01/2024", "NURSE1", "O", "M"}), all),
              (QStringList{"HOMEMED", "HOMESUR", "DAMAMED"}));
    EXPECT_EQ(Shown(Rendered("SummaryEROPDPatients.RPT", {"05/01/2024", "NURSE1", "A", "M"}), all),
              (QStringList{"ADMITMED"}));

    // HOMESUR falls out by its service and ADMITMED by its kind, which leaves two of the four
    // visits.
    const QString med = Rendered("EROPDDiagnosisPerService.RPT", {"05/20/2024", "NURSE1", "O", "M", "MED"});
    EXPECT_EQ(Shown(med, all), (QStringList{"HOMEMED", "DAMAMED"}));
    const QStringList lines = med.split(u'\n');
    // Matches a whole text, not a fragment. The label ends at the code because Visit stores no
    // description for the diagnosis.
    const qsizetype footer = lines.indexOf("Patients with J18.9");
    // Without the footer the index would be -1 and the next check would compare the report's first
    // text.
    ASSERT_GE(footer, 0) << med.toStdString();
    // The count is the text right after its label: HOMEMED and DAMAMED make 2.
    EXPECT_EQ(lines.value(footer + 1), "2");
    EXPECT_EQ(Shown(Rendered("EROPDDiagnosisPerService.RPT", {"05/20/2024", "NURSE1", "O", "M", "SUR"}), all),
              (QStringList{"HOMESUR"}));
}

// The audit lists the ER's charges and revokes of the period apart; equipment and LOA monitoring take only their
// own lines; lines of another station or the day after are left out.
TEST_F(SummaryFilters, ChargeReportsTakeOnlyTheirLinesOfThePeriod)
{
    Visit("000030001B", "LOAPATIENT", "2024-06-10 08:00:00", "E");
    Visit("000030002B", "CASHPATIENT", "2024-06-10 09:00:00", "M");
    Charge("000030001B", "ER", "ER FEE", 1, 500, "2024-06-10 08:30:00");
    Charge("000030002B", "ER", "ER FEE", 1, 500, "2024-06-10 09:30:00");
    // The last minute of the day still belongs to it, while the suction machine at 00:00 of 06/11
    // does not.
    Charge("000030001B", "EQ", "CARDIAC MONITOR", 2, 600, "2024-06-10 23:59:00");
    Charge("000030001B", "XR", "CHEST PA", -1, -450, "2024-06-10 10:00:00");
    Charge("000030002B", "EQ", "SUCTION MACHINE", 1, 350, "2024-06-11 00:00:00");
    Charge("000030002B", "LB", "WARD LINE", 1, 999, "2024-06-10 12:00:00", "2F");

    // The same date as start and end must cover that whole day.
    const QString audit =
        Rendered("Audit_report.RPT", {"06/10/2024", "06/10/2024", "H", "A", "ER AUDIT REPORT"});
    EXPECT_TRUE(audit.contains("ER FEE"));
    EXPECT_TRUE(audit.contains("-450.00"));
    EXPECT_FALSE(audit.contains("WARD LINE"));
    EXPECT_FALSE(audit.contains("SUCTION MACHINE"));
    const QStringList lines = audit.split(u'\n');
    const qsizetype total = lines.indexOf("Total entries");
    ASSERT_GE(total, 0) << audit.toStdString();
    // Four entries remain after leaving out the next day and station 2F. The charges are 500 + 500
    // + 600 = 1,600.00, and the revoke of -450.00 stands apart instead of lowering that sum.
    EXPECT_EQ(lines.mid(total + 1, 3), (QStringList{"4", "1,600.00", "-450.00"}));

    const QString equipment = Rendered("EquipmentPostCharge.RPT", {"06/10/2024", "06/10/2024"});
    EXPECT_TRUE(equipment.contains("CARDIAC MONITOR"));
    EXPECT_FALSE(equipment.contains("SUCTION MACHINE"));
    EXPECT_FALSE(equipment.contains("ER FEE"));
    // Asking for the next day finds the line, which proves that its date kept it out above.
    EXPECT_TRUE(Rendered("EquipmentPostCharge.RPT", {"06/11/2024", "06/11/2024"}).contains("SUCTION MACHINE"));

    // CASHPATIENT has a charge on this day too but no LOA number, so the number is what selects
    // the patient.
    const QString loa = Rendered("DailyMonitorERLOATransaction.RPT", {"06/10/2024", "NURSE1"});
    EXPECT_EQ(Shown(loa, {"LOAPATIENT", "CASHPATIENT"}), (QStringList{"LOAPATIENT"}));
    EXPECT_TRUE(loa.contains("LOA No. LOA-1"));
}

} // namespace
