/*
 * Shows package lists and turns the chosen package's items into rows of the caller's charge grid.
 * The constructor loads the packages; clicking one loads its items, whose State cell ("1"
 * selected, "2" unused, anything else undecided) drives the pictures, the colours and the final
 * copy. Accept runs its checks before it writes, so a refusal leaves both caller grids untouched.
 * The caller's grids are attached after construction and must be in place before Accept is
 * pressed.
 */
#include "charging/frmListPackage.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargingData.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modCharging.h"
#include "core/modPatientLookups.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/CellPicture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace charging {

namespace {

// The item grid's columns.
enum ItemCol : int { Mark = 1, Code = 2, Revenue = 3, Description = 4, Qty = 5, Amt = 6, Location = 7, State = 8 };

// Colours are in blue-green-red order, so 0x0000FF is pure red. The high bit in the next value
// marks a system colour, here the window text colour, so unhighlighted rows follow the desktop
// theme.
constexpr quint32 Red = 0x0000FF;
constexpr quint32 WindowText = 0x80000008;
// The item's state as the picture of its mark cell.
const QString Checked = QStringLiteral("Checked");
const QString Crossed = QStringLiteral("Crossed");

// Maps a State cell to its picture name. A blank or unknown state gives an empty name, so an
// undecided item shows neither picture.
QString StateMark(const QString& state)
{
    if (state.trimmed() == QLatin1String("1"))
        return Checked;
    if (state.trimmed() == QLatin1String("2"))
        return Crossed;
    return {};
}

} // namespace

frmListPackage::frmListPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListPackage"));
    setWindowTitle(QStringLiteral("EMERGENCY ROOM PACKAGE"));
    setModal(true);

    auto* listTitle = ui::NewLabel(this, QStringLiteral("LIST OF PACKAGES"));
    mshflexPackage = ui::New<ui::FlexGrid>(this, QStringLiteral("mshflexPackage"));
    mshflexPackageItems = ui::New<ui::FlexGrid>(this, QStringLiteral("mshflexPackageItems"));
    lblPackage = ui::NewLabel(this, QString(), QStringLiteral("lblPackage"));
    lblGross = ui::NewLabel(this, QString(), QStringLiteral("lblGross"));
    imgExit = ui::New<QToolButton>(this, QStringLiteral("imgExit"));
    imgExit->setText(QStringLiteral("X"));
    imgExit->setToolTip(QStringLiteral("Exit"));
    // The position is also the index passed to cmdOption_Click: 0 leaves, 1 accepts. Reordering
    // the captions would swap what the buttons do.
    static const char* const captions[2] = {"Exit", "Accept "};
    for (int i = 0; i < 2; ++i) {
        QPushButton* button = ui::New<QPushButton>(this, ui::Indexed("cmdOption", i));
        button->setText(QString::fromLatin1(captions[i]));
        // Qt lets an auto-default button in a dialog react to Enter, while here Enter in a grid
        // has to act on the current row.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[std::size_t(i)] = button;
    }

    auto* left = new QVBoxLayout;
    left->addWidget(listTitle);
    left->addWidget(mshflexPackage, 1);
    left->addWidget(ui::NewLabel(this, QStringLiteral("Guideline:")));
    left->addWidget(ui::NewLabel(this, QStringLiteral("Click on the List of Packages to view the details.")));
    left->addWidget(ui::NewLabel(this, QStringLiteral("LEGEND:")));
    // The legend: each item state's picture beside its meaning.
    for (const auto& [picture, meaning] : {std::pair{Checked, QStringLiteral("Selected Item")},
                                           std::pair{Crossed, QStringLiteral("Un-used Item")}}) {
        auto* row = new QHBoxLayout;
        auto* image = new QLabel(this);
        // Drawn from the same picture names StateMark returns, so the legend and the item grid
        // cannot drift apart.
        image->setPixmap(ui::CellPictureIcon(picture).pixmap(16, 16));
        row->addWidget(image);
        row->addWidget(ui::NewLabel(this, meaning), 1);
        left->addLayout(row);
    }
    auto* header = new QHBoxLayout;
    header->addWidget(lblPackage, 1);
    header->addWidget(lblGross);
    header->addWidget(imgExit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdOption[0]);
    auto* right = new QVBoxLayout;
    right->addLayout(header);
    right->addWidget(mshflexPackageItems, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);

    // Loading the items queries the database and mshflexPackage_Click has no handler of its own,
    // so both the mouse and the keyboard route run it inside Guarded.
    connect(mshflexPackage, &ui::FlexGrid::Click, this, [this] { core::Guarded([this] { mshflexPackage_Click(); }); });
    connect(mshflexPackageItems, &ui::FlexGrid::Click, this, [this] { mshflexPackageItems_Click(); });
    // From the keyboard: Enter or the space bar on a row does what a click does.
    connect(mshflexPackage, &ui::FlexGrid::KeyPress, this, [this](int& key) {
        if (key == 13 || key == 32) {
            key = 0;
            core::Guarded([this] { mshflexPackage_Click(); });
        }
    });
    connect(mshflexPackageItems, &ui::FlexGrid::KeyPress, this, [this](int& key) {
        if (key == 13 || key == 32) {
            key = 0;
            mshflexPackageItems_Click();
        }
    });
    connect(imgExit, &QToolButton::clicked, this, &QDialog::reject);
    setTabOrder(mshflexPackage, mshflexPackageItems);
    setTabOrder(mshflexPackageItems, cmdOption[1]);
    setTabOrder(cmdOption[1], cmdOption[0]);

    ui::SetSizeTwips(this, 10740, 6675);
    ui::CenterOnScreen(this);
    // Comes last because it writes to the labels, buttons and grid created above.
    Form_Load();
}

