// The cash assessment window: the save under one "ER" number in one transaction with its lines, the oxygen log and
// the slip's own print-buffer lines; the refusals before anything is written; a fault at each step; the status list,
// the revoke and the reprint; rows typed for one patient never saved for another.

#include "test_cash_fixture.h"

#include "assessments/AssessmentsData.h"
#include "core/modReports.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "core/modValidation.h"
#include "chart/frmFinal.h"
#include "mainwindow/mdiERMenu.h"
#include "support/SmallScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include "platform/reports/Report.h"
#include "platform/reports/ReportPages.h"
#include "platform/vb/DateTime.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>

namespace {

using assessments::frmCashAssessment;
using testsupport::GridLine;
using testsupport::kHosp;
using testsupport::kVisit;
namespace cg = charging::cg;
namespace sl = assessments::sl;

// The steps these tests share on top of the fixture: typing a three-line assessment, and reading a
// parameter of the slip last printed. The tests type into the grid, queue answers for the prompts
// to come, press a button, then compare the database, the prompts and the grids.
class CashWindow : public testsupport::CashWindowTest {
protected:
    // A service, a stock line and an oxygen line read from a tank.
    void TypeAssessment(frmCashAssessment& w)
    {
        // Cells run department, code, description, quantity, price, amount: 1 x 310 = 310.
        CashLine(w, 1, {"ER", "5940", "NEBULIZATION", "1", "310", "310"});
        // 2 x 6 = 12. The seventh cell is the stock location, which an ER service line leaves out.
        CashLine(w, 2, {"PH", "PH0001", "BIOGESIC", "2", "6", "12", "20"});
        // The tank readings go with the quantity: 1500 - 1350 = 150. The save logs 1500 as the
        // initial reading.
        CashLine(w, 3, {"OX", "OX01", "OXYGEN", "150", "40", "60", "", "", "1", "1500", "1350", "7"});
    }
    QString Param(int i) const
    {
        // A missing report or parameter reads as an empty string instead of failing, so a test
        // that expects an empty parameter must first check the report and its parameter count.
        return core::CurrentReport ? core::CurrentReport->ParameterValue(i).value_or(QVariant()).toString() : QString();
    }
};

TEST_F(CashWindow, SaveWritesEveryRowUnderOneNumberAndPrintsTheAssessmentsOwnLines)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    // Another station's slip waits in the buffer.
    Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbERAssessPrint (AssessNum, ItemID, Description, Quantity, Amount, "
                        "PrintDate) VALUES ('ER0007', 'P9', 'OTHER STATION', 1, 9, GETDATE())"));
    frmCashAssessment& w = OpenCash();
    TypeAssessment(w);
    SaveCash(w);

    // An assertion, because the checks below look for ER50. On failure it shows the prompts, which
    // tell why the save was refused.
    ASSERT_EQ(w.LastAssessmentNumber(), "ER50") << prompts_.Texts().join(" | ").toStdString();
    // The counter holds the next number to give: it stood at 50, the save took ER50 and left 51.
    EXPECT_EQ(AssessCounter(), "51");
    // The flag is global and outlives the window, so it must be down again after a save that went
    // through as well as after one that failed.
    EXPECT_FALSE(core::SlipNumberDrawn);
    EXPECT_EQ(doctorAsked, 1); // a line of department ER
    const db::Recordset lines = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RevenueID, ItemID, Quantity, Amount, IdNum, HospNum, PatientName, UserID, "
                       "RequestDocCode, AssessLineID FROM BILLING..tbCashAssessment WHERE AssessNum = 'ER50' "
                       "ORDER BY AssessLineID"));
    // The fields below are read from the first record, the service line, because the query sorts
    // by AssessLineID.
    ASSERT_EQ(lines.RecordCount(), 3);
    EXPECT_EQ(lines.Text(QStringLiteral("ItemID")), "5940");
    EXPECT_EQ(lines.Value(QStringLiteral("Amount")).toDouble(), 310);
    EXPECT_EQ(lines.Text(QStringLiteral("IdNum")), kVisit);
    EXPECT_EQ(lines.Text(QStringLiteral("PatientName")), "SANTOS, JUAN REYES");
    EXPECT_EQ(lines.Text(QStringLiteral("UserID")), "NURSE1");
    EXPECT_EQ(lines.Text(QStringLiteral("RequestDocCode")), "D001");
    // Compared over the whole table, demo lines included: the revoke finds its line by
    // AssessLineID alone, so two lines sharing one would be revoked together.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(DISTINCT AssessLineID) FROM BILLING..tbCashAssessment")),
              Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment")));
    // Searched by visit, not by number, so a count of one also shows that the service and stock
    // lines wrote no oxygen log.
    const db::Recordset oxygen = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RefNum, InitialReading, TankNo, Amount FROM STATION..tbNurseOxygenMonitoring "
                       "WHERE IdNum = ?"),
        {kVisit});
    ASSERT_EQ(oxygen.RecordCount(), 1);
    EXPECT_EQ(oxygen.Text(QStringLiteral("RefNum")), "ER50");
    EXPECT_EQ(oxygen.Value(QStringLiteral("InitialReading")).toDouble(), 1500);

    // The slip: its 17 parameters, its own lines described from their catalogues.
    ASSERT_TRUE(core::CurrentReport);
    EXPECT_TRUE(core::CurrentReport->File().endsWith("Assessment_Slip_BlankForm.rpt"));
    // Checked before the values: Param gives an empty string for a parameter that does not exist,
    // and parameter 16 is expected to be empty.
    ASSERT_EQ(core::CurrentReport->ParameterCount(), 17);
    EXPECT_EQ(Param(0), "ER50");
    EXPECT_EQ(Param(1), "SANTOS, JUAN REYES");
    EXPECT_EQ(Param(3), "34 / M");
    EXPECT_EQ(Param(7), kVisit);
    // On a first print this names the user who signed in; on a reprint the same parameter names
    // the user of the old assessment.
    EXPECT_EQ(Param(13), "(NURSE1) " + core::ValidatedUserName);
    EXPECT_EQ(Param(14), core::ValidatedUserName);
    EXPECT_EQ(Param(15), "ORIGINAL COPY");
    EXPECT_EQ(Param(16), "");
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_TRUE(texts.contains("BIOGESIC"));
    EXPECT_TRUE(texts.contains("NEBULIZATION"));
    // The other station's line must stay off this slip and still be in the buffer afterwards: a
    // save picks its lines by number and may not empty the table.
    EXPECT_FALSE(texts.contains("OTHER STATION"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER0007'")), 1);

    // The grid is reset; the list shows the new lines, pending.
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
    const int row = ListRow(w, sl::AssessNum, QStringLiteral("ER50"));
    // Row 0 is the heading, so a row that was found is above 0.
    ASSERT_GT(row, 0);
    // A blank status means the line still waits for the cashier.
    EXPECT_TRUE(w.mshflexList->TextMatrix(row, sl::Status).trimmed().isEmpty());
}

// Another station takes the stock while this one is in the sign-in: the save asks the stock again inside its
// transaction, writes nothing, draws no number and keeps the grid as typed.
// The reload after a save fills the status list and empties the entry grid each in one pass: the views hear of each
// grid's cells once (a fill cell by cell told them of every cell), and the list shows every line saved, the lines of
// one assessment with one date and user.
TEST_F(CashWindow, TheReloadAfterASaveFillsEachGridInOnePass)
{
    frmCashAssessment& w = OpenCash();
    TypeAssessment(w);
    int listChanges = 0, entryChanges = 0;
    // Connected after the typing, so the counters see what the save does to the grids and not the
    // cells typed before it.
    QObject::connect(w.mshflexList->model(), &QAbstractItemModel::dataChanged, [&] { ++listChanges; });
    QObject::connect(w.mshflexEntry->model(), &QAbstractItemModel::dataChanged, [&] { ++entryChanges; });
    SaveCash(w);

    ASSERT_EQ(w.LastAssessmentNumber(), "ER50") << prompts_.Texts().join(" | ").toStdString();
    // Exactly one, since the list has to change to show the new lines. The entry grid may also
    // report none, because emptying it can reach the views through other model signals.
    EXPECT_EQ(listChanges, 1);
    EXPECT_LE(entryChanges, 1);
    const ui::FlexGrid* l = w.mshflexList;
    const int first = ListRow(w, assessments::sl::AssessNum, QStringLiteral("ER50"));
    ASSERT_GE(first, 1);
    QStringList items;
    for (int r = 1; r < l->Rows(); ++r) {
        // Column 0 numbers the rows from 1 without gaps, across the demo lines and the new ones
        // alike.
        EXPECT_EQ(l->TextMatrix(r, 0), QString::number(r));
        // The visit's older assessments are in the same list and have their own date and user.
        if (l->TextMatrix(r, assessments::sl::AssessNum).trimmed() != QLatin1String("ER50"))
            continue;
        items << l->TextMatrix(r, assessments::sl::ItemCode).trimmed();
        EXPECT_EQ(l->TextMatrix(r, assessments::sl::TransDate), l->TextMatrix(first, assessments::sl::TransDate));
        EXPECT_EQ(l->TextMatrix(r, assessments::sl::User), l->TextMatrix(first, assessments::sl::User));
    }
    // Sorted because the order in the list is not what is tested. Digits sort before letters, so
    // 5940 comes first.
    items.sort();
    EXPECT_EQ(items, QStringList({"5940", "OX01", "PH0001"}));
    // Without this the comparison of dates above would also pass on blank cells.
    EXPECT_TRUE(vb::IsDate(l->TextMatrix(first, assessments::sl::TransDate)));
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::Number), "1");
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
}

