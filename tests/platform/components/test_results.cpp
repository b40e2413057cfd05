// The result library: a visit's radiology and laboratory result lists by kind, on a fresh suite database.

#include "platform/components/ComponentObjects.h"
#include "platform/db/Error.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

namespace {

// Seeds radiology and laboratory rows in a fresh suite database and compares what GetResults lists
// for a visit and a kind. SetUp adds the doctors and exams that result rows refer to, and each
// test then inserts its own results with differing visits and statuses. Get passes the arguments
// on untouched, and Records flattens the recordset to strings, so row order, Nulls and date
// formats are checked in one comparison. The suite database is a fixture member, so rows inserted
// or tables dropped by one test do not reach the next.
class Results : public ::testing::Test {
protected:
    void SetUp() override
    {
        // R2 has no middle name, so a radiologist who is found but lacks one name part can be told
        // from a result without a radiologist.
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
             "('R1', 'SANTOS', 'MARIA', 'CRUZ'), ('R2', 'REYES', 'JOSE', NULL)");
        Exec("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID) VALUES "
             "('LB001', 'COMPLETE BLOOD COUNT', 'HEMA'), ('LB010', 'CHEMISTRY PROFILE 3', 'CHEM')");
    }

    void Exec(const char* sql) { suite.Conn().Execute(QString::fromLatin1(sql)); }

    // Every record as its fields' texts joined by "|", a Null as "<null>".
    static QStringList Records(db::Recordset rs)
    {
        QStringList out;
        // Rewinding first makes the outcome independent of where the caller left the cursor.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList fields;
            // FieldNames fixes the order of the joined values. IsNull is asked before Text, so a
            // Null cannot pass for an empty text.
            for (const QString& f : rs.FieldNames())
                fields << (rs.IsNull(f) ? QStringLiteral("<null>") : rs.Text(f));
            out << fields.join(u'|');
        }
        return out;
    }

    // Blanks in either argument are kept, which leaves any trimming to GetResults.
    db::Recordset Get(const char* visit, const char* kind)
    {
        return results.GetResults(suite.Conn(), QString::fromLatin1(visit), QString::fromLatin1(kind));
    }

    testsupport::SuiteDb suite;
    components::clsResults results;
};

