// The post of a charge slip: every complete row under one new slip number, in one transaction with the print
// buffer, the charges, the oxygen log, the heart-station row, the unused package items and the HMO number; the
// refusals before anything is written; the slip printed from its own buffer lines.

#include "ChargeWindowFixture.h"

#include "core/modCharging.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "platform/vb/DateTime.h"

#include <QAbstractItemModel>
#include <QLabel>

namespace {

using charging::frmCharge;
using testsupport::GridLine;
using testsupport::kHosp;
using testsupport::kVisit;
namespace cg = charging::cg;

class ChargePost : public testsupport::ChargeWindowTest {
protected:
    // Two services (one with a mark-up and an AR code), one stock line, one oxygen line read from a tank.
    void TypeSlip(frmCharge& w)
    {
        Line(w, 1, {"ER", "5914", "ER FEE", "1", "500", "500", "", "AR-ER", "", "", "", "", "", "10%"});
        Line(w, 2, {"CS", "S100", "SYRINGE 5CC", "2", "15", "30", "21"});
        Line(w, 3, {"OX", "OX01", "OXYGEN", "150", "0.4", "60", "", "", "1", "1500", "1350", "7"});
    }
};

TEST_F(ChargePost, PostWritesEveryRowUnderOneSlipAndPrintsItsOwnBufferLines)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    // C100T is already used in billing: the draw passes over it. Another station's slip waits in the buffer.
    Exec(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (HospNum, IdNum, RevenueID, ItemID, RefNum, Quantity, "
                        "Amount) VALUES ('X', 'X', 'ER', 'X', 'C100T', 1, 1)"));
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERChargePrint (SlipNumber, ItemID, Description, Quantity, Amount, "
                        "RevenueID, PrintDate) VALUES ('C555T', 'P9', 'OTHER STATION', 1, 9, 'PH', GETDATE())"));
    frmCharge& w = OpenWindow();
    TypeSlip(w);
    Post(w);

    ASSERT_EQ(w.LastSlipNumber(), "C101T") << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Counter(), "102");
    EXPECT_FALSE(core::SlipNumberDrawn);
    // The services and the oxygen as bill lines of the out-patient visit, with the values the slip gave them.
    const db::Recordset bill = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RevenueID, ItemID, Quantity, Amount, RefNum, StationID, RoomID, ARCode, MarkUp, UserID "
                       "FROM BILLING..tbBillOPDailyOut WHERE IdNum = ? AND RefNum = 'C101T' ORDER BY BillID"),
        {kVisit});
    ASSERT_EQ(bill.RecordCount(), 2);
    EXPECT_EQ(bill.Text(QStringLiteral("ItemID")), "5914");
    EXPECT_EQ(bill.Value(QStringLiteral("Amount")).toDouble(), 500);
    EXPECT_EQ(bill.Text(QStringLiteral("StationID")), "ER");
    EXPECT_EQ(bill.Text(QStringLiteral("RoomID")), "ER-3");
    EXPECT_EQ(bill.Text(QStringLiteral("ARCode")), "AR-ER");
    EXPECT_EQ(bill.Value(QStringLiteral("MarkUp")).toDouble(), 10);
    EXPECT_EQ(bill.Text(QStringLiteral("UserID")), "NURSE1");
    EXPECT_EQ(doctorAsked, 1);
    // The oxygen log of the tank line.
    const db::Recordset oxygen = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RefNum, InitialReading, LastReading, TankNo, Amount FROM STATION..tbNurseOxygenMonitoring "
                       "WHERE IdNum = ?"),
        {kVisit});
    ASSERT_EQ(oxygen.RecordCount(), 1);
    EXPECT_EQ(oxygen.Text(QStringLiteral("RefNum")), "C101T");
    EXPECT_EQ(oxygen.Value(QStringLiteral("InitialReading")).toDouble(), 1500);
    EXPECT_EQ(oxygen.Value(QStringLiteral("TankNo")).toInt(), 7);
    // The stock line as one issue of the item library's stock card, under the slip.
    const db::Recordset card = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT ItemId, Quantity, Amount, LocationID, ISNULL(PackageID, '') AS PackageID "
                       "FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum = 'C101T'"),
        {kVisit});
    ASSERT_EQ(card.RecordCount(), 1);
    EXPECT_EQ(card.Text(QStringLiteral("ItemId")), "S100");
    EXPECT_EQ(card.Value(QStringLiteral("Quantity")).toDouble(), 2);
    EXPECT_EQ(card.Value(QStringLiteral("Amount")).toDouble(), 30);
    EXPECT_EQ(card.Text(QStringLiteral("LocationID")), "21");
    EXPECT_EQ(card.Text(QStringLiteral("PackageID")), "");
    // The buffer: every posted line under its slip; the other station's slip untouched.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = 'C101T'")), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint WHERE SlipNumber = 'C555T'")), 1);

    // The slip: the blank form (the pre-printed one is hidden), its parameters, only its own lines.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Charge_Slip_BlankForm.RPT"));
    ASSERT_EQ(core::CurrentReport->ParameterCount(), 19);
    const auto param = [](int i) { return core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString(); };
    EXPECT_EQ(param(0), "C101T");
    EXPECT_EQ(param(3), "34 / M");
    EXPECT_EQ(param(7), kVisit);
    EXPECT_EQ(param(13), "(NURSE1) " + core::ValidatedUserName);
    EXPECT_EQ(param(15), "ORIGINAL COPY");
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_TRUE(texts.contains("ER FEE"));
    EXPECT_FALSE(texts.contains("OTHER STATION"));

    // The grid is cleared after the post; the posted list shows the new lines.
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
    EXPECT_TRUE(w.mshflexList->isEnabled());
    QStringList listed;
    for (int r = 1; r < w.mshflexList->Rows(); ++r)
        listed << w.mshflexList->TextMatrix(r, charging::pl::ItemCode);
    EXPECT_TRUE(listed.contains("5914"));
    EXPECT_TRUE(listed.contains("OX01"));
    EXPECT_TRUE(w.Command1[0]->isEnabled());
}

