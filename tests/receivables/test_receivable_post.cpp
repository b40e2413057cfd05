// The late-charge posting: every complete row under one new slip number, in one transaction with the print buffer,
// the stock card or the station charges, the late-charges flag, the oxygen and heart-station rows; the refusals
// before anything is written (the invoiced account checked again); a fault at any step leaving nothing and the grid
// as typed; no slip without a counter row; the slip printed from its own buffer lines.

#include "ReceivableWindowFixture.h"

#include "core/modReports.h"
#include "core/modServices.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"

#include <QPushButton>

namespace {

using receivables::frmRecievable;
using testsupport::GridLine;
using namespace testsupport;

class ReceivablePost : public ReceivableWindowTest {
protected:
    // A service, a stock line, an oxygen line read from a tank.
    void TypeSlip(frmRecievable& w)
    {
        Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350", "", "AR-LB", "", "", "", "", "", "5"});
        Line(w, 2, {"PH", "PH0003", "PARACETAMOL 500MG", "2", "15", "30", "21"});
        Line(w, 3, {"OX", "OX01", "OXYGEN", "150", "0.4", "60", "", "", "1", "1500", "1350", "7"});
    }
    int SlipRows(const QString& idNum)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IdNum = ? AND RefNum = 'C101T'"),
                     {idNum}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum = 'C101T'"),
                     {idNum}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum LIKE 'C1%T'"),
                     {idNum}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring WHERE IdNum = ?"), {idNum}) +
               Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber LIKE 'C1%T'"));
    }
};

TEST_F(ReceivablePost, PostingWritesEveryRowUnderOneSlipClearsTheLateChargesAndPrintsItsOwnLines)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    // C100T is already used in billing: the draw passes over it. Another station's slip waits in the buffer.
    Exec(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (HospNum, IdNum, RevenueID, ItemID, RefNum, Quantity, "
                        "Amount) VALUES ('X', 'X', 'ER', 'X', 'C100T', 1, 1)"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (SlipNumber, ItemID, Description, Quantity, Amount, "
                        "RevenueID, PrintDate) VALUES ('C555T', 'P9', 'OTHER STATION', 1, 9, 'PH', GETDATE())"));
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    const QString patient = w.txtPatient->text();
    TypeSlip(w);
    Post(w);

    ASSERT_EQ(w.LastSlipNumber(), "C101T") << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Counter(), "102");
    EXPECT_FALSE(core::SlipNumberDrawn);
    EXPECT_EQ(LateCharges(kLateAdmission), 0);
    // The service and the oxygen as bill lines of the admission.
    const db::Recordset bill = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemID, Quantity, Amount, StationID, RoomID, ARCode, MarkUp FROM BILLING..tbBillDailyBill "
                       "WHERE IdNum = ? AND RefNum = 'C101T' ORDER BY BillID"),
        {kLateAdmission});
    ASSERT_EQ(bill.RecordCount(), 2);
    EXPECT_EQ(bill.Text(QStringLiteral("ItemID")), "LB001");
    EXPECT_EQ(bill.Value(QStringLiteral("Amount")).toDouble(), 350);
    EXPECT_EQ(bill.Text(QStringLiteral("StationID")), "ER");
    EXPECT_EQ(bill.Text(QStringLiteral("RoomID")), "201");
    EXPECT_EQ(bill.Text(QStringLiteral("ARCode")), "AR-LB");
    EXPECT_EQ(bill.Value(QStringLiteral("MarkUp")).toDouble(), 5);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'C101T'")), 0);
    // The stock line on the stock card, as an in-patient's.
    const db::Recordset card = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemId, Quantity, Amount, LocationID, InOutPatient FROM INVENTORY..tbInvStockcard "
                       "WHERE IDNum = ? AND RefNum = 'C101T'"),
        {kLateAdmission});
    ASSERT_EQ(card.RecordCount(), 1);
    EXPECT_EQ(card.Text(QStringLiteral("ItemId")), "PH0003");
    EXPECT_EQ(card.Value(QStringLiteral("Quantity")).toDouble(), 2);
    EXPECT_EQ(card.Text(QStringLiteral("InOutPatient")), "I");
    // The slip's stock lines are recorded as the ER's, so that its income reports count them.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT StationID FROM INVENTORY..tbInvStockcardStation WHERE RefNum = 'C101T'")),
              "ER");
    // The oxygen log of the tank line.
    const db::Recordset oxygen = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RefNum, InitialReading, TankNo FROM STATION..tbNurseOxygenMonitoring WHERE IdNum = ?"),
        {kLateAdmission});
    ASSERT_EQ(oxygen.RecordCount(), 1);
    EXPECT_EQ(oxygen.Value(QStringLiteral("InitialReading")).toDouble(), 1500);
    // The buffer: every posted line under its slip, with the posted total; the other station's slip untouched.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = 'C101T'")), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT SUM(Amount) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = 'C101T'")),
              350 + 30 + 60);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = 'C555T'")), 1);

    // The slip: the blank form, the patient's values, only its own lines.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Charge_Slip_BlankForm.RPT"));
    ASSERT_EQ(core::CurrentReport->ParameterCount(), 19);
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    EXPECT_EQ(param(0), "C101T");
    EXPECT_EQ(param(1), patient);
    EXPECT_EQ(param(5), "PERSONAL");
    EXPECT_EQ(param(6), "201");
    EXPECT_EQ(param(7), kLateAdmission);
    EXPECT_EQ(param(13), "(NURSE1) " + core::ValidatedUserName);
    EXPECT_EQ(param(15), "ORIGINAL COPY");
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    for (const char* item : {"PH0003", "LB001", "OX01"})
        EXPECT_TRUE(texts.join(' ').contains(QString::fromLatin1(item))) << item << " is printed";
    EXPECT_FALSE(texts.contains("OTHER STATION"));

    // The window is reset for the next posting of the same patient; the list shows the new lines.
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
    EXPECT_EQ(w.txtId->text(), kLateAdmission);
    EXPECT_TRUE(w.Command1[0]->isEnabled());
    EXPECT_TRUE(w.mshflexList->isEnabled());
    EXPECT_GT(ListRow(w, "LB001", "C101T"), 0);
    EXPECT_TRUE(core::RecvIdNum.isEmpty());
    EXPECT_EQ(core::RecvGuarantor, "PERSONAL");
    // Saving the empty grid again.
    prompts_.Clear();
    w.Command1[0]->click();
    EXPECT_EQ(prompts_.LastText(), "Can't save a blank data! Please enter charges first.");
}