TEST_F(CashWindow, StockTakenDuringTheSignInIsCaughtInsideTheSave)
{
    Hospital({{"clientname", ""}, {"AllowZeroOnHand", 1}, {"IsShowAmount", 1}});
    // Cleared first so that the item has a single stock row: 5 on hand at location 21.
    Exec(QStringLiteral("DELETE FROM INVENTORY..tbInvOnHand WHERE ItemID = 'PH0003'"));
    Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'PH0003', 5)"));
    frmCashAssessment& w = OpenCash();
    // 2 of 5 is within the stock while the line is typed, so the refusal can come only from the
    // later check.
    CashLine(w, 1, {"PH", "PH0003", "PARACETAMOL 500MG", "2", "15", "30", "21"});
    const QStringList typed = CashCells(w);
    // Answers are used in the order the save asks: Yes to the verification, then the sign-in.
    prompts_.Answer(ui::Answer::Yes);
    // The callback writes over another connection before the sign-in completes. Stock falls from 5
    // to 1, so the 2 typed no longer fit and the message gives 1 as what remains.
    QueueSignInAfter([](db::Connection& other) {
        other.Execute(QStringLiteral("UPDATE INVENTORY..tbInvOnHand SET OnHand = 1 WHERE ItemID = 'PH0003'"));
    });
    w.Command1[0]->click();
    EXPECT_EQ(prompts_.LastText(), "PARACETAMOL 500MG: Stock is not enough for the quantity entered. Remaining stock is: 1");
    EXPECT_TRUE(w.LastAssessmentNumber().isEmpty());
    // The counter still at 50 shows that the refused save used up no number.
    EXPECT_EQ(AssessCounter(), "50");
    EXPECT_EQ(AssessLines(QStringLiteral("ER50")), 0);
    EXPECT_EQ(CashCells(w), typed);
}