// Nothing is written before every check has passed, and the grid stays as typed.
// The reload after a post fills the posted list and empties the entry grid each in one pass: the views hear of each
// grid's cells once (a fill cell by cell told them of every cell, and repainted as often), and the list shows every
// posted line, the lines of one slip with one date and user.
TEST_F(ChargePost, TheReloadAfterAPostFillsEachGridInOnePass)
{
    frmCharge& w = OpenWindow();
    TypeSlip(w);
    int listChanges = 0, entryChanges = 0;
    QObject::connect(w.mshflexList->model(), &QAbstractItemModel::dataChanged, [&] { ++listChanges; });
    QObject::connect(w.mshflexEntry->model(), &QAbstractItemModel::dataChanged, [&] { ++entryChanges; });
    Post(w);

    ASSERT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(listChanges, 1);
    EXPECT_LE(entryChanges, 1);
    const ui::FlexGrid* l = w.mshflexList;
    ASSERT_EQ(l->Rows(), 4);
    QStringList items;
    for (int r = 1; r < l->Rows(); ++r) {
        items << l->TextMatrix(r, charging::pl::ItemCode).trimmed();
        EXPECT_EQ(l->TextMatrix(r, charging::pl::ChargeSlip).trimmed(), "C100T");
        EXPECT_EQ(l->TextMatrix(r, charging::pl::TransDate), l->TextMatrix(1, charging::pl::TransDate));
        EXPECT_EQ(l->TextMatrix(r, charging::pl::User), l->TextMatrix(1, charging::pl::User));
    }
    items.sort();
    EXPECT_EQ(items, QStringList({"5914", "OX01", "S100"}));
    EXPECT_TRUE(vb::IsDate(l->TextMatrix(1, charging::pl::TransDate)));
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::Number), "1");
    EXPECT_EQ(w.mshflexEntry->TextMatrix(0, cg::DeptCode), "Dept.Code");
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
}

