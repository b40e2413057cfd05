// The report definitions printed for one patient from the patient list: the forms, the laboratory results, the
// request status and the patient's ledger, run on a small database of their own and on the demo database.

#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using reports::Report;

namespace {

// Renders report definitions from the source tree's Reports folder against a database filled for
// each test, and compares the printed texts with what the inserted rows should give. A test calls
// Open or Texts with a file name and its values by position; Open binds the connection, the two
// heading texts and the values, and Render turns the result into pages whose texts are read back
// as one flat list. Most checks look for a whole text, so label, spacing and format must match
// exactly. The last test uses the demo database instead and shares the table of definitions with
// the loading test.
QString ShippedReports()
{
    // Goes up three levels from this source file's own folder, tests/platform/reports, to the root
    // and then into Reports; cleanPath folds the ".." parts away. The source tree must therefore
    // be present when the tests run, and moving this file to another depth breaks the path.
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../Reports"));
}

// Returns the report ready but not yet rendered. The queries run on the connection given here, so
// it must still be alive when the caller renders.
std::unique_ptr<Report> Open(const QString& file, db::Connection& c, const QList<QVariant>& values)
{
    auto report = Report::Open(QDir(ShippedReports()).filePath(file));
    report->SetConnection(&c);
    // Texts 0 and 1 are the hospital's name and address. The forms test and the ledger test expect
    // both strings in print, so a change here must be repeated there.
    report->SetText(0, "ER GENERAL HOSPITAL");
    report->SetText(1, "12 Rizal Avenue");
    report->SetParameterValues(values);
    return report;
}

// Opens a new report for each call, so no value or row of an earlier call can carry over into the
// next check.
QStringList Texts(const QString& file, db::Connection& c, const QList<QVariant>& values)
{
    return Open(file, c, values)->Render().AllTexts();
}

// The bar between the texts shows in a failure message where one printed text ends and the next
// begins, which matters because the checks compare whole texts. The result is a std::string so
// that GoogleTest can stream it.
std::string Dump(const QStringList& texts) { return texts.join(u'|').toStdString(); }

// Both visits belong to hospital number 00002001. This one is stored in tbOutPatient and
// tbERMaster, the admission in tbPatient, so the pair takes a report through both sources of a
// visit.
const char* const kER = "000095001B";
const char* const kAdmission = "000085001";

// The sixteen values the ledger entries pass, in their order.
QList<QVariant> LedgerValues(const QString& visit, const QString& hospNum)
{
    // Visit and hospital number each go in twice. Counted from zero, the visit is at 8, which the
    // heading prints, and at 14, which selects the charges; the hospital number is at 9 and 13.
    // The ledger test changes index 14 alone to tell the two visits apart.
    return {"ER GENERAL HOSPITAL", "12 Rizal Avenue", "", "PATIENT'S ER LEDGER", "DELA CRUZ, ANDRES BONIFACIO",
            "5 MAGSAYSAY BLVD., STA. MESA", "00002001", "PERSONAL", visit, hospNum, "03/05/2024", "", "OPD",
            hospNum, visit, "ER"};
}

// One patient with an ER visit and an admission, another visit beside them, and what the reports list of each.
class InquiryReports : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so these rows go into a new SuiteDb
    // every time and a test may change them without affecting another.
    void SetUp() override
    {
        // The code tables come first: the forms are expected to print the words for the codes in
        // the patient and visit rows, so '2' becomes MARRIED and doctor '1001' becomes DR. RAMON
        // SANTIAGO.
        Exec("INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('2', 'MARRIED')");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('1001', 'SANTIAGO', 'RAMON')");
        Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, Revenue) VALUES ('LB', 'LABORATORY'), "
             "('PH', 'PHARMACY'), ('RB', 'ROOM AND BOARD')");
        Exec("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID) VALUES "
             "('LB011', 'FASTING BLOOD SUGAR', 'CHEM'), ('LB013', 'CREATININE', 'CHEM'), "
             "('LB001', 'COMPLETE BLOOD COUNT', 'HEMA'), ('LB020', 'HEPATITIS B SURFACE ANTIGEN', 'SERO'), "
             "('LB030', 'URINE CULTURE', 'MICRO'), ('LB002', 'URINALYSIS', 'CLIN')");
        // Born in June: at the March visit he has not had his birthday yet.
        Exec("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
             "HouseStreet, Barangay, CivilStatus) VALUES ('00002001', 'DELA CRUZ', 'ANDRES', 'BONIFACIO', 'M', "
             "'1980-06-15 00:00:00', '5 MAGSAYSAY BLVD.', 'STA. MESA', '2'), "
             "('00002002', 'LUNA', 'ISABEL', NULL, 'F', NULL, NULL, NULL, NULL)");
        // The second visit has no doctor, and its patient has no middle name, birth date or
        // address, so one row set covers the empty fields of the consultation sheet.
        Exec("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, Doctor1) VALUES "
             "('000095001B', '00002001', '2024-03-05 08:30:00', '1001'), "
             "('000095002B', '00002002', '2024-03-05 09:00:00', NULL)");
        Exec("INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, ERNum) VALUES ('000095001B', '00002001', "
             "'00009501'), ('000095002B', '00002002', '00009502')");
        // The two complaint columns differ on purpose: the forms test expects the longer text of
        // ChiefComplaints for the ER visit, not BURN. The admission below has its complaint in
        // ChiefComplaint.
        Exec("INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, HospNum, BloodPressure, Weight, ChiefComplaint, "
             "ChiefComplaints, NOI, POI) VALUES ('000095001B', '00002001', '120/80', '70', 'BURN', "
             "'SCALD BURN ON LEFT ARM', 'SCALD', 'HOME')");
        Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, RoomID, AttendingDoctor1) VALUES "
             "('000085001', '00002001', '2024-01-10 22:15:00', '201', '1001')");
        Exec("INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, ChiefComplaint, BriefHistory, AdmDiagnosis) VALUES "
             "('000085001', 'COUGH', 'THREE DAYS OF PRODUCTIVE COUGH', 'PNEUMONIA')");

        // Laboratory: released results of every section for the ER visit, one result not yet verified, one of
        // the other visit.
        const char* results[][6] = {
            {"R-1", "000095001B", "LB011", "CHEM", "V", "2024-03-05 10:00:00"},
            {"R-2", "000095001B", "LB013", "CHEM", "R", "2024-03-05 10:05:00"},
            {"R-3", "000095001B", "LB001", "HEMA", "V", "2024-03-05 10:10:00"},
            {"R-4", "000095001B", "LB020", "SERO", "V", "2024-03-05 10:20:00"},
            {"R-5", "000095001B", "LB030", "MICRO", "V", "2024-03-06 09:00:00"},
            {"R-6", "000095001B", "LB002", "CLIN", "V", "2024-03-05 10:30:00"},
            {"R-7", "000095002B", "LB011", "CHEM", "V", "2024-03-05 11:00:00"},
        };
        // The hospital number is the same fixed text for all seven results, also for R-7 of the
        // other visit. The visit number alone keeps them apart, so a report that selected by
        // hospital number would print 5.1 too and fail.
        for (auto& r : results)
            Exec("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, LabExamID, SectionID, Status, "
                 "ResultDate, MedTech) VALUES (?, ?, '00002001', ?, ?, ?, ?, 'MT. REYES')",
                 {r[0], r[1], r[2], r[3], r[4], r[5]});
        // Each value is recognisable by itself: 7.9 is this visit's glucose, 5.1 the other
        // visit's, and 88 the creatinine of R-2, whose status is R instead of V. The checks for
        // absence rely on these values not turning up elsewhere in the print.
        const char* lines[][6] = {
            {"R-1", "1", "GLUCOSE", "7.9", "mmol/L", "H"},
            {"R-2", "1", "CREATININE", "88", "umol/L", ""},
            {"R-3", "1", "HEMOGLOBIN", "135", "g/L", ""},
            {"R-3", "2", "HEMATOCRIT", "0.41", "", ""},
            {"R-4", "1", "HBsAg", "NON-REACTIVE", "", ""},
            {"R-5", "1", "ORGANISM", "NO GROWTH AFTER 48 HOURS", "", ""},
            {"R-6", "1", "PUS CELLS", "2-4", "/hpf", ""},
            {"R-7", "1", "GLUCOSE", "5.1", "mmol/L", ""},
        };
        // The table holds text throughout, so the line number is turned into an integer before it
        // is bound.
        for (auto& l : lines)
            Exec("INSERT INTO LABORATORY..tbLBResultDetail (RequestNum, LineNum, ItemName, Result, Unit, Flag) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {l[0], QString(l[1]).toInt(), l[2], l[3], l[4], l[5]});

        // Requests of the ER visit in two departments, and one of the other visit.
        const char* requests[][8] = {
            {"000095001B", "LB", "LB011", "FASTING BLOOD SUGAR", "Q-1", "", "2024-03-05 08:45:00", "NURSE1"},
            {"000095001B", "LB", "LB001", "COMPLETE BLOOD COUNT", "R-3", "X", "2024-03-05 08:40:00", "NURSE1"},
            {"000095001B", "LB", "LB013", "CREATININE", "Q-3", "X", "2024-03-05 08:50:00", ""},
            {"000095001B", "PH", "PH01", "PARACETAMOL 500MG", "Q-4", "R", "2024-03-05 09:10:00", "NURSE2"},
            {"000095002B", "LB", "LB011", "OTHER VISIT EXAM", "Q-5", "", "2024-03-05 09:20:00", "NURSE1"},
        };
        // Quantity is 1 and UserID is NURSE9 in every row. The creatinine request has an empty
        // RequestBy, so NURSE9 is the name its printed row must show. The first two requests are
        // inserted out of time order, 08:45 before 08:40, so that the order in print has to come
        // from sorting.
        for (auto& r : requests)
            Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, Description, "
                 "Quantity, RequestNum, RECORDSTATUS, RequestDate, RequestBy, UserID) "
                 "VALUES (?, '00002001', ?, ?, ?, 1, ?, ?, ?, ?, 'NURSE9')",
                 {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});

        // Bill lines of the ER visit (a return credited back), of the admission and of the other visit.
        const char* charges[][7] = {
            {"000095001B", "LB", "FASTING BLOOD SUGAR", "1", "180", "2024-03-05 08:45:00", "CS-1"},
            {"000095001B", "LB", "COMPLETE BLOOD COUNT", "1", "350", "2024-03-05 08:40:00", "CS-2"},
            {"000095001B", "PH", "PARACETAMOL 500MG", "10", "55.5", "2024-03-05 09:10:00", "CS-3"},
            {"000095001B", "PH", "PARACETAMOL 500MG RETURNED", "-2", "-11.1", "2024-03-05 12:00:00", "CM-1"},
            {"000095002B", "LB", "OTHER VISIT CHARGE", "1", "999", "2024-03-05 09:20:00", "CS-4"},
        };
        // Amount is the total of the line, not a unit price: ten tablets cost 55.5 together. The
        // return has both a negative quantity and a negative amount, so a plain sum credits it.
        for (auto& ch : charges)
            Exec("INSERT INTO BILLING..tbBillOPDailyOut (IdNum, RevenueID, Description, Quantity, Amount, TransDate, "
                 "RefNum) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {ch[0], ch[1], ch[2], QString(ch[3]).toDouble(), QString(ch[4]).toDouble(), ch[5], ch[6]});
        // The admission's charge goes into a different table from the ER lines. The ledger test
        // uses this to see that the visit number decides which bill is read.
        Exec("INSERT INTO BILLING..tbBillDailyBill (IdNum, RevenueID, Description, Quantity, Amount, TransDate, "
             "RefNum) VALUES ('000085001', 'RB', 'ROOM AND BOARD', 1, 2500, '2024-01-11 00:00:00', 'RB-1')");
    }

    // The arguments are bound to the question marks in order, so their count and order must follow
    // the column list of the statement.
    void Exec(const QString& sql, const db::Args& args = {}) { suite_.Conn().Execute(sql, args); }
    db::Connection& Conn() { return suite_.Conn(); }

    testsupport::SuiteDb suite_;
};