TEST_F(CashWindow, ASaveThatIsRefusedWritesNothingAndKeepsTheGridAsTyped)
{
    // A complete line. Where a case puts it above a bad row, the refusal can come only from that
    // bad row.
    const GridLine fee{"ER", "5940", "NEBULIZATION", "1", "310", "310"};
    // One refusal: how the grid is typed, the answers to queue, and the message expected. Null
    // answers mean that the save must stop before it asks anything; a null message means the text
    // is not compared here.
    struct Case {
        const char* name;
        std::function<void(frmCashAssessment&)> type;
        std::function<void()> answers;
        const char* message;
    };
    const Case cases[] = {
        {"one empty row", [](frmCashAssessment&) {}, nullptr,
         "Can't save a blank charge! Please enter a charge first."},
        {"a row without quantity", [&](frmCashAssessment& w) {
             CashLine(w, 1, fee);
             CashLine(w, 2, {"PH", "PH0001", "BIOGESIC", "", "6", ""});
         }, nullptr, "Please enter quantity to request for BIOGESIC."},
        {"codes without description", [&](frmCashAssessment& w) {
             // The code and amounts are there but the description is not, and such a row counts as
             // blank.
             CashLine(w, 1, {"ER", "5940", "", "1", "310", "310"});
         }, nullptr, "Can't save a blank data. Please enter charges first."},
        {"an incomplete row with data", [&](frmCashAssessment& w) {
             CashLine(w, 1, fee);
             // The description is filled in but price and amount are 0, so the row is incomplete.
             // The message names it by grid row and description: row 2, FREE SERVICE.
             CashLine(w, 2, {"ER", "5960", "FREE SERVICE", "1", "0", "0"});
         }, nullptr, "Row 2 (FREE SERVICE) is not complete. Please complete or delete it before saving."},
        {"verification answered No", [&](frmCashAssessment& w) { CashLine(w, 1, fee); },
         [this] { prompts_.Answer(ui::Answer::No); }, nullptr},
        {"sign-in cancelled, then No", [&](frmCashAssessment& w) { CashLine(w, 1, fee); },
         [this] {
             // Three prompts in this order: Yes to the verification, the sign-in dialog cancelled,
             // then No to the question that follows a cancelled sign-in.
             prompts_.Answer(ui::Answer::Yes);
             prompts_.OnModal([](QDialog& d) { d.reject(); });
             prompts_.Answer(ui::Answer::No);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the last message of the previous case could satisfy this one.
        prompts_.Clear();
        frmCashAssessment& w = OpenCash();
        c.type(w);
        // Taken just before the click, so the comparison at the end covers the cells as the save
        // found them.
        const QStringList typed = CashCells(w);
        if (c.answers)
            c.answers();
        w.Command1[0]->click();
        if (c.message) {
            // The sign-in case is picked out by the start of its name, and its text comes from
            // core::Question. Renaming that case drops the check.
            EXPECT_EQ(prompts_.LastText(), QString::fromUtf8(c.message));
        } else if (c.answers && std::string(c.name).starts_with("sign-in")) {
            EXPECT_EQ(prompts_.LastText(), core::Question(core::UserGiveUp::CashAssessmentSave).Text());
        }
        // The counter stands at 50, so a number drawn by mistake would begin with ER5. The demo
        // assessments ER1001 to ER1003 do not match.
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum LIKE 'ER5%'")), 0);
        EXPECT_EQ(AssessCounter(), "50");
        EXPECT_EQ(CashCells(w), typed);
        // Deleted so that the next case opens a new window without the rows typed here.
        delete &w;
    }
}

// A fault at any step of the save leaves nothing written: no number drawn, no line, no oxygen log, no print-buffer
// line; the grid keeps every row, nothing prints, and the next save goes ahead.
TEST_F(CashWindow, AFaultAtEachSaveStepLeavesNothingAndTheGridAsTyped)
{
    // Slip printing is on, so the save also reaches the print-buffer step, and a missing slip
    // means that the fault stopped it.
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    // A table the save writes and the kind of write to refuse on it.
    struct Step {
        const char* database;
        const char* table;
        const char* event;
    };
    const Step steps[] = {
        {"PATIENT_DATA", "tbERChargeSlip", "UPDATE"},
        {"BILLING", "tbCashAssessment", "INSERT"},
        {"STATION", "tbNurseOxygenMonitoring", "INSERT"},
        {"PATIENT_DATA", "tbERAssessPrint", "INSERT"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.table);
        prompts_.Clear();
        // The last report is global. One left from an earlier print would look like a slip printed
        // by the failed save.
        core::CurrentReport.reset();
        frmCashAssessment& w = OpenCash();
        TypeAssessment(w);
        const QStringList typed = CashCells(w);
        // Set up after the typing, so the fault meets the save alone.
        Refuse(QString::fromLatin1(s.database), QString::fromLatin1(s.table), QString::fromLatin1(s.event));
        SaveCash(w);
        // Dropped at once, so each round has a single fault and the final save meets none.
        DropTriggers();
        EXPECT_TRUE(prompts_.LastText().contains("refused")) << prompts_.LastText().toStdString();
        // Back at 50 even when the fault comes after the number was drawn: the counter is rolled
        // back together with the lines.
        EXPECT_EQ(AssessCounter(), "50");
        EXPECT_EQ(AssessLines(QStringLiteral("ER50")), 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring WHERE RefNum = 'ER50'")), 0);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbERAssessPrint WHERE AssessNum = 'ER50'")), 0);
        EXPECT_FALSE(core::CurrentReport);
        EXPECT_FALSE(core::SlipNumberDrawn);
        EXPECT_EQ(CashCells(w), typed);
        delete &w;
    }
    frmCashAssessment& w = OpenCash();
    TypeAssessment(w);
    SaveCash(w);
    // After four failed saves the number is still ER50, so the failures left no gap in the
    // numbering.
    EXPECT_EQ(w.LastAssessmentNumber(), "ER50");
    EXPECT_EQ(AssessLines(QStringLiteral("ER50")), 3);
}

