#pragma once

// "Mark Up Settings": the ER mark-up types (STATION..tbERMarkUp). Browsing: the list and Add and Edit are on, the
// boxes off. Add (a new type, code "NEW") or Edit (the listed type) turn the boxes on and the list off; a saved entry
// returns to browsing.

#include "core/WindowHooks.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace charging::data {
struct MarkUpType;
}

namespace charging {

class frmMarkupSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmMarkupSettings(QWidget* parent = nullptr);

    QLineEdit* txtSearch = nullptr;
    QToolButton* tlbbtnSearch = nullptr;
    ui::FlexGrid* grdListing = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtMarkup = nullptr;
    QLineEdit* txtDesc = nullptr;
    QCheckBox* chkActive = nullptr;
    std::array<QRadioButton*, 2> optMarkup{}; // 0 "*", 1 "+"
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void load_Normalvalues();
    void Search();
    void grdListing_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();

private:
    void ShowRows(const std::vector<data::MarkUpType>& rows);
    // Loads the type of the list's current row into the boxes; false when the code has no row.
    bool LoadCurrentRow();
    void SetEditing(bool editing);
    void ClearOptions();
};

core::WindowValues ShowMarkupSettings(const core::WindowValues& values);

} // namespace charging
