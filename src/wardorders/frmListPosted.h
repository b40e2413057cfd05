#pragma once

// The posted-items list of one visit: the medicines or supplies issued to it and returned from it, with their
// totals, and the reprint of a return's credit-memo slip.

#include "platform/db/Recordset.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace wardorders {

class frmListPosted : public QDialog {
    Q_OBJECT
public:
    explicit frmListPosted(QWidget* parent = nullptr);

    bool isCSRMode = false;
    QString IdNum;

    QGroupBox* fraPatInfo;
    std::array<QLabel*, 8> lblPatInfo{};
    QGroupBox* fraList;
    ui::FlexGrid* flexMSHList;
    QLabel* lblTotalPosted;
    QLabel* lblTotalReturn;
    QLabel* lblAdjusted;
    QLabel* lblTotal;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

    void Form_Load();
    void flexMSHList_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void SetListLayout();
    void LoadList(const QString& idNum);
    void ComputeTotals();
    void SetCellColor(bool entered);
    void GetChargeRecords(const QString& idNum, const QString& refNum);

    QString visit_;
    std::optional<db::Recordset> list_;
    double posted_ = 0, returned_ = 0, adjusted_ = 0;
};

// The window as the returns window opens it: modal, for the mode and the visit.
void ShowListPosted(bool csrMode, const QString& idNum);

} // namespace wardorders
