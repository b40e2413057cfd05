#include "chart/ChartState.h"

#include "chart/frmFinal.h"
#include "chart/frmHtWt.h"
#include "chart/frmORTag.h"
#include "chart/frmPrecautions.h"
#include "chart/frmSOP.h"
#include "chart/frmSOPDetails.h"
#include "core/Names.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace chart {

namespace {

QPointer<frmFinal>& Held()
{
    static QPointer<frmFinal> chart;
    return chart;
}

// The chart that is open: one that has closed and waits to be deleted is no longer open.
frmFinal* Chart()
{
    frmFinal* chart = Held();
    return chart && !chart->Unloaded() ? chart : nullptr;
}

// Opens the chart of the visit on the tab asked. A chart open for the same visit is brought forward on that tab. A
// chart open for another patient is left first, so that one window never shows one patient's header over another's
// lists: quietly when its basket is empty, else through "&Back to Patient List" (which offers to send the basket
// and asks); when the nurse keeps it, the new patient's chart does not open.
core::WindowValues ShowChart(const core::WindowValues& values)
{
    const QString hospNum = values.value(core::keys::txtPno).toString();
    const QString idNum = values.value(core::keys::txtId).toString();
    const int tab = values.value(core::keys::Tab).toInt();

    if (frmFinal* open = Chart()) {
        if (open->txtId->text().trimmed() == idNum.trimmed() && open->txtPno->text().trimmed() == hospNum.trimmed()) {
            open->tabSSTab1->setCurrentIndex(tab);
            open->activateWindow();
            open->setFocus();
            return {};
        }
        if (open->UnsentOrders())
            open->cmdExit_Click();
        else
            open->close();
        if (Chart())
            return {};
    }

    auto* window = new frmFinal(core::InOutPatient == QLatin1String("I"));
    Held() = window;
    window->txtPno->setText(hospNum);
    window->txtId->setText(idNum);
    window->Form_Load();
    window->tabSSTab1->setCurrentIndex(tab);
    core::ShowAsMdiChild(window, true);
    return {};
}

void CloseChart()
{
    if (frmFinal* open = Chart())
        open->close();
}

} // namespace

void RegisterWindows()
{
    core::RegisterWindow(core::windows::frmFinal, {ShowChart, CloseChart});
    core::RegisterWindow(core::windows::frmHtWt, {ShowHtWt, {}});
    core::RegisterWindow(core::windows::frmPrecautions, {ShowPrecautions, {}});
    core::RegisterWindow(core::windows::frmSOP, {ShowSOP, {}});
    core::RegisterWindow(core::windows::frmSOPDetails, {ShowSOPDetails, {}});
    core::RegisterWindow(core::windows::frmORTag, {ShowORTag, {}});
}

frmFinal* OpenChart() { return Chart(); }

} // namespace chart
