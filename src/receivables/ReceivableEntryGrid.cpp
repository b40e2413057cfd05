#include "receivables/ReceivableEntryGrid.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>

namespace receivables {

namespace cg = charging::cg;

namespace {

constexpr int KeyF3 = 114;

} // namespace

ReceivableEntryGrid::ReceivableEntryGrid(charging::ChargeEntryContext context)
    : ChargeEntryGrid(context)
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

// The prompt follows the column the editor is asked to go to, also when the column is skipped or the row is not
// ready for it; then the editor is laid over the cell unless the row skips it.
bool ReceivableEntryGrid::EditorOver(const ui::EntryGrid& grid, int, int col) const
{
    if (context_.lblMessage) {
        switch (col) {
        case cg::DeptCode:
            context_.lblMessage->setText(QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
            break;
        case cg::ItemCode:
            context_.lblMessage->setText(
                QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key"));
            break;
        case cg::Quantity: context_.lblMessage->setText(QStringLiteral("Type how many quantity to charge...")); break;
        case cg::Amount: context_.lblMessage->setText(QStringLiteral("Type the total amount to charge.")); break;
        default: break;
        }
    }
    return !Skipped(grid, col);
}

// The prompts are set as the editor is asked to move (EditorOver).
std::optional<QString> ReceivableEntryGrid::Prompt(int) const { return std::nullopt; }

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

bool ReceivableEntryGrid::CanMoveRow(const ui::EntryGrid&, int) const { return true; }

// Letters become capitals in every column that is not numeric (the apostrophe never reaches the editor).
int ReceivableEntryGrid::TypedKey(const ui::EntryGrid&, int, int keyAscii) const { return core::AllUppers(keyAscii); }

// F3 deletes the current row; no row is kept for a package.
bool ReceivableEntryGrid::WindowKeyDown(ui::EntryGrid&, int keyCode, int)
{
    if (keyCode != KeyF3)
        return false;
    DeleteRow(Grid()->Row());
    return true;
}

} // namespace receivables
