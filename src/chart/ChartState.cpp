#include "chart/ChartState.h"

#include "chart/frmFinal.h"
#include "chart/frmHtWt.h"
#include "chart/frmORTag.h"
#include "chart/frmPrecautions.h"
#include "chart/frmSOP.h"
#include "chart/frmSOPDetails.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "core/modPatientLookups.h"
#include "platform/login/clsCurrentuser.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <utility>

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

// How long the station waits after its start-up, or after a chart goes, before it makes the spare: the list's
// refresh and repaint come first.
constexpr int kIdleMs = 250;

// The spare and the sign-in it was made in: a spare outlives no session.
struct SpareWindow {
    QPointer<frmFinal> window;
    QPointer<QObject> session;
};

SpareWindow& Spare()
{
    static SpareWindow spare;
    return spare;
}

QTimer* SpareComing()
{
    static QPointer<QTimer> timer;
    if (!timer && qApp) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        timer->setInterval(kIdleMs);
        QObject::connect(timer, &QTimer::timeout, qApp, [] { MakeSpareChart(); });
    }
    return timer;
}

QMdiArea* WorkArea()
{
    auto* main = qobject_cast<QMainWindow*>(core::MainForm.data());
    return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

// Where a chart opens: maximised in the main window's work area, else (no main window) on the screen.
QSize PlaceSize()
{
    if (QMdiArea* area = WorkArea())
        return area->viewport()->size();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

// The size the last chart took in its place, while the place keeps its size. Before any chart, a window maximised
// in the work area (the patient list) shows the size a maximised child takes, else the place's size.
struct LastPlace {
    QSize place;
    QSize chart;
};

LastPlace& Last()
{
    static LastPlace last;
    return last;
}

QSize OpeningSize()
{
    const QSize place = PlaceSize();
    if (Last().place == place && Last().chart.isValid())
        return Last().chart;
    if (QMdiArea* area = WorkArea())
        for (const QMdiSubWindow* sub : area->subWindowList())
            if (sub->isMaximized() && sub->widget())
                return sub->widget()->size();
    return place;
}

// The window for an opening: the spare when it was made for this patient kind in this sign-in (taken), else a new
// chart. A spare that does not fit goes.
frmFinal* NewChart(bool inPatientList)
{
    const SpareWindow spare = std::exchange(Spare(), {});
    frmFinal* window = spare.window.data();
    if (window && window->IsSpare() && !window->Unloaded() && window->InPatientList() == inPatientList &&
        spare.session.data() == core::CurrentUser && core::CurrentUser) {
        window->TakeSpare();
        return window;
    }
    delete window;
    return new frmFinal(inPatientList);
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

    frmFinal* window = NewChart(core::InOutPatient == QLatin1String("I"));
    Held() = window;
    window->txtPno->setText(hospNum);
    window->txtId->setText(idNum);
    window->Form_Load();
    window->tabSSTab1->setCurrentIndex(tab);
    core::ShowAsMdiChild(window, true);
    // A spare was hidden again once made ready, and a hidden child stays hidden in its new place until shown.
    if (!window->isVisible())
        window->show();
    Last() = {PlaceSize(), window->size()};
    // Once it has gone, the next chart is made ready while the station is idle.
    QObject::connect(window, &QObject::destroyed, qApp, [] { MakeSpareChartWhenIdle(); });
    return {};
}

void CloseChart()
{
    if (frmFinal* open = Chart())
        open->close();
}

} // namespace

void MakeSpareChart()
{
    if (QTimer* coming = SpareComing())
        coming->stop();
    // Only in a sign-in, while the chart can open, and not beside an open chart: its closing makes the next one.
    // Nor once the main window has closed (the program is ending).
    if (Spare().window || !qApp || !core::CurrentUser || !core::IsWindowBuilt(core::windows::frmFinal) || Chart() ||
        (core::MainForm && !core::MainForm->isVisible()))
        return;
    auto* window = new frmFinal(core::InOutPatient == QLatin1String("I"), frmFinal::Spare{});
    window->PrepareAhead(OpeningSize());
    Spare() = {window, core::CurrentUser};
    // The spare goes with the sign-in, and when the program ends.
    QObject::connect(core::CurrentUser, &QObject::destroyed, window, [] { DropSpareChart(); });
    static const bool dropOnQuit = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { DropSpareChart(); });
        return true;
    }();
    (void)dropOnQuit;
}

void MakeSpareChartWhenIdle()
{
    if (Spare().window)
        return;
    if (QTimer* coming = SpareComing())
        coming->start();
}

void DropSpareChart()
{
    if (QTimer* coming = SpareComing())
        coming->stop();
    delete std::exchange(Spare(), {}).window.data();
}

frmFinal* SpareChartWindow() { return Spare().window.data(); }

void RegisterWindows()
{
    core::RegisterWindow(core::windows::frmFinal, {ShowChart, CloseChart});
    core::RegisterWorkAhead(core::windows::frmFinal, MakeSpareChartWhenIdle);
    core::RegisterWindow(core::windows::frmHtWt, {ShowHtWt, {}});
    core::RegisterWindow(core::windows::frmPrecautions, {ShowPrecautions, {}});
    core::RegisterWindow(core::windows::frmSOP, {ShowSOP, {}});
    core::RegisterWindow(core::windows::frmSOPDetails, {ShowSOPDetails, {}});
    core::RegisterWindow(core::windows::frmORTag, {ShowORTag, {}});
}

frmFinal* OpenChart() { return Chart(); }

} // namespace chart
