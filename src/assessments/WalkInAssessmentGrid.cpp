/*
 * Fills, prices and checks the rows of a walk-in assessment as each cell is entered. The
 * department decides which columns the cursor skips, the item rules then write the code,
 * description and price, and the quantity turns the price into an amount. The price found for the
 * item is also kept in LookupUnitPrice, which later serves as the lowest price that may be typed.
 * The cells of the row are the only state the rules share, so they depend on being run from left
 * to right. A rule that returns false has refused the entry.
 */
#include "assessments/WalkInAssessmentGrid.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modQuantityRules.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLineEdit>

namespace assessments {

namespace {

using charging::CellNumber;

// A cell's number read strictly; nullopt for a text that is no number.
std::optional<double> Converted(const QString& text)
{
    // The strict reading comes first, and a text it refuses, such as "1,200", gets a second try by
    // the VB conversion. Whatever that throws is turned into nullopt, so callers have a single
    // failure to test for.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok)
        return v;
    try {
        return vb::CDbl(QVariant(text));
    } catch (...) {
        return std::nullopt;
    }
}

const QString kNoUnitPrice =
    QStringLiteral("The item has no unit price to compute its amount from. Please check its rate in the build file.");

// A typed price: digits with at most one decimal point, nothing else.
bool IsPriceText(const QString& text)
{
    const QString t = text.trimmed();
    int points = 0;
    int digits = 0;
    for (QChar c : t) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return false;
    }
    // At least one digit is required, so "350.00" and ".5" pass while ".", "1.2.3", "-5" and an
    // empty text do not.
    return digits > 0 && points <= 1;
}

} // namespace

WalkInAssessmentGrid::WalkInAssessmentGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(std::move(context), charging::kit::ChargeWindow::WalkInAssessment)
{
}

// The exempt columns are those of the row's own department (none before it has one).
bool WalkInAssessmentGrid::BeforeEnterCell(ui::EntryGrid&)
{
    // Read again at every cell entry, so that moving up or down to a row of another department
    // brings that row's own skipped columns.
    SetExemptColumns(Cell(wg::DeptCode).trimmed());
    return true;
}

// The row ends after the amount when amounts are shown and may be edited, else after the quantity; a doctor's
// typed unit price with nothing editable right of it ends the row too.
bool WalkInAssessmentGrid::RowFinished(const ui::EntryGrid& grid, int col) const
{
    const int last = core::HospShowAmount && core::HospAllowEditAmount ? int(wg::Amount) : int(wg::Quantity);
    if (col == last)
        return true;
    // A negative NextFreeCol means that every column to the right is skipped. An "MD" row with
    // amount editing off ends here, since its amount is exempt.
    return col == wg::UnitPrice && grid.NextFreeCol(wg::UnitPrice + 1, 1) < 0;
}

void WalkInAssessmentGrid::SetExemptColumns(const QString& department)
{
    // All slots are emptied first. Otherwise a row without a department would go on skipping the
    // columns of the row just left.
    for (int i = 0; i < entry_->ExemptSlots(); ++i)
        entry_->SetExempt(i, 0);
    if (department.isEmpty())
        return;
    entry_->SetExempt(1, wg::Description);
    const bool doctor = department == QLatin1String("MD");
    // With amount editing on, the price is skipped and the amount stays open. With it off, a
    // doctor's row keeps only the price open for the fee, and other rows skip both, so their
    // amount comes from the quantity alone.
    if (core::HospAllowEditAmount) {
        entry_->SetExempt(2, wg::UnitPrice);
    } else if (doctor) {
        entry_->SetExempt(2, wg::Amount);
    } else {
        entry_->SetExempt(2, wg::UnitPrice);
        entry_->SetExempt(3, wg::Amount);
    }
}

// ---- Dept.Code ----

bool WalkInAssessmentGrid::DepartmentRule()
{
    const QString typed = entry_->txtEntry()->text();
    if (!Check_DeptCode(typed.trimmed())) {
        core::Notify(QString::fromUtf8(rules_->unknownDepartment));
        return false;
    }
    // The text is stored as typed and only checked trimmed, which is why other rules trim this
    // cell when they read it. The skipped columns are set again at once because BeforeEnterCell
    // ran while the cell still held the old department.
    SetCell(wg::DeptCode, typed);
    SetExemptColumns(typed.trimmed());
    return true;
}

