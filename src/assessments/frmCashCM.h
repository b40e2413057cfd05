#pragma once

// The cash credit memo: the items a visit paid under one official receipt, with their credit-memo state; the user
// selects the open items to credit back, saves them under one new advise number ("ER" + the advise counter) and the
// advise slip prints; a pending advise is reprinted from the item's pop-up menu. A fixed modal box, opened by name
// with the visit (IdNum), the patient's name (Patient) and the receipt (ORNumber).
//
// The save checks every selected item first (a zero quantity has no unit price: nothing is written), then draws the
// number and writes every item in one transaction.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QMenu;
class QAction;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace assessments {

// The item list's columns (as sp_Get_Patient_CashCM gives them after column 0).
namespace cm {
enum Column : int {
    Picture = 1,
    ItemID = 2,
    RevenueID = 3,
    Description = 4,
    Quantity = 5,
    Amount = 6,
    State = 7,
    Selected = 8,
    AdviseNum = 9,
    Count = 10
};
} // namespace cm

class frmCashCM : public QDialog {
    Q_OBJECT
public:
    explicit frmCashCM(QWidget* parent = nullptr);
    ~frmCashCM() override;

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    QString Patient() const { return patient_; }
    void setPatient(const QString& v) { patient_ = v; }
    QString ORNumber() const { return orNumber_; }
    void setORNumber(const QString& v) { orNumber_ = v; }

    QLabel* Image1 = nullptr;
    std::array<QLabel*, 2> lblPatient{}; // 0 the patient's name, 1 the receipt number
    ui::FlexGrid* mshFlexCashCM = nullptr;
    std::array<QLabel*, 5> lblMessage{};
    std::array<QLabel*, 3> imgLegend{};
    std::array<QPushButton*, 2> lblExit{}; // 0 "Exit", 1 "Save/Print"
    QMenu* mnuReprint = nullptr;
    QAction* mnuReprintCM = nullptr;

    // The advise number of the last save (empty before the first).
    QString LastAdviseNum() const { return lastAdvise_; }

    // ---- The window's procedures
    void LoadCashCMItems();
    // A click (or Space) on the list's current row.
    void mshFlexCashCM_Click();
    void lblExit_Click(int index);
    void mnuReprintCM_Click();

private:
    void Recolor();
    void SaveAndPrint();
    void PrintSlip(const QString& adviseNum);

    QString idNum_;
    QString patient_;
    QString orNumber_;
    QString lastAdvise_;
};

} // namespace assessments
