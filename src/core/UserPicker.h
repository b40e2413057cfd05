#pragma once

// The user search that the rights window, the user logs and the Build File window share: the grid grdUsers in
// the user frame fmeUsers lists the station's users found for the text typed in txtEmployeeID.

#include <QString>

#include <optional>

class QWidget;

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

namespace core {

// Clears the grid and heads it " | Employee Code | Employee Name | Position " (80, 1,200, 3,000 and 1,900 twips),
// then lists STATION..spNurse_SearchNurseUsers for the trimmed StationCode and the text as typed. No row: the
// grid and its frame are disabled (they stay visible). Rows: the grid is enabled and gets the focus.
// Returns whether a user was found. Database errors (db::Error) reach the caller.
bool FindUsers(ui::FlexGrid& grdUsers, QWidget& fmeUsers, const QString& typedEmployeeId);

// What Enter in txtEmployeeID and the search button do: shows the user frame over its neighbours and runs
// FindUsers; a database error is shown with ShowErrorBox and the window goes on.
void ShowUserSearch(ui::FlexGrid& grdUsers, QWidget& fmeUsers, const QString& typedEmployeeId);

struct PickedUser {
    QString code; // column 1
    QString name; // column 2
};

// The user of a data row of the grid; nothing for a fixed row or a row without an employee code.
std::optional<PickedUser> UserAtRow(const ui::FlexGrid& grdUsers, int row);

// Shows a result in a grid from its first non-fixed column on: the result's column names in the header row and
// its rows as texts (an empty result leaves one empty data row).
void BindRecordsetToGrid(ui::FlexGrid& grid, const db::Recordset& result);

} // namespace core
