#pragma once

// "ER User Logs": the station log, either every logged transaction of one type or everything one employee did,
// each optionally narrowed to one day. The window only reads.

#include "platform/db/Value.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
class OptionGroup;
}

namespace core {

class frmUserLogs : public QDialog {
    Q_OBJECT
public:
    explicit frmUserLogs(QWidget* parent = nullptr);

    // The type letter sent for a combo text: compared upper-cased with the type names; none matches: "".
    static QString TransactionLetter(const QString& comboText);

    QLabel* lblHeader;
    ui::OptionGroup* Option1;
    QRadioButton* optTransaction; // Option1(0)
    QRadioButton* optUser;        // Option1(1)
    QLabel* lblClose;

    QGroupBox* fTransactions;
    QComboBox* cboTransactions;
    QLabel* lblSearch;
    QFrame* shpSearch;
    QCheckBox* chkFilterTransactions;
    QDateEdit* dtpFilterTransactions;
    ui::FlexGrid* mshTransactions;
    QLabel* lblRecords;

    QGroupBox* fUsers;
    QLineEdit* txtEmployeeID;
    QToolButton* cmdSearch;
    QLineEdit* txtEmployee;
    QLabel* cmdSearchUser;
    QCheckBox* chkUser;
    QDateEdit* dtpUser;
    ui::FlexGrid* mshUsers;
    QLabel* lblUserRecords;
    QGroupBox* fmeUsers;
    ui::FlexGrid* grdUsers;
    QPushButton* cmdCloseUserGrid;

    void Form_Load();
    void Option1_Click(int index);
    void lblSearch_Click();
    void cmdSearchUser_Click();
    void cmdSearch_Click();
    void txtEmployeeID_KeyPress(int& keyAscii);
    void grdUsers_DblClick();
    void cmdCloseUserGrid_Click();
    void lblClose_Click();
    void dtpFilterTransactions_Change();
    void chkFilterTransactions_Click();
    void dtpUser_Change();
    void chkUser_Click();

    // The grids as every search lays them out anew.
    void LayoutTransactionsGrid();
    void LayoutUsersGrid();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static db::Arg DateFilter(const QCheckBox* check, const QDateEdit* picker);
    void SetSearchPressed(bool pressed);

    bool loaded_ = false;
};

} // namespace core
