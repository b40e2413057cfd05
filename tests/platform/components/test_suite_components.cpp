/*
 * Tests how the suite's components find and keep a database connection, and a few small helpers
 * beside them. Connections are entered in a shared registry, and components look them up there by
 * connection string or by server and database name. The tests walk a connection through being
 * registered, closed and unregistered, and check what the components give out at each stage. The
 * statement of account adds a second piece of shared state, the established connection, which must
 * be set before the viewer can show a report. Scripted prompts take the place of the user, so the
 * report's texts can be read while its window is open.
 */
#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/components/StatementOfAccount.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/reports/ReportViewer.h"
#include "support/SuiteFixture.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// The objects the main window initialises and the start-up tests replace by failing ones.
static_assert(std::has_virtual_destructor_v<components::DrugList>);
static_assert(std::has_virtual_destructor_v<components::clsDrug>);
static_assert(std::has_virtual_destructor_v<components::clsChargeSlip>);
static_assert(std::has_virtual_destructor_v<components::clsIssuedMedicines>);
static_assert(std::has_virtual_destructor_v<components::PatientSummary>);
static_assert(std::has_virtual_destructor_v<components::clsOpenConnection>);
static_assert(std::has_virtual_destructor_v<components::clsSOA>);
// This asks only for at least one virtual function, which is less than the checks above.
static_assert(std::is_polymorphic_v<components::clsPatientSearch>);
static_assert(std::is_default_constructible_v<components::clsCodeSearch>);

// ---- Connection registry ----

TEST(ConnectionRegistry, FindsOnlyOpenRegisteredConnectionsByTheirText)
{
    // Opening the suite database does not register its connection, which is why the first lookup
    // finds nothing.
    testsupport::SuiteDb suite;
    db::Connection& conn = suite.Conn();
    const QString text = conn.ConnectionString();

    EXPECT_EQ(components::FindConnection(text), nullptr) << "not registered yet";
    {
        components::ScopedConnectionRegistration registration(conn);
        EXPECT_EQ(components::FindConnection(text), &conn);
        EXPECT_EQ(components::FindConnection(text + QStringLiteral("x")), nullptr);
        // Picks whichever case differs from the original, so the lookup is never made with the
        // unchanged text by accident. Lookup by server and database name, in contrast, ignores
        // case.
        EXPECT_EQ(components::FindConnection(text.toLower() == text ? text.toUpper() : text.toLower()), nullptr)
            << "the text must match exactly";
        EXPECT_EQ(components::FindConnection(QString()), nullptr);

        // The guard above has already registered the connection. If a second entry were made, the
        // single unregister that follows would leave one behind.
        components::RegisterConnection(conn); // twice: still one entry
        components::UnregisterConnection(conn);
        EXPECT_EQ(components::FindConnection(text), nullptr);
        EXPECT_FALSE(components::IsRegistered(&conn));
        // Registered again before the second connection, so that it comes first in the lookups
        // that follow.
        components::RegisterConnection(conn);

        // Another station's connection to the same place: the first open one answers.
        std::unique_ptr<db::Connection> other = suite.OpenAnother();
        // Declared after other, so it is destroyed first and unregisters the connection while the
        // object still exists.
        components::ScopedConnectionRegistration second(*other);
        EXPECT_EQ(components::FindConnection(text), &conn);
        // Closing does not take the entry out of the registry; the lookup itself has to pass over
        // it and go on to the next match.
        conn.Close();
        EXPECT_EQ(components::FindConnection(text), other.get()) << "a closed connection is skipped";
        other->Close();
        EXPECT_EQ(components::FindConnection(text), nullptr);
    }
    // The guard has removed the connection at the end of its scope, although it was closed,
    // unregistered and registered again in between.
    EXPECT_FALSE(components::IsRegistered(&conn));
}

TEST(ConnectionRegistry, FindsByServerAndDatabaseName)
{
    testsupport::SuiteDb suite;
    db::Connection& conn = suite.Conn();
    components::ScopedConnectionRegistration registration(conn);
    EXPECT_EQ(components::FindConnection(conn.ServerName(), conn.DatabaseName()), &conn);
    EXPECT_EQ(components::FindConnection(conn.ServerName().toUpper(), conn.DatabaseName().toLower()), &conn);
    EXPECT_EQ(components::FindConnection(conn.ServerName() + QStringLiteral("X"), conn.DatabaseName()), nullptr);
    EXPECT_EQ(components::FindConnection(conn.ServerName(), QStringLiteral("NO_SUCH_DB")), nullptr);
    // Empty names match nothing; they do not stand for "whichever connection is there".
    EXPECT_EQ(components::FindConnection(QString(), QString()), nullptr);
}