TEST_F(ReceivablePost, AnERVisitPostsAsAnOutPatientWhateverTheProgramsPatientKind)
{
    core::InOutPatient = QStringLiteral("I");
    frmRecievable& w = OpenFor(kOutHosp, kOutVisit);
    Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"});
    Line(w, 2, {"PH", "PH0003", "PARACETAMOL 500MG", "1", "15", "15", "21"});
    Post(w);
    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(LateCharges(kOutVisit), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RoomID FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum = 'C100T'"),
                     {kOutVisit}),
              "ER/OPD");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT InOutPatient FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND "
                                    "RefNum = 'C100T'"),
                     {kOutVisit}),
              "O");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RefNum = 'C100T'")), 0);
    EXPECT_EQ(core::InOutPatient, "I");
}

// The slip printed at the posting and its reprint read the same rows: the lines and the total that were posted.
TEST_F(ReceivablePost, ThePrintedSlipAndItsReprintHoldThePostedLinesAndTotal)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    TypeSlip(w);
    Post(w);
    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    const auto printed = [&] {
        QStringList lines;
        const db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT ItemID, Quantity, Amount FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = "
                           "'C100T' ORDER BY ItemID"));
        for (const auto& row : rs.Rows())
            lines << QStringLiteral("%1 %2 %3").arg(row[0].toString().trimmed()).arg(row[1].toDouble()).arg(row[2].toDouble());
        return lines;
    };
    const QStringList posted{"LB001 1 350", "OX01 150 60", "PH0003 2 30"};
    EXPECT_EQ(printed(), posted);
    ASSERT_TRUE(core::CurrentReport);
    const QString page = core::CurrentReport->Render().AllTexts().join(' ');
    EXPECT_TRUE(page.contains("440")) << page.toStdString();

    // The reprint of the listed slip makes the same lines again.
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargePrint"));
    w.Command1[5]->click();
    w.mshflexList->setRow(ListRow(w, "LB001", "C100T"));
    w.mshflexList_Click();
    prompts_.Answer(ui::Answer::No);
    w.cmdOption[0]->click();
    EXPECT_EQ(printed(), posted);
}

