/*
 * Turns what a nurse types into the rows of a medicine or supply request. The entry grid calls
 * back into this policy: EnterRule sends each Enter to the rule of its column, and the rule either
 * writes cells and accepts, or tells the nurse why not and refuses. A code look-up leaves its
 * result in the shared item library, and FillFromItem and HasStockLeft read it from there, so they
 * have to follow a successful search. Price, stock and item name are then kept in the row itself,
 * where the later quantity and dosage rules find them. The two derived grids supply the column
 * numbers, the look-up and the test for a complete row.
 */
#include "wardorders/WardRequestGrid.h"

#include "wardorders/WardOrdersData.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modGlobals.h"
#include "core/modItemAlerts.h"
#include "core/modQuantityRules.h"
#include "core/modRequestChecks.h"
#include "core/modRequestValues.h"
#include "platform/components/ComponentObjects.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace wardorders {

namespace {

// The first two are key codes, compared on key down; the third is a character code, compared on
// key press. The kinds must not be mixed: 39 as a key code is the right arrow.
constexpr int KeyEnd = 35;
constexpr int KeyF3 = 114;
constexpr int Apostrophe = 39;

} // namespace

QString PlainNumber(double value)
{
    // Four decimals are enough for a price times a quantity and keep the binary remainders out of the text.
    QString text = QString::number(value, 'f', 4);
    // The fixed four decimals guarantee a decimal point, so stripping zeros stops there and leaves
    // whole numbers intact: 850 goes "850.0000", "850.", "850", and 13.5 goes "13.5000", "13.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is stripped to "-0"; the sign is
    // dropped here.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// ---- The shared rules

WardRequestGrid::WardRequestGrid(WardRequestContext context) : context_(std::move(context)) {}

WardRequestGrid::~WardRequestGrid() = default;

void WardRequestGrid::MakeEntry()
{
    // entry_ is null until this line has run, so each derived constructor calls MakeEntry before
    // its first SetExempt.
    entry_ = std::make_unique<ui::EntryGrid>(context_.mshflexEntry, *this, context_.lblMessage);
    // The hint follows what is typed, for the column being typed in.
    QObject::connect(entry_->txtEntry(), &QLineEdit::textChanged, entry_.get(), [this] {
        if (!context_.lblMessage)
            return;
        const QString hint = Hint(Grid()->Col());
        // A column without a hint leaves the label's present text standing, which may be a message
        // from elsewhere.
        if (!hint.isEmpty())
            context_.lblMessage->setText(hint);
    });
}

ui::FlexGrid* WardRequestGrid::Grid() const { return context_.mshflexEntry; }
QLineEdit* WardRequestGrid::Editor() const { return entry_->txtEntry(); }

bool WardRequestGrid::StatDefault() { return core::NurseClinicalDFSTAT && core::IsStatDefaultAllowed(); }
bool WardRequestGrid::StatShown() { return !core::AppParams.HidePHCSSTATCol(); }

void WardRequestGrid::RecomputeStatExempt()
{
    // Both BeforeEnterCell and EnterRule run this, so a changed setting takes effect on the next
    // cell. With STAT preset and shown the pharmacy's slot 5 holds column 9, otherwise 8.
    // UnitPrice stays exempt in both cases, because the constructors also put it in slot 4.
    entry_->SetExempt(5, StatShown() && StatDefault() ? StatCol() : FixedExempt5());
}

components::clsDrug& WardRequestGrid::Items() const
{
    if (!core::DrugInventory)
        throw db::Error(QStringLiteral("The item library is not available."));
    // The library is shared by the whole program and its Drug record is that of the latest search.
    // Read it before anything else can search again.
    return *core::DrugInventory;
}

QString WardRequestGrid::Cell(int col) const { return Grid()->TextMatrix(Grid()->Row(), col); }
void WardRequestGrid::SetCell(int col, const QString& text) { Grid()->setTextMatrix(Grid()->Row(), col, text); }

// The editor back on a column of the current row, showing what the cell holds.
void WardRequestGrid::ReenterAt(int col)
{
    if (Grid()->Col() != col)
        entry_->MoveTo(Grid()->Row(), col);
    // Runs even when the column was already current, since the editor may have been hidden or
    // emptied by the rule that refused the value.
    entry_->EnterCellSteps();
}

int WardRequestGrid::MaxLength(int col) const
{
    // The plain numbers 1 to 6 here and in the shared rules hold because both column enums agree
    // up to Remarks. STAT is 9 in one grid and 8 in the other, so it is matched in the default
    // branch.
    switch (col) {
    case 1: return 5;
    case 2: return 35;
    case 3: return 8;
    case 4: return 3;
    case 5: return 3;
    case 6: return 30;
    default: return col == StatCol() ? 1 : 0;
    }
}

bool WardRequestGrid::NumericCol(int col) const { return col == 4 || col == 5; }

// Only the Code may be typed before the row has an item.
bool WardRequestGrid::Blocked(const ui::EntryGrid&, int row, int col) const
{
    // A look-up fills column 2 and ClearEntryRow blanks it, so its text marks a row that has an
    // item.
    return col > 1 && Grid()->TextMatrix(row, 2).isEmpty();
}

bool WardRequestGrid::BeforeEnterCell(ui::EntryGrid&)
{
    RecomputeStatExempt();
    return true;
}

bool WardRequestGrid::RowFinished(const ui::EntryGrid&, int col) const
{
    // Where STAT is hidden or preset there is nothing to type after Remarks, so the row ends at
    // column 6.
    return col == (RowEndsAtRemarks() ? 6 : StatCol());
}

bool WardRequestGrid::WindowKeyDown(ui::EntryGrid&, int keyCode, int)
{
    if (keyCode != KeyF3)
        return false;
    if (context_.DeleteRow)
        context_.DeleteRow();
    // F3 counts as handled even when the window supplied no DeleteRow.
    return true;
}

int WardRequestGrid::WindowKeyPress(int keyAscii) const { return keyAscii == Apostrophe ? 0 : keyAscii; }

bool WardRequestGrid::EnterRule(ui::EntryGrid&, int col)
{
    RecomputeStatExempt();
    if (col == 1)
        return CodeRule();
    if (col == 3)
        return DosageRule();
    if (col == 4)
        return QuantityRule();
    if (col == StatCol())
        return StatRule();
    // Description and Remarks are taken as typed, without a check. A column with no rule, such as
    // Amount, is accepted and nothing is written.
    if (col == 2 || col == 6)
        SetCell(col, Editor()->text());
    return true;
}

// The tests run from cheap to interactive: above zero, the shared quantity rules, the row's stock,
// then the question about a large quantity. Only the last branch writes quantity and amount; the
// others share the tail, which reopens the Quantity cell and refuses the Enter.
bool WardRequestGrid::QuantityRule()
{
    const QString text = Editor()->text();
    const double quantity = vb::Val(text);
    const std::optional<double> stock = RowStock();
    const QString refusal = core::QuantityRefusal(text.trimmed(), core::QuantityKind::Stock);
    if (quantity <= 0) {
        core::Notify(QStringLiteral("Quantity should be greater than zero(0)."));
    } else if (!refusal.isEmpty()) {
        core::Notify(refusal);
    } else if (stock && quantity > *stock) {
        core::Notify(core::StockRefusal(quantity, *stock));
        // Unlike the other refusals this one blanks the cell. CompleteRow then fails until a
        // quantity the stock covers has been entered.
        SetCell(4, QString());
    } else if (!core::ConfirmLargeQuantity(quantity)) {
        // The nurse takes the quantity back: the cell keeps what it held.
    } else {
        SetCell(4, text);
        // The amount is rebuilt from the hidden unit price, not from the old amount, so repeated
        // edits do not compound: 4 at 12.5 gives "50", changed to 2 gives "25".
        SetCell(5, PlainNumber(quantity * vb::Val(Cell(UnitPriceCol()))));
        return true;
    }
    Editor()->clear();
    Editor()->hide();
    ReenterAt(4);
    return false;
}

bool WardRequestGrid::StatRule()
{
    const QString text = Editor()->text().trimmed().toUpper();
    if (text != QLatin1String("Y") && text != QLatin1String("N")) {
        core::Notify(InvalidStatMessage());
        // The cell gets the default back before the editor is reloaded from it, so the nurse sees
        // a valid letter again and not the rejected text.
        SetCell(StatCol(), StatDefault() ? QStringLiteral("Y") : QStringLiteral("N"));
        entry_->EnterCellSteps();
        return false;
    }
    // The letter is stored upper-case, so "y" counts as "Y". An incomplete row still accepts its
    // STAT but gets no next row.
    SetCell(StatCol(), text);
    // The row ends here: a complete row gets its next row, which the cursor moves to.
    if (CompleteRow(*entry_, Grid()->Row()))
        entry_->AddRow(Grid()->Row());
    return true;
}

std::optional<double> WardRequestGrid::RowStock() const
{
    if (!core::StockOnHandCheck)
        return std::nullopt;
    const QString onHand = Cell(OnHandCol()).trimmed();
    // Blank and "0" differ: blank means there is no stock to test and lets the quantity pass,
    // while "0" makes any positive quantity exceed the stock.
    if (onHand.isEmpty())
        return std::nullopt;
    return vb::Val(onHand);
}

bool WardRequestGrid::PendingOrProcessed(const QString& code)
{
    const QString visit = context_.IdNum();
    // The second check runs only when no request is pending. True means the row has been cleared
    // and the cursor moved, so the caller must return at once: a later SetCell would write into
    // another row.
    if (core::IsRequestPending(visit, code, Department()) ||
        core::CheckRequestProcessedToday(visit, code, Department())) {
        ClearEntryRow();
        return true;
    }
    return false;
}

void WardRequestGrid::FillFromItem()
{
    const components::DrugItem& item = Items().Drug;
    SetCell(1, item.DrugCode);
    SetCell(2, core::NurseAppendDrugDescCharge ? item.DrugName + QStringLiteral(" ") + item.Description
                                               : item.DrugName);
    // Quantity 1 goes with the Amount set below, which is the price of one unit, so the row is
    // consistent before the nurse changes anything.
    SetCell(4, QStringLiteral("1"));
    SetCell(6, StatDefault() ? core::NurseAutoRemarks : QString());
    SetCell(StatCol(), StatDefault() ? QStringLiteral("Y") : QStringLiteral("N"));
    // The price: the out-patient price for an out-patient visit (unless the setting prices supplies as for an
    // in-patient), the company's price for a company account when it has one.
    const QString visit = context_.IdNum();
    // The last letter of the visit number decides: a trailing "B" or "b" selects the out-patient
    // price, unless NurseERSuppliesSellingPriceIn is set.
    double price = visit.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive) && !core::NurseERSuppliesSellingPriceIn
                       ? item.Invent.SellingPriceOut
                       : item.Invent.SellingPriceIn;
    if (core::HospCompanyPrice && data::HasCompanyAccount(core::Conn(), visit)) {
        // An item without a company price keeps its selling price.
        if (const std::optional<double> company = data::CompanyPrice(core::Conn(), item.DrugCode, Location()))
            price = *company;
    }
    SetCell(5, PlainNumber(price));
    // The same figure as Amount for now, but this copy stays per unit and is what the quantity and
    // dosage rules multiply.
    SetCell(UnitPriceCol(), PlainNumber(price));
    // An item with no stock is written as "0", not as blank, so RowStock still tests it.
    SetCell(OnHandCol(), PlainNumber(item.Invent.StockOnHand));
    SetCell(ItemNameCol(), item.DrugName);
}

