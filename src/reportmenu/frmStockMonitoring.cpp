/*
 * Offers two stock groups and shows the stock report for the chosen one. The constructor leaves
 * the dialog ready for use, with no separate loading step. View turns the picked option into a
 * code, prepares the report with it and then shows it, and the dialog accepts only when both steps
 * went through.
 */
#include "reportmenu/frmStockMonitoring.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/modReports.h"
#include "platform/login/ProgramFiles.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "reportmenu/Pickers_Controls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reportmenu {

const QString frmStockMonitoring::ReportFile = QStringLiteral("StockMonitoring.RPT");

frmStockMonitoring::frmStockMonitoring(QWidget* parent) : QDialog(parent)
{
    setObjectName(core::windows::frmStockMonitoring);
    setWindowTitle(QStringLiteral("Stock Monitoring"));
    // A fixed border with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblRevenue = ui::NewLabel(this, QStringLiteral("Revenue Selection"), QStringLiteral("lblRevenue"));
    Line1 = pickers::NewLine(this);
    optLocationsGroup = new ui::OptionGroup(this);
    optLocations[0] = ui::NewOption(this, "optLocations", 0, QStringLiteral("ER Medicines"));
    optLocations[1] = ui::NewOption(this, "optLocations", 1, QStringLiteral("ER Supplies"));
    // The numbers given to Add are the ones cmdBtn_Click gets back from Selected and turns into
    // codes.
    optLocationsGroup->Add(0, optLocations[0]);
    optLocationsGroup->Add(1, optLocations[1]);
    optLocationsGroup->ChooseWithArrowKeys();
    cmdBtn = pickers::NewButtonArray(this, "cmdBtn", QStringLiteral("View"), QStringLiteral("Close"), false,
                                     [this](int i) { cmdBtn_Click(i); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBtn[0]);
    buttons->addWidget(cmdBtn[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRevenue);
    layout->addWidget(Line1);
    layout->addWidget(optLocations[0]);
    layout->addWidget(optLocations[1]);
    layout->addLayout(buttons);
    setTabOrder(optLocations[0], optLocations[1]);
    setTabOrder(optLocations[1], cmdBtn[0]);
    setTabOrder(cmdBtn[0], cmdBtn[1]);
    pickers::FixSize(this);
    optLocations[0]->setFocus();
}

void frmStockMonitoring::cmdBtn_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    const std::optional<int> location = optLocationsGroup->Selected();
    // An empty optional means that neither option is chosen; the dialog stays open for another
    // try.
    if (!location) {
        core::Notify(QStringLiteral("Please select revenue to view stock monitoring."));
        return;
    }
    // Option 0 gives "EM"; the only other option, 1, gives "RS". A third option would need its own
    // case here.
    const QString code = *location == 0 ? QStringLiteral("EM") : QStringLiteral("RS");
    // Guarded catches an error from either call and returns false, so a failed report does not
    // close the dialog.
    const bool shown = core::Guarded([&] {
        core::PrepareReport(login::ProgramFolder() + QStringLiteral("\\Reports\\") + ReportFile, {code});
        core::ShowReport(false, QStringLiteral("Stocks Monitoring"), false, true, 125);
    });
    if (shown)
        accept();
}

} // namespace reportmenu
