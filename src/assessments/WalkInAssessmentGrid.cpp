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

const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

constexpr int KeyF3 = 114;

components::clsCodeSearch& CodeSearch()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up has not been created."));
    return *core::CodeSearch;
}

// A cell's number read strictly; nullopt for a text that is no number.
std::optional<double> Converted(const QString& text)
{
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
    return digits > 0 && points <= 1;
}

} // namespace

WalkInAssessmentGrid::WalkInAssessmentGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(std::move(context))
{
}

void WalkInAssessmentGrid::Reset_EntryGrid()
{
    ui::FlexGrid* grid = Grid();
    entry_->NextRowNo = 1;
    entry_->SetExemptSlots(6);
    grid->setRedraw(false);
    grid->Clear();
    grid->setRows(2);
    grid->setCols(wg::Count);
    grid->setFormatString(kEntryFormat);
    grid->setTextMatrix(1, wg::Number, QStringLiteral("1"));
    grid->setRowHeightMin(grid->RowHeight(1));
    const int zero = grid->ColWidth(wg::Description) / 3 + 50;
    grid->setColWidth(wg::Quantity, 1000);
    grid->setColWidth(wg::Number, zero);
    grid->setColWidth(wg::DeptCode, zero * 2 - 300);
    grid->setColWidth(wg::ItemCode, zero * 2 - 300);
    grid->setColWidth(wg::Description, 4 * 1000);
    grid->setColWidth(wg::UnitPrice, core::HospShowAmount ? 1000 : 0);
    grid->setColWidth(wg::Amount, core::HospShowAmount ? 1000 : 0);
    for (int c = wg::Amount + 1; c < wg::Count; ++c)
        grid->setColWidth(c, 1);
    grid->setRedraw(true);
    entry_->Start();
    if (context_.mshflexList)
        context_.mshflexList->setEnabled(false);
}

bool WalkInAssessmentGrid::CompleteRow(int row) const
{
    const ui::FlexGrid* grid = Grid();
    if (row < 1 || row >= grid->Rows())
        return false;
    for (int c : {int(wg::DeptCode), int(wg::ItemCode), int(wg::Quantity), int(wg::UnitPrice), int(wg::Amount)})
        if (grid->TextMatrix(row, c).isEmpty())
            return false;
    return true;
}

bool WalkInAssessmentGrid::CompleteRow(const ui::EntryGrid&, int row) const { return CompleteRow(row); }

// The quantity and a doctor's typed fee take digits only.
bool WalkInAssessmentGrid::NumericCol(int col) const { return col == wg::Quantity || col == wg::UnitPrice; }

std::optional<QString> WalkInAssessmentGrid::Prompt(int col) const
{
    switch (col) {
    case wg::DeptCode: return QStringLiteral("Type the Department Code.(See Department Codes for the list)");
    case wg::ItemCode:
        return QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key.");
    case wg::Quantity: return QStringLiteral("Type quantity to charge.");
    case wg::Amount: return QStringLiteral("Type the total amount to charge.");
    default: return std::nullopt;
    }
}

// The exempt columns are those of the row's own department (none before it has one).
bool WalkInAssessmentGrid::BeforeEnterCell(ui::EntryGrid&)
{
    SetExemptColumns(Cell(wg::DeptCode).trimmed());
    return true;
}

bool WalkInAssessmentGrid::CanAddRow(const ui::EntryGrid& grid) const
{
    return core::NurseAssessmentMaxItems == 0 || grid.Grid()->Rows() <= core::NurseAssessmentMaxItems;
}

// The row ends after the amount when amounts are shown and may be edited, else after the quantity; a doctor's
// typed unit price with nothing editable right of it ends the row too.
bool WalkInAssessmentGrid::RowFinished(const ui::EntryGrid& grid, int col) const
{
    const int last = core::HospShowAmount && core::HospAllowEditAmount ? int(wg::Amount) : int(wg::Quantity);
    if (col == last)
        return true;
    return col == wg::UnitPrice && grid.NextFreeCol(wg::UnitPrice + 1, 1) < 0;
}

bool WalkInAssessmentGrid::CanMoveRow(const ui::EntryGrid&, int) const { return true; }

int WalkInAssessmentGrid::TypedKey(const ui::EntryGrid&, int, int keyAscii) const { return core::AllUppers(keyAscii); }

bool WalkInAssessmentGrid::WindowKeyDown(ui::EntryGrid& grid, int keyCode, int)
{
    if (keyCode != KeyF3)
        return false;
    grid.DeleteRow(Grid()->Row());
    return true;
}

void WalkInAssessmentGrid::SetExemptColumns(const QString& department)
{
    for (int i = 0; i < entry_->ExemptSlots(); ++i)
        entry_->SetExempt(i, 0);
    if (department.isEmpty())
        return;
    entry_->SetExempt(1, wg::Description);
    const bool doctor = department == QLatin1String("MD");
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
        core::Notify(QStringLiteral("Department code does not exist."));
        return false;
    }
    SetCell(wg::DeptCode, typed);
    SetExemptColumns(typed.trimmed());
    return true;
}

// ---- Item Code ----

