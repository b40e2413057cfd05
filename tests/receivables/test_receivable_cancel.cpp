// The posted late charges: the list, the reprint of a listed slip, and the cancel of one line (a stock line back to
// the stock card with its bill adjustment and package, a service line through the station's update) with its
// patient kind and room from the visit, its refusals, its supervisor and its one transaction.

#include "ReceivableWindowFixture.h"

#include "core/frmSupervisorAccessCode.h"
#include "core/modReports.h"
#include "core/modSettings.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/reports/Report.h"

#include <QLabel>
#include <QPushButton>

namespace {

using receivables::frmRecievable;
using namespace testsupport;
namespace pl = charging::pl;

const QString kSlip = QStringLiteral("C900101T"); // the demo's late-charge slip of the admission

class ReceivableCancel : public ReceivableWindowTest {
protected:
    void SetUp() override
    {
        ReceivableWindowTest::SetUp();
        Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    }
    frmRecievable& OpenListed()
    {
        frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
        w.Command1[5]->click();
        return w;
    }
    // Selects the slip's listed line of the item.
    void SelectLine(frmRecievable& w, const QString& item)
    {
        const int row = ListRow(w, item, kSlip);
        ASSERT_GT(row, 0) << item.toStdString();
        w.mshflexList->setRow(row);
        w.mshflexList_Click();
    }
    // Selects the line and cancels it: the question Yes, then the sign-in.
    void Cancel(frmRecievable& w, const QString& item, const QString& user = QStringLiteral("NURSE1"))
    {
        SelectLine(w, item);
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn(user);
        w.cmdOption[1]->click();
    }
    int Written()
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND Quantity < 0"),
                     {kLateAdmission}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND Quantity < 0"),
                     {kLateAdmission}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IdNum = ?"), {kLateAdmission});
    }
};

TEST_F(ReceivableCancel, TheListShowsThePostedLinesOrItsMessage)
{
    frmRecievable& w = OpenListed();
    EXPECT_TRUE(w.mshflexList->isEnabled());
    EXPECT_TRUE(w.txtMessage->isHidden());
    EXPECT_GT(ListRow(w, "LB001", kSlip), 0);
    EXPECT_GT(ListRow(w, "PH0003", kSlip), 0);
    // A visit without posted lines.
    Search(w, Pick{kOutHosp, kOutVisit});
    w.Command1[5]->click();
    EXPECT_FALSE(w.mshflexList->isEnabled());
    EXPECT_FALSE(w.txtMessage->isHidden());
    EXPECT_EQ(w.mshflexList->Rows(), 2);
}

