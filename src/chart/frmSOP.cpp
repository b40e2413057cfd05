/*
 * Searches the procedures by the typed text and passes the chosen one on to the details window.
 * Load_SOP runs once from the constructor and again at each change of the search box, and copies
 * whole records into the grid, partly into columns of width 0. OpenDetails therefore reads what it
 * needs from the current grid row and does not query again. An empty list still has one blank row
 * below the heading, so hasRows_ tells that row from a real procedure. SopButton ties the chart's
 * button to the window.
 */
#include "chart/frmSOP.h"

#include "chart/ChartData.h"
#include "chart/frmSOPDetails.h"
#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace chart {

frmSOP::frmSOP(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSOP"));
    setWindowTitle(QStringLiteral("Standard Operating Procedure"));
    setModal(true);

    lblHeader = ui::NewLabel(this, QStringLiteral("STANDARD OPERATING PROCEDURE"), QStringLiteral("lblHeader"));
    ui::MakeHeaderBand(lblHeader);
    // The search box: borderless, on a white band with a magnifier beside it.
    QFrame* band = ui::NewShape(this, QStringLiteral("shpSearch"), ui::vbWhite);
    auto* picture = ui::New<QLabel>(band, QStringLiteral("imgSearch"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    txtSearch = ui::NewBox(band, QStringLiteral("txtSearch"));
    txtSearch->setFrame(false);
    auto* search = ui::Row(band);
    search->setContentsMargins(4, 2, 4, 2);
    search->addWidget(picture);
    search->addWidget(txtSearch, 1);

    grid1 = ui::New<ui::FlexGrid>(this, QStringLiteral("grid1"));
    grid1->setSelectionModeByRow(true);
    cmdSelect = ui::New<QPushButton>(this, QStringLiteral("cmdSelect"));
    cmdSelect->setText(QStringLiteral("&SELECT"));
    cmdClose = ui::New<QPushButton>(this, QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("&CLOSE"));
    for (QPushButton* button : {cmdSelect, cmdClose})
        button->setAutoDefault(false);

    auto* column = ui::Column(this);
    column->addWidget(lblHeader);
    column->addWidget(band);
    column->addWidget(grid1, 1);
    auto* buttons = ui::Row();
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    column->addLayout(buttons);
    setTabOrder(txtSearch, grid1);
    setTabOrder(grid1, cmdSelect);
    setTabOrder(cmdSelect, cmdClose);

    auto* searchKeys = ui::KeyHook::OnWidget(txtSearch);
    // The key code comes by reference, so what is assigned here takes the place of the typed
    // character.
    connect(searchKeys, &ui::KeyHook::KeyPress, this, [](int& keyAscii) { keyAscii = core::AllUppers(keyAscii); });
    connect(searchKeys, &ui::KeyHook::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode != 40)
            return;
        grid1->setFocus();
        // With a single row there is just the heading, and the current row is left alone.
        // Otherwise the list is entered at its first procedure, not at the last one, which
        // Load_SOP makes current.
        if (grid1->Rows() > 1)
            grid1->setRow(1);
    });
    // Also fires when the text is set by code. Form_Load still has to load the first list itself,
    // since building the empty box changes no text.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { Load_SOP(); });
    connect(grid1, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == 13)
            OpenDetails();
    });
    connect(grid1, &ui::FlexGrid::DblClick, this, [this] { OpenDetails(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { OpenDetails(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // 6000 + 1800 twips of visible columns, with room for the scroll bar and the margins.
    ui::SetSizeTwips(this, 8700, 6600);
    // Follows SetSizeTwips, because it freezes the size the dialog has at this moment.
    setFixedSize(size());
    Form_Load();
}

void frmSOP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
    txtSearch->setFocus();
}

// Gives the grid its heading row, one blank data row and its columns. It loads nothing, so
// hasRows_ goes back to false.
void frmSOP::InitSOPGrid()
{
    ui::FlexGrid& g = *grid1;
    g.setRows(2);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.Clear();
    g.setFormatString(QStringLiteral(" |^SOP Title |^SOP Code "));
    // The format string names three columns only; the count is raised to six before the alignments
    // and widths are set, so that columns 3 to 5 exist when the loop reaches them.
    g.setCols(ColumnCount);
    g.setColAlignment(ColTitle, ui::FlexGrid::AlignLeftCenter);
    g.setColAlignment(ColCode, ui::FlexGrid::AlignLeftBottom);
    // Width 0 hides a column while its text stays readable through TextMatrix, which OpenDetails
    // relies on for the number and the description.
    static const int widths[ColumnCount] = {0, 6000, 1800, 0, 0, 0};
    for (int col = 0; col < ColumnCount; ++col)
        g.setColWidth(col, widths[col]);
    hasRows_ = false;
}

void frmSOP::Form_Load()
{
    InitSOPGrid();
    Load_SOP();
}

void frmSOP::Load_SOP()
{
    std::vector<data::SopRow> rows;
    // When the query fails, the list and hasRows_ stay as they were, so the rows on screen can
    // still be opened.
    if (!core::Guarded([&] { rows = data::LoadSOP(core::Conn(), txtSearch->text()); }))
        return;
    ui::FlexGrid& g = *grid1;
    if (rows.empty()) {
        // Nothing matches: an empty list, so that no procedure of an earlier search is taken for this one.
        g.setRows(1);
        // Shrinking to the heading first drops the old procedures; setting two rows directly would
        // leave the first of them standing in row 1.
        g.setRows(2);
        hasRows_ = false;
        return;
    }
    g.setRedraw(false);
    // One more than the procedures, for the heading: 3 procedures make 4 rows, and rows[0] goes to
    // grid row 1.
    g.setRows(int(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        const data::SopRow& sop = rows[i];
        g.setTextMatrix(row, ColTitle, sop.SOPTitle);
        g.setTextMatrix(row, ColCode, sop.SOPCode);
        g.setTextMatrix(row, ColNumber, sop.QPNumber);
        g.setTextMatrix(row, ColDescription, sop.SOPDescription);
        g.setTextMatrix(row, ColDepartment, sop.Department);
    }
    // The last procedure becomes the current row: after a search with 3 hits, "&SELECT" without a
    // move in the list opens row 3.
    g.setRow(int(rows.size()));
    // Pairs with the setRedraw(false) above; a return added between the two would leave the grid
    // without repainting.
    g.setRedraw(true);
    hasRows_ = true;
}

void frmSOP::OpenDetails()
{
    // The blank row of an empty list is row 1 and would pass the row test below, so the flag has
    // to stop it here.
    if (!hasRows_)
        return;
    const ui::FlexGrid& g = *grid1;
    const int row = g.Row();
    // Row 0 is the heading and FixedRows() is 1, so a current row of 0 opens nothing.
    if (row < g.FixedRows())
        return;
    core::Guarded([&] {
        core::ShowWindow(core::windows::frmSOPDetails, {{frmSOPDetails::CodeKey, g.TextMatrix(row, ColCode)},
                                                       {frmSOPDetails::NumberKey, g.TextMatrix(row, ColNumber)},
                                                       {frmSOPDetails::TitleKey, g.TextMatrix(row, ColTitle)},
                                                       {frmSOPDetails::DescriptionKey,
                                                        g.TextMatrix(row, ColDescription)}});
    });
}

core::WindowValues ShowSOP(const core::WindowValues&)
{
    frmSOP window;
    ui::ShowModal(window);
    return {};
}

SopButton::SopButton(frmFinal& chart) : ChartPart(chart)
{
    // The chart is the connection's context and the lambda captures nothing, so the connection
    // ends with the chart and does not depend on this SopButton staying alive.
    QObject::connect(chart.cmdViewSOP, &QPushButton::clicked, &chart, [] {
        core::Guarded([] { core::ShowWindow(core::windows::frmSOP); });
    });
}

std::unique_ptr<ChartPart> MakeSopButton(frmFinal& chart) { return std::make_unique<SopButton>(chart); }

} // namespace chart