TEST_F(ChargePost, RefusalsBeforeThePostWriteNothingAndKeepTheGrid)
{
    struct Case {
        const char* name;
        std::function<void(frmCharge&)> type;
        std::function<void()> answers; // after the window's own questions are queued
        const char* message;           // the last message; nullptr: none expected beyond the questions
    };
    const GridLine fee{"ER", "5914", "ER FEE", "1", "500", "500"};
    const GridLine syringe{"CS", "S100", "SYRINGE 5CC", "2", "15", "30", "21"};
    const Case cases[] = {
        {"one entry row", [&](frmCharge& w) {
             Line(w, 1, fee);
             w.mshflexEntry->setRows(2);
         }, nullptr, "Can't save a blank data! Please enter charges first."},
        {"a row without quantity", [&](frmCharge& w) {
             Line(w, 1, fee);
             Line(w, 2, {"CS", "S100", "SYRINGE 5CC", "", "15", ""});
         }, nullptr, "Please enter quantity to request for SYRINGE 5CC."},
        {"an incomplete row with data", [&](frmCharge& w) {
             Line(w, 1, fee);
             Line(w, 2, {"CS", "S100", "SYRINGE 5CC", "2", "0", "0", "21"});
         }, nullptr, "Row 2 (SYRINGE 5CC) is not complete. Please complete or delete it before saving."},
        {"duplicate rows", [&](frmCharge& w) {
             Line(w, 1, fee);
             Line(w, 2, fee);
         }, nullptr, "Please double-check list for duplicate items."},
        {"verification answered No", [&](frmCharge& w) {
             Line(w, 1, fee);
             Line(w, 2, syringe);
         }, [this] { prompts_.Answer(ui::Answer::No); }, nullptr},
        {"sign-in cancelled, then No", [&](frmCharge& w) {
             Line(w, 1, fee);
             Line(w, 2, syringe);
         }, [this] {
             prompts_.Answer(ui::Answer::Yes);
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             prompts_.Answer(ui::Answer::No);
         }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_.Clear();
        frmCharge& w = OpenWindow();
        c.type(w);
        const QStringList typed = Cells(w);
        if (c.answers)
            c.answers();
        w.Command1[0]->click();
        if (c.message)
            EXPECT_EQ(prompts_.LastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(BillLines(), 0);
        EXPECT_EQ(Counter(), "100");
        EXPECT_EQ(Cells(w), typed);
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        delete &w;
    }
}

// A fault at any step of the post leaves nothing written: no number drawn, no buffer line, no charge, no log, no
// number stored for the visit; the grid keeps every row and the next post can go ahead.
TEST_F(ChargePost, AFaultAtEachPostingStepLeavesNothingAndTheGridAsTyped)
{
    Hospital({{"clientname", ""}, {"isMarkUp", 1}, {"IsShowAmount", 1}});
    Parameter(QStringLiteral("ShowApprovalNo"), QStringLiteral("1"));
    Exec(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, "
                        "SectionID) VALUES ('ER', 'ECG1', 'ECG', 'HS')"));
    struct Step {
        const char* database;
        const char* table;
        const char* event;
    };
    const Step steps[] = {
        {"PATIENT_DATA", "tbERChargeSlip", "UPDATE"},
        {"PATIENT_DATA", "tbERChargePrint", "INSERT"},
        {"BILLING", "tbBillOPDailyOut", "INSERT"},
        {"STATION", "tbNurseOxygenMonitoring", "INSERT"},
        {"Cardio", "tbHrtERMasterfile", "INSERT"},
        {"STATION", "tbNursePackageItemsUnused", "INSERT"},
        {"PATIENT_DATA", "tbOutPatient", "UPDATE"},
    };
    const auto type = [this](frmCharge& w) {
        Line(w, 1, {"ER", "ECG1", "ECG", "1", "300", "300"});
        Line(w, 2, {"CS", "S100", "SYRINGE 5CC", "2", "15", "30", "21"});
        Line(w, 3, {"OX", "OX01", "OXYGEN", "150", "0.4", "60", "", "", "1", "1500", "1350", "7", "PK1"});
        // The package's item left out of the slip.
        w.mshflexPackageItems->setRows(2);
        w.mshflexPackageItems->setCols(8);
        for (const auto& [col, text] : std::vector<std::pair<int, QString>>{
                 {1, "CS"}, {2, "S200"}, {4, "1"}, {5, "20"}, {6, "21"}, {7, "PK1"}})
            w.mshflexPackageItems->setTextMatrix(1, col, text);
    };
    const auto written = [this] {
        return QStringList{
            Counter(),
            Scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERChargePrint")),
            Scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut")),
            Scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring")),
            Scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtERMasterfile")),
            Scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNursePackageItemsUnused")),
            Scalar(QStringLiteral("SELECT ISNULL(HMOApprovalNum, '') FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?"),
                   {kVisit}),
        };
    };
    const QStringList before = written();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.table);
        prompts_.Clear();
        frmCharge& w = OpenWindow();
        type(w);
        const QStringList typed = Cells(w);
        Refuse(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.event));
        prompts_.AnswerInput(QStringLiteral("APP-77"));
        Post(w);
        DropTriggers();
        EXPECT_TRUE(prompts_.LastText().contains("refused")) << prompts_.LastText().toStdString();
        EXPECT_EQ(written(), before);
        EXPECT_EQ(Cells(w), typed);
        EXPECT_FALSE(core::SlipNumberDrawn);
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        delete &w;
    }

    // Without the faults the same slip posts everything.
    prompts_.Clear();
    frmCharge& w = OpenWindow();
    type(w);
    prompts_.AnswerInput(QStringLiteral("APP-77"));
    Post(w);
    EXPECT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
    const QStringList after = written();
    EXPECT_EQ(after[0], "101");
    EXPECT_EQ(after[1].toInt(), before[1].toInt() + 3); // every posted line of the slip
    EXPECT_EQ(after[3].toInt(), before[3].toInt() + 1);
    EXPECT_EQ(after[4].toInt(), before[4].toInt() + 1);
    EXPECT_EQ(after[5].toInt(), before[5].toInt() + 1);
    EXPECT_EQ(after[6], "APP-77");
}

