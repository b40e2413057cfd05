#include "app/Startup.h"

#include "ui/Prompts.h"

#include <QMdiArea>

namespace app {

QString VersionText() { return QStringLiteral("%1.%2.%3").arg(ER_VERSION_MAJOR).arg(ER_VERSION_MINOR).arg(ER_VERSION_PATCH); }

std::unique_ptr<QMainWindow> StartStation(login::clsCurrentuser& currentUser)
{
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("mdiMain"));
    window->setWindowTitle(QStringLiteral("Lumira Orvanta - Emergency Room ") + VersionText());
    window->setCentralWidget(new QMdiArea(window.get()));

    currentUser.setPasswordDeptCode(QStringLiteral("33"));
    currentUser.setHwndParentForm(window.get());
    currentUser.ShowMain();
    if (!currentUser.Connected()) {
        ui::MsgBox(QStringLiteral("Connection to server failed."), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Connection"));
        return nullptr;
    }
    window->resize(1024, 720);
    return window;
}

} // namespace app