// Fills the package list and catches its own errors: it is called from the constructor, and an
// exception leaving it would keep the picker from opening at all.
void frmListPackage::Form_Load()
{
    lblPackage->clear();
    lblGross->clear();
    // Accept stays off until a package with items has been loaded.
    cmdOption[1]->setEnabled(false);
    mshflexPackage->Clear();
    mshflexPackage->setCols(4);
    mshflexPackage->setRows(2);
    // Columns 0 and 3 have no width. Column 3 still carries the package amount, which
    // mshflexPackage_Click reads for the gross label.
    const int widths[4] = {0, 500, 2500, 0};
    for (int c = 0; c < 4; ++c)
        mshflexPackage->setColWidth(c, widths[c]);
    mshflexPackage->setTextMatrix(0, 1, QStringLiteral("Code"));
    mshflexPackage->setTextMatrix(0, 2, QStringLiteral("Description"));
    try {
        const std::vector<data::ERPackage> packages = data::ERPackages(core::Conn());
        // The blank row 1 remains and the grid is disabled, so there is nothing to click.
        if (packages.empty()) {
            mshflexPackage->setEnabled(false);
            return;
        }
        mshflexPackage->setRows(int(packages.size()) + 1);
        for (int i = 0; i < int(packages.size()); ++i) {
            mshflexPackage->setTextMatrix(i + 1, 1, packages[std::size_t(i)].PackageID);
            mshflexPackage->setTextMatrix(i + 1, 2, packages[std::size_t(i)].Description);
            mshflexPackage->setTextMatrix(i + 1, 3, packages[std::size_t(i)].Amount);
        }
        mshflexPackage->setEnabled(true);
    } catch (const std::exception& e) {
        core::Notify(core::ErrorDescription(e), ui::Icon::Critical);
    }
}

// Colours one row from column 1 on, red when chosen and the normal text colour otherwise, so the
// same call also removes an earlier highlight.
void frmListPackage::Highlight(ui::FlexGrid* grid, int row, bool chosen)
{
    for (int c = 1; c < grid->Cols(); ++c)
        grid->setCellForeColor(row, c, chosen ? Red : WindowText);
}

