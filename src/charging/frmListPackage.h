#pragma once

// The ER package picker ("EMERGENCY ROOM PACKAGE"): the packages on the left, the items of the one clicked on the
// right, where the nurse may mark items unused; Accept copies the items still selected into the caller's entry grid
// as charge rows carrying the package code. It knows its caller only by the two grids it is handed.

#include "core/WindowHooks.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace charging {

class frmListPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmListPackage(QWidget* parent = nullptr);

    // The caller's entry grid (the charge grid's 17 columns), into which Accept writes.
    QPointer<ui::FlexGrid> SourceGrid;
    // The caller's hidden package-items grid: Accept adds the items left unused, one row each (1 RevenueID,
    // 2 SummaryCode, 3 ItemID, 4 Quantity, 5 Amount, 6 LocationID, 7 PackageID).
    QPointer<ui::FlexGrid> PackageGrid;

    ui::FlexGrid* mshflexPackage;
    ui::FlexGrid* mshflexPackageItems;
    QLabel* lblPackage;
    QLabel* lblGross;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "Exit", 1 "Accept "
    QToolButton* imgExit;

    void Form_Load();
    void mshflexPackage_Click();
    void mshflexPackageItems_Click();
    void cmdOption_Click(int index);

private:
    void Load_PackageItems(const QString& packageCode);
    bool AllItemsUnused() const;
    bool AnyItemSelected() const;
    bool IsPackageCharged(const QString& packageCode) const;
    void Highlight(ui::FlexGrid* grid, int row, bool chosen);

    int chosenRow_ = 0;
};

// Shows the picker modally with the caller's SourceGrid and PackageGrid (QObject* values); nothing comes back.
core::WindowValues ShowListPackage(const core::WindowValues& values);

} // namespace charging
