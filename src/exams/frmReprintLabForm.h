#pragma once

// "List of Requested Laboratory Exams": a visit's laboratory requests, and the laboratory request form printed
// again for the print group of the request picked, after a user signs in. The reprint prints what the requests
// stored (their patient, their requesting doctor) and writes nothing but the laboratory's print buffer.

#include "core/WindowHooks.h"

#include <QDialog>

#include <array>

class QPushButton;

namespace ui {
class FlexGrid;
}

namespace exams {

class frmReprintLabForm : public QDialog {
    Q_OBJECT
public:
    explicit frmReprintLabForm(QWidget* parent = nullptr);

    // The list's columns.
    enum Column { ColCode = 1, ColDescription, ColRequestDate, ColRequestedBy, ColSection, ColType, ColSpecimen,
                  ColRequestNum, ColPrintGroup, ColChargeslip, ColRemarks, ColumnCount };

    // Set by the caller before the window loads.
    QString PxName;
    QString SetIDNum;

    ui::FlexGrid* mshflexLabList = nullptr;
    std::array<QPushButton*, 2> cmdOption{}; // 0 "&Reprint", 1 "&Close"

    void Form_Load();
    void cmdOption_Click(int index);

private:
    void Reprint();
};

// The window as the menus show it: modal, for the visit SetIDNum of the patient PxName.
core::WindowValues ShowReprintLabForm(const core::WindowValues& values);

} // namespace exams
