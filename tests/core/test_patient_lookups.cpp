/*
 * Checks the patient look-ups against one small set of patients, visits and code rows that the
 * fixture inserts before each test. Tables of cases run the look-ups that answer yes or no and
 * those that answer with a text; further tests close the connection or drop a column to see how
 * each look-up fails. The last ones cover look-ups that also work through program-wide variables:
 * the cash-basis setting, the current patient search, and the transplant and dialysis flags with
 * their wording. Those variables are set and read directly by the tests.
 */
#include "platform/components/clsPatientSearch.h"
#include "core/ProgramState.h"
#include "core/modPatientLookups.h"
#include "support/CoreSession.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Patients, visits and code rows that the cases below read.
//   H1 JUAN SANTOS DELA CRUZ, born 1990; admission A100 (company C01 then personal), visit 0001B (ER, pay).
//   H2 ANA REYES (no middle name), born 1950; admission A200 (personal twice, VIP, senior), visit 0002B (HMO C02).
//   H3 a young patient with a senior-citizen card; admission A300 (C02 then blank).
class PatientLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The statements run one at a time and in this order. An account number equal to the
        // patient's own hospital number stands for a personal account, as with H2 in A200. Blank
        // codes, NULLs and the account C09, which has no company row, are there for the edge
        // cases, so changing a row can upset tests far from here.
        for (const char* sql : {
                 "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) VALUES "
                 "('H1', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', '1990-05-01'), "
                 "('H2', 'REYES', 'ANA', NULL, 'F', '1950-01-15'), ('H3', 'LIM', 'TOM', 'GO', 'M', '2000-02-02')",
                 "INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, SeniorCitizenID) VALUES ('H1', '  '), ('H3', 'SC-77')",
                 "INSERT INTO BUILD_FILE..TBCOCOMPANY (ACCOUNTNUM, COMPANY, Class) VALUES "
                 "('C01', 'ACME CORPORATION', 'S'), ('C02', 'MEDPLAN HMO', 'P'), ('C03', NULL, NULL)",
                 "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AccountNumII) VALUES "
                 "('A100', 'H1', 'C01', 'H1'), ('A200', 'H2', 'H2', 'H2'), ('A300', 'H3', 'C02', '  '), "
                 "('A400', 'H1', 'C09', 'C03')",
                 "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, transplantID, dialysisID, VIP, PackageId, OkeyER, "
                 "PatientsMed, PatientClass) VALUES "
                 "('A100', '1', '2', 0, 'EX1', 0, 1, 'P'), ('A200', NULL, NULL, 1, '  ', 1, NULL, 'S'), "
                 "('A300', '0', '1', 0, 'APP', NULL, 0, 'X')",
                 "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AccountNum, PackageID) VALUES "
                 "('0001B', 'H1', 'H1', 'NSD'), ('0002B', 'H2', 'C02', NULL)",
                 "INSERT INTO PATIENT_DATA..tbERMaster (IdNum, HospNum, PatientClassification) VALUES "
                 "('0001B', 'H1', 'P'), ('0002B', 'H2', 'S')",
                 "INSERT INTO PATIENT_DATA..tboutpatienthistory (IDNum, Precautions) VALUES ('0001B', 'FALL RISK')",
                 "INSERT INTO PATIENT_DATA..tbpatientHistory (IDNum, Precautions) VALUES "
                 "('A100', 'ISOLATION'), ('A200', NULL)",
                 "INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Remarks) VALUES ('0001B', 'APPENDECTOMY')",
                 "INSERT INTO PATIENT_DATA..tbOldHospNum (HospNum, OldHospNum) VALUES ('H1', 'OLD-0042')",
                 "INSERT INTO BUILD_FILE..tbExecPackageCode (PackageID, Description) VALUES ('EX1', ' GOLD PLAN ')",
                 "INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES "
                 "('APP', 'APPENDECTOMY '), ('NSD', 'NORMAL DELIVERY'), ('EX1', 'GOLD ADMISSION')",
                 "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName) VALUES ('D01', 'SANTOS')",
                 "INSERT INTO BUILD_FILE..tbcoservice (ServiceID, Service) VALUES ('MED', 'MEDICINE')",
                 "INSERT INTO BUILD_FILE..tbcoChiefComplaint (ChiefComplaintID, ChiefComplaint) VALUES "
                 "('CC1', 'FEVER'), ('CC2', NULL)",
                 "INSERT INTO STATION..tbNurseDepartmentClearance (IDNum, DepartmentID, ClearDate) VALUES "
                 "('A100', 'LB', '2024-03-01 10:00:00'), ('A100', 'XR', NULL)",
                 "INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, RevenueID, ItemID, RECORDSTATUS) VALUES "
                 "('A100', 'LB', 'CBC', 'X'), ('A100', 'XR', 'CXR', ' '), ('A200', 'LB', 'FBS', 'R'), "
                 "('A300', 'LB', 'UA', NULL)",
                 "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RECORDSTATUS) VALUES "
                 "('A100', 'F'), ('A200', 'R'), ('A200', 'Y'), ('A300', 'P')",
                 "INSERT INTO BILLING..tbCashAssessment (AssessNum, IdNum, StationID, RecordStatus) VALUES "
                 "('1', '0001B', 'ER', NULL), ('2', '0002B', 'ER', 'P'), ('3', '0002B', 'LB', ''), "
                 "('4', 'A100', 'ER', 'R')",
                 "INSERT INTO BILLING..tbARInvoice (IdNum, InvoiceNum) VALUES ('A200', 'INV-1')",
             })
            session.Conn().Execute(QString::fromLatin1(sql));
    }

    // Makes every further read fail.
    void BreakDatabase() { session.Conn().Close(); }

    // The scope is declared last so that it is destroyed first, while the prompts it refers to
    // still exist.
    testsupport::CoreSession session;
    ui::ScriptedPrompts prompts;
    ui::ScopedPrompts scoped{prompts};
};

