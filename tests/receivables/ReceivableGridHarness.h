#pragma once

// The receivable entry grid on the charge grid's harness window: the same departments, services, doctors, visits,
// item library double and dialog stand-ins, with the receivable window's grid in place of the charge window's.

#include "../charging/ChargeGridHarness.h"

#include "receivables/ReceivableEntryGrid.h"

namespace testsupport {

class ReceivableGridHarness : public ChargeGridHarness {
protected:
    ReceivableGridHarness()
    {
        Exec("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA, RateB, "
             "RateC, RateD, RateE, RateF, RateG, RateH, RateI) VALUES "
             "('OX', 'OX02', 'OXYGEN TANK', 10, 10, 10, 10, 10, 10, 10, 10, 10)");
    }

    // The grid as the receivable window makes it: laid out, the editor on row 1's department.
    receivables::ReceivableEntryGrid& OpenReceivable()
    {
        entry.reset();
        auto made = std::make_unique<receivables::ReceivableEntryGrid>(
            charging::ChargeEntryContext{grid, prompt, departments, nullptr, &visit, &items, &window});
        recv = made.get();
        entry = std::move(made);
        window.show();
        entry->Reset_EntryGrid();
        return *recv;
    }
    // One complete row: department, code, and Enter on the quantity as it stands.
    void Line(const QString& dept, const QString& code, const QString& quantity = QStringLiteral("1"))
    {
        Item(dept, code);
        Enter(quantity);
    }

    receivables::ReceivableEntryGrid* recv = nullptr;
};

} // namespace testsupport
