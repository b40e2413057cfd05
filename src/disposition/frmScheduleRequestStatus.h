#pragma once

// "List of OR Schedule Requests": every OR schedule request of this station with the status the operating room
// gives it (confirmed rows in blue, revoked ones in red), and the revoke of a request the operating room has
// neither confirmed nor revoked, after a question and a user sign-in. Shown modally by the OR schedule request
// entry; it reads the list afresh each time it opens and after each revoke.

#include "core/WindowHooks.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {
class FlexGrid;
}

namespace disposition {

class frmScheduleRequestStatus : public QDialog {
    Q_OBJECT
public:
    // The grid's columns the window relies on.
    static constexpr int kColPatient = 1;
    static constexpr int kColIdNum = 6;
    static constexpr int kColCode = 7;
    static constexpr int kColStatus = 8;
    static constexpr int kColRequestNumber = 9;
    static constexpr int kCols = 11;

    explicit frmScheduleRequestStatus(QWidget* parent = nullptr);

    ui::FlexGrid* mshflexPending = nullptr;
    QLabel* lblRecNum = nullptr;
    QPushButton* cmdPending[3] = {}; // 1 "&Revoke", 2 "&Close" (0 unused)

    void Form_Load();
    void mshflexPending_Click();
    void cmdPending_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupRequestGrid();
    void LoadRequests();
    void ColorRequestRows();
    void UpdateRecordLabel();
    // The refusal of a request in that status (its message shown); false when it may be revoked.
    bool RefusedFor(const QString& status);
    void Revoke();

    bool loaded_ = false;
};

// Shows the list modally over the main window; nothing passes either way.
core::WindowValues ShowScheduleRequestStatus(const core::WindowValues& values = {});

} // namespace disposition
