#include "core/WindowHooks.h"

#include "core/ProgramState.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QHash>

#include <stdexcept>

namespace core {

namespace {
QHash<QString, WindowEntry>& Windows()
{
    static QHash<QString, WindowEntry> windows;
    return windows;
}
} // namespace

void RegisterWindow(const QString& name, WindowEntry entry) { Windows().insert(name, std::move(entry)); }

void UnregisterWindow(const QString& name) { Windows().remove(name); }

bool IsWindowBuilt(const QString& name) { return Windows().contains(name); }

WindowValues ShowWindow(const QString& name, const WindowValues& values)
{
    const auto it = Windows().constFind(name);
    if (it == Windows().constEnd() || !it->show)
        throw std::logic_error(("window not available: " + name).toStdString());
    // A copy: the window may register or unregister others while it shows.
    const auto show = it->show;
    return show(values);
}

void CloseWindow(const QString& name)
{
    const auto it = Windows().constFind(name);
    if (it == Windows().constEnd() || !it->close)
        return;
    const auto close = it->close;
    close();
}

namespace {
std::function<void()>& RefreshHandler()
{
    static std::function<void()> handler;
    return handler;
}
std::function<void()>& ChartLeftHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void ShowAsMdiChild(QWidget* window, bool maximized)
{
    QMdiArea* area = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(MainForm.data()))
        area = qobject_cast<QMdiArea*>(main->centralWidget());
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, sub, [sub] { sub->close(); });
        if (maximized)
            sub->showMaximized();
        else
            sub->show();
        area->setActiveSubWindow(sub);
        return;
    }
    if (maximized)
        window->showMaximized();
    else
        window->show();
}

void SetChartLeftForPatientList(std::function<void()> handler) { ChartLeftHandler() = std::move(handler); }

void ChartLeftForPatientList()
{
    const auto handler = ChartLeftHandler();
    if (handler)
        handler();
}

void SetCloseChartAndRefreshList(std::function<void()> handler) { RefreshHandler() = std::move(handler); }

void CloseChartAndRefreshList()
{
    // A copy: the handler may close the window that called it.
    const auto handler = RefreshHandler();
    if (handler)
        handler();
}

namespace {
std::function<void()>& NoticePollHandler()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void SetNoticePollOn(std::function<void()> handler) { NoticePollHandler() = std::move(handler); }

void TurnNoticePollOn()
{
    const auto handler = NoticePollHandler();
    if (handler)
        handler();
}

} // namespace core