// ---- Item Code ----

bool WalkInAssessmentGrid::StockItem(const QString&)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    // A text that does not read as a number above zero opens the list, and the choice made there
    // replaces it before the search.
    if (!(vb::Val(editor->text()) > 0))
        editor->setText(Items().ShowList(editor, location));
    // The walk-in price needs no room class: the item is searched without the visit.
    if (!StockItemFound(Items().SearchDrug(editor->text(), location, QString()), true))
        return false;
    const components::DrugItem& item = Items().Drug();
    editor->setText(item.DrugCode);
    if (SameStockOnAnotherRow())
        return false;
    SetCell(wg::ItemCode, item.DrugCode);
    SetCell(wg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    SetCell(wg::Quantity, QStringLiteral("1"));
    // The package rate is stored as the text it came in, so a missing rate leaves the cell without
    // a number. Other items take their out-patient selling price, formatted as a number.
    if (Cell(wg::ItemCode).trimmed().endsWith(QLatin1Char('P')))
        SetCell(wg::UnitPrice, core::GetPackageRate(Cell(wg::ItemCode), QStringLiteral("A")).trimmed());
    else
        SetCell(wg::UnitPrice, CellNumber(item.Invent.SellingPriceOut));
    SetCell(wg::Amount, CellNumber(vb::Val(Cell(wg::Quantity)) * vb::Val(Cell(wg::UnitPrice))));
    // Keeps the price as it was found. UnitPriceRule compares typed prices with this copy, because
    // the unit price cell itself can change.
    SetCell(wg::LookupUnitPrice, Cell(wg::UnitPrice));
    return true;
}

bool WalkInAssessmentGrid::DoctorItem()
{
    if (!FindDoctor())
        return false;
    // The zeros are needed as numbers: a LookupUnitPrice of 0 lets any positive fee pass the floor
    // test, whereas an empty one would be refused by UnitPriceRule. UnpricedDoctorRow finds the
    // rows still left at 0.
    SetCell(wg::Quantity, QStringLiteral("1"));
    SetCell(wg::UnitPrice, QStringLiteral("0"));
    SetCell(wg::Amount, QStringLiteral("0"));
    SetCell(wg::LookupUnitPrice, QStringLiteral("0"));
    return true;
}

bool WalkInAssessmentGrid::ServiceItem(const QString& department, bool)
{
    const std::optional<FoundService> service = FindService(department, false);
    // The department's services are the only source here; an item that is not among them is
    // refused, as is one already on another row.
    if (!service || SameServiceOnAnotherRow(false))
        return false;
    SetCell(wg::ItemCode, service->code);
    SetCell(wg::Description, service->name);
    SetCell(wg::UnitPrice, CellNumber(core::NurseERRateI ? service->rates->RateI : service->rates->ratea));
    SetCell(wg::Quantity, QStringLiteral("1"));
    SetCell(wg::LookupUnitPrice, Cell(wg::UnitPrice));
    // The amount comes with the quantity; an earlier item's amount never stays on the row.
    SetCell(wg::Amount, QString());
    return true;
}

// ---- Quantity, unit price, amount ----

core::QuantityKind WalkInAssessmentGrid::RowQuantityKind() const
{
    const QString department = Cell(wg::DeptCode).trimmed();
    // Tested before the stock location, so an "OX" row follows the oxygen rules even if its
    // department also has a location.
    if (department == QLatin1String("OX"))
        return core::QuantityKind::Oxygen;
    return Check_LocationID(department) ? core::QuantityKind::Stock : core::QuantityKind::Service;
}

bool WalkInAssessmentGrid::QuantityRule()
{
    QLineEdit* editor = entry_->txtEntry();
    const QString typed = editor->text();
    if (!(vb::Val(typed) > 0)) {
        core::Notify(QStringLiteral("Quantity should be greater than zero(0)."));
        editor->hide();
        return false;
    }
    if (const QString refusal = core::QuantityRefusal(typed, RowQuantityKind()); !refusal.isEmpty()) {
        core::Notify(refusal);
        editor->hide();
        return false;
    }
    // The amount cannot be worked out without a number in the price cell, so the quantity is
    // refused and not charged at zero. This catches a package whose rate came back empty.
    const std::optional<double> unit = Converted(Cell(wg::UnitPrice));
    if (!unit) {
        core::Notify(kNoUnitPrice);
        return false;
    }
    if (const QString refusal = core::AmountRefusal(vb::Val(typed) * *unit); !refusal.isEmpty()) {
        core::Notify(refusal);
        editor->hide();
        return false;
    }
    // Asked only once the amount is known to be acceptable. Both cells are written after this
    // point, so declining leaves the row as it was.
    if (!core::ConfirmLargeQuantity(vb::Val(typed))) {
        editor->hide();
        return false;
    }
    SetCell(wg::Amount, CellNumber(vb::Val(typed) * *unit));
    SetCell(wg::Quantity, typed);
    return true;
}

