/*
 * Runs the charge entry grid that several windows share, where each row is one charged item. The
 * entry grid object handles keys and movement and calls back into this class as its policy, to ask
 * which cells are open, when a row is complete or finished, and what Enter does in a column. What
 * differs between windows comes from rules_, picked once by the window kind, and the hospital
 * settings are read from globals at each call. Reset_EntryGrid lays the grid out and starts the
 * entry. Row data lives only in the grid's cells, hidden columns included, so the checks read the
 * cells afresh each time.
 */
#include "charging/ChargeEntryGrid.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "platform/components/ComponentObjects.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace charging {

namespace {

// The bars separate the columns, starting with column 0, and "<" aligns each to the left; the
// padding in the titles sets the first widths.
const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");

constexpr int KeyF3 = 114;

// True when no cell of the grid holds a text, a colour or bold (none was ever set, or a Clear forgot them).
bool EmptyCells(const ui::FlexGrid& grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.item(r, c))
                return false;
    return true;
}

} // namespace

QString CellNumber(double value) { return vb::CStr(QVariant(value)); }

// ---- The item library ----

ChargeItemLibrary::~ChargeItemLibrary() = default;

namespace {

// Searching and reading the found item both go through here, so a library not yet created raises a
// db::Error instead of a null access.
components::clsDrug& Inventory()
{
    if (!core::DrugInventory)
        throw db::Error(QStringLiteral("The item library has not been created."));
    return *core::DrugInventory;
}

} // namespace

bool ChargeItemLibrary::SearchDrug(const QString& code, const QString& location, const QString& idNum)
{
    return Inventory().SearchDrug(code, location, idNum);
}

QString ChargeItemLibrary::ShowList(QLineEdit* editor, const QString& location)
{
    if (!core::InventoryItemPicker)
        throw db::Error(QStringLiteral("The item pick list has not been created."));
    return core::InventoryItemPicker->ShowList(editor, false, location);
}

const components::DrugItem& ChargeItemLibrary::Drug() const { return Inventory().Drug; }

// ---- The grid ----

ChargeEntryGrid::ChargeEntryGrid(ChargeEntryContext context, kit::ChargeWindow window)
    : context_(context), rules_(&kit::GridRulesOf(window))
{
    if (!context_.items) {
        // A caller may supply its own library; otherwise ownItems_ keeps the default one alive as
        // long as this object, since context_ holds only the plain pointer.
        ownItems_ = std::make_unique<ChargeItemLibrary>();
        context_.items = ownItems_.get();
    }
    entry_ = std::make_unique<ui::EntryGrid>(context_.mshflexEntry, *this, context_.lblMessage);
    // The package items the picker is handed: seven columns, never shown.
    packageItems_ = new ui::FlexGrid(context_.mshflexEntry); // goes with the entry grid
    packageItems_->setObjectName(QStringLiteral("mshflexPackageItems"));
    packageItems_->setRows(2);
    // Column 0 is counted as well.
    packageItems_->setCols(8);
    packageItems_->hide();
}

ChargeEntryGrid::~ChargeEntryGrid()
{
    entry_.reset(); // before the policy it refers to
}

ui::FlexGrid* ChargeEntryGrid::Grid() const { return context_.mshflexEntry; }

void ChargeEntryGrid::Reset_EntryGrid()
{
    ui::FlexGrid* grid = Grid();
    // Numbering restarts with the row written by hand below, which already carries "1".
    entry_->NextRowNo = 1;
    // SetPriceExempts fills slots 1 to 3 whenever a cell is about to be entered.
    entry_->SetExemptSlots(6);
    {
        // One pass: the grid is emptied and laid out unheard, and drawn once when the hold ends.
        const ui::FlexGrid::FillHold hold(*grid);
        grid->setRedraw(false);
        grid->setRows(2);
        grid->Clear();
        grid->setCols(rules_->columns);
        // Must come before the widths below: it brings its own, which they replace, and the
        // description's is still needed for the next step.
        grid->setFormatString(kEntryFormat);
        grid->setTextMatrix(1, cg::Number, QStringLiteral("1"));
        grid->setRowHeightMin(grid->RowHeight(1));
        // Column 0 takes its width from the one the format string gave the description.
        const int zero = grid->ColWidth(cg::Description) / 3 + 50;
        grid->setColWidth(cg::Quantity, 1000);
        grid->setColWidth(cg::Number, zero);
        // If the format gave the description 2400, zero is 2400 / 3 + 50 = 850 and the two code
        // columns get 850 * 2 - 300 = 1400.
        grid->setColWidth(cg::DeptCode, zero * 2 - 300);
        grid->setColWidth(cg::ItemCode, zero * 2 - 300);
        // Replaced only now, after zero has been taken from the old width.
        grid->setColWidth(cg::Description, 4 * 1000);
        // With amounts switched off, price and amount shrink to nothing but stay in the grid, and
        // CompleteRow still tests them.
        grid->setColWidth(cg::UnitPrice, core::HospShowAmount ? 1000 : 0);
        grid->setColWidth(cg::Amount, core::HospShowAmount ? 1000 : 0);
        // The columns from here on are working data of the row, such as its location and package,
        // and are kept out of sight by their width.
        for (int c = cg::InvLocationID; c <= cg::LookupUnitPrice; ++c)
            grid->setColWidth(c, 1);
        for (int c = cg::PSIFlag; c < rules_->columns; ++c)
            grid->setColWidth(c, 0);
        grid->setRedraw(true);
    }
    // The package items left unused belong to the rows just cleared (a grid already empty stays as it is).
    if (packageItems_->Rows() != 2 || !EmptyCells(*packageItems_)) {
        packageItems_->setRows(2);
        packageItems_->Clear();
    }
    // Entry starts only on the finished layout, after the hold has ended.
    entry_->Start();
    // Reset after a save or a dialog: the window takes the keys back, so that the next key lands in the editor.
    ReturnFromBox();
    if (context_.mshflexList)
        context_.mshflexList->setEnabled(false);
}