TEST_F(CashWindow, WithoutACounterRowTheSaveIsRefusedAndNothingPrints)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    Exec(QStringLiteral("DELETE FROM PATIENT_DATA..tbERChargeSlip"));
    core::CurrentReport.reset();
    frmCashAssessment& w = OpenCash();
    TypeAssessment(w);
    const QStringList typed = CashCells(w);
    SaveCash(w);
    EXPECT_TRUE(prompts_.LastText().contains("There is no assessment counter")) << prompts_.LastText().toStdString();
    // With no counter there is no telling which number a wrong save would use, so any ER number of
    // this visit counts except the three demo ones.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum LIKE 'ER%' "
                                   "AND IdNum = '000090001B' AND AssessNum NOT IN ('ER1001', 'ER1002', 'ER1003')")),
              0);
    EXPECT_FALSE(core::CurrentReport);
    EXPECT_FALSE(core::SlipNumberDrawn);
    EXPECT_TRUE(w.LastAssessmentNumber().isEmpty());
    EXPECT_EQ(CashCells(w), typed);
}

// The demo visit's lines: ER1001 waiting, ER1002 processed by the cashier, ER1003 revoked.
TEST_F(CashWindow, TheStatusListRefusesToRevokeAGivenOrRevokedLineAndRevokesAWaitingOne)
{
    Hospital({{"clientname", ""}, {"IsShowAmount", 1}, {"IsAllowEntryOfReasonForCancellation", 1}});
    frmCashAssessment& w = OpenCash();
    ASSERT_TRUE(w.mshflexList->isEnabled());
    EXPECT_TRUE(w.txtMessage->isHidden());
    // The row numbers are taken once and hold until the list is reloaded, which happens after the
    // successful revoke at the end.
    const int given = ListRow(w, sl::AssessNum, QStringLiteral("ER1002"));
    const int revoked = ListRow(w, sl::AssessNum, QStringLiteral("ER1003"));
    const int waiting = ListRow(w, sl::AssessNum, QStringLiteral("ER1001"));
    ASSERT_GT(given, 0);
    ASSERT_GT(revoked, 0);
    ASSERT_GT(waiting, 0);
    // The list shows the stored status P as Given.
    EXPECT_EQ(w.mshflexList->TextMatrix(given, sl::Status).trimmed(), "Given");
    EXPECT_EQ(w.mshflexList->TextMatrix(waiting, sl::Description).trimmed(), "NEBULIZATION");

    w.mshflexList->setRow(revoked);
    // setRow moves the selection without a mouse click, so the handler that sets the buttons is
    // called directly.
    w.mshflexList_Click();
    EXPECT_FALSE(w.cmdOption[1]->isEnabled());
    // The button is off for a revoked line, so Revoke is called directly to reach its own refusal.
    w.Revoke();
    EXPECT_EQ(prompts_.LastText(), "Can't revoke " + w.mshflexList->TextMatrix(revoked, sl::Description) +
                                       "! It is already been REVOKED.");
    w.mshflexList->setRow(given);
    w.mshflexList_Click();
    // The button stays on for a processed line; here the refusal comes from the click.
    EXPECT_TRUE(w.cmdOption[1]->isEnabled());
    w.cmdOption[1]->click();
    EXPECT_EQ(prompts_.LastText(), "Can't revoke " + w.mshflexList->TextMatrix(given, sl::Description) +
                                       "! It is already been PROCESSED BY the CASHIER.");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'ER1002' "
                                   "AND RecordStatus = 'P'")),
              1);

    w.mshflexList->setRow(waiting);
    // Read before the revoke, because the reload may move the line to another row. The key finds
    // it again in the database and in the list.
    const QString key = w.mshflexList->TextMatrix(waiting, sl::LineKey);
    const QString what = w.mshflexList->TextMatrix(waiting, sl::Description);
    // Supplies the sign-in and the reason for the revoke, which end up in RevokeBy and
    // RevokeRemarks.
    QueueCancelSignIn();
    w.cmdOption[1]->click();
    EXPECT_EQ(prompts_.LastText(), what + " successfully revoked.");
    const db::Recordset line = session_.Conn().OpenRecordset(
        QStringLiteral("SELECT RecordStatus, RevokeBy, RevokeRemarks FROM BILLING..tbCashAssessment WHERE AssessLineID = ?"),
        {key.toInt()});
    EXPECT_EQ(line.Text(0), "R");
    EXPECT_EQ(line.Text(1), "NURSE1");
    EXPECT_EQ(line.Text(2), "WRONG PATIENT");
    // The other line of the same assessment stays.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE AssessNum = 'ER1001' AND "
                                   "ISNULL(RecordStatus, '') = ''")),
              1);
    // Looked up by key: ER1001 has two lines, and the number alone could lead to the one still
    // waiting.
    EXPECT_EQ(w.mshflexList->TextMatrix(ListRow(w, sl::LineKey, key), sl::Status).trimmed(), "REVOKED");
}

