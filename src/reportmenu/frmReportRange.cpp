/*
 * Lets the user choose one day and one of three shifts and hands the choice on through three
 * shared text values in core. The constructor only builds the controls; the empty start and the
 * date limit come from Form_Load, so that has to run before the user sees the dialog. View then
 * fills the values in cmdOption_Click, while each way of cancelling ends in reject, which empties
 * them.
 */
#include "reportmenu/frmReportRange.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "platform/ui/Controls.h"
#include "reportmenu/Pickers_Controls.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace reportmenu {

frmReportRange::frmReportRange(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReportRange);
    setWindowTitle(QStringLiteral("Enter Report Date"));
    // A fixed border with the window's icon and its close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    setModal(true);

    Frame1 = ui::NewFrame(this, QStringLiteral("Frame1"), QStringLiteral("Shift"));
    Option1Group = new ui::OptionGroup(this);
    const QString captions[3] = {QStringLiteral("6am - 2pm"), QStringLiteral("2pm - 10pm"),
                                 QStringLiteral("10pm - 6am")};
    auto* shifts = new QVBoxLayout(Frame1);
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = ui::NewOption(Frame1, "Option1", i, captions[i]);
        // The index given here is the one Selected returns later, and the shift code is worked out
        // from it, so the order of the captions fixes the codes.
        Option1Group->Add(i, Option1[std::size_t(i)]);
        shifts->addWidget(Option1[std::size_t(i)]);
    }
    Option1Group->ChooseWithArrowKeys();

    lblDate = ui::NewLabel(this, QStringLiteral("DATE"), QStringLiteral("lblDate"));
    dtpDate = pickers::NewDateBox(this, QStringLiteral("dtpDate"), QStringLiteral("MM/dd/yyyy"), true);
    lblDate->setBuddy(dtpDate);
    cmdOption = pickers::NewButtonArray(this, "cmdOption", QStringLiteral("&View"), QStringLiteral("&Close"), true,
                                        [this](int i) { cmdOption_Click(i); });

    auto* date = new QHBoxLayout;
    date->addWidget(lblDate);
    date->addWidget(dtpDate, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(date);
    layout->addLayout(buttons);
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Option1[2]);
    setTabOrder(Option1[2], dtpDate);
    setTabOrder(dtpDate, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    pickers::FixSize(this);
}

void frmReportRange::Form_Load()
{
    // Emptied before the server is asked, so that an error from RefreshServerDate leaves no
    // earlier choice behind.
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    core::ReportShift.clear();
    core::RefreshServerDate();
    const QDate today = core::ServerNow.date();
    // The limit moves first: a box loaded again on a later day would otherwise cut the new date
    // back to its old maximum.
    dtpDate->setMaximumDate(today);
    dtpDate->setDate(today);
    Option1[0]->setFocus();
}

void frmReportRange::cmdOption_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    core::ReportShift.clear();
    const std::optional<int> shift = Option1Group->Selected();
    if (!shift) {
        core::Notify(QStringLiteral("Please select shift for the report."));
        return;
    }
    core::ReportDateFrom = core::ReportDateText(dtpDate->date());
    // Options count from 0 and codes from 1: "10pm - 6am" is option 2 and gives "3".
    core::ReportShift = QString::number(*shift + 1);
    accept();
}

// Qt calls this override for Esc and the close box too; accept does not pass through it, so a
// viewed choice survives.
void frmReportRange::reject()
{
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    core::ReportShift.clear();
    QDialog::reject();
}

} // namespace reportmenu
