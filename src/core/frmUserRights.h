#pragma once

// "Add/Edit User Rights": an authorised user picks an employee from the station's users and ticks the rights the
// database offers. The save stores the rights of the employee that was picked, and writes a station-log row
// with the rights before and after.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace core {

class frmUserRights : public QDialog {
    Q_OBJECT
public:
    explicit frmUserRights(QWidget* parent = nullptr);

    // The refusal of a save after the user code was typed over once the employee's rights were loaded.
    static QString RetypedEmployeeMessage();

    QLabel* lblHeader;
    QGroupBox* fraSearch;
    QLineEdit* txtEmployeeID;
    QToolButton* cmdSearch;
    QLineEdit* txtEmployee;
    QGroupBox* fraRights;
    QCheckBox* chkSelectAll;
    QListWidget* lstRights;
    QGroupBox* fmeUsers;
    ui::FlexGrid* grdUsers;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    void Form_Load();
    void cmdSearch_Click();
    void txtEmployeeID_KeyPress(int& keyAscii);
    void txtEmployeeID_KeyDown(int& keyCode, int shift);
    void grdUsers_DblClick();
    void grdUsers_KeyPress(int& keyAscii);
    void chkSelectAll_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    // The code of a list item: the last two characters of its text, trimmed.
    QString ItemCode(int index) const;
    // The employee whose rights are loaded (empty before a pick).
    const QString& LoadedEmployee() const { return loadedEmployee_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PickUser(int row);
    void LoadEmployeeRights();
    QString RightsText() const;

    bool loaded_ = false;
    QString loadedEmployee_;
};

} // namespace core
