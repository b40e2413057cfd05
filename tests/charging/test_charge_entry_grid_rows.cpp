// The charge entry grid's row procedures on a grid of its own (no window, no database).

#include "charging/ChargeEntryGrid.h"
#include "core/ProgramValues.h"
#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using charging::cg::Column;
namespace cg = charging::cg;

class ChargeGridRows : public ::testing::Test {
protected:
    ChargeGridRows()
    {
        core::ResetProgramWideValues();
        auto* layout = new QVBoxLayout(&window);
        grid = new ui::FlexGrid(&window);
        prompt = new QLabel(&window);
        departments = new QTreeWidget(&window);
        layout->addWidget(grid);
        layout->addWidget(prompt);
        layout->addWidget(departments);
        for (const char* code : {"ER", "PH", "MD"})
            departments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        entry = std::make_unique<charging::ChargeEntryGrid>(
            charging::ChargeEntryContext{grid, prompt, departments, nullptr, &visit});
        entry->Reset_EntryGrid();
    }

    void Row(int row, const QString& dept, const QString& code, const QString& description)
    {
        if (grid->Rows() <= row)
            grid->setRows(row + 1);
        grid->setTextMatrix(row, cg::DeptCode, dept);
        grid->setTextMatrix(row, cg::ItemCode, code);
        grid->setTextMatrix(row, cg::Description, description);
    }

    QWidget window;
    ui::FlexGrid* grid = nullptr;
    QLabel* prompt = nullptr;
    QTreeWidget* departments = nullptr;
    charging::ChargeVisit visit;
    std::unique_ptr<charging::ChargeEntryGrid> entry;
};

TEST_F(ChargeGridRows, ResetLeavesOneNumberedRowOfSeventeenColumns)
{
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->Cols(), cg::Count);
    EXPECT_EQ(grid->TextMatrix(1, cg::Number), QStringLiteral("1"));
    EXPECT_EQ(grid->TextMatrix(0, cg::Quantity).trimmed(), QStringLiteral("Quantity"));
}

TEST_F(ChargeGridRows, DepartmentCodeMatchesTheListExactly)
{
    EXPECT_TRUE(entry->Check_DeptCode(QStringLiteral("ER")));
    EXPECT_FALSE(entry->Check_DeptCode(QStringLiteral("er")));
    EXPECT_FALSE(entry->Check_DeptCode(QStringLiteral("ER ")));
    EXPECT_FALSE(entry->Check_DeptCode(QStringLiteral("  ")));
}

TEST_F(ChargeGridRows, DuplicateRowsCountAKeyAcrossTheBoundaryOfTwoOthers)
{
    Row(1, QStringLiteral("ER"), QStringLiteral("1"), QStringLiteral("A"));
    Row(2, QStringLiteral("ER"), QStringLiteral("2"), QStringLiteral("B"));
    EXPECT_FALSE(entry->Check_DuplicateRows());
    // "ER1A" + "ER2B": the keys joined hold "AER2"; a third row with that key counts as a duplicate.
    Row(3, QStringLiteral("AE"), QStringLiteral("R2"), QString());
    EXPECT_TRUE(entry->Check_DuplicateRows());
    Row(3, QStringLiteral("ER"), QStringLiteral("1"), QStringLiteral("A"));
    EXPECT_TRUE(entry->Check_DuplicateRows());
    Row(3, QString(), QString(), QString());
    EXPECT_FALSE(entry->Check_DuplicateRows());
}

} // namespace

namespace {

TEST_F(ChargeGridRows, ResetForgetsThePackageItemsLeftUnused)
{
    // The items a package pick left out are saved with the next post only: a cleared grid (Ignore All, or the
    // reload after a post) must not save them again with a later slip.
    ui::FlexGrid* unused = entry->PackageItemsGrid();
    unused->setTextMatrix(1, 1, QStringLiteral("PH"));
    unused->setTextMatrix(1, 7, QStringLiteral("ERP01"));
    entry->Reset_EntryGrid();
    EXPECT_EQ(unused->Rows(), 2);
    EXPECT_TRUE(unused->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(unused->TextMatrix(1, 7).isEmpty());
}

} // namespace
