#pragma once

// "Unpaid Bill Detected": the patient being registered (SelectedHospNum) still owes on earlier accounts. The nurse
// may print the balance, refuse the registration ("&No") or, after a user signs in, release it ("&Yes"; the release
// is logged). The answer is RegAllowWithBalance.
//
// The constructor loads the window: it reads the patient's name and address, so that the caller may replace the
// name shown in lblPatientname before showing it. When that read fails, the error is shown and the window closes as
// soon as it is shown, the registration refused.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace registration {

class frmBalanceCheck : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* ReportFile = "ConfinementBalances.rpt";

    explicit frmBalanceCheck(QWidget* parent = nullptr);

    QFrame* Frame2 = nullptr;
    QLabel* lblPatientname = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command3 = nullptr; // "&Print Balance"
    QPushButton* Command1 = nullptr; // "&Yes"
    QPushButton* Command2 = nullptr; // "&No"

    // The name and address read at load (empty when not found).
    QString PxName() const { return pxName_; }
    QString PxAddress() const { return pxAddress_; }
    bool LoadFailed() const { return loadFailed_; }

    void Form_Load();
    void Command1_Click(); // Yes
    void Command2_Click(); // No
    void Command3_Click(); // Print Balance
    // "Last , First" of a user of the suite's user master; empty when unknown.
    QString GetEmployeeName(const QString& employeeId);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString pxName_;
    QString pxAddress_;
    bool loadFailed_ = false;
};

} // namespace registration
