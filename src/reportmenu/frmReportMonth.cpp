/*
 * Asks for a month and stores its first and last day as the report's range. Form_Load puts the box
 * on the server's current month, and OK works out both ends from the month shown. Only OK writes
 * the two program-wide strings here; loading and Cancel leave them as they are, so the dialog's
 * result tells whether a month was chosen.
 */
#include "reportmenu/frmReportMonth.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modReportPickerValues.h"
#include "platform/ui/Controls.h"
#include "reportmenu/Pickers_Controls.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reportmenu {

frmReportMonth::frmReportMonth(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReportMonth);
    setWindowTitle(QStringLiteral("Enter Report Month"));
    // A fixed tool window with its close box (a tool window stays out of the task bar).
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblMonth = ui::NewLabel(this, QStringLiteral("Report Month"), QStringLiteral("lblMonth"));
    dtpMonth = pickers::NewDateBox(this, QStringLiteral("dtpMonth"), QStringLiteral("MM/yyyy"), false);
    lblMonth->setBuddy(dtpMonth);
    Line1 = pickers::NewLine(this);
    cmdOption = pickers::NewButtonArray(this, "cmdOption", QStringLiteral("OK"), QStringLiteral("Cancel"), false,
                                        [this](int i) { cmdOption_Click(i); });

    pickers::LayOutOneDate(this, lblMonth, dtpMonth, Line1, cmdOption);
}

void frmReportMonth::Form_Load()
{
    core::RefreshServerDate();
    const QDate today = core::ServerNow.date();
    // The first of the month is never after today, so the limit set next does not move it.
    dtpMonth->setDate(QDate(today.year(), today.month(), 1));
    dtpMonth->setMaximumDate(today);
    dtpMonth->setFocus();
}

void frmReportMonth::cmdOption_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    const QDate chosen = dtpMonth->date();
    // Rebuilt from year and month, so the range does not depend on the day the box holds.
    const QDate first(chosen.year(), chosen.month(), 1);
    core::ReportDateFrom = core::ReportDateText(first);
    // Stepping to the next month and back one day handles every month length: 02/01/2024 becomes
    // 03/01/2024, then 02/29/2024, and December ends on the 31st of its own year. For the current
    // month this end may lie after today.
    core::ReportDateTo = core::ReportDateText(first.addMonths(1).addDays(-1));
    accept();
}

} // namespace reportmenu
