#pragma once

// The cash assessment's entry grid: the charge family's grid (charging::ChargeEntryGrid) as the cash assessment
// window has it. What differs from the charge slip's grid:
//
//  - 15 columns (no package code, no mark-up text), its own prompts, no package rows, a row cap
//    (NurseAssessmentMaxItems), no scrolling to a new row, F3 and DeleteRow on the first row empty its number too;
//  - the department's and the item's rules: "MD" alone is the doctor's department, a service is priced by the
//    patient's rate letter alone (and the rate-I rule), only heart-station exams are tested against today's
//    postings, a picked stock item is tested for an inactive record too and for its stock after the duplicate test,
//    pharmacy items at NIXOL take the out-patient price;
//  - the quantity's rules: the mark-ups follow HospMarkUp and the company mark-up of an ORQ admission of type "9"
//    (read for the window's own patient), no typed mark-up, and the STAT/holiday question prices a row again from its
//    quantity and unit price, except on a tank-read oxygen row, where the surcharge is added to the reading's amount;
//  - the stock test of a quantity reads the row's own item; whether a row is a tank-read oxygen row is the row's own
//    flag (column PSIFlag), never the last answer on another row.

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

    // ---- The grid's procedures
    void Reset_EntryGrid() override;

    // ORQ: the company mark-up of the window's patient (an admission of type "9"), as the last item entry read it.
    bool UseCoMarkUp() const { return useCoMarkUp_; }
    QString CoMarkUpRate() const { return coMarkUpRate_; }

    // ---- EntryGridPolicy
    std::optional<QString> Prompt(int col) const override;
    bool BeforeEnterCell(ui::EntryGrid& grid) override;
    bool ScrollToNewRow() const override { return false; }
    bool CanAddRow(const ui::EntryGrid& grid) const override;
    bool DeleteEmptiesNumber() const override { return true; }
    bool WindowKeyDown(ui::EntryGrid& grid, int keyCode, int shift) override;

protected:
    QString UnknownDepartmentMessage() const override;
    bool ItemRule() override;
    bool StockItem(const QString& department) override;
    bool DoctorItem() override;
    bool ServiceItem(const QString& department, bool heartStation) override;
    bool ZeroPriceTest() override;
    bool QuantityRule() override;
    bool OxygenQuantity() override;
    bool UnitPriceRule() override;
    bool AmountRule() override;
    void StatHoliday(bool psiRow, double psiAmount) override;
    double StockUnitPrice(const QString& code) const override;
    QString RateLetter(bool heartStation) const override;

private:
    // The row takes a new item: what its previous item left (an oxygen reading) goes with it.
    void ForgetPreviousItem();
    // The ORQ company mark-up read again for the window's patient.
    void ReadCoMarkUp();
    // The row is a tank-read oxygen row.
    bool PsiRow() const;

    bool useCoMarkUp_ = false;
    QString coMarkUpRate_;
};

} // namespace assessments
