// The save skeleton the charge-entry windows share: what can change while a window's questions and sign-in are open
// (the account closed or invoiced by billing, the stock taken by another station) is asked again inside the save's
// transaction; a changed answer writes nothing, draws no number, shows the check's own message and leaves the grid
// as typed. One table over the windows that guard their saves so.

#include "../receivables/ReceivableWindowFixture.h"

#include "assessments/AssessmentsState.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "charging/ChargeKit.h"
#include "core/modServices.h"

#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using namespace testsupport;
using charging::kit::ChargeWindow;

// A window of the family as the test drives it.
struct Opened {
    // The two pointers are borrowed from the open window, and CloseAll destroys that window, so an
    // Opened must not be used past the end of its case.
    ui::FlexGrid* grid = nullptr;
    QPushButton* save = nullptr;
    bool asks = true; // a question before the sign-in
    // Returns the number of the last slip or assessment the window posted. It holds the window
    // itself by reference or pointer, so it may be called only while that window is open.
    std::function<QString()> number;
};

class ChargeKitPost : public ReceivableWindowTest {
protected:
    void SetUp() override
    {
        ReceivableWindowTest::SetUp();
        // Comes before any Open, because the cash assessment is opened by its registered name.
        assessments::RegisterWindows();
        Hospital({{"clientname", ""}, {"AllowZeroOnHand", 1}, {"IsShowAmount", 1}});
        // Gives the assessment counter a known start: the test expects 50 again after each refused
        // save, so a number drawn by mistake would show.
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET AssessNum = '50'"));
    }
    void TearDown() override
    {
        // The windows go first, while their registrations and the base fixture's database are
        // still there.
        CloseAll();
        core::UnregisterWindow(core::windows::frmCashAssessment);
        core::UnregisterWindow(core::windows::frmAssessmentClinical);
        core::UnregisterWindow(core::windows::frmClinicalAssessmentRemarks);
        ReceivableWindowTest::TearDown();
    }

    // Closes whichever window a case opened, without being told which. Deleting a null pointer
    // does nothing, so it can run after each case and again in TearDown, provided the Open
    // functions return null once their window is gone.
    void CloseAll()
    {
        clinical_.reset();
        delete assessments::OpenCashAssessment();
        delete receivables::OpenReceivableWindow();
        delete charging::OpenChargeWindow();
    }

    // Opens one window on its visit and hands back what the test needs to drive it. The receivable
    // window stands on the late admission, the others on the visit the charge fixtures use.
    Opened Open(ChargeWindow window)
    {
        switch (window) {
        case ChargeWindow::Charge: {
            charging::frmCharge& w = OpenWindow();
            return {w.mshflexEntry, w.Command1[0], true, [&w] { return w.LastSlipNumber(); }};
        }
        case ChargeWindow::Receivable: {
            receivables::frmRecievable& w = OpenFor(kLateAdmissionHosp, kLateAdmission);
            return {w.mshflexEntry, w.Command1[0], true, [&w] { return w.LastSlipNumber(); }};
        }
        case ChargeWindow::CashAssessment: {
            // ShowWindow opens the window by name and returns no pointer here, so the form is
            // fetched afterwards through OpenCashAssessment.
            core::ShowWindow(core::windows::frmCashAssessment, ChartValues());
            assessments::frmCashAssessment* w = assessments::OpenCashAssessment();
            return {w->mshflexEntry, w->Command1[0], true, [w] { return w->LastAssessmentNumber(); }};
        }
        case ChargeWindow::ClinicalAssessment: {
            // This form is created by hand and not through the registry, so the fixture keeps it
            // alive in clinical_. It is loaded first, then given the chart values, then shown.
            clinical_ = std::make_unique<assessments::frmAssessmentClinical>();
            clinical_->Form_Load();
            clinical_->TakeValues(ChartValues());
            clinical_->show();
            assessments::frmAssessmentClinical* w = clinical_.get();
            // The false tells the test to queue no Yes answer: this save goes straight to the
            // sign-in.
            return {w->mshflexEntry, w->Command1[0], false, [w] { return w->LastAssessmentNumber(); }};
        }
        case ChargeWindow::WalkInAssessment:
            break;
        }
        // ADD_FAILURE does not leave the function, so an empty Opened follows, and the test's
        // check for a null grid stops there.
        ADD_FAILURE() << "no such window in the table";
        return {};
    }

    // A service and a stock line, keeping one open row below them.
    static void TypeLines(ui::FlexGrid* g, const QString& service, const QString& serviceItem)
    {
        // Row 0 is the heading, rows 1 and 2 take the lines, and row 3 is the open row.
        g->setRows(4);
        // The values stand in column order from column 0 through InvLocationID. The stock line
        // asks for 2 at 15, which makes 30, from location 21, where the test keeps its stock.
        const QStringList rows[] = {{"1", service, serviceItem, "SERVICE", "1", "350", "350", ""},
                                    {"2", "PH", "PH0003", "PARACETAMOL 500MG", "2", "15", "30", "21"}};
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col <= cg::InvLocationID; ++col)
                g->setTextMatrix(r + 1, col, rows[r][col]);
        g->setTextMatrix(3, cg::Number, QStringLiteral("3"));
    }
    // Flattens the whole grid, heading included, row by row, so that one comparison shows a
    // changed cell as well as an added or dropped row.
    static QStringList GridCells(const ui::FlexGrid* g)
    {
        QStringList cells;
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                cells << g->TextMatrix(r, c);
        return cells;
    }
    // Every row a save of either visit could have written.
    int Written()
    {
        // Only the difference between two calls matters, since the fixtures may have rows of their
        // own. The table name is put into the text because a bound parameter cannot stand for one.
        int rows = 0;
        for (const char* table : {"BILLING..tbBillOPDailyOut", "BILLING..tbBillDailyBill", "INVENTORY..tbInvStockcard",
                                  "BILLING..tbCashAssessment", "STATION..tbNurseOxygenMonitoring"})
            rows += Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IdNum IN (?, ?)").arg(QLatin1String(table)),
                          {kVisit, kLateAdmission});
        return rows;
    }

    // Owner of the clinical assessment window; the other windows are reached through their Open
    // functions.
    std::unique_ptr<assessments::frmAssessmentClinical> clinical_;
};