// The cashier processes the line, or another station revokes it, while this station is in the revoke's sign-in: the
// status is read again inside the revoke's transaction and the line keeps what the other side wrote.
TEST_F(CashWindow, ALineProcessedOrRevokedDuringTheSignInIsNotRevoked)
{
    struct Case {
        const char* status;
        const char* message;
    } cases[] = {{"P", "! It is already been PROCESSED BY the CASHIER."}, {"R", "! It is already been REVOKED."}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        // Puts the lines of ER1001 back to waiting, since the round before left one of them
        // processed or revoked.
        Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = NULL WHERE AssessNum = 'ER1001'"));
        frmCashAssessment& w = OpenCash();
        // The window is not deleted between rounds, so the list is read again to show the status
        // just reset.
        w.Get_Assessments();
        const int waiting = ListRow(w, sl::AssessNum, QStringLiteral("ER1001"));
        ASSERT_GT(waiting, 0);
        w.mshflexList->setRow(waiting);
        w.mshflexList_Click();
        const QString key = w.mshflexList->TextMatrix(waiting, sl::LineKey);
        const QString what = w.mshflexList->TextMatrix(waiting, sl::Description);
        prompts_.Clear();
        // The other side's status is written after the row was chosen as waiting and before the
        // sign-in ends, so the list on screen is out of date when the revoke goes on.
        QueueSignInAfter([&](db::Connection& other) {
            other.Execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = ? WHERE AssessLineID = ?"),
                          {QString::fromLatin1(k.status), key.toInt()});
        });
        w.cmdOption[1]->click();
        EXPECT_EQ(prompts_.LastText(), "Can't revoke " + what + QString::fromLatin1(k.message));
        // Status and revoker are read together. With R the status alone would not tell who
        // revoked: "R/" is the other station's write, "R/NURSE1" would be this one's.
        EXPECT_EQ(Scalar(QStringLiteral("SELECT CONCAT(RecordStatus, '/', ISNULL(RevokeBy, '')) FROM "
                                        "BILLING..tbCashAssessment WHERE AssessLineID = ?"),
                         {key.toInt()}),
                  QString::fromLatin1(k.status) + "/");
    }
}

