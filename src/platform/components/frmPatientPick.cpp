/*
 * Shows the matching patients in a grid and hands back the hospital number of the chosen one. The
 * constructor builds the window and routes the Select button, a double-click and Enter to the same
 * handler. SetRows is to be called before the dialog is shown: it keeps the rows in the order in
 * which it fills the grid, so a grid row less the fixed rows is the index into rows_. The caller
 * reads the pick once the dialog is accepted.
 */
#include "platform/components/frmPatientPick.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

frmPatientPick::frmPatientPick(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatientPick"));
    setWindowTitle(QStringLiteral("Select Patient"));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("More than one patient matches the name. Select the patient:"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);

    grdPatients = new ui::FlexGrid(this);
    grdPatients->setObjectName(QStringLiteral("grdPatients"));
    grdPatients->setCols(7);
    grdPatients->setFixedCols(0);
    grdPatients->setFormatString(QStringLiteral("<Last Name|<First Name|<Middle Name|<Hosp. No.|<Birth Date|<Sex|<Address"));
    const int widths[] = {2000, 2000, 2000, 1100, 1100, 500, 4000};
    // The 7 here, the column count and the widths array must change together, along with the
    // headings and cells in SetRows.
    for (int c = 0; c < 7; ++c)
        grdPatients->setColWidth(c, widths[c]);
    grdPatients->setSelectionModeByRow(true);
    layout->addWidget(grdPatients, 1);

    auto* buttons = new QHBoxLayout;
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    buttons->addWidget(lblCount, 1);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdSelect, &QPushButton::clicked, this, &frmPatientPick::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPatientPick::cmdCancel_Click);
    connect(grdPatients, &ui::FlexGrid::DblClick, this, &frmPatientPick::cmdSelect_Click);
    connect(grdPatients, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, int) {
        // 13 is the carriage return character code, which differs from Qt's own key constants, so
        // both forms are accepted.
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == 13) {
            keyCode = 0;
            cmdSelect_Click();
        }
    });
    ui::SetSizeTwips(this, 13000, 6000);
}

void frmPatientPick::SetRows(const std::vector<PatientPickRow>& rows)
{
    rows_ = rows;
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    // The cells follow the heading order, not the order of the struct's fields: HospNum comes
    // fourth.
    for (const PatientPickRow& r : rows)
        cells.push_back({r.LastName, r.FirstName, r.MiddleName, r.HospNum, r.BirthDate, r.Sex, r.Address});
    grdPatients->Fill({QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Middle Name"),
                       QStringLiteral("Hosp. No."), QStringLiteral("Birth Date"), QStringLiteral("Sex"),
                       QStringLiteral("Address")},
                      cells);
    lblCount->setText(QStringLiteral("%1 patients found").arg(rows.size()));
    // Starting on the first patient lets Select or Enter work at once.
    if (!rows.empty())
        SelectRow(0);
}

void frmPatientPick::SelectRow(int index)
{
    // An index out of range is ignored. With one fixed row, index 0 becomes grid row 1.
    if (index >= 0 && index < int(rows_.size()))
        grdPatients->setRow(grdPatients->FixedRows() + index);
}

void frmPatientPick::cmdSelect_Click()
{
    // Reverses the offset of SelectRow: with one fixed row, grid row 3 gives index 2, and the
    // heading row gives -1, which leaves the dialog open.
    const int index = grdPatients->Row() - grdPatients->FixedRows();
    if (index < 0 || index >= int(rows_.size()))
        return;
    // The number is stored before accept() ends the dialog, so it is ready when the caller
    // resumes.
    picked_ = rows_[std::size_t(index)].HospNum;
    accept();
}

void frmPatientPick::cmdCancel_Click()
{
    picked_.clear();
    reject();
}

} // namespace components