bool WardRequestGrid::HasStockLeft()
{
    const components::DrugItem& item = Items().Drug;
    // With the stock check switched off every item passes, whatever its stock. Otherwise zero and
    // negative stock are both refused.
    if (!core::StockOnHandCheck || item.Invent.StockOnHand > 0)
        return true;
    core::Notify(QStringLiteral("There is no stock left for ") + item.DrugName +
                     QStringLiteral(". The system can't process the specified item."),
                 ui::Icon::Critical);
    ClearEntryRow();
    return false;
}

void WardRequestGrid::ClearEntryRow()
{
    ui::FlexGrid* g = Grid();
    Editor()->clear();
    const int row = g->Row();
    const int last = g->Rows() - 1;
    // With one header row and data rows 1 to 3, clearing row 2 removes it and the old row 3
    // becomes row 2. Clearing row 3 blanks its cells from column 1 on, so an entry row remains and
    // its column 0 is kept.
    if (row != last && g->Rows() - g->FixedRows() > 1) {
        g->RemoveItem(row);
    } else {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(row, c, QString());
    }
    // Rows() is read again because a removal has shortened the grid; the earlier value of last
    // would now point past its end.
    entry_->MoveTo(g->Rows() - 1, 1);
    entry_->EnterCellSteps();
}

