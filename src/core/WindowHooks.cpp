#include "core/WindowHooks.h"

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
} // namespace

void SetCloseChartAndRefreshList(std::function<void()> handler) { RefreshHandler() = std::move(handler); }

void CloseChartAndRefreshList()
{
    // A copy: the handler may close the window that called it.
    const auto handler = RefreshHandler();
    if (handler)
        handler();
}

} // namespace core
