/*
 * Builds and runs what the charge windows have in common: it creates their frames, grids, labels
 * and buttons, fills the status list, deletes entry rows and decides when a window reloads. The
 * builders store most widgets in the caller's WindowControls, and later steps read them back from
 * there, so both grids must exist before GiveEntryTheRoom or KeepRowsInView runs. Differences
 * between windows come from WindowRulesOf. OwnHandlers wraps a window's handlers so that
 * activations caused by their own dialogs don't trigger a reload.
 */
#include "charging/ChargeKit_Window.h"

#include "charging/ChargeEntryGrid.h"
#include "charging/ChargeKit_Block.h"
#include "core/Handlers.h"
#include "core/WindowHooks.h"
#include "core/ProgramState.h"
#include "core/clsParameters.h"
#include "core/modCharging.h"
#include "core/modRequestValues.h"
#include "core/modServices.h"
#include "core/modSettings.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FlexGrid.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace charging::kit {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The status lists' captions, column 1 on (column 0 is "#"). The cash and walk-in assessments list what
// PATIENT_DATA..sp_ER_AssessmentStatus returns; the clinical assessment what
// STATION..sp_Nurse_Clinical_AssessmentStatus returns (item before department, and the laboratory remarks last).
const QStringList& AssessmentCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Line"),       QStringLiteral("Dept."),   QStringLiteral("Item Code"),
        QStringLiteral("Qty"),        QStringLiteral("Description"), QStringLiteral("Assessment #"),
        QStringLiteral("Amount"),     QStringLiteral("Entered By"), QStringLiteral("Date/Time"),
        QStringLiteral("Requested By"), QStringLiteral("Status")};
    return captions;
}

// The order must match the field order of the recordset, because FillStatusList pairs captions and
// fields by position alone: caption 0 heads column 1, which shows field 0.
const QStringList& ClinicalCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Line"),       QStringLiteral("Item Code"), QStringLiteral("Dept."),
        QStringLiteral("Qty"),        QStringLiteral("Description"), QStringLiteral("Assessment #"),
        QStringLiteral("Amount"),     QStringLiteral("Entered By"), QStringLiteral("Date/Time"),
        QStringLiteral("Requested By"), QStringLiteral("Status"),   QStringLiteral("Remarks")};
    return captions;
}

// The width of the "#" column: room for three digits.
constexpr int kNumberTwips = 450;

} // namespace

// Constructing the layout on the window installs it as that window's layout, and a widget can have
// just one, so call this once per window.
QVBoxLayout* NewWindowColumn(QWidget* window)
{
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    return column;
}

QGroupBox* NewEntryFrame(QWidget* parent, const QString& name, WindowControls& controls)
{
    QGroupBox* frame = ui::NewFrame(parent, name, QString());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    controls.mshflexEntry = new ui::FlexGrid(frame);
    controls.mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    layout->addWidget(controls.mshflexEntry);
    return frame;
}

QGroupBox* NewMessageFrame(QWidget* parent, WindowControls& controls)
{
    controls.fraMessage = ui::NewFrame(parent, QStringLiteral("fraMessage"), QStringLiteral("Message"));
    controls.lblMessage = ui::NewLabel(controls.fraMessage, QString(), QStringLiteral("lblMessage"));
    auto* layout = new QVBoxLayout(controls.fraMessage);
    layout->addWidget(controls.lblMessage);
    return controls.fraMessage;
}

// The notice is optional. When given, it is moved into the frame above the list; the list alone
// has a stretch factor and takes the spare height.
QGroupBox* NewListFrame(QWidget* parent, const QString& caption, QWidget* notice, WindowControls& controls)
{
    controls.fraList = ui::NewFrame(parent, QStringLiteral("fraList"), caption);
    auto* layout = new QVBoxLayout(controls.fraList);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    controls.mshflexList = new ui::FlexGrid(controls.fraList);
    controls.mshflexList->setObjectName(QStringLiteral("mshflexList"));
    controls.mshflexList->setSelectionModeByRow(true);
    if (notice) {
        notice->setParent(controls.fraList);
        layout->addWidget(notice);
    }
    layout->addWidget(controls.mshflexList, 1);
    return controls.fraList;
}

// Starts hidden; FillStatusList shows it when a fill brings no rows and hides it otherwise.
QLabel* NewEmptyNotice(QWidget* parent, const QString& text)
{
    QLabel* notice = ui::NewLabel(parent, text, QStringLiteral("txtMessage"));
    notice->setAlignment(Qt::AlignCenter);
    notice->hide();
    return notice;
}

