/*
 * Shows the station's OR schedule requests in a grid and revokes the picked one. LoadRequests
 * rebuilds the grid at load and after a revoke or a status conflict, and it leaves the Revoke
 * button disabled until a row is clicked or reached with the keys. Revoke passes three gates in
 * order, the row's status, a question and a user validation, before it calls the database.
 * RefusedFor is used twice: on the status in the grid, and on the status the database call hands
 * back when the request has changed meanwhile.
 */
#include "disposition/frmScheduleRequestStatus.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/modValidation.h"
#include "disposition/SchedulerData.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace disposition {

namespace {

// Column widths in twips, columns 0 to 10 (the last one hidden).
constexpr int kWidths[frmScheduleRequestStatus::kCols] = {1, 2500, 2500, 2500, 2500, 1850, 1000, 1000, 1000, 500, 0};

// The bars separate nine captions, the first one blank, for columns 0 to 8. Column 9, the request
// number, and the hidden column 10 have no caption.
const QString kFormat =
    QStringLiteral(" | Patient name | Procedure | Surgeon | Anesthesiologist | Schedule Date/Time | Adm. # | Code | Status  ");

// Colors are packed as blue, green, red from the high byte down, so 0xFF in the lowest byte is
// full red.
constexpr quint32 kRevokedColor = 0x000000FF;   // red
constexpr quint32 kConfirmedColor = 0x00C00000; // dark blue

} // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmScheduleRequestStatus"));
    setWindowTitle(QStringLiteral("List of OR Schedule Requests"));
    setModal(true);
    ui::SetFixedDialog(this);

    auto* fraPendingRequest = ui::New<QFrame>(this, QStringLiteral("fraPendingRequest"));
    fraPendingRequest->setFrameShape(QFrame::StyledPanel);

    mshflexPending = new ui::FlexGrid(fraPendingRequest);
    mshflexPending->setObjectName(QStringLiteral("mshflexPending"));
    mshflexPending->setSelectionModeByRow(true);
    ui::SetSizeTwips(mshflexPending, 14610, 6795);
    // Without a minimum size the layout can shrink the grid when showEvent has to make the window
    // smaller than its design.
    mshflexPending->setMinimumSize(0, 0);
    connect(mshflexPending, &ui::FlexGrid::Click, this, &frmScheduleRequestStatus::mshflexPending_Click);
    connect(mshflexPending, &ui::FlexGrid::RowColChange, this, &frmScheduleRequestStatus::UpdateRecordLabel);
    // Moving through the rows with the keys picks a row as a click does, so that the list works without a mouse.
    connect(mshflexPending, &ui::FlexGrid::KeyUp, this, [this](int& keyCode, int) {
        // Codes 33 to 40 are Page Up, Page Down, End, Home and the four arrow keys.
        if (keyCode >= 33 && keyCode <= 40)
            mshflexPending_Click();
    });

    auto* caption = ui::NewLabel(fraPendingRequest, QStringLiteral("Rec. No."));
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    lblRecNum = ui::NewLabel(fraPendingRequest, QString(), QStringLiteral("lblRecNum"));
    lblRecNum->setMinimumWidth(ui::TwipsToPixelsX(1500));

    auto* picture = ui::NewLabel(fraPendingRequest, QString());
    picture->setPixmap(style()->standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16));
    auto* hint = ui::NewLabel(fraPendingRequest, QStringLiteral("Click on the item to select request."));
    ui::SetForeColor(hint, 0xFF0000); // blue

    const QString captions[3] = {QString(), QStringLiteral("&Revoke"), QStringLiteral("&Close")};
    for (int i = 1; i <= 2; ++i) {
        cmdPending[i] = new QPushButton(captions[i], fraPendingRequest);
        cmdPending[i]->setObjectName(ui::Indexed("cmdPending", i));
        cmdPending[i]->setAutoDefault(false);
        ui::SetSizeTwips(cmdPending[i], 1260, 420);
        connect(cmdPending[i], &QPushButton::clicked, this, [this, i] { cmdPending_Click(i); });
    }

    auto* bottom = ui::Row();
    bottom->addWidget(caption);
    bottom->addWidget(lblRecNum);
    bottom->addSpacing(ui::TwipsToPixelsX(600));
    bottom->addWidget(picture);
    bottom->addWidget(hint);
    bottom->addStretch(1);
    bottom->addWidget(cmdPending[1]);
    bottom->addWidget(cmdPending[2]);
    auto* inner = ui::Column(fraPendingRequest);
    inner->addWidget(mshflexPending, 1);
    inner->addLayout(bottom);
    auto* outer = ui::Column(this);
    outer->addWidget(fraPendingRequest);

    setTabOrder(mshflexPending, cmdPending[1]);
    setTabOrder(cmdPending[1], cmdPending[2]);
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    // The design size when the screen has room; a smaller screen gets a smaller window whose grid scrolls.
    const QRect area = ui::AvailableArea(this);
    // The room taken by the title bar and borders, which setFixedSize does not count.
    const QSize frame = frameGeometry().size() - size();
    // The design measures are those of the whole window, so the frame comes off. At 15 twips per
    // pixel 14805 twips are 987 pixels, and a frame 16 pixels wide leaves 971 for the contents.
    const QSize design(ui::TwipsToPixelsX(14805) - frame.width(), ui::TwipsToPixelsY(8175) - frame.height());
    setFixedSize(std::min(design.width(), area.width() - frame.width()),
                 std::min(design.height(), area.height() - frame.height()));
    ui::CenterOnScreen(this);
}