// The parameter count does double duty: the loading test checks it against the file, and the demo
// test uses it to choose which list of values to pass.
struct Definition {
    const char* file;
    const char* title;
    int parameters;
};

// The letter case of names and extensions is part of the test, since the loading test compares
// them with the folder listing exactly. A new definition with a count other than 1, 2 or 16 also
// needs its own values in the demo test.
const Definition kDefinitions[] = {
    {"BurnAssessmentAdult.rpt", "Burn Assessment - Adult", 1},
    {"BurnAssessmentPedia.rpt", "Burn Assessment - Pedia", 1},
    {"BurnChart.rpt", "Burn Chart", 1},
    {"ClinicalHistory.RPT", "Clinical History", 1},
    {"ConsultationSheet.rpt", "ER Consultation Sheet", 1},
    {"AnatomicalDiagram.RPT", "Anatomical Diagram", 1},
    {"LabChemistry.rpt", "LABORATORY RESULT CHEMISTRY", 1},
    {"LabHematology.rpt", "LABORATORY RESULT HEMATOLOGY", 1},
    {"LabImmunoSerology.rpt", "LABORATORY RESULT IMMUNOSEROLOGY", 1},
    {"LabMicrobiology.rpt", "LABORATORY RESULT MICROBIOLOGY", 1},
    {"LabMicroscopic.rpt", "LABORATORY RESULT MICROSCOPIC", 1},
    {"List_of_RequestOrders.Rpt", "List of Requests and Orders", 2},
    {"Patient_Ledger.RPT", "Patient Ledger", 16},
};

