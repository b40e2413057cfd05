// The spare chart the idle station makes ready for the next opening: the opening that takes it shows only its own
// visit, a spare of the other patient kind or of another sign-in is not used, and until it is taken the spare is no
// open chart.

#include "ChartFixture.h"

#include "core/OrderBasket.h"
#include "platform/login/clsCurrentuser.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/SortedCheckList.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using F = chart::frmFinal;

class SpareChart : public testsupport::ChartTest {
protected:
    SpareChart() : ChartTest(true) {}
    void TearDown() override
    {
        chart::DropSpareChart();
        ChartTest::TearDown();
    }

    // Waits for the spare the idle station makes.
    static F* WaitForSpare()
    {
        for (int waited = 0; waited < 5000 && !chart::SpareChartWindow(); waited += 10)
            QTest::qWait(10);
        return chart::SpareChartWindow();
    }

    // What the chart shows of its visit: the header, every cell of the three request lists and of the basket.
    static QStringList Shows(F& w)
    {
        QStringList shown{w.txtPno->text(), w.txtId->text(), w.txtPatient->text()};
        std::vector<ui::FlexGrid*> grids(w.mshflexProcessed.begin(), w.mshflexProcessed.begin() + 3);
        grids.push_back(w.mshflexOrders);
        for (ui::FlexGrid* grid : grids)
            for (int row = grid->FixedRows(); row < grid->Rows(); ++row)
                for (int col = 0; col < grid->Cols(); ++col)
                    if (const QString text = grid->TextMatrix(row, col); !text.isEmpty())
                        shown << text;
        return shown;
    }
};

TEST_F(SpareChart, TwoOpeningsInARowNeverShowTheFirstVisitsData)
{
    // After the station's start-up the spare is made once it is idle, for the kind the list shows.
    core::InOutPatient = QStringLiteral("O");
    core::StartWorkAhead();
    QPointer<F> spare = WaitForSpare();
    ASSERT_TRUE(spare);

    F& first = Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), F::TabRequestStatus, false);
    EXPECT_EQ(&first, spare.data()) << "the opening took the spare";
    EXPECT_EQ(chart::SpareChartWindow(), nullptr);
    Settle();
    const QStringList firstShows = Shows(first);
    ASSERT_EQ(firstShows.mid(0, 3), (QStringList{"00001001", "000090001B", "SANTOS, JUAN REYES"}));
    EXPECT_TRUE(firstShows.contains(QStringLiteral("SKULL APL")));
    first.mshflexOrders->setTextMatrix(1, 1, QStringLiteral("XR"));
    first.mshflexOrders->setTextMatrix(1, 2, QStringLiteral("CHEST PA IN THE FIRST BASKET"));
    first.lstListXray->setCurrentRow(0);
    delete &first;

    // The chart gone, the next spare comes once the station is idle.
    QPointer<F> next = WaitForSpare();
    ASSERT_TRUE(next);
    F& second = Open(QStringLiteral("00001002"), QStringLiteral("000090002B"), F::TabRequestStatus, false);
    EXPECT_EQ(&second, next.data());
    Settle();
    const QStringList secondShows = Shows(second);
    EXPECT_EQ(secondShows.mid(0, 3), (QStringList{"00001002", "000090002B", "SANTOS, MARIA CRUZ"}));
    EXPECT_TRUE(secondShows.contains(QStringLiteral("COMPLETE BLOOD COUNT")));
    for (const char* text : {"SKULL APL", "CHEST PA IN THE FIRST BASKET"})
        EXPECT_FALSE(secondShows.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(second.UnsentOrders());
    // Its load filled the catalogues the spare left empty.
    EXPECT_GT(second.lstListLaboratory->count(), 0);
    EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
}

