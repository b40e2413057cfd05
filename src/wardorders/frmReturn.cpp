// The returns window: its set-up, the entry of its lines with the floating editor, the pick of an issued item, the
// quantity, clearing a line and closing. The post is in frmReturn_Post.cpp.

#include "wardorders/frmReturn.h"

#include "wardorders/ReturnGrid.h"
#include "wardorders/WardOrdersData.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/SuiteComponents.h"
#include "core/WindowHooks.h"
#include "core/modQuantityRules.h"
#include "platform/components/ComponentObjects.h"
#include "platform/ui/CellEditorRule.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace wardorders {

namespace {

// The entry grid's width at design, from which its column widths are laid out.
constexpr int kDesignGridWidth = 10155;

// The editor's length limit in a column: five characters for the quantity returned, none elsewhere.
int EditorLimit(int col) { return col == rg::QtyReturned ? 5 : 32767; }

QString ModeWord(bool csr)
{
    return csr ? QStringLiteral("Supplies") : QStringLiteral("Medicines");
}

// Writes a number without trailing zeros: 12.5 goes from "12.500000" to "12.5", and 10 from
// "10.000000" to "10". The loop ends once the point is gone, so the zero of 10 survives.
QString NumberText(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

// The index only goes into the object name; the caller must store the label at the same index of
// lblPatInfo.
QLabel* ValueLabel(QWidget* parent, int index)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblPatInfo_%1").arg(index));
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    label->setFont(f);
    label->setMinimumWidth(60);
    return label;
}

} // namespace

// A pair of arrow buttons that pass their clicks on as Up and Down. No quantity is kept here: the
// window applies the steps to the editor's text.
QuantityUpDown::QuantityUpDown(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpDown"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    cmdUp = new QToolButton(this);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown = new QToolButton(this);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {cmdUp, cmdDown}) {
        // The focus has to stay in the quantity editor while the arrows are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        // Ignoring the preferred height lets the two buttons shrink until both fit into the height
        // of one grid line.
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        layout->addWidget(b);
    }
    connect(cmdUp, &QToolButton::clicked, this, &QuantityUpDown::Up);
    connect(cmdDown, &QToolButton::clicked, this, &QuantityUpDown::Down);
}