bool ChargeEntryGrid::CompleteRow(int row) const
{
    const ui::FlexGrid* grid = Grid();
    // The heading row and rows past the end are never complete, so callers need not check the
    // range.
    if (row < 1 || row >= grid->Rows())
        return false;
    // Under this rule text in the five cells is enough: a price of "0.00" passes here but fails
    // the test below, which wants price and amount above zero.
    if (rules_->complete == kit::CompleteWhen::FilledRow) {
        for (int c : {int(cg::DeptCode), int(cg::ItemCode), int(cg::Quantity), int(cg::UnitPrice), int(cg::Amount)})
            if (grid->TextMatrix(row, c).isEmpty())
                return false;
        return true;
    }
    return vb::Val(grid->TextMatrix(row, cg::UnitPrice)) > 0 && vb::Val(grid->TextMatrix(row, cg::Amount)) > 0 &&
           !grid->TextMatrix(row, cg::Quantity).isEmpty() && !grid->TextMatrix(row, cg::ItemCode).isEmpty() &&
           !grid->TextMatrix(row, cg::DeptCode).isEmpty();
}

// The entry grid asks through this overload, so it and the window's own checks share one
// definition of a complete row.
bool ChargeEntryGrid::CompleteRow(const ui::EntryGrid&, int row) const { return CompleteRow(row); }

void ChargeEntryGrid::AddRow(int row) { entry_->AddRow(row); }

void ChargeEntryGrid::DeleteRow(int row) { entry_->DeleteRow(row); }

bool ChargeEntryGrid::QualifiedRow(int row) const { return entry_->QualifiedRow(row); }

// The department must be in the window's list exactly as typed: the comparison minds case and
// blanks, so "LB " does not match "LB". Blank text or a window without a list gives false.
bool ChargeEntryGrid::Check_DeptCode(const QString& text) const
{
    if (text.trimmed().isEmpty() || !context_.lvwDepartments)
        return false;
    for (int i = 0; i < context_.lvwDepartments->topLevelItemCount(); ++i)
        if (context_.lvwDepartments->topLevelItem(i)->text(0) == text)
            return true;
    return false;
}