bool WardRequestGrid::Check_Code(const QString& code) const
{
    const ui::FlexGrid* g = Grid();
    const QString wanted = code.trimmed();
    // The current row is skipped because it may already hold the code being checked: central
    // supply writes the typed text into the cell before its look-up.
    for (int r = g->FixedRows(); r < g->Rows() - 1; ++r)
        if (r != g->Row() && g->TextMatrix(r, 1).trimmed() == wanted)
            return true;
    return false;
}

// ---- The pharmacy

PHRequestGrid::PHRequestGrid(WardRequestContext context) : WardRequestGrid(std::move(context))
{
    MakeEntry();
    // Columns 0, 5, 7 and 8; slot 1 takes the description after the first code, slot 5 the preset STAT column.
    entry_->SetExempt(2, ph::Amount);
    entry_->SetExempt(3, ph::Generic);
    entry_->SetExempt(4, ph::UnitPrice);
}

QString PHRequestGrid::Hint(int col) const
{
    switch (col) {
    case ph::Code: return QStringLiteral("Type Item Code or first 4 letters of Item Name then press <Enter>.");
    case ph::Dosage: return QStringLiteral("Type Dosage Code or first letters of Dosage Name then press <Enter>.");
    case ph::Quantity: return QStringLiteral("Type Quantity to request then press <Enter>.");
    case ph::Remarks: return QStringLiteral("Type additional remarks and then press <Enter>.");
    case ph::Stat:
        return QStringLiteral("Type Y if the medicine is STAT and N if it is Routine and then press <Enter>.");
    default: return {};
    }
}