// Shows the items of the current package row. The header row and a row with a blank code are
// ignored, which covers the empty grid left after a failed load.
void frmListPackage::mshflexPackage_Click()
{
    const int row = mshflexPackage->Row();
    if (row < 1 || mshflexPackage->TextMatrix(row, 1).trimmed().isEmpty())
        return;
    lblPackage->clear();
    lblGross->clear();
    // Must come before Load_PackageItems, which has the last word and switches Accept off again
    // for an empty package or, under DontAllowINCPackage, for one with an item out of stock.
    cmdOption[1]->setEnabled(true);
    Load_PackageItems(mshflexPackage->TextMatrix(row, 1));
    // Set only after the items were read: if the query throws, the labels stay blank and the
    // earlier row keeps its highlight.
    chosenRow_ = row;
    lblPackage->setText(mshflexPackage->TextMatrix(row, 2));
    lblGross->setText(QStringLiteral("Gross: ") + mshflexPackage->TextMatrix(row, 3).trimmed());
    mshflexPackage->setRedraw(false);
    // Each row is repainted, not just the new one, so the previously chosen row loses its red.
    // Redraw is off meanwhile so the grid does not repaint cell by cell.
    for (int r = 1; r < mshflexPackage->Rows(); ++r)
        Highlight(mshflexPackage, r, r == chosenRow_);
    mshflexPackage->setRow(chosenRow_);
    mshflexPackage->setRedraw(true);
}

// Rebuilds the item grid for one package, marks items without stock as unused and decides whether
// Accept may be pressed. Database errors pass on to the caller's Guarded.
void frmListPackage::Load_PackageItems(const QString& packageCode)
{
    ui::FlexGrid* g = mshflexPackageItems;
    g->Clear();
    g->setCols(9);
    g->setRows(2);
    const bool noExclude = core::AppParams.NoPackageItemExclude();
    // A width of 0 only hides a column. Amounts hidden by HidePackageItemPrice are still in the
    // cells, and Accept copies them; hiding the mark column goes with mshflexPackageItems_Click
    // refusing to toggle.
    const int widths[9] = {0, noExclude ? 0 : 350, 600, 800, 3500, 400,
                           core::AppParams.HidePackageItemPrice() ? 0 : 800, 0, 0};
    static const char* const headers[9] = {"", "", "Code", "Revenue", "Description", "Qty", "Amt", "Location", ""};
    for (int c = 0; c < 9; ++c) {
        g->setColWidth(c, widths[c]);
        g->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
    }
    const std::vector<data::ERPackageItem> items = data::ERPackageItems(core::Conn(), packageCode);
    if (items.empty()) {
        cmdOption[1]->setEnabled(false);
        g->setEnabled(false);
        return;
    }
    g->setRows(int(items.size()) + 1);
    for (int i = 0; i < int(items.size()); ++i) {
        const data::ERPackageItem& item = items[std::size_t(i)];
        // The order has to match ItemCol, because entry c is written to column c + 1: Mark is
        // entry 0 in column 1, State is entry 7 in column 8. A new field needs its place in both,
        // and in the widths and headers.
        const QStringList cells{item.Mark, item.ItemID, item.RevenueID, item.Description, item.Quantity,
                                item.Amount, item.LocationID, item.State};
        for (int c = 0; c < cells.size(); ++c)
            g->setTextMatrix(i + 1, c + 1, cells[c]);
    }
    g->setEnabled(true);
    cmdOption[1]->setEnabled(true);
    bool incomplete = false;
    g->setRedraw(false);
    for (int r = 1; r < g->Rows(); ++r) {
        // Evaluated left to right, so the stock figure is fetched only when stock checking is on
        // and the item's revenue code passes the location test. A figure of 0 then marks the item
        // unused; 1 or more leaves its state as loaded.
        if (core::StockOnHandCheck && core::CheckRevenueLocationID(g->TextMatrix(r, Revenue).trimmed()) &&
            core::GetDrugOnHand(core::ItemLocationID, g->TextMatrix(r, Code)) < 1) {
            core::Notify(QStringLiteral("There is no stock left for ") + g->TextMatrix(r, Description) +
                             QStringLiteral(". The item will not be included in the request."),
                         ui::Icon::Critical);
            g->setTextMatrix(r, State, QStringLiteral("2"));
            // Under this setting a single item out of stock blocks the whole package; otherwise
            // only that item is dropped.
            if (core::AppParams.DontAllowINCPackage())
                incomplete = true;
        }
        g->setRowHeightTwips(r, 280);
        // Drawn after the stock check so that an item just changed to "2" shows the cross and not
        // its loaded state.
        ui::SetCellPicture(*g, r, Mark, StateMark(g->TextMatrix(r, State)));
    }
    g->setRedraw(true);
    // Decided once after the loop, so a later item in stock cannot re-enable Accept.
    if (core::AppParams.DontAllowINCPackage())
        cmdOption[1]->setEnabled(!incomplete);
}