// ---- Objects initialised with a connection string ----

struct InitCase {
    const char* name;
    // Hides that some classes call this step InitConnection and others InitConnect.
    std::function<bool(const QString&)> init;
    // Asks the object each time it is called, so a connection lost since the set-up is noticed.
    std::function<db::Connection*()> held;
};

// Runs the same connection checks over six component classes through a table of callables, so a
// new class needs only a member and a row in Cases.
class ComponentInit : public ::testing::Test {
protected:
    // The callables capture this and work on the fixture's members. A new table therefore still
    // refers to the same objects, and what one loop sets up is what the next loop finds.
    std::vector<InitCase> Cases()
    {
        return {
            {"clsListDrugs", [this](const QString& s) { return drugs.InitConnection(s); },
             [this] { return drugs.Connection(); }},
            {"clsListGeneric", [this](const QString& s) { return generic.InitConnection(s); },
             [this] { return generic.Connection(); }},
            {"clsDrug", [this](const QString& s) { return drug.InitConnect(s); }, [this] { return drug.Connection(); }},
            {"clsChargeSlip", [this](const QString& s) { return slips.InitConnection(s); },
             [this] { return slips.Connection(); }},
            {"clsIssuedMedicines", [this](const QString& s) { return issued.InitConnection(s); },
             [this] { return issued.Connection(); }},
            {"PatientSummary", [this](const QString& s) { return summary.InitConnect(s); },
             [this] { return summary.Connection(); }},
        };
    }

    // Declared first and so destroyed last, after the components that were given its connection.
    testsupport::SuiteDb suite;
    components::clsListDrugs drugs;
    components::clsListGeneric generic;
    components::clsDrug drug;
    components::clsChargeSlip slips;
    components::clsIssuedMedicines issued;
    components::PatientSummary summary;
};

TEST_F(ComponentInit, TrueOnlyForAnOpenRegisteredConnection)
{
    db::Connection& conn = suite.Conn();
    const QString text = conn.ConnectionString();
    for (const InitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.init(text)) << "not registered";
        EXPECT_EQ(c.held(), nullptr);
    }
    components::ScopedConnectionRegistration registration(conn);
    for (const InitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.init(text));
        EXPECT_EQ(c.held(), &conn);
        // No registered connection has this text. The failed call must also clear the connection
        // held so far, or the object would go on using one the caller did not ask for.
        EXPECT_FALSE(c.init(QStringLiteral("Provider=ER.Embedded;Data Source=/nowhere")));
        EXPECT_EQ(c.held(), nullptr) << "a failed set-up leaves the object without a connection";
        // Connects again, so that the next loop starts with objects that hold a connection.
        EXPECT_TRUE(c.init(text));
    }
    // The objects are not initialised again before the check. They have to consult the registry
    // when asked, otherwise they could give out a pointer to a connection that no longer exists.
    components::UnregisterConnection(conn);
    for (const InitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.held(), nullptr) << "an unregistered connection is no longer given out";
    }
    // Registered but closed: being in the registry alone is not enough for a successful set-up.
    components::RegisterConnection(conn);
    conn.Close();
    for (const InitCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.init(text)) << "closed";
    }
}

TEST_F(ComponentInit, DrugListsThroughTheirBase)
{
    components::ScopedConnectionRegistration registration(suite.Conn());
    // Uses clsListGeneric through its base class and checks the results on the object itself, so a
    // setting that did not reach the derived object would show.
    components::DrugList& picker = generic;
    EXPECT_TRUE(picker.DrugsORCSR());
    picker.setDrugsORCSR(false);
    EXPECT_FALSE(generic.DrugsORCSR());
    EXPECT_TRUE(picker.InitConnection(suite.Conn().ConnectionString()));
    EXPECT_TRUE(generic.IsInitialized());
    // The other list was never initialised, which shows that the two share no state.
    EXPECT_FALSE(drugs.IsInitialized());
}

// ---- Key filter ----