TEST_F(InquiryReports, EveryDefinitionLoadsUnderTheNameTheProgramOpensAndTakesItsParametersByPosition)
{
    for (const Definition& d : kDefinitions) {
        SCOPED_TRACE(d.file);
        // Stored exactly as the program writes the name, so that no letter-case search is needed.
        ASSERT_TRUE(QDir(ShippedReports()).entryList(QDir::Files).contains(QString::fromUtf8(d.file)));
        auto report = Report::Open(QDir(ShippedReports()).filePath(d.file));
        EXPECT_EQ(report->Title(), d.title);
        // An assertion and not an expectation, because the loop below reads ParameterValue by
        // index up to this count and follows the pointer it gets.
        ASSERT_EQ(report->ParameterCount(), d.parameters);
        EXPECT_GE(report->TextCount(), 2);
        QList<QVariant> values;
        // For the ledger this builds 17 values, "value 0" to "value 16"; the first 16 must come
        // back at their own index and the last one is dropped.
        for (int i = 0; i < d.parameters + 1; ++i) // one value more than the report takes is ignored
            values << QStringLiteral("value %1").arg(i);
        report->SetParameterValues(values);
        for (int i = 0; i < d.parameters; ++i)
            EXPECT_EQ(report->ParameterValue(i)->toString(), QStringLiteral("value %1").arg(i));
        report->SetConnection(&Conn());
        EXPECT_NO_THROW(report->Render()) << "a visit that does not exist prints an empty form";
    }
}

