// The reports by day, month, year and period: each definition prepared as its menu entries prepare it, on the demo
// database and on a small fixture of visits around a period's first and last day.

#include "core/ProgramState.h"
#include "core/modReportPickerValues.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"
#include "support/CoreSession.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString ReportPath(const QString& file) { return login::ProgramFolder() + "\\Reports\\" + file; }

// Used only in failure messages, so that a missed text shows next to everything the report
// printed.
QString Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")); }

// The texts that follow `label` in reading order (the rest of its line and what comes after).
QStringList After(const QStringList& texts, const QString& label, int count)
{
    // The label must equal a whole text, and its first occurrence counts. A missing label gives an
    // empty list, so the caller's comparison fails instead of reading unrelated texts; a label
    // near the end can give fewer than `count` texts.
    const qsizetype at = texts.indexOf(label);
    return at < 0 ? QStringList() : texts.mid(at + 1, count);
}

// Shared setup for both groups of tests: a session, the hospital's heading values and a way to
// render a report. The derived fixture turns the demo flag off and inserts its own rows through
// the same session.
class PeriodReports : public ::testing::Test {
protected:
    explicit PeriodReports(bool demo = true) : session_(demo)
    {
        core::HospitalName = QStringLiteral("ER GENERAL HOSPITAL");
        core::HospitalAddress = QStringLiteral("12 RIZAL AVENUE, MANILA");
    }
    // The current report is a global that outlives a test, so it is released here. The destructor
    // body runs before `session_` is destroyed, so the report goes while the session still exists.
    ~PeriodReports() override { core::CurrentReport.reset(); }

    // Leaves the prepared report in core::CurrentReport, where the caller can go on to print the
    // same report to PDF. The values are matched by position, so their order has to be the one the
    // definition expects.
    QStringList Render(const QString& file, const QList<QVariant>& values)
    {
        core::PrepareReport(ReportPath(file), values);
        return core::CurrentReport->Render().AllTexts();
    }

    testsupport::CoreSession session_;
};

// The hospital's two values and a period as the menu entries pass them.
struct Entry {
    const char* file;
    // Names which values an entry passes and in which order; Values() turns it into the list.
    enum Shape { Dates, DatesHospital, HospitalTitleDates, Hospital, HospitalDates } shape;
    // Each string must equal a whole printed text, not merely a part of one.
    QStringList expected;
};

