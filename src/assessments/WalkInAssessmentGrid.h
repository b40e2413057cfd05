#pragma once

// The walk-in assessment's entry grid: the charge family's grid in eleven columns, with the walk-in rules. A row is
// complete when its department, item, quantity, unit price and amount hold text ("0" counts); the exempt columns
// are those of the row's own department, so that a doctor's row never opens another row's price; a doctor's fee
// is a number above zero; there are no packages, no company
// price, no mark-up, no STAT question, no oxygen reading and no stock test. Stock items are priced at their
// out-patient selling price (a package code at the package's rate A), services at rate A (rate I by setting), and a
// doctor's fee is typed by the nurse. Keys: Home and End move over the columns that are not skipped, Up and Down
// move freely, F3 deletes the current row, the apostrophe passes unchanged.

#include "charging/ChargeEntryGrid.h"
#include "core/modQuantityRules.h"

namespace assessments {

// The columns: 0 to 6 as the charge grid's; 7 to 9 unused; 10 the unit price found when the item was entered.
namespace wg {
enum Column : int {
    Number = charging::cg::Number,
    DeptCode = charging::cg::DeptCode,
    ItemCode = charging::cg::ItemCode,
    Description = charging::cg::Description,
    Quantity = charging::cg::Quantity,
    UnitPrice = charging::cg::UnitPrice,
    Amount = charging::cg::Amount,
    LookupUnitPrice = charging::cg::LookupUnitPrice,
    Count = 11
};
} // namespace wg

class WalkInAssessmentGrid : public charging::ChargeEntryGrid {
public:
    explicit WalkInAssessmentGrid(charging::ChargeEntryContext context);

    // ---- EntryGridPolicy
    bool BeforeEnterCell(ui::EntryGrid& grid) override;
    bool RowFinished(const ui::EntryGrid& grid, int col) const override;

    // The first row of a doctor's fee without a price (0 when every doctor's fee has one), and what the nurse is
    // told about it.
    int UnpricedDoctorRow() const;
    QString DoctorFeeMessage(int row) const;

protected:
    bool DepartmentRule() override;
    void ForgetPreviousItem() override {} // a row's new item overwrites what the walk-in grid keeps
    bool StockItem(const QString& department) override;
    bool DoctorItem() override;
    bool ServiceItem(const QString& department, bool heartStation) override;
    bool QuantityRule() override;
    bool UnitPriceRule() override;
    bool AmountRule() override;
    // The kind of line the row's department charges, for the quantity rules.
    core::QuantityKind RowQuantityKind() const;

private:
    // The exempt columns a department gives: the description always; the unit price and the amount as the
    // department and HospAllowEditAmount say. None for a row without a department.
    void SetExemptColumns(const QString& department);
};

} // namespace assessments