TEST_F(InquiryReports, FormsShowThePatientAndTheVisitForAnERVisitAndForAnAdmission)
{
    struct Form {
        const char* file;
        const char* heading;
        const char* ownText; // a fixed part of the form to fill by hand
    };
    const Form forms[] = {
        {"BurnAssessmentAdult.rpt", "BURN ASSESSMENT - ADULT", "EXTENT OF BURN (RULE OF NINES, ADULT)"},
        {"BurnAssessmentPedia.rpt", "BURN ASSESSMENT - PEDIA", "EXTENT OF BURN (LUND AND BROWDER, BY AGE IN YEARS)"},
        {"BurnChart.rpt", "BURN CHART", "HOURLY FLUID AND VITAL SIGNS CHART"},
        {"ClinicalHistory.RPT", "CLINICAL HISTORY", "PAST MEDICAL HISTORY"},
        {"ConsultationSheet.rpt", "ER CONSULTATION SHEET", "RECOMMENDATIONS / ORDERS"},
        {"AnatomicalDiagram.RPT", "ANATOMICAL DIAGRAM", "INJURIES FOUND"},
    };
    // These texts hold for both visits since they describe the patient. They also fix how the
    // parts are joined: last name, comma, first and middle name; DR. before the doctor's first and
    // last name; street and barangay with a comma between.
    const QStringList patient{"ER GENERAL HOSPITAL", "12 Rizal Avenue", "Name: DELA CRUZ, ANDRES BONIFACIO",
                              "Hospital No.: 00002001", "Sex: MALE", "Civil status: MARRIED",
                              "Address: 5 MAGSAYSAY BLVD., STA. MESA", "Attending physician: DR. RAMON SANTIAGO"};
    // The age is counted at the visit: 2024 less 1980 is 44, but on March 5 the birthday of June
    // 15 is still ahead, so 43. The admission in January gives 43 for the same reason.
    const QStringList er{"Visit No.: 000095001B", "ER No.: 00009501", "Age: 43", "Admitted: 03/05/2024 08:30 AM",
                         "Room: OPD", "Chief complaint: SCALD BURN ON LEFT ARM"};
    const QStringList admission{"Visit No.: 000085001", "Age: 43", "Admitted: 01/10/2024 10:15 PM", "Room: 201",
                                "Chief complaint: COUGH"};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.file);
        // The visit number comes from the patient list untrimmed.
        const QStringList erTexts = Texts(f.file, Conn(), {QStringLiteral(" 000095001B  ")});
        for (const QString& t : patient + er + QStringList{f.heading, f.ownText})
            EXPECT_TRUE(erTexts.contains(t)) << t.toStdString() << "\n" << Dump(erTexts);
        const QStringList admTexts = Texts(f.file, Conn(), {kAdmission});
        for (const QString& t : patient + admission + QStringList{f.heading})
            EXPECT_TRUE(admTexts.contains(t)) << t.toStdString() << "\n" << Dump(admTexts);
        // Both visits have the same hospital number, so this catches a form that looks up the
        // patient and then prints the wrong one of his visits.
        EXPECT_FALSE(admTexts.contains("Visit No.: 000095001B"));
    }

    // What the visit holds goes into the forms that ask for it.
    const QStringList history = Texts("ClinicalHistory.RPT", Conn(), {kAdmission});
    EXPECT_TRUE(history.contains("THREE DAYS OF PRODUCTIVE COUGH")) << Dump(history);
    EXPECT_TRUE(history.contains("PNEUMONIA"));
    const QStringList diagram = Texts("AnatomicalDiagram.RPT", Conn(), {kER});
    EXPECT_TRUE(diagram.contains("Nature of injury: SCALD"));
    EXPECT_TRUE(diagram.contains("Place of injury: HOME"));
    const QStringList burn = Texts("BurnAssessmentAdult.rpt", Conn(), {kER});
    EXPECT_TRUE(burn.contains("BP: 120/80"));
    EXPECT_TRUE(burn.contains("Weight: 70 kg"));

    // A patient without a birth date, middle name or address prints what there is.
    const QStringList other = Texts("ConsultationSheet.rpt", Conn(), {"000095002B"});
    // The missing middle name must leave no trailing blank, or the whole-text comparison fails.
    EXPECT_TRUE(other.contains("Name: LUNA, ISABEL")) << Dump(other);
    EXPECT_TRUE(other.contains("Sex: FEMALE"));
    // The label stands alone with its trailing blank: an address that is NULL must empty the value
    // but not the whole text.
    EXPECT_TRUE(other.contains("Address: "));
}

