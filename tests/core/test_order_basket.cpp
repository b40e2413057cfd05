/*
 * Checks the order basket that lives in a grid: adding exams, removing them, listing the filled
 * rows and finding one again. Each case builds a fresh BasketGrid and hands it to the basket
 * functions, which keep their state in the grid's own cells. Row numbers returned and taken are
 * therefore grid rows, with the first exam at row 1.
 */
#include "core/OrderBasket.h"

#include "platform/ui/FlexGrid.h"

#include <gtest/gtest.h>

namespace {

namespace basket = core::basket;

basket::Row Exam(const char* dept, const char* code, const char* itemText = "")
{
    basket::Row row;
    row[basket::Dept] = QString::fromLatin1(dept);
    row[basket::Code] = QString::fromLatin1(code);
    row[basket::String] = QString::fromLatin1(itemText);
    return row;
}

struct BasketGrid : ui::FlexGrid {
    BasketGrid()
    {
        setCols(basket::ColumnCount);
        // One fixed row plus one blank row: an emptied basket has this same size.
        setRows(2);
        setFixedRows(1);
        setFixedCols(1);
    }
};

TEST(OrderBasket, TheFirstExamFillsTheBlankRowAndLaterOnesAreAppended)
{
    BasketGrid grid;
    EXPECT_TRUE(basket::IsEmpty(grid));
    EXPECT_EQ(basket::Add(grid, Exam("LB", "101")), 1);
    EXPECT_EQ(basket::Add(grid, Exam("XR", "7")), 2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_FALSE(basket::IsEmpty(grid));
    // The list counts from 0 and the grid from 1, so grid row 2 is element 1.
    ASSERT_EQ(basket::FilledRows(grid).size(), 2u);
    EXPECT_EQ(basket::FilledRows(grid)[1][basket::Code], QStringLiteral("7"));
}

TEST(OrderBasket, RemovingTheOnlyRowBlanksItAndAnyOtherRowGoes)
{
    BasketGrid grid;
    basket::Add(grid, Exam("LB", "101"));
    basket::Add(grid, Exam("XR", "7"));
    basket::RemoveRow(grid, 1);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, basket::Code), QStringLiteral("7"));
    basket::RemoveRow(grid, 1);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(basket::IsEmpty(grid));
    EXPECT_TRUE(basket::FilledRows(grid).empty());
    basket::RemoveRow(grid, 5); // out of range: nothing
    EXPECT_EQ(grid.Rows(), 2);
}

TEST(OrderBasket, AnExamIsFoundByCodeAndDepartmentTrimmedAndAnItemByItsExactText)
{
    BasketGrid grid;
    basket::Add(grid, Exam("XR", " 123", "Chest      XR  123"));
    basket::Add(grid, Exam("LB", "123 ", "Cbc        LB  123"));
    // Both codes trim to 123, so the department decides: LB is row 2. A miss gives 0, which is the
    // fixed row and cannot be an exam.
    EXPECT_EQ(basket::FindExam(grid, QStringLiteral("123"), QStringLiteral("LB")), 2);
    EXPECT_EQ(basket::FindExam(grid, QStringLiteral("123"), QStringLiteral(" XR")), 1);
    EXPECT_EQ(basket::FindExam(grid, QStringLiteral("123"), QStringLiteral("US")), 0);
    EXPECT_EQ(basket::FindItemText(grid, QStringLiteral("Cbc        LB  123")), 2);
    EXPECT_EQ(basket::FindItemText(grid, QStringLiteral("Cbc        LB  123 ")), 0);
}

} // namespace
