#include "reportmenu/Launchers.h"

#include "core/Handlers.h"
#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/WindowHooks.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "reportmenu/frmCensusbyShift.h"
#include "reportmenu/frmStockMonitoring.h"

#include <QPointer>

namespace reportmenu {

namespace {

QPointer<QDialog> g_census;
QPointer<QDialog> g_stock;

// The Reports menu runs this as the entry's handler: an error of the load (the server date unread) shows the common
// error box and the launcher does not open.
core::WindowValues ShowCensusbyShift(const core::WindowValues&)
{
    frmCensusbyShift window(core::MainForm.data());
    if (!core::Guarded([&] { window.Form_Load(); }))
        return {};
    ui::CenterOnScreen(&window);
    g_census = &window;
    ui::ShowModal(window);
    return {};
}

core::WindowValues ShowStockMonitoring(const core::WindowValues&)
{
    frmStockMonitoring window(core::MainForm.data());
    ui::CenterOnScreen(&window);
    g_stock = &window;
    ui::ShowModal(window);
    return {};
}

void Unload(QPointer<QDialog>& window)
{
    if (window)
        window->reject();
}

} // namespace

void RegisterLaunchers()
{
    const core::WindowEntry census{ShowCensusbyShift, [] { Unload(g_census); }};
    core::RegisterWindow(core::windows::frmCensusbyShift, census);
    // The Reports menu's entry opens it under its own menu name.
    core::RegisterWindow(QStringLiteral("mnuCensusByShift"), census);
    core::RegisterWindow(core::windows::frmStockMonitoring, {ShowStockMonitoring, [] { Unload(g_stock); }});
}

} // namespace reportmenu