bool PHRequestGrid::CompleteRow(const ui::EntryGrid& grid, int row) const
{
    const ui::FlexGrid* g = grid.Grid();
    // The test is for blank text, not for zero, so a generic-name row with Amount "0" counts as
    // complete. STAT is not required here.
    for (int col : {ph::Code, ph::Dosage, ph::Quantity, ph::Amount})
        if (g->TextMatrix(row, col).trimmed().isEmpty())
            return false;
    return true;
}

QString PHRequestGrid::InvalidStatMessage() const
{
    return QStringLiteral("Invalid entry! Please enter <Y> STAT and <N> Non STAT.");
}

void PHRequestGrid::ReportError(const std::exception& error) { core::ShowErrorBox(error); }

bool PHRequestGrid::CodeRule()
{
    QLineEdit* editor = Editor();
    // "00" skips the look-up: the Enter is accepted with an empty editor and no cell is written.
    if (editor->text().trimmed() == QLatin1String("00")) {
        editor->clear();
        return true;
    }
    // Column 2 is never typed into once a code was looked up.
    entry_->SetExempt(1, ph::Description);
    // Text that does not start with a number has the value 0 and opens the pick list, while "0123"
    // counts as 123 and is searched directly. Leaving the list without a choice refuses the Enter
    // and keeps the row.
    if (vb::Val(editor->text()) < 1) {
        if (!core::DrugPicker)
            throw db::Error(QStringLiteral("The drug pick list is not available."));
        const QString picked = core::DrugPicker->ShowList(editor, false, Location());
        if (picked.isEmpty())
            return false;
        editor->setText(picked);
    }
    const QString text = editor->text();
    components::clsDrug& items = Items();

    // A generic name: the pharmacy chooses the brand, so the row has no price and no stock of its own.
    if (core::HospByGeneric && items.Generic.Search(text)) {
        if (PendingOrProcessed(text))
            return false;
        if (context_.ZFirstPackagePatient && core::IsZPackageItem(text))
            core::Notify(QStringLiteral("This patient is under PD First Package Z-Package and receives 3x bags per "
                                        "day from Philhealth.\r\nNote: Patient Last Transaction: ") +
                         core::ZPackageLastTransaction);
        SetCell(ph::Code, text);
        SetCell(ph::Description, items.Generic.GenericName + QStringLiteral("(") + items.Generic.ClassificationName +
                                     QStringLiteral(")"));
        // "0" and not blank: CompleteRow needs a filled Amount, and any quantity times the zero
        // unit price stays 0.
        SetCell(ph::Amount, QStringLiteral("0"));
        SetCell(ph::Remarks, StatDefault() ? core::NurseAutoRemarks : QString());
        SetCell(ph::UnitPrice, QStringLiteral("0"));
        SetCell(ph::Generic, QStringLiteral("1"));
        SetCell(ph::Stat, StatDefault() ? QStringLiteral("Y") : QStringLiteral("N"));
        // Blank switches the stock test off for this row and also removes the stock of an item
        // looked up here before.
        SetCell(ph::OnHand, QString());
        SetCell(ph::ItemName, QString());
        return true;
    }

    const QString visit = context_.IdNum();
    const bool found = core::AppParams.InventoryRoomClassRate() ? items.SearchDrug(text, Location(), visit)
                                                                 : items.SearchDrug(text, Location());
    if (!found) {
        core::Notify(QStringLiteral("Code does not exist."));
        return false;
    }
    if (items.Drug.Inactive()) {
        core::Notify(QStringLiteral("Item is inactive. Please check build file of items."), ui::Icon::Exclamation);
        ClearEntryRow();
        return false;
    }
    // From here on the library's own code is used in place of the typed text, so the duplicate and
    // pending checks compare the stored form.
    const QString code = items.Drug.DrugCode;
    editor->setText(code);
    if (Check_Code(code)) {
        core::Notify(QStringLiteral("Can't request the same medicine! Please check previous requests."));
        ClearEntryRow();
        return false;
    }
    if (PendingOrProcessed(code))
        return false;
    // A reminder only; the request goes on after it.
    if (context_.ZFirstPackagePatient && core::IsZPackageItem(code))
        core::Notify(QStringLiteral("This patient is under PD First Package Z-Package and receives 3x bags per day "
                                    "from Philhealth.\r\nNote: Patient Last Transaction: ") +
                     core::ZPackageLastTransaction);
    FillFromItem();
    // The default dosage is written without a look-up, so the quantity stays 1 until Enter on
    // Dosage brings in a frequency.
    SetCell(ph::Dosage, core::AppParams.DefaultDosage());
    // Removes the "1" that a generic name entered earlier on this row would have left.
    SetCell(ph::Generic, QString());
    // This may clear the row just filled, so it comes before the alert tags, which would otherwise
    // speak of an item no longer there.
    if (!HasStockLeft())
        return false;
    // The item is on the row: its handling tags are told now.
    core::CheckItemAlertTags(code);
    return true;
}

