#pragma once

// The patient look-up library's own pick list: the master records that match a name, one per row; the nurse picks
// one with a double-click, Enter or "&Select", or closes the list with "&Cancel" (nothing picked).

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace components {

struct PatientPickRow {
    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;
    QString BirthDate; // "mm/dd/yyyy" or empty
    QString Address;
};

class frmPatientPick : public QDialog {
    Q_OBJECT
public:
    explicit frmPatientPick(QWidget* parent = nullptr);

    void SetRows(const std::vector<PatientPickRow>& rows);
    int RowCount() const { return int(rows_.size()); }
    // Makes data row `index` (0-based) current.
    void SelectRow(int index);
    // The hospital number picked; empty unless the dialog was accepted.
    const QString& PickedHospNum() const { return picked_; }

    ui::FlexGrid* grdPatients = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdSelect_Click();
    void cmdCancel_Click();

private:
    std::vector<PatientPickRow> rows_;
    QString picked_;
};

} // namespace components