// The call is stored and not its result, so the look-up runs inside the loop, where a wrong answer
// is reported with its description.
struct BoolCase {
    const char* what;
    std::function<bool()> call;
    bool expected;
};

// Many numbers and codes carry blanks on purpose, to show that these look-ups trim what they are
// given. A missing row gives false throughout, even for the receivable update: the unknown visit
// Z9 has no invoice and is still refused. For discharge orders F and P count while R and Y do not;
// for requests and cash assessments a NULL or blank status means pending. Seniority comes from age
// or from a card, and a card number of blanks counts as no card.
TEST_F(PatientLookups, GatesAndCodeChecks)
{
    using namespace core;
    const BoolCase cases[] = {
        {"cleared by the laboratory", [] { return IsDepartmentCleared(" A100 ", " LB "); }, true},
        {"clearance row without a date", [] { return IsDepartmentCleared("A100", "XR"); }, false},
        {"no clearance row", [] { return IsDepartmentCleared("A200", "LB"); }, false},
        {"patient's medicine", [] { return IsPatientsMed(" A100"); }, true},
        {"patient's medicine NULL", [] { return IsPatientsMed("A200"); }, false},
        {"patient's medicine, no row", [] { return IsPatientsMed("0001B"); }, false},
        {"employee's-medicine account", [] { return IsEmployeeMedicineAccount(" C01 "); }, true},
        {"HMO account is not employee's medicine", [] { return IsEmployeeMedicineAccount("C02"); }, false},
        {"receivable update, not invoiced", [] { return IsReceivableUpdateAllowed(" A100 "); }, true},
        {"receivable update, invoiced", [] { return IsReceivableUpdateAllowed("A200"); }, false},
        {"receivable update, unknown visit", [] { return IsReceivableUpdateAllowed("Z9"); }, false},
        {"senior by age", [] { return IsSeniorCitizen("A200"); }, true},
        {"senior by card", [] { return IsSeniorCitizen(" A300 "); }, true},
        {"blank card, young", [] { return IsSeniorCitizen("A100"); }, false},
        {"pending request: blank status", [] { return HasPendingRequests("A100"); }, true},
        {"pending request: NULL status", [] { return HasPendingRequests("A300"); }, true},
        {"revoked request only", [] { return HasPendingRequests("A200"); }, false},
        {"ER registration of the patient", [] { return IsERRegistered("0001B", "H1"); }, true},
        {"ER visit of another patient", [] { return IsERRegistered("0001B", "H2"); }, false},
        {"final discharge order", [] { return HasDischargeNotice(" A100 "); }, true},
        {"order being processed", [] { return HasDischargeNotice("A300"); }, true},
        {"only revoked or forwarded orders", [] { return HasDischargeNotice("A200"); }, false},
        {"tagged for operation", [] { return IsTaggedForOR(" 0001B "); }, true},
        {"not tagged", [] { return IsTaggedForOR("0002B"); }, false},
        {"doctor", [] { return DoctorExists(" D01 "); }, true},
        {"unknown doctor", [] { return DoctorExists("D02"); }, false},
        {"service", [] { return ServiceExists(" MED"); }, true},
        {"unknown service", [] { return ServiceExists("SUR"); }, false},
        {"chief complaint", [] { return ChiefComplaintExists("CC1 "); }, true},
        {"unknown chief complaint", [] { return ChiefComplaintExists("CC9"); }, false},
        {"pending cash assessment: NULL", [] { return HasPendingCashAssessment("0001B"); }, true},
        {"pending cash assessment: empty", [] { return HasPendingCashAssessment("0002B"); }, true},
        {"revoked assessment only", [] { return HasPendingCashAssessment("A100"); }, false},
        {"package tag", [] { return HasPackageTag(QVariant(QStringLiteral(" A300 "))); }, true},
        {"blank package code", [] { return HasPackageTag(QStringLiteral("A200")); }, false},
        {"package tag of a number", [] { return HasPackageTag(QVariant(100)); }, false},
        {"package tag of Null", [] { return HasPackageTag(QVariant()); }, false},
        {"HMO patient", [] { return IsHMOPatient(" 0002B "); }, true},
        {"company that is no HMO", [] { return IsHMOPatient("A100"); }, false},
        {"HMO visit has rate type H", [] { return IsOPDRateTypeH("0002B"); }, true},
        {"personal visit has rate type A", [] { return IsOPDRateTypeH("0001B"); }, false},
        {"unpaid ER assessment", [] { return HasUnpaidAssessments("0001B", "ER"); }, true},
        {"paid ER assessment; unpaid one is another station's", [] { return HasUnpaidAssessments("0002B", "ER"); }, false},
    };
    // One look-up gone wrong does not hide the others, because EXPECT_EQ lets the loop go on.
    for (const BoolCase& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.what;
    // None of the answers above, including those for missing rows, may put a message on the
    // screen.
    EXPECT_TRUE(prompts.Shown().empty());
}

// The expected text is compared as a QString, and Qt treats a null and an empty QString as equal,
// so "" covers both.
struct TextCase {
    const char* what;
    std::function<QString()> call;
    const char* expected;
};

// GetGuarantorText joins the two accounts with a slash. In A100, C01 gives the company name and H1
// is the patient's own number, hence "ACME CORPORATION/PERSONAL". A blank second account drops the
// slash, while A400 keeps it although neither account yields a name. GetPrecautions goes by the
// last character of the untrimmed number, so "0001B " is looked up among the admissions and finds
// nothing. GetPatientClassText accepts a small b there as well.
TEST_F(PatientLookups, Texts)
{
    using namespace core;
    const TextCase cases[] = {
        {"admission package, in-patient", [] { return GetAdmissionPackage(" A300 ", " I "); }, "APPENDECTOMY "},
        {"admission package, out-patient", [] { return GetAdmissionPackage("0001B", "O"); }, "NORMAL DELIVERY"},
        {"in-patient number asked as out-patient", [] { return GetAdmissionPackage("A300", "O"); }, ""},
        {"OPD classification", [] { return GetOPDClassification(" 0001B "); }, "A"},
        {"OPD classification of an admission", [] { return GetOPDClassification("A100"); }, ""},
        {"precautions of an ER visit", [] { return GetPrecautions("0001B"); }, "FALL RISK"},
        {"precautions of an admission", [] { return GetPrecautions("A100"); }, "ISOLATION"},
        {"NULL precautions", [] { return GetPrecautions("A200"); }, ""},
        {"trailing blank: read as an admission", [] { return GetPrecautions("0001B "); }, ""},
        {"company, then personal", [] { return GetGuarantorText("A100"); }, "ACME CORPORATION/PERSONAL"},
        {"personal twice", [] { return GetGuarantorText("A200"); }, "PERSONAL/PERSONAL"},
        {"blank second account", [] { return GetGuarantorText("A300"); }, "MEDPLAN HMO"},
        {"unknown company, company without a name", [] { return GetGuarantorText("A400"); }, "/"},
        {"no admission", [] { return GetGuarantorText("0001B"); }, ""},
        {"chief complaint", [] { return GetChiefComplaint("CC1"); }, "FEVER"},
        {"chief complaint NULL", [] { return GetChiefComplaint("CC2"); }, ""},
        {"unknown chief complaint", [] { return GetChiefComplaint("CC9"); }, ""},
        {"sex", [] { return GetPatientSex("H2"); }, "F"},
        {"sex of nobody", [] { return GetPatientSex("H9"); }, ""},
        {"name", [] { return GetPatientName("H1"); }, "DELA CRUZ, JUAN SANTOS"},
        {"name without middle name", [] { return GetPatientName("H2"); }, "REYES, ANA "},
        {"name of nobody", [] { return GetPatientName("H9"); }, ""},
        {"ER visit, pay", [] { return GetPatientClassText("0001B"); }, "PAY PATIENT"},
        {"ER visit, lower-case b", [] { return GetPatientClassText("0002b"); }, "SERVICE PATIENT"},
        {"admission, pay", [] { return GetPatientClassText("A100"); }, "PAY PATIENT"},
        {"admission, service", [] { return GetPatientClassText("A200"); }, "SERVICE PATIENT"},
        {"other class letter", [] { return GetPatientClassText("A300"); }, ""},
        {"old hospital number", [] { return GetOldHospitalNumber(" H1 "); }, "OLD-0042"},
        {"no old hospital number", [] { return GetOldHospitalNumber("H2"); }, ""},
    };
    // Blanks at the end matter in this comparison: a package name comes back untrimmed, and a
    // patient without a middle name keeps the blank before it, as in "REYES, ANA ".
    for (const TextCase& c : cases)
        EXPECT_EQ(c.call(), QString::fromLatin1(c.expected)) << c.what;
    EXPECT_TRUE(prompts.Shown().empty());
}

// What each look-up does when the database fails: the caller's look-ups throw, four report with their own message
// or the error box, the rest answer False or an empty text without a word.
TEST_F(PatientLookups, ErrorPolicies)
{
    using namespace core;
    // Nothing reopens the connection, so every group of calls below meets the same failure.
    BreakDatabase();

    // The results are ignored, as only the exception counts for these look-ups. Their callers must
    // be ready to handle it.
    const std::function<void()> callers[] = {
        [] { IsDepartmentCleared("A100", "LB"); }, [] { IsERCashBasis("A100"); },
        [] { GetAdmissionPackage("A100", "I"); }, [] { IsPatientsMed("A100"); },
        [] { IsEmployeeMedicineAccount("C01"); }, [] { GetOPDClassification("0001B"); },
        [] { IsReceivableUpdateAllowed("A100"); }, [] { IsSeniorCitizen("A100"); },
        [] { HasPendingRequests("A100"); }, [] { IsERRegistered("0001B", "H1"); },
        [] { HasDischargeNotice("A100"); }, [] { DoctorExists("D01"); },
        [] { ServiceExists("MED"); }, [] { GetChiefComplaint("CC1"); },
        [] { HasPendingCashAssessment("0001B"); }, [] { GetPatientSex("H1"); },
        [] { GetPatientName("H1"); }, [] { SavePatientOtherInfo("A100"); },
        [] {
            // The caption is passed by reference and may be changed, so the call needs a variable
            // of its own.
            QString caption;
            LoadPatientOtherInfo("A100", caption);
        },
    };
    for (const auto& call : callers)
        EXPECT_THROW(call(), std::exception);
    // The look-ups that throw show nothing themselves; telling the user is left to whoever catches
    // the exception.
    EXPECT_TRUE(prompts.Shown().empty());

    // These answer as if nothing had been found, so a caller cannot tell a failed read from a
    // missing row.
    EXPECT_FALSE(ChiefComplaintExists("CC1"));
    EXPECT_FALSE(HasPackageTag(QStringLiteral("A300")));
    EXPECT_EQ(GetPatientClassText("A100"), "");
    EXPECT_EQ(GetOldHospitalNumber("H1"), "");
    EXPECT_EQ(GetGuarantorText("A100"), "");
    EXPECT_EQ(GetChiefComplaint("   "), ""); // a blank code is answered without the database
    EXPECT_TRUE(prompts.Shown().empty());

    // These two also return an empty answer, but each shows one message first. The recorder was
    // empty until now, so exactly two prompts must be there.
    EXPECT_EQ(GetPrecautions("0001B"), "");
    EXPECT_FALSE(IsTaggedForOR("0001B"));
    ASSERT_EQ(prompts.Shown().size(), 2u);
    for (const ui::Prompt& p : prompts.Shown()) {
        EXPECT_TRUE(p.text.endsWith("\n\nPlease notify the EDP department.")) << p.text.toStdString();
        // The text must be longer than its fixed ending, which means that something about the
        // error stands in front of it.
        EXPECT_GT(p.text.size(), QStringLiteral("\n\nPlease notify the EDP department.").size());
        EXPECT_EQ(p.title, "Warning");
        EXPECT_EQ(p.icon, ui::Icon::Critical);
    }
    // Cleared so that the count of three below takes in only the next group.
    prompts.Clear();

    // The third way of failing: the answer is false and the box ends with the line about the IT
    // department, not the EDP department.
    EXPECT_FALSE(IsHMOPatient("0002B"));
    EXPECT_FALSE(IsOPDRateTypeH("0002B"));
    EXPECT_FALSE(HasUnpaidAssessments("0001B", "ER"));
    ASSERT_EQ(prompts.Shown().size(), 3u);
    for (const ui::Prompt& p : prompts.Shown())
        EXPECT_TRUE(p.text.endsWith("Please notify your IT department.")) << p.text.toStdString();
}

TEST_F(PatientLookups, GuarantorStepThatFailsKeepsTheFirstPart)
{
    // The second step reads AccountNumII; without that column only the first guarantor remains.
    session.Conn().ExecuteNative("ALTER TABLE main.tbPatient DROP COLUMN AccountNumII");
    // The first account was already turned into its company name when the second read failed. The
    // slash is missing too, so it is added only once the second account has been read.
    EXPECT_EQ(core::GetGuarantorText("A100"), "ACME CORPORATION");
    EXPECT_TRUE(prompts.Shown().empty());
}

// The answer needs both the admission's OkeyER and the hospital setting: it is true only when both
// are off. The setting is read again from tbHospitalInfo during the call, which changes the
// program-wide variable as a side effect, but only if the visit has a tbPatient2 row.
TEST_F(PatientLookups, ERCashBasisReloadsTheSettingsOnlyForAnAdmissionRow)
{
    session.Conn().Execute(
        "INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, isAllowERPostChargesIfCashBasis) VALUES ('H', 0)");
    // Set to the opposite of the stored 0, so that a reload can be seen by the variable turning
    // false.
    core::HospPostChargesIfCashBasis = true;
    EXPECT_FALSE(core::IsERCashBasis("0001B")); // no tbPatient2 row
    EXPECT_TRUE(core::HospPostChargesIfCashBasis) << "settings must not be reloaded without a row";

    EXPECT_TRUE(core::IsERCashBasis(" A100 ")); // OkeyER 0, and the reload turned the setting off
    EXPECT_FALSE(core::HospPostChargesIfCashBasis);
    EXPECT_TRUE(core::IsERCashBasis("A300"));   // OkeyER NULL reads as 0
    EXPECT_FALSE(core::IsERCashBasis("A200"));  // OkeyER 1

    // With the stored setting at 1, A100 is no longer on a cash basis although its OkeyER is still
    // 0.
    session.Conn().Execute("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERPostChargesIfCashBasis = 1");
    EXPECT_FALSE(core::IsERCashBasis("A100"));
    EXPECT_TRUE(core::HospPostChargesIfCashBasis);
    // The variable outlives this test, so it is put back to false for those that run after it.
    core::HospPostChargesIfCashBasis = false;
}

// The billing dates are written after both visits have been opened, so the right answers can only
// come from reading the date again. A NULL date and the zero date 1899-12-30 both mean that the
// account is open.
TEST_F(PatientLookups, AccountClosedFollowsTheRefreshedBillingDate)
{
    components::clsPatientSearch search;
    QString server;
    // One search object holds both an admission and an out-patient visit. The kind passed to
    // IsAccountClosed then selects which of the two is asked.
    ASSERT_TRUE(search.InitConnection(session.Conn(), server));
    ASSERT_TRUE(search.ValidateAdmission("A100"));
    ASSERT_TRUE(search.PatientClass.clsOutPatient.OpenOutPatient("0001B"));

    const QString closed = QStringLiteral(
        "The patient's account has already been closed. \n\nIf you have transactions to make, please notify the "
        "Billing staff immediately for further instructions.");
    // Each case names the table and the visit that get the date, next to the kind that is asked
    // for.
    struct Case {
        const char* kind;
        const char* table;
        const char* key;
        const char* billingDate; // nullptr: NULL
        bool closed;
    } cases[] = {
        {"I", "tbPatient", "A100", nullptr, false},
        {"I", "tbPatient", "A100", "1899-12-30 00:00:00", false}, // the zero date
        {"I", "tbPatient", "A100", "2024-03-02 08:00:00", true},
        {"O", "tbOutPatient", "0001B", nullptr, false},
        {"O", "tbOutPatient", "0001B", "2024-03-02 08:00:00", true},
        {"", "tbOutPatient", "0001B", "2024-03-02 08:00:00", true}, // anything but "I" is the out-patient visit
    };
    for (const Case& c : cases) {
        // Both tables are cleared before each case, so no date from the case before can close the
        // account and only the visit named here has one.
        session.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL"));
        session.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL"));
        // A null pointer leaves the date as the NULL just written. The table name goes into the
        // statement text because a parameter can only stand for a value.
        if (c.billingDate)
            session.Conn().Execute(QStringLiteral("UPDATE PATIENT_DATA..%1 SET BillingDate = ? WHERE IDNum = ?")
                                       .arg(QLatin1String(c.table)),
                                   {QString::fromLatin1(c.billingDate), QString::fromLatin1(c.key)});
        prompts.Clear();
        EXPECT_EQ(core::IsAccountClosed(search, QString::fromLatin1(c.kind)), c.closed) << c.kind << c.billingDate;
        // IsAccountClosed shows the message itself, once for a closed account and not at all for
        // an open one. The test stops on a wrong count because the checks below read the first
        // prompt.
        ASSERT_EQ(prompts.Shown().size(), c.closed ? 1u : 0u);
        if (c.closed) {
            EXPECT_EQ(prompts.Shown()[0].text, closed);
            EXPECT_EQ(prompts.Shown()[0].title, "Notification");
            EXPECT_EQ(prompts.Shown()[0].icon, ui::Icon::Exclamation);
        }
    }

    // The program-wide form uses the program's look-up object and the list's patient kind.
    core::PatientSearch = &search;
    // The last case left a date on the out-patient visit and none on the admission, so "O" must be
    // closed and "I" open.
    core::InOutPatient = QStringLiteral("O");
    prompts.Clear();
    EXPECT_TRUE(core::IsAccountClosed());
    core::InOutPatient = QStringLiteral("I");
    EXPECT_FALSE(core::IsAccountClosed());
    // The search object is local to this test, so the global pointer must not keep its address.
    // The null pointer also serves the next check: without a search object the call throws and
    // does not answer false.
    core::PatientSearch = nullptr;
    EXPECT_THROW(core::IsAccountClosed(), std::exception);
}

// Traces how the caption is put together. For A100 the code EX1 is found in both package tables:
// the executive plan, trimmed, replaces the whole caption, and the admission package follows
// without a blank between them. For A300 the code APP is only an admission package, so the chart
// title stays and the package name keeps its trailing blank. The flag words are Non_Transplant and
// Transplant for 0 and 1, and None, Pre-Dialysis and Post-Dialysis for 0, 1 and 2.
TEST_F(PatientLookups, ChartBannerAndFlags)
{
    struct Case {
        const char* what;
        const char* idNum;
        const char* caption;
        const char* expectedCaption;
        // The four expected globals: the two flags as stored, with NULL read as "0", and the words
        // derived from them.
        const char* transplant, *dialysis, *transplantText, *dialysisText;
    } cases[] = {
        {"executive package replaces the caption; in-patient package appended without a blank", "A100",
         "  Chart of JUAN  ", "Executive Package Type : GOLD PLANExecutive Package Type : GOLD ADMISSION", "1", "2",
         "Transplant", "Post-Dialysis"},
        {"VIP and senior citizen, NULL flags read as 0", "A200", " Chart ",
         "Chart          ( Patient is Tag As VIP PATIENT ) ( Patient is Senior Citizen )", "0", "0",
         "Non_Transplant", "None"},
        {"senior by card, admission package", "A300", "Chart",
         "Chart ( Patient is Senior Citizen )Executive Package Type : APPENDECTOMY ", "0", "1", "Non_Transplant",
         "Pre-Dialysis"},
        {"nothing to add: the caption is trimmed", "A500", "  Chart  ", "Chart", "0", "0", "Non_Transplant", "None"},
    };
    // This number has a tbPatient2 row but no tbPatient row. That is enough for the flags to be
    // read and the caption trimmed.
    session.Conn().Execute("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) VALUES ('A500')");
    for (const Case& c : cases) {
        // A fresh copy for each case, since the call rewrites the caption in place.
        QString caption = QString::fromLatin1(c.caption);
        core::LoadPatientOtherInfo(QString::fromLatin1(c.idNum), caption);
        EXPECT_EQ(caption, QString::fromLatin1(c.expectedCaption)) << c.what;
        EXPECT_EQ(core::PatientTransplantFlag, c.transplant) << c.what;
        EXPECT_EQ(core::PatientDialysisFlag, c.dialysis) << c.what;
        EXPECT_EQ(core::TransplantText, c.transplantText) << c.what;
        EXPECT_EQ(core::DialysisText, c.dialysisText) << c.what;
    }

    // A visit without a tbPatient2 row changes nothing.
    core::PatientTransplantFlag = QStringLiteral("1");
    // The last case left "0" and "None", so these other values would reveal a call that resets the
    // globals.
    core::DialysisText = QStringLiteral("Post-Dialysis");
    QString caption = QStringLiteral("  Chart of TOM ");
    core::LoadPatientOtherInfo(QStringLiteral("0001B"), caption);
    // Even the outer blanks stay, whereas A500, which has a row but nothing to add, had its
    // caption trimmed.
    EXPECT_EQ(caption, "  Chart of TOM ");
    EXPECT_EQ(core::PatientTransplantFlag, "1");
    EXPECT_EQ(core::DialysisText, "Post-Dialysis");

    // A flag value outside the known ones keeps the words as they were.
    session.Conn().Execute("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = '7', dialysisID = '9' WHERE IDNum = 'A100'");
    core::LoadPatientOtherInfo(QStringLiteral("A100"), caption);
    EXPECT_EQ(core::PatientTransplantFlag, "7");
    // The flags take the unknown codes 7 and 9, but the words are those of earlier steps:
    // Non_Transplant from the case A500 and Post-Dialysis from the assignment above. After such a
    // row, flag and word need not agree.
    EXPECT_EQ(core::TransplantText, "Non_Transplant");
    EXPECT_EQ(core::DialysisText, "Post-Dialysis");
}

// A300 starts with the flags 0 and 1, so saving 1 and 2 changes both columns, and reading them
// back cannot succeed by chance.
TEST_F(PatientLookups, SavedFlagsAreReadBack)
{
    core::PatientTransplantFlag = QStringLiteral("1");
    core::PatientDialysisFlag = QStringLiteral("2");
    // Only the admission number is passed; the values to store come from the two global flags,
    // which must be set beforehand.
    core::SavePatientOtherInfo(QStringLiteral("A300"));
    // Emptied so that the values checked below can only have come from the database.
    core::PatientTransplantFlag = core::PatientDialysisFlag = QString();

    QString caption = QStringLiteral("Chart");
    core::LoadPatientOtherInfo(QStringLiteral("A300"), caption);
    EXPECT_EQ(core::PatientTransplantFlag, "1");
    EXPECT_EQ(core::PatientDialysisFlag, "2");
    // The words are not assigned in this test; loading derives them from the flags it read.
    EXPECT_EQ(core::TransplantText, "Transplant");
    EXPECT_EQ(core::DialysisText, "Post-Dialysis");

    // Only the one admission changed.
    db::Recordset rs = session.Conn().OpenRecordset(
        "SELECT transplantID, dialysisID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = 'A200'");
    // A200 began with NULL in both columns. An update that missed its condition on the admission
    // would have written 1 and 2 here as well.
    EXPECT_TRUE(rs.IsNull("transplantID"));
    EXPECT_TRUE(rs.IsNull("dialysisID"));
}

} // namespace
