// The request status tab: the visit's processed, pending and resulted requests and its assessments as the chart
// shows them, the pending grid's tick column, and that a chart never shows another patient's rows.

#include "ChartFixture.h"

#include "chart/RequestStatusTab.h"
#include "core/SuiteComponents.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/ConnectionRegistry.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TickCell.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

using testsupport::ChartTest;
using F = chart::frmFinal;

namespace {

// Tests seed requests straight into the tables, let the chart's own loader fill the three grids,
// and compare the cells. The lists come through the global request component, so it and its
// connection have to be in place before a chart opens.
class RequestStatus : public ChartTest {
protected:
    RequestStatus() : ChartTest(true) {}
    void SetUp() override
    {
        // The session must be up before its connection can be registered, and the registration
        // stands before the component is made.
        ChartTest::SetUp();
        // The lists come through the program's request component, as at the station.
        registration_ = std::make_unique<components::ScopedConnectionRegistration>(session_.Conn());
        core::NurseRequests = std::make_shared<components::clsRequest>();
    }
    void TearDown() override
    {
        // The component goes first. The registration is released last and so stands throughout the
        // base's TearDown.
        core::NurseRequests.reset();
        ChartTest::TearDown();
        registration_.reset();
    }

    // Opens the chart and waits until its loader has run. The timer only fires from the event
    // loop, so events are processed between short sleeps. After five seconds it returns anyway,
    // and the test's own expectations then fail on unfilled lists.
    F& Load(const QString& hospNum, const QString& idNum, bool inPatientList = true)
    {
        F& chart = Open(hospNum, idNum, F::TabRequestStatus, inPatientList);
        QElapsedTimer waited;
        waited.start();
        while (chart.Timer1->isActive() && waited.elapsed() < 5000) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
        }
        return chart;
    }

    // A request of the admission 000060001 (patient 00001003).
    void Request(const QString& requestNum, const QString& description, const QVariant& status,
                 const QVariant& processDate = {}, const QVariant& resultDate = {}, const QString& dept = "LB")
    {
        // A null status makes the request pending. The names follow the dates: ProcessBy is set
        // only with a process date and ResultBy only with a result date, so a row can't have one
        // without the other. Quantity is 2 and the request time is fixed, which lets a test
        // compare whole rows.
        Exec(QStringLiteral("INSERT INTO STATION..TBNURSECOMMUNICATIONFILE (IDNUM, HospNum, RevenueID, ItemID, "
                            "Description, Quantity, RequestNum, RECORDSTATUS, RequestDate, RequestBy, Remarks, "
                            "ProcessBy, ProcessDate, ResultBy, ResultDate) VALUES ('000060001', '00001003', ?, 'IT1', "
                            "?, 2, ?, ?, '2024-03-07 14:05:09', 'NURSE1', 'STAT PLEASE', ?, ?, ?, ?)"),
             {dept, description, requestNum, status, processDate.isNull() ? QVariant() : QVariant("MT01"),
              processDate, resultDate.isNull() ? QVariant() : QVariant("MT02"), resultDate});
    }
    // The visit that the rows of Request belong to; tests using that visit add it before loading
    // the chart.
    void AddAdmission()
    {
        Exec(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AccountNum, AdmDate, RoomID) "
                            "VALUES ('000060001', '00001003', '00001003', '2024-03-07 08:00:00', '201')"));
    }

    // 0 is the processed list, 1 the pending one and 2 the results.
    static ui::FlexGrid& Grid(F& w, int index) { return *w.mshflexProcessed[std::size_t(index)]; }

    // Held by pointer so that it can be made after the session is up and released at a chosen
    // point of TearDown.
    std::unique_ptr<components::ScopedConnectionRegistration> registration_;
};