// Builds the positional values for a shape from the hospital globals, so the fixture's constructor
// must have set them first. `from` and `to` go unused for Hospital, which passes the name and
// address alone.
QList<QVariant> Values(Entry::Shape shape, const QString& from, const QString& to)
{
    const QString name = core::HospitalName;
    const QString address = core::HospitalAddress;
    switch (shape) {
    case Entry::Dates:
        return {from, to};
    case Entry::DatesHospital:
        return {from, to, name, address};
    case Entry::HospitalTitleDates:
        return {name, address, QStringLiteral("MONTHLY ER REPORT"), from, to};
    case Entry::Hospital:
        return {name, address};
    case Entry::HospitalDates:
        return {name, address, from, to};
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return {};
}

TEST_F(PeriodReports, EachReportShowsItsParametersAndTheDemoVisitsOfTheLastMonth)
{
    // The period moves with the clock, from 30 days ago through yesterday, so the names expected
    // below depend on demo visits that are dated relative to the day of the run.
    const QDate today = QDate::currentDate();
    const QString from = core::ReportDateText(today.addDays(-30));
    const QString to = core::ReportDateText(today.addDays(-1));
    const QString period = QStringLiteral("From %1 to %2").arg(from, to);
    const Entry entries[] = {
        {"ER Absconded.rpt", Entry::Dates,
         {"ABSCONDED PATIENTS", "JIMENEZ, CARLO HIZON", "000092004B", "00092004", "FEVER", "Total absconded patients"}},
        {"Monthly_Report.RPT", Entry::HospitalTitleDates,
         {"MONTHLY ER REPORT", "EMERGENCY ROOM", "DOCTORS FEE", "CENTRAL SUPPLY", "PHARMACY (MEDICINES)"}},
        {"DOA_Repor.rpt", Entry::Dates, {"DEAD-ON-ARRIVAL PATIENTS", "IGNACIO, ROBERTO JOVEN", "FUNERARIA PAZ"}},
        {"ER_Employees_Report.rpt", Entry::Dates,
         {"Account: HOSPITAL EMPLOYEES", "HERNANDEZ, LIZA GALVEZ", "HIZON, RAFAEL JACINTO", "DAMA/HAMA",
          "HYPERTENSIVE URGENCY"}},
        {"ER_Census_Report_New.RPT", Entry::Dates,
         {"ER ADMISSIONS (DAILY CENSUS)", "GONZALES, ANTONIO LUNA", "JAVIER, NESTOR", "Total ER admissions"}},
        {"ER_Discharges_Report_New.RPT", Entry::Dates,
         {"ER DISCHARGES", "ABSCONDED", "EXPIRED", "FOR ADMISSION", "REFERRED/TRANSFERRED", "LAZARO, MIGUEL GATDULA"}},
        {"Expired Patient.RPT", Entry::Dates,
         {"EXPIRED PATIENTS", "LOPEZ, TERESITA ILAGAN", "ACUTE MYOCARDIAL INFARCTION", "LA PAZ MEMORIAL CHAPELS"}},
        {"Cssr ConsumptionReport.rpt", Entry::DatesHospital,
         {"CENTRAL SUPPLY CONSUMPTION OF THE ER", "CS0001", "IV CANNULA G18"}},
        {"ER_Registry_Report_Fesk.rpt", Entry::Dates,
         {"ER PATIENTS' REGISTRY", "ILAGAN, JOSEFA LEGASPI", "6 BANGOY ST., POBLACION, DAVAO CITY",
          "FRACTURE, DISTAL RADIUS, LEFT"}},
        {"ER_ProfServices_Report_Fesk.rpt", Entry::Dates,
         {"PROFESSIONAL SERVICES AT THE ER", "DR. EDUARDO SANTOS (1003) GENERAL SURGERY", "LAZARO, MIGUEL GATDULA",
          "1,500.00"}},
        {"Consultation Report.RPT", Entry::DatesHospital,
         {"ER CONSULTATIONS BY PLACE OF RESIDENCE", "METRO MANILA", "QUEZON CITY", "DAVAO DEL SUR"}},
        {"Length Of Stay.RPT", Entry::DatesHospital,
         {"TOTAL LENGTH OF STAY AT THE ER", "24 HOURS OR MORE", "LESS THAN 4 HOURS", "LOPEZ, TERESITA ILAGAN",
          "30.00"}},
        {"Age Of Patient.RPT", Entry::DatesHospital,
         {"ER PATIENTS BY AGE", "UNDER 1 YEAR", "65 YEARS AND OVER", "AGE NOT RECORDED"}},
        {"ERSummaryByService.RPT", Entry::Hospital,
         {"SUMMARY OF ER PATIENTS BY SERVICE", "INTERNAL MEDICINE", "ORTHOPEDICS", "NO SERVICE GIVEN"}},
        {"ERSummaryByService.RPT", Entry::HospitalDates,
         {"SUMMARY OF ER PATIENTS BY SERVICE", "SURGERY", "PEDIATRICS", "OBSTETRICS AND GYNECOLOGY"}},
    };
    QTemporaryDir pdfs;
    // Without a folder each PDF check below would fail for a reason that has nothing to do with
    // the reports, so the test stops here.
    ASSERT_TRUE(pdfs.isValid());
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.file);
        // The summary by service needs this procedure run for the period before it is rendered.
        // Its first entry passes only the hospital's name and address, yet the period is expected
        // in its heading too, so the dates have to reach it through this call.
        if (QString(e.file) == QLatin1String("ERSummaryByService.RPT"))
            session_.Conn().ExecuteProcedure(QStringLiteral("PATIENT_DATA..ER_SummaryService"), {from, to});
        const QStringList texts = Render(e.file, Values(e.shape, from, to));
        // The heading is checked for every shape, including Dates, whose values hold neither the
        // hospital's name nor its address.
        for (const QString& s : QStringList{core::HospitalName, core::HospitalAddress, period} + e.expected)
            EXPECT_TRUE(texts.contains(s)) << s.toStdString() << "\n" << Joined(texts).toStdString();
        const QString pdf = pdfs.filePath(QFileInfo(e.file).completeBaseName() + ".pdf");
        // Prints the report that Render() has just prepared, so no other report may be prepared in
        // between.
        core::CurrentReport->PrintToPdf(pdf);
        // QFileInfo gives size 0 for a file that does not exist, so this also fails when nothing
        // was written.
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
    }
}

