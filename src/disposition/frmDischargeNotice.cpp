/*
 * Shows the discharge notices in a list and hands the chosen visit back to whoever opened the
 * window. A registered function builds the dialog on the stack, runs it modally and then copies
 * IdNum and Valid out of it. The first showing loads the list; choosing a row fills the two
 * results and accepts, while closing leaves them empty and false. Both endings pass through done,
 * which restarts the notice poll.
 */
#include "disposition/frmDischargeNotice.h"

#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modCharging.h"
#include "core/Handlers.h"
#include "core/modGlobals.h"
#include "core/Names.h"
#include "disposition/DischargeNoticeData.h"
#include "disposition/frmClearPatient.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <exception>

namespace disposition {

namespace {

// The list's columns and their widths in twips (0: the list's usual width).
struct Column {
    const char* caption;
    int widthTwips;
};
// The order here is the display order, and Form_Load must list each row's cell texts in the same
// order. A twip is 1/1440 inch, so 3000 twips come to 200 pixels at 96 dpi.
constexpr Column kColumns[] = {
    {"Patient", 3000}, {"Room", 1440}, {"Adm. #", 1440}, {"Discharge Nurse", 1440}, {"Notice Time", 2100}};
// cmdSelect_Click reads the visit number out of this cell, so the index must move along with "Adm.
// #" when the columns change.
constexpr int kAdmNumColumn = 2;

// Restores the pointer however the load ends.
struct BusyPointer {
    // Qt stacks override cursors, so each set must be matched by one restore; the destructor sees
    // to that even when an exception leaves the scope.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// Paints a green disc with a tick for cleared, or a red one with an exclamation mark made of a
// line and a dot.
QPixmap DrawStatus(bool cleared)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(cleared ? 0x1B5E20 : 0x8B0000), 1));
    p.setBrush(QColor(cleared ? 0x43A047 : 0xE53935));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (cleared) {
        const QPointF tick[] = {{4.5, 8.5}, {7, 11}, {11.5, 5.5}};
        p.drawPolyline(tick, 3);
    } else {
        p.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
        p.drawPoint(QPointF(8, 11.5));
    }
    return picture;
}

} // namespace

// The icons are built on the first call and then shared, as a pixmap can't be made before the
// application object exists. Any key but "clear" gives the not-cleared icon.
QIcon frmDischargeNotice::StatusIcon(const QString& key)
{
    static const QIcon clear(DrawStatus(true));
    static const QIcon open(DrawStatus(false));
    return key == QLatin1String("clear") ? clear : open;
}

frmDischargeNotice::frmDischargeNotice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    setWindowTitle(QStringLiteral("Discharge Notices"));
    setModal(true);
    setFont(ui::NewFont(QStringLiteral("Arial"), 9));

    lvwRequest = ui::New<QTreeWidget>(this, QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwRequest->setIconSize(QSize(16, 16));
    lvwRequest->setMinimumSize(ui::TwipsToPixelsX(9600), ui::TwipsToPixelsY(3600));

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Without auto-default, Enter pressed while Close has the focus still goes to Select, the
    // default button.
    cmdClose->setAutoDefault(false);

    imgClear = ui::NewLabel(this, QString(), QStringLiteral("imgClear"));
    imgOpen = ui::NewLabel(this, QString(), QStringLiteral("imgOpen"));

    QHBoxLayout* bottom = ui::Row();
    bottom->addWidget(ui::NewLabel(this, QStringLiteral("Legend:")));
    bottom->addWidget(imgClear);
    bottom->addWidget(ui::NewLabel(this, QStringLiteral("Cleared")));
    bottom->addSpacing(12);
    bottom->addWidget(imgOpen);
    bottom->addWidget(ui::NewLabel(this, QStringLiteral("Not Cleared")));
    bottom->addStretch(1);
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdClose);

    QVBoxLayout* layout = ui::Column(this);
    layout->addWidget(lvwRequest, 1);
    layout->addLayout(bottom);

    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Holds the window at the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(lvwRequest, cmdSelect);
    setTabOrder(cmdSelect, cmdClose);

    connect(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
    // The lambda drops the signal's item and column; the click has already selected the row that
    // cmdSelect_Click reads.
    connect(lvwRequest, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
}

void frmDischargeNotice::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        ui::CenterOnScreen(this);
        Form_Load();
    }
}