void frmScheduleRequestStatus::Form_Load()
{
    loaded_ = true;
    // Has to come before the focus is set: it decides whether the grid is enabled, and with a
    // disabled grid the focus goes to Close.
    LoadRequests();
    (mshflexPending->isEnabled() ? static_cast<QWidget*>(mshflexPending) : cmdPending[2])->setFocus();
}

void frmScheduleRequestStatus::SetupRequestGrid()
{
    mshflexPending->Clear();
    mshflexPending->setCols(kCols);
    // One heading row and one blank row, so that LoadRequests can read row 1 even when there are
    // no requests.
    mshflexPending->setRows(2);
    mshflexPending->setFixedRows(1);
    mshflexPending->setFixedCols(1);
    mshflexPending->setFormatString(kFormat);
    // The widths are set after the format string, so that kWidths has the last word.
    for (int c = 0; c < kCols; ++c)
        mshflexPending->setColWidth(c, kWidths[c]);
}

void frmScheduleRequestStatus::LoadRequests()
{
    // Done outside the guarded block: if the query fails, the blank grid is already in place and
    // is treated below as an empty list.
    SetupRequestGrid();
    core::Guarded([&] {
        const db::Recordset rs = StationORRequests(core::Conn(), core::StationCode);
        const int n = rs.RecordCount();
        if (n > 0) {
            mshflexPending->setRedraw(false);
            // One row more than the records, for the heading: 3 requests make 4 rows, with the
            // data in rows 1 to 3.
            mshflexPending->setRows(n + 1);
            // Field f goes to column f + 1, as column 0 is the fixed one. With 11 columns at most
            // 10 fields fit; further ones are left out. The order of the query's fields therefore
            // has to match the kCol constants: field 0 is the patient, field 8 the request number.
            const int fields = std::min(rs.FieldCount(), kCols - 1);
            for (int r = 0; r < n; ++r)
                for (int f = 0; f < fields; ++f) {
                    const QVariant& v = rs.Rows()[std::size_t(r)][std::size_t(f)];
                    mshflexPending->setTextMatrix(r + 1, f + 1, db::IsNull(v) ? QString() : v.toString());
                }
            mshflexPending->setRedraw(true);
        }
    });
    // A blank patient cell in row 1, together with no more than two rows, is how an empty list or
    // a failed read is recognised.
    const bool empty = mshflexPending->TextMatrix(1, kColPatient).isEmpty();
    if (empty && mshflexPending->Rows() <= 2) {
        mshflexPending->setRows(2);
        mshflexPending->setEnabled(false);
    } else {
        mshflexPending->setEnabled(true);
    }
    if (!empty && mshflexPending->Rows() > 1) {
        mshflexPending->setRow(1);
        // UpdateRecordLabel does nothing on a disabled grid, so the grid is enabled above before
        // this call.
        UpdateRecordLabel();
        ColorRequestRows();
    } else {
        lblRecNum->clear();
    }
    // A reload drops the earlier pick, so the next revoke needs a new click or key move.
    cmdPending[1]->setEnabled(false);
}