TEST_F(CashWindow, AReprintPrintsTheAssessmentsOwnPatientAndNeverARevokedAssessment)
{
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 1}, {"IsShowAmount", 1}});
    // The header shows the visit under another spelling of the name: the slip names the assessment's patient.
    frmCashAssessment& w = OpenCash(CashValues(kVisit, kHosp, QStringLiteral("SANTOS, J.")));
    const int waiting = ListRow(w, sl::AssessNum, QStringLiteral("ER1001"));
    ASSERT_GT(waiting, 0);
    w.mshflexList->setRow(waiting);
    w.mshflexList_Click();
    ASSERT_TRUE(w.cmdOption[0]->isEnabled());
    core::CurrentReport.reset();
    // A reprint asks for a sign-in but no verification, so no Yes is queued before it.
    QueueSignIn();
    w.cmdOption[0]->click();
    ASSERT_TRUE(core::CurrentReport) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Param(0), "ER1001");
    // The name stored with the assessment, not the "SANTOS, J." in the window's header.
    EXPECT_EQ(Param(1), "SANTOS, JUAN REYES");
    EXPECT_EQ(Param(2), kHosp);
    EXPECT_EQ(Param(7), kVisit);
    // The user who made the assessment, as the list shows it, not the one who signed in for the
    // reprint.
    EXPECT_EQ(Param(13), w.mshflexList->TextMatrix(waiting, sl::User).trimmed());
    EXPECT_EQ(Param(15), "REPRINTED COPY");
    const QStringList texts = core::CurrentReport->Render().AllTexts();
    EXPECT_TRUE(texts.contains("BIOGESIC"));

    // The revoked assessment: refused after the sign-in, nothing printed.
    const int revoked = ListRow(w, sl::AssessNum, QStringLiteral("ER1003"));
    w.mshflexList->setRow(revoked);
    w.mshflexList_Click();
    // The reprint above left its report here, so it is dropped before checking that the refused
    // one prints nothing.
    core::CurrentReport.reset();
    QueueSignIn();
    w.cmdOption[0]->click();
    EXPECT_EQ(prompts_.LastText(), "Can't reprint ER1003! It is already been REVOKED.");
    EXPECT_FALSE(core::CurrentReport);

    // Without slips the button stays off.
    Hospital({{"clientname", ""}, {"IsPrintChargeSlip", 0}, {"IsShowAmount", 1}});
    // The changed setting is loaded again, and the row is clicked again because the click handler
    // sets the button.
    core::LoadHospitalSettings();
    w.mshflexList_Click();
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
}

TEST_F(CashWindow, AVisitWithoutAssessmentsShowsTheNoticeAndADisabledList)
{
    // A visit with no cash assessment lines. The notice takes the list's place, and the buttons
    // that act on a chosen line stay off.
    frmCashAssessment& w = OpenCash(CashValues(QStringLiteral("000090003B"), QStringLiteral("00001006")));
    EXPECT_FALSE(w.txtMessage->isHidden());
    EXPECT_EQ(w.txtMessage->text(), "No Assessment Entered");
    EXPECT_FALSE(w.mshflexList->isEnabled());
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    EXPECT_FALSE(w.cmdOption[1]->isEnabled());
    EXPECT_TRUE(w.cmdCashCM->isHidden());
    EXPECT_FALSE(w.cmdCashCM->isEnabled());
}

TEST_F(CashWindow, RowsTypedForOnePatientAreNeverSavedForAnother)
{
    frmCashAssessment& w = OpenCash();
    CashLine(w, 1, {"ER", "5940", "NEBULIZATION", "1", "310", "310"});
    // A query reports the number of unsaved rows and whose they are, and leaves the window as it
    // is. The caller can then ask the user before it changes the patient.
    const core::WindowValues asked =
        core::ShowWindow(core::windows::frmCashAssessment, {{core::keys::Query, core::keys::UnsavedRows}});
    EXPECT_EQ(asked.value(core::keys::UnsavedRows).toInt(), 1);
    EXPECT_EQ(asked.value(core::keys::IdNum).toString(), kVisit);

    // Another patient without the word to clear: the window keeps its patient and its row.
    core::ShowWindow(core::windows::frmCashAssessment,
                     CashValues(QStringLiteral("000090003B"), QStringLiteral("00001006"), QStringLiteral("OTHER")));
    // Patient and row stay together: taking the new patient and keeping the row would charge one
    // patient's service to another.
    EXPECT_EQ(w.txtId->text(), kVisit);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(1, cg::ItemCode), "5940");
    // With it: the rows go and the new patient is taken.
    core::WindowValues values = CashValues(QStringLiteral("000090003B"), QStringLiteral("00001006"), QStringLiteral("OTHER"));
    // This flag alone lets the window drop rows that were typed but not saved.
    values.insert(core::keys::ClearUnsavedRows, true);
    core::ShowWindow(core::windows::frmCashAssessment, values);
    EXPECT_EQ(w.txtId->text(), "000090003B");
    // The text box and the visit data behind it must change together.
    EXPECT_EQ(w.Visit().IdNum, "000090003B");
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
    EXPECT_EQ(w.UnsavedRows(), 0);
    // A window that is not open holds nothing.
    delete &w;
    const core::WindowValues none =
        core::ShowWindow(core::windows::frmCashAssessment, {{core::keys::Query, core::keys::UnsavedRows}});
    EXPECT_EQ(none.value(core::keys::UnsavedRows).toInt(), 0);
}

