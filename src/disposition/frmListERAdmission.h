#pragma once

// "List of ER Patients for Admission": the ER patients sent for admission, with the state of each request, and the
// withdrawal of a request the admitting department has not acted on yet. The withdrawal is confirmed by a sign-in;
// the list is read again after every attempt.

#include <QDialog>

class QPushButton;

namespace ui {
class FlexGrid;
}

namespace disposition {

class frmListERAdmission : public QDialog {
    Q_OBJECT
public:
    // The grid columns the window relies on.
    static constexpr int kColHospNum = 2;
    static constexpr int kColIdNum = 3;
    static constexpr int kColStatus = 12;
    static constexpr int kCols = 13;

    explicit frmListERAdmission(QWidget* parent = nullptr);

    ui::FlexGrid* mshflexList = nullptr;
    QPushButton* cmdOption[2] = {}; // 0 "Revoke", 1 "Exit"

    void Form_Load();
    // Reads the list again (the Revoke button stays as it is).
    void LoadList();
    void mshflexList_Click();
    void cmdOption_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Revoke();
    // Revoke is enabled while the current row's request is pending.
    void EnableRevokeForCurrentRow();

    bool loaded_ = false;
};

} // namespace disposition
