#pragma once

// "Discharge Order": the ER nurse sends the discharge order of the chart's patient to billing, sees the order
// already sent with its status, and revokes it. Opened by the chart's "Send Discharge Order" with the chart's visit
// number and patient name; everything the window proposes (the patient kind, the admission-date limits, the
// billing date, the diagnosis and procedures) comes from that visit.

#include <QDateTime>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;

namespace disposition {

class frmHBPS : public QDialog {
    Q_OBJECT
public:
    frmHBPS(const QString& idNum, const QString& patientName, QWidget* parent = nullptr);

    QDateEdit* dtpOrder = nullptr;
    QTimeEdit* dtpOrderTime = nullptr;
    QDateEdit* dtpBillDate = nullptr; // dtpBill(0)
    QTimeEdit* dtpBillTime = nullptr; // dtpBill(1)
    QRadioButton* optWithOperation[2] = {}; // 0 "Yes", 1 "No"
    QDateEdit* dtpOperation = nullptr;
    QTimeEdit* dtpOperTime = nullptr;
    QPlainTextEdit* txtOperation = nullptr;
    QPlainTextEdit* txtMedDiagnosis = nullptr;
    QPlainTextEdit* txtMedicalFees = nullptr;
    QLabel* lblMed = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QPushButton* cmdRevoke = nullptr;
    QPushButton* Command1[3] = {}; // 1 send, 2 close
    QLabel* StatusBar1[6] = {};    // "USERID", user, "BILLING DATE", date, "NOTICE DATE", date
    QTimer* Timer1 = nullptr;

    // Reads the visit's order and fills the window from it; true when an order was read.
    bool Check_Notice();
    // The status read when the window opened, as stored (a NULL status is one blank); empty without an order.
    QString NoticeStatus() const { return noticeStatus_; }

    void Send();
    void Revoke();
    void OrderChangedMeanwhile();
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    // Esc does not close the window: only its buttons (or a forwarded order) do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void SetOperationFields(bool enabled);
    void AdmissionRange(QDateEdit* picker, bool untilToday);
    QDate Today() const;

    QString idNum_;
    QString patientName_;
    QString kind_;
    QDate admissionDate_;
    QDateTime billingDate_;
    QString noticeStatus_;
    bool loaded_ = false;
};

} // namespace disposition
