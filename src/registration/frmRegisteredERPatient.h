#pragma once

// "List of Registered ER Patients": the registered ER visits, current or previous, found by last name, hospital
// number or visit number (one criterion at a time). A pick (double-click or Enter on the list) hands back the
// visit's patient and visit through core::SelectedHospNum and core::SelectedIdNum; every search empties both, so
// closing the window without a pick hands back empty values.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class FlexGrid;
class OptionGroup;
} // namespace ui

namespace registration {

class frmRegisteredERPatient : public QDialog {
    Q_OBJECT
public:
    static const QString GridFormat;
    static constexpr std::array<int, 7> GridWidths{1, 960, 960, 3840, 1750, 1750, 1750};

    explicit frmRegisteredERPatient(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;                  // "Patient Searching"
    std::array<QLabel*, 1> Label6{};           // "Search Category"
    std::array<QLineEdit*, 3> txtSearch{};     // last name, hospital number, visit number
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command1 = nullptr;           // "&Search"
    std::array<QLabel*, 2> lbl1{};             // "Rec. No.", "View By"
    QLabel* lblRecNum = nullptr;               // "3  out of  12"
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> optView{};    // "Current Registration", "Previous Registration"
    ui::OptionGroup* grpView = nullptr;
    ui::FlexGrid* mshflexList = nullptr;

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void SearchRegisteredPatients();
    void Command1_Click();
    void optView_Click(int index);
    void txtSearch_GotFocus(int index);
    void txtSearch_Change(int index);
    void txtSearch_KeyPress(int index, int& keyAscii);
    void mshflexList_DblClick();
    void mshflexList_KeyPress(int& keyAscii);
    void mshflexList_RowColChange();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateCounter();
    void PickCurrentRow();

    bool loaded_ = false;
    bool hasRows_ = false;
};

} // namespace registration
