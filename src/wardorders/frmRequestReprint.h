#pragma once

// "REQUEST FORM REPRINTING": the pharmacy or central-supply request transactions of the open chart's visit, the
// items of the transaction clicked, and the request form of that transaction printed again as a duplicate copy
// for the user who signs in. The pharmacy and supplies menu opens it modally with the department ("PH", "CS").

#include "core/WindowHooks.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace wardorders {

class frmRequestReprint : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestReprint(QWidget* parent = nullptr);

    // The transaction list's column holding the transaction's key (not shown).
    static constexpr int ColRequestKey = 4;

    // The department, set before Form_Load: "PH" pharmacy, anything else central supply.
    QString RevenueID;

    QGroupBox* Frame1[2] = {};
    ui::FlexGrid* mshPerTransaction = nullptr;
    ui::FlexGrid* mshDetailed = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void LoadRequestTransactions();
    // The items of the transaction list's current row; the item list keeps what it showed when there are none.
    void LoadRequestItems();
    void cmdPrint_Click();

    // The key of the transaction whose items the item list shows (empty while it shows none): the one Reprint
    // prints, whatever row of the transaction list the keyboard has moved to since.
    const QString& ShownRequestKey() const { return shownKey_; }

private:
    void ReprintRequestForm();
    QString VisitNumber() const;

    QString shownKey_;
};

// The window as the menu shows it: modal, over the open chart; {RevenueID: "PH" or "CS"} (SetRevenue is read when
// RevenueID is not given). Nothing is handed back.
core::WindowValues ShowRequestReprint(const core::WindowValues& values);

} // namespace wardorders