void frmScheduleRequestStatus::ColorRequestRows()
{
    for (int row = 1; row < mshflexPending->Rows(); ++row) {
        // Upper case makes "Revoked" and "REVOKED" match alike; a row with another status keeps
        // its default color.
        const QString status = mshflexPending->TextMatrix(row, kColStatus).toUpper();
        quint32 color = 0;
        if (status == QLatin1String("REVOKED"))
            color = kRevokedColor;
        else if (status == QLatin1String("CONFIRMED"))
            color = kConfirmedColor;
        else
            continue;
        for (int col = 0; col < mshflexPending->Cols(); ++col)
            mshflexPending->setCellForeColor(row, col, color);
    }
}

void frmScheduleRequestStatus::UpdateRecordLabel()
{
    if (!mshflexPending->isEnabled())
        return;
    // The heading row is not counted: row 2 of a grid with 4 rows reads "2  out of  3".
    lblRecNum->setText(QStringLiteral("%1  out of  %2").arg(mshflexPending->Row()).arg(mshflexPending->Rows() - 1));
}

void frmScheduleRequestStatus::mshflexPending_Click()
{
    // A pick only enables Revoke; which row is meant is read from the grid when Revoke runs.
    if (mshflexPending->isEnabled())
        cmdPending[1]->setEnabled(true);
}

void frmScheduleRequestStatus::cmdPending_Click(int index)
{
    if (index == 1)
        Revoke();
    else if (index == 2)
        close();
}

bool frmScheduleRequestStatus::RefusedFor(const QString& status)
{
    if (status == QLatin1String("Revoked")) {
        core::Notify(QStringLiteral("Can't revoke this request! It is already been REVOKED."), ui::Icon::Exclamation);
        return true;
    }
    if (status == QLatin1String("Confirmed")) {
        core::Notify(QStringLiteral("Can't revoke this request! It is already been CONFIRMED."), ui::Icon::Exclamation);
        return true;
    }
    // Every other status, an empty one included, lets the revoke go on without a message.
    return false;
}

void frmScheduleRequestStatus::Revoke()
{
    const int row = mshflexPending->Row();
    // Row 0 is the heading, and a row past the end has no cells to read.
    if (row < 1 || row >= mshflexPending->Rows())
        return;
    const QString status = mshflexPending->TextMatrix(row, kColStatus).trimmed();
    if (RefusedFor(status))
        return;
    if (!core::Confirm(QStringLiteral("Are you sure to revoke  this request?")))
        return;
    // Asked after the question, so a user who answers no need not sign in. It also has to precede
    // the database call, which records the revoke under ValidatedUserID.
    if (!core::RequireUserValidation(core::UserGiveUp::ScheduleRequestStatusRevoke))
        return;
    const QString idNum = mshflexPending->TextMatrix(row, kColIdNum);
    const QString code = mshflexPending->TextMatrix(row, kColCode);
    const QString number = mshflexPending->TextMatrix(row, kColRequestNumber);
    // Empty after a normal run means the request was revoked; a value is the status that stopped
    // it.
    std::optional<QString> changed;
    const bool ran = core::Guarded([&] {
        changed = RevokeORScheduleRequest(core::Conn(), idNum, code, core::ValidatedUserID, number);
    });
    if (!ran)
        return;
    if (changed) {
        // Confirmed or revoked while the dialogs were open: the check's own message, after the rollback.
        RefusedFor(*changed);
        // Brings the status that stopped the revoke into the grid, so the next try is refused
        // before the question.
        LoadRequests();
        return;
    }
    core::Notify(QStringLiteral("OR Schedule request successfully revoked."), ui::Icon::Information);
    LoadRequests();
}

core::WindowValues ShowScheduleRequestStatus(const core::WindowValues&)
{
    // Each call builds a new window, so loaded_ starts false and the list is read again; the main
    // form is its parent.
    frmScheduleRequestStatus window(core::MainForm.data());
    ui::ShowModal(window);
    return {};
}

} // namespace disposition