frmReturn::frmReturn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReturn"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    fraPatInfo = new QGroupBox(QStringLiteral("Patient Information"), this);
    fraPatInfo->setObjectName(QStringLiteral("fraPatInfo"));
    auto* header = new QGridLayout(fraPatInfo);
    for (int i = 0; i < 10; ++i)
        lblPatInfo[std::size_t(i)] = ValueLabel(fraPatInfo, i);
    // Caption and value, three lines of header as the window lays them out.
    const std::pair<const char*, int> cells[3][4] = {
        {{"&Admission No.", 9}, {"Hospital No.", 0}, {"Credit Memo", 5}, {"Total Charges", 6}},
        {{"Name", 2}, {"Doctor", 3}, {nullptr, -1}, {nullptr, -1}},
        {{"Room No.", 4}, {"Station", 1}, {"Age", 7}, {"Sex", 8}}};
    // Each pair takes two layout columns, the caption at k * 2 and the value beside it; the number
    // in the table is the index in lblPatInfo. The doctor's value starts at column 3 and spans
    // five, up to column 7, which fills the place of the two empty pairs.
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 4; ++k) {
            if (!cells[line][k].first)
                continue;
            auto* caption = new QLabel(QString::fromUtf8(cells[line][k].first), fraPatInfo);
            QLabel* value = lblPatInfo[std::size_t(cells[line][k].second)];
            caption->setBuddy(value);
            header->addWidget(caption, line, k * 2);
            header->addWidget(value, line, k * 2 + 1, 1, line == 1 && k == 1 ? 5 : 1);
        }
    for (int c = 1; c < 8; c += 2)
        header->setColumnStretch(c, 1);
    layout->addWidget(fraPatInfo);

    Frame1 = new QGroupBox(QStringLiteral("&List of Requests"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame = new QVBoxLayout(Frame1);
    flexMSEntry = new ui::FlexGrid(Frame1);
    flexMSEntry->setObjectName(QStringLiteral("flexMSEntry"));
    frame->addWidget(flexMSEntry);
    mshflexReturnDrugs = new ui::FlexGrid(Frame1);
    mshflexReturnDrugs->setObjectName(QStringLiteral("mshflexReturnDrugs"));
    mshflexReturnDrugs->hide(); // the posting list the post reads; never shown
    layout->addWidget(Frame1, 1);

    // The editor and its two side controls are children of the grid, so the grid's cell rectangles
    // serve directly as their positions.
    txtEntry = new QLineEdit(flexMSEntry);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    {
        QPalette p = txtEntry->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        txtEntry->setPalette(p);
        QFont f(QStringLiteral("Arial"), 8);
        f.setBold(true);
        txtEntry->setFont(f);
    }
    cmdEntry = new QPushButton(QStringLiteral("..."), flexMSEntry);
    cmdEntry->setObjectName(QStringLiteral("cmdEntry"));
    UpDown = new QuantityUpDown(flexMSEntry);
    txtEntry->hide();
    cmdEntry->hide();
    UpDown->hide();

    auto* buttons = new QHBoxLayout;
    cmdClearRow = new QPushButton(QStringLiteral("&Clear Row"), this);
    cmdClearRow->setObjectName(QStringLiteral("cmdClearRow"));
    cmdClearRow->setToolTip(QStringLiteral("Cancel Request"));
    cmdPosted = new QPushButton(QStringLiteral("&List of Posted Medicines"), this);
    cmdPosted->setObjectName(QStringLiteral("cmdPosted"));
    cmdPosted->setToolTip(QStringLiteral("Posted Mediciines"));
    cmdPrintSave = new QPushButton(QStringLiteral("&Post"), this);
    cmdPrintSave->setObjectName(QStringLiteral("cmdPrintSave"));
    cmdPrintSave->setToolTip(QStringLiteral("Print/Save Entry"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    for (QPushButton* b : {cmdClearRow, cmdPosted, cmdPrintSave, cmdClose}) {
        // Otherwise QDialog could let Enter, which confirms a cell in this window, press one of
        // these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Goes in after the first two buttons and so pushes Post and Close to the right.
    buttons->insertStretch(2, 1);
    layout->addLayout(buttons);

    // The grid follows the editor in the tab order, so that a hidden editor hands the focus back to the grid.
    setTabOrder(flexMSEntry, cmdClearRow);
    setTabOrder(cmdClearRow, cmdPosted);
    setTabOrder(cmdPosted, cmdPrintSave);
    setTabOrder(cmdPrintSave, cmdClose);

    txtEntry->installEventFilter(this);
    // The entry grids' editor rule; a double-click confirms the cell here, so it stays the window's.
    editorRule_ = new ui::CellEditorRule(txtEntry, false);
    flexMSEntry->installEventFilter(this);
    cmdEntry->installEventFilter(this);
    connect(cmdEntry, &QPushButton::clicked, this, [this] { core::Guarded([this] { cmdEntry_Click(); }); });
    // The arrows change only the editor's text; the cell, the amount and the total follow when the
    // quantity is committed.
    connect(UpDown, &QuantityUpDown::Up, this, [this] { txtEntry->setText(StepUp(txtEntry->text())); });
    connect(UpDown, &QuantityUpDown::Down, this, [this] { txtEntry->setText(StepDown(txtEntry->text())); });
    connect(cmdClearRow, &QPushButton::clicked, this, [this] { cmdClearRow_Click(); });
    connect(cmdPosted, &QPushButton::clicked, this, [this] { cmdPosted_Click(); });
    connect(cmdPrintSave, &QPushButton::clicked, this, [this] { cmdPrintSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Cell changes made by the grid itself, such as a click on another cell, check the quantity on
    // leaving and load the editor on entering. moving_ is raised while the code sets rows, columns
    // or the scroll position, so that these handlers do not run in the middle of such a change.
    connect(flexMSEntry, &ui::FlexGrid::LeaveCell, this, [this] {
        if (!moving_)
            LeavingQuantityCell(false);
    });
    connect(flexMSEntry, &ui::FlexGrid::EnterCell, this, [this] {
        if (!moving_)
            EnterCell();
    });
    connect(flexMSEntry, &ui::FlexGrid::Click, this, [this] { OpenEditor(); });
    connect(flexMSEntry, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        const int key = keyCode;
        keyCode = 0; // the grid does not move by itself: every key opens the editor
        // Escape (27) takes the same way out as the Close button and opens no editor.
        if (key == 27) {
            reject();
            return;
        }
        OpenEditor();
    });
    // The editor stands at a fixed place and would cover a different cell after a scroll. A
    // changed quantity is committed first, or put back when refused, and then the editor is
    // closed.
    connect(flexMSEntry, &ui::FlexGrid::Scroll, this, [this] {
        if (moving_ || !editorOpen_)
            return;
        LeavingQuantityCell(false);
        HideEditor();
    });

    ui::SetSizeTwips(this, 10500, 6030);
    ui::FitToScreen(this);
}

// ---- The set-up

void frmReturn::Form_Load()
{
    saved_ = false;
    if (ReturnOrAdjustment == 1)
        setWindowTitle(QStringLiteral("Post Returned ") + ModeWord(isCSRMode));
    cmdPosted->setText(QStringLiteral("&List of Posted ") + ModeWord(isCSRMode));

    moving_ = true;
    flexMSEntry->Clear();
    flexMSEntry->setCols(rg::Count);
    flexMSEntry->setRows(rg::Rows);
    flexMSEntry->setFixedRows(1);
    flexMSEntry->setFixedCols(0);
    flexMSEntry->setFormatString(QString::fromLatin1(kEntryFormat));
    SetEntryColumnWidths(*flexMSEntry, kDesignGridWidth);
    moving_ = false;
    HideEditor();
    // Enabled again only when the patient and the item library have both been found below, so no
    // line can be entered without a visit.
    flexMSEntry->setEnabled(false);
    ResetPostingList(*mshflexReturnDrugs);

    // The first focus the grid receives opens the editor. The move flags are lowered so that this
    // focus does not carry out a move as well.
    FirstFocus = true;
    MoveNextCol = MovePrevCol = MoveRowUp = MoveRowDown = MovePageUp = MovePageDown = false;
    PlaceAfterUp = PlaceAfterDown = false;

    core::Guarded([this] {
        components::PatientSummary* lookup = core::PatientLookup.get();
        if (PatientID.isEmpty() || !lookup || !lookup->LoadInfo(PatientID))
            return;
        const auto put = [this](int i, const QString& text) { lblPatInfo[std::size_t(i)]->setText(u' ' + text); };
        put(0, lookup->HospitalNumber);
        put(1, lookup->StationID + QStringLiteral(" - ") + lookup->Station);
        put(2, lookup->PatientName);
        put(3, lookup->Doctor);
        put(4, lookup->RoomNumber);
        put(7, lookup->Age);
        put(8, lookup->Sex.left(1));
        put(9, lookup->AdmissionNumber);
        if (!core::DrugInventory)
            throw db::Error(QStringLiteral("The item library is not ready."));
        // This also empties the columns from 1 on and the total. Column 0 is emptied by the loop
        // below, before EnterCell loads the first cell into the editor.
        SetCreditMemoLabel(core::DrugInventory->Chargeslip.CurrentCreditMemo());
        flexMSEntry->setEnabled(true);
        moving_ = true;
        flexMSEntry->setRow(rg::FirstLine);
        flexMSEntry->setCol(rg::Code);
        moving_ = false;
        for (int row = rg::FirstLine; row <= rg::LastLine; ++row)
            for (int col = 0; col < rg::Count; ++col)
                flexMSEntry->setTextMatrix(row, col, QString());
        txtEntry->clear();
        EnterCell();
    });
    // Comes after EnterCell, which sets both buttons from the grid's content, and also applies
    // when the set-up above stopped early.
    cmdPrintSave->setEnabled(false);
    cmdClearRow->setEnabled(false);
}

// Shows a credit memo number and starts a fresh entry with it: the lines lose everything but
// column 0, and the total is then worked out from the emptied grid. The limits on Rows and Cols
// let it run on a grid smaller than the full layout.
void frmReturn::SetCreditMemoLabel(const QString& number)
{
    lblPatInfo[5]->setText(u' ' + number);
    for (int row = rg::FirstLine; row <= rg::LastLine && row < flexMSEntry->Rows(); ++row)
        for (int col = 1; col < rg::Count && col < flexMSEntry->Cols(); ++col)
            flexMSEntry->setTextMatrix(row, col, QString());
    txtEntry->clear();
    cmdPrintSave->setEnabled(false);
    HideEditor();
    ShowTotal();
}

void frmReturn::ShowTotal()
{
    lblPatInfo[6]->setText(u' ' + Get_TotalAmount(*flexMSEntry));
}

// ---- The editor

void frmReturn::HideEditor(bool returnFocus)
{
    // Read before anything is hidden, since hiding the editor takes its focus away.
    const bool hadFocus = returnFocus && txtEntry->hasFocus();
    // Hiding the focused editor hands the focus on at once, and the grid's focus handling may open the editor
    // again on another cell: the editor is marked closed first and the editor itself is hidden last.
    editorOpen_ = false;
    cmdEntry->hide();
    UpDown->hide();
    txtEntry->hide();
    // The hide may already have reopened the editor through the grid's focus handling. editorOpen_
    // is then true again, and the focus must stay where it is.
    if (hadFocus && !editorOpen_ && flexMSEntry->isEnabled() && !flexMSEntry->hasFocus())
        flexMSEntry->setFocus();
}

// A line counts as visible only when it shows in full; one cut off at the top or bottom edge makes
// OpenEditor scroll.
bool frmReturn::RowVisible(int row) const
{
    const QRect cell = flexMSEntry->CellRect(row, rg::Code);
    const QRect data = flexMSEntry->viewport()->geometry();
    return cell.height() > 0 && cell.top() >= data.top() && cell.bottom() <= data.bottom();
}

// Places the editor over the grid's current cell without touching its text, so a click on the same
// cell keeps what was typed. For a new cell, EnterCell loads the text before it calls this.
void frmReturn::OpenEditor()
{
    HideEditor(false);
    const int row = flexMSEntry->Row();
    const int col = flexMSEntry->Col();
    // The placement follows the current line; a line the moves left out of view is brought back into it.
    PlaceAfterUp = PlaceAfterDown = false;
    // The header, the exempt columns and a disabled grid get no editor; one that was open is
    // already hidden at this point.
    if (row < rg::FirstLine || ExcemptCol(col) || !flexMSEntry->isEnabled())
        return;
    if (!RowVisible(row)) {
        moving_ = true;
        flexMSEntry->setTopRow(std::max(rg::FirstLine, row - 2));
        moving_ = false;
    }
    PutTextBox(row, col);
}

// The code and quantity cells give up a strip at their right edge for a side control, as wide as
// the line is high but at most 24 pixels. A code cell 100 wide and 20 high gets an editor 80 wide,
// with the button in the remaining 20.
void frmReturn::PutTextBox(int line, int col)
{
    txtEntry->setMaxLength(EditorLimit(col));
    const QRect cell = flexMSEntry->CellRect(line, col);
    const int buddy = col == rg::Code || col == rg::QtyReturned ? std::min(cell.height(), 24) : 0;
    txtEntry->setGeometry(cell.left(), cell.top(), std::max(cell.width() - buddy, 10), std::max(cell.height() - 1, 10));
    txtEntry->show();
    txtEntry->raise();
    QWidget* side = col == rg::Code ? static_cast<QWidget*>(cmdEntry) : col == rg::QtyReturned ? UpDown : nullptr;
    if (side) {
        side->setGeometry(txtEntry->geometry().right() + 1, cell.top(), buddy, txtEntry->height());
        side->show();
        side->raise();
    }
    // Commits go to this remembered cell and not to the grid's current one, which may have moved
    // on by the time a quantity is checked.
    editRow_ = line;
    editCol_ = col;
    editorOpen_ = true;
    editorRule_->Opened();
    if (txtEntry->isEnabled())
        txtEntry->setFocus();
}

// Makes a move one step: the quantity is checked while the editor still belongs to the old cell,
// row and column are set with the handlers silenced, and EnterCell runs once for the target.
// Without moving_, the cell between the two settings would be entered too. A refused quantity does
// not stop the move; the old cell keeps its text.
void frmReturn::GoTo(int row, int col)
{
    if (row == flexMSEntry->Row() && col == flexMSEntry->Col())
        return;
    LeavingQuantityCell(false);
    moving_ = true;
    flexMSEntry->setRow(row);
    flexMSEntry->setCol(col);
    moving_ = false;
    EnterCell();
}

void frmReturn::EnterCell()
{
    // The limit of the cell entered first: the quantity's would cut a remark the editor takes.
    txtEntry->setMaxLength(EditorLimit(flexMSEntry->Col()));
    txtEntry->setText(flexMSEntry->Text());
    OpenEditor();
    EnableButtons();
}

// Post needs at least one complete line, Clear Row a current line with something in it.
void frmReturn::EnableButtons()
{
    cmdPrintSave->setEnabled(HasCompleteRow(*flexMSEntry));
    cmdClearRow->setEnabled(flexMSEntry->Row() >= rg::FirstLine && !IsRowBlank(*flexMSEntry, flexMSEntry->Row()));
}

// Carries out the move the editor asked for before it closed. Each flag is lowered before its move
// starts, because the move shifts the focus and can bring control back here, where a flag still
// raised would repeat it.
void frmReturn::GridGotFocus()
{
    const int row = flexMSEntry->Row();
    const int col = flexMSEntry->Col();
    if (std::exchange(FirstFocus, false))
        OpenEditor();
    if (std::exchange(MoveNextCol, false)) {
        // From the quantity, or a column to its right, the entry goes on at the code of the next
        // line; on the last line it returns to that line's own code.
        if (col >= rg::QtyReturned) {
            GoTo(std::min(row + 1, rg::LastLine), rg::Code);
        } else {
            for (int c = col + 1; c <= rg::QtyReturned; ++c)
                if (!ExcemptCol(c)) {
                    GoTo(row, c);
                    break;
                }
        }
        // GoTo does nothing when the target is the current cell, so the editor is opened here for
        // that case.
        OpenEditor();
    }
    if (std::exchange(MovePrevCol, false)) {
        for (int c = col - 1; c >= 0; --c)
            if (!ExcemptCol(c)) {
                GoTo(row, c);
                break;
            }
        OpenEditor();
    }
    // On the first line the flag is spent without a move, and likewise below on the last line.
    if (std::exchange(MoveRowUp, false) && row > rg::FirstLine)
        GoTo(row - 1, col);
    if (std::exchange(MoveRowDown, false) && row < rg::LastLine)
        GoTo(row + 1, col);
    if (std::exchange(MovePageUp, false))
        PageMove(-1);
    if (std::exchange(MovePageDown, false))
        PageMove(1);
    EnableButtons();
}

// A page up or down: the grid scrolls by the lines it shows and the current line moves with it.
void frmReturn::PageMove(int direction)
{
    const int lineHeight = std::max(flexMSEntry->CellRect(rg::FirstLine, rg::Code).height(), 1);
    const int page = std::max(flexMSEntry->viewport()->height() / lineHeight, 1);
    const int row = std::clamp(flexMSEntry->Row() + direction * page, rg::FirstLine, rg::LastLine);
    moving_ = true;
    flexMSEntry->setTopRow(std::clamp(flexMSEntry->TopRow() + direction * page, rg::FirstLine, rg::LastLine));
    moving_ = false;
    GoTo(row, flexMSEntry->Col());
}

// Leaves the editor for a move the grid's focus handling carries out.
void frmReturn::LeaveEditorFor(bool& flag, bool* place)
{
    // The flag must be up before the editor is hidden, because the hide can already give the grid
    // the focus and start the move. The direct call at the end covers a grid that had the focus
    // already and so gets no event; a move made earlier has lowered its flag and is not repeated.
    flag = true;
    if (place)
        *place = true;
    HideEditor();
    flexMSEntry->setFocus();
    GridGotFocus();
}

// Returning true swallows an event, false lets its widget have it. The grid is watched for focus,
// the pick button for Escape, and the editor for keys and double-clicks.
bool frmReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flexMSEntry && event->type() == QEvent::FocusIn) {
        GridGotFocus();
        return false;
    }
    if (watched == cmdEntry && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (watched != txtEntry)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        core::Guarded([this] { ConfirmCell(); });
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int col = editCol_;
    switch (key->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        core::Guarded([this] { ConfirmCell(); });
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A changed quantity has to pass before a move key works. A refusal swallows the key and
        // leaves the editor open with the typed text.
        if (!LeavingQuantityCell(true))
            return true;
        const int k = key->key();
        if (k == Qt::Key_Home)
            LeaveEditorFor(MovePrevCol);
        else if (k == Qt::Key_End)
            LeaveEditorFor(MoveNextCol);
        else if (k == Qt::Key_Up)
            LeaveEditorFor(MoveRowUp, &PlaceAfterUp);
        else if (k == Qt::Key_Down)
            LeaveEditorFor(MoveRowDown, &PlaceAfterDown);
        else if (k == Qt::Key_PageUp)
            LeaveEditorFor(MovePageUp);
        else
            LeaveEditorFor(MovePageDown);
        return true;
    }
    default:
        break;
    }
    const QString text = key->text();
    // Backspace carries a control character, which is not printable, so it is named separately.
    // Keys without printable text, such as Left and Right, go on to the editor.
    const bool character = !text.isEmpty() && (text.at(0).isPrint() || key->key() == Qt::Key_Backspace);
    if (!character)
        return QDialog::eventFilter(watched, event);
    if (col == rg::Code)
        return true; // the code comes from the pick only
    if (col == rg::QtyReturned) {
        const QChar c = text.at(0);
        // The answer is inverted: digits, the point and Backspace give false and reach the editor,
        // other characters are swallowed. Whether the whole text is acceptable is settled in
        // CommitQuantity.
        return !(c.isDigit() || c == u'.' || key->key() == Qt::Key_Backspace);
    }
    if (col == rg::Remarks && key->key() != Qt::Key_Backspace && text != text.toUpper()) {
        // The capital is inserted by hand and the key swallowed, or the small letter would be
        // typed as well. Characters that have no different capital take the normal way.
        txtEntry->insert(text.toUpper());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Confirming a cell

void frmReturn::ConfirmCell()
{
    // Enter and a double-click both lead here. A code starts the pick; a quantity or a remark is
    // stored, and the entry goes on at the code of the next line, or of the same line when it is
    // the last.
    const int col = editCol_;
    if (col == rg::Code) {
        Pick();
        return;
    }
    if (col == rg::QtyReturned && !CommitQuantity(true))
        return;
    if (col != rg::QtyReturned && col != rg::Remarks)
        return;
    HideEditor();
    // HideEditor leaves the editor's text and editRow_ alone, so both can still be used. A
    // quantity was already written by CommitQuantity; for a remark this is the write.
    flexMSEntry->setTextMatrix(editRow_, col, txtEntry->text());
    PlaceAfterDown = true;
    GoTo(std::min(editRow_ + 1, rg::LastLine), rg::Code);
}

// The quantity in the editor against what the line's issue may still take back: accepted, it goes into the cell
// and the Amount and the total follow it; refused, the cell keeps its text and the editor (when it is to stay)
// keeps the typed text and the focus.
bool frmReturn::CommitQuantity(bool keepEditorOnRefusal)
{
    const int row = editRow_;
    const QString typed = txtEntry->text();
    const auto refuse = [&](const QString& message, ui::Icon icon) {
        if (!message.isEmpty())
            core::Notify(message, icon);
        if (keepEditorOnRefusal && txtEntry->isVisible())
            txtEntry->setFocus();
        return false;
    };
    // Val reads a blank as 0, so an emptied quantity passes here and skips the checks below. With
    // 10 returnable, 12 is refused; on a line without an item the blank limit counts as 0 and
    // refuses every quantity above it.
    if (vb::Val(flexMSEntry->TextMatrix(row, rg::Returnable)) < vb::Val(typed))
        return refuse(QStringLiteral("Quantity returned is greater than quantity issued."), ui::Icon::Exclamation);
    // A medicine or supply goes back in whole units unless the hospital allows parts of a unit; a quantity typed
    // is more than none, and a large one is asked about once.
    if (!typed.trimmed().isEmpty()) {
        const QString refusal = core::QuantityRefusal(typed.trimmed(), core::QuantityKind::Stock);
        if (!refusal.isEmpty())
            return refuse(refusal, ui::Icon::Information);
        if (vb::Val(typed) <= 0)
            return refuse(QStringLiteral("Quantity should be greater than zero(0)."), ui::Icon::Information);
        // Declining the question counts as a refusal but needs no second message, hence the empty
        // text.
        if (!core::ConfirmLargeQuantity(vb::Val(typed)))
            return refuse(QString(), ui::Icon::Information);
    }
    // Nothing is written until the checks have passed. A unit amount of 12.5 and a quantity of 3
    // give "37.50".
    flexMSEntry->setTextMatrix(row, rg::Amount,
                               vb::Format(vb::Val(flexMSEntry->TextMatrix(row, rg::UnitAmount)) * vb::Val(typed),
                                          QStringLiteral("####.00")));
    flexMSEntry->setTextMatrix(row, rg::QtyReturned, typed);
    // The total is read from the grid, so it has to follow the new amount.
    ShowTotal();
    return true;
}

// Every way out of the quantity cell checks a quantity typed there that the cell does not hold yet. False when the
// quantity was refused (the move is then not made when the editor is to stay).
bool frmReturn::LeavingQuantityCell(bool keepEditorOnRefusal)
{
    if (!editorOpen_ || editCol_ != rg::QtyReturned)
        return true;
    // An unchanged quantity is not checked again, so a large one that was confirmed is not asked
    // about a second time on leaving the cell.
    if (txtEntry->text() == flexMSEntry->TextMatrix(editRow_, rg::QtyReturned))
        return true;
    const bool accepted = CommitQuantity(keepEditorOnRefusal);
    // Putting the cell's text back also makes the editor and the cell equal, so another exit check
    // during the same move does not repeat the message.
    if (!accepted && !keepEditorOnRefusal)
        txtEntry->setText(flexMSEntry->TextMatrix(editRow_, rg::QtyReturned));
    return accepted;
}

// ---- The pick of an issued item

void frmReturn::cmdEntry_Click()
{
    // Pick writes to the line in editRow_, so it may run only while the editor stands on a code
    // cell.
    if (!editorOpen_ || editCol_ != rg::Code)
        return;
    Pick();
}

void frmReturn::Pick()
{
    // Fills the editor's line from an item issued to this visit. It is reached through Guarded
    // calls, which take the error thrown when a component is missing.
    components::clsDrug* library = core::DrugInventory.get();
    components::clsIssuedMedicines* issued = core::IssuedMedicines.get();
    if (!library || !issued)
        throw db::Error(QStringLiteral("The item library is not ready."));
    const int line = editRow_;
    const QString visit = PatientID.trimmed();
    const QString lineSlip = flexMSEntry->TextMatrix(line, rg::ChargeSlip);
    QString code = txtEntry->text().trimmed();
    QString slip;
    bool listed = false;
    // Decides the way in: an issued code on a line that already has a charge slip is taken as it
    // stands, anything else opens a list. A blank code opens the list without the notice.
    const bool issuedToVisit = library->QuantityIssued(visit, code) != 0;
    if (issuedToVisit && !lineSlip.trimmed().isEmpty()) {
        // The line's own issue: confirming its code again keeps what the line holds.
        slip = lineSlip;
    } else {
        if (!issuedToVisit && !code.isEmpty())
            core::Notify(QStringLiteral("That medicine was not posted to the patient."));
        issued->setDrugsORCSR(!isCSRMode);
        // A line without a charge slip lets the user pick for the whole visit and takes the slip
        // of the pick. A line that has one passes it to the list and keeps it.
        if (lineSlip.isEmpty()) {
            txtEntry->setText(issued->ListIssuedbyDrugs(
                visit, isCSRMode ? QStringLiteral("List of Issued Supplies") : QStringLiteral("List of Issued Medicines")));
            slip = issued->Chargeslip();
        } else {
            txtEntry->setText(issued->ShowList(visit, lineSlip.trimmed(), lblPatInfo[2]));
            slip = lineSlip;
        }
        listed = true;
    }
    // Read again, because the list has replaced the editor's text; blank means there is no item to
    // take over.
    code = txtEntry->text().trimmed();
    bool accepted = false;
    if (!code.isEmpty()) {
        const int found = FindItemLine(*flexMSEntry, code, slip);
        if (found == line) {
            accepted = true;
        } else if (found != 0) {
            core::Notify(QStringLiteral("Drug code is already in line ") + QString::number(found) + u'.');
        } else if (listed && library->SearchDrug(txtEntry->text(), isCSRMode ? QStringLiteral("21") : QStringLiteral("20"))) {
            // Filled by the search just before. The issued and returnable quantities below come
            // from the list's pick instead, which is why this branch requires listed.
            const components::DrugItem& item = library->Drug;
            const auto set = [&](int col, const QString& text) { flexMSEntry->setTextMatrix(line, col, text); };
            set(rg::Description, item.DrugName + u' ' + item.Description);
            set(rg::Stock, NumberText(item.Invent.StockOnHand));
            set(rg::Price, NumberText(item.Invent.SellingPriceIn));
            // With nothing issued, the line keeps the unit amount it had.
            if (issued->IssuedQuantity() > 0)
                set(rg::UnitAmount, GetActualAmount(slip.trimmed(), code));
            set(rg::QtyIssued, NumberText(issued->IssuedQuantity()));
            set(rg::Returnable, NumberText(issued->ReturnableQuantity()));
            if (flexMSEntry->TextMatrix(line, rg::ChargeSlip).isEmpty())
                set(rg::ChargeSlip, issued->Chargeslip());
            set(rg::Amount, vb::Format(vb::Val(flexMSEntry->TextMatrix(line, rg::UnitAmount)) *
                                           vb::Val(flexMSEntry->TextMatrix(line, rg::QtyReturned)),
                                       QStringLiteral("####.##")));
            accepted = true;
        }
    }
    flexMSEntry->setTextMatrix(line, rg::Code, txtEntry->text());
    if (accepted && !txtEntry->text().isEmpty()) {
        txtEntry->clear();
        // Raised before the hide, since the focus passed on by it may start the move at once. The
        // move goes to the next column that takes an entry, and EnterCell loads that cell's text.
        MoveNextCol = true;
        HideEditor();
        flexMSEntry->setFocus();
        GridGotFocus();
    } else if (editorOpen_) {
        // After a refusal or an empty pick the editor stays on the code cell for another try.
        txtEntry->setFocus();
    }
}

QString frmReturn::GetActualAmount(const QString& chargeSlip, const QString& itemCode)
{
    // Stays "0" when the read fails, which makes the line's amount zero.
    QString amount = QStringLiteral("0");
    core::Guarded([&] { amount = data::ActualAmount(core::Conn(), chargeSlip, itemCode); });
    return amount;
}

// ---- Clearing a line, the posted items, closing

void frmReturn::cmdClearRow_Click()
{
    const int row = flexMSEntry->Row();
    if (row < rg::FirstLine || IsRowBlank(*flexMSEntry, row))
        return;
    if (!core::Confirm(QStringLiteral("Are you sure to delete the item?")))
        return;
    // The line is emptied and not removed, so the lines below keep their numbers.
    for (int col = 0; col < rg::Count; ++col)
        flexMSEntry->setTextMatrix(row, col, QString());
    ShowTotal();
    cmdClearRow->setEnabled(false);
    // HideEditor commits nothing, so a quantity typed on this line but not yet in its cell is
    // dropped with the line.
    HideEditor();
    txtEntry->clear();
    if (flexMSEntry->isEnabled()) {
        flexMSEntry->setFocus();
        GridGotFocus();
    }
    // Rebuilt from the grid, so it has to come after the clearing for the posting list to lose
    // this line too.
    Fill_ReturnDrugs(*flexMSEntry, *mshflexReturnDrugs);
}

void frmReturn::cmdPosted_Click()
{
    core::ShowWindow(core::windows::frmListPosted,
                     {{core::keys::isCSRMode, isCSRMode}, {core::keys::IdNum, PatientID.trimmed()}});
}

void frmReturn::cmdClose_Click()
{
    // The first of up to two questions: Unload asks again when the grid holds a complete line.
    if (!core::Confirm(QStringLiteral("Are you sure to leave this window?"))) {
        cmdClose->setFocus();
        return;
    }
    Unload();
}

// QDialog calls this for Escape, and so do the key handlers above, so leaving by keyboard asks the
// same questions as the Close button.
void frmReturn::reject()
{
    cmdClose_Click();
}

bool frmReturn::QueryUnload()
{
    // Only a complete line counts as unsaved; lines filled in part are given up without this
    // question.
    return !HasCompleteRow(*flexMSEntry) || core::Confirm(QStringLiteral("You have unsaved entry.  Do you wish to exit?"));
}

void frmReturn::Unload()
{
    if (!QueryUnload())
        return;
    // Set before done, which can send a close event: closeEvent lets the window go only with this
    // flag up and would otherwise start Unload again.
    unloaded_ = true;
    QDialog::done(QDialog::Rejected);
}

void frmReturn::closeEvent(QCloseEvent* event)
{
    if (unloaded_) {
        QDialog::closeEvent(event);
        return;
    }
    // The title bar's close button leads here. The event is ignored first, so a No to the
    // unsaved-entry question leaves the window open. The general question of cmdClose_Click is not
    // asked on this way.
    event->ignore();
    Unload();
}

// ---- Opening

void ShowReturnWindow(bool csrMode, const QString& patientId, qint16 returnOrAdjustment)
{
    // Form_Load reads the mode, the visit and the kind of return, so all three must be set before
    // it. The window is built anew for each call, so no flags or lines carry over from an earlier
    // one.
    frmReturn window;
    window.isCSRMode = csrMode;
    window.PatientID = patientId;
    window.ReturnOrAdjustment = returnOrAdjustment;
    window.Form_Load();
    ui::ShowModal(window);
}

} // namespace wardorders
