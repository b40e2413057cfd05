#pragma once

// The medical certificate of one ER visit: the findings, medications and discharge remarks the printed out-patient
// certificate shows, saved after a user sign-in and printed. The caller sets the patient's name (title only) and
// the visit number before showing it; the window reads the visit's texts when it is shown.

#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace disposition {

class frmMedCert : public QDialog {
    Q_OBJECT
public:
    explicit frmMedCert(QWidget* parent = nullptr);

    void SetPName(const QString& name) { pName_ = name; }
    void SetIdNum(const QString& idNum) { idNum_ = idNum; }

    QGroupBox* fraFindings = nullptr;
    QGroupBox* fraMedications = nullptr;
    QGroupBox* fraRemarks = nullptr;
    QTextEdit* txtFindings = nullptr;
    QTextEdit* txtMedications = nullptr;
    QTextEdit* txtRemarks = nullptr;
    std::array<QPushButton*, 2> cmdMedOption{}; // "&Save/Print", "&Close"

    void Form_Load();
    void cmdMedOption_Click(int index);

    // The message when the visit has no clinical record to hold the certificate's texts.
    static const QString NoClinicalRecordMessage;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SaveAndPrint();

    QString pName_;
    QString idNum_;
    bool loaded_ = false;
};

// Shows the certificate modally for the values "IdNum" and "PName".
void ShowMedCert(const QString& idNum, const QString& pName);

} // namespace disposition
