#pragma once

#include <QMainWindow>

namespace components {
class clsCodeSearch;
}

namespace app {

// The File menu entries of the core services (User Settings, User Logs, Build File) and a Tools menu with the
// sign-in dialogs and the station-log report, until the main window's own menus are built.
void AddCoreMenus(QMainWindow& window, components::clsCodeSearch& codeSearch);

// The entries' handlers, for the menus and for tests.
void mnuUser_Click(QWidget* parent);
void mnuLogs_Click(QWidget* parent);
void mnuBuild_Click(QWidget* parent, components::clsCodeSearch& codeSearch);
// The station log of the last seven days in the report viewer.
void StationLogsReport();

} // namespace app
