// The two reports of the registration on the demo database: the ER data sheet of a visit and the patient's unpaid
// accounts.

#include "RegisterFixture.h"

#include "core/ProgramState.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/reports/ReportPages.h"

namespace {

using testsupport::RegisterTest;

class RegistrationReports : public RegisterTest {
protected:
    // The data sheet is expected to print both values but does not get them as parameters, so they
    // have to be in place before the report is prepared.
    RegistrationReports()
    {
        core::HospitalName = "ER GENERAL HOSPITAL";
        core::HospitalAddress = "12 RIZAL AVENUE, MANILA";
    }
    ~RegistrationReports() override
    {
        // The report is shared by the program. This body runs before the base class is torn down,
        // so the report is released while the session is still open.
        core::CurrentReport.reset();
        core::HospitalName.clear();
        core::HospitalAddress.clear();
    }
    static void ExpectTexts(const QStringList& texts, const QStringList& expected, const char* what)
    {
        // contains compares whole entries, so "BP: 140/90" has to be printed as one text of
        // exactly that content. On a failure the message shows the printed texts.
        for (const QString& s : expected)
            EXPECT_TRUE(texts.contains(s)) << what << ": " << s.toStdString() << "\n"
                                           << texts.join('|').toStdString();
    }
};

TEST_F(RegistrationReports, TheDataSheetFillsItsFormFromTheVisit)
{
    // The informant is written through the stored procedure before the sheet is prepared; the
    // expected "Name: SANTOS, MARIA", the relation and the contact number come from this row, not
    // from the patient's own record.
    session_.Conn().ExecuteProcedure("PATIENT_DATA..sp_Med_InsertUpdateInformant",
                                     {"000090001B", "SANTOS, MARIA", "12 RIZAL ST.", "WIFE", "0917-555-0102"});
    struct Case {
        const char* visit;
        QStringList expected;
    };
    const Case cases[] = {
        {" 000090001B ",
         {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE, MANILA", "ER DATA SHEET", "Hospital No.: 00001001",
          "Visit No.: 000090001B", "ER No.: 00009001", "Name: SANTOS, JUAN REYES", "Sex: MALE",
          "Birth date: 03/09/1975", "Civil status: MARRIED", "Nationality: FILIPINO",
          "Address: 12 RIZAL ST., SAN ROQUE, QUEZON CITY, METRO MANILA", "Occupation: DRIVER",
          "Name: SANTOS, MARIA", "Relation to patient: WIFE", "Contact No.: 0917-555-0102",
          "Hospitalization plan: PERSONAL", "Account / company: PERSONAL", "Service(s): INTERNAL MEDICINE",
          "Doctor(s): DR. RAMON SANTIAGO, DR. CARMEN VILLANUEVA", "How admitted: AMBULATORY",
          "Brought by: RELATIVES", "BP: 140/90", "Temp: 37.2", "PR: 88", "RR: 20", "O2 sat: 97", "Wt: 72",
          "Ht: 170", "CHEST PAIN", "Registered by: NURSE1"}},
        {"000090002B",
         {"Name: SANTOS, MARIA CRUZ", "Sex: FEMALE", "Hospitalization plan: COMPANY",
          "Account / company: MAXICARE HEALTHCARE CORP.", "Service(s): SURGERY, INTERNAL MEDICINE",
          "Approval No.: HMO-778812", "Brought by: SELF", "FEVER FOR 3 DAYS"}},
    };
    for (const Case& c : cases) {
        // The first case comes with blanks around the number; they are trimmed off, so the
        // report's single parameter is "000090001B".
        core::PrepareReport(login::ReportsFolder() + "/DataSheet.RPT", {QString(c.visit).trimmed()});
        // Render is called through this pointer, so an unset report must end the test here.
        ASSERT_TRUE(core::CurrentReport);
        const reports::Document doc = core::CurrentReport->Render();
        EXPECT_EQ(doc.PageCount(), 1) << c.visit;
        ExpectTexts(doc.AllTexts(), c.expected, c.visit);
    }
    // The registration date and time come from the visit.
    core::PrepareReport(login::ReportsFolder() + "/DataSheet.RPT", {"000090004B"});
    ExpectTexts(core::CurrentReport->Render().AllTexts(),
                {"Date registered: 02/10/2024", "Time registered: 09:15 AM"}, "000090004B");
}

TEST_F(RegistrationReports, TheBalanceReportListsOnlyUnpaidAccountsUnlessAskedForAll)
{
    // Item 3 is the switch for paid accounts, passed as the text "false" or "true"; items 0 to 2
    // are printed as the patient's number, name and address.
    const QList<QVariant> values = {"00001014", "NAVARRO, JOSEFINA DIAZ", "30 HIDALGO ST., QUIAPO", "false", "",
                                    "12 RIZAL AVENUE, MANILA"};
    core::PrepareReport(login::ReportsFolder() + "/ConfinementBalances.rpt", values);
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    // The demo account bills 3,500.00 and has 1,000.00 paid, which leaves the 2,500.00 balance.
    ExpectTexts(texts,
                {"ER GENERAL HOSPITAL", "12 RIZAL AVENUE, MANILA", "UNPAID ACCOUNTS OF THE PATIENT",
                 "Patient: NAVARRO, JOSEFINA DIAZ", "Hospital No.: 00001014", "Address: 30 HIDALGO ST., QUIAPO",
                 "000090009B", "OUT-PATIENT / ER", "01/12/2025", "01/13/2025", "3,500.00", "1,000.00", "2,500.00",
                 "TOTAL UNPAID BALANCE"},
                "unpaid");

    // A fully paid account shows only when paid accounts are asked for.
    session_.Conn().Execute("INSERT INTO BILLING..tbBillAccountBalance (IdNum, HospNum, BillingDate, TotalBill, "
                            "TotalPayment) VALUES ('000090099B', '00001014', '2024-05-05 10:00:00', 800, 800)");
    // Only item 3 differs from the first list, so a different result can come from nothing but
    // this switch.
    QList<QVariant> all = values;
    all[3] = "true";
    // Run again after the insert: a balance of 800 - 800 = 0 must keep the new account out.
    core::PrepareReport(login::ReportsFolder() + "/ConfinementBalances.rpt", values);
    EXPECT_FALSE(core::CurrentReport->Render().AllTexts().contains("000090099B"));
    core::PrepareReport(login::ReportsFolder() + "/ConfinementBalances.rpt", all);
    EXPECT_TRUE(core::CurrentReport->Render().AllTexts().contains("000090099B"));

    // A patient who owes nothing: no account listed.
    core::PrepareReport(login::ReportsFolder() + "/ConfinementBalances.rpt",
                        {"00001013", "LIM, ROBERTO SY", "", "false", "", ""});
    EXPECT_FALSE(core::CurrentReport->Render().AllTexts().contains("000090008B"));
}

} // namespace