// The slip printed at the post holds every posted line, services and stock alike, with the posted total, and its
// reprint shows the same lines.
TEST_F(ChargePost, ThePrintedSlipHoldsEveryPostedLineAndTheReprintTheSame)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, DrugName) VALUES ('S100', 'IV CANNULA')"));
    frmCharge& w = OpenWindow();
    Line(w, 1, {"LB", "NEB1", "NEBULIZATION", "1", "400", "400"});
    Line(w, 2, {"LB", "SUT1", "SUTURING", "1", "760", "760"});
    Line(w, 3, {"CS", "S100", "IV CANNULA", "2", "65", "130", "21"});
    Post(w);
    const QString slip = w.LastSlipNumber();
    ASSERT_FALSE(slip.isEmpty()) << prompts_.Texts().join(" | ").toStdString();

    const auto printLines = [&] {
        QStringList lines;
        const db::Recordset rs = session_.Conn().OpenRecordset(
            QStringLiteral("SELECT ItemID, Description, Quantity, Amount FROM PATIENT_DATA..tbERChargePrint "
                           "WHERE SlipNumber = ? ORDER BY ItemID"),
            {slip});
        for (const auto& row : rs.Rows())
            lines << QStringLiteral("%1 %2 %3 %4").arg(row[0].toString(), row[1].toString())
                         .arg(row[2].toDouble()).arg(row[3].toDouble());
        return lines;
    };
    const QStringList posted{"NEB1 NEBULIZATION 1 400", "S100 IV CANNULA 2 130", "SUT1 SUTURING 1 760"};
    EXPECT_EQ(printLines(), posted);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SUM(Amount) FROM (SELECT Amount FROM BILLING..tbBillOPDailyOut WHERE "
                                    "RefNum = ? UNION ALL SELECT Amount FROM INVENTORY..tbInvStockcard WHERE RefNum = ?) x"),
                     {slip, slip})
                  .toDouble(),
              1290);
    ASSERT_TRUE(core::CurrentReport);
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    for (const char* description : {"NEBULIZATION", "SUTURING", "IV CANNULA"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(description))) << description;
    EXPECT_TRUE(texts.filter("1,290.00").size() + texts.filter("1290").size() > 0) << texts.join(" | ").toStdString();

    // The reprint of the same slip: the same lines.
    w.mshflexList->setRow(1);
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargePrint"));
    QueueSignIn();
    w.cmdOption[0]->setEnabled(true);
    w.cmdOption[0]->click();
    EXPECT_EQ(printLines(), posted);
}

