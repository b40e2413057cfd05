// The department checklists beside the real chart: they are loaded while the chart lives and go with it, so that
// no tick of one patient's chart shows in the next.

#include "chart/ChartFixture.h"

#include "core/OrderBasket.h"
#include "exams/Checklists.h"
#include "exams/ExamsState.h"
#include "platform/ui/SortedCheckList.h"

#include <gtest/gtest.h>

namespace {

class ChecklistChart : public testsupport::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        exams::RegisterWindows();
    }
    void TearDown() override
    {
        for (const exams::ChecklistSetup& setup : exams::ChecklistSetups) {
            core::CloseWindow(QString::fromLatin1(setup.window));
            core::UnregisterWindow(QString::fromLatin1(setup.window));
            core::RegisterExamList(QString::fromLatin1(setup.list), {});
            core::RegisterLoadedExamList(QString::fromLatin1(setup.list), {});
        }
        ChartTest::TearDown();
    }
};

TEST_F(ChecklistChart, EveryChecklistGoesWithTheChart)
{
    chart::frmFinal& w = Open(QStringLiteral("0000001"), QStringLiteral("0000100"));
    Settle();
    for (const exams::ChecklistSetup& setup : exams::ChecklistSetups) {
        ui::SortedCheckList* list = core::ExamList(QString::fromLatin1(setup.list));
        ASSERT_NE(list, nullptr) << setup.list;
        list->AddItem(QStringLiteral("Ticked for this patient"));
        list->SetSelected(0, true);
    }
    w.close();
    for (const exams::ChecklistSetup& setup : exams::ChecklistSetups) {
        EXPECT_EQ(exams::LoadedChecklist(QString::fromLatin1(setup.window)), nullptr) << setup.window;
        EXPECT_EQ(core::LoadedExamList(QString::fromLatin1(setup.list)), nullptr) << setup.list;
        // Reached again, the list is a new one without the old ticks.
        EXPECT_EQ(core::ExamList(QString::fromLatin1(setup.list))->ListCount(), 0) << setup.list;
    }
}

} // namespace
