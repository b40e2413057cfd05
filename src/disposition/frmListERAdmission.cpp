/*
 * Shows the admission requests of ER patients in a grid and withdraws the chosen one after a
 * question and a sign-in. The first showing runs Form_Load, which fills the grid through LoadList;
 * a click or a released key then decides from the current row whether Revoke is enabled. Revoke
 * does not rely on the grid's status text: it reads the request's status from the database before
 * asking, and the final change reports back if a newer status stopped it. Except after a failed
 * status read or a refused sign-in, it ends by loading the list again.
 */
#include "disposition/frmListERAdmission.h"

#include "core/Handlers.h"
#include "core/ProgramState.h"
#include "core/UserPicker.h"
#include "core/WindowHooks.h"
#include "core/modGlobals.h"
#include "core/modValidation.h"
#include "disposition/RevokeData.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QBoxLayout>

#include <algorithm>
#include <QPushButton>

namespace disposition {

namespace {

// Column widths in twips, columns 0 to 12.
constexpr int kWidths[frmListERAdmission::kCols] = {1, 2500, 1000, 1000, 1000, 1000, 2000, 900, 2000, 900, 2000,
                                                    900, 1000};

} // namespace

// Builds the controls only; no data is read here, so the database is first touched when the window
// is shown.
frmListERAdmission::frmListERAdmission(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListERAdmission"));
    setWindowTitle(QStringLiteral("List of ER Patients for Admission"));
    setModal(true);

    mshflexList = new ui::FlexGrid(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setSelectionModeByRow(true);
    connect(mshflexList, &ui::FlexGrid::Click, this, &frmListERAdmission::mshflexList_Click);
    // Moving through the rows with the keys decides as a click does, so that the list works without a mouse.
    connect(mshflexList, &ui::FlexGrid::KeyUp, this, [this](int&, int) { EnableRevokeForCurrentRow(); });

    const QString captions[2] = {QStringLiteral("Revoke"), QStringLiteral("Exit")};
    auto* buttons = ui::Row();
    buttons->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        cmdOption[i] = new QPushButton(captions[i], this);
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
        // grid could then trigger Revoke.
        cmdOption[i]->setAutoDefault(false);
        ui::SetSizeTwips(cmdOption[i], 1260, 420);
        // The index is captured by value, as the loop variable is gone by the time a button is
        // clicked.
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        buttons->addWidget(cmdOption[i]);
    }
    auto* layout = ui::Column(this);
    layout->addWidget(mshflexList, 1);
    layout->addLayout(buttons);

    setTabOrder(mshflexList, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    cmdOption[0]->setEnabled(false);

    // The grid's full width when the screen has room; a smaller screen gets a narrower window whose grid scrolls.
    ui::SetSizeTwips(this, 16800, 6600);
}

void frmListERAdmission::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    const QRect area = ui::AvailableArea(this);
    // The frame is what the title bar and borders add around the client area, and resize() sets
    // the client area alone. With 1024 pixels available and a frame 16 wide, a window of 1120 is
    // cut to 1008. Centring comes last because it depends on the final size.
    const QSize frame = frameGeometry().size() - size();
    resize(std::min(width(), area.width() - frame.width()), std::min(height(), area.height() - frame.height()));
    ui::CenterOnScreen(this);
}

void frmListERAdmission::Form_Load()
{
    // Set before the load, so a later showing of the same window keeps its list instead of reading
    // it again.
    loaded_ = true;
    cmdOption[0]->setEnabled(false);
    LoadList();
    mshflexList->setFocus();
}

void frmListERAdmission::LoadList()
{
    mshflexList->Clear();
    // One fixed heading row and one row below it, the smallest shape the grid takes; an empty
    // result returns to the same shape.
    mshflexList->setRows(2);
    mshflexList->setCols(kCols);
    mshflexList->setFixedRows(1);
    mshflexList->setFixedCols(1);
    for (int c = 0; c < kCols; ++c)
        mshflexList->setColWidth(c, kWidths[c]);
    // The grid is already cleared at this point, so a failed read leaves no rows of the earlier
    // list behind.
    core::Guarded([&] {
        const db::Recordset rs = PatientsForAdmission(core::Conn());
        core::BindRecordsetToGrid(*mshflexList, rs);
        // With no requests the blank row stays visible but the grid is disabled, so it cannot be
        // clicked as if it were a patient.
        if (rs.RecordCount() == 0) {
            mshflexList->setRows(2);
            mshflexList->setEnabled(false);
        } else {
            mshflexList->setEnabled(true);
        }
    });
}

void frmListERAdmission::mshflexList_Click() { EnableRevokeForCurrentRow(); }

void frmListERAdmission::EnableRevokeForCurrentRow()
{
    // The row is compared first, so the heading never counts: with one fixed row, row 0 fails and
    // its text is not read. The status must be exactly "Pending" once outer blanks are trimmed.
    const int row = mshflexList->Row();
    cmdOption[0]->setEnabled(row >= mshflexList->FixedRows() &&
                             mshflexList->TextMatrix(row, kColStatus).trimmed() == QLatin1String("Pending"));
}

void frmListERAdmission::cmdOption_Click(int index)
{
    if (index == 0)
        Revoke();
    else
        close();
}

namespace {

QString AlreadyAdmitted() { return QStringLiteral("Can't revoke this record! Patient is already been admitted."); }

} // namespace

void frmListERAdmission::Revoke()
{
    const int row = mshflexList->Row();
    const QString hospNum = mshflexList->TextMatrix(row, kColHospNum).trimmed();
    const QString idNum = mshflexList->TextMatrix(row, kColIdNum).trimmed();
    // Two kinds of "nothing" are kept apart: no value at all, and a value that is blank. Only a
    // blank status leads to the question below; no value, or another status, just reloads the
    // list.
    std::optional<QString> status;
    if (!core::Guarded([&] { status = AdmissionRequestStatus(core::Conn(), idNum); }))
        return;
    if (status && *status == QLatin1String("A")) {
        core::Notify(AlreadyAdmitted());
        LoadList();
        return;
    }
    if (status && status->trimmed().isEmpty()) {
        if (core::Confirm(QStringLiteral("Are you sure you want to revoke this ER Admission record?"))) {
            if (!core::ShowUserValidation(core::SignInFor::Confirmation, this))
                return;
            // Stays empty when the withdrawal went through; otherwise it holds the status that
            // stopped it. It means something only if the guarded block ran to its end, hence the
            // test of "ran" first.
            std::optional<QString> changed;
            const bool ran = core::Guarded([&] {
                // The server date is refreshed first because ServerNow is passed with the request
                // just below. The user number comes from the sign-in that has just succeeded.
                core::RefreshServerDate();
                changed = RevokeAdmissionRequest(core::Conn(), {hospNum, idNum, core::ValidatedUserID.trimmed(),
                                                                kRevokeForAdmissionRemark, core::ServerNow});
            });
            // A request the admitting department took meanwhile gets the check's own message, after the rollback;
            // one withdrawn by another station simply leaves the list.
            if (ran && !changed)
                core::Notify(QStringLiteral("Admission request successfully REVOKED."));
            else if (ran && changed->trimmed() == QLatin1String("A"))
                core::Notify(AlreadyAdmitted());
        }
    }
    LoadList();
}

} // namespace disposition

namespace disposition {

// The main window shows the list modally; it passes and reads nothing.
core::WindowValues ShowListERAdmission(const core::WindowValues&)
{
    // A new window for each call, so loaded_ starts as false and the list is read afresh.
    frmListERAdmission window;
    ui::ShowModal(window);
    return {};
}

} // namespace disposition
