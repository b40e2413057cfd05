/*
 * Asks for a year and turns it into the first and last day of that year, kept as text in the
 * shared report dates. Form_Load sets the box to the server's date and has to run before the
 * dialog is shown, as the constructor sets no date. OK writes both dates and accepts; Cancel only
 * rejects.
 */
#include "reportmenu/frmReportYear.h"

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

frmReportYear::frmReportYear(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmReportYear);
    setWindowTitle(QStringLiteral("ENTER Report Year"));
    // A fixed dialog border with its close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblYear = ui::NewLabel(this, QStringLiteral("Report Year"), QStringLiteral("lblYear"));
    dtpYear = pickers::NewDateBox(this, QStringLiteral("dtpYear"), QStringLiteral("yyyy"), false);
    lblYear->setBuddy(dtpYear);
    Line1 = pickers::NewLine(this);
    cmdOption = pickers::NewButtonArray(this, "cmdOption", QStringLiteral("OK"), QStringLiteral("Cancel"), false,
                                        [this](int i) { cmdOption_Click(i); });

    pickers::LayOutOneDate(this, lblYear, dtpYear, Line1, cmdOption);
}

void frmReportYear::Form_Load()
{
    core::RefreshServerDate();
    const QDate today = core::ServerNow.date();
    dtpYear->setDate(today);
    dtpYear->setMaximumDate(today);
    dtpYear->setFocus();
}

void frmReportYear::cmdOption_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    // Only the year of the box counts, its hidden day and month are dropped: 03/15/2023 gives
    // 01/01/2023 and 12/31/2023.
    const int year = dtpYear->date().year();
    core::ReportDateFrom = core::ReportDateText(QDate(year, 1, 1));
    core::ReportDateTo = core::ReportDateText(QDate(year, 12, 31));
    accept();
}

} // namespace reportmenu
