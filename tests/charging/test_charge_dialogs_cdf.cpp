// The CDF balance of a visit and its box, on the demo suite database.

#include "charging/ChargingState.h"
#include "charging/frmCdfViewing.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/modCDF.h"
#include "platform/db/Error.h"
#include "platform/ui/Prompts.h"
#include "support/CoreSession.h"
#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

// A bill row of the out-patient visit under test.
struct BillRow {
    // Brace initialisers fill these fields by position, so a new field belongs at the end; put in
    // the middle, it would shift the values of the cases below.
    const char* revenue;
    double amount;
    const char* item = "";
    // Null is stored as SQL NULL, whereas the other text fields default to an empty string.
    const char* location = nullptr;
    int hemo = 0;
    const char* drCr = "";
    const char* lgrp = "";
};

// Works on a patient number of its own, so that rows can be added and cleared without touching the
// demo patient's, which the last test reads.
class CdfBalance : public ::testing::Test {
protected:
    // The trailing "B" marks an out-patient visit, whose bill rows are read from tbBillOPDailyOut;
    // the admission number has none and reads tbBillDailyBill. Both belong to the same patient,
    // and the fund tables are keyed by patient, not by visit.
    static constexpr const char* Visit = "000099001B";
    static constexpr const char* Admission = "000099001";
    static constexpr const char* Hosp = "00009901";

    void Bill(const BillRow& r, const char* table = "tbBillOPDailyOut", const char* visit = Visit)
    {
        // The table name is put into the text because it can't be a bound parameter; the values
        // are all bound.
        session.Conn().Execute(
            QStringLiteral("INSERT INTO BILLING..%1 (HospNum, IdNum, RevenueID, ItemID, Amount, LocationID, "
                           "hemorequest, DrCr, LGRP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(table)),
            {Hosp, visit, r.revenue, r.item, r.amount, r.location ? QVariant(r.location) : QVariant(), r.hemo,
             r.drCr, r.lgrp});
    }
    void Credit(double amount)
    {
        session.Conn().Execute(
            QStringLiteral("INSERT INTO BILLING..tbParsCDFTransaction (hospnum, Amount) VALUES (?, ?)"), {Hosp, amount});
    }
    void Used(double amount)
    {
        session.Conn().Execute(
            QStringLiteral("INSERT INTO BILLING..tbParsCDFUtilized (hospnum, Amount) VALUES (?, ?)"), {Hosp, amount});
    }
    // Empties both bill tables and both fund tables for the patient, so that amounts don't add up
    // from one case to the next.
    void Clear()
    {
        for (const char* t : {"tbBillOPDailyOut", "tbBillDailyBill"})
            session.Conn().Execute(QStringLiteral("DELETE FROM BILLING..%1 WHERE HospNum = ?").arg(QLatin1String(t)),
                                   {Hosp});
        for (const char* t : {"tbParsCDFTransaction", "tbParsCDFUtilized"})
            session.Conn().Execute(QStringLiteral("DELETE FROM BILLING..%1 WHERE hospnum = ?").arg(QLatin1String(t)),
                                   {Hosp});
    }

    testsupport::CoreSession session{true};
    ui::ScriptedPrompts prompts;
    // Declared after prompts because it refers to it: members are built in this order and
    // destroyed in reverse.
    ui::ScopedPrompts scope{prompts};
};

// A deduction lowers the bill whichever sign it is stored with: 1000 with Z6 and QF of 150 and 50
// gives 800 both ways. Item SS2 makes a row a deduction even under department ER (1000 - 200 =
// 800), while an SS row with the unknown item SS5 counts for nothing. Codes are matched without
// regard to case, and to blanks around the revenue code.
TEST_F(CdfBalance, EachBillRowCountsAsAChargeADeductionOrNothingByItsCodes)
{
    struct Case {
        const char* what;
        std::vector<BillRow> rows;
        double hospBill;
    };
    const std::vector<Case> cases = {
        {"a charge", {{"LB", 350}}, 350},
        {"a code in lower case with blanks", {{" lb ", 350}}, 350},
        {"deductions carried negative", {{"XR", 1000}, {"Z6", -150}, {"QF", -50}}, 800},
        {"deductions carried positive", {{"XR", 1000}, {"Z6", 150}, {"QF", 50}}, 800},
        {"SS with an unknown item is skipped", {{"XR", 1000}, {"SS", 400, "SS5"}}, 1000},
        {"SS with a known item", {{"XR", 1000}, {"SS", 400, "ss2"}}, 600},
        {"another department with an SS item", {{"XR", 1000}, {"ER", 200, "SS2"}}, 800},
        {"a professional fee by its mark", {{"ER", 500, "", nullptr, 0, "P"}}, 500},
        {"a deduction by its ledger group", {{"XR", 1000}, {"ER", 100, "", nullptr, 0, "", "D"}}, 900},
        {"central supply of a hemodialysis request", {{"CS", 250, "", "22", 1}}, 250},
        {"a CP row", {{"XR", 1000}, {"CP", -100}}, 900},
        {"no bill rows", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        for (const BillRow& r : c.rows)
            Bill(r);
        // False means there is no balance to offer, not that the load failed: the hospital bill is
        // still filled in and checked below.
        EXPECT_FALSE(core::LoadCDFBalance(QString::fromLatin1(Visit), QString::fromLatin1(Hosp)));
        EXPECT_DOUBLE_EQ(core::CdfViewing.HospBill, c.hospBill);
        EXPECT_DOUBLE_EQ(core::CdfViewing.TotalCDF, 0) << "no CDF credit";
    }
}

TEST_F(CdfBalance, TheFundIsCreditedLessUsedAndTheNetBillSubtractsBoth)
{
    // An admission's rows come from its own table; the out-patient table's rows of another visit do not count.
    Bill({"XR", 1000}, "tbBillDailyBill", Admission);
    Bill({"CP", -100}, "tbBillDailyBill", Admission);
    // This row belongs to the out-patient visit; were it counted, the bill would be 1899 instead
    // of 900.
    Bill({"LB", 999});
    Credit(3000);
    Credit(2000);
    Used(50);
    EXPECT_TRUE(core::LoadCDFBalance(QString::fromLatin1(Admission), QString::fromLatin1(Hosp)));
    const core::CdfAmounts a = core::CdfViewing;
    EXPECT_DOUBLE_EQ(a.HospBill, 900);
    EXPECT_DOUBLE_EQ(a.TotalCDF, 5000);
    // The CP row's -100 and the 50 used give -100 - 50 = -150. The balance is the credit less this
    // figure, 5000 + 150 = 5150, and the net bill is 900 - 5000 + 150 = -3950.
    EXPECT_DOUBLE_EQ(a.PaidCDF, -150) << "the used amount goes away from zero from a negative CP total";
    EXPECT_DOUBLE_EQ(a.CDFBalance, 5150);
    EXPECT_DOUBLE_EQ(a.NetHospBill, 900 - 5000 + 150);

    // A balance of exactly 0 offers nothing; nor does a balance without any credit.
    Clear();
    Credit(500);
    Used(500);
    EXPECT_FALSE(core::LoadCDFBalance(QStringLiteral("000099001B "), QString::fromLatin1(Hosp)));
    EXPECT_DOUBLE_EQ(core::CdfViewing.CDFBalance, 0);
    // With no bill rows, both the credit and the used amount are taken off: 0 - 500 - 500 = -1000.
    EXPECT_DOUBLE_EQ(core::CdfViewing.NetHospBill, -1000);
    Clear();
    Used(70);
    EXPECT_FALSE(core::LoadCDFBalance(QString::fromLatin1(Visit), QString::fromLatin1(Hosp)));
    // Without a CP row the 70 used counts as positive, so the balance is 0 - 70 = -70, and a
    // negative balance isn't offered either.
    EXPECT_DOUBLE_EQ(core::CdfViewing.CDFBalance, -70);

    // The visit number ending in "B " is an out-patient visit: its rows are read.
    Bill({"LB", 120});
    Credit(1000);
    // The 70 used is still on file, so the balance is 1000 - 70 = 930, which is above zero and
    // therefore offered.
    EXPECT_TRUE(core::LoadCDFBalance(QStringLiteral("000099001B "), QString::fromLatin1(Hosp)));
    EXPECT_DOUBLE_EQ(core::CdfViewing.HospBill, 120);
}

// The amounts are shared through core::CdfViewing, so a read that throws must leave the whole
// earlier set in place, not a mixture of old and new figures.
TEST_F(CdfBalance, AFailedReadKeepsThePreviousAmounts)
{
    Bill({"LB", 400});
    Credit(1000);
    ASSERT_TRUE(core::LoadCDFBalance(QString::fromLatin1(Visit), QString::fromLatin1(Hosp)));
    const core::CdfAmounts before = core::CdfViewing;

    // The NULL amount is what makes the second read fail; the first load, with 400 billed and 1000
    // credited, succeeded.
    session.Conn().Execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, Amount) "
                                          "VALUES (?, ?, 'LB', NULL)"),
                           {Hosp, Visit});
    EXPECT_THROW(core::LoadCDFBalance(QString::fromLatin1(Visit), QString::fromLatin1(Hosp)), db::Error);
    EXPECT_EQ(core::CdfViewing, before);
}