// Resets the results first, so that closing by the title bar or after a failed load reports no
// choice.
void frmDischargeNotice::Form_Load()
{
    IdNum.clear();
    Valid = false;
    std::exception_ptr failure;
    {
        BusyPointer busy;
        try {
            // Read before the list is cleared, so a failing read leaves the rows as they were.
            const std::vector<DischargeNotice> notices = LoadDischargeNotices(core::Conn());
            lvwRequest->clear();
            lvwRequest->setColumnCount(int(std::size(kColumns)));
            QStringList captions;
            for (const Column& c : kColumns)
                captions << QString::fromLatin1(c.caption);
            lvwRequest->setHeaderLabels(captions);
            for (int i = 0; i < int(std::size(kColumns)); ++i)
                lvwRequest->setColumnWidth(i, ui::TwipsToPixelsX(kColumns[i].widthTwips));
            QList<QTreeWidgetItem*> items;
            items.reserve(qsizetype(notices.size()));
            for (const DischargeNotice& n : notices) {
                auto* item = new QTreeWidgetItem(QStringList{n.PatientName, n.RoomID, n.IdNum, n.DischargeNurse,
                                                             core::FieldText(n.Noticedate)});
                // A null ClearDate is what marks a notice as not cleared.
                item->setIcon(0, StatusIcon(db::IsNull(n.ClearDate) ? QStringLiteral("open") : QStringLiteral("clear")));
                items << item;
            }
            lvwRequest->addTopLevelItems(items);
            // Making the first row current also selects it, so Select works at once.
            if (!items.isEmpty())
                lvwRequest->setCurrentItem(items.first());
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The error box shows with the pointer restored; the window stays open with what it holds.
    if (failure)
        core::Guarded([&] { std::rethrow_exception(failure); });
    // Set outside the try block, so the legend has its icons even when the load fails.
    imgClear->setPixmap(StatusIcon(QStringLiteral("clear")).pixmap(16, 16));
    imgOpen->setPixmap(StatusIcon(QStringLiteral("open")).pixmap(16, 16));
}

// With no row selected nothing happens and the window stays open. The results are set before
// accept, which ends the modal run.
void frmDischargeNotice::cmdSelect_Click()
{
    const QList<QTreeWidgetItem*> selected = lvwRequest->selectedItems();
    if (selected.isEmpty())
        return;
    IdNum = selected.first()->text(kAdmNumColumn);
    Valid = true;
    accept();
}

void frmDischargeNotice::cmdClose_Click()
{
    IdNum.clear();
    Valid = false;
    reject();
}

// Plain Esc clicks Close and so takes the same path as the mouse; other keys go to QDialog, which
// gives Enter to the default button.
void frmDischargeNotice::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdClose->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The base class hides the window first, so the poll resumes only once the dialog is off the
// screen.
void frmDischargeNotice::done(int result)
{
    QDialog::done(result);
    core::TurnNoticePollOn();
}

// ---- The two windows as the main window opens them: the list hands back "IdNum" and "Valid"; the clearance
// window takes the visit as "IdNum".

namespace {

// The results must be copied here, after the modal run and before the local window is destroyed.
core::WindowValues ShowDischargeNotice(const core::WindowValues&)
{
    frmDischargeNotice window;
    ui::ShowModal(window);
    return {{core::keys::IdNum, window.IdNum}, {core::keys::Valid, window.Valid}};
}

core::WindowValues ShowClearPatient(const core::WindowValues& values)
{
    frmClearPatient window;
    window.IdNum = values.value(core::keys::IdNum).toString();
    ui::ShowModal(window);
    return {};
}

} // namespace

// Ties each window name to a function that builds a new window per opening, so no choice or loaded
// row carries over to the next.
void RegisterDischargeNoticeWindows()
{
    core::RegisterWindow(core::windows::frmDischargeNotice, {ShowDischargeNotice, {}});
    core::RegisterWindow(core::windows::frmClearPatient, {ShowClearPatient, {}});
}

} // namespace disposition
