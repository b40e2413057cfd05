#pragma once

// The windows of one subsystem that another opens. The main window and the patient list open the chart, the
// registration, the result and discharge windows and the report handlers of subsystems built in their own
// folders; those folders register their windows here when the program starts, so the main window depends on no
// later subsystem. A menu whose window is not registered stays disabled.
//
// A window gets the values its caller sets before showing it (by the names the window gives them: "txtPno",
// "txtId", "IdNum" ...) and hands back what its caller reads after it closes ("Valid", "IdNum" ...).

#include <QString>
#include <QVariantMap>

class QWidget;

#include <functional>

namespace core {

using WindowValues = QVariantMap;

struct WindowEntry {
    // Sets the values, shows the window (modal or not, as the window is shown from the main window) and returns
    // what the caller reads after it closes (empty for a modeless window).
    std::function<WindowValues(const WindowValues&)> show;
    // Unloads the window when it is open; nothing otherwise. May be empty for a window that is always modal.
    std::function<void()> close;
};

void RegisterWindow(const QString& name, WindowEntry entry);
void UnregisterWindow(const QString& name); // tests
bool IsWindowBuilt(const QString& name);
// Throws std::logic_error when the window is not registered.
WindowValues ShowWindow(const QString& name, const WindowValues& values = {});
// Unloads the window when it is registered and open.
void CloseWindow(const QString& name);

// The main window's CloseChartAndRefreshList for the windows of other subsystems: the chart, charge-slip,
// cash-assessment and receivable windows close and the patient list is searched again. Nothing happens while no
// main window has set it (tests of a window on its own). The main window sets it while it exists.
void SetCloseChartAndRefreshList(std::function<void()> handler);
void CloseChartAndRefreshList();

// Shows a window as a child of the main window's work area (maximised when asked), or on its own as a top-level
// window when there is no main window (tests of a window on its own). The window is deleted when it closes.
void ShowAsMdiChild(QWidget* window, bool maximized = false);

// What the patient list does when the chart is left by "&Back to Patient List": its chart links go off until a row
// is clicked again and the focus goes back to its grid. Nothing happens while no patient list has set it.
void SetChartLeftForPatientList(std::function<void()> handler);
void ChartLeftForPatientList();

// The main window's discharge-notice poll turned on (its timer started; one that runs keeps its phase), for the
// discharge-notice list, which turns it on whenever it closes. Nothing happens while no main window has set it.
void SetNoticePollOn(std::function<void()> handler);
void TurnNoticePollOn();

} // namespace core