TEST(KeyPressFilter, DigitsAndCapitals)
{
    components::KeyPress filter;
    struct Case {
        int key;
        bool number;
        // The table tests both sides of each range: '/' and ':' enclose the digits, '`' and '{'
        // the small letters. Capitals lie 0x20 below, so 0xF1 becomes 0xD1. Control codes and
        // 0x10000, which does not fit in 16 bits, come back unchanged.
        int upper;
    } cases[] = {
        {'0', true, '0'},   {'5', true, '5'},       {'9', true, '9'},     {'/', false, '/'}, {':', false, ':'},
        {'a', false, 'A'},  {'z', false, 'Z'},      {'m', false, 'M'},    {'A', false, 'A'}, {'Z', false, 'Z'},
        {0xF1, false, 0xD1}, // n with tilde
        {' ', false, ' '},  {'-', false, '-'},      {'\'', false, '\''},  {'`', false, '`'}, {'{', false, '{'},
        {0, false, 0},      {8, false, 8},          {13, false, 13},      {27, false, 27},   {1, false, 1},
        {0x10000, false, 0x10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A modifiable copy, so a filter that took its argument by reference and changed it would
        // be caught below.
        int key = c.key;
        EXPECT_EQ(filter.IsNumber(key), c.number);
        EXPECT_EQ(filter.AllUppers(key), c.upper);
        EXPECT_EQ(key, c.key) << "the typed code itself is left for the caller";
    }
}

// ---- Nurse activities, ICD search, code search ----

TEST(NurseActivities, ClassTerminateMayRunTwice)
{
    components::clsRequest requests;
    components::clsResults results;
    components::clsConfinementResults confinementResults;
    components::clsConfinement confinement;
    // Goes through the base class pointer, so the same contract is checked for the four
    // activities: the first call marks the object as terminated and a second one does no harm.
    for (components::NurseActivity* activity :
         std::initializer_list<components::NurseActivity*>{&requests, &results, &confinementResults, &confinement}) {
        EXPECT_FALSE(activity->Terminated());
        activity->Class_Terminate();
        EXPECT_TRUE(activity->Terminated());
        activity->Class_Terminate();
        EXPECT_TRUE(activity->Terminated());
    }
}

TEST(OtherComponents, IcdSearchKeepsItsConnectionAndCodeSearchNeedsOne)
{
    testsupport::SuiteDb suite;
    components::ICDCodeSearch icd;
    EXPECT_EQ(icd.ActiveConnection(), nullptr);
    icd.setActiveConnection(&suite.Conn());
    EXPECT_EQ(icd.ActiveConnection(), &suite.Conn());

    components::clsCodeSearch search;
    EXPECT_THROW(search.SearchListing(QStringLiteral("1001"), components::clsCodeSearch::DoctorKind), db::Error);
    // Connection returns a reference and so has no null to give back; without a connection it has
    // to throw. ActiveConnection above returns a pointer and can answer null.
    EXPECT_THROW(search.Connection(), db::Error);
    search.setConnection(suite.Conn());
    EXPECT_EQ(&search.Connection(), &suite.Conn());
    // The same call that threw before now returns false, so the connection was what it lacked.
    EXPECT_FALSE(search.SearchListing(QStringLiteral("1001"), components::clsCodeSearch::DoctorKind));
}

// ---- Statement of account ----

class StatementOfAccount : public ::testing::Test {
protected:
    // Sets up one out-patient visit and one discharged in-patient, with their charges in separate
    // billing tables. The empty middle name of the second patient shows whether the name line ends
    // without a stray blank.
    void SetUp() override
    {
        db::Connection& c = suite.Conn();
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)",
                  {"00001001", "DELA CRUZ", "JUAN", "SANTOS"});
        c.Execute("INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, OPDType) VALUES (?, ?, ?, 'E')",
                  {"000090001B", "00001001", db::DateArg{QDateTime(QDate(2024, 3, 5), QTime(14, 30)), {}}});
        c.Execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)",
                  {"00001003", "REYES", "MARIA", ""});
        c.Execute("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?)",
                  {"000080001", "00001003", db::DateArg{QDateTime(QDate(2024, 2, 1), QTime(8, 0)), {}},
                   db::DateArg{QDateTime(QDate(2024, 2, 4), QTime(10, 15)), {}}});
        Charge("BILLING..tbBillOPDailyOut", "000090001B", "LB", "CBC", 350.0);
        Charge("BILLING..tbBillOPDailyOut", "000090001B", "PH", "PARACETAMOL 500MG", 900.5);
        // Lies in the same table as the charges of 000090001B, so it appears if the statement does
        // not filter by visit.
        Charge("BILLING..tbBillOPDailyOut", "000090002B", "LB", "URINALYSIS OF ANOTHER VISIT", 99.0);
        Charge("BILLING..tbBillDailyBill", "000080001", "RM", "ROOM AND BOARD", 3000.0);
    }

    // The table name goes into the text because it cannot be bound. Each charge has quantity 1 and
    // the same reference number, so the amount alone decides the totals.
    void Charge(const char* table, const char* visit, const char* revenue, const char* description, double amount)
    {
        suite.Conn().Execute(QStringLiteral("INSERT INTO %1 (IdNum, RevenueID, Description, RefNum, Quantity, Amount, "
                                            "TransDate) VALUES (?, ?, ?, 'CS1', 1, ?, GETDATE())")
                                 .arg(QLatin1String(table)),
                             {visit, revenue, description, amount});
    }

    bool Establish()
    {
        return connection.EstablishedConnection(suite.Conn().ServerName(), suite.Conn().DatabaseName());
    }

    // Shows the statement, keeping every text of the report as the window showed it.
    void Show(const QString& visit)
    {
        // The handler must be in place before ShowSOA is called, as it runs while the window is
        // open. It copies the texts because the tests look at them after the window is closed.
        // ASSERT_NE leaves only this lambda, not the test.
        prompts.OnModal([this](QDialog& dialog) {
            // A cast to a reference throws std::bad_cast if some other dialog is shown, so the
            // wrong window cannot go unnoticed.
            auto& window = dynamic_cast<components::frmSOA&>(dialog);
            shownTitle = window.windowTitle();
            const reports::Content* content = window.crvSOA->GetContent();
            ASSERT_NE(content, nullptr);
            // Drops the texts of an earlier statement, since one test shows two.
            texts.clear();
            for (const reports::Band& band : content->body)
                for (const reports::Element& e : band.elements)
                    if (!e.text.isEmpty())
                        texts << e.text;
            window.cmdClose->click();
        });
        viewer.ShowSOA(visit);
    }

    // Counts over the whole test, so the second statement brings it to 2. Each comparison adds 1
    // or 0.
    int WindowsShown() const
    {
        int n = 0;
        for (const ui::Prompt& p : prompts.Shown())
            n += p.kind == ui::Prompt::Kind::Modal && p.text == QStringLiteral("frmSOA");
        return n;
    }

    testsupport::SuiteDb suite;
    components::ScopedConnectionRegistration registration{suite.Conn()};
    ui::ScriptedPrompts prompts;
    // Puts the scripted prompts in force for the life of the fixture. It follows prompts, so it
    // ends before the object it refers to.
    ui::ScopedPrompts scope{prompts};
    components::clsOpenConnection connection;
    components::clsSOA viewer;
    QString shownTitle;
    QStringList texts;
};