// A period of three days, with visits at its first and last moments and just outside it, of every status the
// reports select by, and one out-patient visit that never came through the ER.
class PeriodReportFilters : public PeriodReports {
protected:
    PeriodReportFilters() : PeriodReports(false)
    {
        db::Connection& c = session_.Conn();
        // Only E01 and H01 get a company row. The visits on P01 and P04 have none, and the
        // registry and census must list them all the same.
        c.Execute("INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES "
                  "('E01', 'STAFF ACCOUNT', 'S'), ('H01', 'AN HMO', 'H')");
        c.Execute("INSERT INTO INVENTORY..tbInvLocation (LocationID, Description, InventoryType) VALUES "
                  "('21', 'CENTRAL SUPPLY', 'C'), ('20', 'PHARMACY', 'P')");
        struct Visit {
            const char* idNum;
            const char* lastName;
            const char* admitted;
            const char* discharged;
            const char* status;
            const char* account;
            bool er;
        };
        // Each row tests one edge of 03/10 to 03/12. GALANG arrives at the first midnight and
        // IBARRA has left 30 seconds before it. HALILI arrives and leaves within the last half
        // hour. JOSON arrives inside but leaves at the midnight after, so reports by arrival take
        // her and reports by discharge do not. LAUREL fits by date but is no ER visit.
        const Visit visits[] = {
            {"000092101B", "GALANG", "2024-03-10 00:00:00", "2024-03-10 02:00:00", "S", "P01", true},
            {"000092102B", "HALILI", "2024-03-12 23:30:00", "2024-03-12 23:59:00", "D", "E01", true},
            {"000092103B", "IBARRA", "2024-03-09 23:59:00", "2024-03-09 23:59:30", "S", "E01", true},
            {"000092104B", "JOSON", "2024-03-12 20:00:00", "2024-03-13 00:00:00", "X", "P04", true},
            {"000092105B", "LUCERO", "2024-03-11 09:00:00", "2024-03-12 09:00:00", "X", "H01", true},
            {"000092106B", "LAUREL", "2024-03-11 10:00:00", "2024-03-11 11:00:00", "S", "E01", false},
        };
        int n = 0;
        for (const Visit& v : visits) {
            // The counter is padded to two digits, so the first visit gets 00092101, the same
            // digits that mid(1, 8) takes from 000092101B as its ER number. The two agree only
            // while the rows stay in the order of their visit numbers.
            const QString hosp = QStringLiteral("000921%1").arg(++n, 2, 10, QLatin1Char('0'));
            // Sex and birth date are the same for all, and no town is given; the counting test
            // relies on all three.
            c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, Sex, BirthDate) "
                      "VALUES (?, ?, 'TEST', 'F', '1980-01-01 00:00:00')",
                      {hosp, v.lastName});
            // The discharge time is bound twice, as DcrDate and as BillingDate. The account comes
            // before the status here, the reverse of their order in the struct.
            c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, OPDType, BillingDate, "
                      "AccountNum, OPDStatus, Doctor1, Service1) VALUES (?, ?, ?, ?, 'N', ?, ?, ?, 'D1', 'MED')",
                      {v.idNum, hosp, v.admitted, v.discharged, v.discharged, v.account, v.status});
            // This row is what makes a visit an ER visit. LAUREL goes without it, and nothing else
            // keeps her out of the employees' report, since her dates and account E01 both fit.
            if (v.er)
                c.Execute("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum, ERDate) VALUES (?, ?, ?, ?)",
                          {v.idNum, hosp, QString(v.idNum).mid(1, 8), v.admitted});
        }
        // Supplies: two in the period at the central supply, one just after, one from the pharmacy.
        const char* issues[][4] = {{"000092101B", "21", "2024-03-10 00:00:00", "SUPPLY-IN-FIRST"},
                                   {"000092102B", "21", "2024-03-12 23:59:00", "SUPPLY-IN-LAST"},
                                   {"000092104B", "21", "2024-03-13 00:00:00", "SUPPLY-AFTER"},
                                   {"000092105B", "20", "2024-03-11 12:00:00", "MEDICINE-IN"}};
        // The item code doubles as the label that the consumption case looks for.
        for (const auto& s : issues)
            c.Execute("INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemID, LocationID, RefNum, Quantity, Amount, "
                      "TransType, TransDate) VALUES (?, ?, ?, 'Q1', 1, 10, 'I', ?)",
                      {s[0], s[3], s[1], s[2]});
    }
};

