#include "charging/ChargeEntryGrid.h"

#include "core/ProgramState.h"
#include "core/modCharging.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace charging {

namespace {

const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

} // namespace

ChargeEntryGrid::ChargeEntryGrid(ChargeEntryContext context)
    : context_(context)
{
    entry_ = std::make_unique<ui::EntryGrid>(context_.mshflexEntry, *this, context_.lblMessage);
}

ChargeEntryGrid::~ChargeEntryGrid()
{
    entry_.reset(); // before the policy it refers to
}

ui::FlexGrid* ChargeEntryGrid::Grid() const { return context_.mshflexEntry; }

void ChargeEntryGrid::Reset_EntryGrid()
{
    ui::FlexGrid* grid = Grid();
    entry_->NextRowNo = 1;
    entry_->SetExemptSlots(6);
    grid->setRedraw(false);
    grid->Clear();
    grid->setRows(2);
    grid->setCols(cg::Count);
    grid->setFormatString(kEntryFormat);
    grid->setTextMatrix(1, cg::Number, QStringLiteral("1"));
    grid->setRowHeightMin(grid->RowHeight(1));
    // Column 0 takes its width from the one the format string gave the description.
    const int zero = grid->ColWidth(cg::Description) / 3 + 50;
    grid->setColWidth(cg::Quantity, 1000);
    grid->setColWidth(cg::Number, zero);
    grid->setColWidth(cg::DeptCode, zero * 2 - 300);
    grid->setColWidth(cg::ItemCode, zero * 2 - 300);
    grid->setColWidth(cg::Description, 4 * 1000);
    grid->setColWidth(cg::UnitPrice, core::HospShowAmount ? 1000 : 0);
    grid->setColWidth(cg::Amount, core::HospShowAmount ? 1000 : 0);
    for (int c = cg::InvLocationID; c <= cg::LookupUnitPrice; ++c)
        grid->setColWidth(c, 1);
    for (int c = cg::PSIFlag; c < cg::Count; ++c)
        grid->setColWidth(c, 0);
    grid->setRedraw(true);
    entry_->Start();
    if (context_.mshflexList)
        context_.mshflexList->setEnabled(false);
}

bool ChargeEntryGrid::CompleteRow(int row) const
{
    const ui::FlexGrid* grid = Grid();
    if (row < 1 || row >= grid->Rows())
        return false;
    return vb::Val(grid->TextMatrix(row, cg::UnitPrice)) > 0 && vb::Val(grid->TextMatrix(row, cg::Amount)) > 0 &&
           !grid->TextMatrix(row, cg::Quantity).isEmpty() && !grid->TextMatrix(row, cg::ItemCode).isEmpty() &&
           !grid->TextMatrix(row, cg::DeptCode).isEmpty();
}

bool ChargeEntryGrid::CompleteRow(const ui::EntryGrid&, int row) const { return CompleteRow(row); }

void ChargeEntryGrid::AddRow(int row) { entry_->AddRow(row); }

void ChargeEntryGrid::DeleteRow(int row) { entry_->DeleteRow(row); }

bool ChargeEntryGrid::QualifiedRow(int row) const { return entry_->QualifiedRow(row); }

bool ChargeEntryGrid::Check_DeptCode(const QString& text) const
{
    if (text.trimmed().isEmpty() || !context_.lvwDepartments)
        return false;
    for (int i = 0; i < context_.lvwDepartments->topLevelItemCount(); ++i)
        if (context_.lvwDepartments->topLevelItem(i)->text(0) == text)
            return true;
    return false;
}

bool ChargeEntryGrid::Check_Code(const QString& code) const
{
    const ui::FlexGrid* grid = Grid();
    const int current = grid->Row();
    const QString department = grid->TextMatrix(current, cg::DeptCode).trimmed();
    for (int i = 1; i <= grid->Rows() - 2; ++i) {
        if (i == current)
            continue;
        if (grid->TextMatrix(i, cg::DeptCode).trimmed() == department &&
            grid->TextMatrix(i, cg::ItemCode).trimmed() == code.trimmed())
            return true;
    }
    return false;
}

bool ChargeEntryGrid::Check_DuplicateRows() const
{
    const ui::FlexGrid* grid = Grid();
    QStringList keys;
    for (int i = 1; i < grid->Rows(); ++i)
        keys << grid->TextMatrix(i, cg::DeptCode).trimmed() + grid->TextMatrix(i, cg::ItemCode).trimmed() +
                    grid->TextMatrix(i, cg::Description).trimmed();
    const QString all = keys.join(QString());
    for (const QString& key : keys) {
        if (key.isEmpty())
            continue;
        QString without = all;
        without.remove(key);
        if (key.size() + without.size() < all.size())
            return true;
    }
    return false;
}

bool ChargeEntryGrid::Check_LocationID(const QString& department) const
{
    return core::CheckRevenueLocationID(department);
}

std::vector<int> ChargeEntryGrid::CompleteRows() const
{
    std::vector<int> rows;
    for (int i = 1; i < Grid()->Rows(); ++i)
        if (CompleteRow(i))
            rows.push_back(i);
    return rows;
}

bool ChargeEntryGrid::IsPackageRow(int row) const
{
    const ui::FlexGrid* grid = Grid();
    return row >= 1 && row < grid->Rows() && !grid->TextMatrix(row, cg::ItemPackageID).trimmed().isEmpty();
}

bool ChargeEntryGrid::HasPackageRow() const
{
    for (int i = 1; i < Grid()->Rows(); ++i)
        if (IsPackageRow(i))
            return true;
    return false;
}

void ChargeEntryGrid::ViewERPackage() { entry_->txtEntry()->hide(); }

int ChargeEntryGrid::MaxLength(int col) const
{
    switch (col) {
    case cg::DeptCode: return 3;
    case cg::ItemCode: return 8;
    case cg::Description: return 35;
    default: return 0;
    }
}

bool ChargeEntryGrid::NumericCol(int col) const { return col == cg::Quantity || col == cg::UnitPrice; }

} // namespace charging
