#pragma once

// The standard operating procedures: a search box and the list of the procedures whose title or code begins with
// what is typed (upper case, searched again at every change). Enter or a double-click in the list, or "&SELECT",
// shows the current row's details (frmSOPDetails). The chart's "View SOP" button opens it.

#include "chart/frmFinal.h"
#include "core/WindowHooks.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace chart {

class frmSOP : public QDialog {
    Q_OBJECT
public:
    // The list's columns: 0 blank, 1 title, 2 code, then hidden 3 number, 4 description, 5 department.
    enum Column { ColBlank, ColTitle, ColCode, ColNumber, ColDescription, ColDepartment, ColumnCount };

    explicit frmSOP(QWidget* parent = nullptr);

    QLabel* lblHeader = nullptr;
    QLineEdit* txtSearch = nullptr;
    ui::FlexGrid* grid1 = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    // Lists the procedures that match the search box's text. A search that finds nothing empties the list.
    void Load_SOP();
    // Shows the details of the current row; nothing while the list is empty.
    void OpenDetails();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitSOPGrid();

    bool hasRows_ = false;
};

// Shows the list modally, loaded afresh (empty search box); nothing is handed in or back.
core::WindowValues ShowSOP(const core::WindowValues& values);

// The chart's "View SOP" button (shown only where the hospital setting asks for it) opens the list.
class SopButton : public ChartPart {
public:
    explicit SopButton(frmFinal& chart);
};

std::unique_ptr<ChartPart> MakeSopButton(frmFinal& chart);

} // namespace chart