// Each case lets the first checks pass, changes one fact from a second connection while the
// sign-in is open, and expects the save to be refused with no trace.
TEST_F(ChargeKitPost, AnAnswerChangedMeanwhileIsCaughtInsideTheSaveOfEveryWindow)
{
    // The condition on the parameter is true for a visit that is not empty. It is there to use up
    // the visit number, which the loop binds to every statement, whether the statement needs it or
    // not.
    const char* const stockTaken = "UPDATE INVENTORY..tbInvOnHand SET OnHand = 1 WHERE ItemID = 'PH0003' AND ? <> ''";
    const char* const shortOfStock =
        "PARACETAMOL 500MG: Stock is not enough for the quantity entered. Remaining stock is: 1";
    struct Case {
        const char* name;
        ChargeWindow window;
        const char* meanwhile; // run by another station during the sign-in; ? is the window's visit
        const char* message;   // what the window shows (its start)
    };
    const Case cases[] = {
        {"charge: account closed", ChargeWindow::Charge,
         "UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum = ?",
         "The patient's account has already been closed. "},
        {"charge: stock taken", ChargeWindow::Charge, stockTaken, shortOfStock},
        {"receivable: invoiced", ChargeWindow::Receivable,
         "INSERT INTO BILLING..tbARInvoice (IdNum, InvoiceNum) VALUES (?, 'AR-9')",
         "Record indicates that the Patient's Account was already been invoiced ! \r\n Please contact Accounts "
         "Receivable Section."},
        {"receivable: stock taken", ChargeWindow::Receivable, stockTaken, shortOfStock},
        {"cash assessment: stock taken", ChargeWindow::CashAssessment, stockTaken, shortOfStock},
        {"clinical assessment: stock taken", ChargeWindow::ClinicalAssessment, stockTaken, shortOfStock},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const bool receivable = k.window == ChargeWindow::Receivable;
        const QString visit = receivable ? kLateAdmission : kVisit;
        // The cases share one database, so what an earlier case changed is undone first. Otherwise
        // the account closed in the first case would still refuse the second, which is about
        // stock.
        Exec(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = NULL WHERE IdNum = ?"), {kVisit});
        Exec(QStringLiteral("DELETE FROM BILLING..tbARInvoice WHERE IdNum = ?"), {kLateAdmission});
        Exec(QStringLiteral("DELETE FROM INVENTORY..tbInvOnHand WHERE ItemID = 'PH0003'"));
        // With 5 on hand the typed quantity of 2 passes at first; once the other station leaves 1,
        // the same line falls short.
        Exec(QStringLiteral("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'PH0003', 5)"));
        const int written = Written();
        prompts_.Clear();
        const Opened w = Open(k.window);
        ASSERT_NE(w.grid, nullptr);
        TypeLines(w.grid, receivable ? QStringLiteral("LB") : QStringLiteral("ER"),
                  receivable ? QStringLiteral("LB001") : QStringLiteral("5914"));
        // Taken after typing and before the save, as the state the refused save must leave behind.
        const QStringList typed = GridCells(w.grid);
        if (w.asks)
            prompts_.Answer(ui::Answer::Yes);
        // The statement runs on the other connection during the sign-in, after the early checks.
        // The lambda holds k and visit by reference, which holds because the click finishes within
        // this turn of the loop.
        QueueSignInAfter([&](db::Connection& other) { other.Execute(QString::fromLatin1(k.meanwhile), {visit}); });
        w.save->click();

        EXPECT_TRUE(prompts_.LastText().startsWith(QString::fromLatin1(k.message))) << prompts_.LastText().toStdString();
        EXPECT_TRUE(w.number().isEmpty());
        EXPECT_EQ(GridCells(w.grid), typed);
        EXPECT_EQ(Written(), written);
        // Both counters stand where they started, so the refusal used up neither a charge slip
        // number nor an assessment number.
        EXPECT_EQ(Counter(), "100");
        EXPECT_EQ(Scalar(QStringLiteral("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip")), "50");
        EXPECT_FALSE(core::SlipNumberDrawn);
        EXPECT_TRUE(w.save->isEnabled());
        if (receivable) {
            EXPECT_EQ(LateCharges(kLateAdmission), 1);
        }
        // The next case needs a fresh window. If an ASSERT leaves the loop before this line,
        // TearDown closes the window instead.
        CloseAll();
    }
}

} // namespace
