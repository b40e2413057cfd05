/*
 * Asks for a FROM and a TO day and passes them on through two program-wide strings. Form_Load must
 * run before the window is shown, since it sets the boxes' dates and their upper limit. View
 * checks the order of the days and stores them; every other way out goes through reject, which
 * empties them.
 */
#include "reportmenu/frmReport.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "platform/ui/Controls.h"
#include "reportmenu/Pickers_Controls.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reportmenu {

frmReport::frmReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReport);
    setWindowTitle(QStringLiteral("ENTER Report Date"));
    // A fixed border and a caption without any title-bar button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Frame1 = ui::New<QGroupBox>(this, QStringLiteral("Frame1"));
    lblFrom = ui::NewLabel(Frame1, QStringLiteral("FROM"), QStringLiteral("lblFrom"));
    lblTo = ui::NewLabel(Frame1, QStringLiteral("TO"), QStringLiteral("lblTo"));
    dtpFrom = pickers::NewDateBox(Frame1, QStringLiteral("dtpFrom"), QStringLiteral("MM/dd/yyyy"), true);
    dtpTo = pickers::NewDateBox(Frame1, QStringLiteral("dtpTo"), QStringLiteral("MM/dd/yyyy"), true);
    lblFrom->setBuddy(dtpFrom);
    lblTo->setBuddy(dtpTo);
    auto* dates = new QGridLayout(Frame1);
    dates->addWidget(lblFrom, 0, 0);
    dates->addWidget(dtpFrom, 0, 1);
    dates->addWidget(lblTo, 1, 0);
    dates->addWidget(dtpTo, 1, 1);

    cmdOption = pickers::NewButtonArray(this, "cmdOption", QStringLiteral("&View"), QStringLiteral("&Close"), true,
                                        [this](int i) { cmdOption_Click(i); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    setTabOrder(dtpFrom, dtpTo);
    setTabOrder(dtpTo, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    pickers::FixSize(this);
}

// The strings are emptied before the server is asked, so a failed refresh cannot leave the
// previous report's dates behind.
void frmReport::Form_Load()
{
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    core::RefreshServerDate();
    const QDate today = core::ServerNow.date();
    for (QDateEdit* box : {dtpFrom, dtpTo}) {
        // The limit is moved before the date: a box still limited to yesterday from an earlier
        // load would hold back today's date.
        box->setMaximumDate(today);
        box->setDate(today);
    }
    dtpFrom->setFocus();
}

void frmReport::cmdOption_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    // Emptied ahead of the check, so that a refused View leaves no dates while the window stays
    // open for a correction.
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    // Equal days pass and give a one-day period; FROM 03/10 with TO 03/09 of the same year is
    // refused.
    if (dtpFrom->date() > dtpTo->date()) {
        core::Notify(QStringLiteral("Invalid dates."));
        return;
    }
    core::ReportDateFrom = core::ReportDateText(dtpFrom->date());
    core::ReportDateTo = core::ReportDateText(dtpTo->date());
    accept();
}

// QDialog sends Esc here too, so the clearing need not be repeated at each exit. It comes before
// the base call, which emits the dialog's signals, so a connected slot already finds both strings
// empty.
void frmReport::reject()
{
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    QDialog::reject();
}

} // namespace reportmenu
