/*
 * Builds a flex grid on top of a Qt table widget: cell texts, colours and alignments go in by row
 * and column, and mouse and keyboard input comes out as signals. The table keeps its fixed rows
 * hidden; a strip in the viewport's top margin paints them from the same cells and column
 * positions, while a shared delegate paints both parts. The current cell and the selection's far
 * corner live in row_, col_, rowSel_ and colSel_, and SyncSelection copies them into Qt's
 * selection model. User moves go through MoveTo, which fires the leave and enter signals, whereas
 * fills and changes of size adjust the same fields silently. After a change of shape the order is
 * to clamp the current cell, then sync the selection. Bulk fills block the model's signals and
 * announce the whole range once at the end.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/Keys.h"
#include "platform/ui/Units.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QPaintEvent>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// Per-cell looks are stored in the items under these roles. A role that was not set gives an
// invalid QVariant, which means the grid's own colour or weight applies.
constexpr int BackRole = Qt::UserRole + 0x4601;
constexpr int ForeRole = Qt::UserRole + 0x4602;
constexpr int BoldRole = Qt::UserRole + 0x4603;
// At 1440 twips to the inch, 960 twips are 64 pixels and 240 twips are 16 pixels on a 96 dpi
// screen.
constexpr int DefaultColTwips = 960;
constexpr int DefaultRowTwips = 240;
constexpr int CaptionPadding = 6; // pixels around a caption when the format string sizes a column
// Counts the captions measured by every grid together; it stands still while setFormatString can
// reuse its cached widths.
long captionMeasures = 0;

// Decides the side on which a cell with general alignment shows its text. Commas are dropped
// wherever they stand and the rest is read in the C locale, so "1,234.50" counts as a number on
// any machine, while "12 kg" and a blank text do not.
bool LooksNumeric(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.remove(QLatin1Char(','));
    bool ok = false;
    QLocale::c().toDouble(t, &ok);
    return ok;
}

// The numeric flag matters only for general alignment and values outside the nine named ones; an
// explicit alignment wins over the content.
Qt::Alignment ToQt(int alignment, bool numeric)
{
    switch (alignment) {
    case FlexGrid::AlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case FlexGrid::AlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case FlexGrid::AlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case FlexGrid::AlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case FlexGrid::AlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case FlexGrid::AlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case FlexGrid::AlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case FlexGrid::AlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case FlexGrid::AlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// Gives a bit mask, so that one function serves both the single button of a press and the set held
// during a move: left and right held together give 3.
int VbButton(Qt::MouseButtons buttons)
{
    return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0)
           | ((buttons & Qt::MiddleButton) ? 4 : 0);
}

// Another bit mask: Shift is 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3.
int VbShift(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

} // namespace

// The old grid kept its text one pixel from the cell's edge; the widths given in twips rely on it.
class FlexGridStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Qt's item painting insets the text by this metric plus one pixel, so 0 leaves exactly
        // the one pixel wanted.
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

namespace {

// One style for every grid of the program: a style of its own per grid would make a whole base style each time.
// It lives as long as the application.
QStyle* SharedStyle()
{
    // A widget does not own the style it is given, so the application is made the owner. The
    // QPointer turns null when the application deletes the style, and a later call then makes a
    // new one instead of using a dead pointer.
    static QPointer<FlexGridStyle> style;
    if (!style) {
        style = new FlexGridStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

// The fixed rows above the scrolling data rows: drawn by the grid from its own cells, columns and scrolling, so that
// a grid is one view and not two.
class FlexGridFixedRows : public QWidget {
public:
    explicit FlexGridFixedRows(FlexGrid* grid) : QWidget(grid), grid_(grid)
    {
        // Without tracking, moves with no button held would not arrive here, and the grid would
        // report no MouseMove over its fixed rows.
        setMouseTracking(true);
        // The strip is as wide as the viewport, so the part to the right of the last column, where
        // no cell is drawn, needs a background of its own.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        grid_->PaintFixedRows(painter, event->rect());
    }

private:
    FlexGrid* grid_;
};

// Paints a cell from the grid's own settings: fixed or not, Windows colours, bold, alignment; never a focus frame.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        // SyncSelection makes the grid's current cell the view's current index, and Qt would draw
        // a focus frame around it; taking the flag away prevents that.
        opt.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, opt, index);
    }

protected:
    // Settles the look in layers: first the grid's colours for fixed or data cells, then the
    // cell's own roles over them. The strip and the table's viewport both paint through here, so a
    // change to this method shows in both.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row();
        const int col = index.column();
        const bool fixed = grid_->IsFixed(row, col);
        quint32 back = fixed ? grid_->backColorFixed_ : grid_->backColor_;
        quint32 fore = fixed ? grid_->foreColorFixed_ : grid_->foreColor_;
        const QVariant backValue = index.data(BackRole);
        // The test is for a value that was set, not for one other than zero, because 0 is black
        // and a legitimate colour.
        if (backValue.isValid())
            back = backValue.value<quint32>();
        const QVariant foreValue = index.data(ForeRole);
        if (foreValue.isValid())
            fore = foreValue.value<quint32>();
        option->backgroundBrush = QBrush(FromWinColor(back));
        const QColor text = FromWinColor(fore);
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::WindowText, text);
        if (fixed) {
            // A fixed cell keeps its colours even when the selected range runs across it.
            option->state &= ~QStyle::State_Selected;
        } else {
            option->palette.setColor(QPalette::Highlight, FromWinColor(grid_->backColorSel_));
            option->palette.setColor(QPalette::HighlightedText, FromWinColor(grid_->foreColorSel_));
        }
        if (index.data(BoldRole).toBool()) {
            option->font.setBold(true);
            // The metrics were taken from the normal font; they have to follow the bold one, or
            // the text would be measured too narrow.
            option->fontMetrics = QFontMetrics(option->font);
        }
        const std::vector<int>& alignments = fixed ? grid_->fixedAlign_ : grid_->colAlign_;
        // setCols resizes the alignment lists only after the table has its new columns, so a
        // column can briefly be without an entry; it counts as general until then.
        const int alignment = col < int(alignments.size()) ? alignments[std::size_t(col)] : FlexGrid::AlignGeneral;
        option->displayAlignment = ToQt(alignment, alignment == FlexGrid::AlignGeneral && LooksNumeric(option->text));
        // A text too long for its cell is cut at the edge, with no dots put in place of its end.
        option->textElideMode = Qt::ElideNone;
    }

private:
    FlexGrid* grid_;
};

namespace {

// A cell as the grid makes them: shown and selectable, not editable in place. Its text is kept as a text, so that
// the grid reads and writes it without a QVariant in between (the saves read every row's cells several times); any
// other value of a cell, and a shown value that is no text, is kept as any item keeps it.
class FlexCell final : public QTableWidgetItem {
public:
    // The tag by which AsFlexCell recognises these items, so that its static_cast rests on a
    // check.
    static constexpr int CellType = QTableWidgetItem::UserType + 1;

    FlexCell() : QTableWidgetItem(CellType) { setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); }
    FlexCell(const FlexCell&) = default;
    FlexCell& operator=(const FlexCell&) = delete;

    QTableWidgetItem* clone() const override { return new FlexCell(*this); }

    // Serves the display and edit roles from the plain string; colours, boldness and the other
    // roles still come from the base item.
    QVariant data(int role) const override
    {
        if (hasText_ && IsTextRole(role))
            return text_;
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant& value) override
    {
        if (IsTextRole(role) && value.typeId() == QMetaType::QString) {
            // The type was just compared with QString, so the variant's data can be read as one
            // without a conversion.
            SetText(*static_cast<const QString*>(value.constData()));
            return;
        }
        if (IsTextRole(role) && hasText_) {
            // A shown value that is no text: the text goes and the item keeps the value.
            hasText_ = false;
            // While hasText_ is set, data() answers from text_ and would hide the new value, so
            // the flag has to fall before the base item stores it.
            text_.clear();
        }
        QTableWidgetItem::setData(role, value);
    }

    // The cell's text ("" for none), as text() gives it.
    QString Text() const { return hasText_ ? text_ : QTableWidgetItem::data(Qt::DisplayRole).toString(); }

    // Sets the text and tells the model, but only for a real change. From here on text_ takes
    // precedence over a value the base item may hold for the same roles.
    void SetText(const QString& text)
    {
        // Writing the same text again costs no signal and no repaint. The flag is part of the
        // test, so a first write of "" to a cell without text still counts as a change.
        if (hasText_ && text_ == text)
            return;
        hasText_ = true;
        text_ = text;
        // As an item tells its table of a new text: the views and the grid hear of it through the model.
        if (QTableWidget* table = tableWidget()) {
            QAbstractItemModel* m = table->model();
            const QModelIndex at = m->index(table->row(this), table->column(this));
            emit m->dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
        }
    }

private:
    static bool IsTextRole(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

    QString text_;
    bool hasText_ = false;
};

// A new cell with its text; an empty text is no text.
std::unique_ptr<FlexCell> NewCell(const QString& text = QString())
{
    // With an empty text hasText_ stays false, so the display role holds no value at all rather
    // than an empty string.
    auto cell = std::make_unique<FlexCell>();
    if (!text.isEmpty())
        cell->SetText(text);
    return cell;
}

// The grid's own cell, or nullptr for an item made elsewhere (or none).
const FlexCell* AsFlexCell(const QTableWidgetItem* cell)
{
    // The type tag is checked before the cast; items of another type give nullptr, and callers
    // then fall back to the item's general interface.
    return cell && cell->type() == FlexCell::CellType ? static_cast<const FlexCell*>(cell) : nullptr;
}

FlexCell* AsFlexCell(QTableWidgetItem* cell)
{
    // Casting const away is legitimate here because the caller handed in a non-const item.
    return const_cast<FlexCell*>(AsFlexCell(static_cast<const QTableWidgetItem*>(cell)));
}

} // namespace

template <typename F>
void FlexGrid::ChangeShape(F&& change)
{
    // During a fill the model's signals are blocked, yet the views and their headers must hear of
    // every inserted or removed row or column, or their section counts would no longer match the
    // model. The block is lifted for the change alone and then put back as it was.
    QAbstractItemModel* m = model();
    const bool held = m->signalsBlocked();
    m->blockSignals(false);
    change();
    m->blockSignals(held);
}

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(2, 2, parent),
      backColor_(vbWindowBackground),
      foreColor_(vbWindowText),
      backColorFixed_(vbButtonFace),
      foreColorFixed_(vbButtonText),
      backColorSel_(vbHighlight),
      foreColorSel_(vbHighlightText)
{
    // The larger of two heights wins, so that the text fits whatever the font: a font 18 pixels
    // high gives 22, even if 240 twips come to only 16.
    const int defaultRow = std::max(fontMetrics().height() + 4, TwipsToPixelsY(DefaultRowTwips));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        // The hidden headers still hold the column widths and row heights. A minimum of 0 lets a
        // window set columns narrower than the style would otherwise allow.
        header->setMinimumSectionSize(0);
    }
    horizontalHeader()->setDefaultSectionSize(TwipsToPixelsX(DefaultColTwips));
    verticalHeader()->setDefaultSectionSize(defaultRow);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt must not select by itself; SyncSelection is what writes to the selection model, from the
    // grid's own fields.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab is left free to move the focus out of the grid instead of walking through its cells.
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);

    setStyle(SharedStyle());
    delegate_ = new FlexGridDelegate(this); // owned by the grid
    setItemDelegate(delegate_);

    defaultRowPx_ = defaultRow;
    fixedRowsView_ = new FlexGridFixedRows(this); // owned by the grid
    // The strip's mouse events come back through eventFilter, so fixed and data cells share
    // HandleMouse.
    fixedRowsView_->installEventFilter(this);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateFixedRows(); });
    // The strip takes its column positions from the viewport, so it has to be repainted with each
    // sideways scroll. Vertical scrolling does not touch it and only emits Scroll.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        UpdateFixedRows();
        emit Scroll();
    });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        // The first row of the changed range is enough for the test: if that row lies below the
        // fixed ones, so does the rest of the range.
        if (topLeft.row() < fixedRows_)
            UpdateFixedRows();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        ApplyFixedRowHiding(first, last);
        // Rows inserted at the top push formerly fixed, hidden rows down, where they must be shown
        // again. With one fixed row and one row inserted at 0, the old header becomes row 1, and
        // the range 0 to 2 covers it.
        ApplyFixedRowHiding(0, fixedRows_ + (last - first + 1));
        for (int r = first; r <= last; ++r)
            if (rowHeightMin_ > 0 && rowHeight(r) < TwipsToPixelsY(rowHeightMin_))
                setRowHeight(r, TwipsToPixelsY(rowHeightMin_));
        LayoutFixedView();
    });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // After a removal, rows from below may have moved up into the fixed range and must now be
        // hidden.
        ApplyFixedRowHiding(0, fixedRows_);
        LayoutFixedView();
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { SyncFixedViewColumns(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { UpdateFixedRows(); });

    // The 2 by 2 table existed before the connections above were made, so its first state is
    // brought into line by hand.
    ResizeColumnData();
    ApplyFixedRowHiding(0, Rows() - 1);
    SyncSelection();
    LayoutFixedView();
}

FlexGrid::~FlexGrid()
{
    // The strip is a child and is destroyed later, by the base class; its events must not be
    // routed here once this part of the object is gone.
    if (fixedRowsView_)
        fixedRowsView_->removeEventFilter(this);
}

// ---- Size ----

void FlexGrid::setRows(int rows)
{
    if (rows < 0 || rows == Rows())
        return;
    // Lowered before the rows go, because the rowsRemoved handler already works with fixedRows_,
    // which must not exceed the number of rows.
    if (rows < fixedRows_)
        fixedRows_ = rows;
    ChangeShape([&] { setRowCount(rows); });
    ApplyFixedRowHiding(0, fixedRows_);
    // The fields are brought back into range before SyncSelection builds model indexes from them.
    // No LeaveCell or EnterCell is emitted, even if the current cell had to move.
    ClampCurrent();
    SyncSelection();
    LayoutFixedView();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0 || cols == Cols())
        return;
    if (cols < fixedCols_)
        fixedCols_ = cols;
    ChangeShape([&] { setColumnCount(cols); });
    // New columns get an unset width and general alignment; the settings of removed columns are
    // forgotten.
    ResizeColumnData();
    SyncFixedViewColumns();
    ClampCurrent();
    SyncSelection();
}

void FlexGrid::setFixedRows(int rows)
{
    rows = std::clamp(rows, 0, Rows());
    const int old = fixedRows_;
    fixedRows_ = rows;
    // The range runs to the larger of the two counts, so that rows are hidden when the count rises
    // and shown again when it falls: going from 2 to 1 brings row 1 back among the data rows.
    ApplyFixedRowHiding(0, std::max(old, rows));
    // A current row that has become fixed moves silently to the first data row. If every row is
    // now fixed there is no such row, and the current one stays.
    if (row_ < rows && Rows() > rows)
        row_ = rowSel_ = rows;
    SyncSelection();
    LayoutFixedView();
    viewport()->update();
    UpdateFixedRows();
}

void FlexGrid::setFixedCols(int cols)
{
    cols = std::clamp(cols, 0, Cols());
    fixedCols_ = cols;
    if (col_ < cols && Cols() > cols)
        col_ = colSel_ = cols;
    // In row mode the selection ends at the last column, whatever became of the current one.
    if (byRow_)
        colSel_ = Cols() - 1;
    SyncSelection();
    viewport()->update();
    UpdateFixedRows();
}

// ---- Texts ----

QTableWidgetItem* FlexGrid::Item(int row, int col)
{
    // Cells without content have no item at all; one is made here when a look has to be stored for
    // such a cell.
    QTableWidgetItem* existing = item(row, col);
    if (existing)
        return existing;
    auto created = NewCell();
    QTableWidgetItem* raw = created.get();
    setItem(row, col, created.release()); // the table owns its items
    return raw;
}

// Cells outside the grid and cells without an item both read as an empty string, so callers need
// no check of their own.
QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!ValidCell(row, col))
        return {};
    const QTableWidgetItem* cell = item(row, col);
    if (const FlexCell* own = AsFlexCell(cell))
        return own->Text();
    return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (!ValidCell(row, col))
        return;
    if (QTableWidgetItem* cell = item(row, col)) {
        if (FlexCell* own = AsFlexCell(cell))
            own->SetText(text);
        else
            cell->setText(text);
        return;
    }
    // Storing nothing keeps the table sparse, and TextMatrix reads a missing item as "" anyway.
    if (text.isEmpty())
        return;
    setItem(row, col, NewCell(text).release()); // made with its text, so that the table hears of it once
}

// The part before the semicolon gives the captions of row 0 and the column widths, the part after
// it the captions of column 0. For "<Name|>Price", column 0 gets "Name" aligned left and column 1
// "Price" aligned right, each as wide as its caption plus the padding. The grid grows to fit the
// captions but is not made smaller.
void FlexGrid::setFormatString(const QString& format)
{
    formatString_ = format;
    const int semicolon = format.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);

    // Takes off one leading alignment mark and reports it. -1 means there was no mark, and the
    // column then keeps the alignment it had.
    auto split = [](QString part, int& alignment) {
        alignment = -1;
        if (!part.isEmpty()) {
            const QChar c = part.at(0);
            if (c == QLatin1Char('<'))
                alignment = AlignLeftCenter;
            else if (c == QLatin1Char('^'))
                alignment = AlignCenterCenter;
            else if (c == QLatin1Char('>'))
                alignment = AlignRightCenter;
            if (alignment >= 0)
                part.remove(0, 1);
        }
        return part;
    };

    if (!columnPart.isEmpty()) {
        const QStringList parts = columnPart.split(QLatin1Char('|'));
        if (Cols() < parts.size())
            setCols(int(parts.size()));
        if (Rows() < 1)
            setRows(1);
        // Measuring text is the slow step, so the widths are kept for as long as the column part
        // and the font stay the same; a window that sets the same format again reuses them.
        const bool measured = columnPart == captionColumns_ && font() == captionFont_
                              && captionPixels_.size() == std::size_t(parts.size());
        if (!measured) {
            captionColumns_ = columnPart;
            captionFont_ = font();
            captionPixels_.assign(std::size_t(parts.size()), 0);
        }
        const QFontMetrics metrics(captionFont_);
        for (int c = 0; c < parts.size(); ++c) {
            int alignment = -1;
            const QString caption = split(parts.at(c), alignment);
            setTextMatrix(0, c, caption);
            if (alignment >= 0) {
                colAlign_[std::size_t(c)] = alignment;
                fixedAlign_[std::size_t(c)] = alignment;
            }
            if (!measured) {
                captionPixels_[std::size_t(c)] = metrics.horizontalAdvance(caption) + CaptionPadding;
                ++captionMeasures;
            }
            // The width is stored in twips like one set through setColWidth, so ColWidth returns
            // it. An empty caption still gets the 6 pixels of padding and thus a narrow, visible
            // column.
            colTwips_[std::size_t(c)] = PixelsToTwipsX(captionPixels_[std::size_t(c)]);
            ApplyColumnWidth(c);
        }
    }
    if (!rowPart.isEmpty()) {
        const QStringList parts = rowPart.split(QLatin1Char('|'));
        if (Rows() < parts.size())
            setRows(int(parts.size()));
        if (Cols() < 1)
            setCols(1);
        // Index 0 belongs to the header row, whose captions come from the column part, so it is
        // skipped: ";|Mon|Tue" puts "Mon" into row 1 and "Tue" into row 2.
        for (int r = 1; r < parts.size(); ++r) {
            int alignment = -1;
            setTextMatrix(r, 0, split(parts.at(r), alignment));
        }
    }
    viewport()->update();
    UpdateFixedRows();
}

long FlexGrid::CaptionMeasures() { return captionMeasures; }

// Clearing the table's contents would reset its model: both views would lay themselves out again at once and lose
// their current cell. The items are taken out one by one instead, unheard, and the views told of all cells once.
void FlexGrid::DropItems()
{
    QAbstractItemModel* m = model();
    const bool held = m->blockSignals(true);
    bool dropped = false;
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c)
            if (item(r, c)) {
                // takeItem hands the item over to the caller, so it has to be deleted here.
                delete takeItem(r, c);
                dropped = true;
            }
    m->blockSignals(held);
    // If the signals were already held when this began, a fill is running and its end announces
    // the whole grid; emitting here would be premature.
    if (dropped && !held)
        emit m->dataChanged(m->index(0, 0), m->index(Rows() - 1, Cols() - 1));
}

// Empties every cell, captions and cell colours included, but leaves the numbers of rows and
// columns, the widths and the alignments as they are.
void FlexGrid::Clear()
{
    DropItems();
    SyncSelection();
}

void FlexGrid::AddItem(const QString& itemText, int index)
{
    // A negative index, or one beyond the end, appends the row. An index inside the fixed rows is
    // raised to the first data row: with one fixed row, index 0 becomes 1.
    int row = (index < 0 || index > Rows()) ? Rows() : index;
    row = std::max(row, std::min(fixedRows_, Rows()));
    ChangeShape([&] { insertRow(row); });
    const QStringList cells = itemText.split(QLatin1Char('\t'));
    // The texts are separated by tabs and start at column 0, fixed columns included; texts beyond
    // the last column are dropped.
    for (int c = 0; c < std::min(int(cells.size()), Cols()); ++c)
        setTextMatrix(row, c, cells.at(c));
    ClampCurrent();
    SyncSelection();
}

// Refuses a fixed row, a row that does not exist and the last remaining data row, so a caller has
// to empty that one instead. The result tells whether a row went.
bool FlexGrid::RemoveItem(int row)
{
    if (row < fixedRows_ || row >= Rows() || Rows() - fixedRows_ <= 1)
        return false;
    ChangeShape([&] { removeRow(row); });
    // The current cell stays on its own record: with row 5 current, removing row 3 makes it row 4.
    // If the current row itself goes, the number stays and now means the next row, or is clamped
    // to the new last one.
    if (row_ > row)
        --row_;
    if (rowSel_ > row)
        --rowSel_;
    ClampCurrent();
    SyncSelection();
    return true;
}

void FlexGrid::Fill(const QStringList& headers, const std::vector<QStringList>& rows)
{
    Fill(headers, rows, {});
}

void FlexGrid::Fill(const QStringList& headers, const std::vector<QStringList>& rows, const std::vector<RowLook>& looks)
{
    const FillHold hold(*this);
    DropItems();
    // A grid with fixed rows keeps one blank data row for an empty result, so that the current
    // cell has somewhere to stand; without fixed rows it may end up with none.
    const int dataRows = std::max(int(rows.size()), fixedRows_ > 0 ? 1 : 0);
    setCols(fixedCols_ + int(headers.size()));
    setRows(fixedRows_ + dataRows);
    if (fixedRows_ > 0)
        for (int i = 0; i < headers.size(); ++i)
            setTextMatrix(fixedRows_ - 1, fixedCols_ + i, headers.at(i));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& values = rows[r];
        // The list of looks may be shorter than the rows; the rows beyond its end use the grid's
        // colours.
        const RowLook* look = r < looks.size() ? &looks[r] : nullptr;
        const int texts = int(std::min(values.size(), headers.size()));
        // A row with a look gets a cell in every data column, so that its colour runs across the
        // full width; otherwise only cells with text are made. Values beyond the last header are
        // ignored.
        const int last = look ? Cols() : fixedCols_ + texts;
        for (int c = fixedCols_; c < last; ++c) {
            const int i = c - fixedCols_;
            const bool hasText = i < texts && !values.at(i).isEmpty();
            if (!hasText && !look)
                continue;
            // The cell is made whole before the table holds it, so that the table hears of it once.
            auto cell = NewCell(hasText ? values.at(i) : QString());
            if (look) {
                cell->setData(BackRole, QVariant::fromValue(look->back));
                cell->setData(ForeRole, QVariant::fromValue(look->fore));
                if (look->bold)
                    cell->setData(BoldRole, true);
            }
            setItem(fixedRows_ + int(r), c, cell.release()); // the table owns its items
        }
    }
    SetCurrentSilently(fixedRows_, fixedCols_);
}

void FlexGrid::BeginFill()
{
    // Fills may be nested: the outermost one alone blocks the signals and the painting. Each call
    // needs its EndFill, or the grid stays silent and frozen.
    if (fillDepth_++ > 0)
        return;
    model()->blockSignals(true);
    setUpdatesEnabled(false);
}

void FlexGrid::EndFill()
{
    if (--fillDepth_ > 0)
        return;
    QAbstractItemModel* m = model();
    // The block must be lifted before the single dataChanged for the whole grid, or the views
    // would not hear that one either.
    m->blockSignals(false);
    if (Rows() > 0 && Cols() > 0)
        emit m->dataChanged(m->index(0, 0), m->index(Rows() - 1, Cols() - 1));
    // Painting comes back only as far as setRedraw allows; a grid switched off before the fill
    // stays off after it.
    setUpdatesEnabled(redraw_);
    viewport()->update();
    UpdateFixedRows();
}


// ---- Layout ----

void FlexGrid::ResizeColumnData()
{
    const std::size_t cols = std::size_t(Cols());
    // -1 marks a width that was not set, which is distinct from 0, the width of a hidden column.
    colTwips_.resize(cols, -1);
    colAlign_.resize(cols, AlignGeneral);
    fixedAlign_.resize(cols, AlignGeneral);
}

// Turns the stored width into the header's: -1 takes the default size, and a set width of 0, or
// one so small that it rounds to no pixel, hides the column.
void FlexGrid::ApplyColumnWidth(int col)
{
    const int twips = colTwips_[std::size_t(col)];
    const int pixels = twips < 0 ? horizontalHeader()->defaultSectionSize() : TwipsToPixelsX(twips);
    const bool hidden = twips >= 0 && pixels <= 0;
    if (hidden) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, pixels);
    }
    UpdateFixedRows();
}

void FlexGrid::SyncFixedViewColumns() { UpdateFixedRows(); }

void FlexGrid::UpdateFixedRows()
{
    if (fixedRowsView_)
        fixedRowsView_->update();
}

int FlexGrid::FixedRowHeight(int row) const
{
    // Fixed rows are hidden in the table, and Qt reports a height of 0 for hidden rows, so their
    // heights are kept here. The list reaches only as far as the highest row that was set; later
    // rows use the default.
    return row < int(fixedHeights_.size()) ? fixedHeights_[std::size_t(row)] : defaultRowPx_;
}

int FlexGrid::FixedRowAt(int y) const
{
    // Adds up the heights until y falls inside a row: with two rows of 20 pixels, y 19 gives row
    // 0, y 20 gives row 1, and y 40 lies below both and gives -1.
    int top = 0;
    for (int r = 0; r < std::min(fixedRows_, Rows()); ++r) {
        top += FixedRowHeight(r);
        if (y < top)
            return r;
    }
    return -1;
}

// Draws in two passes, first the cells through the delegate and then the grid lines, so that no
// cell background covers a line. Column positions come from the viewport, which keeps the captions
// above their data at any sideways scroll.
void FlexGrid::PaintFixedRows(QPainter& painter, const QRect& area)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const bool lines = showGrid();
    // A cell gives up its last pixel at the right and bottom to the line: in a row of 20 pixels
    // the cell fills y 0 to 18 and the line lies at y 19.
    const int gap = lines ? 1 : 0;
    const QColor lineColor = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    option.palette.setCurrentColorGroup(group);
    int top = 0;
    // Becomes the right edge of the last visible column, where the horizontal lines end; with no
    // visible column it stays -1.
    int right = -1;
    for (int r = 0; r < std::min(fixedRows_, Rows()); ++r) {
        const int height = FixedRowHeight(r);
        for (int c = 0; c < Cols(); ++c) {
            if (isColumnHidden(c))
                continue;
            const int left = columnViewportPosition(c);
            const int width = columnWidth(c);
            right = std::max(right, left + width - 1);
            const QRect cell(left, top, width - gap, height - gap);
            if (!cell.intersects(area))
                continue;
            QStyleOptionViewItem opt(option);
            opt.rect = cell;
            const QModelIndex index = model()->index(r, c);
            delegate_->paint(&painter, opt, index);
        }
        top += height;
    }
    if (!lines)
        return;
    painter.setPen(QPen(lineColor, 1, gridStyle()));
    const int last = std::min(right, area.right());
    int y = 0;
    for (int r = 0; r < std::min(fixedRows_, Rows()); ++r) {
        y += FixedRowHeight(r);
        painter.drawLine(area.left(), y - 1, last, y - 1);
    }
    for (int c = 0; c < Cols(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        // By now y is the height of all fixed rows, so the vertical lines stop at the strip's last
        // line.
        if (x >= area.left() && x <= area.right())
            painter.drawLine(x, area.top(), x, std::min(area.bottom(), y - 1));
    }
}

// A width that was set is returned in the twips given, free of rounding to pixels and back; only a
// default width is converted from the screen.
int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int twips = colTwips_[std::size_t(col)];
    return twips >= 0 ? twips : PixelsToTwipsX(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    // Any negative width means "back to the default" and is stored as -1; a width of 0 hides the
    // column.
    colTwips_[std::size_t(col)] = twips < 0 ? -1 : twips;
    ApplyColumnWidth(col);
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    return PixelsToTwipsY(row < fixedRows_ ? FixedRowHeight(row) : rowHeight(row));
}

void FlexGrid::setRowHeightTwips(int row, int twips)
{
    if (row < 0 || row >= Rows())
        return;
    // Negative heights count as 0, and the result is raised to the minimum row height.
    const int pixels = std::max(TwipsToPixelsY(std::max(twips, 0)), TwipsToPixelsY(rowHeightMin_));
    if (row < fixedRows_) {
        // Rows skipped over by this growth take the default height that applies now, and keep it
        // even if the default later rises.
        if (int(fixedHeights_.size()) <= row)
            fixedHeights_.resize(std::size_t(row) + 1, defaultRowPx_);
        fixedHeights_[std::size_t(row)] = pixels;
        LayoutFixedView();
        UpdateFixedRows();
    } else {
        setRowHeight(row, pixels);
    }
}

// The minimum only raises: lower rows grow to it at once, and later rows start from a default no
// smaller. Setting a smaller minimum afterwards does not shrink rows that have grown.
void FlexGrid::setRowHeightMin(int twips)
{
    rowHeightMin_ = std::max(twips, 0);
    const int pixels = TwipsToPixelsY(rowHeightMin_);
    if (verticalHeader()->defaultSectionSize() < pixels)
        verticalHeader()->setDefaultSectionSize(pixels);
    defaultRowPx_ = std::max(defaultRowPx_, pixels);
    for (int& height : fixedHeights_)
        height = std::max(height, pixels);
    for (int r = fixedRows_; r < Rows(); ++r)
        if (rowHeight(r) < pixels)
            setRowHeight(r, pixels);
    LayoutFixedView();
    UpdateFixedRows();
}

int FlexGrid::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? colAlign_[std::size_t(col)] : AlignGeneral;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    // The range check relies on the alignment constants running without a break from AlignLeftTop
    // to AlignGeneral; other values are ignored.
    if (col < 0 || col >= Cols() || alignment < AlignLeftTop || alignment > AlignGeneral)
        return;
    colAlign_[std::size_t(col)] = alignment;
    viewport()->update();
}

int FlexGrid::FixedAlignment(int col) const
{
    return col >= 0 && col < Cols() ? fixedAlign_[std::size_t(col)] : AlignGeneral;
}

void FlexGrid::setFixedAlignment(int col, int alignment)
{
    if (col < 0 || col >= Cols() || alignment < AlignLeftTop || alignment > AlignGeneral)
        return;
    fixedAlign_[std::size_t(col)] = alignment;
    // Fixed columns use this alignment in the data rows too, so the viewport needs repainting as
    // well as the strip.
    viewport()->update();
    UpdateFixedRows();
}

// Gives the rectangle in the grid's own coordinates, not the viewport's. A cell that is scrolled
// away gets a position outside the visible area, a hidden column gives width 0, and a cell that
// does not exist gives an empty rectangle.
QRect FlexGrid::CellRect(int row, int col) const
{
    if (!ValidCell(row, col))
        return {};
    const QRect data = viewport()->geometry();
    const int x = data.left() + columnViewportPosition(col);
    const int width = isColumnHidden(col) ? 0 : columnWidth(col);
    if (row < fixedRows_) {
        // The table knows no position for hidden rows, so the top is added up from the strip's own
        // row heights.
        int top = fixedRowsView_->geometry().top();
        for (int r = 0; r < row; ++r)
            top += FixedRowHeight(r);
        return {x, top, width, FixedRowHeight(row)};
    }
    return {x, data.top() + rowViewportPosition(row), width, rowHeight(row)};
}

int FlexGrid::ColPos(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    return PixelsToTwipsX(viewport()->geometry().left() + columnViewportPosition(col));
}

int FlexGrid::RowPos(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    return PixelsToTwipsY(CellRect(row, 0).top());
}

int FlexGrid::CellWidth() const { return PixelsToTwipsX(CellRect(row_, col_).width()); }
int FlexGrid::CellHeight() const { return PixelsToTwipsY(CellRect(row_, col_).height()); }

void FlexGrid::ApplyFixedRowHiding(int first, int last)
{
    // Callers may name rows past the end, for instance fixedRows_ itself; the range is cut to the
    // rows that exist.
    last = std::min(last, Rows() - 1);
    for (int r = std::max(first, 0); r <= last; ++r)
        if (isRowHidden(r) != (r < fixedRows_))
            setRowHidden(r, r < fixedRows_);
}

// Reserves the strip's height above the viewport and lays the strip into that room. It is called
// from the table's own layout and resize handling, so it writes a value only when it differs;
// otherwise each write could start another layout.
void FlexGrid::LayoutFixedView()
{
    if (!fixedRowsView_)
        return;
    int height = 0;
    for (int r = 0; r < std::min(fixedRows_, Rows()); ++r)
        height += FixedRowHeight(r);
    const QMargins margins(0, height, 0, 0);
    if (viewportMargins() != margins)
        setViewportMargins(margins);
    // Read after the margins were set, since they move the viewport; the strip sits directly above
    // its new top.
    const QRect data = viewport()->geometry();
    const QRect strip(data.left(), data.top() - height, data.width(), height);
    if (fixedRowsView_->geometry() != strip)
        fixedRowsView_->setGeometry(strip);
    // isHidden tells what was asked of the strip itself; isVisible would also be false while the
    // window is not yet shown.
    if (fixedRowsView_->isHidden() == (height > 0))
        fixedRowsView_->setVisible(height > 0);
}

void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // The base class sets the viewport margins from its headers, which are hidden and take no
    // room, so the strip's margin has to be put back after it.
    LayoutFixedView();
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    LayoutFixedView();
}

// ---- Current cell and selection ----

void FlexGrid::MoveTo(int row, int col)
{
    // Handlers of LeaveCell still see the old cell as current, and those of EnterCell,
    // RowColChange and SelChange, in that order, see the new one. A cell that does not exist is
    // ignored.
    if (!ValidCell(row, col))
        return;
    // Moving to the current cell shrinks an extended selection back to it, without any of the
    // signals.
    if (row == row_ && col == col_) {
        rowSel_ = row;
        colSel_ = byRow_ ? Cols() - 1 : col;
        SyncSelection();
        return;
    }
    emit LeaveCell();
    if (!ValidCell(row, col)) { // the handler may have removed rows
        ClampCurrent();
        SyncSelection();
        return;
    }
    row_ = row;
    col_ = col;
    rowSel_ = row;
    colSel_ = byRow_ ? Cols() - 1 : col;
    SyncSelection();
    emit EnterCell();
    emit RowColChange();
    emit SelChange();
}

// For fills: the cell becomes current without the leave and enter signals, so window code does not
// react to a move the user did not make. Values out of range are clamped.
void FlexGrid::SetCurrentSilently(int row, int col)
{
    row_ = row;
    col_ = col;
    rowSel_ = row;
    colSel_ = byRow_ ? Cols() - 1 : col;
    ClampCurrent();
    SyncSelection();
}

void FlexGrid::ClampCurrent()
{
    const int lastRow = Rows() - 1;
    const int lastCol = Cols() - 1;
    // The current cell stays out of the fixed rows as long as a data row exists: with 5 rows and 1
    // fixed, 0 becomes 1 and 9 becomes 4. With nothing but the header it falls back to row 0, and
    // for an empty grid it is also 0, which is why users of the position check it with ValidCell.
    const int firstRow = std::min(fixedRows_, std::max(lastRow, 0));
    const int firstCol = std::min(fixedCols_, std::max(lastCol, 0));
    row_ = std::clamp(row_, firstRow, std::max(lastRow, firstRow));
    col_ = std::clamp(col_, firstCol, std::max(lastCol, firstCol));
    rowSel_ = std::clamp(rowSel_, 0, std::max(lastRow, 0));
    colSel_ = byRow_ ? std::max(lastCol, 0) : std::clamp(colSel_, 0, std::max(lastCol, 0));
}

// Copies the grid's fields into Qt's selection model. A single current cell is not highlighted; a
// range is, and in row mode it covers all columns that are not fixed.
void FlexGrid::SyncSelection()
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    QItemSelection range;
    if (ValidCell(row_, col_)) {
        const int r1 = std::min(row_, rowSel_);
        const int r2 = std::max(row_, rowSel_);
        int c1 = std::min(col_, colSel_);
        int c2 = std::max(col_, colSel_);
        if (byRow_) {
            c1 = fixedCols_;
            c2 = Cols() - 1;
        }
        const bool single = !byRow_ && r1 == r2 && c1 == c2;
        // If every column is fixed, c1 lies past c2 in row mode, and nothing is selected.
        if (!single && c1 <= c2 && ValidCell(r2, c2))
            range.select(model()->index(r1, c1), model()->index(r2, c2));
        // NoUpdate moves Qt's current index without changing the selection, which the call below
        // sets as a whole.
        selection->setCurrentIndex(model()->index(row_, col_), QItemSelectionModel::NoUpdate);
    }
    // An empty range still matters here: it clears the highlight left from before.
    selection->select(range, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Setting the row from code acts like a move by the user: LeaveCell and EnterCell fire if the
    // row differs, and the column stays.
    MoveTo(row, col_);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols())
        return;
    MoveTo(row_, col);
}

void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Moves only the far end of the selection; the current cell stays and no cell is left or
    // entered.
    rowSel_ = row;
    SyncSelection();
    emit SelChange();
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= Cols())
        return;
    colSel_ = col;
    SyncSelection();
    emit SelChange();
}

void FlexGrid::setSelectionModeByRow(bool byRow)
{
    byRow_ = byRow;
    colSel_ = byRow ? std::max(Cols() - 1, 0) : col_;
    SyncSelection();
}

int FlexGrid::TopRow() const
{
    // The scroll bar counts the data rows alone, as the fixed ones are hidden, so their number is
    // added: with one fixed row, value 3 means that row 4 is on top.
    return std::min(fixedRows_ + verticalScrollBar()->value(), std::max(Rows() - 1, 0));
}

void FlexGrid::setTopRow(int row)
{
    if (row < fixedRows_ || row >= Rows())
        return;
    // The scroll bar limits the value to its range, so a row near the end may not reach the top.
    verticalScrollBar()->setValue(row - fixedRows_);
}

// Walks from col in the direction of step over hidden columns. A start outside the data columns
// gives -1 at once, which lets the arrow keys ask for one column past the edge without a check.
int FlexGrid::VisibleColumnFrom(int col, int step) const
{
    for (int c = col; c >= fixedCols_ && c < Cols(); c += step)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

void FlexGrid::EnsureVisible(int row, int col)
{
    if (row < fixedRows_ || !ValidCell(row, col))
        return;
    // A hidden column cannot be scrolled to, so the first visible one stands in for it and the row
    // is still brought into view.
    int c = isColumnHidden(col) ? VisibleColumnFrom(fixedCols_, 1) : col;
    if (c < 0)
        return;
    scrollTo(model()->index(row, c), QAbstractItemView::EnsureVisible);
}

// ---- Colours ----

quint32 FlexGrid::CellBackColor(int row, int col) const
{
    if (!ValidCell(row, col))
        return 0;
    const QTableWidgetItem* cell = item(row, col);
    const QVariant value = cell ? cell->data(BackRole) : QVariant();
    if (value.isValid())
        return value.value<quint32>();
    return IsFixed(row, col) ? backColorFixed_ : backColor_;
}

void FlexGrid::setCellBackColor(int row, int col, quint32 color)
{
    // A blank cell gets an item here, since its colour needs somewhere to be stored.
    if (ValidCell(row, col))
        Item(row, col)->setData(BackRole, QVariant::fromValue(color));
}

quint32 FlexGrid::CellForeColor(int row, int col) const
{
    if (!ValidCell(row, col))
        return 0;
    const QTableWidgetItem* cell = item(row, col);
    const QVariant value = cell ? cell->data(ForeRole) : QVariant();
    if (value.isValid())
        return value.value<quint32>();
    return IsFixed(row, col) ? foreColorFixed_ : foreColor_;
}

void FlexGrid::setCellForeColor(int row, int col, quint32 color)
{
    if (ValidCell(row, col))
        Item(row, col)->setData(ForeRole, QVariant::fromValue(color));
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    if (!ValidCell(row, col))
        return false;
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->data(BoldRole).toBool();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    // Taking boldness from a cell without an item changes nothing, so no item is made for it.
    if (ValidCell(row, col) && (bold || item(row, col)))
        Item(row, col)->setData(BoldRole, bold);
}

namespace {

void Repaint(FlexGrid* grid)
{
    // Both parts are repainted for any colour, because fixed columns lie in the viewport while
    // fixed rows lie in the strip.
    grid->viewport()->update();
    grid->UpdateFixedRows();
}

} // namespace

// The delegate reads these defaults at each paint, so a repaint is enough; cells with a colour of
// their own keep it.
void FlexGrid::setBackColor(quint32 color) { backColor_ = color; Repaint(this); }
void FlexGrid::setForeColor(quint32 color) { foreColor_ = color; Repaint(this); }
void FlexGrid::setBackColorFixed(quint32 color) { backColorFixed_ = color; Repaint(this); }
void FlexGrid::setForeColorFixed(quint32 color) { foreColorFixed_ = color; Repaint(this); }
void FlexGrid::setBackColorSel(quint32 color) { backColorSel_ = color; Repaint(this); }
void FlexGrid::setForeColorSel(quint32 color) { foreColorSel_ = color; Repaint(this); }

void FlexGrid::setRedraw(bool redraw)
{
    redraw_ = redraw;
    // While a fill runs, the wish is only remembered and EndFill applies it; otherwise the grid
    // would start painting half-filled rows.
    setUpdatesEnabled(redraw && fillDepth_ == 0);
}

// ---- Mouse ----

int FlexGrid::RowAtData(int viewportY) const
{
    // A point below the last row counts as that row, so a click into the empty area still lands on
    // a cell; -1 is left for a grid without rows.
    const int row = rowAt(viewportY);
    if (row >= 0)
        return row;
    return Rows() > 0 ? Rows() - 1 : -1;
}

int FlexGrid::ColAtData(int viewportX) const
{
    const int col = columnAt(viewportX);
    if (col >= 0)
        return col;
    return Cols() > 0 ? Cols() - 1 : -1;
}

// Shared by the viewport and the fixed strip. The cell under the mouse is recorded before any
// signal, so handlers can read it. Fixed cells report the mouse signals too but do not become
// current or extend the selection.
void FlexGrid::HandleMouse(MouseKind kind, QMouseEvent* event, int row, int col, const QPoint& gridPos)
{
    mouseRow_ = row;
    mouseCol_ = col;
    const int shift = VbShift(event->modifiers());
    const int x = PixelsToTwipsX(gridPos.x());
    const int y = PixelsToTwipsY(gridPos.y());
    const bool dataCell = ValidCell(row, col) && !IsFixed(row, col);
    switch (kind) {
    case MouseKind::Press:
        pressedOnGrid_ = event->button() == Qt::LeftButton;
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        emit MouseDown(VbButton(event->button()), shift, x, y);
        if (event->button() == Qt::LeftButton && dataCell) {
            // Shift stretches the selection to the cell and leaves the current cell alone; a plain
            // press moves there and fires the leave and enter signals.
            if (event->modifiers() & Qt::ShiftModifier) {
                rowSel_ = row;
                colSel_ = byRow_ ? Cols() - 1 : col;
                SyncSelection();
                emit SelChange();
            } else {
                MoveTo(row, col);
            }
        }
        break;
    case MouseKind::Move:
        // A drag counts only if its press began on the grid, and SelChange is sent only when the
        // mouse reaches another cell, or another row in row mode, not for every pixel.
        if ((event->buttons() & Qt::LeftButton) && pressedOnGrid_ && dataCell
            && (row != rowSel_ || (!byRow_ && col != colSel_))) {
            rowSel_ = row;
            colSel_ = byRow_ ? Cols() - 1 : col;
            SyncSelection();
            emit SelChange();
        }
        emit MouseMove(VbButton(event->buttons()), shift, x, y);
        break;
    case MouseKind::Release:
        emit MouseUp(VbButton(event->button()), shift, x, y);
        // Click follows MouseUp and needs a left press that began here, so releasing a button
        // pressed elsewhere is no click.
        if (event->button() == Qt::LeftButton && pressedOnGrid_)
            emit Click();
        pressedOnGrid_ = false;
        break;
    case MouseKind::DoubleClick:
        // Qt sends a double-click in place of the second press, so MouseDown is emitted here as
        // well. The whole sequence is MouseDown, MouseUp, Click, MouseDown, DblClick, MouseUp.
        emit MouseDown(VbButton(event->button()), shift, x, y);
        if (event->button() == Qt::LeftButton) {
            if (dataCell)
                MoveTo(row, col);
            emit DblClick();
        }
        pressedOnGrid_ = false; // the release that follows is no second click
        break;
    }
}

// The event's position is relative to the viewport: it finds the cell as it is, but is mapped to
// the grid for the signals. The base class is not called, so Qt's own selection by mouse does not
// interfere.
void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HandleMouse(MouseKind::Press, event, RowAtData(pos.y()), ColAtData(pos.x()), viewport()->mapTo(this, pos));
    event->accept();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HandleMouse(MouseKind::Move, event, RowAtData(pos.y()), ColAtData(pos.x()), viewport()->mapTo(this, pos));
    event->accept();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HandleMouse(MouseKind::Release, event, RowAtData(pos.y()), ColAtData(pos.x()), viewport()->mapTo(this, pos));
    event->accept();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HandleMouse(MouseKind::DoubleClick, event, RowAtData(pos.y()), ColAtData(pos.x()),
                viewport()->mapTo(this, pos));
    event->accept();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only the strip's events are handled here; those of other watched objects belong to the base
    // class.
    if (!fixedRowsView_ || watched != fixedRowsView_)
        return QTableWidget::eventFilter(watched, event);
    MouseKind kind;
    switch (event->type()) {
    case QEvent::MouseButtonPress: kind = MouseKind::Press; break;
    case QEvent::MouseMove: kind = MouseKind::Move; break;
    case QEvent::MouseButtonRelease: kind = MouseKind::Release; break;
    case QEvent::MouseButtonDblClick: kind = MouseKind::DoubleClick; break;
    case QEvent::Wheel:
        // Turning the wheel over the captions scrolls the data below them.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    default: return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    int row = FixedRowAt(pos.y());
    // During a drag the mouse may leave the strip with its button held; the last fixed row then
    // stands in for the missing one.
    if (row < 0 || row >= fixedRows_)
        row = fixedRows_ - 1;
    // The strip has the viewport's left edge and width, so its x can be used to look up a column
    // directly.
    int col = columnAt(pos.x());
    if (col < 0)
        col = Cols() - 1;
    HandleMouse(kind, mouse, row, col, fixedRowsView_->mapTo(this, pos));
    return true;
}

// ---- Keys ----

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    // Both key values go to the handlers by reference, and setting one to 0 stops the key before
    // the grid moves. Another non-zero value redirects nothing, because the movement below reads
    // the event's own key.
    int keyCode = VbKeyCode(*event);
    const int shift = VbShift(event->modifiers());
    emit KeyDown(keyCode, shift);
    const int typed = KeyAscii(*event);
    int keyAscii = typed;
    if (typed != 0)
        emit KeyPress(keyAscii);
    if (keyCode == 0 || (typed != 0 && keyAscii == 0)) {
        event->accept();
        return;
    }

    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int lastRow = Rows() - 1;
    // With Shift, movement starts from the selection's far end, so repeated arrow keys keep
    // stretching it while the current cell stays.
    const int fromRow = extend ? rowSel_ : row_;
    const int fromCol = extend && !byRow_ ? colSel_ : col_;
    int row = fromRow;
    int col = fromCol;
    // A page is one row less than fits, so that a row of the old page remains in view: 200 pixels
    // with rows of 20 give 9. It is at least 1, so the key also works in a very low grid.
    const int page = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) - 1);
    switch (event->key()) {
    case Qt::Key_Up: row = std::max(fromRow - 1, fixedRows_); break;
    case Qt::Key_Down: row = std::min(fromRow + 1, lastRow); break;
    case Qt::Key_PageUp: row = std::max(fromRow - page, fixedRows_); break;
    case Qt::Key_PageDown: row = std::min(fromRow + page, lastRow); break;
    case Qt::Key_Left: {
        // Hidden columns are stepped over; at the edge the search gives -1 and the column stays.
        const int c = VisibleColumnFrom(fromCol - 1, -1);
        col = c >= 0 ? c : fromCol;
        break;
    }
    case Qt::Key_Right: {
        const int c = VisibleColumnFrom(fromCol + 1, 1);
        col = c >= 0 ? c : fromCol;
        break;
    }
    case Qt::Key_Home: {
        const int c = VisibleColumnFrom(fixedCols_, 1);
        col = c >= 0 ? c : fromCol;
        if (ctrl)
            row = fixedRows_;
        break;
    }
    case Qt::Key_End: {
        const int c = VisibleColumnFrom(Cols() - 1, -1);
        col = c >= 0 ? c : fromCol;
        if (ctrl)
            row = lastRow;
        break;
    }
    default:
        // Keys the grid does not use, Tab and Enter among them, are passed on to the parent
        // widget.
        event->ignore();
        return;
    }
    event->accept();
    // With no data rows, the limits above end on a fixed row or on none, and nothing moves.
    if (!ValidCell(row, col) || IsFixed(row, col))
        return;
    if (extend) {
        rowSel_ = row;
        if (!byRow_)
            colSel_ = col;
        SyncSelection();
        emit SelChange();
    } else {
        MoveTo(row, col);
    }
    // Runs even when the position did not change, so an arrow key at the edge brings a cell that
    // was scrolled away back into view. It checks the cell again, as a handler may have removed
    // rows.
    EnsureVisible(row, col);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    int keyCode = VbKeyCode(*event);
    emit KeyUp(keyCode, VbShift(event->modifiers()));
    // The release is only reported; ignoring it lets the parent widget see it as well.
    event->ignore();
}

} // namespace ui