TEST_F(InquiryReports, LaboratoryResultsShowTheVisitsReleasedResultsOfTheirSectionOnly)
{
    struct Lab {
        const char* file;
        QStringList shown;
    };
    // The first text of each entry is the exam's heading, the exam name and the result date joined
    // by three blanks.
    const Lab labs[] = {
        {"LabChemistry.rpt", {"FASTING BLOOD SUGAR   03/05/2024 10:00 AM", "GLUCOSE", "7.9", "H", "mmol/L"}},
        {"LabHematology.rpt", {"COMPLETE BLOOD COUNT   03/05/2024 10:10 AM", "HEMOGLOBIN", "135", "HEMATOCRIT"}},
        {"LabImmunoSerology.rpt", {"HEPATITIS B SURFACE ANTIGEN   03/05/2024 10:20 AM", "HBsAg", "NON-REACTIVE"}},
        {"LabMicrobiology.rpt", {"URINE CULTURE   03/06/2024 09:00 AM", "ORGANISM", "NO GROWTH AFTER 48 HOURS"}},
        {"LabMicroscopic.rpt", {"URINALYSIS   03/05/2024 10:30 AM", "PUS CELLS", "2-4", "/hpf"}},
    };
    const QStringList everyItem{"GLUCOSE", "CREATININE", "HEMOGLOBIN", "HBsAg", "ORGANISM", "PUS CELLS"};
    for (const Lab& lab : labs) {
        SCOPED_TRACE(lab.file);
        const QStringList texts = Texts(lab.file, Conn(), {kER});
        const QStringList header{"Name: DELA CRUZ, ANDRES BONIFACIO", "Visit No.: 000095001B", "Hospital No.: 00002001",
                                 "Medical technologist: MT. REYES     Pathologist:"};
        for (const QString& t : lab.shown + header)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString() << "\n" << Dump(texts);
        for (const QString& item : everyItem) {
            // Items listed for the report at hand are skipped and the rest must be absent. For
            // chemistry that includes CREATININE, which is of the same section but has the status
            // R.
            if (!lab.shown.contains(item)) {
                EXPECT_FALSE(texts.contains(item)) << item.toStdString() << " belongs to another section";
            }
        }
        // R-7 is a chemistry result, so this check has its force in the chemistry report, where a
        // missing filter on the visit would let it through.
        EXPECT_FALSE(texts.contains("5.1")) << "the other visit's result";
        EXPECT_FALSE(texts.contains("No released result for this visit."));

        // An admission without results still prints its patient, and says there is nothing yet.
        const QStringList none = Texts(lab.file, Conn(), {kAdmission});
        EXPECT_TRUE(none.contains("Name: DELA CRUZ, ANDRES BONIFACIO")) << Dump(none);
        EXPECT_TRUE(none.contains("Visit No.: 000085001"));
        EXPECT_TRUE(none.contains("No released result for this visit."));
    }
    // The creatinine waits for verification: not released to the station yet.
    EXPECT_FALSE(Texts("LabChemistry.rpt", Conn(), {kER}).contains("88"));
}