// Tells whether the code already stands in another row under the current row's department; the
// same code under a different department is no duplicate.
bool ChargeEntryGrid::Check_Code(const QString& code) const
{
    const ui::FlexGrid* grid = Grid();
    const int current = grid->Row();
    const QString department = grid->TextMatrix(current, cg::DeptCode).trimmed();
    // The last row is not compared: with Rows() at 5, rows 1 to 3 are looked at.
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
    if (rules_->duplicates == kit::DuplicateTest::None)
        return false;
    const ui::FlexGrid* grid = Grid();
    QStringList keys;
    // A key is department, item code and description run together, so the same code with another
    // description makes a different key. Blank rows give empty keys, which both tests skip.
    for (int i = 1; i < grid->Rows(); ++i)
        keys << grid->TextMatrix(i, cg::DeptCode).trimmed() + grid->TextMatrix(i, cg::ItemCode).trimmed() +
                    grid->TextMatrix(i, cg::Description).trimmed();
    if (rules_->duplicates == kit::DuplicateTest::WholeKeys) {
        // Each key is sought only after its own place, so it cannot match itself and a hit is a
        // real second row.
        for (int i = 0; i < keys.size(); ++i)
            if (!keys[i].isEmpty() && keys.indexOf(keys[i], i + 1) > i)
                return true;
        return false;
    }
    const QString all = keys.join(QString());
    for (const QString& key : keys) {
        if (key.isEmpty())
            continue;
        // remove() takes out every occurrence. For two rows "LB1A" the joined text has 8
        // characters and nothing remains, and 4 + 0 < 8 reports a duplicate; a single occurrence
        // would give equality. A key contained in a longer one counts too: "LB1A" beside "LB1AB"
        // leaves "B", and 4 + 1 < 9.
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

// Gives the grid row numbers in ascending order, the last row included if it is complete; they
// hold only until a row is added or deleted.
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
    // A row belongs to a package when its package cell is not blank; row numbers outside the data
    // rows give false.
    return row >= 1 && row < grid->Rows() && !grid->TextMatrix(row, cg::ItemPackageID).trimmed().isEmpty();
}

bool ChargeEntryGrid::HasPackageRow() const
{
    for (int i = 1; i < Grid()->Rows(); ++i)
        if (IsPackageRow(i))
            return true;
    return false;
}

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

// ---- The key frame ----

QString ChargeEntryGrid::Cell(int col) const { return Grid()->TextMatrix(Grid()->Row(), col); }
void ChargeEntryGrid::SetCell(int col, const QString& text) { Grid()->setTextMatrix(Grid()->Row(), col, text); }
QString ChargeEntryGrid::IdNum() const { return context_.visit ? context_.visit->IdNum : QString(); }
QString ChargeEntryGrid::Room() const { return context_.visit ? context_.visit->Room : QString(); }
// The visit number's last letter decides, a capital B; without a visit the number is empty and the
// answer is false.
bool ChargeEntryGrid::OutPatient() const { return IdNum().trimmed().endsWith(QLatin1Char('B')); }
ChargeItemLibrary& ChargeEntryGrid::Items() { return *context_.items; }

// Enter and End go at most to the amount; the hidden columns are the grid's own.
int ChargeEntryGrid::LastEntryCol(const ui::EntryGrid&) const { return cg::Amount; }

// A row without a department takes nothing but its department; one without an item nothing right of it.
bool ChargeEntryGrid::Blocked(const ui::EntryGrid&, int row, int col) const
{
    const ui::FlexGrid* grid = Grid();
    // The first test keeps the order department, then item; the second opens quantity, price and
    // amount only once the item's description is filled in.
    return (col > cg::DeptCode && grid->TextMatrix(row, cg::DeptCode).isEmpty()) ||
           (col > cg::Description && grid->TextMatrix(row, cg::Description).isEmpty());
}

std::optional<QString> ChargeEntryGrid::Prompt(int col) const
{
    // No prompt for the description, nor in windows where EditorOver writes the label itself.
    if (col < cg::DeptCode || col > cg::Amount || col == cg::Description || rules_->promptOnEveryMove)
        return std::nullopt;
    // The prompts have no slot for the description, so columns after it move down by one more:
    // department 0, item code 1, quantity 2, unit price 3, amount 4.
    const char* prompt = rules_->prompts[std::size_t(col < cg::Description ? col - 1 : col - 2)];
    if (!prompt)
        return std::nullopt;
    return QString::fromUtf8(prompt);
}

// A window whose prompt follows every move sets it here, before the skipped and blocked cells are told apart.
bool ChargeEntryGrid::EditorOver(const ui::EntryGrid& grid, int row, int col) const
{
    // Only the label is touched here; whether the editor opens is left to the base class in the
    // last line. A column without a prompt keeps the previous text.
    if (rules_->promptOnEveryMove && context_.lblMessage && col >= cg::DeptCode && col <= cg::Amount &&
        col != cg::Description) {
        if (const char* prompt = rules_->prompts[std::size_t(col < cg::Description ? col - 1 : col - 2)])
            context_.lblMessage->setText(QString::fromUtf8(prompt));
    }
    return EntryGridPolicy::EditorOver(grid, row, col);
}

void ChargeEntryGrid::SetPriceExempts(ui::EntryGrid& grid) const
{
    grid.SetExempt(1, cg::Description);
    grid.SetExempt(2, cg::Amount);
    // The price can be typed for department MD, or for every row when the setting allows it.
    const bool priceEditable = Cell(cg::DeptCode) == QLatin1String("MD") || core::HospAllowEditAmount;
    // Slot 3 is written either way, so that a price exempted for the previous row does not stay
    // exempt on an MD row.
    grid.SetExempt(3, priceEditable ? 0 : cg::UnitPrice);
}

bool ChargeEntryGrid::BeforeEnterCell(ui::EntryGrid& grid)
{
    if (rules_->packages) {
        // With this setting on, a package item's row cannot be edited at all; F3 refuses to delete
        // it by the same condition.
        if (core::AppParams.NoPackageItemExclude() && IsPackageRow(Grid()->Row()))
            return false;
        // A slip that starts with a package takes no other charge.
        if (core::AppParams.DontMixPackages() && IsPackageRow(1))
            return false;
    }
    // Done at every entry because the answer depends on the current row's department, which may
    // just have changed.
    SetPriceExempts(grid);
    return true;
}

// With the cap on, the grid holds at most NurseAssessmentMaxItems data rows, the open row included (0: no cap).
bool ChargeEntryGrid::CanAddRow(const ui::EntryGrid&) const
{
    // Rows() counts the heading: with a cap of 5, a grid of 5 rows holds 4 data rows and may take
    // one more; at 6 rows it is full.
    return !rules_->rowCap || core::NurseAssessmentMaxItems == 0 || Grid()->Rows() <= core::NurseAssessmentMaxItems;
}

bool ChargeEntryGrid::EnterRule(ui::EntryGrid&, int col)
{
    switch (col) {
    case cg::DeptCode: return DepartmentRule();
    case cg::ItemCode: return ItemRule();
    case cg::Quantity:
        // Where the window asks for it, a row of department OX takes its quantity by the oxygen
        // rule instead of the plain one.
        return rules_->oxygenReading && Cell(cg::DeptCode).trimmed() == QLatin1String("OX") ? OxygenQuantity()
                                                                                            : QuantityRule();
    case cg::UnitPrice: return UnitPriceRule();
    case cg::Amount: return AmountRule();
    default: return true;
    }
}

// Names the last column the user fills in, after which the row counts as finished; it has to agree
// with the columns SetPriceExempts closes.
bool ChargeEntryGrid::RowFinished(const ui::EntryGrid&, int col) const
{
    // Tested first: with amounts hidden the quantity ends the row, even for MD or an editable
    // price.
    if (!core::HospShowAmount)
        return col == cg::Quantity;
    if (core::HospAllowEditAmount)
        return col == cg::UnitPrice;
    return col == (Cell(cg::DeptCode) == QLatin1String("MD") ? cg::UnitPrice : cg::Quantity);
}

// The cursor keeps its column when it changes rows, so the target row must be able to take an
// entry in that column.
bool ChargeEntryGrid::CanMoveRow(const ui::EntryGrid&, int toRow) const
{
    if (rules_->freeRowMoves)
        return true;
    const ui::FlexGrid* grid = Grid();
    const int col = grid->Col();
    // Moving along the price column skips no row: it stops at one whose price is closed to typing.
    if (col == cg::UnitPrice && grid->TextMatrix(toRow, cg::DeptCode) != QLatin1String("MD") &&
        !core::HospAllowEditAmount)
        return false;
    // This and the next test apply the conditions of Blocked to the target row.
    if (grid->TextMatrix(toRow, cg::DeptCode).isEmpty() && col > cg::DeptCode)
        return false;
    if (grid->TextMatrix(toRow, cg::Description).isEmpty() && col > cg::Description)
        return false;
    return true;
}

int ChargeEntryGrid::TypedKey(const ui::EntryGrid&, int, int keyAscii) const
{
    // The backquote is returned as it is; other characters go through AllUppers.
    if (keyAscii == '\'' && rules_->apostropheToBackquote)
        return '`';
    return core::AllUppers(keyAscii);
}

// F3 deletes the current row, with the Delete button's guard on package rows; nothing is asked.
bool ChargeEntryGrid::WindowKeyDown(ui::EntryGrid&, int keyCode, int)
{
    if (keyCode != KeyF3)
        return false;
    const int row = Grid()->Row();
    // The guard applies only in windows with packages and under the same setting that locks those
    // rows.
    if (rules_->packages && core::AppParams.NoPackageItemExclude() && IsPackageRow(row)) {
        core::Notify(QStringLiteral("Sorry, you are not allowed to exclude package items.\r\n\r\n"
                                    "If you want to clear the grid, please use Ignore All button."));
        // The key counts as handled although nothing was deleted.
        return true;
    }
    DeleteRow(row);
    return true;
}

// No apostrophe reaches a cell, in the windows that drop it.
int ChargeEntryGrid::WindowKeyPress(int keyAscii) const
{
    // 0 replaces the dropped apostrophe; other keys pass unchanged.
    return keyAscii == '\'' && rules_->dropApostrophe ? 0 : keyAscii;
}

// Errors the entry grid reports end in a message box and go no further.
void ChargeEntryGrid::ReportError(const std::exception& error) { core::ShowErrorBox(error); }

} // namespace charging