bool PHRequestGrid::DosageRule()
{
    if (!core::CodeSearch)
        throw db::Error(QStringLiteral("The code look-up is not available."));
    // An unknown code leaves the row's dosage, quantity and amount as they were.
    if (!core::CodeSearch->SearchListing(Editor()->text(), components::clsCodeSearch::DosageKind)) {
        core::Notify(QStringLiteral("Dosage code does not exist."));
        return false;
    }
    const components::DosageEntry& dosage = core::CodeSearch->DosageRecord();
    const std::optional<double> stock = RowStock();
    // The frequency is the quantity to be requested: "3" against a stock of 2 is refused. Rows
    // without a stock of their own skip the test.
    if (stock && vb::Val(dosage.Frequency) > *stock) {
        core::Notify(QStringLiteral("There is no enough stock left for ") + Cell(ph::ItemName) +
                         QStringLiteral(". Remaining stock is ") + PlainNumber(*stock) +
                         QStringLiteral(". The system can't process the specified item."),
                     ui::Icon::Critical);
        // Both cells are blanked, so CompleteRow holds the row back until a dosage is accepted.
        SetCell(ph::Dosage, QString());
        SetCell(ph::Quantity, QString());
        Editor()->clear();
        Editor()->hide();
        ReenterAt(ph::Dosage);
        return false;
    }
    SetCell(ph::Dosage, dosage.ResultCode);
    // For example, frequency "3" at a unit price of 12.5 gives quantity "3" and amount "37.5".
    SetCell(ph::Quantity, dosage.Frequency);
    // The quantity the dosage gives is priced at once, so that the row never goes out with one unit's amount.
    SetCell(ph::Amount, PlainNumber(vb::Val(dosage.Frequency) * vb::Val(Cell(ph::UnitPrice))));
    return true;
}

// ---- Central supply

CSRequestGrid::CSRequestGrid(WardRequestContext context) : WardRequestGrid(std::move(context))
{
    MakeEntry();
    // Columns 0, 2, 3, 5 and 7; slot 5 the preset STAT column.
    entry_->SetExempt(1, cs::Description);
    entry_->SetExempt(2, cs::Dosage);
    entry_->SetExempt(3, cs::Amount);
    entry_->SetExempt(4, cs::UnitPrice);
}

QString CSRequestGrid::Hint(int col) const
{
    switch (col) {
    case cs::Code: return QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.");
    case cs::Quantity: return QStringLiteral("Type Quantity to request then Press <Enter>.");
    case cs::Remarks: return QStringLiteral("Type Addition Remarks and then Press <Enter>.");
    case cs::Stat:
        return QStringLiteral(
            "Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then Press <Enter>.");
    default: return {};
    }
}

