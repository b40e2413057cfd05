#pragma once

// The quantity rules as every entry grid of the assessment and receivable windows applies them, driven through
// the grid's own harness: whole units for exams, procedures and services; parts of a unit only for stock lines and
// only where the station allows them; nothing the quantity column cannot hold; one question above the ceiling.

#include "core/modQuantityRules.h"
#include "platform/ui/Prompts.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>

namespace testsupport {

// What the cases need of a grid's harness: open the grid afresh, enter a department and item, type a text and
// press Enter, read row 1's quantity, set the station's ERAllowDecimalQty.
struct QuantityGridDriver {
    std::function<void()> open;
    std::function<void(const QString& dept, const QString& code)> item;
    std::function<void(const QString& typed)> enter;
    std::function<QString()> quantity;
    std::function<void(const QString& value)> allowDecimal;
    ui::ScriptedPrompts& prompts;
};

inline void ExpectTheQuantityRules(const QuantityGridDriver& grid)
{
    struct Case {
        const char* dept;
        const char* code;
        const char* typed;
        const char* allowDecimal;
        QString message; // empty: taken
    };
    const Case cases[] = {
        {"ER", "5940", "1.5", "1", core::WholeUnitsMessage()},
        {"ER", "5940", "1.5", "0", core::WholeNumberMessage()},
        {"ER", "5940", "1000000000", "0", core::QuantityTooLargeMessage()},
        {"PH", "0012", "1.5", "1", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + " " + c.typed + " decimals " + c.allowDecimal);
        grid.allowDecimal(QString::fromLatin1(c.allowDecimal));
        grid.prompts.Clear();
        grid.open();
        grid.item(QString::fromLatin1(c.dept), QString::fromLatin1(c.code));
        grid.enter(QString::fromLatin1(c.typed));
        if (c.message.isEmpty()) {
            EXPECT_EQ(grid.quantity(), QString::fromLatin1(c.typed)) << grid.prompts.Texts().join(" | ").toStdString();
        } else {
            EXPECT_EQ(grid.prompts.LastText(), c.message);
            EXPECT_EQ(grid.quantity(), "1") << "the refused quantity is not taken";
        }
    }
    // Above the ceiling the nurse is asked once; No keeps the quantity out, Yes takes it.
    grid.allowDecimal(QStringLiteral("0"));
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        grid.prompts.Clear();
        grid.open();
        grid.item(QStringLiteral("ER"), QStringLiteral("5940"));
        grid.prompts.Answer(answer);
        grid.enter(QStringLiteral("1500"));
        EXPECT_EQ(grid.prompts.Texts().filter("Is this quantity right?").size(), 1);
        EXPECT_EQ(grid.quantity(), answer == ui::Answer::Yes ? "1500" : "1");
    }
}

} // namespace testsupport

// The cases run inside a grid harness's test body (its Item, Enter, Cell, Exec, Parameter and prompts), the grid
// opened by `openGrid` and its quantity in column `quantityColumn`.
#define EXPECT_THE_QUANTITY_RULES(openGrid, quantityColumn)                                                           \
    testsupport::ExpectTheQuantityRules(                                                                               \
        {[&] { openGrid; }, [&](const QString& dept, const QString& code) { Item(dept, code); },                       \
         [&](const QString& typed) { Enter(typed); }, [&] { return Cell(1, quantityColumn); },                         \
         [&](const QString& value) {                                                                                   \
             Exec(QStringLiteral("DELETE FROM STATION..tbNurseSetup WHERE Field = 'ERAllowDecimalQty'"));              \
             Parameter(QStringLiteral("ERAllowDecimalQty"), value);                                                    \
         },                                                                                                            \
         prompts})