TEST_F(PeriodReportFilters, EachReportListsTheVisitsOfItsPeriodAndItsKindOnly)
{
    struct Case {
        const char* file;
        Entry::Shape shape;
        QStringList shown;
        QStringList left;
    };
    const QStringList all = {"GALANG, TEST", "HALILI, TEST", "IBARRA, TEST", "JOSON, TEST", "LUCERO, TEST",
                             "LAUREL, TEST"};
    // Gives all the names but the shown ones, so a report expected to list one visit is also
    // checked for the absence of the other five.
    auto except = [&](const QStringList& shown) {
        QStringList rest = all;
        for (const QString& s : shown)
            rest.removeAll(s);
        return rest;
    };
    // Status and date work together: GALANG, IBARRA and LAUREL all have "S", but only GALANG is an
    // ER visit that left within the period. LUCERO and JOSON both have "X", and only the discharge
    // time separates them.
    const Case cases[] = {
        // By the day they left: the one absconded at the period's first moment, not the one a minute before it.
        {"ER Absconded.rpt", Entry::Dates, {"GALANG, TEST"}, except({"GALANG, TEST"})},
        // By the day they arrived: the last half hour of the period.
        {"DOA_Repor.rpt", Entry::Dates, {"HALILI, TEST"}, except({"HALILI, TEST"})},
        // Expired on the period's last day counts; expired at midnight after it does not.
        {"Expired Patient.RPT", Entry::Dates, {"LUCERO, TEST"}, except({"LUCERO, TEST"})},
        // The employees' account only, inside the period, and only visits of the ER.
        {"ER_Employees_Report.rpt", Entry::Dates, {"HALILI, TEST"}, except({"HALILI, TEST"})},
        {"ER_Registry_Report_Fesk.rpt", Entry::Dates, {"GALANG, TEST", "HALILI, TEST", "JOSON, TEST", "LUCERO, TEST"},
         {"IBARRA, TEST", "LAUREL, TEST"}},
        {"ER_Census_Report_New.RPT", Entry::Dates, {"GALANG, TEST", "HALILI, TEST", "JOSON, TEST", "LUCERO, TEST"},
         {"IBARRA, TEST", "LAUREL, TEST"}},
        {"ER_Discharges_Report_New.RPT", Entry::Dates, {"GALANG, TEST", "HALILI, TEST", "LUCERO, TEST"},
         {"IBARRA, TEST", "JOSON, TEST", "LAUREL, TEST"}},
        {"Length Of Stay.RPT", Entry::DatesHospital, {"GALANG, TEST", "HALILI, TEST", "LUCERO, TEST"},
         {"IBARRA, TEST", "JOSON, TEST", "LAUREL, TEST"}},
        {"Cssr ConsumptionReport.rpt", Entry::DatesHospital, {"SUPPLY-IN-FIRST", "SUPPLY-IN-LAST"},
         {"SUPPLY-AFTER", "MEDICINE-IN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The last day is passed as a bare date, yet HALILI's arrival at 23:30 on it must count,
        // so a report has to take that day to its end.
        const QStringList texts = Render(c.file, Values(c.shape, "03/10/2024", "03/12/2024"));
        EXPECT_TRUE(texts.contains("From 03/10/2024 to 03/12/2024")) << Joined(texts).toStdString();
        for (const QString& s : c.shown)
            EXPECT_TRUE(texts.contains(s)) << s.toStdString() << "\n" << Joined(texts).toStdString();
        for (const QString& s : c.left)
            EXPECT_FALSE(texts.contains(s)) << s.toStdString() << "\n" << Joined(texts).toStdString();
    }
}

TEST_F(PeriodReportFilters, CountingReportsCountEachVisitOfThePeriodOnce)
{
    // Four ER visits arrived in the period, all women of 44 at arrival from an unrecorded town; three of them
    // were discharged in it, after 2 hours, 29 minutes and 24 hours.
    const QList<QVariant> values = Values(Entry::DatesHospital, "03/10/2024", "03/12/2024");
    const QStringList age = Render("Age Of Patient.RPT", values);
    // Born on 1980-01-01 and seen in March 2024, the patients are 44, the top age of this band.
    // All four are women, hence 0, 4 and a total of 4. IBARRA came a day early and LAUREL is no ER
    // visit, so neither adds to it.
    EXPECT_EQ(After(age, "25 - 44 YEARS", 3), (QStringList{"0", "4", "4"})) << Joined(age).toStdString();
    const QStringList towns = Render("Consultation Report.RPT", values);
    EXPECT_EQ(After(towns, "TOWN NOT RECORDED", 3), (QStringList{"0", "4", "4"})) << Joined(towns).toStdString();
    const QStringList stay = Render("Length Of Stay.RPT", values);
    EXPECT_TRUE(stay.contains("24 HOURS OR MORE")) << Joined(stay).toStdString();
    // LUCERO's stay from 09:00 to 09:00 the next day is exactly 24 hours, the lowest value that
    // belongs under "24 HOURS OR MORE".
    EXPECT_TRUE(stay.contains("24.00")) << Joined(stay).toStdString();
    // HALILI stayed from 23:30 to 23:59, and 29 / 60 = 0.483, printed with two decimals.
    EXPECT_TRUE(stay.contains("0.48")) << Joined(stay).toStdString();
    const QStringList census = Render("ER_Census_Report_New.RPT", Values(Entry::Dates, "03/10/2024", "03/12/2024"));
    // Each day has an arrival: GALANG on the 10th, LUCERO on the 11th, HALILI and JOSON on the
    // 12th. The heading's period cannot satisfy this, because a date must be a text of its own.
    for (const char* day : {"03/10/2024", "03/11/2024", "03/12/2024"})
        EXPECT_TRUE(census.contains(day)) << day << "\n" << Joined(census).toStdString();
    // The days must come in ascending order. A missing text would give index -1 and pass as
    // smaller, so this relies on the loop above to show that both days are there.
    EXPECT_LT(census.indexOf("03/11/2024"), census.indexOf("03/12/2024"));
}

} // namespace