TEST_F(InquiryReports, RequestStatusListsTheVisitsRequestsByDepartmentWithTheirStatus)
{
    auto report = Open("List_of_RequestOrders.Rpt", Conn(), {kER, "DELA CRUZ, ANDRES BONIFACIO"});
    const reports::Document doc = report->Render();
    const QStringList texts = doc.AllTexts();
    for (const char* t : {"LIST OF REQUESTS AND ORDERS", "Patient: DELA CRUZ, ANDRES BONIFACIO",
                          "Visit No.: 000095001B", "Hospital No.: 00002001", "Item", "Requested by", "Status"})
        EXPECT_TRUE(texts.contains(t)) << t << "\n" << Dump(texts);

    // Each row: item, quantity, requested at, by whom, status, request number — in request order per department.
    auto row = [&](const QString& item) { return texts.mid(texts.indexOf(item), 6); };
    // This request and the creatinine both have the record status X. What sets them apart is the
    // request number: R-3 also exists as a released laboratory result, Q-3 does not, hence WITH
    // RESULT here and PROCESSED there.
    EXPECT_EQ(row("COMPLETE BLOOD COUNT"),
              (QStringList{"COMPLETE BLOOD COUNT", "1", "03/05/2024 08:40 AM", "NURSE1", "WITH RESULT", "R-3"}));
    EXPECT_EQ(row("FASTING BLOOD SUGAR"),
              (QStringList{"FASTING BLOOD SUGAR", "1", "03/05/2024 08:45 AM", "NURSE1", "PENDING", "Q-1"}));
    EXPECT_EQ(row("CREATININE"), (QStringList{"CREATININE", "1", "03/05/2024 08:50 AM", "NURSE9", "PROCESSED", "Q-3"}))
        << "without a requesting nurse the user who saved the request";
    EXPECT_EQ(row("PARACETAMOL 500MG"),
              (QStringList{"PARACETAMOL 500MG", "1", "03/05/2024 09:10 AM", "NURSE2", "REVOKED", "Q-4"}));
    EXPECT_LT(texts.indexOf("COMPLETE BLOOD COUNT"), texts.indexOf("FASTING BLOOD SUGAR"));
    EXPECT_FALSE(texts.contains("OTHER VISIT EXAM"));

    // One group per department, for the group tree; the counts per department and in all.
    ASSERT_EQ(doc.groups.size(), 2u);
    EXPECT_EQ(doc.groups[0].text, "LABORATORY");
    EXPECT_EQ(doc.groups[1].text, "PHARMACY");
    // The count is the text right after its label. If the label is missing, indexOf + 1 is 0 and
    // the first text of the report is compared instead, which fails as well.
    EXPECT_EQ(texts.value(texts.indexOf("Items requested from LABORATORY") + 1), "3");
    EXPECT_EQ(texts.value(texts.indexOf("Items requested from PHARMACY") + 1), "1");
    EXPECT_EQ(texts.value(texts.indexOf("Total items requested") + 1), "4");
}