bool WalkInAssessmentGrid::ItemRule()
{
    if (!Check_DeptCode(Cell(wg::DeptCode)))
        return true;
    const QString department = Cell(wg::DeptCode).trimmed();
    if (Check_LocationID(department))
        return StockItem(department);
    if (Cell(wg::DeptCode) == QLatin1String("MD"))
        return DoctorItem();
    return ServiceItem(department, false);
}

bool WalkInAssessmentGrid::StockItem(const QString&)
{
    QLineEdit* editor = entry_->txtEntry();
    const QString location = core::ItemLocationID;
    if (!(vb::Val(editor->text()) > 0))
        editor->setText(Items().ShowList(editor, location));
    if (!Items().SearchDrug(editor->text(), location, QString())) {
        core::Notify(QStringLiteral("Code does not exist."));
        return false;
    }
    const components::DrugItem& item = Items().Drug();
    if (item.Inactive()) {
        core::Notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
        return false;
    }
    editor->setText(item.DrugCode);
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same Medicine/Supply."));
        SetCell(wg::Description, QString());
        return false;
    }
    SetCell(wg::ItemCode, item.DrugCode);
    SetCell(wg::Description, core::NurseAppendDrugDescCharge ? item.DrugName + QLatin1Char(' ') + item.Description
                                                             : item.DrugName);
    SetCell(wg::Quantity, QStringLiteral("1"));
    if (Cell(wg::ItemCode).trimmed().endsWith(QLatin1Char('P')))
        SetCell(wg::UnitPrice, core::GetPackageRate(Cell(wg::ItemCode), QStringLiteral("A")).trimmed());
    else
        SetCell(wg::UnitPrice, CellNumber(item.Invent.SellingPriceOut));
    SetCell(wg::Amount, CellNumber(vb::Val(Cell(wg::Quantity)) * vb::Val(Cell(wg::UnitPrice))));
    SetCell(wg::LookupUnitPrice, Cell(wg::UnitPrice));
    return true;
}

bool WalkInAssessmentGrid::DoctorItem()
{
    QLineEdit* editor = entry_->txtEntry();
    if (!CodeSearch().SearchListing(editor->text(), components::clsCodeSearch::DoctorKind))
        return false;
    const components::DoctorEntry& doctor = CodeSearch().DoctorRecord();
    SetCell(wg::ItemCode, doctor.ResultCode);
    SetCell(wg::Description, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
    SetCell(wg::Quantity, QStringLiteral("1"));
    SetCell(wg::UnitPrice, QStringLiteral("0"));
    SetCell(wg::Amount, QStringLiteral("0"));
    SetCell(wg::LookupUnitPrice, QStringLiteral("0"));
    return true;
}

bool WalkInAssessmentGrid::ServiceItem(const QString& department, bool)
{
    QLineEdit* editor = entry_->txtEntry();
    components::clsCodeSearch& search = CodeSearch();
    search.setOtherSectionID(department);
    if (!search.SearchListing(editor->text().trimmed(), components::clsCodeSearch::OtherRevenueKind))
        return false;
    const components::OtherRevenueEntry& record = search.OtherRevenueRecord();
    editor->setText(record.ResultCode);
    if (Check_Code(editor->text())) {
        core::Notify(QStringLiteral("Can't charge the same service."));
        return false;
    }
    SetCell(wg::ItemCode, record.ResultCode);
    SetCell(wg::Description, record.OtherRevenue);
    SetCell(wg::UnitPrice, CellNumber(core::NurseERRateI ? record.RateI : record.ratea));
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
    if (!IsPriceText(editor->text()) && !(empty && doctor)) {
        core::Notify(QStringLiteral("The unit price must be a number, for example 350.00."));
        return false;
    }
    if (doctor && !(vb::Val(editor->text()) > 0)) {
        core::Notify(DoctorFeeMessage(Grid()->Row()));
        return false;
    }
    if (*lookup > vb::Val(editor->text())) {
        core::Notify(QStringLiteral("Unit Price should be greater or equal to ") + Cell(wg::LookupUnitPrice));
        SetCell(wg::UnitPrice, Cell(wg::LookupUnitPrice));
        SetCell(wg::Amount, CellNumber(vb::Val(Cell(wg::Quantity)) * vb::Val(Cell(wg::UnitPrice))));
        editor->setText(Cell(wg::LookupUnitPrice));
        return false;
    }
    if (const QString refusal = core::AmountRefusal(vb::Val(Cell(wg::Quantity)) * vb::Val(editor->text()));
        !refusal.isEmpty()) {
        core::Notify(refusal);
        return false;
    }
    SetCell(wg::UnitPrice, editor->text().trimmed());
    SetCell(wg::Amount, CellNumber(vb::Val(Cell(wg::Quantity)) * vb::Val(Cell(wg::UnitPrice))));
    return true;
}

QString WalkInAssessmentGrid::DoctorFeeMessage(int row) const
{
    return QStringLiteral("Please enter the doctor's fee of ") + Grid()->TextMatrix(row, wg::Description).trimmed() +
           QStringLiteral(": its unit price must be greater than zero(0).");
}

int WalkInAssessmentGrid::UnpricedDoctorRow() const
{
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
    const double typed = vb::Val(editor->text());
    if (!(typed > 0)) {
        core::Notify(QStringLiteral("Amount should be greater than zero(0)."));
        return false;
    }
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
