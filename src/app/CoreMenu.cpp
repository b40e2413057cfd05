#include "app/CoreMenu.h"

#include "core/ProgramState.h"
#include "core/frmBuildFile.h"
#include "core/frmUserLogs.h"
#include "core/frmUserRights.h"
#include "core/modGlobals.h"
#include "core/modReports.h"
#include "core/modRights.h"
#include "core/modValidation.h"
#include "ui/Prompts.h"

#include <QMenuBar>

namespace app {

void mnuUser_Click(QWidget* parent)
{
    if (!core::CurrentUser || !core::CurrentUser->checkusersettings()) {
        ui::MsgBox(QStringLiteral("Invalid password."), ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    }
    core::frmUserRights window(parent);
    ui::ShowModal(window);
}

void mnuLogs_Click(QWidget* parent)
{
    try {
        if (!core::CheckUserRight(core::rights::UserLogs))
            return;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    core::frmUserLogs window(parent);
    ui::ShowModal(window);
}

void mnuBuild_Click(QWidget* parent, components::clsCodeSearch& codeSearch)
{
    try {
        core::ShowUserValidation(core::SignInFor::Confirmation, parent);
        // Right "26" is tested on the user who just signed in; an empty ID (a cancelled sign-in) holds none.
        if (!core::CheckUserRight(core::rights::BuildFile, core::ValidatedUserID))
            return;
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
        return;
    }
    core::frmBuildFile window(codeSearch, parent);
    ui::ShowModal(window);
}

void StationLogsReport()
{
    try {
        core::RefreshServerDate();
        const QDate today = core::ServerNow.date();
        core::PrepareReport(QStringLiteral("\\Reports\\StationLogs.rpt"),
                            {today.addDays(-6), today, core::CurrentUser ? core::CurrentUser->EmployeeName() : QString()});
        core::ShowReport(false, QStringLiteral("Station Logs"), false, false, 125);
    } catch (const std::exception& e) {
        core::ShowErrorBox(e);
    }
}

void AddCoreMenus(QMainWindow& window, components::clsCodeSearch& codeSearch)
{
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* user = file->addAction(QStringLiteral("User Settings"), &window, [&window] { mnuUser_Click(&window); });
    user->setObjectName(QStringLiteral("mnuUser"));
    QAction* logs = file->addAction(QStringLiteral("User Logs"), &window, [&window] { mnuLogs_Click(&window); });
    logs->setObjectName(QStringLiteral("mnuLogs"));
    QAction* build = file->addAction(QStringLiteral("Build File"), &window,
                                     [&window, &codeSearch] { mnuBuild_Click(&window, codeSearch); });
    build->setObjectName(QStringLiteral("mnuBuild"));
    build->setVisible(!core::NurseHideERBuildFile);

    QMenu* tools = window.menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->addAction(QStringLiteral("Access Code Entry"), &window,
                     [&window] { core::ShowUserValidation(core::SignInFor::Confirmation, &window); });
    tools->addAction(QStringLiteral("Supervisor Access Code"), &window,
                     [&window] { core::ShowSupervisorAccessCode(QString(), &window); });
    tools->addAction(QStringLiteral("Station Logs of the Last Seven Days"), &window, [] { StationLogsReport(); });
}

} // namespace app
