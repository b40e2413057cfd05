#pragma once

// The cash assessment's entry grid: the charge family's grid (charging::ChargeEntryGrid) as the cash assessment
// window has it. What differs from the charge slip's grid:
//
//  - 15 columns (no package code, no mark-up text), its own prompts, no package rows, a row cap
//    (NurseAssessmentMaxItems), no scrolling to a new row, F3 and DeleteRow on the first row empty its number too
//    (the cash row of the grid rules, charging::kit::GridRulesOf);
//  - the department's and the item's rules: "MD" alone is the doctor's department, a service is priced by the
//    patient's rate letter alone (and the rate-I rule), only heart-station exams are tested against today's
//    postings, a picked stock item is tested for an inactive record too and for its stock after the duplicate test,
//    pharmacy items at NIXOL take the out-patient price;
//  - the quantity's rules: the mark-ups follow HospMarkUp and the company mark-up of an ORQ admission of type "9"
//    (read for the window's own patient), no typed mark-up, and the STAT/holiday question prices a row again from its
//    quantity and unit price, except on a tank-read oxygen row, where the surcharge is added to the reading's amount;
//  - the stock test of a quantity reads the row's own item; whether a row is a tank-read oxygen row is the row's own
//    flag (column PSIFlag), never the last answer on another row;
//  - the examining departments' catalogues (laboratory, x-ray and the others) are not charged here: a code of such a
//    department that is no service of it is refused with a message that says where it is requested.

#include "charging/ChargeEntryGrid.h"

#include <QString>

namespace assessments {

// The columns of the cash assessment's grid: the charge grid's first fifteen.
namespace ca {
inline constexpr int Count = 15;
} // namespace ca

class CashAssessmentGrid : public charging::ChargeEntryGrid {
public:
    explicit CashAssessmentGrid(charging::ChargeEntryContext context);

    // ORQ: the company mark-up of the window's patient (an admission of type "9"), as the last item entry read it.
    bool UseCoMarkUp() const { return useCoMarkUp_; }
    QString CoMarkUpRate() const { return coMarkUpRate_; }

protected:
    void BeforeItemLookUp() override; // ORQ: the company mark-up read again
    void ForgetPreviousItem() override; // the oxygen reading only
    bool StockItem(const QString& department) override; // typed and picked codes in their own orders
    bool DoctorItem() override; // "MD" only; a refusal empties the number too
    bool ServiceItem(const QString& department, bool heartStation) override; // the rate letter alone; no exams
    bool QuantityRule() override; // HospMarkUp and the ORQ company mark-up
    bool OxygenQuantity() override; // no reading: one unit price, no log
    bool UnitPriceRule() override; // the row's own tank flag; the amount follows
    bool AmountRule() override; // the amount column's bound last
    void StatHoliday(bool psiRow, double psiAmount) override; // priced again without the fixed mark-up
    double StockUnitPrice(const QString& code) const override; // no company price; "PH" at NIXOL out-patient
    QString RateLetter(bool heartStation) const override; // no setting forces a letter

private:
    // The row is a tank-read oxygen row.
    bool PsiRow() const;

    bool useCoMarkUp_ = false;
    QString coMarkUpRate_;
};

} // namespace assessments