TEST_F(StatementOfAccount, EstablishedConnectionNeedsTheRightServerAndDatabase)
{
    db::Connection& c = suite.Conn();
    EXPECT_FALSE(connection.EstablishedConnection(c.ServerName(), QStringLiteral("NO_SUCH_DB")));
    EXPECT_FALSE(connection.EstablishedConnection(QStringLiteral("OTHERSERVER"), c.DatabaseName()));
    EXPECT_FALSE(connection.EstablishedConnection(QString(), QString()));
    // StatementConnection is shared by the whole program and not tied to one viewer, so failed
    // attempts must leave it null.
    EXPECT_EQ(components::StatementConnection(), nullptr);

    EXPECT_TRUE(Establish());
    EXPECT_EQ(components::StatementConnection(), &c);
    EXPECT_FALSE(connection.EstablishedConnection(c.ServerName(), QStringLiteral("NO_SUCH_DB")));
    EXPECT_EQ(components::StatementConnection(), nullptr) << "a failed attempt drops the earlier connection";

    {
        // A second object may establish the connection as well. When it goes, the shared
        // connection becomes null and does not return to the one the fixture's object had earlier.
        components::clsOpenConnection another;
        EXPECT_TRUE(another.EstablishedConnection(c.ServerName(), c.DatabaseName()));
        EXPECT_EQ(components::StatementConnection(), &c);
    }
    EXPECT_EQ(components::StatementConnection(), nullptr) << "released with the object that established it";

    components::UnregisterConnection(c);
    EXPECT_FALSE(Establish()) << "only registered connections";
    // Puts the registry back as the fixture's guard left it.
    components::RegisterConnection(c);
}