// One request for each way a row can be sorted: LB1 processed, LB2 with its own result date, LB3
// with a result only in the laboratory's table, XR1 pending with a null status, and US1 revoked.
TEST_F(RequestStatus, EachListShowsTheVisitsRequestsOfItsState)
{
    AddAdmission();
    Request("LB1", "CBC", "X", "2024-03-07 15:00:00");
    Request("LB2", "URINALYSIS", "X", "2024-03-07 15:10:00", "2024-03-07 16:30:00");
    Request("LB3", "FBS", "X", "2024-03-07 15:20:00");
    // LB3 has no result date on the request itself; this verified laboratory row alone must bring
    // it into the results list.
    Exec(QStringLiteral("INSERT INTO LABORATORY..tbLBResultMaster (RequestNum, IdNum, HospNum, LabExamID, Status, "
                        "VerifiedBy, VerifiedDate) VALUES ('LB3', '000060001', '00001003', 'LB011', 'V', 'PATH1', "
                        "'2024-03-07 17:00:00')"));
    Request("XR1", "CHEST PA", QVariant(), {}, {}, "XR");
    Request("US1", "WHOLE ABDOMEN", "R");

    F& w = Load("00001003", "000060001");
    ui::FlexGrid& processed = Grid(w, 0);
    ui::FlexGrid& pending = Grid(w, 1);
    ui::FlexGrid& results = Grid(w, 2);

    // Two rows are the header and XR1. The row count is asserted first because the cell checks
    // below make no sense without that row.
    ASSERT_EQ(pending.Rows(), 2);
    EXPECT_EQ(pending.Cols(), 13);
    EXPECT_EQ(pending.TextMatrix(1, 1), "CHEST PA");
    EXPECT_EQ(pending.TextMatrix(1, 3), "XR");
    EXPECT_EQ(pending.TextMatrix(1, 12), "XR1") << "the request number last";
    EXPECT_EQ(pending.TextMatrix(0, 12), "RequestNum");
    EXPECT_TRUE(pending.isEnabled());

    // Four rows are the header and LB1 to LB3. A request with a result stays in the processed
    // list, so LB2 and LB3 appear in both.
    ASSERT_EQ(processed.Rows(), 4) << "every processed request, the revoked one in no list";
    EXPECT_TRUE(processed.isEnabled());
    const QStringList row1 = {"CBC", "2", "LB", "03/07/2024 02:05:09 PM", "IT1", "NURSE1", "03/07/2024 03:00:00 PM",
                              "MT01", "", "", "STAT PLEASE"};
    // The expected values leave out column 0, hence c - 1. The stored 14:05:09 must show as
    // 02:05:09 PM, and columns 9 and 10 are empty because LB1 has no result.
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(processed.TextMatrix(1, c), row1[c - 1]) << c;
    EXPECT_EQ(processed.TextMatrix(0, 4), "REQUEST DATE/TIME");
    EXPECT_EQ(processed.TextMatrix(0, 11), "REMARKS");

    ASSERT_EQ(results.Rows(), 3) << "a department's result and a verified laboratory result";
    EXPECT_EQ(results.TextMatrix(1, 1), "URINALYSIS");
    EXPECT_EQ(results.TextMatrix(1, 9), "03/07/2024 04:30:00 PM");
    EXPECT_EQ(results.TextMatrix(1, 10), "MT02");
    // The name for LB3 is the one who verified the laboratory result, not a ResultBy of the
    // request.
    EXPECT_EQ(results.TextMatrix(2, 1), "FBS");
    EXPECT_EQ(results.TextMatrix(2, 10), "PATH1");

    EXPECT_TRUE(w.Part<chart::RequestStatusTab>()->HasPendingRequests());
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

// The loader's tick draws nothing of the chart while it fills the lists (a list drawn half filled, and drawn again
// at every step of the loading meter, is work thrown away): the chart is drawn once, after the tick, with every
// list full and the meter at its end.
TEST_F(RequestStatus, TheLoaderDrawsTheChartOnceItsListsAreFilled)
{
    AddAdmission();
    for (int i = 1; i <= 8; ++i)
        Request(QStringLiteral("LB%1").arg(i), QStringLiteral("EXAM %1").arg(i), "X", "2024-03-07 15:00:00");
    Request("XR1", "CHEST PA", QVariant(), {}, {}, "XR");

    // Open is used instead of Load, because Load would let the loader run before the counting
    // starts.
    F& w = Open("00001003", "000060001", F::TabRequestStatus);
    // With the timer stopped, the tick happens only when the test calls it, between installing the
    // filter and taking the first count.
    w.Timer1->stop();
    QCoreApplication::processEvents(); // the chart shows before its tick
    // An application-wide filter that counts paint events of the chart and of the widgets inside
    // it. It returns false, so the events still reach their widgets and drawing goes on as usual.
    struct PaintCount : QObject {
        QWidget* chart = nullptr;
        int painted = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            // isAncestorOf does not count a widget as its own ancestor, so the chart itself needs
            // the separate comparison.
            if (event->type() == QEvent::Paint && widget && (widget == chart || chart->isAncestorOf(widget)))
                ++painted;
            return false;
        }
    } count;
    // Set before the filter is installed, since eventFilter uses this pointer at the first paint
    // event.
    count.chart = &w;
    qApp->installEventFilter(&count);
    chart::Call(w.procs.Timer1_Timer);
    // Taken before events are processed again. Qt puts off ordinary update requests to the event
    // loop, so a count above 0 here would mean that something was drawn from within the tick.
    const int duringTheTick = count.painted;
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&count);

    EXPECT_EQ(duringTheTick, 0);
    EXPECT_GT(count.painted, 0) << "drawn after the tick";
    // The header and eight processed requests.
    EXPECT_EQ(Grid(w, 0).Rows(), 9);
    EXPECT_EQ(Grid(w, 1).TextMatrix(1, 1), "CHEST PA");
    EXPECT_EQ(w.ProgressBarMeter->value(), 100);
}