TEST_F(CashWindow, IgnoreAllAndDeleteLeaveOneEmptyRowOrRenumberTheRest)
{
    frmCashAssessment& w = OpenCash();
    for (int row = 1; row <= 4; ++row)
        CashLine(w, row, {"ER", QString::number(5900 + row), "SERVICE", "1", "10", "10"});
    // Set to the number of the empty row below the four typed ones, so that the reset to 1 after
    // Ignore All can be seen.
    w.Entry().Entry().NextRowNo = 5;
    // Delete row 3 of 5 after the question.
    w.mshflexEntry->setRow(3);
    prompts_.Answer(ui::Answer::Yes);
    w.Command1[4]->click();
    EXPECT_EQ(prompts_.LastText(), "Are you sure to delete the request?");
    // The heading and four rows are left. The codes were 5901 to 5904, so with 5903 gone 5904
    // moves up to row 3, and the empty row is renumbered from 5 to 4.
    ASSERT_EQ(w.mshflexEntry->Rows(), 5);
    EXPECT_EQ(w.mshflexEntry->TextMatrix(3, cg::ItemCode), "5904");
    EXPECT_EQ(w.mshflexEntry->TextMatrix(4, cg::Number), "4");
    // Ignore All: one empty row, numbered afresh.
    w.Command1[1]->click();
    EXPECT_EQ(w.mshflexEntry->Rows(), 2);
    EXPECT_TRUE(w.mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
    EXPECT_EQ(w.Entry().Entry().NextRowNo, 1);
    // The cursor is back in the department column, where the next line starts.
    EXPECT_EQ(w.mshflexEntry->Col(), cg::DeptCode);
}

} // namespace

