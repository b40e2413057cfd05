/*
 * Registers the report pickers so that each can be opened and closed by name. One template,
 * Register, ties a window class to two handlers: the first builds a new picker, applies the
 * caller's values, loads it and runs it modally; the second rejects the showing still open. The
 * two handlers share one guarded pointer per picker. A picker object lives for one showing, so a
 * setting that must last longer has to be kept outside it, as the static mode of frmReportDate is.
 */
#include "reportmenu/Pickers.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "core/ProgramValues.h"
#include "core/WindowHooks.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Window.h"
#include "reportmenu/frmReport.h"
#include "reportmenu/frmReportDate.h"
#include "reportmenu/frmReportMonth.h"
#include "reportmenu/frmReportRange.h"
#include "reportmenu/frmReportYear.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace reportmenu {

namespace {

// Screen centres on the screen; ActiveWindow centres on the window that was active when the picker
// was asked for.
enum class Placement { Screen, ActiveWindow };

// Loads a picker for one showing (its controls afresh, a caption its caller gave), shows it modally and returns
// once it has unloaded. An error of the load reaches the caller before anything is shown.
template <class Window, class SetUp>
core::WindowValues ShowPicker(QPointer<QDialog>& open, Placement placement, SetUp&& setUp)
{
    // Read before the picker exists, since showing the picker can make it the active window
    // itself.
    QWidget* over = QApplication::activeWindow();
    Window window(core::MainForm.data());
    setUp(window);
    // Runs after setUp, so the load already finds the caller's caption or mode in place.
    window.Form_Load();
    if (placement == Placement::ActiveWindow)
        ui::CenterOnWindow(&window, over);
    else
        ui::CenterOnScreen(&window);
    // The window is a local object: when it is destroyed on return, the QPointer turns null and a
    // later close request does nothing.
    open = &window;
    ui::ShowModal(window);
    return {};
}

// The caption a caller gave for this showing, when it gave one.
void TakeCaption(QDialog& window, const core::WindowValues& values)
{
    const QString caption = values.value(core::keys::Caption).toString();
    // A missing key gives an empty string too, so the window then keeps the title it already has.
    if (!caption.isEmpty())
        window.setWindowTitle(caption);
}

template <class Window>
void Register(const QString& name, Placement placement, void (*setUp)(Window&, const core::WindowValues&))
{
    // Shared ownership keeps the pointer alive for both handlers after Register has returned.
    auto open = std::make_shared<QPointer<QDialog>>();
    core::RegisterWindow(name, {[open, placement, setUp](const core::WindowValues& values) {
                                    return ShowPicker<Window>(*open, placement,
                                                              [&](Window& w) { setUp(w, values); });
                                },
                                [open] {
                                    if (*open)
                                        (*open)->reject();
                                }});
}

} // namespace

void RegisterPickers()
{
    // The mode is static and outlives every window, so its reset has to be hooked in separately.
    core::AddProgramWideReset(&frmReportDate::ResetMode);

    Register<frmReport>(core::windows::frmReport, Placement::Screen,
                        [](frmReport& w, const core::WindowValues& values) { TakeCaption(w, values); });
    Register<frmReportDate>(core::windows::frmReportDate, Placement::Screen,
                            [](frmReportDate&, const core::WindowValues& values) {
                                // Without the key the mode of the earlier showing stays; a default
                                // of 0 here would overwrite it.
                                if (values.contains(core::keys::SetMode))
                                    frmReportDate::SetMode(values.value(core::keys::SetMode).toInt());
                            });
    Register<frmReportMonth>(core::windows::frmReportMonth, Placement::Screen,
                             [](frmReportMonth&, const core::WindowValues&) {});
    Register<frmReportYear>(core::windows::frmReportYear, Placement::Screen,
                            [](frmReportYear&, const core::WindowValues&) {});
    Register<frmReportRange>(core::windows::frmReportRange, Placement::ActiveWindow,
                             [](frmReportRange& w, const core::WindowValues& values) { TakeCaption(w, values); });
}

} // namespace reportmenu
