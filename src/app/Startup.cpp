#include "app/Startup.h"

#include "app/CoreMenu.h"
#include "components/clsCodeSearch.h"
#include "core/ProgramState.h"
#include "core/modGlobals.h"
#include "core/modSettings.h"
#include "ui/Prompts.h"

#include <QMdiArea>

namespace app {

QString VersionText() { return QStringLiteral("%1.%2.%3").arg(ER_VERSION_MAJOR).arg(ER_VERSION_MINOR).arg(ER_VERSION_PATCH); }

namespace {

// The main window owns what it set up for the session and lets go of the program-wide pointers when it goes.
class StationWindow : public QMainWindow {
public:
    explicit StationWindow(login::clsCurrentuser& user) : user_(user) {}
    ~StationWindow() override
    {
        if (core::CurrentUser == &user_)
            core::CurrentUser = nullptr;
    }
    std::unique_ptr<components::clsCodeSearch> codeSearch;

private:
    login::clsCurrentuser& user_;
};

} // namespace

std::unique_ptr<QMainWindow> StartStation(login::clsCurrentuser& currentUser)
{
    auto window = std::make_unique<StationWindow>(currentUser);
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
    core::CurrentUser = &currentUser;
    core::MainForm = window.get();
    core::HospAllowEditAmount = false;
    core::LoadHospitalSettings();
    try {
        core::RefreshServerDate();
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
    window->codeSearch = std::make_unique<components::clsCodeSearch>(currentUser.sqlconnection());
    window->codeSearch->setCompanyName(core::HospitalName);
    window->codeSearch->setMTS_Server(core::AppServerName);
    window->codeSearch->Initialize_Classes();
    AddCoreMenus(*window, *window->codeSearch);
    window->resize(1024, 720);
    return window;
}

} // namespace app