TEST_F(CdfBalance, TheBoxShowsTheLastAmountsGroupedWithNegativesInParentheses)
{
    EXPECT_EQ(charging::CdfAmountText(1234.5), "1,234.50");
    EXPECT_EQ(charging::CdfAmountText(-1234.5), "(1,234.50)");
    EXPECT_EQ(charging::CdfAmountText(0), "0.00");

    // The demo patient: 5,000.00 credited, 1,200.00 used.
    ASSERT_TRUE(core::LoadCDFBalance(QStringLiteral("000090001B"), QStringLiteral("00001001")));
    EXPECT_DOUBLE_EQ(core::CdfViewing.CDFBalance, 3800);
    // Set by hand in the order bill, credit, paid, balance, net, so the box is tested apart from
    // the loading. The figures agree with each other: 5000 - 1200 = 3800 and 850 - 5000 - 1200 =
    // -5350.
    core::CdfViewing = {850, 5000, 1200, 3800, -5350};
    // Registered before ShowWindow, which opens the box by its name.
    charging::RegisterWindows();
    QStringList shown;
    prompts.OnModal([&](QDialog& d) {
        for (const char* box : {"txtHospBill", "txtTotalCDF", "txtPaidCDF", "txtCDFBalance", "txtNetHospBill"})
            shown << d.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
        // Ends the modal dialog once the texts are copied, so that ShowWindow can return.
        d.reject();
    });
    // No values are passed along: the box takes its amounts from core::CdfViewing.
    core::ShowWindow(core::windows::frmCdfViewing);
    EXPECT_EQ(shown, (QStringList{"850.00", "5,000.00", "1,200.00", "3,800.00", "(5,350.00)"}));
}

} // namespace