TEST_F(ReceivableCancel, AStockLineGoesBackToTheStockCardWithItsAdjustmentAndPackageOnTheNewEntry)
{
    // The line came from a package; an earlier issue of the same item on the slip carries none.
    Exec(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = 'PK01' WHERE IDNum = ? AND RefNum = ?"),
         {kLateAdmission, kSlip});
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, "
                        "Amount, TransType, TransDate, UserID) VALUES (?, ?, 'PH0003', '21', ?, 1, 85, 'I', "
                        "DATEADD(day, -3, GETDATE()), 'NURSE1')"),
         {kLateAdmissionHosp, kLateAdmission, kSlip});
    // The search's option says "Out Patient"; the visit is an admission.
    core::RecvInOutPatient = QStringLiteral("O");
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1},
              {"IsAllowSupervisorCodeForCancellationOfCharges", 1}});
    frmRecievable& w = OpenListed();
    session_.AddUser("SUPER1", "boss", "33", "REYES", "JOSE");
    int row = 0;
    for (int r = 1; r < w.mshflexList->Rows() && !row; ++r)
        if (w.mshflexList->TextMatrix(r, pl::PackageID).trimmed() == "PK01")
            row = r;
    ASSERT_GT(row, 0);
    w.mshflexList->setRow(row);
    w.mshflexList_Click();
    prompts_.Answer(ui::Answer::Yes);
    QueueSignIn();
    prompts_.OnModal([](QDialog& d) {
        auto& f = dynamic_cast<core::frmSupervisorAccessCode&>(d);
        f.txtUserID->setText("SUPER1");
        f.txtAccessCode->setText("boss");
        f.cmdOption[0]->click();
    });
    w.cmdOption[1]->click();

    const db::Recordset credit = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT Quantity, Amount, InOutPatient, RoomID, ISNULL(PackageID, '') AS PackageID "
                       "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum = ? AND Quantity < 0"),
        {kLateAdmission, kSlip});
    ASSERT_EQ(credit.RecordCount(), 1) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(credit.Value(QStringLiteral("Quantity")).toDouble(), -1);
    EXPECT_EQ(credit.Value(QStringLiteral("Amount")).toDouble(), -85);
    EXPECT_EQ(credit.Text(QStringLiteral("InOutPatient")), "I");
    EXPECT_EQ(credit.Text(QStringLiteral("PackageID")), "PK01");
    // The earlier issue keeps no package.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum = ? AND "
                                   "ISNULL(PackageID, '') = ''"),
                    {kLateAdmission, kSlip}),
              1);
    const db::Recordset adjust = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RevenueID, Amount, Quantity, SupervisorID FROM BILLING..tbBillAdjustInfo WHERE IdNum = ?"),
        {kLateAdmission});
    ASSERT_EQ(adjust.RecordCount(), 1);
    EXPECT_EQ(adjust.Value(QStringLiteral("Amount")).toDouble(), -85);
    EXPECT_EQ(adjust.Text(QStringLiteral("SupervisorID")), "SUPER1");
    // No station update for a stock line.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND Quantity < 0"),
                    {kLateAdmission}),
              0);
    // The list refilled with the credit.
    bool creditListed = false;
    for (int r = 1; r < w.mshflexList->Rows(); ++r)
        creditListed = creditListed || w.mshflexList->TextMatrix(r, pl::Quantity).startsWith(QLatin1Char('-'));
    EXPECT_TRUE(creditListed);
    EXPECT_EQ(Written(), 2);
}

TEST_F(ReceivableCancel, AServiceLineIsCreditedWithItsOwnDateAndTheVisitsRoom)
{
    frmRecievable& w = OpenListed();
    const int row = ListRow(w, "LB001", kSlip);
    ASSERT_GT(row, 0);
    const QString posted = Scalar(QStringLiteral("SELECT CONVERT(VARCHAR(10), TransDate, 120) FROM BILLING..tbBillDailyBill "
                                                 "WHERE IdNum = ? AND ItemID = 'LB001'"),
                                  {kLateAdmission});
    // The look-up now holds another admission: the cancel's room still comes from the visit.
    ASSERT_TRUE(core::PatientSearch->ValidateAdmission(QStringLiteral("000080002")));
    Cancel(w, "LB001");
    const db::Recordset credit = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT Quantity, Amount, RoomID, CONVERT(VARCHAR(10), TransDate, 120) AS Posted "
                       "FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND ItemID = 'LB001' AND Quantity < 0"),
        {kLateAdmission});
    ASSERT_EQ(credit.RecordCount(), 1) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(credit.Value(QStringLiteral("Amount")).toDouble(), -350);
    EXPECT_EQ(credit.Text(QStringLiteral("RoomID")), "201");
    EXPECT_EQ(credit.Text(QStringLiteral("Posted")), posted);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND Quantity < 0"),
                    {kLateAdmission}),
              0);
    // The line's total is now zero: a second cancel is refused before any question.
    prompts_.Clear();
    Cancel(w, "LB001");
    EXPECT_EQ(prompts_.Texts().value(0), "Can't Cancel this Charges. The Total Amount is already Zero.");
    EXPECT_EQ(Written(), 1);
}