// The receivable window keeps the visit its own search picked: the patient list moving to another patient (its
// current visit, its look-up, its room class and guarantor) changes nothing of what the posting writes or prints.
TEST_F(ReceivablePost, APostingAfterThePatientListMovedGoesToTheWindowsOwnVisit)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    core::SelectedIdNum = kOutVisit;
    core::SelectedHospNum = kOutHosp;
    core::InOutPatient = QStringLiteral("O");
    core::PatientRoomClass = QStringLiteral("A");
    core::PatientGuarantor = QStringLiteral("OTHER COMPANY");
    core::PatientAccountNo = QStringLiteral("ACC-OTHER");
    ASSERT_TRUE(core::PatientSearch->PatientClass.clsOutPatient.OpenOutPatient(kOutVisit, kOutHosp));
    Line(w, 1, {"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"});
    Post(w);
    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(IdNum, '/', HospNum, '/', RoomID) FROM BILLING..tbBillDailyBill "
                                    "WHERE RefNum = 'C100T'")),
              kLateAdmission + "/" + kLateAdmissionHosp + "/201");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE RefNum = 'C100T'")), 0);
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_EQ(param(7), kLateAdmission);
    EXPECT_EQ(param(5), "PERSONAL");
}

// Nothing is written before every check has passed, and the grid stays as typed.
TEST_F(ReceivablePost, RefusalsBeforeThePostingWriteNothingAndKeepTheGrid)
{
    struct Case {
        const char* name;
        std::function<void(frmRecievable&)> type;
        std::function<void()> answers;
        const char* message; // the last message shown
    };
    const GridLine test{"LB", "LB001", "COMPLETE BLOOD COUNT", "1", "350", "350"};
    const Case cases[] = {
        {"invoiced since the pick", [&](frmRecievable& w) {
             Line(w, 1, test);
             Exec(QStringLiteral("INSERT INTO BILLING..tbARInvoice (IdNum, InvoiceNum) VALUES (?, 'AR-1')"), {kLateAdmission});
         }, nullptr, "Record indicates that the Patient's Account was already been invoiced ! \r\n Please contact "
                     "Accounts Receivable Section."},
        {"nothing typed", [&](frmRecievable&) {}, nullptr, "Can't save a blank data! Please enter charges first."},
        {"a row without quantity", [&](frmRecievable& w) {
             Line(w, 1, test);
             Line(w, 2, {"LB", "LB002", "URINALYSIS", "", "150", ""});
         }, nullptr, "Please enter quantity to request for URINALYSIS."},
        {"an incomplete row with data", [&](frmRecievable& w) {
             Line(w, 1, test);
             Line(w, 2, {"LB", "LB002", "URINALYSIS", "1", "0", "0"});
         }, nullptr, "Row 2 (URINALYSIS) is not complete. Please complete or delete it before saving."},
        {"duplicate rows", [&](frmRecievable& w) {
             Line(w, 1, test);
             Line(w, 2, test);
         }, nullptr, "Please double-check list for duplicate items."},
        {"the verification answered No", [&](frmRecievable& w) { Line(w, 1, test); },
         [&] { prompts_.Answer(ui::Answer::No); }, nullptr},
        {"the sign-in abandoned", [&](frmRecievable& w) { Line(w, 1, test); },
         [&] {
             prompts_.Answer(ui::Answer::Yes);
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             prompts_.Answer(ui::Answer::No);
         },
         "Selected charge(s) will not be saved! \nAre you sure you want to save this Charge(s)?"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
        k.type(w);
        const QStringList before = Cells(w);
        prompts_.Clear();
        if (k.answers)
            k.answers();
        w.Command1[0]->click();
        if (k.message) {
            EXPECT_EQ(prompts_.LastText(), QString::fromUtf8(k.message));
        }
        EXPECT_EQ(Cells(w), before);
        EXPECT_EQ(Counter(), "100");
        EXPECT_EQ(SlipRows(kLateAdmission), 0);
        EXPECT_EQ(LateCharges(kLateAdmission), 1);
        EXPECT_TRUE(w.LastSlipNumber().isEmpty());
        Exec(QStringLiteral("DELETE FROM BILLING..tbARInvoice WHERE IdNum = ?"), {kLateAdmission});
        delete &w;
    }
}

// A fault at any step of the posting, the counter's own included, leaves nothing: the counter, the buffer, the
// charges, the stock card and the late-charges flag as they were, the grid as typed, and the next save draws again.
TEST_F(ReceivablePost, AFaultAtAnyStepLeavesNothingAndTheGridAsTyped)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}, {"isMarkUp", 1}});
    struct Case {
        const char* database;
        const char* table;
        const char* event;
    };
    const Case cases[] = {
        {"PATIENT_DATA", "tbERChargeSlip", "UPDATE"},     {"PATIENT_DATA", "tbERChargePrint", "INSERT"},
        {"BILLING", "tbBillDailyBill", "INSERT"},         {"INVENTORY", "tbInvStockcard", "INSERT"},
        {"PATIENT_DATA", "tbPatient", "UPDATE"},          {"STATION", "tbNurseOxygenMonitoring", "INSERT"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
        TypeSlip(w);
        const QStringList before = Cells(w);
        Refuse(QString::fromLatin1(k.database), QString::fromLatin1(k.table), QString::fromLatin1(k.event));
        prompts_.Clear();
        core::CurrentReport.reset();
        Post(w);
        DropTriggers();
        EXPECT_TRUE(w.LastSlipNumber().isEmpty());
        EXPECT_EQ(Cells(w), before);
        EXPECT_EQ(Counter(), "100");
        EXPECT_EQ(SlipRows(kLateAdmission), 0);
        EXPECT_EQ(LateCharges(kLateAdmission), 1);
        EXPECT_FALSE(core::SlipNumberDrawn);
        EXPECT_FALSE(core::CurrentReport);
        delete &w;
    }
}

