#include "core/WindowHooks.h"

#include "core/Names.h"
#include "core/ProgramState.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {
QHash<QString, WindowEntry>& Windows()
{
    static QHash<QString, WindowEntry> windows;
    return windows;
}

QMdiArea* WorkArea()
{
    if (auto* main = qobject_cast<QMainWindow*>(MainForm.data()))
        return qobject_cast<QMdiArea*>(main->centralWidget());
    return nullptr;
}

QHash<QString, std::function<void()>>& WorkAhead()
{
    static QHash<QString, std::function<void()>> work;
    return work;
}
} // namespace

void RegisterWindow(const QString& name, WindowEntry entry) { Windows().insert(name, std::move(entry)); }

void UnregisterWindow(const QString& name)
{
    Windows().remove(name);
    WorkAhead().remove(name);
}

void RegisterWorkAhead(const QString& name, std::function<void()> work) { WorkAhead().insert(name, std::move(work)); }

void StartWorkAhead()
{
    // A copy: a step may register or unregister windows.
    const auto work = WorkAhead();
    for (const auto& step : work)
        if (step)
            step();
}

bool IsWindowBuilt(const QString& name) { return Windows().contains(name); }

WindowValues ShowWindow(const QString& name, const WindowValues& values)
{
    const auto it = Windows().constFind(name);
    if (it == Windows().constEnd() || !it->show)
        throw std::logic_error(("window not available: " + name).toStdString());
    // A copy: the window may register or unregister others while it shows.
    const auto show = it->show;
    const WindowValues answer = show(values);
    // A window opened again, already open behind others, comes to the front. A question asked of a window is no
    // opening.
    if (!values.contains(keys::Query))
        BringToFront(OpenWindow(name));
    return answer;
}

QWidget* OpenWindow(const QString& name)
{
    if (QMdiArea* area = WorkArea())
        for (QMdiSubWindow* sub : area->subWindowList())
            if (QWidget* form = sub->widget(); form && form->objectName() == name && !sub->isHidden())
                return form;
    // The top-level widgets from the program's windows: every widget that was ever shown has one, and a scan of all
    // widgets would cost as much again for each window made ready ahead and waiting hidden.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->handle()) // never made on the screen: no widget of it is shown
            continue;
        QWidget* top = QWidget::find(window->winId());
        if (top && top->isWindow() && top->objectName() == name && top->isVisible() && !top->isModal())
            return top;
    }
    return nullptr;
}

QString VisitOfWindow(const QWidget* form)
{
    if (!form)
        return {};
    const auto* box = form->findChild<QLineEdit*>(keys::txtId);
    return box ? box->text().trimmed() : QString();
}

QWidget* OpenPatientWindow(const QString& idNum)
{
    const QString visit = idNum.trimmed();
    QMdiArea* area = WorkArea();
    if (!area || visit.isEmpty())
        return nullptr;
    // The active child first, then the others from the most recently active.
    QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::StackingOrder);
    std::reverse(subs.begin(), subs.end());
    for (QMdiSubWindow* sub : subs)
        if (QWidget* form = sub->widget(); form && !sub->isHidden() && VisitOfWindow(form) == visit)
            return form;
    return nullptr;
}

QWidget* ActiveChildWindow()
{
    QMdiArea* area = WorkArea();
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

void BringToFront(QWidget* window)
{
    if (!window)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        window->window()->activateWindow();
        return;
    }
    QWidget* top = window->window();
    if (top->isMinimized())
        top->showNormal();
    top->show();
    top->raise();
    top->activateWindow();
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
    // The window rules (a closing window returns to its opener) hold for every child shown here.
    ui::InstallWindowRules();
    // Shown again: the open child comes to the front.
    if (qobject_cast<QMdiSubWindow*>(window->parentWidget()) && window->isVisible()) {
        BringToFront(window);
        return;
    }
    QMdiArea* area = WorkArea();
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