bool WalkInAssessmentGrid::UnitPriceRule()
{
    QLineEdit* editor = entry_->txtEntry();
    const std::optional<double> lookup = Converted(Cell(wg::LookupUnitPrice));
    if (!lookup) {
        core::Notify(kNoUnitPrice);
        return false;
    }
    // A typed price is a number; a doctor's fee is never saved at nothing.
    const bool empty = editor->text().trimmed().isEmpty();
    const bool doctor = Cell(wg::DeptCode).trimmed() == QLatin1String("MD");
    // An empty price on a doctor's row is let through here on purpose, so that the next test can
    // answer with the message naming the doctor.
    if (!IsPriceText(editor->text()) && !(empty && doctor)) {
        core::Notify(QStringLiteral("The unit price must be a number, for example 350.00."));
        return false;
    }
    if (doctor && !(vb::Val(editor->text()) > 0)) {
        core::Notify(DoctorFeeMessage(Grid()->Row()));
        return false;
    }
    // The price may be raised but not lowered. With 350 found and a quantity of 2, typing 300 puts
    // 350 back in the cell and the editor, sets the amount to 700 and keeps the cursor there.
    if (*lookup > vb::Val(editor->text())) {
        core::Notify(QStringLiteral("Unit Price should be greater or equal to ") + Cell(wg::LookupUnitPrice));
        SetCell(wg::UnitPrice, Cell(wg::LookupUnitPrice));
        SetCell(wg::Amount, CellNumber(vb::Val(Cell(wg::Quantity)) * vb::Val(Cell(wg::UnitPrice))));
        editor->setText(Cell(wg::LookupUnitPrice));
        return false;
    }
    return TakeTypedUnitPrice(editor->text().trimmed());
}

QString WalkInAssessmentGrid::DoctorFeeMessage(int row) const
{
    return QStringLiteral("Please enter the doctor's fee of ") + Grid()->TextMatrix(row, wg::Description).trimmed() +
           QStringLiteral(": its unit price must be greater than zero(0).");
}

int WalkInAssessmentGrid::UnpricedDoctorRow() const
{
    // A doctor's row counts once it has an item code, and it needs both its price and its amount
    // above zero. Empty rows and other departments are passed over; 0 is free as the answer for
    // none because the search begins at row 1.
    const ui::FlexGrid* grid = Grid();
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, wg::DeptCode).trimmed() == QLatin1String("MD") &&
            !grid->TextMatrix(row, wg::ItemCode).trimmed().isEmpty() &&
            !(vb::Val(grid->TextMatrix(row, wg::UnitPrice)) > 0 && vb::Val(grid->TextMatrix(row, wg::Amount)) > 0))
            return row;
    return 0;
}

bool WalkInAssessmentGrid::AmountRule()
{
    QLineEdit* editor = entry_->txtEntry();
    const std::optional<TypedLine> line = TypedAmount();
    if (!line)
        return false;
    const double typed = line->amount;
    // The typed amount may exceed price times quantity but not fall below it. Two units at 350
    // make 700: 650 is refused and replaced by 700, while 700 or 800 goes on to the limit test.
    const double least = vb::Val(Cell(wg::UnitPrice)) * vb::Val(Cell(wg::Quantity));
    if (least > typed) {
        ui::MsgBox(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."), ui::Buttons::Ok,
                   ui::Icon::None, QString());
        const QString amount = CellNumber(vb::Val(Cell(wg::Quantity)) * vb::Val(Cell(wg::UnitPrice)));
        editor->setText(amount);
        SetCell(wg::Amount, amount);
        return false;
    }
    if (const QString refusal = core::AmountRefusal(typed); !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    SetCell(wg::Amount, CellNumber(typed));
    return true;
}

} // namespace assessments