TEST_F(ReceivablePost, WithoutACounterRowNothingIsPostedOrPrinted)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    TypeSlip(w);
    const QStringList before = Cells(w);
    core::CurrentReport.reset();
    Post(w);
    EXPECT_TRUE(prompts_.LastText().contains("no charge-slip counter")) << prompts_.LastText().toStdString();
    EXPECT_EQ(Cells(w), before);
    EXPECT_EQ(SlipRows(kLateAdmission), 0);
    EXPECT_EQ(LateCharges(kLateAdmission), 1);
    EXPECT_FALSE(core::CurrentReport);
}

TEST_F(ReceivablePost, DuplicateTestLooksForEachKeyInsideTheJoinedKeys)
{
    struct Case {
        const char* name;
        std::vector<GridLine> lines;
        bool duplicate;
    };
    const Case cases[] = {
        {"same department, code and description", {{"LB", "LB001", "CBC"}, {"LB", "LB001", "CBC"}}, true},
        {"the same code under two departments", {{"LB", "X1", "CBC"}, {"XR", "X1", "CBC"}}, false},
        {"descriptions differing in letter case", {{"LB", "LB001", "CBC"}, {"LB", "LB001", "cbc"}}, false},
        {"a key inside a longer key", {{"LB", "1", "A"}, {"XLB", "1", "AB"}}, true},
        {"a blank row beside the empty last row", {{"LB", "LB001", "CBC"}, {"", "", ""}}, false},
    };
    frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        w.mshflexEntry->setRows(2);
        for (int i = 0; i < int(k.lines.size()); ++i)
            Line(w, i + 1, k.lines[std::size_t(i)]);
        EXPECT_EQ(w.Check_DuplicateRows(), k.duplicate);
    }
}

} // namespace
