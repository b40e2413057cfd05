/*
 * Fills a modal list with remarks read from a stored procedure and keeps the text of the chosen
 * row for the caller. Showing the dialog runs Form_Load, which drops the earlier choice and
 * refills the grid; a double-click or Enter then goes through ChooseCurrentRow, which stores the
 * remark before it closes the window. The caller reads SelectedRemarks() after the dialog has
 * closed. Closing resets loaded_, so an object shown again reads the list anew.
 */
#include "core/frmCMRemarks.h"

#include "core/ProgramState.h"
#include "core/UserPicker.h"
#include "core/modGlobals.h"
#include "platform/db/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Units.h"
#include "platform/ui/Window.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace core {

frmCMRemarks::frmCMRemarks(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCMRemarks"));
    setWindowTitle(QStringLiteral("List of CM Remarks"));
    setModal(true);

    lblDoctor = new QLabel(this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    ui::MakeHeaderBand(lblDoctor);
    ui::SetGeometryTwips(lblDoctor, 0, 0, 4020, 375);

    mshFlexCMRemarks = new ui::FlexGrid(this);
    mshFlexCMRemarks->setObjectName(QStringLiteral("mshFlexCMRemarks"));
    mshFlexCMRemarks->setSelectionModeByRow(true);
    ui::SetGeometryTwips(mshFlexCMRemarks, 60, 435, 3900, 2400);

    fraMessage = new QGroupBox(QStringLiteral("Important Message"), this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    ui::SetGeometryTwips(fraMessage, 60, 2895, 3900, 855);
    lblMessage = new QLabel(QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow keys "
                                           "Up/Down to choose then press Enter Key."),
                            fraMessage);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    ui::SetGeometryTwips(lblMessage, 120, 240, 3660, 555);

    imgLegend = new QToolButton(this);
    imgLegend->setObjectName(QStringLiteral("imgLegend(1)"));
    imgLegend->setAutoRaise(true);
    imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    imgLegend->setToolTip(QStringLiteral("Exit"));
    ui::SetGeometryTwips(imgLegend, 3540, 3810, 420, 360);

    ui::SetSizeTwips(this, 4020, 4260);
    ui::SetFixedSingleNoTitle(this);

    connect(mshFlexCMRemarks, &ui::FlexGrid::DblClick, this, &frmCMRemarks::mshFlexCMRemarks_DblClick);
    connect(mshFlexCMRemarks, &ui::FlexGrid::KeyPress, this, &frmCMRemarks::mshFlexCMRemarks_KeyPress);
    // The 1 matches the index in the object name; imgLegend_Click ignores other indexes.
    connect(imgLegend, &QToolButton::clicked, this, [this] { imgLegend_Click(1); });
}

void frmCMRemarks::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Form_Load();
    QDialog::showEvent(event);
    ui::CenterOnScreen(this);
}

void frmCMRemarks::done(int result)
{
    QDialog::done(result);
    // The choice is left alone here, because the caller reads it after the close.
    loaded_ = false;
}

void frmCMRemarks::Form_Load()
{
    loaded_ = true;
    // A value given through setSelectedRemarks before the showing is lost here, so leaving by the
    // exit picture yields an empty string.
    selectedRemarks_.clear();
    ui::FlexGrid& grid = *mshFlexCMRemarks;
    grid.Clear();
    grid.setCols(3);
    grid.setRows(2);
    // Width 0 hides the first column; column 2, the wide one, holds the text that ChooseCurrentRow
    // takes.
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 800);
    grid.setColWidth(2, 2500);
    lblDoctor->setText(QStringLiteral("List of CM Remarks"));

    try {
        db::Recordset rs = Conn().OpenProcedure(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {CancellationRemarks});
        if (rs.IsEOF()) {
            // With no remarks the grid is disabled, which also makes ChooseCurrentRow refuse; the
            // exit picture still closes the window. A database error ends in the same state after
            // its message.
            grid.setEnabled(false);
            return;
        }
        BindRecordsetToGrid(grid, rs);
    } catch (const db::Error& e) {
        ShowErrorBox(e.Description());
        grid.setEnabled(false);
        return;
    }
    grid.setEnabled(true);
    grid.setFocus();
}

void frmCMRemarks::ChooseCurrentRow()
{
    ui::FlexGrid& grid = *mshFlexCMRemarks;
    // Rows above FixedRows() are headings: with one fixed row, row 0 is refused and row 1 is
    // accepted.
    if (!grid.isEnabled() || grid.Row() < grid.FixedRows())
        return;
    selectedRemarks_ = grid.TextMatrix(grid.Row(), 2);
    done(QDialog::Accepted);
}

void frmCMRemarks::mshFlexCMRemarks_DblClick() { ChooseCurrentRow(); }

void frmCMRemarks::mshFlexCMRemarks_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    ChooseCurrentRow();
}

void frmCMRemarks::imgLegend_Click(int index)
{
    if (index == 1)
        done(QDialog::Rejected);
}

} // namespace core