TEST_F(RequestStatus, EmptyListsShowTheirEmptyLayoutUntilRefreshFindsRows)
{
    AddAdmission();
    // Set before loading; the width of the amount column checked at the end depends on it.
    Hospital({{QStringLiteral("IsShowAmount"), 0}});
    F& w = Load("00001003", "000060001");
    auto* tab = w.Part<chart::RequestStatusTab>();
    ui::FlexGrid& processed = Grid(w, 0);
    ui::FlexGrid& pending = Grid(w, 1);

    // An empty list still has a blank row under its header, so Rows() is 2 just as with one
    // request. Emptiness shows in the blank cell, the disabled grid and HasPendingRequests.
    EXPECT_EQ(pending.Rows(), 2);
    EXPECT_EQ(pending.TextMatrix(1, 1), "");
    EXPECT_FALSE(pending.isEnabled());
    EXPECT_FALSE(tab->HasPendingRequests());
    for (ui::FlexGrid* grid : {&processed, &Grid(w, 2)}) {
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->Cols(), 6);
        // The empty layout has 6 columns and a header padded with 37 blanks; the filled one has 12
        // columns and the bare header text. Both are checked, so a refresh that fills rows without
        // changing the layout is noticed.
        EXPECT_EQ(grid->TextMatrix(0, 1), "ITEM DESCRIPTION" + QString(37, ' '));
        EXPECT_FALSE(grid->isEnabled());
    }
    // isHidden asks only for the widget's own state, so the result doesn't depend on whether the
    // window around it is on screen.
    EXPECT_FALSE(tab->txtMessage->isHidden());

    Request("LB1", "CBC", "X", "2024-03-07 15:00:00");
    // Both rows are added while the chart is open; it must pick them up only through the refresh
    // click below.
    Exec(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (AssessNum, IdNum, TransDate, RevenueID, ItemID, "
                        "Quantity, Amount, RecordStatus) VALUES ('AS1', '000060001', '2024-03-07 15:00:00', 'HS', "
                        "'HS001', 1, 600, 'P')"));
    w.cmdView[0]->click();
    EXPECT_EQ(processed.Cols(), 12);
    EXPECT_EQ(processed.TextMatrix(0, 1), "ITEM DESCRIPTION");
    EXPECT_EQ(processed.TextMatrix(1, 1), "CBC");
    EXPECT_TRUE(processed.isEnabled());
    EXPECT_TRUE(tab->txtMessage->isHidden());
    EXPECT_EQ(w.mshflexList->TextMatrix(1, 11), "Given");
    EXPECT_EQ(w.mshflexList->ColWidth(5), 0) << "amounts hidden while the hospital does not show them";
}