TEST_F(ReceivableCancel, AnERVisitsServiceLineIsCreditedAsAnOutPatientsInOPDER)
{
    Exec(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, "
                        "Quantity, Amount, TransDate, UserID, StationID, RoomID) VALUES (?, ?, 'LB', 'LB001', 'CBC', ?, 1, "
                        "350, DATEADD(day, -1, GETDATE()), 'NURSE1', 'ER', 'ER/OPD')"),
         {kOutHosp, kOutVisit, kSlip});
    core::RecvInOutPatient = QStringLiteral("I");
    frmRecievable& w = OpenFor(kOutHosp, kOutVisit);
    w.Command1[5]->click();
    Cancel(w, "LB001");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RoomID FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND Quantity < 0"),
                     {kOutVisit}),
              "OPD/ER")
        << prompts_.Texts().join(" | ").toStdString();
}

TEST_F(ReceivableCancel, RefusalsWriteNothing)
{
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> answers; // after the line is selected
        const char* message;
    };
    const Case cases[] = {
        {"the question answered No", nullptr, [&] { prompts_.Answer(ui::Answer::No); }, nullptr},
        {"the sign-in abandoned", nullptr,
         [&] {
             prompts_.Answer(ui::Answer::Yes);
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             prompts_.Answer(ui::Answer::No);
         },
         "Selected charge(s) will not be revoked! \nAre you sure you want to revoke this charge?"},
        {"a user without the revoke right", [&] { Rights(QStringLiteral("|1|3|26")); },
         [&] {
             prompts_.Answer(ui::Answer::Yes);
             QueueSignIn();
         },
         "Sorry you don't have access right to revoke charge."},
        {"the supervisor abandoned",
         [&] {
             Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1},
                       {"IsAllowSupervisorCodeForCancellationOfCharges", 1}});
         },
         [&] {
             prompts_.Answer(ui::Answer::Yes);
             QueueSignIn();
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             prompts_.Answer(ui::Answer::No);
         },
         "Selected charge(s) will not be revoked! \nAre you sure you want to revoke this charge?"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rights(QStringLiteral("|1|3|22|26"));
        Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
        if (k.setUp)
            k.setUp();
        frmRecievable& w = OpenListed();
        for (const char* item : {"PH0003", "LB001"}) {
            const int row = ListRow(w, QString::fromLatin1(item), kSlip);
            ASSERT_GT(row, 0);
            w.mshflexList->setRow(row);
            w.mshflexList_Click();
            prompts_.Clear();
            k.answers();
            w.cmdOption[1]->click();
            if (k.message) {
                EXPECT_EQ(prompts_.LastText(), QString::fromUtf8(k.message)) << item;
            }
            EXPECT_EQ(Written(), 0) << item;
        }
        delete &w;
    }
}

// Another station credits the same line while this one is in the sign-in: the amount left is read again inside the
// cancel's transaction, and the line is not credited a second time.
TEST_F(ReceivableCancel, ALineCreditedByAnotherStationDuringTheSignInIsNotCreditedTwice)
{
    struct Case {
        const char* item;
        const char* creditSql; // the other station's credit of the whole line
    };
    const Case cases[] = {
        {"LB001", "INSERT INTO BILLING..tbBillDailyBill (HospNum, IdNum, RevenueID, ItemID, Description, RefNum, "
                  "Quantity, Amount, TransDate, UserID, StationID) SELECT HospNum, IdNum, RevenueID, ItemID, "
                  "Description, RefNum, -Quantity, -Amount, TransDate, 'OTHER', StationID FROM BILLING..tbBillDailyBill "
                  "WHERE IdNum = ? AND ItemID = 'LB001' AND RefNum = ?"},
        {"PH0003", "INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, LocationID, RefNum, Quantity, Amount, "
                   "TransType, TransDate, UserID) SELECT HospNum, IDNum, ItemID, LocationID, RefNum, -Quantity, -Amount, "
                   "TransType, TransDate, 'OTHER' FROM INVENTORY..tbInvStockcard "
                   "WHERE IDNum = ? AND ItemID = 'PH0003' AND RefNum = ?"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        frmRecievable& w = OpenListed();
        SelectLine(w, QString::fromLatin1(k.item));
        prompts_.Clear();
        prompts_.Answer(ui::Answer::Yes);
        QueueSignInAfter([&](db::Connection& other) {
            other.Execute(QString::fromLatin1(k.creditSql), {kLateAdmission, kSlip});
        });
        w.cmdOption[1]->click();
        EXPECT_EQ(prompts_.LastText(), "Can't Cancel this Charges. The Total Amount is already Zero.");
        // Only the other station's credit: what is left of the line is zero, not minus the line.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND Quantity < 0 "
                                       "AND UserID <> 'OTHER'"),
                        {kLateAdmission}) +
                      Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND "
                                           "Quantity < 0 AND UserID <> 'OTHER'"),
                            {kLateAdmission}) +
                      Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE IdNum = ?"),
                            {kLateAdmission}),
                  0);
        delete &w;
    }
}

