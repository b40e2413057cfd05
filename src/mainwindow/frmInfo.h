#pragma once

// The box "Patient - Personal Information": who the patient of the patient list's current row is, the visit, the
// room and who pays. It reads the list and the patient look-up's current records (loaded by the row selection)
// and writes nothing.

#include <QDialog>

#include <array>

class QLabel;

namespace mainwindow {

class mdiERMenu;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(mdiERMenu& main, QWidget* parent = nullptr);
    ~frmInfo() override;

    QLabel* Shape1 = nullptr;   // the band across the top
    QLabel* lblPatient = nullptr;
    std::array<QLabel*, 5> lblHopital{}; // row captions
    std::array<QLabel*, 5> lblInfo{};    // hospital no., admission no., admission date, room, account/company

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    mdiERMenu& main_;
};

// Shows the box modally for the patient list's current patient.
void ShowPersonalInfo(mdiERMenu& main);

} // namespace mainwindow