TEST_F(InquiryReports, LedgerPrintsItsSixteenValuesAndTheVisitsChargesWithTotalsPerDepartment)
{
    auto report = Open("Patient_Ledger.RPT", Conn(), LedgerValues(QString::fromUtf8(kER), "00002001"));
    const reports::Document doc = report->Render();
    const QStringList texts = doc.AllTexts();
    for (const char* t : {"ER GENERAL HOSPITAL", "12 Rizal Avenue", "PATIENT'S ER LEDGER",
                          "Patient: DELA CRUZ, ANDRES BONIFACIO", "Address: 5 MAGSAYSAY BLVD., STA. MESA",
                          "Account: 00002001", "Guarantor: PERSONAL", "Visit No.: 000095001B",
                          "Hospital No.: 00002001", "Admitted: 03/05/2024", "Room: OPD", "LABORATORY", "PHARMACY"})
        EXPECT_TRUE(texts.contains(t)) << t << "\n" << Dump(texts);

    // The description is the third cell, so the row begins two texts earlier with the date and the
    // reference number.
    auto row = [&](const QString& item) { return texts.mid(texts.indexOf(item) - 2, 5); };
    EXPECT_EQ(row("FASTING BLOOD SUGAR"),
              (QStringList{"03/05/2024 08:45 AM", "CS-1", "FASTING BLOOD SUGAR", "1", "180.00"}));
    EXPECT_EQ(row("PARACETAMOL 500MG RETURNED"),
              (QStringList{"03/05/2024 12:00 PM", "CM-1", "PARACETAMOL 500MG RETURNED", "-2", "-11.10"}));
    EXPECT_FALSE(texts.contains("OTHER VISIT CHARGE"));
    EXPECT_FALSE(texts.contains("ROOM AND BOARD"));

    // Department totals (a return counts against its department) and the grand total.
    EXPECT_EQ(texts.value(texts.indexOf("Total LABORATORY") + 1), "530.00");
    EXPECT_EQ(texts.value(texts.indexOf("Total PHARMACY") + 1), "44.40");
    EXPECT_EQ(texts.value(texts.indexOf("GRAND TOTAL") + 1), "574.40");
    // The first text that is exactly PHARMACY is the heading of the second department, so the
    // laboratory total must be printed before that department starts.
    EXPECT_LT(texts.indexOf("Total LABORATORY"), texts.indexOf("PHARMACY"));

    // The charges follow the visit of position 15; an admission's lines come from the in-patient bill.
    QList<QVariant> admission = LedgerValues(kAdmission, "00002001");
    const QStringList adm = Texts("Patient_Ledger.RPT", Conn(), admission);
    EXPECT_TRUE(adm.contains("ROOM AND BOARD")) << Dump(adm);
    EXPECT_EQ(adm.value(adm.indexOf("GRAND TOTAL") + 1), "2,500.00");
    EXPECT_FALSE(adm.contains("FASTING BLOOD SUGAR"));
    // Index 14 is position 15. The visit now belongs to another patient while the hospital number
    // at index 13 stays the same, so the charge found below can have been selected by the visit
    // alone.
    admission[14] = " 000095002B "; // trimmed like the caller's values
    const QStringList other = Texts("Patient_Ledger.RPT", Conn(), admission);
    EXPECT_TRUE(other.contains("Visit No.: 000085001")) << "the heading prints position 9";
    EXPECT_TRUE(other.contains("OTHER VISIT CHARGE")) << Dump(other);
}