// A fault at any step of a cancel leaves nothing of it.
TEST_F(ReceivableCancel, AFaultAtAnyStepOfACancelLeavesNothing)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1},
              {"IsAllowSupervisorCodeForCancellationOfCharges", 1}});
    Exec(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = 'PK01' WHERE IDNum = ? AND RefNum = ?"),
         {kLateAdmission, kSlip});
    session_.AddUser("SUPER1", "boss", "33", "REYES", "JOSE");
    struct Case {
        const char* item;
        const char* database;
        const char* table;
        const char* event;
    };
    const Case cases[] = {
        {"PH0003", "INVENTORY", "tbInvStockcard", "INSERT"},
        {"PH0003", "BILLING", "tbBillAdjustInfo", "INSERT"},
        {"PH0003", "INVENTORY", "tbInvStockcard", "UPDATE"},
        {"LB001", "BILLING", "tbBillDailyBill", "INSERT"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.table) + " " + k.event);
        frmRecievable& w = OpenListed();
        Refuse(QString::fromLatin1(k.database), QString::fromLatin1(k.table), QString::fromLatin1(k.event));
        const int row = ListRow(w, QString::fromLatin1(k.item), kSlip);
        ASSERT_GT(row, 0);
        w.mshflexList->setRow(row);
        w.mshflexList_Click();
        prompts_.Clear();
        prompts_.Answer(ui::Answer::Yes);
        QueueSignIn();
        prompts_.OnModal([](QDialog& d) {
            auto& f = dynamic_cast<core::frmSupervisorAccessCode&>(d);
            f.txtUserID->setText("SUPER1");
            f.txtAccessCode->setText("boss");
            f.cmdOption[0]->click();
        });
        w.cmdOption[1]->click();
        DropTriggers();
        EXPECT_TRUE(prompts_.LastText().contains("refused")) << prompts_.LastText().toStdString();
        EXPECT_EQ(Written(), 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND "
                                       "ISNULL(PackageID, '') = 'PK01'"),
                        {kLateAdmission}),
                  1);
        delete &w;
    }
}

TEST_F(ReceivableCancel, ReprintShowsTheListedSlipAsAReprintedCopy)
{
    frmRecievable& w = OpenListed();
    const int row = ListRow(w, "PH0003", kSlip);
    ASSERT_GT(row, 0);
    w.mshflexList->setRow(row);
    w.mshflexList_Click();
    ASSERT_TRUE(w.cmdOption[0]->isEnabled());
    core::CurrentReport.reset();
    w.cmdOption[0]->click();
    ASSERT_TRUE(core::CurrentReport) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Charge_Slip_BlankForm.RPT"));
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    EXPECT_EQ(param(0), kSlip);
    EXPECT_EQ(param(13), "NURSE1");
    EXPECT_EQ(param(15), "REPRINTED COPY");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = ? AND "
                                   "ItemID = 'PH0003'"),
                    {kSlip}),
              1);

    // Slips not printed at this hospital: Reprint stays off and does nothing.
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 0}, {"IsShowAmount", 1}});
    core::LoadHospitalSettings();
    w.mshflexList_Click();
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
}

} // namespace
