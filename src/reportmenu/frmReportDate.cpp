/*
 * Asks for one date and stores it as both ends of the report's range. A mode shared by all
 * instances decides how much of the date the box shows, not how much is stored. A caller sets the
 * mode, then Form_Load applies it and puts the box on the server date; OK stores the result and
 * any other exit empties it.
 */
#include "reportmenu/frmReportDate.h"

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

namespace {

// Lives outside the window, so closing or destroying a picker does not reset it. A caller that
// needs a certain mode must set it before each load.
int g_mode = frmReportDate::DayMode;

QString DisplayFormat(int mode)
{
    switch (mode) {
    case frmReportDate::MonthMode:
        return QStringLiteral("MM/yyyy");
    case frmReportDate::YearMode:
        return QStringLiteral("yyyy");
    // Takes DayMode and any value outside the enum, so a mode of 7 also shows a full day.
    default:
        return QStringLiteral("MM/dd/yyyy");
    }
}

} // namespace

int frmReportDate::CurrentMode() { return g_mode; }
void frmReportDate::SetMode(int mode) { g_mode = mode; }
void frmReportDate::ResetMode() { g_mode = DayMode; }

frmReportDate::frmReportDate(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReportDate);
    setWindowTitle(QStringLiteral("Report Date"));
    // A fixed tool window with its close box (a tool window stays out of the task bar).
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblDate = ui::NewLabel(this, QStringLiteral("Report Date"), QStringLiteral("lblDate"));
    // The day format is only a start; a mode set earlier takes effect in Form_Load.
    dtpDate = pickers::NewDateBox(this, QStringLiteral("dtpDate"), DisplayFormat(DayMode), true);
    lblDate->setBuddy(dtpDate);
    Line1 = pickers::NewLine(this);
    cmdOption = pickers::NewButtonArray(this, "cmdOption", QStringLiteral("OK"), QStringLiteral("Cancel"), false,
                                        [this](int i) { cmdOption_Click(i); });

    pickers::LayOutOneDate(this, lblDate, dtpDate, Line1, cmdOption);
}

void frmReportDate::Form_Load()
{
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    core::RefreshServerDate();
    dtpDate->setDisplayFormat(DisplayFormat(g_mode));
    dtpDate->setDate(core::ServerNow.date());
    dtpDate->setFocus();
}

void frmReportDate::cmdOption_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    // The whole date: in month or year mode the day (and the month) the box holds go with it.
    const QString text = core::ReportDateText(dtpDate->date());
    // In year mode on a server date of 05/17/2024, choosing 2023 stores "05/17/2023" in both
    // strings, not the first and last day of 2023.
    core::ReportDateFrom = text;
    core::ReportDateTo = text;
    accept();
}

void frmReportDate::reject()
{
    core::ReportDateFrom.clear();
    core::ReportDateTo.clear();
    QDialog::reject();
}

} // namespace reportmenu