QLabel* NewNote(QWidget* parent, const QString& text)
{
    QLabel* note = ui::NewLabel(parent, text, QStringLiteral("lblNote"));
    note->setWordWrap(true);
    return note;
}

// Both buttons start disabled and FillStatusList leaves them as they are, so the window itself has
// to enable them.
void NewListButtons(QWidget* parent, WindowControls& controls, const char* reprintCaption)
{
    NewButtons(parent, "cmdOption", std::array<const char*, 2>{reprintCaption, "Revoke"}, controls.cmdOption);
    for (QPushButton* option : controls.cmdOption)
        option->setEnabled(false);
}

// The label is created even when it is not shown, so that lblDeptCode can be read and written
// through the controls in either case.
void NewStationLabel(QWidget* parent, WindowControls& controls, bool shown)
{
    controls.lblDeptCode = ui::NewLabel(parent, QString(), QStringLiteral("lblDeptCode"));
    if (!shown)
        controls.lblDeptCode->hide();
}

// Departments with the message below them stand left of the entry grid, sharing the width 1 to 3;
// the list frame goes underneath. The order of the calls matters: each builder fills the control
// that the following line uses.
BesideEntry AddDepartmentsBesideEntry(QWidget* window, QBoxLayout* column, WindowControls& controls,
                                      const QString& listCaption, const QString& emptyText, const QString& note)
{
    BesideEntry made;
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    made.fradept = NewDepartmentFrame(window, QStringLiteral("fradept"), controls.lvwDepartments);
    left->addWidget(made.fradept, 1);
    left->addWidget(NewMessageFrame(window, controls));
    controls.lblMessage->setWordWrap(true);
    middle->addLayout(left, 1);
    made.fraEntry = NewEntryFrame(window, QStringLiteral("fraEntry"), controls);
    middle->addWidget(made.fraEntry, 3);
    column->addLayout(middle);
    // Taken from the count because the caller may already have put items in the column; with two
    // items before it, the middle part has index 2.
    const int entryIndex = column->count() - 1;

    made.txtMessage = NewEmptyNotice(window, emptyText);
    NewListFrame(window, listCaption, made.txtMessage, controls);
    controls.lblNote = NewNote(controls.fraList, note);
    controls.fraList->layout()->addWidget(controls.lblNote);
    column->addWidget(controls.fraList);
    GiveEntryTheRoom(column, entryIndex, column->count() - 1, controls);
    return made;
}

// Both captions and buttons must hold at least count entries. The index becomes part of each
// button's object name.
void NewButtons(QWidget* parent, const char* name, const char* const* captions, QPushButton** buttons, int count)
{
    for (int i = 0; i < count; ++i) {
        buttons[i] = ui::New<QPushButton>(parent, ui::Indexed(name, i));
        buttons[i]->setText(QString::fromLatin1(captions[i]));
        // In a dialog, an auto-default button could be pressed by Enter typed in a line edit.
        buttons[i]->setAutoDefault(false);
    }
}

// Each connection keeps its own copy of the handler and index, so the caller's function object may
// go away. The connections end when context is destroyed.
void OnClicks(QWidget* context, QPushButton* const* buttons, int count, const std::function<void(int)>& handler)
{
    for (int i = 0; i < count; ++i)
        QObject::connect(buttons[i], &QPushButton::clicked, context, [handler, i] { handler(i); });
}

void ConnectList(QWidget* window, const WindowControls& controls, const std::function<void()>& click,
                 const std::function<void()>& dblClick)
{
    QObject::connect(controls.mshflexList, &ui::FlexGrid::Click, window, click);
    QObject::connect(controls.mshflexList, &ui::FlexGrid::DblClick, window, dblClick);
}

// The slip flag and the requesting doctor are program-wide, so values left by another window would
// carry over. The flag is reset for every window, the doctor only where the rules say so.
void LoadEntry(ChargeEntryGrid& grid, ChargeWindow window)
{
    core::SlipNumberDrawn = false;
    grid.Entry().txtEntry()->clear();
    if (WindowRulesOf(window).forgetsDoctor) {
        core::RequestingDoctorCode.clear();
        core::RequestingDoctorName.clear();
    }
    core::LoadHospitalSettings();
    grid.Reset_EntryGrid();
}

// Counts from row 1, below the heading, and skips unqualified rows wherever they stand: three rows
// with an unqualified middle one give 2. The result is therefore not the last used row's index.
int TypedRows(ChargeEntryGrid& grid)
{
    int rows = 0;
    const ui::FlexGrid* g = grid.Entry().Grid();
    for (int row = 1; row < g->Rows(); ++row)
        if (grid.QualifiedRow(row))
            ++rows;
    return rows;
}