TEST_F(RequestStatus, PendingTickColumnFollowsMultiRevoke)
{
    AddAdmission();
    Request("LB1", "CBC", QVariant());
    Request("LB2", "FBS", QVariant());
    for (const bool on : {false, true}) {
        // The old setting is removed first, so each pass has just the value it stores.
        Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERMultiRevokePending'"));
        Parameter(QStringLiteral("ERMultiRevokePending"), on ? QStringLiteral("1") : QStringLiteral("0"));
        F& w = Load("00001003", "000060001");
        ui::FlexGrid& pending = Grid(w, 1);
        // The width of the check column is also added to the other widths: with 300 the
        // description gets 3300, with 1 it gets 3001. Column 7 stays hidden either way.
        const int col0 = on ? 300 : 1;
        EXPECT_EQ(pending.ColWidth(0), col0) << on;
        EXPECT_EQ(pending.ColWidth(1), col0 + 3000) << on;
        EXPECT_EQ(pending.ColWidth(4), col0 + 2000) << on;
        EXPECT_EQ(pending.ColWidth(11), col0 + 3000) << on;
        EXPECT_EQ(pending.ColWidth(7), 0) << on;
        EXPECT_EQ(!w.cmdRevoke->isHidden(), on);
        // With multi-revoke on each row starts with the empty mark "q"; with it off the column has
        // no text.
        for (int row = 1; row < pending.Rows(); ++row)
            EXPECT_EQ(pending.TextMatrix(row, 0), on ? "q" : "") << row;
        // Closes this pass's chart, so the next one opens a new chart under the other setting. w
        // must not be used after it.
        delete &w;
    }
}

// What the tick column draws: a check box, ticked or not, never the font character.
TEST(TickCell, DrawsTheMarksAsCheckBoxes)
{
    // Needs neither chart nor database: a bare grid of three marked rows under its header.
    ui::FlexGrid grid;
    grid.setRows(4);
    grid.setCols(2);
    grid.setColWidth(0, 300);
    ui::TickCellDelegate::Install(grid, 0);
    grid.setTextMatrix(1, 0, QString(ui::kTickEmpty));
    grid.setTextMatrix(2, 0, QString(ui::kTickTicked));
    grid.setTextMatrix(3, 0, QStringLiteral("q"));
    // Paints one cell into an image of its own with the given delegate, so that two marks, or two
    // delegates on the same mark, can be compared pixel by pixel.
    auto draw = [&](int row, QAbstractItemDelegate* delegate) {
        QImage image(40, 24, QImage::Format_ARGB32);
        // A new QImage has undefined contents; without the fill two images could differ where
        // nothing was drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.widget = &grid;
        option.font = grid.font();
        option.fontMetrics = grid.fontMetrics();
        delegate->paint(&painter, option, grid.model()->index(row, 0));
        return image;
    };
    QAbstractItemDelegate* tick = grid.itemDelegateForColumn(0);
    ASSERT_NE(tick, nullptr);
    // The ordinary delegate draws the cell's text as it is and serves as the picture the check box
    // must differ from.
    QStyledItemDelegate plain;
    EXPECT_NE(draw(1, tick), draw(2, tick)) << "an empty box and a ticked one differ";
    EXPECT_NE(draw(1, tick), draw(1, &plain)) << "the empty mark is not drawn as the letter";
    EXPECT_TRUE(ui::IsTicked(grid.TextMatrix(2, 0)));
}

