#include "receivables/ReceivableEntryGrid.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

namespace receivables {

namespace cg = charging::cg;

ReceivableEntryGrid::ReceivableEntryGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(context, charging::kit::ChargeWindow::Receivable)
{
    QObject::connect(Grid(), &ui::FlexGrid::Click, entry_.get(), [this] { Grid_Click(); });
}

ReceivableEntryGrid::~ReceivableEntryGrid() = default;

bool ReceivableEntryGrid::IsPSIRow(int row) const
{
    const ui::FlexGrid* grid = Grid();
    return row >= 1 && row < grid->Rows() && grid->TextMatrix(row, cg::PSIFlag).trimmed() == QLatin1String("1");
}

// A click on the grid before a patient is chosen leaves no editor on it.
void ReceivableEntryGrid::Grid_Click()
{
    if (entry_->Busy())
        return;
    if (IdNum().trimmed().isEmpty()) {
        entry_->txtEntry()->hide();
        return;
    }
    try {
        entry_->EnterCellSteps();
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

bool ReceivableEntryGrid::NumericCol(int col) const { return col == cg::Quantity || col == cg::Amount; }

// End goes at most to the amount, and to the prices only while amounts are shown.
int ReceivableEntryGrid::LastEntryCol(const ui::EntryGrid&) const
{
    return core::HospShowAmount ? int(cg::Amount) : int(cg::Quantity);
}

// A row without a department takes nothing but its department; one without a description nothing right of the code.
bool ReceivableEntryGrid::Blocked(const ui::EntryGrid&, int row, int col) const
{
    const ui::FlexGrid* grid = Grid();
    return (col > cg::DeptCode && grid->TextMatrix(row, cg::DeptCode).isEmpty()) ||
           (col > cg::ItemCode && grid->TextMatrix(row, cg::Description).isEmpty());
}

// The columns a row skips are fixed by the department confirmed on it, and hold for that row only: another row's
// doctor's fee makes no other price editable.
void ReceivableEntryGrid::SetRowExempts(ui::EntryGrid& grid) const
{
    const QString department = Cell(cg::DeptCode);
    const bool doctor = Check_DeptCode(department.trimmed()) && department.trimmed() == QLatin1String("MD");
    grid.SetExempt(1, cg::Description);
    if (core::HospAllowEditAmount) {
        grid.SetExempt(2, cg::UnitPrice);
        grid.SetExempt(3, 0);
    } else {
        grid.SetExempt(2, cg::Amount);
        grid.SetExempt(3, doctor ? 0 : int(cg::UnitPrice));
    }
}

bool ReceivableEntryGrid::BeforeEnterCell(ui::EntryGrid& grid)
{
    SetRowExempts(grid);
    return true;
}

bool ReceivableEntryGrid::EnterRule(ui::EntryGrid& grid, int col)
{
    if (IdNum().trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please select patient first."));
        return false;
    }
    if (col == cg::DeptCode) {
        if (!DepartmentRule())
            return false;
        SetRowExempts(grid);
        return true;
    }
    return ChargeEntryGrid::EnterRule(grid, col);
}

// The last column Enter walks to: the amount when it is shown and editable, the quantity otherwise.
bool ReceivableEntryGrid::RowFinished(const ui::EntryGrid&, int col) const
{
    const int last = core::HospShowAmount && core::HospAllowEditAmount ? int(cg::Amount) : int(cg::Quantity);
    return col == last;
}

} // namespace receivables