TEST_F(Results, RadiologyKindsListTheVisitsReleasedResultsOfTheirSection)
{
    for (const char* table : {"tbXRResult", "tbUlResult", "tbCTResult"}) {
        // A table name cannot be a bound parameter, so it is put into the text, while the values
        // stay bound.
        const QString insert = QStringLiteral("INSERT INTO RADIOLOGY..%1 (RequestNum, IdNum, Description, ResultDate, "
                                              "Interpretation, Radiologist, Status) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                   .arg(QLatin1String(table));
        // Two characters from index 2 of the table name: "tbXRResult" gives "XR", "tbUlResult"
        // gives "Ul".
        const QString section = QString::fromLatin1(table).mid(2, 2);
        // With section "XR", num "2" becomes request "XR2" and description "XR EXAM 2". A null
        // doctor is bound as an invalid QVariant, which is stored as Null.
        auto row = [&](const char* num, const char* visit, const char* date, const char* doctor, const char* status) {
            suite.Conn().Execute(insert, {section + QLatin1String(num), QString::fromLatin1(visit),
                                          section + QLatin1String(" EXAM ") + QLatin1String(num),
                                          QString::fromLatin1(date), QStringLiteral("{\\rtf1 \\b ") + section + u'}',
                                          doctor ? QVariant(QString::fromLatin1(doctor)) : QVariant(),
                                          QString::fromLatin1(status)});
        };
        // The later result goes in first, so a list in insertion order would fail the comparison.
        row("2", "000090001B", "2026-12-20 14:05:00", "R2", "V");
        row("1", "000090001B", "2026-12-20 09:30:00", "R1", "V");
        row("3", "000090001B", "2026-12-20 16:00:00", "R1", "R"); // waiting for verification
        row("4", "000090001B", "2026-12-20 17:00:00", "R1", "C"); // cancelled
        row("5", "000090002B", "2026-12-20 10:00:00", "R1", "V"); // another visit
        // A released result without a radiologist must stay in the list, with Null for all three
        // name parts.
        row("6", "000090001B", "2026-12-21 08:00:00", nullptr, "V");
    }
    // Only XR1 gets a request date. US2 equals none of the inserted request numbers, since the
    // rows of tbUlResult are numbered Ul1 to Ul6.
    Exec("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, RequestNum, RequestDate) VALUES "
         "('000090001B', 'XR1', '2026-12-20 08:15:00'), ('000090001B', 'US2', '2026-12-20 13:00:00')");

    struct Case {
        const char* kind;
        QStringList records;
    };
    // Rows 3, 4 and 5 are absent for each kind because of status R, status C and the other visit.
    // Dates come out on a 12-hour clock: 14:05:00 is listed as 02:05:00 PM. The blanks in " 3 "
    // must not matter.
    const Case cases[] = {
        {"1",
         {"XR1|XR EXAM 1|12/20/2026 08:15:00 AM|12/20/2026 09:30:00 AM|SANTOS|MARIA|CRUZ|{\\rtf1 \\b XR}",
          "XR2|XR EXAM 2|<null>|12/20/2026 02:05:00 PM|REYES|JOSE|<null>|{\\rtf1 \\b XR}",
          "XR6|XR EXAM 6|<null>|12/21/2026 08:00:00 AM|<null>|<null>|<null>|{\\rtf1 \\b XR}"}},
        {"2",
         {"Ul1|Ul EXAM 1|<null>|12/20/2026 09:30:00 AM|SANTOS|MARIA|CRUZ|{\\rtf1 \\b Ul}",
          "Ul2|Ul EXAM 2|<null>|12/20/2026 02:05:00 PM|REYES|JOSE|<null>|{\\rtf1 \\b Ul}",
          "Ul6|Ul EXAM 6|<null>|12/21/2026 08:00:00 AM|<null>|<null>|<null>|{\\rtf1 \\b Ul}"}},
        {" 3 ",
         {"CT1|CT EXAM 1|<null>|12/20/2026 09:30:00 AM|SANTOS|MARIA|CRUZ|{\\rtf1 \\b CT}",
          "CT2|CT EXAM 2|<null>|12/20/2026 02:05:00 PM|REYES|JOSE|<null>|{\\rtf1 \\b CT}",
          "CT6|CT EXAM 6|<null>|12/21/2026 08:00:00 AM|<null>|<null>|<null>|{\\rtf1 \\b CT}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const db::Recordset rs = Get(" 000090001B ", c.kind);
        // Records holds values only, so a renamed column would go unnoticed without this check.
        // The names are compared with their exact case.
        EXPECT_EQ(rs.FieldNames(), (QStringList{"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE",
                                                "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"}));
        EXPECT_EQ(Records(rs), c.records);
    }
}

TEST_F(Results, LaboratoryKindListsEachReleasedExamResultWithItsSection)
{
    // LB2 goes in before LB1 to test the order. LB1 has no section of its own, LB999 is not among
    // the exams of SetUp, LB4 has status R and LB5 belongs to another visit.
    Exec("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, RefNum, LabExamID, SectionID, "
         "ResultDate, Status) VALUES "
         "('LB2', '000090001B', '00001001', 'CS1', 'LB001', 'HEMA', '2026-12-20 11:00:00', 'V'), "
         "('LB1', '000090001B', '00001001', 'CS1', 'LB010', NULL, '2026-12-20 10:00:00', 'V'), "
         "('LB3', '000090001B', '00001001', 'CS2', 'LB999', NULL, '2026-12-20 12:00:00', 'V'), "
         "('LB4', '000090001B', '00001001', 'CS2', 'LB001', 'HEMA', '2026-12-20 13:00:00', 'R'), "
         "('LB5', '000090002B', '00001002', 'CS3', 'LB001', 'HEMA', '2026-12-20 09:00:00', 'V')");
    const db::Recordset rs = Get("000090001B", "4");
    EXPECT_EQ(rs.FieldNames(),
              (QStringList{"RequestNum", "Resultdate", "LabExamID", "LabExam", "SectionName", "Reference"}));
    EXPECT_EQ(Records(rs), (QStringList{
                               // no section on the result: the catalogue's
                               "LB1|12/20/2026 10:00:00 AM|LB010|CHEMISTRY PROFILE 3|CLINICAL CHEMISTRY|CS1",
                               "LB2|12/20/2026 11:00:00 AM|LB001|COMPLETE BLOOD COUNT|HEMATOLOGY|CS1",
                               // an exam missing from the catalogue is listed all the same
                               "LB3|12/20/2026 12:00:00 PM|LB999|<null>|<null>|CS2",
                           }));
}

TEST_F(Results, OtherKindsAreEmptyAndAFailedReadThrows)
{
    // The visit has a released result, so the empty lists below come from the kind and not from a
    // lack of data.
    Exec("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, LabExamID, ResultDate, Status) "
         "VALUES ('LB1', '000090001B', '00001001', 'LB001', '2026-12-20 10:00:00', 'V')");
    for (const char* kind : {"", "0", "5", "X"})
        EXPECT_EQ(Get("000090001B", kind).RecordCount(), 0) << kind;
    EXPECT_EQ(Get("000099999B", "4").RecordCount(), 0);

    // Without its table the read for kind 3 fails. The error has to reach the caller, because an
    // empty list would look like a visit without results.
    Exec("DROP TABLE RADIOLOGY..tbCTResult");
    EXPECT_THROW(Get("000090001B", "3"), db::Error);
}

} // namespace