TEST_F(SpareChart, ASpareOfTheOtherPatientKindOrOneClosedIsNotUsed)
{
    struct Case {
        const char* what;
        const char* listKind; // the list's option when the spare was made
        bool closed;          // closed since, as the program's exit closes every window
    };
    const Case cases[] = {{"of the in-patient list", "I", false}, {"closed", "O", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::InOutPatient = QString::fromLatin1(c.listKind);
        chart::MakeSpareChart();
        QPointer<F> spare = chart::SpareChartWindow();
        ASSERT_TRUE(spare);
        if (c.closed)
            spare->close();

        F& w = Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), F::TabRequests, false);
        EXPECT_NE(&w, spare.data());
        EXPECT_TRUE(spare.isNull()) << "the spare that does not fit goes";
        EXPECT_FALSE(w.InPatientList());
        EXPECT_FALSE(w.fraChiefComplaints->isHidden()) << "the out-patient's coded complaints";
        delete &w;
        chart::DropSpareChart();
    }
}

TEST_F(SpareChart, TheSpareGoesWithTheSignInItWasMadeIn)
{
    login::clsCurrentuser* const signedIn = core::CurrentUser;
    QPointer<F> spare;
    {
        login::clsCurrentuser other{login::ProgramSettings{}};
        core::CurrentUser = &other;
        chart::MakeSpareChart();
        spare = chart::SpareChartWindow();
        core::CurrentUser = signedIn;
        ASSERT_TRUE(spare);
    }
    EXPECT_TRUE(spare.isNull());
    EXPECT_EQ(chart::SpareChartWindow(), nullptr);

    // Nobody signed in: none is made.
    core::CurrentUser = nullptr;
    chart::MakeSpareChart();
    core::CurrentUser = signedIn;
    EXPECT_EQ(chart::SpareChartWindow(), nullptr);
}

TEST_F(SpareChart, TheSpareIsNoOpenChartAndTheChartOpensOnTheTabAskedWithTheFocusInside)
{
    // The main window's work area, where the chart opens maximised.
    QMainWindow main;
    auto* area = new QMdiArea();
    main.setCentralWidget(area);
    main.resize(1200, 800);
    main.show();
    core::MainForm = &main;
    const struct Restore {
        ~Restore() { core::MainForm = nullptr; }
    } restore;
    // The patient list, maximised in the work area.
    area->addSubWindow(new QWidget())->showMaximized();

    core::InOutPatient = QStringLiteral("O");
    chart::MakeSpareChart();
    QPointer<F> spare = chart::SpareChartWindow();
    ASSERT_TRUE(spare);
    EXPECT_EQ(chart::OpenChart(), nullptr);
    EXPECT_EQ(core::OpenWindow(core::windows::frmFinal), nullptr);
    EXPECT_EQ(core::OpenChartRequestEntry(), nullptr) << "the spare stands for no chart's request entry";
    EXPECT_FALSE(spare->isVisible());
    const QSize prepared = spare->size();
    EXPECT_EQ(spare->lstListLaboratory->count(), 0) << "the spare read no catalogue";

    // The windows the doors open are registered after the spare was made: the chart taking it enables them as a
    // new chart does.
    StandInDoorWindows();
    F& w = Open(QStringLiteral("00001001"), QStringLiteral("000090001B"), F::TabRequestStatus, false);
    ASSERT_EQ(&w, spare.data());
    EXPECT_EQ(chart::OpenChart(), &w);
    EXPECT_NE(core::OpenChartRequestEntry(), nullptr);
    EXPECT_TRUE(w.cmdNextPatient[F::DoorPharmacy]->isEnabled());
    EXPECT_TRUE(w.cmdNextPatient[F::DoorPostCharges]->isEnabled());
    EXPECT_FALSE(w.testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(w.isVisible());
    auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), area);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(w.size(), prepared) << "laid out ahead at the size it opens at";
    EXPECT_EQ(w.tabSSTab1->currentIndex(), F::TabRequestStatus);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    Settle();
    EXPECT_TRUE(w.isAncestorOf(QApplication::focusWidget()));

    // No spare is made beside an open chart.
    chart::MakeSpareChart();
    EXPECT_EQ(chart::SpareChartWindow(), nullptr);
}

} // namespace
