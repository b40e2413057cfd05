// The confinement libraries: a patient's confinements up to an admission date, and what one confinement gave
// (medicines, X-ray, ultrasound and CT-scan results), on the demo suite database.

#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/db/Error.h"
#include "support/SuiteFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

// Queries a patient's confinements and the results of one confinement, and compares the recordsets
// column by column. Both libraries receive a connection string instead of a connection, so the
// fixture registers the suite's connection first and each call passes its string to find it again.
// Tests that need rows the suite does not hold add them through Exec before they query.
class Confinement : public ::testing::Test {
protected:
    QString Text() { return suite.Conn().ConnectionString(); }
    void Exec(const QString& sql) { suite.Conn().Execute(sql); }

    // The values of one field, row by row.
    static QStringList Column(db::Recordset rs, const QString& field)
    {
        QStringList values;
        // Going back to the first row lets one recordset be read several times, once for each
        // field.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            values << (rs.IsNull(field) ? QStringLiteral("<null>") : rs.Text(field));
        return values;
    }

    // The expected values rest on the rows this suite is created with; the fixture itself inserts
    // none.
    testsupport::SuiteDb suite{true};
    // Declared after the suite because it takes its connection, and so it is also gone before the
    // suite is.
    components::ScopedConnectionRegistration registration{suite.Conn()};
    components::clsConfinement confinement;
    components::clsConfinementResults results;
};

TEST_F(Confinement, ListsAdmissionsAndVisitsUpToTheDateNewestFirst)
{
    // The blanks around the patient number do not count, and a null date sets no upper limit.
    const db::Recordset all = confinement.GetConfinementPeriod(Text(), QStringLiteral(" 00001003 "), QDateTime());
    EXPECT_EQ(all.FieldNames(), (QStringList{"Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room"}));
    EXPECT_EQ(Column(all, QStringLiteral("Admision No.")), (QStringList{"000080001", "000070002B", "000070001"}));
    EXPECT_EQ(Column(all, QStringLiteral("Room")), (QStringList{"201", "ER/OPD", "202"}));
    // mid(1) drops the newest row, so the admission time of 000080001 is not compared.
    EXPECT_EQ(Column(all, QStringLiteral("Admision Date/Time")).mid(1),
              (QStringList{"11/20/2024 09:05:00 PM", "05/02/2024 02:20:00 PM"}));
    EXPECT_EQ(Column(all, QStringLiteral("Discharged Date/Time")),
              (QStringList{"<null>", "11/21/2024 01:30:00 AM", "05/06/2024 10:00:00 AM"}))
        << "a stay not discharged has no discharge date";

    // Up to the ER visit of November: the later admission is not listed; the visit itself is.
    const db::Recordset upTo = confinement.GetConfinementPeriod(
        Text(), QStringLiteral("00001003"), QDateTime(QDate(2024, 11, 20), QTime(21, 5)));
    // The limit of 21:05 equals the visit's own 09:05:00 PM, so the limit is inclusive.
    EXPECT_EQ(Column(upTo, QStringLiteral("Admision No.")), (QStringList{"000070002B", "000070001"}));

    // An unknown patient gives an empty recordset, not an error.
    EXPECT_EQ(confinement.GetConfinementPeriod(Text(), QStringLiteral("99999999"), QDateTime()).RecordCount(), 0);
}

TEST_F(Confinement, GivesTheReleasedResultsOfTheVisitByKind)
{
    // A returned medicine, a supply, an unverified X-ray and a CT-scan of another visit are not the visit's.
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, Quantity, TransDate, "
                        "CreditMemoNum) VALUES ('00001003', '000070001', 'PH0001', -2, '2024-05-05 08:00:00', "
                        "'CM1')"));
    // Status R keeps this X-ray out, so kind 2 below still lists CHEST PA alone.
    Exec(QStringLiteral("INSERT INTO RADIOLOGY..tbXRResult (RequestNum, IdNum, Description, ResultDate, "
                        "Interpretation, Status) VALUES ('XR9', '000070001', 'SKULL SERIES', '2024-05-05 08:00:00', "
                        "'DRAFT', 'R')"));

    // Kind 1 gives the medicines. The trailing blank in the visit number is ignored.
    const db::Recordset medicines = results.GetConfinementResults(Text(), QStringLiteral("000070001 "),
                                                                  QStringLiteral("1"));
    EXPECT_EQ(medicines.FieldNames(), (QStringList{"Transdate", "Drug Name", "Dosage", "Quantity"}));
    EXPECT_EQ(Column(medicines, QStringLiteral("Drug Name")), (QStringList{"BIOGESIC", "PLAIN NSS"}));
    // The return of -2 is dated 05/05/2024; if it were listed, a third date would appear here.
    EXPECT_EQ(Column(medicines, QStringLiteral("Transdate")), (QStringList{"05/02/2024", "05/02/2024"}));
    EXPECT_EQ(Column(medicines, QStringLiteral("Dosage")).first(), "500 MG TABLET");

    struct Case {
        const char* kind;
        QStringList examinations;
    };
    // The three kinds of examination share one set of fields, so one loop can check them all. The
    // visit has no CT-scan, hence the empty list.
    const Case cases[] = {
        {"2", {"CHEST PA"}},
        {"3", {"WHOLE ABDOMEN"}},
        {components::clsConfinementResults::CTScanKind, {}},
    };
    for (const Case& c : cases) {
        const db::Recordset rs =
            results.GetConfinementResults(Text(), QStringLiteral("000070001"), QString::fromLatin1(c.kind));
        // The field names are checked for the empty CT-scan result too: a caller can set up its
        // columns before it knows whether there are rows.
        EXPECT_EQ(rs.FieldNames(), (QStringList{"Examination", "Exam. Date", "Interpretation"})) << c.kind;
        EXPECT_EQ(Column(rs, QStringLiteral("Examination")), c.examinations) << c.kind;
    }
    // A visit that does have a CT-scan shows that the empty list above came from the visit and not
    // from the kind.
    const db::Recordset ct = results.GetConfinementResults(Text(), QStringLiteral("000070003"),
                                                           QString::fromLatin1(components::clsConfinementResults::CTScanKind));
    EXPECT_EQ(Column(ct, QStringLiteral("Exam. Date")), (QStringList{"09/11/2023"}));
    EXPECT_EQ(Column(ct, QStringLiteral("Interpretation")), (QStringList{"NO INTRACRANIAL HEMORRHAGE. NO MASS EFFECT."}));
}

TEST_F(Confinement, AConnectionNotRegisteredIsAnError)
{
    // No connection is registered under this string. The call throws, so a caller can tell a
    // missing connection from a patient without confinements.
    EXPECT_THROW(confinement.GetConfinementPeriod(QStringLiteral("nowhere"), QStringLiteral("00001003"), QDateTime()),
                 db::Error);
    EXPECT_THROW(results.GetConfinementResults(QStringLiteral("nowhere"), QStringLiteral("000070001"),
                                               QStringLiteral("1")),
                 db::Error);
}

} // namespace