// Nothing changes until the package check, the empty-row check and the user's confirmation have
// all passed. The row is read before the question and used for the deletion afterwards.
void DeleteCurrentRow(ChargeEntryGrid& grid, ChargeWindow window)
{
    const WindowRules& rules = WindowRulesOf(window);
    ui::EntryGrid& entry = grid.Entry();
    ui::FlexGrid* g = entry.Grid();
    QLineEdit* editor = entry.txtEntry();
    const int row = g->Row();
    if (rules.refusesPackageRows && core::AppParams.NoPackageItemExclude() && grid.IsPackageRow(row)) {
        core::Notify(QStringLiteral("Sorry, you are not allowed to exclude package items.") + kCrLf + kCrLf +
                     QStringLiteral("If you want to clear the grid, please use Ignore All button."));
        return;
    }
    if (!grid.QualifiedRow(row)) {
        core::Notify(QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!core::Confirm(QString::fromLatin1(rules.deleteQuestion), ui::Icon::Question,
                       QString::fromLatin1(rules.deleteTitle)))
        return;
    bool removed = false;
    // With the heading and one row (Rows() is 2) the row is emptied instead of removed, so the
    // grid keeps a row to type in. From Rows() 3 on, it is really removed.
    if (g->Rows() < 3) {
        editor->clear();
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(row, c, QString());
    } else {
        removed = g->RemoveItem(row);
        editor->setText(g->Text());
    }
    editor->hide();
    // Rows below the removed one have moved up and still carry their old numbers: after deleting
    // row 2 of 4, the rows numbered 3 and 4 become 2 and 3.
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, cg::Number, QString::number(r));
    // Either the last row's index is taken afresh (Rows() 4 gives 3), or the counter drops by one.
    // In the second case a row that was merely emptied leaves it unchanged.
    if (rules.nextRowFromRows)
        entry.NextRowNo = g->Rows() - 1;
    else if (removed)
        --entry.NextRowNo;
}

OwnHandlers::OwnHandlers(QWidget* window, std::function<void()> reload, std::function<bool()> busy)
    : window_(window), reload_(std::move(reload)), busy_(std::move(busy))
{
    window->installEventFilter(this);
}

// running_ is a count and not a flag because a handler's dialog runs its own event loop, in which
// another handler can start and end before the first one does.
void OwnHandlers::Run(const std::function<void()>& handler)
{
    ++running_;
    core::Guarded(handler);
    --running_;
    // The activation that the closing of the handler's own dialogs causes arrives after it: it is not a return to
    // the window.
    quiet_ = true;
    // A zero timer fires once the events already queued have been handled, which lets the late
    // activation meet quiet_ still set. With this object as context, the timer's call is dropped
    // if the object is destroyed first.
    QTimer::singleShot(0, this, [this] { quiet_ = false; });
}

// Reloads only on a real return to the window: not while a handler runs or has just ended, not
// while closing, and not while the optional busy check answers true.
void OwnHandlers::Activated()
{
    if (running_ > 0 || quiet_ || closing_ || (busy_ && busy_()))
        return;
    core::Guarded(reload_);
}

// ActivationChange counts only for a top-level window; for a window inside the work area,
// ShowInWorkArea offers a callback instead. Returning false lets the window still receive every
// event.
bool OwnHandlers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::ActivationChange && window_->isWindow() && window_->isActiveWindow())
            Activated();
        else if (event->type() == QEvent::Close && !qobject_cast<QDialog*>(window_))
            Closing(); // a dialog's close asks its reject(), which decides
    }
    return false;
}

const QStringList& StatusCaptions(ChargeWindow window)
{
    return window == ChargeWindow::ClinicalAssessment ? ClinicalCaptions() : AssessmentCaptions();
}

// Keeps the last value and text of each column, so equal values in successive rows are formatted
// once: A, A, B, A needs three conversions, not four. An invalid value is converted each time.
QString ListTexts::operator()(int column, const QVariant& value)
{
    if (column >= int(last_.size()))
        last_.resize(std::size_t(column) + 1);
    auto& [source, text] = last_[std::size_t(column)];
    // The types are compared too, because QVariant finds an int 1 and a double 1.0 equal although
    // their texts may differ.
    if (source.isValid() && source.typeId() == value.typeId() && source == value)
        return text;
    source = value;
    text = core::FieldText(value);
    return text;
}