namespace {

using assessments::frmCashAssessment;
using testsupport::kHosp;
using testsupport::kVisit;
namespace cg = charging::cg;

// Adds nothing to the fixture; it groups the tests in which the window is opened from the chart or
// opens another window.
class CashWindowDoor : public testsupport::CashWindowTest {};

// The chart's door opens the window on the chart's visit; opened again for another patient while rows wait, the
// chart asks, and Yes clears them before the new patient is taken.
TEST_F(CashWindowDoor, TheChartsDoorOpensTheWindowAndAnotherPatientNeverGetsTheRowsTyped)
{
    Hospital({{"clientname", ""}, {"IsShowAmount", 1}, {"isAllowERCashIfPostCharge", 1}});
    core::LoadHospitalSettings();
    Rights(QStringLiteral("|1|3|9|22|26"));
    chart::frmFinal& chart = Open(kHosp, kVisit, 0, false);
    Settle();
    chart.procs.cmdNextPatient_Click(chart::frmFinal::DoorCashAssessment);
    // A null pointer means that the chart did not open the window; the prompts then show the
    // reason.
    frmCashAssessment* w = assessments::OpenCashAssessment();
    ASSERT_NE(w, nullptr) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(w->windowTitle(), "Cash Assessment Entry");
    EXPECT_EQ(w->txtId->text(), chart.txtId->text());
    EXPECT_EQ(w->txtPatient->text(), chart.txtPatient->text());
    EXPECT_EQ(w->lblDeptCode->text(), core::StationCode);
    EXPECT_GT(w->lvwDepartments->topLevelItemCount(), 0);
    CashLine(*w, 1, {"ER", "5940", "NEBULIZATION", "1", "310", "310"});

    // The same patient again: no question, the row stays.
    prompts_.Clear();
    chart.procs.cmdNextPatient_Click(chart::frmFinal::DoorCashAssessment);
    // Rows waiting for the patient already shown are no reason to ask.
    EXPECT_TRUE(prompts_.Texts().isEmpty()) << prompts_.Texts().join(" | ").toStdString();
    EXPECT_EQ(w->mshflexEntry->TextMatrix(1, cg::ItemCode), "5940");

    // The window now holds another visit's row: the chart's next launch asks; No keeps the window as it was.
    w->TakeValues({{core::keys::txtId, QStringLiteral("000090002B")}, {core::keys::txtPno, QStringLiteral("00001002")},
                   {core::keys::ClearUnsavedRows, true}});
    // The window was moved to visit 000090002B without the chart, so this row belongs to a visit
    // other than the chart's, and the chart's next launch is one for another patient.
    CashLine(*w, 1, {"ER", "5940", "NEBULIZATION", "1", "310", "310"});
    prompts_.Clear();
    prompts_.Answer(ui::Answer::No);
    chart.procs.cmdNextPatient_Click(chart::frmFinal::DoorCashAssessment);
    // The question names the visit whose rows would be lost, not the one the chart is on.
    EXPECT_TRUE(prompts_.LastText().contains("000090002B")) << prompts_.LastText().toStdString();
    EXPECT_EQ(w->txtId->text(), "000090002B");
    EXPECT_EQ(w->mshflexEntry->TextMatrix(1, cg::ItemCode), "5940");
    prompts_.Answer(ui::Answer::Yes);
    chart.procs.cmdNextPatient_Click(chart::frmFinal::DoorCashAssessment);
    EXPECT_EQ(w->txtId->text(), chart.txtId->text());
    EXPECT_TRUE(w->mshflexEntry->TextMatrix(1, cg::ItemCode).isEmpty());
}

// The hidden credit-memo button hands the visit, the patient and the chosen line's official receipt number over.
TEST_F(CashWindowDoor, TheCreditMemoButtonHandsOverTheLinesReceiptNumber)
{
    core::WindowValues handed;
    // A handler registered under the credit-memo window's name keeps the values it is given. It
    // refers to a local variable, so it is unregistered before the test ends.
    core::RegisterWindow(core::windows::frmCashCM, {[&](const core::WindowValues& v) {
                                                       handed = v;
                                                       return core::WindowValues{};
                                                   },
                                                   {}});
    frmCashAssessment& w = OpenCash();
    const int given = ListRow(w, assessments::sl::AssessNum, QStringLiteral("ER1002"));
    ASSERT_GT(given, 0);
    w.mshflexList->setRow(given);
    // Called directly because the button is hidden and cannot be clicked by a user.
    w.cmdCashCM_Click();
    core::UnregisterWindow(core::windows::frmCashCM);
    EXPECT_EQ(handed.value(core::keys::IdNum).toString(), kVisit);
    EXPECT_EQ(handed.value(core::keys::Patient).toString(), "SANTOS, JUAN REYES");
    // The receipt number belongs to the chosen line ER1002, which the cashier has processed.
    EXPECT_EQ(handed.value(core::keys::ORNumber).toString(), "OR0001002");
}

TEST(CashWindowScreenFit, TheWindowFitsA1366By768ScreenAt150Percent)
{
    // The filter names this suite and must follow if the suite is renamed. When the call returns
    // true the checks have run on the small screen, and there is nothing left to do here.
    if (testsupport::RanOnSmallScreen("CashWindowScreenFit.*"))
        return;
    testsupport::CoreSession session(true);
    ui::ScriptedPrompts prompts;
    // Declared after the prompts it installs, so it is destroyed before them.
    ui::ScopedPrompts scope(prompts);
    mainwindow::mdiERMenu main;
    main.show();
    // There is no fixture here, so the windows are registered by hand before ShowWindow can find
    // one by name.
    assessments::RegisterWindows();
    core::ShowWindow(core::windows::frmCashAssessment, testsupport::ChargeWindowTest::ChartValues());
    frmCashAssessment* w = assessments::OpenCashAssessment();
    ASSERT_TRUE(w);
    // Lets the pending show and layout events run; before that the sizes are not final.
    QApplication::processEvents();
    // In logical pixels: at 150 percent, 1366 by 768 leaves about 910 by 512, less what the
    // desktop keeps for itself.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* top = w->window();
    EXPECT_TRUE(area.contains(QRect(top->mapToGlobal(QPoint(0, 0)), top->size())));
    QWidget* controls[] = {w->mshflexEntry, w->mshflexList, w->lvwDepartments, w->Command1[0], w->Command1[2],
                           w->Command1[4], w->cmdOption[1], w->txtPatient};
    for (QWidget* control : controls) {
        // A layout short of room may squeeze a control to almost nothing while it still counts as
        // visible, hence a least size.
        EXPECT_GE(control->width(), 40) << control->objectName().toStdString();
        EXPECT_GE(control->height(), 15) << control->objectName().toStdString();
        const QRect shownAt(control->mapTo(top, QPoint(0, 0)), control->size());
        // Part of the control inside the window is enough here; it need not fit whole.
        EXPECT_TRUE(top->rect().intersects(shownAt)) << control->objectName().toStdString();
    }
    // The caption must fit in the button's width. The & that marks the shortcut key is not drawn,
    // so it is taken out before measuring: "&Save" is measured as "Save".
    for (QPushButton* button : w->Command1)
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
            << button->text().toStdString();
    // Deleted while the main window, the prompts and the session it was opened with still exist.
    delete w;
    core::UnregisterWindow(core::windows::frmCashAssessment);
}

} // namespace
