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
void UnregisterWindow(const QString& name); // tests; its work ahead goes too
bool IsWindowBuilt(const QString& name);
// What a window makes ready ahead of its next opening while the station is idle (a spare window made off the
// screen). The main window starts every registered one once its start-up is done and the patient list shows.
void RegisterWorkAhead(const QString& name, std::function<void()> work);
void StartWorkAhead();
// Throws std::logic_error when the window is not registered. A modeless window that is open afterwards (opened
// now, or open already behind others) is brought to the front (BringToFront); a question (values with keys::Query)
// is no opening and brings nothing forward.
WindowValues ShowWindow(const QString& name, const WindowValues& values = {});
// The open window of that object name: a child of the main window's work area, or a visible modeless top-level
// window; nullptr when none is open.
QWidget* OpenWindow(const QString& name);
// The patient windows of the work area (the chart, the charge, assessment, receivable and OR schedule windows) show
// their visit in their header box "txtId". The form of the child that shows that visit (trimmed texts compared),
// else nullptr; and the visit a child's form shows (empty for a window of no patient).
QWidget* OpenPatientWindow(const QString& idNum);
QString VisitOfWindow(const QWidget* form);
// The main window's active child (its form), else nullptr.
QWidget* ActiveChildWindow();
// Brings an open window to the front: an MDI child's sub-window is shown (restored when minimised), raised and made
// the work area's active one; a top-level window is shown, raised and activated. Nothing for nullptr.
void BringToFront(QWidget* window);
// Unloads the window when it is registered and open.
void CloseWindow(const QString& name);

// The main window's CloseChartAndRefreshList for the windows of other subsystems: the chart, charge-slip,
// cash-assessment and receivable windows close and the patient list is searched again. Nothing happens while no
// main window has set it (tests of a window on its own). The main window sets it while it exists.
void SetCloseChartAndRefreshList(std::function<void()> handler);
void CloseChartAndRefreshList();

// Shows a window as a child of the main window's work area (maximised when asked), or on its own as a top-level
// window when there is no main window (tests of a window on its own). The window is deleted when it closes; when it
// closes it activates again the child that was active when it opened (ui::InstallWindowRules). A window already
// shown as a child is brought to the front instead.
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
