#pragma once

// "Discharge Notices": every discharge notice with an icon that tells whether the ER has cleared the patient.
// Select (or a double-click on a notice) hands back the chosen notice's visit through IdNum with Valid True; Close
// and Esc hand back nothing. Whichever way the window closes, the main window's notice poll is turned on again.

#include <QDialog>
#include <QIcon>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace disposition {

class frmDischargeNotice : public QDialog {
    Q_OBJECT
public:
    explicit frmDischargeNotice(QWidget* parent = nullptr);

    // What the caller reads after the window closes.
    QString IdNum; // the chosen notice's visit; empty when none was chosen
    bool Valid = false;

    QTreeWidget* lvwRequest = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* imgClear = nullptr;
    QLabel* imgOpen = nullptr;

    // The list's icons by key: "clear" (cleared) and "open" (not cleared).
    static QIcon StatusIcon(const QString& key);

    void Form_Load();
    void cmdSelect_Click();
    void cmdClose_Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool loaded_ = false;
};

} // namespace disposition