// Toggles the current item between selected and unused. Does nothing when items may not be
// excluded or when the grid is disabled for an empty package.
void frmListPackage::mshflexPackageItems_Click()
{
    if (core::AppParams.NoPackageItemExclude())
        return;
    ui::FlexGrid* g = mshflexPackageItems;
    const int row = g->Row();
    if (row < 1 || row >= g->Rows() || !g->isEnabled())
        return;
    // "1" becomes "2" and anything else becomes "1", so an undecided item is selected by its first
    // click and crossed out by its second.
    const QString state = g->TextMatrix(row, State).trimmed() == QLatin1String("1") ? QStringLiteral("2")
                                                                                    : QStringLiteral("1");
    // Accept reads this cell, not the picture, so the two have to change together.
    g->setTextMatrix(row, State, state);
    ui::SetCellPicture(*g, row, Mark, StateMark(state));
    chosenRow_ = row;
    g->setRedraw(false);
    for (int c = 1; c < g->Cols(); ++c)
        g->setCellForeColor(row, c, state != QLatin1String("1") ? Red : WindowText);
    g->setRow(row);
    g->setRedraw(true);
}

// True only if each row is "2". States 2, 2 give true; 2, blank give false, and that second case
// is left for AnyItemSelected to catch.
bool frmListPackage::AllItemsUnused() const
{
    const ui::FlexGrid* g = mshflexPackageItems;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, State).trimmed() != QLatin1String("2"))
            return false;
    return true;
}

// True as soon as one row is "1", the only state Accept copies into the charge grid.
bool frmListPackage::AnyItemSelected() const
{
    const ui::FlexGrid* g = mshflexPackageItems;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, State).trimmed() == QLatin1String("1"))
            return true;
    return false;
}

// Looks for the package code in the charge rows, ignoring surrounding blanks. It uses SourceGrid
// without a null test, so the caller must have made that test first, as cmdOption_Click does.
bool frmListPackage::IsPackageCharged(const QString& packageCode) const
{
    for (int r = 1; r < SourceGrid->Rows(); ++r)
        if (SourceGrid->TextMatrix(r, cg::ItemPackageID).trimmed() == packageCode.trimmed())
            return true;
    return false;
}

