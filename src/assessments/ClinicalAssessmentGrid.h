#pragma once

// The entry grid of the clinical departments' assessment: the charge family's grid with this window's rules. Every
// department of the window's list is reached: stock items through the item library, doctors and services through
// the code look-up, and, when a department's services hold no such item, the exam catalogues of the examining
// departments or the item library for pharmacy and central-supply items. Prices come from the item library and the
// rate columns at the window's own rate letter; there is no company price, HMO rate, fee table or mark-up dialog.
// After a service, an exam or a library item the remarks-and-specimen dialog opens for the row, whose answers go
// into the row's columns LabSpecimenID and LabRemarks (the charge grid's package and mark-up columns).
//
// The STAT/holiday surcharge here is the rate on the whole line (quantity x unit price x rate), unlike the charge
// slip's one unit price's worth per row.

#include "charging/ChargeEntryGrid.h"

namespace components {
struct RateEntry;
}

namespace assessments {

// The columns this grid uses differently from the charge grid.
namespace ca {
enum Column : int {
    LabSpecimenID = 15, // the specimen chosen in the remarks dialog ("0": the exam has none)
    LabRemarks = 16,    // the remarks typed there
};
} // namespace ca

class ClinicalAssessmentGrid : public charging::ChargeEntryGrid {
public:
    explicit ClinicalAssessmentGrid(charging::ChargeEntryContext context);

    // A row that holds something but is not complete.
    int FirstIncompleteRow() const;
    // "&Ignore": row 1 emptied (its number too), every other row removed, the editor on row 1's department.
    void IgnoreAll();

    // ---- EntryGridPolicy
    bool RowFinished(const ui::EntryGrid& grid, int col) const override;

protected:
    void ForgetPreviousItem() override; // every hidden column
    bool StockItem(const QString& department) override; // package codes at the package rate; no AR code
    bool DoctorItem() override; // the fee is typed
    bool ServiceItem(const QString& department, bool heartStation) override; // then the exam catalogues and the library
    bool QuantityRule() override; // laboratory maximums; refusals hide the editor
    bool OxygenQuantity() override; // one unit price at the least
    bool UnitPriceRule() override; // any price above 0, with the line's STAT rate
    void StatHoliday(bool psiRow, double psiAmount) override; // the rate on the whole line
    double StockUnitPrice(const QString& code) const override; // the visit's selling price
    QString RateLetter(bool heartStation) const override; // the window's own letter setting first

private:
    bool ExamItem(const QString& department);
    bool LibraryItem(const QString& department);
    bool CommonTail();
    // The unit price at the rate letter (A to H), then RateI where the nursing setting asks for it; nullopt when
    // neither gives one (the cell keeps what it holds).
    std::optional<double> RatePrice(const components::RateEntry& rates) const;
    QString RoomClass() const;
};

} // namespace assessments