TEST_F(ChargePost, WithoutACounterRowNothingIsPosted)
{
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
    frmCharge& w = OpenWindow();
    Line(w, 1, {"ER", "5914", "ER FEE", "1", "500", "500"});
    Post(w);
    EXPECT_TRUE(prompts_.LastText().contains("no charge-slip counter")) << prompts_.LastText().toStdString();
    EXPECT_EQ(BillLines(), 0);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::ItemCode), "5914");
}

// The draw passes over numbers already used, and gives up after a bounded run of them instead of looping.
TEST_F(ChargePost, TheDrawSkipsUsedNumbersAndItsSkipEnds)
{
    const QString bi = session_.Conn().SchemaName(QStringLiteral("BILLING"));
    session_.Conn().ExecuteNative(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 103) "
                       "INSERT INTO \"%1\".tbBillOPDailyOut (IdNum, RefNum) SELECT 'X', 'C' || i || 'T' FROM n")
            .arg(bi));
    EXPECT_EQ(core::DrawChargeSlipNumber(), "C104T");
    EXPECT_EQ(Counter(), "105");

    session_.Conn().ExecuteNative(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 105 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                       "INSERT INTO \"%1\".tbBillOPDailyOut (IdNum, RefNum) SELECT 'X', 'C' || i || 'T' FROM n")
            .arg(bi)
            .arg(105 + core::kChargeSlipSkips + 1));
    EXPECT_THROW(core::DrawChargeSlipNumber(), db::Error);
    EXPECT_EQ(Counter(), "105");
}

} // namespace

namespace {

// A line the database refuses (a description longer than its column) shows the error and loses nothing: the grid
// keeps every row as typed, nothing is posted, and the slip can be mended and posted.
TEST_F(ChargePost, ALineTheDatabaseRefusesKeepsTheSlipAsTyped)
{
    frmCharge& w = OpenWindow();
    Line(w, 1, {"ER", "5914", QString(150, u'X'), "1", "500", "500"});
    Line(w, 2, {"CS", "S100", "SYRINGE 5CC", "2", "15", "30", "21"});
    const QStringList typed = Cells(w);
    Post(w);
    EXPECT_TRUE(prompts_.LastText().contains("truncated")) << prompts_.LastText().toStdString();
    EXPECT_EQ(Cells(w), typed);
    EXPECT_EQ(Counter(), "100");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = 'S100'"),
                    {kVisit}),
              0);
    EXPECT_TRUE(w.Command1[0]->isEnabled());
    w.mshflexEntry->setTextMatrix(1, cg::Description, QStringLiteral("ER FEE"));
    prompts_.Clear();
    Post(w);
    EXPECT_EQ(w.LastSlipNumber(), "C100T") << prompts_.Texts().join(" | ").toStdString();
}

} // namespace