TEST_F(StatementOfAccount, ShowsTheVisitsChargesAndHeader)
{
    ASSERT_TRUE(Establish());
    viewer.setAdmissionNumber(QStringLiteral("000090001B"));
    viewer.setHospitalNumber(QStringLiteral("00001001"));
    viewer.setUserID(QStringLiteral("NURSE1"));
    // The name, not the user ID, is what the "Prepared by" line shows.
    viewer.setUserName(QStringLiteral("NURSE ONE"));
    Show(QStringLiteral("  000090001B "));

    // Stops here if no window came up, since the checks below would then only report missing
    // texts.
    ASSERT_EQ(WindowsShown(), 1);
    EXPECT_EQ(shownTitle, QStringLiteral("Statement of Account"));
    // A search in texts needs a whole element to be equal, which is how the trimmed visit number
    // is proved. A search in the joined string finds parts of an element, which suits amounts and
    // texts that must be absent.
    const QString all = texts.join(u'|');
    EXPECT_TRUE(texts.contains(QStringLiteral("STATEMENT OF ACCOUNT"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Patient: DELA CRUZ, JUAN SANTOS"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Hospital No.: 00001001"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Visit No.: 000090001B"))) << "trimmed: " << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Admitted: 03/05/2024 02:30 PM"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Prepared by: NURSE ONE"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("CBC")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PARACETAMOL 500MG")));
    EXPECT_FALSE(all.contains(QStringLiteral("ANOTHER VISIT")));
    EXPECT_FALSE(all.contains(QStringLiteral("ROOM AND BOARD")));
    // 350.00 + 900.50 = 1,250.50. Including the other visit's 99.00 would give 1,349.50.
    EXPECT_TRUE(all.contains(QStringLiteral("1,250.50"))) << "the visit's total: " << all.toStdString();
}

TEST_F(StatementOfAccount, InPatientAndUnknownVisits)
{
    suite.Conn().Execute("INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, Address1) VALUES (?, ?)",
                         {"ST. LUMEN HOSPITAL", "1 MAIN STREET"});
    ASSERT_TRUE(Establish());
    // Set to a number that differs from the record, so the 00001003 checked below can only come
    // from the visit.
    viewer.setHospitalNumber(QStringLiteral("99999999")); // the visit's own record decides
    Show(QStringLiteral("000080001"));
    QString all = texts.join(u'|');
    EXPECT_TRUE(texts.contains(QStringLiteral("ST. LUMEN HOSPITAL"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("1 MAIN STREET")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Patient: REYES, MARIA"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Hospital No.: 00001003")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Discharged: 02/04/2024 10:15 AM"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("ROOM AND BOARD")));
    EXPECT_TRUE(all.contains(QStringLiteral("3,000.00")));

    // This visit has no record, so the number set on the viewer is used after all, without its
    // blanks.
    viewer.setHospitalNumber(QStringLiteral(" 00001005 "));
    // An unknown visit is no error: the window still opens, with an empty patient name and no
    // charges.
    Show(QStringLiteral("000099999B"));
    all = texts.join(u'|');
    EXPECT_EQ(WindowsShown(), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Hospital No.: 00001005"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Visit No.: 000099999B")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Patient: ")) || texts.contains(QStringLiteral("Patient:")))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("CBC")));
}

TEST_F(StatementOfAccount, ShowWithoutAConnectionThrows)
{
    // The viewer is never handed a connection itself; it depends on one having been established
    // first.
    EXPECT_THROW(viewer.ShowSOA(QStringLiteral("000090001B")), db::Error);
    ASSERT_TRUE(Establish());
    // The connection was good when established, so ShowSOA has to check it again at the time of
    // use.
    suite.Conn().Close();
    EXPECT_THROW(viewer.ShowSOA(QStringLiteral("000090001B")), db::Error) << "the connection closed since";
    // Both failures must come before the window is opened, so the user never sees an empty
    // statement.
    EXPECT_EQ(WindowsShown(), 0);
}

} // namespace
