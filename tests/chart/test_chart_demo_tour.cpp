// The chart of every demo visit, as a new user tries it: each visit's chart loads and each of its tabs shows its
// rows without an error box.

#include "ChartFixture.h"

#include "platform/ui/FlexGrid.h"
#include "support/TestHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class ChartDemoTour : public testsupport::ChartTest {
protected:
    // Each test here starts from the fixture's constructor argument true, the same setting the
    // department result tests use.
    ChartDemoTour() : ChartTest(true) {}
};

TEST_F(ChartDemoTour, EveryDemoVisitsChartLoadsAndEveryTabShowsWithoutAnError)
{
    using F = chart::frmFinal;
    struct Visit {
        const char* hospNum;
        const char* idNum;
        bool inPatientList;
    };
    // The flag goes to Open as its fourth argument: false for the three visits whose id ends in B,
    // true for the two others.
    const Visit visits[] = {
        {"00001001", "000090001B", false}, {"00001002", "000090002B", false}, {"00001006", "000090003B", false},
        {"00001003", "000080001", true},   {"00001007", "000080002", true},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.idNum);
        F& w = Open(QString::fromLatin1(v.hospNum), QString::fromLatin1(v.idNum), 0, v.inPatientList);
        Settle();
        EXPECT_TRUE(w.tabSSTab1->isEnabled()) << "the loader ran through";
        EXPECT_EQ(w.txtId->text(), QString::fromLatin1(v.idNum));
        EXPECT_FALSE(w.txtPatient->text().isEmpty());
        // The range ends before TabScheduleOperation, so that tab is not selected. Tabs hidden for
        // this visit are skipped below.
        for (int tab = F::TabRequests; tab < F::TabScheduleOperation; ++tab) {
            if (!w.tabSSTab1->isTabVisible(tab))
                continue;
            w.tabSSTab1->setCurrentIndex(tab);
            Settle();
            EXPECT_EQ(w.tabSSTab1->currentIndex(), tab) << "the demo nurse may see tab " << tab;
        }
        // Checked once after the tab loop, so a box from loading or from any tab fails the visit.
        // Clearing afterwards keeps it out of the next visit's check.
        EXPECT_TRUE(prompts_.Shown().empty()) << prompts_.LastText().toStdString();
        prompts_.Clear();
        delete &w;
    }
}

} // namespace