bool CSRequestGrid::CompleteRow(const ui::EntryGrid& grid, int row) const
{
    const ui::FlexGrid* g = grid.Grid();
    // Dosage is left out because this grid never fills it; requiring it would keep every row from
    // being complete.
    for (int col : {cs::Code, cs::Quantity, cs::Amount})
        if (g->TextMatrix(row, col).trimmed().isEmpty())
            return false;
    return true;
}

// The base class would answer 1 for STAT. StatRule still accepts nothing but Y or N, whatever
// length was typed.
int CSRequestGrid::MaxLength(int col) const { return col == cs::Stat ? 0 : WardRequestGrid::MaxLength(col); }

bool CSRequestGrid::WindowKeyDown(ui::EntryGrid& grid, int keyCode, int shift)
{
    // End goes no further right than Remarks: from Remarks or STAT the editor stays where it is.
    if (keyCode == KeyEnd && !grid.txtEntry()->isHidden() && Grid()->Col() >= cs::Remarks) {
        entry_->EnterCellSteps();
        return true;
    }
    return WardRequestGrid::WindowKeyDown(grid, keyCode, shift);
}

QString CSRequestGrid::InvalidStatMessage() const
{
    return QStringLiteral("Invalid entry! Please Enter <Y> STAT and <N> Non STAT.");
}

// An error while a key is handled is shown; the rows entered stay.
void CSRequestGrid::ReportError(const std::exception& error)
{
    core::ShowErrorBox(QStringLiteral("Error While Selecting Supply.  ") + core::ErrorDescription(error));
}

// The program's supplies pick list; when the start-up left it without a connection, one of this grid's own on the
// program's connection.
components::DrugList& CSRequestGrid::Picker()
{
    // Tested on each call, so the program's own list is preferred as soon as it is initialized,
    // even after a private one was made.
    if (core::InventoryItemPicker && core::InventoryItemPicker->IsInitialized())
        return *core::InventoryItemPicker;
    if (!ownPicker_) {
        auto picker = std::make_shared<components::clsListDrugs>();
        if (!picker->InitConnection(core::Conn().ConnectionString()))
            throw db::Error(QStringLiteral("The supplies pick list has no connection."));
        picker->setDrugsORCSR(false);
        // Stored only once it is connected and set up. A failed attempt leaves ownPicker_ null and
        // the next call tries again; a good one is reused for the life of the grid.
        ownPicker_ = picker;
    }
    return *ownPicker_;
}

bool CSRequestGrid::CodeRule()
{
    QLineEdit* editor = Editor();
    // What was typed stays in an empty Code cell, also when the look-up fails.
    if (Cell(cs::Code).isEmpty())
        SetCell(cs::Code, editor->text());
    // Affects nothing but the wording of the message for an inactive item.
    bool fromList = false;
    if (vb::Val(editor->text()) <= 0) {
        const QString picked = Picker().ShowList(editor, false, Location());
        // Leaving the list without a choice keeps the typed text in the Code cell, but Description
        // is not filled, so a new row stays blocked beyond the Code.
        if (picked.isEmpty())
            return false;
        editor->setText(picked);
        fromList = true;
    }
    const QString text = editor->text();
    components::clsDrug& items = Items();
    const QString visit = context_.IdNum();
    const bool found = core::AppParams.InventoryRoomClassRate() ? items.SearchDrug(text, Location(), visit)
                                                                 : items.SearchDrug(text, Location());
    if (!found) {
        core::Notify(QStringLiteral("Code does not exist."));
        return false;
    }
    if (items.Drug.Inactive()) {
        core::Notify(fromList ? QStringLiteral("Record is inactive. Please check build file of items.")
                              : QStringLiteral("Record is inactive. Please check build of items."),
                     ui::Icon::Exclamation);
        ClearEntryRow();
        return false;
    }
    const QString code = items.Drug.DrugCode;
    editor->setText(code);
    // Duplicates are looked for in the grid first; the pending and processed checks run only for a
    // code that is new to it.
    if (Check_Code(code)) {
        core::Notify(QStringLiteral("Can't request the same supply."));
        ClearEntryRow();
        return false;
    }
    if (PendingOrProcessed(code))
        return false;
    FillFromItem();
    // Comes after the fill, so an item without stock has its freshly filled row cleared again, and
    // the result of this test is the result of the whole rule.
    return HasStockLeft();
}

} // namespace wardorders