TEST_F(RequestStatus, AnotherPatientsChartNeverShowsTheFirstPatientsRows)
{
    AddAdmission();
    Request("LB1", "CBC", "X", "2024-03-07 15:00:00");
    Request("XR1", "CHEST PA", QVariant(), {}, {}, "XR");
    F& first = Load("00001003", "000060001");
    // Makes sure the first patient's rows were really shown; otherwise their absence in the second
    // chart would prove nothing.
    ASSERT_EQ(Grid(first, 1).TextMatrix(1, 1), "CHEST PA");

    // The discharged ER visit 000090004B has a processed request of its own and nothing pending.
    F& second = Load("00001008", "000090004B", false);
    EXPECT_EQ(Grid(second, 1).TextMatrix(1, 1), "");
    EXPECT_FALSE(second.Part<chart::RequestStatusTab>()->HasPendingRequests());
    ASSERT_EQ(Grid(second, 0).Rows(), 2);
    EXPECT_EQ(Grid(second, 0).TextMatrix(1, 1), "FASTING BLOOD SUGAR");
    // Goes through all three lists, from column 0 but from row 1, as row 0 holds only headings.
    for (int g = 0; g < 3; ++g)
        for (int r = 1; r < Grid(second, g).Rows(); ++r)
            for (int c = 0; c < Grid(second, g).Cols(); ++c)
                EXPECT_FALSE(Grid(second, g).TextMatrix(r, c).contains("CBC") ||
                             Grid(second, g).TextMatrix(r, c).contains("CHEST PA"));
}

TEST_F(RequestStatus, RefreshShowsADatabaseErrorAndKeepsTheChartOpen)
{
    AddAdmission();
    Request("XR1", "CHEST PA", QVariant(), {}, {}, "XR");
    F& w = Load("00001003", "000060001");
    ASSERT_TRUE(prompts_.Shown().empty());
    // With its table renamed, the assessment query of the refresh fails. This is done after the
    // load, which has to succeed without a message first.
    Exec(QStringLiteral("ALTER TABLE BILLING..tbCashAssessment RENAME TO tbCashAssessmentAside"));
    w.cmdView[0]->click();
    ASSERT_EQ(prompts_.Texts().size(), 1) << "the error box";
    EXPECT_FALSE(w.Unloaded());
    EXPECT_EQ(Grid(w, 1).TextMatrix(1, 1), "CHEST PA") << "the lists rebuilt before the error keep their rows";
    // Puts the table back under its name for whatever still uses the database after this test.
    Exec(QStringLiteral("ALTER TABLE BILLING..tbCashAssessmentAside RENAME TO tbCashAssessment"));
}

// The discharge gate asks whether anything is pending; a pending request without a description leaves the grid's
// first cell empty all the same.
TEST_F(RequestStatus, PendingRequestWithoutDescriptionIsStillPending)
{
    AddAdmission();
    Request("LB1", "", QVariant());
    F& w = Load("00001003", "000060001");
    // The cell looks just like the one in an empty list, so the grid's text can't answer the
    // question below.
    EXPECT_EQ(Grid(w, 1).TextMatrix(1, 1), "");
    EXPECT_TRUE(w.Part<chart::RequestStatusTab>()->HasPendingRequests());
}

TEST_F(RequestStatus, DemoVisitsShowRowsInEveryList)
{
    // Uses a visit of the demo data, so nothing is seeded here; each of the three lists must
    // already have a described first row.
    F& w = Load("00001003", "000080001");
    EXPECT_NE(Grid(w, 0).TextMatrix(1, 1), "");
    EXPECT_NE(Grid(w, 1).TextMatrix(1, 1), "");
    EXPECT_NE(Grid(w, 2).TextMatrix(1, 1), "");
}

} // namespace