// Replaces the whole list and returns the number of data rows. The widths array needs an entry for
// each of the columns, though the one for column 0 is overridden by the fixed "#" width.
int FillStatusList(ui::FlexGrid* list, const db::Recordset& rs, ChargeWindow window, const int* widths, int columns,
                   QWidget* emptyNotice)
{
    const auto& rows = rs.Rows();
    {
        // One pass: the cells take their texts unheard, and the list is drawn once when the fill ends.
        const ui::FlexGrid::FillHold hold(*list);
        list->setRedraw(false);
        // Shrinks to the heading and one blank row before clearing, so no row of the previous fill
        // survives; the blank row is what stays when the recordset is empty.
        list->setRows(2);
        list->Clear();
        list->setCols(columns);
        for (int c = 0; c < columns; ++c)
            list->setColWidth(c, widths[c]);
        list->setColWidth(0, kNumberTwips);
        const QStringList& captions = StatusCaptions(window);
        list->setTextMatrix(0, 0, QStringLiteral("#"));
        for (int c = 1; c < columns; ++c)
            list->setTextMatrix(0, c, captions.value(c - 1));
        // Column 0 holds the row number, so 10 columns show at most 9 fields. Surplus fields are
        // left out, and columns beyond the fields stay blank.
        const int fields = std::min(rs.FieldCount(), columns - 1);
        if (!rows.empty())
            list->setRows(int(rows.size()) + 1);
        ListTexts texts;
        for (int r = 0; r < int(rows.size()); ++r) {
            list->setTextMatrix(r + 1, 0, QString::number(r + 1));
            for (int f = 0; f < fields; ++f)
                list->setTextMatrix(r + 1, f + 1, texts(f, rows[std::size_t(r)][std::size_t(f)]));
        }
        list->setRedraw(true);
    }
    emptyNotice->setVisible(rows.empty());
    list->setEnabled(!rows.empty());
    // Row 1 is selected after the block above has ended, when the fill hold is already released.
    if (!rows.empty())
        list->setRow(1);
    return int(rows.size());
}

void GiveEntryTheRoom(QBoxLayout* layout, int entryIndex, int listIndex, const WindowControls& controls)
{
    layout->setStretch(entryIndex, kEntryStretch);
    layout->setStretch(listIndex, kListStretch);
    KeepRowsInView(controls);
}

// Sets minimum heights from the row height, both frame edges and, for the entry grid, a horizontal
// scroll bar. With rows of 20, a frame of 1 and a bar of 16, seven rows need 140 + 2 + 16 = 158
// pixels.
void KeepRowsInView(const WindowControls& controls)
{
    const auto least = [](ui::FlexGrid* grid, int rows, bool scrollBar) {
        const int height = rows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth() +
                           (scrollBar ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
        grid->setMinimumHeight(height);
    };
    // The heading and six rows, with room for the scroll bar of a grid wider than the window.
    least(controls.mshflexEntry, 7, true);
    // The heading and two rows, without room for a scroll bar.
    least(controls.mshflexList, 3, false);
}

namespace {

// Watches its window's Show events and maximizes the surrounding MDI sub-window when it would not
// fit the work area. It is checked on every show, and a window outside an MDI area is left alone.
class WorkAreaFit final : public QObject {
public:
    explicit WorkAreaFit(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        if (area && !sub->isMaximized()) {
            const QSize room = area->viewport()->size();
            // The larger of current size and minimum hint counts in each direction. In a room of
            // 1000 by 600, a sub-window of 900 by 650 is maximized for its height alone. That
            // waits for a zero timer, so the state does not change in the middle of the Show
            // event.
            const QSize wanted = sub->size().expandedTo(sub->minimumSizeHint());
            if (wanted.width() > room.width() || wanted.height() > room.height())
                QTimer::singleShot(0, sub, [sub] { sub->showMaximized(); });
        }
        return false;
    }
};

} // namespace

// The filter object is a child of the window and is deleted with it, so no pointer is kept. Call
// this before the window is shown, or that first show goes unchecked.
void FitInWorkArea(QWidget* window) { new WorkAreaFit(window); }

void BringForward(QWidget* window) { core::BringToFront(window); }

void ShowInWorkArea(QWidget* window, std::function<void()> activated, bool withoutControlBox)
{
    core::ShowAsMdiChild(window);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // Without a sub-window around it the window stays as shown, and the activated callback is
    // never connected.
    if (!sub)
        return;
    if (withoutControlBox) {
        // Changing the window flags hides a widget in Qt, hence the show() that follows.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->show();
    }
    // The area signals every change of its active sub-window, with null when none is active, so
    // the callback runs only when the pointer is this window's own. The connection ends with the
    // window.
    if (QMdiArea* area = sub->mdiArea())
        QObject::connect(area, &QMdiArea::subWindowActivated, window,
                         [sub, activated = std::move(activated)](QMdiSubWindow* active) {
                             if (active == sub)
                                 activated();
                         });
}

} // namespace charging::kit