// Index 0 leaves and index 1 accepts. The checks run from here to the copy loop, each with its own
// message, and a failed one keeps the picker open so the marks can be changed.
void frmListPackage::cmdOption_Click(int index)
{
    if (index != 1) {
        reject();
        return;
    }
    // SourceGrid is a QPointer: it is null if the caller passed no grid or the grid has since been
    // destroyed. Accept then does nothing.
    if (!SourceGrid)
        return;
    ui::FlexGrid& source = *SourceGrid;
    const QString package = mshflexPackage->TextMatrix(mshflexPackage->Row(), 1).trimmed();
    const bool dontMix = core::AppParams.DontMixPackages();
    if (AllItemsUnused()) {
        core::Notify(QStringLiteral("Please select package items."), ui::Icon::Critical);
        return;
    }
    // Row 1 stands for the whole charge slip. A department code without a package code there means
    // the slip began with ordinary items.
    if (dontMix && source.TextMatrix(1, cg::ItemPackageID).trimmed().isEmpty() &&
        !source.TextMatrix(1, cg::DeptCode).trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please don't mix non-package and package items."));
        return;
    }
    // Tested before the rule against two packages, so adding the same package again gets the more
    // exact message. It applies even when mixing is allowed.
    if (IsPackageCharged(package)) {
        core::Notify(QStringLiteral("Package was previously added to the list of charges."));
        return;
    }
    // The slip already starts with some other package, since the same one was turned away just
    // above.
    if (dontMix && !source.TextMatrix(1, cg::ItemPackageID).trimmed().isEmpty()) {
        core::Notify(QStringLiteral("Please don't mix two or more packages in a single chargeslip."));
        return;
    }
    // Items that are neither selected nor unused are not copied: with none selected, Accept would add nothing and
    // still record the crossed items as unused. The picker stays open with the nurse's marks as they are.
    if (!AnyItemSelected()) {
        core::Notify(QStringLiteral("No item of this package is selected, so nothing was added to the charge slip. "
                                    "Select the items to charge, or choose Exit."));
        return;
    }
    const ui::FlexGrid* g = mshflexPackageItems;
    for (int i = 1; i < g->Rows(); ++i) {
        const QString state = g->TextMatrix(i, State).trimmed();
        if (state == QLatin1String("2") && PackageGrid) {
            // The items left out, for the record of unused package items the save keeps.
            ui::FlexGrid& unused = *PackageGrid;
            // Reuses the last row while its column 1 is blank, otherwise appends. A fresh grid
            // with 2 rows takes the first unused item in row 1; the second grows it to 3 rows and
            // goes in row 2.
            int r = unused.Rows() - 1;
            if (!unused.TextMatrix(r, 1).trimmed().isEmpty()) {
                unused.setRows(unused.Rows() + 1);
                r = unused.Rows() - 1;
            }
            // The index is the target column, so the first entry is only a filler for column 0 and
            // is never written. The item code fills columns 2 and 3, and the package code comes
            // last.
            const QString cells[8] = {QString(), g->TextMatrix(i, Revenue).trimmed(), g->TextMatrix(i, Code).trimmed(),
                                      g->TextMatrix(i, Code).trimmed(), g->TextMatrix(i, Qty).trimmed(),
                                      g->TextMatrix(i, Amt).trimmed(), g->TextMatrix(i, Location).trimmed(), package};
            for (int c = 1; c < 8 && c < unused.Cols(); ++c)
                unused.setTextMatrix(r, c, cells[c]);
        }
        if (state != QLatin1String("1"))
            continue;
        // A slip whose row 1 has no department code is empty, so the first item takes that row.
        // Later items find it filled and each append one: with 2 rows, the second item makes it 3
        // and lands in row 2.
        int target = 1;
        if (!source.TextMatrix(1, cg::DeptCode).trimmed().isEmpty()) {
            source.setRows(source.Rows() + 1);
            target = source.Rows() - 1;
        }
        const double quantity = vb::Val(g->TextMatrix(i, Qty));
        // A package item without a quantity gets no unit price: the row stays incomplete and the post names it.
        const QString unit = quantity > 0 ? CellNumber(vb::Val(g->TextMatrix(i, Amt)) / quantity) : QStringLiteral("0");
        // The line number counts the data rows without the header: after growing to 4 rows the new
        // row is numbered 3.
        source.setTextMatrix(target, cg::Number, QLatin1Char(' ') + QString::number(source.Rows() - 1));
        source.setTextMatrix(target, cg::DeptCode, g->TextMatrix(i, Revenue).trimmed());
        source.setTextMatrix(target, cg::ItemCode, g->TextMatrix(i, Code).trimmed());
        source.setTextMatrix(target, cg::Description, g->TextMatrix(i, Description).trimmed());
        source.setTextMatrix(target, cg::Quantity, g->TextMatrix(i, Qty).trimmed());
        source.setTextMatrix(target, cg::UnitPrice, unit.trimmed());
        source.setTextMatrix(target, cg::Amount, g->TextMatrix(i, Amt).trimmed());
        source.setTextMatrix(target, cg::InvLocationID, g->TextMatrix(i, Location).trimmed());
        source.setTextMatrix(target, cg::ARCode, QString());
        source.setTextMatrix(target, cg::Unused9, QString());
        source.setTextMatrix(target, cg::LookupUnitPrice, unit.trimmed());
        // Clears the whole run of columns, both ends included, so a reused row 1 keeps none of its
        // former values. It relies on these column numbers being consecutive.
        for (int c = cg::PSIFlag; c <= cg::PSITankNo; ++c)
            source.setTextMatrix(target, c, QString());
        // This tag is what IsPackageCharged and the mixing checks look for the next time a package
        // is added to the slip.
        source.setTextMatrix(target, cg::ItemPackageID, package);
    }
    accept();
}

// The constructor has already loaded the packages when the grids are attached. A value that is not
// a FlexGrid casts to null: without SourceGrid Accept does nothing, without PackageGrid the unused
// items are simply not recorded.
core::WindowValues ShowListPackage(const core::WindowValues& values)
{
    frmListPackage window;
    window.SourceGrid = qobject_cast<ui::FlexGrid*>(values.value(core::keys::SourceGrid).value<QObject*>());
    window.PackageGrid = qobject_cast<ui::FlexGrid*>(values.value(core::keys::PackageGrid).value<QObject*>());
    ui::ShowModal(window);
    return {};
}

} // namespace charging