// The demo database: every report shows the first ER visit and the first admission.
TEST(InquiryReportsOnDemo, EveryReportShowsTheDemoVisitAndTheDemoAdmission)
{
    // The argument asks for the demo data. This is a plain TEST without the fixture, so none of
    // the rows inserted in SetUp exist here.
    testsupport::SuiteDb demo(true);
    struct Visit {
        const char* idNum;
        const char* hospNum;
        const char* name;
    };
    const Visit visits[] = {{"000090001B", "00001001", "SANTOS, JUAN REYES"},
                            {"000080001", "00001003", "REYES, JOSE LIM"}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.idNum);
        for (const Definition& d : kDefinitions) {
            SCOPED_TRACE(d.file);
            // One value, the visit number, suits the definitions with a single parameter; the
            // branches below extend or replace the list for the other two.
            QList<QVariant> values{v.idNum};
            if (d.parameters == 2) {
                values << v.name;
            } else if (d.parameters == 16) {
                values = {"H", "A", "", "PATIENT'S ER LEDGER", v.name, "", v.hospNum, "PERSONAL", v.idNum, v.hospNum,
                          "", "", "", v.hospNum, v.idNum, "ER"};
            }
            auto report = Open(d.file, demo.Conn(), values);
            // Evaluated and paginated in two steps, because the bands are needed further down to
            // tell detail rows from headings, and the flat list of texts no longer shows that.
            const reports::Content content = report->Evaluate();
            const QStringList texts = reports::Paginate(content).AllTexts();
            // filter matches part of a text, unlike the contains checks above, so one test serves
            // reports that put different labels before the name and the number.
            EXPECT_TRUE(texts.filter(QString::fromUtf8(v.name)).size() > 0) << Dump(texts);
            EXPECT_TRUE(texts.filter(QString::fromUtf8(v.idNum)).size() > 0);
            if (d.parameters > 1) { // the request status and the ledger list rows of the demo
                // The ledger prints the visit number handed to it, so finding that text does not
                // prove that the query returned anything. A detail band does.
                const bool rows = std::any_of(content.body.begin(), content.body.end(), [](const reports::Band& b) {
                    return b.kind == reports::BandKind::Detail;
                });
                EXPECT_TRUE(rows);
            }
        }
    }
}

} // namespace
